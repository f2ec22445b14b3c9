/*
 * Clock's default methods read the system calendar and SDL's millisecond counter, and GetClock
 * hands out one shared real clock unless SetClock has installed another.
 */
#include "platform/Clock.h"

#include <SDL.h>

namespace platform {

int64_t Clock::CalendarNow() { return std::time(nullptr); }

uint32_t Clock::Ticks() { return SDL_GetTicks(); }

void Clock::Sleep(uint32_t ms) { SDL_Delay(ms); }

bool Clock::LocalTime(int64_t t, std::tm* out) {
    std::time_t tt = t;
    return localtime_r(&tt, out) != nullptr;
}

bool Clock::UtcTime(int64_t t, std::tm* out) {
    std::time_t tt = t;
    return gmtime_r(&tt, out) != nullptr;
}

namespace {
Clock g_realClock;
// Borrowed, never deleted here: an installed clock must stay alive until another one or nullptr
// replaces it.
Clock* g_clock = nullptr;
}  // namespace

Clock& GetClock() { return g_clock ? *g_clock : g_realClock; }

void SetClock(Clock* clock) { g_clock = clock; }

}  // namespace platform
