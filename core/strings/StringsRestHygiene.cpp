// Texts of rest, worry and chores, the pool, illness symptoms, hygiene and grooming.
// Rows: {id, key, English text, nullptr}; the ids and keys are in core/strings/eStringsRestHygiene.h.
#include "core/strings/eStringsRestHygiene.h"
#include "core/CTextResources.h"

CStringRow g_StringRowsRestHygiene[] = {
    {0, nullptr, nullptr, nullptr},  // end
};
