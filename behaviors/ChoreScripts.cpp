// Everyday chores.
#include "behaviors/ActivitySlotIds.h"
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "core/CInventory.h"
#include "core/eSound.h"
#include "core/eStoreItem.h"
#include "core/eStringId.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"
#include "world/eHouseZone.h"

namespace Behavior {

namespace {

// Per sink, by its slot 35..38: the zone to stand in and the tap's house state.
constexpr int kSinkZone[4] = {eZone_BathroomSink1, eZone_BathroomSink2, eZone_BathroomSink3, eZone_BathroomSink4};
constexpr int kSinkTap[4] = {1, 2, 75, 76};

}  // namespace

// Takes a sink slot, queues the walk, the tap, the brushing and the rinsing, and gives the slot
// back through the release step near the end. The early return after a failed walk starts no plan.
void BrushingTeeth(CVillager& v) {
    int32_t* slots = theGameState::GetInstance()->ActivitySlots;
    const int sinks = CInventory::Has(eItem_SecondBathroom) ? 4 : 2;
    // Without the second bathroom only the first two sinks are tried. With four sinks and a
    // NameIndex of 3, (3 + 10) mod 4 = 1, so the tries go to sinks 2, 3, 4 and 1.
    int slot = ChooseFreeSlot(eActivitySlot_Sink1, sinks, PreferredAlternative(v, sinks));

    if (slot < 0) {
        // The complaint claims no slot, so this branch queues no release step.
        if (v.Identity.Age >= kComplainAge) {
            SetCaption(v, eString_BehaviorNoSinkFree);
            WalkToZone(v, eZone_BathroomDoor, kWalkSpeed);
            v.Plan.AddIdle(1, ePose_Wave2);
            v.Plan.AddSound(IsFemale(v) ? eSound_Femaleno8 : eSound_Maleno8, kSoundVolume, kSoundOnce);
            v.Plan.AddStopSounds();
            v.Plan.AddPoseShakeHead(3, ePose_Stand);
            for (int hop = 0; hop < 3; ++hop) v.Plan.AddHop(10);
            v.Plan.StartStep(v);
            return;
        }
        // A child makes do with any sink, taken or not.
        slot = eActivitySlot_Sink1 + qevRandom(sinks);
    }

    const int sink = slot - eActivitySlot_Sink1;
    // SetCaption overwrites ActivityText, so the old text is saved first for the failed walk
    // below.
    char caption[CVillager::kActivityTextSize];
    qevStrCopyN(caption, v.ActivityText, sizeof caption - 1);
    SetCaption(v, eString_BrushingTeeth);
    // The old holder is kept because a child may have picked a sink in use; a failed walk must put
    // that villager's claim back, not mark the slot free.
    const int32_t holder = slots[slot];
    slots[slot] = v.SlotIndex;
    if (!WalkToZone(v, kSinkZone[sink], kWalkSpeed)) {
        // No place to stand at that sink in this house: give up as if nothing was chosen.
        slots[slot] = holder;
        qevStrCopyN(v.ActivityText, caption, sizeof caption - 1);
        return;
    }

    v.Plan.AddIdle(1, ePose_PointNW);
    v.Plan.AddHouseStateOn(kSinkTap[sink]);
    const uint32_t wetting = static_cast<uint32_t>(qevRandom(2) + 1);
    v.Plan.AddWork(wetting);
    for (int stroke = 0; stroke < 2; ++stroke) {
        v.Plan.AddSound(eSound_BrushTeeth, kSoundVolume, kSoundOnce);
        v.Plan.AddAnimByName(2, "Sweeping", false, 0.0f);
    }
    v.Plan.AddSound(eSound_BrushTeeth, kSoundVolume, kSoundOnce);
    const uint32_t rinsing = static_cast<uint32_t>(qevRandom(3) + 3);
    v.Plan.AddWork(rinsing);
    v.Plan.AddIdle(2, ePose_PointNW);
    v.Plan.AddReleaseSlots();
    v.Plan.AddGrimeDown(5);
    v.Plan.StartStep(v);
}

}  // namespace Behavior
