// The plan's queue: appending, front insertion into a full plan, popping, and what each
// builder writes into its step.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/Random.h"
#include "ui/CTipManager.h"
#include "villagers/CPlan.h"
#include "villagers/CVillager.h"
#include "world/CCollisionMap.h"

namespace {

// These tests call the plan directly on a fresh villager and inspect the raw step array, so they
// depend on slot positions as well as on step contents. Appending looks for the first empty slot,
// front insertion shifts the array down and popping shifts it up; the builders only fill a step
// and hand it to one of the two insertions. The random script, the tip manager and the collision
// map are globals used by the walk builders, hence the reset on both sides of each test.
class PlanQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::RandClearScript();
        g_TipManager.Reset();
        g_CollisionMap.Clear();
        v = std::make_unique<CVillager>();
        v->Plan.Init(v.get());
    }
    void TearDown() override {
        platform::RandClearScript();
        g_TipManager.Reset();
        g_CollisionMap.Clear();
    }

    // Looks through the whole request queue, but counts a request only if its scene is 0 as well
    // as its tip number matching.
    static bool TipQueued(int tip) {
        for (int i = 0; i < CTipManager::kQueueSize; ++i)
            if (g_TipManager.GetRequest(i).Scene == 0 && g_TipManager.GetRequest(i).Tip == tip) return true;
        return false;
    }

    CPlan& plan() { return v->Plan; }
    // Makes a step without going through a builder, so the queue tests can number steps through
    // Arg1 and follow each one as it moves.
    static CPlanStep Step(int opcode, int arg1, uint32_t time = 0) {
        CPlanStep s;
        s.Opcode = opcode;
        s.Arg1 = arg1;
        s.Time = time;
        return s;
    }
    // Counts over the whole array instead of stopping at the first empty slot, so steps behind a
    // hole are counted too.
    int Used() const {
        int n = 0;
        for (const CPlanStep& s : v->Plan.Steps) n += s.Opcode != ePlanStep_None ? 1 : 0;
        return n;
    }

    std::unique_ptr<CVillager> v;
};

TEST_F(PlanQueueTest, InitEmptiesEveryStepAndNamesTheOwner) {
    // Slot 7 is filled while the slots before it are empty, so the checks below show that Init
    // clears the array beyond its front.
    plan().Steps[7] = Step(ePlanStep_Cheer, 1, 99);
    plan().Steps[7].X = 5;
    // The blocked point belongs to the plan and not to a step, and Init has to reset it as well.
    plan().BlockedPoint = qevPoint{3, 4};
    plan().Init(v.get());
    EXPECT_TRUE(plan().IsEmpty());
    EXPECT_EQ(plan().Steps[7].Opcode, 0);
    EXPECT_EQ(plan().Steps[7].X, 0);
    EXPECT_EQ(plan().Steps[7].Time, 0u);
    EXPECT_EQ(plan().BlockedPoint.x, 0);
    EXPECT_EQ(plan().Owner, v.get());
}

TEST_F(PlanQueueTest, AppendFillsTheFirstEmptySlotAndDropsTheFourHundredAndFirst) {
    // Arg1 holds the slot number, so a step that was moved or overwritten can be recognised by its
    // value.
    for (int i = 0; i < CPlan::kMaxSteps; ++i) plan().AddStep(Step(ePlanStep_Cheer, i), 0);
    EXPECT_EQ(Used(), 400);
    // The plan is full: the new step is dropped without a signal, and slot 399 keeps the cheer
    // numbered 399.
    plan().AddStep(Step(ePlanStep_Dance, 1000), 0);
    EXPECT_EQ(plan().Steps[399].Arg1, 399);
    EXPECT_EQ(plan().Steps[399].Opcode, ePlanStep_Cheer);

    // A hole is filled before anything behind it.
    plan().Steps[5].Opcode = ePlanStep_None;
    // The plan is full except for slot 5, so the dance can only land there; appending means the
    // first empty slot, not the one after the last step.
    plan().AddStep(Step(ePlanStep_Dance, 7), 0);
    EXPECT_EQ(plan().Steps[5].Opcode, ePlanStep_Dance);
}

TEST_F(PlanQueueTest, FrontInsertionShiftsAndLosesTheLastStep) {
    // The deadlines start at 10, so step 0 carries 10 and can be traced to slot 1 after the
    // insertion.
    for (int i = 0; i < CPlan::kMaxSteps; ++i) plan().AddStep(Step(ePlanStep_Cheer, i, uint32_t(i + 10)), 0);
    plan().AddStep(Step(ePlanStep_WalkTo, -1), 1);
    EXPECT_EQ(plan().Steps[0].Opcode, ePlanStep_WalkTo);
    EXPECT_EQ(plan().Steps[1].Arg1, 0);
    EXPECT_EQ(plan().Steps[1].Time, 10u);  // a deadline set already moves with it
    // Step 398 has moved into the last slot and pushed step 399 out, so the count stays at 400.
    EXPECT_EQ(plan().Steps[399].Arg1, 398);
    EXPECT_EQ(Used(), 400);

    // Front values other than 1 append.
    plan().Init(v.get());
    plan().AddStep(Step(ePlanStep_Cheer, 1), 0);
    // The front argument is compared with 1 and not treated as true or false: 2 puts the step
    // behind the first one.
    plan().AddStep(Step(ePlanStep_Cheer, 2), 2);
    EXPECT_EQ(plan().Steps[1].Arg1, 2);
}

TEST_F(PlanQueueTest, PopMovesEverythingUpAndEmptiesTheLastSlot) {
    // Every step gets a deadline of 5, so the check of slot 399 below would catch a stale copy
    // left after the shift.
    for (int i = 0; i < CPlan::kMaxSteps; ++i) plan().AddStep(Step(ePlanStep_Cheer, i, 5), 0);
    plan().PopStep(*v, false);
    EXPECT_EQ(plan().Steps[0].Arg1, 1);
    // The step numbered 399 moves to slot 398, and the slot it left must be emptied, or the last
    // step would be there twice.
    EXPECT_EQ(plan().Steps[398].Arg1, 399);
    EXPECT_EQ(plan().Steps[399].Opcode, ePlanStep_None);
    EXPECT_EQ(plan().Steps[399].Time, 0u);

    plan().Init(v.get());
    plan().PopStep(*v, true);  // an empty plan stays empty, even started
    EXPECT_TRUE(plan().IsEmpty());
    EXPECT_EQ(Used(), 0);
}

// One builder call and the step it must leave at the end of the plan.
struct BuilderCase {
    const char* name;
    // Takes the plan as its argument, so the same case can run on a plan that was just reset; the
    // lambda may also capture local data, as the behaviour case does with its block.
    std::function<void(CPlan&)> call;
    CPlanStep want;
};

// Builds the expected step. The list fills Arg1, Arg2 and so on by position and may hold at most
// nine values; whatever is not given keeps the step's default or the zero passed here, so a
// builder that writes into a field it should leave alone shows up as a difference.
CPlanStep S(int opcode, std::initializer_list<int32_t> args, int32_t target = 0, uint32_t time = 0, int32_t x = 0,
            int32_t y = 0, int32_t value = 0) {
    CPlanStep s;
    s.Opcode = opcode;
    // The arguments are separate members, so an array of pointers lets the loop below address them
    // by index.
    int32_t* fields[] = {&s.Arg1, &s.Arg2, &s.Arg3, &s.Arg4, &s.Arg5, &s.Arg6, &s.Arg7, &s.Arg8, &s.Arg9};
    int i = 0;
    for (int32_t a : args) *fields[i++] = a;
    s.Target = target;
    s.Time = time;
    s.X = x;
    s.Y = y;
    s.Value = value;
    return s;
}

// EXPECT lets the comparison go on after a mismatch, so one run reports each differing field
// together with the name of the builder.
void ExpectStep(const CPlanStep& got, const CPlanStep& want, const char* name) {
    EXPECT_EQ(got.Opcode, want.Opcode) << name;
    EXPECT_EQ(got.Arg1, want.Arg1) << name;
    EXPECT_EQ(got.Arg2, want.Arg2) << name;
    EXPECT_EQ(got.Arg3, want.Arg3) << name;
    EXPECT_EQ(got.Arg4, want.Arg4) << name;
    EXPECT_EQ(got.Arg5, want.Arg5) << name;
    EXPECT_EQ(got.Arg9, want.Arg9) << name;
    EXPECT_EQ(got.Target, want.Target) << name;
    EXPECT_EQ(got.Value, want.Value) << name;
    EXPECT_EQ(got.X, want.X) << name;
    EXPECT_EQ(got.Y, want.Y) << name;
    EXPECT_EQ(got.Time, want.Time) << name;
}

// The table fixes which field each builder uses. Durations go to Time, and amounts, slots and
// state numbers to Target. A walk stores its speed in Arg1 and the point in Arg2 and Arg3, while a
// teleport uses X and Y. Amounts are stored without their sign, since the opcode gives the
// direction: a mood change of -5 is stored as 5. INT32_MIN has no positive counterpart and becomes
// INT32_MAX.
TEST_F(PlanQueueTest, BuildersFillTheirFields) {
    // Eight different values, so two swapped arguments would show; the behaviour number takes
    // Arg1, which puts these in Arg2 to Arg9.
    const int32_t block[8] = {11, 12, 13, 14, 15, 16, 17, 18};
    // Float arguments travel in integer fields, so the expected value goes through the same
    // conversion that PlanArgToFloat undoes.
    const int32_t half = PlanFloatToArg(0.5f);
    // A trailing 0 in the walk, bend and goal calls asks for appending and is not stored in the
    // step. The -1 values in the pose rows are what a builder writes for a facing or head argument
    // its caller did not give.
    const std::vector<BuilderCase> cases = {
        {"pose", [](CPlan& p) { p.AddPose(3, 2, 1, 4); }, S(ePlanStep_Pose, {2, 1, 4}, 0, 3)},
        {"pose with head", [](CPlan& p) { p.AddPoseWithHead(4, 2, 5); }, S(ePlanStep_Pose, {2, -1, 5}, 0, 4)},
        {"idle", [](CPlan& p) { p.AddIdle(5, 7); }, S(ePlanStep_Pose, {7, -1, -1}, 0, 5)},
        {"shake head", [](CPlan& p) { p.AddPoseShakeHead(6, 1); }, S(ePlanStep_PoseShakeHead, {1, -1, -1}, 0, 6)},
        {"walk", [](CPlan& p) { p.AddWalkTo(100, 200, 140, 0); }, S(ePlanStep_WalkTo, {140, 100, 200})},
        {"swim", [](CPlan& p) { p.AddSwim(9, true); }, S(ePlanStep_Swim, {1}, 0, 9)},
        {"jump", [](CPlan& p) { p.AddJump(8, 15, 1, -20); }, S(ePlanStep_Jump, {8, 15, 1, -20})},
        {"hop", [](CPlan& p) { p.AddHop(-1); }, S(ePlanStep_Hop, {-1})},
        {"bend", [](CPlan& p) { p.AddBend(2, 0); }, S(ePlanStep_Bend, {}, 0, 2)},
        {"dance", [](CPlan& p) { p.AddDance(10); }, S(ePlanStep_Dance, {}, 0, 10)},
        {"work", [](CPlan& p) { p.AddWork(11); }, S(ePlanStep_Work, {}, 0, 11)},
        {"stand", [](CPlan& p) { p.AddStand(12); }, S(ePlanStep_Stand, {}, 0, 12)},
        {"cheer", [](CPlan& p) { p.AddCheer(13); }, S(ePlanStep_Cheer, {}, 0, 13)},
        {"twirl cw", [](CPlan& p) { p.AddTwirlCW(1); }, S(ePlanStep_TwirlCW, {}, 0, 1)},
        {"twirl ccw", [](CPlan& p) { p.AddTwirlCCW(1); }, S(ePlanStep_TwirlCCW, {}, 0, 1)},
        {"disco", [](CPlan& p) { p.AddDisco(1); }, S(ePlanStep_Disco, {}, 0, 1)},
        {"monkey", [](CPlan& p) { p.AddDoTheMonkey(1); }, S(ePlanStep_DoTheMonkey, {}, 0, 1)},
        {"revel", [](CPlan& p) { p.AddRevel(1); }, S(ePlanStep_Revel, {}, 0, 1)},
        {"lie down", [](CPlan& p) { p.AddLieDown(1); }, S(ePlanStep_LieDown, {}, 0, 1)},
        {"joy twirl", [](CPlan& p) { p.AddJoyTwirl(1); }, S(ePlanStep_JoyTwirl, {}, 0, 1)},
        {"mate", [](CPlan& p) { p.AddMate(); }, S(ePlanStep_Mate, {})},
        {"set prop", [](CPlan& p) { p.AddSetProp(81); }, S(ePlanStep_SetProp, {81})},
        {"clear prop", [](CPlan& p) { p.AddClearProp(); }, S(ePlanStep_ClearProp, {})},
        {"game flag", [](CPlan& p) { p.AddSetGameFlag(12); }, S(ePlanStep_SetGameFlag, {12})},
        {"children do", [](CPlan& p) { p.AddChildrenDo(33); }, S(ePlanStep_ChildrenDo, {}, 33)},
        {"claim", [](CPlan& p) { p.AddClaimSlot(50); }, S(ePlanStep_ClaimSlot, {}, 50)},
        {"release", [](CPlan& p) { p.AddReleaseSlots(); }, S(ePlanStep_ReleaseSlots, {})},
        {"effect at", [](CPlan& p) { p.AddEffectAt(5, 300, 400); }, S(ePlanStep_EffectAt, {5, 300, 400})},
        {"effect on self", [](CPlan& p) { p.AddEffectOnSelf(5, -3, 4, 2); }, S(ePlanStep_EffectOnSelf, {5, -3, 4, 2})},
        {"effect default", [](CPlan& p) { p.AddEffectOnSelfDefault(5, -3, 4); },
         S(ePlanStep_EffectOnSelf, {5, -3, 4, 0})},
        {"sound", [](CPlan& p) { p.AddSound(86, 0.5f, 2); }, S(ePlanStep_Sound, {86, half, 2})},
        {"stop sounds", [](CPlan& p) { p.AddStopSounds(); }, S(ePlanStep_StopSounds, {})},
        {"notice", [](CPlan& p) { p.AddNotice(1810); }, S(ePlanStep_Notice, {1810})},
        {"anim", [](CPlan& p) { p.AddAnim(4, 12, true, 0.5f); }, S(ePlanStep_Anim, {12, 1, half}, 0, 4)},
        {"state on", [](CPlan& p) { p.AddHouseStateOn(3); }, S(ePlanStep_HouseStateOn, {}, 3)},
        {"state off", [](CPlan& p) { p.AddHouseStateOff(3); }, S(ePlanStep_HouseStateOff, {}, 3)},
        {"state pos", [](CPlan& p) { p.AddHouseStatePos(3, 70, 80); }, S(ePlanStep_HouseStatePos, {}, 3, 0, 70, 80)},
        {"object off", [](CPlan& p) { p.AddObjectOff(44); }, S(ePlanStep_ObjectOff, {}, 44)},
        {"mood up", [](CPlan& p) { p.AddMoodUp(-5); }, S(ePlanStep_MoodUp, {}, 5)},
        {"mood down -5", [](CPlan& p) { p.AddMoodDown(-5); }, S(ePlanStep_MoodDown, {}, 5)},
        {"mood down 5", [](CPlan& p) { p.AddMoodDown(5); }, S(ePlanStep_MoodDown, {}, 5)},
        {"happiness up", [](CPlan& p) { p.AddHappinessUp(3); }, S(ePlanStep_HappinessUp, {}, 3)},
        {"happiness down", [](CPlan& p) { p.AddHappinessDown(3); }, S(ePlanStep_HappinessDown, {}, 3)},
        {"energy up", [](CPlan& p) { p.AddEnergyUp(0); }, S(ePlanStep_EnergyUp, {}, 0)},
        {"energy down", [](CPlan& p) { p.AddEnergyDown(-7); }, S(ePlanStep_EnergyDown, {}, 7)},
        {"hunger up", [](CPlan& p) { p.AddHungerUp(7); }, S(ePlanStep_HungerUp, {}, 7)},
        {"hunger down", [](CPlan& p) { p.AddHungerDown(7); }, S(ePlanStep_HungerDown, {}, 7)},
        {"health up", [](CPlan& p) { p.AddHealthUp(7); }, S(ePlanStep_HealthUp, {}, 7)},
        {"health down", [](CPlan& p) { p.AddHealthDown(7); }, S(ePlanStep_HealthDown, {}, 7)},
        {"grime up", [](CPlan& p) { p.AddGrimeUp(7); }, S(ePlanStep_GrimeUp, {}, 7)},
        {"grime down", [](CPlan& p) { p.AddGrimeDown(7); }, S(ePlanStep_GrimeDown, {}, 7)},
        {"bladder up", [](CPlan& p) { p.AddBladderUp(7); }, S(ePlanStep_BladderUp, {}, 7)},
        {"bladder down", [](CPlan& p) { p.AddBladderDown(7); }, S(ePlanStep_BladderDown, {}, 7)},
        {"garbage", [](CPlan& p) { p.AddGarbage(-2); }, S(ePlanStep_AddGarbage, {}, 2)},
        {"huge amount", [](CPlan& p) { p.AddMoodDown(INT32_MIN); }, S(ePlanStep_MoodDown, {}, INT32_MAX)},
        {"empty garbage", [](CPlan& p) { p.AddEmptyGarbage(); }, S(ePlanStep_EmptyGarbage, {})},
        {"career work", [](CPlan& p) { p.AddCareerWork(); }, S(ePlanStep_CareerWork, {})},
        {"goal", [](CPlan& p) { p.AddGoalProgress(62, 0); }, S(ePlanStep_GoalProgress, {}, 62)},
        {"conceive", [](CPlan& p) { p.AddConceive(); }, S(ePlanStep_Conceive, {})},
        {"disturb", [](CPlan& p) { p.AddDisturbAdults(); }, S(ePlanStep_DisturbAdults, {})},
        {"drop litter", [](CPlan& p) { p.AddDropLitter(); }, S(ePlanStep_DropLitter, {})},
        {"flowers", [](CPlan& p) { p.AddFlowersWatered(); }, S(ePlanStep_FlowersWatered, {})},
        {"depart", [](CPlan& p) { p.AddDepart(); }, S(ePlanStep_Depart, {})},
        {"remove", [](CPlan& p) { p.AddRemove(); }, S(ePlanStep_Remove, {})},
        {"count sock", [](CPlan& p) { p.AddCountSock(); }, S(ePlanStep_CountSock, {})},
        {"credit socks", [](CPlan& p) { p.AddCreditSocks(); }, S(ePlanStep_CreditSocks, {})},
        {"start behaviour", [&](CPlan& p) { p.AddStartBehavior(369, block); },
         S(ePlanStep_StartBehavior, {369, 11, 12, 13, 14, 15, 16, 17, 18})},
        {"everyone do", [](CPlan& p) { p.AddEveryoneDo(100); }, S(ePlanStep_EveryoneDo, {}, 100)},
        {"teleport", [](CPlan& p) { p.AddTeleport(500, 600); }, S(ePlanStep_Teleport, {}, 0, 0, 500, 600)},
        {"litter", [](CPlan& p) { p.AddPickUpLitter(); }, S(ePlanStep_PickUpLitter, {})},
        {"weed", [](CPlan& p) { p.AddPullWeed(); }, S(ePlanStep_PullWeed, {})},
        {"weather", [](CPlan& p) { p.AddWeather(2); }, S(ePlanStep_Weather, {}, 2)},
    };
    for (const BuilderCase& c : cases) {
        // A fresh plan for each case keeps the new step at slot 1, whatever the case before it
        // queued.
        plan().Init(v.get());
        plan().AddStep(S(ePlanStep_Cheer, {}), 0);  // builders append behind it
        c.call(plan());
        // One cheer plus exactly one new step; a builder that queued two or none would fail here.
        EXPECT_EQ(Used(), 2) << c.name;
        ExpectStep(plan().Steps[1], c.want, c.name);
    }
}

// The same builders with 1 as the last argument insert before the waiting cheer. PushFollowPath
// has no such argument and goes to the front by itself.
TEST_F(PlanQueueTest, FrontBuildersInsertAtTheFront) {
    const std::vector<BuilderCase> cases = {
        {"walk", [](CPlan& p) { p.AddWalkTo(10, 20, 240, 1); }, S(ePlanStep_WalkTo, {240, 10, 20})},
        {"bend", [](CPlan& p) { p.AddBend(2, 1); }, S(ePlanStep_Bend, {}, 0, 2)},
        {"goal", [](CPlan& p) { p.AddGoalProgress(68, 1); }, S(ePlanStep_GoalProgress, {}, 68)},
        {"follow path", [](CPlan& p) { p.PushFollowPath(30, 40, 200); }, S(ePlanStep_FollowPath, {200, 30, 40})},
    };
    for (const BuilderCase& c : cases) {
        plan().Init(v.get());
        plan().AddStep(S(ePlanStep_Cheer, {}), 0);
        c.call(plan());
        ExpectStep(plan().Steps[0], c.want, c.name);
        // The step that was waiting must be pushed back one slot, not overwritten.
        EXPECT_EQ(plan().Steps[1].Opcode, ePlanStep_Cheer) << c.name;
    }
}

TEST_F(PlanQueueTest, WalkNearTakesAFreePointOfTheBoxWaterIncluded) {
    // Blocks the whole grid first, so the single cell opened next is the only possible result.
    for (int r = 0; r < 256; ++r)
        for (int c = 0; c < 256; ++c) g_CollisionMap.EncodeCell(r, c, true, 0, 0, 0, 0);
    // EncodeCell takes the row before the column, so this cell covers x from 320 to 327 and y from
    // 400 to 407.
    g_CollisionMap.EncodeCell(50, 40, false, 5, 0, 0, 0);  // the only free cell: water
    // The second and third draws are the pixel offsets inside the chosen cell: 320 + 3 = 323 and
    // 400 + 6 = 406.
    platform::RandScript({0, 3, 6});
    plan().AddWalkNear(40 * 8, 50 * 8, 40, 40, 160, 0, false);
    EXPECT_EQ(plan().Steps[0].Opcode, ePlanStep_WalkTo);
    EXPECT_EQ(plan().Steps[0].Arg1, 160);
    EXPECT_EQ(plan().Steps[0].Arg2, 40 * 8 + 3);
    EXPECT_EQ(plan().Steps[0].Arg3, 50 * 8 + 6);

    // The villager's own form forwards to it; a zone cell is refused without the flag.
    g_CollisionMap.EncodeCell(50, 40, false, 5, 90, 0, 0);
    // The cell is still free water but now belongs to zone 90, and the last argument does not
    // allow zone cells. The 1 before it inserts at the front, so the failed walk takes slot 0 and
    // the earlier one moves to slot 1.
    v->WalkNear(40 * 8, 50 * 8, 40, 40, 160, 1, false);
    EXPECT_EQ(plan().Steps[0].Arg2, 0);  // no free point: (0, 0)
    EXPECT_EQ(plan().Steps[0].Arg3, 0);
    EXPECT_EQ(plan().Steps[1].Arg2, 40 * 8 + 3);
}

TEST_F(PlanQueueTest, WalkToSpotWithoutACellStillQueuesAWalk) {
    // No cell of zone 77 at all.
    EXPECT_FALSE(plan().AddWalkToSpot(77, 200, 0, false));
    // The false result does not mean that nothing was queued: a walk to (0, 0) with the requested
    // speed is in the plan, and a caller has to look at the result to know.
    EXPECT_EQ(plan().Steps[0].Opcode, ePlanStep_WalkTo);
    EXPECT_EQ(plan().Steps[0].Arg2, 0);
    EXPECT_EQ(plan().Steps[0].Arg3, 0);
    EXPECT_EQ(plan().Steps[0].Arg1, 200);

    // With the check and nothing to point at, no tip.
    EXPECT_FALSE(plan().AddWalkToSpot(77, 200, 0, true));
    // With no cell of the zone on the map there is no fallback point, so BlockedPoint keeps the
    // zero from Init.
    EXPECT_EQ(plan().BlockedPoint.x, 0);
    EXPECT_FALSE(TipQueued(CTipManager::kTipBlockedTask));

    // A zone of blocked cells only: the fallback point gets the tip.
    g_CollisionMap.EncodeCell(30, 20, true, 0, 77, 0, 0);
    // Blocks the eight neighbours of the zone cell and skips the cell itself, which would
    // otherwise lose its zone number.
    for (int r = 29; r <= 31; ++r)
        for (int c = 19; c <= 21; ++c)
            if (r != 30 || c != 20) g_CollisionMap.EncodeCell(r, c, true, 0, 0, 0, 0);
    // Together with the next loop this also blocks the cells two steps away in the four straight
    // directions, so no free cell is left close to the zone.
    for (int c : {18, 22}) g_CollisionMap.EncodeCell(30, c, true, 0, 0, 0, 0);
    for (int r : {28, 32}) g_CollisionMap.EncodeCell(r, 20, true, 0, 0, 0, 0);
    EXPECT_FALSE(plan().AddWalkToSpot(77, 200, 1, true));
    // The walk still goes to (0, 0); the blocked cell's position is kept only in BlockedPoint, as
    // 20 * 8 = 160 and 30 * 8 = 240.
    EXPECT_EQ(plan().Steps[0].Arg2, 0);
    EXPECT_EQ(plan().BlockedPoint.x, 160);
    EXPECT_EQ(plan().BlockedPoint.y, 240);
    EXPECT_TRUE(TipQueued(CTipManager::kTipBlockedTask));
    // The tip's arrow takes the same point as BlockedPoint, marked as a world position.
    const CTipManager::Entry& tip = g_TipManager.GetEntry(CTipManager::kTipBlockedTask);
    EXPECT_EQ(tip.ArrowX, 160);
    EXPECT_EQ(tip.ArrowY, 240);
    EXPECT_EQ(tip.InWorld, 1);

    // A free cell, no check: true.
    g_CollisionMap.EncodeCell(40, 40, false, 0, 78, 0, 0);
    EXPECT_TRUE(plan().AddWalkToSpot(78, 200, 1, false));
    // The target is the corner of the cell, 40 * 8 = 320 on both axes, without the offsets that
    // AddWalkNear adds.
    EXPECT_EQ(plan().Steps[0].Arg2, 320);
    EXPECT_EQ(plan().Steps[0].Arg3, 320);
}

}  // namespace
