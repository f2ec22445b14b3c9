#pragma once
// String ids of watching and wishing, career work and the home computers, meals, drinks and snacks; the enumerator names are the keys "sm.xml" uses.
// Texts that have an id of their own keep it; texts of ours without one take ids
// 3100..3199.

enum eStringsCareersMeals : int {
    eStringsCareersMeals_None = 0,
};
