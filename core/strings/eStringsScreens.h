#pragma once
// String ids of the store and the other screens and dialogs; the enumerator names are the keys "sm.xml" uses.

enum eStringsScreens : int {
    eStringsScreens_None = 0,
};
