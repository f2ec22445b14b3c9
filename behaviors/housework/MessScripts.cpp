// Picking up the mess the house collects: socks, wrappers, weeds, cobwebs and dirt
// smudges, and carrying the counted socks of the pile to the washing machine.
//
// The five single-item scripts are started by the collectable registry with a block whose
// first word is the claimed item's type. Taking the item as a prop leaves it lying,
// claimed; the first goal step of the item's group (or the sock count) removes it; putting
// the prop down before that drops it at the villager's feet, unclaimed again.
#include <cstdint>

#include "behaviors/BehaviorScripts.h"
#include "behaviors/housework/HouseworkSupport.h"
#include "core/eSound.h"
#include "core/eStringId.h"
#include "core/theGameState.h"
#include "ui/CTipManager.h"
#include "villagers/CVillager.h"
#include "villagers/eBehavior.h"
#include "villagers/ePoseKind.h"
#include "world/eHouseZone.h"

namespace Behavior {

using namespace Housework;

namespace {

constexpr int kSockPileZone = 17;
constexpr int kSockPileProp = 2;  // the bundle of socks from the pile
constexpr int kHouseScene = 0;

// The claimed item's type, the first word of the caller's block; -1 without a block.
int ItemType(const void* argument) { return argument ? static_cast<const int32_t*>(argument)[0] : -1; }

// Every single-item script starts afresh: the registry has cleared the plan already, and
// whatever the villager carried is put down.
void Begin(CVillager& v, int caption) {
    v.Plan.Clear(v, false);
    SetCaption(v, caption);
    v.Plan.AddSetProp(-1);
}

void Crunch(CVillager& v) { v.Plan.AddSound(eSound_DirtCrunch2, kSoundVolume, kSoundOnce); }

void Goals(CVillager& v, int first, int second, int third) {
    v.Plan.AddGoalProgress(first, 0);
    v.Plan.AddGoalProgress(second, 0);
    v.Plan.AddGoalProgress(third, 0);
}

bool KitchenGarbageFull() { return theGameState::GetInstance()->GameFlags[kKitchenGarbageRecord].Flag != 0; }

}  // namespace

void PickingUpSock(CVillager& v, void* argument) {
    const int sock = ItemType(argument);
    Begin(v, eString_PickingUpSock);
    v.Plan.AddBend(1, 0);
    Crunch(v);
    v.Plan.AddSetProp(sock);
    v.Plan.AddGrimeUp(2);
    v.Plan.AddStopSounds();

    CObjectSpot washer;
    if (FindForAction(v, eZone_Washer, false, washer)) {
        WalkToZone(v, eZone_Washer);
        v.Plan.AddWork(3);
        v.Plan.AddBend(2, 0);
        Goals(v, 59, 60, 61);  // 59 takes the sock away
        v.Plan.AddClearProp();
        v.Plan.AddMoodUp(10);
    } else {
        // No machine: the sock goes on the pile and is credited when the pile is carried.
        WalkToZone(v, kSockPileZone);
        v.Plan.AddWork(3);
        v.Plan.AddBend(1, 0);
        v.Plan.AddCountSock();
        v.Plan.AddClearProp();
    }
    v.Plan.StartStep(v);
}

void PickingUpTheSocks(CVillager& v) {
    SetCaption(v, eString_PickingUpTheSocks);
    CObjectSpot washer;
    const bool found = FindForAction(v, eZone_Washer, false, washer);

    WalkToZone(v, kSockPileZone);
    v.Plan.AddWork(3);
    v.Plan.AddCreditSocks();
    v.Plan.AddSetProp(kSockPileProp);
    v.Plan.AddBend(1, 0);
    // The sock pile's hotspot starts this only with a machine placed; without one there is
    // nowhere to carry the socks, and no walk to the corner of the world.
    if (found) Walk(v, washer.X, washer.Y);
    v.Plan.AddWork(3);
    v.Plan.AddClearProp();
    v.Plan.StartStep(v);
}

void ThrowingAwayWrapper(CVillager& v, void* argument) {
    const int wrapper = ItemType(argument);
    Begin(v, eString_ThrowingAwayWrapper);
    v.Plan.AddBend(1, 0);
    g_TipManager.RequestTip(eTTipInfo12, kHouseScene, false);

    if (KitchenGarbageFull()) {
        // The wrapper stays where it lies, claimed until the registry drops the stale claim.
        int32_t confused[CPlan::kStartBehaviorWords] = {eString_ConfusedTrashIsFull};
        v.Plan.AddStartBehavior(eBehavior_Confused, confused);
        v.Plan.StartStep(v);
        return;
    }
    v.Plan.AddSound(eSound_Wrapper, kSoundVolume, kSoundOnce);
    v.Plan.AddSetProp(wrapper);
    v.Plan.AddGrimeUp(2);
    v.Plan.AddStopSounds();
    WalkToZone(v, eZone_KitchenGarbage);
    v.Plan.AddWork(3);
    Goals(v, 62, 64, 63);  // 62 takes the wrapper away
    v.Plan.AddClearProp();
    v.Plan.AddSound(eSound_TrashcanLid, kSoundVolume, kSoundOnce);
    v.Plan.AddGarbage(1);
    v.Plan.AddMoodUp(5);
    v.Plan.StartStep(v);
}

void PullingWeed(CVillager& v, void* argument) {
    const int weed = ItemType(argument);
    Begin(v, eString_PullingWeed);
    v.Plan.AddBend(1, 0);
    Crunch(v);
    v.Plan.AddSetProp(weed);
    v.Plan.AddGrimeUp(2);
    v.Plan.AddStopSounds();
    Crunch(v);
    v.Plan.AddWork(2);
    Goals(v, 68, 69, 70);  // 68 takes the weed away
    v.Plan.AddClearProp();
    v.Plan.AddMoodUp(5);
    v.Plan.StartStep(v);
}

void CleaningWebs(CVillager& v, void* argument) {
    const int web = ItemType(argument);
    Begin(v, eString_CleaningWebs);
    v.Plan.AddHop(15);
    v.Plan.AddPose(4, ePose_Choosing, -1, 7);
    v.Plan.AddHop(15);
    v.Plan.AddPose(2, ePose_Choosing, -1, 7);
    v.Plan.AddHop(25);
    Crunch(v);
    v.Plan.AddSetProp(web);
    v.Plan.AddStopSounds();
    // Cobwebs count towards no goal, so nothing removes this one: it is set down again.
    v.Plan.AddClearProp();
    v.Plan.AddMoodUp(10);
    v.Plan.StartStep(v);
}

void CleaningDirtSmudge(CVillager& v, void* argument) {
    const int smudge = ItemType(argument);
    Begin(v, eString_CleaningDirtSmudge);
    v.Plan.AddBend(1, 0);
    v.Plan.AddBend(Seconds(3, 2), 0);
    Crunch(v);
    if (qevRandom(100) >= 50)
        v.Plan.AddBend(2, 0);
    else
        v.Plan.AddIdle(3, ePose_Stand);
    v.Plan.AddBend(Seconds(3, 4), 0);
    v.Plan.AddSetProp(smudge);
    Goals(v, 65, 66, 67);  // 65 takes the smudge away
    v.Plan.AddClearProp();
    v.Plan.AddGrimeUp(2);
    v.Plan.AddBend(2, 0);
    v.Plan.AddStopSounds();
    v.Plan.AddMoodUp(10);
    v.Plan.StartStep(v);
}

}  // namespace Behavior
