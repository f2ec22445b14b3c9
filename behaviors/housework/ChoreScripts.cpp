// The housework adults do on their own: organizing a closet, making the beds, looking for
// laundry, vacuuming the living room and cleaning the floor. None of them holds a place.
#include "behaviors/BehaviorScripts.h"
#include "behaviors/housework/HouseworkSupport.h"
#include "core/CInventory.h"
#include "core/eSound.h"
#include "core/eStoreItem.h"
#include "core/eStringId.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"
#include "world/eHouseZone.h"

namespace Behavior {

using namespace Housework;

namespace {

constexpr int kClothesProp = 1;
constexpr int kVacuumProp = 46;
constexpr int kScrubBrushProp = 51;

// How far from a bed's spot a villager stands to tuck it in.
constexpr int kBedFront = 30;
constexpr int kBedLength = 95;

void Drawer(CVillager& v) { v.Plan.AddSound(eSound_DrawerClose, kSoundVolume, kSoundOnce); }

// Work a little when qevRandom(100) is 50 or more, else bend for a second.
void WorkOrBend(CVillager& v) {
    if (qevRandom(100) >= 50)
        v.Plan.AddWork(Seconds(3, 2));
    else
        v.Plan.AddBend(1, 0);
}

// Bend a little longer when qevRandom(100) is 50 or more, else for a second.
void LongOrShortBend(CVillager& v) {
    if (qevRandom(100) >= 50)
        v.Plan.AddBend(Seconds(3, 2), 0);
    else
        v.Plan.AddBend(1, 0);
}

// A walk to (x + r + dx, y + r + dy), each r its own qevRandom(10), x's first.
void WalkNearBed(CVillager& v, int x, int y, int xSign, int dx, int dy) {
    const int rx = qevRandom(10);
    const int ry = qevRandom(10);
    Walk(v, x + xSign * (rx + dx), y + ry + dy);
}

void VacuumSound(CVillager& v) { v.Plan.AddSound(eSound_Blender, kSoundVolume, kSoundOnce); }

void SpraySound(CVillager& v) { v.Plan.AddSound(eSound_SpraySound_01, kSoundVolume, kSoundOnce); }

void Scrub(CVillager& v) {
    SpraySound(v);
    v.Plan.AddIdle(1, ePose_PointNW);
    SpraySound(v);
    v.Plan.AddIdle(1, ePose_PointNE);
    v.Plan.AddAnimByName(Seconds(6, 4), "Scrub", false, 0.02f);
    v.Plan.AddIdle(2, ePose_Bend);
    v.Plan.AddClearProp();
}

// The rooms of the cleaning-the-floor draw: the store item of the room and its scrub point.
struct ScrubRoom {
    int item;
    int x, y;
};
constexpr ScrubRoom kScrubRooms[7] = {
    {eItem_LargeNorthRoom, 504, 907},   {eItem_WestRoomRenovation, 597, 1286}, {eItem_WestAuxiliaryRoom, 615, 1691},
    {eItem_SmallCentralRoom, 883, 632}, {eItem_LargeCentralRoom, 932, 1042},   {eItem_Bedroom1, 1335, 845},
    {eItem_Bedroom2, 1294, 510},
};

// The kitchen-floor points by qevRandom(7); the seventh case is the first point again.
constexpr int kKitchenFloor[7][2] = {{1174, 1350}, {832, 1502},  {1254, 1450}, {879, 1240},
                                     {1655, 1050}, {1271, 1667}, {1174, 1350}};

}  // namespace

void OrganizingCloset(CVillager& v) {
    SetCaption(v, eString_OrganizingCloset);
    CObjectSpot closet;
    if (FindForAction(v, eZone_Wardrobe, true, closet)) {
        WalkToZone(v, eZone_Wardrobe);
        if (closet.Direction == 0) {
            v.Plan.AddIdle(2, ePose_PointNW);
            v.Plan.AddWork(3);
            Drawer(v);
            v.Plan.AddIdle(3, ePose_Bend);
            v.Plan.AddWork(Seconds(3, 2));
            Drawer(v);
            v.Plan.AddSetProp(kClothesProp);
            v.Plan.AddIdle(2, ePose_PointNW);
            v.Plan.AddWork(3);
            Drawer(v);
        } else {
            v.Plan.AddIdle(2, ePose_PointNE);
            v.Plan.AddBend(1, 0);
            v.Plan.AddWork(3);
            Drawer(v);
            v.Plan.AddIdle(3, ePose_Bend);
            v.Plan.AddWork(Seconds(3, 2));
            Drawer(v);
            v.Plan.AddSetProp(kClothesProp);
            v.Plan.AddIdle(2, ePose_PointNE);
            v.Plan.AddWork(3);
            Drawer(v);
            v.Plan.AddWork(3);
        }
        v.Plan.AddClearProp();
    }
    v.Plan.AddEnergyDown(3);
    v.Plan.AddMoodUp(10);
    v.Plan.AddGrimeUp(2);
    v.Plan.StartStep(v);
}

void MakingBed(CVillager& v) {
    SetCaption(v, eString_MakingBed);
    CObjectSpot a;
    const bool free = FindForVillager(v, eZone_Bed, false, a);
    if (!free) {
        if (a.Zone != eZone_Bed) {
            v.Plan.Clear(v, false);  // no bed in the house
            return;
        }
        // Every bed is taken: look at one of them and give up.
        Walk(v, a.X, a.Y + kBedFront);
        HmmFemale1Male1(v);
        v.Plan.AddPoseShakeHead(3, ePose_Stand);
        v.Plan.StartStep(v);
        return;
    }

    Walk(v, a.X, a.Y + kBedFront);
    v.Plan.AddAnimByName(Seconds(3, 3), "Sweeping", false, 0.0f);

    // The work goes to the bed nearest to where the villager stands now, which need not be
    // the one walked to first.
    CObjectSpot b;
    FindForAction(v, eZone_Bed, true, b);
    const int s = a.Direction == 0 ? 1 : -1;
    const char* n1 = s == 1 ? "GettingNE" : "GettingNW";
    const char* n2 = s == 1 ? "GettingNW" : "GettingNE";
    const int farX = b.X + kBedLength * s;

    Walk(v, b.X, b.Y);
    v.Plan.AddAnimByName(Seconds(3, 3), n1, false, 0.0f);
    Walk(v, b.X, b.Y);
    v.Plan.AddWork(Seconds(3, 2));
    Walk(v, b.X, b.Y);
    v.Plan.AddAnimByName(Seconds(3, 3), n1, false, 0.0f);
    Walk(v, farX, b.Y);
    v.Plan.AddWork(Seconds(3, 3));
    Walk(v, farX, b.Y);
    v.Plan.AddBend(Seconds(4, 2), 0);
    v.Plan.AddAnimByName(Seconds(3, 3), n2, false, 0.0f);
    Walk(v, farX, b.Y);
    v.Plan.AddWork(Seconds(3, 3));

    v.Plan.AddIdle(Seconds(5, 3), ePose_Choosing);
    v.Plan.AddEnergyDown(3);
    v.Plan.AddMoodUp(10);
    v.Plan.AddGrimeUp(2);
    v.Plan.StartStep(v);
}

void LookingForLaundry(CVillager& v) {
    SetCaption(v, eString_LookingForLaundry);
    for (int search = 0; search < 3; ++search) {
        switch (qevRandom(3)) {
            case 0:
                WalkToZone(v, eZone_Bed);
                v.Plan.AddBend(2, 0);
                WalkToZone(v, eZone_Bed);
                v.Plan.AddBend(3, 0);
                break;
            case 1:
                WalkToZone(v, eZone_ChildBed);
                v.Plan.AddBend(1, 0);
                WalkToZone(v, eZone_ChildBed);
                v.Plan.AddBend(2, 0);
                WalkToZone(v, eZone_ChildBed);
                v.Plan.AddWork(Seconds(3, 2));
                break;
            default:
                WalkToZone(v, eZone_ChildBed);
                v.Plan.AddWork(Seconds(3, 2));
                WalkToZone(v, eZone_ChildBed);
                v.Plan.AddBend(1, 0);
                break;
        }
    }
    if (qevRandom(100) < 50) {
        v.Plan.AddSetProp(kClothesProp);
        WalkToZone(v, eZone_Washer);
        v.Plan.AddClearProp();
    }
    v.Plan.AddEnergyDown(2);
    v.Plan.StartStep(v);
}

void MakingChildrensBeds(CVillager& v) {
    SetCaption(v, eString_MakingChildrensBeds);
    CObjectSpot bed;
    if (!FindForVillager(v, eZone_ChildBed, false, bed)) {
        if (bed.Zone == eZone_ChildBed) {
            // Every children's bed is taken.
            WalkToZone(v, eZone_ChildBed);
            HmmFemale1Male1(v);
        }
        v.Plan.AddPoseShakeHead(4, ePose_Stand);
        v.Plan.StartStep(v);
        return;
    }

    const int x = bed.X, y = bed.Y;
    for (int round = 0; round < 3; ++round) {
        switch (qevRandom(3)) {
            case 0:
                WalkToZone(v, eZone_ChildBed);
                WorkOrBend(v);
                WalkNearBed(v, x, y, +1, 10, 10);
                LongOrShortBend(v);
                WalkNearBed(v, x, y, +1, 10, 10);
                v.Plan.AddBend(1, 0);
                WalkNearBed(v, x, y, -1, 10, 10);
                break;
            case 1:
                WalkNearBed(v, x, y, +1, 10, 45);
                v.Plan.AddWork(Seconds(3, 1));
                WalkToZone(v, eZone_ChildBed);
                WorkOrBend(v);
                WalkNearBed(v, x, y, +1, 10, 45);
                WorkOrBend(v);
                WalkNearBed(v, x, y, -1, 10, 40);
                v.Plan.AddWork(Seconds(3, 1));
                Walk(v, x, y);
                v.Plan.AddWork(Seconds(3, 1));
                WalkToZone(v, eZone_ChildBed);
                v.Plan.AddWork(Seconds(3, 1));
                break;
            default:
                WalkNearBed(v, x, y, +1, 10, 45);
                WorkOrBend(v);
                WalkNearBed(v, x, y, -1, 10, 10);
                LongOrShortBend(v);
                WalkToZone(v, eZone_ChildBed);
                v.Plan.AddWork(Seconds(3, 2));
                break;
        }
    }
    v.Plan.AddEnergyDown(5);
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

void VacuumingLivingroom(CVillager& v) {
    SetCaption(v, eString_VacuumingLivingroom);
    WalkToBox(v, 671, 12, 1019, 12);  // where the vacuum cleaner is kept
    v.Plan.AddWork(Seconds(2, 1));
    v.Plan.AddSetProp(kVacuumProp);
    for (int pass = 0; pass < 3; ++pass) {
        switch (qevRandom(3)) {
            case 0:
                WalkToBox(v, 1395, 76, 718, 36);
                VacuumSound(v);
                v.Plan.AddBend(Seconds(3, 2), 0);
                WalkToBox(v, 1469, 74, 749, 40);
                VacuumSound(v);
                v.Plan.AddBend(Seconds(3, 2), 0);
                break;
            case 1:
                WalkToBox(v, 1423, 24, 684, 12);
                VacuumSound(v);
                v.Plan.AddBend(Seconds(3, 2), 0);
                break;
            default:
                WalkToBox(v, 1731, 24, 795, 26);
                VacuumSound(v);
                v.Plan.AddWork(Seconds(3, 2));
                break;
        }
    }
    v.Plan.AddClearProp();
    v.Plan.AddMoodUp(2);
    v.Plan.AddEnergyDown(6);
    v.Plan.AddGrimeUp(6);
    v.Plan.StartStep(v);
}

void SweepingFloor(CVillager& v) {
    SetCaption(v, eString_SweepingFloor);
    WalkToZone(v, eZone_CleaningSupplies);
    v.Plan.AddWork(Seconds(3, 2));
    v.Plan.AddSetProp(kScrubBrushProp);

    const int* kitchen = kKitchenFloor[qevRandom(7)];
    WalkToBox(v, kitchen[0], 12, kitchen[1], 12);
    Scrub(v);

    // A room of the house, scrubbed only once it is built; otherwise the villager scrubs
    // again where it stands.
    const ScrubRoom& room = kScrubRooms[qevRandom(7)];
    if (CInventory::Has(room.item)) WalkToBox(v, room.x, 12, room.y, 12);
    Scrub(v);

    v.Plan.AddGrimeDown(6);
    v.Plan.AddEnergyDown(5);
    v.Plan.AddMoodUp(2);
    v.Plan.AddClearProp();
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

}  // namespace Behavior
