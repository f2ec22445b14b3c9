// The helper threads that draw a frame's bands: every band once, band 0 on the caller and
// each other on its own helper, always the same one; woken ahead and let go again.
#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/qevDrawHelpers.h"

namespace {

// Each band writes only the slots of its own number, so the threads need no lock. The helper flags
// are ints because a vector of bool packs its elements into shared words. A flag of -1 means the
// band never ran.
struct Rounds {
    std::vector<std::thread::id> who;
    std::vector<int> calls;
    std::vector<int> helperSide;
    explicit Rounds(int bands) : who(size_t(bands)), calls(size_t(bands), 0), helperSide(size_t(bands), -1) {}
    // The function keeps a pointer to this object, which must stay where it is until the last Run
    // has returned.
    std::function<void(int)> Band() {
        return [this](int b) {
            who[size_t(b)] = std::this_thread::get_id();
            ++calls[size_t(b)];
            helperSide[size_t(b)] = qevOnDrawHelper() ? 1 : 0;
        };
    }
};

TEST(DrawHelpersTest, EveryBandOnceEachOnItsOwnThreadTheSameEachRound) {
    qevDrawHelpers helpers(3);
    ASSERT_EQ(helpers.Count(), 3);
    Rounds first(4), later(4);
    const std::function<void(int)> a = first.Band(), b = later.Band();
    helpers.Run(a);
    for (int round = 0; round < 50; ++round) {
        // Woken ahead on some rounds, let go unused on others, as frames come.
        if (round % 3 == 0) helpers.Wake();
        if (round % 5 == 4) {
            helpers.Wake();
            helpers.Cancel();
            continue;
        }
        helpers.Run(b);
    }
    // Rounds 4, 9 and so on up to 49 are cancelled, ten of the fifty, and must not call any band.
    // Rounds 9, 24 and 39 wake the helpers twice in a row first.
    const int runs = 50 - 10;
    EXPECT_EQ(first.calls, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(later.calls, (std::vector<int>{runs, runs, runs, runs}));
    EXPECT_EQ(first.who[0], std::this_thread::get_id());
    EXPECT_EQ(first.helperSide, (std::vector<int>{0, 1, 1, 1}));
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(later.who[k], first.who[k]) << k;
        for (size_t j = 0; j < k; ++j) EXPECT_NE(first.who[k], first.who[j]) << k << " " << j;
    }
    EXPECT_FALSE(qevOnDrawHelper());
}

// The cells are plain ints, so Run itself has to wait for the helpers and make their writes
// visible. A new value each round exposes a cell left over from the round before.
TEST(DrawHelpersTest, WhatTheBandsWroteIsThereWhenRunReturns) {
    qevDrawHelpers helpers(2);
    std::vector<int> cells(3 * 1000, 0);
    for (int round = 1; round <= 200; ++round) {
        helpers.Run([&](int b) {
            for (int i = 0; i < 1000; ++i) cells[size_t(b * 1000 + i)] = round;
        });
        for (int v : cells) ASSERT_EQ(v, round);
    }
}

TEST(DrawHelpersTest, UsableCoresAreThoseThisProcessMayRunOn) {
    cpu_set_t saved;
    ASSERT_EQ(sched_getaffinity(0, sizeof saved, &saved), 0);
    EXPECT_EQ(qevDrawHelpers::UsableCores(), CPU_COUNT(&saved));
    // Pinned to one core: no helpers would be worth it.
    cpu_set_t one;
    CPU_ZERO(&one);
    // Takes the first core from the saved set, as core 0 need not be in it.
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &saved)) {
            CPU_SET(c, &one);
            break;
        }
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    EXPECT_EQ(qevDrawHelpers::UsableCores(), 1);
    // Puts the old set back, or the thread would stay pinned for the tests that follow.
    ASSERT_EQ(sched_setaffinity(0, sizeof saved, &saved), 0);
}

TEST(DrawHelpersTest, GoneWhileWokenOrWithNone) {
    { qevDrawHelpers none(0); }
    {
        qevDrawHelpers helpers(2);
        helpers.Wake();
    }
    qevDrawHelpers alone(0);
    int called = 0;
    // Only band 0 may run, adding 1; a band 1 would add 2 more.
    alone.Run([&](int b) { called += b + 1; });
    EXPECT_EQ(called, 1);
}

}  // namespace
