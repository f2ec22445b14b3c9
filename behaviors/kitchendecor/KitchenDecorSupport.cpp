#include "behaviors/kitchendecor/KitchenDecorSupport.h"

#include "behaviors/ActivitySlotIds.h"
#include "behaviors/ScriptSupport.h"
#include "engine/qevLog.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"
#include "world/CCollisionMap.h"
#include "world/eHouseZone.h"

namespace Behavior {
namespace KitchenDecor {

bool WalkIfFree(CVillager& v, int x, int y, int speed) {
    if (g_CollisionMap.IsBlocked(x, y)) {
        qevLog::Get()->Printf("Behaviour script: (%d, %d) is blocked, the walk is left out\n", x, y);
        return false;
    }
    Walk(v, x, y, speed);
    return true;
}

void Sound(CVillager& v, int soundId, float volume) { v.Plan.AddSound(soundId, volume, kSoundOnce); }

void Voice(CVillager& v, int woman, int man) { Sound(v, IsFemale(v) ? woman : man); }

bool FindNearest(const CVillager& v, int zone, CObjectSpot& spot) {
    spot = CObjectSpot{};
    const qevPoint feet = v.GetFeetPosition();
    CHouseObjects::FindObjectForAction(zone, feet.x, feet.y, spot, true, 0);
    return spot.Zone != 0;
}

const Computer kComputerA = {eActivitySlot_Computer1, eZone_ComputerChair1, 36, ePose_InChairArmUpNW, ePose_InChairNW, 133};
const Computer kComputerB = {eActivitySlot_Computer2, eZone_ComputerChair2, 37, ePose_InChairArmUpNE, ePose_InChairNE, 134};

const Computer* ChooseComputer(const CVillager& v) {
    const bool prefersA = PreferredAlternative(v, 2) == 1;
    const int slot = ChooseFreeSlot(kComputerA.Slot, 2, prefersA ? 0 : 1);
    if (slot == kComputerA.Slot) return &kComputerA;
    if (slot == kComputerB.Slot) return &kComputerB;
    return nullptr;
}

}  // namespace KitchenDecor
}  // namespace Behavior
