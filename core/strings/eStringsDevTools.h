#pragma once
// String ids of developer tools; the enumerator names are the keys "sm.xml" uses.

enum eStringsDevTools : int {
    eStringsDevTools_None = 0,
};
