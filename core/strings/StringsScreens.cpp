// Texts of the store and the other screens and dialogs.
// Rows: {id, key, English text, nullptr}; the ids and keys are in core/strings/eStringsScreens.h.
#include "core/strings/eStringsScreens.h"
#include "core/CTextResources.h"

CStringRow g_StringRowsScreens[] = {
    {0, nullptr, nullptr, nullptr},  // end
};
