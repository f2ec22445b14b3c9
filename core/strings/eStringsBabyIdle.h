#pragma once
// String ids of baby care, making a baby, idle pastimes and chatting, refusals, picking up, children outdoors, aerobics and the maid; the enumerator names are the keys "sm.xml" uses.
// Texts that have an id of their own keep it; texts of ours without one take ids
// 4000..4099.

enum eStringsBabyIdle : int {
    eStringsBabyIdle_None = 0,
};
