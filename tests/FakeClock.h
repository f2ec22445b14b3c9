#pragma once
// A clock the test drives: calendar seconds, ticks, and sleeps that only add up.
#include <cstdint>
#include <ctime>
#include <vector>

#include "platform/Clock.h"

class FakeClock : public platform::Clock {
public:
    int64_t now = 1796640519;  // 2026-12-07 10:48:39 UTC
    uint32_t ticks = 1000;
    bool dst = false;
    std::vector<uint32_t> sleeps;

    int64_t CalendarNow() override { return now; }
    uint32_t Ticks() override { return ticks; }
    void Sleep(uint32_t ms) override {
        sleeps.push_back(ms);
        ticks += ms;
    }
    // Local time is UTC here, so results do not depend on the machine's zone.
    bool LocalTime(int64_t t, std::tm* out) override {
        std::time_t tt = t;
        if (!gmtime_r(&tt, out)) return false;
        out->tm_isdst = dst ? 1 : 0;
        return true;
    }
    bool UtcTime(int64_t t, std::tm* out) override {
        std::time_t tt = t;
        return gmtime_r(&tt, out) != nullptr;
    }
};

// Installs a fake clock for the scope of a test.
class ScopedFakeClock {
public:
    ScopedFakeClock() { platform::SetClock(&clock); }
    ~ScopedFakeClock() { platform::SetClock(nullptr); }
    FakeClock clock;
};
