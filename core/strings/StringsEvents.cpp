// Texts of household events, letters, happenings and announcements.
// Rows: {id, key, English text, nullptr}; the ids and keys are in core/strings/eStringsEvents.h.
#include "core/strings/eStringsEvents.h"
#include "core/CTextResources.h"

CStringRow g_StringRowsEvents[] = {
    {0, nullptr, nullptr, nullptr},  // end
};
