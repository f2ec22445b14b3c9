// Villager movement: Manhattan speeds, jump and hop arcs, the mating step's timing, the
// random idle facing and the stops.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PlanTestSupport.h"
#include "platform/Random.h"
#include "villagers/CPlan.h"
#include "villagers/CVillager.h"
#include "world/CCollisionMap.h"

namespace {

// Each test queues steps in one villager's plan or calls its movement methods directly, then reads
// position, elevation and pose between frames. The random script, the collision map and the yard
// and sky state are shared globals, so they are reset both before and after a test; a scripted
// draw or a water cell left behind would leak into the next one.
class MovementTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::RandClearScript();
        plantest::ResetYardAndSky();
        g_CollisionMap.Clear();
        v = std::make_unique<CVillager>();
        v->Plan.Init(v.get());
        v->SlotIndex = 2;
        v->InUse = 1;
        v->Identity.Age = 500;
        v->Stats.Energy = 50;
        v->PosX = 600;
        v->PosY = 700;
    }
    void TearDown() override {
        platform::RandClearScript();
        plantest::ResetYardAndSky();
        g_CollisionMap.Clear();
    }

    CPlan& plan() { return v->Plan; }

    std::unique_ptr<CVillager> v;
};

// Each component becomes component * speed / (|vx| + |vy|): for (30, -10) at 140 the sum is 40,
// which gives 105 and -35. A zero vector has the sum 0 and has to come back as zero.
TEST_F(MovementTest, SpeedIsScaledAsManhattanDistanceTruncated) {
    struct Case {
        int vx, vy, speed, wantX, wantY;
    } cases[] = {
        {30, -10, 140, 105, -35}, {1, 2, 140, 46, 93},  // 46.67 and 93.33 truncated
        {-3, 0, 250, -250, 0},    {0, 0, 200, 0, 0},    // no direction stays none
        {100, 100, 70, 35, 35},
    };
    for (const Case& c : cases) {
        v->VelX = c.vx;
        v->VelY = c.vy;
        v->SetSpeedToward(c.speed);
        EXPECT_EQ(v->VelX, c.wantX) << c.vx << "," << c.vy;
        EXPECT_EQ(v->VelY, c.wantY) << c.vx << "," << c.vy;
    }
}

// The take-off speed is sqrt(6 * height), here sqrt(180), and the elevation at frame t is speed *
// t - 1.5 * t * t cut to an integer. At t = 9 that is -0.75, cut to 0 and so not yet below the
// ground, which is why the hop lasts one frame more.
TEST_F(MovementTest, HopOfThirtyRisesAndLandsOnTheTenthFrame) {
    plan().AddHop(30);
    // The step queued behind makes the landing visible: once the hop is popped, the cheer sits in
    // slot 0.
    plan().AddCheer(1);
    plan().StartStep(*v);
    EXPECT_FLOAT_EQ(PlanArgToFloat(plan().Steps[0].Arg2), 13.416408f);
    const std::vector<int> want = {11, 20, 26, 29, 29, 26, 20, 11, 0};
    for (size_t i = 0; i < want.size(); ++i) {
        plan().AdvanceStep(*v);
        ASSERT_EQ(plan().Steps[0].Opcode, ePlanStep_Hop) << i;
        EXPECT_EQ(v->Elevation, want[i]) << "t = " << i + 1;
    }
    plan().AdvanceStep(*v);  // t = 10 gives -15: landed
    EXPECT_EQ(v->Elevation, 0);
    EXPECT_EQ(plan().Steps[0].Opcode, ePlanStep_Cheer);
    EXPECT_EQ(v->StepCounter, 10);
    EXPECT_EQ(g_EnvironmentalSound.CountUsed(), 0);  // a hop makes no sound
}

TEST_F(MovementTest, HopTakesTheVillagersOwnHeight) {
    v->Stats.JumpHeight = 6;
    // -1 asks for Stats.JumpHeight instead of a fixed height; 6 gives sqrt(36) = 6.
    plan().AddHop(-1);
    plan().StartStep(*v);
    EXPECT_FLOAT_EQ(PlanArgToFloat(plan().Steps[0].Arg2), 6.0f);
    v->Stats.JumpHeight = -4;  // a damaged height: no hop at all
    plan().Init(v.get());
    plan().AddHop(-1);
    plan().StartStep(*v);
    EXPECT_FLOAT_EQ(PlanArgToFloat(plan().Steps[0].Arg2), 0.0f);
    plan().AdvanceStep(*v);
    EXPECT_TRUE(plan().IsEmpty());
}

TEST_F(MovementTest, HopOnWaterSplashes) {
    // With water in every cell it does not matter which one the feet are in.
    for (int r = 0; r < 256; ++r)
        for (int c = 0; c < 256; ++c) g_CollisionMap.EncodeCell(r, c, false, 5, 0, 0, 0);
    plan().AddHop(0);
    plan().StartStep(*v);
    plan().AdvanceStep(*v);
    EXPECT_TRUE(plan().IsEmpty());
    const qevPoint feet = v->GetFeetPosition();
    EXPECT_EQ(plantest::CountEffects(0, feet.x, feet.y, 1, -1, 1, true), 1);
}

// The arc follows the hop's formula, so 15 gives sqrt(90), and t = 7 gives 66.4 - 73.5, cut to -7.
// The villager also moves two pixels sideways each frame, the landing frame included.
TEST_F(MovementTest, JumpMovesSidewaysAndLandsBelowItsLandingValue) {
    plan().AddJump(8, 15, 1, 0);
    plan().AddCheer(1);
    plan().StartStep(*v);
    EXPECT_EQ(v->Facing, 1);
    EXPECT_FLOAT_EQ(PlanArgToFloat(plan().Steps[0].Arg5), 9.486833f);  // sqrt(90)
    const std::vector<int> want = {7, 12, 14, 13, 9, 2};               // peaks at about 15
    for (size_t i = 0; i < want.size(); ++i) {
        plan().AdvanceStep(*v);
        ASSERT_EQ(plan().Steps[0].Opcode, ePlanStep_Jump) << i;
        EXPECT_EQ(v->Elevation, want[i]) << "t = " << i + 1;
        EXPECT_EQ(v->PosX, 600 + 2 * int(i + 1));
    }
    plan().AdvanceStep(*v);  // -7: landed
    EXPECT_EQ(v->Elevation, 0);
    EXPECT_EQ(v->PosY, 700);
    EXPECT_EQ(plan().Steps[0].Opcode, ePlanStep_Cheer);
    EXPECT_EQ(plantest::CountSounds(22, -1, 2), 1);
    EXPECT_EQ(plantest::LiveEffects(), 0);  // no water about: no splash

    // A negative landing value lands that much lower, and later; to the left.
    plan().Init(v.get());
    // Init emptied the plan but left the villager at x = 614, where the first jump ended.
    plan().AddJump(8, 15, 3, -20);
    plan().StartStep(*v);
    int frames = 0;
    // The bound of 50 frames keeps a jump that never lands from hanging the test.
    while (!plan().IsEmpty() && frames < 50) {
        plan().AdvanceStep(*v);
        ++frames;
    }
    EXPECT_EQ(frames, 9);  // t = 8 gives -20, not below -20
    EXPECT_EQ(v->PosX, 614 - 18);
    // The landing value is carried over into the position: 700 + 20.
    EXPECT_EQ(v->PosY, 720);
}

TEST_F(MovementTest, LowJumpIsRaisedToThree) {
    plan().AddJump(8, 1, 1, 0);
    plan().StartStep(*v);
    EXPECT_FLOAT_EQ(PlanArgToFloat(plan().Steps[0].Arg5), 4.2426405f);  // sqrt(18)
}

TEST_F(MovementTest, MatingStepTakesThirtyOneFrames) {
    v->StepCounter = 0;
    plan().AddMate();
    plan().AddCheer(1);
    v->PoseKind = 0;
    // The pose changes once the counter passes 15, and the 31st tick clears the counter and pops
    // the step.
    for (int i = 1; i <= 30; ++i) {
        v->MateTick();
        EXPECT_EQ(v->PoseKind, i > 15 ? 3 : 0) << i;
        ASSERT_EQ(plan().Steps[0].Opcode, ePlanStep_Mate) << i;
    }
    v->MateTick();
    EXPECT_EQ(v->StepCounter, 0);
    EXPECT_EQ(plan().Steps[0].Opcode, ePlanStep_Cheer);

    // The counter is whatever was left in it.
    v->StepCounter = 20;
    v->PoseKind = 0;
    plan().Init(v.get());
    plan().AddMate();
    v->MateTick();
    EXPECT_EQ(v->PoseKind, 3);
}

TEST_F(MovementTest, IdleFacingSetsFacingAndHeadTogether) {
    const int facings[4] = {0, 1, 3, 2};
    for (int r = 0; r < 4; ++r) {
        // The first draw becomes the body frame, the second the index into the facing table.
        platform::RandScript({4, r});
        v->PoseKind = 9;
        v->RandomIdleFacing();
        EXPECT_EQ(v->PoseKind, 0);
        EXPECT_EQ(v->BodyFrame, 4);
        EXPECT_EQ(v->Facing, facings[r]);
        EXPECT_EQ(v->HeadDir, facings[r]);
    }
}

TEST_F(MovementTest, StopsClearWhatEachOneSays) {
    v->VelX = 30;
    v->VelY = -40;
    v->SubPixelX = 55;
    v->SubPixelY = -12;
    v->PlayCheer();
    EXPECT_EQ(v->VelX, 0);
    EXPECT_EQ(v->VelY, 0);
    EXPECT_EQ(v->SubPixelX, 55);  // the play family keeps the remainders
    v->StartStand();
    EXPECT_EQ(v->PoseKind, 4);
    EXPECT_EQ(v->SubPixelX, 0);
    EXPECT_EQ(v->SubPixelY, 0);
    // StartStand has just cleared this, so it needs a new remainder for StopMotion to remove.
    v->SubPixelX = 5;
    v->StopMotion();
    EXPECT_EQ(v->SubPixelX, 0);
}

}  // namespace
