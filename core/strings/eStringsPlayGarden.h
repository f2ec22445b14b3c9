#pragma once
// String ids of children's play, outdoor pastimes and the garden, expecting mothers and feeling unwell, celebrations; the enumerator names are the keys "sm.xml" uses.

enum eStringsPlayGarden : int {
    eStringsPlayGarden_None = 0,
};
