#pragma once
// String ids of preparing meals and the dining choosers, groceries, study and e-mail, kitchen career work; the enumerator names are the keys "sm.xml" uses.
// Texts that have an id of their own keep it; texts of ours without one take ids
// 4100..4199.

enum eStringsMealsKitchenCareer : int {
    eStringsMealsKitchenCareer_None = 0,

    // Preparing a meal.
    eString_PreparingMeal = 4100,

    // Groceries, old food and heating food.
    eString_PeekingAtGroceries = 4101,
    eString_PuttingAwayGroceries = 4102,
    eString_BehaviorThrowOutFood = 4103,
    eString_BehaviorHeatFood = 4104,

    // Dusting.
    eString_Dusting = 4105,

    // Kitchen career work.
    eString_WorkingKitchenCareer = 4106,
};
