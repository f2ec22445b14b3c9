#pragma once
// What the outfit, workshop, memoir and children's scripts take from the shared step
// helpers. Each helper queues one step for the villager; a helper that draws makes its
// draws in the order written, one per statement.
#include <cstdint>

#include "behaviors/ScriptSteps.h"

namespace Behavior {
namespace OutfitsWorkshop {

// The draws, walks, sounds and animations every group shares: a..b, as seconds, a chance in
// percent, a walk to a point, to a point of a box (x drawn before y) and to a free cell of a
// zone.
using Steps::Anim;
using Steps::Bend;
using Steps::Between;
using Steps::Chance;
using Steps::HmmFemale2Male3;
using Steps::Hops;
using Steps::Idle;
using Steps::Page;
using Steps::Seconds;
using Steps::Sound;
using Steps::Spot;
using Steps::Switch;
using Steps::Voice;
using Steps::Walk;
using Steps::WalkBox;
using Steps::Work;

}  // namespace OutfitsWorkshop
}  // namespace Behavior
