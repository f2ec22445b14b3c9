// Ageing in real time with its caps, moving out, the freeing of the dead, the life step's
// rolls, births, the wake and the catch-up.
#include "core/CPopulationTracker.h"
#include "villagers/HouseholdFixture.h"
#include "villagers/eBehavior.h"

class AgeingTest : public HouseholdTest {
protected:
    // A living adult without a career in slot 0 whose last ageing step was `seconds` ago.
    CVillager& Absent(uint32_t seconds, int age = 400) {
        CVillager& v = Person(0, eGender_Male, age, false);
        v.Stats.AgingStamp = Now() - seconds;
        return v;
    }
};

struct AbsenceCase {
    const char* name;
    int speed;
    uint32_t absent;
    bool forced;
    int units;
    uint32_t banked;
};

class AbsenceTest : public AgeingTest, public ::testing::WithParamInterface<AbsenceCase> {};

TEST_P(AbsenceTest, AgesByTheSpeedWithinTheCaps) {
    const AbsenceCase& c = GetParam();
    gs->TimeSpeed = c.speed;
    CVillager& v = Absent(c.absent, 900);  // old enough not to move out
    g_VillagerManager.AgeFamily(c.forced);
    EXPECT_EQ(v.Identity.Age, 900 + c.units);
    EXPECT_EQ(v.Stats.AgingSeconds, c.banked);
    EXPECT_EQ(v.Stats.AgingStamp, Now());
}

INSTANTIATE_TEST_SUITE_P(Speeds, AbsenceTest,
                         ::testing::Values(AbsenceCase{"TenMinutes", 10, 600, false, 1, 0},
                                           AbsenceCase{"AlmostAUnit", 10, 599, false, 0, 599},
                                           AbsenceCase{"TwentyHoursForced", 10, 72000, true, 120, 0},
                                           AbsenceCase{"TwentyHours", 10, 72000, false, 51, 400},
                                           // A longer absence keeps the speed's cap too (the ruling).
                                           AbsenceCase{"ThreeDays", 10, 259200, false, 51, 400},
                                           AbsenceCase{"ThreeDaysForced", 10, 259200, true, 144, 0},
                                           AbsenceCase{"HalfSpeed", 5, 72000, false, 127, 100},
                                           AbsenceCase{"DoubleSpeed", 20, 72000, false, 19, 1000},
                                           AbsenceCase{"SlowSpeed", 30, 72000, false, 17, 400},
                                           AbsenceCase{"Stopped", 999, 72000, true, 0, 0},
                                           AbsenceCase{"StoppedFromDouble", 1019, 72000, false, 0, 0}),
                         [](const ::testing::TestParamInfo<AbsenceCase>& p) { return p.param.name; });

TEST_F(AgeingTest, BankedSecondsCarryOverAndAStoppedClockDiscardsThem) {
    CVillager& v = Absent(300);
    g_VillagerManager.AgeFamily(false);
    EXPECT_EQ(v.Stats.AgingSeconds, 300u);
    Advance(400);
    g_VillagerManager.AgeFamily(false);
    EXPECT_EQ(v.Identity.Age, 401);
    EXPECT_EQ(v.Stats.AgingSeconds, 100u);
    gs->TimeSpeed = 1009;
    Advance(5000);
    g_VillagerManager.AgeFamily(true);
    EXPECT_EQ(v.Identity.Age, 401);
    EXPECT_EQ(v.Stats.AgingSeconds, 0u);
}

TEST_F(AgeingTest, AClockSetBackAgesNobody) {
    CVillager& v = Absent(0);
    v.Stats.AgingStamp = Now() + 5000;
    v.Stats.AgingSeconds = 20;
    g_VillagerManager.AgeFamily(true);
    EXPECT_EQ(v.Stats.AgingStamp, Now());
    EXPECT_EQ(v.Stats.AgingSeconds, 20u);
    EXPECT_EQ(v.Identity.Age, 400);
}

// The computer's clock set back a day restarts the persistent clock from 0; the family
// still ages on from there, and a villager made at that moment ages too.
TEST_F(AgeingTest, AClockSetBackOnceStopsNobodyAgeingForGood) {
    CVillager& v = Absent(0, 900);
    CVillager& dead = Person(1, eGender_Female, 900, false);
    dead.Stats.SetHealth(0, eDeathCause_Illness);
    SetPersistent(-86400);  // a day before the base time
    ASSERT_EQ(Now(), 0u);   // the clock restarted
    g_VillagerManager.AgeFamily(false);
    EXPECT_NE(v.Stats.AgingStamp, 0u);
    EXPECT_EQ(v.Identity.Age, 900);
    CVillager& born = Person(2, eGender_Male, 900, false);  // its stamp: now, 0
    EXPECT_NE(born.Stats.AgingStamp, 0u);
    Advance(6000);
    g_VillagerManager.AgeFamily(false);
    EXPECT_EQ(v.Identity.Age, 909);  // one second went to the restart
    EXPECT_EQ(born.Identity.Age, 909);
    // The dead count their 240 units from the restart, not from a stamp in the future.
    Advance(240 * 600);
    g_VillagerManager.AgeFamily(false);
    EXPECT_FALSE(dead.InUse);
}

TEST_F(AgeingTest, OnlyThePresentLivingAge) {
    CVillager& away = Absent(6000);
    away.MovedOut = 1;
    CVillager& still = Person(1, eGender_Female, 400);
    still.Stats.AgingStamp = 0;  // does not age
    still.Stats.AgingSeconds = 5000;
    g_VillagerManager.AgeFamily(true);
    EXPECT_EQ(away.Identity.Age, 400);
    EXPECT_EQ(still.Identity.Age, 400);
    EXPECT_EQ(still.Stats.AgingSeconds, 5000u);
}

TEST_F(AgeingTest, WithoutACareerAHouseholdMemberMovesOutAt380) {
    CVillager& leaving = Person(4, eGender_Female, 379, false);
    leaving.Stats.AgingStamp = Now() - 600;
    CVillager& working = Person(5, eGender_Male, 379);
    working.Stats.AgingStamp = Now() - 600;
    CVillager& older = Person(6, eGender_Male, 380, false);
    older.Stats.AgingStamp = Now() - 600;
    g_VillagerManager.AgeFamily(false);
    EXPECT_EQ(leaving.Identity.Age, 380);
    EXPECT_TRUE(leaving.MovedOut);
    EXPECT_EQ(leaving.MovedOutTime, CGameClock::Now());
    EXPECT_FALSE(working.MovedOut);
    EXPECT_FALSE(older.MovedOut);  // it was 380 already
    EXPECT_EQ(gs->Notifications[0].Kind, 5u);
    EXPECT_EQ(gs->Notifications[0].Villager, 4);
    EXPECT_STREQ(gs->Notifications[0].Name, "P4");
    EXPECT_EQ(gs->Notifications[1].Kind, 0u);
    EXPECT_GT(gs->NextAwayLetter, Now());
    EXPECT_EQ(g_VillagerManager.RandomMovedOutAdult(), &leaving);
}

TEST_F(AgeingTest, TheOldestAgeOfTheFamilyIsKept) {
    CFamilyStats::Words[0][CFamilyStats::eWord_OldestAgeYears] = 30;
    Absent(6000, 590);
    g_VillagerManager.AgeFamily(false);
    EXPECT_EQ(CFamilyStats::Words[0][CFamilyStats::eWord_OldestAgeYears], 30);  // 600 units: 30 years
    Absent(600, 619);
    g_VillagerManager.AgeFamily(false);
    EXPECT_EQ(CFamilyStats::Words[0][CFamilyStats::eWord_OldestAgeYears], 31);
}

TEST_F(AgeingTest, TheDeadAreFreed240UnitsAfterTheirLastAgeingStep) {
    g_FamilyTree.AddGenerationFor(Person(0, eGender_Male, 500));
    g_FamilyTree.SetSpouse(Slot(0), Person(1, eGender_Female, 500));
    CVillager& dead = Slot(1);
    dead.Stats.SetHealth(0, eDeathCause_Illness);
    dead.Stats.AgingStamp = Now() - (240 * 600 - 1);
    g_VillagerManager.SelectSlot(1);
    g_VillagerManager.AgeFamily(false);
    EXPECT_TRUE(dead.InUse);
    Advance(1);
    g_VillagerManager.AgeFamily(false);
    EXPECT_FALSE(dead.InUse);
    EXPECT_FALSE(dead.IsSelected);
    EXPECT_EQ(gs->SelectedVillager, -1);
    EXPECT_FALSE(g_FamilyTree.CurrentGeneration()->PartnerB.Present);  // gone from the tree
    EXPECT_TRUE(Slot(0).InUse);
}

// One life step of a villager whose unit p takes none of the every-second, -third or
// -fourth unit rules, so that only the rolls of the step itself are drawn.
struct StepCase {
    const char* name;
    int age;  // p = age - 1
    int health;
    int nameIndex;
    int food;
    bool sick;
    std::vector<int> rolls;
    int expectedHealth;
};

class LifeStepRollTest : public AgeingTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(LifeStepRollTest, HealthFollowsFoodIllnessAndAge) {
    const StepCase& c = GetParam();
    CVillager& v = Person(0, eGender_Male, c.age, false);
    v.Stats.ProcessedAge = c.age - 1;
    v.Stats.SetHealth(c.health, eDeathCause_None);
    v.Identity.NameIndex = c.nameIndex;
    if (c.sick) {
        v.Stats.Symptoms[eSymptom_Cough] = 1;
        v.Stats.SymptomEnds[eSymptom_Cough] = Now() + 36000;
    }
    CPantry::FoodUnits = c.food;
    platform::RandScript(c.rolls);
    g_VillagerManager.RunLifeSteps();
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    EXPECT_EQ(v.Stats.Health, c.expectedHealth);
    EXPECT_EQ(v.Stats.ProcessedAge, c.age);
}

INSTANTIATE_TEST_SUITE_P(Rolls, LifeStepRollTest,
                         ::testing::Values(
                             // No food: a roll below 30 and one of 75 or less each cost a point.
                             StepCase{"StarvingBoth", 402, 50, 2, 0, false, {29, 75}, 48},
                             StepCase{"StarvingOnce", 402, 50, 2, 0, false, {30, 75}, 49},
                             StepCase{"StarvingNot", 402, 50, 2, 0, false, {30, 76}, 50},
                             StepCase{"StarvingMultipleOfSix", 402, 50, 6, 0, false, {30, 99}, 49},
                             // Weak with an odd name number: a point back with a roll of 30 or less.
                             StepCase{"WeakOddGetsAPointBack", 402, 20, 3, 0, false, {30, 99, 30}, 21},
                             StepCase{"WeakOddNoLuck", 402, 20, 3, 0, false, {30, 99, 31}, 20},
                             StepCase{"WeakEvenNoRoll", 402, 20, 4, 0, false, {30, 99}, 20},
                             // Food on a small stock: eating is a coin toss, a failed one may cost a point.
                             StepCase{"SmallStockEats", 402, 50, 2, 40, false, {49, 99}, 50},
                             StepCase{"SmallStockHungry", 402, 50, 2, 40, false, {50, 29, 99}, 49},
                             // Fed and well: a point of healing, for an elder only one time in five.
                             StepCase{"Heals", 402, 50, 2, 100, false, {49}, 51},
                             StepCase{"NoHealing", 402, 50, 2, 100, false, {50}, 50},
                             StepCase{"ElderHeals", 1104, 50, 2, 100, false, {49, 19}, 51},
                             StepCase{"ElderDoesNot", 1104, 50, 2, 100, false, {49, 20}, 50},
                             // Illness costs a point with a roll of 60 or less; below 21 health a second roll.
                             StepCase{"SickLoses", 402, 50, 2, 100, true, {60}, 49},
                             StepCase{"SickHolds", 402, 50, 2, 100, true, {61}, 50},
                             StepCase{"SickWeakLoses", 402, 20, 2, 100, true, {60, 30}, 19},
                             StepCase{"SickWeakHolds", 402, 20, 2, 100, true, {60, 31}, 20}),
                         [](const ::testing::TestParamInfo<StepCase>& p) { return p.param.name; });

// Old age: at a birthday p past 1100 + 20 x food groups, a roll below 10 per year past.
struct OldAgeCase {
    const char* name;
    int p;
    int foodGroups;
    std::vector<int> rolls;  // the healing roll, then the old-age roll when there is one
    bool dies;
};

class OldAgeTest : public AgeingTest, public ::testing::WithParamInterface<OldAgeCase> {};

TEST_P(OldAgeTest, BirthdaysCarryARisingRisk) {
    const OldAgeCase& c = GetParam();
    CVillager& v = Person(0, eGender_Male, c.p + 1, false);
    v.Stats.ProcessedAge = c.p;
    for (int g = 0; g < c.foodGroups; ++g) {
        v.Stats.FoodGroups[g] = 1;
        v.Stats.FoodGroupEnds[g] = Now() + 1000;
    }
    CPantry::FoodUnits = 100;
    platform::RandScript(c.rolls);
    g_VillagerManager.RunLifeSteps();
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    EXPECT_EQ(v.Stats.Health == 0, c.dies);
    if (c.dies) {
        EXPECT_EQ(v.Stats.DeathCause, eDeathCause_OldAge);
    }
}

INSTANTIATE_TEST_SUITE_P(Birthdays, OldAgeTest,
                         ::testing::Values(OldAgeCase{"FiftySixDies", 1120, 0, {99, 9}, true},
                                           OldAgeCase{"FiftySixLives", 1120, 0, {99, 10}, false},
                                           OldAgeCase{"FiftyNineDies", 1180, 0, {99, 39}, true},
                                           OldAgeCase{"FiftyNineLives", 1180, 0, {99, 40}, false},
                                           // With all four food groups the risk starts at 60.
                                           OldAgeCase{"FiftyNineWellFed", 1180, 4, {99}, false}),
                         [](const ::testing::TestParamInfo<OldAgeCase>& p) { return p.param.name; });

TEST_F(AgeingTest, EatingTakesFromThePantryAndTheDeliveryTopsItUp) {
    CVillager& v = Person(0, eGender_Male, 402, false);
    v.Stats.ProcessedAge = 401;
    v.Stats.SetHunger(60);
    CPantry::FoodUnits = 1000;
    platform::RandScript({75, 99});
    g_VillagerManager.RunLifeSteps();
    EXPECT_EQ(CPantry::FoodUnits, 994);  // a meal, and a second helping of a big stock
    EXPECT_EQ(v.Stats.Hunger, 57);

    CPantry::StartDelivery();
    CPantry::FoodUnits = 62;
    v.Stats.ProcessedAge = 407;
    v.Identity.Age = 408;
    platform::RandScript({99});
    g_VillagerManager.RunLifeSteps();
    EXPECT_EQ(CPantry::FoodUnits, 59 + 60);
    EXPECT_EQ(v.Stats.Hunger, 54);
}

TEST_F(AgeingTest, ALifeStepPaysAQuarterOfTheSalaryEveryThirdUnit) {
    CVillager& v = Person(0, eGender_Male, 400);
    v.Stats.ProcessedAge = 397;  // units 397, 398 and 399
    ASSERT_GT(v.Career.Salary, 0);
    // No work cycles (they may pay too): only the salary counts here.
    for (int work : {eBehavior_KitchenCareer, eBehavior_WorkingInOffice, eBehavior_BusyInWorkshop})
        v.BehaviorParams[work].Weight = 0;
    const double before = CBankAccount::GetBalance();
    g_VillagerManager.RunLifeSteps();
    EXPECT_EQ(v.Stats.ProcessedAge, 400);
    EXPECT_NEAR(CBankAccount::GetBalance() - before, double(float(v.Career.Salary * 6) / 24.0f), 0.01);
}

TEST_F(AgeingTest, AgeGoalsCountAtEveryStep) {
    CVillager& v = Person(0, eGender_Male, 702, false);
    v.Stats.ProcessedAge = 701;
    g_VillagerManager.RunLifeSteps();
    EXPECT_TRUE(CGoalTracker::IsUnlocked(85));
    EXPECT_FALSE(CGoalTracker::IsUnlocked(86));
}

TEST_F(AgeingTest, BabiesAreBorn21UnitsAfterTheConception) {
    CVillager& mother = Person(0, eGender_Female, 421);
    mother.Stats.ProcessedAge = 420;
    mother.Stats.PregnancyStart = 400;
    mother.Stats.BabyCount = 2;
    mother.Stats.SetWantsKids(99);
    Person(1, eGender_Male, 430).Stats.SetWantsKids(99);
    for (int slot : {10, 11}) Person(slot, eGender_Male, 40, false).InUse = 0;
    gs->ExpectedBabySlots[0] = 10;
    gs->ExpectedBabySlots[1] = 11;
    g_VillagerManager.RunLifeSteps();
    EXPECT_FALSE(Slot(10).InUse);  // unit 420 is only the 20th after it
    EXPECT_EQ(mother.Stats.PregnancyStart, 400);

    mother.Identity.Age = 422;  // unit 421, her last pending one
    g_VillagerManager.RunLifeSteps();
    for (int slot : {10, 11}) {
        const CVillager& baby = Slot(slot);
        EXPECT_TRUE(baby.InUse) << slot;
        EXPECT_GE(baby.PosX, 1392);
        EXPECT_LT(baby.PosX, 1392 + 64);
        EXPECT_GE(baby.PosY, 1110);
        EXPECT_LT(baby.PosY, 1110 + 64);
        EXPECT_EQ(baby.Stats.AgingStamp, Now() - 600);  // born a unit ago
    }
    for (int32_t slot : gs->ExpectedBabySlots) EXPECT_EQ(slot, -1);
    EXPECT_EQ(mother.Stats.PregnancyStart, 0);
    EXPECT_EQ(mother.Stats.BabyCount, 0);
    EXPECT_EQ(mother.Prop, -1);
    EXPECT_EQ(gs->ConceptionGate, Now() + 600);  // two parents who want many more
}

TEST_F(AgeingTest, ABirthDuringALongerCatchUpLeavesNoCoolDown) {
    CVillager& mother = Person(0, eGender_Female, 430);
    mother.Stats.ProcessedAge = 420;
    mother.Stats.PregnancyStart = 400;
    mother.Stats.BabyCount = 1;
    Person(1, eGender_Male, 430);
    Person(10, eGender_Male, 40, false).InUse = 0;
    gs->ExpectedBabySlots[0] = 10;
    g_VillagerManager.RunLifeSteps();
    EXPECT_TRUE(Slot(10).InUse);
    EXPECT_EQ(Slot(10).Stats.AgingStamp, Now() - (430 - 421) * 600);
    EXPECT_EQ(gs->ConceptionGate, 1u);
}

TEST_F(AgeingTest, TheFirstDeathOfABatchGathersTheFamily) {
    CVillager& mourner = Person(0, eGender_Male, 400);
    Person(1, eGender_Female, 400).Stats.SetHealth(0, eDeathCause_OldAge);
    Person(2, eGender_Female, 400).Stats.SetHealth(0, eDeathCause_OldAge);
    mourner.IsSelected = 1;
    g_VillagerManager.LayInWake(1, 0);
    CVillagerManager& m = g_VillagerManager;
    EXPECT_EQ(m.WakePoint.x, 1590);
    EXPECT_EQ(m.WakePoint.y, 1028);
    EXPECT_EQ(m.WakeDirection, 0);
    EXPECT_NEAR(m.WakeFreeSpot.x, 1690, 15);
    EXPECT_NEAR(m.WakeFreeSpot.y, 1078, 15);
    EXPECT_EQ(mourner.GetFeetPosition().x, m.WakeFreeSpot.x);
    EXPECT_EQ(mourner.GetFeetPosition().y, m.WakeFreeSpot.y);
    EXPECT_FALSE(mourner.IsSelected);
    EXPECT_TRUE(g_Camera.Moving);
    EXPECT_EQ(g_Camera.ScrollX, 0);  // the view moves there smoothly

    mourner.SetFeetPosition(400, 400);
    g_VillagerManager.LayInWake(2, 1);
    EXPECT_EQ(mourner.GetFeetPosition().x, 400);  // only the first gathers them
}

TEST_F(AgeingTest, TheDeadLieInReposeOnTheNearestCouch) {
    // A couch of one cell offering zone 18, so that its spot is that cell; turned to direction 1.
    GiveFootprint(433, Footprint(1, 1, Word(true, 7, 18)), Footprint(1, 1, Word(true, 7, 18)));
    Place(433, 1500, 1000, 1);
    Person(0, eGender_Male, 400);
    Person(1, eGender_Female, 400).Stats.SetHealth(0, eDeathCause_OldAge);
    CObjectSpot spot;
    ASSERT_TRUE(CHouseObjects::FindObjectForAction(18, 1590, 1028, spot, true, 0));
    g_VillagerManager.LayInWake(1, 0);
    EXPECT_EQ(g_VillagerManager.WakeFreeSpot.x, spot.X);
    EXPECT_EQ(g_VillagerManager.WakeFreeSpot.y, spot.Y);
    EXPECT_EQ(g_VillagerManager.WakeDirection, 3);
}

TEST_F(AgeingTest, CatchUpSendsTheDeadToTheirWakeAndTheSpiritsAway) {
    CVillager& mourner = Person(0, eGender_Male, 400);
    CVillager& dead = Person(1, eGender_Female, 400);
    dead.Stats.SetHealth(0, eDeathCause_Illness);
    dead.SpiritCopySlot = 2;
    CVillager& spirit = Person(2, eGender_Female, 400);
    spirit.Stats.SetHealth(0, eDeathCause_Illness);
    spirit.IsSpiritCopy = 1;
    g_VillagerManager.CatchUpAll();
    // The old spirit is sent away. No animations are loaded here, so the repose ends at
    // once and the wake's spirit step makes a fresh copy of the dead in the freed slot.
    ASSERT_TRUE(spirit.InUse);
    EXPECT_STREQ(spirit.Identity.Name, "P1") << "slot 2 holds a copy of the dead, not the old spirit";
    EXPECT_EQ(spirit.CurrentBehavior, eBehavior_WaveGoodbye);
    EXPECT_EQ(dead.SpiritCopySlot, 2);
    EXPECT_TRUE(dead.InUse);
    EXPECT_EQ(mourner.GetFeetPosition().x, g_VillagerManager.WakeFreeSpot.x);
}

TEST_F(AgeingTest, TheLifeClockAgesStepsAndRecordsTheLargestFamily) {
    CVillager& v = Absent(1800, 900);
    Person(1, eGender_Female, 900).Stats.AgingStamp = Now() - 1800;
    CFamilyStats::Words[0][CFamilyStats::eWord_LargestPopulation] = 1;
    CPopulationTracker::GetInstance()->Update();
    EXPECT_EQ(v.Identity.Age, 903);
    EXPECT_EQ(v.Stats.ProcessedAge, 903);
    EXPECT_EQ(CFamilyStats::Words[0][CFamilyStats::eWord_LargestPopulation], 2);
    EXPECT_EQ(gs->LastLifeClockUpdate, Now());
    CPopulationTracker::DestroyInstance();
}
