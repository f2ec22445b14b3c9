// Texts of online services.
// Rows: {id, key, English text, nullptr}; the ids and keys are in core/strings/eStringsOnline.h.
#include "core/strings/eStringsOnline.h"
#include "core/CTextResources.h"

CStringRow g_StringRowsOnline[] = {
    {0, nullptr, nullptr, nullptr},  // end
};
