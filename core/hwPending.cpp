#include "core/hwPending.h"

#include <cstdio>
#include <cstring>
#include <set>

#include "core/theGameState.h"
#include "engine/qevUtil.h"

namespace hwPending {

namespace {
std::vector<std::string> g_log;
int g_generation = 0;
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
}  // namespace

std::vector<std::string>& Log() { return g_log; }
void ClearLog() { g_log.clear(); }
int CountLog(const std::string& prefix) {
    int n = 0;
    for (const std::string& s : g_log)
        if (s.compare(0, prefix.size(), prefix) == 0) ++n;
    return n;
}

int FamilyGenerationNumber() { return g_generation; }
void SetFamilyGenerationNumber(int generation) { g_generation = generation; }
bool HasFreeChildPlace() { return false; }
void AddGenerationFor(int villagerSlot) { Note("generation %d", villagerSlot); }

const char* VillagerFirstName(int) { return nullptr; }
int RandomPresentAdult() { return -1; }
int CareerCategory(int) { return 0; }
int RandomMovedOutAdult() { return -1; }
bool SelectedVillagerDoesNotNeed(int, int) { return false; }
void GiveFoodGroupToAll(int group) { Note("foodgroup %d", group); }
void AgeFamily() { Note("agefamily"); }
void RunLifeSteps() { Note("lifesteps"); }
int CountPopulation() { return 0; }
void CatchUpAll() { Note("catchup"); }

bool OwnsPlacedDecor(int) { return false; }
int DecorPrice(int) { return 0; }
int DecorLevel(int) { return 0; }
int DecorShortDesc(int) { return 0; }
int DecorLongDesc(int) { return 0; }
void DrawCatalogItem(int decorId, int left, int top, int right, int bottom, int frame) {
    char line[96];
    std::snprintf(line, sizeof line, "catalog %d %d %d %d %d %d", decorId, left, top, right, bottom, frame);
    Push(line);
}

void SetTipInfo(int tipId, int flags, int arrowKind, int, int, int, int, int) {
    Note("tip %d %d %d", tipId, flags, arrowKind);
}

void RequestTip(int tipId, int scene, bool force) { Note("requesttip %d %d %d", tipId, scene, force ? 1 : 0); }
bool IsTipShown(int tipId) { return g_tipsShown.count(tipId) != 0; }
void SetTipShown(int tipId, bool shown) {
    if (shown)
        g_tipsShown.insert(tipId);
    else
        g_tipsShown.erase(tipId);
}
void ClearTipsShown() { g_tipsShown.clear(); }

bool CollectableTakeItem(int villagerSlot, int type) {
    Note("takeitem %d %d", villagerSlot, type);
    return true;
}
void CollectableDropItem(int villagerSlot, int type) { Note("dropitem %d %d", villagerSlot, type); }
int MessCount() { return g_messCount; }
void SetMessCount(int count) { g_messCount = count; }
void RebuildHouseOverlay() { Note("overlay"); }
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

}  // namespace hwPending
