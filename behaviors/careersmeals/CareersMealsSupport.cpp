/*
 * Turns a random draw of seconds into one slow seated animation or one idle pose added to the
 * villager's plan.
 */
#include "behaviors/careersmeals/CareersMealsSupport.h"

#include "villagers/CVillager.h"

namespace Behavior {
namespace CareersMeals {

void Sit(CVillager& v, const char* name, int n, int k) {
    const uint32_t d = Seconds(n, k);
    SlowAnim(v, d, name);
}

void Idle(CVillager& v, int n, int k, int pose) {
    const uint32_t d = Seconds(n, k);
    v.Plan.AddIdle(d, pose);
}

}  // namespace CareersMeals
}  // namespace Behavior
