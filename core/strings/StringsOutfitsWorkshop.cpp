// Texts of outfits, playhouse, children's sofa, workshop career work, memoirs, radio, insects, children's feelings and play.
// Rows: {id, key, English text, nullptr}; the ids and keys are in core/strings/eStringsOutfitsWorkshop.h.
#include "core/strings/eStringsOutfitsWorkshop.h"
#include "core/CTextResources.h"

CStringRow g_StringRowsOutfitsWorkshop[] = {
    {0, nullptr, nullptr, nullptr},  // end
};
