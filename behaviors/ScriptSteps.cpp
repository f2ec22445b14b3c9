/*
 * Turns short script calls into plan steps: the helpers fill in details such as full volume or the
 * slow animation speed and append to the villager's plan. Nothing here starts the plan, so a
 * script does that itself once its steps are in. Durations and box points are drawn when a step is
 * queued, not when it plays. The walks that search for a free cell report failure, so a script can
 * choose something else.
 */
#include "behaviors/ScriptSteps.h"

#include "behaviors/ScriptSupport.h"
#include "core/CInventory.h"
#include "core/eSound.h"
#include "core/eStoreItem.h"
#include "engine/qevLog.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "world/CCollisionMap.h"
#include "world/CHouseObjects.h"

namespace Behavior {
namespace Steps {

// Both ends can come out: Between(2, 5) is 2 + qevRandom(4), so 2, 3, 4 or 5. Keep a no greater
// than b, or qevRandom gets a count of zero or less.
int Between(int a, int b) { return a + qevRandom(b - a + 1); }

uint32_t Seconds(int a, int b) { return static_cast<uint32_t>(Between(a, b)); }

bool Chance(int percent) { return qevRandom(100) < percent; }

void Walk(CVillager& v, int x, int y, int speed) { v.Plan.AddWalkTo(x, y, speed, 0); }

void Walk(CVillager& v, const CObjectSpot& spot, int speed) { v.Plan.AddWalkTo(spot.X, spot.Y, speed, 0); }

void WalkBox(CVillager& v, int x1, int x2, int y1, int y2, int speed) {
    // Two statements fix the order of the draws; within one argument list C++ may evaluate either
    // first.
    const int x = Between(x1, x2);
    const int y = Between(y1, y2);
    v.Plan.AddWalkTo(x, y, speed, 0);
}

bool Spot(CVillager& v, int zone, int speed) { return WalkToZone(v, zone, speed); }

bool Near(CVillager& v, int x, int y, int width, int height, int speed, bool zoneCells) {
    // Read before WalkNear appends, so that it names the step to inspect or take back. A full plan
    // gives kMaxSteps, one past the last step, which must not be used as an index.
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

// Asks the map before queuing, so unlike Near it has no step to take back.
bool NearQuietly(CVillager& v, int x, int y, int width, int height, int speed) {
    // The same search as CVillager::WalkNear (water allowed, zone cells allowed).
    const qevPoint p = g_CollisionMap.RandomFreePointInBox(x, y, width, height, true, true, 0);
    if (p.x == 0 && p.y == 0) return false;
    v.Plan.AddWalkTo(p.x, p.y, speed, 0);
    return true;
}

void Sound(CVillager& v, int soundId) { v.Plan.AddSound(soundId, kSoundVolume, kSoundOnce); }

void Sound(CVillager& v, int soundId, float volume) { v.Plan.AddSound(soundId, volume, kSoundOnce); }

void Voice(CVillager& v, int woman, int man) { Sound(v, IsFemale(v) ? woman : man); }

void HmmFemale1Male1(CVillager& v) { Voice(v, eSound_HmmFemale1, eSound_HmmMale1); }

void HmmFemale2Male3(CVillager& v) { Voice(v, eSound_HmmFemale2, eSound_HmmMale3); }

void HmmFemale3Male1(CVillager& v) { Voice(v, eSound_HmmFemale3, eSound_HmmMale1); }

void Page(CVillager& v) { Sound(v, eSound_PageTurn); }

void Switch(CVillager& v) { Sound(v, eSound_ButtonSwitch); }

// Speed comes before reverse here but after it in AddAnimByName.
void Anim(CVillager& v, uint32_t seconds, const char* name, float speed, bool reverse) {
    v.Plan.AddAnimByName(seconds, name, reverse, speed);
}

void SlowAnim(CVillager& v, uint32_t seconds, const char* name) { v.Plan.AddAnimByName(seconds, name, false, kSlow); }

void FaceWest(CVillager& v) { Anim(v, Seconds(2, 5), "FaceWest", kSlow); }

void WaveAtPlayer(CVillager& v) { Anim(v, 3, "WaveAtPlayer"); }

void Bend(CVillager& v, uint32_t seconds) { v.Plan.AddBend(seconds, 0); }

void Work(CVillager& v, int a, int b) { v.Plan.AddWork(Seconds(a, b)); }

void Idle(CVillager& v, int a, int b, int poseKind) { v.Plan.AddIdle(Seconds(a, b), poseKind); }

void Hops(CVillager& v, int count, int height) {
    for (int i = 0; i < count; ++i) v.Plan.AddHop(height);
}

namespace {

const ExpansionRoom kRooms[kExpansionRooms] = {
    {eItem_LargeNorthRoom, 504, 515, 907, 918},      {eItem_WestRoomRenovation, 597, 608, 1286, 1297},
    {eItem_WestAuxiliaryRoom, 615, 626, 1691, 1702}, {eItem_SmallCentralRoom, 883, 894, 632, 643},
    {eItem_LargeCentralRoom, 932, 943, 1042, 1053},  {eItem_Bedroom1, 1335, 1346, 845, 856},
    {eItem_Bedroom2, 1294, 1305, 510, 521},
};

}  // namespace

const ExpansionRoom& Expansion(int index) { return kRooms[NonNegativeMod(index, kExpansionRooms)]; }

// False also for an item that is not in kRooms. Nothing is drawn unless the walk is queued.
bool WalkToRoomIfOwned(CVillager& v, int item) {
    for (const ExpansionRoom& room : kRooms) {
        if (room.item != item) continue;
        if (!CInventory::Has(item)) return false;
        WalkBox(v, room.x1, room.x2, room.y1, room.y2, kWalkSpeed);
        return true;
    }
    return false;
}

namespace Counted {

// Seconds here is the Counted one, which hides Steps::Seconds(a, b): Work(v, 3, 2) lasts 2 to 4
// seconds.
void Work(CVillager& v, int n, int k) { v.Plan.AddWork(Seconds(n, k)); }

// The far edges are left out: x = 100 and w = 10 give 100 to 109.
void WalkToBox(CVillager& v, int x, int w, int y, int h, int speed) {
    const int px = x + qevRandom(w);
    const int py = y + qevRandom(h);
    v.Plan.AddWalkTo(px, py, speed, 0);
}

}  // namespace Counted

}  // namespace Steps
}  // namespace Behavior
