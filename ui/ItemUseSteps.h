#pragma once
// Small shared pieces of the item uses: the reactions the items queue on a villager and
// the belt's bookkeeping of a use.
#include <cstdint>

#include "core/CSoundManager.h"
#include "ui/CItemBelt.h"
#include "villagers/CPlan.h"
#include "villagers/CVillager.h"
#include "villagers/eBehavior.h"

namespace ItemUse {
namespace steps {

constexpr int kRunningAwayCaption = 1940;  // "Running away"
constexpr int kConfusedCaption = 2633;     // "Confused"

// One unit used; an emptied slot drops out of the hand.
inline void Consume() { g_ItemBelt.ConsumeOne(); }
// The item goes back to its slot.
inline void Release() { g_ItemBelt.CancelHold(); }
inline void ConsumeAndRelease() {
    Consume();
    Release();
}

inline void ClearPlan(CVillager& v) { v.Plan.Clear(v, false); }
inline void Start(CVillager& v, int behavior) { v.StartBehavior(behavior, nullptr); }
inline void StartWithCaption(CVillager& v, int behavior, int caption) {
    int32_t argument[CPlan::kStartBehaviorWords] = {caption};
    v.StartBehavior(behavior, argument);
}
inline void RunAway(CVillager& v) { StartWithCaption(v, eBehavior_RunAway, kRunningAwayCaption); }

inline void Hops(CVillager& v, int count, int height) {
    for (int i = 0; i < count; ++i) v.Plan.AddHop(height);
}
// The eating sound and a closed-eyes moment.
inline void Eat(CVillager& v) {
    g_SoundManager.PlaySound(eSound_Eating);
    v.Plan.AddAnimByName(2, "HeadUpEyeCloseE", false, 0.0f);
}
inline void Drink(CVillager&) { g_SoundManager.PlaySound(eSound_Drinking); }
// A wave at the player, then the plan runs.
inline void Wave(CVillager& v) {
    v.Plan.AddAnimByName(3, "WaveAtPlayer", false, 0.0f);
    v.Plan.StartStep(v);
}
// Two hops of the villager's own height, then a wave.
inline void Cheer(CVillager& v) {
    Hops(v, 2, -1);
    Wave(v);
}

}  // namespace steps
}  // namespace ItemUse
