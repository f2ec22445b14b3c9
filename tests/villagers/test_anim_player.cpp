// The animation player: starting, the fractional time and when frames are applied, the
// speed cap, stopping, and animations that lose their frames while playing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/Random.h"
#include "villagers/CAnimDB.h"
#include "villagers/CAnimPlayer.h"

namespace {

class AnimPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::RandClearScript();
        saved = std::make_unique<CAnimDB>(g_AnimDB);
        g_AnimDB = CAnimDB();  // only this fixture's animations, whatever ran before
        // Sixteen frames whose body is their number, head and facing fixed.
        counting = g_AnimDB.AddRecord("Counting", eAnimPlayMode_Loop, 0.2f);
        // Body equals the frame number, so an expected pair such as {3, 1} reads as tick 3
        // applying frame 1.
        for (int i = 0; i < 16; ++i) g_AnimDB.Records[counting].AddFrame(i, 1, 1);
    }
    void TearDown() override {
        g_AnimDB = *saved;
        platform::RandClearScript();
    }
    // Ticks the player n times; the tick numbers (from 1) at which a frame was applied,
    // with the body frame it gave.
    std::vector<std::pair<int, int>> Run(int n) {
        std::vector<std::pair<int, int>> applied;
        for (int t = 1; t <= n; ++t) {
            // Tick leaves body untouched when it applies no frame, so the -99 survives; the frames
            // used with Run must never give that body themselves.
            body = -99;
            player.Tick(body, head, facing);
            if (body != -99) applied.push_back({t, body});
        }
        return applied;
    }

    std::unique_ptr<CAnimDB> saved;
    int counting = -1;
    CAnimPlayer player;
    int body = 0, head = 0, facing = 0;
};

using Applied = std::vector<std::pair<int, int>>;

}  // namespace

TEST_F(AnimPlayerTest, ConstructedStopped) {
    const CAnimPlayer fresh;
    EXPECT_EQ(fresh.Index, -1);
    EXPECT_EQ(fresh.MaxSpeed, 0.7f);
    body = 5, head = 6, facing = 7;
    player.Tick(body, head, facing);
    EXPECT_EQ(body, 5);
    EXPECT_EQ(head, 6);
    EXPECT_EQ(facing, 7);
}

TEST_F(AnimPlayerTest, FramesAreAppliedWhenTheRoundedTimeChanges) {
    player.Start(counting, false, 0.0f);  // the record's own 0.2
    EXPECT_EQ(player.Index, counting);
    EXPECT_EQ(player.Speed, 0.2f);
    EXPECT_EQ(player.LastFrame, -1);
    EXPECT_EQ(player.FirstFrame, 1);
    // Each tick adds 0.2 and the sum is rounded to a frame: 0.2 gives 0, 0.6 at tick 3 gives 1,
    // 1.6 at tick 8 gives 2 and 2.6 at tick 13 gives 3. The ticks between round to the frame
    // already shown and apply nothing.
    EXPECT_EQ(Run(13), (Applied{{1, 0}, {3, 1}, {8, 2}, {13, 3}}));
    EXPECT_EQ(player.FirstFrame, 0);
    EXPECT_EQ(player.LastFrame, 3);
}

TEST_F(AnimPlayerTest, FastStartsSkipFrameZeroAndReverseCountsDown) {
    player.Start(counting, false, 0.7f);  // 1.2, 1.9, 2.6: frame 0 never shows
    EXPECT_EQ(Run(3), (Applied{{1, 1}, {3, 2}}));
    player.Start(counting, false, 1.5f);  // a start's speed is not capped
    EXPECT_EQ(player.Speed, 1.5f);
    EXPECT_EQ(Run(2), (Applied{{1, 2}, {2, 3}}));
    // Reverse counts the rounded time back from frame 15: 15 - 1 = 14, then 13 and 12, so the last
    // frame is skipped just as frame 0 is going forward.
    player.Start(counting, true, 1.0f);
    EXPECT_EQ(Run(3), (Applied{{1, 14}, {2, 13}, {3, 12}}));
    EXPECT_EQ(player.Reverse, 1);
}

TEST_F(AnimPlayerTest, TheFirstAppliedFrameIsTheAnimationsFirst) {
    const int random = g_AnimDB.AddRecord("Random Facing", eAnimPlayMode_Loop, 1.0f);
    g_AnimDB.Records[random].AddFrame(0, 0, -2);
    g_AnimDB.Records[random].AddFrame(0, 0, -2);
    player.Start(random, false, 0.0f);
    platform::RandScript({3});  // first frame: a facing drawn at once
    Run(1);
    EXPECT_EQ(facing, 3);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    // A facing of -2 is redrawn only by chance on later frames: 50 is not below 30, so the one
    // roll is used up and 3 stays.
    platform::RandScript({50});  // later: the 30 in 100 chance, not taken
    Run(1);
    EXPECT_EQ(facing, 3);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
}

TEST_F(AnimPlayerTest, SetSpeedCapsAndTreatsNegativeAsOne) {
    // A negative speed becomes 1 first and is capped afterwards, so -3 ends at 0.7. NaN ends at
    // the cap as well, although it compares false with every bound.
    struct Case {
        float speed, expected;
    } cases[] = {{-3.0f, 0.7f}, {0.5f, 0.5f}, {0.7f, 0.7f}, {2.0f, 0.7f}, {0.0f, 0.0f}, {std::nanf(""), 0.7f}};
    for (const Case& c : cases) {
        player.SetSpeed(c.speed);
        EXPECT_EQ(player.Speed, c.expected) << c.speed;
    }
    player.MaxSpeed = 2.0f;
    player.SetSpeed(-1.0f);
    EXPECT_EQ(player.Speed, 1.0f);
}

TEST_F(AnimPlayerTest, AnimationsOwnSpeedHoldsUntilSetSpeed) {
    // This animation was not added by the fixture, so it has to come with a default-constructed
    // CAnimDB. Its own speed of 1.0 lies above the 0.7 cap, and ticking must not lower it.
    player.Start(eAnim_Embrace, false, 0.0f);
    EXPECT_EQ(player.Speed, 1.0f);
    Run(5);
    EXPECT_EQ(player.Speed, 1.0f);
    EXPECT_EQ(player.Time, 5.0f);
    player.SetSpeed(0.3f);
    EXPECT_EQ(player.Speed, 0.3f);
}

TEST_F(AnimPlayerTest, StartsWithoutFramesLeaveThePlayerStopped) {
    const int empty = g_AnimDB.AddRecord("Empty", eAnimPlayMode_Loop, 0.2f);
    for (int index : {empty, -1, 60, 129}) {
        // Playing first gives the check its point: a failed start has to stop the running
        // animation, not merely leave an idle player at -1.
        player.Start(counting, false, 0.0f);
        player.Start(index, false, 0.0f);
        EXPECT_EQ(player.Index, -1) << index;
        body = 4;
        player.Tick(body, head, facing);
        EXPECT_EQ(body, 4);
    }
    player.StartByName("Counting", false, 0.0f);
    EXPECT_EQ(player.Index, counting);
    // The lookup is case-sensitive, and a name that is not found stops what was playing.
    player.StartByName("counting", false, 0.0f);
    EXPECT_EQ(player.Index, -1);
    player.StartByName("Walk SW", false, 0.0f);
    EXPECT_EQ(player.Index, eAnim_WalkSW);
}

TEST_F(AnimPlayerTest, StopKeepsTheLastFrameAndTheFields) {
    player.Start(counting, false, 1.0f);
    Run(3);
    player.Stop();
    EXPECT_EQ(player.Index, -1);
    EXPECT_EQ(player.Time, 3.0f);
    EXPECT_EQ(player.LastFrame, 3);
    body = 3, head = 1, facing = 1;
    player.Tick(body, head, facing);
    EXPECT_EQ(body, 3);
    EXPECT_EQ(player.Time, 3.0f);
}

TEST_F(AnimPlayerTest, AnAnimationRemovedOrEmptiedWhilePlayingShowsNothingNew) {
    player.Start(counting, false, 1.0f);
    Run(2);
    // Tick has to consult the record's current frame count each time; a count remembered from
    // Start would keep showing frames.
    g_AnimDB.Records[counting].FrameCount = 0;  // the editor deleted every frame
    EXPECT_TRUE(Run(3).empty());
    // The frames come back first, so that the next run exercises the missing record and not the
    // empty one.
    g_AnimDB.Records[counting].FrameCount = 16;
    ASSERT_TRUE(g_AnimDB.RemoveRecord(counting));  // the index now lies past the count
    EXPECT_TRUE(Run(3).empty());
}

TEST_F(AnimPlayerTest, DamagedSpeedsNeverOverflowTheFrameNumber) {
    g_AnimDB.Records[counting].PlayMode = eAnimPlayMode_Once;
    // Converting a float outside int's range is undefined in C++, so the time has to be limited
    // before it becomes a frame number. A play-once animation then rests on its last frame, 15,
    // from the first tick.
    for (float speed : {1e30f, -1e30f, INFINITY}) {
        player.Start(counting, false, speed);
        const Applied applied = Run(2);
        ASSERT_FALSE(applied.empty()) << speed;
        EXPECT_TRUE(applied[0].second == 15) << speed;
    }
}
