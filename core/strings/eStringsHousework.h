#pragma once
// String ids of mess pick-up, housework, rest and sleep, showers; the enumerator names are the keys "sm.xml" uses.

enum eStringsHousework : int {
    eStringsHousework_None = 0,
};
