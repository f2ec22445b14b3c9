#pragma once
// String ids of kitchen, cafe and collectibles, arcade, fish tank and decor, study and work thoughts; the enumerator names are the keys "sm.xml" uses.
// Texts that have an id of their own keep it; texts of ours without one take ids
// 3500..3599.

enum eStringsKitchenDecor : int {
    eStringsKitchenDecor_None = 0,

    // Kitchen, cafe and collectibles.
    eString_SellingCollectible = 3500,
    eString_Hey = 3501,
    eString_BehaviorStudyRecipe = 3502,
    eString_BehaviorThinkCooking = 3503,
    eString_BehaviorCleanFridge = 3504,
    eString_BehaviorCleanOven = 3505,
    eString_BehaviorDoDishes = 3506,
    eString_BehaviorCleanCounters = 3507,
    eString_BehaviorMakeCoffee = 3508,
    eString_BehaviorCheckSmell = 3509,
    eString_BehaviorHaveBreakfast = 3510,
    eString_BehaviorEatBurger = 3511,
    eString_BehaviorMakeLatte = 3512,
    eString_BehaviorQueing = 3513,
    eString_BehaviorCleanQue = 3514,

    // Arcade, fish tank and decor.
    eString_BehaviorPlayPinball = 3520,
    eString_BehaviorPlaySlots = 3521,
    eString_BehaviorRunTreadmill = 3522,
    eString_BehaviorFeedFish = 3523,
    eString_BehaviorLookFish = 3524,
    eString_BehaviorBotherFish = 3525,
    eString_BehaviorAdmireGuppy = 3526,
    eString_BehaviorAdjustKPainting = 3527,
    eString_BehaviorAdjustBRPainting = 3528,
    eString_BehaviorUseWarmTowel = 3529,
    eString_BehaviorWarmHands = 3530,
    eString_BehaviorDryHair = 3531,
    eString_BehaviorDryFeet = 3532,
    eString_BehaviorFeedBirds = 3533,
    eString_BehaviorFeelingDown = 3534,
    eString_BehaviorDanceRadio = 3535,
    eString_BehaviorCheckOutfit = 3536,
    eString_BehaviorReadPaper = 3537,
    eString_BehaviorMournDead = 3538,
    eString_BehaviorLieInWake = 3539,
    eString_BehaviorWaveGoodbye = 3540,

    // Study and work thoughts.
    eString_WritingSchoolProject = 3550,
    eString_GatheringProjectMaterial = 3551,
    eString_ConsultingEncyclopedia = 3552,
    eString_OnlineTest = 3553,
    eString_StudyingInKitchen = 3554,
    eString_StudyingOnPatio = 3555,
    eString_ThinkingAboutWork = 3556,
};
