#include "behaviors/ScriptSteps.h"

#include "behaviors/ScriptSupport.h"
#include "core/CInventory.h"
#include "core/eStoreItem.h"
#include "engine/qevLog.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"

namespace Behavior {
namespace Steps {

int Between(int a, int b) { return a + qevRandom(b - a + 1); }

uint32_t Seconds(int a, int b) { return static_cast<uint32_t>(Between(a, b)); }

bool Chance(int percent) { return qevRandom(100) < percent; }

void Walk(CVillager& v, int x, int y, int speed) { v.Plan.AddWalkTo(x, y, speed, 0); }

void WalkBox(CVillager& v, int x1, int x2, int y1, int y2, int speed) {
    const int x = Between(x1, x2);
    const int y = Between(y1, y2);
    v.Plan.AddWalkTo(x, y, speed, 0);
}

bool Spot(CVillager& v, int zone, int speed) { return WalkToZone(v, zone, speed); }

bool Near(CVillager& v, int x, int y, int width, int height, int speed, bool zoneCells) {
    const int at = FirstEmptyStep(v.Plan);
    v.WalkNear(x, y, width, height, speed, 0, zoneCells);
    if (at >= CPlan::kMaxSteps) return false;
    const CPlanStep& walk = v.Plan.Steps[at];
    if (walk.Opcode != ePlanStep_WalkTo) return false;
    if (walk.Arg2 == 0 && walk.Arg3 == 0) {
        DropStepsFrom(v.Plan, at);
        qevLog::Get()->Printf("Behaviour script: no free cell near (%d, %d) in a box of %d x %d\n", x, y, width,
                              height);
        return false;
    }
    return true;
}

void Sound(CVillager& v, int soundId) { v.Plan.AddSound(soundId, kSoundVolume, kSoundOnce); }

void Anim(CVillager& v, uint32_t seconds, const char* name, float speed, bool reverse) {
    v.Plan.AddAnimByName(seconds, name, reverse, speed);
}

void Hops(CVillager& v, int count, int height) {
    for (int i = 0; i < count; ++i) v.Plan.AddHop(height);
}

namespace {

const ExpansionRoom kRooms[kExpansionRooms] = {
    {eItem_LargeNorthRoom, 504, 515, 907, 918},
    {eItem_WestRoomRenovation, 597, 608, 1286, 1297},
    {eItem_WestAuxiliaryRoom, 615, 626, 1691, 1702},
    {eItem_SmallCentralRoom, 883, 894, 632, 643},
    {eItem_LargeCentralRoom, 932, 943, 1042, 1053},
    {eItem_Bedroom1, 1335, 1346, 845, 856},
    {eItem_Bedroom2, 1294, 1305, 510, 521},
};

}  // namespace

const ExpansionRoom& Expansion(int index) {
    return kRooms[NonNegativeMod(index, kExpansionRooms)];
}

bool WalkToRoomIfOwned(CVillager& v, int item) {
    for (const ExpansionRoom& room : kRooms) {
        if (room.item != item) continue;
        if (!CInventory::Has(item)) return false;
        WalkBox(v, room.x1, room.x2, room.y1, room.y2, kWalkSpeed);
        return true;
    }
    return false;
}

}  // namespace Steps
}  // namespace Behavior
