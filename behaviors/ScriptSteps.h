#pragma once
// Step helpers the behaviour scripts share. Each helper queues
// one step for the villager; a helper that draws makes its draws in the order written,
// one per statement.
#include <cstdint>

#include "behaviors/ScriptSupport.h"

class CVillager;

namespace Behavior {
namespace Steps {

// a + qevRandom(b - a + 1): a whole number a..b.
int Between(int a, int b);
// The same as a duration in seconds.
uint32_t Seconds(int a, int b);
// qevRandom(100) < percent.
bool Chance(int percent);

// A walk to a point, or to a point of the box x1..x2, y1..y2 (x drawn before y); at the
// ordinary walking speed unless told.
void Walk(CVillager& v, int x, int y, int speed = kWalkSpeed);
void WalkBox(CVillager& v, int x1, int x2, int y1, int y2, int speed = kWalkSpeed);
// A walk to a free cell of the zone; nothing when the zone has no free cell.
bool Spot(CVillager& v, int zone, int speed = kWalkSpeed);
// A walk to a free cell of the box centred on (x, y), zone cells allowed unless told. With
// no free cell in the box nothing is queued (the walk would head for the corner of the
// map), the missing place is logged and the result is false.
bool Near(CVillager& v, int x, int y, int width, int height, int speed, bool zoneCells = true);

// Play once at full volume.
void Sound(CVillager& v, int soundId);
// A named animation at its own speed (0) or the given one.
void Anim(CVillager& v, uint32_t seconds, const char* name, float speed = kOwnSpeed, bool reverse = false);

// Hops in a row, of the villager's own height unless told.
void Hops(CVillager& v, int count, int height = kOwnHop);

// The rooms of the seven house expansions (store item and a box of the room), in the
// order the scripts draw them; an index outside 0..6 wraps.
struct ExpansionRoom {
    int item;
    int x1, x2, y1, y2;
};
constexpr int kExpansionRooms = 7;
const ExpansionRoom& Expansion(int index);
// A walk to a point of the expansion's room box (x drawn before y); nothing, and false,
// while the expansion is not owned.
bool WalkToRoomIfOwned(CVillager& v, int item);

}  // namespace Steps
}  // namespace Behavior
