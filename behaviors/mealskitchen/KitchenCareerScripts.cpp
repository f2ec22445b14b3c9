// Career work in the family kitchen: one work cycle of a food career, with a routine for
// every kitchen upgrade the family has bought.
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSteps.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/mealskitchen/MealsKitchenScripts.h"
#include "behaviors/mealskitchen/MealsKitchenSupport.h"
#include "core/CInventory.h"
#include "core/eSound.h"
#include "core/eStoreItem.h"
#include "core/eStringId.h"
#include "core/strings/eStringsMealsKitchenCareer.h"
#include "engine/qevUtil.h"
#include "ui/CTipManager.h"
#include "villagers/CCareer.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"
#include "world/CEnvironment.h"
#include "world/eHouseZone.h"

namespace Behavior {

using namespace Steps;
using namespace MealsKitchen;

namespace {

// The kitchen upgrades, in the order their routines run.
constexpr int kFirstUpgrade = eItem_CommercialMicrowave;
// Inclusive: the loop in Upgrades runs up to and including this item, and the routine table is
// sized last minus first plus one, which makes ten entries.
constexpr int kLastUpgrade = eItem_SuperFridge;

// Fixed points by the kitchen's machines.
constexpr int kRecipeStandX = 1479, kRecipeStandY = 1243;

void Ding(CVillager& v) { Sound(v, eSound_Ding); }

// A little food of the first kinds.
int Ingredient() { return Between(13, 19); }
// The low end of Ingredient's range. The machine routines use it for what comes out of the machine
// or off the board.
int SmallIngredient() { return Between(13, 15); }

// The mixer twice, with work after each.
void MixTwice(CVillager& v, int from, int to, int from2, int to2) {
    // Sound and work alternate, and the two works have separate ranges: MixOrPoint(v, 2, 3, 1, 2)
    // leads here to a longer first and a shorter second one.
    Sound(v, eSound_Mixing);
    v.Plan.AddWork(Seconds(from, to));
    Sound(v, eSound_Mixing);
    v.Plan.AddWork(Seconds(from2, to2));
}

// Fetches prop 49 from the shelf, sets it down at the stand and reads there. The flag marks the
// second reading, which WorkingKitchenCareer may queue when there are no upgrades to work with; it
// changes only two timings near the end. The Recipe in MealScripts.cpp is a separate function, and
// the unnamed namespaces keep the two apart.
void Recipe(CVillager& v, bool again) {
    Spot(v, eZone_RecipeShelf);
    v.Plan.AddWork(Seconds(1, 2));
    v.Plan.AddSetProp(49);
    Page(v);
    v.Plan.AddWork(Seconds(1, 2));
    Walk(v, kRecipeStandX, kRecipeStandY);
    Brief(v, ePose_PointNE);
    // The prop leaves the hand at the stand and the Recipe house state comes on in its place, so
    // the order of these two steps belongs together.
    v.Plan.AddClearProp();
    v.Plan.AddHouseStateOn(eHouseStateSlot_Recipe);
    Page(v);
    SlowAnim(v, Seconds(2, 3), "StandNEHeadMove");
    HmmFemale2Male3(v);
    Page(v);
    Brief(v, ePose_PointNE);
    SlowAnim(v, Seconds(2, 3), "StandNEHeadMove");
    Page(v);
    if (Chance(50)) {
        // A second reading points for a fixed second, while a first one uses Brief, which lasts
        // one or two.
        if (again)
            v.Plan.AddIdle(1, ePose_PointNE);
        else
            Brief(v, ePose_PointNE);
        HmmFemale2Male3(v);
    }
    // Drawn from a wider range on the second reading, up to five seconds instead of three.
    SlowAnim(v, again ? Seconds(2, 5) : Seconds(1, 3), "StandStillNE");
}

// Turns on the two food preparation states one after the other, with a rummage before each.
// CleaningUp turns them off again in the same order, so a state added here needs its counterpart
// there.
void SettingUp(CVillager& v) {
    Spot(v, eZone_WorkCounter);
    Sound(v, eSound_DrawerClose);
    v.Plan.AddBend(1, 0);
    v.Plan.AddWork(Seconds(1, 2));
    Sound(v, eSound_Runmaging);
    v.Plan.AddHouseStateOn(eHouseStateSlot_FoodPrepA);
    Spot(v, eZone_WorkCounter);
    Sound(v, eSound_DrawerClose);
    v.Plan.AddBend(1, 0);
    v.Plan.AddWork(Seconds(1, 2));
    Sound(v, eSound_Dishes);
    v.Plan.AddHouseStateOn(eHouseStateSlot_FoodPrepB);
}

// One of three ways to get something ready: an ingredient from the fridge, water from the sink or
// something to chop. Each way ends with an empty hand, which the following stages count on when
// they set props of their own.
void Preparation(CVillager& v) {
    switch (qevRandom(3)) {
        case 0:
            FridgeOpen(v);
            // Two looks into the fridge, each drawn on its own, so the same gesture may come
            // twice.
            for (int i = 0; i < 2; ++i) {
                switch (qevRandom(3)) {
                    case 0: Brief(v, ePose_PointNW); break;
                    case 1:
                        v.Plan.AddWork(2);
                        Sound(v, eSound_Wrapper);
                        v.Plan.AddWork(2);
                        break;
                    default: v.Plan.AddBend(2, 0); break;
                }
            }
            // Seven times in ten a prop from Ingredient's range, otherwise whatever RandomDishProp
            // gives.
            if (Chance(70))
                v.Plan.AddSetProp(Ingredient());
            else
                v.Plan.AddSetProp(RandomDishProp(v));
            Spot(v, eZone_WorkCounter);
            Sound(v, eSound_Mixing);
            v.Plan.AddWork(1);
            Sound(v, eSound_Mixing);
            v.Plan.AddWork(1);
            Brief(v, ePose_PointNE);
            v.Plan.AddClearProp();
            break;
        case 1:
            Spot(v, eZone_KitchenSink);
            v.Plan.AddSetProp(27);
            Brief(v, ePose_PointNW);
            v.Plan.AddHouseStateOn(eHouseStateSlot_KitchenTap);
            Anim(v, 2, "StandStillNW");
            Spot(v, eZone_WorkCounter);
            Sound(v, eSound_Drip);
            v.Plan.AddWork(1);
            Sound(v, eSound_Drip);
            // The prop filled at the tap is carried back to the sink before it is cleared, so it
            // vanishes where it was picked up.
            Spot(v, eZone_KitchenSink);
            v.Plan.AddWork(2);
            v.Plan.AddClearProp();
            break;
        default:
            FridgeOpen(v);
            v.Plan.AddWork(Seconds(1, 2));
            Sound(v, eSound_Wrapper);
            v.Plan.AddSetProp(76);
            Spot(v, eZone_WorkCounter);
            Sound(v, eSound_ChoppingFood);
            v.Plan.AddEffectOnSelfDefault(kSaladEffect, -30, -30);
            v.Plan.AddWork(Seconds(1, 2));
            v.Plan.AddClearProp();
            break;
    }
}

// Mixing twice (the works lasting from..to and from2..to2 s), or a pointing pose: one of
// three.
void MixOrPoint(CVillager& v, int from, int to, int from2, int to2) {
    // The four times matter only for the first outcome; the two poses take their length from
    // Brief.
    switch (qevRandom(3)) {
        case 0: MixTwice(v, from, to, from2, to2); break;
        case 1: Brief(v, ePose_PointNW); break;
        default: Brief(v, ePose_PointNE); break;
    }
}

// The same range serves the work before and after the tasting, but each is drawn separately:
// Taste(v, 2, 3) may work two seconds first and three afterwards.
void Taste(CVillager& v, int workFrom, int workTo) {
    v.Plan.AddWork(Seconds(workFrom, workTo));
    Sound(v, qevRandom(2) == 0 ? eSound_Eating1 : eSound_SnackingChips);
    HmmFemale2Male3(v);
    v.Plan.AddIdle(Seconds(2, 3), ePose_Choosing);
    v.Plan.AddWork(Seconds(workFrom, workTo));
}

// Cooks one dish: a pot on the stove, a pan on the stove or something in the oven. The stove
// dishes hand over between prop and house state: the prop is cleared as the state comes on, and
// the state goes off before the finished dish is set as a prop. Keep both halves of each exchange
// together, or the dish shows twice or not at all.
void Cooking(CVillager& v) {
    switch (qevRandom(3)) {
        case 0:
            Spot(v, eZone_Cupboard);
            CupboardVisit(v);
            v.Plan.AddSetProp(22);
            Spot(v, eZone_KitchenSink);
            v.Plan.AddIdle(1, ePose_PointNW);
            v.Plan.AddHouseStateOn(eHouseStateSlot_KitchenTap);
            v.Plan.AddWork(1);
            Spot(v, eZone_Stove);
            v.Plan.AddWork(1);
            Sound(v, eSound_FireWhoosh);
            v.Plan.AddIdle(1, ePose_PointNW);
            v.Plan.AddClearProp();
            v.Plan.AddStopSounds();
            v.Plan.AddHouseStateOn(eHouseStateSlot_StovePotC);
            v.Plan.AddWork(Seconds(2, 3));
            // The pot leaves the stove here and is carried to the counter as prop 23, a different
            // prop from the 22 that was brought from the cupboard.
            v.Plan.AddHouseStateOff(eHouseStateSlot_StovePotC);
            v.Plan.AddSetProp(23);
            Spot(v, eZone_WorkCounter);
            Sound(v, eSound_Boiling);
            v.Plan.AddWork(2);
            v.Plan.AddClearProp();
            break;
        case 1:
            Spot(v, eZone_Cupboard);
            CupboardVisit(v);
            v.Plan.AddSetProp(25);
            Spot(v, eZone_Stove);
            v.Plan.AddWork(1);
            Sound(v, eSound_FireWhoosh);
            Brief(v, ePose_PointNW);
            v.Plan.AddClearProp();
            v.Plan.AddHouseStateOn(eHouseStateSlot_PanFrying);
            v.Plan.AddWork(2);
            // Half the time the cook mixes something at the counter while the pan stays on. The
            // walk back to the stove is needed because the next steps take the pan off there.
            if (Chance(50)) {
                Spot(v, eZone_WorkCounter);
                Sound(v, eSound_Mixing);
                v.Plan.AddWork(Seconds(1, 2));
                Spot(v, eZone_Stove);
                v.Plan.AddWork(1);
            }
            // The same exchange as for the pot: the frying state ends, and prop 28 stands in for
            // the pan brought as 25.
            v.Plan.AddHouseStateOff(eHouseStateSlot_PanFrying);
            v.Plan.AddSetProp(28);
            Spot(v, eZone_WorkCounter);
            Sound(v, eSound_Frying);
            v.Plan.AddWork(2);
            v.Plan.AddClearProp();
            break;
        default:
            FridgeOpen(v);
            v.Plan.AddWork(2);
            Sound(v, eSound_Wrapper);
            v.Plan.AddSetProp(Ingredient());
            Spot(v, eZone_Oven);
            Sound(v, eSound_DoorOpen);
            v.Plan.AddBend(2, 0);
            v.Plan.AddClearProp();
            Sound(v, eSound_DoorClose);
            v.Plan.AddWork(2);
            // An optional errand at the counter during the baking, ending at the oven again so
            // that the dish is taken out there.
            if (Chance(50)) {
                Spot(v, eZone_WorkCounter);
                v.Plan.AddWork(Seconds(1, 2));
                Spot(v, eZone_Oven);
                v.Plan.AddWork(2);
            }
            // A new draw, so what comes out of the oven may look different from what went in.
            v.Plan.AddSetProp(Ingredient());
            Spot(v, eZone_WorkCounter);
            Sound(v, eSound_Mixing);
            v.Plan.AddWork(Seconds(1, 2));
            v.Plan.AddClearProp();
            break;
    }
}

// Pose k for rand(2)+1 s, then a sound: the switch, the oven door and the like.
void PoseThen(CVillager& v, int poseKind, int soundId) {
    // The pose is queued before the sound, so a loop over this gives pose, sound, pose, sound,
    // with the sound closing each press.
    Brief(v, poseKind);
    Sound(v, soundId);
}

// Heats something, waits for the bell and carries it to the counter. The food is taken out after
// the bell in either case; the roll in the middle only decides whether a second heating comes
// first.
void Microwave(CVillager& v) {
    Spot(v, eZone_Cupboard);
    v.Plan.AddWork(Seconds(1, 2));
    for (int i = 0; i < 2; ++i) PoseThen(v, ePose_PointNW, eSound_OpenOven);
    SlowAnim(v, Seconds(2, 3), "StandStillNW");
    Ding(v);
    v.Plan.AddWork(Seconds(1, 2));
    if (qevRandom(100) >= 50) {
        // Not done yet: once more.
        v.Plan.AddWork(Seconds(1, 2));
        Sound(v, IsFemale(v) ? eSound_Femaleno2 : eSound_Maleno2);
        for (int i = 0; i < 2; ++i) PoseThen(v, ePose_PointNW, eSound_OpenOven);
        // The second wait picks between two animations, while the first one uses the still stand
        // only.
        const char* wait = qevRandom(2) == 0 ? "StandStillNW" : "CheckingAbove";
        SlowAnim(v, Seconds(2, 3), wait);
        Ding(v);
        v.Plan.AddWork(Seconds(1, 2));
    } else {
        HmmFemale2Male3(v);
    }
    v.Plan.AddSetProp(Ingredient());
    Spot(v, eZone_WorkCounter);
    v.Plan.AddWork(Seconds(1, 2));
    v.Plan.AddClearProp();
}

// Switches the machine on, fetches prop 61 from the cupboard while it works, then waits, drinks
// and leaves the prop at the sink. The machine's point is walked to twice, hence the named
// coordinates.
void CoffeeMaker(CVillager& v) {
    constexpr int x = 1282, y = 1180;
    Walk(v, x, y);
    for (int i = 0; i < 2; ++i) PoseThen(v, ePose_PointNW, eSound_ButtonSwitch);
    Spot(v, eZone_Cupboard);
    v.Plan.AddBend(2, 0);
    v.Plan.AddSetProp(61);
    Walk(v, x, y);
    SlowAnim(v, Seconds(2, 5), "StandStillNW");
    Sound(v, eSound_Boiling);
    SlowAnim(v, Seconds(3, 6), "StandStillNW");
    v.Plan.AddSetProp(61);
    v.Plan.AddWork(Seconds(1, 2));
    // Half the time a spoken sound that depends on the villager's sex, otherwise the same drinking
    // sound for both.
    if (Chance(50))
        Sound(v, IsFemale(v) ? eSound_Femaleoh4 : eSound_Maleoh12);
    else
        Sound(v, eSound_AhhDrinking);
    Spot(v, eZone_KitchenSink);
    Sound(v, eSound_Dishes);
    Brief(v, ePose_PointNW);
    v.Plan.AddClearProp();
    v.Plan.AddStopSounds();
}

// Works the switches in two rounds, three presses and then two, before the drink is taken. Unlike
// the coffee routine, it fetches no prop from the cupboard and ends back at the machine.
void EspressoMachine(CVillager& v) {
    constexpr int x = 1315, y = 1162;
    Walk(v, x, y);
    for (int i = 0; i < 3; ++i) PoseThen(v, ePose_PointNW, eSound_ButtonSwitch);
    SlowAnim(v, Seconds(2, 3), "StandStillNW");
    for (int i = 0; i < 2; ++i) PoseThen(v, ePose_PointNW, eSound_ButtonSwitch);
    v.Plan.AddWork(Seconds(1, 2));
    v.Plan.AddSetProp(61);
    // Three hops right after the drink is in hand, before it goes to the sink.
    for (int i = 0; i < 3; ++i) v.Plan.AddHop(kOwnHop);
    Sound(v, IsFemale(v) ? eSound_Femaleoh4 : eSound_Ohman10);
    Spot(v, eZone_KitchenSink);
    Sound(v, eSound_Dishes);
    Brief(v, ePose_PointNW);
    v.Plan.AddClearProp();
    // Goes back to press the switches twice more, after the prop has been cleared at the sink.
    Walk(v, x, y);
    for (int i = 0; i < 2; ++i) PoseThen(v, ePose_PointNW, eSound_ButtonSwitch);
}

// Takes something from the fridge to the machine, runs it and brings the result to the counter.
// The first visit only switches it on, so the same point is used again on the way back.
void FoodProcessor(CVillager& v) {
    constexpr int x = 1456, y = 1227;
    Walk(v, x, y);
    Brief(v, ePose_PointNE);
    Switch(v);
    FridgeOpen(v);
    v.Plan.AddWork(Seconds(1, 2));
    Sound(v, eSound_Wrapper);
    v.Plan.AddBend(1, 0);
    v.Plan.AddWork(Seconds(1, 2));
    v.Plan.AddSetProp(Between(68, 76));
    Walk(v, x, y);
    Brief(v, ePose_PointNE);
    Sound(v, eSound_Wrapper);
    // The hand is emptied at the machine before it runs, and a new prop is set once the two mixer
    // sounds are queued.
    v.Plan.AddClearProp();
    v.Plan.AddWork(Seconds(1, 2));
    Switch(v);
    PoseThen(v, ePose_PointNE, eSound_Mixer);
    PoseThen(v, ePose_PointNE, eSound_Mixer);
    v.Plan.AddWork(1);
    v.Plan.AddSetProp(SmallIngredient());
    Spot(v, eZone_WorkCounter);
    v.Plan.AddWork(1);
    Sound(v, eSound_Drip);
    v.Plan.AddWork(1);
    Spot(v, eZone_WorkCounter);
    Sound(v, eSound_Drip);
    v.Plan.AddWork(1);
    v.Plan.AddClearProp();
}

// Two draws of SmallIngredient, one going in and one coming out, so the prop may change in the
// blender. The first is put down before the switch and the second is cleared at the work counter.
void Blender(CVillager& v) {
    constexpr int x = 1434, y = 1212;
    Walk(v, x, y);
    for (int i = 0; i < 2; ++i) PoseThen(v, ePose_PointNE, eSound_ButtonSwitch);
    Spot(v, eZone_WorkCounter);
    v.Plan.AddWork(Seconds(1, 2));
    v.Plan.AddSetProp(SmallIngredient());
    Walk(v, x, y);
    v.Plan.AddWork(1);
    Sound(v, eSound_Drip);
    v.Plan.AddWork(1);
    v.Plan.AddClearProp();
    Switch(v);
    v.Plan.AddIdle(1, ePose_PointNE);
    Sound(v, eSound_Blender);
    v.Plan.AddIdle(1, ePose_PointNE);
    Sound(v, eSound_Blender);
    v.Plan.AddWork(Seconds(1, 2));
    v.Plan.AddSetProp(SmallIngredient());
    Spot(v, eZone_WorkCounter);
    Sound(v, eSound_Drip);
    v.Plan.AddWork(Seconds(1, 2));
    v.Plan.AddClearProp();
    Brief(v, ePose_PointNW);
}

// Takes one of four kinds of food from the fridge, chops it at the board and carries the result to
// the counter.
void Cutlery(CVillager& v) {
    constexpr int x = 1347, y = 1165;
    Walk(v, x, y);
    Brief(v, ePose_PointNW);
    v.Plan.AddWork(1);
    FridgeOpen(v);
    v.Plan.AddWork(2);
    Sound(v, eSound_Wrapper);
    // Kept in a variable because it is needed twice: here for the prop and again in the chopping
    // loop for the effect.
    const int kind = qevRandom(4);
    int prop;
    // Each kind has one chance in four whatever the size of its range, so prop 65 comes up as
    // often as the props of a whole range together.
    switch (kind) {
        case 0: prop = Between(74, 76); break;
        case 1: prop = Between(71, 73); break;
        case 2: prop = 65; break;
        default: prop = 69; break;
    }
    v.Plan.AddSetProp(prop);
    // Chopped twice at the board; only the first kind shows the salad.
    Walk(v, x, y);
    for (int i = 0; i < 2; ++i) {
        Sound(v, eSound_ChoppingFood);
        if (kind == 0) v.Plan.AddEffectOnSelfDefault(kSaladEffect, -30, -30);
        v.Plan.AddWork(Seconds(1, 2));
    }
    // The uncut food is cleared and a small ingredient takes its place in the hand, so the change
    // happens at the board.
    v.Plan.AddClearProp();
    v.Plan.AddSetProp(SmallIngredient());
    Spot(v, eZone_WorkCounter);
    v.Plan.AddWork(Seconds(1, 2));
    Sound(v, eSound_Mixing);
    v.Plan.AddWork(Seconds(1, 2));
    v.Plan.AddClearProp();
}

// The one upgrade routine that sets no prop: the villager looks through the cupboard and goes to
// mix at the counter with empty hands.
void SpiceRack(CVillager& v) {
    Spot(v, eZone_Cupboard);
    v.Plan.AddWork(Seconds(1, 2));
    Brief(v, ePose_PointNW);
    HmmFemale2Male3(v);
    v.Plan.AddWork(1);
    Brief(v, ePose_PointNW);
    v.Plan.AddWork(1);
    Spot(v, eZone_WorkCounter);
    v.Plan.AddWork(1);
    Sound(v, eSound_Mixing);
    v.Plan.AddWork(Seconds(1, 2));
}

// Grinds, adds something, grinds again and takes the result to the counter. The ingredient put in
// and the one taken out are separate draws.
void Grinders(CVillager& v) {
    Walk(v, 1364, 1175);
    PoseThen(v, ePose_PointNE, eSound_Beaker);
    v.Plan.AddWork(1);
    PoseThen(v, ePose_PointNE, eSound_Beaker);
    v.Plan.AddWork(Seconds(1, 2));
    // From 5 to 14 seconds, the longest range of a single step in the upgrade routines.
    SlowAnim(v, Seconds(5, 14), "Bend");
    v.Plan.AddSetProp(SmallIngredient());
    Brief(v, ePose_PointNE);
    v.Plan.AddClearProp();
    Sound(v, eSound_Beaker);
    v.Plan.AddWork(1);
    Sound(v, eSound_Beaker);
    v.Plan.AddWork(Seconds(1, 2));
    v.Plan.AddSetProp(SmallIngredient());
    Spot(v, eZone_WorkCounter);
    v.Plan.AddWork(1);
    Sound(v, eSound_Mixing);
    v.Plan.AddWork(Seconds(1, 2));
    v.Plan.AddClearProp();
}

void WaffleIron(CVillager& v) {
    constexpr int x = 1329, y = 1156;
    Walk(v, x, y);
    SlowAnim(v, Seconds(3, 7), "Bend");
    Sound(v, eSound_Runmaging);
    // An even choice between two props; the one drawn is put down at the iron after the next pose.
    v.Plan.AddSetProp(qevRandom(2) == 0 ? 65 : 67);
    Walk(v, x, y);
    Brief(v, ePose_PointNE);
    v.Plan.AddClearProp();
    v.Plan.AddWork(1);
    Sound(v, eSound_Eating2);
    v.Plan.AddIdle(1, ePose_PointNE);
    v.Plan.AddWork(1);
    Spot(v, eZone_WorkCounter);
    v.Plan.AddWork(Seconds(1, 2));
    v.Plan.AddClearProp();
}

// One of three ways to look into the big fridge; the bend lasts 2..bendTo s.
void FridgeLook(CVillager& v, int bendTo) {
    // The upper limit passed in matters only for the bend; the other two looks have their own
    // lengths.
    switch (qevRandom(3)) {
        case 0: v.Plan.AddWork(Seconds(2, 3)); break;
        case 1: SlowAnim(v, Seconds(2, bendTo), "Bend"); break;
        default:
            Brief(v, ePose_PointNE);
            Brief(v, ePose_PointNW);
            break;
    }
}

// Two looks into the fridge with something taken out between them. No walk is queued between
// setting and clearing the prop, so it goes back where it came from.
void SuperFridge(CVillager& v) {
    FridgeOpen(v);
    v.Plan.AddWork(Seconds(2, 3));
    Brief(v, ePose_PointNE);
    Sound(v, qevRandom(2) == 0 ? eSound_Runmaging : eSound_Wrapper);
    // The first look may bend for up to four seconds and the second for up to five.
    FridgeLook(v, 4);
    v.Plan.AddSetProp(Between(13, 25));
    Sound(v, qevRandom(2) == 0 ? eSound_Runmaging : eSound_Wrapper);
    FridgeLook(v, 5);
    v.Plan.AddClearProp();
    v.Plan.AddWork(Seconds(2, 4));
}

using Routine = void (*)(CVillager&);
// Indexed by item number minus kFirstUpgrade, so the entries must keep the order of the store
// items: Microwave answers to the first and SuperFridge to the last. An item added within the
// range needs a routine at the same place; a shorter list would still compile and leave null
// pointers at its end.
const Routine kUpgradeRoutines[kLastUpgrade - kFirstUpgrade + 1] = {
    Microwave, CoffeeMaker, EspressoMachine, FoodProcessor, Blender,
    Cutlery,   SpiceRack,   Grinders,        WaffleIron,    SuperFridge,
};

// Every owned upgrade in item order, pass after pass, until at least two routines are
// queued (at most 30 passes). The count of routines queued.
int Upgrades(CVillager& v) {
    // The target of two is tested between passes, not inside one. With one upgrade owned, its
    // routine is queued in two passes; with two, one pass is enough; with all ten, the first pass
    // queues all ten. With none, the passes run out and the result is 0.
    int done = 0;
    for (int pass = 0; pass < kMaxUpgradePasses && done < 2; ++pass) {
        for (int item = kFirstUpgrade; item <= kLastUpgrade; ++item) {
            // Ownership is looked up while the plan is being built, so it reflects the inventory
            // at that moment and not when the step is played.
            if (!CInventory::Has(item)) continue;
            kUpgradeRoutines[item - kFirstUpgrade](v);
            ++done;
        }
    }
    return done;
}

// One of three closing chores: putting something into the fridge, checking the oven or clearing
// the stove. It is drawn without regard to the dish Cooking chose.
void Finishing(CVillager& v) {
    switch (qevRandom(3)) {
        case 0:
            Spot(v, eZone_WorkCounter);
            Sound(v, eSound_Wrapper);
            v.Plan.AddWork(Seconds(1, 2));
            v.Plan.AddSetProp(Ingredient());
            // The prop picked up at the counter is carried here and cleared at the fridge.
            FridgeOpen(v);
            v.Plan.AddWork(Seconds(1, 2));
            v.Plan.AddClearProp();
            break;
        case 1:
            Spot(v, eZone_Oven);
            Sound(v, eSound_DoorOpen);
            v.Plan.AddWork(Seconds(1, 2));
            Sound(v, eSound_DoorClose);
            break;
        default:
            Spot(v, eZone_Stove);
            Sound(v, eSound_ButtonWoodtap);
            Brief(v, ePose_PointNW);
            // Both stove states are turned off because this chore does not know which dish was
            // cooked. Cooking has already queued the matching one off, so this leaves the stove
            // empty either way.
            v.Plan.AddHouseStateOff(eHouseStateSlot_StovePotC);
            v.Plan.AddHouseStateOff(eHouseStateSlot_PanFrying);
            v.Plan.AddSetProp(26);
            Spot(v, eZone_KitchenSink);
            Brief(v, ePose_PointNW);
            // The dishes appear stacked at the sink just before the prop is cleared from the hand.
            v.Plan.AddHouseStateOn(eHouseStateSlot_DishesStacked);
            v.Plan.AddClearProp();
            break;
    }
}

// Undoes SettingUp: dishes to the sink, then the two preparation states off one at a time, each
// followed by a bend between the door sounds as things are put away. Ends with washing up, an
// empty hand and the sounds stopped.
void CleaningUp(CVillager& v) {
    Spot(v, eZone_WorkCounter);
    v.Plan.AddSetProp(64);
    Spot(v, eZone_KitchenSink);
    v.Plan.AddHouseStateOn(eHouseStateSlot_DishesInSink);
    v.Plan.AddIdle(1, ePose_PointNW);
    v.Plan.AddHouseStateOn(eHouseStateSlot_KitchenTap);
    Anim(v, 1, "StandStillNW");
    v.Plan.AddClearProp();
    Spot(v, eZone_WorkCounter);
    v.Plan.AddWork(Seconds(1, 2));
    v.Plan.AddHouseStateOff(eHouseStateSlot_FoodPrepA);
    Sound(v, eSound_DoorOpen);
    v.Plan.AddBend(2, 0);
    Sound(v, eSound_DoorClose);
    Spot(v, eZone_WorkCounter);
    v.Plan.AddWork(1);
    v.Plan.AddHouseStateOff(eHouseStateSlot_FoodPrepB);
    Sound(v, eSound_DoorOpen);
    v.Plan.AddBend(2, 0);
    Sound(v, eSound_DoorClose);
    Spot(v, eZone_KitchenSink);
    Brief(v, ePose_PointNW);
    v.Plan.AddHouseStateOn(eHouseStateSlot_KitchenTap);
    v.Plan.AddWork(Seconds(2, 3));
    v.Plan.AddClearProp();
    v.Plan.AddStopSounds();
}

}  // namespace

// Builds one whole work cycle as a plan. Reading and setting up come first in any case, then a
// roll decides between giving up and going on to prepare, cook, use the upgrades and tidy. Random
// choices are made while the plan is built, so its course is fixed before it starts.
void WorkingKitchenCareer(CVillager& v) {
    SetCaption(v, eString_WorkingKitchenCareer);
    // A direct call and not a plan step, so the tip is requested as soon as the script is chosen.
    g_TipManager.RequestTip(eTTipStandAloneWorkWait, 0, false);
    Recipe(v, false);
    SettingUp(v);
    MixOrPoint(v, 2, 3, 1, 2);
    // Rolled while building, but after the opening stages are queued, so a villager who loses
    // focus is still seen reading and setting up first. This way out queues its own slot release
    // and start and returns before AddCareerWork, so the failed cycle brings no career progress.
    if (!RollWorkFocus(v)) {
        v.Plan.AddSetGameFlag(kWorkFailFlag);
        Sound(v, RefusalVoice(v));
        v.Plan.AddEffectOnSelfDefault(kFloatSmoke, -10, 0);
        v.Plan.AddPoseShakeHead(3, ePose_Stand);
        v.Plan.AddStopSounds();
        v.Plan.AddReleaseSlots();
        v.Plan.StartStep(v);
        return;
    }

    Preparation(v);
    Spot(v, eZone_WorkCounter);
    // Two rolls in a row: half the cycles skip this, a quarter mix or point and a quarter taste.
    if (Chance(50)) {
        if (qevRandom(100) >= 50)
            MixOrPoint(v, 1, 2, 1, 2);
        else
            Taste(v, 1, 2);
    }
    Cooking(v);
    Spot(v, eZone_WorkCounter);
    // Either two separate draws of mixing or pointing, which may differ, or a single tasting with
    // the same range of seconds.
    if (qevRandom(100) >= 50) {
        MixOrPoint(v, 2, 3, 2, 3);
        MixOrPoint(v, 2, 3, 2, 3);
    } else {
        Taste(v, 2, 3);
    }
    // Upgrades has to stand on the left of the test: it queues the routines as it counts them, and
    // the roll is made only when it returns 0. A kitchen without upgrades thus gets a second
    // reading half the time.
    if (Upgrades(v) == 0 && Chance(50)) Recipe(v, true);
    Finishing(v);
    CleaningUp(v);
    // The career progress is queued after the tidying, so it is reached once the whole cycle has
    // been worked through.
    v.Plan.AddCareerWork();
    if (qevRandom(100) >= 50) {
        for (int i = 0; i < 3; ++i) v.Plan.AddHop(kOwnHop);
    } else {
        Anim(v, 4, "Dance");
    }
    // The failed cycle above releases the slots as well; another early return would need the same
    // step.
    v.Plan.AddReleaseSlots();
    v.Plan.AddGrimeUp(1);
    v.Plan.AddEnergyDown(2);
    v.Plan.AddHungerUp(1);
    v.Plan.StartStep(v);
}

// A second entry to the same script, so a change to WorkingKitchenCareer changes both.
void KitchenCareer(CVillager& v) {
    // The play-kitchen spots make no difference to the career work.
    WorkingKitchenCareer(v);
}

}  // namespace Behavior
