#pragma once
// Step helpers of the hiding, exercise, tool, toilet, outdoor, television, laundry, drink,
// fireplace, music and game scripts. Each helper queues one step for the villager; a helper
// that draws makes its draws in the order written, one per statement.
#include <cstdint>

#include "behaviors/ScriptSteps.h"
#include "world/CHouseObjects.h"

class CVillager;

namespace Behavior {
namespace Leisure {

// The draws, walks, sounds and animations every group shares.
using Steps::Between;
using Steps::Chance;
using Steps::Seconds;
using Steps::Walk;
using Steps::WalkBox;
using Steps::Spot;
using Steps::Near;
using Steps::Sound;
using Steps::Anim;

// qevRandom(2) == 0.
bool Heads();

// A walk to a point of a wide box over ground that is partly taken: a draw on a blocked
// cell is pushed out onto free dry ground first.
void WalkOpenBox(CVillager& v, int x1, int x2, int y1, int y2, int speed);
// A walk to the point of an object spot.
void WalkTo(CVillager& v, const CObjectSpot& spot, int speed);

// The nearest placed object holding the zone, from the villager's feet, without claiming
// it. The spot is zeroed first, so a failed search reads zeros.
bool FindObject(const CVillager& v, int zone, CObjectSpot& spot, int radius = 0);
// The nearest free one, reserved for the villager.
bool ReserveObject(const CVillager& v, int zone, CObjectSpot& spot, int radius = 0);
// An object turned away from the default: its north-east variant is played.
inline bool Mirrored(const CObjectSpot& spot) { return spot.Direction != 0; }

}  // namespace Leisure
}  // namespace Behavior
