#include "core/hwPending.h"

#include <cstdio>
#include <cstring>

namespace hwPending {

namespace {
std::vector<std::string> g_log;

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
void ClearLog() {
    g_log.clear();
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

void DebugText(const char* line) {
    std::string note = "debug ";
    note += line ? line : "";
    Push(note.c_str());
}

void ShowLifeEventAnnouncement(qevScene*, int kind, const char*, const char*) {
    Note("announce %d", kind);
}
void AddHappening(int kind, int villager, const char*) { Note("happening %d %d", kind, villager); }
void ClearHappenings() { Note("clearhappenings"); }

bool OpenSplashMovie(const char*, int, int) {
    Note("splashmovie");
    return false;
}
bool IsSplashMoviePlaying() { return false; }
void StopSplashMovie() {}
void DrawSplashMovie(int, int) {}

void SetStoreCategory(int category) { Note("storecategory %d", category); }

void CheckServerMessages(const char*) {}
bool HasServerMessage() { return false; }
void ShowNextServerMessage(qevScene*) { Note("servermessage"); }

}  // namespace hwPending
