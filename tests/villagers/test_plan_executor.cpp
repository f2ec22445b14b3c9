// The plan executor: deadlines of timed steps (also of steps pushed back and started
// again), one-shot steps, the house-state, sock, litter, weather and effect steps, and
// the recovery of a blocked walk.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "core/ActivitySlots.h"
#include "core/CGoalTracker.h"
#include "core/CNoticeLine.h"
#include "core/CPantry.h"
#include "core/CoreFixture.h"
#include "PlanTestSupport.h"
#include "ui/theMainScene.h"
#include "villagers/CPlan.h"
#include "villagers/eBehavior.h"
#include "villagers/CVillager.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eTrait.h"
#include "world/CCollisionMap.h"
#include "world/CEnvironment.h"

namespace {

// Fixture for one villager that stands alone, outside the array of g_VillagerManager. The clock
// moves only when a test calls SetPersistent, and a step moves on only through StartStep, PopStep,
// AdvanceStep or the helpers below, so deadlines can be checked to the second.
class ExecutorTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        g_CollisionMap.Clear();
        CEnvironment::Reset();
        CGoalTracker::Reset();
        CNoticeLine::Clear();
        plantest::ResetYardAndSky();
        v = std::make_unique<CVillager>();
        v->Plan.Init(v.get());
        // Index 3 is how this villager signs what it holds: the activity slots and the Claimer of
        // litter are compared with 3 throughout these tests.
        v->SlotIndex = 3;
        v->InUse = 1;
        v->Identity.Age = 500;
        v->Stats.Energy = 50;
        v->GameState = gs;
        // -1 marks a free place. Index 0 would be a real villager, so zeroed slots would read as
        // taken.
        for (int32_t& slot : gs->ActivitySlots) slot = -1;
        // The start time has to be larger than the durations the tests use, because a stored time
        // that is not below the clock is taken for a deadline and not for a duration.
        SetPersistent(1000);
    }
    void TearDown() override {
        g_CollisionMap.Clear();
        CEnvironment::Reset();
        plantest::ResetYardAndSky();
        CoreTest::TearDown();
    }

    CPlan& plan() { return v->Plan; }

    // One think of a villager with a plan: an ended step is popped and the next one
    // started, otherwise the current one advances.
    void Frame() {
        // An expired step and its successor share one frame: PopStep removes the first and starts
        // the second, which gets its own AdvanceStep a frame later at the earliest.
        if (plan().IsEmpty()) return;
        if (plan().IsStepExpired())
            plan().PopStep(*v, true);
        else
            plan().AdvanceStep(*v);
    }
    // Frames until the plan is empty; -1 when it is not empty after `limit`.
    int FramesUntilEmpty(int limit = 100) {
        // The emptiness check comes before the frame, so the result is the number of frames that
        // were run. A plan emptied by the last allowed frame still gives -1: with a limit of 3
        // there is no fourth check.
        for (int n = 0; n < limit; ++n) {
            if (plan().IsEmpty()) return n;
            Frame();
        }
        return -1;
    }

    std::unique_ptr<CVillager> v;
};

TEST_F(ExecutorTest, TimedStepTurnsItsDurationIntoADeadline) {
    // The duration of 3 becomes 1000 + 3 = 1003 on start. The deadline itself still belongs to the
    // step, which expires only when the clock is past it, at 1004.
    plan().AddPose(3, 0, 1, 1);
    plan().StartStep(*v);
    EXPECT_EQ(plan().Steps[0].Time, 1003u);
    SetPersistent(1003);
    EXPECT_FALSE(plan().IsStepExpired());
    SetPersistent(1004);
    EXPECT_TRUE(plan().IsStepExpired());

    // A duration at least as large as the clock reads as the deadline of an earlier start.
    plan().Init(v.get());
    // With the clock at 5 the duration of 10 is not below it, so the time stays 10 and does not
    // become 15.
    SetPersistent(5);
    plan().AddCheer(10);
    plan().StartStep(*v);
    EXPECT_EQ(plan().Steps[0].Time, 10u);
}

TEST_F(ExecutorTest, StepPushedBackKeepsWhatWasLeftOfItsTime) {
    plan().AddPose(5, 0, 1, 1);
    plan().StartStep(*v);  // deadline 1005
    SetPersistent(1001);
    // Added while the pose is running, the bend goes in front of it and the pose moves to
    // Steps[1]. Steps added before a start queue up in the order of their calls.
    plan().AddBend(1, 1);
    plan().StartStep(*v);  // deadline 1002
    EXPECT_EQ(plan().Steps[1].Time, 1005u);
    SetPersistent(1003);
    ASSERT_TRUE(plan().IsStepExpired());
    // Popping the bend starts the pose a second time. Its 1005 is still ahead of 1003 and is kept
    // as it is, so the pose loses the seconds the bend took and does not begin its five seconds
    // anew.
    plan().PopStep(*v, true);
    EXPECT_EQ(plan().Steps[0].Opcode, ePlanStep_Pose);
    EXPECT_EQ(plan().Steps[0].Time, 1005u);

    // Pushed back past its deadline: nothing is left, and it ends with the next second.
    SetPersistent(1004);
    // The bend runs from 1004 to 1014, well past the pose's 1005.
    plan().AddBend(10, 1);
    plan().StartStep(*v);
    SetPersistent(1015);
    ASSERT_TRUE(plan().IsStepExpired());
    plan().PopStep(*v, true);
    // Read as a duration, the old 1005 would give 1015 + 1005 = 2020 and hold the villager for
    // over a thousand seconds. The time is set to the present instead, which leaves the rest of
    // this second.
    EXPECT_EQ(plan().Steps[0].Time, 1015u);
    EXPECT_FALSE(plan().IsStepExpired());
    SetPersistent(1016);
    EXPECT_TRUE(plan().IsStepExpired());
}

TEST_F(ExecutorTest, OneShotStepsTakeTwoFramesEach) {
    plan().AddSetProp(81);
    plan().AddClearProp();
    plan().StartStep(*v);
    // One frame advances a one-shot step and marks it as ended, the next pops it and starts its
    // successor: two steps take 2 x 2 = 4 frames.
    EXPECT_EQ(FramesUntilEmpty(), 4);
    EXPECT_EQ(plan().Steps[0].Time, 0u);
}

TEST_F(ExecutorTest, ActivitySlotsAreClaimedAndReleased) {
    plan().AddClaimSlot(50);
    plan().AddClaimSlot(51);  // no such place
    plan().AddClaimSlot(-1);
    plan().AddClaimSlot(7);
    plan().StartStep(*v);
    // Four claims at two frames each. The two claims outside the range use up their frames like
    // the others, so they do not hold up the claim of place 7 behind them.
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_EQ(gs->ActivitySlots[50], 3);
    EXPECT_EQ(gs->ActivitySlots[7], 3);
    // Place 0 is still free, so the claim of -1 was dropped and not turned into the first place.
    EXPECT_EQ(gs->ActivitySlots[0], -1);
    // Held by villager 4. The release goes by the holder's index, so this place must survive it
    // while 50 and 7 are freed.
    gs->ActivitySlots[9] = 4;
    plan().AddReleaseSlots();
    plan().StartStep(*v);
    Frame();
    EXPECT_EQ(gs->ActivitySlots[50], -1);
    EXPECT_EQ(gs->ActivitySlots[7], -1);
    EXPECT_EQ(gs->ActivitySlots[9], 4);
}

// The switching is done by StartStep and not by the frames that follow. The tap is turned off by
// hand in between so that a second switching in AdvanceStep would show.
TEST_F(ExecutorTest, HouseStateStepsSwitchOnce) {
    plan().AddHouseStateOn(eHouseStateSlot_KitchenTap);
    plan().StartStep(*v);
    EXPECT_TRUE(CEnvironment::IsActive(eHouseStateSlot_KitchenTap));
    CEnvironment::Deactivate(eHouseStateSlot_KitchenTap);  // the house switches it off
    Frame();
    // Time 1 is the mark of a step that is done: it lies far behind the clock, so the next frame
    // finds the step expired and pops it.
    EXPECT_EQ(plan().Steps[0].Time, 1u);
    Frame();
    EXPECT_TRUE(plan().IsEmpty());
    EXPECT_FALSE(CEnvironment::IsActive(eHouseStateSlot_KitchenTap));  // not switched again

    plan().AddHouseStateOff(eHouseStateSlot_KitchenTap);
    plan().AddHouseStatePos(eHouseStateSlot_KitchenTap, 120, 340);
    CEnvironment::Activate(eHouseStateSlot_KitchenTap);
    plan().StartStep(*v);
    EXPECT_FALSE(CEnvironment::IsActive(eHouseStateSlot_KitchenTap));
    // The first two frames finish the switching-off step and start the position step; the third
    // advances that one without ending it, as the clock still stands at 1000.
    EXPECT_EQ(FramesUntilEmpty(3), -1);  // the position step waits for its second
    // The position is set when the step starts, while the step itself is still running.
    EXPECT_EQ(CEnvironment::GetSlotPosition(eHouseStateSlot_KitchenTap).x, 120);
    SetPersistent(1002);
    // At 1002 the step's second is over, so a single frame pops it and empties the plan.
    EXPECT_EQ(FramesUntilEmpty(), 1);
}

// GameFlags[20].Value is the running tally of socks. Each count step adds one to it on start, and
// the credit step moves the tally to the goals, removes the claimed socks, sets the tally back to
// 0 and raises Flag.
TEST_F(ExecutorTest, SocksAreCountedThenCredited) {
    gs->GameFlags[20].Value = 0;
    gs->GameFlags[20].Flag = 0;
    plantest::PutMess(116, 300, 300);
    plantest::PutMess(117, 310, 300);
    plantest::PutMess(121, 320, 300);
    // The first item put down lands in slot 2 and the next ones follow it, so these three claims
    // belong to the two socks and the wrapper in the order of the calls above.
    g_CollectableItem.Slots[2].Claimer = 3;  // the socks this villager had picked up
    g_CollectableItem.Slots[3].Claimer = 3;
    g_CollectableItem.Slots[4].Claimer = 3;  // a wrapper it claimed: not a sock
    plan().AddCountSock();
    plan().AddCountSock();
    plan().AddCreditSocks();
    plan().StartStep(*v);
    EXPECT_EQ(gs->GameFlags[20].Value, 1);
    SetPersistent(1001);
    // PopStep is called directly, so the next step starts whether or not the current one has
    // expired.
    plan().PopStep(*v, true);
    EXPECT_EQ(gs->GameFlags[20].Value, 2);
    plan().PopStep(*v, true);
    EXPECT_EQ(plantest::CountMess(115, 120), 0);
    // The wrapper stays although the same villager claims it: the credit step goes by the kind of
    // litter as well as by the claimer.
    EXPECT_EQ(plantest::CountMess(121, 124), 1);
    EXPECT_EQ(gs->GameFlags[20].Value, 0);
    EXPECT_EQ(gs->GameFlags[20].Flag, 1);
    // All three goals move by 2, which is both the tally and the number of socks claimed.
    for (int goal : {59, 60, 61}) EXPECT_EQ(CGoalTracker::Entries[goal].Progress, 2) << goal;
}

TEST_F(ExecutorTest, ASockCountAtTheEndOfItsWordStaysThere) {
    gs->GameFlags[20].Value = INT32_MAX;  // as a damaged family file can hold it
    plan().AddCountSock();
    plan().StartStep(*v);
    // One more would overflow a signed 32-bit integer, which is undefined in C++, so the count has
    // to stop at the maximum.
    EXPECT_EQ(gs->GameFlags[20].Value, INT32_MAX);
}

TEST_F(ExecutorTest, WeedsArePulledUntilNoneIsLeft) {
    plantest::PutMess(125, 300, 400);
    plantest::PutMess(126, 500, 400);
    plantest::PutMess(128, 700, 400);
    plantest::PutMess(121, 300, 300);  // a wrapper: not a weed
    // One step does the whole job: for each weed it finds, it puts a walk, a bend, a goal step and
    // a new weed step at the front of the plan. The chain ends when the search finds nothing.
    plan().AddPullWeed();
    plan().StartStep(*v);
    int walks = 0, bends = 0;
    // The bound of 200 turns a chain that does not end into a failed check instead of a hanging
    // test.
    for (int n = 0; n < 200 && !plan().IsEmpty(); ++n) {
        // Ten seconds a round are more than the two of a bend, so a bend started in one round has
        // expired in the next.
        SetPersistent(1000 + 10 * n);
        // This is a reference into the plan, not a copy. PopStep and Frame move the steps up, so
        // everything needed from it is read before they are called.
        const CPlanStep& s = plan().Steps[0];
        if (s.Opcode == ePlanStep_WalkTo) {
            // The value is the same for all three weeds, so it does not depend on where a weed
            // lies.
            EXPECT_EQ(s.Arg1, 240);
            EXPECT_EQ(plan().Steps[1].Opcode, ePlanStep_Bend);
            // Still the plain duration of 2, because the bend has not been started.
            EXPECT_EQ(plan().Steps[1].Time, 2u);
            EXPECT_EQ(plan().Steps[2].Opcode, ePlanStep_GoalProgress);
            EXPECT_EQ(plan().Steps[2].Target, 68);
            EXPECT_EQ(plan().Steps[3].Opcode, ePlanStep_PullWeed);
            ++walks;
            // The walk itself belongs to the movement tests: it arrives at once.
            plan().PopStep(*v, true);
            continue;
        }
        // Recognises a bend started in the round before. A walk popped at n = 4, with the clock at
        // 1040, starts a bend that ends at 1042, and at n = 5 the sum is 1000 + 10 x 4 + 2 = 1042.
        // The next frame pops the bend, so none is counted twice.
        if (s.Opcode == ePlanStep_Bend && s.Time == uint32_t(1000 + 10 * (n - 1) + 2)) ++bends;
        Frame();
    }
    EXPECT_TRUE(plan().IsEmpty());
    EXPECT_EQ(walks, 3);
    EXPECT_EQ(bends, 3);
    EXPECT_EQ(plantest::CountMess(125, 128), 0);
    EXPECT_EQ(plantest::CountMess(121, 124), 1);
    EXPECT_EQ(CGoalTracker::Entries[68].Progress, 3);
}

TEST_F(ExecutorTest, LitterTriesWrappersThenSocksThenDirt) {
    // The dirt is put down first and the wrapper last, so the order of choice cannot come from the
    // order in which the litter was placed.
    plantest::PutMess(131, 100, 100);
    plantest::PutMess(115, 200, 200);
    plan().AddPickUpLitter();
    plan().StartStep(*v);
    Frame();
    EXPECT_EQ(plan().Steps[0].Opcode, ePlanStep_WalkTo);
    // The sock lies at 200 and the dirt at 100, so this tells which of them the walk is for. The
    // goal step behind the walk and the bend agrees: 59 for a sock, 62 for a wrapper.
    EXPECT_EQ(plan().Steps[0].Arg2, 200);
    EXPECT_EQ(plan().Steps[2].Target, 59);
    // Init empties the plan but leaves the litter where it is. The sock and the dirt are still
    // there when the wrapper is chosen over them.
    plan().Init(v.get());
    plantest::PutMess(122, 300, 300);
    plan().AddPickUpLitter();
    plan().StartStep(*v);
    Frame();
    EXPECT_EQ(plan().Steps[0].Arg2, 300);
    EXPECT_EQ(plan().Steps[2].Target, 62);
}

TEST_F(ExecutorTest, OneShotServiceSteps) {
    v->PosX = 400;
    v->PosY = 500;
    plantest::PutMess(132, 600, 600);
    // The smudge has to be claimed by this villager, as it is the progress on goal 65 that takes
    // it away.
    g_CollectableItem.Slots[2].Claimer = 3;
    plan().AddEffectAt(5, 10, 20);
    plan().AddEffectOnSelf(17, -3, 4, 2);
    plan().AddSound(86, 0.5f, 2);
    plan().AddNotice(1810);
    plan().AddGoalProgress(65, 0);
    plan().AddDropLitter();
    plan().StartStep(*v);
    // Six one-shot steps at two frames each.
    EXPECT_EQ(FramesUntilEmpty(), 12);
    EXPECT_EQ(plantest::CountEffects(5, 10, 20, 0, -1, 4, false), 1);
    // The effect is placed relative to the villager: 400 - 3 = 397 and 500 + 4 = 504.
    EXPECT_EQ(plantest::CountEffects(17, 397, 504, 2, -1, 8, false), 1);
    EXPECT_EQ(plantest::CountSounds(86, 3, 2), 1);
    EXPECT_EQ(plantest::CountMess(131, 133), 0);  // the claimed smudge went with the goal
    EXPECT_EQ(plantest::CountMess(115, 120), 1);  // the dropped sock
    EXPECT_EQ(CGoalTracker::Entries[65].Progress, 1);
    EXPECT_NE(CNoticeLine::StringId, 1810);  // not selected

    // The same notice is asked for again with the villager selected, and now it reaches the notice
    // line.
    v->IsSelected = 1;
    plan().AddNotice(1810);
    plan().AddStopSounds();
    plan().StartStep(*v);
    EXPECT_EQ(FramesUntilEmpty(), 4);
    EXPECT_EQ(CNoticeLine::StringId, 1810);
    EXPECT_EQ(plantest::CountSounds(86, 3, 2), 0);
}

TEST_F(ExecutorTest, StartedStepsThatEndOnTheirFirstFrame) {
    plan().AddTeleport(640, 480);
    plan().AddWeather(0);
    plan().AddWeather(2);
    plan().StartStep(*v);
    // The villager has moved as soon as the step starts, before any frame.
    EXPECT_EQ(v->PosX, 640);
    EXPECT_EQ(v->PosY, 480);
    Frame();
    EXPECT_EQ(plan().Steps[0].Time, 1u);
    Frame();
    EXPECT_EQ(plan().Steps[0].Opcode, ePlanStep_Weather);
    EXPECT_EQ(g_Weather.Kind, eWeather_Clear);
    EXPECT_EQ(g_Weather.Queued, eWeather_Clear);
    // The exact value is not fixed here. It is kept to compare with the one after the rain step,
    // which starts at a later clock and would be likely to change it if rain forced daylight too.
    const uint32_t forced = g_Daylight.ForcedUntil;
    EXPECT_NE(forced, 0u);
    SetPersistent(1001);
    // At 1001 the clear-sky step has already expired, so this one frame pops it and starts the
    // rain.
    Frame();
    EXPECT_EQ(g_Weather.Kind, eWeather_Rain);
    EXPECT_EQ(g_Weather.Queued, eWeather_Rain);
    EXPECT_EQ(g_Daylight.ForcedUntil, forced);  // only clear skies force daylight
}

TEST_F(ExecutorTest, MailAndSpiritAnimationsStillStartWithoutTheirAnimation) {
    // Without a house view nothing is asked of it.
    plan().AddAnimCheckMail(2, "no such animation", false, 0.0f);
    plan().StartStep(*v);
    // The running step is wiped by hand, without a pop, so that the next animation added becomes
    // Steps[0].
    plan().Steps[0] = CPlanStep{};

    theMainScene* houseView = theMainScene::GetInstance();
    plan().AddAnimCheckMail(2, "no such animation", false, 0.0f);
    plan().AddAnimSendMail(2, "no such animation", false, 0.0f);
    // An animation name that is not found is stored as -1. The step is kept all the same, since
    // its request to the house view does not depend on the animation.
    EXPECT_EQ(plan().Steps[0].Arg1, -1);
    plan().StartStep(*v);
    EXPECT_TRUE(houseView->IsMailCheckRequested());
    EXPECT_FALSE(houseView->IsFamilyEmailRequested());
    // The two seconds from 1000 end at 1002, so at 1003 one frame pops the mail check and starts
    // the sending. The family e-mail is requested only then.
    SetPersistent(1003);
    Frame();
    EXPECT_TRUE(houseView->IsFamilyEmailRequested());
    // Destroyed here so that the view does not outlive the test, whose first part needs a house
    // without one.
    theMainScene::DestroyInstance();
}

TEST_F(ExecutorTest, RemoveEndsTheVisitAndKeepsItsTime) {
    plan().AddRemove();
    plan().StartStep(*v);
    Frame();
    EXPECT_EQ(v->InUse, 0);
    // Unlike the one-shot steps that set their time to 1, this one leaves it at 0: it is not
    // marked as ended.
    EXPECT_EQ(plan().Steps[0].Time, 0u);
}

TEST_F(ExecutorTest, HungerDownTakesHalfFromThePantry) {
    CPantry::FoodUnits = 100;
    // A tenth of 45 is 4 in whole numbers, and half of that comes from the pantry: 100 - 2 = 98.
    v->Stats.Hunger = 45;
    plan().AddHungerDown(0);
    plan().StartStep(*v);
    Frame();
    EXPECT_EQ(CPantry::FoodUnits, 98);
    // A tenth of 5 is 0, which is raised to the least change of 1.
    v->Stats.Hunger = 5;
    plan().Init(v.get());
    plan().AddHungerDown(0);
    plan().StartStep(*v);
    Frame();
    EXPECT_EQ(CPantry::FoodUnits, 98);  // a change of 1 takes 1 / 2 = 0
}

TEST_F(ExecutorTest, SwimOffWaterIsSkipped) {
    // The villager is not on water, so StartStep drops the swim and starts the cheer within the
    // same call. The cheer's deadline of 1000 + 3 shows that no time was lost.
    plan().AddSwim(10, true);
    plan().AddCheer(3);
    plan().StartStep(*v);
    EXPECT_EQ(plan().Steps[0].Opcode, ePlanStep_Cheer);
    EXPECT_EQ(plan().Steps[0].Time, 1003u);
}

TEST_F(ExecutorTest, PoseIsNotFastForwarded) {
    plan().AddPose(3, 2, 1, 1);
    // A copy, because a reference would follow any change made to the step and the comparisons
    // below would then hold in every case.
    const CPlanStep before = plan().Steps[0];
    v->PosX = 77;
    plan().ApplyStepInstantly(*v);
    EXPECT_EQ(v->PosX, 77);
    EXPECT_EQ(plan().Steps[0].Opcode, before.Opcode);
    EXPECT_EQ(plan().Steps[0].Time, before.Time);
}

TEST_F(ExecutorTest, BlockedPathStepFallsBackOnTheWalkBehindIt) {
    plan().PushFollowPath(100, 100, 200);
    plan().AddWalkTo(300, 300, 200, 0);
    // The path step is dropped and the walk behind it moves to the front and is started again, so
    // the route is worked out anew from the walk's own target.
    plan().RetryBlockedPath();
    EXPECT_EQ(plan().Steps[0].Opcode, ePlanStep_WalkTo);
    EXPECT_EQ(plan().Steps[0].Arg4, 11);  // started again
    EXPECT_EQ(plan().Steps[1].Opcode, ePlanStep_None);

    // Anything else behind it: the plan is cleared.
    plan().Init(v.get());
    plan().PushFollowPath(100, 100, 200);
    plan().AddCheer(3);
    // Taken by this villager, to show that clearing the plan also gives back the places it holds.
    // Otherwise they would stay blocked with no step left to release them.
    gs->ActivitySlots[4] = 3;
    plan().RetryBlockedPath();
    EXPECT_TRUE(plan().IsEmpty());
    EXPECT_EQ(plan().Steps[1].Opcode, ePlanStep_None);
    EXPECT_EQ(gs->ActivitySlots[4], -1);

    // A walk whose target has no free point near it: cleared too.
    for (int r = 0; r < 256; ++r)
        for (int c = 0; c < 256; ++c) g_CollisionMap.EncodeCell(r, c, true, 0, 0, 0, 0);
    // This time the walk itself is in front, with no path step before it. Every cell has just been
    // blocked, so no free point can be found however far around the target the search goes.
    plan().AddWalkTo(800, 800, 200, 0);
    plan().AddCheer(3);
    plan().RetryBlockedPath();
    EXPECT_TRUE(plan().IsEmpty());
}

// ---- Steps on the villager's record and the household ----------------------------

TEST_F(ExecutorTest, NeedStepsChangeByTheAmountOrATenth) {
    // An amount of 0 asks for a tenth: up steps take it from the gap to 100, as (100 - 40) / 10 =
    // 6 for energy at 40, and down steps from the value itself, as 45 / 10 = 4 for hunger. The
    // least change is 1, so 12 goes to 11. The direction comes from the step and not from the
    // sign: -7 given to the bladder-up step raises it by 7.
    struct Case {
        const char* what;
        void (CPlan::*add)(int);
        int amount;
        int CVillagerStats::*field;
        int before, after;
    } cases[] = {
        {"mood up", &CPlan::AddMoodUp, 30, &CVillagerStats::Mood, 0, 30},
        {"mood down", &CPlan::AddMoodDown, -30, &CVillagerStats::Mood, 0, -30},
        {"happiness up", &CPlan::AddHappinessUp, 5, &CVillagerStats::Happiness, 50, 55},
        {"happiness down", &CPlan::AddHappinessDown, 5, &CVillagerStats::Happiness, 50, 45},
        {"energy up, a tenth of the gap", &CPlan::AddEnergyUp, 0, &CVillagerStats::Energy, 40, 46},
        {"energy down, a tenth", &CPlan::AddEnergyDown, 0, &CVillagerStats::Energy, 50, 45},
        {"energy down, at least 1", &CPlan::AddEnergyDown, 0, &CVillagerStats::Energy, 12, 11},
        {"hunger up, a tenth of the gap", &CPlan::AddHungerUp, 0, &CVillagerStats::Hunger, 40, 46},
        {"hunger down, a tenth", &CPlan::AddHungerDown, 0, &CVillagerStats::Hunger, 45, 41},
        {"health up, a tenth of the gap", &CPlan::AddHealthUp, 0, &CVillagerStats::Health, 50, 55},
        {"health down, a tenth", &CPlan::AddHealthDown, 0, &CVillagerStats::Health, 50, 45},
        {"health down by 12", &CPlan::AddHealthDown, 12, &CVillagerStats::Health, 50, 38},
        {"grime up", &CPlan::AddGrimeUp, 7, &CVillagerStats::Grime, 20, 27},
        {"grime down", &CPlan::AddGrimeDown, 7, &CVillagerStats::Grime, 20, 13},
        {"bladder up", &CPlan::AddBladderUp, -7, &CVillagerStats::Bladder, 20, 27},
        {"bladder down", &CPlan::AddBladderDown, 7, &CVillagerStats::Bladder, 20, 13},
    };
    for (const Case& c : cases) {
        v->Stats.*c.field = c.before;
        // The finished step of the case before is still in the plan, so the plan is emptied before
        // the next one is added.
        plan().Init(v.get());
        (plan().*c.add)(c.amount);
        plan().StartStep(*v);
        Frame();
        EXPECT_EQ(v->Stats.*c.field, c.after) << c.what;
        EXPECT_EQ(plan().Steps[0].Time, 1u) << c.what;
    }
    // Full energy still asks for 1 (which the stats damp away near the top).
    v->Stats.Energy = 100;
    plan().Init(v.get());
    plan().AddEnergyUp(0);
    plan().StartStep(*v);
    Frame();
    // The gap is 0, the step still asks for 1, and the value does not pass 100.
    EXPECT_EQ(v->Stats.Energy, 100);
}

TEST_F(ExecutorTest, HopIsSkippedByAVillagerWhoDislikesJumping) {
    // The dislike makes StartStep pass over the hop and start the cheer in the same call, hence
    // the deadline of 1000 + 2.
    v->Dislikes.Add(eTrait_Jumping);
    plan().AddHop(30);
    plan().AddCheer(2);
    plan().StartStep(*v);
    EXPECT_EQ(plan().Steps[0].Opcode, ePlanStep_Cheer);
    EXPECT_EQ(plan().Steps[0].Time, 1002u);
}

// Adds a household in the global villager array, which is where steps that reach other people look
// for them. The villager v of the base fixture is not part of it.
class HouseholdExecutorTest : public ExecutorTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since the villagers below are given the game state it
        // prepares.
        ExecutorTest::SetUp();
        // The array is global, so every slot is emptied before the members are placed. A villager
        // left in use would count as one of the household.
        for (int i = 0; i < CVillagerManager::kSlots; ++i) {
            CVillager& m = g_VillagerManager.Villagers[i];
            m.Plan.Init(&m);
            m.InUse = 0;
            m.MovedOut = 0;
            m.IsSelected = 0;
            m.SlotIndex = i;
            m.GameState = gs;
        }
        mother = &Member(0, eGender_Female, 500);
        father = &Member(1, eGender_Male, 520);
        g_VillagerManager.NoteMatingCouple(*mother, *father);  // as the mating sequence does
    }
    void TearDown() override {
        // The game state goes with the test: no villager is left pointing at it.
        for (CVillager& m : g_VillagerManager.Villagers) {
            m.InUse = 0;
            m.GameState = nullptr;
        }
        ExecutorTest::TearDown();
    }
    // Puts a person into a slot with middling values and a career. WantsKids, ProcessedAge and the
    // spirit copy are not set here, so a test that depends on them sets them itself.
    CVillager& Member(int slot, int gender, int age) {
        CVillager& m = g_VillagerManager.Villagers[slot];
        m.InUse = 1;
        m.Identity.Gender = gender;
        m.Identity.Age = age;
        m.Stats.Health = 80;
        m.Stats.Mood = 0;
        m.Stats.Happiness = 50;
        m.Stats.Fertility = 50;
        m.Stats.PregnancyStart = 0;
        m.Stats.BabyCount = 0;
        m.Career.CareerId = 40;  // an office career
        return m;
    }
    CVillager* mother = nullptr;
    CVillager* father = nullptr;
};

TEST_F(HouseholdExecutorTest, ConceptionStepOfAMaleDoesNothing) {
    // 77 is a marker: it differs from anything the step would write from a clock of 1000, so any
    // change to the gate shows.
    gs->ConceptionGate = 77;
    father->Plan.AddConceive();
    father->Plan.StartStep(*father);
    father->Plan.AdvanceStep(*father);
    // The step counts as done although it had no effect, so it cannot hold up the plan.
    EXPECT_EQ(father->Plan.Steps[0].Time, 1u);
    EXPECT_EQ(gs->ConceptionGate, 77u);
    EXPECT_EQ(mother->Stats.Mood, 0);
    EXPECT_EQ(mother->Stats.PregnancyStart, 0);
}

TEST_F(HouseholdExecutorTest, FailedConceptionWaitsTwentyMinutes) {
    mother->Identity.Age = 1040;  // 52 years: no chance
    mother->Plan.AddConceive();
    mother->Plan.StartStep(*mother);
    mother->Plan.AdvanceStep(*mother);
    // The next try is held off for 1200 seconds from now, and both parents pay for the failure:
    // mood from 0 to -50, happiness from 50 to 47.
    EXPECT_EQ(gs->ConceptionGate, 1000u + 1200u);
    for (CVillager* parent : {mother, father}) {
        EXPECT_EQ(parent->Stats.Mood, -50);
        EXPECT_EQ(parent->Stats.Happiness, 47);
    }
    EXPECT_EQ(mother->Stats.PregnancyStart, 0);
}

TEST_F(HouseholdExecutorTest, DepartureFreesTheSlotAndItsSpiritCopy) {
    CVillager& dead = Member(2, eGender_Male, 1500);
    CVillager& spirit = Member(5, eGender_Male, 1500);
    dead.SpiritCopySlot = 5;
    dead.IsSelected = 1;
    gs->SelectedVillager = 2;
    dead.Plan.AddDepart();
    dead.Plan.StartStep(dead);
    // Everything happens in StartStep, without a frame. The slot, the copy it points to and the
    // selection go together, so nothing keeps naming a person who is no longer there.
    EXPECT_EQ(dead.InUse, 0);
    EXPECT_EQ(spirit.InUse, 0);
    EXPECT_EQ(dead.IsSelected, 0);
    EXPECT_EQ(gs->SelectedVillager, -1);
    EXPECT_EQ(gs->Notifications[0].Kind, 4u);  // the death announcement
    EXPECT_EQ(mother->InUse, 1);
}

TEST_F(HouseholdExecutorTest, ConceptionThatTakesCheersBothParents) {
    // The bands differ on purpose. Mood rises to 300 for both, but happiness goes by each parent's
    // own band: from 50 by 10 in band 3 and by 20 in band 1.
    mother->Stats.WantsKids = 50;  // band 3
    father->Stats.WantsKids = 90;  // band 1
    mother->Plan.AddConceive();
    mother->Plan.StartStep(*mother);
    mother->Plan.AdvanceStep(*mother);
    // The number of babies depends on chance, so only the lower limit is fixed.
    ASSERT_GE(mother->Stats.BabyCount, 1);  // the family's first pregnancy never fails
    EXPECT_EQ(mother->Stats.Mood, 300);
    EXPECT_EQ(father->Stats.Mood, 300);
    EXPECT_EQ(mother->Stats.Happiness, 60);
    EXPECT_EQ(father->Stats.Happiness, 70);
    EXPECT_EQ(gs->Notifications[0].Kind, 2u);
}

// The household's first working woman (slot 0) and man are not the couple that mated:
// the woman who mated conceives, by her partner, and the others are left alone.
TEST_F(HouseholdExecutorTest, ConceptionLandsOnTheWomanWhoMated) {
    CVillager& woman = Member(4, eGender_Female, 480);
    CVillager& partner = Member(6, eGender_Male, 490);
    woman.Stats.ProcessedAge = 480;
    // The man is named first here and the woman first in the fixture: the order of the two does
    // not matter.
    g_VillagerManager.NoteMatingCouple(partner, woman);
    woman.Plan.AddConceive();
    woman.Plan.StartStep(woman);
    woman.Plan.AdvanceStep(woman);
    ASSERT_GE(woman.Stats.BabyCount, 1);
    // The start is counted in age units and equals the ProcessedAge set above, not the clock.
    EXPECT_EQ(woman.Stats.PregnancyStart, 480);
    EXPECT_EQ(woman.Identity.PartnerHead, partner.Identity.HeadVariant);
    EXPECT_EQ(woman.Stats.Mood, 300);
    EXPECT_EQ(partner.Stats.Mood, 300);
    for (CVillager* other : {mother, father}) {
        EXPECT_EQ(other->Stats.PregnancyStart, 0);
        EXPECT_EQ(other->Stats.BabyCount, 0);
        EXPECT_EQ(other->Stats.Mood, 0);
    }
}

// A woman whose partner was never recorded (or is gone) has nobody to conceive with.
TEST_F(HouseholdExecutorTest, ConceptionWithoutARecordedPartnerDoesNothing) {
    CVillager& woman = Member(4, eGender_Female, 480);
    gs->ConceptionGate = 77;
    woman.Plan.AddConceive();
    woman.Plan.StartStep(woman);
    woman.Plan.AdvanceStep(woman);
    EXPECT_EQ(woman.Stats.PregnancyStart, 0);
    EXPECT_EQ(mother->Stats.PregnancyStart, 0);
    EXPECT_EQ(gs->ConceptionGate, 77u);
    EXPECT_EQ(father->Stats.Mood, 0);
}

// The parents are working ones: a couple of whom either has no career makes no baby,
// nor is the next try held off.
TEST_F(HouseholdExecutorTest, ConceptionNeedsACareerForBothParents) {
    for (bool motherWorks : {false, true}) {
        SCOPED_TRACE(motherWorks ? "the father has no career" : "the mother has no career");
        mother->Career.CareerId = motherWorks ? 40 : eCareer_None;
        father->Career.CareerId = motherWorks ? eCareer_None : 40;
        // Checks the premise: the parent meant to be without a career really falls into the
        // category of none, otherwise the checks below would prove nothing.
        ASSERT_EQ((motherWorks ? father : mother)->Career.Category(), eCareerCategory_None);
        gs->ConceptionGate = 77;
        // Removes the ended step of the first round, so that the new one comes to the front.
        mother->Plan.Init(mother);
        mother->Plan.AddConceive();
        mother->Plan.StartStep(*mother);
        mother->Plan.AdvanceStep(*mother);
        EXPECT_EQ(mother->Plan.Steps[0].Time, 1u) << "the step ends";
        EXPECT_EQ(mother->Stats.PregnancyStart, 0);
        EXPECT_EQ(mother->Stats.BabyCount, 0);
        EXPECT_EQ(gs->ConceptionGate, 77u);
        EXPECT_EQ(gs->Notifications[0].Kind, 0u);
        for (CVillager* parent : {mother, father}) {
            EXPECT_EQ(parent->Stats.Mood, 0);
            EXPECT_EQ(parent->Stats.Happiness, 50);
        }
    }
}

TEST_F(HouseholdExecutorTest, GroupStepsClearThePlansTheyReachTheRunnersToo) {
    CVillager& child = Member(3, eGender_Male, 200);
    for (CVillager* m : {mother, father, &child}) m->Plan.AddCheer(5);
    // Drops the cheer given in the loop above, so that the disturbance is the first step and a new
    // cheer stands behind it.
    mother->Plan.Init(mother);
    mother->Plan.AddDisturbAdults();
    mother->Plan.AddCheer(5);
    mother->Plan.StartStep(*mother);
    mother->Plan.AdvanceStep(*mother);  // the runner is an adult: its own plan goes too
    EXPECT_EQ(mother->CurrentBehavior, eBehavior_BeingDisrupted);
    for (const CPlanStep& step : mother->Plan.Steps) EXPECT_NE(step.Opcode, ePlanStep_Cheer);
    EXPECT_NE(father->Plan.Steps[0].Opcode, ePlanStep_Cheer);
    // The child is 200 units old, or ten years at 20 units a year, and so is not among the adults
    // whose plans are cleared.
    EXPECT_EQ(child.Plan.Steps[0].Opcode, ePlanStep_Cheer);

    child.Plan.Init(&child);
    child.Plan.AddEveryoneDo(100);
    child.Plan.AddCheer(5);
    father->Plan.Init(father);
    father->Plan.AddCheer(5);
    // Here the start alone reaches the others; no AdvanceStep is needed.
    child.Plan.StartStep(child);
    // The runner's own cheer is gone; what it holds now is the celebration it joined.
    for (const CPlanStep& s : child.Plan.Steps) EXPECT_NE(s.Opcode, ePlanStep_Cheer);
    EXPECT_NE(father->Plan.Steps[0].Opcode, ePlanStep_Cheer);
}

}  // namespace
