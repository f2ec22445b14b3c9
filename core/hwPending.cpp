#include "core/hwPending.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <set>

#include "core/theGameState.h"
#include "villagers/CVillager.h"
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
int g_scaredBirds = 0;
int g_messageBoxAnswer = -1;
bool g_ballUnderMouse = false;
int g_weatherKind = 0;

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
    g_messageBoxAnswer = -1;
    g_ballUnderMouse = false;
    g_weatherKind = 0;
    g_tipsShown.clear();
    g_messCount = 0;
}

int CountLog(const std::string& prefix) {
    int n = 0;
    for (const std::string& s : g_log)
        if (s.compare(0, prefix.size(), prefix) == 0) ++n;
    return n;
}

void ClearVillagerPlan(int slot) { Note("clearplan %d", slot); }
void StartVillagerBehavior(int slot, int behavior, const int* args, int count) {
    char line[128];
    int n = std::snprintf(line, sizeof line, "behavior %d %d", slot, behavior);
    for (int i = 0; i < count && n > 0 && size_t(n) < sizeof line; ++i)
        n += std::snprintf(line + n, sizeof line - size_t(n), " %d", args[i]);
    Push(line);
}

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

bool RunHotspot(CVillager& villager, int hotspot) {
    Note("hotspot %d %d", villager.SlotIndex, hotspot);
    return false;
}
int HotspotPushDirection(int) { return -1; }

int ShowPendingTip(int, qevScene*) { return 0; }
bool IsTipDialogOpen() { return false; }
int CurrentTipStep() { return -1; }
void RepeatTipStep() { Note("repeattip"); }

int RunMessageBox(qevScene*, int stringId, int style, bool twoButtons) {
    Note("msgbox %d %d %d", stringId, style, twoButtons ? 1 : 0);
    return g_messageBoxAnswer;
}
int RunMessageBoxText(qevScene*, const char* text, int style, bool twoButtons, const char* firstCaption,
                      const char* secondCaption) {
    std::string note = "msgboxtext ";
    note += text ? text : "";
    note += " | ";
    note += firstCaption ? firstCaption : "";
    note += " | ";
    note += secondCaption ? secondCaption : "";
    char tail[32];
    std::snprintf(tail, sizeof tail, " | %d %d", style, twoButtons ? 1 : 0);
    note += tail;
    Push(note.c_str());
    return g_messageBoxAnswer;
}
void SetMessageBoxAnswer(int answer) { g_messageBoxAnswer = answer; }

void RunGameMenu(qevScene*) { Note("gamemenu"); }
void RunBankDialog(qevScene*) { Note("bank"); }
void SetStoreCategory(int category) { Note("storecategory %d", category); }
void SetAdoptionMode(int mode) { Note("adoptionmode %d", mode); }

void ResetBirds(bool forced) { Note("birds reset %d", forced ? 1 : 0); }
void UpdateBirds() {}
void SubmitBirds() {}
int BallHitTest(int, int) { return g_ballUnderMouse ? 3 : 0; }
void SetFakeBallUnderMouse(bool under) { g_ballUnderMouse = under; }
void PutBallAway() {
    g_ballUnderMouse = false;
    Note("ball away");
}
void UpdateBall() {}
void SubmitBall() {}
void UpdateBubbles() {}
void DrawBubbles() {}
void UpdateHouseCritters() {}
void DrawHouseCritters() {}
void DrawHouseOverlay() {}
void DrawTutorialArrow() {}
void UpdateCollectibles() {}
void SubmitCollectibles() {}
int CountOwnedInSet(int, bool, bool, bool) { return 0; }
bool PickUpUnderVillager(int villagerSlot) {
    Note("pickupunder %d", villagerSlot);
    return false;
}
void UpdateWeather() {}
void DrawWeather() {}
int WeatherKind() { return g_weatherKind; }
void SetFakeWeatherKind(int kind) { g_weatherKind = kind; }
void SubmitHail() {}
void SubmitSnow() {}
void UpdateSmoke() {}
bool IsDaytime() {
    const float h = DaylightHour();
    return h >= 6.0f && h < 20.0f;
}
void RemoveEnvironmentalSounds(int owner) {
    Note("envsound remove %d", owner);
    if (owner == -1) g_sounds.clear();
}
bool FloatingAnimHitTestKind(int, int, int, int) { return false; }
void FloatingAnimReset() { ForgetAnims(); }
void FloatingAnimUpdate() {}
void FloatingAnimSubmit() {}
void FloatingAnimDrawScreenLayer() {}

void CheckServerMessages(const char*) {}
bool HasServerMessage() { return false; }
void ShowNextServerMessage(qevScene*) { Note("servermessage"); }
void CheckForPolls() {}
bool HasQueuedPoll() { return false; }
void ShowNextPoll(qevScene*) { Note("poll"); }

void TriggerMailEvent(qevScene*) { Note("mailevent"); }
void TriggerHouseEvent(qevScene*) { Note("houseevent"); }
void ShowChildLetter(qevScene*) { Note("childletter"); }
void ShowFamilyEmail(qevScene*, int senderSlot) { Note("familyemail %d", senderSlot); }

}  // namespace hwPending
