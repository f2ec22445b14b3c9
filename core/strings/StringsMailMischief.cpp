// Texts of mail, video games, tantrums and drawing, first words and mischief, running around, rest and reading.
// Rows: {id, key, English text, nullptr}; the ids and keys are in core/strings/eStringsMailMischief.h.
#include "core/strings/eStringsMailMischief.h"
#include "core/CTextResources.h"

CStringRow g_StringRowsMailMischief[] = {
    {0, nullptr, nullptr, nullptr},  // end
};
