// The pet's action queue: builders, the front push, starting and ending actions, sounds
// and clearing.
#include <gtest/gtest.h>

#include "PetFixture.h"

namespace {

// Takes a pet's action queue from filling to emptying. Actions are appended or pushed in front,
// StartAction prepares the one at index 0, Update runs it frame by frame, and an expired one is
// popped so that the next can start. A timed action's Deadline is a number of seconds while it
// waits and becomes a clock time at its start, so the order of adding, starting and advancing the
// clock matters. Clear drops the whole queue and returns the pet to a standing state on a free
// cell where it can find one.
class PetPlanTest : public PetTest {};

TEST_F(PetPlanTest, BuildersLayTheirParameters) {
    CPet& pet = PetAt(571, 600, 600);
    CPetPlan& plan = pet.Plan;
    plan.AddWander(7, 210);
    plan.AddPose(3, 9);
    plan.AddWalkTo(100, 200, 350, 0);
    plan.AddFollowVillager(4, 200, 0);
    plan.AddFollowPet(5, 220, 0);
    plan.AddSound(303, 0.5f, 2);
    plan.AddAnim(6, ePetAnim_EatN, true, 0.25f);
    plan.PushFollowPath(10, 20, 230);
    // PushFollowPath is called last but lands at index 0, so the seven appended actions sit one
    // index later than their order of calls.
    EXPECT_EQ(Kinds(pet), (std::vector<int>{4, 1, 2, 3, 5, 6, 13, 9}));

    const CPetAction& path = Action(pet, 0);
    EXPECT_EQ(path.Params[0], 230);
    EXPECT_EQ(path.Params[1], 10);
    EXPECT_EQ(path.Params[2], 20);
    EXPECT_EQ(path.Deadline, 0u);
    EXPECT_EQ(Action(pet, 1).Params[0], 210);
    EXPECT_EQ(Action(pet, 1).Deadline, 7u);
    EXPECT_EQ(Action(pet, 2).Params[0], 9);
    EXPECT_EQ(Action(pet, 2).Params[1], -1);
    EXPECT_EQ(Action(pet, 2).Params[2], -1);
    EXPECT_EQ(Action(pet, 2).Deadline, 3u);
    EXPECT_EQ(Action(pet, 3).Params[0], 350);
    EXPECT_EQ(Action(pet, 3).Params[1], 100);
    EXPECT_EQ(Action(pet, 3).Params[2], 200);
    EXPECT_EQ(Action(pet, 4).Params[0], 200);
    // Params[4] holds the slot being followed; Params[0] is the speed, as in the other moving
    // actions.
    EXPECT_EQ(Action(pet, 4).Params[4], 4);
    EXPECT_EQ(Action(pet, 4).Deadline, 0u);
    EXPECT_EQ(Action(pet, 5).Params[4], 5);
    EXPECT_EQ(Action(pet, 6).Params[0], 303);
    // A float stored in a parameter slot has to be read back through FloatParam, not compared as
    // an integer.
    EXPECT_FLOAT_EQ(FloatParam(Action(pet, 6), 1), 0.5f);
    EXPECT_EQ(Action(pet, 6).Params[2], 2);
    EXPECT_EQ(Action(pet, 7).Params[0], ePetAnim_EatN);
    EXPECT_EQ(Action(pet, 7).Params[1], 1);
    EXPECT_FLOAT_EQ(FloatParam(Action(pet, 7), 2), 0.25f);
    EXPECT_EQ(Action(pet, 7).Deadline, 6u);
}

TEST_F(PetPlanTest, AFullQueueDropsAppendsAndAFrontPushLosesTheLast) {
    CPet& pet = PetAt(576, 600, 600);
    // Deadlines 1 to 125 number the poses, so later shifts and losses show up in the slots.
    for (int i = 0; i < CPetPlan::kMaxActions; ++i) pet.Plan.AddPose(uint32_t(i + 1), 2);
    // The 126th action is dropped silently and the queue stays as it was.
    pet.Plan.AddWalkTo(5, 5, 200, 0);
    EXPECT_EQ(QueueLength(pet), 125);
    EXPECT_EQ(Action(pet, 124).Deadline, 125u);
    pet.Plan.PushFollowPath(1, 2, 200);
    EXPECT_EQ(QueueLength(pet), 125);
    EXPECT_EQ(Action(pet, 0).Kind, ePetAction_FollowPath);
    EXPECT_EQ(Action(pet, 1).Deadline, 1u);
    EXPECT_EQ(Action(pet, 124).Deadline, 124u);  // the 125th pose is gone
    // A last argument of 1 pushes in front where 0 appends. The full queue now holds the walk, the
    // path and poses 1 to 123.
    pet.Plan.AddWalkTo(7, 8, 200, 1);
    EXPECT_EQ(Action(pet, 0).Kind, ePetAction_WalkTo);

    // With false the next action moves to the front without being started; with true it is started
    // too, which would add the clock to a timed one.
    pet.Plan.PopAction(false);
    EXPECT_EQ(Action(pet, 0).Kind, ePetAction_FollowPath);
    // The slot freed at the end is reset, deadline included, so no copy of the last action stays
    // behind.
    EXPECT_EQ(Action(pet, 124).Kind, ePetAction_None);
    EXPECT_EQ(Action(pet, 124).Deadline, 0u);
}

TEST_F(PetPlanTest, StartingAddsTheCurrentSecondToTimedActions) {
    CPet& pet = PetAt(571, 600, 600);
    struct Case {
        int kind;
        uint32_t expected;
    };
    const uint32_t now = Now();
    for (const Case& c :
         {Case{ePetAction_Wander, now + 4}, Case{ePetAction_Pose, now + 4}, Case{ePetAction_FollowVillager, now + 4},
          Case{ePetAction_FollowPet, now + 4}, Case{ePetAction_Anim, now + 4}, Case{ePetAction_WalkTo, 4},
          Case{ePetAction_FollowPath, 4}, Case{ePetAction_Sound, 4}}) {
        // The 0 given to AddAction appends, and StartAction works on index 0, so the previous case
        // has to go first.
        pet.Plan.Clear();
        CPetAction a;
        a.Kind = c.kind;
        a.Deadline = 4;
        // Params[0] is an animation index for an Anim action but a speed for the moving ones.
        a.Params[0] = c.kind == ePetAction_Anim ? ePetAnim_SitSE : 200;
        a.Params[1] = 700;
        a.Params[2] = 700;
        pet.Plan.AddAction(a, 0);
        pet.Plan.StartAction();
        EXPECT_EQ(Action(pet, 0).Deadline, c.expected) << c.kind;
    }
    // Each start adds it again: a follow that comes back to the front runs far longer.
    pet.Plan.Clear();
    pet.Plan.AddFollowPet(9, 200, 0);
    pet.Plan.StartAction();
    EXPECT_EQ(Action(pet, 0).Deadline, now);
    pet.Plan.PushFollowPath(1, 1, 200);
    // The follow was built with 0 seconds. Its first start gave 0 + now, and this pop starts it
    // again, giving now + now.
    pet.Plan.PopAction(true);
    EXPECT_EQ(Action(pet, 0).Deadline, 2 * now);

    // The pose and the animation start at once.
    pet.Plan.Clear();
    pet.Plan.AddPose(2, 18);
    pet.Plan.StartAction();
    EXPECT_EQ(pet.PoseKind, 18);
    EXPECT_EQ(pet.BodyFrame, 66);
    pet.Plan.Clear();
    pet.Plan.AddAnim(2, ePetAnim_LieSW, false, 0.0f);
    pet.Plan.StartAction();
    EXPECT_EQ(pet.AnimPlayer.Index, ePetAnim_LieSW);
    // A speed of 0 given to AddAnim is not played as 0: the player starts at 3/28.
    EXPECT_FLOAT_EQ(pet.AnimPlayer.Speed, 3.0f / 28);
    // An empty queue stops the pet.
    pet.Plan.Clear();
    // Speed and animation are set by hand so that the start on an empty queue has something to
    // stop.
    pet.VelX = 40;
    pet.AnimPlayer.Start(0, false, 0.3f);
    pet.Plan.StartAction();
    EXPECT_EQ(pet.VelX, 0);
    EXPECT_EQ(pet.AnimPlayer.Index, -1);
}

TEST_F(PetPlanTest, AnActionExpiresOnlyAfterItsSecond) {
    CPet& pet = PetAt(571, 600, 600);
    pet.Plan.AddPose(2, 9);
    pet.Plan.AddPose(5, 2);
    pet.Plan.StartAction();
    EXPECT_FALSE(pet.Plan.IsActionExpired());
    // Started at second T with 2 seconds, the pose has deadline T + 2. It still holds at T + 2 and
    // goes at T + 3.
    AdvanceSeconds(2);
    pet.Update();
    EXPECT_EQ(pet.PoseKind, 9);  // its deadline is this very second
    AdvanceSeconds(1);
    pet.Update();  // now after it: popped, and the next pose starts
    EXPECT_EQ(QueueLength(pet), 1);
    EXPECT_EQ(pet.PoseKind, 2);
    // The second pose counts its 5 seconds from its own start, not from the first pose's deadline.
    EXPECT_EQ(Action(pet, 0).Deadline, Now() + 5);
}

TEST_F(PetPlanTest, ASoundPlaysOnceAndGoesAtTheNextFrame) {
    CPet& pet = PetAt(576, 600, 600);
    pet.SlotIndex = 0;
    pet.Plan.AddSound(290, 0.75f, 2);
    pet.Plan.AddPose(3, 9);
    pet.Plan.StartAction();
    pet.Update();
    EXPECT_EQ(g_EnvironmentalSound.CountUsed(), 1);
    const CEnvironmentalSoundSlot& s = g_EnvironmentalSound.Slot(0);
    EXPECT_EQ(s.Sound, 290);
    EXPECT_EQ(s.Owner, 0);
    EXPECT_EQ(s.Mode, 2);
    // The sound is placed at the pet's PosX and PosY, not at its feet.
    EXPECT_EQ(s.X, pet.PosX);
    EXPECT_EQ(s.Y, pet.PosY);
    EXPECT_FLOAT_EQ(s.VolumeFactor, 0.75f);
    // A deadline of 1 already lies behind the clock, so the next Update finds the sound expired
    // and pops it before it can play twice.
    EXPECT_EQ(Action(pet, 0).Deadline, 1u);
    pet.Update();
    EXPECT_EQ(Action(pet, 0).Kind, ePetAction_Pose);
    EXPECT_EQ(pet.PoseKind, 9);

    // The turtle's voice plays nothing.
    CPet& turtle = g_PetManager.GetPet(g_PetManager.Adopt(581, 800, 800));
    turtle.Plan.Clear();
    turtle.Plan.AddSound(turtle.GetVoiceSound(), 1.0f, 2);
    turtle.Plan.StartAction();
    // The first pet's sound still fills a slot and would be counted below.
    g_EnvironmentalSound.Reset();
    turtle.Update();
    EXPECT_EQ(g_EnvironmentalSound.CountUsed(), 0);
}

TEST_F(PetPlanTest, ClearingMovesThePetOffABlockedCell) {
    CPet& pet = PetAt(571, 600, 600);
    pet.Plan.AddWalkTo(900, 900, 200, 0);
    pet.Plan.StartAction();
    pet.PoseKind = 9;
    pet.SubPixelX = 40;
    pet.Plan.Clear();
    EXPECT_EQ(QueueLength(pet), 0);
    EXPECT_EQ(pet.PoseKind, 2);
    EXPECT_EQ(pet.VelX, 0);
    EXPECT_EQ(pet.SubPixelX, 0);
    EXPECT_EQ(pet.AnimPlayer.Index, -1);
    EXPECT_EQ(pet.GetFeetPosition().x, 600);  // a free cell: it stays

    // On a blocked cell a path action sends it to its point...
    Block(600, 600);
    // The push puts the path at index 0, and Clear takes the point from its parameters before the
    // queue is emptied.
    pet.Plan.PushFollowPath(640, 660, 200);
    pet.Plan.Clear();
    EXPECT_EQ(pet.GetFeetPosition().x, 640);
    EXPECT_EQ(pet.GetFeetPosition().y, 660);
    // ...anything else to a free point near it.
    pet.SetFeetPosition(600, 600);
    pet.Plan.AddPose(5, 9);
    pet.Plan.Clear();
    const qevPoint feet = pet.GetFeetPosition();
    EXPECT_FALSE(g_CollisionMap.IsBlocked(feet.x, feet.y));
    // The search reaches at most 500 px from the feet on either axis.
    EXPECT_LE(std::abs(feet.x - 600), 500);
    EXPECT_LE(std::abs(feet.y - 600), 500);
    // With no free cell anywhere near, the pet stays where it is.
    BlockBox(0, 0, 1200, 1200);
    // Around (600, 600) the search covers 100 to 1100 on both axes, all of it inside the blocked
    // box.
    pet.SetFeetPosition(600, 600);
    pet.Plan.Clear();
    EXPECT_EQ(pet.GetFeetPosition().x, 600);
    EXPECT_EQ(pet.GetFeetPosition().y, 600);
}

}  // namespace
