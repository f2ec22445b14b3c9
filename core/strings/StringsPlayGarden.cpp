// Texts of children's play, outdoor pastimes and the garden, expecting mothers and feeling unwell, celebrations.
// Rows: {id, key, English text, nullptr}; the ids and keys are in core/strings/eStringsPlayGarden.h.
#include "core/strings/eStringsPlayGarden.h"
#include "core/CTextResources.h"

CStringRow g_StringRowsPlayGarden[] = {
    {0, nullptr, nullptr, nullptr},  // end
};
