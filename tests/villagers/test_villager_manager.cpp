// The villager manager: slots and the scratch record, the household's questions, random
// choices, hit tests, selection, group operations, visitors, activity places and the
// household's save.
#include <cstring>

#include "core/hwBytes.h"
#include "devtools/CDebugText.h"
#include "ui/CTipManager.h"
#include "villagers/CSavedVillager.h"
#include "villagers/HouseholdFixture.h"
#include "world/yard/CBirdFlock.h"
#include "world/yard/CHouseCritters.h"

// Fills chosen slots through Person, calls the global manager and checks the records, the shared
// game state in gs and the counts handed back. Slots 0 to 29 hold the family and 30 to 36 the
// visitors. RandScript fixes the coming random draws, which are taken in order, so changing how
// many draws a manager method makes, or their order, breaks these tests even if its choice stays
// sensible. The last tests carry a household through a save block and a whole saved game.
class VillagerManagerTest : public HouseholdTest {};

// The two getters differ in range: GetVillager accepts 0 to 36, GetFamilyMember 0 to 29. Both
// return a reference, so a bad number is answered with the shared Scratch record rather than null.
// Addresses are compared because equal contents would not prove which record came back.
TEST_F(VillagerManagerTest, BadSlotNumbersGiveTheScratchRecord) {
    CVillagerManager& m = g_VillagerManager;
    for (int slot : {-1, 37, 1000}) EXPECT_EQ(&m.GetVillager(slot), &m.Scratch) << slot;
    for (int slot : {-1, 30, 36}) EXPECT_EQ(&m.GetFamilyMember(slot), &m.Scratch) << slot;
    EXPECT_EQ(&m.GetVillager(36), &m.Villagers[36]);
    EXPECT_EQ(&m.GetFamilyMember(29), &m.Villagers[29]);
    for (int i = 0; i < CVillagerManager::kSlots; ++i) EXPECT_EQ(m.Villagers[i].SlotIndex, i);
    Person(4, eGender_Male, 300).PosX = 321;
    EXPECT_EQ(m.GetVillagerPosition(4).x, 321);
}

TEST_F(VillagerManagerTest, PresenceAndCounts) {
    CVillagerManager& m = g_VillagerManager;
    Person(0, eGender_Female, 500);                 // working mother
    Person(1, eGender_Male, 520);                   // working father
    Person(2, eGender_Male, 100, false);            // child
    Person(3, eGender_Female, 400).MovedOut = 1;    // lives away
    Person(4, eGender_Male, 600).Stats.Health = 0;  // dead
    Person(31, eGender_Male, 400);                  // a construction worker
    // The second argument admits the visitor slots: worker 31 is present with true and absent with
    // false. Slot 37 is past the end and stays absent even with true.
    EXPECT_TRUE(m.IsPresent(0, false));
    EXPECT_FALSE(m.IsPresent(3, false));
    EXPECT_FALSE(m.IsPresent(31, false));
    EXPECT_TRUE(m.IsPresent(31, true));
    EXPECT_FALSE(m.IsPresent(37, true));
    EXPECT_EQ(m.FindWorkingMother(), &Slot(0));
    EXPECT_EQ(m.FindWorkingFather(), &Slot(1));
    // Slots 0 and 1 are the two adults. The woman living away, the dead man and the worker in slot
    // 31 are left out, and the child counts as the one dependant.
    EXPECT_EQ(m.CountAdults(), 2);
    EXPECT_EQ(m.CountDependants(), 1);
    EXPECT_TRUE(m.HasDependants(false));
    EXPECT_FALSE(m.HasDependants(true));
    EXPECT_EQ(m.CountPregnantAdults(), 0);

    // The moved-out adult counts, and so do the mother's expected twins.
    Slot(0).Stats.PregnancyStart = 480;
    Slot(0).Stats.BabyCount = 2;
    // The 4 are slots 0 to 3; the dead man and the worker do not count. Expected babies are added
    // from BabyCount, not from any slot of their own.
    EXPECT_EQ(m.CountPopulation(), 4 + 2);
    EXPECT_EQ(m.CountPregnantAdults(), 1);
    // The boy and the two expected babies make 3. The boy alone did not satisfy
    // HasDependants(true) above; with the pregnancy it turns true.
    EXPECT_EQ(m.CountDependants(), 3);
    EXPECT_TRUE(m.HasDependants(true));

    Slot(2).Prop = 81;
    EXPECT_TRUE(m.IsPropCarried(81));
    EXPECT_FALSE(m.IsPropCarried(82));
}

// An expected baby's slot looks unused but is already promised. With 0 and 2 taken and 1, 3 and 4
// promised, the first free slot is 5. Once 5 to 29 are filled the answer is -1, and the makers
// pass that -1 on instead of taking a baby's place.
TEST_F(VillagerManagerTest, FreeSlotsSkipTheExpectedBabies) {
    for (int i : {0, 2}) Person(i, eGender_Male, 400);
    gs->ExpectedBabySlots[0] = 1;
    gs->ExpectedBabySlots[1] = 3;
    gs->ExpectedBabySlots[2] = 4;
    EXPECT_EQ(g_VillagerManager.FindFreeFamilySlot(), 5);
    for (int i = 5; i < 30; ++i) Person(i, eGender_Male, 400);
    EXPECT_EQ(g_VillagerManager.FindFreeFamilySlot(), -1);
    EXPECT_EQ(g_VillagerManager.AddNewVillager(-1, eGender_Male, 400), -1);
    EXPECT_EQ(g_VillagerManager.AddTwin(Slot(0)), -1);
}

TEST_F(VillagerManagerTest, BehaviourLookupsAndTheContagiousSymptom) {
    CVillagerManager& m = g_VillagerManager;
    // Slot 6 moves out below, so it no longer counts and the candidates are 1 and 3.
    for (int i : {1, 3, 6}) Person(i, eGender_Male, 300).CurrentBehavior = 50;
    Slot(6).MovedOut = 1;
    EXPECT_EQ(m.FirstDoing(50), &Slot(1));
    int32_t count = 99;
    EXPECT_EQ(m.FindByBehavior(50, false, count), &Slot(1));
    // Draw 1 picks the second match in slot order, slot 3. Without the random flag the first match
    // is returned.
    platform::RandScript({1});
    EXPECT_EQ(m.FindByBehavior(50, true, count), &Slot(3));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(m.FindByBehavior(51, false, count), nullptr);
    // The count is overwritten even when nobody matches; otherwise the 2 from the call before
    // would remain.
    EXPECT_EQ(count, 0);

    EXPECT_EQ(m.ContagiousSymptom(), -1);
    Slot(3).Stats.Symptoms[eSymptom_Hiccups] = 1;
    EXPECT_EQ(m.ContagiousSymptom(), -1);  // the first sick one has nothing catching
    Slot(3).Stats.Symptoms[eSymptom_StomachAche] = 1;
    // The symptoms pile up on slot 3, so each later check shows which one wins: a skin rash comes
    // before a stomach ache, and a sore throat before both. Hiccups are never reported.
    EXPECT_EQ(m.ContagiousSymptom(), eSymptom_StomachAche);
    Slot(3).Stats.Symptoms[eSymptom_SkinRash] = 1;
    EXPECT_EQ(m.ContagiousSymptom(), eSymptom_SkinRash);
    Slot(3).Stats.Symptoms[eSymptom_SoreThroat] = 1;
    EXPECT_EQ(m.ContagiousSymptom(), eSymptom_SoreThroat);
}

// Random choices: the draw picks among the qualifying members in slot order.
struct RandomCase {
    const char* name;
    int mask, gender;
    std::vector<int> candidates;
};

class RandomMemberTest : public VillagerManagerTest, public ::testing::WithParamInterface<RandomCase> {};

// Each case runs against the same six people. Slot 5 is dead and must not turn up under any mask.
// Slot 3 is both a worker and an elder, so it can be picked through either bit.
TEST_P(RandomMemberTest, PicksAmongTheGroupsOfTheMask) {
    Person(0, eGender_Female, 100, false);  // girl
    Person(1, eGender_Male, 300);           // working man
    Person(2, eGender_Female, 500);         // working woman, pregnant
    Slot(2).Stats.PregnancyStart = 480;
    Slot(2).Stats.BabyCount = 1;
    Person(3, eGender_Male, 1200);        // working elder
    Person(4, eGender_Male, 300, false);  // adult without a job
    Person(5, eGender_Female, 300).Stats.Health = 0;
    const RandomCase& c = GetParam();
    // Scripting draw k and expecting candidate k walks the whole list, so membership, order and
    // count are all proved. The script is set anew on each pass because the call uses up its draw.
    for (size_t k = 0; k < c.candidates.size(); ++k) {
        platform::RandScript({int(k)});
        int32_t count = -1;
        CVillager* got = g_VillagerManager.RandomFamilyMember(c.mask, c.gender, &count);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->SlotIndex, c.candidates[k]) << k;
        EXPECT_EQ(count, int(c.candidates.size()));
    }
    // An empty list gives the loop above no pass, so that case is checked here. It also shows that
    // the count pointer may be null.
    if (c.candidates.empty()) {
        platform::RandScript({0});
        EXPECT_EQ(g_VillagerManager.RandomFamilyMember(c.mask, c.gender, nullptr), nullptr);
        EXPECT_EQ(platform::RandScriptRemaining(), 1u);  // nobody: nothing drawn
    }
}

// Bit 1 stands for children, 2 for working adults and 4 for elders. Mask 7 is more than their
// union: it also admits the pregnant woman in slot 2 and the jobless adult in slot 4, whom no
// single bit reaches. WomenAtWork is empty because slot 2 is pregnant, slot 5 dead and slot 0 a
// child.
INSTANTIATE_TEST_SUITE_P(Masks, RandomMemberTest,
                         ::testing::Values(RandomCase{"Everybody", 7, -1, {0, 1, 2, 3, 4}},
                                           RandomCase{"Children", 1, -1, {0}},
                                           RandomCase{"WorkingAdults", 2, -1, {1, 3}}, RandomCase{"Elders", 4, -1, {3}},
                                           RandomCase{"WorkingMen", 2, eGender_Male, {1, 3}},
                                           RandomCase{"ChildrenAndElders", 5, -1, {0, 3}},
                                           RandomCase{"WomenAtWork", 2, eGender_Female, {}}),
                         [](const ::testing::TestParamInfo<RandomCase>& p) { return p.param.name; });

TEST_F(VillagerManagerTest, RandomSlotsAndTheOnesLivingAway) {
    CVillagerManager& m = g_VillagerManager;
    EXPECT_EQ(m.RandomFamilySlot(false), -1);
    EXPECT_EQ(m.RandomMovedOutAdult(), nullptr);
    Person(2, eGender_Female, 100, false);
    Person(7, eGender_Male, 400);
    Person(9, eGender_Female, 380).MovedOut = 1;
    Person(11, eGender_Female, 379).MovedOut = 1;
    // One draw for each of the six calls below that find somebody. Slots 2 and 7 are the members
    // at home, so draws 0 and 1 give 2 and then 7. With true the child drops out, and draw 0 gives
    // 7.
    platform::RandScript({0, 1, 0, 0, 0, 0});
    EXPECT_EQ(m.RandomFamilySlot(false), 2);
    EXPECT_EQ(m.RandomFamilySlot(false), 7);
    EXPECT_EQ(m.RandomFamilySlot(true), 7);
    EXPECT_EQ(m.RandomChildSlot(), 2);
    EXPECT_EQ(m.RandomFamilySlotBy(eGender_Male, 400), 7);
    // Slot 9 qualifies at exactly 380; slot 11, one unit younger, does not count as an adult
    // living away.
    EXPECT_EQ(m.RandomMovedOutAdult(), &Slot(9));
    // Slot 7 is 400, so an age argument of 400 finds him and 399 finds nobody.
    EXPECT_EQ(m.RandomFamilySlotBy(eGender_Male, 399), -1);
}

TEST_F(VillagerManagerTest, PickPrefersTheLowerFeetAndReachesAboveAChild) {
    CVillagerManager& m = g_VillagerManager;
    g_Camera.ScrollX = 1000;
    g_Camera.ScrollY = 500;
    CVillager& back = Person(3, eGender_Male, 400);
    back.PosX = 1100;
    back.PosY = 700;
    CVillager& front = Person(8, eGender_Female, 400);
    front.PosX = 1110;
    front.PosY = 710;
    // PickAt takes screen coordinates and adds the scroll: (120, 250) is (1120, 750) in the house,
    // inside both boxes. Slot 8 wins because its feet are 10 pixels lower, and the third argument
    // also selects it.
    EXPECT_EQ(m.PickAt(120, 250, true, false), 8);
    EXPECT_TRUE(front.IsSelected);
    front.PosY = 700;  // equal feet: the higher slot
    EXPECT_EQ(m.PickAt(120, 250, false, false), 8);
    EXPECT_FALSE(front.IsSelected);  // every pick deselects first
    // This is (1100, 800) in the house, just below both figures, whose boxes are 91 pixels high
    // from PosY 700.
    EXPECT_EQ(m.PickAt(100, 300, false, false), -1);

    CVillager& child = Person(12, eGender_Male, 100, false);
    child.PosX = 1500;
    child.PosY = 900;
    // The child's top-left corner is at screen (500, 400). At age 100 the pick reaches 18 pixels
    // above it and misses at 19. At age 300 the reach is down to 14, so a small child stays easy
    // to grab.
    EXPECT_EQ(m.PickAt(510, 400 - 18, false, false), 12);
    EXPECT_EQ(m.PickAt(510, 400 - 19, false, false), -1);
    child.Identity.Age = 300;
    EXPECT_EQ(m.PickAt(510, 400 - 15, false, false), -1);
    EXPECT_EQ(m.PickAt(510, 400 - 14, false, false), 12);

    // Visitors only when asked; the dead and spirits never.
    CVillager& maid = Person(35, eGender_Female, 400);
    maid.PosX = 1700;
    maid.PosY = 900;
    EXPECT_EQ(m.PickAt(710, 420, false, false), -1);
    // The last argument admits the visitor slots, but it does not override the rule against spirit
    // copies tested next.
    EXPECT_EQ(m.PickAt(710, 420, false, true), 35);
    maid.IsSpiritCopy = 1;
    EXPECT_EQ(m.PickAt(710, 420, false, true), -1);
}

TEST_F(VillagerManagerTest, HitTestsUseTheWidenedBox) {
    CVillagerManager& m = g_VillagerManager;
    CVillager& a = Person(4, eGender_Male, 400);
    a.PosX = 500;
    a.PosY = 500;
    // The box of 56 by 91 pixels is widened by 10 on every side. At PosX 500 the left edge is
    // therefore 490, which still hits while 489 misses, and the far corner (566, 601) hits too.
    EXPECT_EQ(m.FamilyMemberAt(490, 490, -1, false), &a);
    EXPECT_EQ(m.FamilyMemberAt(489, 490, -1, false), nullptr);
    EXPECT_EQ(m.FamilyMemberAt(500 + 56 + 10, 500 + 91 + 10, -1, false), &a);
    // The third argument names a slot to leave out, so a villager can search around itself without
    // finding itself. The fourth lets the dead be hit.
    EXPECT_EQ(m.FamilyMemberAt(520, 520, 4, false), nullptr);
    a.Stats.Health = 0;
    EXPECT_EQ(m.FamilyMemberAt(520, 520, -1, false), nullptr);
    EXPECT_EQ(m.FamilyMemberAt(520, 520, -1, true), &a);

    CVillager& asker = Person(2, eGender_Female, 400);
    CVillager& waiting = Person(6, eGender_Male, 400);
    // Both stand on the same spot, so the search must also tell the asker apart from the partner:
    // it has to return slot 6, not the asker in slot 2.
    waiting.PosX = asker.PosX;
    waiting.PosY = asker.PosY;
    const qevPoint feet = asker.GetFeetPosition();
    EXPECT_EQ(m.WaitingPartnerAt(feet.x, feet.y, asker), nullptr);  // not posing
    waiting.Plan.Steps[0].Opcode = ePlanStep_Pose;
    asker.Plan.Steps[0].Opcode = ePlanStep_Pose;
    EXPECT_EQ(m.WaitingPartnerAt(feet.x, feet.y, asker), &waiting);
    // The hand-made pose steps are replaced by empty ones, so no unfinished plan is left on these
    // slots.
    waiting.Plan.Steps[0] = CPlanStep{};
    asker.Plan.Steps[0] = CPlanStep{};
}

// The selection is kept twice, as IsSelected on the record and as SelectedVillager in gs, and both
// must change together. Selecting one villager drops the one before.
TEST_F(VillagerManagerTest, Selection) {
    CVillagerManager& m = g_VillagerManager;
    Person(2, eGender_Male, 400);
    Person(5, eGender_Male, 400);
    m.SelectSlot(5);
    EXPECT_EQ(m.GetSelected(), &Slot(5));
    EXPECT_EQ(gs->SelectedVillager, 5);
    m.Select(Slot(2));
    EXPECT_EQ(m.GetSelected(), &Slot(2));
    EXPECT_FALSE(Slot(5).IsSelected);
    Slot(2).IsHeld = 1;
    m.DeselectAll();
    EXPECT_EQ(m.GetSelected(), nullptr);
    // Deselecting also lets go of a held villager.
    EXPECT_EQ(Slot(2).IsHeld, 0);
    EXPECT_EQ(gs->SelectedVillager, -1);
    // Neither a slot out of range nor the scratch record can become the selection, so gs keeps -1.
    m.SelectSlot(40);
    m.Select(m.Scratch);
    EXPECT_EQ(gs->SelectedVillager, -1);
}

TEST_F(VillagerManagerTest, GroupOperationsReachThePresentLiving) {
    CVillagerManager& m = g_VillagerManager;
    Person(0, eGender_Male, 361);
    Person(1, eGender_Female, 360);
    Person(2, eGender_Male, 200, false);
    Person(3, eGender_Female, 400).MovedOut = 1;
    Person(4, eGender_Male, 400).Stats.Health = 0;
    for (int i = 0; i < 5; ++i) Slot(i).Stats.SetEnergy(50);
    // With true the adults are meant, and the test is strict: 361 loses 20 and 360 keeps its 50.
    m.AddEnergyToAll(-20, true);
    EXPECT_EQ(Slot(0).Stats.Energy, 30);
    EXPECT_EQ(Slot(1).Stats.Energy, 50);  // 360 is not yet among the adults here
    m.AddEnergyToAll(10, false);
    // With false the children are reached as well, 50 + 10 = 60, but neither the one living away
    // nor the dead.
    EXPECT_EQ(Slot(2).Stats.Energy, 60);
    EXPECT_EQ(Slot(3).Stats.Energy, 50);
    EXPECT_EQ(Slot(4).Stats.Energy, 50);
    m.AddMoodToAll(40, true);
    // Mood starts at -300 here, so adding 40 gives -260 for slot 0, while slot 1 at age 360 is
    // passed over again.
    EXPECT_EQ(Slot(0).Stats.Mood, -260);
    EXPECT_EQ(Slot(1).Stats.Mood, -300);

    Slot(2).Stats.SetHappiness(40);
    m.AddHappinessToChildren(5);
    EXPECT_EQ(Slot(2).Stats.Happiness, 45);
    // A child carrying a prop is skipped, so the second 5 points do not arrive.
    Slot(2).Prop = 5;
    m.AddHappinessToChildren(5);
    EXPECT_EQ(Slot(2).Stats.Happiness, 45);

    // Rolls below the percent infect; everyone present and living rolls in slot order,
    // and each new symptom draws how long it lasts.
    platform::RandScript({29, 5, 30, 0, 5});
    // Slot 0 rolls 29, falls ill and draws 5 for the length. Slot 1 rolls 30, which is not below
    // 30, and draws no length. Slot 2 rolls 0 and draws 5. Slots 3 and 4 must not roll, or the
    // script would run short.
    m.InfectFamily(eSymptom_Cough, 30);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    EXPECT_EQ(Slot(0).Stats.Symptoms[eSymptom_Cough], 1);
    EXPECT_EQ(Slot(1).Stats.Symptoms[eSymptom_Cough], 0);
    EXPECT_EQ(Slot(2).Stats.Symptoms[eSymptom_Cough], 1);
    EXPECT_EQ(Slot(3).Stats.Symptoms[eSymptom_Cough], 0);
}

TEST_F(VillagerManagerTest, FoodGroupsForADayAndATreat) {
    Person(0, eGender_Male, 400).Stats.SetHappiness(40);
    Person(1, eGender_Male, 400).MovedOut = 1;
    platform::RandScript({9, 2});
    g_VillagerManager.GiveFoodGroupToAll(eFoodGroup_Dairy, true);
    EXPECT_EQ(Slot(0).Stats.FoodGroups[eFoodGroup_Dairy], 1);
    // The group lasts 86400 seconds, one day, from now. With the draws 9 and 2 the treat adds 14
    // to mood and 2 to happiness, and the man living away gets nothing.
    EXPECT_EQ(Slot(0).Stats.FoodGroupEnds[eFoodGroup_Dairy], Now() + 86400);
    EXPECT_EQ(Slot(0).Stats.Mood, -300 + 14);
    EXPECT_EQ(Slot(0).Stats.Happiness, 42);
    EXPECT_EQ(Slot(1).Stats.FoodGroups[eFoodGroup_Dairy], 0);
    // Valid groups run from 0 to 3. Happiness still at 42 afterwards shows that a bad group skips
    // the treat too, not just the food entry.
    for (int group : {-1, 4}) g_VillagerManager.GiveFoodGroupToAll(group, true);  // ignored
    EXPECT_EQ(Slot(0).Stats.Happiness, 42);
}

TEST_F(VillagerManagerTest, GroupStartCountsEvenWhenTooFewQualify) {
    CVillagerManager& m = g_VillagerManager;
    Person(0, eGender_Male, 400);
    Person(1, eGender_Male, 500);
    Person(2, eGender_Female, 500);
    Person(3, eGender_Male, 100, false);
    int32_t count = -1;
    // Men of 300 or more are slots 0 and 1. The last argument asks for at least 3, yet the count
    // still reports the 2 who qualified, so a caller can tell how many were lacking.
    m.GroupStartBehavior(100, 300, CVillagerManager::kNoAgeBound, eGender_Male, &count, 3);
    EXPECT_EQ(count, 2);
    // The upper age bound is exclusive: both villagers aged exactly 500 are left out.
    m.GroupStartBehavior(100, CVillagerManager::kNoAgeBound, 500, -1, &count, 0);
    EXPECT_EQ(count, 2);  // below 500: the boy and slot 0
    m.GroupStartBehavior(100, CVillagerManager::kNoAgeBound, CVillagerManager::kNoAgeBound, -1, &count, 0);
    EXPECT_EQ(count, 4);

    // The family is placed, by age groups.
    Person(4, eGender_Female, 1100);
    // Bits 1 and 4 take the child in slot 3 and the elder in slot 4, and nobody else moves.
    m.MoveGroupTo(700, 800, 1 | 4, -1, &count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Slot(3).GetFeetPosition().x, 700);
    EXPECT_EQ(Slot(3).GetFeetPosition().y, 800);
    EXPECT_EQ(Slot(4).GetFeetPosition().y, 800);
    EXPECT_NE(Slot(0).GetFeetPosition().y, 800);
    // The groups go by age here. The woman of 1100 in slot 4 has a job but is not counted under
    // bit 2, although RandomFamilyMember does count a working elder there.
    m.MoveGroupTo(700, 900, 2, eGender_Female, &count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(Slot(2).GetFeetPosition().y, 900);
}

TEST_F(VillagerManagerTest, VisitorsComeToTheirOwnSlots) {
    CVillagerManager& m = g_VillagerManager;
    // The second round shows that a maid who comes again replaces the one in slot 35 instead of
    // taking another slot. Draw 199 is the highest the age can get, 380 + 199 = 579, and the draws
    // 99 and 0 settle where she stands.
    for (int round = 0; round < 2; ++round) {
        platform::RandScript({199, 99, 0});
        m.SpawnVisitors(eBehavior_MaidService);
        const CVillager& maid = Slot(CVillagerManager::kMaidSlot);
        EXPECT_TRUE(maid.InUse) << round;
        EXPECT_EQ(maid.SlotIndex, 35);
        EXPECT_EQ(maid.Identity.Gender, eGender_Female);
        EXPECT_EQ(maid.Identity.Outfit, 24);
        EXPECT_EQ(maid.Identity.Age, 579);
        EXPECT_EQ(maid.PosX, 1539);
        EXPECT_EQ(maid.PosY, 1526);
    }
    m.SpawnVisitors(eBehavior_GardeningService);
    EXPECT_EQ(Slot(36).Identity.Gender, eGender_Male);
    EXPECT_EQ(Slot(36).Identity.Outfit, 36);
    // This behaviour brings five visitors at once, filling 30 to 34, and their ages stay within
    // 380 to 579.
    m.SpawnVisitors(326);
    for (int slot = 30; slot <= 34; ++slot) {
        EXPECT_TRUE(Slot(slot).InUse) << slot;
        EXPECT_EQ(Slot(slot).Identity.Outfit, 25);
        EXPECT_GE(Slot(slot).Identity.Age, 380);
        EXPECT_LT(Slot(slot).Identity.Age, 580);
    }
    // Visitors must never use up a family slot, or births and new members would run out of room.
    for (int slot = 0; slot < 30; ++slot) EXPECT_FALSE(Slot(slot).InUse) << slot;
}

TEST_F(VillagerManagerTest, MakersTakeTheFirstFreeSlot) {
    CVillagerManager& m = g_VillagerManager;
    Person(0, eGender_Male, 400);
    // Passing -1 asks for the first free slot, which is 1 here. The twin and the new adult then
    // take 2 and 3 in turn.
    const int slot = m.AddNewVillager(-1, eGender_Female, 360);
    EXPECT_EQ(slot, 1);
    EXPECT_TRUE(Slot(1).InUse);
    EXPECT_EQ(Slot(1).Identity.Gender, eGender_Female);
    EXPECT_EQ(Slot(1).Identity.Age, 360);
    EXPECT_EQ(Slot(1).SlotIndex, 1);
    const int twin = m.AddTwin(Slot(1));
    EXPECT_EQ(twin, 2);
    EXPECT_EQ(Slot(2).Identity.HeadVariant, Slot(1).Identity.HeadVariant);
    EXPECT_EQ(m.AddAdultFrom(Slot(0)), 3);
    // Ages are kept in units, 20 to a year, so this is at least 23 years, or 460 units.
    EXPECT_GE(Slot(3).Identity.Age, 23 * 20);

    // A spirit copy of the dead waves goodbye from a slot of its own.
    Slot(0).Stats.Health = 0;
    const int spirit = m.AddSpiritCopy(Slot(0));
    EXPECT_EQ(spirit, 4);
    // The dead man's record remembers where his copy lives. The copy keeps his name but must carry
    // its own slot number, 4, not his 0.
    EXPECT_EQ(Slot(0).SpiritCopySlot, 4);
    EXPECT_EQ(Slot(4).IsSpiritCopy, 1);
    EXPECT_EQ(Slot(4).SlotIndex, 4);
    EXPECT_STREQ(Slot(4).Identity.Name, "P0");
}

TEST_F(VillagerManagerTest, ActivityPlacesAndTheirGroups) {
    gs->ActivitySlots[9] = 4;
    gs->ActivitySlots[13] = 7;
    gs->ActivitySlots[34] = 2;
    // Both ends of the range are included, so 9 to 13 finds the two at its edges and 10 to 12
    // none. A range beyond the array, as in -5 to 99, is cut to it and finds all three.
    EXPECT_EQ(CountTakenActivitySlots(9, 13), 2);
    EXPECT_EQ(CountTakenActivitySlots(10, 12), 0);
    EXPECT_EQ(CountTakenActivitySlots(-5, 99), 3);
    EXPECT_FALSE(IsActivityGroupFree(9));
    EXPECT_TRUE(IsActivityGroupFree(14));
    EXPECT_FALSE(IsActivityGroupFree(34));
    EXPECT_TRUE(IsActivityGroupFree(1));
    // A false answer means either that a place of the group is taken or that no group has this
    // number, so it does not prove that somebody is there.
    EXPECT_FALSE(IsActivityGroupFree(10));  // no such group
    EXPECT_FALSE(IsActivityGroupFree(0));
}

TEST_F(VillagerManagerTest, BirdsAndCrittersFleeTheFamily) {
    Person(0, eGender_Male, 400);
    const qevPoint feet = g_VillagerManager.Villagers[0].GetFeetPosition();
    // The flock and the critters are global, so they are reset before the test and again at its
    // end to keep other tests unaffected.
    g_BirdFlock = CBirdFlock();
    g_BirdFlock.Active = 1;
    CHouseCritters::DestroyInstance();
    CHouseCritter& near = CHouseCritters::GetInstance()->Critters[0];
    near.X = feet.x + 100;
    near.Y = feet.y - 100;
    near.Mode = eCritter_Resting;
    // The result speaks for the birds: it is false although the critter is driven off, and turns
    // true once a bird takes fright.
    EXPECT_FALSE(g_VillagerManager.ScareAnimalsNearFamily());
    EXPECT_EQ(near.Mode, eCritter_Heading);  // the butterfly near the feet leaves
    // A bird within 150 pixels of the villager's position takes fright.
    CBird& bird = g_BirdFlock.Birds[0];
    bird.Live = 1;
    bird.State = eBird_Grounded;
    bird.X = 1000 + 149;
    bird.Y = 1000;
    EXPECT_TRUE(g_VillagerManager.ScareAnimalsNearFamily());
    EXPECT_EQ(bird.State, eBird_Alarmed);
    CHouseCritters::DestroyInstance();
    g_BirdFlock = CBirdFlock();
}

TEST_F(VillagerManagerTest, DebugLinesOfTheSelectedVillager) {
    g_DebugText.SetPosition(0, 0);
    g_VillagerManager.DrawDebug();
    EXPECT_EQ(g_DebugText.Y, 0);  // nobody selected: no lines
    CVillager& v = Person(3, eGender_Male, 400);
    v.IsSelected = 1;
    v.BodyFrame = 41;
    g_DebugText.SetPosition(0, 0);
    g_VillagerManager.DrawDebug();
    // The text position moves down one line height for each line written, so Y shows that six
    // lines came out.
    EXPECT_EQ(g_DebugText.Y, 6 * CDebugText::kLineHeight);
    EXPECT_STREQ(g_DebugText.GetLastLine(), "Frame: 41");
}

// The household's block: 30 records of 1,980 bytes in slot order.
TEST_F(VillagerManagerTest, HouseholdBlockRoundTripsEveryRecordAtItsSlot) {
    CVillagerManager& m = g_VillagerManager;
    Person(0, eGender_Female, 500);
    Person(7, eGender_Male, 520).MovedOut = 1;
    Slot(7).MovedOutTime = 4444;
    // The record is filled in first and then marked unused, which is how an unborn baby is kept.
    Person(29, eGender_Male, 40, false).InUse = 0;  // a hidden baby keeps its record
    Person(12, eGender_Male, 600).IsSpiritCopy = 1;
    hwBlocks::VillagersBlock block{};
    ASSERT_TRUE(m.Save(block));
    // Each record opens with the in-use and moved-out bytes, the moving time at 4 and the age at
    // 8. Slot 7 starts at 7 * 1980 = 13860, so its age lies at 13868. The last four bytes, at
    // 1976, hold a behaviour number.
    EXPECT_EQ(block[0], 1);
    EXPECT_EQ(block[7 * 1980 + 1], 1);
    EXPECT_EQ(hwBytes::GetU32(block.data(), 7 * 1980 + 4), 4444u);
    EXPECT_EQ(hwBytes::GetI32(block.data(), 7 * 1980 + 8), 520);  // the age
    EXPECT_EQ(block[12 * 1980], 0);                               // a spirit is not saved as in use
    EXPECT_EQ(hwBytes::GetI32(block.data(), 29 * 1980 + 8), 40);
    EXPECT_EQ(hwBytes::GetI32(block.data(), 29 * 1980 + 1976), eBehavior_NumberOf);

    // Copies, not references, because ResetAll wipes the slots before the block is loaded.
    struct Kept {
        CIdentity Identity;
        CVillagerStats Stats;
        CCareer Career;
        uint8_t InUse, MovedOut;
    };
    const int slots[3] = {0, 7, 29};
    Kept before[3];
    for (int k = 0; k < 3; ++k) {
        const CVillager& v = Slot(slots[k]);
        before[k] = Kept{v.Identity, v.Stats, v.Career, v.InUse, v.MovedOut};
    }
    m.ResetAll();
    ASSERT_TRUE(m.Load(block));
    for (int k = 0; k < 3; ++k) {
        const CVillager& v = Slot(slots[k]);
        // Comparing raw bytes catches a lost field without naming each one, and keeps working when
        // a field is added.
        EXPECT_EQ(std::memcmp(&v.Identity, &before[k].Identity, sizeof v.Identity), 0) << slots[k];
        EXPECT_EQ(std::memcmp(&v.Stats, &before[k].Stats, sizeof v.Stats), 0) << slots[k];
        EXPECT_EQ(std::memcmp(&v.Career, &before[k].Career, sizeof v.Career), 0) << slots[k];
        EXPECT_EQ(v.InUse, before[k].InUse);
        EXPECT_EQ(v.MovedOut, before[k].MovedOut);
        EXPECT_EQ(v.SlotIndex, slots[k]);
    }
    EXPECT_EQ(Slot(7).MovedOutTime, 4444u);
    // The spirit copy was written as unused, so its slot comes back empty.
    EXPECT_FALSE(Slot(12).InUse);
    EXPECT_FALSE(Slot(12).IsSpiritCopy);
    // Saving the loaded household again must give the same bytes, which also covers slots and
    // fields not compared above.
    hwBlocks::VillagersBlock again{};
    m.Save(again);
    EXPECT_EQ(again, block);
}

// The whole family record: villagers, the family tree and the expected babies.
TEST_F(VillagerManagerTest, AFamilyWithExpectedBabiesLoadsBackTheSame) {
    CVillager& mother = Person(0, eGender_Female, 500);
    Person(1, eGender_Male, 520);
    Person(3, eGender_Male, 100, false);
    mother.Stats.PregnancyStart = 490;
    mother.Stats.BabyCount = 2;
    std::strcpy(mother.Identity.PartnerName, "Kit");
    g_FamilyTree.AddGenerationFor(Slot(1));
    g_FamilyTree.SetSpouse(Slot(1), mother);
    g_FamilyTree.AddChild(Slot(3));
    // The unborn babies enter the tree before birth, so with the boy in slot 3 the generation has
    // three children.
    for (int slot : {5, 6}) {
        g_FamilyTree.AddChild(Person(slot, eGender_Female, 40, false));
        Slot(slot).InUse = 0;
    }
    gs->ExpectedBabySlots[0] = 5;
    gs->ExpectedBabySlots[1] = 6;
    CBankAccount::SetBalance(777);
    g_TipManager.MarkAllShown(true);  // the tutorial is over: a load hands out no step
    ASSERT_TRUE(gs->Save(1));
    // The tree and the mother are copied now, since NewGame clears the live ones.
    hwBlocks::FamilyTreeBlock tree{};
    g_FamilyTree.Save(tree);
    const CIdentity motherBefore = mother.Identity;
    const CVillagerStats motherStats = mother.Stats;

    gs->NewGame();
    EXPECT_FALSE(Slot(0).InUse);
    EXPECT_EQ(g_FamilyTree.GenerationCount, 0);
    ASSERT_TRUE(gs->Load(1));
    EXPECT_EQ(CBankAccount::GetBalance(), 777.0);  // a founded family: no welcome
    for (int slot : {0, 1, 3}) EXPECT_TRUE(Slot(slot).InUse) << slot;
    // The babies come back hidden but with age and name intact, ready to be shown at birth.
    for (int slot : {5, 6}) {
        EXPECT_FALSE(Slot(slot).InUse) << slot;
        EXPECT_EQ(Slot(slot).Identity.Age, 40);
        EXPECT_STREQ(Slot(slot).Identity.Name, ("P" + std::to_string(slot)).c_str());
    }
    EXPECT_EQ(std::memcmp(&Slot(0).Identity, &motherBefore, sizeof motherBefore), 0);
    EXPECT_EQ(std::memcmp(&Slot(0).Stats, &motherStats, sizeof motherStats), 0);
    EXPECT_EQ(gs->ExpectedBabySlots[0], 5);
    EXPECT_EQ(gs->ExpectedBabySlots[1], 6);
    EXPECT_EQ(gs->ExpectedBabySlots[2], -1);
    // Three villagers are in use and BabyCount adds two. The hidden records themselves are not
    // counted, or the babies would count twice.
    EXPECT_EQ(g_VillagerManager.CountPopulation(), 3 + 2);
    // Slot 2 is the first gap between the people loaded.
    EXPECT_EQ(g_VillagerManager.FindFreeFamilySlot(), 2);
    hwBlocks::FamilyTreeBlock loaded{};
    g_FamilyTree.Save(loaded);
    EXPECT_EQ(loaded, tree);
    EXPECT_EQ(g_FamilyTree.CurrentGeneration()->ChildCount, 3);
}

// A new family's founder enters the tree at its first load, and later loads keep it.
TEST_F(VillagerManagerTest, TheWelcomeEntersTheFounderOnce) {
    Person(0, eGender_Female, 500);
    CBankAccount::SetBalance(3000);
    g_TipManager.MarkAllShown(true);  // the tutorial is over: a load hands out no step
    // The tree is still empty in this save; the load that follows finds no generation and enters
    // the founder as the first.
    ASSERT_TRUE(gs->Save(1));
    ASSERT_TRUE(gs->Load(1));
    ASSERT_EQ(g_FamilyTree.GenerationNumber(), 1);
    EXPECT_STREQ(g_FamilyTree.CurrentGeneration()->PartnerA.Name, "P0");
    // The load replaces the 3000 with a welcome sum of at least 50 and below 190.
    const double welcomed = CBankAccount::GetBalance();
    EXPECT_GE(welcomed, 50.0);
    EXPECT_LT(welcomed, 190.0);
    // Its kitchen job: the tip points there.
    const CTipManager::Entry& work = g_TipManager.GetEntry(2135);
    EXPECT_EQ(work.Flags, 1);
    EXPECT_EQ(work.ArrowKind, 1);
    EXPECT_EQ(work.ArrowX, 1305);
    EXPECT_EQ(work.ArrowY, 1138);
    EXPECT_EQ(work.InWorld, 1);
    EXPECT_EQ(work.CameraX, 1012);
    EXPECT_EQ(work.CameraY, 986);
    ASSERT_TRUE(gs->Save(1));
    // This balance lies far outside the range of the welcome sum, so a second welcome would show
    // at once. The generation number staying at 1 shows that the founder is not entered again.
    CBankAccount::SetBalance(4321);
    ASSERT_TRUE(gs->Save(1));
    ASSERT_TRUE(gs->Load(1));
    EXPECT_EQ(CBankAccount::GetBalance(), 4321.0);
    EXPECT_EQ(g_FamilyTree.GenerationNumber(), 1);
}
