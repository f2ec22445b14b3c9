#pragma once
// Small shared pieces of the play, garden, expecting and celebration scripts. Each helper
// draws at most once, in the order its comment gives, so a call in its own statement keeps
// the draws in their written order.
#include <cstdint>

#include "behaviors/ScriptSteps.h"
#include "behaviors/ScriptSupport.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "world/CHouseObjects.h"

namespace Behavior {
namespace PlayGarden {

// A duration of qevRandom(n) + k seconds.
inline uint32_t Seconds(int n, int k) { return static_cast<uint32_t>(qevRandom(n) + k); }
// qevRandom(100) < percent.
inline bool Below(int percent) { return qevRandom(100) < percent; }

inline void WalkTo(CVillager& v, int x, int y, int speed = kWalkSpeed) { v.Plan.AddWalkTo(x, y, speed, 0); }
// A walk to (x + qevRandom(w), y + qevRandom(h)); x's draw first.
void WalkToBox(CVillager& v, int x, int w, int y, int h, int speed = kWalkSpeed);
// A walk to a free cell of a zone; nothing when the house has none.
inline bool WalkToZoneCell(CVillager& v, int zone, int speed = kWalkSpeed) { return Behavior::WalkToZone(v, zone, speed); }
// A walk to a free cell of the box of width by height centred on (x, y), as
// CVillager::WalkNear finds it; nothing when the box has no free cell, so the villager
// never heads for (0, 0).
bool WalkNearBox(CVillager& v, int x, int y, int width, int height, int speed);

inline void Sound(CVillager& v, int soundId) { v.Plan.AddSound(soundId, kSoundVolume, kSoundOnce); }
inline void Anim(CVillager& v, uint32_t seconds, const char* name, float speed = kSlow) {
    v.Plan.AddAnimByName(seconds, name, false, speed);
}
using Steps::Hops;

// The placed object offering a zone, searched from the villager's feet, within radius (0:
// no limit). The record is fresh for every search, so a failed one reads zeros.
inline bool FindForAction(const CVillager& v, int zone, bool nearest, CObjectSpot& out, int radius = 0) {
    out = CObjectSpot{};
    const qevPoint feet = v.GetFeetPosition();
    return CHouseObjects::FindObjectForAction(zone, feet.x, feet.y, out, nearest, radius);
}

}  // namespace PlayGarden
}  // namespace Behavior
