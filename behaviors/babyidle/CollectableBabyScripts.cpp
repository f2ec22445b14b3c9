// Picking up a collectable from the yard, and the parents' care of a baby: washing,
// changing and first words.
#include <cstdint>

#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/babyidle/BabyIdleSupport.h"
#include "core/eSound.h"
#include "core/strings/eStringsBabyIdle.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/eBehavior.h"
#include "villagers/ePoseKind.h"
#include "villagers/eTrait.h"
#include "world/eHouseZone.h"
#include "world/yard/CCollectableItem.h"

namespace Behavior {

using namespace BabyIdle;

namespace {

// The buried sets take longer to dig out.
bool IsDeepFind(int kind) { return (kind >= 103 && kind <= 114) || (kind >= 134 && kind <= 145); }

// The sound is left for the caller to stop with a later AddStopSounds.
void Dig(CVillager& v) {
    v.Plan.AddBend(1, 0);
    Sound(v, eSound_DirtCrunch2);
}

}  // namespace

// The owned count splits the script: a kind already owned is dug up and handed to the selling
// behavior, a first one is carried to the finds zone and celebrated. Without an argument block the
// kind is -1.
void PickingCollectable(CVillager& v, void* argument) {
    const int kind = ArgumentWord(argument, 0, -1);
    v.Plan.Clear(v, false);
    const int owned = g_CollectableItem.GetOwnedCount(kind);
    if (owned > 0) {
        SetCaption(v, eSayPickingOldCollectable);
        v.Plan.AddClearProp();
        Dig(v);
        v.Plan.AddSetProp(kind);
        v.Plan.AddStopSounds();
        // The duplicate goes to the scientists: that script takes over the caption and
        // appends its walk to this plan.
        uint8_t none = 0;
        v.StartBehavior(eBehavior_SellingCollectible, &none);
        v.Plan.StartStep(v);
        return;
    }

    // Uncommon is tested first, so it would win for a kind that both tests accept. Only the
    // caption depends on this.
    if (IsUncommonCollectible(kind)) {
        SetCaption(v, eSayPickingUncommonCollectable);
    } else if (IsRareCollectible(kind)) {
        SetCaption(v, eSayPickingRareCollectable);
    } else {
        SetCaption(v, eSayPickingCollectable);
    }
    v.Plan.AddClearProp();
    Dig(v);
    // Two more bends of 2 on top of the 1 in Dig make 5 in all. Kinds 103 and 145 qualify, 115
    // does not.
    if (IsDeepFind(kind)) {
        v.Plan.AddBend(2, 0);
        Sound(v, eSound_DirtCrunch2);
        v.Plan.AddBend(2, 0);
    }
    // Set after the digging and cleared after the walk, so the find is in hand just for the way to
    // the zone.
    v.Plan.AddSetProp(kind);
    WalkToZone(v, eZone_Finds, kWalkSpeed);
    v.Plan.AddClearProp();
    Sound(v, eSound_DrawerClose, 0.5f);
    v.Plan.AddMoodUp(20);
    v.Plan.AddStopSounds();

    // A new find is celebrated, by taste.
    const bool hop = Chance(50);
    // A hop draw that meets a dislike of jumping falls through to the dance, and a dislike of both
    // leaves no celebration. The hops number one to three.
    if (hop && !v.Dislikes.Contains(eTrait_Jumping)) {
        v.Plan.AddHop(-1);
        if (Chance(50)) v.Plan.AddHop(-1);
        if (Chance(50)) v.Plan.AddHop(-1);
    } else if (!v.Dislikes.Contains(eTrait_Dancing)) {
        v.Plan.AddDance(4);
    }
    v.Plan.StartStep(v);
}

// The chances are rolled while the plan is built, not while it runs. The stop steps are queued
// whether or not a sound came before them. Each long sit lasts 10 to 24 seconds.
void WashBaby(CVillager& v) {
    SetCaption(v, eSayWashBaby);
    WalkToBoxIfFree(v, 216, 52, 812, 20, kSlowSpeed);
    if (Chance(20)) Sound(v, eSound_Splash1);
    if (Chance(20)) Sound(v, eSound_Babygurgle2);
    v.Plan.AddIdle(Secs(10, 15), ePose_Sit);
    v.Plan.AddStopSounds();
    if (Chance(20)) Sound(v, eSound_Splash1);
    v.Plan.AddStopSounds();
    if (Chance(20)) Sound(v, eSound_Babygurgle2);
    if (Chance(40)) Sound(v, eSound_Splash1);
    v.Plan.AddBend(8, 0);
    v.Plan.AddStopSounds();
    if (Chance(20)) Sound(v, eSound_Splash1);
    v.Plan.AddIdle(Secs(10, 15), ePose_Sit);
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

// One sound is started up front and stopped only after all three poses, which together take 20 to
// 24 seconds.
void ChangeBaby(CVillager& v) {
    SetCaption(v, eSayChangeBaby);
    Sound(v, eSound_Babygurgle2);
    v.Plan.AddBend(5, 0);
    v.Plan.AddIdle(5, ePose_Bend);
    v.Plan.AddBend(Secs(10, 5), 0);
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

// Five rounds of call and answer, each sound drawn on its own and cut off after a pause of 2
// seconds, so the talk itself takes 20 seconds.
void TeachingBabyToTalk(CVillager& v) {
    SetCaption(v, eSayTeachingBabyToTalk);
    WalkToBoxIfFree(v, 136, 56, 836, 58, kWalkSpeed);
    for (int exchange = 0; exchange < 5; ++exchange) {
        switch (qevRandom(3)) {
            // The offset stays within 0 to 8, and the same seed picks the same voice each time. A
            // plain remainder of a negative seed could point before the first voice.
            case 0: Sound(v, eSound_Ohwoman_First + NonNegativeMod(v.Identity.VoiceSeed, 9), 0.3f); break;
            case 1: Sound(v, eSound_Whistling, 0.4f); break;
            default: Sound(v, eSound_Kiss, 0.3f); break;
        }
        v.Plan.AddIdle(2, ePose_Walk);
        v.Plan.AddStopSounds();
        switch (qevRandom(3)) {
            case 0: Sound(v, eSound_Giggles, 0.5f); break;
            case 1: Sound(v, eSound_Babygurgle2, 0.5f); break;
            default: Sound(v, eSound_Hicup, 0.3f); break;
        }
        v.Plan.AddIdle(2, ePose_Walk);
        v.Plan.AddStopSounds();
    }
    v.Plan.StartStep(v);
}

}  // namespace Behavior
