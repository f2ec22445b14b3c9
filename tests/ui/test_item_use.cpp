// Belt items used in the house view: what each does to the villager under the press or
// to the house, what it costs (a unit used up or not) and what it refuses. The press is
// made as the house view makes it: the belt's press, then the item use at that point.
#include <string>
#include <vector>

#include "core/CGoalTracker.h"
#include "core/CNoticeLine.h"
#include "core/CPantry.h"
#include "core/CTextResources.h"
#include "core/eStringId.h"
#include "engine/qevFrameHooks.h"
#include "engine/qevScene.h"
#include "platform/Random.h"
#include "ui/CItemBelt.h"
#include "ui/ItemUse.h"
#include "ui/ItemUseFixture.h"
#include "ui/menus/theDiagnosisDialog.h"
#include "villagers/eBehavior.h"
#include "villagers/eGender.h"
#include "villagers/eHealth.h"
#include "world/CEnvironment.h"
#include "world/effects/CFloatingAnim.h"
#include "world/yard/CCollectableItem.h"

namespace {

TEST_F(ItemUseTest, AnEmptyHandOrNoItemDoesNothing) {
    CVillager& v = Person(0, eGender_Male, 400);
    // Selected beforehand, so that the press with an empty hand has something to undo.
    v.IsSelected = 1;
    ItemUse::ApplyPress(host, 100, 100);
    EXPECT_EQ(v.IsSelected, 0);  // everyone deselected
    EXPECT_TRUE(host.calls.empty());
    ItemUse::ApplyItem(host, 0, 100, 100, 1100, 1100);
    EXPECT_TRUE(host.calls.empty());
}

// The gloves lie in slots 0 and 1 and are passed to the host instead of acting on the cell. The
// trash can under the first press must not produce a "throw out" call, which the exact list of
// calls rules out.
TEST_F(ItemUseTest, GlovesGoToTheHouseViewAndNeverIntoTheTrash) {
    Cell(1500, 1500, false, 7, ItemUse::kTrashCanHotspot);
    ASSERT_TRUE(g_ItemBelt.OnMouseDown(36, 10));
    PressWorld(1500, 1500);
    ASSERT_TRUE(g_ItemBelt.OnMouseUp(500, 500));
    ASSERT_TRUE(g_ItemBelt.OnMouseDown(36, 10));  // back into the belt
    ASSERT_TRUE(g_ItemBelt.OnMouseDown(36, 80));
    PressAt(321, 123);
    // The host receives screen coordinates: the press at world point (1500, 1500) arrives as (700,
    // 600), while PressAt's own point arrives unchanged.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"praising glove 700 600", "scolding glove 321 123"}));
    // A glove's count is -1 and use leaves it so; it is not a number of units to run down.
    EXPECT_EQ(g_ItemBelt.Slots[1].Count, -1);
}

// The trash can takes precedence over what the item does elsewhere: groceries, a drink,
// antibiotics and an outfit all give the same single call. Asking spends nothing, so the five
// units are still there.
TEST_F(ItemUseTest, ARealItemOverTheTrashCanAsksToThrowItOut) {
    Cell(1500, 1500, false, 7, ItemUse::kTrashCanHotspot);
    for (int item : {4, 13, 30, 73}) {
        host.calls.clear();
        Hold(item);
        PressWorld(1500, 1500);
        EXPECT_EQ(host.calls, (std::vector<std::string>{"throw out"})) << item;
        EXPECT_EQ(Left(), 5) << item;
        g_ItemBelt.CancelHold();
    }
}

// Medicines 24..29 each treat one symptom; a wrong one is used up all the same.
TEST_F(ItemUseTest, MedicinesCureTheirSymptomOnceAndAreUsedUpEitherWay) {
    struct Case {
        int item, symptom;
    };
    const Case cases[] = {{24, eSymptom_SoreThroat}, {25, eSymptom_StomachAche}, {26, eSymptom_Headache},
                          {27, eSymptom_Cough},      {28, eSymptom_SkinRash},    {29, eSymptom_RunnyNose}};
    for (const Case& c : cases) {
        CVillager& v = Person(0, eGender_Female, 400);
        // Goal progress would otherwise add up over the six rounds, and the check for exactly 1
        // would hold only in the first.
        CGoalTracker::Reset();
        v.Stats.StartSymptom(c.symptom);
        Hold(c.item, 2);
        PressOn(v);
        // A cure clears both the symptom and its end time; a leftover end time would fail the next
        // check.
        EXPECT_EQ(v.Stats.Symptoms[c.symptom], 0) << c.item;
        EXPECT_EQ(v.Stats.SymptomEnds[c.symptom], 0u) << c.item;
        EXPECT_EQ(GoalProgress(32), 1) << c.item;  // one step, not two
        EXPECT_EQ(Left(), 1) << c.item;
        EXPECT_FALSE(StillInHand()) << c.item;
        EXPECT_EQ(v.IsSelected, 1) << c.item;
    }
}

TEST_F(ItemUseTest, AMedicineForAnotherSymptomHasItsSideEffects) {
    struct Case {
        int item, bladder, energy;
    };
    // Each villager starts with bladder 40 and energy 50. Item 24 changes neither, item 25 fills
    // the bladder to 100 and takes 10 energy, item 27 takes 20 energy.
    const Case cases[] = {{24, 40, 50}, {25, 100, 40}, {27, 40, 30}};
    for (const Case& c : cases) {
        CVillager& v = Person(0, eGender_Male, 400);
        v.Stats.SetBladder(40);
        v.Stats.SetEnergy(50);
        Hold(c.item, 1);
        PressOn(v);
        EXPECT_EQ(v.Stats.Bladder, c.bladder) << c.item;
        EXPECT_EQ(v.Stats.Energy, c.energy) << c.item;
        // With a single unit held, use empties the hand, so the item id reads 0. The goal for
        // cures stays at 0 because no symptom was treated.
        EXPECT_EQ(HeldItem(), 0) << c.item;  // the last one is gone
        EXPECT_EQ(GoalProgress(32), 0) << c.item;
    }
}

// A press that finds no villager costs nothing and does not put the item back in the belt, so the
// player can press again at once.
TEST_F(ItemUseTest, MedicinesWithNobodyUnderThePressStayInTheHand) {
    for (int item : {24, 30, 31, 32, 33}) {
        Hold(item, 2);
        PressWorld(1700, 1700);
        EXPECT_EQ(Left(), 2) << item;
        EXPECT_TRUE(StillInHand()) << item;
        g_ItemBelt.CancelHold();
    }
}

// One villager takes three doses in a row, so the later figures build on the earlier ones: bladder
// goes 20, 50, 80. Item 30 clears the mild infection, item 31 both kinds, and they count toward
// different goals, 33 and 34.
TEST_F(ItemUseTest, AntibioticsClearInfectionsAndTireTheVillager) {
    CVillager& v = Person(0, eGender_Male, 400);
    v.Stats.MildInfection = 1;
    v.Stats.SetHealth(50, eDeathCause_Illness);
    v.Stats.SetBladder(20);
    Hold(30, 2);
    PressOn(v);
    EXPECT_EQ(v.Stats.MildInfection, 0);
    EXPECT_EQ(v.Stats.Energy, 15);
    EXPECT_EQ(v.Stats.Bladder, 50);
    // The dose takes 3 health, from 50 to 47.
    EXPECT_EQ(v.Stats.Health, 47);
    EXPECT_EQ(GoalProgress(33), 1);
    EXPECT_EQ(Left(), 1);

    v.Stats.MildInfection = 1;
    v.Stats.SevereInfection = 1;
    // Exactly 12 is the edge of the rule: the same villager lost health at 50 but keeps all 12
    // points here.
    v.Stats.SetHealth(12, eDeathCause_Illness);  // at 12 or below no health is taken
    Hold(31, 1);
    PressOn(v);
    EXPECT_EQ(v.Stats.MildInfection, 0);
    EXPECT_EQ(v.Stats.SevereInfection, 0);
    EXPECT_EQ(v.Stats.Energy, 5);
    EXPECT_EQ(v.Stats.Bladder, 80);
    EXPECT_EQ(v.Stats.Health, 12);
    EXPECT_EQ(GoalProgress(34), 1);

    Hold(30, 3);  // no infection: no goal, still used
    PressOn(v);
    // Still 1 from the first dose: a dose without an infection to clear adds no progress, though
    // the count drops from 3 to 2.
    EXPECT_EQ(GoalProgress(33), 1);
    EXPECT_EQ(Left(), 2);
}

TEST_F(ItemUseTest, BabyBoostOnlyWorksOnAVillagerWithACareer) {
    CVillager& child = Person(0, eGender_Female, 200, false);
    CVillager& adult = Person(1, eGender_Female, 400, true);
    adult.Stats.SetFertility(40);
    Hold(32, 2);
    // The refused press must leave the item in the hand and the child unselected, because the
    // adult is then pressed without a new Hold.
    PressOn(child);
    EXPECT_EQ(Left(), 2);
    EXPECT_TRUE(StillInHand());
    EXPECT_EQ(child.IsSelected, 0);
    PressOn(adult);
    // Fertility closes a quarter of the gap to 102, in whole numbers: 62 / 4 = 15, so 40 becomes
    // 55.
    EXPECT_EQ(adult.Stats.Fertility, 40 + (102 - 40) / 4);
    EXPECT_EQ(Left(), 1);
    EXPECT_FALSE(StillInHand());
    EXPECT_EQ(adult.IsSelected, 1);
}

TEST_F(ItemUseTest, ADoctorConsultationOpensTheDiagnosisAndStaysInTheHand) {
    CVillager& v = Person(2, eGender_Male, 400);
    Hold(33, 2);
    // The letter's loop ends at once without a scene under it; its frame shows whose it is.
    std::vector<int> shownFor;
    // The hook captures nothing, so it can be passed as a plain function, with the vector
    // travelling through the void pointer. It records the villager's slot on every frame that
    // shows the dialog.
    auto note = [](void* out) {
        if (const theDiagnosisDialog* d = theDiagnosisDialog::Showing())
            static_cast<std::vector<int>*>(out)->push_back(d->GetVillager()->SlotIndex);
    };
    qevAddFrameHook(note, &shownFor);
    PressOn(v);
    // The hook points at a local vector, so it has to go before the test returns.
    qevRemoveFrameHook(note, &shownFor);
    // A single entry means the dialog was up for one counted frame, and the 2 is the slot of the
    // villager pressed.
    EXPECT_EQ(shownFor, std::vector<int>{2});
    EXPECT_EQ(theDiagnosisDialog::Showing(), nullptr);
    EXPECT_EQ(Left(), 1);
    // Unlike the medicines above, a consultation costs a unit and yet stays in the hand.
    EXPECT_TRUE(StillInHand());
}

TEST_F(ItemUseTest, GroceriesOutsideTheKitchenAreRefusedAndKept) {
    Hold(4, 1);
    PressWorld(1230, 1250);  // one pixel left of the kitchen
    EXPECT_EQ(CNoticeLine::StringId, eString_GroceriesOnlyInKitchen);
    // A refusal has to leave all three as they were: the unit, the hold and the 500 units of food
    // in the pantry.
    EXPECT_EQ(Left(), 1);
    EXPECT_TRUE(StillInHand());
    EXPECT_EQ(CPantry::FoodUnits, 500);
}

TEST_F(ItemUseTest, GroceriesInTheKitchenFeedThePantryAndTheFamily) {
    struct Case {
        int item, group, food;
        bool organic;
    };
    // Items 4 to 7 are worth 150 food each, the organic 9 and 11 are worth 250. The villager eats
    // from the group in both cases, but the pantry's own group mark is set by the organic ones
    // alone.
    const Case cases[] = {{4, eFoodGroup_Grains, 150, false}, {5, eFoodGroup_Dairy, 150, false},
                          {6, eFoodGroup_Meats, 150, false},  {7, eFoodGroup_FruitsAndVegetables, 150, false},
                          {9, eFoodGroup_Dairy, 250, true},   {11, eFoodGroup_FruitsAndVegetables, 250, true}};
    for (const Case& c : cases) {
        CVillager& v = Person(0, eGender_Male, 400);
        CPantry::FoodUnits = 500;
        CPantry::Reset(false);
        // Set after the pantry's reset, so that each round measures its food from exactly 500.
        CPantry::FoodUnits = 500;
        // Without this reset, effect 4 could still be active from the round before and its check
        // would prove nothing.
        CEnvironment::Reset();
        // -1 marks an empty record. With all of them empty, the purchase has to land in record 0.
        std::fill(std::begin(gs->GroceryRecords), std::end(gs->GroceryRecords), -1);
        Hold(c.item, 2);
        PressWorld(1363, 1300);  // the kitchen's far corner counts
        EXPECT_EQ(CPantry::FoodUnits, 500 + c.food) << c.item;
        EXPECT_EQ(v.Stats.FoodGroups[c.group], 1) << c.item;
        EXPECT_EQ(CPantry::FoodGroups[c.group], c.organic ? 1 : 0) << c.item;
        EXPECT_TRUE(CEnvironment::IsActive(4)) << c.item;
        // The record holds twice the item id less one: item 4 is stored as 7, item 11 as 21.
        EXPECT_EQ(gs->GroceryRecords[0], 2 * c.item - 1) << c.item;
        EXPECT_EQ(Left(), 1) << c.item;
        g_ItemBelt.CancelHold();
    }
}

TEST_F(ItemUseTest, GroceriesCountTowardTheFullPantryAndFourGroupGoals) {
    CVillager& v = Person(0, eGender_Male, 400);
    // Three groups are already eaten, with end times still ahead, so the fruit and vegetables of
    // item 7 complete the set of four.
    for (int g : {0, 1, 2}) v.Stats.FoodGroups[g] = 1, v.Stats.FoodGroupEnds[g] = Now() + 1000;
    // Item 7 brings 150 food, so 860 is close enough to full for one bag to reach the pantry goal.
    CPantry::FoodUnits = 860;
    Hold(7, 1);
    PressWorld(1300, 1250);
    EXPECT_EQ(GoalProgress(29), 1);
    EXPECT_EQ(GoalProgress(28), 1);
}

TEST_F(ItemUseTest, OutfitsFitOnlyTheirGender) {
    CVillager& man = Person(0, eGender_Male, 400);
    CVillager& woman = Person(1, eGender_Female, 400);
    // The variants decide which outfit the item gives: whoever puts on item 73 wears 11, item 74
    // gives 12.
    CInventory::Variant73 = 11;
    CInventory::Variant74 = 12;
    struct Case {
        int item;
        const CVillager* who;
        int notice;
    };
    // Each outfit is tried on the wrong gender, and item 73 also where nobody stands. These
    // refusals keep the unit, unlike a wrong medicine.
    const Case refusals[] = {
        {73, nullptr, eString_NobodyHere}, {73, &woman, eString_OutfitForBoy}, {74, &man, eString_OutfitForGirl}};
    for (const Case& c : refusals) {
        // Cleared in each round so that the notice checked comes from this press and not from the
        // previous one.
        CNoticeLine::Clear();
        Hold(c.item, 1);
        if (c.who)
            PressOn(*c.who);
        else
            PressWorld(1900, 1900);
        EXPECT_EQ(CNoticeLine::StringId, c.notice) << c.item;
        EXPECT_EQ(Left(), 1) << c.item;
        g_ItemBelt.CancelHold();
    }
    EXPECT_STREQ(CTextResources::GetInstance()->GetString(eString_OutfitForGirl), "This outfit is for a female!");
    Hold(74, 1);
    PressOn(woman);
    EXPECT_EQ(woman.Identity.Outfit, 12);
    EXPECT_EQ(HeldItem(), 0);
    EXPECT_FALSE(StillInHand());
    Hold(73, 1);
    PressOn(man);
    EXPECT_EQ(man.Identity.Outfit, 11);
}

TEST_F(ItemUseTest, AntiSpamInstallsOnTheComputerOnly) {
    // The hotspot on this cell makes it the computer; the first press goes elsewhere.
    Cell(1600, 1040, false, 7, ItemUse::kComputerHotspot);
    Hold(51, 2);
    PressWorld(1400, 1400);
    EXPECT_EQ(CNoticeLine::StringId, eString_CantUseThisHere);
    // The mistake costs a unit and empties the hand, but must not set the game flag.
    EXPECT_EQ(Left(), 1);  // used up all the same
    EXPECT_FALSE(StillInHand());
    EXPECT_EQ(gs->GameFlags[6].Flag, 0);
    Hold(51, 1);
    PressWorld(1600, 1040);
    // On the computer the item sets flag 6 and is also listed in the inventory, besides being used
    // up.
    EXPECT_EQ(gs->GameFlags[6].Flag, 1);
    EXPECT_TRUE(CInventory::Has(51));
    EXPECT_EQ(CNoticeLine::StringId, eString_AntiSpamInstalled);
    EXPECT_EQ(HeldItem(), 0);
}

// Five kits share one outcome: the notice that they can't be used here, one unit gone from three,
// and an empty hand.
TEST_F(ItemUseTest, RepairKitsHaveNoUseAndAUnitGoes) {
    for (int item : {46, 47, 48, 49, 50}) {
        CNoticeLine::Clear();
        Hold(item, 3);
        PressWorld(1400, 1400);
        EXPECT_EQ(CNoticeLine::StringId, eString_CantUseThisHere) << item;
        EXPECT_EQ(Left(), 2) << item;
        EXPECT_FALSE(StillInHand()) << item;
    }
}

TEST_F(ItemUseTest, TheWeedBombClearsEveryWeedAndSpraysOnOpenGround) {
    // The first pass presses on an ordinary cell, the second on open ground. Weeds go in both; the
    // spray belongs to the second.
    for (int pass = 0; pass < 2; ++pass) {
        // The sock survives the first pass, so the slots are emptied before the layout is built
        // again.
        for (int i = 0; i < CCollectableItem::kSlots; ++i) g_CollectableItem.RemoveSlot(i);
        g_CollectableItem.AddWeeds(1);
        g_CollectableItem.AddSocks(1);
        g_CollectableItem.AddWeeds(2);
        // Pins the layout the later checks rely on: weeds in slots 2 and 4 with a sock between
        // them in slot 3.
        ASSERT_TRUE(g_CollectableItem.IsWeed(2) && g_CollectableItem.IsSock(3) && g_CollectableItem.IsWeed(4));
        const bool ground = pass == 1;
        Cell(1700, 1700, false, ground ? ItemUse::kOpenGround : 7, 0);
        g_FloatingAnim.Reset();
        Hold(63, 2);
        platform::RandScript(std::vector<int>(40, 0));
        PressWorld(1700, 1700);
        // On open ground the 20 sprayed pieces take two draws each and use up all 40. Elsewhere no
        // draw is taken at all.
        EXPECT_EQ(platform::RandScriptRemaining(), ground ? 0u : 40u) << pass;
        // The first pass leaves 40 scripted draws behind, which would otherwise reach later random
        // calls.
        platform::RandClearScript();
        EXPECT_EQ(g_FloatingAnim.CountKind(eFloatingAnim_Algae), ground ? 20 : 0) << pass;
        for (int i = 0; i < CCollectableItem::kSlots; ++i) EXPECT_FALSE(g_CollectableItem.IsWeed(i)) << pass;
        EXPECT_TRUE(g_CollectableItem.IsSock(3)) << pass;  // other mess stays
        EXPECT_EQ(Left(), 1) << pass;
    }
}

TEST_F(ItemUseTest, VillagerItemsNeedSomebodyUnderThePress) {
    for (int item : {12, 15, 16, 38, 55, 62, 64}) {
        Hold(item, 2);
        PressWorld(1900, 1900);
        EXPECT_EQ(Left(), 2) << item;
        EXPECT_TRUE(StillInHand()) << item;
        g_ItemBelt.CancelHold();
    }
    // Items 15 and 16 act through the host, so an empty list shows they did not get that far.
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(ItemUseTest, DrinksChangeEnergyByTheirDraws) {
    CVillager& v = Person(0, eGender_Male, 400);
    v.Stats.SetEnergy(50);
    v.Stats.SetHunger(50);
    platform::RandScript({7, 20});  // energy -(10 + 7); the nap draw
    Hold(12, 2);
    PressOn(v);
    // 50 - (10 + 7) = 33. The empty script then proves that the second draw was taken too.
    EXPECT_EQ(v.Stats.Energy, 33);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    EXPECT_EQ(Left(), 1);
    EXPECT_FALSE(StillInHand());

    v.Stats.SetEnergy(20);
    platform::RandScript({10, 1, 2, 3, 4, 5, 50});  // energy + 40 + 10, five hops, outdoors
    Hold(13, 2);
    PressOn(v);
    // 20 + 40 + 10 = 70. The other six scripted values belong to the hops and the outdoor choice,
    // so a change in the number or order of draws shows up here.
    EXPECT_EQ(v.Stats.Energy, 70);
    EXPECT_EQ(v.Stats.Hunger, 46);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);

    platform::RandScript({5, 80});  // a plan step of energy, then the nap draw
    Hold(14, 2);
    PressOn(v);
    // Hunger carries over from the drink before: 46 less 7 is 39. Energy stays at 70.
    EXPECT_EQ(v.Stats.Hunger, 39);
    EXPECT_EQ(v.Stats.Energy, 70);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
}

TEST_F(ItemUseTest, SweetsArePraisedThreeTimesFromAClearedMemory) {
    CVillager& v = Person(4, eGender_Female, 400);
    // A remembered praise and a repeat count are planted so that the test can see them wiped.
    v.Stats.LastPraised = 50;
    v.Stats.PraiseRepeats = 2;
    v.Stats.SetHappiness(50);
    v.Stats.SetHunger(50);
    platform::RandScript({1});
    Hold(15, 3);
    PressOn(v);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"praise 4", "praise 4", "praise 4"}));
    // The host notes the memory at each of the three calls. All three must read 0, so the memory
    // is cleared before every praise and not just once at the start.
    EXPECT_EQ(host.memoryAtPraise, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(v.Stats.LastPraised, 0);
    EXPECT_EQ(v.Stats.PraiseRepeats, 0);
    // The draw of 1 makes the gain 3, from 50 to 53.
    EXPECT_EQ(v.Stats.Happiness, 53);
    EXPECT_EQ(v.Stats.Hunger, 48);
    EXPECT_EQ(GoalProgress(44), 1);
    EXPECT_EQ(Left(), 2);

    host.calls.clear();
    Hold(16, 3);
    PressOn(v);
    // Item 16 mirrors item 15 with scolding and advances goal 43 instead of 44.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"scold 4", "scold 4", "scold 4"}));
    EXPECT_EQ(GoalProgress(43), 1);
    EXPECT_EQ(Left(), 2);
}

TEST_F(ItemUseTest, FruitDrawsHealthHappinessAndEnergyInItsOrder) {
    struct Case {
        int item;
        std::vector<int> draws;
        int health, happiness, energy;
    };
    // Draws in the order each fruit takes them.
    const Case cases[] = {{17, {4, 1, 0}, 56, 53, 52}, {34, {4, 1, 0}, 56, 53, 52}, {35, {4, 1, 0}, 56, 53, 52}};
    for (const Case& c : cases) {
        CVillager& v = Person(0, eGender_Male, 400);
        v.Stats.SetHealth(50, eDeathCause_Illness);
        v.Stats.SetHappiness(50);
        v.Stats.SetEnergy(50);
        v.Stats.SetHunger(50);
        platform::RandScript(c.draws);
        Hold(c.item, 1);
        PressOn(v);
        EXPECT_EQ(v.Stats.Health, c.health) << c.item;
        EXPECT_EQ(v.Stats.Happiness, c.happiness) << c.item;
        EXPECT_EQ(v.Stats.Energy, c.energy) << c.item;
        EXPECT_EQ(v.Stats.Hunger, 47) << c.item;
        EXPECT_EQ(host.calls.size(), 3u) << c.item;
        // The host lives through the whole loop, so without this the second fruit would count six
        // calls.
        host.calls.clear();
    }
}

TEST_F(ItemUseTest, ProfessionMagazinesTrainOnlyTheirOwnCareer) {
    CVillager& cook = Person(0, eGender_Male, 400);  // a kitchen career
    // Progress is compared with its starting value, which the fixture decides.
    const int before = cook.Career.Progress;
    Hold(53, 2);  // the office magazine
    PressOn(cook);
    EXPECT_EQ(cook.Career.Progress, before);
    EXPECT_EQ(Left(), 1);  // used up all the same
    cook.Stats.SetHappiness(50);
    platform::RandScript({3});
    Hold(52, 2);
    PressOn(cook);
    // The matching magazine adds 10 x 20 x 7 = 1400 progress, and with a draw of 3 happiness rises
    // by 11.
    EXPECT_EQ(cook.Career.Progress, before + 10 * 20 * 7);
    EXPECT_EQ(cook.Stats.Happiness, 61);
    EXPECT_DOUBLE_EQ(CBankAccount::GetBalance(), 5000.0);  // no pay for reading
}

TEST_F(ItemUseTest, DvdsAreUsedUpOnlyBesideATv) {
    // A two by two footprint placed at (1150, 1070) stands for the TV. The near villager's feet
    // are 122 pixels to its left, the far one's 378 to its right.
    CFootprint fp = Footprint(2, 2, Word(false, 7, 13));
    GiveFootprint(498, fp);
    Place(498, 1150, 1070);
    CVillager& near = Person(0, eGender_Male, 400);  // feet at (1028, 1081)
    CVillager& far = Person(5, eGender_Male, 400);   // feet at (1528, 1081)
    Hold(56, 2);
    PressOn(far);
    // Too far from the TV no unit is spent, but the item leaves the hand all the same, so the hand
    // alone does not tell success from refusal.
    EXPECT_EQ(Left(), 2);
    EXPECT_FALSE(StillInHand());
    Hold(56, 2);
    PressOn(near);
    EXPECT_EQ(Left(), 1);
    EXPECT_FALSE(StillInHand());
}

// The first draw picks the outcome. One villager goes through several of them, so values carry
// over: happiness 57 from the first candy becomes 52 with the second.
TEST_F(ItemUseTest, ImportedCandyHasFiveOutcomes) {
    CVillager& v = Person(0, eGender_Female, 400);
    // 0: happiness + 5 + 2.
    v.Stats.SetHappiness(50);
    platform::RandScript({0, 2});
    Hold(58, 9);
    PressOn(v);
    EXPECT_EQ(v.Stats.Happiness, 57);
    // 1: happiness -5, bladder 90.
    platform::RandScript({1});
    Hold(58, 9);
    PressOn(v);
    EXPECT_EQ(v.Stats.Happiness, 52);
    EXPECT_EQ(v.Stats.Bladder, 90);
    // 3: a skin rash.
    platform::RandScript({3, 0});
    Hold(58, 9);
    PressOn(v);
    EXPECT_EQ(v.Stats.Symptoms[eSymptom_SkinRash], 1);
    // 4: health +20 and every ill cured.
    v.Stats.SetHealth(50, eDeathCause_Illness);
    v.Stats.MildInfection = v.Stats.SevereInfection = 1;
    // Hiccups are not among the symptoms items 24 to 29 treat, and the rash from the previous
    // candy is still there. IsSick turning false shows both are gone.
    v.Stats.StartSymptom(eSymptom_Hiccups);
    platform::RandScript({4});
    Hold(58, 9);
    PressOn(v);
    EXPECT_EQ(v.Stats.Health, 70);
    EXPECT_EQ(v.Stats.MildInfection, 0);
    EXPECT_EQ(v.Stats.SevereInfection, 0);
    EXPECT_FALSE(v.Stats.IsSick());
    // Four candies were eaten and each counts once, whichever outcome it had.
    EXPECT_EQ(GoalProgress(44), 4);
    // Hold gives nine units anew each time, so this shows the last use alone: 9 - 1 = 8.
    EXPECT_EQ(Left(), 8);
}

TEST_F(ItemUseTest, DirtyCandyCanQuadrupleTheCareerProgress) {
    CVillager& v = Person(0, eGender_Female, 400);
    v.Career.Progress = 300;
    platform::RandScript({2});
    Hold(69, 2);
    PressOn(v);
    // Outcome 2 multiplies by four: 300 x 4 = 1200.
    EXPECT_EQ(v.Career.Progress, 1200);
    CVillager& idle = Person(1, eGender_Male, 400, false);
    idle.Career.Progress = 55;
    platform::RandScript({2});
    Hold(69, 2);
    PressOn(idle);
    // Without a career the same outcome leaves 0, neither the old 55 nor four times that.
    EXPECT_EQ(idle.Career.Progress, 0);
    platform::RandScript({3});
    Hold(69, 2);
    PressOn(idle);
    EXPECT_EQ(idle.Stats.Symptoms[eSymptom_StomachAche], 1);
}

TEST_F(ItemUseTest, TheKitRemovesTheFirstDislikeAndTheEncyclopediaTeachesALike) {
    CVillager& v = Person(0, eGender_Male, 400);
    // The empty entry in front shows that the first dislike means the first one filled: 40 goes,
    // though it sits at index 1.
    v.Dislikes.Traits[0] = -1;
    v.Dislikes.Traits[1] = 40;
    v.Dislikes.Traits[2] = 41;
    platform::RandScript({0});
    Hold(61, 2);
    PressOn(v);
    EXPECT_FALSE(v.Dislikes.Contains(40));
    // Trait 41 has to survive the kit, because the encyclopedia below turns this very dislike into
    // a like.
    EXPECT_TRUE(v.Dislikes.Contains(41));
    v.Likes.Clear();
    platform::RandScript({0, 41});
    Hold(62, 2);
    PressOn(v);
    EXPECT_TRUE(v.Likes.Contains(41));
    // A trait can't stay on both lists: learning to like 41 also takes it off the dislikes.
    EXPECT_FALSE(v.Dislikes.Contains(41));
    EXPECT_EQ(Left(), 1);
}

TEST_F(ItemUseTest, TheChildrensBookCheersTheChildren) {
    CVillager& kid = Person(0, eGender_Male, 200, false);
    CVillager& baby = Person(1, eGender_Female, 60, false);
    CVillager& parent = Person(2, eGender_Female, 400);
    kid.Stats.SetHappiness(50);
    baby.Stats.SetHappiness(50);
    parent.Stats.SetHappiness(50);
    // Both draws go to the adult, so the children's gain of 5 is fixed, while the parent's 5
    // includes the draw of 1.
    platform::RandScript({0, 1});  // the adult chosen, its happiness draw
    Hold(64, 2);
    PressOn(kid);
    EXPECT_EQ(kid.Stats.Happiness, 55);
    // The press was on the other child; the baby gains just the same.
    EXPECT_EQ(baby.Stats.Happiness, 55);
    EXPECT_EQ(parent.Stats.Happiness, 55);
    EXPECT_EQ(Left(), 1);
}

}  // namespace
