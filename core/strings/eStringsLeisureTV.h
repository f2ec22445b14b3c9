#pragma once
// String ids of hiding, exercise and tools, toilet, outdoor and leisure, television, laundry, drinks, fireplace, music and games; the enumerator names are the keys "sm.xml" uses.

enum eStringsLeisureTV : int {
    eStringsLeisureTV_None = 0,
};
