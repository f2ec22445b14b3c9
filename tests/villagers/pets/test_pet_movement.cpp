// Pet movement: speeds, facing from the velocity, walking with its arrival and its
// blocked cells, following paths and other pets, wandering with bounces, paw prints.
#include <gtest/gtest.h>

#include "PetFixture.h"

namespace {

class PetMoveTest : public PetTest {
protected:
    // Frames of the pet until its queue empties or `frames` have run.
    static int RunUntilIdle(CPet& pet, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (pet.Plan.Actions[0].Kind == ePetAction_None) return i;
            pet.Update();
        }
        return frames;
    }
};

TEST_F(PetMoveTest, SpeedIsSharedOutByTheAxesAndTheSpeedFactor) {
    CPet& pet = PetAt(571, 1000, 1000);
    pet.SetVelocityToward(1300, 1100, 200);  // 300 across, 100 down
    EXPECT_EQ(pet.VelX, 150);
    EXPECT_EQ(pet.VelY, 50);
    pet.SetVelocityToward(1000, 1000, 200);  // no distance: no speed
    EXPECT_EQ(pet.VelX, 0);
    EXPECT_EQ(pet.VelY, 0);
    pet.VelX = 7;
    pet.VelY = -3;
    pet.SetSpeed(25);
    EXPECT_EQ(pet.VelX, 17);  // 7 x 2.5, truncated
    EXPECT_EQ(pet.VelY, -7);

    // A turtle walking at 200 makes about 0.24 px a frame and steps at its slowest.
    CPet& turtle = g_PetManager.GetPet(g_PetManager.Adopt(581, 500, 500));
    EXPECT_FLOAT_EQ(turtle.SpeedFactor, 0.12f);
    for (CPetAction& a : turtle.Plan.Actions) a = CPetAction{};
    turtle.SetFeetPosition(1000, 1000);
    turtle.Plan.AddWalkTo(1400, 1000, 200, 0);
    turtle.Plan.StartAction();
    EXPECT_EQ(turtle.VelX, 24);
    for (int i = 0; i < 100; ++i) turtle.Update();
    EXPECT_NEAR(turtle.GetFeetPosition().x, 1024, 1);
    EXPECT_FLOAT_EQ(turtle.AnimPlayer.Speed, 0.12f);
}

TEST_F(PetMoveTest, FacingFollowsTheVelocityWithAPauseOffTheDiagonal) {
    CPet& pet = PetAt(571, 1000, 1000);
    struct Case {
        int vx, vy, expected;
    };
    // Each from a pet facing north that last saw north, so no hysteresis applies.
    for (const Case& c : {Case{50, 0, 5}, Case{0, 0, 5}, Case{-50, 0, 7}, Case{60, 10, 5}, Case{10, 60, 1},
                          Case{59, 10, 1}, Case{-30, 30, 2}, Case{-30, -30, 3}, Case{0, -30, 4}, Case{30, -30, 0},
                          Case{1, 6, 1}, Case{1, 7, 6}, Case{-1, 7, 6}, Case{-70, -10, 7}}) {
        pet.Facing = eDirection_North;
        pet.LastRawFacing = eDirection_North;
        pet.VelX = c.vx;
        pet.VelY = c.vy;
        pet.FacingFromVelocity();
        EXPECT_EQ(pet.Facing, c.expected) << c.vx << "," << c.vy;
    }
    // Moving exactly sideways turns at once and leaves the last raw facing alone.
    pet.Facing = eDirection_Southeast;
    pet.LastRawFacing = 3;
    pet.VelX = 40;
    pet.VelY = 0;
    pet.FacingFromVelocity();
    EXPECT_EQ(pet.Facing, eDirection_East);
    EXPECT_EQ(pet.LastRawFacing, 3);

    // Walking southeast, re-aimed nearly east: the first re-aim keeps southeast, the
    // second agrees and turns.
    pet.Facing = eDirection_Southeast;
    pet.LastRawFacing = eDirection_Southeast;
    pet.VelX = 120;
    pet.VelY = 20;
    pet.FacingFromVelocity();
    EXPECT_EQ(pet.Facing, eDirection_Southeast);
    EXPECT_EQ(pet.LastRawFacing, eDirection_East);
    pet.FacingFromVelocity();
    EXPECT_EQ(pet.Facing, eDirection_East);
}

TEST_F(PetMoveTest, AWalkArrivesSnapsAndStartsTheNextAction) {
    CPet& pet = PetAt(576, 1000, 1000);
    pet.Plan.AddWalkTo(1100, 1000, 200, 0);
    pet.Plan.AddPose(4, 9);
    pet.Plan.StartAction();
    EXPECT_EQ(Action(pet, 0).Params[3], 11);
    EXPECT_EQ(pet.AnimPlayer.Index, 0);
    EXPECT_EQ(pet.Facing, eDirection_East);
    int frames = 0;
    while (Action(pet, 0).Kind == ePetAction_WalkTo && frames < 100) {
        pet.Update();
        ++frames;
    }
    EXPECT_NEAR(frames, 50, 1);  // 2 px a frame; then within 2 px it snaps
    EXPECT_EQ(pet.GetFeetPosition().x, 1100);
    EXPECT_EQ(pet.GetFeetPosition().y, 1000);
    EXPECT_EQ(pet.PoseKind, 9);  // the pose started in that same frame
    EXPECT_EQ(Action(pet, 0).Deadline, Now() + 4);
    EXPECT_EQ(pet.AnimPlayer.Index, -1);  // the pose stopped the walk

    // At 200 the walking animation plays 0.3 frames a frame, at 225..249 twice that.
    pet.Plan.Clear();
    pet.Plan.AddWalkTo(1500, 1000, 200, 0);
    pet.Plan.StartAction();
    pet.Update();
    EXPECT_FLOAT_EQ(pet.AnimPlayer.Speed, 0.3f);
    pet.Plan.Clear();
    pet.Plan.AddWalkTo(1500, 1000, 230, 0);
    pet.Plan.StartAction();
    pet.Update();
    EXPECT_FLOAT_EQ(pet.AnimPlayer.Speed, 0.6f);
}

TEST_F(PetMoveTest, AWalkToTheOriginNeverArrivesButTheBorderEndsIt) {
    CPet& pet = PetAt(571, 30, 1000);  // PosX 2
    pet.Plan.AddWalkTo(0, 0, 200, 0);
    pet.Plan.StartAction();
    EXPECT_EQ(pet.VelX, -5);
    const int frames = RunUntilIdle(pet, 400);
    EXPECT_EQ(frames, 20);   // the first whole pixel to the left leaves the world
    EXPECT_EQ(pet.PosX, 2);  // cleared and clamped
    EXPECT_LT(pet.PosY, 950);
    EXPECT_EQ(QueueLength(pet), 0);
}

TEST_F(PetMoveTest, ABlockedWalkFindsAPathOrGivesUp) {
    CPet& pet = PetAt(571, 1000, 1000);
    BlockBox(1040, 0, 1047, 2047);  // a wall from top to bottom: no way round
    pet.Plan.AddWalkTo(1100, 1000, 200, 0);
    pet.Plan.AddPose(4, 9);
    pet.Plan.StartAction();
    RunUntilIdle(pet, 100);
    EXPECT_EQ(QueueLength(pet), 0);  // the whole queue went
    EXPECT_LT(pet.GetFeetPosition().x, 1040);
    EXPECT_EQ(pet.AnimPlayer.Index, -1);
    EXPECT_EQ(pet.PoseKind, 2);

    // Water blocks a pet too.
    g_CollisionMap.Clear();
    for (int y = 0; y < 2048; y += 8) SetTerrain(1040, y, eTerrain_Water);
    pet.SetFeetPosition(1000, 1000);
    pet.Plan.AddWalkTo(1100, 1000, 200, 0);
    pet.Plan.StartAction();
    RunUntilIdle(pet, 100);
    EXPECT_LT(pet.GetFeetPosition().x, 1040);
    EXPECT_EQ(QueueLength(pet), 0);
}

TEST_F(PetMoveTest, ABlockedWalkFollowsAPathRoundTheWall) {
    if (!PathPlannerWorks()) GTEST_SKIP() << "the path planner is not in the build yet";
    CPet& pet = PetAt(571, 1000, 1000);
    BlockBox(1040, 900, 1047, 1100);
    pet.Plan.AddWalkTo(1100, 1000, 200, 0);
    pet.Plan.AddPose(4, 9);
    pet.Plan.StartAction();
    int frames = 0;
    while (Action(pet, 0).Kind == ePetAction_WalkTo && frames < 50) {
        pet.Update();
        ++frames;
    }
    // At the wall a path is pushed in front and the pet stands for that frame.
    ASSERT_EQ(Action(pet, 0).Kind, ePetAction_FollowPath);
    EXPECT_EQ(Action(pet, 1).Kind, ePetAction_WalkTo);
    EXPECT_EQ(pet.VelX, 0);
    EXPECT_EQ(pet.VelY, 0);
    for (int i = 0; i < 2000 && Action(pet, 0).Kind != ePetAction_Pose; ++i) pet.Update();
    EXPECT_EQ(Action(pet, 0).Kind, ePetAction_Pose);
    EXPECT_EQ(pet.GetFeetPosition().x, 1100);
    EXPECT_EQ(pet.GetFeetPosition().y, 1000);
}

TEST_F(PetMoveTest, FollowingAPathOvershootsNoPointAndEndsOnABadOne) {
    if (!PathPlannerWorks()) GTEST_SKIP() << "the path planner is not in the build yet";
    CPet& pet = PetAt(571, 1004, 1004);
    ASSERT_TRUE(pet.Path.Plan(1004, 1004, 1204, 1004, false));
    pet.Plan.PushFollowPath(1004, 1004, 350);
    for (int i = 0; i < 400 && Action(pet, 0).Kind == ePetAction_FollowPath; ++i) {
        pet.Update();
        EXPECT_LE(pet.GetFeetPosition().x, 1204) << i;
        EXPECT_EQ(pet.GetFeetPosition().y, 1004) << i;
    }
    EXPECT_EQ(QueueLength(pet), 0);
    EXPECT_NEAR(pet.GetFeetPosition().x, 1204, 2);  // done within 2 px of the last point

    // A path point that has become blocked clears the queue.
    ASSERT_TRUE(pet.Path.Plan(1204, 1004, 1404, 1004, false));
    Block(1300, 1004);
    pet.Plan.PushFollowPath(1204, 1004, 200);
    pet.Plan.AddPose(4, 9);
    RunUntilIdle(pet, 400);
    EXPECT_EQ(QueueLength(pet), 0);
    EXPECT_LT(pet.GetFeetPosition().x, 1300);
}

TEST_F(PetMoveTest, FollowingAPetStandsCloseByAndEndsWithItsSecond) {
    CPet& leader = PetAt(576, 1000, 1000);
    CPet& dog = g_PetManager.GetPet(g_PetManager.Adopt(577, 500, 500));
    for (CPetAction& a : dog.Plan.Actions) a = CPetAction{};
    dog.SetFeetPosition(1030, 1040);  // within 40 px on both axes
    dog.Plan.AddFollowPet(leader.SlotIndex, 200, 0);
    dog.Plan.StartAction();
    EXPECT_EQ(Action(dog, 0).Params[1], 1000);
    EXPECT_EQ(Action(dog, 0).Deadline, Now());
    dog.Update();
    EXPECT_EQ(dog.BodyFrame, 64);
    EXPECT_EQ(dog.AnimPlayer.Index, -1);
    EXPECT_EQ(dog.GetFeetPosition().x, 1030);
    AdvanceSeconds(1);
    dog.Update();  // about a second later the follow ends
    EXPECT_EQ(QueueLength(dog), 0);

    // A hidden leader counts as out of sight: the follower waits where it is.
    dog.SetFeetPosition(1400, 1400);
    leader.PoseKind = 4;
    dog.Plan.AddFollowPet(leader.SlotIndex, 200, 0);
    dog.Plan.StartAction();
    dog.Update();
    EXPECT_EQ(QueueLength(dog), 1);
    EXPECT_EQ(dog.GetFeetPosition().x, 1400);
    // A leader that goes clears the follower's queue.
    leader.IsActive = 0;
    dog.Update();
    EXPECT_EQ(QueueLength(dog), 0);
    EXPECT_EQ(dog.AnimPlayer.Index, -1);
    // So does a villager that is not there.
    dog.Plan.AddFollowVillager(3, 200, 0);
    dog.Plan.AddPose(5, 9);
    dog.Plan.StartAction();
    dog.Update();
    EXPECT_EQ(QueueLength(dog), 0);
}

TEST_F(PetMoveTest, AFarFollowGoesByAShortPathAndKeepsOn) {
    if (!PathPlannerWorks()) GTEST_SKIP() << "the path planner is not in the build yet";
    CPet& leader = PetAt(576, 1400, 1000);
    CPet& dog = g_PetManager.GetPet(g_PetManager.Adopt(577, 500, 500));
    for (CPetAction& a : dog.Plan.Actions) a = CPetAction{};
    dog.SetFeetPosition(1000, 1000);
    dog.Plan.AddFollowPet(leader.SlotIndex, 200, 0);
    dog.Plan.StartAction();
    dog.Update();
    ASSERT_EQ(Action(dog, 0).Kind, ePetAction_FollowPath);
    EXPECT_EQ(Action(dog, 0).Params[1], 1000);  // starts from its own feet
    EXPECT_EQ(dog.Path.Count, 10);              // at most ten points at a time
    EXPECT_GT(dog.VelX, 0);
    // It keeps following, path after path, long after its first second.
    for (int i = 0; i < 600; ++i) {
        if (i % 30 == 0) AdvanceSeconds(1);
        dog.Update();
    }
    EXPECT_EQ(Action(dog, 0).Kind == ePetAction_FollowPet || Action(dog, 0).Kind == ePetAction_FollowPath, true);
    EXPECT_LE(std::abs(dog.GetFeetPosition().x - 1400), 40);
    EXPECT_EQ(dog.BodyFrame, 64);
}

TEST_F(PetMoveTest, WanderingBouncesOffWallsAndTheWorldsEdge) {
    CPet& pet = PetAt(571, 1000, 1000);
    BlockBox(1040, 900, 1047, 1100);
    pet.Plan.AddWander(10, 200);
    platform::RandScript({1400, 0, 30, 30});  // aims at the world point (1475, 75)
    pet.Plan.StartAction();
    EXPECT_EQ(Action(pet, 0).Params[1], 1475);
    EXPECT_EQ(Action(pet, 0).Params[2], 75);
    EXPECT_GT(pet.VelX, 0);
    EXPECT_LT(pet.VelY, 0);
    EXPECT_EQ(pet.Facing, eDirection_Northeast);
    bool turnedBack = false;
    for (int i = 0; i < 300; ++i) {
        pet.Update();
        const qevPoint feet = pet.GetFeetPosition();
        ASSERT_FALSE(g_CollisionMap.IsBlocked(feet.x, feet.y)) << i;
        turnedBack = turnedBack || pet.VelX < 0;
    }
    EXPECT_TRUE(turnedBack);
    // It ends only by its deadline.
    EXPECT_EQ(Action(pet, 0).Kind, ePetAction_Wander);
    AdvanceSeconds(11);
    pet.Update();
    EXPECT_EQ(QueueLength(pet), 0);

    // The world's left edge bounces it at PosX 1; the top edge only below PosY 1.
    pet.Plan.Clear();
    pet.PosX = 1;
    pet.PosY = 500;
    pet.VelX = -50;
    pet.VelY = 0;
    platform::RandScript({5, 0, 20});  // VelY 15, kept; VelX 30
    pet.WanderTick(200);
    EXPECT_EQ(pet.PosX, 2);
    EXPECT_EQ(pet.Facing, eDirection_Southeast);
    EXPECT_GT(pet.VelX, 0);
    EXPECT_GT(pet.VelY, 0);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);

    pet.PosX = 500;
    pet.PosY = 1;
    pet.VelX = 0;
    pet.VelY = 0;
    pet.SubPixelX = pet.SubPixelY = 0;
    pet.WanderTick(200);  // no draw, no bounce
    EXPECT_EQ(pet.PosY, 1);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);

    // Bouncing off the bottom: a new sideways speed up to the wander's own.
    pet.PosY = 2000;
    pet.VelX = 0;
    pet.VelY = 40;
    platform::RandScript({150, 1, 30});  // VelX -160; VelY up at -40
    pet.WanderTick(200);
    EXPECT_EQ(pet.PosY, 1999);
    EXPECT_EQ(pet.Facing, eDirection_Northwest);
    EXPECT_LT(pet.VelX, 0);
    EXPECT_LT(pet.VelY, 0);
}

TEST_F(PetMoveTest, PawsLeavePrintsAndSplashes) {
    CPet& pet = PetAt(571, 1000, 1000);
    pet.Facing = eDirection_Southeast;
    pet.BodyFrame = 3;
    SetTerrain(pet.PosX + 10, pet.PosY + 56, 3);
    pet.FootstepEffects();
    EXPECT_EQ(worldprobe::CountAnims(17, pet.PosX + 10, pet.PosY + 56, 5, false, -1, 3, false), 1);

    pet.Facing = eDirection_Northwest;
    pet.BodyFrame = 0;
    SetTerrain(pet.PosX + 23, pet.PosY + 60, eTerrain_Splash);
    platform::RandScript({59});
    pet.FootstepEffects();
    EXPECT_EQ(worldprobe::CountAnims(0, pet.PosX + 23 - 25, pet.PosY + 60 - 25, 1, false, -1, 1, false), 1);
    platform::RandScript({60});
    pet.FootstepEffects();
    EXPECT_EQ(worldprobe::CountAllAnims(), 2);
    // Other frames and facings leave nothing.
    pet.BodyFrame = 1;
    pet.FootstepEffects();
    pet.Facing = eDirection_East;
    pet.BodyFrame = 3;
    pet.FootstepEffects();
    EXPECT_EQ(worldprobe::CountAllAnims(), 2);
}

}  // namespace
