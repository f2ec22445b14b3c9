#pragma once
// String ids of kitchen, cafe and collectibles, arcade, fish tank and decor, study and work thoughts; the enumerator names are the keys "sm.xml" uses.
// Texts that have an id of their own keep it; texts of ours without one take ids
// 3500..3599.

enum eStringsKitchenDecor : int {
    eStringsKitchenDecor_None = 0,
};
