// How a villager moves and stands for the steps of its plan: walks with their speed
// rules, path following, swimming, jumps and hops, poses, the small animations, and the
// footprints, dust and splashes that go with them. Positions move by integer velocities
// in 1/100 px per frame; what does not make a whole pixel stays in the remainders.
#include <cmath>
#include <cstdlib>

#include "behaviors/CRouteTable.h"
#include "core/eStringId.h"
#include "engine/qevUtil.h"
#include "villagers/CAnimDB.h"
#include "villagers/CVillager.h"
#include "villagers/eAnimFrame.h"
#include "villagers/ePoseKind.h"
#include "villagers/eTrait.h"
#include "world/CCollisionMap.h"
#include "world/effects/CEnvironmentalSound.h"
#include "world/effects/CFloatingAnim.h"
#include "world/sky/CWeather.h"

namespace {

// Speeds are the sum of both axes' velocities, so 350 means 3.5 px per frame along one axis.
constexpr int kRunSpeed = 350;
constexpr int kSlowSpeed = 140;
constexpr int kChildAge = 280;
// Arg4 of a walking step counts frames up to kReaimFrames. A step that is given kReaimNow passes
// that limit at its next count, so it turns toward its point at once.
constexpr int kReaimFrames = 10;
constexpr int kReaimNow = 11;
// Tested on each axis by itself, so the arrival area is a square of 5 by 5 px around the point.
constexpr int kArrivalSlack = 2;
constexpr int kSwimStartSpeed = 140;
constexpr int kSwimDriftSpeed = 70;

constexpr int kWorldLow = 1;
constexpr int kWorldHigh = 2000;

// Terrain kinds of the effects.
constexpr int kTerrainPrints = 3;  // takes footprints and raises dust
constexpr int kTerrainSplash = eTerrain_Splash;
constexpr int kTerrainWater = eTerrain_Water;

// Floating-animation kinds and layers.
constexpr int kEffectWaves = 0;
constexpr int kEffectDust = 5;
constexpr int kEffectFootprints = 17;

constexpr int kSoundSplashLanding = 86;
constexpr int kSoundLanding = 22;
constexpr int kSoundOnce = 2;

// Moves one axis by the whole pixels of its remainder; the remainder keeps the rest.
inline void ApplyRemainder(int32_t& position, int32_t& remainder) {
    // Division and remainder both round toward zero, so the two directions behave alike: 250 moves
    // 2 px and leaves 50, -250 moves -2 px and leaves -50.
    position += remainder / 100;
    remainder %= 100;
}

// Elevation of a ballistic arc at frame t: s0 t - 1.5 t^2, truncated.
int ArcElevation(float s0, int t) {
    if (!std::isfinite(s0)) s0 = 0.0f;
    const float ft = float(t);
    const float e = s0 * ft - 1.5f * ft * ft;
    // Converting a float outside the int range is undefined, so the ends are cut off first. The
    // limit is the largest float below 2^31.
    if (e <= -2147483520.0f) return INT32_MIN;
    if (e >= 2147483520.0f) return INT32_MAX;
    return int(e);
}

// The arc s0 t - 1.5 t^2 peaks at s0^2 / 6, hence s0 = sqrt(6 * height). A height of 24 gives 12:
// the peak of 24 comes at frame 4 and the arc is back at 0 at frame 8. Negative heights count as
// 0.
float InitialArcSpeed(int height) { return std::sqrt(float(6 * (height < 0 ? 0 : height))); }

void Splash(int x, int y, bool centred) { g_FloatingAnim.Spawn(kEffectWaves, x, y, 1, false, -1, 1, centred); }

// The moment a foot touches the ground: the facing and body frame that show it, and the foot's
// offset from PosX and PosY at full size.
struct Footfall {
    int Facing, BodyFrame, X, Y;
};
constexpr Footfall kFootfalls[] = {
    {0, 1, 5, 60},  {0, 4, 7, 63},  {1, 3, 10, 56}, {1, 7, 10, 55},
    {2, 3, 21, 55}, {2, 7, 23, 56}, {3, 0, 23, 60}, {3, 4, 25, 58},
};

}  // namespace

// ---- Speed and aim ----------------------------------------------------------------

void CVillager::SetSpeedToward(int speed) {
    // Keeps the direction and scales the sum of both axes to the wanted speed: (30, -10) with
    // speed 140 has the sum 40 and the factor 3.5, giving (105, -35). A villager at rest stays at
    // rest; the 1 only prevents a division by zero.
    float m = float(std::abs(VelX) + std::abs(VelY));
    if (m == 0.0f) m = 1.0f;
    const float f = float(speed) / m;
    VelX = int32_t(float(VelX) * f);
    VelY = int32_t(float(VelY) * f);
}

namespace {

// The walking animation plays faster the faster the walk; from about speed 225 on it
// plays at the player's maximum.
void SetWalkAnimationSpeed(CVillager& v) {
    // A speed of 140 gives n = 5 and a fifth of full animation speed, 225 gives n = 1. From 250 on
    // n is 0 or less, which must not reach the division.
    const int n = (75 - std::abs(v.VelX) - std::abs(v.VelY)) / 25 + 7;
    if (n <= 0)
        v.AnimPlayer.SetSpeed(v.AnimPlayer.MaxSpeed);
    else
        v.AnimPlayer.SetSpeed(1.0f / float(n));
}

bool WithinArrival(const qevPoint& feet, int x, int y) {
    return std::abs(feet.x - x) <= kArrivalSlack && std::abs(feet.y - y) <= kArrivalSlack;
}

// Every eleventh frame the walker turns toward its point again.
void CountReaim(CVillager& v, CPlanStep& step) {
    // A target of (0, 0) stands for no target: the walker keeps its present heading.
    if (step.Arg2 == 0 && step.Arg3 == 0) return;
    if (++step.Arg4 > kReaimFrames) {
        v.AimAt(step.Arg2, step.Arg3, step.Arg1);
        v.FaceVelocity();
        step.Arg4 = 0;
    }
}

}  // namespace

void CVillager::WalkNear(int x, int y, int width, int height, int speed, int front, bool zoneCellsAllowed) {
    Plan.AddWalkNear(x, y, width, height, speed, front, zoneCellsAllowed);
}

void CVillager::StartWalk(CPlanStep& step) {
    // Must come before FaceVelocity, or the random facing would replace the one of the walk.
    RandomIdleFacing();
    const bool sick = Stats.IsSick();
    const bool dislikesRunning = Dislikes.Contains(eTrait_Running);
    // One of three reasons is enough to run: youth without a dislike of running, a liking for it,
    // or energy of 75 and more. Otherwise the speed planned in Arg1 stays.
    if (!sick &&
        ((Identity.Age < kChildAge && !dislikesRunning) || Likes.Contains(eTrait_Running) || Stats.Energy >= 75))
        step.Arg1 = kRunSpeed;
    // Comes second so that it wins: an elder with energy 80 is first set to 350 and then to 140.
    if (Identity.IsElder() || dislikesRunning || sick) step.Arg1 = kSlowSpeed;
    AimAt(step.Arg2, step.Arg3, step.Arg1);
    FaceVelocity();
    step.Arg4 = kReaimNow;
    AnimPlayer.Start(eAnim_WalkNE, false, 0.0f);
}

// One frame of a direct walk. The next position is worked out before anything moves, because it
// decides whether the villager moves, runs a route, arrives or changes to a planned path.
void CVillager::WalkTick(CPlanStep& step) {
    CountReaim(*this, step);
    const bool hasTarget = step.Arg2 != 0 || step.Arg3 != 0;
    const qevPoint feet = GetFeetPosition();
    if (hasTarget && WithinArrival(feet, step.Arg2, step.Arg3)) {
        // Takes up the slack, so that the following step starts from the exact point.
        SetFeetPosition(step.Arg2, step.Arg3);
        Plan.PopStep(*this, true);
        return;
    }

    // The remainders may hold whole pixels here: 90 left over plus a velocity of 140 makes 230, a
    // look ahead of 2 px. Only ApplyRemainder takes them out again.
    SubPixelX += VelX;
    SubPixelY += VelY;
    const int nextX = feet.x + SubPixelX / 100, nextY = feet.y + SubPixelY / 100;
    const int route = g_CollisionMap.GetRouteId(nextX, nextY);
    if (route != 0) {
        g_RouteTable.Run(*this, route);
        PosX -= SubPixelX / 100;
        PosY -= SubPixelY / 100;
    } else if (nextX / 8 == feet.x / 8 && nextY / 8 == feet.y / 8) {
        // Inside one 8 px cell the step needs no path: from x 100 to 103 stays in cell 12, while
        // 104 would be cell 13.
        ApplyRemainder(PosX, SubPixelX);
        ApplyRemainder(PosY, SubPixelY);
    } else if (hasTarget && step.Arg2 / 8 == feet.x / 8 && step.Arg3 / 8 == feet.y / 8) {
        // This step would carry the feet past a target in their own cell: no path leads
        // anywhere closer (the planner has none inside one cell), so the walk arrives.
        SubPixelX -= VelX;
        // The snap to the target replaces this frame's move, so its velocity is taken back out of
        // the remainders and does not leak into the next step.
        SubPixelY -= VelY;
        SetFeetPosition(step.Arg2, step.Arg3);
        Plan.PopStep(*this, true);
        return;
    } else {
        // About to enter another cell: go on along a planned path instead.
        if (!Path.Plan(feet.x, feet.y, step.Arg2, step.Arg3, true)) {
            Plan.RetryBlockedPath();
            AnimPlayer.Stop();
            return;
        }
        // The path starts at the feet, so the first point of the new step counts as reached and
        // FollowPathTick fetches the next one from Path.
        Plan.PushFollowPath(feet.x, feet.y, step.Arg1);
        // The new step is now the first of the plan and is read from there. StartWalk applies the
        // speed rules to it and sets its re-aim count.
        StartWalk(Plan.Steps[0]);
        return;
    }

    // The villager is put back just inside the border, at 2 or 1999, so that the same test does
    // not hit again on the next frame. The limits apply to PosX and PosY, not to the feet.
    if (PosX <= kWorldLow || PosX >= kWorldHigh) {
        const bool low = PosX <= kWorldLow;
        Plan.RetryBlockedPath();
        PosX = low ? 2 : kWorldHigh - 1;
    }
    if (PosY < kWorldLow || PosY >= kWorldHigh) {
        const bool low = PosY < kWorldLow;
        Plan.RetryBlockedPath();
        PosY = low ? 2 : kWorldHigh - 1;
    }
    if (SubPixelX != 0 || SubPixelY != 0) FootstepEffects();
    SetWalkAnimationSpeed(*this);
}

// One frame along the points of Path. Unlike WalkTick it tests neither routes nor cells; Arg2 and
// Arg3 hold the point being walked to, and the step ends only when the last one is reached.
void CVillager::FollowPathTick(CPlanStep& step) {
    if ((step.Arg2 != 0 || step.Arg3 != 0) && WithinArrival(GetFeetPosition(), step.Arg2, step.Arg3)) {
        if (Path.IsDone()) {
            Plan.PopStep(*this, true);
            return;
        }
        const qevPoint next = Path.NextPoint();
        // (-1, -1) is the answer for no usable point; it must not become a target.
        if (next.x == -1 && next.y == -1) {
            Plan.RetryBlockedPath();
            return;
        }
        step.Arg2 = next.x;
        step.Arg3 = next.y;
        // CountReaim below then turns to the new point in this same frame, before the move.
        step.Arg4 = kReaimNow;
    }
    CountReaim(*this, step);

    const qevPoint before = GetFeetPosition();
    SubPixelX += VelX;
    SubPixelY += VelY;
    ApplyRemainder(PosX, SubPixelX);
    ApplyRemainder(PosY, SubPixelY);
    const qevPoint after = GetFeetPosition();
    // Never past the point: a step that would overshoot it lands on it.
    if (std::abs(before.x - after.x) > std::abs(before.x - step.Arg2)) {
        // With 2 px to go and a move of 3, x lands on the point. An axis that is already there has
        // 0 to go, so any drift on it is undone too.
        SetFeetPosition(step.Arg2, after.y);
        step.Arg4 = kReaimNow;
    }
    if (std::abs(before.y - after.y) > std::abs(before.y - step.Arg3)) {
        // x is read afresh because the block above may have corrected it; after.x would bring the
        // overshoot back.
        SetFeetPosition(GetFeetPosition().x, step.Arg3);
        step.Arg4 = kReaimNow;
    }
    SetWalkAnimationSpeed(*this);
}

// ---- Swimming ---------------------------------------------------------------------

void CVillager::StartSwim(bool playAnimation) {
    const qevPoint feet = GetFeetPosition();
    // Out of the water the step ends at once and no swimming starts.
    if (g_CollisionMap.GetTerrain(feet.x, feet.y) != kTerrainWater) {
        Plan.PopStep(*this, true);
        return;
    }
    // Each axis gets 10 to 84 with a random sign, so neither is 0 and the course is slanted. The
    // sum is then scaled: 10 and 84 become 14 and 125.
    VelY = 10 + qevRandom(75);
    if (qevRandom(2) == 1) VelY = -VelY;
    VelX = 10 + qevRandom(75);
    if (qevRandom(2) == 1) VelX = -VelX;
    SetSpeedToward(kSwimStartSpeed);
    if (playAnimation) AnimPlayer.Start(eAnim_SwimOnBack, false, 0.0f);
}

void CVillager::SwimTick() {
    SubPixelX += VelX;
    SubPixelY += VelY;
    const qevPoint feet = GetFeetPosition();
    // Looks four times this frame's whole pixels ahead, and around that point, so the turn comes
    // before the shore is reached.
    const int qx = feet.x + 4 * (SubPixelX / 100), qy = feet.y + 4 * (SubPixelY / 100);
    if (g_CollisionMap.GetTerrain(qx + 10, qy + 10) != kTerrainWater ||
        g_CollisionMap.GetTerrain(qx - 20, qy - 20) != kTerrainWater ||
        g_CollisionMap.GetTerrain(qx, qy) != kTerrainWater) {
        // The shore is ahead: turn back.
        VelX = -VelX;
        VelY = -VelY;
        // The gathered remainders turn as well; otherwise the move below would still go toward the
        // shore.
        SubPixelX = -SubPixelX;
        SubPixelY = -SubPixelY;
    }
    ApplyRemainder(PosX, SubPixelX);
    ApplyRemainder(PosY, SubPixelY);
    if (qevRandom(100) < 5) {
        const qevPoint now = GetFeetPosition();
        Splash(now.x, now.y, true);
    }
    // Comes after the move, so only the first frame uses the starting speed of 140.
    SetSpeedToward(kSwimDriftSpeed);
}

// ---- Jumps and hops ---------------------------------------------------------------

void CVillager::StartJump(CPlanStep& step) {
    // JumpTick moves the villager itself, so no walking velocity may remain. The step holds the
    // animation in Arg1, the height in Arg2, the facing in Arg3 and the landing elevation in Arg4.
    VelX = 0;
    VelY = 0;
    StepCounter = 0;
    Facing = step.Arg3;
    // Lower jumps would play their animation at an endless speed.
    const int height = step.Arg2 < 3 ? 3 : step.Arg2;
    step.Arg5 = PlanFloatToArg(InitialArcSpeed(height));
    // Whole-number division: heights 24 to 26 all play at an eighth of full speed.
    AnimPlayer.Start(step.Arg1, false, 1.0f / float(height / 3));
}

void CVillager::JumpTick(CPlanStep& step) {
    const int t = ++StepCounter;
    Elevation = ArcElevation(PlanArgToFloat(step.Arg5), t);
    // A jump drifts 2 px per frame, toward larger x for facing 1 and toward smaller x for the
    // others.
    PosX += step.Arg3 == 1 ? 2 : -2;
    const int landing = step.Arg4;
    if (Elevation >= landing) return;

    Elevation = 0;
    // The landing elevation becomes part of the ground position: landing at -30 adds 30 to PosY.
    // The feet are read after this, so splashes and sound belong to the landing place.
    PosY -= landing;
    Plan.PopStep(*this, true);
    // Six tries within 20 px of the feet; a splash appears only at those that hit water.
    for (int i = 0; i < 6; ++i) {
        const int dy = qevRandom(40) - 20;
        const int dx = qevRandom(40) - 20;
        const qevPoint feet = GetFeetPosition();
        if (g_CollisionMap.GetTerrain(feet.x + dx, feet.y + dy) == kTerrainWater)
            Splash(feet.x + dx, feet.y + dy, true);
    }
    const qevPoint feet = GetFeetPosition();
    const int sound = g_CollisionMap.GetTerrain(feet.x, feet.y) == kTerrainWater ? kSoundSplashLanding : kSoundLanding;
    g_EnvironmentalSound.Add(sound, -1, kSoundOnce, feet.x, feet.y, 100.0f, 1.0f);
}

void CVillager::StartHop(CPlanStep& step) {
    VelX = 0;
    VelY = 0;
    StepCounter = 0;
    // -1 asks for the villager's own jump height.
    const int height = step.Arg1 == -1 ? Stats.JumpHeight : step.Arg1;
    step.Arg2 = PlanFloatToArg(InitialArcSpeed(height));
    AnimPlayer.Start(eAnim_Jump, false, 0.0f);
}

void CVillager::HopTick(int, float initialSpeed) {
    DanceDust();
    const int t = ++StepCounter;
    Elevation = ArcElevation(initialSpeed, t);
    // Zero still counts as in the air: a hop of height 24 is at 0 in frame 8 and lands in frame 9.
    // A height of 0 lands in the first frame.
    if (Elevation >= 0) return;
    Elevation = 0;
    Plan.PopStep(*this, true);
    const qevPoint feet = GetFeetPosition();
    const int terrain = g_CollisionMap.GetTerrain(feet.x, feet.y);
    if (terrain == kTerrainWater || terrain == kTerrainSplash) Splash(feet.x, feet.y, true);
}

// ---- Effects ----------------------------------------------------------------------

void CVillager::DanceTick() { DanceDust(); }

void CVillager::DanceDust() {
    // About one frame in fifty gets past this roll.
    if (qevRandom(1000) >= 20) return;
    const qevPoint feet = GetFeetPosition();
    if (g_CollisionMap.GetTerrain(feet.x, feet.y) != kTerrainPrints) return;
    const int y = PosY + 40 + qevRandom(15);
    const int x = PosX - 10 + qevRandom(35);
    // Wet weather raises no dust. The rolls above are drawn either way, so the weather does not
    // change how many random numbers are used.
    if (g_Weather.Kind == eWeather_Rain || g_Weather.Kind == eWeather_Thunderstorm) return;
    g_FloatingAnim.Spawn(kEffectDust, x, y, 1, false, 0, 6, false);
}

void CVillager::FootstepEffects() {
    for (const Footfall& f : kFootfalls) {
        if (f.Facing != Facing || f.BodyFrame != BodyFrame) continue;
        const float scale = SizeScale();
        // The offset shrinks with the villager: at scale 0.5 the entry (21, 55) becomes (10, 27).
        // The terrain is then tested under this foot.
        const int x = PosX + int(float(f.X) * scale);
        const int y = PosY + int(float(f.Y) * scale);
        const int terrain = g_CollisionMap.GetTerrain(x, y);
        if (terrain == kTerrainPrints) {
            g_FloatingAnim.Spawn(kEffectFootprints, x, y, 5, false, -1, 3, false);
        } else if (terrain == kTerrainSplash && qevRandom(100) < 60) {
            Splash(x - 25, y - 25, false);
        }
        return;
    }
}

void CVillager::MateTick() {
    // Counting from 0, frames 1 to 15 leave the pose alone, 16 to 30 show the work pose, and frame
    // 31 ends the step and clears the counter it shares with jumps and hops.
    if (++StepCounter > 30) {
        StepCounter = 0;
        Plan.PopStep(*this, true);
    } else if (StepCounter > 15) {
        PoseKind = ePose_Work;
    }
}

// ---- Standing ---------------------------------------------------------------------

void CVillager::StartPose(int poseKind, int facing, int head) {
    VelX = 0;
    VelY = 0;
    AnimPlayer.Stop();
    PoseKind = poseKind;
    // A default of -1 keeps what the villager shows now.
    int body = eAnimFrame_None, defaultFacing = eDirection_None;
    GetPoseDefaults(poseKind, body, defaultFacing);
    if (body != eAnimFrame_None) BodyFrame = body;
    if (defaultFacing != eDirection_None) Facing = defaultFacing;
    // The caller's facing outranks the pose's default, and a random one is resolved only after
    // both. The range check comes last, so the head choice below gets a valid facing.
    if (facing != eDirection_None) Facing = facing;
    if (Facing == eDirection_Random) Facing = RandomFacing();
    if (Facing < 0 || Facing >= eDirection_NumberOf) Facing = eDirection_Southwest;
    if (head != eHeadDirection_None && head != eHeadDirection_Random) {
        // A head that does not go with the facing is ignored and the present one stays.
        if (IsHeadAllowed(head, Facing)) HeadDir = head;
    } else {
        HeadDir = CAnimDB::RandomHeadForFacing(Facing, false);
    }
}

void CVillager::IdleHeadTurn() {
    // In these poses the head keeps its direction.
    if (PoseKind == ePose_Bend || PoseKind == ePose_Walk || PoseKind == ePose_Lie) return;
    if (qevRandom(100) < 5) HeadDir = CAnimDB::RandomHeadForFacing(Facing, false);
}

void CVillager::RandomIdleFacing() {
    PoseKind = ePose_Stand;
    BodyFrame = qevRandom(5);
    // Each facing appears once, so all four are equally likely. Body and head get the same value
    // and look the same way.
    static constexpr int kFacings[4] = {0, 1, 3, 2};
    const int r = qevRandom(4);
    Facing = kFacings[r];
    HeadDir = kFacings[r];
}

// Leaves the animation player alone, unlike StopAll and StopMotion.
void CVillager::StartStand() {
    VelX = 0;
    VelY = 0;
    SubPixelX = 0;
    SubPixelY = 0;
    PoseKind = ePose_OutOfSight;
}

// The remainders survive here; StopMotion clears them but keeps the activity text.
void CVillager::StopAll() {
    VelX = 0;
    VelY = 0;
    AnimPlayer.Stop();
    SetActivityText(eSayNothing);
}

void CVillager::StopMotion() {
    VelX = 0;
    VelY = 0;
    SubPixelX = 0;
    SubPixelY = 0;
    AnimPlayer.Stop();
}

// ---- The small animations ---------------------------------------------------------

namespace {

// Starts at once without touching the plan, the pose or the remainders.
void Play(CVillager& v, int animation) {
    v.VelX = 0;
    v.VelY = 0;
    v.AnimPlayer.Start(animation, false, 0.0f);
}

}  // namespace

void CVillager::PlayBend() { Play(*this, eAnim_Bend); }
void CVillager::PlayCheer() { Play(*this, eAnim_Cheer); }
void CVillager::PlayJoyTwirl() { Play(*this, eAnim_JoyTwirlCW); }
void CVillager::PlayTwirlCCW() { Play(*this, eAnim_TwirlCCW); }
void CVillager::PlayTwirlCW() { Play(*this, eAnim_TwirlCW); }
void CVillager::PlayDisco() { Play(*this, eAnim_Disco); }
void CVillager::PlayDoTheMonkey() { Play(*this, eAnim_DoTheMonkey); }
void CVillager::PlayRevel() { Play(*this, eAnim_Revel); }
void CVillager::PlayLieDown() { Play(*this, eAnim_LieDown); }
void CVillager::PlayWork() { Play(*this, eAnim_Work); }

// ---- Picked up and dropped by the player ------------------------------------------

void CVillager::PickUp() {
    IsHeld = 1;
    // Whatever is carried is dropped, except the pregnancy prop, which has to last until the
    // birth.
    if (Prop != kPregnancyProp) SetProp(-1);
    RandomIdleFacing();
    // The villager may be caught in the middle of a jump.
    Elevation = 0;
    AnimPlayer.Stop();
    // With the plan emptied, no step goes on moving the villager while it is held.
    Plan.Clear(*this, false);
}

void CVillager::ResetAfterDrop() {
    IsHeld = 0;
    PoseKind = ePose_Stand;
    BodyFrame = 2;
    ActivityText[0] = '\0';
    Plan.Clear(*this, false);
}
