#pragma once
// String ids of the family tree and person card, dating, goals, collections and help; the enumerator names are the keys "sm.xml" uses.
// Texts that have an id of their own keep it; texts of ours without one take ids
// 4900..4999.

enum eStringsFamily : int {
    eStringsFamily_None = 0,
};
