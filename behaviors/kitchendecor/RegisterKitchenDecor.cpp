// The behaviour-table rows of the scripts of kitchen, cafe and collectibles, arcade, fish tank and decor, study and work thoughts.
#include "behaviors/BehaviorRegistry.h"
#include "behaviors/BehaviorScripts.h"
#include "villagers/CBehaviorTable.h"
#include "villagers/eBehavior.h"

// Fills the table passed in by pairing a behaviour id with the function that plans that behaviour.
// Nothing is run here: the scripts are handed over by name, and a script does its work later, when
// it is called with a villager, sets a caption and queues steps on that villager's plan. The id
// and the function stand together in one call, so the pairing does not hang on the position of the
// line. The using directive lets the bare names on the right resolve to the functions of namespace
// Behavior.
void RegisterKitchenDecorScripts(CBehaviorTable& table) {
    using namespace Behavior;
    // Kitchen, cafe and collectibles.
    table.Register(eBehavior_SellingCollectible, SellingCollectible);
    table.Register(eBehavior_Hey, Hey);
    table.Register(eBehavior_StudyRecipe, StudyRecipe);
    table.Register(eBehavior_ThinkCooking, ThinkCooking);
    table.Register(eBehavior_CleanFridge, CleanFridge);
    table.Register(eBehavior_CleanOven, CleanOven);
    table.Register(eBehavior_DoDishes, DoDishes);
    table.Register(eBehavior_CleanCounters, CleanCounters);
    table.Register(eBehavior_MakeCoffee, MakeCoffee);
    table.Register(eBehavior_CheckSmell, CheckSmell);
    table.Register(eBehavior_HaveBreakfast, HaveBreakfast);
    table.Register(eBehavior_EatBurger, EatBurger);
    table.Register(eBehavior_MakeLatte, MakeLatte);
    table.Register(eBehavior_Queing, Queing);
    table.Register(eBehavior_CleanQue, CleanQue);
    // Arcade, fish tank and decor.
    table.Register(eBehavior_PlayArcadeMachine, PlayArcadeMachine);
    table.Register(eBehavior_PlayPinball, PlayPinball);
    table.Register(eBehavior_PlaySlots, PlaySlots);
    table.Register(eBehavior_PlayPinball2, PlayPinball2);
    table.Register(eBehavior_RunTreadmill, RunTreadmill);
    table.Register(eBehavior_FeedFish, FeedFish);
    table.Register(eBehavior_LookFish, LookFish);
    table.Register(eBehavior_BotherFish, BotherFish);
    table.Register(eBehavior_AdmireGuppy, AdmireGuppy);
    table.Register(eBehavior_AdjustKPainting, AdjustKPainting);
    table.Register(eBehavior_AdjustBRPainting, AdjustBRPainting);
    table.Register(eBehavior_UseWarmTowel, UseWarmTowel);
    table.Register(eBehavior_WarmHands, WarmHands);
    table.Register(eBehavior_DryHair, DryHair);
    table.Register(eBehavior_DryFeet, DryFeet);
    table.Register(eBehavior_FeedBirds, FeedBirds);
    table.Register(eBehavior_FeelingDown, FeelingDown);
    table.Register(eBehavior_DanceRadio, DanceRadio);
    table.Register(eBehavior_CheckOutfit, CheckOutfit);
    table.Register(eBehavior_ReadPaper, ReadPaper);
    // The wake.
    table.Register(eBehavior_MournDead, MournDead);
    // LieInWake and WaveGoodbye queue their steps without calling StartStep, unlike MournDead
    // above, so whoever launches them must start the plan.
    table.Register(eBehavior_LieInWake, LieInWake);
    table.Register(eBehavior_WaveGoodbye, WaveGoodbye);
    // Study and work thoughts.
    table.Register(eBehavior_SchoolProject, SchoolProject);
    table.Register(eBehavior_DoingHomework, DoingHomework);
    table.Register(eBehavior_OnlineTest, OnlineTest);
    table.Register(eBehavior_StudyingOnPatio, StudyingOnPatio);
    table.Register(eBehavior_StudyingInKitchen, StudyingInKitchen);
    // The three work-thought rows lead to thin wrappers over one shared routine. They differ just
    // in the table of seven stops they pass, so a change to the routine shows in all three.
    table.Register(eBehavior_ThinkingAboutWorkOffice, ThinkingAboutWorkOffice);
    table.Register(eBehavior_ThinkingAboutWorkKitchen, ThinkingAboutWorkKitchen);
    table.Register(eBehavior_ThinkingAboutWorkWorkshop, ThinkingAboutWorkWorkshop);
}
