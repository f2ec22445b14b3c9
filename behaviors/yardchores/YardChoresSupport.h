#pragma once
// Small pieces the scripts of this folder share: sounds and named animations as the scripts
// queue them, walks that never head for (0, 0), object spots read from zeroed records, and
// the claim of an activity slot.
#include <cstdint>

#include "behaviors/ScriptSteps.h"

class CVillager;
struct CObjectSpot;

namespace Behavior {
namespace YardChores {

// A plan-step sound at full volume, played once.
using Steps::Sound;
// A named animation, forwards. A name the animation database lacks queues nothing and is
// logged: the content is missing something the script needs.
void AnimIfKnown(CVillager& v, uint32_t seconds, const char* name, float speed);

// A walk to a random free cell of the box centred on (x, y). When the box has no free cell
// nothing is queued, the missing place is logged and the result is false.
inline bool WalkNearBox(CVillager& v, int x, int y, int width, int height, int speed) {
    return Steps::Near(v, x, y, width, height, speed);
}
// A walk to a fixed world point.
inline void WalkToPoint(CVillager& v, int x, int y, int speed) { Steps::Walk(v, x, y, speed); }

// Looks for a placed object with the zone near the villager's feet (radius 0: any
// distance). The record is zeroed first, so a failed search leaves zeros; true when the
// spot's zone is the zone asked for.
bool FindSpotNearFeet(const CVillager& v, int zone, CObjectSpot& spot, bool nearest, int radius);

// Activity slots: whether one is free, and claiming one for the villager at once.
bool IsSlotFree(int slot);
void ClaimSlot(const CVillager& v, int slot);

// The villager's slot index as the visitor slots count it (30 is the first worker).
bool IsFirstWorker(const CVillager& v);

}  // namespace YardChores
}  // namespace Behavior
