/*
 * Gives behaviour scripts their common decisions and a few whole plan sequences. Places are shared
 * through the ActivitySlots table of theGameState: a chooser looks for a free entry, a claim
 * writes the villager's SlotIndex there, and a release step in the plan gives it back. Choosing
 * does not claim, so the claim has to follow at once. NameIndex decides preferences and refusal
 * clips, which keeps them the same for a villager from call to call.
 */
#include "behaviors/ScriptSupport.h"

#include "behaviors/ActivitySlotIds.h"
#include "behaviors/ScriptSteps.h"
#include "core/CInventory.h"
#include "core/CPantry.h"
#include "core/CTextResources.h"
#include "core/eSound.h"
#include "core/eStoreItem.h"
#include "core/eStringId.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"
#include "world/CEnvironment.h"
#include "world/CHouseObjects.h"
#include "world/eHouseZone.h"

// The range checks below compare against eActivitySlot_NumberOf but index an array of
// kActivitySlots entries, so the two sizes must agree.
static_assert(theGameState::kActivitySlots == eActivitySlot_NumberOf, "51 activity slots");

namespace Behavior {

using namespace Steps;

bool PantryIsEmpty() { return CPantry::FoodUnits <= kEmptyPantry; }

bool IsFemale(const CVillager& v) { return v.Identity.Gender == eGender_Female; }

bool IsPregnant(const CVillager& v) { return v.Stats.PregnancyStart != 0; }

// The % of C++ keeps the sign of a: -3 % 7 is -3, and adding 7 gives 4. The test on n comes first
// because a modulus by zero is undefined.
int NonNegativeMod(int a, int n) {
    if (n <= 0) return 0;
    const int r = a % n;
    return r < 0 ? r + n : r;
}

void SetCaption(CVillager& v, int stringId) {
    qevStrCopyN(v.ActivityText, CTextResources::GetInstance()->GetString(stringId), CVillager::kActivityTextSize - 1);
}

// With first 35, count 4 and preferred 3 the tries are 38, 35, 36, 37. The slot is only reported,
// so a second call can return the same one until it is claimed. A count of zero or less gives -1.
int ChooseFreeSlot(int first, int count, int preferred) {
    const int32_t* slots = theGameState::GetInstance()->ActivitySlots;
    for (int i = 0; i < count; ++i) {
        const int slot = first + NonNegativeMod(preferred + i, count);
        if (slot >= 0 && slot < eActivitySlot_NumberOf && slots[slot] == kActivitySlotFree) return slot;
    }
    return -1;
}

// NameIndex 7 with count 4 gives 17 mod 4 = 1; a NameIndex of -13 gives -3, which is lifted to 1.
int PreferredAlternative(const CVillager& v, int count) {
    // Computed in 64 bits: a damaged record's NameIndex must not overflow the sum.
    const long long sum = static_cast<long long>(v.Identity.NameIndex) + 10;
    if (count <= 0) return 0;
    const long long r = sum % count;
    return static_cast<int>(r < 0 ? r + count : r);
}

bool IsSlotFree(int slot) {
    if (slot < 0 || slot >= eActivitySlot_NumberOf) return false;
    return theGameState::GetInstance()->ActivitySlots[slot] == kActivitySlotFree;
}

// Overwrites whatever holder is there; check first when the slot must be free.
void ClaimSlot(const CVillager& v, int slot) {
    if (slot < 0 || slot >= eActivitySlot_NumberOf) return;
    theGameState::GetInstance()->ActivitySlots[slot] = v.SlotIndex;
}

const FamilyComputer kComputers[2] = {
    {eActivitySlot_Computer1, eZone_ComputerChair1, eHouseStateSlot_ComputerLeft, "Sit In Chair NW",
     ePose_InChairArmUpNW, ePose_InChairNW, eSound_Typing1, 1459, 1060},
    {eActivitySlot_Computer2, eZone_ComputerChair2, eHouseStateSlot_ComputerRight, "Sit In Chair NE",
     ePose_InChairArmUpNE, ePose_InChairNE, eSound_Typing2, 1765, 970},
};

const FamilyComputer* ChooseComputer(const CVillager& v) {
    const int32_t* slots = theGameState::GetInstance()->ActivitySlots;
    // NameIndex 5 gives 15 mod 2 = 1 and so entry 0; NameIndex 4 gives 0 and so entry 1. The order
    // of kComputers therefore matters.
    const FamilyComputer* preferred = PreferredAlternative(v, 2) == 1 ? &kComputers[0] : &kComputers[1];
    const FamilyComputer* other = preferred == &kComputers[0] ? &kComputers[1] : &kComputers[0];
    if (slots[preferred->slot] == kActivitySlotFree) return preferred;
    if (slots[other->slot] == kActivitySlotFree) return other;
    return nullptr;
}

int FirstEmptyStep(const CPlan& plan) {
    for (int i = 0; i < CPlan::kMaxSteps; ++i)
        if (plan.Steps[i].Opcode == ePlanStep_None) return i;
    return CPlan::kMaxSteps;
}

// A negative index clears the whole plan. Only Opcode and Time are reset and the arguments keep
// their old values, so test Opcode before reading them.
void DropStepsFrom(CPlan& plan, int index) {
    for (int i = index < 0 ? 0 : index; i < CPlan::kMaxSteps; ++i) {
        plan.Steps[i].Opcode = ePlanStep_None;
        plan.Steps[i].Time = 0;
    }
}

bool WalkToZone(CVillager& v, int zone, int speed) {
    // Taken before the builder runs, since its failed walk lands in this step. At kMaxSteps the
    // plan was already full and there is nothing to take back.
    const int at = FirstEmptyStep(v.Plan);
    if (v.Plan.AddWalkToSpot(zone, speed, 0, false)) return true;
    // The builder queues a walk to (0, 0) when the zone has no free cell: take it back.
    if (at < CPlan::kMaxSteps && v.Plan.Steps[at].Opcode == ePlanStep_WalkTo) DropStepsFrom(v.Plan, at);
    return false;
}

bool FindForAction(const CVillager& v, int zone, bool nearest, CObjectSpot& spot, int radius) {
    spot = CObjectSpot{};
    // The position is read at the time of the call, so walks queued but not yet made do not move
    // the centre of the search.
    const qevPoint feet = v.GetFeetPosition();
    return CHouseObjects::FindObjectForAction(zone, feet.x, feet.y, spot, nearest, radius);
}

bool FindNearest(const CVillager& v, int zone, CObjectSpot& spot, int radius) {
    return FindForAction(v, zone, true, spot, radius);
}

bool FindForVillager(const CVillager& v, int zone, bool nearest, CObjectSpot& spot, int radius) {
    spot = CObjectSpot{};
    return CHouseObjects::FindObjectForVillager(zone, v.SlotIndex, spot, nearest, radius, false);
}

bool Mirrored(const CObjectSpot& spot) { return spot.Direction != 0; }

int PointAt(const CObjectSpot& spot) { return spot.Direction != 0 ? ePose_PointNE : ePose_PointNW; }

// The clip ids must be consecutive from each First value. NameIndex 12 gives a woman offset 1 and
// a man offset 2.
int RefusalVoice(const CVillager& v) {
    if (IsFemale(v)) return eSound_Femaleno_First + NonNegativeMod(v.Identity.NameIndex, 11);
    return eSound_Maleno_First + NonNegativeMod(v.Identity.NameIndex, 10);
}

namespace {

// A house expansion of the tour, with its two look-out points.
struct TourRoom {
    int item;
    int px, py, qx, qy;
};
const TourRoom kTourRooms[6] = {
    {eItem_LargeNorthRoom, 599, 1021, 398, 841},    {eItem_SmallCentralRoom, 883, 779, 829, 578},
    {eItem_Bedroom2, 1201, 643, 1346, 401},         {eItem_Bedroom1, 1211, 939, 1294, 731},
    {eItem_LargeCentralRoom, 1023, 1121, 981, 916}, {eItem_WestRoomRenovation, 819, 1267, 570, 1146},
};

}  // namespace

// The caption drives the sequence: browsing gets ten passes, other captions two, and the two mail
// captions replace the second pass with a mail step. The caption is already changed when no
// computer is free; a wave and a head shake are then queued instead, and the plan is started all
// the same.
void UseComputerWithCaption(CVillager& v, const int* captionId) {
    const int caption = captionId != nullptr ? *captionId : eString_BrowsingWeb;
    SetCaption(v, caption);
    const int passes = caption == eString_BrowsingWeb ? 10 : 2;

    const FamilyComputer* chosen = ChooseComputer(v);
    if (chosen == nullptr) {
        v.Plan.AddIdle(1, ePose_Wave2);
        v.Plan.AddPoseShakeHead(1, ePose_Stand);
        v.Plan.AddStopSounds();
        v.Plan.AddReleaseSlots();
        v.Plan.StartStep(v);
        return;
    }
    const FamilyComputer& pc = *chosen;
    // Claimed before the walk is even queued, so that a villager choosing meanwhile sees the
    // computer as taken.
    ClaimSlot(v, pc.slot);

    WalkToZone(v, pc.zone, kWalkSpeed);
    v.Plan.AddHouseStateOn(pc.screen);
    Sound(v, qevRandom(2) == 0 ? eSound_Typing1 : eSound_Typing2);
    for (int pass = 1; pass <= passes; ++pass) {
        // 0.010 to 0.039, drawn afresh for each pass: a draw of 25 gives 0.025.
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
    // The screen goes off before the slot is released, so this plan cannot switch it off under the
    // next user.
    v.Plan.AddHouseStateOff(pc.screen);
    v.Plan.AddStopSounds();
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

// Picks one of seven opening wipes, then visits the owned rooms in table order. The dusted flag
// lasts for the whole tour and is never reset; among the openings only variant 6 can set it.
void QueueDustingTour(CVillager& v) {
    constexpr int kDuster = 63;
    bool dusted = false;

    // The end of most opening wipes.
    auto wipeEnd = [&v] {
        Anim(v, Seconds(4, 7), "SwingArm");
        v.Plan.AddWork(3);
        Anim(v, Seconds(4, 7), "Sweeping");
        v.Plan.AddClearProp();
    };

    const int variant = qevRandom(7);
    // Variants 0 to 5 fetch the duster here and clear it at the end of their wipe; variant 6 sets
    // and clears it itself, and only if a shelf is found.
    if (variant < 6) {
        // The duster comes out of the drawer first.
        WalkToZone(v, eZone_KitchenSink, kWalkSpeed);
        Sound(v, eSound_DrawerClose);
        Anim(v, Seconds(1, 2), "Bend");
        v.Plan.AddSetProp(kDuster);
    }
    switch (variant) {
        case 0:
        case 1:
        case 2: {
            static const int kZones[3] = {eZone_DiningTable, eZone_CounterEast, eZone_CounterWest};
            WalkToZone(v, kZones[variant], kWalkSpeed);
            Sound(v, eSound_Sweeping);
            wipeEnd();
            break;
        }
        case 3:
            WalkToZone(v, eZone_Papers1, kWalkSpeed);
            Sound(v, eSound_Sweeping);
            v.Plan.AddWork(3);
            Anim(v, Seconds(4, 7), "SwingArm");
            v.Plan.AddWork(3);
            Anim(v, Seconds(2, 3), "Bend");
            v.Plan.AddClearProp();
            break;
        case 4:
            WalkToZone(v, eZone_Finds, kWalkSpeed);
            v.Plan.AddWork(3);
            for (int i = 0; i < 4; ++i) {
                Sound(v, eSound_Sweeping);
                Anim(v, Seconds(2, 3), "SwingArm");
            }
            v.Plan.AddClearProp();
            break;
        case 5:
            WalkToZone(v, eZone_RecipeShelf, kWalkSpeed);
            Sound(v, eSound_Sweeping);
            v.Plan.AddWork(3);
            Anim(v, Seconds(2, 3), "SwingArm");
            Sound(v, eSound_Sweeping);
            v.Plan.AddWork(3);
            wipeEnd();
            break;
        default: {
            CObjectSpot shelf;
            if (FindNearest(v, eZone_Magazines, shelf)) {
                v.Plan.AddWalkTo(shelf.X, shelf.Y, kWalkSpeed, 0);
                v.Plan.AddSetProp(kDuster);
                for (int i = 0; i < 2; ++i) {
                    Sound(v, eSound_Sweeping);
                    Anim(v, Seconds(2, 3), "SwingArm");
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
            Anim(v, Seconds(3, 5), "HeadUpDown");

        const char* wipe = north ? "SwingArm" : "Sweeping";
        auto dust = [&](const CObjectSpot& at) {
            v.Plan.AddWalkTo(at.X, at.Y, kWalkSpeed, 0);
            Sound(v, eSound_Sweeping);
            Anim(v, Seconds(4, 7), wipe);
            v.Plan.AddWork(3);
            dusted = true;
        };
        CObjectSpot seat;
        if (FindNearest(v, eZone_Seat, seat, 500)) dust(seat);
        CObjectSpot shelf;
        // The walk back to the first point is queued only while nothing has been dusted on the
        // tour so far, not just in this room.
        if (FindNearest(v, eZone_Magazines, shelf, north ? 600 : 500))
            dust(shelf);
        else if (!dusted)
            v.Plan.AddWalkTo(room.px, room.py, kWalkSpeed, 0);
        Anim(v, Seconds(3, 5), "HeadUpOpenEW");
    }
}

void EmptyFridge(CVillager& v) {
    WalkToZone(v, eZone_Fridge, kWalkSpeed);
    v.Plan.AddHouseStateOn(eHouseStateSlot_FridgeOpen);
    v.Plan.AddWork(Seconds(2, 4));
    Sound(v, eSound_Knocking);
    Anim(v, 3, "Knocking", 0.2f);
    Anim(v, 3, "Sigh");
    // The slots are released before the dizzy spell, so others can claim them while it still
    // plays.
    v.Plan.AddReleaseSlots();
    Anim(v, 6, "Dizzy");
    v.Plan.StartStep(v);
}

}  // namespace Behavior

// Draws a category again until one is allowed, then draws a dish within it. Category 1 with
// FoodGroups[2] at 0, for example, is rejected and drawn anew. A result of -1 can come only from
// category 3.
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
    // After the last failed draw category still holds a rejected value, so it is reset to the one
    // that needs no food group.
    if (!allowed) category = 0;

    switch (category) {
        case 1: return kDishes1[qevRandom(3)];
        case 2: return kDishes2[qevRandom(6)];
        case 3: return kDishes3[qevRandom(6)];
        default: return kDishes0[qevRandom(5)];
    }
}
