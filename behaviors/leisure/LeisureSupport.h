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
using Steps::Anim;
using Steps::Bend;
using Steps::Between;
using Steps::Chance;
using Steps::FaceWest;
using Steps::HmmFemale2Male3;
using Steps::Near;
using Steps::Seconds;
using Steps::Sound;
using Steps::Spot;
using Steps::Walk;
using Steps::WalkBox;

// qevRandom(2) == 0.
bool Heads();

// A walk to a point of a wide box over ground that is partly taken: a draw on a blocked
// cell is pushed out onto free dry ground first.
void WalkOpenBox(CVillager& v, int x1, int x2, int y1, int y2, int speed);

}  // namespace Leisure
}  // namespace Behavior
