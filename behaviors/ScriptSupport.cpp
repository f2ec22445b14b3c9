#include "behaviors/ScriptSupport.h"

#include "behaviors/ActivitySlotIds.h"
#include "core/CInventory.h"
#include "core/CTextResources.h"
#include "core/eSound.h"
#include "core/eStoreItem.h"
#include "core/eStringId.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"
#include "world/CHouseObjects.h"
#include "world/eHouseZone.h"

static_assert(theGameState::kActivitySlots == eActivitySlot_NumberOf, "51 activity slots");

namespace Behavior {

bool IsFemale(const CVillager& v) { return v.Identity.Gender == eGender_Female; }

int NonNegativeMod(int a, int n) {
    if (n <= 0) return 0;
    const int r = a % n;
    return r < 0 ? r + n : r;
}

void SetCaption(CVillager& v, int stringId) {
    qevStrCopyN(v.ActivityText, CTextResources::GetInstance()->GetString(stringId),
                CVillager::kActivityTextSize - 1);
}

int ChooseFreeSlot(int first, int count, int preferred) {
    const int32_t* slots = theGameState::GetInstance()->ActivitySlots;
    for (int i = 0; i < count; ++i) {
        const int slot = first + NonNegativeMod(preferred + i, count);
        if (slot >= 0 && slot < eActivitySlot_NumberOf && slots[slot] == kActivitySlotFree) return slot;
    }
    return -1;
}

int PreferredAlternative(const CVillager& v, int count) {
    // Computed in 64 bits: a damaged record's NameIndex must not overflow the sum.
    const long long sum = static_cast<long long>(v.Identity.NameIndex) + 10;
    if (count <= 0) return 0;
    const long long r = sum % count;
    return static_cast<int>(r < 0 ? r + count : r);
}

int FirstEmptyStep(const CPlan& plan) {
    for (int i = 0; i < CPlan::kMaxSteps; ++i)
        if (plan.Steps[i].Opcode == ePlanStep_None) return i;
    return CPlan::kMaxSteps;
}

void DropStepsFrom(CPlan& plan, int index) {
    for (int i = index < 0 ? 0 : index; i < CPlan::kMaxSteps; ++i) {
        plan.Steps[i].Opcode = ePlanStep_None;
        plan.Steps[i].Time = 0;
    }
}

bool WalkToZone(CVillager& v, int zone, int speed) {
    const int at = FirstEmptyStep(v.Plan);
    if (v.Plan.AddWalkToSpot(zone, speed, 0, false)) return true;
    // The builder queues a walk to (0, 0) when the zone has no free cell: take it back.
    if (at < CPlan::kMaxSteps && v.Plan.Steps[at].Opcode == ePlanStep_WalkTo) DropStepsFrom(v.Plan, at);
    return false;
}

int RefusalVoice(const CVillager& v) {
    if (IsFemale(v)) return eSound_Femaleno_First + NonNegativeMod(v.Identity.NameIndex, 11);
    return eSound_Maleno_First + NonNegativeMod(v.Identity.NameIndex, 10);
}

namespace {

int Between(int a, int b) { return a + qevRandom(b - a + 1); }
uint32_t Seconds(int a, int b) { return static_cast<uint32_t>(Between(a, b)); }
void PlayOnce(CVillager& v, int soundId) { v.Plan.AddSound(soundId, kSoundVolume, kSoundOnce); }
void OwnSpeedAnim(CVillager& v, uint32_t seconds, const char* name) { v.Plan.AddAnimByName(seconds, name, false, 0.0f); }

// The two computers: activity slot, the zone of the chair, the screen's house state and
// the seated animation.
struct Computer {
    int slot;
    int zone;
    int screen;
    const char* sitting;
};
const Computer kComputers[2] = {
    {eActivitySlot_Computer1, eZone_ComputerChair1, 36, "Sit In Chair NW"},
    {eActivitySlot_Computer2, eZone_ComputerChair2, 37, "Sit In Chair NE"},
};

bool FindNear(const CVillager& v, int zone, int radius, CObjectSpot& spot) {
    spot = CObjectSpot{};
    const qevPoint feet = v.GetFeetPosition();
    return CHouseObjects::FindObjectForAction(zone, feet.x, feet.y, spot, true, radius);
}

// A house expansion of the tour, with its two look-out points.
struct TourRoom {
    int item;
    int px, py, qx, qy;
};
const TourRoom kTourRooms[6] = {
    {eItem_LargeNorthRoom, 599, 1021, 398, 841},
    {eItem_SmallCentralRoom, 883, 779, 829, 578},
    {eItem_Bedroom2, 1201, 643, 1346, 401},
    {eItem_Bedroom1, 1211, 939, 1294, 731},
    {eItem_LargeCentralRoom, 1023, 1121, 981, 916},
    {eItem_WestRoomRenovation, 819, 1267, 570, 1146},
};

}  // namespace

void UseComputerWithCaption(CVillager& v, const int* captionId) {
    const int caption = captionId != nullptr ? *captionId : eString_BrowsingWeb;
    SetCaption(v, caption);
    const int passes = caption == eString_BrowsingWeb ? 10 : 2;

    // Odd (NameIndex + 10) prefers computer A, the others computer B.
    const int preferred = PreferredAlternative(v, 2) == 1 ? 0 : 1;
    int32_t* slots = theGameState::GetInstance()->ActivitySlots;
    int chosen = -1;
    if (slots[kComputers[preferred].slot] == kActivitySlotFree)
        chosen = preferred;
    else if (slots[kComputers[1 - preferred].slot] == kActivitySlotFree)
        chosen = 1 - preferred;
    if (chosen < 0) {
        v.Plan.AddIdle(1, ePose_Wave2);
        v.Plan.AddPoseShakeHead(1, ePose_Stand);
        v.Plan.AddStopSounds();
        v.Plan.AddReleaseSlots();
        v.Plan.StartStep(v);
        return;
    }
    const Computer& pc = kComputers[chosen];
    slots[pc.slot] = v.SlotIndex;

    WalkToZone(v, pc.zone, kWalkSpeed);
    v.Plan.AddHouseStateOn(pc.screen);
    PlayOnce(v, qevRandom(2) == 0 ? eSound_Typing1 : eSound_Typing2);
    for (int pass = 1; pass <= passes; ++pass) {
        const float speed = static_cast<float>(Between(10, 39)) / 1000.0f;
        if (pass == 2 && caption == eString_ReadingEmail) {
            v.Plan.AddAnimCheckMail(4, pc.sitting, false, speed);
        } else if (pass == 2 && caption == eString_SendingEmail) {
            v.Plan.AddAnimSendMail(4, pc.sitting, false, speed);
        } else {
            const uint32_t seconds = Seconds(2, 5);
            v.Plan.AddAnimByName(seconds, pc.sitting, false, speed);
        }
    }
    v.Plan.AddHouseStateOff(pc.screen);
    v.Plan.AddStopSounds();
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

void QueueDustingTour(CVillager& v) {
    constexpr int kDuster = 63;
    bool dusted = false;

    // The end of most opening wipes.
    auto wipeEnd = [&v] {
        OwnSpeedAnim(v, Seconds(4, 7), "SwingArm");
        v.Plan.AddWork(3);
        OwnSpeedAnim(v, Seconds(4, 7), "Sweeping");
        v.Plan.AddClearProp();
    };

    const int variant = qevRandom(7);
    if (variant < 6) {
        // The duster comes out of the drawer first.
        WalkToZone(v, eZone_KitchenSink, kWalkSpeed);
        PlayOnce(v, eSound_DrawerClose);
        OwnSpeedAnim(v, Seconds(1, 2), "Bend");
        v.Plan.AddSetProp(kDuster);
    }
    switch (variant) {
    case 0:
    case 1:
    case 2: {
        static const int kZones[3] = {eZone_DiningTable, eZone_CounterEast, eZone_CounterWest};
        WalkToZone(v, kZones[variant], kWalkSpeed);
        PlayOnce(v, eSound_Sweeping);
        wipeEnd();
        break;
    }
    case 3:
        WalkToZone(v, eZone_Papers1, kWalkSpeed);
        PlayOnce(v, eSound_Sweeping);
        v.Plan.AddWork(3);
        OwnSpeedAnim(v, Seconds(4, 7), "SwingArm");
        v.Plan.AddWork(3);
        OwnSpeedAnim(v, Seconds(2, 3), "Bend");
        v.Plan.AddClearProp();
        break;
    case 4:
        WalkToZone(v, eZone_Finds, kWalkSpeed);
        v.Plan.AddWork(3);
        for (int i = 0; i < 4; ++i) {
            PlayOnce(v, eSound_Sweeping);
            OwnSpeedAnim(v, Seconds(2, 3), "SwingArm");
        }
        v.Plan.AddClearProp();
        break;
    case 5:
        WalkToZone(v, eZone_RecipeShelf, kWalkSpeed);
        PlayOnce(v, eSound_Sweeping);
        v.Plan.AddWork(3);
        OwnSpeedAnim(v, Seconds(2, 3), "SwingArm");
        PlayOnce(v, eSound_Sweeping);
        v.Plan.AddWork(3);
        wipeEnd();
        break;
    default: {
        CObjectSpot shelf;
        if (FindNear(v, eZone_Magazines, 0, shelf)) {
            v.Plan.AddWalkTo(shelf.X, shelf.Y, kWalkSpeed, 0);
            v.Plan.AddSetProp(kDuster);
            for (int i = 0; i < 2; ++i) {
                PlayOnce(v, eSound_Sweeping);
                OwnSpeedAnim(v, Seconds(2, 3), "SwingArm");
            }
            v.Plan.AddWork(3);
            v.Plan.AddClearProp();
            dusted = true;
        }
        break;
    }
    }

    for (const TourRoom& room : kTourRooms) {
        if (!CInventory::Has(room.item)) continue;
        const bool north = room.item == eItem_LargeNorthRoom;
        v.Plan.AddWalkTo(room.px, room.py, kWalkSpeed, 0);
        v.Plan.AddPoseWithHead(2, ePose_Stand, 0);
        v.Plan.AddWalkTo(room.qx, room.qy, kWalkSpeed, 0);
        if (north || room.item == eItem_SmallCentralRoom)
            v.Plan.AddPoseWithHead(2, ePose_Stand, 5);
        else
            OwnSpeedAnim(v, Seconds(3, 5), "HeadUpDown");

        const char* wipe = north ? "SwingArm" : "Sweeping";
        auto dust = [&](const CObjectSpot& at) {
            v.Plan.AddWalkTo(at.X, at.Y, kWalkSpeed, 0);
            PlayOnce(v, eSound_Sweeping);
            OwnSpeedAnim(v, Seconds(4, 7), wipe);
            v.Plan.AddWork(3);
            dusted = true;
        };
        CObjectSpot seat;
        if (FindNear(v, eZone_Seat, 500, seat)) dust(seat);
        CObjectSpot shelf;
        if (FindNear(v, eZone_Magazines, north ? 600 : 500, shelf))
            dust(shelf);
        else if (!dusted)
            v.Plan.AddWalkTo(room.px, room.py, kWalkSpeed, 0);
        OwnSpeedAnim(v, Seconds(3, 5), "HeadUpOpenEW");
    }
}

}  // namespace Behavior

int RandomDishProp(const CVillager& v) {
    // Category 0 is always allowed; 1 needs food group 2, 2 group 1 and 3 group 3.
    static const int kGroupOfCategory[4] = {-1, 2, 1, 3};
    static const int kDishes0[5] = {10, 31, 65, 66, 67};
    static const int kDishes1[3] = {68, 69, 70};
    static const int kDishes2[6] = {8, 9, 77, 71, 72, 73};
    static const int kDishes3[6] = {13, 74, 14, 75, 76, -1};  // the sixth outcome puts the prop down
    // A real generator finds an allowed category long before this; a scripted one that
    // never does would otherwise hang here.
    constexpr int kMaxDraws = 64;

    int category = 0;
    bool allowed = false;
    for (int draw = 0; draw < kMaxDraws && !allowed; ++draw) {
        category = qevRandom(4);
        const int group = kGroupOfCategory[category];
        allowed = group < 0 || v.Stats.FoodGroups[group] != 0;
    }
    if (!allowed) category = 0;

    switch (category) {
    case 1: return kDishes1[qevRandom(3)];
    case 2: return kDishes2[qevRandom(6)];
    case 3: return kDishes3[qevRandom(6)];
    default: return kDishes0[qevRandom(5)];
    }
}
