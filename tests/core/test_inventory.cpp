// Store catalogue, inventory, category ordering and the rotating offers.
#include "CoreFixture.h"
#include "FamilyTreeAid.h"

#include "core/CGameClock.h"
#include "core/CInventory.h"
#include "core/CStoreCatalog.h"
#include "core/hwBytes.h"

// Checks the static CStoreCatalog and CInventory interfaces against fixed expected values, each
// test starting from a new game with the persistent clock at 1000. Catalogue tests only read rows,
// while inventory tests move items with TakeFromStore and ReturnToStore and then read the effect
// through GetStock, Has or the category lists. Offer lists depend on the clock: asking for a
// category's size renews them once their time is up, so tests move the clock first and ask for the
// size before reading items. Scripted random numbers make outfit offers predictable, and a saved
// block carries state through Reset and LoadFrom.
class InventoryTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        SetPersistent(1000);
        gs->NewGame();
    }
};

TEST_F(InventoryTest, CatalogueRows) {
    struct Case {
        int id, start, per, price, generation;
        bool food, house;
        const char* name;
    };
    const Case cases[] = {
        {1, 10000, -1, 0, 0, false, false, "Praising Glove"},
        {3, 1, -1, 10, 0, false, false, "Ball"},
        {11, -1, 1, 90, 0, true, false, "Organics: Fruits and Veggies"},
        {20, -1, 1, 1500, 4, false, false, "Designer Male Outfit"},
        {33, -1, 1, 495, 0, true, false, "Doctor Consultation"},
        {51, 1, 1, 125, 0, false, true, "Anti-spam Software"},
        {63, -1, 1, 75, 0, false, true, "Weed Bomb"},
        {74, 1, 1, 1, 0, false, false, "Discount Store Female Outfit"},
        {231, 1, 1, 35000, 5, false, false, "Small Central Room"},
        {278, 1, 1, 1000, 0, false, false, "On Call Gardening Service"},
    };
    // Ids are streamed into the failure messages because one loop covers ten rows and the source
    // position alone would not tell which row failed.
    for (const Case& c : cases) {
        const CStoreCatalogRow* row = CStoreCatalog::Lookup(c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->StartStock, c.start) << c.id;
        EXPECT_EQ(CStoreCatalog::GetPackCount(c.id), c.per) << c.id;
        EXPECT_EQ(CStoreCatalog::GetPrice(c.id), c.price) << c.id;
        EXPECT_EQ(CStoreCatalog::GetRequiredGeneration(c.id), c.generation) << c.id;
        EXPECT_EQ(CStoreCatalog::IsFoodOrMedicine(c.id), c.food) << c.id;
        EXPECT_EQ(CStoreCatalog::IsUsedOnHouse(c.id), c.house) << c.id;
        EXPECT_STREQ(row->Name, c.name);
    }
    int used = 0, food = 0, house = 0;
    for (int id = 0; id <= 428; ++id) {
        // The conditional binds looser than the or, so a row adds 1 when either its price or its
        // start stock is nonzero. Lookup is dereferenced unchecked, which requires a row for each
        // id from 0 to 428; id 429 is the first expected to give null.
        used += CStoreCatalog::Lookup(id)->Price || CStoreCatalog::Lookup(id)->StartStock ? 1 : 0;
        food += CStoreCatalog::IsFoodOrMedicine(id);
        house += CStoreCatalog::IsUsedOnHouse(id);
    }
    EXPECT_EQ(used, 128);
    EXPECT_EQ(food, 18);
    EXPECT_EQ(house, 7);
    EXPECT_EQ(CStoreCatalog::GetLongDesc(19), 963);
    EXPECT_EQ(CStoreCatalog::GetLongDesc(74), 964);
    EXPECT_EQ(CStoreCatalog::GetPrice(0), 0);
    // An id beyond the table costs 0, so a price can be asked for without a Lookup first.
    EXPECT_EQ(CStoreCatalog::GetPrice(681), 0);
    EXPECT_EQ(CStoreCatalog::Lookup(429), nullptr);
}

TEST_F(InventoryTest, MedicineDiscount) {
    gs->MedicineDiscount = 1;
    // With the discount on, item 30 drops from 145 to 36, a quarter rounded down (145 / 4 =
    // 36.25). Item 23 keeps its 1500, so the discount does not reach every item.
    EXPECT_EQ(CStoreCatalog::GetPrice(30), 36);
    EXPECT_EQ(CStoreCatalog::GetPrice(23), 1500);
    // The full price returns as soon as the field is cleared, which shows that the discount is
    // applied when the price is asked for and not written into the row.
    gs->MedicineDiscount = 0;
    EXPECT_EQ(CStoreCatalog::GetPrice(30), 145);
}

TEST_F(InventoryTest, ResetStockAndOwnership) {
    // A stock of -1 stands for an unlimited supply, as opposed to the 10000 of item 1, which is an
    // ordinary count.
    EXPECT_EQ(CInventory::GetStock(4), -1);
    EXPECT_EQ(CInventory::GetStock(1), 10000);
    EXPECT_EQ(CInventory::GetStock(3), 1);
    EXPECT_FALSE(CInventory::Has(225));
    EXPECT_EQ(CInventory::GetStock(225), 1);
    // Id 900 has no catalogue row, yet its stock reads as 1, the same as an item not yet owned.
    EXPECT_EQ(CInventory::GetStock(900), 1);
    EXPECT_FALSE(CInventory::Has(268));  // no villager selected
    EXPECT_FALSE(CInventory::Has(51));
    // Nothing is bought here: ownership of 51 follows this game flag, so setting the flag alone
    // turns Has from false to true.
    gs->GameFlags[6].Flag = 1;
    EXPECT_TRUE(CInventory::Has(51));
}

TEST_F(InventoryTest, BuyingAndReturning) {
    // Item 225 exists once. Taking it swaps a stock of 1 for ownership, and returning it gives the
    // ownership up.
    CInventory::TakeFromStore(225);
    EXPECT_EQ(CInventory::GetStock(225), 0);
    EXPECT_TRUE(CInventory::Has(225));
    CInventory::ReturnToStore(225);
    EXPECT_FALSE(CInventory::Has(225));

    CInventory::TakeFromStore(3);
    EXPECT_EQ(CInventory::GetStock(3), 0);
    // Taking from an empty stock must leave 0. Going down to -1 would turn a sold-out item into an
    // unlimited one.
    CInventory::TakeFromStore(3);
    EXPECT_EQ(CInventory::GetStock(3), 0);
    CInventory::ReturnToStore(3);
    EXPECT_EQ(CInventory::GetStock(3), 1);
    // The unlimited marker has to survive both directions; counting it up on return would make it
    // 0, which means sold out.
    CInventory::TakeFromStore(4);
    EXPECT_EQ(CInventory::GetStock(4), -1);
    CInventory::ReturnToStore(4);
    EXPECT_EQ(CInventory::GetStock(4), -1);
}

TEST_F(InventoryTest, OutfitsTakeTheOfferedVariant) {
    // Draws are used up in the order common, uncommon, rare, with two of each, so the script does
    // not follow the array index. Variants of the three kinds start at 0, 32 and 44. The 9 and 10
    // end up as 3 and 4, their remainders after division by six, giving 47 and 48.
    platform::RandScript({5, 6, 7, 8, 9, 10});
    CInventory::RefreshOutfitOffers(true);
    EXPECT_EQ(CInventory::OutfitOffers[0], 5);       // 18 common
    EXPECT_EQ(CInventory::OutfitOffers[3], 6);       // 21 common
    EXPECT_EQ(CInventory::OutfitOffers[1], 32 + 7);  // 19 uncommon
    EXPECT_EQ(CInventory::OutfitOffers[4], 32 + 8);
    EXPECT_EQ(CInventory::OutfitOffers[2], 44 + 3);  // 20 rare
    EXPECT_EQ(CInventory::OutfitOffers[5], 44 + 4);
    CInventory::TakeFromStore(19);
    CInventory::TakeFromStore(19);
    // Offer ids 18 to 23 match array entries 0 to 5. Buying 19 stores entry 1, 32 + 7 = 39, under
    // id 73, and a second purchase leaves it there. Buying 23 stores entry 5, 48, under id 74.
    EXPECT_EQ(CInventory::GetOutfitVariant(73), 39);
    CInventory::TakeFromStore(23);
    EXPECT_EQ(CInventory::GetOutfitVariant(74), 48);
    EXPECT_EQ(CInventory::GetOutfitVariant(18), 0);
}

TEST_F(InventoryTest, OutfitOffersRefreshEveryFourGameHours) {
    const int32_t before[6] = {CInventory::OutfitOffers[0], CInventory::OutfitOffers[1], CInventory::OutfitOffers[2],
                               CInventory::OutfitOffers[3], CInventory::OutfitOffers[4], CInventory::OutfitOffers[5]};
    SetPersistent(1000 + 14400);
    // The script is set before the call that is not yet due. Had that call drawn numbers, the
    // offers would change too early and the later refresh would find the script used up.
    platform::RandScript({31, 31, 11, 11, 5, 5});
    EXPECT_EQ(CInventory::GetCategorySize(13), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(CInventory::OutfitOffers[i], before[i]);
    // The limit is strict: exactly 14400 seconds after the start the old offers stay, one second
    // more replaces them.
    SetPersistent(1000 + 14401);
    EXPECT_EQ(CInventory::GetCategorySize(13), 6);
    EXPECT_EQ(CInventory::OutfitOffers[0], 31);
    EXPECT_EQ(CInventory::OutfitOffers[2], 49);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
}

TEST_F(InventoryTest, FleaMarketOffersAndUnlimitedStockAfterLoad) {
    SetPersistent(2000);
    EXPECT_EQ(CInventory::GetCategorySize(15), 5);
    for (int i = 0; i < 5; ++i) {
        int id = CInventory::GetCategoryItem(15, i);
        EXPECT_NE(id, 0);
        // Item 225 is tracked by an owned byte instead of a count, so the stock check stops below
        // that id.
        if (id < 225) {
            EXPECT_EQ(CInventory::GetStock(id), 1) << id;
        }
    }
    EXPECT_EQ(CInventory::GetStock(12), 1);  // every listed unlimited item gets one
    EXPECT_EQ(CInventory::GetCategoryItem(15, 5), 0);
    const int first = CInventory::GetCategoryItem(15, 0);

    hwBlocks::InventoryBlock block{};
    CInventory::SaveTo(block);
    // Reset clears the live state first, so whatever is found after loading must come from the
    // block. The offers return, but the single piece given to unlimited items does not: item 12
    // reads -1 again until the next flea refresh.
    CInventory::Reset();
    ASSERT_TRUE(CInventory::LoadFrom(block));
    EXPECT_EQ(CInventory::GetStock(12), -1);
    EXPECT_EQ(CInventory::GetCategoryItem(15, 0), first);

    // Not due again for six hours of persistent time.
    SetPersistent(2000 + 21600);
    CInventory::GetCategorySize(15);
    EXPECT_EQ(CInventory::GetCategoryItem(15, 0), first);
    EXPECT_EQ(CInventory::GetStock(12), -1);
    SetPersistent(2000 + 21601);
    CInventory::GetCategorySize(15);
    EXPECT_EQ(CInventory::GetStock(12), 1);
}

TEST_F(InventoryTest, BoughtFleaOfferLeavesTheList) {
    SetPersistent(2000);
    CInventory::GetCategorySize(15);
    int id = CInventory::GetCategoryItem(15, 1);
    // The following item is read before the purchase, because removing entry 1 moves the later
    // entries up by one.
    int next = CInventory::GetCategoryItem(15, 2);
    CInventory::TakeFromStore(id);
    EXPECT_EQ(CInventory::FleaCount, 4);
    EXPECT_EQ(CInventory::GetCategoryItem(15, 1), next);
}

TEST_F(InventoryTest, DecorSaleRefreshesDaily) {
    SetPersistent(2000);
    EXPECT_EQ(CInventory::GetCategorySize(3), 3);
    const int sale = CInventory::GetCategoryItem(3, 0);
    EXPECT_TRUE(CInventory::IsDecorOfferCandidate(sale));
    EXPECT_FALSE(CInventory::IsDecorOfferCandidate(575));  // a pet
    CInventory::TakeFromStore(sale);
    EXPECT_EQ(CInventory::GetCategorySize(3), 2);
    SetPersistent(2000 + 86400 + 1);  // a game day after the refresh
    EXPECT_EQ(CInventory::GetCategorySize(3), 3);
    // A refresh time far ahead (a clock change) is due again at once.
    CInventory::NextSaleRefresh = CGameClock::Now() + 86401;
    // Emptying the list makes the result meaningful: a size of 3 can now only come from a new
    // refresh, not from offers left over from the previous one.
    CInventory::SaleCount = 0;
    EXPECT_EQ(CInventory::GetCategorySize(3), 3);
}

TEST_F(InventoryTest, FilteredCategoryListsByGeneration) {
    // Renovations: unlocked first, then by the generation they need.
    const std::vector<int> gen0 = {227, 228, 225, 234, 226, 232, 229, 230, 231, 233};
    std::vector<int> got;
    for (int i = 0; i < CInventory::GetCategorySize(17); ++i) got.push_back(CInventory::GetCategoryItem(17, i));
    EXPECT_EQ(got, gen0);
    SetPresentGenerations(3);
    got.clear();
    // Order changes with the generation: the six unlocked items now come first by id, and the four
    // still locked follow. Item 231 needs generation 5, so it stays at index 8 in both lists.
    for (int i = 0; i < 10; ++i) got.push_back(CInventory::GetCategoryItem(17, i));
    EXPECT_EQ(got, (std::vector<int>{225, 226, 227, 228, 232, 234, 229, 230, 231, 233}));
    // Category 1 orders its three groups separately.
    EXPECT_EQ(CInventory::GetCategoryItem(1, 11), 252);
    EXPECT_EQ(CInventory::GetCategoryItem(1, 21), 265);
    // Reading past the end gives 0 instead of an item, and so does a category number without a
    // list, such as 40 below.
    EXPECT_EQ(CInventory::GetCategoryItem(1, 31), 0);
    EXPECT_EQ(CInventory::GetCategoryItem(14, 17), 33);
    EXPECT_EQ(CInventory::GetCategorySize(16), 0);
    EXPECT_EQ(CInventory::GetCategoryItem(40, 0), 0);
}

TEST_F(InventoryTest, LoadedOffersAreRangeChecked) {
    hwBlocks::InventoryBlock block{};
    CInventory::SaveTo(block);
    // Bad values are corrected one by one and the load still succeeds. Of the sale ids, 5000 is
    // dropped and 450 moves to the front, so the count becomes 1 whatever the block claimed. A
    // negative flea count and an outfit variant out of range both become 0.
    hwBytes::PutI32(block.data(), 1152, 1000);  // sale count
    hwBytes::PutI32(block.data(), 1140, 5000);  // not a decor id
    hwBytes::PutI32(block.data(), 1144, 450);
    hwBytes::PutI32(block.data(), 1180, -4);    // flea count
    hwBytes::PutI32(block.data(), 1128, 9999);  // outfit variant
    // Any nonzero byte such as 7 counts as owned, not just 1.
    block[900] = 7;                             // owned byte of 225
    ASSERT_TRUE(CInventory::LoadFrom(block));
    EXPECT_EQ(CInventory::SaleCount, 1);
    EXPECT_EQ(CInventory::GetCategoryItem(3, 0), 450);
    EXPECT_EQ(CInventory::FleaCount, 0);
    EXPECT_EQ(CInventory::GetOutfitVariant(73), 0);
    EXPECT_TRUE(CInventory::Has(225));
}

TEST(ItemIcons, FrameOfStoreItems) {
    EXPECT_EQ(ItemIconFrame(1, 0), 0);
    EXPECT_EQ(ItemIconFrame(30, 10), 68);
    // The second argument is the same as for item 30, yet the frame is 0, so 225 takes no frame of
    // its own here.
    EXPECT_EQ(ItemIconFrame(225, 10), 0);
}
