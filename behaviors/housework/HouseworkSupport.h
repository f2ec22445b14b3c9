#pragma once
// Small shared pieces of the housework group's scripts: timed draws, walks at the ordinary
// pace and the searches for placed furniture. Each helper draws at most once, so a call
// in its own statement keeps the draws in their written order.
#include <cstdint>

#include "behaviors/ScriptSupport.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "world/CHouseObjects.h"

namespace Behavior {
namespace Housework {

// A duration of qevRandom(n) + k seconds.
inline uint32_t Seconds(int n, int k) { return static_cast<uint32_t>(qevRandom(n) + k); }

// A walk at the ordinary pace to a world point.
inline void WalkTo(CVillager& v, int x, int y) { v.Plan.AddWalkTo(x, y, kWalkSpeed, 0); }

// A walk at the ordinary pace to a free cell of a zone; nothing when the house has none.
inline bool WalkToZone(CVillager& v, int zone) { return Behavior::WalkToZone(v, zone, kWalkSpeed); }

// The placed object offering a zone, searched from the villager's feet as they are now,
// without a radius limit. The record is fresh for every search, so a failed one reads zeros.
inline bool FindForAction(const CVillager& v, int zone, bool nearest, CObjectSpot& out) {
    out = CObjectSpot{};
    const qevPoint feet = v.GetFeetPosition();
    return CHouseObjects::FindObjectForAction(zone, feet.x, feet.y, out, nearest, 0);
}

// A free spot of an object offering a zone, for this villager. When every spot is taken the
// search fails but still reports an occupied one, with the zone set (Zone stays 0 when there
// is no such object at all).
inline bool FindForVillager(const CVillager& v, int zone, bool nearest, CObjectSpot& out) {
    out = CObjectSpot{};
    return CHouseObjects::FindObjectForVillager(zone, v.SlotIndex, out, nearest, 0, false);
}

}  // namespace Housework
}  // namespace Behavior
