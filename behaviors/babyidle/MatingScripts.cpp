// Making a baby: waiting and embracing when one adult is dropped on another, and the three
// ways to a couch or a bed that end in the conception roll. Men and women play different
// halves of the same sequence.
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/babyidle/BabyIdleSupport.h"
#include "core/eSound.h"
#include "core/eStringId.h"
#include "core/strings/eStringsBabyIdle.h"
#include "engine/qevUtil.h"
#include "ui/CTipManager.h"
#include "villagers/CVillager.h"
#include "villagers/CVillagerManager.h"
#include "villagers/ePoseKind.h"
#include "world/CEnvironment.h"
#include "world/CHouseObjects.h"
#include "world/eHouseZone.h"

namespace Behavior {

using namespace BabyIdle;

namespace {

constexpr int kMatingTip = 2144;
constexpr int kFlowerProp = 37;
constexpr int kPetals = 10;  // "petalstrip.png"

// A point a little off the place, drawn afresh each time.
void WalkBeside(CVillager& v, const qevPoint& s) {
    const int x = Plus(s.x + 10, 5);
    const int y = Plus(s.y + 10, 5);
    Walk(v, x, y, kWalkSpeed);
}

// A walk to a free cell of the 10 by 10 box at the point; nothing when the box has none.
void WalkNearPlace(CVillager& v, const qevPoint& p) {
    const int at = FirstEmptyStep(v.Plan);
    v.WalkNear(p.x, p.y, 10, 10, kWalkSpeed, 0, true);
    if (at < CPlan::kMaxSteps && v.Plan.Steps[at].Opcode == ePlanStep_WalkTo && v.Plan.Steps[at].Arg2 == 0 &&
        v.Plan.Steps[at].Arg3 == 0)
        DropStepsFrom(v.Plan, at);
}

void TwoDances(CVillager& v) {
    static const char* const kDances[4] = {"Dance", "Disco", "Twirl CW", "Joy Twirl CW"};
    for (int dance = 0; dance < 2; ++dance) Anim(v, 6, kDances[qevRandom(4)]);
}

void HopsAndEmbrace(CVillager& v, bool west) {
    for (int hop = 0; hop < 3; ++hop) v.Plan.AddHop(kOwnHop);
    Anim(v, 2, west ? "Reaching SW" : "Reaching SE");
    Anim(v, 2, west ? "EmbraceW" : "EmbraceE");
    Sound(v, eSound_Kiss);
    Anim(v, 2, west ? "EmbraceW" : "EmbraceE");
}

// The man's part from the last walk to the place on.
void HisEnd(CVillager& v) {
    v.Plan.AddIdle(4, ePose_Stand);
    HopsAndEmbrace(v, true);
}

// The woman's part: flowers picked at t, petals strewn beside s, then to s.
void HerPart(CVillager& v, const qevPoint& t, const qevPoint& s) {
    Walk(v, t.x, t.y, kWalkSpeed);
    Sound(v, eSound_DrawerClose);
    v.Plan.AddWork(2);
    Sound(v, eSound_TearingBranches);
    v.Plan.AddSetProp(kFlowerProp);
    WalkBeside(v, s);
    v.Plan.AddWork(2);
    v.Plan.AddIdle(2, ePose_PointNE);
    for (int petal = 0; petal < 4; ++petal) v.Plan.AddEffectOnSelfDefault(kPetals, 30, -30);
    WalkBeside(v, s);
    v.Plan.AddIdle(2, ePose_PointNW);
    for (int petal = 0; petal < 4; ++petal) v.Plan.AddEffectOnSelfDefault(kPetals, -30, -30);
    v.Plan.AddHouseStateOn(eHouseStateSlot_RosePetals);
    v.Plan.AddClearProp();
    Walk(v, s.x, s.y, kWalkSpeed);
    HopsAndEmbrace(v, false);
}

void Conceive(CVillager& v) {
    v.Plan.AddGrimeUp(8);
    v.Plan.AddMoodUp(10);
    v.Plan.AddEnergyDown(8);
    v.Plan.AddHungerUp(5);
    v.Plan.AddStopSounds();
    v.Plan.AddConceive();
    v.Plan.StartStep(v);
}

// The sequence at a place of the couple's own finding: a seat or a bed.
void MakeBabyAt(CVillager& v, int zone) {
    SetCaption(v, eString_BehaviorGoInHouse);
    CObjectSpot found;
    if (!CHouseObjects::FindObjectForVillager(zone, v.SlotIndex, found, true, 0, false)) {
        if (found.Zone != zone) v.Plan.Clear(v, false);  // no such furniture at all
        v.Plan.AddPoseShakeHead(3, ePose_Stand);
        SetCaption(v, eString_BehaviorNoBedForMating);
        v.Plan.StartStep(v);
        return;
    }
    const qevPoint s{found.X, found.Y};
    v.Plan.AddHouseStatePos(eHouseStateSlot_RosePetals, s.x - 40, s.y - 40);
    g_TipManager.RequestTip(kMatingTip, 0, false);
    CObjectSpot other;
    // The same piece is always there to be found; its own point stands in otherwise.
    const qevPoint t =
        CHouseObjects::FindObjectForAction(zone, s.x, s.y, other, true, 0) ? qevPoint{other.X, other.Y} : s;
    if (IsFemale(v)) {
        HerPart(v, t, s);
    } else {
        WalkBeside(v, s);
        TwoDances(v);
        Walk(v, s.x, s.y, kWalkSpeed);
        HisEnd(v);
    }
    Conceive(v);
}

}  // namespace

void Embracing(CVillager& v) {
    SetCaption(v, eSayEmbracing);
    v.Plan.AddMate();
    v.Plan.AddIdle(1, ePose_Stand);
    v.Plan.StartStep(v);
}

void WaitingSomeone(CVillager& v) {
    SetCaption(v, eSayWaitingSomeone);
    v.Plan.AddIdle(60, ePose_Stand);
    v.Plan.StartStep(v);
}

void GoInHouse(CVillager& v) {
    SetCaption(v, eString_BehaviorGoInHouse);
    qevPoint a = g_VillagerManager.MatingSpots[0];
    qevPoint b = g_VillagerManager.MatingSpots[1];
    // Started without a stored place there is nowhere to go.
    const bool hasA = a.x != 0 || a.y != 0, hasB = b.x != 0 || b.y != 0;
    if (!hasA && !hasB) return;
    if (!hasA) a = b;
    if (!hasB) b = a;
    v.Plan.AddHouseStatePos(eHouseStateSlot_RosePetals, b.x - 40, b.y - 40);
    g_TipManager.RequestTip(kMatingTip, 0, false);
    const int w = qevRandom(2);
    if (IsFemale(v)) {
        if (w == 0) v.Plan.AddIdle(1, ePose_Stand);
        HerPart(v, a, b);
    } else {
        if (w == 1) v.Plan.AddIdle(1, ePose_Stand);
        v.Plan.AddIdle(1, ePose_Stand);
        WalkNearPlace(v, b);
        TwoDances(v);
        WalkNearPlace(v, b);
        HisEnd(v);
    }
    Conceive(v);
}

void GoInHouse2(CVillager& v) { MakeBabyAt(v, eZone_Seat); }

void GoInHouse3(CVillager& v) { MakeBabyAt(v, eZone_ChildBed); }

}  // namespace Behavior
