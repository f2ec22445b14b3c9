#pragma once
// What the play, garden, expecting and celebration scripts take from the shared step
// helpers. Each helper draws at most once, in the order its comment gives, so a call in its
// own statement keeps the draws in their written order.
#include <cstdint>

#include "behaviors/ScriptSteps.h"
#include "behaviors/ScriptSupport.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "world/CHouseObjects.h"

namespace Behavior {
namespace PlayGarden {

// The draws, walks, sounds and animations every group shares. These scripts count their
// durations: Seconds(n, k) is qevRandom(n) + k.
using Steps::Anim;
using Steps::Chance;
using Steps::Hops;
using Steps::NearQuietly;
using Steps::SlowAnim;
using Steps::Sound;
using Steps::Walk;
using Steps::WaveAtPlayer;
using Steps::Counted::Seconds;
using Steps::Counted::WalkToBox;
using Steps::Counted::Work;

}  // namespace PlayGarden
}  // namespace Behavior
