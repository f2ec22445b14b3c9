// Babies: the mating attempt and its refusals, the conception of one to three babies in
// reserved slots, and their birth.
#include <string>
#include "villagers/HouseholdFixture.h"
#include "TipQueue.h"

namespace {
// The couple of these tests: the woman in slot 0, the man in slot 1.
CVillager& Woman() { return g_VillagerManager.Villagers[0]; }
CVillager& Man() { return g_VillagerManager.Villagers[1]; }
}  // namespace

// Fixture for a couple in the global villager array. The dice are scripted with RandScript, and
// the number of rolls left over tells how far an attempt got. A test that needs the family tree
// calls Married after Couple, since the generation is built from the people in the two slots.
class ReproductionTest : public HouseholdTest {
protected:
    void SetUp() override {
        HouseholdTest::SetUp();
        g_TipManager.Reset();
    }
    // A couple: the woman in slot 0, dropped on the man in slot 1, who waits posing at
    // her feet. Both want children very much.
    void Couple(int womanAge = 400, int manAge = 420) {
        // Ages are in units of which 20 make a year, so the couple is 20 and 21 years old by
        // default.
        CVillager& woman = Person(0, eGender_Female, womanAge);
        CVillager& man = Person(1, eGender_Male, manAge);
        man.PosX = woman.PosX;
        man.PosY = woman.PosY;
        // Only the opcode is set, without starting a step: an attempt looks for a man who is
        // posing at the woman's place, and without the pose there is no attempt.
        man.Plan.Steps[0].Opcode = ePlanStep_Pose;
        for (CVillager* v : {&woman, &man}) v->Stats.SetWantsKids(99);
    }
    // The couple's generation of the family tree.
    void Married() {
        // The generation is opened for the man and the woman joins as his spouse. It has six
        // places for children, and conception needs a free one.
        g_FamilyTree.AddGenerationFor(Slot(1));
        g_FamilyTree.SetSpouse(Slot(1), Slot(0));
    }
    void TearDown() override {
        // The villagers are global, so a pose left in a plan would still be there for the next
        // test.
        for (CVillager& v : g_VillagerManager.Villagers) v.Plan.Steps[0] = CPlanStep{};
        HouseholdTest::TearDown();
    }
    // Calls the conception directly, without the mating attempt before it. The name "Kit" differs
    // from the man's own name, P1, so the tests can tell that the given name is the one stored.
    bool Conceive() { return Woman().Conceive(1, "Kit", Man().Identity.HeadVariant, Man().Identity.Outfit, 0); }
};

// Mating attempts: the first rule that applies refuses with its message.
struct AttemptCase {
    const char* name;
    // A plain function pointer, so a case cannot capture anything and reaches the couple through
    // Woman() and Man(). Null means no change to the couple.
    void (*setUp)();
    // Has to hold exactly the rolls the attempt uses: an unused one fails the case, and so the
    // list also fixes how many rules were passed.
    std::vector<int> rolls;
    int refusal;  // string id, 0 when the couple goes looking for a couch
};

class MatingAttemptTest : public ReproductionTest, public ::testing::WithParamInterface<AttemptCase> {};

TEST_P(MatingAttemptTest, RefusalsComeInTheirOrder) {
    Couple();
    const AttemptCase& c = GetParam();
    // Runs after Couple, which would otherwise overwrite the changes of the case.
    if (c.setUp) c.setUp();
    platform::RandScript(c.rolls);
    Woman().TryMating();
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    EXPECT_EQ(Woman().VelX, 0);
    if (c.refusal != 0) {
        EXPECT_EQ(CNoticeLine::StringId, c.refusal);
        // A brace left in the text would be a placeholder for a name that was not replaced.
        EXPECT_EQ(std::string(CNoticeLine::Text).find('{'), std::string::npos)
            << "names filled in: " << CNoticeLine::Text;
        // Each refusal queues this tip, while the search for a couch queues none.
        EXPECT_EQ(QueuedTip(2151, 0), 1);
    } else {
        EXPECT_STREQ(CNoticeLine::Text, "They need a couch or a bed...");
        EXPECT_EQ(QueuedTips(), 0);
    }
    EXPECT_EQ(g_VillagerManager.MatingPartnerOf(Woman()), nullptr);  // nobody went to mate
}

INSTANTIATE_TEST_SUITE_P(
    Rules, MatingAttemptTest,
    ::testing::Values(AttemptCase{"DeadPartnerBeforeAll",
                                  [] {
                                      // Two rules are broken at once here, the gender and the
                                      // death. The message is 1857 and not the 1850 of the next
                                      // case, so death is checked first.
                                      Man().Identity.Gender = eGender_Female;
                                      Man().Stats.SetHealth(0, eDeathCause_OldAge);
                                  },
                                  {},
                                  1857},
                      AttemptCase{"SameGender", [] { Man().Identity.Gender = eGender_Female; }, {}, 1850},
                      AttemptCase{"Sick", [] { Man().Stats.Symptoms[eSymptom_Headache] = 1; }, {}, 1847},
                      AttemptCase{"SeventeenIsTooYoung", [] { Woman().Identity.Age = 359; }, {}, 1853},
                      AttemptCase{"Nursing",
                                  [] {
                                      // The pregnancy began 10 units before her age of 400 and is
                                      // still running.
                                      Woman().Stats.PregnancyStart = 390;
                                      Woman().Stats.BabyCount = 1;
                                  },
                                  {},
                                  1849},
                      AttemptCase{"TooHungryOnceTheTipWasShown",
                                  [] {
                                      Man().Stats.SetHunger(56);
                                      // Hunger can refuse only once this tip has been shown; a
                                      // later case has hunger at 90 without it and goes through.
                                      // The roll is taken in both cases.
                                      g_TipManager.MarkShown(2144);
                                  },
                                  {34},
                                  1846},
                      AttemptCase{"HungerSparedByTheRoll",
                                  [] {
                                      // The same hunger with a roll one lower: 34 refuses and 33
                                      // lets the couple go on. The second roll, 114, is the
                                      // highest of 115 and so passes the question of agreement.
                                      Man().Stats.SetHunger(56);
                                      g_TipManager.MarkShown(2144);
                                  },
                                  {33, 114},
                                  0},
                      AttemptCase{"NeverHungryBeforeTheTip", [] { Man().Stats.SetHunger(90); }, {99, 114}, 0},
                      // With little wish for children, t = (2 + 10 - 2) x 10 = 100 of 115.
                      AttemptCase{"CannotAgree",
                                  [] {
                                      // The first roll is the one for hunger, the second decides
                                      // on agreement: 99 is below 100 and refuses.
                                      Woman().Stats.SetWantsKids(1);
                                      Man().Stats.SetWantsKids(1);
                                  },
                                  {0, 99},
                                  1851},
                      AttemptCase{"AgreeAtLast",
                                  [] {
                                      // One higher than in the case before: 100 is no longer below
                                      // 100, so the couple agrees.
                                      Woman().Stats.SetWantsKids(1);
                                      Man().Stats.SetWantsKids(1);
                                  },
                                  {0, 100},
                                  0},
                      AttemptCase{"EighteenMayMate", [] { Woman().Identity.Age = 360; }, {0, 114}, 0}),
    [](const ::testing::TestParamInfo<AttemptCase>& p) { return p.param.name; });

TEST_F(ReproductionTest, NobodyWaitingMeansNoAttempt) {
    Couple();
    Man().Plan.Steps[0] = CPlanStep{};  // not posing
    platform::RandScript({0});
    Woman().TryMating();
    // The roll is still there, so the attempt ended before any of the rules that use chance.
    EXPECT_EQ(platform::RandScriptRemaining(), 1u);
    EXPECT_EQ(CNoticeLine::StringId, -1);
    EXPECT_FALSE(CNoticeLine::IsShowing());
}

TEST_F(ReproductionTest, ACoupleWithACouchGoesToIt) {
    // A bed of two cells: the spot of zone 90 and a seat (zone 19).
    CFootprint bed = Footprint(2, 1, Word(true, 7, 90));
    // The second cell is the seat, which gives the partner a place of his or her own.
    bed.Cells[1] = Word(true, 7, 19);
    GiveFootprint(433, bed, bed);
    Place(433, 1200, 1100);
    Couple();
    platform::RandScript({0, 114});
    Woman().TryMating();
    EXPECT_FALSE(CNoticeLine::IsShowing());
    // A cell is 8 wide and a spot is its middle: 1200 + 4 = 1204 for the first cell, 1200 + 8 + 4
    // = 1212 for the second, and 1100 + 4 = 1104 for the height of both.
    EXPECT_EQ(g_VillagerManager.MatingSpots[0].x, 1204);
    EXPECT_EQ(g_VillagerManager.MatingSpots[0].y, 1104);
    EXPECT_EQ(g_VillagerManager.MatingSpots[1].x, 1212);
    EXPECT_EQ(g_VillagerManager.MatingSpots[1].y, 1104);
    EXPECT_EQ(g_VillagerManager.MatingPartnerOf(Woman()), &Man());
    EXPECT_EQ(g_VillagerManager.MatingPartnerOf(Man()), &Woman());
    EXPECT_EQ(g_VillagerManager.MatingPartnerOf(Slot(2)), nullptr);
}

// Conception with both parents at fertility 100: twins or triplets with a roll below 37,
// triplets then with a second roll below 55.
struct LitterCase {
    const char* name;
    std::vector<int> rolls;
    // Free places out of the six in the generation. They cap the number of babies whatever the
    // dice say.
    int freeEntries;
    int babies;
};

class ConceptionTest : public ReproductionTest, public ::testing::WithParamInterface<LitterCase> {};

TEST_P(ConceptionTest, MultipleBirthsByFertilityAndRoom) {
    const LitterCase& c = GetParam();
    Couple();
    Married();
    // Fills the other places with people from slot 20 upwards, away from the couple and from the
    // low slots reserved for the babies.
    for (int i = 0; i < 6 - c.freeEntries; ++i) ASSERT_TRUE(g_FamilyTree.AddChild(Person(20 + i, eGender_Male, 300)));
    for (CVillager* v : {&Woman(), &Man()}) v->Stats.SetFertility(100);
    g_VillagerManager.NoteMatingCouple(Woman(), Man());
    platform::RandScript(c.rolls);
    ASSERT_TRUE(Conceive());
    // The second roll is used only when the first was below 37 and there is room for more than one
    // baby.
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    EXPECT_EQ(Woman().Stats.BabyCount, c.babies);
    EXPECT_EQ(Woman().Stats.PregnancyStart, 400);
    EXPECT_EQ(g_FamilyTree.FreeChildSlots(), c.freeEntries - c.babies);
    EXPECT_EQ(CFamilyStats::Words[0][CFamilyStats::eWord_BabiesConceived], c.babies);
    // Reserved slots are filled from the front, and those beyond the number of babies stay at -1.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(gs->ExpectedBabySlots[i] != -1, i < c.babies) << i;
    // The three goals exclude each other: twins unlock 10 but not 9. Goals 12 and 13 count every
    // baby.
    EXPECT_EQ(CGoalTracker::IsUnlocked(9), c.babies == 1);
    EXPECT_EQ(CGoalTracker::IsUnlocked(10), c.babies == 2);
    EXPECT_EQ(CGoalTracker::IsUnlocked(11), c.babies == 3);
    EXPECT_EQ(GoalProgress(12), c.babies);
    EXPECT_EQ(GoalProgress(13), c.babies);
}

// The rolls sit on both sides of each limit: 37 gives one baby and 36 more, then 55 leaves it at
// twins and 54 makes triplets. In the last two cases the zeros would allow triplets, but the free
// places cut them to two and one.
INSTANTIATE_TEST_SUITE_P(Litters, ConceptionTest,
                         ::testing::Values(LitterCase{"Single", {37}, 6, 1}, LitterCase{"Twins", {36, 55}, 6, 2},
                                           LitterCase{"Triplets", {36, 54}, 6, 3},
                                           LitterCase{"TwinsForTwoEntries", {0, 0}, 2, 2},
                                           LitterCase{"OneEntryOneBaby", {0}, 1, 1}),
                         [](const ::testing::TestParamInfo<LitterCase>& p) { return p.param.name; });

TEST_F(ReproductionTest, TripletsAreHiddenInTheirReservedSlotsUntilTheirBirth) {
    Couple();
    Married();
    // Slot 2 is taken, so the babies get slots 3, 4 and 5.
    Person(2, eGender_Male, 100, false);
    for (CVillager* v : {&Woman(), &Man()}) v->Stats.SetFertility(100);
    g_VillagerManager.NoteMatingCouple(Woman(), Man());
    platform::RandScript({0, 0});
    ASSERT_TRUE(Conceive());
    const int first = gs->ExpectedBabySlots[0];
    EXPECT_EQ(first, 3);
    EXPECT_EQ(gs->ExpectedBabySlots[1], 4);
    EXPECT_EQ(gs->ExpectedBabySlots[2], 5);
    for (int32_t slot : gs->ExpectedBabySlots) {
        const CVillager& baby = Slot(slot);
        // The record is complete, but the slot is not in use before the birth.
        EXPECT_FALSE(baby.InUse) << slot;
        EXPECT_EQ(baby.Identity.Age, 40);
        // All three share gender, head and outfit with the first, so they are identical whatever
        // was drawn for it.
        EXPECT_EQ(baby.Identity.Gender, Slot(first).Identity.Gender);
        EXPECT_EQ(baby.Identity.HeadVariant, Slot(first).Identity.HeadVariant);
        EXPECT_EQ(baby.Identity.Outfit, Slot(first).Identity.Outfit);
        // The mother's own name: the people here are called P and their slot number.
        EXPECT_STREQ(baby.Identity.ParentBName, "P0");
    }
    EXPECT_STREQ(Slot(first).Identity.ParentAName, "Kit");
    EXPECT_STREQ(Woman().Identity.PartnerName, "Kit");
    EXPECT_EQ(Woman().Identity.PartnerHead, Man().Identity.HeadVariant);
    EXPECT_EQ(Woman().Identity.ConceivedFlag, 1);
    // The reserved slots are passed over although they are not in use. A newcomer placed there
    // would overwrite a baby that is on the way.
    EXPECT_EQ(g_VillagerManager.FindFreeFamilySlot(), 6);
    // Three people and three babies to come: the expected ones count, so the house cannot be
    // filled up before the birth.
    EXPECT_EQ(g_VillagerManager.CountPopulation(), 3 + 3);
    const CFamilyGeneration* g = g_FamilyTree.CurrentGeneration();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->ChildCount, 3);
    EXPECT_EQ(g->Children[2].VillagerSlot, 5);
    EXPECT_EQ(g_FamilyTree.CountChildrenInHouse(), 0);

    // Born in the unit 21 after the conception's, the tree's children are in the house.
    Woman().Identity.Age += 22;
    g_VillagerManager.RunLifeSteps();
    for (int slot : {3, 4, 5}) EXPECT_TRUE(Slot(slot).InUse) << slot;
    EXPECT_EQ(g_FamilyTree.CountChildrenInHouse(), 3);
    EXPECT_EQ(g_VillagerManager.FindFreeFamilySlot(), 6);
    EXPECT_EQ(Woman().Stats.PregnancyStart, 0);
}

// The house is full while the generation still has free places. The conception succeeds and the
// pregnancy runs its course, but no slot can be reserved and no child enters the tree.
TEST_F(ReproductionTest, AFullHouseholdMakesNoBabyAndLosesNothing) {
    Couple();
    Married();
    for (int i = 2; i < 30; ++i) Person(i, eGender_Male, 300);
    platform::RandScript({99});
    ASSERT_TRUE(Conceive());
    for (int32_t slot : gs->ExpectedBabySlots) EXPECT_EQ(slot, -1);
    EXPECT_EQ(g_FamilyTree.CurrentGeneration()->ChildCount, 0);
    EXPECT_EQ(GoalProgress(12), 1);  // counted all the same
    for (int i = 2; i < 30; ++i) {
        EXPECT_TRUE(Slot(i).InUse) << i;
        // The names show that no record was overwritten by a baby without a slot of its own.
        EXPECT_STREQ(Slot(i).Identity.Name, ("P" + std::to_string(i)).c_str());
    }
    // Nobody is born, and nobody else is touched.
    Woman().Identity.Age += 22;
    g_VillagerManager.RunLifeSteps();
    EXPECT_EQ(Woman().Stats.PregnancyStart, 0);
    EXPECT_EQ(g_VillagerManager.CountPopulation(), 30);
}

TEST_F(ReproductionTest, NoConceptionWithoutRoomInTheGeneration) {
    Couple();
    Married();
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(g_FamilyTree.AddChild(Person(20 + i, eGender_Male, 300)));
    platform::RandScript({0});
    EXPECT_FALSE(Conceive());
    // The refusal comes before the dice, and nothing of the pregnancy, the partner or the goals
    // has been written.
    EXPECT_EQ(platform::RandScriptRemaining(), 1u);
    EXPECT_EQ(Woman().Stats.PregnancyStart, 0);
    EXPECT_EQ(Woman().Stats.BabyCount, 0);
    EXPECT_EQ(Woman().Identity.PartnerName[0], '\0');
    EXPECT_EQ(gs->ExpectedBabySlots[0], -1);
    EXPECT_EQ(GoalProgress(12), 0);
}

TEST_F(ReproductionTest, APregnantWomanCannotConceiveAgainNorCanAnotherMeanwhile) {
    Couple();
    Married();
    platform::RandScript({99});
    ASSERT_TRUE(Conceive());
    const int baby = gs->ExpectedBabySlots[0];
    ASSERT_NE(baby, -1);
    const int start = Woman().Stats.PregnancyStart;
    // Moves her on by 5 units, so that a second conception would record another start and be
    // noticed.
    Woman().Stats.ProcessedAge += 5;
    EXPECT_FALSE(Conceive());
    EXPECT_EQ(Woman().Stats.PregnancyStart, start);
    EXPECT_EQ(Woman().Stats.BabyCount, 1);
    EXPECT_EQ(gs->ExpectedBabySlots[0], baby);

    // Another woman of the house would take over the reserved slots: she has to wait.
    CVillager& other = Person(8, eGender_Female, 400);
    // The reserved slots are kept once for the whole household, so a second pregnancy would
    // replace the first woman's babies.
    EXPECT_FALSE(other.Conceive(1, "Kit", 0, 0, 0));
    EXPECT_EQ(other.Stats.PregnancyStart, 0);
    EXPECT_EQ(gs->ExpectedBabySlots[0], baby);
    // One who moved out expecting will not give birth here: she holds nothing.
    Woman().MovedOut = 1;
    platform::RandScript({99});
    EXPECT_TRUE(other.Conceive(1, "Kit", 0, 0, 0));
    EXPECT_NE(gs->ExpectedBabySlots[0], baby);
}

TEST_F(ReproductionTest, TheFatherIsThePartnerSheMatedWith) {
    Couple();
    Married();
    // The household's first working man is not the partner.
    CVillager& other = Person(1, eGender_Male, 420);
    other.Stats.SetFertility(1);
    CVillager& partner = Person(5, eGender_Male, 420);
    partner.Stats.SetFertility(100);
    Woman().Stats.SetFertility(85);
    g_VillagerManager.NoteMatingCouple(partner, Woman());
    // 21 is just below the limit of 22 and gives more than one baby; 99 is then far above the
    // limit for triplets.
    platform::RandScript({21, 99});  // 7 + 15: twins
    ASSERT_TRUE(Conceive());
    EXPECT_EQ(Woman().Stats.BabyCount, 2);
}

TEST_F(ReproductionTest, SmallFamiliesLeanToTheGenderTheyHaveFewerOf) {
    CVillagerManager& m = g_VillagerManager;
    Person(0, eGender_Female, 400);
    Person(1, eGender_Male, 400);
    // One of each, so there is no side to lean to. With one more man the answer is a girl, and
    // with three women to two men it is a boy.
    EXPECT_EQ(m.ChooseBabyGender(), eGender_Random);
    Person(2, eGender_Male, 100);
    EXPECT_EQ(m.ChooseBabyGender(), eGender_Female);
    Person(3, eGender_Female, 100);
    Person(4, eGender_Female, 100);
    EXPECT_EQ(m.ChooseBabyGender(), eGender_Male);
    // Were this man counted, there would be three of each.
    Person(5, eGender_Male, 100).Stats.SetHealth(0, eDeathCause_Illness);  // the dead do not count
    Person(6, eGender_Male, 100).InUse = 0;                                // nor a blank record
    int males = 0, females = 0;
    m.CountByGender(males, females);
    EXPECT_EQ(males, 2);
    EXPECT_EQ(females, 3);
    // Now there are five men and three women. The numbers are uneven, but the leaning stops once
    // both genders have reached three.
    for (int i = 7; i < 10; ++i) Person(i, eGender_Male, 100);
    m.CountByGender(males, females);
    EXPECT_EQ(m.ChooseBabyGender(), eGender_Random);  // three of each at least
}
