// Bank account, pantry and deliveries, family statistics, career rooms, life clock.
#include "CoreFixture.h"

#include "core/CBankAccount.h"
#include "core/CCareerRooms.h"
#include "core/CFamilyStats.h"
#include "core/CGameClock.h"
#include "core/CGoalTracker.h"
#include "core/CInventory.h"
#include "core/CPantry.h"
#include "core/CPopulationTracker.h"
#include "core/hwBytes.h"

class EconomyTest : public CoreTest {
protected:
    // The clock is set before NewGame, so a later SetPersistent(1000 + n) means n seconds into the
    // game.
    void SetUp() override {
        CoreTest::SetUp();
        SetPersistent(1000);
        gs->NewGame();
    }
    static constexpr uint32_t kDay = 86400;
};

// An amount of 0.5 counts as one coin but 2.7 as 2, so neither plain rounding (3) nor plain
// truncation (0 for 0.5) gives these numbers. Negative amounts add nothing.
TEST_F(EconomyTest, EarnedMoneyAdvancesCoinGoals) {
    struct Case {
        float amount;
        int progress;
    };
    for (Case c : {Case{0.5f, 1}, Case{2.7f, 2}, Case{0.3f, 0}, Case{-5.0f, 0}, Case{0.4f, 0}}) {
        CGoalTracker::Reset();
        CBankAccount::SetBalance(100);
        CBankAccount::AddMoney(c.amount, true);
        for (int g = 0; g <= 3; ++g) EXPECT_EQ(CGoalTracker::Entries[g].Progress, c.progress) << c.amount;
    }
    CGoalTracker::Reset();
    CBankAccount::AddMoney(50.0f, false);
    EXPECT_EQ(CGoalTracker::Entries[0].Progress, 0);
}

// AddMoney cuts 3999999990 + 100 to 4000000000 and raises 10 - 25 = -15 to 0; SetBalance applies
// the same ceiling.
TEST_F(EconomyTest, BalanceStaysWithinLimits) {
    CBankAccount::SetBalance(3999999990.0);
    CBankAccount::AddMoney(100.0f, false);
    EXPECT_EQ(CBankAccount::GetBalance(), 4000000000.0);
    CBankAccount::SetBalance(10);
    CBankAccount::AddMoney(-25.0f, false);
    EXPECT_EQ(CBankAccount::GetBalance(), 0.0);
    CBankAccount::SetBalance(5e9);
    EXPECT_EQ(CBankAccount::GetBalance(), 4000000000.0);
    EXPECT_EQ(CBankAccount::GetDailyInterest(), 0.0f);
}

TEST_F(EconomyTest, CoinSoundIsMutedWhileFastForwarding) {
    LoadSounds({"coin.ogg"});
    CBankAccount::AddMoney(1.0f, false);
    EXPECT_EQ(ChannelsPlaying(), 1);
    gs->FastForward = 1;
    CBankAccount::AddMoney(1.0f, false);
    // The first coin still holds its channel, so a count of 1 means the second call started no
    // sound.
    EXPECT_EQ(ChannelsPlaying(), 1);
}

// Two of the five days are paid, 2 x 100 on 1000 at 0.1, without compounding, which would give
// 1210. The extra 0.005 matters, as the tolerance is 0.001.
TEST_F(EconomyTest, InterestPaysAtMostTwoDays) {
    CBankAccount::SetBalance(1000);
    CBankAccount::Rate = 0.1f;
    const uint32_t start = CGameClock::Now();
    CBankAccount::LastInterest = start;
    SetPersistent(1000 + 5 * kDay + 600);
    CBankAccount::ApplyDailyInterest();
    EXPECT_NEAR(CBankAccount::GetBalance(), 1200.005, 1e-3);
    // All five whole days are used up, so the three unpaid ones are lost and not paid by the next
    // call.
    EXPECT_EQ(CBankAccount::LastInterest, start + 5 * kDay);
    // The part of a day left over is not paid yet.
    const double balance = CBankAccount::GetBalance();
    CBankAccount::ApplyDailyInterest();
    EXPECT_EQ(CBankAccount::GetBalance(), balance);
}

// The balance comes back as a whole number, 123.6 as 124, while the rate keeps its fraction. Reset
// makes sure that the values come from the block.
TEST_F(EconomyTest, BankBlockRoundTrip) {
    CBankAccount::SetBalance(123.6);
    CBankAccount::Rate = 0.12f;
    CBankAccount::LastInterest = 4321;
    hwBlocks::BankBlock block{};
    ASSERT_TRUE(CBankAccount::SaveTo(block));
    CBankAccount::Reset();
    ASSERT_TRUE(CBankAccount::LoadFrom(block));
    EXPECT_EQ(CBankAccount::GetBalance(), 124.0);
    EXPECT_FLOAT_EQ(CBankAccount::Rate, 0.12f);
    EXPECT_EQ(CBankAccount::LastInterest, 4321u);
}

// Balance and rate are floats at bytes 0 and 4, and the interest time is at byte 8. A negative
// balance loads as 0, and rates of 0.5 and 0.0 are replaced by 0.1.
TEST_F(EconomyTest, OlderBankLayoutOfTwoFloats) {
    struct Case {
        float balance, rate;
        double expectBalance;
        float expectRate;
    };
    for (Case c : {Case{250.5f, 0.05f, 250.5, 0.05f}, Case{-3.0f, 0.5f, 0.0, 0.1f}, Case{10.0f, 0.0f, 10.0, 0.1f}}) {
        hwBlocks::BankBlock block{};
        hwBytes::PutF32(block.data(), 0, c.balance);
        hwBytes::PutF32(block.data(), 4, c.rate);
        hwBytes::PutU32(block.data(), 8, 99);
        ASSERT_TRUE(CBankAccount::LoadFrom(block));
        EXPECT_EQ(CBankAccount::GetBalance(), c.expectBalance);
        EXPECT_FLOAT_EQ(CBankAccount::Rate, c.expectRate);
        EXPECT_EQ(CBankAccount::LastInterest, 99u);
    }
}

// With cents, 3.14159 becomes 3.15 although 3.14 is nearer; without them the fraction is cut, so
// 1234.9 does not become 1235.
TEST_F(EconomyTest, MoneyText) {
    char text[32];
    FormatMoneyText(3.14159, text, sizeof text, true);
    EXPECT_STREQ(text, "3.15");
    FormatMoneyText(1234.9, text, sizeof text, false);
    EXPECT_STREQ(text, "1234");
}

// A delivery brings 500 units. Starting the subscription delivers at once (10 + 500 = 510), and
// after three and a half days one tick brings three more (510 + 1500 = 2010).
TEST_F(EconomyTest, DeliveryCatchesUpWholeDays) {
    CPantry::FoodUnits = 10;
    CVillager& eater = g_VillagerManager.Villagers[2];
    eater.InUse = 1;
    eater.Stats.Health = 60;
    CVillager& away = g_VillagerManager.Villagers[3];
    away.InUse = 1;
    away.MovedOut = 1;
    away.Stats.Health = 60;
    CPantry::StartDelivery();
    EXPECT_EQ(CPantry::FoodUnits, 510);
    // The family eats all four groups for a day; whoever lives away does not.
    for (int g = 0; g < 4; ++g) {
        EXPECT_EQ(eater.Stats.FoodGroups[g], 1) << g;
        EXPECT_EQ(eater.Stats.FoodGroupEnds[g], uint32_t(qevElapsedSeconds()) + kDay) << g;
        EXPECT_EQ(away.Stats.FoodGroups[g], 0) << g;
    }
    EXPECT_EQ(CGoalTracker::Entries[29].Unlocked, 1);
    const uint32_t started = CPantry::LastDelivery;
    SetPersistent(1000 + 3 * kDay + kDay / 2);
    CPantry::DailyTick();
    EXPECT_EQ(CPantry::FoodUnits, 2010);
    // The stamp moves by whole days and not to the present, so the half day still counts towards
    // the next delivery.
    EXPECT_EQ(CPantry::LastDelivery, started + 3 * kDay);
    CPantry::DailyTick();
    EXPECT_EQ(CPantry::FoodUnits, 2010);
}

TEST_F(EconomyTest, NoDeliveryWithoutSubscription) {
    // Ten days without a subscription bring no food; the tick just lifts the negative stock to 0.
    CPantry::FoodUnits = -4;
    SetPersistent(1000 + 10 * kDay);
    CPantry::DailyTick();
    EXPECT_EQ(CPantry::FoodUnits, 0);
    // The delivery word of the saved block switches the subscription on.
    hwBytes::PutU32(gs->PantryData.data(), 4, 1);
    EXPECT_TRUE(CPantry::IsDeliveryActive());
}

TEST_F(EconomyTest, FoodStockLimits) {
    CPantry::FoodUnits = 5;
    CPantry::AddFood(-20);
    EXPECT_EQ(CPantry::FoodUnits, 0);
    // 2147483600 + 1000 does not fit a signed 32-bit number, so the stock has to stop at
    // 2147483647 and not wrap below zero.
    CPantry::FoodUnits = 2147483600;
    CPantry::AddFood(1000);
    EXPECT_EQ(CPantry::FoodUnits, 2147483647);
}

TEST_F(EconomyTest, AllFoodGroupsAdvanceGoal30) {
    for (int g : {0, 1, 2}) CPantry::SetFoodGroupFlag(g);
    EXPECT_FALSE(CGoalTracker::IsUnlocked(30));
    CPantry::SetFoodGroupFlag(3);
    EXPECT_TRUE(CGoalTracker::IsUnlocked(30));
}

TEST_F(EconomyTest, PantryResetKeepsOrClearsSubscription) {
    CPantry::StartDelivery();
    CPantry::SetFoodGroupFlag(2);
    // The scripted random value is added to 50, so 49 gives 99 and 0 gives 50. The stock is drawn
    // anew both times; the argument decides whether the subscription and the food group flags
    // stay.
    platform::RandScript({49});
    CPantry::Reset(true);
    EXPECT_EQ(CPantry::FoodUnits, 99);
    EXPECT_EQ(CPantry::Delivery, 1);
    EXPECT_EQ(CPantry::FoodGroups[2], 1);
    platform::RandScript({0});
    CPantry::Reset(false);
    EXPECT_EQ(CPantry::FoodUnits, 50);
    EXPECT_EQ(CPantry::Delivery, 0);
    EXPECT_EQ(CPantry::FoodGroups[2], 0);
}

TEST_F(EconomyTest, PantryStatsAndRoomsBlocksRoundTrip) {
    CPantry::FoodUnits = 777;
    CPantry::Delivery = 1;
    CPantry::LastDelivery = 31337;
    CPantry::FoodGroups[1] = 1;
    hwBlocks::PantryBlock pantry{};
    CPantry::SaveTo(pantry);
    CFamilyStats::Words[0][CFamilyStats::eWord_OldestAgeYears] = 61;
    CFamilyStats::Words[0][12] = -3;
    hwBlocks::FamilyStatsBlock stats{};
    CFamilyStats::SaveTo(stats);
    CPantry::Reset(false);
    CFamilyStats::Reset();
    ASSERT_TRUE(CPantry::LoadFrom(pantry));
    ASSERT_TRUE(CFamilyStats::LoadFrom(stats));
    EXPECT_EQ(CPantry::FoodUnits, 777);
    EXPECT_EQ(CPantry::Delivery, 1);
    EXPECT_EQ(CPantry::LastDelivery, 31337u);
    EXPECT_EQ(CPantry::FoodGroups[1], 1);
    EXPECT_EQ(CFamilyStats::Words[0][CFamilyStats::eWord_OldestAgeYears], 61);
    EXPECT_EQ(CFamilyStats::Words[0][12], -3);

    hwBlocks::CareerRoomsBlock rooms{};
    // The level of room 1 is found at byte 4, as the second 32-bit word. Loading leaves it at 1,
    // the value Reset gave it.
    CCareerRooms::Levels[1] = 4;
    CCareerRooms::SaveTo(rooms);
    EXPECT_EQ(hwBytes::GetI32(rooms.data(), 4), 4);
    CCareerRooms::Reset();
    CCareerRooms::LoadFrom(rooms);  // levels are not taken back
    EXPECT_EQ(CCareerRooms::Levels[1], 1);
}

TEST_F(EconomyTest, CountUpgradesOfTheOffice) {
    // Ids 235 to 245 are 245 - 235 + 1 = 11 items, all counted for room 1. None belongs to room 0
    // or 3, and goal 54 does not move.
    for (int id = 235; id <= 245; ++id) CInventory::TakeFromStore(id);
    EXPECT_EQ(CCareerRooms::CountUpgrades(1), 11);
    EXPECT_TRUE(CGoalTracker::IsUnlocked(55));
    EXPECT_TRUE(CGoalTracker::IsUnlocked(53));
    EXPECT_EQ(CCareerRooms::CountUpgrades(0), 0);
    EXPECT_EQ(CGoalTracker::Entries[54].Progress, 0);
    EXPECT_EQ(CCareerRooms::CountUpgrades(3), 0);
}

TEST_F(EconomyTest, LifeClockUpdateStampsPersistentTime) {
    // The stamp is persistent time, 5555, and not the seconds since the game began at 1000.
    SetPersistent(5555);
    CPopulationTracker::GetInstance()->Update();
    EXPECT_EQ(gs->LastLifeClockUpdate, 5555u);
    CPopulationTracker::DestroyInstance();
}
