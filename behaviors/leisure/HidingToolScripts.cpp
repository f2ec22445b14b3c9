// Hiding, feeling unwell, exercising in the yard, and the two workshop tool scripts, which
// go by the workshop upgrades bought in the store.
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/leisure/LeisureScripts.h"
#include "behaviors/leisure/LeisureSupport.h"
#include "core/CInventory.h"
#include "core/eSound.h"
#include "core/eStoreItem.h"
#include "core/eStringId.h"
#include "core/strings/eStringsLeisureTV.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"
#include "world/eHouseZone.h"

namespace Behavior {

using namespace Leisure;

namespace {

// One of the three tools, in the hand.
void TakeTool(CVillager& v) {
    // The tool stays in the hand after this call, and the caller has to queue AddClearProp. A
    // second call before that sets a new draw over the first.
    static const int kTools[3] = {47, 58, 11};
    v.Plan.AddSetProp(kTools[qevRandom(3)]);
}

// Polishing at the tool wall or a tool box: only the first work differs.
void PolishAt(CVillager& v, int zone, int firstLow, int firstHigh) {
    // Takes and puts away its own tool, so it can be followed by another section without a prop
    // left over. It does not start the plan; Polishing does that once all its sections are queued.
    Spot(v, zone, kWalkSpeed);
    v.Plan.AddWork(Seconds(firstLow, firstHigh));
    v.Plan.AddIdle(Seconds(1, 2), ePose_PointNW);
    v.Plan.AddWork(Seconds(1, 2));
    TakeTool(v);
    Sound(v, eSound_SpraySound_01);
    v.Plan.AddWork(Seconds(1, 2));
    Sound(v, eSound_Sweeping);
    Anim(v, Seconds(4, 7), "SwingArm");
    v.Plan.AddClearProp();
}

}  // namespace

void Hiding(CVillager& v) {
    SetCaption(v, eString_Hiding);
    struct Place {
        int x1, x2, y1, y2, pose;
    };
    // A place carries its own pose because the first three are for bending and the last two for
    // sitting. The draw below must match the number of rows.
    static const Place kPlaces[5] = {
        {1857, 1864, 177, 184, ePose_Bend}, {1337, 1344, 96, 103, ePose_Bend}, {340, 347, 119, 126, ePose_Bend},
        {294, 299, 1195, 1200, ePose_Sit},  {220, 227, 1155, 1162, ePose_Sit},
    };
    const Place& p = kPlaces[qevRandom(5)];
    WalkBox(v, p.x1, p.x2, p.y1, p.y2, kWalkSpeed);
    // The whole stay is this one pose, held for a time drawn from 10 to 29 seconds.
    v.Plan.AddIdle(Seconds(10, 29), p.pose);
    v.Plan.StartStep(v);
}

void NotFeelWell(CVillager& v) {
    SetCaption(v, eSayNotFeelWell);
    // Read once and used twice, for the walk's target and for the head position there, so the two
    // always agree.
    const bool north = CInventory::Has(eItem_LargeNorthRoom);
    Spot(v, eZone_KitchenSink, kWalkSpeed);
    v.Plan.AddHouseStateOn(16);
    v.Plan.AddWork(3);
    Anim(v, Seconds(3, 5), "HeadDownSW");
    Spot(v, eZone_Papers2, kSlowSpeed);
    Anim(v, Seconds(5, 7), "HeadDownSW");
    Spot(v, eZone_DiningTable, kSlowSpeed);
    if (north)
        Walk(v, 393, 837, kSlowSpeed);
    else
        Walk(v, 1327, 1595, kSlowSpeed);
    v.Plan.AddPoseWithHead(Seconds(6, 9), ePose_Stand, north ? 3 : 2);
    Anim(v, Seconds(5, 7), "HeadDownSW");
    // The detour through these two boxes is planned only when the item is owned; otherwise the
    // work counter takes its place. Both ways rejoin at the next head-down animation.
    if (CInventory::Has(eItem_Bedroom2)) {
        WalkBox(v, 1354, 1373, 411, 430, kSlowSpeed);
        v.Plan.AddPoseWithHead(Seconds(5, 8), ePose_Stand, 0);
        WalkBox(v, 1456, 1475, 472, 491, kSlowSpeed);
    } else {
        Spot(v, eZone_WorkCounter, kSlowSpeed);
    }
    Anim(v, Seconds(5, 7), "HeadDownSW");
    Spot(v, eZone_BathroomSink1, kSlowSpeed);
    v.Plan.AddIdle(Seconds(3, 5), ePose_PointNW);
    Anim(v, Seconds(5, 7), "HeadDownSW");
    v.Plan.StartStep(v);
}

void ExercisingOutdoors(CVillager& v) {
    SetCaption(v, eString_ExercisingOutdoors);
    struct Box {
        int x1, x2, y1, y2;
    };
    static const Box kStations[4] = {
        {234, 269, 569, 602}, {258, 309, 336, 383}, {447, 510, 186, 255}, {705, 766, 96, 151}};
    static const Box kRuns[4] = {
        {863, 916, 213, 270}, {701, 744, 372, 417}, {576, 615, 431, 484}, {396, 429, 495, 534}};
    // An index is used instead of a range loop because the exercise depends on the station's
    // number.
    for (int station = 0; station < 4; ++station) {
        const Box& b = kStations[station];
        WalkBox(v, b.x1, b.x2, b.y1, b.y2, kWalkSpeed);
        for (int round = 0; round < 2; ++round) {
            v.Plan.AddHop(10);
            v.Plan.AddHop(15);
            v.Plan.AddHop(20);
            // Stations 0 and 1 bend, 2 does one set of pushups a round and 3 does two. With two
            // rounds each, that makes four bends and six sets, besides three hops in every round.
            if (station < 2) {
                Bend(v, Seconds(3, 7));
            } else if (station == 2) {
                Anim(v, Seconds(3, 8), "Pushups");
            } else {
                Anim(v, Seconds(3, 7), "Pushups");
                Anim(v, Seconds(3, 8), "Pushups");
            }
        }
        // Tossed once for each station, after both rounds, so a session has four of these breaks.
        if (Heads())
            v.Plan.AddDance(Seconds(2, 6));
        else
            v.Plan.AddJoyTwirl(Seconds(2, 6));
    }
    // The second circuit is run, not walked, with one set of pushups at each of the four boxes. It
    // brings the sets to ten.
    for (const Box& b : kRuns) {
        WalkBox(v, b.x1, b.x2, b.y1, b.y2, kRunSpeed);
        Anim(v, Seconds(3, 7), "Pushups");
    }
    v.Plan.AddCheer(Seconds(3, 5));
    v.Plan.AddHealthUp(2);
    v.Plan.AddEnergyDown(5);
    v.Plan.AddMoodUp(3);
    v.Plan.StartStep(v);
}

void Polishing(CVillager& v) {
    // The toss picks the caption only; what is done depends on the tools owned.
    SetCaption(v, Heads() ? eString_Polishing : eString_Sharpening);
    const bool wall = CInventory::Has(eItem_ToolWall);
    // Either of the two items is enough, and owning both still gives one visit to the tool box.
    // The power tools below are treated the same way.
    const bool box = CInventory::Has(eItem_BigRedToolBox) || CInventory::Has(eItem_PartsBox);
    const bool starter = CInventory::Has(eItem_StarterToolBox);
    const bool power = CInventory::Has(eItem_PowerToolSet) || CInventory::Has(eItem_DrillPress);
    // These sections are not alternatives. Each owned kind adds its own steps in this order, so a
    // full workshop gives the longest plan.
    if (wall) PolishAt(v, eZone_ToolWall, 2, 4);
    if (box) PolishAt(v, eZone_ToolBox, 1, 2);
    if (starter) {
        Walk(v, 1060, 1781, kWalkSpeed);
        Bend(v, 1);
        TakeTool(v);
        Sound(v, eSound_SpraySound_01);
        v.Plan.AddWork(Seconds(1, 2));
        Sound(v, eSound_Sweeping);
        Anim(v, Seconds(4, 7), "SwingArm");
        v.Plan.AddClearProp();
    }
    // No tool is put in the hand here, so this section has no prop to clear.
    if (power) {
        Spot(v, eZone_WorkshopTools, kWalkSpeed);
        FaceWest(v);
        Sound(v, eSound_SpraySound_01);
        v.Plan.AddWork(Seconds(1, 2));
        Sound(v, eSound_Sweeping);
        Anim(v, Seconds(4, 7), "SwingArm");
    }
    // Runs only when none of the four sections above did, so that the plan has work in it even
    // with an empty workshop.
    if (!wall && !box && !starter && !power) {
        Walk(v, 1149, 1736, kWalkSpeed);
        FaceWest(v);
        Sound(v, eSound_SpraySound_01);
        v.Plan.AddWork(Seconds(1, 2));
        Sound(v, eSound_SpraySound_01);
        v.Plan.AddWork(Seconds(1, 2));
    }
    v.Plan.AddMoodUp(Between(2, 3));
    v.Plan.StartStep(v);
}

void OrganizingTools(CVillager& v) {
    SetCaption(v, eString_OrganizingTools);
    // One draw shared by all the loops below: every section that runs makes the same number of
    // passes.
    const int n = Between(3, 4);
    const bool wall = CInventory::Has(eItem_ToolWall);
    const bool box = CInventory::Has(eItem_BigRedToolBox) || CInventory::Has(eItem_PartsBox);
    const bool starter = CInventory::Has(eItem_StarterToolBox);
    if (wall) {
        for (int i = 0; i < n; ++i) {
            Spot(v, eZone_ToolWall, kWalkSpeed);
            FaceWest(v);
            v.Plan.AddIdle(Seconds(1, 2), ePose_PointNW);
            Sound(v, eSound_Runmaging);
            v.Plan.AddWork(Seconds(2, 4));
            // Taken at the wall, held through the second visit and cleared at the end of the pass,
            // so the next pass starts with empty hands.
            TakeTool(v);
            Spot(v, eZone_ToolWall, kWalkSpeed);
            FaceWest(v);
            Sound(v, eSound_Runmaging);
            v.Plan.AddIdle(Seconds(1, 2), ePose_PointNW);
            v.Plan.AddWork(Seconds(2, 4));
            v.Plan.AddClearProp();
        }
    }
    // A look into the tool box: the lid, a rummage and the lid again.
    auto rummageBox = [&v] {
        // Ends with a tool in the hand and does not clear it, so whoever calls this must queue
        // AddClearProp afterwards.
        Spot(v, eZone_ToolBox, kWalkSpeed);
        FaceWest(v);
        Sound(v, eSound_OpenWoodCabinet_01);
        v.Plan.AddIdle(Seconds(1, 2), ePose_PointNW);
        Sound(v, eSound_Runmaging);
        v.Plan.AddWork(Seconds(1, 2));
        Sound(v, eSound_OpenWoodCabinet_01);
        v.Plan.AddWork(Seconds(1, 2));
        TakeTool(v);
    };
    // A short turn at the tool wall.
    auto atWall = [&v] {
        Spot(v, eZone_ToolWall, kWalkSpeed);
        v.Plan.AddWork(Seconds(1, 2));
        v.Plan.AddIdle(Seconds(1, 2), ePose_PointNW);
        v.Plan.AddWork(Seconds(1, 2));
    };
    if (box) {
        for (int i = 0; i < n; ++i) {
            // The second rummage sets a new tool over the first, and one clear at the end of the
            // pass is enough for both.
            rummageBox();
            rummageBox();
            Spot(v, eZone_ToolBox, kWalkSpeed);
            v.Plan.AddWork(Seconds(1, 2));
            v.Plan.AddIdle(Seconds(1, 2), ePose_PointNW);
            v.Plan.AddWork(Seconds(1, 2));
            v.Plan.AddClearProp();
        }
    }
    // Comes on top of the two loops above, not in their place. With n = 3 and both kinds owned
    // there are three wall passes, three box passes and three of these, nine in all.
    if (wall && box) {
        for (int i = 0; i < n; ++i) {
            atWall();
            // The tool taken at the wall is carried to the box, where rummageBox replaces it with
            // another draw; that one goes back to the wall and is cleared there.
            TakeTool(v);
            rummageBox();
            atWall();
            v.Plan.AddClearProp();
        }
    }
    if (starter) {
        Walk(v, 1060, 1781, kWalkSpeed);
        Bend(v, 1);
        Sound(v, eSound_Runmaging);
        Bend(v, 3);
        TakeTool(v);
        // Unlike the loops above, these passes stay at one spot and keep the tool drawn before the
        // loop, which is cleared once after the hum.
        for (int i = 0; i < n; ++i) {
            Bend(v, 1);
            Sound(v, eSound_Runmaging);
            Bend(v, 3);
            Sound(v, eSound_Runmaging);
        }
        Sound(v, IsFemale(v) ? eSound_HmmFemale2 : eSound_HmmMale3);
        v.Plan.AddClearProp();
    }
    // The fallback for a workshop with none of these items. Power tools are not looked at in this
    // script, so owning only those also leads here.
    if (!wall && !box && !starter) {
        Walk(v, 1149, 1736, kWalkSpeed);
        FaceWest(v);
        Sound(v, eSound_Runmaging);
        Bend(v, 3);
        Sound(v, eSound_Runmaging);
        v.Plan.AddWork(Seconds(1, 2));
        Sound(v, eSound_Runmaging);
        v.Plan.AddWork(Seconds(1, 2));
    }
    // Added on every path, the fallback included, and queued last so that the mood rises after the
    // work.
    v.Plan.AddMoodUp(Between(2, 3));
    v.Plan.StartStep(v);
}

}  // namespace Behavior
