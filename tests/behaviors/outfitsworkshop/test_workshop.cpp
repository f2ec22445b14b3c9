// Career work in the workshop: the bench, the opening, the focus roll and both roads, the
// six tasks and the tour of the owned machines, draw by draw in the generated house.
#include "OutfitsWorkshopFixture.h"
#include "core/eSound.h"
#include "ui/CTipManager.h"

namespace {

constexpr float kSlow = 0.02f;

class OutfitsWorkshopCareerTest : public OutfitsWorkshopTest {
protected:
    void SetUp() override {
        OutfitsWorkshopTest::SetUp();
        g_TipManager.Reset();
    }
    void TearDown() override {
        g_TipManager.Reset();
        OutfitsWorkshopTest::TearDown();
    }

    static bool TipRequested(int tip) {
        for (int i = 0; i < CTipManager::kQueueSize; ++i)
            if (g_TipManager.GetRequest(i).Scene != -1 && g_TipManager.GetRequest(i).Tip == tip) return true;
        return false;
    }

    void Work(int a, int draw) { Expect().AddWork(Range(a, draw)); }
    void Idle(int a, int draw, int pose) { Expect().AddIdle(Range(a, draw), pose); }
    void Anim(int a, int draw, const char* name) { ExpectAnim(Range(a, draw), name, kSlow); }
    void Hmm(bool female) { ExpectSound(female ? eSound_HmmFemale2 : eSound_HmmMale3); }
    void Page() { ExpectSound(eSound_PageTurn); }
    void Rummage() { ExpectSound(eSound_Runmaging); }
    void Switch() { ExpectSound(eSound_ButtonSwitch); }
    void Dust(int dx, int dy) { Expect().AddEffectOnSelfDefault(5, dx, dy); }
    void Materials() { Expect().AddWalkTo(1219, 1688, 200, 0); }

    // The look at the plans, with or without the extra hum.
    void Opening(bool female, int claim, bool hum) {
        if (claim >= 0) Expect().AddClaimSlot(claim);
        ExpectZone(67, 1);
        Work(1, 1);
        Page();
        Work(1, 0);
        Expect().AddHouseStateOn(51);
        Page();
        Anim(2, 1, "FaceWest");
        Hmm(female);
        Page();
        Idle(1, 1, 13);
        Anim(2, 0, "StandNWHeadMove");
        Page();
        Draw(hum ? 49 : 50);
        if (hum) {
            Idle(1, 0, 13);
            Hmm(female);
        }
        Anim(2, 1, "StandStillNW");
    }
    // The shelf, carrying the materials to the bench; then the search of the shelf.
    void ShelfCarrying() {
        Draw(49);
        ExpectZone(63, 2);
        Expect().AddBend(1, 0);
        Rummage();
        Work(1, 1);
        Expect().AddSetProp(43);
        Materials();
        Idle(1, 0, 13);
        Expect().AddHouseStateOn(52);
        Work(1, 1);
        Expect().AddClearProp();
        Rummage();
        Work(2, 0);
    }
    void Tidying(bool hops) {
        ExpectZone(64, 0);
        Work(1, 1);
        Expect().AddBend(1, 0);
        Rummage();
        Work(1, 0);
        Expect().AddHouseStateOff(52);
        ExpectZone(67, 2);
        Page();
        Expect().AddBend(1, 0);
        Work(1, 1);
        Expect().AddHouseStateOff(51);
        Expect().AddCareerWork();
        Expect().AddReleaseSlots();
        Draw(hops ? 50 : 49);
        if (hops)
            for (int i = 0; i < 3; ++i) Expect().AddHop(-1);
        else
            ExpectAnim(4, "Dance");
        Expect().AddGrimeUp(1);
        Expect().AddEnergyDown(2);
        Expect().AddHungerUp(1);
        Expect().AddReleaseSlots();
    }
    // Task 1: the plans again.
    void PlansTask(bool female) {
        Draw(1);
        ExpectZone(67, 0);
        Work(1, 0);
        Page();
        Work(1, 1);
        Expect().AddHouseStateOn(51);
        Page();
        Work(1, 0);
        Hmm(female);
        Page();
    }
    void Lathe() {
        Expect().AddWalkTo(1089, 1763, 200, 0);
        Idle(1, 1, 13);
        Switch();
        ExpectZone(5, 0);
        Anim(5, 4, "Sit In Chair NW");
        ExpectSound(eSound_SparkleWeld, 0.5f);
        Dust(30, -10);
        ExpectSound(eSound_SparkleWeld, 0.5f);
        Dust(20, -15);
        Anim(5, 7, "Sit In Chair NW");
        for (int i = 0; i < 2; ++i) {
            ExpectSound(eSound_SparkleWeld, 0.5f);
            Dust(20, -15);
        }
        Expect().AddWalkTo(1089, 1763, 200, 0);
        Idle(1, 0, 13);
        Switch();
    }
    void Furnace() {
        Expect().AddWalkTo(1112, 1639, 200, 0);
        Idle(1, 0, 13);
        Switch();
        Expect().AddWalkTo(1088, 1647, 200, 0);
        Idle(1, 1, 13);
        ExpectSound(eSound_OpenOven);
        Anim(2, 3, "StandStillNW");
        ExpectSound(eSound_FireWhoosh);
        ExpectZone(63, 1);
        Rummage();
        Work(2, 2);
        Expect().AddSetProp(43);
        Expect().AddWalkTo(1112, 1639, 200, 0);
        Anim(2, 0, "StandStillNW");
        Rummage();
        Work(2, 3);
        Expect().AddClearProp();
    }
};

}  // namespace

// A focused cycle: the carrying task with a chosen material and the owned lathe, the only
// machine, visited twice; the tip of the waiting is asked for.
TEST_F(OutfitsWorkshopCareerTest, FocusedCycleWithTheLatheTwice) {
    SKIP_WITHOUT_HOUSE();
    OwnItem(260);
    CVillager& v = Member(0, eGender_Female, 4);  // prefers bench 41
    Opening(true, 41, true);
    ShelfCarrying();
    Draw(0);  // focused
    Draw(5);  // the sixth task
    ExpectZone(63, 0);
    Expect().AddBend(1, 0);
    Rummage();
    Work(2, 1);
    Draw(6);
    Expect().AddSetProp(57 + Draw(2));
    Draw(1);  // the walk by the plans to the bench
    ExpectZone(67, 1);
    Materials();
    Idle(1, 1, 13);
    ExpectSound(eSound_Sanding + Draw(1));
    Work(2, 0);
    Expect().AddClearProp();
    Work(2, 1);
    Lathe();
    Lathe();
    Tidying(true);

    RunDrawn(v, Behavior::BusyInWorkshop);
    EXPECT_STREQ(v.ActivityText, "Working on career");
    EXPECT_TRUE(TipRequested(2149));
    ExpectPlan(v);
}

// Two machines: the furnace comes before the lathe, each once. None: the plans again half
// of the time.
TEST_F(OutfitsWorkshopCareerTest, MachineTourByOwnedItems) {
    SKIP_WITHOUT_HOUSE();
    enum Tour { kNone, kNoneAgain, kFurnaceAndLathe };
    for (const Tour tour : {kNone, kNoneAgain, kFurnaceAndLathe}) {
        SCOPED_TRACE(tour);
        m_draws.clear();
        Expect().Init(nullptr);
        CInventory::Reset();
        if (tour == kFurnaceAndLathe) {
            OwnItem(260);
            OwnItem(258);
        }
        CVillager& v = Member(0, eGender_Male, 3);  // prefers bench 42
        Opening(false, 42, false);
        ShelfCarrying();
        Draw(0);
        PlansTask(false);
        if (tour == kFurnaceAndLathe) {
            Furnace();
            Lathe();
        } else {
            Draw(tour == kNoneAgain ? 49 : 50);
            if (tour == kNoneAgain) Opening(false, -1, true);
        }
        Tidying(false);
        RunDrawn(v, Behavior::BusyInWorkshop);
        ExpectPlan(v);
    }
}

// Once the first earnings were shown, a bad roll fails the cycle: the smoke, a "no", the
// head shake and the release, no pay step.
TEST_F(OutfitsWorkshopCareerTest, FailedCycleEndsInSmoke) {
    SKIP_WITHOUT_HOUSE();
    g_TipManager.MarkShown(2136);
    for (const int gender : {eGender_Female, eGender_Male}) {
        SCOPED_TRACE(gender);
        m_draws.clear();
        Expect().Init(nullptr);
        CVillager& v = Member(0, gender, 26);
        v.Career.Level = 0;
        const bool female = gender == eGender_Female;
        Opening(female, 41, false);
        ShelfCarrying();
        Draw(90);  // not below 2 x 45
        Expect().AddSetGameFlag(7);
        ExpectSound(female ? eSound_Femaleno_First + 26 % 11 : eSound_Maleno_First + 26 % 10);
        Expect().AddEffectOnSelfDefault(19, -10, 0);
        Expect().AddPoseShakeHead(3, 0);
        Expect().AddStopSounds();
        Expect().AddReleaseSlots();
        RunDrawn(v, Behavior::BusyInWorkshop);
        ExpectPlan(v);
    }
}

// The bench: the preferred one by the name, 42 when 41 is taken, and 42 even when taken.
TEST_F(OutfitsWorkshopCareerTest, BenchChoice) {
    SKIP_WITHOUT_HOUSE();
    struct Case {
        int nameIndex;
        int held41, held42;
        int bench;
    } cases[] = {
        {4, -1, -1, 41}, {4, 5, -1, 42}, {4, 5, 6, 42}, {3, -1, -1, 42}, {3, -1, 6, 42}, {-7, -1, -1, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nameIndex);
        Slot(41) = c.held41;
        Slot(42) = c.held42;
        CVillager& v = Member(0, eGender_Female, c.nameIndex);
        platform::RandSeed(7);
        Behavior::BusyInWorkshop(v);
        ASSERT_FALSE(v.Plan.IsEmpty());
        EXPECT_EQ(v.Plan.Steps[0].Opcode, ePlanStep_ClaimSlot);
        EXPECT_EQ(v.Plan.Steps[0].Target, c.bench);
        EXPECT_EQ(Slot(41), c.held41);  // claimed only when the plan reaches the step
    }
}
