// STAND-INS: scripts whose group is not written yet.
//
// Other parts of the game already start these behaviours or call these scripts, so each
// has its final shape now. Until its group arrives each one does exactly what an id without
// a script does: it queues nothing, claims nothing and leaves the caption as it was. None of
// them is in the behaviour table yet (BehaviorRegistry.cpp), so starting one of their ids
// records the start and runs nothing, and the idle villager chooses again a second later.
//
// When a group lands, its scripts move out of this file into the group's own file and get
// their rows in RegisterBehaviorScripts in the same commit.
#include "behaviors/BehaviorScripts.h"

#include "villagers/CVillager.h"

namespace Behavior {

// Children's play stations.
void PlayingCook(CVillager&) {}
void PlayingWorkman(CVillager&) {}
void PlayingCookSpot10(CVillager&) {}
void PlayingCookSpot11(CVillager&) {}
void PlayingCookSpot12(CVillager&) {}
void PlayingWorkmanSpot42(CVillager&) {}
void PlayingWorkmanSpot43(CVillager&) {}
void PlayingWorkmanSpot44(CVillager&) {}

// Everyday chores and meals.
void CleaningUpMeal(CVillager&) {}

// Repairs and hazards.
void FixingBathroomSink3(CVillager&) {}
void FinishAntSpray(CVillager&) {}
void PuttingOutStoveFire(CVillager&) {}
void FixingKitchenSink(CVillager&) {}
void FixingBathroomSink1(CVillager&) {}
void FixingBathroomSink2(CVillager&) {}
void FixingShower(CVillager&) {}
void FixingShowerSecondBathroom(CVillager&) {}
void FixingToilet(CVillager&) {}
void FixingToiletSecondBathroom(CVillager&) {}
void FixingLaundryFire(CVillager&) {}
void FixingRouter(CVillager&) {}

// Celebrations, disruption and the construction workers.
void CelebratingMarriage(CVillager&) {}
void BeingDisrupted(CVillager&) {}
void DoingConstructionBedroom1(CVillager&) {}

// Choosers, household reactions, visitors and refusals.
void PlayingCookChooseSpot(CVillager&) {}
void PlayingWorkmanChooseSpot(CVillager&) {}
void SittingDownToMeal(CVillager&) {}
void LookingForSnacks(CVillager&) {}
void Celebrating(CVillager&) {}
void Arguing(CVillager&) {}
void MournDead(CVillager&) {}
void LieInWake(CVillager&) {}
void WaveGoodbye(CVillager&) {}
void GoInHouse(CVillager&) {}
void RunAway(CVillager&, void*) {}
void Confused(CVillager&, void*) {}
void ShakingHead(CVillager&) {}
void MaidService(CVillager&) {}

}  // namespace Behavior
