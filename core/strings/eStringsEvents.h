#pragma once
// String ids of household events, letters, happenings and announcements; the enumerator names are the keys "sm.xml" uses.
// Texts that have an id of their own keep it; texts of ours without one take ids
// 4200..4399.

enum eStringsEvents : int {
    eStringsEvents_None = 0,
};
