#pragma once
// Step helpers of the outfit, workshop, memoir and children's scripts. Each helper queues
// one step for the villager; a helper that draws makes its draws in the order written,
// one per statement.
#include <cstdint>

#include "behaviors/ScriptSteps.h"

class CVillager;
struct CObjectSpot;

namespace Behavior {
namespace OutfitsWorkshop {

// The draws every group shares: a..b, as seconds, and a chance in percent.
using Steps::Between;
using Steps::Chance;
using Steps::Seconds;

// A walk to a point, not at the front.
void Walk(CVillager& v, int x, int y, int speed = 200);
// A walk to a point of the box x1..x2, y1..y2 (x drawn before y).
void WalkBox(CVillager& v, int x1, int x2, int y1, int y2, int speed = 200);
// A walk to a free cell of the zone; nothing when the zone has no free cell.
bool Spot(CVillager& v, int zone, int speed = 200);

// Play once at the volume.
void Sound(CVillager& v, int soundId, float volume = 1.0f);
// The woman's sound or the man's.
void Voice(CVillager& v, int female, int male);
// A named animation, not reversed; 0 plays it at its own speed.
void Anim(CVillager& v, uint32_t seconds, const char* name, float speed);
void Bend(CVillager& v, uint32_t seconds);
void Hops(CVillager& v, int height, int count);

// The nearest placed object with the zone, looked up from the villager's feet; the spot
// is emptied first, so a failed search leaves zeros.
bool FindNearest(const CVillager& v, int zone, CObjectSpot& spot, int radius = 0);

// The speed of named animations when a script gives none.
using Steps::kSlow;

}  // namespace OutfitsWorkshop
}  // namespace Behavior
