// Aerobics in front of the television, the choosers of the play kitchen and the play
// workshop, and the maid's visit.
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/babyidle/BabyIdleSupport.h"
#include "core/eSound.h"
#include "core/strings/eStringsBabyIdle.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"
#include "world/CHouseObjects.h"
#include "world/eHouseZone.h"
#include "world/yard/CCollectableItem.h"

namespace Behavior {

using namespace BabyIdle;

namespace {

constexpr int kTelevisionOn = 35;
constexpr int kMaidTidyLimit = 5;  // socks and wrappers from which the maid only picks up

}  // namespace

void PlayingCookChooseSpot(CVillager& v) {
    constexpr int kFirst = 9, kCount = 5;
    const int start = qevRandom(kCount);
    switch (ChooseFreeSlot(kFirst, kCount, start)) {
        case 9: PlayingCook(v); break;
        case 10: PlayingCookSpot10(v); break;
        case 11: PlayingCookSpot11(v); break;
        case 12:
        case 13: PlayingCookSpot12(v); break;
        default: break;  // all taken: the villager chooses again
    }
}

void PlayingWorkmanChooseSpot(CVillager& v) {
    constexpr int kFirst = 41, kCount = 4;
    switch (ChooseFreeSlot(kFirst, kCount, PreferredAlternative(v, kCount))) {
        case 41: PlayingWorkman(v); break;
        case 42: PlayingWorkmanSpot42(v); break;
        case 43: PlayingWorkmanSpot43(v); break;
        case 44: PlayingWorkmanSpot44(v); break;
        default: break;
    }
}

void DoingAerobics(CVillager& v) {
    const qevPoint feet = v.GetFeetPosition();
    CObjectSpot tv;
    if (!CHouseObjects::FindObjectForAction(eZone_Television, feet.x, feet.y, tv, true, 0)) return;
    SetCaption(v, eString_DoingAerobics);
    if (!CHouseObjects::IsObjectActive(tv.Serial)) {
        Walk(v, tv.X, tv.Y, kWalkSpeed);
        v.Plan.AddBend(1, 0);
        v.Plan.AddObjectOn(tv.Serial, kTelevisionOn);
    }
    // A step back from the set, to the side it faces.
    const int dx = Plus(10, 10);
    const int dy = Plus(10, 10);
    Walk(v, tv.Direction == 2 ? tv.X - dx : tv.X + dx, tv.Y + dy, kWalkSpeed);
    if (qevRandom(100) >= 50) {
        Anim(v, Secs(5, 10), "ThrillerDanceN");
    } else {
        v.Plan.AddDoTheMonkey(Secs(5, 10));
    }
    if (qevRandom(100) < 50) v.Plan.AddJoyTwirl(Secs(3, 10));
    v.Plan.AddHop(10);
    v.Plan.AddHop(20);
    v.Plan.AddHop(30);
    v.Plan.AddDoTheMonkey(Secs(5, 10));
    v.Plan.AddBend(Secs(4, 5), 0);
    v.Plan.AddEnergyDown(3);
    v.Plan.AddMoodUp(1);
    v.Plan.AddGrimeUp(1);
    v.Plan.AddCheer(Secs(2, 5));
    v.Plan.StartStep(v);
}

void MaidService(CVillager& v) {
    SetCaption(v, eString_MaidService);
    WalkToZone(v, eZone_FrontDoor, kWalkSpeed);
    Sound(v, eSound_Doorbell_01);
    v.Plan.AddIdle(3, ePose_Stand);
    v.Plan.AddStopSounds();
    v.Plan.AddPickUpLitter();
    // A tidy house gets dusted as well.
    if (g_CollectableItem.SockCount + g_CollectableItem.WrapperCount < kMaidTidyLimit) {
        QueueDustingTour(v);
    }
    Walk(v, kGateX, kGateY, kWalkSpeed);
    v.Plan.AddRemove();
    v.Plan.StartStep(v);
}

}  // namespace Behavior
