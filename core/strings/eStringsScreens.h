#pragma once
// String ids of the store and the other screens and dialogs; the enumerator names are the keys "sm.xml" uses.
// Texts that have an id of their own keep it; texts of ours without one take ids
// 4400..4599 (the store has its block, eStringsStore.h, the family screens theirs, eStringsFamily.h).

enum eStringsScreens : int {
    eStringsScreens_None = 0,
    eIntroPage1Line1 = 2106,
    eIntroPage2Line1 = 2107,
    eIntroPage2Line2 = 2108,
    eIntroPage3Line1 = 2110,
    eIntroPage3Line2 = 2111,
    eIntroPage3Line3 = 2112,
    ePleaseEnterANickName = 2610,
    eChangePlayer = 2611,
    eDelete = 2615,
    eDeletePlayerConfirm = 2617,
    // The options dialog.
    eString_EvictMsg = 17,
    eSounds = 2639,
    eMusic = 2640,
    eMusicTracks = 2642,
    eGameSpeed = 2649,
    eStopTime = 2650,
    eNormal = 2651,
    eFullscreen = 2654,
    eOn = 2655,
    eOff = 2656,
    eReverseDayNight = 2657,
    // The diagnosis letter.
    eString_DiagnosisNoInfection = 84,
    eString_DiagnosisMildInfection = 85,
    eString_DiagonsisSevereInfection = 86,
    eString_DiagnosisNoseSymptom = 87,
    eString_DiagnosisStomachSymptom = 88,
    eString_DiagnosisHeadSymptom = 89,
    eString_DiagnosisHiccupSymptom = 90,
    eString_DiagnosisThroatSymptom = 91,
    eString_DiagnosisSkinSymptom = 92,
    eString_DiagnosisLungSymptom = 93,
    // Texts of our own.
    eOptionsCodeInvalid = 4400,
    eOptionsCodeCoins = 4401,      // a number for %d
    eOptionsCodeBrokerage = 4402,  // a number for %d
    eOptionsCodeProblem = 4403,
};
