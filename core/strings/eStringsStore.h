#pragma once
// String ids of the store, its purchases, the purchase dialog and the bank statement; the enumerator names are the keys "sm.xml" uses.
// Texts that have an id of their own keep it; texts of ours without one take ids
// 4800..4899.

enum eStringsStore : int {
    eStringsStore_None = 0,
};
