// The pet's queue: builders append (or push in front), action 0 runs, and an action that
// ends pops itself or is popped by its deadline.
#include "villagers/pets/CPetPlan.h"

#include "engine/qevUtil.h"
#include "villagers/CPlanStep.h"
#include "villagers/pets/CPet.h"
#include "world/CCollisionMap.h"
#include "world/effects/CEnvironmentalSound.h"

namespace {

// Params that a builder doesn't set stay zero, including the re-aim counter in Params[3].
CPetAction MakeAction(int kind, uint32_t deadline) {
    CPetAction a;
    a.Kind = kind;
    a.Deadline = deadline;
    return a;
}

// Whole seconds: the fraction is dropped, so deadlines are no finer than that.
uint32_t Now() { return uint32_t(qevElapsedSeconds()); }

}  // namespace

// Valid only while the plan is the first field of a CPet. Placing anything ahead of it, or using a
// plan outside a pet, would make this point at the wrong memory.
CPet& CPetPlan::Pet() { return *reinterpret_cast<CPet*>(this); }

// Only stores the action. The caller starts it if it lands in slot 0 and needs a start.
void CPetPlan::AddAction(const CPetAction& action, int front) {
    if (front == 1) {
        // Runs from the back so that each action is copied before its slot is overwritten.
        for (int i = kMaxActions - 1; i > 0; --i) Actions[i] = Actions[i - 1];
        Actions[0] = action;
        return;
    }
    for (CPetAction& slot : Actions) {
        if (slot.Kind != ePetAction_None) continue;
        slot = action;
        return;
    }
}

void CPetPlan::AddWander(uint32_t seconds, int speed) {
    CPetAction a = MakeAction(ePetAction_Wander, seconds);
    a.Params[0] = speed;
    AddAction(a, 0);
}

void CPetPlan::AddPose(uint32_t seconds, int poseKind) {
    CPetAction a = MakeAction(ePetAction_Pose, seconds);
    a.Params[0] = poseKind;
    a.Params[1] = -1;
    a.Params[2] = -1;
    AddAction(a, 0);
}

// Without a deadline, the walk ends on arrival, at the world's edge, or when it is blocked and no
// path is found. Speed, x and y sit in the same params as in PushFollowPath, which lets StartWalk
// serve both.
void CPetPlan::AddWalkTo(int x, int y, int speed, int front) {
    CPetAction a = MakeAction(ePetAction_WalkTo, 0);
    a.Params[0] = speed;
    a.Params[1] = x;
    a.Params[2] = y;
    AddAction(a, front);
}

void CPetPlan::AddFollowVillager(int villagerSlot, int speed, int front) {
    CPetAction a = MakeAction(ePetAction_FollowVillager, 0);
    a.Params[0] = speed;
    // The slot goes into Params[4] because the movement code overwrites 1 and 2 with the target's
    // feet and 3 with the re-aim counter.
    a.Params[4] = villagerSlot;
    AddAction(a, front);
}

void CPetPlan::AddFollowPet(int petSlot, int speed, int front) {
    CPetAction a = MakeAction(ePetAction_FollowPet, 0);
    a.Params[0] = speed;
    a.Params[4] = petSlot;
    AddAction(a, front);
}

void CPetPlan::AddSound(int soundId, float volume, int mode) {
    CPetAction a = MakeAction(ePetAction_Sound, 0);
    a.Params[0] = soundId;
    // Params are integers, so the volume is stored converted and AdvanceAction turns it back with
    // PlanArgToFloat.
    a.Params[1] = PlanFloatToArg(volume);
    a.Params[2] = mode;
    AddAction(a, 0);
}

// The point is where the pet stands now, not the destination. The route itself lies in the pet's
// Path, which must be planned before the push.
void CPetPlan::PushFollowPath(int x, int y, int speed) {
    CPetAction a = MakeAction(ePetAction_FollowPath, 0);
    a.Params[0] = speed;
    a.Params[1] = x;
    a.Params[2] = y;
    AddAction(a, 1);
}

void CPetPlan::AddAnim(uint32_t seconds, int animIndex, bool reverse, float speed) {
    CPetAction a = MakeAction(ePetAction_Anim, seconds);
    a.Params[0] = animIndex;
    a.Params[1] = reverse ? 1 : 0;
    a.Params[2] = PlanFloatToArg(speed);
    AddAction(a, 0);
}

void CPetPlan::StartAction() {
    CPet& pet = Pet();
    CPetAction& a = Actions[0];
    switch (a.Kind) {
        // Reached when the queue runs empty: the pet halts where it is.
        case ePetAction_None: pet.StopAll(); break;
        case ePetAction_Wander:
            // Turns the duration into a clock time: 20 seconds started at second 1000 gives 1020,
            // and the action counts as expired from 1021.
            a.Deadline += Now();
            pet.StartWander();
            break;
        case ePetAction_Pose:
            a.Deadline += Now();
            pet.StartPose(a.Params[0], a.Params[2]);
            break;
        // The deadline stays 0, so a walk built by AddWalkTo isn't cut short by time.
        case ePetAction_WalkTo: pet.StartWalk(); break;
        case ePetAction_FollowVillager:
            a.Deadline += Now();
            pet.StartFollowVillager();
            break;
        case ePetAction_FollowPet:
            a.Deadline += Now();
            pet.StartFollowPet();
            break;
        case ePetAction_Anim:
            a.Deadline += Now();
            pet.AnimPlayer.Start(a.Params[0], (a.Params[1] & 0xFF) != 0, PlanArgToFloat(a.Params[2]));
            break;
        default:  // follow path, sound
            break;
    }
}

// Does one tick of the running action. The ticks may pop, push or clear, after which the reference
// to slot 0 shows a different action, so nothing should use it after such a call.
void CPetPlan::AdvanceAction() {
    CPet& pet = Pet();
    CPetAction& a = Actions[0];
    switch (a.Kind) {
        case ePetAction_Wander: pet.WanderTick(a.Params[0]); break;
        case ePetAction_WalkTo: pet.WalkTick(); break;
        case ePetAction_FollowPath: pet.FollowPathTick(); break;
        case ePetAction_FollowVillager: pet.FollowVillagerTick(); break;
        case ePetAction_FollowPet: pet.FollowPetTick(); break;
        case ePetAction_Sound:
            // A turtle's voice (-1) plays nothing.
            if (a.Params[0] >= 0)
                g_EnvironmentalSound.Add(a.Params[0], pet.SlotIndex, a.Params[2], pet.PosX, pet.PosY, 0.0f,
                                         PlanArgToFloat(a.Params[1]));
            // Second 1 is already past once the clock reads 2, so the sound plays and then counts
            // as expired.
            a.Deadline = 1;
            break;
        default:  // pose, animation: they hold until the deadline
            break;
    }
}

bool CPetPlan::IsActionExpired() const {
    const uint32_t d = Actions[0].Deadline;
    return d != 0 && d < Now();
}

// Closes the gap so the first empty slot remains the end of the queue. With start false, the next
// action isn't set up until the caller does so.
void CPetPlan::PopAction(bool start) {
    for (int i = 0; i < kMaxActions - 1; ++i) Actions[i] = Actions[i + 1];
    Actions[kMaxActions - 1] = CPetAction{};
    if (start) StartAction();
}

void CPetPlan::Clear() {
    CPet& pet = Pet();
    const qevPoint feet = pet.GetFeetPosition();
    // Must come before the queue is emptied, since it reads the kind and params of the running
    // action.
    if (g_CollisionMap.IsBlocked(feet.x, feet.y)) {
        if (Actions[0].Kind == ePetAction_FollowPath) {
            // A path's params 1 and 2 hold its current waypoint, so the pet returns to its route
            // instead of a random place.
            pet.SetFeetPosition(Actions[0].Params[1], Actions[0].Params[2]);
        } else {
            const qevPoint free = g_CollisionMap.RandomFreePointInBox(feet.x, feet.y, 1000, 1000, true, true, 0);
            // No free cell near: the pet stays rather than jump to the world's corner.
            if (free.x >= 1) pet.SetFeetPosition(free.x, free.y);
        }
    }
    for (CPetAction& a : Actions) a = CPetAction{};
    pet.PoseKind = 2;
    // Needed here because Clear doesn't go through StartAction, which would otherwise halt an idle
    // pet.
    pet.StopMotion();
}
