#pragma once
// String ids of mess pick-up, housework, rest and sleep, showers; the enumerator names are the keys "sm.xml" uses.
// Texts that have an id of their own keep it; texts of ours without one take ids
// 3200..3299.

enum eStringsHousework : int {
    eStringsHousework_None = 0,
};
