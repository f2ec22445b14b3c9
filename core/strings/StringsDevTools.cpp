// Texts of developer tools.
// Rows: {id, key, English text, nullptr}; the ids and keys are in core/strings/eStringsDevTools.h.
#include "core/strings/eStringsDevTools.h"
#include "core/CTextResources.h"

CStringRow g_StringRowsDevTools[] = {
    {0, nullptr, nullptr, nullptr},  // end
};
