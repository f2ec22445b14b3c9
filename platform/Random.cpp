/*
 * Keeps one generator state and a queue of scripted values for the whole process. RandNext empties
 * the queue first without advancing the state, so the seeded sequence resumes where it stood.
 */
#include "platform/Random.h"

#include <deque>

namespace platform {

namespace {
// The runtime's generator starts as if seeded with 1.
uint32_t g_state = 1;
std::deque<int> g_script;
}  // namespace

void RandSeed(uint32_t seed) { g_state = seed; }

int RandNext() {
    if (!g_script.empty()) {
        int v = g_script.front();
        g_script.pop_front();
        return v;
    }
    // From state 1 this gives 2745024, whose bits 16 to 30 make 41.
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>((g_state >> 16) & 0x7FFFu);
}

void RandScript(const std::vector<int>& values) { g_script.assign(values.begin(), values.end()); }

void RandClearScript() { g_script.clear(); }

size_t RandScriptRemaining() { return g_script.size(); }

}  // namespace platform
