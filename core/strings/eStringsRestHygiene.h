#pragma once
// String ids of rest, worry and chores, the pool, illness symptoms, hygiene and grooming; the enumerator names are the keys "sm.xml" uses.
// Texts that have an id of their own keep it; texts of ours without one take ids
// 3400..3499.

enum eStringsRestHygiene : int {
    eStringsRestHygiene_None = 0,
};
