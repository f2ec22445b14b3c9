// Texts of preparing meals and the dining choosers, groceries, study and e-mail, kitchen career work.
// Rows: {id, key, English text, nullptr}; the ids and keys are in core/strings/eStringsMealsKitchenCareer.h.
#include "core/strings/eStringsMealsKitchenCareer.h"
#include "core/CTextResources.h"

CStringRow g_StringRowsMealsKitchenCareer[] = {
    {0, nullptr, nullptr, nullptr},  // end
};
