/*
 * Checks the bounded string copy, the game's time functions and the program folder's path. The
 * time tests first put a fake clock in place and set times relative to it, so they expect exact
 * values and never wait.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "FakeClock.h"
#include "engine/qevUtil.h"

// Up to n characters are copied and a terminator added, so the target needs n + 1 bytes. A null
// source gives an empty string.
TEST(StrCopyN, CopiesAtMostNAndTerminates) {
    struct Case {
        const char* source;
        size_t n;
        const char* expected;
    } cases[] = {{"abcdef", 3, "abc"}, {"ab", 5, "ab"}, {"", 4, ""}, {"abc", 0, ""}, {nullptr, 4, ""}};
    for (const Case& c : cases) {
        char dest[8];
        std::memset(dest, 'x', sizeof dest);
        qevStrCopyN(dest, c.source, c.n);
        EXPECT_STREQ(dest, c.expected);
    }
}

TEST(ElapsedSeconds, CountsFromTheBaseTime) {
    ScopedFakeClock fake;
    qevSetBaseTime(fake.clock.now - 90);
    EXPECT_EQ(qevElapsedSeconds(), 90);
    // Moving the base back adds to the elapsed time: 90 + 3660 = 3750.
    qevAdjustBaseTime(-3660);  // a time warp moves the persistent clock ahead
    EXPECT_EQ(qevElapsedSeconds(), 3750);
}

TEST(ElapsedSeconds, BaseTimeInTheFutureRestartsFromNow) {
    ScopedFakeClock fake;
    qevSetBaseTime(fake.clock.now + 3600);
    EXPECT_EQ(qevElapsedSeconds(), 0);
    // The base itself is moved to now, so counting resumes at once and not an hour later.
    EXPECT_EQ(qevGetBaseTime(), fake.clock.now);
    fake.clock.now += 5;
    EXPECT_EQ(qevElapsedSeconds(), 5);
}

TEST(Clocks, CalendarQueriesUseTheClock) {
    ScopedFakeClock fake;  // 2026-12-07 10:48:39, local = UTC in the fake
    EXPECT_EQ(qevTimeNow(), static_cast<int>(fake.clock.now));
    // The seconds are left out: 10:48:39 gives 10.8.
    EXPECT_FLOAT_EQ(qevUtcHourOfDay(), 10.0f + 48.0f / 60.0f);
    EXPECT_FLOAT_EQ(qevLocalHourOfDay(), 10.0f + 48.0f / 60.0f);
    EXPECT_FLOAT_EQ(qevLocalStandardHourOfDay(), 10.0f + 48.0f / 60.0f);
    fake.clock.dst = true;
    EXPECT_FLOAT_EQ(qevLocalStandardHourOfDay(), 9.0f + 48.0f / 60.0f);
    EXPECT_EQ(qevUtcDayOfYear(), 340);  // 7 December, counted from 0
    EXPECT_EQ(qevLocalDayOfYear(), 340);
    EXPECT_EQ(qevLocalYear(), 2026);
}

TEST(Clocks, TicksSleepAndDeadlines) {
    ScopedFakeClock fake;
    fake.clock.ticks = 500;
    EXPECT_EQ(qevGetTicks(), 500u);
    EXPECT_EQ(qevGetTicksAfter(33), 533u);
    qevSleep(20);
    EXPECT_EQ(qevGetTicks(), 520u);
}

TEST(ExeFolder, EndsWithASlash) {
    char buffer[512];
    qevGetExeFolder(buffer, sizeof buffer);
    size_t len = std::strlen(buffer);
    ASSERT_GT(len, 1u);
    EXPECT_EQ(buffer[0], '/');
    EXPECT_EQ(buffer[len - 1], '/');
    char tiny[4];
    // Three characters and the terminator fill the four bytes; a cut path need not end with a
    // slash.
    qevGetExeFolder(tiny, sizeof tiny);
    EXPECT_EQ(std::strlen(tiny), 3u);
}
