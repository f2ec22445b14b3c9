#pragma once
// Small helpers of the watching, office and meal scripts: walks that never head for
// (0, 0), and the one-line forms of the steps these scripts repeat.
#include <cstdint>

#include "behaviors/ScriptSteps.h"

class CVillager;

namespace Behavior {
namespace CareersMeals {

// qevRandom(n) + k as a duration in seconds. One draw; call it in a statement of its own
// (or as the only draw of a statement).
uint32_t Seconds(int n, int k);
// Whether a qevRandom(100) draw comes out below 50.
bool Chance50();

// Named animations at the default speed of these scripts (0.02) or at the record's own.
void Anim(CVillager& v, uint32_t seconds, const char* name);
void AnimAtRecordSpeed(CVillager& v, uint32_t seconds, const char* name);
using Steps::Sound;  // once at full volume
void Hops(CVillager& v, int count);  // the villager's own hop height

// Walks at the ordinary speed (200).
// A walk to a world point.
void WalkToPoint(CVillager& v, int x, int y);
// A walk to a random free cell of the box of width x height centred on (x, y), as
// CVillager::WalkNear draws it; nothing is queued when the box has no free cell.
bool WalkNearBox(CVillager& v, int x, int y, int width, int height);
// A walk to a random free cell of the zone; nothing when the zone has none.
bool WalkToZoneCell(CVillager& v, int zone);

}  // namespace CareersMeals
}  // namespace Behavior
