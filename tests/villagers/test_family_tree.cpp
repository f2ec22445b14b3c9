// The family tree: its saved block, generations dropped when full, spouses, children,
// heirs, renaming, and what happens when a family member dies or leaves.
#include <cstring>

#include "core/hwBytes.h"
#include "villagers/HouseholdFixture.h"

namespace {

// Offsets into the saved block are built from the record sizes. With 216 bytes per person and 1736
// per generation the block takes 4 + 30 * 1736 = 52084 bytes, so a field added to either record
// shifts what follows it in existing saves.
constexpr size_t kGen = sizeof(CFamilyGeneration);
constexpr size_t kPerson = sizeof(CFamilyPerson);
// Started fills the first 4 bytes, which puts generation 0 at 4 and generation 1 at 1740.
size_t GenAt(int g) { return 4 + size_t(g) * kGen; }
// The 440 bytes before the children are 4 bytes of flags, two partners of 216 bytes at 4 and 220,
// and the child count at 436. Child 1 of generation 0 is therefore at 4 + 440 + 216 = 660.
size_t ChildAt(int g, int c) { return GenAt(g) + 440 + size_t(c) * kPerson; }

}  // namespace

class FamilyTreeTest : public HouseholdTest {
protected:
    // A founder in slot 0 with a spouse in slot 1 and `children` children from slot 2 on.
    void Family(int children) {
        // The generation has to come first: on an empty tree AddChild refuses, and SetSpouse
        // starts a generation without recording the second villager.
        g_FamilyTree.AddGenerationFor(Person(0, eGender_Male, 500));
        g_FamilyTree.SetSpouse(Slot(0), Person(1, eGender_Female, 480));
        // ASSERT_TRUE only returns from this helper. After a refused child the calling test still
        // runs on, with fewer children than it asked for.
        for (int i = 0; i < children; ++i) ASSERT_TRUE(g_FamilyTree.AddChild(Person(2 + i, i % 2, 100)));
    }
    // Needs at least one generation, since a count of 0 would index entry -1. Tests of an empty
    // tree ask CurrentGeneration() instead, which gives a null pointer.
    static CFamilyGeneration& Current() { return g_FamilyTree.Generations[g_FamilyTree.GenerationCount - 1]; }
};

// Checks single fields at hand-counted offsets before the round trip. The round trip alone would
// miss a field that Save and Load had both moved.
TEST_F(FamilyTreeTest, SavedBlockHoldsEveryFieldAtItsOffsetAndLoadsBackTheSame) {
    Family(2);
    g_FamilyTree.Started = 1;
    Current().NoticePending = 1;
    std::strcpy(Current().Children[1].Notes, "the quiet one");
    hwBlocks::FamilyTreeBlock block{};
    ASSERT_TRUE(g_FamilyTree.Save(block));
    const uint8_t* p = block.data();
    EXPECT_EQ(hwBytes::GetU32(p, 0), 1u);
    EXPECT_EQ(p[GenAt(0)], 1);
    EXPECT_EQ(p[GenAt(0) + 2], 1);  // notice pending
    EXPECT_STREQ(reinterpret_cast<const char*>(p + GenAt(0) + 4), "P0");
    EXPECT_EQ(p[GenAt(0) + 4 + 26], 1);                    // partner A present
    // Offsets in a person count from that partner's start: 4 for the generation plus 4 for its
    // flags, then 32, so byte 40 of the block.
    EXPECT_EQ(hwBytes::GetI32(p, GenAt(0) + 4 + 32), 0);   // head variant of slot 0
    EXPECT_EQ(hwBytes::GetI32(p, GenAt(0) + 4 + 36), 1);   // outfit
    EXPECT_EQ(hwBytes::GetI32(p, GenAt(0) + 4 + 44), -1);  // no heir link
    EXPECT_EQ(hwBytes::GetI32(p, GenAt(0) + 4 + 48), kFoodCareer);
    EXPECT_EQ(hwBytes::GetI32(p, GenAt(0) + 220 + 28), eGender_Female);
    EXPECT_EQ(hwBytes::GetI32(p, GenAt(0) + 220 + 40), 1);  // the spouse's slot
    EXPECT_EQ(hwBytes::GetI32(p, GenAt(0) + 436), 2);
    // Family puts child i in slot 2 + i, so the second child carries slot 3.
    EXPECT_EQ(hwBytes::GetI32(p, ChildAt(0, 1) + 40), 3);
    EXPECT_STREQ(reinterpret_cast<const char*>(p + ChildAt(0, 1) + 134), "the quiet one");
    // Generation 1 has a zero present byte, which is where Load stops reading.
    EXPECT_EQ(p[GenAt(1)], 0);

    // Emptying the tree first means that whatever is found after Load came from the block.
    g_FamilyTree.Clear();
    ASSERT_TRUE(g_FamilyTree.Load(block));
    EXPECT_EQ(g_FamilyTree.GenerationCount, 1);
    EXPECT_EQ(g_FamilyTree.Started, 1u);
    hwBlocks::FamilyTreeBlock again{};
    g_FamilyTree.Save(again);
    // Compares whole blocks, so bytes that no single check above looks at must survive as well.
    EXPECT_EQ(again, block);
}

// Generations 0, 1 and 2 are marked, 3 is not, and 4 and 5 are marked again. The count ends at 3,
// and the name written into generation 4 is not taken over.
TEST_F(FamilyTreeTest, LoadStopsAtTheFirstGenerationNotPresent) {
    hwBlocks::FamilyTreeBlock block{};
    for (int g : {0, 1, 2, 4, 5}) block[GenAt(g)] = 1;
    std::strcpy(reinterpret_cast<char*>(&block[GenAt(4) + 4]), "Later");
    ASSERT_TRUE(g_FamilyTree.Load(block));
    EXPECT_EQ(g_FamilyTree.GenerationCount, 3);
    EXPECT_EQ(g_FamilyTree.GenerationNumber(), 3);
    EXPECT_EQ(g_FamilyTree.Generations[4].PartnerA.Name[0], '\0');
    EXPECT_EQ(g_FamilyTree.GetGeneration(3), nullptr);
    EXPECT_NE(g_FamilyTree.GetGeneration(2), nullptr);
}

// Load still succeeds on out-of-range numbers and repairs them one by one: a child count of 9 is
// cut to the 6 entries there are, while a bad slot, career or heir link becomes -1, meaning none.
TEST_F(FamilyTreeTest, DamagedValuesAreBroughtIntoRangeAndLogged) {
    hwBlocks::FamilyTreeBlock block{};
    block[GenAt(0)] = 1;
    hwBytes::PutI32(block.data(), GenAt(0) + 436, 9);                  // children
    hwBytes::PutI32(block.data(), GenAt(0) + 4 + 40, 77);              // founder's slot
    hwBytes::PutI32(block.data(), GenAt(0) + 4 + 48, 500);             // career
    hwBytes::PutI32(block.data(), ChildAt(0, 0) + 44, 12);             // heir link
    // Fills the whole name field, leaving strlen no end inside it. Load has to cut the name to
    // kNameSize - 1 characters to make room for the terminator.
    std::memset(&block[GenAt(0) + 4], 'x', CFamilyPerson::kNameSize);  // no terminator
    ASSERT_TRUE(g_FamilyTree.Load(block));
    const CFamilyGeneration& g = g_FamilyTree.Generations[0];
    EXPECT_EQ(g.ChildCount, 6);
    EXPECT_EQ(g_FamilyTree.FreeChildSlots(), 0);
    EXPECT_EQ(g.PartnerA.VillagerSlot, -1);
    EXPECT_EQ(g.PartnerA.CareerId, -1);
    EXPECT_EQ(g.Children[0].HeirLink, -1);
    EXPECT_EQ(std::strlen(g.PartnerA.Name), size_t(CFamilyPerson::kNameSize - 1));
    EXPECT_NE(LogText().find("family tree"), std::string::npos);
}

TEST_F(FamilyTreeTest, TheThirtyFirstGenerationDropsTheOldest) {
    for (int g = 0; g < CFamilyTree::kMaxGenerations; ++g) {
        CVillager& founder = Person(0, eGender_Male, 400);
        // A name per generation shows afterwards which one moved to which index.
        std::snprintf(founder.Identity.Name, sizeof founder.Identity.Name, "G%d", g);
        ASSERT_TRUE(g_FamilyTree.AddGeneration(founder, -1));
        ASSERT_TRUE(g_FamilyTree.AddChild(Person(5, eGender_Female, 40)));
        // The next founder comes from this generation's child in slot 5.
        g_FamilyTree.Generations[g].PartnerA.HeirLink = 0;
    }
    ASSERT_EQ(g_FamilyTree.GenerationCount, 30);
    // Same slot and gender as the child recorded in each generation, now aged 400, so the tree can
    // match the heir to that child entry.
    CVillager& heir = Person(5, eGender_Female, 400);
    // The second argument is the slot the heir holds as a child of the last generation; the loop
    // passed -1 for founders without one. G0 is dropped to make room, G1 moves to index 0 and the
    // heir's generation lands at index 29.
    ASSERT_TRUE(g_FamilyTree.AddGeneration(heir, 5));
    EXPECT_EQ(g_FamilyTree.GenerationCount, 30);
    EXPECT_STREQ(g_FamilyTree.Generations[0].PartnerA.Name, "G1");
    EXPECT_EQ(g_FamilyTree.Generations[0].PartnerA.HeirLink, -1);  // its parents are gone
    // G2 keeps its link, because a heir link is a child's index in the generation just before, and
    // G1 moved down together with it.
    EXPECT_EQ(g_FamilyTree.Generations[1].PartnerA.HeirLink, 0);
    EXPECT_STREQ(g_FamilyTree.Generations[29].PartnerA.Name, "P5");
    EXPECT_EQ(g_FamilyTree.Generations[29].PartnerA.HeirLink, 0);  // the child entry of G29
    EXPECT_EQ(g_FamilyTree.Generations[29].ChildCount, 0);

    g_FamilyTree.DropOldestGeneration();
    EXPECT_EQ(g_FamilyTree.GenerationCount, 29);
    // The entry freed at the end is wiped, not just left out of the count, so no stale person
    // remains in it.
    EXPECT_EQ(g_FamilyTree.Generations[29].Present, 0);
    EXPECT_EQ(g_FamilyTree.Generations[29].PartnerA.Name[0], '\0');
}

TEST_F(FamilyTreeTest, SpousesChildrenAndTheirRoom) {
    // An empty tree reports six free places although AddChild has no generation to put a child in.
    // Room alone does not mean that a child will be accepted.
    EXPECT_EQ(g_FamilyTree.FreeChildSlots(), 6);
    EXPECT_TRUE(FamilyTreeHasChildRoom());
    EXPECT_FALSE(g_FamilyTree.AddChild(Person(2, eGender_Male, 40)));  // no generation yet
    EXPECT_EQ(g_FamilyTree.CurrentGeneration(), nullptr);

    // A wedding on an empty tree starts generation 0; the one already in it stays.
    g_FamilyTree.SetSpouse(Person(0, eGender_Male, 500), Person(1, eGender_Female, 480));
    EXPECT_EQ(g_FamilyTree.GenerationCount, 1);
    EXPECT_EQ(g_FamilyTree.GenerationNumber(), 1);
    // The first call recorded only its first villager, so the wedding takes a second SetSpouse to
    // fill PartnerB.
    EXPECT_TRUE(g_FamilyTree.IsSpouseMissing());
    g_FamilyTree.SetSpouse(Slot(0), Slot(1));
    EXPECT_FALSE(g_FamilyTree.IsSpouseMissing());
    EXPECT_STREQ(Current().PartnerB.Name, "P1");
    EXPECT_EQ(Current().PartnerB.HeirLink, -1);

    for (int i = 0; i < 6; ++i) EXPECT_TRUE(g_FamilyTree.AddChild(Person(2 + i, eGender_Male, 40))) << i;
    EXPECT_FALSE(g_FamilyTree.AddChild(Person(8, eGender_Male, 40)));
    EXPECT_EQ(g_FamilyTree.FreeChildSlots(), 0);
    EXPECT_FALSE(FamilyTreeHasChildRoom());
    // The tree's entries and the house are counted separately: a child is in the house only while
    // its villager slot is in use.
    EXPECT_EQ(g_FamilyTree.CountChildrenInHouse(), 6);
    Slot(4).InUse = 0;  // a hidden baby is not in the house
    EXPECT_EQ(g_FamilyTree.CountChildrenInHouse(), 5);
}

TEST_F(FamilyTreeTest, FindPersonWantsTheSameLooksAsWellAsTheSlot) {
    Family(1);
    EXPECT_EQ(g_FamilyTree.FindPerson(Slot(1)), &Current().PartnerB);
    EXPECT_EQ(g_FamilyTree.FindPerson(Slot(2)), &Current().Children[0]);
    // Slots are reused, so a slot number alone could match a stranger. The changed head variant is
    // enough to reject this one.
    Person(2, eGender_Male, 300).Identity.HeadVariant = 44;  // someone else in that slot now
    EXPECT_EQ(g_FamilyTree.FindPerson(Slot(2)), nullptr);
    EXPECT_EQ(g_FamilyTree.FindPerson(Person(9, eGender_Male, 300)), nullptr);
}

TEST_F(FamilyTreeTest, RefreshTakesCareerAndTraitsOfThoseStillAtHome) {
    Family(0);
    Slot(0).Career.CareerId = 40;
    Slot(1).Career.CareerId = 41;
    // Moving out freezes the spouse's entry: career 41 is not copied and the career recorded at
    // the wedding stays.
    Slot(1).MovedOut = 1;
    g_FamilyTree.RefreshCurrentGeneration();
    EXPECT_EQ(Current().PartnerA.CareerId, 40);
    EXPECT_EQ(Current().PartnerB.CareerId, kFoodCareer);  // away: kept as it was
}

TEST_F(FamilyTreeTest, HeirAndRenaming) {
    Family(2);
    CVillager& heir = Slot(3);
    heir.Identity.Age = 400;
    ASSERT_TRUE(g_FamilyTree.AddGeneration(heir, 3));
    EXPECT_EQ(g_FamilyTree.GenerationCount, 2);
    // The heir came from slot 3, the second child, hence link 1.
    EXPECT_EQ(Current().PartnerA.HeirLink, 1);
    // The heir is in the tree twice, as founder of generation 1 and as child 1 of generation 0,
    // and both entries take the new name.
    g_FamilyTree.RenamePerson(heir, "Bramble");
    EXPECT_STREQ(Current().PartnerA.Name, "Bramble");
    EXPECT_STREQ(g_FamilyTree.Generations[0].Children[1].Name, "Bramble");
    EXPECT_STREQ(g_FamilyTree.Generations[0].Children[0].Name, "P2");
    g_FamilyTree.RenamePerson(Person(9, eGender_Male, 300), "Nobody");  // not in the tree
    EXPECT_STREQ(Current().PartnerA.Name, "Bramble");
}

TEST_F(FamilyTreeTest, ChildlessDeathsLeaveTheTreeOfTheSurvivor) {
    Family(0);
    g_FamilyTree.OnVillagerGone(Slot(1));  // the spouse
    EXPECT_TRUE(Current().PartnerA.Present);
    EXPECT_FALSE(Current().PartnerB.Present);

    g_FamilyTree.SetSpouse(Slot(0), Person(1, eGender_Female, 480));
    // With no children, the survivor moves from PartnerB to PartnerA, keeping slot 1, and no
    // notice is raised.
    g_FamilyTree.OnVillagerGone(Slot(0));  // the founder: the spouse takes its place
    EXPECT_STREQ(Current().PartnerA.Name, "P1");
    EXPECT_EQ(Current().PartnerA.VillagerSlot, 1);
    EXPECT_FALSE(Current().PartnerB.Present);
    EXPECT_EQ(Current().NoticePending, 0);
}

// LineEnded is set when the founder goes while children remain, stays set after the first child
// leaves and is cleared once the last one has.
TEST_F(FamilyTreeTest, AFounderGoneWithChildrenAtHomeEndsTheLineUntilTheLastChildLeaves) {
    Family(2);
    // The slot is emptied before the tree is told, so the villager no longer counts as in the
    // house during the call.
    Slot(0).InUse = 0;
    g_FamilyTree.OnVillagerGone(Slot(0));
    EXPECT_EQ(Current().LineEnded, 1);
    EXPECT_EQ(Current().NoticePending, 1);
    EXPECT_EQ(Current().PartnerA.VillagerSlot, -1);
    EXPECT_TRUE(g_FamilyTree.NeedsNewGeneration(false));
    EXPECT_TRUE(g_FamilyTree.IsNoticePending());
    // Cleared here so that the zero checked at the end also shows that the children's departures
    // raise no new notice.
    g_FamilyTree.ClearNotice();

    Slot(2).InUse = 0;
    g_FamilyTree.OnVillagerGone(Slot(2));
    EXPECT_EQ(Current().LineEnded, 1);
    EXPECT_EQ(Current().Children[0].VillagerSlot, -1);
    Slot(3).InUse = 0;
    g_FamilyTree.OnVillagerGone(Slot(3));
    EXPECT_EQ(Current().LineEnded, 0);
    EXPECT_EQ(Current().NoticePending, 0);
    EXPECT_FALSE(g_FamilyTree.NeedsNewGeneration(false));
}

// Here the answer depends on the argument: only the call with true asks for a new generation.
// After an ended line, as in the test before, false is enough.
TEST_F(FamilyTreeTest, AFullTreeWithNobodyLeftAsksForANewGeneration) {
    for (int g = 0; g < CFamilyTree::kMaxGenerations; ++g) g_FamilyTree.AddGenerationFor(Person(0, eGender_Male, 400));
    EXPECT_FALSE(g_FamilyTree.NeedsNewGeneration(true));  // the founder lives
    Slot(0).Stats.Health = 0;
    g_FamilyTree.OnVillagerGone(Slot(0));
    EXPECT_EQ(Current().NoticePending, 1);
    EXPECT_TRUE(g_FamilyTree.NeedsNewGeneration(true));
    EXPECT_FALSE(g_FamilyTree.NeedsNewGeneration(false));
}
