#pragma once
// String ids of the family tree and person card, dating, goals, collections and help; the enumerator names are the keys "sm.xml" uses.
// Texts that have an id of their own keep it; texts of ours without one take ids
// 4900..4999.

enum eStringsFamily : int {
    eStringsFamily_None = 0,
    // The family tree's question when it is full, and the person card.
    eString_FamilyTreeFull = 60,
    eString_TreeFullContinue = 61,
    eString_TreeFullNotYet = 62,
    eString_CardName = 66,
    eString_CardJob = 67,
    eString_CardLikes = 68,
    eString_CardDislikes = 69,
    eString_CardNotes = 70,
    // The collections: what the notice line says over a collectible, and the page names.
    eSayCommonInsects = 1864,
    eSayUncommonInsects = 1865,
    eSayRareInsects = 1866,
    eSayCommonLeavesAndNuts = 1867,
    eSayUncommonLeavesAndNuts = 1868,
    eSayRareLeavesAndNuts = 1869,
    eSayCommonFossils = 1870,
    eSayUncommonFossils = 1871,
    eSayRareFossils = 1872,
    eSayCommonBottleCaps = 1873,
    eSayUncommonBottleCaps = 1874,
    eSayRareBottleCaps = 1875,
    eCollectionsFossilLabel = 2599,
    eCollectionsFossilLabel2 = 2600,  // the key must differ from the first bones page's
    eCollectionsLeafLabel = 2601,
    eCollectionsInsectsLabel = 2602,
    eCollectionsBottleCapsLabel = 2603,
    eCollectionsOf = 2604,
    // Said by the dating scene when the house has no room for a candidate.
    eString_DatingNoRoom = 4900,
};
