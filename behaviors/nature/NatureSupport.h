#pragma once
// A voice by gender for the nature, hobby, emergency and children's game scripts.
#include <cstdint>

class CVillager;

namespace Behavior {
namespace Nature {

// The woman's sound for a woman, the man's for a man, to be played later or passed on
// (Steps::Voice queues it at once).
int VoiceOf(const CVillager& v, int woman, int man);

}  // namespace Nature
}  // namespace Behavior
