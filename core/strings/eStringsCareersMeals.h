#pragma once
// String ids of watching and wishing, career work and the home computers, meals, drinks and snacks; the enumerator names are the keys "sm.xml" uses.

enum eStringsCareersMeals : int {
    eStringsCareersMeals_None = 0,
};
