// Texts of exploring and nature, tools, hobbies and board games, house emergencies, children's games, stories and tickling.
// Rows: {id, key, English text, nullptr}; the ids and keys are in core/strings/eStringsNatureEmergencies.h.
#include "core/strings/eStringsNatureEmergencies.h"
#include "core/CTextResources.h"

CStringRow g_StringRowsNatureEmergencies[] = {
    {0, nullptr, nullptr, nullptr},  // end
};
