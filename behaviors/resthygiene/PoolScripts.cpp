// The swimming pool: a calm swim and a boisterous splashing play.
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/ScriptSteps.h"
#include "core/eSound.h"
#include "core/strings/eStringsRestHygiene.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/eAnimFrame.h"
#include "villagers/ePoseKind.h"
#include "world/CHouseObjects.h"

namespace Behavior {

using namespace Steps;

namespace {

constexpr int kPoolZone = 7;
constexpr int kFoam = 11;

// One run of a pool script: where the villager gets in and out, and the swim flag drawn
// once for every mixed swim of the run.
struct PoolRun {
    CVillager& v;
    CObjectSpot spot;
    bool animatedSwim = false;

    void WalkToSpot() { Walk(v, spot.X, spot.Y, kWalkSpeed); }
    void Jump(int height) {
        const int drop = -(30 + qevRandom(4));  // -30..-33
        v.Plan.AddJump(eAnim_Dive, height, 2, drop);
    }
    void Drip() { v.Plan.AddEffectOnSelfDefault(kFloatDrippingWater, 10, 10); }
    void Foam() {
        const int dx = qevRandom(20);
        const int dy = qevRandom(20);
        v.Plan.AddEffectOnSelfDefault(kFoam, dx, dy);
    }
    void Splash() { Sound(v, eSound_Splash1); }
    void ShortSwim() { v.Plan.AddSwim(Seconds(2, 3), false); }
    // With equal chance a longer swim with the run's flag or a short one without.
    void MixedSwim() {
        if (qevRandom(2) == 0)
            v.Plan.AddSwim(Seconds(3, 5), animatedSwim);
        else
            ShortSwim();
    }
    void Hops(int height, int count) {
        for (int i = 0; i < count; ++i) v.Plan.AddHop(height);
    }
    // Out of the water, shaking off.
    void ClimbOut() {
        WalkToSpot();
        Drip();
        Anim(v, 2, "Itchy");
    }
};

// Finds a pool; without one the script gives up as if it had never started: the caption
// goes back and nothing is queued (a walk to the corner of the world would be no swim).
bool FindPool(PoolRun& run, bool nearest, const char* previousCaption) {
    const qevPoint feet = run.v.GetFeetPosition();
    if (CHouseObjects::FindObjectForAction(kPoolZone, feet.x, feet.y, run.spot, nearest, 0)) return true;
    qevStrCopyN(run.v.ActivityText, previousCaption, CVillager::kActivityTextSize - 1);
    return false;
}

// A jump back in from the edge, and a swim back to it.
void RepeatedJump(PoolRun& run) {
    run.Hops(15, 4);
    Sound(run.v, eSound_Ohkid_First);
    run.Jump(15);
    run.Splash();
    run.Drip();
    run.Foam();
    run.ShortSwim();
    run.WalkToSpot();
}

}  // namespace

void SwimmingPool(CVillager& v) {
    char previous[CVillager::kActivityTextSize];
    qevStrCopyN(previous, v.ActivityText, sizeof previous - 1);
    SetCaption(v, eString_SwimmingPool);
    PoolRun run{v, CObjectSpot{}};
    run.animatedSwim = Chance(20);
    if (!FindPool(run, true, previous)) return;
    run.WalkToSpot();
    v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    run.Hops(15, 4);
    run.Splash();
    run.Jump(15);
    const int laps = Between(4, 6);
    for (int lap = 0; lap < laps; ++lap) {
        run.Splash();
        run.Drip();
        run.Foam();
        run.MixedSwim();
    }
    run.ClimbOut();
    v.Plan.AddStopSounds();
    v.Plan.AddGrimeUp(5);
    v.Plan.AddEnergyDown(2);
    v.Plan.AddMoodUp(3);
    v.Plan.StartStep(v);
}

void SplashingPool(CVillager& v) {
    char previous[CVillager::kActivityTextSize];
    qevStrCopyN(previous, v.ActivityText, sizeof previous - 1);
    SetCaption(v, eString_SplashingPool);
    const int repetitions = Between(5, 9);
    PoolRun run{v, CObjectSpot{}};
    run.animatedSwim = Chance(20);
    if (!FindPool(run, false, previous)) return;
    run.WalkToSpot();
    v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);

    switch (qevRandom(4)) {
        case 0:  // one long splash
            run.Hops(15, 4);
            run.Jump(15);
            run.Splash();
            run.MixedSwim();
            Sound(v, eSound_ChildrenGiggle1);
            run.Drip();
            run.Foam();
            run.Splash();
            run.ShortSwim();
            Sound(v, eSound_ChildrenGiggle1);
            run.Drip();
            run.Foam();
            run.Splash();
            run.Splash();
            run.MixedSwim();
            run.Splash();
            run.Splash();
            run.Splash();
            run.Drip();
            run.Foam();
            Sound(v, eSound_ChildrenGiggle1);
            Anim(v, Seconds(2, 5), "SwingArm", kSlow);
            run.Splash();
            run.Splash();
            run.Splash();
            run.Drip();
            run.Foam();
            Anim(v, Seconds(2, 5), "SwingArm", kSlow);
            run.Splash();
            run.Splash();
            Sound(v, eSound_ChildrenGiggle1);
            run.Drip();
            run.Foam();
            Anim(v, Seconds(2, 5), "SwingArm", kSlow);
            break;
        case 1:  // repeated jumps
            for (int i = 0; i < repetitions; ++i) RepeatedJump(run);
            break;
        case 2:  // show-off jumps
            for (int i = 0; i < repetitions; ++i) {
                switch (qevRandom(7)) {
                    case 0:
                    case 4: Anim(v, 2, "JumpingJacks", kSlow); break;
                    case 1: Anim(v, 2, "Revel", kSlow); break;
                    case 2: Anim(v, 2, "ReachingSE", kSlow); break;
                    case 3: Anim(v, 2, "ReachingSW", kSlow); break;
                    case 5: v.Plan.AddHop(15); break;
                    default: Anim(v, 2, "Dance", kSlow); break;
                }
                RepeatedJump(run);
            }
            break;
        default: {  // high dive
            run.Hops(20, 4);
            run.Jump(25);
            const int rounds = Between(2, 4);
            for (int i = 0; i < rounds; ++i) {
                run.Splash();
                run.Drip();
                run.Foam();
                Sound(v, eSound_ChildrenGiggle6);
                run.MixedSwim();
            }
            break;
        }
    }

    run.ClimbOut();
    v.Plan.AddGrimeUp(8);
    v.Plan.AddEnergyDown(4);
    v.Plan.AddMoodUp(10);
    v.Plan.StartStep(v);
}

}  // namespace Behavior
