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
};
