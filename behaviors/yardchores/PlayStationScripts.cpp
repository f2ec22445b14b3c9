// Children's play stations: playing cook in the kitchen and at the play-kitchen spots,
// playing office at the two computers, playing workman in the workshop and at its play
// spots. Each spot's slot is claimed when the script runs and released at its end (the
// cook's spot 12 and the workman of slot 41 claim none).
#include "behaviors/ActivitySlotIds.h"
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/yardchores/YardChoresSupport.h"
#include "core/CInventory.h"
#include "core/eSound.h"
#include "core/eStoreItem.h"
#include "core/strings/eStringsYardChores.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"
#include "world/CEnvironment.h"
#include "world/eHouseZone.h"

namespace Behavior {

namespace {

using namespace YardChores;

// Builds the plans that send a child round a play area. A script sets the caption, claims a slot
// where its spot has one, appends walks, pauses, props and house-state switches to the villager's
// Plan, and finishes with StartStep. The random draws, inventory checks and house-state checks are
// settled once, while the plan is being built, and not again as the child walks it. The office
// script only chooses a computer and leaves the plan to one of two helpers. Where a slot is
// claimed, its release is the last step added, so the spot stays held until the play is over.
constexpr float kGettingSpeed = 0.07f;

// ---- The play kitchen -------------------------------------------------------------------

// Places of the play kitchen, each walked to as a box around it.
constexpr int kKitchenBox = 24;
// A point in the coordinates that Near and Walk take. The scripts of spots 10 to 12 share these
// points, so moving the sink, for example, changes all three.
struct Place {
    int X, Y;
};
constexpr Place kPlaySink{1259, 386};
constexpr Place kPlayFridge{1251, 349};
constexpr Place kPlayCounter{1190, 330};
constexpr Place kPlayStove{1110, 345};
constexpr Place kPlayCupboard{1050, 390};
constexpr Place kPlayTable{1160, 540};
// Unlike the other places, the chair is reached with Walk at this exact point. The child sits down
// here, and a box around the point could leave the child beside the seat.
constexpr Place kPlayChair{1142, 477};

// Uses the same box size in both directions, so a stop only has to be close to the point. That
// suits places where the child stands, such as the sink or the stove.
void WalkToPlace(CVillager& v, const Place& p) { Near(v, p.X, p.Y, kKitchenBox, kKitchenBox, kWalkSpeed); }

// One of the toy foods 13..19.
int ToyFood() { return qevRandom(7) + 13; }

// ---- The workshop play spots ------------------------------------------------------------

constexpr int kWorkshopBox = 24;

// What the child plays with: 58 below 33, one of 57..59 from 66, else 47.
int WorkshopToy() {
    // The roll is 0 to 99, and the last range draws again. A roll of 40 gives 47; a roll of 80
    // followed by a draw of 2 gives 59. Because 58 can come from two of the ranges, it turns up in
    // about 44 of 100 rolls, against 33 for 47 and about 11 each for 57 and 59.
    const int roll = qevRandom(100);
    if (roll < 33) return 58;
    if (roll >= 66) return 57 + qevRandom(3);
    return 47;
}

constexpr int kSpark = 1;  // floating animation of a little spark

// ---- Playing office ---------------------------------------------------------------------

void SitNW(CVillager& v) { AnimIfKnown(v, Secs(qevRandom(10), 5), "Sit In Chair NW", kSlow); }
// The two computer chairs need different seated animations, NW for computer 1 and NE for computer
// 2. Both sits have a random part of 0 to 9 and a fixed part of 5.
void SitNE(CVillager& v) { AnimIfKnown(v, Secs(qevRandom(10), 5), "Sit In Chair NE", kSlow); }

// Expects the caption to be set and computer 1 to be free, both of which PlayingOffice sees to.
// Only the computer is claimed; the paper zones are not, so children from both computers can meet
// there.
void PlayAtComputer1(CVillager& v) {
    ClaimSlot(v, eActivitySlot_Computer1);
    WalkToZone(v, eZone_ComputerChair1, kWalkSpeed);
    v.Plan.AddWork(3);
    WalkToZone(v, eZone_Papers3, kWalkSpeed);
    v.Plan.AddWork(3);
    WalkToZone(v, eZone_ComputerChair1, kWalkSpeed);
    SitNW(v);
    // State 36 goes on at the first sit and off after the last one, so it stays on through the
    // errands between them. Computer 2 does the same with state 37.
    v.Plan.AddHouseStateOn(36);
    // The two errands are drawn separately at 40 in 100, so about 36 visits in 100 have neither
    // and 16 have both. Each one ends back on the chair, which lets either be left out without
    // breaking the route.
    if (qevRandom(100) < 40) {
        WalkToZone(v, eZone_Papers2, kWalkSpeed);
        AnimIfKnown(v, Secs(qevRandom(5), 2), "GettingNE", kGettingSpeed);
        WalkToZone(v, eZone_ComputerChair1, kWalkSpeed);
        SitNW(v);
    }
    if (qevRandom(100) < 40) {
        WalkToZone(v, eZone_Papers3, kWalkSpeed);
        v.Plan.AddWork(3);
        if (qevRandom(100) < 50) {
            WalkToZone(v, eZone_Papers2, kWalkSpeed);
            AnimIfKnown(v, Secs(qevRandom(5), 2), "GettingNE", kGettingSpeed);
        } else {
            WalkToZone(v, eZone_Papers1, kWalkSpeed);
            AnimIfKnown(v, Secs(qevRandom(5), 2), "GettingNW", kGettingSpeed);
            v.Plan.AddWork(3);
        }
        WalkToZone(v, eZone_ComputerChair1, kWalkSpeed);
        SitNW(v);
    }
    WalkToZone(v, eZone_Papers1, kWalkSpeed);
    v.Plan.AddWork(3);
    WalkToZone(v, eZone_Papers3, kWalkSpeed);
    v.Plan.AddWork(3);
    WalkToZone(v, eZone_ComputerChair1, kWalkSpeed);
    SitNW(v);
    v.Plan.AddHouseStateOff(36);
    v.Plan.AddEnergyDown(2);
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

// Same pattern as computer 1, with its own slot, chair, seated animation and house state. Keep
// these four together when copying steps between the two helpers, or one child would switch the
// other's computer.
void PlayAtComputer2(CVillager& v) {
    ClaimSlot(v, eActivitySlot_Computer2);
    WalkToZone(v, eZone_ComputerChair2, kWalkSpeed);
    SitNE(v);
    v.Plan.AddHouseStateOn(37);
    // Three separate errands follow, at 50, 40 and 40 in 100, so about 18 visits in 100 skip them
    // all. As at computer 1, each returns to the chair before the next begins.
    if (qevRandom(100) < 50) {
        WalkToZone(v, eZone_Papers3, kWalkSpeed);
        v.Plan.AddWork(3);
        WalkToZone(v, eZone_Papers1, kWalkSpeed);
        v.Plan.AddWork(Secs(qevRandom(3), 3));
        WalkToZone(v, eZone_ComputerChair2, kWalkSpeed);
        SitNE(v);
    }
    if (qevRandom(100) < 40) {
        WalkToZone(v, eZone_Papers2, kWalkSpeed);
        AnimIfKnown(v, Secs(qevRandom(5), 2), "GettingNE", kGettingSpeed);
        WalkToZone(v, eZone_ComputerChair2, kWalkSpeed);
        SitNE(v);
    }
    if (qevRandom(100) < 40) {
        WalkToZone(v, eZone_Router, kWalkSpeed);
        v.Plan.AddWork(Secs(qevRandom(3), 3));
        if (qevRandom(100) < 50) {
            WalkToZone(v, eZone_Papers2, kWalkSpeed);
            AnimIfKnown(v, Secs(qevRandom(5), 2), "GettingNE", kGettingSpeed);
        } else {
            WalkToZone(v, eZone_Papers3, kWalkSpeed);
            AnimIfKnown(v, Secs(qevRandom(5), 2), "GettingNW", kGettingSpeed);
        }
        WalkToZone(v, eZone_ComputerChair2, kWalkSpeed);
        SitNE(v);
    }
    WalkToZone(v, eZone_Papers1, kWalkSpeed);
    v.Plan.AddWork(3);
    WalkToZone(v, eZone_Papers3, kWalkSpeed);
    v.Plan.AddWork(3);
    WalkToZone(v, eZone_ComputerChair2, kWalkSpeed);
    SitNE(v);
    v.Plan.AddEnergyDown(2);
    v.Plan.AddHouseStateOff(37);
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

// The workman's tool: from the workbench (zone 2) around its parts state, or from the
// upgrade's own place.
void FetchWorkmanTool(CVillager& v, bool upgraded, int upgradeZone, int prop) {
    // Without the upgrade, the parts state is on only while the child works at the bench. The prop
    // stays in hand on both paths, so the caller has to clear it.
    if (!upgraded) {
        WalkToZone(v, eZone_WorkshopTools, kWalkSpeed);
        v.Plan.AddHouseStateOn(eHouseStateSlot_WorkshopPartsA);
        v.Plan.AddSetProp(prop);
        v.Plan.AddWork(Secs(qevRandom(3), 2));
        v.Plan.AddHouseStateOff(eHouseStateSlot_WorkshopPartsA);
        return;
    }
    WalkToZone(v, upgradeZone, kWalkSpeed);
    v.Plan.AddBend(2, 0);
    v.Plan.AddSetProp(prop);
}

}  // namespace

// ---- Playing cook -----------------------------------------------------------------------

void PlayingCook(CVillager& v) {
    SetCaption(v, eString_PlayingCook);
    // Chosen directly, the child takes the first spot even when another child holds it.
    ClaimSlot(v, eActivitySlot_PlayKitchen1);

    // This script walks to the zones of the house kitchen, whereas those of spots 10 to 12 use the
    // Place points above.
    WalkToZone(v, eZone_KitchenSink, kWalkSpeed);
    // The tap runs while the child fetches the first food from the fridge, and is turned off on
    // the return to the sink.
    v.Plan.AddHouseStateOn(eHouseStateSlot_KitchenTap);
    Sound(v, eSound_Testtube);
    v.Plan.AddWork(3);
    WalkToZone(v, eZone_Fridge, kWalkSpeed);
    v.Plan.AddHouseStateOn(eHouseStateSlot_FridgeOpen);
    v.Plan.AddWork(3);
    v.Plan.AddSetProp(ToyFood());
    WalkToZone(v, eZone_KitchenSink, kWalkSpeed);
    v.Plan.AddHouseStateOff(eHouseStateSlot_KitchenTap);
    // Each pass puts down what is in hand and takes another toy food. The fridge food is left at
    // the sink, the second is carried to the counter and left there, and the third is still in
    // hand after the loop, to be put down at the stove.
    for (int trip = 0; trip < 2; ++trip) {
        v.Plan.AddClearProp();
        v.Plan.AddWork(3);
        v.Plan.AddSetProp(ToyFood());
        WalkToZone(v, eZone_CounterMiddle, kWalkSpeed);
    }
    WalkToZone(v, eZone_Stove, kWalkSpeed);
    v.Plan.AddHouseStateOn(eHouseStateSlot_StovePotA);
    v.Plan.AddClearProp();
    v.Plan.AddWork(Secs(qevRandom(15), 10));
    WalkToZone(v, eZone_Stove, kWalkSpeed);
    v.Plan.AddWork(Secs(qevRandom(15), 20));

    // Prop 22 is carried past both counters and cleared at the garbage, so the later steps start
    // empty-handed whether or not this part is drawn.
    if (qevRandom(100) < 40) {
        v.Plan.AddSetProp(22);
        WalkToZone(v, eZone_CounterMiddle, kWalkSpeed);
        Sound(v, eSound_Scraping);
        WalkToZone(v, eZone_CounterWest, kWalkSpeed);
        v.Plan.AddWork(Secs(qevRandom(3), 2));
        WalkToZone(v, eZone_KitchenGarbage, kWalkSpeed);
        Sound(v, eSound_Carving1);
        v.Plan.AddWork(3);
        v.Plan.AddClearProp();
    }
    if (qevRandom(100) < 40) {
        WalkToZone(v, eZone_CounterWest, kWalkSpeed);
        v.Plan.AddWork(3);
        WalkToZone(v, eZone_KitchenSink, kWalkSpeed);
        v.Plan.AddHouseStateOn(eHouseStateSlot_KitchenTap);
        v.Plan.AddWork(Secs(qevRandom(3), 2));
        v.Plan.AddHouseStateOff(eHouseStateSlot_KitchenTap);
    }
    if (qevRandom(100) < 50) {
        v.Plan.AddJoyTwirl(Secs(qevRandom(2), 1));
        WalkToZone(v, eZone_CounterWest, kWalkSpeed);
        v.Plan.AddWork(3);
        WalkToZone(v, eZone_CounterEast, kWalkSpeed);
        // The oven only when nobody has it on already; then the child switches it off.
        if (!CEnvironment::IsActive(eHouseStateSlot_StovePan)) {
            // The check above reads the state while the plan is built. Both switch steps sit
            // inside it, so a pan that is already on gets neither and is not turned off by this
            // child.
            v.Plan.AddHouseStateOn(eHouseStateSlot_StovePan);
            v.Plan.AddWork(Secs(qevRandom(15), 10));
            v.Plan.AddHouseStateOff(eHouseStateSlot_StovePan);
        }
    } else {
        WalkToZone(v, eZone_CounterWest, kWalkSpeed);
        WalkToZone(v, eZone_CounterEast, kWalkSpeed);
        WalkToZone(v, eZone_CounterMiddle, kWalkSpeed);
        WalkToZone(v, eZone_Fridge, kWalkSpeed);
        v.Plan.AddHouseStateOn(eHouseStateSlot_FridgeOpen);
        v.Plan.AddWork(3);
    }
    WalkToZone(v, qevRandom(2) == 0 ? eZone_CounterWest : eZone_WorkCounter, kWalkSpeed);
    v.Plan.AddWork(Secs(qevRandom(15), 10));
    WalkToZone(v, eZone_Stove, kWalkSpeed);
    v.Plan.AddWork(Secs(qevRandom(15), 20));
    WalkToZone(v, eZone_KitchenSink, kWalkSpeed);
    v.Plan.AddWork(3);
    v.Plan.AddHouseStateOff(eHouseStateSlot_StovePotC);
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

// The prop in hand changes from stop to stop: 8 from the fridge, 31 after the chopping, a dish at
// the cupboard, then 25 and finally a toy food. No clear step comes between them; the single one
// at the end empties the hand.
void PlayingCookSpot10(CVillager& v) {
    SetCaption(v, eString_PlayingCook);
    // The slot is reached by counting on from the first one, so the play-kitchen slots must keep
    // consecutive values.
    ClaimSlot(v, eActivitySlot_PlayKitchen1 + 1);

    WalkToPlace(v, kPlaySink);
    v.Plan.AddHouseStateOn(eHouseStateSlot_KitchenTap);
    Sound(v, eSound_Testtube);
    v.Plan.AddWork(3);
    WalkToPlace(v, kPlayFridge);
    v.Plan.AddHouseStateOn(eHouseStateSlot_FridgeOpen);
    v.Plan.AddWork(3);
    v.Plan.AddSetProp(8);
    WalkToPlace(v, kPlayCounter);
    Sound(v, eSound_ChoppingFood);
    v.Plan.AddWork(Secs(qevRandom(10), 5));
    v.Plan.AddHouseStateOn(eHouseStateSlot_FoodPrepA);
    v.Plan.AddSetProp(31);
    WalkToPlace(v, kPlayStove);
    Sound(v, eSound_GroceriesDown);
    v.Plan.AddWork(3);
    if (qevRandom(100) < 50) {
        // The on step is added only if the pot was off at planning time. In the other half of the
        // draws the child scrapes and bends, and the pot is not touched.
        if (!CEnvironment::IsActive(eHouseStateSlot_StovePotC)) v.Plan.AddHouseStateOn(eHouseStateSlot_StovePotC);
        Sound(v, eSound_Clamsnap);
        v.Plan.AddWork(Secs(qevRandom(15), 10));
    } else {
        Sound(v, eSound_Scraping);
        v.Plan.AddBend(3, 0);
    }
    // Dish 22 comes up half the time, and 29 and 30 a quarter each. A first draw of 1 and a second
    // of 0, for example, give 29.
    int dish = 22;
    if (qevRandom(2) != 0) dish = 29 + qevRandom(2);
    WalkToPlace(v, kPlayCupboard);
    v.Plan.AddSetProp(dish);
    Sound(v, eSound_Carving1);
    v.Plan.AddWork(Secs(qevRandom(15), 20));
    if (!CEnvironment::IsActive(eHouseStateSlot_StovePan)) v.Plan.AddHouseStateOn(eHouseStateSlot_StovePan);
    WalkToPlace(v, kPlayCounter);
    Sound(v, eSound_Carving2);
    v.Plan.AddSetProp(25);
    v.Plan.AddWork(3);
    Sound(v, eSound_Spray);
    WalkToPlace(v, kPlaySink);
    v.Plan.AddSetProp(ToyFood());
    v.Plan.AddWork(Secs(qevRandom(15), 20));
    v.Plan.AddClearProp();
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

// Here the hand is cleared at the counter and again at the table, so the walks to the table, to
// the chair or stove, and back to the counter are made empty-handed.
void PlayingCookSpot11(CVillager& v) {
    SetCaption(v, eString_PlayingCook);
    ClaimSlot(v, eActivitySlot_PlayKitchen1 + 2);

    WalkToPlace(v, kPlaySink);
    v.Plan.AddHouseStateOn(eHouseStateSlot_KitchenTap);
    v.Plan.AddWork(3);
    v.Plan.AddSetProp(ToyFood());
    WalkToPlace(v, kPlayFridge);
    v.Plan.AddHouseStateOn(eHouseStateSlot_FridgeOpen);
    v.Plan.AddWork(3);
    WalkToPlace(v, kPlayCounter);
    // This state stays on until the second visit to the counter. Both branches below lead back
    // there, so the off step is reached either way.
    v.Plan.AddHouseStateOn(eHouseStateSlot_FoodPrepB);
    v.Plan.AddClearProp();
    v.Plan.AddWork(Secs(qevRandom(10), 5));
    WalkToPlace(v, kPlayTable);
    v.Plan.AddSetProp(30);
    v.Plan.AddWork(Secs(qevRandom(10), 10));
    v.Plan.AddClearProp();
    // Half the plans include a rest on the chair. If its slot is held at planning time, that half
    // adds nothing and the child goes straight back to the counter.
    if (qevRandom(100) < 50) {
        // The chair belongs to spot 12: only looked at, never held.
        if (IsSlotFree(eActivitySlot_PlayKitchen1 + 3)) {
            Walk(v, kPlayChair.X, kPlayChair.Y, kWalkSpeed);
            AnimIfKnown(v, Secs(qevRandom(10), 5), "Sit In Chair NW", kSlow);
        }
    } else {
        WalkToPlace(v, kPlayStove);
        v.Plan.AddWork(Secs(qevRandom(10), 5));
    }
    WalkToPlace(v, kPlayCounter);
    v.Plan.AddSetProp(ToyFood());
    v.Plan.AddWork(3);
    v.Plan.AddClearProp();
    v.Plan.AddHouseStateOff(eHouseStateSlot_FoodPrepB);
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

void PlayingCookSpot12(CVillager& v) {
    // The last two spots share this script and claim nothing, so two children may play here.
    SetCaption(v, eString_PlayingCook);
    WalkToPlace(v, kPlaySink);
    v.Plan.AddHouseStateOn(eHouseStateSlot_KitchenTap);
    v.Plan.AddWork(3);
    WalkToPlace(v, kPlayFridge);
    v.Plan.AddHouseStateOn(eHouseStateSlot_FridgeOpen);
    v.Plan.AddWork(3);
    v.Plan.AddSetProp(ToyFood());
    Walk(v, kPlayChair.X, kPlayChair.Y, kWalkSpeed);
    AnimIfKnown(v, Secs(qevRandom(30), 20), "Sit In Chair NW", kSlow);
    // True when the pot was off at planning time, meaning that this child is the one to turn it
    // on. The same flag guards the off step near the end, so a pot that was already on gets
    // neither step.
    const bool potOn = !CEnvironment::IsActive(eHouseStateSlot_StovePotC);
    WalkToPlace(v, kPlayStove);
    if (potOn) v.Plan.AddHouseStateOn(eHouseStateSlot_StovePotC);
    v.Plan.AddSetProp(22);
    v.Plan.AddWork(Secs(qevRandom(10), 5));
    Walk(v, kPlayChair.X, kPlayChair.Y, kWalkSpeed);
    v.Plan.AddSetProp(23);
    AnimIfKnown(v, Secs(qevRandom(3), 2), "Sit In Chair NW", kSlow);
    if (potOn) v.Plan.AddHouseStateOff(eHouseStateSlot_StovePotC);
    v.Plan.AddClearProp();
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

// ---- Playing office ---------------------------------------------------------------------

void PlayingOffice(CVillager& v) {
    SetCaption(v, eString_PlayingOffice);
    const int preference = PreferredAlternative(v, 2);  // 1 prefers computer 1
    // Both slots are read before anything is claimed; the chosen helper makes the claim.
    const bool free1 = IsSlotFree(eActivitySlot_Computer1);
    const bool free2 = IsSlotFree(eActivitySlot_Computer2);
    // With both computers taken, the child only hops and stands in the choosing pose. Returning
    // here matters, because the choice below relies on at least one computer being free.
    if (!free1 && !free2) {
        v.Plan.AddHop(-1);
        v.Plan.AddIdle(3, ePose_Choosing);
        v.Plan.AddReleaseSlots();
        v.Plan.StartStep(v);
        return;
    }
    // The preferred computer wins if it is free, otherwise the other one is used. Preference 1
    // with computer 1 taken falls to computer 2; preference 0 takes computer 2 and moves to
    // computer 1 only when 2 is held.
    if ((preference == 1 && free1) || (preference == 0 && !free2))
        PlayAtComputer1(v);
    else
        PlayAtComputer2(v);
}

// ---- Playing workman --------------------------------------------------------------------

void PlayingWorkman(CVillager& v) {
    // The play of slot 41: it neither claims nor releases a slot.
    SetCaption(v, eString_PlayingWorkman);
    // Drawn once and kept, so the child returns to the same table each time.
    const int bench = qevRandom(2) == 0 ? eZone_WorkshopTable1 : eZone_WorkshopTable2;
    WalkToZone(v, bench, kWalkSpeed);
    v.Plan.AddWork(3);
    // Owning the tool wall changes only where prop 57 is fetched. It is cleared before the second
    // fetch, which brings prop 47 and depends on the tool box in the same way.
    FetchWorkmanTool(v, CInventory::Has(eItem_ToolWall), eZone_ToolWall, 57);
    WalkToZone(v, bench, kWalkSpeed);
    AnimIfKnown(v, Secs(qevRandom(5), 2), "GettingNW", kGettingSpeed);
    v.Plan.AddWork(Secs(qevRandom(5), 5));
    v.Plan.AddClearProp();
    FetchWorkmanTool(v, CInventory::Has(eItem_BigRedToolBox), eZone_ToolBox, 47);
    WalkToZone(v, eZone_Workbench, kWalkSpeed);
    v.Plan.AddWork(Secs(qevRandom(5), 5));
    // In half the plans a prop from 57 to 59 replaces 47; in the others the child bends with 47
    // still in hand. The clear step at the end serves both.
    if (qevRandom(100) < 50) {
        v.Plan.AddHouseStateOn(eHouseStateSlot_WorkshopDocsA);
        v.Plan.AddSetProp(57 + qevRandom(3));
        v.Plan.AddWork(Secs(qevRandom(5), 5));
    } else {
        v.Plan.AddBend(3, 0);
    }
    WalkToZone(v, bench, kWalkSpeed);
    v.Plan.AddWork(3);
    v.Plan.AddClearProp();
    v.Plan.StartStep(v);
}

void PlayingWorkmanSpot42(CVillager& v) {
    SetCaption(v, eString_PlayingWorkman);
    ClaimSlot(v, eActivitySlot_Workshop1 + 1);
    // Drawn before any step is added, so one toy lasts through all three stops.
    const int toy = WorkshopToy();
    // Switched on ahead of the first walk, so the parts state is already on while the child is
    // still on the way. The scripts of spots 43 and 44 switch theirs on after their first walk.
    v.Plan.AddHouseStateOn(eHouseStateSlot_WorkshopPartsA);
    Near(v, 250, 600, kWorkshopBox, kWorkshopBox, kWalkSpeed);
    v.Plan.AddSetProp(toy);
    v.Plan.AddWork(Secs(qevRandom(30), 40));
    Near(v, 380, 580, kWorkshopBox, kWorkshopBox, kWalkSpeed);
    if (qevRandom(100) < 50) {
        // This spark has a fixed position, 77 lower in x than the centre of the stop, and the
        // child points towards the northwest as it shows.
        v.Plan.AddEffectAt(kSpark, 303, 580);
        v.Plan.AddIdle(2, ePose_PointNW);
    } else {
        v.Plan.AddBend(Secs(qevRandom(3), 2), 0);
    }
    Near(v, 300, 700, kWorkshopBox, kWorkshopBox, kWalkSpeed);
    v.Plan.AddWork(Secs(qevRandom(30), 40));
    v.Plan.AddClearProp();
    v.Plan.AddHouseStateOff(eHouseStateSlot_WorkshopPartsA);
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

void PlayingWorkmanSpot43(CVillager& v) {
    SetCaption(v, eString_PlayingWorkman);
    ClaimSlot(v, eActivitySlot_Workshop1 + 2);
    const int toy = WorkshopToy();
    Near(v, 240, 610, kWorkshopBox, kWorkshopBox, kWalkSpeed);
    // Spot 42 uses parts state A and spot 44 uses documents state B. With a state of its own, this
    // spot can end its play without switching off theirs.
    v.Plan.AddHouseStateOn(eHouseStateSlot_WorkshopPartsB);
    v.Plan.AddSetProp(toy);
    v.Plan.AddWork(3);
    // The spark is placed relative to the child, 40 lower in y, because the exact stopping point
    // inside the box is not known here.
    v.Plan.AddEffectOnSelfDefault(kSpark, 0, -40);
    Near(v, 360, 690, kWorkshopBox, kWorkshopBox, kWalkSpeed);
    v.Plan.AddWork(Secs(qevRandom(10), 5));
    v.Plan.AddEffectOnSelfDefault(kSpark, 0, -40);
    v.Plan.AddIdle(2, ePose_PointNE);
    v.Plan.AddClearProp();
    v.Plan.AddHouseStateOff(eHouseStateSlot_WorkshopPartsB);
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

// The route has no random branch; only the toy and the two work times vary. The toy stays in hand
// through both bends and is cleared just before the documents state goes off.
void PlayingWorkmanSpot44(CVillager& v) {
    SetCaption(v, eString_PlayingWorkman);
    ClaimSlot(v, eActivitySlot_Workshop4);
    const int toy = WorkshopToy();
    Near(v, 260, 570, kWorkshopBox, kWorkshopBox, kWalkSpeed);
    v.Plan.AddHouseStateOn(eHouseStateSlot_WorkshopDocsB);
    v.Plan.AddSetProp(toy);
    v.Plan.AddWork(Secs(qevRandom(20), 30));
    v.Plan.AddBend(3, 0);
    Near(v, 350, 720, kWorkshopBox, kWorkshopBox, kWalkSpeed);
    v.Plan.AddBend(3, 0);
    v.Plan.AddWork(Secs(qevRandom(20), 20));
    v.Plan.AddClearProp();
    v.Plan.AddHouseStateOff(eHouseStateSlot_WorkshopDocsB);
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

}  // namespace Behavior
