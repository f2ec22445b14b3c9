// The kitchen and the cafe corner: recipes, cleaning, coffee, breakfast, a burger, the
// barbecue; and selling a collectible at a family computer.
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/kitchendecor/KitchenDecorSupport.h"
#include "core/CInventory.h"
#include "core/CPantry.h"
#include "core/eSound.h"
#include "core/eStoreItem.h"
#include "core/strings/eStringsKitchenDecor.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"
#include "world/CCollisionMap.h"
#include "world/CEnvironment.h"
#include "world/eHouseZone.h"

namespace Behavior {

using namespace KitchenDecor;

namespace {

// The zone of the barbecue grill.
constexpr int kBarbecue = 15;

// Props carried.
constexpr int kRecipeBook = 49;
constexpr int kCloth = 63;
constexpr int kSponge = 34;
constexpr int kMug = 61;
constexpr int kCarton = 68;
constexpr int kBowl = 65;
constexpr int kPlate = 18;
// kGrillFood in Queing repeats this number and that of kLeftovers as plain 77 and 8, so a changed
// prop number has to be changed there too.
constexpr int kBurger = 77;
constexpr int kLeftovers = 8;

// Either machine is enough. MakeCoffee and MakeLatte ask this before they queue anything, and the
// answer does not depend on the villager.
bool HasCoffeeMachine() {
    return CInventory::Has(eItem_ProfessionalCoffeeMaker) || CInventory::Has(eItem_EspressoMachine);
}

}  // namespace

// Queues the sale in advance: claim a computer, type, cheer, give the slot back. A null result
// from ChooseComputer leads to a short disappointed plan that lowers mood by 10 instead. StartStep
// comes last on both paths, once the queue is complete.
void SellingCollectible(CVillager& v) {
    SetCaption(v, eString_SellingCollectible);
    const FamilyComputer* computer = ChooseComputer(v);
    if (computer == nullptr) {
        // The target takes its x from one zone and its y from another. With hall at (400, 900) and
        // chairA at (620, 700) the walk goes to (410, 680), a point that need not lie in either
        // zone, hence WalkIfFree.
        const qevPoint hall = g_CollisionMap.RandomCellOfZone(eZone_Papers1);
        const qevPoint chairA = g_CollisionMap.RandomCellOfZone(kComputers[0].zone);
        // A cell of (0, 0) counts as not found. Each cell supplies one coordinate, so if either is
        // missing the walk is dropped and the gestures play where the villager stands.
        if (!(hall.x == 0 && hall.y == 0) && !(chairA.x == 0 && chairA.y == 0))
            WalkIfFree(v, hall.x + 10, chairA.y - 20);
        v.Plan.AddIdle(2, ePose_PointNW);
        v.Plan.AddClearProp();
        v.Plan.AddMoodDown(10);
        v.Plan.AddPoseShakeHead(2, ePose_Stand);
        v.Plan.AddStopSounds();
        v.Plan.AddReleaseSlots();
        v.Plan.StartStep(v);
        return;
    }
    const FamilyComputer& c = *computer;
    // Queued ahead of the walk so that the slot is taken before the villager sets off.
    // AddReleaseSlots near the end is its counterpart, and a new early exit between the two would
    // need its own release.
    v.Plan.AddClaimSlot(c.slot);
    Spot(v, c.zone);
    v.Plan.AddIdle(Seconds(2, 3), c.armUp);
    v.Plan.AddHouseStateOn(c.screen);
    Sound(v, eSound_Typing1);
    v.Plan.AddIdle(Seconds(2, 3), c.armUp);
    Sound(v, eSound_Typing1);
    v.Plan.AddClearProp();
    v.Plan.AddMoodUp(10);
    v.Plan.AddIdle(3, c.armDown);
    Anim(v, 2, "HandUpSouth");
    // Up from the chair, a few steps towards the room.
    if (&c == &kComputers[0]) {
        // The branch compares addresses, so ChooseComputer has to return a pointer into
        // kComputers; a copy of the first entry would land in the other branch. A chair at (620,
        // 700) gives a walk to (610, 760).
        const qevPoint chair = g_CollisionMap.RandomCellOfZone(kComputers[0].zone);
        if (!(chair.x == 0 && chair.y == 0)) WalkIfFree(v, chair.x - 10, chair.y + 60);
    } else {
        // Whatever is not the first computer is treated as the second. Here x comes from chairB
        // and y from chairA: (800, 690) and (620, 700) give (810, 740).
        const qevPoint chairB = g_CollisionMap.RandomCellOfZone(kComputers[1].zone);
        const qevPoint chairA = g_CollisionMap.RandomCellOfZone(kComputers[0].zone);
        if (!(chairB.x == 0 && chairB.y == 0) && !(chairA.x == 0 && chairA.y == 0))
            WalkIfFree(v, chairB.x + 10, chairA.y + 40);
    }
    // The toss is made while the plan is built, so just one of the two celebrations is ever in the
    // queue.
    if (Chance(50)) {
        for (int hop = 0; hop < 3; ++hop) v.Plan.AddHop(-1);
    } else {
        Anim(v, 4, "Dance");
    }
    v.Plan.AddEnergyDown(1);
    // Adds to the 10 queued after the typing, so a finished sale asks for a mood rise of 20 in
    // all.
    v.Plan.AddMoodUp(10);
    v.Plan.AddStopSounds();
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

// Plays on the spot, with no walk queued. Half the time it is four hops, otherwise one hop and a
// wave; both end in the same idle and a mood drop of 3.
void Hey(CVillager& v) {
    SetCaption(v, eString_Hey);
    if (Chance(50)) {
        for (int hop = 0; hop < 4; ++hop) v.Plan.AddHop(-1);
    } else {
        v.Plan.AddHop(-1);
        Anim(v, 3, "WaveAtPlayer");
    }
    v.Plan.AddIdle(3, ePose_Choosing);
    v.Plan.AddMoodDown(3);
    v.Plan.StartStep(v);
}

// The book is set at the shelf and cleared before the drawer sound, so it is carried through the
// page turning and the thinking. The script changes no needs.
void StudyRecipe(CVillager& v) {
    SetCaption(v, eString_BehaviorStudyRecipe);
    Spot(v, eZone_RecipeShelf);
    v.Plan.AddIdle(Seconds(1, 2), ePose_PointNE);
    v.Plan.AddSetProp(kRecipeBook);
    for (int page = 0; page < 2; ++page) {
        Sound(v, eSound_PageTurn);
        Anim(v, 3, "StandStillN");
    }
    Voice(v, eSound_HmmFemale2, eSound_HmmMale1);
    Anim(v, 3, "Sweeping");
    Voice(v, eSound_HmmFemale2, eSound_HmmMale1);
    // Both head movements last 3, so the draw does not alter the length of the plan.
    Anim(v, 3, qevRandom(2) == 0 ? "StandNWHeadMove" : "StandNEHeadMove");
    v.Plan.AddClearProp();
    Sound(v, eSound_DrawerClose);
    v.Plan.AddIdle(Seconds(1, 2), ePose_PointNE);
    Anim(v, 3, "StandStillN");
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

// Stays at the fridge after a single walk. It takes no food and does not ask about the pantry, so
// it also runs with an empty one and leaves hunger alone.
void ThinkCooking(CVillager& v) {
    SetCaption(v, eString_BehaviorThinkCooking);
    Spot(v, eZone_Fridge);
    v.Plan.AddHouseStateOn(eHouseStateSlot_FridgeOpen);
    Anim(v, 3, "StandStillNW");
    Voice(v, eSound_HmmFemale2, eSound_HmmMale1);
    Anim(v, 3, "StandStillNW");
    v.Plan.AddIdle(1, ePose_PointNW);
    // Requests the open fridge again for the second look. No step in this script switches it off.
    v.Plan.AddHouseStateOn(eHouseStateSlot_FridgeOpen);
    Anim(v, 1, "StandStillNW");
    if (Chance(50))
        v.Plan.AddIdle(Seconds(1, 2), ePose_PointNW);
    else
        v.Plan.AddBend(2, 0);
    v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

// The route is west counter, fridge, sink, fridge and west counter again. The cloth is taken at
// the first stop, may be swapped at the sink, and is put away at the last.
void CleanFridge(CVillager& v) {
    SetCaption(v, eString_BehaviorCleanFridge);
    Spot(v, eZone_CounterWest);
    Sound(v, eSound_DrawerClose);
    v.Plan.AddSetProp(kCloth);
    v.Plan.AddHouseStateOn(eHouseStateSlot_KitchenTap);
    v.Plan.AddWork(Seconds(2, 4));
    Spot(v, eZone_Fridge);
    v.Plan.AddHouseStateOn(eHouseStateSlot_FridgeOpen);
    // Each case plays two of three postures with the sanding sound between them: case 0 leaves out
    // the idle, case 1 the work and the default the bend. Both postures draw 2 to 4, so each case
    // takes 4 to 8.
    switch (qevRandom(3)) {
        case 0:
            v.Plan.AddWork(Seconds(2, 4));
            Sound(v, eSound_Sanding);
            v.Plan.AddBend(Seconds(2, 4), 0);
            break;
        case 1:
            v.Plan.AddBend(Seconds(2, 4), 0);
            Sound(v, eSound_Sanding);
            v.Plan.AddIdle(Seconds(2, 4), ePose_PointNW);
            break;
        default:
            v.Plan.AddIdle(Seconds(2, 4), ePose_PointNW);
            Sound(v, eSound_Sanding);
            v.Plan.AddWork(Seconds(2, 4));
            break;
    }
    Spot(v, eZone_KitchenSink);
    v.Plan.AddHouseStateOn(eHouseStateSlot_KitchenTap);
    v.Plan.AddBend(1, 0);
    // The new prop is set over the cloth without a clear between. Drawing the cloth keeps what is
    // already held, and the one AddClearProp at the counter ends either choice.
    v.Plan.AddSetProp(qevRandom(2) == 0 ? kSponge : kCloth);
    Spot(v, eZone_Fridge);
    v.Plan.AddHouseStateOn(eHouseStateSlot_FridgeOpen);
    v.Plan.AddWork(Seconds(2, 3));
    Spot(v, eZone_CounterWest);
    v.Plan.AddClearProp();
    Anim(v, 2, "StandStillNW");
    v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    v.Plan.AddDance(Seconds(3, 5));
    v.Plan.AddStopSounds();
    v.Plan.AddEnergyDown(2);
    v.Plan.AddMoodUp(2);
    v.Plan.AddGrimeUp(3);
    v.Plan.StartStep(v);
}

// Goes from sink to oven and back. The two oven sounds enclose three bends of 2 to 4, 2 to 4 and 3
// to 5, so the oven part takes 7 to 13. The cloth is held from the first wash until the return.
void CleanOven(CVillager& v) {
    SetCaption(v, eString_BehaviorCleanOven);
    Spot(v, eZone_KitchenSink);
    v.Plan.AddHouseStateOn(eHouseStateSlot_KitchenTap);
    v.Plan.AddWork(Seconds(2, 4));
    v.Plan.AddSetProp(kCloth);
    Spot(v, eZone_Oven);
    Sound(v, eSound_OpenOven);
    v.Plan.AddBend(Seconds(2, 4), 0);
    Sound(v, eSound_WoodScrape);
    v.Plan.AddBend(Seconds(2, 4), 0);
    Sound(v, eSound_Sweeping2);
    v.Plan.AddBend(Seconds(3, 5), 0);
    Sound(v, eSound_OpenOven);
    Spot(v, eZone_KitchenSink);
    v.Plan.AddHouseStateOn(eHouseStateSlot_KitchenTap);
    v.Plan.AddClearProp();
    v.Plan.AddWork(Seconds(3, 5));
    v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    v.Plan.AddDance(Seconds(3, 5));
    v.Plan.AddStopSounds();
    v.Plan.AddEnergyDown(2);
    v.Plan.AddGrimeUp(3);
    v.Plan.StartStep(v);
}

// The whole job happens at the sink in two bouts, each opened by the tap and the dishes sound.
// Energy and grime pay for it; mood is left unchanged.
void DoDishes(CVillager& v) {
    SetCaption(v, eString_BehaviorDoDishes);
    Spot(v, eZone_KitchenSink);
    v.Plan.AddIdle(Seconds(1, 2), ePose_PointNE);
    v.Plan.AddHouseStateOn(eHouseStateSlot_KitchenTap);
    Sound(v, eSound_Dishes);
    // Rounds draw independently, so one motion can come up three times. Animations last 6 and work
    // lasts 4, so this bout takes 12 to 18.
    for (int round = 0; round < 3; ++round) {
        switch (qevRandom(3)) {
            case 0: Anim(v, 6, "GettingNW"); break;
            case 1: Anim(v, 6, "Sweeping"); break;
            default: v.Plan.AddWork(4); break;
        }
    }
    v.Plan.AddIdle(Seconds(1, 2), ePose_PointNE);
    v.Plan.AddHouseStateOn(eHouseStateSlot_KitchenTap);
    Sound(v, eSound_Dishes);
    // Both choices last 6 here, so the second bout takes 12 whatever is drawn.
    for (int round = 0; round < 2; ++round) {
        if (qevRandom(2) == 0)
            Anim(v, 6, "GettingNW");
        else
            v.Plan.AddWork(6);
    }
    // Queued after both bouts so the dishes stay visible while they are being washed. A plan
    // dropped before this point leaves both states as they were.
    v.Plan.AddHouseStateOff(eHouseStateSlot_DishesInSink);
    v.Plan.AddHouseStateOff(eHouseStateSlot_DishesStacked);
    Anim(v, 3, "Dance");
    v.Plan.AddClearProp();
    v.Plan.AddStopSounds();
    v.Plan.AddEnergyDown(2);
    v.Plan.AddGrimeUp(2);
    v.Plan.StartStep(v);
}

// Starts and ends at the sink with the tap on, with three randomly chosen passes over the counters
// between.
void CleanCounters(CVillager& v) {
    SetCaption(v, eString_BehaviorCleanCounters);
    Spot(v, eZone_KitchenSink);
    v.Plan.AddIdle(2, ePose_PointNW);
    v.Plan.AddHouseStateOn(eHouseStateSlot_KitchenTap);
    v.Plan.AddWork(Seconds(2, 3));
    // Draws are independent, so counters can repeat: 1, 1, 3 wipes the east counter twice and then
    // does the spray round. Each case that takes the cloth also clears it, so the next pass starts
    // without it and case 0 plays without one.
    for (int wipe = 0; wipe < 3; ++wipe) {
        switch (qevRandom(4)) {
            case 0:
                Spot(v, eZone_CounterWest);
                Sound(v, eSound_Dishes);
                v.Plan.AddIdle(Seconds(1, 2), ePose_PointNE);
                Anim(v, Seconds(1, 2), "Sweeping");
                break;
            case 1:
                Spot(v, eZone_CounterEast);
                v.Plan.AddSetProp(kCloth);
                Sound(v, eSound_Sweeping);
                v.Plan.AddWork(Seconds(2, 4));
                Sound(v, eSound_Dishes);
                v.Plan.AddIdle(Seconds(1, 2), ePose_PointNW);
                Anim(v, Seconds(1, 2), "Sweeping");
                v.Plan.AddClearProp();
                break;
            // The cloth stays set through the trip to the sink and back, so one clear at the end
            // is enough.
            case 2:
                Spot(v, eZone_CounterMiddle);
                v.Plan.AddSetProp(kCloth);
                Sound(v, eSound_Sweeping);
                Anim(v, 3, "SwingArm");
                Spot(v, eZone_KitchenSink);
                Sound(v, eSound_Sweeping);
                Anim(v, 3, "SwingArm");
                Spot(v, eZone_CounterMiddle);
                Sound(v, eSound_Sweeping);
                Anim(v, 3, "SwingArm");
                Anim(v, Seconds(1, 2), "Sweeping");
                v.Plan.AddClearProp();
                break;
            // Takes a draw of 3. The middle counter gets two sprays, the east and work counters
            // one each.
            default:
                Spot(v, eZone_CounterMiddle);
                v.Plan.AddSetProp(kCloth);
                Sound(v, eSound_Spray);
                Sound(v, eSound_Spray);
                Anim(v, 3, "SwingArm");
                Spot(v, eZone_CounterEast);
                Sound(v, eSound_Spray);
                Anim(v, 3, "SwingArm");
                Spot(v, eZone_WorkCounter);
                Sound(v, eSound_Spray);
                Anim(v, 3, "SwingArm");
                Anim(v, Seconds(1, 2), "Sweeping");
                v.Plan.AddClearProp();
                break;
        }
    }
    Spot(v, eZone_KitchenSink);
    v.Plan.AddIdle(2, ePose_PointNE);
    v.Plan.AddHouseStateOn(eHouseStateSlot_KitchenTap);
    v.Plan.AddWork(Seconds(2, 3));
    v.Plan.AddStopSounds();
    v.Plan.AddEnergyDown(2);
    v.Plan.AddGrimeUp(3);
    v.Plan.StartStep(v);
}

// Without a machine the plan is cleared and the function leaves before a caption is set or a step
// queued. Otherwise the route is machine, west counter for water, machine, then sink.
void MakeCoffee(CVillager& v) {
    if (!HasCoffeeMachine()) {
        v.Plan.Clear(v, false);
        return;
    }
    SetCaption(v, eString_BehaviorMakeCoffee);
    // The machine is reached by fixed coordinates instead of a zone. The same four numbers return
    // for the second visit, so both calls have to change together.
    WalkBox(v, 1278, 1289, 1183, 1194);
    v.Plan.AddIdle(2, ePose_PointNW);
    Sound(v, eSound_OnOffSwitch);
    v.Plan.AddWork(Seconds(1, 3));
    Spot(v, eZone_CounterWest);
    v.Plan.AddIdle(2, ePose_PointNW);
    v.Plan.AddHouseStateOn(eHouseStateSlot_KitchenTap);
    v.Plan.AddWork(Seconds(2, 3));
    WalkBox(v, 1278, 1289, 1183, 1194);
    Sound(v, eSound_OnOffSwitch);
    v.Plan.AddWork(Seconds(1, 2));
    Sound(v, eSound_Boiling);
    v.Plan.AddWork(Seconds(2, 3));
    // The mug appears only after the boiling and stays in hand through the sips and hops until it
    // is cleared at the sink.
    v.Plan.AddSetProp(kMug);
    v.Plan.AddWork(Seconds(2, 3));
    Sound(v, eSound_Sip);
    Sound(v, eSound_Sip);
    v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    v.Plan.AddHop(-1);
    v.Plan.AddHop(-1);
    v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    Spot(v, eZone_KitchenSink);
    v.Plan.AddIdle(2, ePose_PointNE);
    v.Plan.AddIdle(Seconds(1, 2), ePose_PointNW);
    Sound(v, eSound_OnOffSwitch);
    v.Plan.AddClearProp();
    v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    v.Plan.AddStopSounds();
    if (qevRandom(2) == 0) {
        v.Plan.AddHop(-1);
        v.Plan.AddHop(-1);
    } else {
        Anim(v, 3, "Jump");
    }
    // Queued last, so a plan dropped on the way does not give the energy.
    v.Plan.AddEnergyUp(5);
    v.Plan.StartStep(v);
}

// Carries leftovers from the fridge to the garbage. The prop is set after the wrapper sound and
// cleared before the lid sound, so it is gone from the hands by the time the lid is heard.
void CheckSmell(CVillager& v) {
    SetCaption(v, eString_BehaviorCheckSmell);
    Spot(v, eZone_Fridge);
    v.Plan.AddHouseStateOn(eHouseStateSlot_FridgeOpen);
    v.Plan.AddWork(1);
    Voice(v, eSound_HmmFemale2, eSound_HmmMale3);
    v.Plan.AddIdle(1, ePose_PointNW);
    v.Plan.AddBend(2, 0);
    Sound(v, eSound_Wrapper);
    v.Plan.AddSetProp(kLeftovers);
    v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    Voice(v, eSound_Femaleno7, eSound_Maleno5);
    Anim(v, 2, "Shake Head");
    v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    Spot(v, eZone_KitchenGarbage);
    v.Plan.AddWork(Seconds(1, 2));
    v.Plan.AddClearProp();
    Sound(v, eSound_TrashcanLid);
    // The garbage grows when the plan reaches this step, not when the script is chosen.
    v.Plan.AddGarbage(1);
    v.Plan.AddWork(Seconds(2, 3));
    v.Plan.AddStopSounds();
    v.Plan.AddGrimeUp(4);
    v.Plan.AddMoodUp(2);
    v.Plan.StartStep(v);
}

// Builds one of three meals and joins them to a shared ending, so hunger drops by 8 whichever meal
// is drawn.
void HaveBreakfast(CVillager& v) {
    SetCaption(v, eString_BehaviorHaveBreakfast);
    // EmptyFridge takes over from here. The return keeps the meal steps and StartStep from being
    // added after it.
    if (PantryIsEmpty()) {
        EmptyFridge(v);
        return;
    }
    // The second even draw splits only the remaining half, so out of 100 breakfasts about 50 are
    // drinks, 25 cereal and 25 a plate.
    if (Chance(50)) {
        // Something to drink.
        Spot(v, eZone_Fridge);
        v.Plan.AddHouseStateOn(eHouseStateSlot_FridgeOpen);
        v.Plan.AddWork(2);
        v.Plan.AddIdle(1, ePose_PointNW);
        v.Plan.AddSetProp(kCarton);
        Spot(v, eZone_CounterMiddle);
        v.Plan.AddWork(2);
        // The last of the three sips stands outside the loop because work follows it instead of an
        // idle.
        for (int sip = 0; sip < 2; ++sip) {
            Sound(v, eSound_Sip);
            v.Plan.AddIdle(2, ePose_PointNW);
        }
        Sound(v, eSound_Sip);
        v.Plan.AddWork(2);
        v.Plan.AddClearProp();
    } else if (qevRandom(2) == 0) {
        // A bowl of cereal.
        Spot(v, eZone_CounterMiddle);
        v.Plan.AddBend(1, 0);
        Sound(v, eSound_DrawerClose);
        v.Plan.AddWork(2);
        v.Plan.AddSetProp(kBowl);
        Spot(v, eZone_CounterEast);
        for (int bite = 0; bite < 2; ++bite) {
            Sound(v, eSound_Eating2);
            v.Plan.AddWork(Seconds(1, 3));
        }
        Sound(v, eSound_Eating2);
        v.Plan.AddWork(Seconds(1, 3));
        v.Plan.AddClearProp();
    } else {
        // A plate.
        Spot(v, eZone_CounterEast);
        v.Plan.AddBend(1, 0);
        Sound(v, eSound_DrawerClose);
        v.Plan.AddWork(2);
        v.Plan.AddSetProp(kPlate);
        // Three bites of 1 to 3, one of 2 to 4 and a drink of 1 to 3 make this meal last 6 to 16
        // after the plate is taken.
        for (int bite = 0; bite < 3; ++bite) {
            Sound(v, eSound_Eating2);
            v.Plan.AddWork(Seconds(1, 3));
        }
        Sound(v, eSound_Eating2);
        v.Plan.AddWork(Seconds(2, 4));
        Sound(v, eSound_Drinking);
        v.Plan.AddWork(Seconds(1, 3));
        v.Plan.AddClearProp();
    }
    switch (qevRandom(3)) {
        case 0: Anim(v, 3, "ReachingSW"); break;
        case 1: v.Plan.AddDance(Seconds(2, 4)); break;
        default: Anim(v, 3, "Jump"); break;
    }
    v.Plan.AddGrimeUp(3);
    v.Plan.AddMoodUp(2);
    v.Plan.AddHungerDown(8);
    v.Plan.StartStep(v);
}

// Uses the same pantry check as HaveBreakfast, then carries the burger from the fridge to the
// dining table, where the prop is cleared after the second bite.
void EatBurger(CVillager& v) {
    SetCaption(v, eString_BehaviorEatBurger);
    if (PantryIsEmpty()) {
        EmptyFridge(v);
        return;
    }
    Spot(v, eZone_Fridge);
    v.Plan.AddHouseStateOn(eHouseStateSlot_FridgeOpen);
    v.Plan.AddWork(Seconds(2, 4));
    Sound(v, eSound_Wrapper);
    v.Plan.AddSetProp(kBurger);
    v.Plan.AddIdle(1, ePose_Choosing);
    Spot(v, eZone_DiningTable);
    for (int bite = 0; bite < 2; ++bite) {
        Sound(v, eSound_Eating2);
        v.Plan.AddWork(Seconds(2, 4));
    }
    v.Plan.AddClearProp();
    Anim(v, 3, "HeadUpDown");
    v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    v.Plan.AddStopSounds();
    // The needs change only at the end of the plan. Compared with breakfast the burger fills by 7
    // instead of 8, costs energy and adds to the bladder.
    v.Plan.AddHungerDown(7);
    v.Plan.AddEnergyDown(5);
    v.Plan.AddMoodUp(2);
    v.Plan.AddBladderUp(4);
    v.Plan.StartStep(v);
}

// Shares the machine check with MakeCoffee, but fetches a carton from the fridge and prepares the
// drink at the middle counter. The carton is cleared before the boiling, so the sip is played
// without a prop.
void MakeLatte(CVillager& v) {
    if (!HasCoffeeMachine()) {
        v.Plan.Clear(v, false);
        return;
    }
    SetCaption(v, eString_BehaviorMakeLatte);
    Spot(v, eZone_Fridge);
    v.Plan.AddHouseStateOn(eHouseStateSlot_FridgeOpen);
    v.Plan.AddWork(Seconds(2, 4));
    v.Plan.AddSetProp(kCarton);
    Spot(v, eZone_CounterMiddle);
    v.Plan.AddIdle(2, ePose_PointNW);
    Sound(v, eSound_OnOffSwitch);
    v.Plan.AddClearProp();
    Sound(v, eSound_Boiling);
    v.Plan.AddWork(Seconds(2, 4));
    Sound(v, eSound_Sip);
    v.Plan.AddWork(Seconds(2, 4));
    // The length of the table and the argument of qevRandom have to match, or the index could pass
    // the end or miss an entry.
    static const char* const kJoy[3] = {"Joy Twirl CW", "Do The Monkey", "Disco"};
    Anim(v, 3, kJoy[qevRandom(3)]);
    v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    v.Plan.AddStopSounds();
    v.Plan.AddHungerDown(4);
    v.Plan.AddBladderUp(5);
    v.Plan.AddMoodUp(2);
    v.Plan.StartStep(v);
}

void Queing(CVillager& v) {
    CObjectSpot grill;
    // Leaves before the caption or any step is set. The grill is looked up ahead of the pantry
    // because the later steps need its position and Serial.
    if (!FindNearest(v, kBarbecue, grill)) return;
    SetCaption(v, eString_BehaviorQueing);
    if (PantryIsEmpty()) {
        EmptyFridge(v);
        return;
    }
    // Food for the grill.
    Spot(v, eZone_Fridge);
    v.Plan.AddHouseStateOn(eHouseStateSlot_FridgeOpen);
    v.Plan.AddWork(Seconds(2, 4));
    Sound(v, eSound_Wrapper);
    v.Plan.AddWork(Seconds(2, 4));
    static const int kGrillFood[6] = {8, 9, 77, 71, 72, 73};
    // Six entries, six possible draws; keep both in step. The food is held from the fridge until
    // the third frying stop at the grill.
    v.Plan.AddSetProp(kGrillFood[qevRandom(6)]);

    // At the grill: light it, turn the food over a few times.
    constexpr int kBox = 12;
    // All four walks use this box of 12 around the nearest grill, so the villager can shift
    // position between turns of the food.
    Near(v, grill.X, grill.Y, kBox, kBox, kWalkSpeed, true);
    v.Plan.AddIdle(2, PointAt(grill));
    Sound(v, eSound_FireWhoosh);
    // Lighting goes by Serial, and AddObjectOff below uses the same one, so the grill that was lit
    // is the one put out.
    v.Plan.AddObjectOn(grill.Serial, 1);
    Near(v, grill.X, grill.Y, kBox, kBox, kWalkSpeed, true);
    v.Plan.AddWork(Seconds(2, 4));
    Near(v, grill.X, grill.Y, kBox, kBox, kWalkSpeed, true);
    Sound(v, eSound_Frying);
    v.Plan.AddWork(Seconds(2, 4));
    Near(v, grill.X, grill.Y, kBox, kBox, kWalkSpeed, true);
    v.Plan.AddClearProp();
    Sound(v, eSound_Frying);
    v.Plan.AddWork(Seconds(2, 4));
    Anim(v, 3, "Dance");

    // Half the time the food fries on, which adds 3 to 5 of work and 2 to 4 of idling. Otherwise
    // an eating sound comes at once.
    if (Chance(50)) {
        Voice(v, eSound_HmmFemale1, eSound_HmmMale1);
        Sound(v, eSound_Frying);
        v.Plan.AddWork(Seconds(3, 5));
        v.Plan.AddIdle(Seconds(2, 4), ePose_Choosing);
    } else {
        Sound(v, eSound_Eating1);
    }

    // Eating, putting the grill out and sweeping up.
    v.Plan.AddWork(Seconds(2, 5));
    Sound(v, eSound_Eating1);
    v.Plan.AddIdle(Seconds(2, 4), ePose_Choosing);
    // The grill goes out and the sounds stop before the sweeping begins. Moving AddStopSounds
    // below the next Sound would cut off the sweeping sound as well.
    v.Plan.AddObjectOff(grill.Serial);
    v.Plan.AddStopSounds();
    v.Plan.AddWork(Seconds(2, 5));
    Sound(v, eSound_Sweeping2);
    v.Plan.AddWork(Seconds(2, 5));
    Anim(v, 3, "Sweeping");
    v.Plan.AddWork(Seconds(2, 5));
    Anim(v, 3, "Bend");
    v.Plan.AddHungerDown(7);
    v.Plan.AddGrimeUp(4);
    v.Plan.AddBladderUp(4);
    v.Plan.AddMoodUp(4);
    v.Plan.StartStep(v);
}

// Walks to the grill zone three times instead of looking up the nearest grill, so the facing poses
// are fixed. Where the zone is missing, Spot queues no walk and the other steps still play on the
// spot.
void CleanQue(CVillager& v) {
    SetCaption(v, eString_BehaviorCleanQue);
    Spot(v, kBarbecue);
    v.Plan.AddIdle(2, ePose_PointNE);
    Sound(v, eSound_Sweeping);
    Anim(v, 3, "Sweeping");
    Anim(v, 3, "Bend");
    // Taken up after the first sweep, so only the later two rounds are played with the cloth in
    // hand.
    v.Plan.AddSetProp(kCloth);
    v.Plan.AddWork(Seconds(2, 4));
    Spot(v, kBarbecue);
    v.Plan.AddIdle(2, ePose_PointNW);
    Sound(v, eSound_Sweeping);
    Anim(v, 3, "Sweeping");
    Spot(v, kBarbecue);
    v.Plan.AddIdle(2, ePose_PointNE);
    Sound(v, eSound_Sweeping);
    Anim(v, 3, "Sweeping");
    v.Plan.AddStopSounds();
    v.Plan.AddClearProp();
    // The dirtiest job of this group: grime rises by 7, against 4 or less in the other kitchen
    // scripts.
    v.Plan.AddGrimeUp(7);
    v.Plan.AddMoodUp(1);
    v.Plan.StartStep(v);
}

}  // namespace Behavior
