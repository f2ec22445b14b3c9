// Texts of baby care, making a baby, idle pastimes and chatting, refusals, picking up, children outdoors, aerobics and the maid.
// Rows: {id, key, English text, nullptr}; the ids and keys are in core/strings/eStringsBabyIdle.h.
#include "core/strings/eStringsBabyIdle.h"
#include "core/CTextResources.h"

CStringRow g_StringRowsBabyIdle[] = {
    {0, nullptr, nullptr, nullptr},  // end
};
