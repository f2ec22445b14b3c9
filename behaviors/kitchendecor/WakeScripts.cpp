// The wake: the dead lying in repose, the spirit's goodbye and the mourners.
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/kitchendecor/KitchenDecorSupport.h"
#include "core/strings/eStringsKitchenDecor.h"
#include "villagers/CVillager.h"
#include "villagers/CVillagerManager.h"

namespace Behavior {

using namespace KitchenDecor;

// The villager manager starts this plan itself once the body is laid out.
void LieInWake(CVillager& v) {
    SetCaption(v, eString_BehaviorLieInWake);
    const qevPoint wake = g_VillagerManager.WakePoint;
    v.SetFeetPosition(wake.x, wake.y);
    const char* sleep = g_VillagerManager.WakeDirection != 0 ? "SleepNW" : "SleepNE";
    Anim(v, 4, sleep, kSlow);
    v.Plan.AddAnimLeaveSpirit(4, sleep, false, kSlow);
    v.Plan.AddDepart();
}

// The spirit copy; the step that made it starts the plan.
void WaveGoodbye(CVillager& v) {
    SetCaption(v, eString_BehaviorWaveGoodbye);
    Anim(v, 10, "WaveAtPlayer");
}

void MournDead(CVillager& v) {
    SetCaption(v, eString_BehaviorMournDead);
    v.Plan.AddHappinessDown(80);
    // Two slow steps about the place where the mourner stands.
    const qevPoint feet = v.GetFeetPosition();
    constexpr int kBox = 50;
    Near(v, feet.x, feet.y, kBox, kBox, kSlowSpeed, false);
    Anim(v, 5, "HeadUpEyeCloseNW");
    Near(v, feet.x, feet.y, kBox, kBox, kSlowSpeed, false);
    Anim(v, 5, "Sigh");
    Anim(v, 15, "SitSHeadDown");
    Anim(v, 3, "Sigh");
    v.Plan.StartStep(v);
}

}  // namespace Behavior
