// Texts of mess pick-up, housework, rest and sleep, showers.
// Rows: {id, key, English text, nullptr}; the ids and keys are in core/strings/eStringsHousework.h.
#include "core/strings/eStringsHousework.h"
#include "core/CTextResources.h"

CStringRow g_StringRowsHousework[] = {
    {0, nullptr, nullptr, nullptr},  // end
};
