// Texts of hiding, exercise and tools, toilet, outdoor and leisure, television, laundry, drinks, fireplace, music and games.
// Rows: {id, key, English text, nullptr}; the ids and keys are in core/strings/eStringsLeisureTV.h.
#include "core/strings/eStringsLeisureTV.h"
#include "core/CTextResources.h"

CStringRow g_StringRowsLeisureTV[] = {
    {0, nullptr, nullptr, nullptr},  // end
};
