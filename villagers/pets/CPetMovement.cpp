// Pet movement: velocities in 1/100 px per frame, walking to a point with a planned path
// around what blocks it, following a path, a villager or another pet, and wandering
// with bounces. Each start and tick works on action 0 of the pet's queue.
#include "villagers/pets/CPet.h"

#include <cstdlib>

#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eDirection.h"
#include "villagers/pets/CPetManager.h"
#include "world/CCollisionMap.h"
#include "world/effects/CFloatingAnim.h"

namespace {

// Params[3] of a walk or path counts frames against this. Storing 11 there makes the next Reaim
// aim at once, because the counter becomes 12 and passes the limit.
constexpr int kReaimFrames = 10;
// Pixels allowed on each axis: feet at (101, 98) have arrived at (100, 100).
constexpr int kArrival = 2;
constexpr int kFollowDistance = 40;
constexpr int kFollowPathPoints = 10;
constexpr int kHiddenPose = 4;
constexpr int kWalkAnimation = 0;

// The point (0, 0) stands for "no target" in the movement code, which then skips aiming and the
// arrival test.
bool IsZero(int x, int y) { return x == 0 && y == 0; }

// A square box, not a circle: a point 40 px away on both axes is within 40, though about 57 px
// away in a straight line.
bool Within(const qevPoint& a, int x, int y, int distance) {
    return std::abs(a.x - x) <= distance && std::abs(a.y - y) <= distance;
}

// Frames of animation per game frame for a velocity: faster pets step faster.
float AnimSpeedFor(int velX, int velY, float factor) {
    const int s = std::abs(velX) + std::abs(velY);
    // Integer division makes this a step function. A velocity of (60, 40) sums to 100 and gives d
    // = -1 + 7 = 6, so the result is a tenth of the factor.
    const int d = (75 - s) / 25 + 7;
    // Reached from a sum of 250 upward, where d falls to 0; without this test the division below
    // would be by zero or turn negative.
    if (d <= 0) return CPetAnimPlayer::kMaxSpeed;
    return factor * 0.6f / float(d);
}

// Sets off walking toward the action's target (params 1 and 2, at the speed of param 0),
// aiming at it again on the next frame.
void WalkTowardTarget(CPet& pet) {
    int32_t* p = pet.Plan.Actions[0].Params;
    pet.SetVelocityToward(p[1], p[2], p[0]);
    pet.FacingFromVelocity();
    p[3] = kReaimFrames + 1;
    pet.AnimPlayer.Start(kWalkAnimation, false, 0.0f);
}

}  // namespace

// The offset from feet to target, in pixels, goes into the velocity only as a direction; SetSpeed
// then scales it to 1/100 px per frame. Pets already at the target get a zero velocity.
void CPet::SetVelocityToward(int x, int y, int speed) {
    const qevPoint feet = GetFeetPosition();
    VelX = x - feet.x;
    VelY = y - feet.y;
    SetSpeed(speed);
}

// Scales the velocity so that |VelX| + |VelY| comes to about speed times SpeedFactor. With speed
// 100 and factor 1, (30, 10) has the sum 40, so k is 2.5 and the result is (75, 25). The sum is
// used rather than the true length, so diagonal walks cover less ground per frame than straight
// ones.
void CPet::SetSpeed(int speed) {
    int t = std::abs(VelX) + std::abs(VelY);
    // Avoids dividing by zero; a velocity of zero stays zero.
    if (t == 0) t = 1;
    const float k = SpeedFactor * float(speed) / float(t);
    VelX = int(float(VelX) * k);
    VelY = int(float(VelY) * k);
}

void CPet::StopMotion() {
    VelX = VelY = 0;
    SubPixelX = SubPixelY = 0;
    AnimPlayer.Stop();
}

// Unlike StopMotion, this keeps the sub-pixel remainders, so the next movement starts from them.
void CPet::StopAll() {
    VelX = VelY = 0;
    AnimPlayer.Stop();
}

void CPet::StartWalk() { WalkTowardTarget(*this); }

void CPet::StartWander() {
    int32_t* p = Plan.Actions[0].Params;
    const int x = qevRandom(1500);
    // The point is used just for the direction it gives at the start. WanderTick works from the
    // velocity and doesn't read it again.
    p[1] = 75 + x;
    const int y = qevRandom(1500);
    p[2] = 75 + y;
    if (qevRandom(50) < 25) p[1] = -p[1];
    if (qevRandom(50) < 25) p[2] = -p[2];
    SetVelocityToward(p[1], p[2], p[0]);
    // Scaling a second time doesn't compound SpeedFactor, because SetSpeed divides by the current
    // sum first.
    SetSpeed(p[0]);
    FacingFromVelocity();
    AnimPlayer.Start(kWalkAnimation, false, 0.0f);
}

void CPet::StartFollowVillager() {
    int32_t* p = Plan.Actions[0].Params;
    // The action stays queued without a target; FollowVillagerTick finds the villager absent and
    // clears the queue.
    if (!g_VillagerManager.IsPresent(p[4], false)) return;
    const qevPoint target = g_VillagerManager.GetVillager(p[4]).GetFeetPosition();
    p[1] = target.x;
    p[2] = target.y;
    WalkTowardTarget(*this);
}

void CPet::StartFollowPet() {
    int32_t* p = Plan.Actions[0].Params;
    if (!g_PetManager.IsActive(p[4])) return;
    const qevPoint target = g_PetManager.GetPet(p[4]).GetFeetPosition();
    p[1] = target.x;
    p[2] = target.y;
    WalkTowardTarget(*this);
}

namespace {

// Every eleventh frame of a walk or path the velocity is aimed at the target again.
void Reaim(CPet& pet) {
    int32_t* p = pet.Plan.Actions[0].Params;
    if (IsZero(p[1], p[2])) return;
    if (++p[3] <= kReaimFrames) return;
    pet.SetVelocityToward(p[1], p[2], p[0]);
    pet.FacingFromVelocity();
    p[3] = 0;
}

}  // namespace

void CPet::WalkTick() {
    Reaim(*this);
    const int32_t* p = Plan.Actions[0].Params;
    const int speed = p[0], tx = p[1], ty = p[2];
    const qevPoint feet = GetFeetPosition();
    if (!IsZero(tx, ty) && Within(feet, tx, ty, kArrival)) {
        SetFeetPosition(tx, ty);
        // The pop starts the next action, so the tick has to end here: slot 0 no longer holds this
        // walk.
        Plan.PopAction(true);
        return;
    }

    // Velocity gathers in the remainders and whole pixels are taken out. At 75 per frame the sums
    // are 75, 150, 125 and 100, which move the pet 0, 1, 1 and 1 px: 3 px in 4 frames.
    SubPixelX += VelX;
    SubPixelY += VelY;
    const int dx = SubPixelX / 100, dy = SubPixelY / 100;
    // Tested before the position changes, so a refused step leaves the pet where it stood.
    if (IsBlockedOrWater(feet.x + dx, feet.y + dy)) {
        if (Path.Plan(feet.x, feet.y, tx, ty, false)) {
            // The new front action aims at the feet: the pet stands this frame and the
            // path takes over on the next.
            Plan.PushFollowPath(feet.x, feet.y, speed);
            // The interrupted walk now waits in slot 1. When the path pops itself, StartAction
            // sets that walk off again toward the same target.
            StartWalk();
        } else {
            // With no way round, the whole queue is dropped, not just this walk.
            Plan.Clear();
            AnimPlayer.Stop();
        }
        return;
    }
    PosX += dx;
    PosY += dy;
    SubPixelX -= 100 * dx;
    SubPixelY -= 100 * dy;

    // Leaving the world ends the plan. Clear may itself move the pet off a blocked cell, so the
    // clamp comes after it and works on the final position.
    if (PosX < 2 || PosX >= 2000) {
        Plan.Clear();
        PosX = PosX < 2 ? 2 : (PosX > 1999 ? 1999 : PosX);
    }
    if (PosY < 1 || PosY >= 2000) {
        Plan.Clear();
        PosY = PosY < 2 ? 2 : (PosY > 1999 ? 1999 : PosY);
    }
    // Clear zeroes both remainders, so a pet stopped at the edge leaves no print.
    if (SubPixelX != 0 || SubPixelY != 0) FootstepEffects();
    AnimPlayer.SetSpeed(AnimSpeedFor(VelX, VelY, 1.0f));
}

void CPet::FollowPathTick() {
    const qevPoint from = GetFeetPosition();
    int32_t* p = Plan.Actions[0].Params;
    // Params 1 and 2 hold the current waypoint. PushFollowPath fills them with the pet's own feet,
    // so the first tick passes this test and fetches a real point.
    if (!IsZero(p[1], p[2]) && Within(from, p[1], p[2], kArrival)) {
        if (Path.IsDone()) {
            Plan.PopAction(true);
            return;
        }
        const qevPoint next = Path.NextPoint();
        if (next.x == -1 && next.y == -1) {  // the end, or a cell that became unusable
            Plan.Clear();
            return;
        }
        // Stored only after the test above, because Clear puts a pet on a blocked cell back at
        // params 1 and 2, which must still be the waypoint just reached.
        p[1] = next.x;
        p[2] = next.y;
        // Makes the Reaim below turn the velocity to the new waypoint before this tick's step.
        p[3] = kReaimFrames + 1;
    }
    Reaim(*this);

    // No cell test here: the path was planned around what blocks.
    const int cx = VelX + SubPixelX;
    PosX += cx / 100;
    SubPixelX = cx - 100 * (cx / 100);
    const int cy = VelY + SubPixelY;
    PosY += cy / 100;
    SubPixelY = cy - 100 * (cy / 100);

    const qevPoint now = GetFeetPosition();
    const int tx = p[1], ty = p[2];
    // A step that passes the waypoint on an axis is pulled back to it, or a fast pet could jump
    // over the arrival box. From x 100 toward 103, a step to 105 covers 5 px where 3 were left, so
    // x becomes 103. The y axis is handled the same way below.
    if (std::abs(from.x - now.x) > std::abs(from.x - tx)) {
        SetFeetPosition(tx, GetFeetPosition().y);
        p[3] = kReaimFrames + 1;
    }
    if (std::abs(from.y - now.y) > std::abs(from.y - ty)) {
        SetFeetPosition(GetFeetPosition().x, ty);
        p[3] = kReaimFrames + 1;
    }
    AnimPlayer.SetSpeed(AnimSpeedFor(VelX, VelY, 1.0f));
}

namespace {

// The shared work of following a villager or a pet to the target's feet: stand while
// close or while the target is out of sight, otherwise push a short path toward it.
void FollowTarget(CPet& pet, bool present, const qevPoint& target, bool outOfSight) {
    if (!present) {
        pet.Plan.Clear();
        pet.AnimPlayer.Stop();
        return;
    }
    int32_t* p = pet.Plan.Actions[0].Params;
    p[1] = target.x;
    p[2] = target.y;
    const int speed = p[0];
    const qevPoint feet = pet.GetFeetPosition();
    if (!IsZero(target.x, target.y)) {
        // The pet waits but keeps the action, so it sets off again once the target moves away or
        // comes back into sight.
        if (outOfSight || Within(feet, target.x, target.y, kFollowDistance)) {
            pet.AnimPlayer.Stop();
            pet.BodyFrame = CPet::kIdleColumn;
            return;
        }
        // The idle column marks a pet that was standing, so the walk animation isn't restarted on
        // each tick of a chase.
        if (pet.BodyFrame == CPet::kIdleColumn) pet.AnimPlayer.Start(kWalkAnimation, false, 0.0f);
    }
    if (!pet.Path.Plan(feet.x, feet.y, target.x, target.y, false)) {
        pet.Plan.Clear();
        pet.AnimPlayer.Stop();
        return;
    }
    pet.Path.Truncate(kFollowPathPoints);
    // The follow action moves to slot 1 while the path runs. When the path ends it starts again
    // and plans toward where the target is by then.
    pet.Plan.PushFollowPath(feet.x, feet.y, speed);
    const qevPoint first = pet.Path.NextPoint();
    pet.SetVelocityToward(first.x, first.y, speed);
    // Facing comes from the first path point. The velocity set after it points at the target, but
    // FollowPathTick aims anew before it takes a step.
    pet.FacingFromVelocity();
    pet.SetVelocityToward(target.x, target.y, speed);
}

}  // namespace

void CPet::FollowVillagerTick() {
    const int slot = Plan.Actions[0].Params[4];
    const bool present = g_VillagerManager.IsPresent(slot, false);
    qevPoint target;
    bool hidden = false;
    if (present) {
        const CVillager& v = g_VillagerManager.GetVillager(slot);
        target = v.GetFeetPosition();
        hidden = v.PoseKind == kHiddenPose;
    }
    FollowTarget(*this, present, target, hidden);
}

void CPet::FollowPetTick() {
    const int slot = Plan.Actions[0].Params[4];
    const bool present = g_PetManager.IsActive(slot);
    qevPoint target;
    bool hidden = false;
    if (present) {
        const CPet& other = g_PetManager.GetPet(slot);
        target = other.GetFeetPosition();
        hidden = other.PoseKind == kHiddenPose;
    }
    FollowTarget(*this, present, target, hidden);
}

void CPet::WanderTick(int speed) {
    SubPixelX += VelX;
    const int dx = SubPixelX / 100;
    bool bouncedX = false;
    qevPoint feet = GetFeetPosition();
    // Each axis is tested and moved by itself, so a pet blocked sideways can still move up or down
    // in the same tick.
    if (IsBlockedOrWater(feet.x + dx, feet.y)) {
        bouncedX = true;
        SubPixelX = -SubPixelX;
    } else {
        PosX += dx;
        SubPixelX -= 100 * dx;
    }

    SubPixelY += VelY;
    const int dy = SubPixelY / 100;
    bool bouncedY = false;
    // Read again because x may have changed; the y test must use the new column.
    feet = GetFeetPosition();
    if (IsBlockedOrWater(feet.x, feet.y + dy)) {
        bouncedY = true;
        SubPixelY = -SubPixelY;
    } else {
        PosY += dy;
        SubPixelY -= 100 * dy;
    }

    if (PosX < 2 || PosX >= 2000 || bouncedX) {
        // The turn picks a fresh slant and reverses x. The sizes drawn matter only as a ratio,
        // since SetSpeed at the end scales them: at speed 100 and factor 1, (30, -20) becomes (60,
        // -40).
        VelY = 10 + qevRandom(75);
        if (qevRandom(2) == 1) VelY = -VelY;
        if (VelX < 1) {
            VelX = 10 + qevRandom(75);
            Facing = VelY < 1 ? eDirection_Northeast : eDirection_Southeast;
        } else {
            VelX = -10 - qevRandom(75);
            Facing = VelY < 1 ? eDirection_Northwest : eDirection_Southwest;
        }
        PosX = PosX < 2 ? 2 : (PosX > 1999 ? 1999 : PosX);
    }
    if (PosY < 1 || PosY >= 2000 || bouncedY) {
        VelX = 10 + qevRandom(speed);
        if (qevRandom(2) == 1) VelX = -VelX;
        if (VelY <= 0) {
            VelY = 10 + qevRandom(75);
            Facing = VelX > 0 ? eDirection_Southeast : eDirection_Southwest;
        } else {
            VelY = -10 - qevRandom(75);
            Facing = VelX > 0 ? eDirection_Northeast : eDirection_Northwest;
        }
        PosY = PosY < 2 ? 2 : (PosY > 1999 ? 1999 : PosY);
    }
    SetSpeed(speed);
    AnimPlayer.SetSpeed(AnimSpeedFor(VelX, VelY, SpeedFactor));
}

void CPet::FootstepEffects() {
    int ox, oy;
    // Each facing has one body frame in which a paw touches down; the offsets lead from the pet's
    // position to that paw.
    if (Facing == eDirection_Northeast && BodyFrame == 1) {
        ox = 5;
        oy = 60;
    } else if (Facing == eDirection_Southeast && BodyFrame == 3) {
        ox = 10;
        oy = 56;
    } else if (Facing == eDirection_Southwest && BodyFrame == 3) {
        ox = 21;
        oy = 55;
    } else if (Facing == eDirection_Northwest && BodyFrame == 0) {
        ox = 23;
        oy = 60;
    } else {
        return;  // no paw on the ground
    }
    const int x = PosX + ox, y = PosY + oy;
    // Sampled under the paw rather than the feet point, so the effect matches the ground where it
    // is drawn.
    const int terrain = g_CollisionMap.GetTerrain(x, y);
    if (terrain == 3) {  // soft ground keeps prints
        g_FloatingAnim.Spawn(17, x, y, 5, false, -1, 3, false);
    } else if (terrain == eTerrain_Splash) {
        if (qevRandom(100) < 60) g_FloatingAnim.Spawn(0, x - 25, y - 25, 1, false, -1, 1, false);
    }
}
