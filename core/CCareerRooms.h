#pragma once
// Levels of the three career rooms and the count of their owned upgrades.
#include <cstdint>
#include "core/hwBlocks.h"

class CCareerRooms {
public:
    static void Reset();
    static bool SaveTo(hwBlocks::CareerRoomsBlock& block);
    static bool LoadFrom(const hwBlocks::CareerRoomsBlock& block);
    // Room 0 kitchen, 1 office, 2 workshop.
    static int CountUpgrades(int room);

    static int32_t Levels[3];
};
