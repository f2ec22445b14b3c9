#pragma once
// String ids of online services; the enumerator names are the keys "sm.xml" uses.
// Texts that have an id of their own keep it; texts of ours without one take ids
// 4600..4699.

enum eStringsOnline : int {
    eStringsOnline_None = 0,
};
