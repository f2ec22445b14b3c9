// Drinks at the kitchen tap, meals at the five dining seats and snacks eaten standing.
#include "behaviors/ActivitySlotIds.h"
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/careersmeals/CareersMealsSupport.h"
#include "core/CPantry.h"
#include "core/eSound.h"
#include "core/eStringId.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"
#include "villagers/pets/CPetManager.h"
#include "world/CCollisionMap.h"
#include "world/CEnvironment.h"
#include "world/eHouseZone.h"

namespace Behavior {

using namespace CareersMeals;

namespace {

// The test against it is strict: with 10 units in the pantry a snack eases no hunger, with 11 it
// does.
constexpr int kSnackPantryMinimum = 10;  // more than this feeds a snack

// Adds a draw of 0 to 2 to eSound_Eating, so the three eating sounds must keep consecutive ids.
int EatingSound() { return qevRandom(3) + eSound_Eating; }

void Eat(CVillager& v) {
    const int sound = EatingSound();
    Sound(v, sound);
}

// A sip when the draw is 50 or more, a bite otherwise.
void DrinkOrEat(CVillager& v) {
    // Draws of 50 to 99 sip and 0 to 49 bite. A bite takes a second draw for its sound.
    if (qevRandom(100) >= 50)
        Sound(v, eSound_Drinking);
    else
        Eat(v);
}

constexpr const char* kNE = "Sit In Chair NE";
constexpr const char* kNW = "Sit In Chair NW";

// The meal of one seat (1..5), between the walk and the closing needs.
void SeatMeal(CVillager& v, int seat) {
    // Alternates sounds with seated time. Sit(v, kNE, 8, 10) lasts 10 to 17 seconds, so the three
    // rounds of seat 1 take 30 to 51 seconds.
    switch (seat) {
        case 1:
            for (int i = 0; i < 3; ++i) {
                Eat(v);
                Sit(v, kNE, 8, 10);
            }
            break;
        case 2:
            for (int i = 0; i < 2; ++i) {
                Eat(v);
                Sit(v, kNE, 8, 10);
            }
            DrinkOrEat(v);
            Sit(v, kNW, 3, 5);
            Eat(v);
            Sit(v, kNW, 3, 5);
            break;
        // The longest meal: four stretches of 10 to 17 seconds and one of 5 to 7, so 45 to 75
        // seconds.
        case 3:
            for (int i = 0; i < 2; ++i) {
                Eat(v);
                Sit(v, kNW, 8, 10);
            }
            DrinkOrEat(v);
            Sit(v, kNW, 8, 10);
            Sound(v, eSound_Drinking);
            Sit(v, kNW, 8, 10);
            Eat(v);
            Sit(v, kNW, 3, 5);
            break;
        default:  // seats 4 and 5
            for (int i = 0; i < 2; ++i) {
                Eat(v);
                Sit(v, kNW, 8, 10);
            }
            DrinkOrEat(v);
            Sit(v, kNW, 3, 5);
            Eat(v);
            break;
    }
}

// The seat number, 1 to 5, is an offset from two base ids: seat 1 gives the DiningSeat1 slot and
// zone themselves, seat 5 the ids four higher. Both enums must keep the five seats consecutive and
// in the same order. When the zone does not exist, the return comes before the caption, the slot
// or the plan is touched.
void SittingDownToMealSeat(CVillager& v, int seat) {
    int32_t* slots = theGameState::GetInstance()->ActivitySlots;
    const int slot = eActivitySlot_DiningSeat1 + seat - 1;
    const int zone = eZone_DiningSeat1 + seat - 1;
    // A house without that seat: nothing to sit down to.
    if (!g_CollisionMap.ZoneExists(zone)) return;
    SetCaption(v, eString_SittingDownToMeal);
    // The claim is made while the plan is still being built, before the villager has taken a step
    // towards the seat.
    slots[slot] = v.SlotIndex;
    g_PetManager.CallAllToMeal();
    WalkToZone(v, zone);
    SeatMeal(v, seat);
    v.Plan.AddStopSounds();
    v.Plan.AddHungerDown(40);
    v.Plan.AddGrimeUp(4);
    if (seat != 3) v.Plan.AddBladderUp(6);
    // Queued after the meal and the changes of needs, so the seat stays claimed until they are
    // done.
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

// Zone 22 when the draw is below 50, else zone 23.
void WalkToCounter(CVillager& v) {
    // Each call makes its own draw, so two calls in one script may lead to different counters.
    const bool snacks = Chance(50);
    WalkToZone(v, snacks ? eZone_CounterMiddle : eZone_CounterEast);
}

void FridgeSnack(CVillager& v) {
    WalkToZone(v, eZone_Fridge);
    v.Plan.AddHouseStateOn(eHouseStateSlot_FridgeOpen);
    HmmFemale3Male1(v);
    Work(v, 3, 1);
    Sound(v, eSound_Wrapper);
    Idle(v, 2, 1, ePose_PointNW);
    v.Plan.AddSetProp(Chance(50) ? 67 : 70);
    Work(v, 2, 1);
    Sound(v, eSound_Eating);
    Work(v, 2, 1);
    WalkToZone(v, eZone_KitchenGarbage);
    Work(v, 2, 1);
    // The prop goes before the lid sounds and the garbage count rises, so the hands are empty once
    // the snack is thrown away.
    v.Plan.AddClearProp();
    Sound(v, eSound_TrashcanLid);
    v.Plan.AddGarbage(1);
    Work(v, 2, 2);
    v.Plan.AddStopSounds();
}

// Unlike FridgeSnack, the food is carried to the counter and eaten there, and no garbage is added.
void FridgeToCounterSnack(CVillager& v) {
    WalkToZone(v, eZone_Fridge);
    v.Plan.AddHouseStateOn(eHouseStateSlot_FridgeOpen);
    HmmFemale3Male1(v);
    const uint32_t stand = Seconds(3, 2);
    v.Plan.AddPose(stand, ePose_Stand, 0, 0);
    Sound(v, eSound_Wrapper);
    Idle(v, 2, 1, ePose_PointNW);
    v.Plan.AddSetProp(Chance(50) ? 69 : 70);
    WalkToZone(v, eZone_CounterMiddle);
    Work(v, 3, 1);
    Sound(v, eSound_Eating);
    Work(v, 3, 1);
    Sound(v, eSound_Eating);
    Work(v, 3, 2);
    v.Plan.AddClearProp();
}

// Searches twice, and WalkToCounter draws again for the second search: half the time the villager
// bends at the same counter, half the time at the other one.
void CupboardSnack(CVillager& v) {
    WalkToCounter(v);
    Anim(v, 3, "Bend");
    Sound(v, eSound_DrawerClose);
    HmmFemale3Male1(v);
    v.Plan.AddIdle(3, ePose_Bend);
    WalkToCounter(v);
    Anim(v, 3, "Bend");
    Sound(v, eSound_DrawerClose);
    v.Plan.AddIdle(2, ePose_Bend);
    Work(v, 3, 1);
    // The draw of 0 to 2 gives prop 65, 66 or 67.
    const int prop = 65 + qevRandom(3);
    v.Plan.AddSetProp(prop);
    Sound(v, eSound_Wrapper);
    Work(v, 3, 1);
    Sound(v, eSound_Eating);
    Work(v, 2, 1);
    Sound(v, eSound_Eating);
    Work(v, 3, 2);
    v.Plan.AddClearProp();
}

void CupboardThenDrinkSnack(CVillager& v) {
    WalkToZone(v, eZone_CounterMiddle);
    Anim(v, 3, "Bend");
    Sound(v, eSound_DrawerClose);
    v.Plan.AddIdle(3, ePose_Bend);
    HmmFemale3Male1(v);
    v.Plan.AddIdle(2, ePose_Bend);
    Work(v, 2, 1);
    Sound(v, eSound_Wrapper);
    const int prop = 65 + qevRandom(3);
    v.Plan.AddSetProp(prop);
    for (int i = 0; i < 2; ++i) {
        Work(v, 3, 1);
        Sound(v, eSound_Eating);
    }
    // The prop is put away before the walk to the fridge, so the drink is taken without it.
    v.Plan.AddClearProp();
    Work(v, 3, 1);
    WalkToZone(v, eZone_Fridge);
    v.Plan.AddHouseStateOn(eHouseStateSlot_FridgeOpen);
    Idle(v, 2, 1, ePose_PointNW);
    Sound(v, eSound_Drinking);
    Work(v, 2, 1);
}

}  // namespace

// The reach is split in two so that the tap turns on between the halves, each 1 to 3 seconds long.
// The hiccup cure acts on Stats directly instead of being a plan step, so it applies before the
// villager has walked to the sink.
void GettingADrink(CVillager& v) {
    SetCaption(v, eString_GettingADrink);
    WalkToZone(v, eZone_KitchenSink);
    const uint32_t reach = Seconds(3, 1);
    Anim(v, reach, "GettingNW");
    v.Plan.AddHouseStateOn(eHouseStateSlot_KitchenTap);
    const uint32_t fill = Seconds(3, 1);
    Anim(v, fill, "GettingNW");
    v.Plan.AddWork(1);
    Sound(v, Chance(50) ? eSound_Drinking : eSound_Sip);
    const uint32_t drink = Seconds(3, 2);
    Anim(v, drink, "StandStillNW");
    Sound(v, eSound_AhhDrinking);
    const uint32_t after = Seconds(3, 2);
    Anim(v, after, "StandStillNW");
    v.Plan.AddStopSounds();
    // A drink of water stops the hiccups at once.
    v.Stats.CureSymptom(eSymptom_Hiccups);
    v.Plan.StartStep(v);
}

// The behaviour table takes functions with the villager as sole parameter, so each seat number
// needs a function of its own.
void SittingDownToMealSeat1(CVillager& v) { SittingDownToMealSeat(v, 1); }
void SittingDownToMealSeat2(CVillager& v) { SittingDownToMealSeat(v, 2); }
void SittingDownToMealSeat3(CVillager& v) { SittingDownToMealSeat(v, 3); }
void SittingDownToMealSeat4(CVillager& v) { SittingDownToMealSeat(v, 4); }
void SittingDownToMealSeat5(CVillager& v) { SittingDownToMealSeat(v, 5); }

void LookingForSnacksStanding(CVillager& v) {
    SetCaption(v, eString_LookingForSnacks);
    const int route = qevRandom(4);
    switch (route) {
        case 0: FridgeSnack(v); break;
        case 1: FridgeToCounterSnack(v); break;
        case 2: CupboardSnack(v); break;
        default: CupboardThenDrinkSnack(v); break;
    }
    // The pantry is read after the route is queued, so the snack is acted out either way. The food
    // decides between the changes of needs and the wave.
    if (CPantry::FoodUnits > kSnackPantryMinimum) {
        v.Plan.AddHungerDown(2);
        v.Plan.AddGrimeUp(2);
        v.Plan.AddBladderUp(3);
    } else {
        // Nothing left worth eating: the villager turns to the player.
        Anim(v, 3, "WaveAtPlayer");
        v.Plan.AddReleaseSlots();
    }
    v.Plan.StartStep(v);
}

namespace {
// The seat variants of the snack (ids 39 to 42), which nothing in the game starts: the
// snack as standing, then a while at that dining seat when it is free.
void LookingForSnacksAtSeat(CVillager& v, int seat) {
    int32_t* slots = theGameState::GetInstance()->ActivitySlots;
    const int slot = eActivitySlot_DiningSeat1 + seat - 1;
    const int zone = eZone_DiningSeat1 + seat - 1;
    // The zone is tested first, and a house without the seat skips the slot check. The result is
    // kept because the claim below changes the slot.
    const bool free = g_CollisionMap.ZoneExists(zone) && slots[slot] == kActivitySlotFree;
    if (free) slots[slot] = v.SlotIndex;
    LookingForSnacksStanding(v);
    if (!free) return;
    WalkToZone(v, zone);
    // Sits for 5 to 10 seconds: a draw of 0 to 5, plus 5.
    v.Plan.AddIdle(Seconds(6, 5), ePose_Sit);
    v.Plan.AddReleaseSlots();
}
}  // namespace

void LookingForSnacksSeat2(CVillager& v) { LookingForSnacksAtSeat(v, 2); }
void LookingForSnacksSeat3(CVillager& v) { LookingForSnacksAtSeat(v, 3); }
void LookingForSnacksSeat4(CVillager& v) { LookingForSnacksAtSeat(v, 4); }
void LookingForSnacksSeat5(CVillager& v) { LookingForSnacksAtSeat(v, 5); }

}  // namespace Behavior
