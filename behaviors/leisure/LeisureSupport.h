#pragma once
// Step helpers of the hiding, exercise, tool, toilet, outdoor, television, laundry, drink,
// fireplace, music and game scripts. Each helper queues one step for the villager; a helper
// that draws makes its draws in the order written, one per statement.
#include <cstdint>

#include "world/CHouseObjects.h"

class CVillager;

namespace Behavior {
namespace Leisure {

// a + qevRandom(b - a + 1): a whole number a..b.
int Between(int a, int b);
// The same as a duration in seconds.
uint32_t Seconds(int a, int b);
// qevRandom(100) < percent.
bool Chance(int percent);
// qevRandom(2) == 0.
bool Heads();

// A walk to a point, or to a point of the box x1..x2, y1..y2 (x drawn before y).
void Walk(CVillager& v, int x, int y, int speed);
void WalkBox(CVillager& v, int x1, int x2, int y1, int y2, int speed);
// The same for a wide box over ground that is partly taken: a draw on a blocked cell is
// pushed out onto free dry ground first.
void WalkOpenBox(CVillager& v, int x1, int x2, int y1, int y2, int speed);
// A walk to the point of an object spot.
void WalkTo(CVillager& v, const CObjectSpot& spot, int speed);
// A walk to a free cell of the zone; nothing when the zone has no free cell.
bool Spot(CVillager& v, int zone, int speed);
// A walk to a free cell of the small box at (x, y), zone cells allowed; nothing when the
// box has no free cell.
bool Near(CVillager& v, int x, int y, int width, int height, int speed);

// Play once at full volume.
void Sound(CVillager& v, int soundId);
// A named animation at its own speed (0) or the given one.
void Anim(CVillager& v, uint32_t seconds, const char* name, float speed = 0.0f);

// The nearest placed object holding the zone, from the villager's feet, without claiming
// it. The spot is zeroed first, so a failed search reads zeros.
bool FindObject(const CVillager& v, int zone, CObjectSpot& spot, int radius = 0);
// The nearest free one, reserved for the villager.
bool ReserveObject(const CVillager& v, int zone, CObjectSpot& spot, int radius = 0);
// An object turned away from the default: its north-east variant is played.
inline bool Mirrored(const CObjectSpot& spot) { return spot.Direction != 0; }

// The slow speed of named animations.
constexpr float kSlow = 0.02f;

}  // namespace Leisure
}  // namespace Behavior
