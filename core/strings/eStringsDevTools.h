#pragma once
// String ids of developer tools; the enumerator names are the keys "sm.xml" uses.
// Texts that have an id of their own keep it; texts of ours without one take ids
// 4700..4799.

enum eStringsDevTools : int {
    eStringsDevTools_None = 0,
};
