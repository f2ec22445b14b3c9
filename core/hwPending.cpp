#include "core/hwPending.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <set>

#include "core/theGameState.h"
#include "engine/qevUtil.h"

namespace hwPending {

namespace {
std::vector<std::string> g_log;
std::set<int> g_tipsShown;
int g_messCount = 0;

// Only the latest calls are kept, so a long session does not grow the list.
constexpr size_t kMaxNotes = 256;

void Push(const char* line) {
    if (g_log.size() >= kMaxNotes) g_log.erase(g_log.begin());
    g_log.emplace_back(line);
}

void Note(const char* format, int a = 0, int b = 0, int c = 0, int d = 0) {
    char line[96];
    std::snprintf(line, sizeof line, format, a, b, c, d);
    Push(line);
}

constexpr int kAnimEntries = 512;
// Kind of each entry, -1 free; the pool starts empty.
std::array<int, kAnimEntries> g_animKinds = [] {
    std::array<int, kAnimEntries> kinds;
    kinds.fill(-1);
    return kinds;
}();
bool g_bubblesOn = false;
struct SoundSpot {
    int sound, x, y;
};
std::vector<SoundSpot> g_sounds;
int g_petCount = 0;
FakeSky g_sky;
bool g_skySet = false;
int g_scaredBirds = 0;

void ForgetAnims() { g_animKinds.fill(-1); }

}  // namespace

std::vector<std::string>& Log() { return g_log; }
void ClearLog() {
    g_log.clear();
    ForgetAnims();
    g_bubblesOn = false;
    g_sounds.clear();
    g_petCount = 0;
    g_scaredBirds = 0;
    g_tipsShown.clear();
    g_messCount = 0;
    g_sky = FakeSky{};
    g_skySet = false;
}

int CountLog(const std::string& prefix) {
    int n = 0;
    for (const std::string& s : g_log)
        if (s.compare(0, prefix.size(), prefix) == 0) ++n;
    return n;
}

void ClearVillagerPlan(int slot) { Note("clearplan %d", slot); }

void SetTipInfo(int tipId, int flags, int arrowKind, int, int, int, int, int) {
    Note("tip %d %d %d", tipId, flags, arrowKind);
}
void RequestTip(int tipId, int scene, bool force) { Note("requesttip %d %d %d", tipId, scene, force ? 1 : 0); }

void SetFakePetCount(int count) { g_petCount = count; }
int CountPets() { return g_petCount; }
int AdoptPet(int itemId, int x, int y) {
    Note("adopt %d %d %d", itemId, x, y);
    return -1;
}
bool PetIsActive(int) { return false; }
void PetPosition(int, int& x, int& y) { x = y = 0; }
void DeactivatePet(int slot) { Note("petoff %d", slot); }
void CallAllPetsToPoint(int x, int y) { Note("callpets %d %d", x, y); }

void RebuildHouseOverlay() { Note("overlay"); }
void BubbleEmitterStart(int x, int y) {
    g_bubblesOn = true;
    Note("bubbles %d %d", x, y);
}
void BubbleEmitterStop() {
    g_bubblesOn = false;
    Note("bubbles off");
}
bool BubbleEmitterIsOn() { return g_bubblesOn; }

int FloatingAnimSpawn(int kind, int x, int y, int frameDelay, bool loop, int motion, int layer,
                      bool centred) {
    char line[128];
    std::snprintf(line, sizeof line, "spawn %d %d %d %d %d %d %d %d", kind, x, y, frameDelay,
                  loop ? 1 : 0, motion, layer, centred ? 1 : 0);
    Push(line);
    for (int i = 0; i < kAnimEntries; ++i) {
        if (g_animKinds[i] != -1) continue;
        g_animKinds[i] = kind;
        return i;
    }
    return -1;
}
int FloatingAnimSpawnSimple(int kind, int x, int y) {
    return FloatingAnimSpawn(kind, x, y, 1, false, -1, 7, false);
}
void FloatingAnimStopKind(int kind) {
    Note("stopkind %d", kind);
    for (int& k : g_animKinds)
        if (k == kind) k = -1;
}
void FloatingAnimRelease(int index) {
    Note("release %d", index);
    if (index >= 0 && index < kAnimEntries) g_animKinds[index] = -1;
}
int FloatingAnimCountKind(int kind) {
    int n = 0;
    for (int k : g_animKinds) n += k == kind ? 1 : 0;
    return n;
}

void ScatterCritters(int x, int y) { Note("critters %d %d", x, y); }
int ScareBirds(int x, int y, int radius) {
    Note("birds %d %d %d", x, y, radius);
    return g_scaredBirds;
}
void SetFakeScaredBirds(int count) { g_scaredBirds = count; }
void DebugText(const char* line) {
    std::string note = "debug ";
    note += line ? line : "";
    Push(note.c_str());
}

int EnvironmentalSoundAdd(int sound, int owner, int mode, int x, int y, float, float) {
    for (size_t i = 0; i < g_sounds.size(); ++i)
        if (g_sounds[i].sound == sound && g_sounds[i].x == x && g_sounds[i].y == y) return int(i);
    Note("envsound %d %d %d", sound, owner, mode);
    if (g_sounds.size() >= 100) return -1;
    g_sounds.push_back({sound, x, y});
    return int(g_sounds.size()) - 1;
}
int EnvironmentalSoundCount() { return int(g_sounds.size()); }
void EnvironmentalSoundUpdate() { Note("envsound update"); }

bool IsTipShown(int tipId) { return g_tipsShown.count(tipId) != 0; }
void SetTipShown(int tipId, bool shown) {
    if (shown)
        g_tipsShown.insert(tipId);
    else
        g_tipsShown.erase(tipId);
}

bool CollectableTakeItem(int villagerSlot, int type) {
    Note("takeitem %d %d", villagerSlot, type);
    return true;
}
void CollectableDropItem(int villagerSlot, int type) { Note("dropitem %d %d", villagerSlot, type); }
int MessCount() { return g_messCount; }
void SetMessCount(int count) { g_messCount = count; }
float DaylightHour() {
    float h = qevLocalHourOfDay();
    if (theGameState::HasInstance() && theGameState::GetInstance()->ReverseDayNight) h += 12.0f;
    while (h >= 24.0f) h -= 24.0f;
    while (h < 0.0f) h += 24.0f;
    return h;
}

void ShowLifeEventAnnouncement(qevScene*, int kind, const char*, const char*) {
    Note("announce %d", kind);
}
void AddHappening(int kind, int villager, const char*) { Note("happening %d %d", kind, villager); }
void ClearHappenings() { Note("clearhappenings"); }
void SpawnFloatingAnim(int kind, int x, int y, int layer) {
    Note("anim %d %d %d %d", kind, x, y, layer);
}

void SetFakeSky(const FakeSky& sky) {
    g_sky = sky;
    g_skySet = true;
}
// Without a test's sky: sunrise at 6, sunset at 18, by the daylight hour.
bool IsDaytimeOrDusk() {
    if (g_skySet) return g_sky.daytimeOrDusk;
    const float h = DaylightHour();
    return 6.0f < h && h < 20.0f;
}
bool IsMorning() {
    if (g_skySet) return g_sky.morning;
    const float h = DaylightHour();
    return 6.0f < h && h < 10.0f;
}
bool IsMidday() {
    if (g_skySet) return g_sky.midday;
    const float h = DaylightHour();
    return 10.0f < h && h < 16.0f;
}
bool IsEvening() {
    if (g_skySet) return g_sky.evening;
    const float h = DaylightHour();
    return 17.0f < h && h < 23.0f;
}
float SkyHour() { return g_skySet ? g_sky.hour : DaylightHour(); }
int WeatherKind() { return g_sky.weather; }

}  // namespace hwPending
