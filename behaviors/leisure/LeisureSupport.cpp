#include "behaviors/leisure/LeisureSupport.h"

#include "behaviors/ScriptSupport.h"
#include "engine/qevLog.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "world/CCollisionMap.h"

namespace Behavior {
namespace Leisure {

bool Heads() { return qevRandom(2) == 0; }

void WalkOpenBox(CVillager& v, int x1, int x2, int y1, int y2, int speed) {
    const int x = Between(x1, x2);
    const int y = Between(y1, y2);
    const qevPoint free = g_CollisionMap.PushOutOfBlocked(x, y, ePush_TowardDefault, true);
    v.Plan.AddWalkTo(free.x, free.y, speed, 0);
}

void WalkTo(CVillager& v, const CObjectSpot& spot, int speed) { v.Plan.AddWalkTo(spot.X, spot.Y, speed, 0); }

bool FindObject(const CVillager& v, int zone, CObjectSpot& spot, int radius) {
    spot = CObjectSpot{};
    const qevPoint feet = v.GetFeetPosition();
    return CHouseObjects::FindObjectForAction(zone, feet.x, feet.y, spot, true, radius);
}

bool ReserveObject(const CVillager& v, int zone, CObjectSpot& spot, int radius) {
    spot = CObjectSpot{};
    return CHouseObjects::FindObjectForVillager(zone, v.SlotIndex, spot, true, radius, false);
}

}  // namespace Leisure
}  // namespace Behavior
