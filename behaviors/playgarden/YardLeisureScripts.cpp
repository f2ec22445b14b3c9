// The yard's own places: its hammock, the two backyard places on the patio, and the leaky
// hose by the north-east corner. Nothing in the house starts them on its own; they are
// here for whatever sends a villager to them.
#include "behaviors/ActivitySlotIds.h"
#include "behaviors/BehaviorScripts.h"
#include "behaviors/playgarden/PlayGardenScripts.h"
#include "behaviors/playgarden/PlayGardenSupport.h"
#include "core/eSound.h"
#include "core/eStringId.h"
#include "core/strings/eStringsPlayGarden.h"
#include "core/theGameState.h"
#include "villagers/ePoseKind.h"

namespace Behavior {

using namespace PlayGarden;

namespace {

struct Place {
    int x, y;  // top-left of a 12 px square
};

constexpr Place kHammock = {1740, 1620};
constexpr Place kBackyard[2] = {{1487, 1695}, {1562, 1652}};
constexpr Place kHose = {1866, 902};
constexpr int kPlaceSize = 12;

void WalkToPlace(CVillager& v, const Place& p) { WalkToBox(v, p.x, kPlaceSize, p.y, kPlaceSize); }

}  // namespace

void RelaxingInHammock(CVillager& v) {
    // One hammock: somebody else in it and there is nothing to do.
    if (ChooseFreeSlot(eActivitySlot_Hammock, 1, 0) < 0) return;
    SetCaption(v, eString_RelaxingInHammock);
    ClaimSlot(v, eActivitySlot_Hammock);
    WalkToPlace(v, kHammock);
    v.Plan.AddIdle(Seconds(10, 10), ePose_LieSW);
    v.Plan.AddGrimeUp(4);
    v.Plan.AddMoodUp(1);
    v.Plan.AddEnergyUp(2);
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

void EnjoyingBackyard(CVillager& v) {
    const int slot = ChooseFreeSlot(eActivitySlot_Backyard1, 2, PreferredAlternative(v, 2));
    if (slot < 0) return;
    SetCaption(v, eString_EnjoyingBackyard);
    ClaimSlot(v, slot);
    WalkToPlace(v, kBackyard[slot - eActivitySlot_Backyard1]);
    v.Plan.AddIdle(Seconds(2, 1), ePose_PointNE);
    v.Plan.AddIdle(Seconds(10, 8), ePose_Choosing);
    v.Plan.AddIdle(Seconds(3, 2), ePose_PointNW);
    v.Plan.AddPose(Seconds(5, 3), ePose_Stand, 0, 0);
    v.Plan.AddMoodUp(3);
    v.Plan.AddEnergyUp(1);
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

void FixingHose(CVillager& v) {
    SetCaption(v, eString_FixingHose);
    WalkToPlace(v, kHose);
    v.Plan.AddBend(Seconds(3, 2), 0);
    Sound(v, eSound_Drip);
    v.Plan.AddWork(Seconds(3, 3));
    Sound(v, eSound_Wrapper);
    v.Plan.AddWork(Seconds(2, 2));
    v.Plan.AddIdle(1, ePose_PointNW);
    v.Plan.AddGrimeUp(3);
    v.Plan.AddMoodUp(1);
    v.Plan.StartStep(v);
}

}  // namespace Behavior
