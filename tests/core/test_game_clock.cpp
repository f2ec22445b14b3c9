// Game clock: speed, stop and resume without a jump, and the seconds spent away.
#include "CoreFixture.h"

#include "core/CGameClock.h"

class GameClockTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        SetPersistent(1000);
        CGameClock::Reset();
    }
};

// Now is Base plus the persistent seconds since Origin times 10 / Speed, so a larger Speed is
// slower: 100 seconds give 50 at 20 and 200 at 5.
TEST_F(GameClockTest, FollowsPersistentTimeAtItsSpeed) {
    struct Case {
        int speed;
        uint32_t after100;
    };
    for (Case c : {Case{10, 100}, Case{20, 50}, Case{5, 200}}) {
        SetPersistent(1000);
        CGameClock::Reset();
        CGameClock::Base = 5000;
        CGameClock::Speed = c.speed;
        SetPersistent(1100);
        EXPECT_EQ(CGameClock::Now(), 5000 + c.after100) << c.speed;
    }
}

TEST_F(GameClockTest, StopAndResumeKeepGameTime) {
    SetPersistent(1300);
    const uint32_t g = CGameClock::Now();
    EXPECT_EQ(g, 300u);
    // A speed of 999 stops the clock: the hour that follows goes to StoppedSeconds and not to Now.
    CGameClock::SetSpeed(999);
    EXPECT_TRUE(CGameClock::IsStopped());
    SetPersistent(1300 + 3600);
    EXPECT_EQ(CGameClock::Now(), g);
    EXPECT_EQ(CGameClock::StoppedSeconds(), 3600u);
    // Resuming must leave the stopped hour out of the count, or it would show up as a jump in game
    // time.
    CGameClock::SetSpeed(10);
    EXPECT_EQ(CGameClock::Now(), g);
    EXPECT_EQ(CGameClock::PreviousSpeed, 0);
    SetPersistent(1300 + 3600 + 40);
    EXPECT_EQ(CGameClock::Now(), g + 40);
    EXPECT_EQ(CGameClock::StoppedSeconds(), 0u);
}

// The persistent clock has moved on by 500 seconds, so a rebase here would take Origin from 1000
// to 1500.
TEST_F(GameClockTest, SameSpeedDoesNotRebase) {
    const uint32_t origin = CGameClock::Origin;
    SetPersistent(1500);
    CGameClock::SetSpeed(10);
    EXPECT_EQ(CGameClock::Origin, origin);
    EXPECT_EQ(CGameClock::PreviousSpeed, 10);
}

// 4000 - 5000 would wrap in unsigned arithmetic. Now returns Base unchanged and also moves Origin
// to 4000, so reading the time can change the clock's state.
TEST_F(GameClockTest, PersistentClockGoingBackRebases) {
    CGameClock::Origin = 5000;
    CGameClock::Base = 77;
    SetPersistent(4000);
    EXPECT_EQ(CGameClock::Now(), 77u);
    EXPECT_EQ(CGameClock::Origin, 4000u);
}

TEST_F(GameClockTest, BlockRoundTripAndOfflineSeconds) {
    struct Case {
        bool stopped;
        int64_t savedAt, loadedAt;
        uint32_t offline;
    };
    const Case cases[] = {
        {false, 2000, 2000 + 86400, 86400},  // away a day, running
        {true, 2000, 2000 + 86400, 0},       // saved stopped
        {false, 9000, 8000, 0},              // computer clock set back
    };
    for (const Case& c : cases) {
        SetPersistent(1000);
        CGameClock::Reset();
        if (c.stopped) CGameClock::SetSpeed(999);
        SetPersistent(c.savedAt);
        hwBlocks::GameClockBlock block{};
        ASSERT_TRUE(CGameClock::SaveTo(block));
        // Taken before Reset, which would overwrite the values to compare with.
        const int32_t speed = CGameClock::Speed;
        const uint32_t base = CGameClock::Base, origin = CGameClock::Origin;
        CGameClock::Reset();
        SetPersistent(c.loadedAt);
        ASSERT_TRUE(CGameClock::LoadFrom(block));
        EXPECT_EQ(CGameClock::Speed, speed);
        EXPECT_EQ(CGameClock::Base, base);
        EXPECT_EQ(CGameClock::Origin, origin);
        // A running clock counts loadedAt - savedAt; a stopped one, or a negative difference such
        // as 8000 - 9000, gives 0.
        EXPECT_EQ(CGameClock::OfflineSeconds, c.offline) << c.savedAt << " " << c.loadedAt;
    }
}

// The option sets Speed, while PreviousSpeed is 10 even with the option at 20.
TEST_F(GameClockTest, ResetTakesSpeedOption) {
    gs->TimeSpeed = 20;
    CGameClock::Reset();
    EXPECT_EQ(CGameClock::Speed, 20);
    EXPECT_EQ(CGameClock::PreviousSpeed, 10);
    EXPECT_EQ(CGameClock::Now(), 0u);
}
