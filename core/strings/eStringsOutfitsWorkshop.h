#pragma once
// String ids of outfits, playhouse, children's sofa, workshop career work, memoirs, radio, insects, children's feelings and play; the enumerator names are the keys "sm.xml" uses.
// Texts that have an id of their own keep it; texts of ours without one take ids
// 3700..3799.

enum eStringsOutfitsWorkshop : int {
    eStringsOutfitsWorkshop_None = 0,
};
