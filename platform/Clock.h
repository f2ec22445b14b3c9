#pragma once
// Stand-in for the window system's and runtime's clocks, with a seam for tests.
#include <cstdint>
#include <ctime>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t CalendarNow();  // seconds since 1970-01-01 UTC
    virtual uint32_t Ticks();       // milliseconds since start
    virtual void Sleep(uint32_t ms);
    virtual bool LocalTime(int64_t t, std::tm* out);  // tm_isdst set
    virtual bool UtcTime(int64_t t, std::tm* out);
};

// The clock in use; tests install their own and put back nullptr for the real one.
Clock& GetClock();
void SetClock(Clock* clock);

}  // namespace platform
