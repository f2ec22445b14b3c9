// The plan's queue operations and its step builders.
#include "villagers/CPlan.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "core/ActivitySlots.h"
#include "ui/CTipManager.h"
#include "villagers/CAnimDB.h"
#include "villagers/CVillager.h"
#include "villagers/CVillagerManager.h"
#include "world/CCollisionMap.h"
#include "world/CEnvironment.h"
#include "world/CHouseObjects.h"

namespace {

// Requested by AddWalkToSpot when a checked walk fails and the blocking point is known.
constexpr int kTipYouLose = 2169;
// The renovation house states a visitor switches off as it leaves, in this order.
constexpr int kRenovationStates[10] = {61, 68, 69, 65, 66, 67, 64, 63, 62, 70};

// Sets the opcode alone; the other fields stay as CPlanStep's construction leaves them, so a
// builder fills in just the ones its opcode uses.
CPlanStep MakeStep(int opcode) {
    CPlanStep step;
    step.Opcode = opcode;
    return step;
}

// Time holds a length in seconds, not a moment, since a queued step may wait behind many others
// before its turn.
CPlanStep Timed(int opcode, uint32_t seconds) {
    CPlanStep step = MakeStep(opcode);
    step.Time = seconds;
    return step;
}

// Need steps keep the size of the change; the opcode holds its direction.
int Magnitude(int amount) {
    // The positive counterpart of INT_MIN does not fit an int and std::abs is undefined for it, so
    // it becomes 2147483647, one short of the true size.
    if (amount == INT_MIN) return INT_MAX;
    return std::abs(amount);
}

}  // namespace

// ---- Queue ------------------------------------------------------------------------

void CPlan::Init(CVillager* owner) {
    // A slot counts as empty by its opcode alone, so the Arg, Target and Value fields are not
    // reset here. Code that looks at a step must check the opcode first.
    for (CPlanStep& step : Steps) {
        step.Opcode = ePlanStep_None;
        step.X = 0;
        step.Y = 0;
        step.Time = 0;
    }
    BlockedPoint = qevPoint{0, 0};
    // AddWalkToSpot needs the owner for its path check; with a null owner a checked walk reports
    // failure even when a cell was found.
    Owner = owner;
}

// Steps lie packed from slot 0 with no gaps, so the first empty slot is also the end of the queue:
// with steps 0 to 2 filled, the new one lands in slot 3. Any front value other than 1 appends.
// Inserting at the front reverses call order: A, then B, leaves B before A. Neither way starts the
// step.
void CPlan::AddStep(const CPlanStep& step, int front) {
    if (front == 1) {
        // The ranges overlap, hence memmove. The shift happens before the copy, so with front 1
        // the step passed in must not be an element of Steps itself; it would be overwritten
        // first.
        std::memmove(&Steps[1], &Steps[0], sizeof(CPlanStep) * (kMaxSteps - 1));
        Steps[0] = step;
        return;
    }
    for (CPlanStep& slot : Steps)
        if (slot.Opcode == ePlanStep_None) {
            slot = step;
            return;
        }
}

// Drops step 0 whether or not it has ended; judging that is up to the caller.
void CPlan::PopStep(CVillager& villager, bool startNext) {
    std::memmove(&Steps[0], &Steps[1], sizeof(CPlanStep) * (kMaxSteps - 1));
    // The shift leaves the old last step in slot 399 as well as 398. Without emptying it, a full
    // queue would run its last step twice.
    Steps[kMaxSteps - 1].Opcode = ePlanStep_None;
    Steps[kMaxSteps - 1].Time = 0;
    // Also called when the queue has just run empty; step 0 then has the opcode ePlanStep_None.
    if (startNext) StartStep(villager);
}

// Runs in two parts. Villagers that are in use, have not moved out and are not spirit copies first
// go through the visitor and blocked-cell handling; after that, everyone except a leaving visitor
// has the plan emptied and pose, motion, slots and prop reset.
void CPlan::Clear(CVillager& villager, bool force) {
    if (villager.InUse && !villager.MovedOut && !villager.IsSpiritCopy) {
        // Slots from kFirstWorkerSlot up belong to visitors. With force they skip this branch and
        // are calmed down like any other villager.
        if (!force && villager.SlotIndex >= CVillagerManager::kFirstWorkerSlot) {
            // A visitor is not calmed down: it leaves the house.
            for (int slot : kRenovationStates) CEnvironment::Deactivate(slot);
            // Taking the visitor out of use is all that happens to it: the return comes before the
            // steps are emptied and the activity slots released.
            villager.InUse = 0;
            return;
        }
        const qevPoint feet = villager.GetFeetPosition();
        // An interrupted villager may be standing on a blocked cell and must not be left there.
        // This has to come before the steps are emptied, because the choice of where to put it
        // depends on the opcode of step 0.
        if (g_CollisionMap.IsBlocked(feet.x, feet.y)) {
            if (Steps[0].Opcode == ePlanStep_FollowPath) {
                // PushFollowPath keeps the destination in Arg2 and Arg3, so the villager is put
                // straight at the place it was walking to.
                villager.SetFeetPosition(Steps[0].Arg2, Steps[0].Arg3);
            } else {
                const qevPoint p = g_CollisionMap.RandomFreePointInBox(feet.x, feet.y, 1000, 1000, true, true, 0);
                // No free cell at all nearby: better to stay than to jump to the corner.
                if (p.x != 0 || p.y != 0) villager.SetFeetPosition(p.x, p.y);
            }
        }
    }
    // The arguments of old steps stay in memory; the opcode alone makes a slot empty.
    for (CPlanStep& step : Steps) {
        step.Opcode = ePlanStep_None;
        step.Time = 0;
    }
    ReleaseActivitySlots(villager.SlotIndex);
    villager.ActivityText[0] = '\0';
    villager.PoseKind = 0;
    villager.StopMotion();
    villager.Elevation = 0;
    // The prop is reset with everything else, but a villager with a pregnancy start noted gets the
    // pregnancy prop back instead of -1.
    villager.SetProp(villager.Stats.PregnancyStart != 0 ? CVillager::kPregnancyProp : -1);
}

// ---- Poses and moves --------------------------------------------------------------

void CPlan::AddPose(uint32_t seconds, int poseKind, int facing, int head) {
    // Arg1 is the pose, Arg2 the facing and Arg3 the head. The shorter builders below pass -1 for
    // whatever their caller does not choose.
    CPlanStep step = Timed(ePlanStep_Pose, seconds);
    step.Arg1 = poseKind;
    step.Arg2 = facing;
    step.Arg3 = head;
    AddStep(step, 0);
}

void CPlan::AddPoseWithHead(uint32_t seconds, int poseKind, int head) { AddPose(seconds, poseKind, -1, head); }

void CPlan::AddIdle(uint32_t seconds, int poseKind) { AddPose(seconds, poseKind, -1, -1); }

void CPlan::AddPoseShakeHead(uint32_t seconds, int poseKind) {
    // Same argument layout as AddPose, with facing and head both -1. It builds its own step
    // because AddPose fixes the opcode.
    CPlanStep step = Timed(ePlanStep_PoseShakeHead, seconds);
    step.Arg1 = poseKind;
    step.Arg2 = -1;
    step.Arg3 = -1;
    AddStep(step, 0);
}

// Speed goes into Arg1 in hundredths of a pixel per frame, so 150 means 1.5 px a frame.
// PushFollowPath uses the same layout.
void CPlan::AddWalkTo(int x, int y, int speed, int front) {
    CPlanStep step = MakeStep(ePlanStep_WalkTo);
    step.Arg1 = speed;
    step.Arg2 = x;
    step.Arg3 = y;
    AddStep(step, front);
}

// The walk is handed to the queue before anything is checked, to (0, 0) if the zone gave no cell.
// A false result therefore does not mean that the plan is unchanged.
bool CPlan::AddWalkToSpot(int zone, int speed, int front, bool check) {
    qevPoint target{0, 0};
    const bool found = g_CollisionMap.FindZoneCell(zone, target);
    // Discards anything a failed search may have left in target.
    if (!found) target = qevPoint{0, 0};
    AddWalkTo(target.x, target.y, speed, front);
    if (!check) return found;

    if (found) {
        if (Owner && Owner->CheckPathTo(target.x, target.y, BlockedPoint)) return true;
    } else if (g_CollisionMap.GetSearchStatus() == eZoneSearch_OnlyBlocked) {
        // The zone has cells but all are blocked, so the last one the search met serves as the
        // blocked point.
        BlockedPoint = g_CollisionMap.GetLastFound();
    } else {
        // There is no cell to point at; zero keeps the test below from raising a tip with an old
        // position.
        BlockedPoint = qevPoint{0, 0};
    }
    // Both coordinates must be positive, so (0, 0) stands for no known point and the failure stays
    // silent.
    if (BlockedPoint.x > 0 && BlockedPoint.y > 0) {
        g_TipManager.SetBlockedTaskTip(kTipYouLose, BlockedPoint.x, BlockedPoint.y);
        g_TipManager.RequestTip(kTipYouLose, 0, true);
    }
    return false;
}

void CPlan::AddWalkNear(int x, int y, int width, int height, int speed, int front, bool zoneCellsAllowed) {
    // The random point is drawn when the step is queued, not when the walk begins, so the grid may
    // have changed by then.
    const qevPoint p = g_CollisionMap.RandomFreePointInBox(x, y, width, height, true, zoneCellsAllowed, 0);
    AddWalkTo(p.x, p.y, speed, front);
}

// Always goes to the front: the current step moves to slot 1 and is current again once this one is
// popped. In a full plan the last step is lost.
void CPlan::PushFollowPath(int x, int y, int speed) {
    CPlanStep step = MakeStep(ePlanStep_FollowPath);
    step.Arg1 = speed;
    step.Arg2 = x;
    step.Arg3 = y;
    AddStep(step, 1);
}

void CPlan::AddSwim(uint32_t seconds, bool playAnimation) {
    CPlanStep step = Timed(ePlanStep_Swim, seconds);
    step.Arg1 = playAnimation ? 1 : 0;
    AddStep(step, 0);
}

void CPlan::AddJump(int animIndex, int height, int direction, int landing) {
    CPlanStep step = MakeStep(ePlanStep_Jump);
    step.Arg1 = animIndex;
    step.Arg2 = height;
    step.Arg3 = direction;
    step.Arg4 = landing;
    AddStep(step, 0);
}

void CPlan::AddHop(int height) {
    CPlanStep step = MakeStep(ePlanStep_Hop);
    step.Arg1 = height;
    AddStep(step, 0);
}

// Unlike the timed builders below, this one can also be put in front of the current step.
void CPlan::AddBend(uint32_t seconds, int front) { AddStep(Timed(ePlanStep_Bend, seconds), front); }

// ---- Timed animations -------------------------------------------------------------

void CPlan::AddDance(uint32_t seconds) { AddStep(Timed(ePlanStep_Dance, seconds), 0); }
// The builders in this group differ only in their opcode. Each appends, so steps run in call
// order: AddWork(5) and then AddCheer(2) queues five seconds of work before two of cheering.
void CPlan::AddWork(uint32_t seconds) { AddStep(Timed(ePlanStep_Work, seconds), 0); }
void CPlan::AddStand(uint32_t seconds) { AddStep(Timed(ePlanStep_Stand, seconds), 0); }
void CPlan::AddCheer(uint32_t seconds) { AddStep(Timed(ePlanStep_Cheer, seconds), 0); }
void CPlan::AddTwirlCW(uint32_t seconds) { AddStep(Timed(ePlanStep_TwirlCW, seconds), 0); }
void CPlan::AddTwirlCCW(uint32_t seconds) { AddStep(Timed(ePlanStep_TwirlCCW, seconds), 0); }
void CPlan::AddDisco(uint32_t seconds) { AddStep(Timed(ePlanStep_Disco, seconds), 0); }
void CPlan::AddDoTheMonkey(uint32_t seconds) { AddStep(Timed(ePlanStep_DoTheMonkey, seconds), 0); }
void CPlan::AddRevel(uint32_t seconds) { AddStep(Timed(ePlanStep_Revel, seconds), 0); }
void CPlan::AddLieDown(uint32_t seconds) { AddStep(Timed(ePlanStep_LieDown, seconds), 0); }
void CPlan::AddJoyTwirl(uint32_t seconds) { AddStep(Timed(ePlanStep_JoyTwirl, seconds), 0); }

void CPlan::AddAnim(uint32_t seconds, int animIndex, bool reverse, float speed) {
    CPlanStep step = Timed(ePlanStep_Anim, seconds);
    step.Arg1 = animIndex;
    step.Arg2 = reverse ? 1 : 0;
    // The argument fields are integers, so the speed is stored through PlanFloatToArg; whoever
    // reads Arg3 must undo that same conversion.
    step.Arg3 = PlanFloatToArg(speed);
    AddStep(step, 0);
}

void CPlan::AddAnimByName(uint32_t seconds, const char* name, bool reverse, float speed) {
    // A null name is treated like an unknown one.
    const int index = name ? g_AnimDB.FindByName(name) : -1;
    if (index < 0) return;
    AddAnim(seconds, index, reverse, speed);
}

namespace {

// The mail and spirit animation steps are queued even for a name the database lacks.
CPlanStep NamedAnim(int opcode, uint32_t seconds, const char* name, bool reverse, float speed) {
    CPlanStep step = Timed(opcode, seconds);
    // An unknown or null name gives -1 here, and the step still keeps its place and duration in
    // the queue. Code that uses Arg1 must be ready for -1.
    step.Arg1 = name ? g_AnimDB.FindByName(name) : -1;
    step.Arg2 = reverse ? 1 : 0;
    step.Arg3 = PlanFloatToArg(speed);
    return step;
}

}  // namespace

void CPlan::AddAnimCheckMail(uint32_t seconds, const char* name, bool reverse, float speed) {
    AddStep(NamedAnim(ePlanStep_AnimCheckMail, seconds, name, reverse, speed), 0);
}

void CPlan::AddAnimSendMail(uint32_t seconds, const char* name, bool reverse, float speed) {
    AddStep(NamedAnim(ePlanStep_AnimSendMail, seconds, name, reverse, speed), 0);
}

void CPlan::AddAnimLeaveSpirit(uint32_t seconds, const char* name, bool reverse, float speed) {
    AddStep(NamedAnim(ePlanStep_AnimLeaveSpirit, seconds, name, reverse, speed), 0);
}

// ---- One-shot steps ---------------------------------------------------------------

namespace {

// Whether a value travels in Arg1 or in Target depends on the opcode. Builder and executor must
// agree on the field, so changing helper here means changing the reader too.
CPlanStep WithArg1(int opcode, int value) {
    CPlanStep step = MakeStep(opcode);
    step.Arg1 = value;
    return step;
}

CPlanStep WithTarget(int opcode, int value) {
    CPlanStep step = MakeStep(opcode);
    step.Target = value;
    return step;
}

}  // namespace

void CPlan::AddMate() { AddStep(MakeStep(ePlanStep_Mate), 0); }
void CPlan::AddSetProp(int prop) { AddStep(WithArg1(ePlanStep_SetProp, prop), 0); }
void CPlan::AddClearProp() { AddStep(MakeStep(ePlanStep_ClearProp), 0); }
void CPlan::AddSetGameFlag(int kind) { AddStep(WithArg1(ePlanStep_SetGameFlag, kind), 0); }
void CPlan::AddChildrenDo(int behavior) { AddStep(WithTarget(ePlanStep_ChildrenDo, behavior), 0); }
void CPlan::AddClaimSlot(int activitySlot) { AddStep(WithTarget(ePlanStep_ClaimSlot, activitySlot), 0); }
void CPlan::AddReleaseSlots() { AddStep(MakeStep(ePlanStep_ReleaseSlots), 0); }

void CPlan::AddEffectAt(int kind, int x, int y) {
    CPlanStep step = WithArg1(ePlanStep_EffectAt, kind);
    step.Arg2 = x;
    step.Arg3 = y;
    AddStep(step, 0);
}

// The offsets take the fields where AddEffectAt keeps a position; the two opcodes tell them apart.
void CPlan::AddEffectOnSelf(int kind, int dx, int dy, int frameDelay) {
    CPlanStep step = WithArg1(ePlanStep_EffectOnSelf, kind);
    step.Arg2 = dx;
    step.Arg3 = dy;
    step.Arg4 = frameDelay;
    AddStep(step, 0);
}

void CPlan::AddEffectOnSelfDefault(int kind, int dx, int dy) { AddEffectOnSelf(kind, dx, dy, 0); }

void CPlan::AddSound(int soundId, float volume, int mode) {
    CPlanStep step = WithArg1(ePlanStep_Sound, soundId);
    // Stored by the same float conversion as an animation speed.
    step.Arg2 = PlanFloatToArg(volume);
    step.Arg3 = mode;
    AddStep(step, 0);
}

void CPlan::AddStopSounds() { AddStep(MakeStep(ePlanStep_StopSounds), 0); }
void CPlan::AddNotice(int stringId) { AddStep(WithArg1(ePlanStep_Notice, stringId), 0); }

void CPlan::AddHouseStateOn(int houseStateSlot) { AddStep(WithTarget(ePlanStep_HouseStateOn, houseStateSlot), 0); }

void CPlan::AddHouseStateOff(int houseStateSlot) { AddStep(WithTarget(ePlanStep_HouseStateOff, houseStateSlot), 0); }

// The position goes into X and Y, as in AddTeleport, and not into Arg2 and Arg3 as walks and
// effects have it.
void CPlan::AddHouseStatePos(int houseStateSlot, int x, int y) {
    CPlanStep step = WithTarget(ePlanStep_HouseStatePos, houseStateSlot);
    step.X = x;
    step.Y = y;
    AddStep(step, 0);
}

void CPlan::AddObjectOn(int objectSerial, int value) {
    // Asked while queuing, not when the step would run, so an off step still waiting in the plan
    // does not count.
    if (CHouseObjects::IsObjectActive(objectSerial)) return;
    CPlanStep step = WithTarget(ePlanStep_ObjectOn, objectSerial);
    step.Value = value;
    AddStep(step, 0);
}

// No check of the current state here: the step is queued even if the object is off already.
void CPlan::AddObjectOff(int objectSerial) { AddStep(WithTarget(ePlanStep_ObjectOff, objectSerial), 0); }

// The sign of the amount is dropped in all these need builders: AddMoodUp(-5) queues the same rise
// of 5 as AddMoodUp(5). To lower a need, call its Down builder. Zero stays zero.
void CPlan::AddMoodUp(int amount) { AddStep(WithTarget(ePlanStep_MoodUp, Magnitude(amount)), 0); }
void CPlan::AddMoodDown(int amount) { AddStep(WithTarget(ePlanStep_MoodDown, Magnitude(amount)), 0); }
void CPlan::AddHappinessUp(int amount) { AddStep(WithTarget(ePlanStep_HappinessUp, Magnitude(amount)), 0); }
void CPlan::AddHappinessDown(int amount) { AddStep(WithTarget(ePlanStep_HappinessDown, Magnitude(amount)), 0); }
void CPlan::AddEnergyUp(int amount) { AddStep(WithTarget(ePlanStep_EnergyUp, Magnitude(amount)), 0); }
void CPlan::AddEnergyDown(int amount) { AddStep(WithTarget(ePlanStep_EnergyDown, Magnitude(amount)), 0); }
void CPlan::AddHungerUp(int amount) { AddStep(WithTarget(ePlanStep_HungerUp, Magnitude(amount)), 0); }
void CPlan::AddHungerDown(int amount) { AddStep(WithTarget(ePlanStep_HungerDown, Magnitude(amount)), 0); }
void CPlan::AddHealthUp(int amount) { AddStep(WithTarget(ePlanStep_HealthUp, Magnitude(amount)), 0); }
void CPlan::AddHealthDown(int amount) { AddStep(WithTarget(ePlanStep_HealthDown, Magnitude(amount)), 0); }
void CPlan::AddGrimeUp(int amount) { AddStep(WithTarget(ePlanStep_GrimeUp, Magnitude(amount)), 0); }
void CPlan::AddGrimeDown(int amount) { AddStep(WithTarget(ePlanStep_GrimeDown, Magnitude(amount)), 0); }
void CPlan::AddBladderUp(int amount) { AddStep(WithTarget(ePlanStep_BladderUp, Magnitude(amount)), 0); }
void CPlan::AddBladderDown(int amount) { AddStep(WithTarget(ePlanStep_BladderDown, Magnitude(amount)), 0); }
// The sign is dropped here too, so a negative amount cannot take garbage away; AddEmptyGarbage is
// the step for that.
void CPlan::AddGarbage(int amount) { AddStep(WithTarget(ePlanStep_AddGarbage, Magnitude(amount)), 0); }

void CPlan::AddEmptyGarbage() { AddStep(MakeStep(ePlanStep_EmptyGarbage), 0); }
void CPlan::AddCareerWork() { AddStep(MakeStep(ePlanStep_CareerWork), 0); }
void CPlan::AddGoalProgress(int goal, int front) { AddStep(WithTarget(ePlanStep_GoalProgress, goal), front); }
void CPlan::AddConceive() { AddStep(MakeStep(ePlanStep_Conceive), 0); }
void CPlan::AddDisturbAdults() { AddStep(MakeStep(ePlanStep_DisturbAdults), 0); }
void CPlan::AddDropLitter() { AddStep(MakeStep(ePlanStep_DropLitter), 0); }
void CPlan::AddFlowersWatered() { AddStep(MakeStep(ePlanStep_FlowersWatered), 0); }
void CPlan::AddDepart() { AddStep(MakeStep(ePlanStep_Depart), 0); }
void CPlan::AddRemove() { AddStep(MakeStep(ePlanStep_Remove), 0); }
void CPlan::AddCountSock() { AddStep(MakeStep(ePlanStep_CountSock), 0); }
void CPlan::AddCreditSocks() { AddStep(MakeStep(ePlanStep_CreditSocks), 0); }

// The array reference makes the compiler reject a block that does not have exactly eight words.
// The values are copied, so the caller's block may go away before the step runs.
void CPlan::AddStartBehavior(int behavior, const int32_t (&argumentBlock)[kStartBehaviorWords]) {
    CPlanStep step = WithArg1(ePlanStep_StartBehavior, behavior);
    // Arg1 already holds the behaviour, so the block starts one field later: word 0 goes to Arg2
    // and word 7 to Arg9. The fields are separate members, hence the table of pointers. This order
    // must match the code that unpacks the step.
    int32_t* words[kStartBehaviorWords] = {&step.Arg2, &step.Arg3, &step.Arg4, &step.Arg5,
                                           &step.Arg6, &step.Arg7, &step.Arg8, &step.Arg9};
    for (int i = 0; i < kStartBehaviorWords; ++i) *words[i] = argumentBlock[i];
    AddStep(step, 0);
}

// The behaviour is in Target here, as in AddChildrenDo, while AddStartBehavior keeps it in Arg1.
void CPlan::AddEveryoneDo(int behavior) { AddStep(WithTarget(ePlanStep_EveryoneDo, behavior), 0); }

void CPlan::AddTeleport(int x, int y) {
    CPlanStep step = MakeStep(ePlanStep_Teleport);
    step.X = x;
    step.Y = y;
    AddStep(step, 0);
}

void CPlan::AddPickUpLitter() { AddStep(MakeStep(ePlanStep_PickUpLitter), 0); }
void CPlan::AddPullWeed() { AddStep(MakeStep(ePlanStep_PullWeed), 0); }
void CPlan::AddWeather(int weatherKind) { AddStep(WithTarget(ePlanStep_Weather, weatherKind), 0); }
