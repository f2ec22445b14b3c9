// Repairs of the house's malfunctions and the fight against the ants: fetch the tools,
// work at the fixture, switch the malfunction off, count the repair and, with the starter
// tool box owned, set the fixture's one-time flag. None of them claims a slot, so several
// villagers may work on one fixture.
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/yardchores/YardChoresSupport.h"
#include "core/CInventory.h"
#include "core/eSound.h"
#include "core/eStoreItem.h"
#include "core/strings/eStringsYardChores.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"
#include "world/CCollisionMap.h"
#include "world/eHouseZone.h"

namespace Behavior {

namespace {

using namespace YardChores;

// CountRepair and the stove fire script credit this goal. The computer and ant scripts below leave
// it alone.
constexpr int kRepairGoal = 58;

// Numbers for AddSetProp. A script that sets one of these four also queues AddClearProp before its
// plan ends, so the villager doesn't walk off still holding it.
constexpr int kSinkTools = 11;
constexpr int kPlumbingTools = 38;
constexpr int kRag = 63;
constexpr int kExtinguisher = 36;

// An effect number, not a prop: it equals kSinkTools, but the two go to different calls and can't
// be swapped.
constexpr int kSmoke = 11;

// Where the toolbox is depends on the workshop's upgrades.
void WalkToToolbox(CVillager& v, int firstZone) {
    // The tool wall is tested first, so it wins when both upgrades are owned. Ownership is read
    // while the plan is being built; buying an upgrade later doesn't redirect a walk already
    // queued.
    int toolbox = eZone_WorkshopTable2;
    if (CInventory::Has(eItem_ToolWall))
        toolbox = eZone_ToolWall;
    else if (CInventory::Has(eItem_BigRedToolBox))
        toolbox = eZone_ToolBox;
    // With an upgrade the villager first stops at firstZone for a short work step, then goes on to
    // the upgraded place. Without one, firstZone is ignored and the only walk is to
    // WorkshopTable2.
    if (toolbox != eZone_WorkshopTable2) {
        WalkToZone(v, firstZone, kRunSpeed);
        v.Plan.AddWork(2);
    }
    WalkToZone(v, toolbox, kRunSpeed);
}

// Leaves the villager holding the sink tools, so the caller has to queue the AddClearProp.
// firstZone matters only when an upgrade is owned.
void FetchSinkTools(CVillager& v, int firstZone) {
    WalkToToolbox(v, firstZone);
    Sound(v, eSound_DrawerClose);
    v.Plan.AddWork(3);
    v.Plan.AddSetProp(kSinkTools);
}

// Passes WorkshopTable2 as the first stop too, so that table is visited whether or not an upgrade
// is owned. The caller has to put the tools away or replace them.
void FetchPlumbingTools(CVillager& v) {
    WalkToToolbox(v, eZone_WorkshopTable2);
    v.Plan.AddWork(2);
    Sound(v, eSound_Bush3);
    v.Plan.AddSetProp(kPlumbingTools);
}

// A bend pass: back to the spot and a bend over it.
void BendPassAtZone(CVillager& v, int zone) {
    // If the animation is missing, AnimIfKnown queues nothing, but the walk stays and the rest of
    // the plan goes on.
    WalkToZone(v, zone, kWalkSpeed);
    AnimIfKnown(v, 2, "Bend", kOwnSpeed);
}

// The same pass for a spot given as coordinates, which the second shower needs.
void BendPassAt(CVillager& v, int x, int y) {
    Walk(v, x, y, kWalkSpeed);
    AnimIfKnown(v, 2, "Bend", kOwnSpeed);
}

void FourHops(CVillager& v) {
    for (int hop = 0; hop < 4; ++hop) v.Plan.AddHop(10);
}

// The repair counts towards the goal; the tool box owner's fixture is marked as mended.
void CountRepair(CVillager& v, int flag) {
    // A flag of 0 means the fixture has none: the router passes 0 and only the goal advances. The
    // tool box is looked up while the plan is built, whereas the flag itself is set by a queued
    // step.
    v.Plan.AddGoalProgress(kRepairGoal, 0);
    if (flag > 0 && CInventory::Has(eItem_StarterToolBox)) v.Plan.AddSetGameFlag(flag);
}

// The shared price and reward of a repair. The router and computer scripts queue only a mood gain
// of their own instead.
void RepairNeeds(CVillager& v) {
    v.Plan.AddGrimeUp(4);
    v.Plan.AddMoodUp(1);
    v.Plan.AddEnergyDown(2);
}

// Filled by position in the three bathroom sink scripts, so reordering the fields would silently
// swap zones and state numbers.
struct SinkRepair {
    int toolZone;  // the first zone of the upgraded tool fetch
    int sinkZone;
    int leakState;
    int flag;
};

// Shared by the three bathroom sinks. The villager first works with the tools, then wipes with the
// rag, and the leak state goes off only after the wiping, so the sink counts as leaking while the
// work goes on.
void FixSink(CVillager& v, const SinkRepair& r) {
    SetCaption(v, eString_FixingLeakySink);
    FetchSinkTools(v, r.toolZone);
    WalkToZone(v, r.sinkZone, kRunSpeed);
    Sound(v, eSound_Hammerwoodloop);
    v.Plan.AddBend(3, 0);
    // The draw gives 0, 1 or 2, so this lasts 3, 4 or 5 seconds. Draws are made while the plan is
    // built, so the lengths are fixed before the villager sets out.
    v.Plan.AddWork(Secs(qevRandom(3), 3));
    Sound(v, eSound_Testtube);
    v.Plan.AddClearProp();
    v.Plan.AddStopSounds();
    v.Plan.AddIdle(Secs(qevRandom(2), 1), ePose_PointNE);
    v.Plan.AddSetProp(kRag);
    for (int pass = 0; pass < 3; ++pass) BendPassAtZone(v, r.sinkZone);
    v.Plan.AddClearProp();
    v.Plan.AddIdle(Secs(qevRandom(2), 1), ePose_Choosing);
    v.Plan.AddHouseStateOff(r.leakState);
    CountRepair(v, r.flag);
    RepairNeeds(v);
    v.Plan.StartStep(v);
}

// Where the toilet is: a zone or, in the second bathroom, fixed points.
struct Toilet {
    int zone;  // 0: use the points
    // Each point is read only when its matching zone is eZone_None; otherwise it can stay zero.
    qevPoint seat, inside;
    int insideZone;
    // Switched on when work at the toilet begins and off again near the end.
    int doorState;
    int blockedState;
    int basinZone;
    int flag;
};

// Chooses between zone and point for each call, so the seat and the inside spot are resolved
// independently.
void WalkToToiletSpot(CVillager& v, int zone, const qevPoint& p, int speed) {
    if (zone != eZone_None)
        WalkToZone(v, zone, speed);
    else
        Walk(v, p.x, p.y, speed);
}

// Serves both bathrooms; only the walks differ, through WalkToToiletSpot. The washbasin is a zone
// in both cases and is used at the end for rinsing the rag.
void FixToilet(CVillager& v, const Toilet& t) {
    SetCaption(v, eString_FixingBlockedToilet);
    FetchPlumbingTools(v);
    WalkToToiletSpot(v, t.zone, t.seat, kRunSpeed);
    v.Plan.AddWork(Secs(qevRandom(3), 2));
    v.Plan.AddHouseStateOn(t.doorState);
    v.Plan.AddBend(Secs(qevRandom(3), 2), 0);
    v.Plan.AddWork(Secs(qevRandom(2), 1));
    Sound(v, eSound_Toilet);
    v.Plan.AddBend(Secs(qevRandom(2), 1), 0);
    // The rag takes the place of the plumbing tools directly, with no AddClearProp between them.
    v.Plan.AddSetProp(kRag);
    AnimIfKnown(v, 2, "Bend", kOwnSpeed);
    WalkToToiletSpot(v, t.insideZone, t.inside, kWalkSpeed);
    Sound(v, eSound_Beaker);
    v.Plan.AddStand(2);
    for (int pass = 0; pass < 2; ++pass) {
        WalkToToiletSpot(v, t.zone, t.seat, kWalkSpeed);
        AnimIfKnown(v, 2, "Bend", kOwnSpeed);
    }
    v.Plan.AddStopSounds();
    v.Plan.AddClearProp();
    // The blockage goes first, then the door state that was switched on above. Dropping the second
    // step would leave the door state on after the repair.
    v.Plan.AddHouseStateOff(t.blockedState);
    v.Plan.AddHouseStateOff(t.doorState);
    v.Plan.AddIdle(Secs(qevRandom(2), 1), ePose_Choosing);
    FourHops(v);
    v.Plan.AddSetProp(kRag);
    WalkToZone(v, t.basinZone, kWalkSpeed);
    v.Plan.AddWork(Secs(qevRandom(4), 2));
    v.Plan.AddClearProp();
    CountRepair(v, t.flag);
    RepairNeeds(v);
    v.Plan.StartStep(v);
}

// The second shower's points carry random offsets drawn at each use.
qevPoint SecondShowerFront() {
    // x falls between 1120 and 1147 and y between 348 and 365. Draws of 5 and 10, for example,
    // give the point 1125, 358.
    const int dx = qevRandom(28);
    const int dy = qevRandom(18);
    return qevPoint{1120 + dx, 348 + dy};
}

// A much tighter spread than at the front: 1145 to 1148 across and 286 to 289 down.
qevPoint SecondShowerInside() {
    const int dx = qevRandom(4);
    const int dy = qevRandom(4);
    return qevPoint{1145 + dx, 286 + dy};
}

// The close of both showers, from the walk to the washbasin on.
void CloseShowerRepair(CVillager& v, int basinZone, int brokenState, int flag) {
    // Sounds stop before the walk, so the shower isn't heard while the villager is at the basin.
    // The villager arrives still holding the rag from the caller, and it is cleared only there.
    v.Plan.AddStopSounds();
    WalkToZone(v, basinZone, kWalkSpeed);
    v.Plan.AddClearProp();
    v.Plan.AddIdle(Secs(qevRandom(2), 1), ePose_Choosing);
    FourHops(v);
    v.Plan.AddHouseStateOff(brokenState);
    CountRepair(v, flag);
    RepairNeeds(v);
    v.Plan.StartStep(v);
}

// Both fires start alike: the extinguisher from zone 73, then a run to the fire.
void FetchExtinguisher(CVillager& v, int fireZone) {
    // Returns with the extinguisher in hand and the villager sent to the fire; both fire scripts
    // clear the prop themselves later.
    WalkToZone(v, eZone_Extinguisher, kRunSpeed);
    v.Plan.AddBend(1, 0);
    v.Plan.AddSetProp(kExtinguisher);
    WalkToZone(v, fireZone, kRunSpeed);
}

// Screen y grows downwards, so -30 puts the smoke above the villager's position.
void Smoke(CVillager& v) { v.Plan.AddEffectOnSelfDefault(kSmoke, 0, -30); }

// The rest of the ant spray once the cinnamon is in the bowl.
void MixAntSpray(CVillager& v) {
    // Expects the caller to have queued state 82 on. It hands over to state 83, which
    // FinishAntSpray later switches off.
    Sound(v, eSound_DirtCrunch2);
    Sound(v, eSound_DirtCrunch2);
    v.Plan.AddWork(Secs(qevRandom(2), 1));
    Sound(v, eSound_BottleSounds01);
    v.Plan.AddWork(Secs(qevRandom(5), 5));
    v.Plan.AddHop(10);
    v.Plan.AddHop(10);
    // 83 goes on before 82 goes off, so the queue has no step at which neither shows.
    v.Plan.AddHouseStateOn(83);
    v.Plan.AddHouseStateOff(82);
    Sound(v, IsFemale(v) ? eSound_FemaleEwww_01 : eSound_HmmMale1);
}

// The computers' repair: a point beside each computer.
struct ComputerSide {
    // False when the zone has no cell on the map; AtComputer then queues no walk and the remaining
    // steps play wherever the villager is.
    bool found;
    qevPoint stand;
    int pose;
    int screen;
};

void AtComputer(CVillager& v, const ComputerSide& c) {
    if (c.found) Walk(v, c.stand.x, c.stand.y, kWalkSpeed);
}

}  // namespace

// Sink 1, for example, switches off state 28 and, with the starter tool box, sets flag 8. Sink 3
// differs in its first tool stop as well, WorkshopTable2 instead of WorkshopTable1.
void FixingBathroomSink1(CVillager& v) { FixSink(v, SinkRepair{eZone_WorkshopTable1, eZone_BathroomSink1, 28, 8}); }
void FixingBathroomSink2(CVillager& v) { FixSink(v, SinkRepair{eZone_WorkshopTable1, eZone_BathroomSink2, 29, 9}); }
void FixingBathroomSink3(CVillager& v) { FixSink(v, SinkRepair{eZone_WorkshopTable2, eZone_BathroomSink3, 74, 18}); }

// Kept apart from FixSink because the steps run in another order: here the tools are put away
// before the second stretch of work.
void FixingKitchenSink(CVillager& v) {
    SetCaption(v, eString_FixingLeakySink);
    FetchSinkTools(v, eZone_WorkshopTable1);
    WalkToZone(v, eZone_KitchenSink, kRunSpeed);
    Sound(v, eSound_Hammerwoodloop);
    v.Plan.AddBend(3, 0);
    Sound(v, eSound_Testtube);
    v.Plan.AddWork(Secs(qevRandom(2), 1));
    v.Plan.AddClearProp();
    v.Plan.AddWork(Secs(qevRandom(3), 3));
    v.Plan.AddIdle(Secs(qevRandom(2), 1), ePose_PointNE);
    v.Plan.AddSetProp(kRag);
    for (int pass = 0; pass < 3; ++pass) BendPassAtZone(v, eZone_KitchenSink);
    // Here the sounds stop only after the bend passes.
    v.Plan.AddStopSounds();
    v.Plan.AddClearProp();
    v.Plan.AddIdle(Secs(qevRandom(2), 1), ePose_Choosing);
    v.Plan.AddHouseStateOff(31);
    CountRepair(v, 10);
    RepairNeeds(v);
    v.Plan.StartStep(v);
}

// Both spots are zones here, so the zero points are never read.
void FixingToilet(CVillager& v) {
    FixToilet(v, Toilet{eZone_Toilet, {0, 0}, {0, 0}, eZone_ToiletInside, 59, 26, eZone_BathroomSink1, 13});
}

// With both zones set to eZone_None, the villager walks to 1200, 375 for the seat and 1246, 347
// for the inside.
void FixingToiletSecondBathroom(CVillager& v) {
    FixToilet(v, Toilet{eZone_None, {1200, 375}, {1246, 347}, eZone_None, 60, 72, eZone_BathroomSink3, 16});
}

// The rag set before the bend passes stays in hand until CloseShowerRepair clears it at the basin.
void FixingShower(CVillager& v) {
    SetCaption(v, eString_FixingShower);
    FetchPlumbingTools(v);
    WalkToZone(v, eZone_Shower, kRunSpeed);
    Sound(v, eSound_Shower);
    v.Plan.AddWork(Secs(qevRandom(3), 3));
    WalkToZone(v, eZone_ShowerInside, kWalkSpeed);
    Sound(v, eSound_Shower);
    v.Plan.AddWork(Secs(qevRandom(3), 3));
    v.Plan.AddSetProp(kRag);
    for (int pass = 0; pass < 3; ++pass) BendPassAtZone(v, eZone_Shower);
    CloseShowerRepair(v, eZone_BathroomSink1, 27, 14);
}

void FixingShowerSecondBathroom(CVillager& v) {
    SetCaption(v, eString_FixingShower);
    FetchPlumbingTools(v);
    const qevPoint front = SecondShowerFront();
    Walk(v, front.x, front.y, kRunSpeed);
    Sound(v, eSound_Shower);
    v.Plan.AddWork(Secs(qevRandom(3), 3));
    const qevPoint inside = SecondShowerInside();
    Walk(v, inside.x, inside.y, kWalkSpeed);
    Sound(v, eSound_Shower);
    v.Plan.AddWork(Secs(qevRandom(3), 3));
    v.Plan.AddSetProp(kRag);
    for (int pass = 0; pass < 3; ++pass) {
        // Drawn afresh on each pass, so the three bends land on slightly different spots.
        const qevPoint p = SecondShowerFront();
        BendPassAt(v, p.x, p.y);
    }
    CloseShowerRepair(v, eZone_BathroomSink3, 73, 17);
}

void PuttingOutStoveFire(CVillager& v) {
    SetCaption(v, eString_PuttingOutStoveFire);
    FetchExtinguisher(v, eZone_Stove);
    Sound(v, eSound_Rain);
    v.Plan.AddWork(2);
    Sound(v, eSound_Rain);
    v.Plan.AddBend(1, 0);
    Sound(v, eSound_Rain);
    Smoke(v);
    v.Plan.AddWork(3);
    Smoke(v);
    // The fire takes the ants with it.
    v.Plan.AddHouseStateOff(32);
    // The same three states FinishAntSpray switches off. Flag 19, which that script sets, is not
    // touched here.
    v.Plan.AddHouseStateOff(77);
    v.Plan.AddHouseStateOff(78);
    v.Plan.AddHouseStateOff(79);
    // CountRepair in two halves: the flag here, the goal progress at the end. Calling CountRepair
    // as well would count the fire twice.
    if (CInventory::Has(eItem_StarterToolBox)) v.Plan.AddSetGameFlag(11);
    v.Plan.AddStopSounds();
    v.Plan.AddBend(4, 0);
    v.Plan.AddWork(Secs(qevRandom(3), 3));
    v.Plan.AddClearProp();
    v.Plan.AddIdle(Secs(qevRandom(2), 1), ePose_Choosing);
    FourHops(v);
    RepairNeeds(v);
    v.Plan.AddGoalProgress(kRepairGoal, 0);
    v.Plan.StartStep(v);
}

void FixingLaundryFire(CVillager& v) {
    SetCaption(v, eString_PuttingOutLaundryFire);
    FetchExtinguisher(v, eZone_Dryer);
    Sound(v, eSound_Rain);
    Smoke(v);
    v.Plan.AddWork(3);
    Smoke(v);
    v.Plan.AddBend(4, 0);
    v.Plan.AddWork(Secs(qevRandom(3), 3));
    Sound(v, eSound_Rain);
    v.Plan.AddClearProp();
    v.Plan.AddIdle(Secs(qevRandom(2), 1), ePose_Choosing);
    FourHops(v);
    // Unlike the stove, the laundry fire goes out only after the work and the hops are over.
    v.Plan.AddHouseStateOff(33);
    CountRepair(v, 12);
    RepairNeeds(v);
    v.Plan.StartStep(v);
}

void FixingRouter(CVillager& v) {
    SetCaption(v, eString_FixingRouter);
    WalkToZone(v, eZone_Router, kWalkSpeed);
    // One round takes 3 seconds of work, then 2 to 4 and 3 to 6 of pointing, so 8 to 13 in all and
    // 16 to 26 for both.
    for (int round = 0; round < 2; ++round) {
        v.Plan.AddWork(3);
        Sound(v, eSound_OfficeSounds);
        v.Plan.AddIdle(Secs(qevRandom(3), 2), ePose_PointNW);
        v.Plan.AddIdle(Secs(qevRandom(4), 3), ePose_PointNW);
    }
    Sound(v, IsFemale(v) ? eSound_HmmFemale2 : eSound_HmmMale1);
    v.Plan.AddIdle(Secs(qevRandom(3), 2), ePose_PointNW);
    WalkToZone(v, eZone_Papers3, kWalkSpeed);
    v.Plan.AddPose(Secs(qevRandom(2), 1), ePose_Stand, 3, 3);
    v.Plan.AddHouseStateOff(23);
    v.Plan.AddPose(Secs(qevRandom(2), 1), ePose_Stand, 3, 3);
    for (int hop = 0; hop < 3; ++hop) v.Plan.AddHop(10);
    CountRepair(v, 0);
    v.Plan.AddMoodUp(3);
    v.Plan.StartStep(v);
}

// Both screens are switched off, two random passes of work follow, then both come back on. No goal
// progress and no flag are queued.
void FixingComputer(CVillager& v) {
    SetCaption(v, eString_FixingComputers);
    // The villager stands left of the first computer and right of the second, below each.
    ComputerSide sides[2];
    const int zones[2] = {61, 62};
    const int offsets[2] = {-35, 35};
    const int poses[2] = {ePose_PointNW, ePose_PointNE};
    const int screens[2] = {37, 36};
    for (int i = 0; i < 2; ++i) {
        qevPoint cell{0, 0};
        sides[i].found = g_CollisionMap.FindZoneCell(zones[i], cell);
        // A cell at 400, 300 gives the first computer a stand of 365, 330. When the lookup fails
        // the value means nothing, and found keeps AtComputer from using it.
        sides[i].stand = qevPoint{cell.x + offsets[i], cell.y + 30};
        sides[i].pose = poses[i];
        sides[i].screen = screens[i];
    }
    for (const ComputerSide& c : sides) {
        AtComputer(v, c);
        v.Plan.AddIdle(Secs(qevRandom(2), 1), c.pose);
        Sound(v, eSound_ButtonKeypress);
        v.Plan.AddHouseStateOff(c.screen);
    }
    for (int pass = 0; pass < 2; ++pass) {
        // Drawn separately for each pass, so both may fall on the same computer.
        const ComputerSide& c = sides[qevRandom(2)];
        AtComputer(v, c);
        v.Plan.AddWork(3);
        v.Plan.AddIdle(Secs(qevRandom(2), 1), c.pose);
        Sound(v, eSound_Typing1);
        v.Plan.AddIdle(Secs(qevRandom(2), 1), c.pose);
        AtComputer(v, c);
        v.Plan.AddBend(3, 0);
        v.Plan.AddWork(3);
    }
    // Runs over both sides whichever ones were worked on, since both screens were switched off
    // above.
    for (const ComputerSide& c : sides) {
        AtComputer(v, c);
        v.Plan.AddIdle(Secs(qevRandom(2), 1), c.pose);
        Sound(v, eSound_ButtonKeypress);
        v.Plan.AddHouseStateOn(c.screen);
    }
    FourHops(v);
    v.Plan.AddMoodUp(5);
    v.Plan.StartStep(v);
}

// Carries the cinnamon from the kitchen to the workshop: 81 goes off as it is picked up and 82
// goes on where it is put down, ready for MixAntSpray.
void PrepCinnamon(CVillager& v) {
    SetCaption(v, eString_PrepCinnamon);
    WalkToZone(v, eZone_CounterMiddle, kWalkSpeed);
    v.Plan.AddWork(1);
    v.Plan.AddSetProp(6);
    v.Plan.AddHouseStateOff(81);
    v.Plan.AddWork(2);
    WalkToZone(v, eZone_WorkshopTools, kWalkSpeed);
    v.Plan.AddBend(1, 0);
    v.Plan.AddHouseStateOn(82);
    v.Plan.AddClearProp();
    MixAntSpray(v);
    v.Plan.StartStep(v);
}

void MixingAntSpray(CVillager& v) {
    // No caption of its own: it goes on under whatever the villager showed.
    WalkToZone(v, eZone_WorkshopTools, kWalkSpeed);
    v.Plan.AddBend(1, 0);
    v.Plan.AddHouseStateOn(82);
    v.Plan.AddClearProp();
    MixAntSpray(v);
    v.Plan.StartStep(v);
}

// Makes up the spray in the workshop, then runs round the ant trails with it. The first bend has
// no walk before it, so it happens wherever the villager stands when the plan starts.
void FinishAntSpray(CVillager& v) {
    SetCaption(v, eString_FinishAntSpray);
    v.Plan.AddBend(1, 0);
    v.Plan.AddHouseStateOff(80);
    v.Plan.AddWork(2);
    v.Plan.AddSetProp(78);
    WalkToZone(v, eZone_WorkshopTools, kWalkSpeed);
    v.Plan.AddClearProp();
    Sound(v, eSound_DirtCrunch2);
    v.Plan.AddWork(Secs(qevRandom(3), 1));
    Sound(v, eSound_Brush);
    v.Plan.AddWork(Secs(qevRandom(3), 1));
    WalkToZone(v, eZone_ToolBox, kWalkSpeed);
    v.Plan.AddBend(1, 0);
    v.Plan.AddWork(Secs(qevRandom(3), 1));
    v.Plan.AddSetProp(51);
    WalkToZone(v, eZone_WorkshopTools, kWalkSpeed);
    v.Plan.AddClearProp();
    v.Plan.AddHouseStateOn(84);
    Sound(v, eSound_Beaker);
    v.Plan.AddWork(Secs(qevRandom(3), 1));
    Sound(v, eSound_BottleSounds01);
    v.Plan.AddWork(Secs(qevRandom(3), 3));
    v.Plan.AddEffectAt(kDustCloud, 1113, 1552);
    for (int hop = 0; hop < 3; ++hop) v.Plan.AddHop(10);
    // 83, left on by MixAntSpray, and 84, switched on above, are both cleared before the villager
    // leaves with the spray.
    v.Plan.AddHouseStateOff(83);
    v.Plan.AddHouseStateOff(84);

    // The spray round: a run to each ant trail of the kitchen.
    struct AntPlace {
        qevPoint at;
        qevPoint cloud;  // where the spray drifts
        int cough;       // 0: none here
        bool smoke;
    };
    static const AntPlace kAntPlaces[3] = {
        {{1127, 1313}, {1045, 1216}, 0, false},
        {{1236, 1240}, {1170, 1186}, eSound_Cough1, true},
        {{1296, 1210}, {1296, 1156}, eSound_Cough2, false},
    };
    v.Plan.AddSetProp(51);
    for (const AntPlace& a : kAntPlaces) {
        Walk(v, a.at.x, a.at.y, kRunSpeed);
        Sound(v, eSound_Spray);
        v.Plan.AddWork(Secs(qevRandom(2), 2));
        v.Plan.AddEffectAt(kDustCloud, a.cloud.x, a.cloud.y);
        // The work and the bend each last 2 or 3 seconds; the two clouds that follow sit 30 to
        // either side of the villager.
        v.Plan.AddBend(Secs(qevRandom(2), 2), 0);
        v.Plan.AddEffectOnSelf(kDustCloud, -30, -20, 3);
        v.Plan.AddEffectOnSelf(kDustCloud, 30, -20, 3);
        if (a.cough != 0) Sound(v, a.cough);
        if (a.smoke) Smoke(v);
    }
    // The trails vanish together after the last stop, not one by one as each is sprayed.
    v.Plan.AddHouseStateOff(77);
    v.Plan.AddHouseStateOff(78);
    v.Plan.AddHouseStateOff(79);
    v.Plan.AddStopSounds();
    v.Plan.AddBend(4, 0);
    v.Plan.AddWork(Secs(qevRandom(3), 3));
    v.Plan.AddClearProp();
    v.Plan.AddIdle(Secs(qevRandom(2), 1), ePose_Choosing);
    FourHops(v);
    v.Plan.AddGrimeUp(5);
    v.Plan.AddMoodUp(3);
    v.Plan.AddEnergyDown(5);
    constexpr int kAntsGone = 19;
    // The flag is read while the plan is built, and the step is left out if it is already set.
    if (theGameState::GetInstance()->GameFlags[kAntsGone].Flag == 0) v.Plan.AddSetGameFlag(kAntsGone);
    v.Plan.StartStep(v);
}

}  // namespace Behavior
