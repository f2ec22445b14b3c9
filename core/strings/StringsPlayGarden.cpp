// Texts of children's play, outdoor pastimes and the garden, expecting mothers and feeling unwell, celebrations.
// Rows: {id, key, English text, nullptr}; the ids and keys are in core/strings/eStringsPlayGarden.h.
#include "core/strings/eStringsPlayGarden.h"
#include "core/CTextResources.h"

CStringRow g_StringRowsPlayGarden[] = {
    // The yard's backyard places and hose.
    {3300, "eString_EnjoyingBackyard", "Enjoying the backyard", nullptr},
    {3301, "eString_FixingHose", "Taping the leaky hose", nullptr},
    {0, nullptr, nullptr, nullptr},  // end
};
