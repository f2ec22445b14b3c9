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

void Sound(CVillager& v, int soundId) { v.Plan.AddSound(soundId, kSoundVolume, kSoundOnce); }

void Anim(CVillager& v, uint32_t seconds, const char* name, float speed) {
    if (g_AnimDB.FindByName(name) < 0) {
        qevLog::Get()->Printf("Behaviour script: no animation \"%s\" in the animation database\n", name);
        return;
    }
    v.Plan.AddAnimByName(seconds, name, false, speed);
}

bool WalkNearBox(CVillager& v, int x, int y, int width, int height, int speed) {
    const int at = FirstEmptyStep(v.Plan);
    v.WalkNear(x, y, width, height, speed, 0, true);
    if (at >= CPlan::kMaxSteps) return false;
    const CPlanStep& walk = v.Plan.Steps[at];
    if (walk.Opcode != ePlanStep_WalkTo) return false;
    if (walk.Arg2 == 0 && walk.Arg3 == 0) {
        // No free cell in the box: the walk would head for the corner of the map. The
        // house is missing a place the script needs.
        DropStepsFrom(v.Plan, at);
        qevLog::Get()->Printf("Behaviour script: no free cell near (%d, %d) in a box of %d x %d\n", x, y, width,
                              height);
        return false;
    }
    return true;
}

void WalkToPoint(CVillager& v, int x, int y, int speed) { v.Plan.AddWalkTo(x, y, speed, 0); }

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
