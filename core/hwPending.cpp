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

void UpdateSmoke() {}
void SubmitHail() {}

}  // namespace hwPending
