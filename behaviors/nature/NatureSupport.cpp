#include "behaviors/nature/NatureSupport.h"

#include "behaviors/ScriptSteps.h"
#include "behaviors/ScriptSupport.h"
#include "core/CInventory.h"
#include "villagers/CVillager.h"

namespace Behavior {
namespace Nature {

namespace {

const ExpansionRoom kRooms[kExpansionRooms] = {
    {233, 504, 515, 907, 918},    // "Large North Room"
    {227, 597, 608, 1286, 1297},  // "West Room Renovation"
    {226, 615, 626, 1691, 1702},  // "West Auxiliary Room"
    {231, 883, 894, 632, 643},    // "Small Central Room"
    {232, 932, 943, 1042, 1053},  // "Large Central Room"
    {228, 1335, 1346, 845, 856},  // "Bedroom 1"
    {229, 1294, 1305, 510, 521},  // "Bedroom 2"
};

}  // namespace

int Voice(const CVillager& v, int woman, int man) { return IsFemale(v) ? woman : man; }

const ExpansionRoom& Expansion(int index) {
    return kRooms[NonNegativeMod(index, kExpansionRooms)];
}

bool WalkToRoomIfOwned(CVillager& v, int item) {
    for (const ExpansionRoom& room : kRooms) {
        if (room.item != item) continue;
        if (!CInventory::Has(item)) return false;
        Steps::WalkBox(v, room.x1, room.x2, room.y1, room.y2, kWalkSpeed);
        return true;
    }
    return false;
}

}  // namespace Nature
}  // namespace Behavior
