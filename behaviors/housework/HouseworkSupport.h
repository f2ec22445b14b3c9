#pragma once
// What the housework group's scripts take from the shared step helpers: timed draws and
// walks. Each helper draws at most once, so a call in its own statement keeps the draws in
// their written order.
#include <cstdint>

#include "behaviors/ScriptSteps.h"
#include "behaviors/ScriptSupport.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "world/CHouseObjects.h"

namespace Behavior {
namespace Housework {

// The draws and walks every group shares. These scripts count their durations:
// Seconds(n, k) is qevRandom(n) + k.
using Steps::HmmFemale1Male1;
using Steps::Walk;
using Steps::Counted::Seconds;
using Steps::Counted::WalkToBox;

}  // namespace Housework
}  // namespace Behavior
