#pragma once
// A family tree of n present generations and nothing else: what the store's and the decor
// catalogue's generation gates read.
#include "villagers/CFamilyTree.h"

inline void SetPresentGenerations(int n) {
    g_FamilyTree.Clear();
    if (n > CFamilyTree::kMaxGenerations) n = CFamilyTree::kMaxGenerations;
    for (int i = 0; i < n; ++i) g_FamilyTree.Generations[i].Present = 1;
    g_FamilyTree.GenerationCount = n < 0 ? 0 : n;
}
