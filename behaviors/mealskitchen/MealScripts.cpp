// The family cook's meal and the two choosers that send villagers to the dining table.
#include "behaviors/ActivitySlotIds.h"
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSteps.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/mealskitchen/MealsKitchenScripts.h"
#include "behaviors/mealskitchen/MealsKitchenSupport.h"
#include "core/CCareerRooms.h"
#include "core/eSound.h"
#include "core/strings/eStringsMealsKitchenCareer.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"
#include "world/CEnvironment.h"
#include "world/eHouseZone.h"

namespace Behavior {

using namespace Steps;
using namespace MealsKitchen;

namespace {

// The mixer dishes need a kitchen with this many upgrades.
constexpr int kMixerUpgrades = 2;

// Stove dishes: the pan, its cupboards in draw order and the burner it goes on.
struct StoveDish {
    // Held from the cupboard to the stove and cleared as the burner state comes on.
    int prop;
    // All three dishes list the same five places. The order only decides which place a roll gives:
    // roll 2 means the middle counter for the first dish, the work counter for the second and the
    // east counter for the third.
    int cupboards[5];
    // A house state slot, turned on when the pan is put down.
    int burner;
    // Sends the cook to the sink on the way to the stove, and also moves the point where the
    // sounds are stopped.
    bool washFirst;
};
// Indexed by the dish roll in Cooking, where 0 to 2 mean the stove.
const StoveDish kStoveDishes[3] = {
    {29, {eZone_Cupboard, eZone_CounterWest, eZone_CounterMiddle, eZone_CounterEast, eZone_WorkCounter}, 44, true},
    {22, {eZone_Cupboard, eZone_CounterWest, eZone_WorkCounter, eZone_CounterEast, eZone_CounterMiddle}, 43, true},
    {25, {eZone_Cupboard, eZone_CounterWest, eZone_CounterEast, eZone_WorkCounter, eZone_CounterMiddle}, 46, false},
};

// Two looks around the kitchen before cooking starts. Each goes to the fridge half the time and to
// either cupboard a quarter of the time, and may repeat the one before. Nothing is taken, so the
// hand is still empty for the first dish.
void Prelude(CVillager& v) {
    for (int i = 0; i < 2; ++i) {
        if (qevRandom(2) == 0) {
            FridgeOpen(v);
            Anim(v, 3, "StandStillNW");
            HmmFemale2Male3(v);
            Anim(v, 2, "StandStillNW");
            v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
        } else {
            const int cupboard = qevRandom(2) == 0 ? eZone_CounterWest : eZone_Cupboard;
            Spot(v, cupboard);
            Sound(v, eSound_DoorOpen);
            v.Plan.AddIdle(3, ePose_Bend);
            HmmFemale2Male3(v);
            v.Plan.AddIdle(3, ePose_Bend);
            Sound(v, eSound_DoorClose);
        }
    }
}

// Fetches the pan from a random cupboard, takes it by way of the sink if the dish asks for it, and
// swaps it for the burner's house state at the stove.
void StoveDishSteps(CVillager& v, int c) {
    const StoveDish& d = kStoveDishes[c];
    const int cupboard = d.cupboards[qevRandom(5)];
    Spot(v, cupboard);
    CupboardVisit(v);
    v.Plan.AddSetProp(d.prop);
    if (d.washFirst) {
        Spot(v, eZone_KitchenSink);
        Brief(v, ePose_PointNE);
        v.Plan.AddHouseStateOn(eHouseStateSlot_KitchenTap);
        v.Plan.AddWork(8);
    }
    Spot(v, eZone_Stove);
    v.Plan.AddWork(1);
    Sound(v, eSound_FireWhoosh);
    Brief(v, ePose_PointNW);
    v.Plan.AddClearProp();
    // Each stove dish gets exactly one stop of the sounds: a washed pan here, before the burner
    // state comes on, and an unwashed one after the short work below.
    if (d.washFirst) v.Plan.AddStopSounds();
    v.Plan.AddHouseStateOn(d.burner);
    v.Plan.AddWork(Seconds(1, 2));
    if (!d.washFirst) v.Plan.AddStopSounds();
}

void OvenWait(CVillager& v) {
    // OvenDish queues this twice with separate draws, so the same pastime can come up both times.
    switch (qevRandom(5)) {
        case 0:
            v.Plan.AddIdle(Seconds(4, 7), ePose_Choosing);
            v.Plan.AddBend(2, 0);
            v.Plan.AddIdle(Seconds(4, 7), ePose_Choosing);
            break;
        case 1:
            Anim(v, 5, "HeadUpOpenEW");
            v.Plan.AddBend(2, 0);
            Anim(v, 5, "HeadUpOpenEW");
            break;
        case 2:
            // Once round the table.
            Spot(v, eZone_DiningSeat1);
            // The seats are reached by counting on from the first, so their zones must stay in one
            // unbroken run.
            Spot(v, eZone_DiningSeat1 + 1);
            Spot(v, eZone_DiningSeat1 + 2);
            v.Plan.AddBend(2, 0);
            Spot(v, eZone_DiningSeat1 + 3);
            Spot(v, eZone_DiningSeat1 + 4);
            break;
        case 3:
            Anim(v, 3, "HeadUpOpenE");
            Anim(v, 3, "HeadUpOpenW");
            Anim(v, 3, "HeadUpOpenE");
            break;
        default: Anim(v, 5, "BentUpStill"); break;
    }
}

// Puts a random dish into the oven and passes the time with two waits. The prop is cleared at the
// oven and not set again here: the dish is taken out later by Serving, which learns of it through
// the result of Cooking.
void OvenDish(CVillager& v) {
    FridgeOpen(v);
    v.Plan.AddWork(Seconds(2, 4));
    Sound(v, eSound_Wrapper);
    v.Plan.AddSetProp(RandomDishProp(v));
    Spot(v, eZone_Oven);
    Sound(v, eSound_DoorOpen);
    v.Plan.AddBend(2, 0);
    v.Plan.AddClearProp();
    Sound(v, eSound_DoorClose);
    v.Plan.AddWork(Seconds(2, 3));
    v.Plan.AddStopSounds();
    OvenWait(v);
    OvenWait(v);
    v.Plan.AddBend(2, 0);
    Sound(v, eSound_DoorOpen);
    v.Plan.AddWork(Seconds(2, 3));
    Sound(v, eSound_DoorClose);
    Sound(v, eSound_Eating1);
    v.Plan.AddPose(Seconds(2, 4), ePose_Stand, 0, 0);
    v.Plan.AddStopSounds();
}

// One script for two machines; the flag picks the sound and the prop. The blender has the fixed
// prop 17, the mixer any from a range that includes it.
void MixerDish(CVillager& v, bool blender) {
    const int machine = blender ? eSound_Blender : eSound_Mixing;
    FridgeOpen(v);
    v.Plan.AddWork(Seconds(2, 4));
    v.Plan.AddSetProp(blender ? 17 : Between(13, 19));
    Spot(v, eZone_WorkCounter);
    v.Plan.AddWork(Seconds(2, 3));
    Sound(v, machine);
    v.Plan.AddWork(Seconds(2, 5));
    // Half the time the machine runs an extra time, three instead of two. Otherwise the cook goes
    // to the sink for water and must walk back to the counter, where the last run takes place.
    if (qevRandom(100) >= 50) {
        Sound(v, machine);
        v.Plan.AddWork(Seconds(3, 5));
    } else {
        Spot(v, eZone_KitchenSink);
        Brief(v, ePose_PointNE);
        v.Plan.AddHouseStateOn(eHouseStateSlot_KitchenTap);
        v.Plan.AddWork(Seconds(2, 3));
        Spot(v, eZone_WorkCounter);
    }
    Sound(v, machine);
    v.Plan.AddWork(Seconds(3, 5));
    Spot(v, eZone_Oven);
    Sound(v, eSound_DoorOpen);
    v.Plan.AddBend(2, 0);
    v.Plan.AddClearProp();
    Sound(v, eSound_DoorClose);
    v.Plan.AddStopSounds();
}

// The dishes; true when one of them went into the oven.
bool Cooking(CVillager& v) {
    bool oven = false;
    // One or two dishes, each rolled on its own, so the same dish can be made twice.
    const int dishes = Between(1, 2);
    const bool upgraded = CCareerRooms::CountUpgrades(kKitchenRoom) >= kMixerUpgrades;
    for (int i = 0; i < dishes; ++i) {
        // Rolls 0 to 2 are the stove dishes, 3 the oven dish, 4 the mixer and 5 the blender. A
        // plain kitchen rolls only up to 3, so three dishes in four are made on the stove; with
        // enough upgrades it is three in six. A new dish needs both limits and the branches below
        // adjusted.
        const int c = upgraded ? qevRandom(6) : qevRandom(4);
        if (c <= 2) {
            StoveDishSteps(v, c);
        } else if (c == 3) {
            OvenDish(v);
            // Stays set for the rest of the loop, so a stove dish made afterwards does not hide
            // the one in the oven.
            oven = true;
        } else {
            MixerDish(v, c == 5);
        }
    }
    return oven;
}

// Queues the sound and the effect but no work; the caller adds that after it.
void Chop(CVillager& v) {
    Sound(v, eSound_ChoppingFood);
    v.Plan.AddEffectOnSelfDefault(kSaladEffect, -30, -30);
}

// One of four chores done beside the cooking: chopping, unpacking something from the fridge,
// spraying at the stove or fetching water for it. PreparingMeal queues two, drawn separately. The
// props are cleared within each chore, and the sounds are stopped once for all of them at the end.
void SideTask(CVillager& v) {
    switch (qevRandom(4)) {
        case 0:
            Spot(v, eZone_CounterEast);
            // Either prop is carried from the east counter to the west one and put down there
            // before the trip to the fridge.
            v.Plan.AddSetProp(qevRandom(2) == 0 ? 32 : 20);
            Spot(v, eZone_CounterWest);
            Anim(v, 2, "StandStillNW");
            v.Plan.AddClearProp();
            FridgeOpen(v);
            Brief(v, ePose_PointNW);
            v.Plan.AddSetProp(76);
            Spot(v, eZone_CounterMiddle);
            v.Plan.AddClearProp();
            for (int i = 0; i < 2; ++i) {
                Chop(v);
                v.Plan.AddWork(Seconds(2, 4));
                Anim(v, 2, "StandStillNW");
            }
            break;
        case 1:
            FridgeOpen(v);
            // Two separate draws, as in the career work's Preparation, but with a bend of three
            // seconds instead of two.
            for (int i = 0; i < 2; ++i) {
                switch (qevRandom(3)) {
                    case 0: Brief(v, ePose_PointNW); break;
                    case 1:
                        v.Plan.AddWork(2);
                        Sound(v, eSound_Wrapper);
                        v.Plan.AddWork(2);
                        break;
                    default: v.Plan.AddBend(3, 0); break;
                }
            }
            v.Plan.AddSetProp(RandomDishProp(v));
            Spot(v, eZone_CounterWest);
            Sound(v, eSound_Wrapper);
            v.Plan.AddClearProp();
            v.Plan.AddWork(2);
            Sound(v, eSound_Wrapper);
            v.Plan.AddWork(4);
            Spot(v, eZone_Stove);
            v.Plan.AddWork(2);
            Brief(v, ePose_PointNW);
            Sound(v, eSound_Boiling);
            break;
        case 2:
            Spot(v, eZone_CounterEast);
            Spot(v, eZone_Stove);
            Brief(v, ePose_PointNW);
            Sound(v, eSound_Spray);
            Brief(v, ePose_PointNW);
            break;
        default:
            Spot(v, eZone_KitchenSink);
            v.Plan.AddSetProp(27);
            Brief(v, ePose_PointNE);
            v.Plan.AddHouseStateOn(eHouseStateSlot_KitchenTap);
            Anim(v, 4, "StandStillNW");
            Spot(v, eZone_Stove);
            Brief(v, ePose_PointNW);
            Sound(v, eSound_Boiling);
            Anim(v, 2, "StandStillNW");
            // The prop is brought back to the sink it came from before it is cleared.
            Spot(v, eZone_KitchenSink);
            Anim(v, 2, "StandStillNW");
            v.Plan.AddClearProp();
            break;
    }
    v.Plan.AddStopSounds();
}

// A dish brought to the table: a moment's work, the meal set out and the prop put down.
void OntoTable(CVillager& v) {
    // Expects the caller to have set the prop already. The meal state comes on before the prop is
    // cleared, so the food is on the table when the hand empties.
    Spot(v, kTable);
    v.Plan.AddWork(Seconds(2, 4));
    v.Plan.AddHouseStateOn(eHouseStateSlot_MealServed);
    Brief(v, ePose_PointNW);
    Brief(v, ePose_PointNE);
    v.Plan.AddClearProp();
    v.Plan.AddStopSounds();
}

// Tries the food at the stove and then reacts in one of four ways: content with another sip,
// shaking the head and chopping something more, hopping for joy, or fetching another ingredient.
void Tasting(CVillager& v) {
    Spot(v, eZone_Stove);
    Brief(v, ePose_PointNW);
    if (Chance(50)) {
        Sound(v, eSound_Sip);
        Sound(v, eSound_Sip);
    } else {
        Sound(v, eSound_Eating2);
    }
    v.Plan.AddIdle(5, ePose_Stand);
    switch (qevRandom(4)) {
        case 0:
            SecondHum(v);
            Brief(v, ePose_PointNW);
            Sound(v, eSound_Sip);
            v.Plan.AddIdle(2, ePose_Stand);
            break;
        case 1:
            // The displeased reaction: the cook goes to chop at the west counter and returns to
            // the stove to add it.
            SecondHum(v);
            Anim(v, 3, "Shake Head");
            Spot(v, eZone_CounterWest);
            Sound(v, eSound_ChoppingFood);
            v.Plan.AddWork(Seconds(2, 4));
            v.Plan.AddEffectOnSelfDefault(kSaladEffect, -30, -30);
            Spot(v, eZone_Stove);
            Brief(v, ePose_PointNW);
            Sound(v, eSound_Drip);
            v.Plan.AddIdle(5, ePose_Stand);
            break;
        case 2:
            for (int i = 0; i < 4; ++i) v.Plan.AddHop(5);
            break;
        default:
            Spot(v, eZone_CounterEast);
            v.Plan.AddHouseStateOn(eHouseStateSlot_FridgeOpen);
            v.Plan.AddSetProp(RandomDishProp(v));
            Spot(v, eZone_CounterMiddle);
            Sound(v, eSound_Wrapper);
            v.Plan.AddWork(Seconds(2, 4));
            Spot(v, eZone_Stove);
            Brief(v, ePose_PointNW);
            v.Plan.AddClearProp();
            break;
    }
    v.Plan.AddClearProp();
    v.Plan.AddStopSounds();
}

// Reads standing at the shelf: no walk is queued between taking prop 49 and clearing it, unlike
// the career script's Recipe, which carries it to a stand.
void Recipe(CVillager& v) {
    Spot(v, eZone_RecipeShelf);
    Brief(v, ePose_PointNE);
    v.Plan.AddSetProp(49);
    v.Plan.AddWork(2);
    Sound(v, eSound_PageTurn);
    v.Plan.AddWork(Seconds(1, 2));
    v.Plan.AddStopSounds();
    HmmFemale2Male3(v);
    Anim(v, 3, "StandStillN");
    v.Plan.AddPose(Seconds(2, 3), ePose_Stand, 0, 0);
    Brief(v, ePose_PointNE);
    v.Plan.AddClearProp();
    v.Plan.AddStopSounds();
}

void Serving(CVillager& v, bool oven) {
    // A dish in the oven has to be brought out, so this branch leaves nothing to chance and ends
    // the function before the roll.
    if (oven) {
        Spot(v, eZone_Oven);
        Sound(v, eSound_DoorOpen);
        v.Plan.AddBend(2, 0);
        // Drawn anew from its own range, so the dish on the table may differ from the one OvenDish
        // put in.
        v.Plan.AddSetProp(Between(13, 19));
        OntoTable(v);
        return;
    }
    // Without an oven dish, half the meals skip this stage. The rest split evenly, so adding to
    // the pot, tasting and reading each come up in about one meal of six.
    if (!Chance(50)) return;
    switch (qevRandom(3)) {
        case 0:
            FridgeOpen(v);
            Sound(v, eSound_Wrapper);
            v.Plan.AddSetProp(RandomDishProp(v));
            Spot(v, eZone_Stove);
            Brief(v, ePose_PointNW);
            Sound(v, eSound_Drip);
            Sound(v, eSound_Drip);
            v.Plan.AddClearProp();
            v.Plan.AddStopSounds();
            break;
        case 1: Tasting(v); break;
        default: Recipe(v); break;
    }
}

// Runs for each meal that is cooked, so the meal state comes on even when Serving brought nothing
// to the table. After an oven dish it is simply turned on a second time.
void SettingTable(CVillager& v) {
    Spot(v, eZone_Cupboard);
    Brief(v, ePose_PointNW);
    Sound(v, eSound_Dishes);
    v.Plan.AddWork(Seconds(2, 4));
    v.Plan.AddSetProp(64);
    OntoTable(v);
}

// Takes prop 27 from the middle counter, fills it at the sink and leaves it on the table, where
// three drip sounds go with the pouring.
void Water(CVillager& v) {
    Spot(v, eZone_CounterMiddle);
    v.Plan.AddSetProp(27);
    Spot(v, eZone_KitchenSink);
    Brief(v, ePose_PointNE);
    v.Plan.AddHouseStateOn(eHouseStateSlot_KitchenTap);
    Anim(v, 4, "StandStillNW");
    Spot(v, kTable);
    for (int i = 0; i < 3; ++i) Sound(v, eSound_Drip);
    Brief(v, ePose_PointNE);
    v.Plan.AddClearProp();
    v.Plan.AddStopSounds();
}

// Runs the script of the first free dining seat from the villager's own; false when all
// five are taken.
template <class Seat>
bool AtFreeSeat(CVillager& v, Seat seat) {
    // A negative result means that no seat is free. Otherwise the slot number becomes an index
    // from 0 to 4: the first seat's slot plus 2 gives 2, which SittingDownToMeal turns into the
    // script of seat 3. The activity slots of the seats must therefore follow one another.
    const int slot = ChooseFreeSlot(eActivitySlot_DiningSeat1, 5, PreferredAlternative(v, 5));
    if (slot < 0) return false;
    seat(v, slot - eActivitySlot_DiningSeat1);
    return true;
}

}  // namespace

// Builds the cook's whole meal: an optional look around, the dishes, two side tasks, serving,
// setting the table and sometimes water. The order matters for serving, which has to know whether
// something is in the oven.
void PreparingMeal(CVillager& v) {
    SetCaption(v, eString_PreparingMeal);
    // Comes before the first step of the meal, so with nothing to cook the villager gets
    // EmptyFridge and no table is set.
    if (PantryIsEmpty()) {
        EmptyFridge(v);
        return;
    }
    if (Chance(50)) Prelude(v);
    const bool oven = Cooking(v);
    SideTask(v);
    SideTask(v);
    Serving(v, oven);
    SettingTable(v);
    if (Chance(50)) Water(v);
    v.Plan.AddEnergyDown(7);
    v.Plan.AddGrimeUp(7);
    v.Plan.AddMoodUp(5);
    // Cooking makes the cook hungrier; eating is a matter for the seat scripts.
    v.Plan.AddHungerUp(7);
    v.Plan.StartStep(v);
}

void SittingDownToMeal(CVillager& v) {
    // In seat order, since AtFreeSeat passes the index from 0 to 4. The array is static so that
    // the lambda can use it without a capture.
    static void (*const kSeats[5])(CVillager&) = {SittingDownToMealSeat1, SittingDownToMealSeat2,
                                                  SittingDownToMealSeat3, SittingDownToMealSeat4,
                                                  SittingDownToMealSeat5};
    // The result is not used: with all five seats taken, no seat script runs.
    AtFreeSeat(v, [](CVillager& who, int seat) { kSeats[seat](who); });
}

// Although the snack is eaten standing, a free seat is still the condition: with all five taken,
// the standing script does not run. The index of the seat is ignored.
void LookingForSnacks(CVillager& v) {
    // Any free seat will do: the snack is eaten standing by the table.
    AtFreeSeat(v, [](CVillager& who, int) { LookingForSnacksStanding(who); });
}

}  // namespace Behavior
