// Walking: the speed rules, walks inside a cell and across cells along a planned path,
// the walking animation's speed, the world's edges, swimming, footprints and dust, poses,
// clearing a plan, and a villager carrying out a plan through a house from end to end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/CoreFixture.h"
#include "PlanTestSupport.h"
#include "villagers/CPlan.h"
#include "villagers/CVillager.h"
#include "villagers/eTrait.h"
#include "world/CCollisionMap.h"
#include "world/CEnvironment.h"

namespace {

class WalkingTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        g_CollisionMap.Clear();
        CEnvironment::Reset();
        plantest::ResetYardAndSky();
        v = std::make_unique<CVillager>();
        v->Plan.Init(v.get());
        v->SlotIndex = 1;
        v->InUse = 1;
        v->Identity.Age = 500;
        v->Stats.Energy = 50;
        v->Stats.Health = 80;
        v->GameState = gs;
        for (int32_t& slot : gs->ActivitySlots) slot = -1;
        SetPersistent(1000);
        g_PathDistanceMap.OriginX = -7;  // tells whether a plan was built
    }
    void TearDown() override {
        g_CollisionMap.Clear();
        CEnvironment::Reset();
        plantest::ResetYardAndSky();
        CoreTest::TearDown();
    }

    CPlan& plan() { return v->Plan; }
    qevPoint Feet() const { return v->GetFeetPosition(); }

    // One think with a plan; every 30 frames a second passes.
    void Frame() {
        if (++frames % 30 == 0) Advance(1);
        if (plan().IsEmpty()) return;
        if (plan().IsStepExpired())
            plan().PopStep(*v, true);
        else
            plan().AdvanceStep(*v);
    }
    int RunUntilEmpty(int limit) {
        for (int n = 0; n < limit; ++n) {
            if (plan().IsEmpty()) return n;
            Frame();
        }
        return -1;
    }

    std::unique_ptr<CVillager> v;
    int frames = 0;
};

TEST_F(WalkingTest, SpeedRulesOfTheWalk) {
    struct Case {
        const char* who;
        int age, energy, like, dislike;
        bool sick;
        int asked, want;
    } cases[] = {
        {"child", 200, 50, -1, -1, false, 140, 350},
        {"child who dislikes running", 200, 50, -1, eTrait_Running, false, 350, 140},
        {"sick child", 200, 50, -1, -1, true, 200, 140},
        {"elder", 1100, 50, -1, -1, false, 350, 140},
        {"elder who likes running", 1200, 90, eTrait_Running, -1, false, 200, 140},
        {"adult", 500, 50, -1, -1, false, 200, 200},
        {"rested adult", 500, 75, -1, -1, false, 200, 350},
        {"adult who likes running", 500, 10, eTrait_Running, -1, false, 200, 350},
    };
    for (const Case& c : cases) {
        v->Identity.Age = c.age;
        v->Stats.Energy = c.energy;
        v->Likes.Clear();
        v->Dislikes.Clear();
        if (c.like >= 0) v->Likes.Add(c.like);
        if (c.dislike >= 0) v->Dislikes.Add(c.dislike);
        v->Stats.Symptoms[0] = c.sick ? 1 : 0;
        ASSERT_EQ(v->Stats.IsSick(), c.sick) << c.who;
        v->SetFeetPosition(500, 500);
        plan().Init(v.get());
        plan().AddWalkTo(900, 500, c.asked, 0);
        plan().StartStep(*v);
        EXPECT_EQ(plan().Steps[0].Arg1, c.want) << c.who;
        EXPECT_EQ(v->VelX, c.want) << c.who;
        EXPECT_EQ(v->VelY, 0) << c.who;
        EXPECT_EQ(plan().Steps[0].Arg4, 11) << c.who;
        EXPECT_EQ(v->AnimPlayer.Index, 0) << c.who;
    }
}

TEST_F(WalkingTest, WalkInsideItsCellArrivesWithoutAPlan) {
    v->SetFeetPosition(97, 97);
    plan().AddWalkTo(103, 102, 140, 0);
    plan().AddCheer(1);
    plan().StartStep(*v);
    int n = 0;
    while (plan().Steps[0].Opcode == ePlanStep_WalkTo && n < 100) {
        Frame();
        ++n;
        EXPECT_NE(plan().Steps[0].Opcode, ePlanStep_FollowPath);
    }
    EXPECT_LT(n, 10);
    EXPECT_EQ(Feet().x, 103);
    EXPECT_EQ(Feet().y, 102);
    EXPECT_EQ(plan().Steps[0].Opcode, ePlanStep_Cheer);
    EXPECT_EQ(g_PathDistanceMap.OriginX, -7);
}

// A fast walk can step past a target that lies in its own cell and so over the cell's
// edge; it arrives there, it does not give up on a target it stands next to.
TEST_F(WalkingTest, FastWalkThatStepsPastItsTargetInItsCellArrives) {
    struct Case {
        int fromX, fromY, toX, toY;
    } cases[] = {
        {97, 100, 103, 100},   // 3.5 px a frame toward the cell's right edge
        {100, 103, 100, 97},   // toward its top edge
        {110, 100, 104, 100},  // toward its left edge
    };
    for (const Case& c : cases) {
        v->SetFeetPosition(c.fromX, c.fromY);
        v->SubPixelX = v->SubPixelY = 0;
        plan().Init(v.get());
        plan().AddWalkTo(c.toX, c.toY, 350, 0);
        plan().AddCheer(1);
        plan().StartStep(*v);
        for (int n = 0; n < 20 && plan().Steps[0].Opcode != ePlanStep_Cheer; ++n) {
            Frame();
            ASSERT_FALSE(plan().IsEmpty()) << c.fromX << "," << c.fromY;
            EXPECT_NE(plan().Steps[0].Opcode, ePlanStep_FollowPath);
        }
        EXPECT_EQ(plan().Steps[0].Opcode, ePlanStep_Cheer) << c.fromX << "," << c.fromY;
        EXPECT_EQ(Feet().x, c.toX);
        EXPECT_EQ(Feet().y, c.toY);
    }
    EXPECT_EQ(g_PathDistanceMap.OriginX, -7);
}

// The only free point near a blocked target is in the walker's own cell: the walk goes
// there without a path instead of being given up.
TEST_F(WalkingTest, BlockedTargetBesideItsCellEndsOnTheFreePointInIt) {
    for (int r = 0; r < 256; ++r)
        for (int c = 0; c < 256; ++c)
            if (r != 12 || c != 12) g_CollisionMap.EncodeCell(r, c, true, 0, 0, 0, 0);
    v->SetFeetPosition(100, 100);
    plan().AddWalkTo(108, 100, 140, 0);
    plan().AddCheer(1);
    plan().StartStep(*v);
    for (int n = 0; n < 60 && plan().Steps[0].Opcode != ePlanStep_Cheer; ++n) {
        Frame();
        ASSERT_FALSE(plan().IsEmpty()) << "given up at frame " << n;
    }
    EXPECT_EQ(plan().Steps[0].Opcode, ePlanStep_Cheer);
    EXPECT_EQ(Feet().x / 8, 12);
    EXPECT_EQ(Feet().y / 8, 12);
}

TEST_F(WalkingTest, WalkIntoAnotherCellGoesOnAlongAPath) {
    v->SetFeetPosition(100, 100);
    plan().AddWalkTo(300, 100, 200, 0);
    plan().StartStep(*v);
    Frame();  // 2 px, still in the cell
    EXPECT_EQ(Feet().x, 102);
    EXPECT_EQ(plan().Steps[0].Opcode, ePlanStep_WalkTo);
    EXPECT_FLOAT_EQ(v->AnimPlayer.Speed, 0.5f);
    Frame();  // the next step would cross: a path instead
    EXPECT_EQ(Feet().x, 102);
    ASSERT_EQ(plan().Steps[0].Opcode, ePlanStep_FollowPath);
    EXPECT_EQ(plan().Steps[0].Arg2, 102);
    EXPECT_EQ(plan().Steps[0].Arg3, 100);
    EXPECT_EQ(plan().Steps[1].Opcode, ePlanStep_WalkTo);
    EXPECT_EQ(v->Path.Count, 25);
    EXPECT_EQ(g_PathDistanceMap.OriginX, 300);

    int n = RunUntilEmpty(400);
    EXPECT_GT(n, 90);
    EXPECT_LT(n, 110);
    EXPECT_EQ(Feet().x, 300);
    EXPECT_EQ(Feet().y, 100);
}

TEST_F(WalkingTest, PathAroundAWallReachesTheTarget) {
    for (int r = 5; r <= 60; ++r) g_CollisionMap.EncodeCell(r, 30, true, 0, 0, 0, 0);
    v->SetFeetPosition(200, 200);
    plan().AddWalkTo(300, 200, 200, 0);
    EXPECT_GE(RunUntilEmpty(2000), 0);
    EXPECT_EQ(Feet().x, 300);
    EXPECT_EQ(Feet().y, 200);
    for (int i = 0; i < v->Path.Count; ++i)
        EXPECT_FALSE(g_CollisionMap.IsBlocked(v->Path.Points[i].x, v->Path.Points[i].y));
}

TEST_F(WalkingTest, WalkingAnimationSpeedFollowsTheSpeed) {
    struct Case {
        int vx, vy;
        float want;
    } cases[] = {{140, 0, 0.2f}, {200, 0, 0.5f}, {70, 0, 1.0f / 7.0f}, {0, 0, 1.0f / 10.0f},
                 {225, 0, 0.7f}, {250, 0, 0.7f}, {260, 10, 0.7f},      {350, 0, 0.7f}};
    for (const Case& c : cases) {
        v->SetFeetPosition(496, 496);  // a few pixels on stay inside the cell
        plan().Init(v.get());
        plan().AddWalkTo(900, 900, 200, 0);
        v->VelX = c.vx;
        v->VelY = c.vy;
        v->SubPixelX = v->SubPixelY = 0;
        v->WalkTick(plan().Steps[0]);  // Arg4 0: no re-aim on this frame
        ASSERT_EQ(plan().Steps[0].Opcode, ePlanStep_WalkTo);
        EXPECT_FLOAT_EQ(v->AnimPlayer.Speed, c.want) << c.vx;
    }
}

TEST_F(WalkingTest, WalkToTheCornerIsNeverReaimed) {
    v->SetFeetPosition(500, 500);
    plan().AddWalkTo(0, 0, 140, 0);
    plan().StartStep(*v);
    EXPECT_EQ(v->VelX, -70);
    EXPECT_EQ(v->VelY, -70);
    v->VelX = -10;
    v->VelY = -130;
    Frame();
    EXPECT_EQ(plan().Steps[0].Arg4, 11);
    EXPECT_EQ(v->VelX, -10);  // kept: a walk to (0, 0) never turns
    // Leaving the cell it plans toward the corner, finds no way and gives up.
    for (int n = 0; n < 20 && !plan().IsEmpty(); ++n) Frame();
    EXPECT_TRUE(plan().IsEmpty());
}

TEST_F(WalkingTest, EdgesOfTheWorld) {
    // x = 1 triggers the rule, y = 1 does not.
    v->PosX = 1;
    v->PosY = 1;
    plan().AddWalkTo(v->GetFeetPosition().x + 1, v->GetFeetPosition().y + 5, 140, 0);
    plan().StartStep(*v);
    plan().Steps[0].Arg4 = 0;
    v->VelX = 0;
    v->VelY = 0;
    v->WalkTick(plan().Steps[0]);
    EXPECT_EQ(v->PosX, 2);
    EXPECT_EQ(v->PosY, 1);

    v->PosX = 800;
    v->PosY = 2000;
    v->VelX = 0;
    v->VelY = 0;
    plan().Init(v.get());
    plan().AddWalkTo(v->GetFeetPosition().x + 1, v->GetFeetPosition().y + 5, 140, 0);
    plan().Steps[0].Arg4 = 0;
    v->WalkTick(plan().Steps[0]);
    EXPECT_EQ(v->PosY, 1999);
    EXPECT_EQ(v->PosX, 800);
}

TEST_F(WalkingTest, FollowingAPathNeverPassesItsPoints) {
    ASSERT_TRUE(v->Path.Plan(100, 100, 140, 100, true));
    v->SetFeetPosition(100, 100);
    plan().PushFollowPath(100, 100, 350);
    plan().StartStep(*v);
    v->StartWalk(plan().Steps[0]);
    int n = 0;
    for (; n < 40 && !plan().IsEmpty(); ++n) {
        Frame();
        EXPECT_LE(Feet().x, 140);
        EXPECT_EQ(Feet().y, 100);
    }
    EXPECT_TRUE(plan().IsEmpty());
    EXPECT_LE(std::abs(Feet().x - 140), 2);  // done within 2 px of the last point

    // A frame that would carry the feet past the point puts them on it.
    v->SetFeetPosition(100, 100);
    plan().PushFollowPath(103, 101, 500);
    plan().Steps[0].Arg4 = 0;
    v->VelX = 500;
    v->VelY = 200;
    v->SubPixelX = v->SubPixelY = 0;
    v->FollowPathTick(plan().Steps[0]);
    EXPECT_EQ(Feet().x, 103);
    EXPECT_EQ(Feet().y, 101);
    EXPECT_EQ(plan().Steps[0].Arg4, 11);
}

TEST_F(WalkingTest, PathPointThatBecameBlockedHandsOverToTheWalkBehind) {
    ASSERT_TRUE(v->Path.Plan(100, 100, 140, 100, true));
    v->SetFeetPosition(100, 100);
    plan().PushFollowPath(100, 100, 200);
    plan().AddWalkTo(140, 100, 200, 0);
    g_CollisionMap.EncodeCell(12, 13, true, 0, 0, 0, 0);  // the first point, (108, 100)
    plan().StartStep(*v);
    Frame();
    EXPECT_EQ(plan().Steps[0].Opcode, ePlanStep_WalkTo);
    EXPECT_EQ(plan().Steps[1].Opcode, ePlanStep_None);
}

TEST_F(WalkingTest, SwimmerDriftsAndTurnsAtTheShore) {
    for (int r = 50; r <= 70; ++r)
        for (int c = 50; c <= 70; ++c) g_CollisionMap.EncodeCell(r, c, false, 5, 0, 0, 0);
    v->SetFeetPosition(480, 480);
    platform::RandScript({20, 1, 30, 0});
    plan().AddSwim(5, true);
    plan().StartStep(*v);
    EXPECT_EQ(v->VelY, -60);  // -(10 + 20), x 2
    EXPECT_EQ(v->VelX, 80);   // 10 + 30, x 2
    EXPECT_EQ(v->AnimPlayer.Index, 21);
    platform::RandScript({50});
    Frame();
    EXPECT_EQ(v->VelX + (-v->VelY), 70);  // drifts at 70 after its first frame
    for (int n = 0; n < 300; ++n) {
        Frame();
        if (plan().IsEmpty()) break;
        EXPECT_EQ(g_CollisionMap.GetTerrain(Feet().x, Feet().y), 5) << n;
    }

    // Probe beyond the water: both velocity and remainders turn.
    plan().Init(v.get());
    plan().AddSwim(5, false);
    v->SetFeetPosition(560, 480);  // near the east shore at 567
    v->VelX = 70;
    v->VelY = 0;
    v->SubPixelX = 30;
    v->SubPixelY = 0;
    platform::RandScript({50});
    v->SwimTick();
    EXPECT_LT(v->VelX, 0);
    EXPECT_EQ(v->SubPixelX, 0);  // -(30 + 70) leaves -100: one pixel back, no rest
}

TEST_F(WalkingTest, FootprintsAndSplashes) {
    v->PosX = 400;
    v->PosY = 400;
    v->Facing = 0;
    v->BodyFrame = 1;
    g_CollisionMap.EncodeCell(460 / 8, 405 / 8, false, 3, 0, 0, 0);
    v->FootstepEffects();
    EXPECT_EQ(plantest::CountEffects(17, 405, 460, 5, -1, 3, false), 1);
    v->BodyFrame = 2;  // not a footfall frame
    v->FootstepEffects();
    EXPECT_EQ(plantest::LiveEffects(), 1);

    // A toddler's smaller steps; a splash on wet ground at 60 %.
    v->Identity.Age = 0;  // scale 0.5: (2, 30)
    g_CollisionMap.EncodeCell(430 / 8, 402 / 8, false, 4, 0, 0, 0);
    platform::RandScript({59, 60});
    v->BodyFrame = 1;
    v->FootstepEffects();
    v->FootstepEffects();
    EXPECT_EQ(plantest::CountEffects(0, 377, 405, 1, -1, 1, false), 1);
    EXPECT_EQ(plantest::LiveEffects(), 2);
}

TEST_F(WalkingTest, DanceDustOnlyOnDryGround) {
    v->SetFeetPosition(400, 400);
    g_CollisionMap.EncodeCell(400 / 8, 400 / 8, false, 3, 0, 0, 0);
    platform::RandScript({19, 7, 20});
    v->DanceDust();
    EXPECT_EQ(plantest::CountEffects(5, v->PosX - 10 + 20, v->PosY + 40 + 7, 1, 0, 6, false), 1);
    platform::RandScript({20});
    v->DanceDust();  // 20 is not below 20
    g_Weather.Kind = eWeather_Rain;
    platform::RandScript({0, 1, 1});
    v->DanceDust();
    EXPECT_EQ(plantest::LiveEffects(), 1);
}

TEST_F(WalkingTest, PoseTakesItsDefaultsAndTheGivenFacing) {
    v->HeadDir = 0;
    plan().AddPose(2, 1, -1, 3);  // bend: body 32, facing 3; head 3 fits facing 3
    plan().StartStep(*v);
    EXPECT_EQ(v->BodyFrame, 32);
    EXPECT_EQ(v->Facing, 3);
    EXPECT_EQ(v->HeadDir, 3);
    v->HeadDir = 0;
    v->StartPose(1, 1, 3);  // head 3 does not fit facing 1: kept
    EXPECT_EQ(v->Facing, 1);
    EXPECT_EQ(v->HeadDir, 0);
    v->StartPose(1, 9, 2);  // facing out of range
    EXPECT_EQ(v->Facing, 2);
    EXPECT_EQ(v->HeadDir, 2);
    v->Facing = 1;
    v->BodyFrame = 5;
    v->StartPose(4, -1, 1);  // out of sight keeps frame and facing
    EXPECT_EQ(v->BodyFrame, 5);
    EXPECT_EQ(v->Facing, 1);
}

TEST_F(WalkingTest, ClearMovesAVillagerOffABlockedCell) {
    g_CollisionMap.EncodeCell(50, 50, true, 0, 0, 0, 0);
    v->SetFeetPosition(404, 404);
    plan().PushFollowPath(420, 396, 200);
    plan().Clear(*v, false);
    EXPECT_EQ(Feet().x, 420);
    EXPECT_EQ(Feet().y, 396);
    EXPECT_TRUE(plan().IsEmpty());

    v->SetFeetPosition(404, 404);
    plan().AddCheer(2);
    plan().Clear(*v, false);
    EXPECT_FALSE(g_CollisionMap.IsBlocked(Feet().x, Feet().y));
    EXPECT_LE(std::abs(Feet().x - 404), 500);
}

TEST_F(WalkingTest, VisitorLeavesUnlessForced) {
    v->SlotIndex = 35;
    plan().AddCheer(2);
    CEnvironment::Activate(61);
    plan().Clear(*v, false);
    EXPECT_EQ(v->InUse, 0);
    EXPECT_EQ(plan().Steps[0].Opcode, ePlanStep_Cheer);
    EXPECT_FALSE(CEnvironment::IsActive(61));

    v->InUse = 1;
    plan().Clear(*v, true);
    EXPECT_EQ(v->InUse, 1);
    EXPECT_TRUE(plan().IsEmpty());
}

TEST_F(WalkingTest, PickedUpAndDropped) {
    plan().AddCheer(5);
    plan().StartStep(*v);
    v->Elevation = 9;
    platform::RandScript({3, 2});
    v->PickUp();
    EXPECT_EQ(v->IsHeld, 1);
    EXPECT_TRUE(plan().IsEmpty());
    EXPECT_EQ(v->Elevation, 0);
    EXPECT_EQ(v->AnimPlayer.Index, -1);
    v->ResetAfterDrop();
    EXPECT_EQ(v->IsHeld, 0);
    EXPECT_EQ(v->BodyFrame, 2);
    EXPECT_EQ(v->PoseKind, 0);
    EXPECT_STREQ(v->ActivityText, "");
}

// A house of two rooms joined by a door; the villager walks over, poses, cheers, turns
// the tap on and walks back.
TEST_F(WalkingTest, PlanIsCarriedOutThroughTheHouse) {
    for (int r = 20; r <= 60; ++r) {
        for (int c = 20; c <= 80; ++c) {
            const bool outer = r == 20 || r == 60 || c == 20 || c == 80;
            const bool inner = c == 50 && r != 40;
            g_CollisionMap.EncodeCell(r, c, outer || inner, 7, 0, 0, 0);
        }
    }
    v->SetFeetPosition(30 * 8 + 4, 30 * 8 + 4);
    plan().AddWalkTo(70 * 8, 50 * 8, 200, 0);
    plan().AddPose(1, 0, 1, -1);
    plan().AddCheer(1);
    plan().AddHouseStateOn(eHouseStateSlot_KitchenTap);
    plan().AddWalkTo(30 * 8 + 4, 30 * 8 + 4, 200, 0);
    plan().StartStep(*v);
    bool wasAway = false;
    for (int n = 0; n < 3000 && !plan().IsEmpty(); ++n) {
        Frame();
        const qevPoint f = Feet();
        if (f.x / 8 == 50) {
            EXPECT_NEAR(f.y / 8, 40, 1) << "through the door, frame " << n;
        }
        if (f.x == 560 && f.y == 400) wasAway = true;
    }
    EXPECT_TRUE(plan().IsEmpty());
    EXPECT_TRUE(wasAway);
    EXPECT_TRUE(CEnvironment::IsActive(eHouseStateSlot_KitchenTap));
    EXPECT_EQ(Feet().x, 244);
    EXPECT_EQ(Feet().y, 244);
}

}  // namespace
