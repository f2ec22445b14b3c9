#pragma once
// String ids of household events, letters, happenings and announcements; the enumerator names are the keys "sm.xml" uses.

enum eStringsEvents : int {
    eStringsEvents_None = 0,
};
