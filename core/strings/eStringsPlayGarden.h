#pragma once
// String ids of children's play, outdoor pastimes and the garden, expecting mothers and feeling unwell, celebrations; the enumerator names are the keys "sm.xml" uses.
// Texts that have an id of their own keep it; texts of ours without one take ids
// 3300..3399.

enum eStringsPlayGarden : int {
    eStringsPlayGarden_None = 0,

    // The yard's backyard places and hose.
    eString_EnjoyingBackyard = 3300,
    eString_FixingHose = 3301,
};
