#pragma once
// String ids of preparing meals and the dining choosers, groceries, study and e-mail, kitchen career work; the enumerator names are the keys "sm.xml" uses.

enum eStringsMealsKitchenCareer : int {
    eStringsMealsKitchenCareer_None = 0,
};
