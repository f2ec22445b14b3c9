#pragma once
// Step helpers shared by the kitchen, decor and study scripts. Each helper queues one step
// (or none where the place is missing); a helper that draws makes its draws in the order
// written, one per statement.
#include <cstdint>

#include "world/CHouseObjects.h"

class CVillager;

namespace Behavior {
namespace KitchenDecor {

// a + qevRandom(b - a + 1): a whole number a..b.
int Between(int a, int b);
// The same as a duration in seconds.
uint32_t Seconds(int a, int b);
// qevRandom(100) < percent.
bool Chance(int percent);

// A walk to a point, or to a point of the box x1..x2, y1..y2 (x drawn before y).
void Walk(CVillager& v, int x, int y, int speed = 200);
void WalkBox(CVillager& v, int x1, int x2, int y1, int y2, int speed = 200);
// A walk to a point worked out from zone cells. Such a point can fall on a wall or a
// desk; the villager could never arrive there, so a blocked point queues nothing.
bool WalkIfFree(CVillager& v, int x, int y, int speed = 200);
// A walk to a free cell of the zone; nothing when the zone has no free cell.
bool Spot(CVillager& v, int zone, int speed = 200);
// A walk to a free cell of the box centred on (x, y). With no free cell in the box
// nothing is queued (the walk would head for the corner of the map).
bool Near(CVillager& v, int x, int y, int width, int height, int speed, bool zoneCells);

// Play once, at full volume unless told.
void Sound(CVillager& v, int soundId, float volume = 1.0f);
// The first voice for women, the second for men.
void Voice(CVillager& v, int woman, int man);
// A named animation at its own speed (0) or the given one.
void Anim(CVillager& v, uint32_t seconds, const char* name, float speed = 0.0f);

// The nearest placed object holding the zone, searched from the villager's feet. The
// record is zeroed first, so a failed search leaves zeros.
bool FindNearest(const CVillager& v, int zone, CObjectSpot& spot);

// The two family computers.
struct Computer {
    int Slot;        // activity slot
    int Zone;        // the chair
    int Screen;      // house state of the screen
    int ArmUp;       // seated pose kinds
    int ArmDown;
    int Typing;      // the typing sound
};
extern const Computer kComputerA;
extern const Computer kComputerB;
// Villagers with an odd NameIndex + 10 prefer computer A, the others B; the preferred one
// when its slot is free, else the other when free, else none (nullptr). Nothing is claimed.
const Computer* ChooseComputer(const CVillager& v);

// The slow speed of named animations.
constexpr float kSlow = 0.02f;

}  // namespace KitchenDecor
}  // namespace Behavior
