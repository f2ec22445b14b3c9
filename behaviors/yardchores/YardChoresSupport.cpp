#include "behaviors/yardchores/YardChoresSupport.h"

#include "behaviors/ActivitySlotIds.h"
#include "behaviors/ScriptSupport.h"
#include "core/theGameState.h"
#include "engine/qevLog.h"
#include "villagers/CAnimDB.h"
#include "villagers/CVillager.h"
#include "villagers/CVillagerManager.h"
#include "world/CHouseObjects.h"

namespace Behavior {
namespace YardChores {

void AnimIfKnown(CVillager& v, uint32_t seconds, const char* name, float speed) {
    if (g_AnimDB.FindByName(name) < 0) {
        qevLog::Get()->Printf("Behaviour script: no animation \"%s\" in the animation database\n", name);
        return;
    }
    v.Plan.AddAnimByName(seconds, name, false, speed);
}

bool FindSpotNearFeet(const CVillager& v, int zone, CObjectSpot& spot, bool nearest, int radius) {
    spot = CObjectSpot{};
    const qevPoint feet = v.GetFeetPosition();
    CHouseObjects::FindObjectForAction(zone, feet.x, feet.y, spot, nearest, radius);
    return spot.Zone == zone;
}

bool IsSlotFree(int slot) {
    if (slot < 0 || slot >= eActivitySlot_NumberOf) return false;
    return theGameState::GetInstance()->ActivitySlots[slot] == kActivitySlotFree;
}

void ClaimSlot(const CVillager& v, int slot) {
    if (slot < 0 || slot >= eActivitySlot_NumberOf) return;
    theGameState::GetInstance()->ActivitySlots[slot] = v.SlotIndex;
}

bool IsFirstWorker(const CVillager& v) { return v.SlotIndex == CVillagerManager::kFirstWorkerSlot; }

}  // namespace YardChores
}  // namespace Behavior
