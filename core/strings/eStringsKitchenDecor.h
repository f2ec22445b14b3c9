#pragma once
// String ids of kitchen, cafe and collectibles, arcade, fish tank and decor, study and work thoughts; the enumerator names are the keys "sm.xml" uses.

enum eStringsKitchenDecor : int {
    eStringsKitchenDecor_None = 0,
};
