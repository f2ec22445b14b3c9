// Texts of the store, its purchases, the purchase dialog and the bank statement.
// Rows: {id, key, English text, nullptr}; the ids and keys are in core/strings/eStringsStore.h.
#include "core/strings/eStringsStore.h"
#include "core/CTextResources.h"

CStringRow g_StringRowsStore[] = {
    {0, nullptr, nullptr, nullptr},  // end
};
