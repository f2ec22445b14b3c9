// Buying in the store, driven through clicks on the list and the purchase dialog: what
// each kind of item does to the family, what it costs (once), and where the player ends
// up; the "Coins and More!" rows; and the replies to a redemption code.
#include <gtest/gtest.h>

#include <cmath>

#include "core/CCareerRooms.h"
#include "core/CGameClock.h"
#include "core/CGoalTracker.h"
#include "core/CPantry.h"
#include "platform/Random.h"
#include "ui/store/StoreFixture.h"
#include "ui/store/StoreItems.h"
#include "world/CEnvironment.h"
#include "world/CHouseObjects.h"
#include "villagers/eBehavior.h"
#include "world/yard/CCollectableItem.h"

namespace {

using Store = CScrollingStoreScene;

// The tests buy through the store scene and then check the balance, goals, belt, inventory,
// villagers and current scene. BuyFrom and ClickRow drive the list and the purchase dialog,
// leaving what was seen in sawBuy, purchaseMessage and purchaseSeen. Much of the state is static
// or global, so loops reset the balance, goals or belt before each case and put the scene back to
// the store after a purchase that left it. Random results are fixed by scripting the draws
// beforehand. The later tests cover the rows that cost no coins and the code replies, which reach
// the store through a static callback and wait for Update to be shown.
int TraitCount(const CTraitSet& set) {
    int n = 0;
    for (int32_t t : set.Traits) n += t >= 0 ? 1 : 0;
    return n;
}

class StorePurchaseTest : public StoreSceneTest {
protected:
    // The base fixture goes first, then this sets plenty of coins and switches off the discount
    // and the boost, so prices start out full and the rows that grant these can still be bought.
    void SetUp() override {
        StoreSceneTest::SetUp();
        CBankAccount::SetBalance(100000);
        gs->MedicineDiscount = 0;
        g_CollectableItem.SetBoost(false);
    }
    // A household member chosen in the profile, as the profile's upgrade corner leaves it.
    CVillager& Chosen(int slot, bool career = true) {
        // The selection is set both in the manager and in the game state. The store's career price
        // follows the game state's copy, so setting only the manager would leave the service
        // without its villager.
        CVillager& v = Person(slot, eGender_Female, 400, career);
        g_VillagerManager.SelectSlot(slot);
        gs->SelectedVillager = slot;
        return v;
    }
    double Balance() const { return CBankAccount::GetBalance(); }
};

TEST_F(StorePurchaseTest, GroceriesGoToTheBeltAndCountTowardsTheFoodGoals) {
    for (bool club : {false, true}) {
        CBankAccount::SetBalance(1000);
        g_ItemBelt.Reset();
        CGoalTracker::Reset();
        // Set on both passes, so the first one runs without the club whatever state was left
        // behind.
        CPantry::Delivery = club ? 1 : 0;
        BuyFrom(14, 6);  // meats: 70 coins, half in the food club
        const int paid = club ? 35 : 70;
        EXPECT_DOUBLE_EQ(Balance(), 1000.0 - paid) << club;
        EXPECT_TRUE(g_ItemBelt.HasItem(6));
        // The food goals count coins actually paid: a member's 70-coin meats add 35 to each goal,
        // not 70.
        for (int goal : {25, 26, 27}) EXPECT_EQ(GoalProgress(goal), paid) << goal;
        EXPECT_EQ(gs->CurrentScene, eScene_Store);  // food and medicine keep the store open
    }
}

TEST_F(StorePurchaseTest, MedicinesUnderTheHealthPlanCostAQuarter) {
    gs->MedicineDiscount = 1;
    // The catalogue entry holds the full price, whereas the store applies the plan's discount on
    // top.
    const int full = CStoreCatalog::Lookup(25)->Price;
    BuyFrom(14, 25);
    // Integer arithmetic drops the fraction: a price of 30 would cost 30 * 25 / 100 = 7.
    EXPECT_DOUBLE_EQ(Balance(), 100000.0 - full * 25 / 100);
    EXPECT_TRUE(g_ItemBelt.HasItem(25));
}

TEST_F(StorePurchaseTest, AnOutfitGoesToTheBeltAsTheWearersItemAndLeavesTheStore) {
    BuyFrom(13, 18);
    // Item 18 is only the catalogue's number for the outfit. The belt holds it under its own
    // constant, so looking for 18 there would test the wrong thing.
    EXPECT_TRUE(g_ItemBelt.HasItem(CItemBelt::kMaleOutfit));
    EXPECT_DOUBLE_EQ(Balance(), 100000.0 - 75);
    EXPECT_EQ(gs->CurrentScene, eScene_Main);
}

TEST_F(StorePurchaseTest, DecorGoesToStorageAndTheTraySlidesIn) {
    // Rows can be locked for the current generation, so the test takes the first one that is not,
    // and stops if there is none.
    const int row = FirstUnlockedRow(2);
    ASSERT_GE(row, 0);
    const int item = CInventory::GetCategoryItem(2, row);
    ASSERT_TRUE(IsDecorItem(item));
    // Decor adds to the count of house objects instead of going to the belt, so the count is taken
    // before buying.
    const int before = CHouseObjects::Count;
    BuyFrom(2, item);
    EXPECT_EQ(CHouseObjects::Count, before + 1);
    EXPECT_TRUE(CHouseObjects::TrayOpen);
    EXPECT_DOUBLE_EQ(Balance(), 100000.0 - CStoreCatalog::GetPrice(item));
    EXPECT_EQ(gs->CurrentScene, eScene_Store);
}

TEST_F(StorePurchaseTest, AnOfferOnSaleCostsHalfAndLeavesTheOffers) {
    store->SetCategory(Store::kOnSale);
    ASSERT_GT(store->GetRowCount(), 0);
    const int item = CInventory::GetCategoryItem(Store::kOnSale, 0);
    bool halved = false;
    // The halving is an integer division, so an odd price loses its half coin. The flag reports
    // that the sale applied.
    EXPECT_EQ(store->GetPrice(item, &halved), CStoreCatalog::GetPrice(item) / 2);
    EXPECT_TRUE(halved);
    // Counted before the click, because a successful purchase shortens this list at once.
    const int offers = store->GetRowCount();
    ClickRow(0);
    ASSERT_TRUE(purchaseSeen);
    // The offer at the top may be one this family can't buy yet. The dialog then shows a refusal
    // and nothing below would hold, so the test is skipped and not failed.
    if (!sawBuy) GTEST_SKIP() << "the offer is locked for a first generation: " << purchaseMessage;
    EXPECT_DOUBLE_EQ(Balance(), 100000.0 - CStoreCatalog::GetPrice(item) / 2);
    EXPECT_EQ(RowOf(Store::kOnSale, item), -1);
    EXPECT_EQ(store->GetRowCount(), offers - 1);
    EXPECT_EQ(store->GetCategory(), Store::kOnSale);
    EXPECT_EQ(gs->CurrentScene, eScene_Store);
}

TEST_F(StorePurchaseTest, AFleaMarketOfferLeavesTheOffersAndTheStoreStays) {
    store->SetCategory(Store::kFleaMarket);
    if (store->GetRowCount() == 0) GTEST_SKIP() << "no offers today";
    const int item = CInventory::GetCategoryItem(Store::kFleaMarket, 0);
    ClickRow(0);
    ASSERT_TRUE(purchaseSeen);
    ASSERT_TRUE(sawBuy) << purchaseMessage;
    // The price is asked for after the sale, so it has to stay the same once the offer has left
    // the list.
    EXPECT_DOUBLE_EQ(Balance(), 100000.0 - store->GetPrice(item));
    EXPECT_EQ(RowOf(Store::kFleaMarket, item), -1);
    EXPECT_EQ(store->GetCategory(), Store::kFleaMarket);
    EXPECT_EQ(gs->CurrentScene, eScene_Store);
}

TEST_F(StorePurchaseTest, ARenovationBringsTheWorkersAndOpensItsRoom) {
    // Someone must be at home, since the purchase is also expected to set this villager watching
    // the workers.
    Person(0, eGender_Male, 400);
    BuyFrom(17, 227);  // the west room, for any generation
    EXPECT_TRUE(CInventory::Has(227));
    EXPECT_DOUBLE_EQ(Balance(), 100000.0 - 650);
    EXPECT_TRUE(CEnvironment::IsActive(69));
    EXPECT_EQ(Slot(0).CurrentBehavior, eBehavior_WatchWorkersAux1);
    for (int w = 0; w < CVillagerManager::kWorkerSlots; ++w)
        EXPECT_TRUE(Slot(CVillagerManager::kFirstWorkerSlot + w).InUse) << w;
    EXPECT_EQ(gs->CurrentScene, eScene_Main);

    // A second one while the first is still being built ends the first one's work.
    gs->CurrentScene = eScene_Store;
    // Marks the first job as still in progress by putting a worker in activity slot 48. The second
    // purchase then has to end event 69 before it starts 65.
    gs->ActivitySlots[48] = CVillagerManager::kFirstWorkerSlot;
    BuyFrom(17, 228);
    EXPECT_FALSE(CEnvironment::IsActive(69));
    EXPECT_TRUE(CEnvironment::IsActive(65));
    // Empties the slot again, so the pretended job does not outlast the test.
    gs->ActivitySlots[48] = -1;
}

TEST_F(StorePurchaseTest, ACareerRoomUpgradeIsOwnedAndCounted) {
    Person(0, eGender_Male, 400);
    store->SetCategory(1);
    int row = -1;
    // Looks through the first five rows and keeps the first unlocked one. The loop condition stops
    // the search as soon as a row is found.
    for (int r = 0; r < 5 && row < 0; ++r)
        if (!CStoreCatalog::IsLocked(CInventory::GetCategoryItem(1, r))) row = r;
    ASSERT_GE(row, 0);
    const int item = CInventory::GetCategoryItem(1, row);
    ClickRow(row);
    ASSERT_TRUE(sawBuy) << purchaseMessage;
    EXPECT_TRUE(CInventory::Has(item));
    // The room follows from the item's number: up to 245 is room 1, 246 to 255 is room 0, and
    // anything higher is room 2. Item 250, for example, belongs to room 0 and calls for the
    // kitchen celebration.
    const int room = item <= 245 ? 1 : item <= 255 ? 0 : 2;
    EXPECT_EQ(CCareerRooms::CountUpgrades(room), 1);
    const int celebration = room == 1   ? eBehavior_CelebrateOfficeUpgrade
                            : room == 0 ? eBehavior_CelebrateKitchenUpgrade
                                        : eBehavior_CelebrateWorkshopUpgrade;
    EXPECT_EQ(Slot(0).CurrentBehavior, celebration);
    EXPECT_EQ(gs->CurrentScene, eScene_Main);
}

TEST_F(StorePurchaseTest, ServicesForTheChosenVillager) {
    struct Case {
        int category, item;
        std::function<void(CVillager&)> prepare;
        std::function<bool(CVillager&)> changed;
        const char* message;  // "" for none
    };
    // Each case prepares the villager so that the service has something to change: a dislike to
    // remove, a known happiness, no likes, or a career level to lose.
    const std::vector<Case> cases = {
        {19, 268, [](CVillager& v) { v.Dislikes.AddRandom(); },
         [](CVillager& v) { return TraitCount(v.Dislikes) == 0; },
         "Desensitization successfully completed!  Dislikes have been removed!"},
        {19, 267, [](CVillager&) {}, [](CVillager& v) { return v.MovedOut != 0; }, "P0 has been sent away to school!"},
        {19, 269,
         [](CVillager& v) {
             v.Stats.Happiness = 10;
             platform::RandScript({7});
         },
         [](CVillager& v) { return v.Stats.Happiness == 10 + 7 + 20; }, "Psychotherapy completed!  P0 is happier now."},
        {19, 270, [](CVillager& v) { v.Likes.Clear(); }, [](CVillager& v) { return TraitCount(v.Likes) == 1; },
         "Higher Learning Classes completed!  P0 likes more things now."},
        {18, 271, [](CVillager&) {}, [](CVillager& v) { return v.Career.Level == 1; }, ""},
        {18, 272, [](CVillager& v) { v.Career.Level = 3; }, [](CVillager& v) { return v.Career.Level == 0; },
         "Career counseling completed!  P0 is starting a new career!"},
    };
    for (const Case& c : cases) {
        gs->CurrentScene = eScene_Store;
        CBankAccount::SetBalance(100000);
        // The villager is set up again for every case, because earlier services change traits and
        // level and one of them sends the villager away.
        CVillager& v = Chosen(0);
        c.prepare(v);
        const int messages = store->GetMessageCount();
        // The comma expression switches category before asking the price. It must be read before
        // buying: training raises the level, and the price of the next training depends on the
        // level.
        const int price = (store->SetCategory(c.category), store->GetPrice(c.item));
        BuyFrom(c.category, c.item);
        EXPECT_TRUE(c.changed(v)) << c.item;
        EXPECT_DOUBLE_EQ(Balance(), 100000.0 - price) << c.item;
        // A service with no message must leave the count alone. Checking only the last text could
        // mistake the previous case's message for a new one.
        if (c.message[0]) {
            EXPECT_EQ(store->GetLastMessage(), c.message) << c.item;
            EXPECT_EQ(store->GetMessageCount(), messages + 1) << c.item;
        } else {
            EXPECT_EQ(store->GetMessageCount(), messages) << c.item;
        }
        EXPECT_EQ(gs->CurrentScene, eScene_Main) << c.item;
    }
}

TEST_F(StorePurchaseTest, CareerTrainingCostsMoreAtHigherLevels) {
    CVillager& v = Chosen(0);
    store->SetCategory(18);
    const int base = CStoreCatalog::GetPrice(271);
    v.Career.Level = 2;
    // The price is the base times the level plus one, so level 2 costs three times the base.
    EXPECT_EQ(store->GetPrice(271), base * 3);
    // The same formula would give 0 at level -1, so the base is the least that is charged. It also
    // applies when no villager is selected.
    v.Career.Level = -1;  // no career: never free
    EXPECT_EQ(store->GetPrice(271), base);
    gs->SelectedVillager = -1;
    EXPECT_EQ(store->GetPrice(271), base);
}

TEST_F(StorePurchaseTest, TheMaidAndTheGardenerComeAndComeBack) {
    BuyFrom(20, 277);
    EXPECT_TRUE(Slot(CVillagerManager::kMaidSlot).InUse);
    // The return visit is set 3600 ahead of the present clock, for the maid here and the gardener
    // below.
    EXPECT_EQ(gs->NextMaidVisit, CGameClock::Now() + 3600);
    EXPECT_EQ(store->GetLastMessage(), "You have a maid!  Now the house will always be clean.");
    EXPECT_TRUE(CInventory::Has(277));
    EXPECT_EQ(gs->CurrentScene, eScene_Main);
    gs->CurrentScene = eScene_Store;
    BuyFrom(20, 278);
    EXPECT_TRUE(Slot(CVillagerManager::kGardenerSlot).InUse);
    EXPECT_EQ(gs->NextGardenerVisit, CGameClock::Now() + 3600);
    EXPECT_EQ(store->GetLastMessage(), "You have a gardener!  No more pesky weeds.");
    // The balance was not refilled between the two purchases, so 2000 is what both cost together.
    EXPECT_DOUBLE_EQ(Balance(), 100000.0 - 2000);
}

TEST_F(StorePurchaseTest, TheLottoPaysByTheDraw) {
    struct Case {
        std::vector<int> draws;
        bool beltFull;
        int coins;
        int grocery;  // 0 none
        const char* message;
    };
    // The first draw picks the prize band, and the cases sit on values such as 722 and 723 where
    // the prize changes. A draw of 723 or 4055 leads to a second draw, where 49 wins groceries and
    // 50 does not. A third draw then picks the item: 1 gives item 5 and 2 gives item 6. At 4056 a
    // second draw is still taken, but even 0 wins nothing.
    const Case cases[] = {
        {{0}, false, 50000, 0, "Luck was with you.  You won 50000 coins!"},
        {{2}, false, 25000, 0, "Luck was with you.  You won 25000 coins!"},
        {{22}, false, 5000, 0, "Luck was with you.  You won 5000 coins!"},
        {{222}, false, 1000, 0, "Luck was with you.  You won 1000 coins!"},
        {{722}, false, 750, 0, "Luck was with you.  You won 750 coins!"},
        {{723, 49, 2}, false, 0, 6, "You won a bag of groceries!"},
        {{4055, 0, 1}, false, 0, 5, "You won a bag of groceries!"},
        {{4056, 0}, false, 0, 0, "Not a winner.  Better luck next time!"},
        {{723, 50}, false, 0, 0, "Not a winner.  Better luck next time!"},
        {{723, 0}, true, 0, 0, "Not a winner.  Better luck next time!"},
        {{19999}, false, 0, 0, "Not a winner.  Better luck next time!"},  // 9999 after the modulo
    };
    for (const Case& c : cases) {
        CBankAccount::SetBalance(1000);
        CGoalTracker::Reset();
        g_ItemBelt.Reset();
        // Seven different items fill the belt, leaving no place for groceries. The draws 723 and 0
        // would otherwise win, but now end as a loss with no third draw.
        if (c.beltFull)
            for (int i = 0; i < 7; ++i) g_ItemBelt.AddItem(40 + i, 1);
        platform::RandScript(c.draws);
        BuyFrom(20, kLottoTicket);
        // A draw left over would mean the ticket stopped earlier than the case expects, even if
        // the prize happened to match.
        EXPECT_EQ(platform::RandScriptRemaining(), 0u) << c.draws[0];
        // The ticket costs 100 whether it wins or not: the top prize takes 1000 to 50900, a loss
        // or a bag of groceries to 900.
        EXPECT_DOUBLE_EQ(Balance(), 1000.0 - 100 + c.coins) << c.draws[0];
        EXPECT_EQ(GoalProgress(0), c.coins) << "won coins count as earned";
        if (c.grocery) {
            EXPECT_TRUE(g_ItemBelt.HasItem(c.grocery)) << c.draws[0];
        }
        EXPECT_EQ(store->GetLastMessage(), c.message) << c.draws[0];
        EXPECT_EQ(gs->CurrentScene, eScene_Store);
        // Clears the script, so the next case or test can't pick up draws meant for this one.
        platform::RandClearScript();
    }
}

TEST_F(StorePurchaseTest, RollingTheDiceShowsAnEventOrRefundsThePrice) {
    // An event to show: it shows over the store, which stays.
    CGoalTracker::Reset();
    BuyFrom(20, kRollTheDice);
    ASSERT_TRUE(sawBuy) << purchaseMessage;
    EXPECT_GT(eventFrames, 0);
    EXPECT_EQ(gs->CurrentScene, eScene_Store);

    // No event at all: the click says so and nothing is bought.
    struct Seam {
        // The store calls this hook once only to ask whether an event exists and again to show it.
        // None says no both times. GoneBeforeShowing returns its own argument, so it says yes to
        // the question and no to the showing.
        static bool None(qevScene*, bool) { return false; }
        static bool GoneBeforeShowing(qevScene*, bool checkOnly) { return checkOnly; }
    };
    // The hook is a static pointer shared by every store scene, which is why the test puts the
    // default back at its end.
    Store::s_houseEvent = &Seam::None;
    // The first roll was paid for, so the balance is refilled to make an unchanged 100000 the sign
    // that nothing was charged.
    CBankAccount::SetBalance(100000);
    BuyFrom(20, kRollTheDice);
    EXPECT_FALSE(sawBuy);
    EXPECT_EQ(purchaseMessage, "Oops!  No game events available right now.  Try again later.");
    EXPECT_DOUBLE_EQ(Balance(), 100000.0);

    // An event that could be shown at the click but not at the purchase: the dice are free,
    // and the refund is not counted as earned.
    Store::s_houseEvent = &Seam::GoneBeforeShowing;
    CGoalTracker::Reset();
    BuyFrom(20, kRollTheDice);
    // Buy must have been offered here. Otherwise an unchanged balance would prove only that the
    // purchase was refused, not that it was refunded.
    EXPECT_TRUE(sawBuy);
    EXPECT_DOUBLE_EQ(Balance(), 100000.0);
    EXPECT_EQ(GoalProgress(0), 0);
    EXPECT_EQ(gs->CurrentScene, eScene_Store);
    Store::s_houseEvent = &Store::DefaultHouseEvent;
}

TEST_F(StorePurchaseTest, AdoptionTakesInAChildOrRefusesBeforeCharging) {
    CVillager& parent = Person(0, eGender_Female, 400);
    // An adopted child needs a place in the family tree as well as in the house, so the parent
    // gets a generation with room for children first.
    ASSERT_TRUE(g_FamilyTree.AddGenerationFor(parent));
    ASSERT_TRUE(FamilyTreeHasChildRoom());
    BuyFrom(20, kAdoptionServices);
    ASSERT_TRUE(sawBuy) << purchaseMessage;
    EXPECT_EQ(store->GetLastMessage(), "Adoption completed!  Your family just grew by 1.");
    EXPECT_DOUBLE_EQ(Balance(), 100000.0 - 4000);
    EXPECT_EQ(GoalProgress(12), 1);
    EXPECT_EQ(GoalProgress(13), 1);
    int children = 0;
    // Slot 0 holds the parent, so counting starts at 1 and finds only the newcomer.
    for (int s = 1; s < CVillagerManager::kFamilySlots; ++s)
        if (Slot(s).InUse) {
            ++children;
            EXPECT_EQ(Slot(s).Identity.Age, 60);
        }
    EXPECT_EQ(children, 1);

    // Every household place taken: nobody could come, so nothing is charged.
    for (int s = 1; s < CVillagerManager::kFamilySlots; ++s) Person(s, eGender_Male, 400);
    gs->CurrentScene = eScene_Store;
    store->SetCategory(20);
    // Selects the item and calls Buy directly, skipping the row click and its dialog, so it is Buy
    // itself that has to notice the full house before taking coins.
    store->SetSelected(kAdoptionServices);
    store->Buy();
    // Still the balance after the first adoption: a second charge would bring it to 92000.
    EXPECT_DOUBLE_EQ(Balance(), 100000.0 - 4000);
    EXPECT_EQ(store->GetLastMessage(), "The house is full: there is no room for anyone new.");
    EXPECT_EQ(GoalProgress(12), 1);
}

TEST_F(StorePurchaseTest, ATimeWarpDuringAStoppedGameAgesTheFamilyAndLeavesItStopped) {
    CVillager& v = Person(0, eGender_Male, 400);
    // A speed of 999 means stopped, and the game state keeps it as the former speed 10 plus 999.
    // Both are set so that the clock and the saved state agree, and both must come through the
    // warp unchanged.
    gs->TimeSpeed = 10 + 999;
    CGameClock::SetSpeed(999);
    BuyFrom(20, kTimeWarp);
    // The warp adds 61 to the age although the clock is stopped before and after it.
    EXPECT_EQ(v.Identity.Age, 461);
    EXPECT_EQ(gs->TimeSpeed, 1009);
    EXPECT_TRUE(CGameClock::IsStopped());
    EXPECT_EQ(store->GetLastMessage(), "Time warp completed! It's 3 years later!");
    EXPECT_EQ(gs->CurrentScene, eScene_Main);
}

TEST_F(StorePurchaseTest, ATimeWarpEarnsAtMost750CoinsOfInterest) {
    CGameClock::SetSpeed(10);
    CGameClock::Base += 100000;  // room for a day before now
    CBankAccount::SetBalance(1e9);
    // A day's interest falls due during the warp.
    CBankAccount::LastInterest = CGameClock::Now() - 86400 + 1000;
    BuyFrom(20, kTimeWarp);
    // At the usual 10% a day's interest on a billion would be about 100 million. Only 750 is
    // credited, and the warp itself costs 2000, leaving 999998750.
    EXPECT_DOUBLE_EQ(Balance(), 1e9 - 2000 + 750);
}

TEST_F(StorePurchaseTest, TheBrokerageRowIsRefusedAtTheTopRate) {
    store->SetCategory(Store::kCoinsAndMore);
    EXPECT_TRUE(store->IsCoinsRowOwned(7));  // the starting rate, 0.1, is the top
    ClickRow(7);
    EXPECT_EQ(store->GetLastMessage(), "Your interest rate is already at the maximum of 11%.");
    EXPECT_FLOAT_EQ(CBankAccount::Rate, 0.1f);

    // Lowering the rate makes the row available again, and one purchase takes 0.05 to 0.07.
    CBankAccount::Rate = 0.05f;
    EXPECT_FALSE(store->IsCoinsRowOwned(7));
    ClickRow(7);  // the confirmation, then Buy (Enter)
    EXPECT_FLOAT_EQ(CBankAccount::Rate, 0.05f + 0.02f);
    EXPECT_EQ(store->GetLastMessage(), "Your interest rate has been boosted by 2%.");
    EXPECT_EQ(gs->CurrentScene, eScene_Main);
    // The brokerage row leaves the coin balance untouched, as do the club, plan and rock rows in
    // the next test.
    EXPECT_DOUBLE_EQ(Balance(), 100000.0);
}

TEST_F(StorePurchaseTest, TheClubPlanAndRockRowsApplyOnceEach) {
    struct Case {
        int row;
        std::function<bool()> applied;
        const char* refusal;
    };
    const Case cases[] = {
        {8, [] { return CPantry::IsDeliveryActive(); }, "You are already a Food Club member!"},
        {9, [this] { return gs->MedicineDiscount != 0; }, "You are already a Health Plan member!"},
        {10, [] { return g_CollectableItem.Boost != 0; }, "You already have the Lucky Rock!"},
    };
    for (const Case& c : cases) {
        gs->CurrentScene = eScene_Store;
        store->SetCategory(Store::kCoinsAndMore);
        // Checked before the click, so that the later check can only pass because this row did its
        // work.
        EXPECT_FALSE(c.applied()) << c.row;
        ClickRow(c.row);
        EXPECT_TRUE(c.applied()) << c.row;
        EXPECT_TRUE(store->IsCoinsRowOwned(c.row));
        EXPECT_EQ(gs->CurrentScene, eScene_Main);
        // The first purchase left for the house, so the scene is put back before the second click.
        // That click must then be refused and leave the store open.
        gs->CurrentScene = eScene_Store;
        store->SetCategory(Store::kCoinsAndMore);
        ClickRow(c.row);
        EXPECT_EQ(store->GetLastMessage(), c.refusal) << c.row;
        EXPECT_EQ(gs->CurrentScene, eScene_Store);
    }
    EXPECT_DOUBLE_EQ(Balance(), 100000.0);
}

TEST_F(StorePurchaseTest, CoinRowsAddTheirCoinsAndReturnToTheCategoryLeft) {
    const double coins[7] = {5000, 10000, 30000, 75000, 175000, 500000, 2000000};
    for (int row = 0; row < 7; ++row) {
        CBankAccount::SetBalance(0);
        CGoalTracker::Reset();
        // Category 6 stands for wherever the player was. BackToCategories opens the coins page and
        // remembers that category, and the purchase returns to it.
        store->SetCategory(6);
        store->BackToCategories();
        EXPECT_EQ(store->GetCategory(), Store::kCoinsAndMore);
        ClickRow(row);
        EXPECT_DOUBLE_EQ(Balance(), coins[row]) << row;
        // Bought coins stay out of the earnings goal, unlike lotto winnings, which count in full.
        EXPECT_EQ(GoalProgress(0), 0) << "not earned";
        EXPECT_EQ(store->GetCategory(), 6);
        EXPECT_TRUE(store->IsBackShown());
    }
    // Cancel buys nothing; coming from the top menu there is no Back.
    CBankAccount::SetBalance(0);
    store->SetCategory(Store::kStoreMenu);
    store->BackToCategories();
    // Escape answers the confirmation with Cancel. Enter is set again afterwards, so the next
    // click goes through and shows where a purchase leads from the top menu.
    boxKey = qevKey_Escape;
    ClickRow(0);
    EXPECT_DOUBLE_EQ(Balance(), 0.0);
    boxKey = qevKey_Enter;
    ClickRow(0);
    EXPECT_EQ(store->GetCategory(), Store::kStoreMenu);
    EXPECT_FALSE(store->IsBackShown());
}

TEST_F(StorePurchaseTest, CodeRepliesChangeOnlyWhatTheirValueAllows) {
    const std::string problem =
        "There was a problem redeeming the code.\nMake sure you are connected to the internet and try again.";
    struct Case {
        const char* type;
        int64_t value;
        double coins;
        int rateSteps;
        std::string text;
    };
    // Coins are accepted from 1 to 4000000000 and brokerage steps from 1 to 50, with cases on both
    // sides of each limit. The type must match exactly, including its case, and a null type is
    // handled like an unknown one. Whatever falls outside gives the general problem text and
    // changes neither balance nor rate.
    const Case cases[] = {
        {"invalid", 0, 0, 0, "The code that was entered is not valid."},
        {"coins", 1, 1, 0, "1 coins have been added to your balance."},
        {"coins", 4000000000LL, 4e9, 0, "4000000000 coins have been added to your balance."},
        {"coins", 0, 0, 0, problem},
        {"coins", -5, 0, 0, problem},
        {"coins", 4000000001LL, 0, 0, problem},
        {"brokerage", 3, 0, 3, "Your brokerage has increased your interest rate by 3%"},
        {"brokerage", 50, 0, 50, "Your brokerage has increased your interest rate by 50%"},
        {"brokerage", 0, 0, 0, problem},
        {"brokerage", -2, 0, 0, problem},
        {"brokerage", 51, 0, 0, problem},
        {"Coins", 100, 0, 0, problem},
        {"coinsx", 100, 0, 0, problem},
        {nullptr, 100, 0, 0, problem},
    };
    for (const Case& c : cases) {
        const char* name = c.type ? c.type : "(none)";
        CBankAccount::SetBalance(0);
        CBankAccount::Rate = 0.1f;
        // The last argument tells the static callback which store the reply is meant for.
        Store::OnPromoCodeReply(c.type, c.value, store);
        EXPECT_TRUE(store->HasPendingReply()) << name;
        EXPECT_EQ(store->GetPendingReplyText(), c.text) << name << " " << c.value;
        // The coins are already in the balance before Update runs. Update only turns the waiting
        // text into a message.
        EXPECT_DOUBLE_EQ(Balance(), c.coins) << name << " " << c.value;
        float rate = 0.1f;
        // Adds the step repeatedly in float, because a single multiplication could round
        // differently after 50 steps.
        for (int i = 0; i < c.rateSteps; ++i) rate = rate + 0.02f;
        EXPECT_FLOAT_EQ(CBankAccount::Rate, rate) << name << " " << c.value;
        store->Update();
        EXPECT_FALSE(store->HasPendingReply());
        EXPECT_EQ(store->GetLastMessage(), c.text);
    }
}

TEST_F(StorePurchaseTest, AReplyWaitsForTheStoreAndANewerOneReplacesIt) {
    CBankAccount::SetBalance(0);
    gs->CurrentScene = eScene_Main;
    const int shown = store->GetMessageCount();
    // Two replies arrive before the store can show either. There is room for one waiting text, so
    // the later one overwrites the first.
    Store::OnPromoCodeReply("invalid", 0, store);
    Store::OnPromoCodeReply("coins", 10, store);
    store->Update();  // not the current scene: it waits
    EXPECT_TRUE(store->HasPendingReply());
    EXPECT_EQ(store->GetMessageCount(), shown);
    gs->CurrentScene = eScene_Store;
    store->Update();
    // Exactly one message appears for the two replies, which shows that the first was dropped and
    // not queued.
    EXPECT_EQ(store->GetMessageCount(), shown + 1);
    EXPECT_EQ(store->GetLastMessage(), "10 coins have been added to your balance.");
    EXPECT_DOUBLE_EQ(Balance(), 10.0);

    // A reply for somebody else is nobody's here.
    Store::OnPromoCodeReply("coins", 10, this);
    // The test object is passed in place of the store, so the callback must neither leave a text
    // waiting nor add another 10 coins.
    EXPECT_FALSE(store->HasPendingReply());
    EXPECT_DOUBLE_EQ(Balance(), 10.0);
}

}  // namespace
