// The behaviours the household's operations start and the plans they drop: group starts,
// switches, visitors, the wake, mating attempts and moving out. They need the real plan
// queue and behaviour starts; until those are in the build the tests are skipped.
#include "villagers/HouseholdFixture.h"
#include "villagers/eBehavior.h"

namespace {

// Whether plans queue steps and started behaviours are recorded (their stand-ins do neither).
bool PlansAndBehavioursWork() {
    // Static storage keeps a plan of up to 400 steps of 60 bytes off the stack. It also means the
    // probe carries its state from one call to the next, so each check has to start by resetting
    // what it reads.
    static CVillager probe;
    probe.SlotIndex = CVillagerManager::kGardenerSlot;  // a visitor: no house emergency reaction
    probe.Plan.Init(&probe);
    probe.Plan.AddIdle(1, 0);
    const bool plans = !probe.Plan.IsEmpty();
    // Removes the idle step so that the behaviour starts on an empty plan.
    probe.Plan.Steps[0] = CPlanStep{};
    // Without this reset, the behaviour left by an earlier call would pass for a successful start.
    probe.CurrentBehavior = 0;
    probe.StartBehavior(eBehavior_Celebrating, nullptr);
    const bool behaviours = probe.CurrentBehavior == eBehavior_Celebrating;
    // Leaves the plan empty for the next call, where a leftover step would make the queue check
    // pass by itself.
    probe.Plan.Steps[0] = CPlanStep{};
    return plans && behaviours;
}

}  // namespace

class HouseholdBehaviourTest : public HouseholdTest {
protected:
    void SetUp() override {
        // The fixture is set up before the probe runs. A skip raised in SetUp keeps the test body
        // from running.
        HouseholdTest::SetUp();
        if (!PlansAndBehavioursWork()) GTEST_SKIP() << "plan queue and behaviour starts not in the build yet";
    }
    // A present adult with one idle step queued, last doing `behavior`.
    static CVillager& Busy(int slot, int gender, int age, int behavior) {
        // Blanking step 0 first leaves exactly one idle step. The behaviour is written directly,
        // not started, so no steps of its own join the plan.
        CVillager& v = Person(slot, gender, age);
        v.Plan.Steps[0] = CPlanStep{};
        v.Plan.AddIdle(30, 0);
        v.CurrentBehavior = behavior;
        return v;
    }
};

// Two men over 300 qualify and the woman does not. A minimum of 3 therefore changes nobody and
// leaves the plans alone, while a minimum of 2 starts both men.
TEST_F(HouseholdBehaviourTest, GroupStartsNeedTheirMinimumCount) {
    CVillagerManager& m = g_VillagerManager;
    Busy(0, eGender_Male, 400, 50);
    Busy(1, eGender_Male, 500, 50);
    Busy(2, eGender_Female, 500, 50);
    m.GroupStartBehavior(eBehavior_Celebrating, 300, CVillagerManager::kNoAgeBound, eGender_Male, nullptr, 3);
    for (int slot : {0, 1, 2}) {
        EXPECT_EQ(Slot(slot).CurrentBehavior, 50) << slot;
        EXPECT_FALSE(Slot(slot).Plan.IsEmpty()) << slot;
    }
    m.GroupStartBehavior(eBehavior_Celebrating, 300, CVillagerManager::kNoAgeBound, eGender_Male, nullptr, 2);
    EXPECT_EQ(Slot(0).CurrentBehavior, eBehavior_Celebrating);
    EXPECT_EQ(Slot(1).CurrentBehavior, eBehavior_Celebrating);
    EXPECT_EQ(Slot(2).CurrentBehavior, 50);
}

// A new behaviour of 0 means none here, although eBehavior_CaringForBaby also has the value 0. The
// plan is dropped, CurrentBehavior keeps 60, and the villager doing 61 is left alone.
TEST_F(HouseholdBehaviourTest, ASwitchToNothingOnlyStopsThem) {
    CVillagerManager& m = g_VillagerManager;
    CVillager& a = Busy(0, eGender_Male, 400, 60);
    CVillager& b = Busy(1, eGender_Female, 400, 61);
    m.SwitchBehavior(60, 0);
    EXPECT_TRUE(a.Plan.IsEmpty());
    EXPECT_EQ(a.CurrentBehavior, 60);
    EXPECT_FALSE(b.Plan.IsEmpty());
    m.SwitchBehavior(61, eBehavior_RunAway);
    EXPECT_EQ(b.CurrentBehavior, eBehavior_RunAway);
}

// All three do behaviour 70. The girl is passed over for the prop in her hands, the third for her
// age of 281.
TEST_F(HouseholdBehaviourTest, ChildrenWithoutAPropStartTogether) {
    CVillager& playing = Busy(0, eGender_Male, 200, 70);
    CVillager& carrying = Busy(1, eGender_Female, 200, 70);
    carrying.Prop = 5;
    CVillager& grown = Busy(2, eGender_Female, 281, 70);
    g_VillagerManager.ChildrenStartBehavior(eBehavior_Celebrating);
    EXPECT_EQ(playing.CurrentBehavior, eBehavior_Celebrating);
    EXPECT_EQ(carrying.CurrentBehavior, 70);
    EXPECT_EQ(grown.CurrentBehavior, 70);
}

TEST_F(HouseholdBehaviourTest, VisitorsStartTheirService) {
    g_VillagerManager.SpawnVisitors(eBehavior_GardeningService);
    EXPECT_EQ(Slot(CVillagerManager::kGardenerSlot).CurrentBehavior, eBehavior_GardeningService);
}

TEST_F(HouseholdBehaviourTest, TheDeadLieInReposeAndTheFamilyMourns) {
    CVillager& mourner = Busy(0, eGender_Male, 400, 50);
    CVillager& dead = Busy(1, eGender_Female, 400, 50);
    // Health goes to 0 first, since LayInWake works on a villager who is already dead. Its first
    // argument is the dead villager's slot, here 1.
    dead.Stats.SetHealth(0, eDeathCause_OldAge);
    g_VillagerManager.LayInWake(1, 0);
    EXPECT_EQ(mourner.CurrentBehavior, eBehavior_MournDead);
    EXPECT_EQ(dead.CurrentBehavior, eBehavior_LieInWake);
}

TEST_F(HouseholdBehaviourTest, MatingAttemptsEndInArguingShakingHeadsOrTheCouch) {
    CVillager& woman = Busy(0, eGender_Female, 400, 50);
    // Each attempt changes the man's behaviour and plan, so he is rebuilt in slot 1 every time. He
    // stands exactly where the woman is, with a pose step instead of the idle one, and both get
    // the same wish for children.
    auto partner = [&]() -> CVillager& {
        CVillager& man = Busy(1, eGender_Male, 420, 50);
        man.PosX = woman.PosX;
        man.PosY = woman.PosY;
        man.Plan.Steps[0].Opcode = ePlanStep_Pose;
        for (CVillager* v : {&woman, &man}) v->Stats.SetWantsKids(99);
        return man;
    };
    CVillager& man = partner();
    // Two of the same gender end up arguing; no draws are scripted for this case.
    man.Identity.Gender = eGender_Female;
    woman.TryMating();
    EXPECT_EQ(woman.CurrentBehavior, eBehavior_Arguing);
    EXPECT_EQ(man.CurrentBehavior, eBehavior_Arguing);

    partner();
    // The same two draws are used with and without the furniture below, so its presence alone
    // decides between shaking heads and going in.
    platform::RandScript({0, 114});
    woman.TryMating();
    EXPECT_EQ(woman.CurrentBehavior, eBehavior_ShakingHead);
    EXPECT_EQ(man.CurrentBehavior, eBehavior_ShakingHead);

    // Two cells side by side that differ only in the last number, 18 and 19. Both footprints of
    // prop 433 are set to this shape before it is placed.
    CFootprint bed = Footprint(2, 1, Word(true, 7, 18));
    bed.Cells[1] = Word(true, 7, 19);
    GiveFootprint(433, bed, bed);
    Place(433, 1200, 1100);
    partner();
    platform::RandScript({0, 114});
    woman.TryMating();
    EXPECT_EQ(woman.CurrentBehavior, eBehavior_GoInHouse);
    EXPECT_EQ(man.CurrentBehavior, eBehavior_GoInHouse);
    // Empties every villager's plan so that no started steps are left when the test ends.
    for (CVillager& v : g_VillagerManager.Villagers) v.Plan.Steps[0] = CPlanStep{};
}

TEST_F(HouseholdBehaviourTest, MovingOutDropsThePlan) {
    CVillager& v = Busy(0, eGender_Female, 379, 50);
    // Person gives villagers a career, so it is removed to leave her without one when AgeFamily
    // looks at her.
    v.Career.Clear();
    // Puts the last ageing 600 seconds back, enough for a single AgeFamily call to move out a
    // villager aged 379.
    v.Stats.AgingStamp = Now() - 600;
    g_VillagerManager.AgeFamily(false);
    EXPECT_TRUE(v.MovedOut);
    EXPECT_TRUE(v.Plan.IsEmpty());
}
