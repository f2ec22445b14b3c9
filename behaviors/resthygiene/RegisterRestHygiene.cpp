// The behaviour-table rows of the scripts of rest, worry and chores, the pool, illness symptoms, hygiene and grooming.
#include "behaviors/BehaviorRegistry.h"
#include "behaviors/BehaviorScripts.h"
#include "villagers/CBehaviorTable.h"
#include "villagers/eBehavior.h"

// Enters this group's scripts in the caller's behaviour table, from naps and chores through the
// pool and illness to the bathroom. It only stores id and function pairs; the scripts do their
// work later, when one is called with a villager. Apart from the two do-nothing ids, each id has a
// function to itself. Variants of one activity are told apart by id, so a sender can ask for a
// certain sink.
void RegisterRestHygieneScripts(CBehaviorTable& table) {
    using namespace Behavior;
    // Rest, worry and chores.
    table.Register(eBehavior_TakingNap, TakingNap);
    table.Register(eBehavior_Daydreaming, Daydreaming);
    table.Register(eBehavior_CallingChildrenBedtime, CallingChildrenBedtime);
    // This row is for the adult who calls. The children are given eBehavior_BrushingTeeth by the
    // script, an id that is not registered in this function.
    table.Register(eBehavior_ChildrenBrushTeeth, ChildrenBrushTeeth);
    table.Register(eBehavior_ScaredOfLightning, ScaredOfLightning);
    table.Register(eBehavior_TakingGarbageOut, TakingGarbageOut);
    table.Register(eBehavior_Arguing, Arguing);
    table.Register(eBehavior_Pleading, Pleading);
    table.Register(eBehavior_QuickWorkout, QuickWorkout);
    table.Register(eBehavior_RememberingTheDead, RememberingTheDead);
    table.Register(eBehavior_MendingButton, MendingButton);
    table.Register(eBehavior_Ironing, Ironing);
    table.Register(eBehavior_DealingWithSocks, DealingWithSocks);
    table.Register(eBehavior_PuttingAwayShirts, PuttingAwayShirts);
    // The pool.
    table.Register(eBehavior_SwimmingPool, SwimmingPool);
    // Both pool scripts put the old caption back when no pool is found. They differ in the search
    // too: SwimmingPool asks for the nearest, SplashingPool does not.
    table.Register(eBehavior_SplashingPool, SplashingPool);
    // Illness symptoms; one empty script for both do-nothing ids.
    table.Register(eBehavior_HavingHiccups, HavingHiccups);
    table.Register(eBehavior_Hiccups, Hiccups);
    table.Register(eBehavior_ThroatNotRight, ThroatNotRight);
    table.Register(eBehavior_UpsetStomach, UpsetStomach);
    table.Register(eBehavior_HeadHurting, HeadHurting);
    table.Register(eBehavior_CantStopCoughing, CantStopCoughing);
    table.Register(eBehavior_Itchy, Itchy);
    table.Register(eBehavior_Sneezing, Sneezing);
    table.Register(eBehavior_DoNothing1, DoNothing);
    table.Register(eBehavior_DoNothing2, DoNothing);
    // Hygiene and grooming.
    table.Register(eBehavior_WashingHands, WashingHands);
    // These four go to a fixed sink without testing its slot; WashingHands above picks a free one
    // and complains if there is none.
    table.Register(eBehavior_WashingHandsSink1, WashingHandsSink1);
    table.Register(eBehavior_WashingHandsSink2, WashingHandsSink2);
    table.Register(eBehavior_WashingHandsSink3, WashingHandsSink3);
    table.Register(eBehavior_WashingHandsSink4, WashingHandsSink4);
    table.Register(eBehavior_PuttingOnCosmetics, PuttingOnCosmetics);
    table.Register(eBehavior_Flossing, Flossing);
    table.Register(eBehavior_BrushingHair, BrushingHair);
    table.Register(eBehavior_WashingHair, WashingHair);
    table.Register(eBehavior_Shaving, Shaving);
    table.Register(eBehavior_Gargle, Gargle);
    table.Register(eBehavior_PuttingInEyeDrops, PuttingInEyeDrops);
    table.Register(eBehavior_SqueezingPimple, SqueezingPimple);
    table.Register(eBehavior_AdmiringSelf, AdmiringSelf);
    table.Register(eBehavior_ApplyingDeo, ApplyingDeo);
    table.Register(eBehavior_GettingDrinkOfWater, GettingDrinkOfWater);
    table.Register(eBehavior_WashingFeet, WashingFeet);
}
