/*
 * Checks animation names against the database before queueing them, and tells the first worker
 * from other villagers by slot index.
 */
#include "behaviors/yardchores/YardChoresSupport.h"

#include "engine/qevLog.h"
#include "villagers/CAnimDB.h"
#include "villagers/CVillager.h"
#include "villagers/CVillagerManager.h"

namespace Behavior {
namespace YardChores {

void AnimIfKnown(CVillager& v, uint32_t seconds, const char* name, float speed) {
    // A negative index means the name is unknown; the plan stays unchanged and the caller carries
    // on.
    if (g_AnimDB.FindByName(name) < 0) {
        qevLog::Get()->Printf("Behaviour script: no animation \"%s\" in the animation database\n", name);
        return;
    }
    v.Plan.AddAnimByName(seconds, name, false, speed);
}

bool IsFirstWorker(const CVillager& v) { return v.SlotIndex == CVillagerManager::kFirstWorkerSlot; }

}  // namespace YardChores
}  // namespace Behavior
