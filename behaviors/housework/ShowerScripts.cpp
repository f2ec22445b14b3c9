// Showers, and the small errands that switch a running appliance off: the shower and the
// three pots on the stove.
#include <cstdint>

#include "behaviors/ActivitySlotIds.h"
#include "behaviors/BehaviorScripts.h"
#include "behaviors/housework/HouseworkSupport.h"
#include "core/CInventory.h"
#include "core/eSound.h"
#include "core/eStoreItem.h"
#include "core/eStringId.h"
#include "core/theGameState.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"
#include "world/CEnvironment.h"
#include "world/eHouseZone.h"

namespace Behavior {

using namespace Housework;

namespace {

// Plans showers and the errands that switch off a shower or a stove pot. The two shower scripts
// differ only in which bathroom they try first; both use the same helpers, which claim the
// shower's slot, switch its house state on, wash, switch it off and release the slot in that
// order. The errands claim no slot: they walk over and switch off one house state.
constexpr int kShowerState = eHouseStateSlot_Shower;
constexpr int kSecondShowerState = eHouseStateSlot_Shower2;
constexpr int kPotA = eHouseStateSlot_StovePotA;
constexpr int kPotB = eHouseStateSlot_StovePotB;
constexpr int kPotC = eHouseStateSlot_StovePotC;

// Both tests are needed: a free slot alone doesn't show that the house has a second bathroom.
bool SecondShowerFree() { return IsSlotFree(eActivitySlot_SecondShower) && CInventory::Has(eItem_SecondBathroom); }

void FirstShower(CVillager& v) {
    // Claimed before any walking is queued, so that another villager's IsSlotFree test can send
    // them elsewhere.
    ClaimSlot(v, eActivitySlot_Shower);
    WalkToZone(v, eZone_Shower);
    v.Plan.AddHouseStateOn(kShowerState);
    v.Plan.AddGrimeDown(20);
    v.Plan.AddWork(2);
    WalkToZone(v, eZone_ShowerInside);
    v.Plan.AddStand(20);
    v.Plan.AddGrimeDown(30);
    // Pairs with the switch-on above and comes before the slot is released, so the next user
    // doesn't take over a running shower.
    v.Plan.AddHouseStateOff(kShowerState);
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

void SecondShower(CVillager& v) {
    ClaimSlot(v, eActivitySlot_SecondShower);
    // This bathroom is reached by fixed points instead of zones. Here the water goes on only after
    // the second walk, while FirstShower switches it on before stepping inside.
    Walk(v, 1165, 347);
    v.Plan.AddGrimeDown(20);
    v.Plan.AddWork(2);
    Walk(v, 1152, 301);
    v.Plan.AddHouseStateOn(kSecondShowerState);
    v.Plan.AddStand(20);
    v.Plan.AddGrimeDown(30);
    v.Plan.AddHouseStateOff(kSecondShowerState);
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

void NoShowerFree(CVillager& v) {
    WalkToZone(v, eZone_BathroomDoor);
    v.Plan.AddPoseShakeHead(3, ePose_Stand);
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

// Ids 59 to 61: the pot's point by two draws (x first), then its house state goes off.
void TurnOffPot(CVillager& v, int x, int w, int y, int h, int potState) {
    SetCaption(v, eString_TurningOffStove);
    // With x = 1170 and w = 22 this gives 1170 to 1191. The draws sit in two statements because
    // C++ doesn't fix the order in which call arguments are evaluated.
    const int px = x + qevRandom(w);
    const int py = y + qevRandom(h);
    Walk(v, px, py);
    v.Plan.AddIdle(3, ePose_Choosing);
    v.Plan.AddSound(IsFemale(v) ? eSound_Ohwoman2 : eSound_Ohman2, kSoundVolume, kSoundOnce);
    v.Plan.AddPoseShakeHead(2, ePose_Choosing);
    WalkToZone(v, eZone_Stove);
    v.Plan.AddWork(2);
    v.Plan.AddHouseStateOff(potState);
    v.Plan.StartStep(v);
}

}  // namespace

void TakingShower(CVillager& v) {
    SetCaption(v, eString_TakingShower);
    if (IsSlotFree(eActivitySlot_Shower))
        FirstShower(v);
    else if (SecondShowerFree())
        SecondShower(v);
    else
        NoShowerFree(v);
}

// Mirror of TakingShower: the second bathroom is tried first and the first one is the fallback.
void TakingShowerSecondBathroom(CVillager& v) {
    SetCaption(v, eString_TakingShower);
    if (SecondShowerFree())
        SecondShower(v);
    else if (IsSlotFree(eActivitySlot_Shower))
        FirstShower(v);
    else
        NoShowerFree(v);
}

void TurningOffShower(CVillager& v) {
    SetCaption(v, eString_TurningOffShower);
    WalkToZone(v, eZone_BathroomDoor);
    v.Plan.AddIdle(3, ePose_Choosing);
    WalkToZone(v, eZone_Shower);
    v.Plan.AddIdle(Seconds(2, 2), ePose_PointSW);
    // Switches off the first shower's state only; the second shower's state is not touched.
    v.Plan.AddHouseStateOff(kShowerState);
    v.Plan.StartStep(v);
}

// The pots run against the script numbers: this one switches off C, the second B and the third A.
void TurningOffStove(CVillager& v) { TurnOffPot(v, 1170, 22, 1325, 18, kPotC); }

// The middle pot has a smaller box to stand in: x from 1179 to 1190 and y from 1325 to 1336.
void TurningOffStove2(CVillager& v) { TurnOffPot(v, 1179, 12, 1325, 12, kPotB); }

void TurningOffStove3(CVillager& v) { TurnOffPot(v, 1170, 22, 1325, 18, kPotA); }

}  // namespace Behavior
