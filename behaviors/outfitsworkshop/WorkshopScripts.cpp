// Career work in the workshop: the plans, the shelf, the focus roll, one task, a tour of
// the machines the household bought, and the tidying up that ends in the pay step.
#include "behaviors/ActivitySlotIds.h"
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/outfitsworkshop/OutfitsWorkshopSupport.h"
#include "core/CInventory.h"
#include "core/eSound.h"
#include "core/eStoreItem.h"
#include "core/eStringId.h"
#include "core/strings/eStringsOutfitsWorkshop.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "ui/CTipManager.h"
#include "villagers/CCareer.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"
#include "world/CEnvironment.h"
#include "world/eHouseZone.h"

namespace Behavior {

using namespace OutfitsWorkshop;

namespace {

// Both are indices into ActivitySlots. BusyInWorkshop adds the preferred alternative to the first,
// so the second has to stay one higher: 41 + 1 = 42.
constexpr int kBenchSlot1 = 41;
constexpr int kBenchSlot2 = 42;

constexpr int kMaterialsX = 1219;  // where materials are carried to
constexpr int kMaterialsY = 1688;

constexpr int kSparkle = 15;

// At most this many passes of the tour of the machines.
constexpr int kMaxTourPasses = 30;

void Rummage(CVillager& v) { Sound(v, eSound_Runmaging); }
void WalkToMaterials(CVillager& v) { Walk(v, kMaterialsX, kMaterialsY); }
void Dust(CVillager& v, int dx, int dy) { v.Plan.AddEffectOnSelfDefault(kFloatDust, dx, dy); }

// A look at the plans; the first time of a cycle it claims the bench.
void Opening(CVillager& v, int benchSlot) {
    // A negative slot means no claim, for a second look at the plans within the same shift.
    if (benchSlot >= 0) v.Plan.AddClaimSlot(benchSlot);
    Spot(v, eZone_ToolBox);
    Work(v, 1, 2);
    Page(v);
    Work(v, 1, 2);
    // The plans stay laid out until the tidying up in BusyInWorkshop switches this state off.
    v.Plan.AddHouseStateOn(eHouseStateSlot_WorkshopDocsA);
    Page(v);
    Anim(v, Seconds(2, 3), "FaceWest", kSlow);
    HmmFemale2Male3(v);
    Page(v);
    Idle(v, 1, 2, ePose_PointNW);
    Anim(v, Seconds(2, 3), "StandNWHeadMove", kSlow);
    Page(v);
    if (Chance(50)) {
        Idle(v, 1, 2, ePose_PointNW);
        HmmFemale2Male3(v);
    }
    Anim(v, Seconds(2, 3), "StandStillNW", kSlow);
}

// An even split: draws 50 to 99 lay the parts out at the table, 0 to 49 carry them to the
// materials point first.
void Shelf(CVillager& v) {
    if (qevRandom(100) >= 50) {
        Spot(v, eZone_WorkshopTable1);
        Bend(v, 1);
        Rummage(v);
        Work(v, 1, 2);
        Idle(v, 1, 2, ePose_PointNW);
        v.Plan.AddHouseStateOn(eHouseStateSlot_WorkshopPartsB);
        Work(v, 1, 2);
    } else {
        Spot(v, eZone_WorkshopTable1);
        Bend(v, 1);
        Rummage(v);
        Work(v, 1, 2);
        // The prop goes on before the walk and comes off only after the work, so the villager is
        // seen carrying it all the way.
        v.Plan.AddSetProp(43);
        WalkToMaterials(v);
        Idle(v, 1, 2, ePose_PointNW);
        v.Plan.AddHouseStateOn(eHouseStateSlot_WorkshopPartsA);
        Work(v, 1, 2);
        v.Plan.AddClearProp();
    }
}

// A hammer or chisel at the bench, sitting.
void BenchWork(CVillager& v, int sound) {
    Sound(v, sound, 0.5f);
    Dust(v, 30, -10);
    Sound(v, sound, 0.5f);
}

// Queues one of six small jobs, picked evenly. Two of them share BenchWork: case 2 tosses between
// hammer and chisel and case 3 is the hammer, so the hammer comes up in 1/12 + 1/6 = 1/4 of the
// tasks and the chisel in 1/12.
void Task(CVillager& v) {
    switch (qevRandom(6)) {
        case 0:
            Spot(v, eZone_WorkshopTable1);
            Work(v, 1, 2);
            if (qevRandom(100) >= 50) {
                Sound(v, eSound_Mixing);
                Work(v, 1, 2);
                Sound(v, eSound_Mixing);
                Work(v, 1, 2);
            } else {
                Sound(v, eSound_Masonry, 0.5f);
                Dust(v, 30, -10);
                v.Plan.AddWork(1);
                Sound(v, eSound_Masonry, 0.5f);
                Dust(v, 20, -15);
            }
            break;
        case 1:
            Spot(v, eZone_ToolBox);
            Work(v, 1, 2);
            Page(v);
            Work(v, 1, 2);
            v.Plan.AddHouseStateOn(eHouseStateSlot_WorkshopDocsA);
            Page(v);
            Work(v, 1, 2);
            HmmFemale2Male3(v);
            Page(v);
            break;
        case 2:
            Spot(v, eZone_Workbench);
            Anim(v, Seconds(3, 7), "Sit In Chair NW", kSlow);
            BenchWork(v, qevRandom(100) >= 50 ? eSound_Hammerwoodloop : eSound_Chiselloop);
            Dust(v, 20, -15);
            break;
        case 3:
            Spot(v, eZone_Workbench);
            Anim(v, Seconds(3, 7), "Sit In Chair NW", kSlow);
            BenchWork(v, eSound_Hammerwoodloop);
            Dust(v, 20, -15);
            break;
        case 4:
            Spot(v, eZone_WorkshopTable1);
            Bend(v, 1);
            Rummage(v);
            Work(v, 1, 2);
            v.Plan.AddSetProp(43);
            Idle(v, 1, 2, ePose_PointNW);
            v.Plan.AddHouseStateOn(eHouseStateSlot_WorkshopDocsB);
            Work(v, 1, 2);
            v.Plan.AddClearProp();
            Rummage(v);
            Work(v, 2, 3);
            break;
        default: {
            Spot(v, eZone_WorkshopTable1);
            Bend(v, 1);
            Rummage(v);
            Work(v, 2, 3);
            static const int kMaterials[6] = {43, 11, 17, 47, 63, 4};
            // Draws 0 to 6 for a table of six: 0 to 5 pick an entry, 6 draws again from 57 to 59.
            // So each table entry has a chance of 1/7 and each of those three 1/21. A longer table
            // needs both the 7 and the 6 raised with it.
            const int material = qevRandom(7);
            if (material < 6)
                v.Plan.AddSetProp(kMaterials[material]);
            else
                v.Plan.AddSetProp(Between(57, 59));
            switch (qevRandom(3)) {
                case 0: Spot(v, eZone_WorkshopTable1); break;
                case 1:
                    Spot(v, eZone_ToolBox);
                    WalkToMaterials(v);
                    break;
                default: WalkToMaterials(v); break;
            }
            Idle(v, 1, 2, ePose_PointNW);
            // Any id from sanding up to sawing can come out, so the order of these enumerators
            // matters.
            Sound(v, Between(eSound_Sanding, eSound_Sawing));
            Work(v, 2, 3);
            v.Plan.AddClearProp();
            Work(v, 2, 3);
            break;
        }
    }
}

// A hand tool from the wall or the boxes, and a walk with it.
void ToolProp(CVillager& v) {
    static const int kTools[3] = {58, 11, 47};
    // Puts a prop in hand without taking it away: whoever calls this has to queue AddClearProp
    // later, as ToolWallVisit and StarterToolBox do.
    v.Plan.AddSetProp(kTools[qevRandom(3)]);
}
void CarryWalk(CVillager& v) {
    switch (qevRandom(3)) {
        case 0: Spot(v, eZone_WorkshopTable1); break;
        case 1:
            Spot(v, eZone_ToolBox);
            WalkToMaterials(v);
            break;
        default: WalkToMaterials(v); break;
    }
}

void DrillPress(CVillager& v) {
    // A fixed point in the world, as for every station but the tool wall, so it must match where
    // the machine stands.
    Walk(v, 1130, 1623);
    Work(v, 1, 2);
    for (int i = 0; i < 2; ++i) {
        Idle(v, 1, 2, ePose_PointNW);
        Switch(v);
    }
    // Held through the drilling and the walk to the table, and cleared only once the work there is
    // done.
    v.Plan.AddSetProp(4);
    Anim(v, Seconds(2, 3), "StandStillNW", kSlow);
    Sound(v, eSound_Blender);
    Work(v, 1, 2);
    Sound(v, eSound_Blender);
    Work(v, 1, 2);
    Spot(v, eZone_WorkshopTable1);
    Work(v, 1, 2);
    v.Plan.AddClearProp();
}

void Ventilation(CVillager& v) {
    Walk(v, 1291, 1653);
    for (int i = 0; i < 2; ++i) {
        Idle(v, 1, 2, ePose_PointNW);
        Switch(v);
    }
    Anim(v, Seconds(2, 5), "StandStillNW", kSlow);
    Sound(v, eSound_Wind_01);
    Anim(v, Seconds(4, 6), "StandStillNW", kSlow);
    // Cuts off the wind after the 4 to 6 seconds of listening, so that it can't run on into the
    // next station.
    v.Plan.AddStopSounds();
}

void Furnace(CVillager& v) {
    Walk(v, 1112, 1639);
    Idle(v, 1, 2, ePose_PointNW);
    Switch(v);
    Walk(v, 1088, 1647);
    Idle(v, 1, 2, ePose_PointNW);
    Sound(v, eSound_OpenOven);
    Anim(v, Seconds(2, 5), "StandStillNW", kSlow);
    Sound(v, eSound_FireWhoosh);
    Spot(v, eZone_WorkshopTable1);
    Rummage(v);
    Work(v, 2, 5);
    v.Plan.AddSetProp(43);
    Walk(v, 1112, 1639);
    Anim(v, Seconds(2, 5), "StandStillNW", kSlow);
    Rummage(v);
    Work(v, 2, 5);
    v.Plan.AddClearProp();
}

// Draws anew on each call, so two calls in a row may give the same sound or different ones.
void Bongo(CVillager& v) { Sound(v, Between(eSound_Bongo4, eSound_Bongo7)); }

void PowerTools(CVillager& v) {
    Walk(v, 1167, 1605);
    Idle(v, 1, 2, ePose_PointNW);
    Switch(v);
    Spot(v, eZone_WorkshopTable1);
    v.Plan.AddSetProp(4);
    Walk(v, 1167, 1605);
    Sound(v, eSound_Blender);
    Work(v, 1, 2);
    Bongo(v);
    Bongo(v);
    v.Plan.AddEffectOnSelfDefault(kSparkle, 30, -20);
    Bongo(v);
    Bongo(v);
    Work(v, 1, 2);
    v.Plan.AddEffectOnSelfDefault(kSparkle, 30, -20);
    Sound(v, Between(eSound_Bongo4, eSound_Bongo4 + 1));
    Bongo(v);
    v.Plan.AddClearProp();
}

void Lathe(CVillager& v) {
    Walk(v, 1089, 1763);
    Idle(v, 1, 2, ePose_PointNW);
    Switch(v);
    // The machine is switched on at its own point but the work is played sitting at the workbench;
    // the villager goes back at the end to use the switch again.
    Spot(v, eZone_Workbench);
    Anim(v, Seconds(5, 9), "Sit In Chair NW", kSlow);
    Sound(v, eSound_SparkleWeld, 0.5f);
    Dust(v, 30, -10);
    Sound(v, eSound_SparkleWeld, 0.5f);
    Dust(v, 20, -15);
    Anim(v, Seconds(5, 12), "Sit In Chair NW", kSlow);
    for (int i = 0; i < 2; ++i) {
        Sound(v, eSound_SparkleWeld, 0.5f);
        Dust(v, 20, -15);
    }
    Walk(v, 1089, 1763);
    Idle(v, 1, 2, ePose_PointNW);
    Switch(v);
}

void PartsBox(CVillager& v) {
    Walk(v, 951, 1725);
    Idle(v, 1, 2, ePose_PointNW);
    Rummage(v);
    Anim(v, Seconds(5, 9), "SwingArm", kSlow);
    Rummage(v);
    Work(v, 1, 2);
    Sound(v, eSound_Staple);
    Idle(v, 1, 2, ePose_PointNW);
    Sound(v, eSound_Carving2);
    Work(v, 1, 2);
    Sound(v, eSound_Staple);
    Work(v, 1, 2);
}

void RedToolBox(CVillager& v) {
    Walk(v, 974, 1708);
    Idle(v, 1, 2, ePose_PointNW);
    Work(v, 2, 3);
    Rummage(v);
    Anim(v, Seconds(3, 5), "GettingNW", kSlow);
    Work(v, 1, 2);
    Sound(v, eSound_Staple);
    Idle(v, 1, 2, ePose_PointNW);
    Rummage(v);
    Work(v, 2, 3);
    Sound(v, eSound_Carving2);
    Work(v, 1, 2);
    Sound(v, eSound_Staple);
    Work(v, 1, 2);
}

void ToolWallVisit(CVillager& v) {
    Spot(v, eZone_ToolWall);
    Idle(v, 1, 2, ePose_PointNW);
    ToolProp(v);
    CarryWalk(v);
    Work(v, 2, 5);
    Rummage(v);
    v.Plan.AddClearProp();
    Work(v, 2, 5);
    // A second draw, independent of the first, so it may be the same tool. This one is taken back
    // to the wall before it is cleared.
    ToolProp(v);
    Spot(v, eZone_ToolWall);
    Work(v, 2, 5);
    Rummage(v);
    v.Plan.AddClearProp();
    Work(v, 1, 2);
}

void StarterToolBox(CVillager& v) {
    Walk(v, 1060, 1781);
    Anim(v, Seconds(5, 9), "Bend", kSlow);
    Rummage(v);
    ToolProp(v);
    CarryWalk(v);
    Idle(v, 1, 2, ePose_PointNE);
    Rummage(v);
    Work(v, 1, 2);
    v.Plan.AddClearProp();
}

void ShopVacuum(CVillager& v) {
    Walk(v, 1314, 1692);
    Idle(v, 1, 2, ePose_PointNE);
    Switch(v);
    Anim(v, Seconds(2, 5), "StandNEHeadMove", kSlow);
    WalkBox(v, 1284, 1295, 1693, 1704);
    Sound(v, eSound_Mixer);
    Anim(v, Seconds(2, 5), "StandNEHeadMove", kSlow);
    Walk(v, 1314, 1692);
    Idle(v, 1, 2, ePose_PointNE);
    Switch(v);
}

// Every owned machine in turn, pass after pass, until at least two visits were queued (or
// 30 passes found none). Returns the count of visits.
int MachineTour(CVillager& v) {
    // Ties an inventory item to the function that queues its visit. The order of the rows below is
    // the order of the tour, and a new machine needs only a visit function and a row.
    struct Station {
        int item;
        void (*visit)(CVillager&);
    };
    static const Station kStations[] = {
        {eItem_DrillPress, DrillPress},
        {eItem_WorkshopVentilation, Ventilation},
        {eItem_Furnace, Furnace},
        {eItem_PowerToolSet, PowerTools},
        {eItem_Lathe, Lathe},
        {eItem_PartsBox, PartsBox},
        {eItem_BigRedToolBox, RedToolBox},
        {eItem_ToolWall, ToolWallVisit},
        {eItem_StarterToolBox, StarterToolBox},
        {eItem_ShopVacuum, ShopVacuum},
    };
    int visits = 0;
    for (int pass = 0; pass < kMaxTourPasses; ++pass) {
        for (const Station& s : kStations) {
            if (!CInventory::Has(s.item)) continue;
            s.visit(v);
            ++visits;
        }
        // Tested only after a full pass, so every owned machine is visited at least once. One
        // owned machine gives 1 visit, then 2, and stops after two passes; three give 3 and stop
        // after the first; none gives 0 after all 30.
        if (visits >= 2) break;
    }
    return visits;
}

}  // namespace

// Builds the whole shift up front: the opening and the shelf, then a focus roll that either ends
// it early or leads on to a task, the tour, the tidying up and the career step.
void BusyInWorkshop(CVillager& v) {
    const int32_t* slots = theGameState::GetInstance()->ActivitySlots;
    int bench = kBenchSlot1 + PreferredAlternative(v, 2);
    // With bench 41 preferred but taken, 42 is used. The slots are only read here; the claim
    // itself is a queued step in Opening.
    if (bench == kBenchSlot1 && slots[kBenchSlot1] != kActivitySlotFree) bench = kBenchSlot2;

    SetCaption(v, eString_BusyInWorkshop);
    g_TipManager.RequestTip(eTTipStandAloneWorkWait, 0, false);

    Opening(v, bench);
    Shelf(v);
    Rummage(v);
    Work(v, 2, 3);

    // Rolled while the plan is built, but the villager still plays the opening and the shelf
    // before the outcome shows. A failed roll queues no AddCareerWork.
    if (!RollWorkFocus(v)) {
        v.Plan.AddSetGameFlag(kWorkFailFlag);
        Sound(v, RefusalVoice(v));
        v.Plan.AddEffectOnSelfDefault(kFloatSmoke, -10, 0);
        v.Plan.AddPoseShakeHead(3, ePose_Stand);
        v.Plan.AddStopSounds();
        // Opening queued a claim on the bench, so this early exit has to give it back too.
        v.Plan.AddReleaseSlots();
        v.Plan.StartStep(v);
        return;
    }

    Task(v);
    // The tour is always tried; the chance is drawn only when it made no visit. The -1 keeps the
    // second look at the plans from claiming a bench again.
    if (MachineTour(v) == 0 && Chance(50)) Opening(v, -1);

    Spot(v, eZone_WorkshopTable2);
    Work(v, 1, 2);
    Bend(v, 1);
    Rummage(v);
    Work(v, 1, 2);
    v.Plan.AddHouseStateOff(eHouseStateSlot_WorkshopPartsA);
    Spot(v, eZone_ToolBox);
    Page(v);
    Bend(v, 1);
    Work(v, 1, 2);
    v.Plan.AddHouseStateOff(eHouseStateSlot_WorkshopDocsA);
    v.Plan.AddCareerWork();
    // Comes before the hops or the dance, so the bench is given back before the villager
    // celebrates.
    v.Plan.AddReleaseSlots();
    if (qevRandom(100) >= 50)
        Hops(v, 3);
    else
        Anim(v, 4, "Dance", 0.0f);
    v.Plan.AddGrimeUp(1);
    v.Plan.AddEnergyDown(2);
    v.Plan.AddHungerUp(1);
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

}  // namespace Behavior
