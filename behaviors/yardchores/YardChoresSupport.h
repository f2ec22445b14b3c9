#pragma once
// Small pieces the scripts of this folder share: the timed draws as these scripts write
// them, the builders' dust and named animations that must be in the animation database.
#include <cstdint>

#include "behaviors/ScriptSteps.h"

class CVillager;

namespace Behavior {
namespace YardChores {

// The walks and sounds every group shares.
using Steps::Near;
using Steps::Sound;
using Steps::Walk;

// A duration of a draw the caller made and a least number of seconds: drawn + least.
inline uint32_t Secs(int drawn, int least) { return static_cast<uint32_t>(drawn + least); }

// The builders' cloud of dust.
constexpr int kDustCloud = 43;

// A named animation, forwards. A name the animation database lacks queues nothing and is
// logged: the content is missing something the script needs.
void AnimIfKnown(CVillager& v, uint32_t seconds, const char* name, float speed);

// The villager's slot index as the visitor slots count it (30 is the first worker).
bool IsFirstWorker(const CVillager& v);

}  // namespace YardChores
}  // namespace Behavior
