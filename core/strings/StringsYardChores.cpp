// Texts of yard and lawn play, play stations, everyday chores, repairs and hazards, gardening, toys and petting, construction workers.
// Rows: {id, key, English text, nullptr}; the ids and keys are in core/strings/eStringsYardChores.h.
#include "core/strings/eStringsYardChores.h"
#include "core/CTextResources.h"

CStringRow g_StringRowsYardChores[] = {
    {0, nullptr, nullptr, nullptr},  // end
};
