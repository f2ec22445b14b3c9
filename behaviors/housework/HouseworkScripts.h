#pragma once
// Scripts of mess pick-up, housework, rest and sleep, showers and switching appliances off.
// Declared in namespace Behavior like every script (see behaviors/BehaviorScripts.h).

class CVillager;

namespace Behavior {

// Mess pick-up. The five single-item scripts get the caller's block: its first int32 is
// the claimed item's collectable type.
void PickingUpSock(CVillager& v, void* argument);        // 45
void ThrowingAwayWrapper(CVillager& v, void* argument);  // 46
void PullingWeed(CVillager& v, void* argument);          // 47
void CleaningWebs(CVillager& v, void* argument);         // 48
void CleaningDirtSmudge(CVillager& v, void* argument);   // 49
void PickingUpTheSocks(CVillager& v);                    // 284

// Housework.
void OrganizingCloset(CVillager& v);     // 101
void MakingBed(CVillager& v);            // 103
void LookingForLaundry(CVillager& v);    // 109
void MakingChildrensBeds(CVillager& v);  // 110
void VacuumingLivingroom(CVillager& v);  // 111
void SweepingFloor(CVillager& v);        // 130

// Rest and sleep.
void RelaxingInDecorHammock(CVillager& v);    // 36
void ReadingMagazine(CVillager& v);           // 51
void GettingSomeSleep(CVillager& v);          // 53
void GettingSomeSleepChildBed(CVillager& v);  // 54
void GettingSomeSleepAnyBed(CVillager& v);    // 55

// Showers and switching appliances off.
void TakingShowerSecondBathroom(CVillager& v);  // 22
void TakingShower(CVillager& v);                // 52
void TurningOffShower(CVillager& v);            // 57
void TurningOffStove(CVillager& v);             // 59
void TurningOffStove2(CVillager& v);            // 60
void TurningOffStove3(CVillager& v);            // 61

}  // namespace Behavior
