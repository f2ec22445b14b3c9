#pragma once
// String ids of baby care, making a baby, idle pastimes and chatting, refusals, picking up, children outdoors, aerobics and the maid; the enumerator names are the keys "sm.xml" uses.

enum eStringsBabyIdle : int {
    eStringsBabyIdle_None = 0,
};
