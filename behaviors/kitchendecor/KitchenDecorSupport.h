#pragma once
// Step helpers shared by the kitchen, decor and study scripts. Each helper queues one step
// (or none where the place is missing); a helper that draws makes its draws in the order
// written, one per statement.
#include <cstdint>

#include "behaviors/ScriptSteps.h"
#include "world/CHouseObjects.h"

class CVillager;

namespace Behavior {
namespace KitchenDecor {

// The draws and walks every group shares.
using Steps::Between;
using Steps::Chance;
using Steps::Seconds;
using Steps::Walk;
using Steps::WalkBox;
using Steps::Spot;
using Steps::Near;
using Steps::Anim;

// A walk to a point worked out from zone cells. Such a point can fall on a wall or a
// desk; the villager could never arrive there, so a blocked point queues nothing.
bool WalkIfFree(CVillager& v, int x, int y, int speed = kWalkSpeed);

// Play once, at full volume unless told.
void Sound(CVillager& v, int soundId, float volume = 1.0f);
// The first voice for women, the second for men.
void Voice(CVillager& v, int woman, int man);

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

}  // namespace KitchenDecor
}  // namespace Behavior
