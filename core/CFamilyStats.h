#pragma once
// Family-wide counters: founding time, babies conceived, largest family, oldest age.
#include <cstdint>
#include "core/hwBlocks.h"

class CFamilyStats {
public:
    enum eWord : int {
        eWord_FoundedAt = 0,
        eWord_Marker = 1,
        eWord_BabiesConceived = 2,
        eWord_LargestPopulation = 6,
        eWord_OldestAgeYears = 8,
        eWord_Count = 13,
    };
    static void Reset();
    static bool SaveTo(hwBlocks::FamilyStatsBlock& block);
    static bool LoadFrom(const hwBlocks::FamilyStatsBlock& block);

    // Two records; only the first is saved.
    static int32_t Words[2][eWord_Count];
};
