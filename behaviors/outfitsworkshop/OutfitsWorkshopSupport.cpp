/*
 * Thin wrappers that turn a sound, voice, bend or run of hops into steps on the villager's plan,
 * plus a search for the nearest object of a zone, which fills in a spot and queues nothing.
 */
#include "behaviors/outfitsworkshop/OutfitsWorkshopSupport.h"

#include "behaviors/ScriptSupport.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "world/CHouseObjects.h"

namespace Behavior {
namespace OutfitsWorkshop {

void Sound(CVillager& v, int soundId, float volume) { v.Plan.AddSound(soundId, volume, kSoundOnce); }

void Voice(CVillager& v, int female, int male) { Sound(v, IsFemale(v) ? female : male); }

void Bend(CVillager& v, uint32_t seconds) { v.Plan.AddBend(seconds, 0); }

void Hops(CVillager& v, int height, int count) {
    for (int i = 0; i < count; ++i) v.Plan.AddHop(height);
}

bool FindNearest(const CVillager& v, int zone, CObjectSpot& spot, int radius) {
    // Cleared first so that a reused spot can't carry an old hit into a failed search.
    spot = CObjectSpot{};
    const qevPoint feet = v.GetFeetPosition();
    return CHouseObjects::FindObjectForAction(zone, feet.x, feet.y, spot, true, radius);
}

}  // namespace OutfitsWorkshop
}  // namespace Behavior
