// The behaviour-table rows of the scripts of preparing meals and the dining choosers, groceries, old food and heating food, the study chooser, web and e-mail, dusting, kitchen career work.
#include "behaviors/BehaviorRegistry.h"
#include "behaviors/BehaviorScripts.h"
#include "behaviors/mealskitchen/MealsKitchenScripts.h"
#include "villagers/CBehaviorTable.h"
#include "villagers/eBehavior.h"

void RegisterMealsKitchenScripts(CBehaviorTable& table) {
    using namespace Behavior;
    // Preparing a meal and the dining choosers.
    table.Register(eBehavior_SittingDownToMeal, SittingDownToMeal);
    table.Register(eBehavior_LookingForSnacks, LookingForSnacks);
    table.Register(eBehavior_PreparingMeal, PreparingMeal);
    // Groceries, old food and heating food.
    table.Register(eBehavior_PuttingAwayGroceries, PuttingAwayGroceries);
    table.Register(eBehavior_ThrowOutFood, ThrowOutFood);
    table.Register(eBehavior_HeatFood, HeatFood);
    // Study chooser, web and e-mail, and dusting.
    table.Register(eBehavior_BrowsingWeb, BrowsingWeb);
    table.Register(eBehavior_SendingEmail, SendingEmail);
    table.Register(eBehavior_ReadingEmail, ReadingEmail);
    table.Register(eBehavior_Dusting, Dusting);
    table.Register(eBehavior_StudyingChooser, StudyingChooser);
    // Kitchen career work.
    table.Register(eBehavior_KitchenCareer, KitchenCareer);
    table.Register(eBehavior_WorkingKitchenCareer, WorkingKitchenCareer);
}
