#include "behaviors/outfitsworkshop/OutfitsWorkshopSupport.h"

#include "behaviors/ScriptSupport.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "world/CHouseObjects.h"

namespace Behavior {
namespace OutfitsWorkshop {

void Walk(CVillager& v, int x, int y, int speed) { Steps::Walk(v, x, y, speed); }

void WalkBox(CVillager& v, int x1, int x2, int y1, int y2, int speed) { Steps::WalkBox(v, x1, x2, y1, y2, speed); }

bool Spot(CVillager& v, int zone, int speed) { return Steps::Spot(v, zone, speed); }

void Sound(CVillager& v, int soundId, float volume) { v.Plan.AddSound(soundId, volume, kSoundOnce); }

void Voice(CVillager& v, int female, int male) { Sound(v, IsFemale(v) ? female : male); }

void Anim(CVillager& v, uint32_t seconds, const char* name, float speed) {
    v.Plan.AddAnimByName(seconds, name, false, speed);
}

void Bend(CVillager& v, uint32_t seconds) { v.Plan.AddBend(seconds, 0); }

void Hops(CVillager& v, int height, int count) {
    for (int i = 0; i < count; ++i) v.Plan.AddHop(height);
}

bool FindNearest(const CVillager& v, int zone, CObjectSpot& spot, int radius) {
    spot = CObjectSpot{};
    const qevPoint feet = v.GetFeetPosition();
    return CHouseObjects::FindObjectForAction(zone, feet.x, feet.y, spot, true, radius);
}

}  // namespace OutfitsWorkshop
}  // namespace Behavior
