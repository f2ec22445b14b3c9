// Texts of kitchen, cafe and collectibles, arcade, fish tank and decor, study and work thoughts.
// Rows: {id, key, English text, nullptr}; the ids and keys are in core/strings/eStringsKitchenDecor.h.
#include "core/strings/eStringsKitchenDecor.h"
#include "core/CTextResources.h"

CStringRow g_StringRowsKitchenDecor[] = {
    {0, nullptr, nullptr, nullptr},  // end
};
