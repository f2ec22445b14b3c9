/*
 * Tests the collision map while the plan is being built, not when the villager arrives, and
 * returns whether the walk was queued through Walk.
 */
#include "behaviors/kitchendecor/KitchenDecorSupport.h"

#include "engine/qevLog.h"
#include "villagers/CVillager.h"
#include "world/CCollisionMap.h"

namespace Behavior {
namespace KitchenDecor {

bool WalkIfFree(CVillager& v, int x, int y, int speed) {
    if (g_CollisionMap.IsBlocked(x, y)) {
        qevLog::Get()->Printf("Behaviour script: (%d, %d) is blocked, the walk is left out\n", x, y);
        return false;
    }
    Walk(v, x, y, speed);
    return true;
}

}  // namespace KitchenDecor
}  // namespace Behavior
