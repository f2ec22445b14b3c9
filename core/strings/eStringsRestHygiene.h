#pragma once
// String ids of rest, worry and chores, the pool, illness symptoms, hygiene and grooming; the enumerator names are the keys "sm.xml" uses.
// Texts that have an id of their own keep it; texts of ours without one take ids
// 3400..3499.

enum eStringsRestHygiene : int {
    eStringsRestHygiene_None = 0,

    // Rest, worry and chores.
    eString_TakingNap = 3400,
    eString_Daydreaming = 3401,
    eString_CallingChildrenBedtime = 3402,
    eString_ChildrenBrushTeeth = 3403,
    eString_ScaredOfLightning = 3404,
    eString_TakingGarbageOut = 3405,
    eString_Arguing = 3406,
    eString_Pleading = 3407,
    eString_QuickWorkout = 3408,
    eString_RememberingTheDead = 3409,
    eString_MendingButton = 3410,
    eString_Ironing = 3411,
    eString_DealingWithSocks = 3412,
    eString_PuttingAwayShirts = 3413,

    // The pool.
    eString_SwimmingPool = 3414,
    eString_SplashingPool = 3415,

    // Illness symptoms.
    eString_HavingHiccups = 3416,
    eString_Hiccups = 3442,
    eString_ThroatNotRight = 3417,
    eString_UpsetStomach = 3418,
    eString_HeadHurting = 3419,
    eString_CantStopCoughing = 3420,
    eString_Itchy = 3421,
    eString_Sneezing = 3422,

    // Hygiene and grooming.
    eString_WashingFace = 3423,
    eString_WashingHands = 3424,
    eString_PuttingOnLotion = 3425,
    eString_PuttingOnAftershave = 3426,
    eString_PuttingOnMakeup = 3427,
    eString_PuttingOnBeautyMask = 3428,
    eString_PuttingOnCream = 3429,
    eString_Flossing = 3430,
    eString_BrushingHair = 3431,
    eString_WashingHair = 3432,
    eString_Shaving = 3433,
    eString_RemovingMakeup = 3434,
    eString_Gargle = 3435,
    eString_PuttingInEyeDrops = 3436,
    eString_SqueezingPimple = 3437,
    eString_AdmiringSelf = 3438,
    eString_ApplyingDeo = 3439,
    eString_GettingDrinkOfWater = 3440,
    eString_WashingFeet = 3441,
};
