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

// The draws and walks every group shares: a..b, as seconds, a chance in percent, a walk to
// a point, to a point of a box (x drawn before y) and to a free cell of a zone.
using Steps::Between;
using Steps::Chance;
using Steps::Seconds;
using Steps::Walk;
using Steps::WalkBox;
using Steps::Spot;

// Play once at the volume.
void Sound(CVillager& v, int soundId, float volume = 1.0f);
// The woman's sound or the man's.
void Voice(CVillager& v, int female, int male);
// A named animation, not reversed; 0 plays it at its own speed.
using Steps::Anim;
void Bend(CVillager& v, uint32_t seconds);
void Hops(CVillager& v, int height, int count);

// The nearest placed object with the zone, looked up from the villager's feet; the spot
// is emptied first, so a failed search leaves zeros.
bool FindNearest(const CVillager& v, int zone, CObjectSpot& spot, int radius = 0);

}  // namespace OutfitsWorkshop
}  // namespace Behavior
