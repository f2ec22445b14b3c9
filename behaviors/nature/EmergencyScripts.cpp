// Panic about a broken house: an oven fire, leaks, a clogged shower or toilet, burning
// dryer lint, no Internet. These only act the panic out; the malfunction stays until it
// is repaired or expires.
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSteps.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/nature/NatureScripts.h"
#include "behaviors/nature/NatureSupport.h"
#include "core/strings/eStringsNatureEmergencies.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"
#include "world/CHouseObjects.h"
#include "world/eHouseZone.h"

namespace Behavior {

using namespace Steps;
using namespace Nature;

namespace {

// Voices.
int Oh(const CVillager& v) { return VoiceOf(v, 77, 75); }       // eSound_Ohwoman_First / eSound_Ohman12
// VoiceOf takes the woman's sound first and the man's second. The variants exist so that different
// emergencies do not all open with the same cry.
int OhFire(const CVillager& v) { return VoiceOf(v, 78, 73); }   // eSound_Ohwoman2 / eSound_Ohman10
int OhLint(const CVillager& v) { return VoiceOf(v, 77, 73); }   // eSound_Ohwoman_First / eSound_Ohman10
int OhAgain(const CVillager& v) { return VoiceOf(v, 83, 71); }  // eSound_Ohwoman7 / eSound_Ohman8
int No(const CVillager& v) { return VoiceOf(v, 33, 48); }       // eSound_Femaleno4 / eSound_Maleno8

void Floor(CVillager& v) { Anim(v, 2, "CheckingFloor"); }
// Two seconds in total, one looking to each side; the leak scripts use it as a filler between
// louder steps.
void Heads(CVillager& v) {
    Anim(v, 1, "HeadDownSE");
    Anim(v, 1, "HeadDownSW");
}
// A second on the floor, then bent, getting up.
void Fall(CVillager& v) {
    // Two seconds in total. The order matters for the look: lying first and bent second reads as
    // getting up, the reverse would read as falling.
    v.Plan.AddIdle(1, ePose_LieSW);
    v.Plan.AddIdle(1, ePose_Bend);
}

// The places a shower or toilet reaction runs between: the first bathroom's meeting point,
// the fixture and the sink, or their second bathroom points.
struct Places {
    bool second;
    void First(CVillager& v, int speed) const {
        // The speed argument counts only for the first bathroom. The second one has a fixed three
        // by three box of coordinates and is always entered at a run.
        if (second)
            WalkBox(v, 994, 996, 511, 513, kRunSpeed);
        else
            Spot(v, eZone_BathroomDoor, speed);
    }
    void Sink(CVillager& v) const { Spot(v, second ? eZone_BathroomSink3 : eZone_BathroomSink1, kRunSpeed); }
};

// One sequence serves both bathrooms; the flag changes only the coordinates and the pointing
// direction, so a step added here appears in both scripts.
void ShowerPanic(CVillager& v, bool second) {
    SetCaption(v, eString_FreakOutShowerLeak);
    const Places at{second};
    // As with First, the requested speed is ignored in the second bathroom. The last approach is
    // therefore brisk in the first bathroom but still a run in the second.
    auto shower = [&](int speed) {
        if (second)
            WalkBox(v, 1135, 1144, 357, 366, kRunSpeed);
        else
            Spot(v, eZone_Shower, speed);
    };
    at.First(v, kBriskSpeed);
    Sound(v, Oh(v));
    v.Plan.AddIdle(3, second ? ePose_PointNE : ePose_PointSW);
    Hops(v, 2, 10);
    shower(kRunSpeed);
    Heads(v);
    Sound(v, Oh(v));
    Floor(v);
    Fall(v);
    Heads(v);
    // The trip to the sink and back splits the panic in two, so the second look at the shower
    // starts with a new approach instead of repeating the pose on the spot.
    at.Sink(v);
    v.Plan.AddTwirlCCW(2);
    Hops(v, 2, 10);
    shower(kBriskSpeed);
    Floor(v);
    Sound(v, OhAgain(v));
    WaveAtPlayer(v);
    Floor(v);
    v.Plan.AddBend(3, 0);
    Heads(v);
    v.Plan.StartStep(v);
}

void ToiletPanic(CVillager& v, bool second) {
    SetCaption(v, eString_FreakOutToiletLeak);
    const Places at{second};
    auto toilet = [&](int speed) {
        if (second)
            WalkBox(v, 1223, 1226, 389, 393, kRunSpeed);
        else
            Spot(v, eZone_Toilet, speed);
    };
    // The second bathroom uses one exact point here, slightly off the box that First would pick
    // from; only the first bathroom goes through the shared helper.
    if (second)
        Walk(v, 995, 508, kRunSpeed);
    else
        at.First(v, kBriskSpeed);
    Sound(v, Oh(v));
    v.Plan.AddIdle(2, second ? ePose_PointNE : ePose_PointSW);
    toilet(kBriskSpeed);
    Sound(v, Oh(v));
    Fall(v);
    Heads(v);
    Sound(v, Oh(v));
    WaveAtPlayer(v);
    Heads(v);
    // The same detour as in ShowerPanic, but with a shorter twirl of 1 where that one uses 2.
    at.Sink(v);
    v.Plan.AddTwirlCCW(1);
    Hops(v, 2, 10);
    toilet(kRunSpeed);
    Fall(v);
    Floor(v);
    Sound(v, OhAgain(v));
    WaveAtPlayer(v);
    v.Plan.AddBend(3, 0);
    Heads(v);
    v.Plan.StartStep(v);
}

}  // namespace

void FreakOutKitchenFire(CVillager& v) {
    SetCaption(v, eString_FreakOutKitchenFire);
    Spot(v, eZone_Oven, kRunSpeed);
    Sound(v, OhFire(v));
    v.Plan.AddIdle(Seconds(1, 2), ePose_PointNW);
    Sound(v, OhFire(v));
    Hops(v, 3, 15);
    // A dash to the extinguisher and back is only acted: no step here sets a prop or changes a
    // house state.
    Spot(v, eZone_Extinguisher, kRunSpeed);
    WaveAtPlayer(v);
    Spot(v, eZone_Oven, kRunSpeed);
    WaveAtPlayer(v);
    v.Plan.AddIdle(Seconds(1, 2), ePose_PointNW);
    Hops(v, 3, 15);
    Spot(v, eZone_Oven, kWalkSpeed);
    Spot(v, eZone_Oven, kRunSpeed);
    v.Plan.StartStep(v);
}

void FreakOutKitchenSinkLeak(CVillager& v) {
    SetCaption(v, eString_FreakOutKitchenSinkLeak);
    Spot(v, eZone_KitchenSink, kBriskSpeed);
    // Two rounds of a cry and a look to both sides, about four seconds of animation before the
    // villager checks the floor.
    for (int i = 0; i < 2; ++i) {
        Sound(v, Oh(v));
        Heads(v);
    }
    Floor(v);
    WaveAtPlayer(v);
    Spot(v, eZone_DiningTable, kWalkSpeed);
    Spot(v, eZone_KitchenSink, kBriskSpeed);
    v.Plan.AddBend(2, 0);
    // The counter is a turning point for the twirl and the hops; the script then returns to the
    // sink, where all its remaining steps are played.
    Spot(v, eZone_WorkCounter, kBriskSpeed);
    v.Plan.AddTwirlCW(3);
    Hops(v, 2, 10);
    Spot(v, eZone_KitchenSink, kBriskSpeed);
    v.Plan.AddTwirlCW(3);
    v.Plan.AddIdle(1, ePose_LieSW);
    v.Plan.AddBend(1, 0);
    Floor(v);
    v.Plan.AddBend(3, 0);
    Heads(v);
    v.Plan.StartStep(v);
}

void FreakOutBathroomSinkLeak(CVillager& v) {
    SetCaption(v, eString_FreakOutBathroomSinkLeak);
    Spot(v, eZone_BathroomDoor, kBriskSpeed);
    Sound(v, Oh(v));
    v.Plan.AddIdle(2, ePose_PointSW);
    Spot(v, eZone_BathroomSink1, kRunSpeed);  // runs to the sink
    Fall(v);
    Floor(v);
    Heads(v);
    WaveAtPlayer(v);
    Sound(v, Oh(v));
    Heads(v);
    Floor(v);
    // Back to the door for the second cry, then to the sink again, so the script passes each of
    // the two places twice.
    Spot(v, eZone_BathroomDoor, kRunSpeed);
    v.Plan.AddTwirlCW(3);
    Hops(v, 2, 10);
    Sound(v, OhAgain(v));
    WaveAtPlayer(v);
    Spot(v, eZone_BathroomSink1, kRunSpeed);
    Floor(v);
    v.Plan.AddBend(3, 0);
    Heads(v);
    v.Plan.StartStep(v);
}

// A script takes nothing but the villager, so these four wrappers fix the bathroom flag for the
// shared sequences.
void FreakOutShowerLeak(CVillager& v) { ShowerPanic(v, false); }
void FreakOutShowerLeakSecondBathroom(CVillager& v) { ShowerPanic(v, true); }
void FreakOutToiletLeak(CVillager& v) { ToiletPanic(v, false); }
void FreakOutToiletLeakSecondBathroom(CVillager& v) { ToiletPanic(v, true); }

void FreakOutLaundryFire(CVillager& v) {
    CObjectSpot dryer;
    const qevPoint feet = v.GetFeetPosition();
    // Leaving before the caption is set means that a house without a dryer keeps the villager's
    // current caption and plan untouched.
    if (!CHouseObjects::FindObjectForAction(eZone_Dryer, feet.x, feet.y, dryer, true, 0)) return;
    SetCaption(v, eString_FreakOutLaundryFire);
    // All the pacing below is measured from this one position, found while the plan is built. The
    // villager backs off by 20 or 30 units along y, then runs in again.
    const int x = dryer.X, y = dryer.Y;
    Walk(v, x, y, kRunSpeed);
    Sound(v, OhLint(v));
    v.Plan.AddIdle(Seconds(1, 2), ePose_PointNW);
    Sound(v, OhLint(v));
    Hops(v, 3, 15);
    Walk(v, x, y + 20, kWalkSpeed);
    Walk(v, x, y, kRunSpeed);
    WaveAtPlayer(v);
    Walk(v, x, y + 30, kWalkSpeed);
    Walk(v, x, y, kRunSpeed);
    Sound(v, OhAgain(v));
    WaveAtPlayer(v);
    v.Plan.AddIdle(Seconds(1, 2), ePose_PointNW);
    Hops(v, 3, 15);
    // The script ends 30 units away from the dryer and does not run back in this time.
    Walk(v, x, y + 30, kWalkSpeed);
    v.Plan.StartStep(v);
}

void FreakOutRouter(CVillager& v) {
    SetCaption(v, eString_FreakOutRouter);
    Spot(v, eZone_Router, kWalkSpeed);
    Hops(v, 3, 15);
    // The head shake of 3 seconds sits between two pauses of 1 to 2 seconds, so this part lasts 5
    // to 7 seconds after the hops.
    v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    Sound(v, No(v));
    Anim(v, 3, "Shake Head");
    v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    v.Plan.StartStep(v);
}

}  // namespace Behavior
