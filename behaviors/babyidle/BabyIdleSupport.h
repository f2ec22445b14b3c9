#pragma once
// Step helpers of the baby, idle, refusal, outdoor and mating scripts. Each helper queues
// one step; a helper that draws makes its draws in the order written, one per statement.
#include <cstddef>
#include <cstdint>

#include "behaviors/ScriptSteps.h"

class CVillager;

namespace Behavior {
namespace BabyIdle {

// The draws, walks, sounds and animations every group shares.
using Steps::Anim;
using Steps::Chance;
using Steps::Sound;
using Steps::Walk;

// a + qevRandom(n): a whole number a..a+n-1.
int Plus(int a, int n);
// The same as a duration in seconds.
uint32_t Secs(int a, int n);

// A walk to (x0 + rand(w), y0 + rand(h)) (x drawn before y), as WalkIfFreeQuietly walks.
void WalkToBoxIfFree(CVillager& v, int x0, int w, int y0, int h, int speed);
// A drawn point can fall on furniture or a wall (wide boxes reach over them, wanders are
// measured from wherever the villager stands), or outside the world: such a walk could
// never arrive, so it is left out, unlogged, and the villager carries on where it is.
void WalkIfFreeQuietly(CVillager& v, int x, int y, int speed);

// ePose_Wave1 with head direction 7 for the time: looking out for someone.
void Look(CVillager& v, uint32_t seconds);

// The first free cell of (x, y + 20), (x + 20, y), (x - 20, y), (x, y - 20) around the
// feet becomes a walk; nothing when all four are blocked.
void StepAside(CVillager& v);

// The first 32-bit word of a caller's block; the fallback without a block.
int32_t ArgumentWord(const void* argument, int index, int32_t fallback);

// The text with its first integer placeholder (%d, %i or %u, flags and width allowed)
// replaced by the number; "%%" is one percent sign; the text is never used as a format.
void SubstituteNumber(char* out, size_t size, const char* text, int number);

}  // namespace BabyIdle
}  // namespace Behavior
