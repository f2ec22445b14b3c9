// Texts of watching and wishing, career work and the home computers, meals, drinks and snacks.
// Rows: {id, key, English text, nullptr}; the ids and keys are in core/strings/eStringsCareersMeals.h.
#include "core/strings/eStringsCareersMeals.h"
#include "core/CTextResources.h"

CStringRow g_StringRowsCareersMeals[] = {
    {0, nullptr, nullptr, nullptr},  // end
};
