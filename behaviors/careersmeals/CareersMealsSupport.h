#pragma once
// Small helpers of the watching, office and meal scripts: the one-line forms of the steps
// these scripts repeat.
#include <cstdint>

#include "behaviors/ScriptSteps.h"

class CVillager;

namespace Behavior {
namespace CareersMeals {

// The draws, walks, sounds and animations every group shares. These scripts count their
// durations: Seconds(n, k) is qevRandom(n) + k.
using Steps::Anim;
using Steps::Chance;
using Steps::HmmFemale2Male3;
using Steps::HmmFemale3Male1;
using Steps::Hops;
using Steps::NearQuietly;
using Steps::Page;
using Steps::SlowAnim;
using Steps::Sound;
using Steps::Switch;
using Steps::Walk;
using Steps::Counted::Seconds;
using Steps::Counted::Work;

// A seated animation, slowly, for qevRandom(n) + k seconds.
void Sit(CVillager& v, const char* name, int n, int k);
// The pose kind held for qevRandom(n) + k seconds.
void Idle(CVillager& v, int n, int k, int pose);

}  // namespace CareersMeals
}  // namespace Behavior
