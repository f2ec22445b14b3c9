// Children outdoors: dirt, rocks, puddles, a dance practised in secret, and two searches
// for a parent through a fixed chain of places.
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/babyidle/BabyIdleSupport.h"
#include "core/eSound.h"
#include "core/strings/eStringsBabyIdle.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"

namespace Behavior {

using namespace BabyIdle;

namespace {

// A box (x0 + rand(w), y0 + rand(h)).
struct Box {
    // The width follows x0 and the height follows y0, so the order is not x, y, w, h. With rand(n)
    // giving 0 to n - 1, {912, 58, 945, 60} covers x 912 to 969 and y 945 to 1004.
    int x0, w, y0, h;
};

// RunTo and WalkTo differ only in speed. Like the other helpers here they add to the villager's
// plan, so the order of calls in a script is the order of the steps the child goes through.
void RunTo(CVillager& v, const Box& b) { WalkToBoxIfFree(v, b.x0, b.w, b.y0, b.h, kRunSpeed); }
void WalkTo(CVillager& v, const Box& b) { WalkToBoxIfFree(v, b.x0, b.w, b.y0, b.h, kWalkSpeed); }

void Spin(CVillager& v) { v.Plan.AddTwirlCCW(1); }

void ThreeHops(CVillager& v) {
    for (int hop = 0; hop < 3; ++hop) v.Plan.AddHop(10);
}

// Three hops, a spin, three hops: the searches' way of looking around a place.
void HopSpinHop(CVillager& v) {
    ThreeHops(v);
    Spin(v);
    ThreeHops(v);
}

void LookAround(CVillager& v) { Look(v, Secs(1, 3)); }

// This group's 50/50: the first branch at 50 and up.
bool FirstBranch() { return qevRandom(100) >= 50; }

// A dust puff at (x0 + rand(20), y0 + rand(20)) from the child.
void Dust(CVillager& v, int x0, int y0) {
    // The two offsets are drawn in separate statements because C++ leaves the evaluation order of
    // function arguments open. Drawn inside the call, x and y could swap their random numbers from
    // one compiler to another. Dust(v, 5, 10) lands 5 to 24 across and 10 to 29 down.
    const int dx = Plus(x0, 20);
    const int dy = Plus(y0, 20);
    v.Plan.AddEffectOnSelfDefault(kFloatDust, dx, dy);
}

// The shared ending of both searches: the child sits down, shakes its head, and the plan is
// started. Because StartStep is in here, this has to be the last call of a script, and the callers
// do not start the plan themselves.
void NoOneThere(CVillager& v) {
    v.Plan.AddIdle(Secs(3, 3), ePose_Sit);
    v.Plan.AddPoseShakeHead(Secs(2, 2), ePose_Sit);
    v.Plan.StartStep(v);
}

}  // namespace

// The whole route is settled while the plan is being built: each draw picks the next stretch of
// places, and nothing is decided again on the way. There are seven possible routes, four when r is
// below 33, two in the middle range and one from 66 up.
void LookForMommy(CVillager& v) {
    const int r = qevRandom(100);
    SetCaption(v, eSayLookForGrownup);
    RunTo(v, {912, 58, 945, 60});
    // Left without a value here, so each innermost branch has to fill it in before the shared
    // RunTo below reads it. A new branch that forgets this would send the child to garbage
    // coordinates.
    Box last;
    if (r < 33) {
        RunTo(v, {1079, 38, 1101, 26});
        HopSpinHop(v);
        if (FirstBranch()) {
            RunTo(v, {966, 58, 1180, 54});
            HopSpinHop(v);
            RunTo(v, {1057, 50, 1419, 54});
            Spin(v);
            LookAround(v);
            if (FirstBranch()) {
                RunTo(v, {427, 34, 1610, 30});
                HopSpinHop(v);
                last = {917, 62, 1582, 56};
            } else {
                RunTo(v, {656, 32, 1562, 28});
                HopSpinHop(v);
                last = {911, 86, 1562, 54};
            }
        } else {
            // This side of the branch passes through one more place without stopping to look
            // around, then splits again.
            RunTo(v, {1448, 42, 906, 74});
            if (FirstBranch()) {
                RunTo(v, {1295, 56, 517, 44});
                Spin(v);
                LookAround(v);
                last = {1318, 54, 639, 52};
            } else {
                RunTo(v, {1417, 68, 547, 58});
                HopSpinHop(v);
                last = {1331, 78, 687, 48};
            }
        }
    } else if (r >= 66) {
        RunTo(v, {635, 62, 848, 40});
        HopSpinHop(v);
        RunTo(v, {338, 42, 863, 32});
        Spin(v);
        LookAround(v);
        RunTo(v, {144, 52, 836, 46});
        HopSpinHop(v);
        RunTo(v, {157, 46, 981, 40});
        RunTo(v, {321, 28, 1006, 34});
        last = {403, 58, 955, 52};
    } else {
        RunTo(v, {1078, 58, 744, 46});
        HopSpinHop(v);
        RunTo(v, {1261, 60, 717, 40});
        if (FirstBranch()) {
            RunTo(v, {1230, 80, 521, 36});
            Spin(v);
            LookAround(v);
            last = {1337, 56, 728, 52};
        } else {
            RunTo(v, {1166, 40, 507, 24});
            Spin(v);
            LookAround(v);
            last = {1310, 52, 770, 54};
        }
    }
    // From here the seven routes are one again: the last place of the route, a look around, then
    // the common end point at x 905 to 942, y 1106 to 1131, where the child gives up.
    RunTo(v, last);
    LookAround(v);
    RunTo(v, {905, 38, 1106, 26});
    NoOneThere(v);
}

void LookForGrownup(CVillager& v) {
    // The first of the two captions is this script's own; the second is the one LookForMommy also
    // shows.
    SetCaption(v, Chance(50) ? eSayLookForGrownup2 : eSayLookForGrownup);
    WalkTo(v, {894, 32, 969, 30});
    // As in LookForMommy, both branches must set this before the run after them.
    Box last;
    if (FirstBranch()) {
        RunTo(v, {768, 28, 1035, 26});
        Spin(v);
        ThreeHops(v);
        RunTo(v, {1487, 12, 916, 58});
        RunTo(v, {1185, 48, 496, 40});
        WalkTo(v, {970, 36, 921, 38});
        Spin(v);
        LookAround(v);
        RunTo(v, {1058, 52, 1474, 38});
        Spin(v);
        ThreeHops(v);
        RunTo(v, {470, 12, 1624, 10});
        Spin(v);
        RunTo(v, {425, 22, 1496, 24});
        Spin(v);
        RunTo(v, {486, 24, 1641, 20});
        Spin(v);
        LookAround(v);
        RunTo(v, {664, 20, 1562, 24});
        Spin(v);
        RunTo(v, {639, 32, 1446, 34});
        HopSpinHop(v);
        RunTo(v, {625, 64, 1625, 32});
        Spin(v);
        RunTo(v, {1032, 36, 1201, 58});
        Spin(v);
        LookAround(v);
        // The same box in which LookForMommy ends. The other branch finishes elsewhere, at x 1496
        // to 1507, y 893 to 942.
        last = {905, 38, 1106, 26};
    } else {
        RunTo(v, {962, 34, 1065, 30});
        Spin(v);
        RunTo(v, {1048, 40, 1425, 32});
        Spin(v);
        RunTo(v, {690, 34, 1594, 36});
        Spin(v);
        LookAround(v);
        WalkTo(v, {1066, 32, 1366, 36});
        Spin(v);
        RunTo(v, {1120, 48, 1043, 24});
        Spin(v);
        ThreeHops(v);
        RunTo(v, {1281, 52, 894, 50});
        Spin(v);
        LookAround(v);
        RunTo(v, {1160, 44, 504, 38});
        Spin(v);
        RunTo(v, {1483, 34, 575, 34});
        Spin(v);
        ThreeHops(v);
        last = {1496, 12, 893, 50};
    }
    RunTo(v, last);
    NoOneThere(v);
}

void PlayPuddles(CVillager& v) {
    SetCaption(v, eSayPlayPuddles);
    // One draw picks the puddle for the whole script, 25 in 100 for each of the four. A draw of
    // 60, for example, gives the third box, x 525 to 604 and y 717 to 756.
    const int r = qevRandom(100);
    Box puddle;
    if (r < 25) {
        puddle = {625, 52, 624, 56};
    } else if (r < 50) {
        puddle = {612, 80, 689, 36};
    } else if (r < 75) {
        puddle = {525, 80, 717, 40};
    } else {
        puddle = {676, 74, 718, 52};
    }
    for (int round = 0; round < 5; ++round) {
        // The box stays the same over the five rounds but is run to again each time, so the child
        // moves about within one puddle.
        RunTo(v, puddle);
        ThreeHops(v);
        if (FirstBranch()) {
            v.Plan.AddDoTheMonkey(Secs(2, 4));
        } else {
            v.Plan.AddJoyTwirl(Secs(2, 4));
        }
        // An extra twirl in about half the rounds, drawn separately from the choice above, so it
        // can follow either move.
        if (Chance(50)) v.Plan.AddTwirlCCW(Secs(2, 3));
    }
    v.Plan.StartStep(v);
}

void PracticeDance(CVillager& v) {
    const int r = qevRandom(100);
    // Between 2 and 6 dances, drawn before the place is chosen.
    const int n = Plus(2, 5);
    SetCaption(v, eSayPracticeDance);
    Box place;
    if (r < 33) {
        place = {81, 88, 1297, 66};
    } else if (r >= 66) {
        place = {1898, 78, 1337, 56};
    } else {
        place = {113, 66, 867, 66};
    }
    // The loop walks to the same box again before each dance, so the first dance has two walks
    // ahead of it: two dances make three walks.
    WalkTo(v, place);
    for (int dance = 0; dance < n; ++dance) {
        WalkTo(v, place);
        // Direction first, then length, each in its own statement, so both directions use up the
        // same random numbers in the same order.
        const bool counterClockwise = FirstBranch();
        const uint32_t seconds = Secs(1, 2);
        if (counterClockwise) {
            v.Plan.AddTwirlCCW(seconds);
        } else {
            v.Plan.AddTwirlCW(seconds);
        }
        v.Plan.AddHop(10);
        v.Plan.AddHop(5);
        v.Plan.AddHop(10);
        if (Chance(75)) v.Plan.AddDoTheMonkey(Secs(2, 4));
    }
    v.Plan.StartStep(v);
}

void PlayInDirt(CVillager& v) {
    SetCaption(v, eSayPlayInDirt);
    for (int round = 0; round < 6; ++round) {
        WalkTo(v, {1695, 138, 1293, 102});
        // The second chance is drawn only when the first fails: 20 in 100 rounds giggle, 16 in 100
        // (20% of the remaining 80) have the branches sound, and 64 in 100 add neither.
        if (Chance(20)) {
            Sound(v, eSound_Giggles);
        } else if (Chance(20)) {
            Sound(v, eSound_TearingBranches);
        }
        Dust(v, 5, 10);
        Dust(v, 5, 10);
        switch (qevRandom(4)) {
            case 0:
                v.Plan.AddBend(1, 0);
                v.Plan.AddIdle(Secs(3, 3), ePose_Lie);
                break;
            case 1: v.Plan.AddIdle(Secs(2, 2), ePose_Sit); break;
            case 2: v.Plan.AddBend(Secs(3, 4), 0); break;
            default:
                // Rolling in the dirt is made of three quick changes between lying and sitting.
                for (int roll = 0; roll < 3; ++roll) {
                    v.Plan.AddIdle(1, ePose_Lie);
                    v.Plan.AddIdle(1, ePose_Sit);
                }
                break;
        }
        Dust(v, 5, 10);
        Dust(v, 5, 10);
        // Ends the sound of this round before the next walk begins; it is added in the silent
        // rounds as well.
        v.Plan.AddStopSounds();
    }
    v.Plan.StartStep(v);
}

void ThrowingRocks(CVillager& v) {
    SetCaption(v, eSayThrowingRocks);
    for (int throwing = 0; throwing < 2; ++throwing) {
        // One draw decides two things: the half (0, 1 or 2, 3) picks the place and the parity
        // picks the direction. With d = 3 the child goes to the second box and points north-east;
        // with d = 0, to the first box and north-west.
        const int d = qevRandom(4);
        if (d < 2) {
            WalkTo(v, {160, 72, 602, 58});
        } else {
            WalkTo(v, {267, 72, 513, 58});
        }
        const int pose = d % 2 == 0 ? ePose_PointNW : ePose_PointNE;
        v.Plan.AddBend(1, 0);
        Sound(v, eSound_Dirt);
        Dust(v, 50, 50);
        Dust(v, 50, 50);
        v.Plan.AddIdle(Secs(1, 2), pose);
        v.Plan.AddBend(1, 0);
        Sound(v, eSound_Dirt);
        v.Plan.AddIdle(Secs(1, 2), pose);
    }
    // The last dust comes once, after both rounds, at 50 to 69 from the child on each axis.
    Dust(v, 50, 50);
    Dust(v, 50, 50);
    v.Plan.StartStep(v);
}

}  // namespace Behavior
