/*
 * Provides a coin flip and a walk that draws a point in a box, moves it off blocked ground, then
 * queues the walk on the villager's plan.
 */
#include "behaviors/leisure/LeisureSupport.h"

#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "world/CCollisionMap.h"

namespace Behavior {
namespace Leisure {

bool Heads() { return qevRandom(2) == 0; }

// The pushed-out point may lie outside the box.
void WalkOpenBox(CVillager& v, int x1, int x2, int y1, int y2, int speed) {
    const int x = Between(x1, x2);
    const int y = Between(y1, y2);
    const qevPoint free = g_CollisionMap.PushOutOfBlocked(x, y, ePush_TowardDefault, true);
    v.Plan.AddWalkTo(free.x, free.y, speed, 0);
}

}  // namespace Leisure
}  // namespace Behavior
