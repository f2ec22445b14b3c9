// Collectibles and mess: the new game's yard, mess arriving over game time, finds that
// join the collection or are sold, claims, expiry, spawning and the saved block.
#include <array>
#include <vector>

#include "core/CBankAccount.h"
#include "core/CGoalTracker.h"
#include "core/CInventory.h"
#include "core/CNoticeLine.h"
#include "core/hwBytes.h"
#include "platform/Random.h"
#include "villagers/eBehavior.h"
#include "world/YardFixture.h"
#include "world/yard/CBirdFlock.h"
#include "world/yard/CCollectableItem.h"

namespace {

CCollectableItem& Items() { return g_CollectableItem; }

class CollectablesTest : public YardTest {
protected:
    void SetUp() override {
        YardTest::SetUp();
        CGoalTracker::Reset();
        CBankAccount::SetBalance(100.0);
        CNoticeLine::Clear();
        Items().NewGame();
        for (int i = 0; i < CCollectableItem::kSlots; ++i) Items().RemoveSlot(i);
        Items().AreaCount = 0;  // no random finds unless a test adds areas
    }
    static void Own(int item) { CInventory::Owned[item - CInventory::kStockCount] = 1; }
    static int Progress(int goal) { return CGoalTracker::Entries[goal].Progress; }
    // A mess item placed by hand in mess slot i (slot number i + 2).
    static CCollectableSlot& Mess(int i, int type, int x = 0, int y = 0, int claimer = -1) {
        CCollectableSlot& s = Items().Slots[CCollectableItem::kCollectibleSlots + i];
        s = CCollectableSlot();
        s.Used = 1;
        s.Type = type;
        s.X = x;
        s.Y = y;
        s.Claimer = claimer;
        return s;
    }
    static int UsedMess() {
        int n = 0;
        for (int i = CCollectableItem::kCollectibleSlots; i < CCollectableItem::kSlots; ++i) n += Items().Slots[i].Used;
        return n;
    }
};

TEST_F(CollectablesTest, NewGameLaysOutTheYard) {
    Paint(0, 0, 2048, 1024, false, eTerrain_OpenGround);
    Paint(0, 1024, 2048, 2048, false, eTerrain_IndoorFloor);
    SetGameTime(4242);
    Items().Owned[3] = 5;
    Items().Boost = 1;
    Items().NewGame();

    ASSERT_EQ(Items().AreaCount, 16);
    const CSpawnArea first = Items().Areas[0], fifth = Items().Areas[4], last = Items().Areas[15];
    EXPECT_EQ(std::vector<int>({first.X1, first.Y1, first.X2, first.Y2, first.SetBase}),
              std::vector<int>({1588, 180, 1892, 770, 91}));
    EXPECT_EQ(std::vector<int>({fifth.X1, fifth.Y1, fifth.X2, fifth.Y2, fifth.SetBase}),
              std::vector<int>({800, 1800, 1440, 1930, 79}));
    EXPECT_EQ(std::vector<int>({last.X1, last.Y1, last.X2, last.Y2, last.SetBase}),
              std::vector<int>({141, 1384, 311, 1872, 146}));
    EXPECT_EQ(Items().Areas[9].SetBase, 103);
    EXPECT_EQ(Items().Areas[11].SetBase, 134);

    for (int i = 0; i < CCollectableItem::kSlots; ++i) {
        const CCollectableSlot& s = Items().Slots[i];
        SCOPED_TRACE(i);
        if (i >= 2 && i <= 8) {
            ASSERT_TRUE(s.Used);
            EXPECT_TRUE(Items().IsWeed(i));
            EXPECT_EQ(g_CollisionMap.GetTerrain(s.X, s.Y), eTerrain_OpenGround);
        } else if (i >= 9 && i <= 15) {
            ASSERT_TRUE(s.Used);
            EXPECT_TRUE(Items().IsWrapper(i));
            EXPECT_EQ(g_CollisionMap.GetTerrain(s.X, s.Y), eTerrain_IndoorFloor);
        } else {
            EXPECT_FALSE(s.Used);
        }
        EXPECT_EQ(s.Claimer, -1);
    }
    EXPECT_EQ(Items().SpawnClock, 4242u);
    EXPECT_EQ(Items().Boost, 0);
    EXPECT_EQ(Items().GetOwnedCount(82), 0);

    // The counts follow in the next frame (no random find, no mess due).
    platform::RandScript({5000});
    Items().AreaCount = 0;
    Items().Update();
    EXPECT_EQ(Items().WeedCount, 7);
    EXPECT_EQ(Items().WrapperCount, 7);
    EXPECT_EQ(Items().SockCount + Items().SmudgeCount + Items().CobwebCount, 0);
}

TEST_F(CollectablesTest, MessComesWithTheSizeOfTheHousehold) {
    struct Case {
        uint32_t minutes;
        int population;
        uint32_t due;
    };
    const Case cases[] = {{299, 3, 0}, {300, 3, 1}, {650, 3, 2}, {149, 4, 0}, {150, 4, 1},
                          {150, 5, 1}, {300, 5, 2}, {99, 6, 0},  {100, 6, 1}, {650, 9, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(CCollectableItem::MessDue(c.minutes, c.population), c.due) << c.minutes << " " << c.population;
}

TEST_F(CollectablesTest, DueMessArrivesAndTheRemainderIsLost) {
    FillTerrain(eTerrain_IndoorFloor);
    SetGameTime(100000);
    Items().SpawnClock = 100000 - 650 * 60;
    // no random find; a sock (type 115 + 2) and a wrapper (121 + 1), each on the first
    // floor cell.
    platform::RandScript({5000, 40, 2, 0, 0, 0, 60, 1, 0, 0, 0});
    Items().Update();
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    EXPECT_EQ(Items().Slots[2].Type, 117);
    EXPECT_EQ(Items().Slots[3].Type, 122);
    EXPECT_EQ(Items().Slots[2].X, 0);
    EXPECT_EQ(Items().Slots[2].Claimer, -1);
    EXPECT_EQ(UsedMess(), 2);
    EXPECT_EQ(Items().SockCount, 1);
    EXPECT_EQ(Items().WrapperCount, 1);
    EXPECT_EQ(Items().SpawnClock, 100000u);

    // The 50 minutes over were not kept: 250 more give nothing yet.
    Wait(250 * 60);
    platform::RandScript({5000});
    Items().Update();
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    EXPECT_EQ(UsedMess(), 2);
    EXPECT_EQ(Items().SpawnClock, 100000u);
}

TEST_F(CollectablesTest, ALargerHouseholdMakesMoreMess) {
    FillTerrain(eTerrain_IndoorFloor);
    SetGameTime(100000);
    for (int slot = 0; slot < 4; ++slot) Member(slot, 100 * slot, 100);
    ASSERT_EQ(g_VillagerManager.CountPopulation(), 4);
    Items().SpawnClock = 100000 - 150 * 60;
    platform::RandScript({5000, 40, 0, 0, 0, 0});
    Items().Update();
    EXPECT_EQ(UsedMess(), 1);
    EXPECT_EQ(Items().SpawnClock, 100000u);
    for (int slot = 4; slot < 6; ++slot) Member(slot, 100 * slot, 100);
    Wait(100 * 60);
    platform::RandScript({5000, 40, 0, 0, 0, 0});
    Items().Update();
    EXPECT_EQ(UsedMess(), 2);
}

TEST_F(CollectablesTest, ClaimsOfPresentVillagersLastWhileTheyDealWithTheItem) {
    SetPersistent(3000);
    CVillager& a = Member(0, 500, 500);
    CVillager& b = Member(1, 900, 500);
    Mess(0, 118, 0, 0, 0);  // a sock
    Mess(1, 126, 0, 0, 1);  // a weed
    Mess(2, 130, 0, 0, 0);  // the cobweb that is never looked at
    Mess(3, 118, 0, 0, 9);  // claimed by someone who is away
    a.CurrentBehavior = eBehavior_PickingUpSock;
    b.CurrentBehavior = eBehavior_PullingWeed;
    platform::RandScript({5000});
    Items().Update();
    EXPECT_EQ(Items().Slots[2].Claimer, 0);
    EXPECT_EQ(Items().Slots[3].Claimer, 1);
    // The maid's service keeps the sock, not the weed.
    a.CurrentBehavior = eBehavior_MaidService;
    b.CurrentBehavior = eBehavior_MaidService;
    platform::RandScript({5000});
    Items().Update();
    EXPECT_EQ(Items().Slots[2].Claimer, 0);
    EXPECT_EQ(Items().Slots[3].Claimer, -1);
    a.CurrentBehavior = eBehavior_Dancing;
    platform::RandScript({5000});
    Items().Update();
    EXPECT_EQ(Items().Slots[2].Claimer, -1);
    EXPECT_EQ(Items().Slots[4].Claimer, 0);
    EXPECT_EQ(Items().Slots[5].Claimer, 9);

    // A lying find stays claimed by who carries it, and in the second of the claim.
    Items().SpawnCollectible(90, 10, 10, false);
    ASSERT_EQ(Items().ClaimAt(a, 10, 10), 90);
    platform::RandScript({99, 5000});
    Items().Update();
    EXPECT_EQ(Items().Slots[0].Claimer, 0);
    Wait(1);
    a.Prop = 90;
    platform::RandScript({99, 5000});
    Items().Update();
    EXPECT_EQ(Items().Slots[0].Claimer, 0);
    a.Prop = -1;
    platform::RandScript({99, 5000});
    Items().Update();
    EXPECT_EQ(Items().Slots[0].Claimer, -1);

    // A type a member carries is not found again at random.
    FillTerrain(eTerrain_OpenGround);
    Items().RemoveSlot(0);
    Items().AddSpawnArea(100, 100, 200, 200, 91);
    a.Prop = 94;
    platform::RandScript({0, 0, 0, 3, 50});
    Items().SpawnCollectible(-1, 0, 0, false);
    EXPECT_FALSE(Items().Slots[0].Used);
    platform::RandScript({0, 0, 0, 3, 50});
    Items().SpawnCollectible(-1, 0, 0, true);  // forced: no such check (and rare)
    EXPECT_EQ(Items().Slots[0].Type, 102);
}

TEST_F(CollectablesTest, WithoutACobwebAFifthOfTheDueMessIsDropped) {
    FillTerrain(eTerrain_OpenGround);
    SetGameTime(100000);
    Items().SpawnClock = 100000 - 600 * 60;
    // The first roll (10) places nothing and leaves its slot free; the second (25) is a weed.
    platform::RandScript({5000, 10, 25, 3, 0, 0, 0});
    Items().Update();
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    EXPECT_FALSE(Items().Slots[2].Used);
    EXPECT_EQ(Items().Slots[3].Type, 128);
    EXPECT_EQ(UsedMess(), 1);

    // With a cobweb about, the same low roll brings a weed.
    for (int i = 0; i < CCollectableItem::kSlots; ++i) Items().RemoveSlot(i);
    Mess(0, eCollectable_Cobweb);
    Items().SpawnClock = 100000 - 300 * 60;
    platform::RandScript({5000, 10, 0, 0, 0, 0});
    Items().Update();
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    EXPECT_EQ(Items().Slots[3].Type, 125);
    EXPECT_EQ(Items().CobwebCount, 1);
}

TEST_F(CollectablesTest, ServicesKeepTheirMessAway) {
    FillTerrain(eTerrain_IndoorFloor);
    SetGameTime(100000);
    // Both services: nothing arrives, but the clock restarts.
    Own(277);
    Own(278);
    Items().SpawnClock = 100000 - 900 * 60;
    platform::RandScript({5000});
    Items().Update();
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    EXPECT_EQ(UsedMess(), 0);
    EXPECT_EQ(Items().SpawnClock, 100000u);

    // The maid alone: a sock roll places nothing; a weed roll does.
    CInventory::Owned[278 - CInventory::kStockCount] = 0;
    Items().SpawnClock = 100000 - 600 * 60;
    platform::RandScript({5000, 40, 25, 0, 0, 0, 0});
    Items().Update();
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    EXPECT_EQ(UsedMess(), 1);
    EXPECT_TRUE(Items().IsWeed(3));
}

TEST_F(CollectablesTest, CleanHouseGoalsEveryFrame) {
    platform::RandScript({5000});
    Items().Update();
    EXPECT_EQ(Progress(71), 1);
    EXPECT_EQ(Progress(72), 1);
    EXPECT_EQ(Progress(73), 1);

    CGoalTracker::Reset();
    Mess(0, 118);
    platform::RandScript({5000});
    Items().Update();
    EXPECT_EQ(Progress(71), 0);
    EXPECT_EQ(Progress(72), 1);
    EXPECT_EQ(Progress(73), 0);

    CGoalTracker::Reset();
    Items().RemoveSlot(2);
    Mess(1, 126);
    Mess(2, eCollectable_Cobweb);  // cobwebs do not spoil the goals
    platform::RandScript({5000});
    Items().Update();
    EXPECT_EQ(Progress(71), 1);
    EXPECT_EQ(Progress(72), 0);
    EXPECT_EQ(Progress(73), 0);
}

TEST_F(CollectablesTest, PuttingDownFindsFilesThemOrSellsCopies) {
    const double start = CBankAccount::GetBalance();
    Items().DropItem(v, 87);  // a rare insect, new: filed
    EXPECT_EQ(Items().GetOwnedCount(87), 1);
    EXPECT_EQ(Progress(74), 1);
    EXPECT_EQ(CBankAccount::GetBalance(), start);
    Items().DropItem(v, 87);
    Items().DropItem(v, 87);  // the third copy
    EXPECT_EQ(Items().GetOwnedCount(87), 3);
    EXPECT_EQ(CBankAccount::GetBalance(), start + 100.0);
    EXPECT_EQ(Progress(82), 2);
    EXPECT_EQ(Progress(83), 2);
    EXPECT_EQ(Progress(74), 1);

    Items().DropItem(v, 92);  // common nuts
    Items().DropItem(v, 92);
    EXPECT_EQ(CBankAccount::GetBalance(), start + 105.0);
    EXPECT_EQ(Progress(78), 1);
    EXPECT_EQ(Progress(79), 1);
    Items().DropItem(v, 140);  // uncommon pterodactyl bone
    Items().DropItem(v, 140);
    EXPECT_EQ(CBankAccount::GetBalance(), start + 120.0);
    EXPECT_EQ(Progress(80), 1);
    EXPECT_EQ(Progress(81), 1);
    EXPECT_EQ(Progress(93), 1);

    // The twelfth new bottle cap completes the set.
    for (int t = 146; t < 157; ++t) Items().DropItem(v, t);
    EXPECT_EQ(Progress(94), 11);
    EXPECT_EQ(Progress(77), 0);
    EXPECT_FALSE(Items().IsSetComplete(146));
    Items().DropItem(v, 157);
    EXPECT_TRUE(Items().IsSetComplete(146));
    EXPECT_TRUE(CGoalTracker::IsUnlocked(94));
    EXPECT_EQ(Progress(77), 1);

    // A collectible type of no set: filed and counted, but nothing pays.
    const double before = CBankAccount::GetBalance();
    Items().DropItem(v, 200);
    Items().DropItem(v, 200);
    EXPECT_EQ(Items().GetOwnedCount(200), 2);
    EXPECT_EQ(CBankAccount::GetBalance(), before);
}

TEST_F(CollectablesTest, PuttingDownMessLeavesItAtTheFeet) {
    v.SetFeetPosition(700, 900);
    const qevPoint feet = v.GetFeetPosition();
    Mess(0, 118, 10, 10, 5);  // claimed by someone else
    Mess(1, 118, 20, 20, 3);
    Items().DropItem(v, 118);
    EXPECT_EQ(Items().Slots[2].X, 10);
    EXPECT_EQ(Items().Slots[2].Claimer, 5);
    EXPECT_EQ(Items().Slots[3].X, feet.x);
    EXPECT_EQ(Items().Slots[3].Y, feet.y);
    EXPECT_EQ(Items().Slots[3].Claimer, -1);
}

TEST_F(CollectablesTest, ClaimsReachTwentyNinePixels) {
    SetPersistent(5000);
    Items().SpawnCollectible(85, 500, 500, false);
    Items().SpawnCollectible(86, 800, 800, false);
    EXPECT_EQ(Items().ClaimAt(v, 830, 800), -1);  // 30 pixels
    EXPECT_EQ(Items().ClaimAt(v, 529, 500), 85);
    EXPECT_EQ(Items().Slots[0].Claimer, 3);
    EXPECT_EQ(Items().Slots[0].ClaimTime, 5000u);
    EXPECT_EQ(Items().ClaimAt(v, 500, 500), -1);  // claimed already
    // A claim stays while its claimer is away.
    platform::RandScript({99, 99, 5000});
    Items().Update();
    EXPECT_EQ(Items().Slots[0].Claimer, 3);
}

TEST_F(CollectablesTest, CollectiblesVanishAfterTwoMinutes) {
    SetPersistent(2000);
    Items().SpawnCollectible(85, 500, 500, false);
    EXPECT_EQ(Items().Slots[0].Expiry, 2120u);
    Wait(120);
    Items().Update();
    EXPECT_TRUE(Items().IsLyingAround(85));
    // Also while the game clock stands: the persistent clock runs on.
    CGameClock::SetSpeed(999);
    Wait(1);
    Items().Update();
    EXPECT_FALSE(Items().IsLyingAround(85));
    CGameClock::SetSpeed(10);
    // Mess does not expire.
    Mess(0, 118);
    Wait(100000);
    Items().Update();
    EXPECT_TRUE(Items().Slots[2].Used);
}

TEST_F(CollectablesTest, ForcedFindsAreRareAndNeverBuriedWithoutTraining) {
    FillTerrain(eTerrain_OpenGround);
    Items().AddSpawnArea(100, 100, 200, 200, 103);
    Items().AddSpawnArea(300, 300, 400, 400, 134);
    Items().AddSpawnArea(500, 500, 600, 600, 91);
    // Areas 0 and 1 are redrawn; then x, y, the type's draw and the rarity roll.
    platform::RandScript({0, 1, 2, 10, 20, 3, 99});
    Items().SpawnCollectible(-1, 0, 0, true);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    EXPECT_EQ(Items().Slots[0].Type, 102);
    EXPECT_EQ(Items().Slots[0].X, 510);
    EXPECT_EQ(Items().Slots[0].Y, 520);

    // Both slots taken: a forced find replaces slot 0, another one is not placed.
    Items().SpawnCollectible(150, 50, 50, false);
    platform::RandScript({2, 0, 0, 0, 0});
    Items().SpawnCollectible(-1, 0, 0, true);
    EXPECT_EQ(Items().Slots[0].Type, 99);
    EXPECT_EQ(Items().Slots[1].Type, 150);
    platform::RandScript({2, 0, 0, 0, 0});
    Items().SpawnCollectible(-1, 0, 0, false);
    EXPECT_EQ(platform::RandScriptRemaining(), 5u);
    EXPECT_EQ(Items().Slots[0].Type, 99);

    // With the certificate a forced find may be buried.
    Items().RemoveSlot(0);
    Own(266);
    platform::RandScript({0, 0, 0, 0, 50});
    Items().SpawnCollectible(-1, 0, 0, true);
    EXPECT_EQ(Items().Slots[0].Type, 111);
}

TEST_F(CollectablesTest, RandomFindsFollowWeatherRarityAndWhatLiesAround) {
    FillTerrain(eTerrain_OpenGround);
    Items().AddSpawnArea(100, 100, 200, 200, 79);
    Items().AddSpawnArea(500, 500, 600, 600, 91);
    // Dry weather: the insects' area is drawn again.
    platform::RandScript({0, 1, 0, 0, 1, 16});
    Items().SpawnCollectible(-1, 0, 0, false);
    EXPECT_EQ(Items().Slots[0].Type, 92 + 4);  // p 16: uncommon
    // In the rain insects come; p 3 is rare.
    g_Weather.Kind = eWeather_Rain;
    platform::RandScript({0, 0, 0, 1, 3});
    Items().SpawnCollectible(-1, 0, 0, false);
    EXPECT_EQ(Items().Slots[1].Type, 80 + 8);
    // The boost doubles the rarer chances: 33 is still uncommon, 7 rare.
    Items().RemoveSlot(0);
    Items().RemoveSlot(1);
    Items().SetBoost(true);
    platform::RandScript({1, 0, 0, 0, 33});
    Items().SpawnCollectible(-1, 0, 0, false);
    EXPECT_EQ(Items().Slots[0].Type, 95);
    platform::RandScript({1, 0, 0, 0, 7});
    Items().SpawnCollectible(-1, 0, 0, false);
    EXPECT_EQ(Items().Slots[1].Type, 99);
    // A type already lying about is not placed twice.
    Items().RemoveSlot(1);
    platform::RandScript({1, 0, 0, 0, 33});
    Items().SpawnCollectible(-1, 0, 0, false);
    EXPECT_FALSE(Items().Slots[1].Used);
}

TEST_F(CollectablesTest, TablesWithoutAUsableAreaPlaceNothing) {
    FillTerrain(eTerrain_OpenGround);
    for (int i = 0; i < 16; ++i) Items().AddSpawnArea(100, 100, 200, 200, 79);
    Items().SpawnCollectible(-1, 0, 0, false);  // dry weather: every area is of insects
    EXPECT_FALSE(Items().Slots[0].Used);
    Items().AreaCount = 0;
    for (int i = 0; i < 8; ++i) Items().AddSpawnArea(100, 100, 200, 200, i % 2 ? 103 : 134);
    Items().SpawnCollectible(-1, 0, 0, true);  // forced, no certificate: every area is buried
    EXPECT_FALSE(Items().Slots[0].Used);
    // An area without open ground gives up after 1,000 points.
    Items().AreaCount = 0;
    Items().AddSpawnArea(100, 100, 200, 200, 91);
    Paint(0, 0, 400, 400, true, eTerrain_OpenGround);
    Items().SpawnCollectible(-1, 0, 0, true);
    EXPECT_FALSE(Items().Slots[0].Used);
}

TEST_F(CollectablesTest, DroppingAVillagerOnAnItemStartsItsPickUp) {
    v.SetFeetPosition(600, 600);
    const qevPoint feet = v.GetFeetPosition();
    EXPECT_FALSE(g_CollectableRegistry.PickUpUnderVillager(v));

    Items().SpawnCollectible(105, feet.x + 10, feet.y, false);  // a raptor bone
    EXPECT_TRUE(g_CollectableRegistry.PickUpUnderVillager(v));
    EXPECT_EQ(Items().Slots[0].Claimer, 3);
    EXPECT_STREQ(CNoticeLine::Text, "Special training is needed to collect this");

    CNoticeLine::Clear();
    Own(266);
    Items().Slots[0].Claimer = -1;
    EXPECT_TRUE(g_CollectableRegistry.PickUpUnderVillager(v));
    EXPECT_STREQ(CNoticeLine::Text, "");

    Items().RemoveSlot(0);
    Mess(4, 131, feet.x, feet.y + 20);
    EXPECT_TRUE(g_CollectableRegistry.PickUpUnderVillager(v));
    EXPECT_EQ(Items().Slots[6].Claimer, 3);
    EXPECT_FALSE(g_CollectableRegistry.PickUpUnderVillager(v));  // claimed already
}

TEST_F(CollectablesTest, TheRegistryAsksTheHandlerOfTheType) {
    EXPECT_EQ(g_CollectableRegistry.HandlerCount(78), 0);
    EXPECT_EQ(g_CollectableRegistry.HandlerCount(79), 1);
    EXPECT_EQ(g_CollectableRegistry.HandlerCount(157), 1);
    EXPECT_EQ(g_CollectableRegistry.HandlerCount(158), 0);
    EXPECT_FALSE(g_CollectableRegistry.TakeItem(v, 254));
    EXPECT_TRUE(g_CollectableRegistry.TakeItem(v, 40));  // no handler: nothing against it

    // Taking a lying find lifts the nearest of that type.
    v.SetFeetPosition(1000, 1000);
    Items().SpawnCollectible(90, 100, 100, false);
    Items().SpawnCollectible(90, 990, 1050, false);
    EXPECT_TRUE(g_CollectableRegistry.TakeItem(v, 90));
    EXPECT_TRUE(Items().Slots[0].Used);
    EXPECT_FALSE(Items().Slots[1].Used);
    g_CollectableRegistry.DropItem(v, 90);
    EXPECT_EQ(Items().GetOwnedCount(90), 1);
    g_CollectableRegistry.DropItem(v, 300);  // outside the table: nothing
}

TEST_F(CollectablesTest, MessGroupsAreAddedClaimedAndCleared) {
    FillTerrain(eTerrain_IndoorFloor);
    Items().AddSocks(3);
    Items().AddWrappers(2);
    Items().AddDirtSmudges(1);
    Items().AddWeeds(1);
    EXPECT_EQ(UsedMess(), 7);
    for (int i = 2; i <= 4; ++i) EXPECT_TRUE(Items().IsSock(i));
    EXPECT_TRUE(Items().IsWrapper(5));
    EXPECT_TRUE(Items().IsDirtSmudge(7));
    EXPECT_TRUE(Items().IsWeed(8));
    Items().AddWeeds(40);  // fills the free slots, no more
    EXPECT_EQ(UsedMess(), 30);

    Items().RemoveMessGroup(116);  // not a group's first type: nothing
    EXPECT_EQ(UsedMess(), 30);
    Items().RemoveMessGroup(115);
    EXPECT_EQ(UsedMess(), 27);
    Items().RemoveMessGroup(125);
    EXPECT_EQ(UsedMess(), 3);

    // The nearest of a group is claimed, from whoever held it.
    for (int i = 0; i < CCollectableItem::kSlots; ++i) Items().RemoveSlot(i);
    v.SetFeetPosition(500, 500);
    const qevPoint feet = v.GetFeetPosition();
    Mess(0, 129, feet.x + 300, feet.y);
    Mess(1, 130, feet.x + 100, feet.y, 7);
    Mess(2, 131, feet.x + 10, feet.y);
    qevPoint at;
    EXPECT_TRUE(Items().ClaimNearestMess(v, 129, at));
    EXPECT_EQ(at.x, feet.x + 100);
    EXPECT_EQ(Items().Slots[3].Claimer, 3);
    EXPECT_TRUE(Items().ClaimNearestMess(v, 132, at));  // a type finds its whole group
    EXPECT_EQ(at.x, feet.x + 10);
    EXPECT_FALSE(Items().ClaimNearestMess(v, 121, at));

    // Only the first slot the villager claimed is looked at.
    Items().RemoveClaimedMess(131, 3);
    EXPECT_TRUE(Items().Slots[4].Used);  // the first claim is the cobweb
    Items().RemoveClaimedMess(129, 3);
    EXPECT_FALSE(Items().Slots[3].Used);
    Items().RemoveClaimedMess(131, 3);
    EXPECT_FALSE(Items().Slots[4].Used);
}

TEST_F(CollectablesTest, RarityAndTheCollection) {
    struct Case {
        int type;
        bool common, uncommon, rare;
    };
    const Case cases[] = {{78, false, false, false},  {79, true, false, false},  {82, true, false, false},
                          {83, false, true, false},   {86, false, true, false},  {87, false, false, true},
                          {90, false, false, true},   {114, false, false, true}, {115, false, false, false},
                          {133, false, false, false}, {134, true, false, false}, {145, false, false, true},
                          {150, false, true, false},  {157, false, false, true}, {158, false, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(IsCommonCollectible(c.type), c.common) << c.type;
        EXPECT_EQ(IsUncommonCollectible(c.type), c.uncommon) << c.type;
        EXPECT_EQ(IsRareCollectible(c.type), c.rare) << c.type;
    }

    for (int t : {91, 92, 96, 100, 101}) Items().DropItem(v, t);
    Items().DropItem(v, 101);
    Items().DropItem(v, 118);  // mess: not part of the collection
    Items().DropItem(v, 180);
    EXPECT_EQ(Items().CountOwnedInSet(95, true, false, false), 2);
    EXPECT_EQ(Items().CountOwnedInSet(95, false, true, true), 3);
    EXPECT_EQ(Items().CountOwnedInSet(130, true, true, true), 0);
    EXPECT_EQ(Items().CountOwnedCollectibles(), 6);
    EXPECT_EQ(Items().GetOwnedCount(101), 2);
    EXPECT_EQ(Items().GetOwnedCount(78), 0);
    EXPECT_FALSE(Items().IsSetComplete(92));
    Items().ClearCollection();
    EXPECT_EQ(Items().CountOwnedCollectibles(), 0);
}

TEST_F(CollectablesTest, WhatTheDrawListGets) {
    Items().SpawnCollectible(85, 500, 500, false);
    Items().Slots[0].Claimer = 4;  // claimed finds still lie there
    Mess(0, 118, 0, 0, 3);         // a sock carried by a household member
    Mess(1, 118, 0, 0, 31);        // claimed by a visitor
    Mess(2, 131, 0, 0, 3);         // a smudge is cleaned where it is
    Mess(3, 129, 0, 0, 3);
    Mess(4, 126);
    g_DrawList.Begin(0, 0, 1.0f);
    Items().SubmitDraw();
    std::vector<int> drawn;
    for (int i = 0; i < g_DrawList.GetCount(); ++i) {
        EXPECT_EQ(g_DrawList.GetEntry(i).Kind, eDrawList_LyingItem);
        EXPECT_EQ(g_DrawList.GetEntry(i).Key, 4 * 65536);
        drawn.push_back(g_DrawList.GetEntry(i).Index);
    }
    EXPECT_EQ(drawn, (std::vector<int>{0, 3, 4, 5, 6}));
}

// ---- The saved block ------------------------------------------------------------

class CollectablesSaveTest : public CollectablesTest {};

TEST_F(CollectablesSaveTest, TheBlockRoundTripsFieldByField) {
    FillTerrain(eTerrain_IndoorFloor);
    SetGameTime(77777);
    Items().NewGame();
    Items().Owned[87 - 79] = 3;
    Items().Owned[253 - 79] = 1;
    Items().SetBoost(true);
    Items().Slots[2].Claimer = 31;
    Items().Slots[2].ClaimTime = 1234;
    Items().SpawnCollectible(85, 1, 2, false);  // not saved

    hwBlocks::CollectiblesBlock block;
    block.fill(0xAB);
    ASSERT_TRUE(Items().SaveTo(block));
    const uint8_t* p = block.data();
    EXPECT_EQ(p[0], 1);
    EXPECT_EQ(p[1] | p[2] | p[3], 0);  // padding
    EXPECT_EQ(hwBytes::GetI32(p, 4), Items().Slots[2].Type);
    EXPECT_EQ(hwBytes::GetI32(p, 12), Items().Slots[2].X);
    EXPECT_EQ(hwBytes::GetI32(p, 20), 31);
    EXPECT_EQ(hwBytes::GetU32(p, 24), 1234u);
    EXPECT_EQ(p[28 * 14], 0);  // mess slot 14 is free
    EXPECT_EQ(hwBytes::GetI32(p, 840 + 4 * 8), 3);
    EXPECT_EQ(hwBytes::GetI32(p, 840 + 4 * 174), 1);
    EXPECT_EQ(hwBytes::GetI32(p, 1540), 1588);
    EXPECT_EQ(hwBytes::GetI32(p, 1540 + 20 * 15 + 16), 146);
    EXPECT_EQ(hwBytes::GetI32(p, 2140), 16);
    EXPECT_EQ(hwBytes::GetU32(p, 2144), 77777u);
    EXPECT_EQ(hwBytes::GetI32(p, 2148), 1);

    const std::array<CCollectableSlot, CCollectableItem::kSlots> saved = [] {
        std::array<CCollectableSlot, CCollectableItem::kSlots> a;
        for (int i = 0; i < CCollectableItem::kSlots; ++i) a[size_t(i)] = Items().Slots[i];
        return a;
    }();
    Items().NewGame();
    Items().Owned[0] = 9;
    ASSERT_TRUE(Items().LoadFrom(block));
    for (int i = 2; i < CCollectableItem::kSlots; ++i) {
        const CCollectableSlot& a = saved[size_t(i)];
        const CCollectableSlot& b = Items().Slots[i];
        EXPECT_EQ(a.Used, b.Used) << i;
        EXPECT_EQ(a.Type, b.Type) << i;
        EXPECT_EQ(a.X, b.X) << i;
        EXPECT_EQ(a.Y, b.Y) << i;
        EXPECT_EQ(b.Claimer, -1) << i;  // claims do not survive a load
    }
    EXPECT_EQ(Items().GetOwnedCount(87), 3);
    EXPECT_EQ(Items().GetOwnedCount(79), 0);
    EXPECT_EQ(Items().GetOwnedCount(253), 1);
    EXPECT_EQ(Items().AreaCount, 16);
    EXPECT_EQ(Items().Areas[4].SetBase, 79);
    EXPECT_EQ(Items().SpawnClock, 77777u);
    EXPECT_EQ(Items().Boost, 1);
    EXPECT_EQ(Items().WeedCount, 7);
    EXPECT_EQ(Items().WrapperCount, 7);

    hwBlocks::CollectiblesBlock again;
    ASSERT_TRUE(Items().SaveTo(again));
    Items().Slots[2].Claimer = -1;
    hwBlocks::CollectiblesBlock expected = block;
    hwBytes::PutI32(expected.data(), 20, -1);
    EXPECT_EQ(again, expected);
}

TEST_F(CollectablesSaveTest, DamagedBlocksAreMadeSound) {
    hwBlocks::CollectiblesBlock block{};
    uint8_t* p = block.data();
    auto slot = [&](int i, int type) {
        hwBytes::PutU8(p, size_t(i) * 28, 1);
        hwBytes::PutI32(p, size_t(i) * 28 + 4, type);
        hwBytes::PutI32(p, size_t(i) * 28 + 20, 5);
    };
    slot(0, 500);  // no kind
    slot(1, 130);  // the cobweb that is never kept
    slot(2, 60);   // no mess kind
    slot(3, 119);
    slot(4, 127);
    hwBytes::PutI32(p, 840, -4);  // a negative count counts as one
    for (int i = 0; i < 3; ++i) {
        const size_t at = 1540 + size_t(i) * 20;
        hwBytes::PutI32(p, at + 8, 100);
        hwBytes::PutI32(p, at + 12, 100);
        hwBytes::PutI32(p, at + 16, i == 1 ? 77 : 91);  // set 77 does not exist
    }
    hwBytes::PutI32(p, 2140, 3);
    hwBytes::PutI32(p, 2148, 5);
    ASSERT_TRUE(Items().LoadFrom(block));
    EXPECT_FALSE(Items().Slots[2].Used);
    EXPECT_FALSE(Items().Slots[3].Used);
    EXPECT_FALSE(Items().Slots[4].Used);
    EXPECT_TRUE(Items().IsSock(5));
    EXPECT_TRUE(Items().IsWeed(6));
    EXPECT_EQ(Items().Slots[5].Claimer, -1);
    EXPECT_EQ(Items().SockCount, 1);
    EXPECT_EQ(Items().WeedCount, 1);
    EXPECT_EQ(Items().GetOwnedCount(79), 1);
    EXPECT_EQ(Items().AreaCount, 2);
    EXPECT_EQ(Items().Areas[1].SetBase, 91);
    EXPECT_EQ(Items().Boost, 1);

    // Counts beyond the table are clamped; with the services owned their mess goes.
    hwBytes::PutI32(p, 2140, 99);
    Own(277);
    ASSERT_TRUE(Items().LoadFrom(block));
    EXPECT_LE(Items().AreaCount, CCollectableItem::kMaxAreas);
    EXPECT_FALSE(Items().Slots[5].Used);
    EXPECT_TRUE(Items().IsWeed(6));
    hwBytes::PutI32(p, 2140, -3);
    Own(278);
    ASSERT_TRUE(Items().LoadFrom(block));
    EXPECT_EQ(Items().AreaCount, 0);
    EXPECT_FALSE(Items().Slots[6].Used);
    // A family with nothing to spawn from places nothing.
    Items().SpawnCollectible(-1, 0, 0, true);
    EXPECT_FALSE(Items().Slots[0].Used);
}

TEST_F(CollectablesSaveTest, ANewGameResetsTheYardAndSky) {
    g_FloatingAnim.SpawnSimple(eFloatingAnim_Dust, 1, 1);
    g_BubbleEmitter.Particles[0].Live = 1;
    g_BubbleEmitter.InUse = 1;
    g_Weather.Kind = eWeather_Snow;
    g_HouseOverlay.Clear();
    Items().Owned[3] = 4;
    g_BirdFlock.Birds[0].Live = 1;
    gs->NewGame();
    EXPECT_EQ(worldprobe::CountAllAnims(), 0);
    EXPECT_EQ(g_BubbleEmitter.InUse, 0);
    EXPECT_EQ(Items().Owned[3], 0);
    EXPECT_EQ(Items().AreaCount, 16);
    EXPECT_GT(g_HouseOverlay.Count(), 0);
    EXPECT_EQ(g_Weather.Kind, eWeather_Clear);
    EXPECT_EQ(g_Weather.EndTime, CGameClock::Now() + 30);
    EXPECT_NE(g_Weather.Queued, -1);
    EXPECT_EQ(g_BirdFlock.ZoneCount, 4);
}

TEST_F(CollectablesSaveTest, TheFamilySaveCarriesTheBlock) {
    gs->NewGame();
    Items().Owned[5] = 2;
    ASSERT_TRUE(gs->Save(1));
    Items().Owned[5] = 0;
    ASSERT_TRUE(gs->Load(1));
    EXPECT_EQ(Items().Owned[5], 2);
    EXPECT_EQ(Items().AreaCount, 16);
}

}  // namespace
