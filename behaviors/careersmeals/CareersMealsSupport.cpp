#include "behaviors/careersmeals/CareersMealsSupport.h"

#include "behaviors/ScriptSupport.h"
#include "engine/qevUtil.h"
#include "engine/qevTypes.h"
#include "villagers/CVillager.h"
#include "world/CCollisionMap.h"

namespace Behavior {
namespace CareersMeals {

uint32_t Seconds(int n, int k) { return static_cast<uint32_t>(qevRandom(n) + k); }

bool Chance50() { return qevRandom(100) < 50; }

void Anim(CVillager& v, uint32_t seconds, const char* name) {
    v.Plan.AddAnimByName(seconds, name, false, kSlow);
}

void AnimAtRecordSpeed(CVillager& v, uint32_t seconds, const char* name) {
    v.Plan.AddAnimByName(seconds, name, false, kOwnSpeed);
}

void Hops(CVillager& v, int count) {
    for (int i = 0; i < count; ++i) v.Plan.AddHop(-1);
}

void WalkToPoint(CVillager& v, int x, int y) { v.Plan.AddWalkTo(x, y, kWalkSpeed, 0); }

bool WalkNearBox(CVillager& v, int x, int y, int width, int height) {
    // The same search as CVillager::WalkNear (water allowed, zone cells allowed).
    const qevPoint p = g_CollisionMap.RandomFreePointInBox(x, y, width, height, true, true, 0);
    if (p.x == 0 && p.y == 0) return false;
    v.Plan.AddWalkTo(p.x, p.y, kWalkSpeed, 0);
    return true;
}

bool WalkToZoneCell(CVillager& v, int zone) { return WalkToZone(v, zone, kWalkSpeed); }

}  // namespace CareersMeals
}  // namespace Behavior
