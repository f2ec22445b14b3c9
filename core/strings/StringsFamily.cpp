// Texts of the family tree and person card, dating, goals, collections and help.
// Rows: {id, key, English text, nullptr}; the ids and keys are in core/strings/eStringsFamily.h.
#include "core/strings/eStringsFamily.h"
#include "core/CTextResources.h"

CStringRow g_StringRowsFamily[] = {
    {0, nullptr, nullptr, nullptr},  // end
};
