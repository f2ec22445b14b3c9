#pragma once
// String ids of outfits, playhouse, children's sofa, workshop career work, memoirs, radio, insects, children's feelings and play; the enumerator names are the keys "sm.xml" uses.

enum eStringsOutfitsWorkshop : int {
    eStringsOutfitsWorkshop_None = 0,
};
