#pragma once
// String ids of online services; the enumerator names are the keys "sm.xml" uses.

enum eStringsOnline : int {
    eStringsOnline_None = 0,
};
