// Everyday chores that use the placed furniture (laundry, dusting, clearing the table) and
// the two ways a villager shows it is unwell (depressed, very sick). Brushing teeth belongs
// with them and lives with the shared scripts.
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/yardchores/YardChoresSupport.h"
#include "core/CInventory.h"
#include "core/eSound.h"
#include "core/eStoreItem.h"
#include "core/strings/eStringsYardChores.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eBehavior.h"
#include "villagers/ePoseKind.h"
#include "world/CHouseObjects.h"
#include "world/eHouseZone.h"

namespace Behavior {

namespace {

using namespace YardChores;

constexpr int kLaundryProp = 5;
constexpr int kDryerProp = 2;
constexpr int kDusterProp = 42;
constexpr int kDishesProp = 64;

}  // namespace

// All the searches are made before anything is queued, because their results decide which legs the
// plan gets. Only the washer is required; a missing pile, bed or dryer just drops its own leg.
void DoingLaundry(CVillager& v) {
    // Where laundry lies (a random one among the candidates), the washer, the dryer and
    // the beds of both kinds.
    CObjectSpot pile, washer, dryer, bed, childBed;
    const bool hasPile = FindForAction(v, eZone_TowelRail, false, pile, 0);
    const bool hasWasher = FindForAction(v, eZone_Washer, true, washer, 0);
    const bool hasDryer = FindForAction(v, eZone_Dryer, true, dryer, 0);
    const bool hasBed = FindForAction(v, eZone_Bed, true, bed, 0);
    const bool hasChildBed = FindForAction(v, eZone_ChildBed, true, childBed, 0);
    // Tested before the caption is set, so a villager without a washer gives up with an emptied
    // plan and no laundry caption.
    if (!hasWasher) {
        v.Plan.Clear(v, false);
        return;
    }
    SetCaption(v, eString_DoingLaundry);

    // One collecting leg. The spot pointers refer to the local variables above, which is fine
    // because the array is used up before the function returns.
    struct Pickup {
        bool found;
        const CObjectSpot* spot;
        bool dropFirst;
    };
    const Pickup pickups[3] = {{hasPile, &pile, false}, {hasBed, &bed, true}, {hasChildBed, &childBed, true}};
    for (const Pickup& p : pickups) {
        if (!p.found) continue;
        Walk(v, p.spot->X, p.spot->Y, kWalkSpeed);
        // Set for the two bed legs, where laundry from an earlier leg may still be carried. The
        // pile comes first, so it has nothing to put down.
        if (p.dropFirst) v.Plan.AddClearProp();
        v.Plan.AddIdle(2, PointAt(*p.spot));
        v.Plan.AddBend(1, 0);
        v.Plan.AddWork(3);
        // The prop stays on after the last leg and is cleared only at the washer, so the laundry
        // is carried all the way there.
        v.Plan.AddSetProp(kLaundryProp);
    }

    Walk(v, washer.X, washer.Y, kWalkSpeed);
    v.Plan.AddWork(2);
    v.Plan.AddClearProp();
    v.Plan.AddIdle(Secs(qevRandom(2), 2), PointAt(washer));
    Sound(v, eSound_ButtonSwitch);
    v.Plan.AddIdle(Secs(qevRandom(2), 2), PointAt(washer));
    Sound(v, eSound_ButtonSwitch);
    v.Plan.AddWork(3);
    // The washer is named by the serial of the spot found above, so the matching AddObjectOff
    // further down switches off the same machine. Keep the two paired: no path leaves the function
    // between them.
    v.Plan.AddObjectOn(washer.Serial, 1);
    Sound(v, eSound_Laundry);
    v.Plan.AddWork(Secs(qevRandom(3), 3));
    v.Plan.AddIdle(Secs(qevRandom(5), 5), ePose_Stand);
    v.Plan.AddObjectOff(washer.Serial);

    // Without a dryer the plan goes straight from the washer to the changes in energy, grime and
    // mood.
    if (hasDryer) {
        AnimIfKnown(v, Secs(qevRandom(4), 2), "Bend", kSlow);
        // Carried from the washer to the dryer and cleared there once the second load of sound has
        // been queued.
        v.Plan.AddSetProp(kDryerProp);
        Walk(v, dryer.X, dryer.Y, kWalkSpeed);
        AnimIfKnown(v, Secs(qevRandom(4), 2), "Bend", kSlow);
        for (int press = 0; press < 2; ++press) {
            v.Plan.AddIdle(Secs(qevRandom(2), 2), PointAt(dryer));
            Sound(v, eSound_ButtonSwitch);
        }
        v.Plan.AddWork(3);
        Sound(v, eSound_Laundry);
        v.Plan.AddClearProp();
        v.Plan.AddIdle(Secs(qevRandom(5), 5), ePose_Stand);
        v.Plan.AddWork(Secs(qevRandom(3), 3));
    }

    // These changes are queued as steps behind the chore rather than applied while the plan is
    // being built.
    v.Plan.AddEnergyDown(3);
    v.Plan.AddGrimeUp(5);
    v.Plan.AddMoodUp(2);
    v.Plan.StartStep(v);
}

void DustingFurniture(CVillager& v) {
    SetCaption(v, eString_DustingFurniture);
    WalkToZone(v, eZone_CleaningSupplies, kWalkSpeed);
    v.Plan.AddWork(3);
    v.Plan.AddSetProp(kDusterProp);
    WalkToZone(v, eZone_Finds, kWalkSpeed);
    Sound(v, eSound_Sweeping);
    AnimIfKnown(v, Secs(qevRandom(2), 2), "SwingArm", kOwnSpeed);

    // The places to dust: seats and the other furniture, each when one is placed.
    struct Search {
        int zone;
        int radius;
    };
    constexpr Search kSearches[4] = {
        {eZone_Seat, 3000}, {eZone_Wardrobe, 0}, {eZone_Magazines, 3000}, {eZone_CocktailBar, 0}};
    // Has room for every search to succeed, but only the first count entries are filled. If just a
    // seat and a cocktail bar are placed, it holds those two zones, count is 2 and qevRandom(2)
    // picks between them.
    int places[4];
    int count = 0;
    for (const Search& s : kSearches) {
        CObjectSpot spot;
        // Only the zone is kept. The spot found merely proves that such furniture is placed, since
        // the stops below walk by zone.
        if (FindForAction(v, s.zone, true, spot, s.radius)) places[count++] = s.zone;
    }
    // With nothing found there is no entry to draw, so the dusting ends after the stretch already
    // queued above.
    if (count > 0) {
        for (int stop = 0; stop < 3; ++stop) {
            // Drawn anew for each stop, so there are three stops even when one kind of furniture
            // was found, and a zone may come up more than once.
            const int zone = places[qevRandom(count)];
            WalkToZone(v, zone, kWalkSpeed);
            Sound(v, eSound_Sweeping);
            AnimIfKnown(v, Secs(qevRandom(5), 4), "SwingArm", kOwnSpeed);
        }
    }
    v.Plan.AddClearProp();
    v.Plan.StartStep(v);
}

void CleaningUpMeal(CVillager& v) {
    // Checked while the plan is built and before the caption is set, so a refused clean-up leaves
    // no caption behind.
    if (g_VillagerManager.FirstDoing(eBehavior_PreparingMeal) != nullptr) {
        // The cook is still at work: nothing to clear yet.
        v.Plan.Clear(v, false);
        return;
    }
    SetCaption(v, eString_CleaningUpMeal);
    for (int trip = 0; trip < 3; ++trip) {
        WalkToZone(v, eZone_DiningTable, kWalkSpeed);
        v.Plan.AddIdle(Secs(qevRandom(2), 1), ePose_PointNW);
        v.Plan.AddIdle(Secs(qevRandom(2), 1), ePose_PointNE);
        // The last trip clears the meal off the table.
        if (trip == 2) v.Plan.AddHouseStateOff(34);
        // Set at the table and cleared at the sink within the same trip, so the villager walks
        // back for the next load without it.
        v.Plan.AddSetProp(kDishesProp);
        WalkToZone(v, eZone_KitchenSink, kWalkSpeed);
        Sound(v, eSound_Dishes);
        v.Plan.AddClearProp();
        v.Plan.AddHouseStateOn(48);
    }
    v.Plan.AddMoodUp(1);
    v.Plan.AddEnergyDown(2);
    v.Plan.AddGrimeUp(4);
    v.Plan.StartStep(v);
}

void FeelingDepressed(CVillager& v) {
    // Used only when the renovation is owned. It splits three ways: 0 to 32 sits at the first
    // place, 33 to 65 at the last one, and 66 to 99 makes the round of the kitchen.
    const int where = qevRandom(100);
    SetCaption(v, eString_FeelingDepressed);
    // Without the renovation the villager goes to one of two fixed points at even odds and the
    // function ends here, so neither the knock nor the three-way choice below applies.
    if (!CInventory::Has(eItem_WestRoomRenovation)) {
        if (qevRandom(100) >= 50) {
            Walk(v, 1663, 926, kSlowSpeed);
            v.Plan.AddPose(Secs(qevRandom(20), 30), ePose_Stand, 3, 3);
        } else {
            Walk(v, 976, 1349, kSlowSpeed);
            AnimIfKnown(v, Secs(qevRandom(8), 4), "SitSHeadDown", kSlow);
        }
        v.Plan.StartStep(v);
        return;
    }
    if (qevRandom(100) < 15) {
        Sound(v, eSound_Knocking);
        AnimIfKnown(v, 3, "Knocking", 0.2f);
    }
    if (where < 33) {
        Near(v, 724, 475, 68, 52, kSlowSpeed);
        v.Plan.AddPoseWithHead(Secs(qevRandom(20), 30), ePose_Sit, 11);
    } else if (where >= 66) {
        // The kitchen round passes sink, fridge, counter and table in turn. The house states are
        // queued after the walk to their place, so they change once the villager has got there.
        WalkToZone(v, eZone_KitchenSink, kSlowSpeed);
        v.Plan.AddHouseStateOn(16);
        v.Plan.AddWork(3);
        WalkToZone(v, eZone_Fridge, kSlowSpeed);
        v.Plan.AddHouseStateOn(3);
        v.Plan.AddIdle(Secs(qevRandom(3), 3), ePose_Stand);
        WalkToZone(v, eZone_WorkCounter, kSlowSpeed);
        v.Plan.AddPoseShakeHead(3, ePose_Stand);
        WalkToZone(v, eZone_DiningTable, kSlowSpeed);
        v.Plan.AddPoseWithHead(Secs(qevRandom(20), 20), ePose_Stand, 11);
    } else {
        Walk(v, 1370, 1489, kSlowSpeed);
        v.Plan.AddPoseWithHead(Secs(qevRandom(20), 30), ePose_Sit, 11);
    }
    v.Plan.StartStep(v);
}

void FeelingVerySick(CVillager& v) {
    SetCaption(v, eString_FeelingVerySick);
    const int whine = IsFemale(v) ? eSound_FemaleWhiney : eSound_MaleWhiney_01;
    Sound(v, whine);
    CObjectSpot bed;
    const bool hasBed = CHouseObjects::FindObjectForVillager(eZone_Bed, v.SlotIndex, bed, true, 0, false);
    // With no bed the villager settles at one of three fixed points and the plan ends there; the
    // code below can rely on bed being filled in.
    if (!hasBed) {
        static const qevPoint kRestingPlaces[3] = {{800, 1426}, {676, 1494}, {1016, 1503}};
        const qevPoint& p = kRestingPlaces[qevRandom(3)];
        Walk(v, p.x, p.y, kSlowSpeed);
        Sound(v, whine);
        AnimIfKnown(v, Secs(qevRandom(50), 50), "ScaredSitting", kOwnSpeed);
        v.Plan.StartStep(v);
        return;
    }
    Walk(v, bed.X, bed.Y, kSlowSpeed);
    Sound(v, whine);
    AnimIfKnown(v, 3, "Sigh", kSlow);
    // Picks both the lying pose and the sleep animation, so the two face the same way: direction 1
    // gives ePose_LieSW with UnrestfulSleepW, any other gives ePose_Lie with UnrestfulSleepE.
    const bool turned = bed.Direction == 1;
    v.Plan.AddIdle(Secs(qevRandom(8), 5), turned ? ePose_LieSW : ePose_Lie);
    AnimIfKnown(v, Secs(qevRandom(100), 100), turned ? "UnrestfulSleepW" : "UnrestfulSleepE", kSlow);
    // This last walk goes by zone, not to the coordinates of the bed found above.
    WalkToZone(v, eZone_Bed, kSlowSpeed);
    v.Plan.StartStep(v);
}

}  // namespace Behavior
