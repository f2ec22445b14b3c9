#include "behaviors/kitchendecor/KitchenDecorSupport.h"

#include "behaviors/ScriptSupport.h"
#include "engine/qevLog.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "world/CCollisionMap.h"

namespace Behavior {
namespace KitchenDecor {

int Between(int a, int b) { return a + qevRandom(b - a + 1); }

uint32_t Seconds(int a, int b) { return static_cast<uint32_t>(Between(a, b)); }

bool Chance(int percent) { return qevRandom(100) < percent; }

void Walk(CVillager& v, int x, int y, int speed) { v.Plan.AddWalkTo(x, y, speed, 0); }

void WalkBox(CVillager& v, int x1, int x2, int y1, int y2, int speed) {
    const int x = Between(x1, x2);
    const int y = Between(y1, y2);
    v.Plan.AddWalkTo(x, y, speed, 0);
}

bool WalkIfFree(CVillager& v, int x, int y, int speed) {
    if (g_CollisionMap.IsBlocked(x, y)) {
        qevLog::Get()->Printf("Behaviour script: (%d, %d) is blocked, the walk is left out\n", x, y);
        return false;
    }
    Walk(v, x, y, speed);
    return true;
}

bool Spot(CVillager& v, int zone, int speed) { return WalkToZone(v, zone, speed); }

bool Near(CVillager& v, int x, int y, int width, int height, int speed, bool zoneCells) {
    const int at = FirstEmptyStep(v.Plan);
    v.WalkNear(x, y, width, height, speed, 0, zoneCells);
    if (at >= CPlan::kMaxSteps) return false;
    const CPlanStep& walk = v.Plan.Steps[at];
    if (walk.Opcode != ePlanStep_WalkTo) return false;
    if (walk.Arg2 == 0 && walk.Arg3 == 0) {
        DropStepsFrom(v.Plan, at);
        qevLog::Get()->Printf("Behaviour script: no free cell near (%d, %d) in a box of %d x %d\n", x, y, width,
                              height);
        return false;
    }
    return true;
}

void Sound(CVillager& v, int soundId, float volume) { v.Plan.AddSound(soundId, volume, kSoundOnce); }

void Voice(CVillager& v, int woman, int man) { Sound(v, IsFemale(v) ? woman : man); }

void Anim(CVillager& v, uint32_t seconds, const char* name, float speed) {
    v.Plan.AddAnimByName(seconds, name, false, speed);
}

bool FindNearest(const CVillager& v, int zone, CObjectSpot& spot) {
    spot = CObjectSpot{};
    const qevPoint feet = v.GetFeetPosition();
    CHouseObjects::FindObjectForAction(zone, feet.x, feet.y, spot, true, 0);
    return spot.Zone != 0;
}

const Computer kComputerA = {29, 61, 36, 22, 20, 133};
const Computer kComputerB = {30, 62, 37, 21, 19, 134};

const Computer* ChooseComputer(const CVillager& v) {
    const bool prefersA = PreferredAlternative(v, 2) == 1;
    const int slot = ChooseFreeSlot(kComputerA.Slot, 2, prefersA ? 0 : 1);
    if (slot == kComputerA.Slot) return &kComputerA;
    if (slot == kComputerB.Slot) return &kComputerB;
    return nullptr;
}

}  // namespace KitchenDecor
}  // namespace Behavior
