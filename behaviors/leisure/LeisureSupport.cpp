#include "behaviors/leisure/LeisureSupport.h"

#include "behaviors/ScriptSupport.h"
#include "engine/qevLog.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "world/CCollisionMap.h"

namespace Behavior {
namespace Leisure {

int Between(int a, int b) { return a + qevRandom(b - a + 1); }

uint32_t Seconds(int a, int b) { return static_cast<uint32_t>(Between(a, b)); }

bool Chance(int percent) { return qevRandom(100) < percent; }

bool Heads() { return qevRandom(2) == 0; }

void Walk(CVillager& v, int x, int y, int speed) { v.Plan.AddWalkTo(x, y, speed, 0); }

void WalkBox(CVillager& v, int x1, int x2, int y1, int y2, int speed) {
    const int x = Between(x1, x2);
    const int y = Between(y1, y2);
    v.Plan.AddWalkTo(x, y, speed, 0);
}

void WalkOpenBox(CVillager& v, int x1, int x2, int y1, int y2, int speed) {
    const int x = Between(x1, x2);
    const int y = Between(y1, y2);
    const qevPoint free = g_CollisionMap.PushOutOfBlocked(x, y, ePush_TowardDefault, true);
    v.Plan.AddWalkTo(free.x, free.y, speed, 0);
}

void WalkTo(CVillager& v, const CObjectSpot& spot, int speed) { v.Plan.AddWalkTo(spot.X, spot.Y, speed, 0); }

bool Spot(CVillager& v, int zone, int speed) { return WalkToZone(v, zone, speed); }

bool Near(CVillager& v, int x, int y, int width, int height, int speed) {
    const int at = FirstEmptyStep(v.Plan);
    v.WalkNear(x, y, width, height, speed, 0, true);
    if (at >= CPlan::kMaxSteps) return false;
    const CPlanStep& walk = v.Plan.Steps[at];
    if (walk.Opcode != ePlanStep_WalkTo) return false;
    if (walk.Arg2 == 0 && walk.Arg3 == 0) {
        // No free cell in the box: the walk would head for the corner of the map.
        DropStepsFrom(v.Plan, at);
        qevLog::Get()->Printf("Behaviour script: no free cell near (%d, %d)\n", x, y);
        return false;
    }
    return true;
}

void Sound(CVillager& v, int soundId) { v.Plan.AddSound(soundId, kSoundVolume, kSoundOnce); }

void Anim(CVillager& v, uint32_t seconds, const char* name, float speed) {
    v.Plan.AddAnimByName(seconds, name, false, speed);
}

bool FindObject(const CVillager& v, int zone, CObjectSpot& spot, int radius) {
    spot = CObjectSpot{};
    const qevPoint feet = v.GetFeetPosition();
    return CHouseObjects::FindObjectForAction(zone, feet.x, feet.y, spot, true, radius);
}

bool ReserveObject(const CVillager& v, int zone, CObjectSpot& spot, int radius) {
    spot = CObjectSpot{};
    return CHouseObjects::FindObjectForVillager(zone, v.SlotIndex, spot, true, radius, false);
}

}  // namespace Leisure
}  // namespace Behavior
