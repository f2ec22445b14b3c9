// Texts of preparing meals and the dining choosers, groceries, study and e-mail, kitchen career work.
// Rows: {id, key, English text, nullptr}; the ids and keys are in core/strings/eStringsMealsKitchenCareer.h.
#include "core/strings/eStringsMealsKitchenCareer.h"
#include "core/CTextResources.h"

CStringRow g_StringRowsMealsKitchenCareer[] = {
    // Preparing a meal.
    {4100, "eString_PreparingMeal", "Preparing a meal", nullptr},
    // Groceries, old food and heating food.
    {4101, "eString_PeekingAtGroceries", "Peeking at the groceries", nullptr},
    {4102, "eString_PuttingAwayGroceries", "Putting away the groceries", nullptr},
    {4103, "eString_BehaviorThrowOutFood", "Throwing out old food", nullptr},
    {4104, "eString_BehaviorHeatFood", "Heating up some food", nullptr},
    // Dusting.
    {4105, "eString_Dusting", "Dusting", nullptr},
    // Kitchen career work.
    {4106, "eString_WorkingKitchenCareer", "Working on career", nullptr},
    {0, nullptr, nullptr, nullptr},  // end
};
