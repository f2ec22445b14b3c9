#pragma once
// String ids of preparing meals and the dining choosers, groceries, study and e-mail, kitchen career work; the enumerator names are the keys "sm.xml" uses.
// Texts that have an id of their own keep it; texts of ours without one take ids
// 4100..4199.

enum eStringsMealsKitchenCareer : int {
    eStringsMealsKitchenCareer_None = 0,
};
