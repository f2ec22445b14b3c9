#include "behaviors/playgarden/PlayGardenSupport.h"

#include "world/CCollisionMap.h"

namespace Behavior {
namespace PlayGarden {

void WalkToBox(CVillager& v, int x, int w, int y, int h, int speed) {
    const int px = x + qevRandom(w);
    const int py = y + qevRandom(h);
    v.Plan.AddWalkTo(px, py, speed, 0);
}

bool WalkNearBox(CVillager& v, int x, int y, int width, int height, int speed) {
    // The same search as CVillager::WalkNear (water allowed, zone cells allowed).
    const qevPoint p = g_CollisionMap.RandomFreePointInBox(x, y, width, height, true, true, 0);
    if (p.x == 0 && p.y == 0) return false;
    v.Plan.AddWalkTo(p.x, p.y, speed, 0);
    return true;
}

}  // namespace PlayGarden
}  // namespace Behavior
