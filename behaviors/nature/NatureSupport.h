#pragma once
// A voice by gender for the nature, hobby, emergency and children's game scripts.
#include <cstdint>

class CVillager;

namespace Behavior {
namespace Nature {

// A voice that is a for a woman and b for a man.
int Voice(const CVillager& v, int woman, int man);

}  // namespace Nature
}  // namespace Behavior
