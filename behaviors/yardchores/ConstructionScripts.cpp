// The construction workers of a room renovation. Five workers arrive together; each rings
// (only the first), works four turns in the room, ends the renovation, sends the family to
// celebrate and walks off the map to leave. The spawner starts their plans.
#include "behaviors/ActivitySlotIds.h"
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/yardchores/YardChoresSupport.h"
#include "core/eSound.h"
#include "core/strings/eStringsYardChores.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/eBehavior.h"
#include "villagers/ePoseKind.h"
#include "world/eHouseZone.h"

namespace Behavior {

namespace {

using namespace YardChores;

void DustClouds(CVillager& v) {
    v.Plan.AddEffectOnSelf(kDustCloud, 0, 0, 3);
    v.Plan.AddEffectOnSelf(kDustCloud, -50, -20, 3);
    v.Plan.AddEffectOnSelf(kDustCloud, 50, -20, 3);
}

// One worker's whole visit, for the room's work zone and renovation state. When the room
// has no free cell the worker does its turns where it stands and still leaves.
void DoConstruction(CVillager& v, int workZone, int renovationState) {
    SetCaption(v, eString_DoingConstruction);
    ClaimSlot(v, eActivitySlot_Construction);

    WalkToZone(v, eZone_FrontDoor, kWalkSpeed);
    if (IsFirstWorker(v)) Sound(v, eSound_Doorbell_01);
    v.Plan.AddIdle(3, ePose_Stand);
    v.Plan.AddStopSounds();

    for (int turn = 0; turn < 4; ++turn) {
        WalkToZone(v, workZone, kWalkSpeed);
        DustClouds(v);
        v.Plan.AddWork(Secs(qevRandom(3), 2));
        switch (qevRandom(4)) {
            case 0:
                Sound(v, eSound_Hammerwoodloop);
                v.Plan.AddWork(Secs(qevRandom(3), 2));
                DustClouds(v);
                Sound(v, eSound_Hammerwoodloop);
                v.Plan.AddIdle(2, ePose_PointNE);
                break;
            case 1: {
                Sound(v, eSound_Sawing);
                v.Plan.AddIdle(2, ePose_PointNE);
                int grunt = eSound_Maleoh_First;
                if (qevRandom(100) < 50) grunt = eSound_MaleMumble1 + qevRandom(2);
                Sound(v, grunt);
                AnimIfKnown(v, Secs(qevRandom(4), 2), "Bend", kSlow);
                DustClouds(v);
                Sound(v, eSound_Hammerwoodloop);
                v.Plan.AddWork(Secs(qevRandom(3), 2));
                break;
            }
            case 2:
                v.Plan.AddIdle(2, ePose_PointNW);
                Sound(v, eSound_Sanding);
                v.Plan.AddWork(Secs(qevRandom(3), 2));
                DustClouds(v);
                Sound(v, eSound_Sawing);
                v.Plan.AddBend(Secs(qevRandom(3), 3), 0);
                break;
            default:
                v.Plan.AddIdle(2, ePose_PointNW);
                Sound(v, eSound_Scraping);
                v.Plan.AddWork(Secs(qevRandom(3), 2));
                DustClouds(v);
                Sound(v, eSound_Sawing);
                v.Plan.AddIdle(2, ePose_PointNE);
                break;
        }
        v.Plan.AddStopSounds();
    }

    v.Plan.AddHouseStateOff(renovationState);
    v.Plan.AddEveryoneDo(eBehavior_CelebrateHouseUpgrade);
    AnimIfKnown(v, Secs(qevRandom(8), 4), "LookingAround", 0.06f);
    if (qevRandom(100) < 20) Sound(v, eSound_MaleYay1);
    v.Plan.AddHop(12);
    v.Plan.AddHop(12);
    Walk(v, kGateX, kGateY, kWalkSpeed);
    v.Plan.AddReleaseSlots();
    v.Plan.AddRemove();
}

}  // namespace

void DoingConstructionDeck(CVillager& v) { DoConstruction(v, 51, 61); }
void DoingConstructionLivingroom1(CVillager& v) { DoConstruction(v, 52, 62); }
void DoingConstructionDiningroom(CVillager& v) { DoConstruction(v, 53, 63); }
void DoingConstructionLivingroom2(CVillager& v) { DoConstruction(v, 48, 64); }
void DoingConstructionBedroom1(CVillager& v) { DoConstruction(v, 49, 65); }
void DoingConstructionBedroom2(CVillager& v) { DoConstruction(v, 105, 66); }
void DoingConstructionBathroom2(CVillager& v) { DoConstruction(v, 106, 67); }
void DoingConstructionLaundry(CVillager& v) { DoConstruction(v, 107, 68); }
void DoingConstructionAux1(CVillager& v) { DoConstruction(v, 108, 69); }
void DoingConstructionReardeck(CVillager& v) { DoConstruction(v, 109, 70); }

}  // namespace Behavior
