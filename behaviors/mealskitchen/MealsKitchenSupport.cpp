/*
 * Builds the short step sequences that the kitchen scripts share, adding them to the villager's
 * plan; none of these helpers calls StartStep, so the calling script must do it.
 */
#include "behaviors/mealskitchen/MealsKitchenSupport.h"

#include "behaviors/ScriptSteps.h"
#include "behaviors/ScriptSupport.h"
#include "core/eSound.h"
#include "villagers/CVillager.h"
#include "world/CEnvironment.h"
#include "world/eHouseZone.h"

namespace Behavior {
namespace MealsKitchen {

using namespace Steps;

void SecondHum(CVillager& v) { Sound(v, IsFemale(v) ? eSound_HmmFemale3 : eSound_HmmMale2); }

void CupboardVisit(CVillager& v) {
    Sound(v, eSound_DoorOpen);
    v.Plan.AddBend(2, 0);
    v.Plan.AddWork(1);
    Sound(v, eSound_DoorClose);
    v.Plan.AddStopSounds();
}

void Brief(CVillager& v, int poseKind) { v.Plan.AddIdle(Seconds(1, 2), poseKind); }

// The walk is queued before the door opens, and nothing here closes it again.
void FridgeOpen(CVillager& v) {
    Spot(v, eZone_Fridge, kWalkSpeed);
    v.Plan.AddHouseStateOn(eHouseStateSlot_FridgeOpen);
}

}  // namespace MealsKitchen
}  // namespace Behavior
