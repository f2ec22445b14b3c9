// The household's food: putting delivered groceries away, throwing old food out and
// heating something up.
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSteps.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/mealskitchen/MealsKitchenScripts.h"
#include "behaviors/mealskitchen/MealsKitchenSupport.h"
#include "core/eSound.h"
#include "core/strings/eStringsMealsKitchenCareer.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/eLifeStage.h"
#include "villagers/ePoseKind.h"
#include "world/CEnvironment.h"
#include "world/eHouseZone.h"

namespace Behavior {

using namespace Steps;
using namespace MealsKitchen;

namespace {

// One trip from the grocery counter to the fridge, now and then by way of the cupboards.
void GroceryTrip(CVillager& v) {
    // Begins and ends at the dining table, so PuttingAwayGroceries can queue several trips back to
    // back.
    Spot(v, eZone_DiningTable, kWalkSpeed);
    v.Plan.AddWork(1);
    Sound(v, eSound_Wrapper);
    v.Plan.AddIdle(2, ePose_PointNW);
    v.Plan.AddSetProp(RandomDishProp(v));
    // Half the trips carry two things: the first goes into the cupboard, then the villager returns
    // to the table for a second one, so that something is in hand again for the fridge. The other
    // half carry one thing straight to the fridge.
    if (Chance(50)) {
        Spot(v, eZone_Cupboard, kWalkSpeed);
        v.Plan.AddBend(1, 0);
        Sound(v, eSound_DrawerClose);
        v.Plan.AddClearProp();
        v.Plan.AddBend(1, 0);
        Spot(v, eZone_DiningTable, kWalkSpeed);
        v.Plan.AddSetProp(RandomDishProp(v));
    }
    Spot(v, eZone_Fridge, kWalkSpeed);
    v.Plan.AddHouseStateOn(eHouseStateSlot_FridgeOpen);
    v.Plan.AddClearProp();
    v.Plan.AddWork(3);
    Spot(v, eZone_DiningTable, kWalkSpeed);
}

}  // namespace

// Children and grown-ups share the run to the table, the greeting and the closing changes to mood,
// energy and grime. In between, a child only looks on, and the Groceries state stays as it was.
void PuttingAwayGroceries(CVillager& v) {
    const bool child = v.Identity.Age < eAge_Adult;
    SetCaption(v, child ? eString_PeekingAtGroceries : eString_PuttingAwayGroceries);
    Spot(v, eZone_DiningTable, kRunSpeed);
    // The roll runs from 0 to 99, so 65 to 99 gives hops in 35 cases of 100 and the wave in the
    // other 65.
    if (qevRandom(100) >= 65)
        Hops(v, 4);
    else
        Anim(v, 3, "WaveAtPlayer");
    v.Plan.AddMoodUp(Between(10, 24));

    if (child) {
        Hops(v, 4);
        // The second dining seat; the seat zones are numbered one after another.
        Spot(v, eZone_DiningSeat1 + 1, kWalkSpeed);
        v.Plan.AddIdle(Seconds(3, 6), ePose_PointNW);
        Spot(v, eZone_DiningTable, kRunSpeed);
        if (qevRandom(100) >= 51)
            Hops(v, 2);
        else
            v.Plan.AddDance(Seconds(3, 12));
    } else {
        // Each trip rolls its own cupboard detour, so three trips put away from three to six
        // things.
        for (int trip = 0; trip < 3; ++trip) GroceryTrip(v);
        v.Plan.AddWork(3);
        // Only now are the groceries gone from the counter.
        v.Plan.AddHouseStateOff(eHouseStateSlot_Groceries);
    }
    v.Plan.AddEnergyDown(2);
    v.Plan.AddMoodUp(4);
    v.Plan.AddGrimeUp(2);
    v.Plan.StartStep(v);
}

void ThrowOutFood(CVillager& v) {
    SetCaption(v, eString_BehaviorThrowOutFood);
    Spot(v, eZone_Fridge, kWalkSpeed);
    v.Plan.AddHouseStateOn(eHouseStateSlot_FridgeOpen);
    Anim(v, 2, "StandStillNW");
    // Three different gestures with the same range of seconds, so the draw changes the look and
    // not the likely length.
    switch (qevRandom(3)) {
        case 0: v.Plan.AddWork(Seconds(2, 4)); break;
        case 1: v.Plan.AddBend(Seconds(2, 4), 0); break;
        default: v.Plan.AddIdle(Seconds(2, 4), ePose_PointNW); break;
    }
    static const int kOldFood[3] = {22, 29, 25};
    // Rolls 0 to 2 pick from the table and 3 falls through to a random dish. The test against 3
    // keeps the index inside the array, so a longer table needs both numbers raised.
    const int pick = qevRandom(4);
    v.Plan.AddSetProp(pick < 3 ? kOldFood[pick] : RandomDishProp(v));
    Spot(v, eZone_KitchenGarbage, kWalkSpeed);
    v.Plan.AddWork(Seconds(1, 2));
    v.Plan.AddClearProp();
    Sound(v, eSound_TrashcanLid);
    v.Plan.AddGarbage(1);
    v.Plan.AddWork(Seconds(1, 2));
    v.Plan.AddStopSounds();
    v.Plan.AddMoodUp(2);
    v.Plan.StartStep(v);
}

void HeatFood(CVillager& v) {
    SetCaption(v, eString_BehaviorHeatFood);
    // Tested before a step is queued here, so with an empty pantry EmptyFridge takes over and the
    // hunger relief at the end is not reached.
    if (PantryIsEmpty()) {
        EmptyFridge(v);
        return;
    }
    Spot(v, eZone_Fridge, kWalkSpeed);
    v.Plan.AddHouseStateOn(eHouseStateSlot_FridgeOpen);
    v.Plan.AddWork(2);
    v.Plan.AddIdle(1, ePose_PointNW);
    v.Plan.AddSetProp(RandomDishProp(v));
    Spot(v, eZone_Oven, kWalkSpeed);
    Sound(v, eSound_OpenOven);
    v.Plan.AddBend(2, 0);
    v.Plan.AddClearProp();
    Sound(v, eSound_OpenOven);
    v.Plan.AddIdle(Seconds(3, 6), ePose_Choosing);
    v.Plan.AddBend(2, 0);
    Sound(v, eSound_OpenOven);
    v.Plan.AddWork(Seconds(2, 3));
    Sound(v, eSound_OpenOven);
    v.Plan.AddWork(Seconds(1, 2));
    // The heated dish is drawn afresh and need not match the one that went into the oven.
    v.Plan.AddSetProp(Between(12, 19));
    Spot(v, eZone_CounterEast, kWalkSpeed);
    Sound(v, eSound_Eating1);
    v.Plan.AddWork(Seconds(2, 3));
    Sound(v, eSound_Eating1);
    Sound(v, eSound_Eating1);
    v.Plan.AddWork(Seconds(2, 3));
    v.Plan.AddStopSounds();
    v.Plan.AddGrimeUp(2);
    v.Plan.AddMoodUp(2);
    v.Plan.AddHungerDown(5);
    v.Plan.StartStep(v);
}

}  // namespace Behavior
