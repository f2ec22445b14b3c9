#include "behaviors/mealskitchen/MealsKitchenSupport.h"

#include "behaviors/ScriptSteps.h"
#include "behaviors/ScriptSupport.h"
#include "core/CPantry.h"
#include "core/eSound.h"
#include "villagers/CVillager.h"
#include "world/CEnvironment.h"
#include "world/eHouseZone.h"

namespace Behavior {
namespace MealsKitchen {

using namespace Steps;

bool PantryIsEmpty() { return CPantry::FoodUnits <= kEmptyPantry; }

void Hum(CVillager& v) { Sound(v, IsFemale(v) ? eSound_HmmFemale2 : eSound_HmmMale3); }

void SecondHum(CVillager& v) { Sound(v, IsFemale(v) ? eSound_HmmFemale3 : eSound_HmmMale2); }

void CupboardVisit(CVillager& v) {
    Sound(v, eSound_DoorOpen);
    v.Plan.AddBend(2, 0);
    v.Plan.AddWork(1);
    Sound(v, eSound_DoorClose);
    v.Plan.AddStopSounds();
}

void Brief(CVillager& v, int poseKind) { v.Plan.AddIdle(Seconds(1, 2), poseKind); }

void EmptyFridge(CVillager& v) {
    Spot(v, eZone_Fridge, kWalkSpeed);
    v.Plan.AddHouseStateOn(eHouseStateSlot_FridgeOpen);
    v.Plan.AddWork(Seconds(2, 4));
    Sound(v, eSound_Knocking);
    Anim(v, 3, "Knocking", 0.2f);
    Anim(v, 3, "Sigh");
    v.Plan.AddReleaseSlots();
    Anim(v, 6, "Dizzy");
    v.Plan.StartStep(v);
}

}  // namespace MealsKitchen
}  // namespace Behavior
