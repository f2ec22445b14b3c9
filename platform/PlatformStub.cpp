// Stand-in for the platform layer until the real one is merged: the system clock
// with a seam for tests, and the scripted 15-bit generator.
#include <chrono>
#include <deque>
#include <thread>

#include "platform/Clock.h"
#include "platform/Random.h"

namespace platform {

int64_t Clock::CalendarNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}
// Counts from the first call, which returns 0 or close to it, and on a steady clock, so changes to
// the system time do not disturb it. The 32-bit count wraps after about 49.7 days; unsigned
// differences stay right across the wrap.
uint32_t Clock::Ticks() {
    static const auto start = std::chrono::steady_clock::now();
    return uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count());
}
void Clock::Sleep(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
bool Clock::LocalTime(int64_t t, std::tm* out) {
    time_t tt = time_t(t);
    return localtime_r(&tt, out) != nullptr;
}
bool Clock::UtcTime(int64_t t, std::tm* out) {
    time_t tt = time_t(t);
    return gmtime_r(&tt, out) != nullptr;
}

namespace {
Clock g_systemClock;
// Not owned; while null, GetClock falls back to g_systemClock.
Clock* g_clock = nullptr;
uint32_t g_seed = 1;
std::deque<int> g_script;
}  // namespace

Clock& GetClock() { return g_clock ? *g_clock : g_systemClock; }
void SetClock(Clock* clock) { g_clock = clock; }

void RandSeed(uint32_t seed) { g_seed = seed; }
// Scripted values go out first, unmasked, and leave the seed as it was. From seed 1 the generator
// then gives 41 and 18467; for the second, the upper half of the state is 51235, and the mask
// takes off 32768.
int RandNext() {
    if (!g_script.empty()) {
        int v = g_script.front();
        g_script.pop_front();
        return v;
    }
    g_seed = g_seed * 214013u + 2531011u;
    return int((g_seed >> 16) & 0x7FFF);
}
// Replaces whatever was left of an earlier script rather than adding to it.
void RandScript(const std::vector<int>& values) { g_script.assign(values.begin(), values.end()); }
void RandClearScript() { g_script.clear(); }
size_t RandScriptRemaining() { return g_script.size(); }

}  // namespace platform
