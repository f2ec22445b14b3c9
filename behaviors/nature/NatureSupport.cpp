#include "behaviors/nature/NatureSupport.h"

#include "behaviors/ScriptSupport.h"
#include "villagers/CVillager.h"

namespace Behavior {
namespace Nature {

int Voice(const CVillager& v, int woman, int man) { return IsFemale(v) ? woman : man; }

}  // namespace Nature
}  // namespace Behavior
