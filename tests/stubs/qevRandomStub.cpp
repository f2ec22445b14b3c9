// STAND-IN for the random source (platform generator with its test script, and
// qevRandom on top). Delete when the real ones are in.
#include <deque>
#include "engine/qevUtil.h"
#include "platform/Random.h"

namespace {
uint32_t g_seed = 1;
std::deque<int> g_script;
}  // namespace

namespace platform {
void RandSeed(uint32_t seed) { g_seed = seed; }
int RandNext() {
    if (!g_script.empty()) {
        int value = g_script.front();
        g_script.pop_front();
        return value;
    }
    g_seed = g_seed * 214013u + 2531011u;
    return static_cast<int>((g_seed >> 16) & 0x7fff);
}
void RandScript(const std::vector<int>& values) { g_script.assign(values.begin(), values.end()); }
void RandClearScript() { g_script.clear(); }
size_t RandScriptRemaining() { return g_script.size(); }
}  // namespace platform

int qevRandom(int n) {
    if (n <= 0) return 0;
    int value = platform::RandNext();
    if (n <= 32767) return value % n;
    return static_cast<int>(static_cast<double>(value) / 32767.0 * (n - 1));
}
void qevSeedRandom(uint32_t seed) { platform::RandSeed(seed); }
