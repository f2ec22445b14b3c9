// Goals: progress, the counting goals, popup cards and their rewards, the saved block.
#include "CoreFixture.h"

#include "core/CBankAccount.h"
#include "core/CGoalTracker.h"
#include "core/hwBytes.h"

class GoalsTest : public CoreTest {
protected:
    // The balance is zeroed after NewGame so that the tests read rewards alone.
    void SetUp() override {
        CoreTest::SetUp();
        gs->NewGame();
        CBankAccount::SetBalance(0);
    }
    // Runs frames until the popup queue is empty; returns the frames taken.
    int RunPopups(std::vector<double>* balances = nullptr) {
        int frames = 0;
        // The limit of 10000 frames ends the loop if the queue does not empty.
        while (CGoalTracker::FirstQueued() != -1 && frames < 10000) {
            CGoalTracker::UpdatePopup();
            // A timer of 0 right after an update marks the frame that starts a card, when its
            // reward is already in the balance.
            if (balances && CGoalTracker::PopupTimer == 0) balances->push_back(CBankAccount::GetBalance());
            ++frames;
        }
        return frames;
    }
};

TEST_F(GoalsTest, FourBirthsUnlockGoal12AndCountTowardsTotals) {
    for (int i = 0; i < 3; ++i) CGoalTracker::AddProgress(12, 1);
    EXPECT_FALSE(CGoalTracker::IsUnlocked(12));
    EXPECT_EQ(CGoalTracker::FirstQueued(), -1);
    // The fourth step reaches the target. The unlock queues a card and adds one to goals 90, 91
    // and 92.
    CGoalTracker::AddProgress(12, 1);
    EXPECT_TRUE(CGoalTracker::IsUnlocked(12));
    EXPECT_EQ(CGoalTracker::FirstQueued(), 12);
    for (int g : {90, 91, 92}) EXPECT_EQ(CGoalTracker::Entries[g].Progress, 1) << g;
    // An unlocked goal takes no more progress: it stays at 4, and goal 90 does not count it twice.
    CGoalTracker::AddProgress(12, 5);
    EXPECT_EQ(CGoalTracker::Entries[12].Progress, 4);
    EXPECT_EQ(CGoalTracker::Entries[90].Progress, 1);
}

TEST_F(GoalsTest, CollectionGoalsCascade) {
    CGoalTracker::Unlock(93);
    EXPECT_EQ(CGoalTracker::Entries[84].Progress, 1);
    // These eleven and goal 93 are the twelve that fill goal 84, whose own unlock is the
    // thirteenth.
    for (int g : {74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 94}) CGoalTracker::Unlock(g);
    EXPECT_TRUE(CGoalTracker::IsUnlocked(84));
    // 13 unlocks in all: goal 90 (10) is reached and counts itself towards 91 and 92.
    EXPECT_TRUE(CGoalTracker::IsUnlocked(90));
    EXPECT_EQ(CGoalTracker::Entries[91].Progress, 14);
    EXPECT_EQ(CGoalTracker::Entries[92].Progress, 14);
}

TEST_F(GoalsTest, CardsShowInOrderAndPayWhenShown) {
    LoadSounds({"gong1.ogg"});
    CGoalTracker::Unlock(3);   // 1000 coins
    CGoalTracker::Unlock(27);  // 250
    CGoalTracker::Unlock(9);   // 25
    // Rewards wait for the cards, so the balance is still 0 after three unlocks.
    EXPECT_EQ(CBankAccount::GetBalance(), 0.0);
    std::vector<double> balances;
    int frames = RunPopups(&balances);
    // Cards follow the order of unlocking and not the ids: 1000, then 250 more, then 25 more.
    EXPECT_EQ(balances, (std::vector<double>{1000, 1250, 1275}));
    EXPECT_EQ(ChannelsPlaying(), 3);  // a gong for each card
    // Nine sparkles a card, in screen space.
    EXPECT_EQ(g_FloatingAnim.CountKind(eFloatingAnim_YellowSparkle), 27);
    for (int i = 0; i < 27; ++i) {
        const CFloatingAnimEntry& e = g_FloatingAnim.Entry(i);
        EXPECT_EQ(e.Layer, CFloatingAnim::kScreenLayer);
        EXPECT_GE(e.Y, 492);
        EXPECT_LT(e.Y, 552);
    }
    // 3.5 s each at 33 ms per frame, plus the frame that starts each card.
    EXPECT_EQ(frames, 3 * (1 + 3500 / 33 + 1));
    EXPECT_EQ(CGoalTracker::PopupVisible, 0);
}

TEST_F(GoalsTest, RewardNotCountedAsEarnedAndLoadDropsCards) {
    CGoalTracker::Unlock(9);
    RunPopups();
    // The 25 coins of the reward must not feed goal 0, which counts earned money.
    EXPECT_EQ(CGoalTracker::Entries[0].Progress, 0);
    CGoalTracker::Unlock(14);
    hwBlocks::GoalsBlock block{};
    CGoalTracker::SaveTo(block);
    // The card of goal 14 is still waiting when the block is saved; loading empties the queue.
    CGoalTracker::LoadFrom(block);
    EXPECT_EQ(CGoalTracker::FirstQueued(), -1);
}

TEST_F(GoalsTest, Percent) {
    CGoalTracker::AddProgress(24, 37);
    EXPECT_EQ(CGoalTracker::GetPercent(24), 37);
    EXPECT_EQ(CGoalTracker::GetPercent(9), 0);
    CGoalTracker::Unlock(9);
    // Unlock was called with no progress added, yet the percentage is full.
    EXPECT_EQ(CGoalTracker::GetPercent(9), 100);
    CGoalTracker::ResetProgress(24);
    EXPECT_EQ(CGoalTracker::GetPercent(24), 0);
}

TEST_F(GoalsTest, OutOfTableIdsAreIgnored) {
    // Goals end at 94, so 95 is the first id past them, although Entries has a slot there.
    CGoalTracker::AddProgress(95, 1);
    CGoalTracker::AddProgress(-1, 1);
    CGoalTracker::Unlock(292);
    EXPECT_EQ(CGoalTracker::Entries[95].Progress, 0);
    EXPECT_EQ(CGoalTracker::FirstQueued(), -1);
}

TEST_F(GoalsTest, BlockRoundTripAndReservedEntryCheck) {
    CGoalTracker::AddProgress(24, 50);
    CGoalTracker::Unlock(93);
    const uint32_t when = CGoalTracker::Entries[93].UnlockTime;
    hwBlocks::GoalsBlock block{};
    CGoalTracker::SaveTo(block);
    // An entry takes 12 bytes, with the unlocked flag at byte 0 and the progress at byte 4.
    EXPECT_EQ(hwBytes::GetI32(block.data(), 24 * 12 + 4), 50);
    EXPECT_EQ(block[93 * 12], 1);
    EXPECT_EQ(block[93 * 12 + 1], 0);

    CGoalTracker::Reset();
    CGoalTracker::LoadFrom(block);
    EXPECT_EQ(CGoalTracker::Entries[24].Progress, 50);
    EXPECT_TRUE(CGoalTracker::IsUnlocked(93));

    hwBytes::PutI32(block.data(), 150 * 12 + 4, 3);  // a reserved entry in use
    CGoalTracker::LoadFrom(block);
    // The reserved entry makes the load drop the unlock of goal 93, while its unlock time and the
    // progress of goal 24 stay.
    EXPECT_FALSE(CGoalTracker::IsUnlocked(93));
    EXPECT_EQ(CGoalTracker::Entries[93].UnlockTime, when);
    EXPECT_EQ(CGoalTracker::Entries[150].Progress, 0);
    EXPECT_EQ(CGoalTracker::Entries[24].Progress, 50);
}

TEST_F(GoalsTest, TableRows) {
    struct Case {
        int id, target, reward, title;
    };
    for (Case c : {Case{0, 100, 25, 654}, Case{3, 100000, 1000, 660}, Case{76, 12, 25, 806}, Case{77, 5, 25, 812},
                   Case{92, 50, 25, 842}, Case{93, 12, 25, 808}, Case{94, 12, 25, 810}}) {
        const CGoalRow& row = CGoalTracker::Row(c.id);
        EXPECT_EQ(row.Target, c.target) << c.id;
        EXPECT_EQ(CGoalTracker::RewardOf(c.id), c.reward) << c.id;
        EXPECT_EQ(row.TitleString, c.title) << c.id;
        // String numbers go in pairs, with the description right after its title.
        EXPECT_EQ(row.DescriptionString, c.title + 1) << c.id;
    }
}
