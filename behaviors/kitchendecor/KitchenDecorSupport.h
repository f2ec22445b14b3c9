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
using Steps::Anim;
using Steps::Between;
using Steps::Chance;
using Steps::HmmFemale3Male1;
using Steps::Near;
using Steps::Seconds;
using Steps::Sound;
using Steps::Spot;
using Steps::Voice;
using Steps::Walk;
using Steps::WalkBox;

// A walk to a point worked out from zone cells. Such a point can fall on a wall or a
// desk; the villager could never arrive there, so a blocked point queues nothing and is
// logged.
bool WalkIfFree(CVillager& v, int x, int y, int speed = kWalkSpeed);

}  // namespace KitchenDecor
}  // namespace Behavior
