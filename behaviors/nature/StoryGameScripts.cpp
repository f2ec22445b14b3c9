// Children's games: playing train, the light switches, a bedtime story told and listened
// to, tickling, a giggle party in the bedrooms and a fit of jumpiness.
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSteps.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/nature/NatureScripts.h"
#include "behaviors/nature/NatureSupport.h"
#include "core/CInventory.h"
#include "core/eSound.h"
#include "core/eStoreItem.h"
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

// Raw sound ids that GiggleParty mixes with eSound values, in the second and fourth rounds of each
// room.
constexpr int kChildrenGiggle = 195;
constexpr int kChildrenGiggleMore = 198;

// Beds offer zone 96 (children's) or 18; the nearest of the first kind found, else of
// the second.
bool FindBed(CVillager& v, CObjectSpot& bed) {
    const qevPoint feet = v.GetFeetPosition();
    if (CHouseObjects::FindObjectForAction(eZone_ChildBed, feet.x, feet.y, bed, true, 0)) return true;
    // Start the second search from a blank spot, so that nothing left by the failed one can carry
    // over.
    bed = CObjectSpot{};
    // If this fails too the result is false, and the caller has to use a fixed place instead of
    // the spot.
    return CHouseObjects::FindObjectForAction(eZone_Bed, feet.x, feet.y, bed, true, 0);
}

void Idle12(CVillager& v, int kind) { v.Plan.AddIdle(Seconds(1, 2), kind); }

// One turn of the light game at switch B or C.
void SwitchTurn(CVillager& v, int x, int y, int x1, int x2, int y1, int y2) {
    Walk(v, x, y, kWalkSpeed);
    // Two clicks a round give four; the one after the run back makes five per turn.
    for (int i = 0; i < 2; ++i) {
        Sound(v, eSound_ButtonSwitch);
        Idle12(v, ePose_PointNW);
        Sound(v, eSound_ButtonSwitch);
        Anim(v, Seconds(1, 2), "GettingNW", kSlow);
    }
    v.Plan.AddDisturbAdults();
    Sound(v, eSound_Giggles);
    // The box is given as an x range and then a y range, not as two corners: one caller passes
    // 1241 to 1264, then 1444 to 1465.
    WalkBox(v, x1, x2, y1, y2, kWalkSpeed);
    Sound(v, eSound_Giggles);
    // Back to the same point as at the start, so the last click happens at the switch again.
    Walk(v, x, y, kWalkSpeed);
    Anim(v, Seconds(1, 2), "GettingNW", kSlow);
    Sound(v, eSound_ButtonSwitch);
    Anim(v, Seconds(1, 2), "GettingNW", kSlow);
}

}  // namespace

void KidPlayTrain(CVillager& v) {
    SetCaption(v, eString_KidPlayTrain);
    Walk(v, 1365, 1388, kWalkSpeed);
    Sound(v, eSound_Ohkid9);
    Hops(v, 4, 10);
    static const int kCorners[12][2] = {{1372, 1385}, {1486, 1306}, {1340, 1183}, {1123, 1299},
                                        {1256, 1454}, {1158, 1499}, {891, 1262},  {977, 1180},
                                        {1246, 1011}, {1103, 886},  {998, 758},   {1132, 666}};
    for (int i = 0; i < 12; ++i) {
        const int x = kCorners[i][0], y = kCorners[i][1];
        // Each table entry is the low corner of a small box: the first one, 1372 and 1385, gives x
        // 1372 to 1383 and y 1385 to 1396.
        WalkBox(v, x, x + 11, y, y + 11, kWalkSpeed);
        // True for i = 2, 5, 8 and 11, so there are four giggles, the last at the final stop.
        if (i % 3 == 2) Sound(v, eSound_Giggles);
    }
    Hops(v, 4, 10);
    v.Plan.AddEnergyDown(5);
    // The calls above only fill the plan; StartStep sets it going, so it has to come last.
    v.Plan.StartStep(v);
}

void SwitchingLightsOnOff(CVillager& v) {
    SetCaption(v, eString_SwitchingLightsOnOff);
    // Drawn once, before the loop, so the bound stays fixed at two or three. The place is drawn
    // anew each turn and can repeat.
    const int turns = Between(2, 3);
    for (int turn = 0; turn < turns; ++turn) {
        switch (qevRandom(3)) {
            case 0:
                // This switch does not use SwitchTurn: the child points north-east after every
                // click, and two clicks follow the run back, which makes six instead of five.
                Walk(v, 1717, 1162, kWalkSpeed);
                for (int i = 0; i < 4; ++i) {
                    Sound(v, eSound_ButtonSwitch);
                    Idle12(v, ePose_PointNE);
                }
                v.Plan.AddDisturbAdults();
                Sound(v, eSound_Giggles);
                WalkBox(v, 1698, 1717, 1168, 1187, kWalkSpeed);  // running off
                Sound(v, eSound_Giggles);
                Walk(v, 1717, 1162, kWalkSpeed);
                Idle12(v, ePose_PointNE);
                Sound(v, eSound_ButtonSwitch);
                Idle12(v, ePose_PointNE);
                Sound(v, eSound_ButtonSwitch);
                Idle12(v, ePose_PointNE);
                break;
            case 1: SwitchTurn(v, 1477, 1288, 1241, 1264, 1444, 1465); break;
            default: SwitchTurn(v, 1205, 1589, 1240, 1273, 1550, 1573); break;
        }
        Sound(v, eSound_Giggles);
    }
    v.Plan.AddEnergyDown(5);
    v.Plan.StartStep(v);
}

void TellStory(CVillager& v) {
    SetCaption(v, eString_TellStory);
    CObjectSpot bed;
    // The result is kept because it decides two things: where the teller stands, and whether the
    // extra gesture further down is queued.
    const bool found = FindBed(v, bed);
    if (found)
        Spot(v, bed.Zone, kWalkSpeed);
    else
        WalkBox(v, 1086, 1097, 1323, 1334, kWalkSpeed);
    Idle12(v, ePose_Choosing);
    Anim(v, 3, "EmbraceE");
    Idle12(v, ePose_Choosing);
    Anim(v, 5, "ReachingSE");
    Idle12(v, ePose_Choosing);
    if (found) {
        Anim(v, 5, "ReachingSW");
        Idle12(v, ePose_Choosing);
    }
    // One of twelve consecutive sound ids, since both ends of the range count.
    Sound(v, Between(52, 63));
    Anim(v, 3, "HeadUpDown");
    Idle12(v, ePose_Choosing);
    Anim(v, 3, "Knocking");
    Idle12(v, ePose_Choosing);
    Anim(v, 3, "Cheer");
    v.Plan.AddEnergyDown(5);
    v.Plan.AddHungerUp(2);
    v.Plan.StartStep(v);
}

void ListenStory(CVillager& v) {
    SetCaption(v, eString_ListenStory);
    CObjectSpot bed;
    const qevPoint feet = v.GetFeetPosition();
    int x = 0, y = 0;
    bool found = false;
    // The two searches are written out instead of calling FindBed because the listening point is
    // worked out differently for each kind of bed.
    if (CHouseObjects::FindObjectForAction(eZone_ChildBed, feet.x, feet.y, bed, true, 0)) {
        Walk(v, bed.X, bed.Y, kWalkSpeed);
        // Direction decides the side. With bed.X = 500 the child listens at 465 when it is
        // non-zero and at 535 when it is zero, in both cases 55 less in y than the bed.
        x = bed.Direction != 0 ? bed.X - 35 : bed.X + 35;
        y = bed.Y - 55;
        found = true;
    } else {
        bed = CObjectSpot{};
        if (CHouseObjects::FindObjectForAction(eZone_Bed, feet.x, feet.y, bed, true, 0)) {
            Walk(v, bed.X, bed.Y, kWalkSpeed);
            // The second kind of bed shifts the listener sideways by 0 to 7 more, so the distance
            // from bed.X is 35 to 42. One draw serves whichever side is chosen.
            const int j = Between(0, 7);
            x = bed.Direction != 0 ? bed.X - 35 - j : bed.X + 35 + j;
            y = bed.Y - 55;
            found = true;
        }
    }
    if (found) {
        // A free cell of the 5 x 5 box centred on the listening point.
        v.Plan.AddWalkNear(x - 2, y - 2, 5, 5, kWalkSpeed, 0, true);
        v.Plan.AddIdle(30, qevRandom(100) >= 50 ? ePose_SitNW : ePose_SitNE);
    } else {
        // With no bed of either kind the child sits in a fixed area for the same 30 seconds, and
        // always faces one way.
        WalkBox(v, 1111, 1168, 1340, 1393, kWalkSpeed);
        v.Plan.AddIdle(30, ePose_SitNW);
    }
    v.Plan.AddEnergyDown(3);
    v.Plan.AddMoodUp(3);
    v.Plan.StartStep(v);
}

void Tickeling(CVillager& v) {
    SetCaption(v, eString_Tickeling);
    Anim(v, 3, qevRandom(2) == 0 ? "ReachingSE" : "ReachingSW");
    v.Plan.StartStep(v);
}

void BeingTickeled(CVillager& v) {
    SetCaption(v, eString_BeingTickeled);
    // Two giggles with one hop each, then a last giggle followed by two hops with the lower value.
    for (int i = 0; i < 2; ++i) {
        Sound(v, eSound_Giggles);
        v.Plan.AddHop(15);
    }
    Sound(v, eSound_Giggles);
    v.Plan.AddHop(5);
    v.Plan.AddHop(5);
    v.Plan.StartStep(v);
}

void GiggleParty(CVillager& v) {
    SetCaption(v, eString_GiggleParty);
    for (const int room : {eItem_Bedroom1, eItem_Bedroom2}) {
        // Skips the whole room if it is not owned. WalkToRoomIfOwned alone would not be enough,
        // because the sounds, dances and hops would still be queued. With neither bedroom owned,
        // an empty plan is started.
        if (!CInventory::Has(room)) continue;
        // Read side by side with hops: round i plays giggles[i] and ends with hops[i].
        const int giggles[4] = {eSound_ChildGiggle2, kChildrenGiggle, eSound_ChildGiggle2, kChildrenGiggleMore};
        const int hops[4] = {15, 15, 5, 5};
        for (int i = 0; i < 4; ++i) {
            WalkToRoomIfOwned(v, room);
            Sound(v, giggles[i]);
            v.Plan.AddDance(Seconds(4, 8));
            v.Plan.AddHop(hops[i]);
        }
        WalkToRoomIfOwned(v, room);
    }
    v.Plan.StartStep(v);
}

void Spaz(CVillager& v) {
    SetCaption(v, eString_Spaz);
    // The draw ignores ownership. For a room that is not owned the walk is left out, and the dance
    // takes place wherever the child already is.
    const ExpansionRoom& room = Expansion(qevRandom(kExpansionRooms));
    WalkToRoomIfOwned(v, room.item);
    if (qevRandom(100) >= 50)
        v.Plan.AddDisco(Seconds(12, 25));
    else
        v.Plan.AddDoTheMonkey(Seconds(12, 25));
    v.Plan.AddEnergyDown(1);
    v.Plan.StartStep(v);
}

}  // namespace Behavior
