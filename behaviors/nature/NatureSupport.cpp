/*
 * Picks one of two sound ids by the villager's gender, without queuing anything.
 */
#include "behaviors/nature/NatureSupport.h"

#include "behaviors/ScriptSupport.h"
#include "villagers/CVillager.h"

namespace Behavior {
namespace Nature {

int VoiceOf(const CVillager& v, int woman, int man) { return IsFemale(v) ? woman : man; }

}  // namespace Nature
}  // namespace Behavior
