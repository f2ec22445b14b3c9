// Texts of the family tree and person card, dating, goals, collections and help.
// Rows: {id, key, English text, nullptr}; the ids and keys are in core/strings/eStringsFamily.h.
#include "core/strings/eStringsFamily.h"
#include "core/CTextResources.h"

// Ids run in separate blocks (60 to 62, 66 to 70, 1864 to 1875, 2599 to 2604, then 4900), so a
// row's position can't be worked out from its id. The twelve "found" rows go by kind, each as
// common, uncommon, rare: with kinds counted from 0, rare fossils are 1864 + 3 * 2 + 2 = 1872.
// Their texts start with a space because they continue a number, as in "3 of 4 common bugs
// found."; trimming it would join the two. The 4 is part of the wording, so another set size means
// editing each of these rows. " of " needs its space on both sides for the same reason.
CStringRow g_StringRowsFamily[] = {
    // The family tree and the person card.
    {60, "eString_FamilyTreeFull",
     "The family tree is full. A new generation will take the place of the oldest one in the tree.", nullptr},
    {61, "eString_TreeFullContinue", "Continue", nullptr},
    {62, "eString_TreeFullNotYet", "Not Yet", nullptr},
    {66, "eString_CardName", "Name:", nullptr},
    {67, "eString_CardJob", "Job:", nullptr},
    {68, "eString_CardLikes", "Likes:", nullptr},
    {69, "eString_CardDislikes", "Dislikes:", nullptr},
    {70, "eString_CardNotes", "Notes:", nullptr},
    // The collections.
    {1864, "eSayCommonInsects", " of 4 common bugs found.", nullptr},
    {1865, "eSayUncommonInsects", " of 4 uncommon bugs found.", nullptr},
    {1866, "eSayRareInsects", " of 4 rare bugs found.", nullptr},
    {1867, "eSayCommonLeavesAndNuts", " of 4 common leaves & nuts found.", nullptr},
    {1868, "eSayUncommonLeavesAndNuts", " of 4 uncommon leaves & nuts found.", nullptr},
    {1869, "eSayRareLeavesAndNuts", " of 4 rare leaves & nuts found.", nullptr},
    {1870, "eSayCommonFossils", " of 4 common fossil pieces found.", nullptr},
    {1871, "eSayUncommonFossils", " of 4 uncommon fossil pieces found.", nullptr},
    {1872, "eSayRareFossils", " of 4 rare fossil pieces found.", nullptr},
    {1873, "eSayCommonBottleCaps", " of 4 common bottle caps found.", nullptr},
    {1874, "eSayUncommonBottleCaps", " of 4 uncommon bottle caps found.", nullptr},
    {1875, "eSayRareBottleCaps", " of 4 rare bottle caps found.", nullptr},
    {2599, "eCollectionsFossilLabel", "Bones 1:", nullptr},
    {2600, "eCollectionsFossilLabel2", "Bones 2:", nullptr},
    {2601, "eCollectionsLeafLabel", "Leaves & Nuts:", nullptr},
    {2602, "eCollectionsInsectsLabel", "Bugs:", nullptr},
    {2603, "eCollectionsBottleCapsLabel", "Bottle Caps:", nullptr},
    {2604, "eCollectionsOf", " of ", nullptr},
    // Dating.
    {4900, "eString_DatingNoRoom", "The house is full: there is no room for a new partner.", nullptr},
    {0, nullptr, nullptr, nullptr},  // end
};
