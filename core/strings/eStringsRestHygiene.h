#pragma once
// String ids of rest, worry and chores, the pool, illness symptoms, hygiene and grooming; the enumerator names are the keys "sm.xml" uses.

enum eStringsRestHygiene : int {
    eStringsRestHygiene_None = 0,
};
