// An expecting mother already acts the parent: shows the baby the garden and the toys,
// changes diapers and cuddles. And a sick villager looks for a sink to feel better at.
#include "behaviors/ActivitySlotIds.h"
#include "behaviors/BehaviorScripts.h"
#include "behaviors/playgarden/PlayGardenScripts.h"
#include "behaviors/playgarden/PlayGardenSupport.h"
#include "core/CInventory.h"
#include "core/eSound.h"
#include "core/eStoreItem.h"
#include "core/eStringId.h"
#include "core/theGameState.h"
#include "villagers/ePoseKind.h"
#include "world/CEnvironment.h"
#include "world/eHouseZone.h"

namespace Behavior {

using namespace PlayGarden;

namespace {

// Limits only the search for a seat in ChangingDiapers. The search for a bed there is made without
// a radius.
constexpr int kSeatRadius = 500;

// These are indexes into the game state's ActivitySlots. Each belongs with one sink's zone and one
// house state, and NotFeelWellAtSink passes the three together.
constexpr int kSinkASlot = 35;
constexpr int kSinkBSlot = 36;

}  // namespace

// Picks one of four places outdoors and points out two things there, standing still before each.
// Every choice has its own walk, so the pointing directions belong to the place and should be
// changed along with it.
void ShowingBabyGarden(CVillager& v) {
    SetCaption(v, eString_ShowingBabyGarden);
    switch (qevRandom(4)) {
        case 0:
            WalkToBox(v, 167, 40, 310, 40);
            v.Plan.AddIdle(5, ePose_Stand);
            v.Plan.AddIdle(Seconds(2, 1), ePose_PointNW);
            v.Plan.AddIdle(5, ePose_Stand);
            v.Plan.AddIdle(Seconds(2, 1), ePose_PointNE);
            break;
        case 1:
            WalkToBox(v, 1448, 45, 174, 45);
            v.Plan.AddIdle(5, ePose_Stand);
            v.Plan.AddIdle(Seconds(2, 1), ePose_PointNW);
            v.Plan.AddIdle(5, ePose_Stand);
            v.Plan.AddIdle(Seconds(2, 1), ePose_PointNE);
            break;
        case 2:
            WalkToBox(v, 1539, 45, 586, 45);
            v.Plan.AddIdle(4, ePose_Stand);
            v.Plan.AddIdle(Seconds(2, 1), ePose_PointNW);
            v.Plan.AddIdle(3, ePose_Stand);
            v.Plan.AddIdle(Seconds(2, 1), ePose_PointNE);
            break;
        default:
            WalkToBox(v, 1197, 50, 1848, 50);
            v.Plan.AddIdle(3, ePose_Stand);
            v.Plan.AddIdle(Seconds(2, 1), ePose_PointSE);
            v.Plan.AddIdle(4, ePose_Stand);
            v.Plan.AddIdle(Seconds(2, 1), ePose_PointSW);
            break;
    }
    v.Plan.AddMoodUp(2);
    v.Plan.StartStep(v);
}

void ShowingBabyToys(CVillager& v) {
    CObjectSpot toy;
    if (!FindForAction(v, eZone_Toys, true, toy)) return;
    SetCaption(v, eString_ShowingBabyToys);
    // Goes to the coordinates of the toy that was found, so that the pointing or sitting that
    // follows happens at that toy.
    Walk(v, toy.X, toy.Y);
    if (Chance(50)) {
        v.Plan.AddIdle(5, ePose_Stand);
        v.Plan.AddIdle(Seconds(2, 1), ePose_PointSE);
        v.Plan.AddIdle(5, ePose_Stand);
        v.Plan.AddIdle(Seconds(2, 1), ePose_PointSE);
    } else {
        v.Plan.AddIdle(Seconds(6, 4), ePose_Sit);
    }
    v.Plan.AddMoodUp(2);
    v.Plan.StartStep(v);
}

// Tries a bed, then a seat within kSeatRadius, and otherwise uses a bathroom. There is always a
// place to fall back on, so the caption can be set before searching. All three ways meet again at
// the kitchen garbage.
void ChangingDiapers(CVillager& v) {
    SetCaption(v, eString_ChangingDiapers);
    CObjectSpot place;
    bool found = FindForAction(v, eZone_Bed, true, place);
    if (!found) found = FindForAction(v, eZone_Seat, true, place, kSeatRadius);
    if (found) {
        Walk(v, place.X, place.Y);
        v.Plan.AddWork(Seconds(5, 4));
        Sound(v, eSound_Babygurgle2);
        // The pose follows the way the place faces: direction 1 points northwest, anything else
        // northeast.
        v.Plan.AddIdle(1, place.Direction == 1 ? ePose_PointNW : ePose_PointNE);
        v.Plan.AddWork(Seconds(5, 4));
    } else {
        if (CInventory::Has(eItem_SecondBathroom))
            WalkToBox(v, 1100, 44, 417, 20);
        else
            WalkToBox(v, 779, 66, 1484, 42);
        // Two bends each followed by a gurgle, and the single bend after the loop closes the
        // change without another sound.
        for (int i = 0; i < 2; ++i) {
            SlowAnim(v, Seconds(4, 2), "Bend");
            Sound(v, eSound_Babygurgle2);
        }
        SlowAnim(v, Seconds(4, 2), "Bend");
    }
    WalkToZone(v, eZone_KitchenGarbage);
    Sound(v, eSound_TrashcanLid);
    v.Plan.AddWork(Seconds(2, 2));
    v.Plan.AddHop(4);
    v.Plan.AddIdle(2, ePose_Choosing);
    v.Plan.AddGrimeUp(10);
    // Ends any gurgle or lid sound still playing, so that it does not carry over into whatever the
    // villager does next.
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

// Queues no walk, so the cuddling happens wherever the mother is standing.
void Cuddling(CVillager& v) {
    SetCaption(v, eString_Cuddling);
    v.Plan.AddIdle(2, ePose_Choosing);
    for (int i = 0; i < 2; ++i) {
        // The sound and the embrace are drawn separately in each round, so both rounds may turn
        // out the same. An embrace lasts 4 to 7 seconds.
        Sound(v, qevRandom(2) == 0 ? eSound_Babytalk_01 : eSound_Babygurgle2);
        const char* embrace = qevRandom(2) == 0 ? "EmbraceW" : "EmbraceE";
        SlowAnim(v, Seconds(4, 4), embrace);
    }
    v.Plan.AddEnergyUp(5);
    v.Plan.AddMoodUp(7);
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

namespace {

// A sink of the first bathroom, held from now until the release step.
void FeelUnwellAtSink(CVillager& v, int slot, int zone, int houseState) {
    // The slot is taken right away, while the plan is still being built, and not on arrival.
    // Otherwise a second villager could choose the same sink during the slow walk. The caller must
    // have checked that the slot is free, since this line overwrites it.
    theGameState::GetInstance()->ActivitySlots[slot] = v.SlotIndex;
    WalkToZone(v, eZone_BathroomDoor, kSlowSpeed);
    WalkToZone(v, zone, kSlowSpeed);
    v.Plan.AddHouseStateOn(houseState);
    v.Plan.AddWork(Seconds(3, 3));
    WalkToZone(v, eZone_BathroomDoor, kSlowSpeed);
    // Queued after the walk back to the door, so the sink stays taken until the villager is out of
    // the way.
    v.Plan.AddReleaseSlots();
    v.Plan.AddHouseStateOff(houseState);
    v.Plan.StartStep(v);
}

}  // namespace

// Takes the first sink if it is free, then the second, and goes to the kitchen only when both are
// taken. The kitchen branch writes no slot and so queues no release.
void NotFeelWellAtSink(CVillager& v) {
    SetCaption(v, eSayNotFeelWell);
    const int32_t* slots = theGameState::GetInstance()->ActivitySlots;
    if (slots[kSinkASlot] == kActivitySlotFree) {
        FeelUnwellAtSink(v, kSinkASlot, eZone_BathroomSink1, eHouseStateSlot_BathSinkA);
    } else if (slots[kSinkBSlot] != kActivitySlotFree) {
        // Both sinks are in use: the kitchen tap has to do, and holds no place.
        WalkToZone(v, eZone_KitchenSink, kSlowSpeed);
        // The tap is switched on and off around the 5 to 12 seconds of work. The two steps must
        // name the same state, or the tap would be left running.
        v.Plan.AddHouseStateOn(eHouseStateSlot_KitchenTap);
        v.Plan.AddWork(Seconds(8, 5));
        v.Plan.AddHouseStateOff(eHouseStateSlot_KitchenTap);
        v.Plan.StartStep(v);
    } else {
        FeelUnwellAtSink(v, kSinkBSlot, eZone_BathroomSink2, eHouseStateSlot_BathSinkB);
    }
}

}  // namespace Behavior
