#pragma once
// String ids of the store and the other screens and dialogs; the enumerator names are the keys "sm.xml" uses.
// Texts that have an id of their own keep it; texts of ours without one take ids
// 4400..4599.

enum eStringsScreens : int {
    eStringsScreens_None = 0,
};
