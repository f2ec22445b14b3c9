#pragma once
// String ids of hiding, exercise and tools, toilet, outdoor and leisure, television, laundry, drinks, fireplace, music and games; the enumerator names are the keys "sm.xml" uses.
// Texts that have an id of their own keep it; texts of ours without one take ids
// 3600..3699.

enum eStringsLeisureTV : int {
    eStringsLeisureTV_None = 0,
};
