/*
 * Counts a career room's owned upgrades straight from the inventory and hands the count to that
 * room's goal. The room levels are separate: they are set to 1 and written to the save block, and
 * the count doesn't touch them.
 */
#include "core/CCareerRooms.h"

#include "core/CGoalTracker.h"
#include "core/CInventory.h"
#include "core/hwBytes.h"

int32_t CCareerRooms::Levels[3] = {1, 1, 1};

void CCareerRooms::Reset() {
    for (int32_t& level : Levels) level = 1;
}

bool CCareerRooms::SaveTo(hwBlocks::CareerRoomsBlock& block) {
    for (int i = 0; i < 3; ++i) hwBytes::PutI32(block.data(), size_t(i) * 4, Levels[i]);
    return true;
}

// The levels are not taken back from a saved family.
bool CCareerRooms::LoadFrom(const hwBlocks::CareerRoomsBlock&) { return true; }

int CCareerRooms::CountUpgrades(int room) {
    struct RoomUpgrades {
        int first, last, goal;
    };
    static const RoomUpgrades kRooms[3] = {
        {246, 255, 54},  // kitchen
        {235, 245, 55},  // office
        {256, 265, 56},  // workshop
    };
    if (room < 0 || room > 2) return 0;
    const RoomUpgrades& r = kRooms[room];
    int count = 0;
    for (int id = r.first; id <= r.last; ++id)
        if (CInventory::Has(id)) ++count;
    // Starting again from 0 makes a repeated call set the goal to the present count instead of
    // adding to it.
    CGoalTracker::ResetProgress(r.goal);
    CGoalTracker::AddProgress(r.goal, count < 10 ? count : 10);
    if (count > 0) CGoalTracker::AddProgress(53, 1);
    return count < 12 ? count : 12;
}
