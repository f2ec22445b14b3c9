/*
 * Pins down the random generator and the ranged qevRandom built on it. Scripted values are handed
 * out before generated ones, so tests that expect generated numbers clear the script first, and
 * tests of qevRandom's arithmetic script the exact draw.
 */
#include <gtest/gtest.h>

#include "engine/qevUtil.h"
#include "platform/Random.h"

TEST(Random, KnownSequenceForSeedOne) {
    platform::RandClearScript();
    platform::RandSeed(1);
    // The state becomes state * 214013 + 2531011 and bits 16 to 30 are the result: seed 1 gives
    // 2745024, and shifted right by 16 that is 41.
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (int v : expected) EXPECT_EQ(platform::RandNext(), v);
}

TEST(Random, ReseedRepeatsTheSequence) {
    platform::RandClearScript();
    platform::RandSeed(12345);
    int a = platform::RandNext(), b = platform::RandNext();
    platform::RandSeed(12345);
    EXPECT_EQ(platform::RandNext(), a);
    EXPECT_EQ(platform::RandNext(), b);
}

TEST(Random, ValuesStayIn15Bits) {
    platform::RandClearScript();
    platform::RandSeed(0xDEADBEEF);
    for (int i = 0; i < 100000; ++i) {
        int v = platform::RandNext();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 32767);
    }
}

TEST(Random, ScriptedValuesComeFirstThenTheGenerator) {
    platform::RandSeed(1);
    platform::RandScript({7, 32767});
    EXPECT_EQ(platform::RandNext(), 7);
    EXPECT_EQ(platform::RandScriptRemaining(), 1u);
    EXPECT_EQ(platform::RandNext(), 32767);
    EXPECT_EQ(platform::RandNext(), 41);  // the generator was not advanced by the script
}

// Up to n = 32767 the result is the remainder, so 12345 with 100 gives 45; above that the draw is
// scaled to 0..n-1. One draw must be used up even when n is 0 or negative, or the sequence for
// later callers would shift.
TEST(QevRandom, ResultsForScriptedValues) {
    struct Case {
        int value, n, expected;
    } cases
        [] =
            {
                {12345, 1, 0},    {12345, 0, 0},          {12345, -7, 0},
                {12345, 100, 45}, {32767, 32767, 0},      {32766, 32767, 32766},
                {0, 100000, 0},   {32767, 100000, 99999}, {16384, 100000, 50001},  // 16384 / 32767 * 99999 = 50001.03
                {1, 40000, 1},                                                     // 1/32767*39999 = 1.22 -> 1
            };
    for (const Case& c : cases) {
        platform::RandScript({c.value});
        EXPECT_EQ(qevRandom(c.n), c.expected) << "value " << c.value << " n " << c.n;
        EXPECT_EQ(platform::RandScriptRemaining(), 0u) << "exactly one draw for n " << c.n;
    }
}

TEST(QevRandom, StaysInRangeFromTheGenerator) {
    platform::RandClearScript();
    qevSeedRandom(99);
    // The two sizes take both ways through qevRandom: 100000 is scaled, 6 uses the remainder.
    for (int i = 0; i < 20000; ++i) {
        int big = qevRandom(100000);
        ASSERT_GE(big, 0);
        ASSERT_LE(big, 99999);
        int small = qevRandom(6);
        ASSERT_GE(small, 0);
        ASSERT_LE(small, 5);
    }
}
