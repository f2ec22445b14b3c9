// Refusals, confusion and running away: villagers who will not or cannot do what was asked,
// or flee from something.
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/babyidle/BabyIdleSupport.h"
#include "core/CNoticeLine.h"
#include "core/CTextResources.h"
#include "core/eSound.h"
#include "core/eStringId.h"
#include "core/strings/eStringsBabyIdle.h"
#include "engine/qevUtil.h"
#include "ui/CTipManager.h"
#include "villagers/CVillager.h"
#include "villagers/eLifeStage.h"
#include "villagers/ePoseKind.h"
#include "world/eHouseZone.h"

namespace Behavior {

using namespace BabyIdle;

namespace {

// House states that FleeAndWash switches on and off. Each belongs to one sink zone, so a number
// and its zone have to be changed together.
constexpr int kKitchenSinkState = 16;
constexpr int kBathroomSinkState = 1;

// Queues the refusal voice picked for this villager. The scripts below add AddStopSounds after the
// gesture it goes with, which ends the clip.
void RefusalClip(CVillager& v) { Sound(v, RefusalVoice(v)); }

// Off to a sink to wash off whatever it was; the three flights share it.
void FleeAndWash(CVillager& v, int caption) {
    SetCaption(v, caption);
    g_TipManager.RequestTip(eTipRenovation, 0, false);
    // One draw fixes both the zone and the house state, so the sink that is switched on is the one
    // the villager runs to.
    const bool kitchen = qevRandom(2) == 0;
    WalkToZone(v, kitchen ? eZone_KitchenSink : eZone_BathroomSink1, kRunSpeed);
    const int state = kitchen ? kKitchenSinkState : kBathroomSinkState;
    // On and off use the same state and enclose the work. Without the second call the sink would
    // stay on after the washing.
    v.Plan.AddHouseStateOn(state);
    v.Plan.AddWork(Secs(2, 3));
    v.Plan.AddHouseStateOff(state);
    v.Plan.StartStep(v);
}

}  // namespace

void RunAway(CVillager& v, void* argument) {
    // Without a block the caption stays as it was.
    if (argument) SetCaption(v, ArgumentWord(argument, 0, 0));
    static const int kCorners[4][2] = {{491, 763}, {1449, 323}, {1304, 1227}, {517, 1386}};
    const int corner = qevRandom(4);
    // Spreads the target over 12 by 12 from the chosen corner: corner 1 gives x 1449 to 1460 and y
    // 323 to 334.
    WalkToBoxIfFree(v, kCorners[corner][0], 12, kCorners[corner][1], 12, kRunSpeed);
    v.Plan.StartStep(v);
}

// The unnamed argument is ignored. It is there because these three are entered in the table
// through RegisterWithArg, which takes scripts with this signature.
void RunFromBugs(CVillager& v, void*) { FleeAndWash(v, eSayRunFromBugs); }

void RunAwayFromNorthBathroom(CVillager& v, void*) { FleeAndWash(v, eSayRunAwayFromNorthBathroom); }

void RoomContaminated(CVillager& v, void*) { FleeAndWash(v, eSayRoomContaminated); }

void Confused(CVillager& v, void* argument) {
    g_TipManager.RequestTip(eTTipStandAloneConfused, 0, false);
    SetCaption(v, eConfused);
    for (int look = 0; look < 2; ++look) {
        // The directions are drawn independently, so the villager may face the same way twice
        // running.
        const int way = qevRandom(4);
        v.Plan.AddPose(1, ePose_Stand, way, way);
    }
    RefusalClip(v);
    const int way = qevRandom(4);
    v.Plan.AddPose(1, ePose_Stand, way, way);
    if (Chance(51)) {
        v.Plan.AddIdle(1, ePose_Bend);
        v.Plan.AddIdle(1, ePose_Stand);
    }
    v.Plan.AddStopSounds();
    // The notice does not go through the plan: it is shown while the script is being built, not
    // after the gestures queued above. It needs both a selected villager and an argument, whose
    // first word is the string id.
    if (v.IsSelected && argument) CNoticeLine::ShowString(ArgumentWord(argument, 0, 0), -1);
    v.Plan.StartStep(v);
}

void ShakingHead(CVillager& v) {
    SetCaption(v, eSayShakingHead);
    StepAside(v);
    RefusalClip(v);
    v.Plan.AddPoseShakeHead(3, ePose_Stand);
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

void ShakingHead2(CVillager& v) {
    SetCaption(v, eSayShakingHead);
    StepAside(v);
    // Each shake gets its own clip and its own stop, so the voice starts afresh for the second
    // one.
    for (int shake = 0; shake < 2; ++shake) {
        RefusalClip(v);
        v.Plan.AddPoseShakeHead(3, ePose_Stand);
        v.Plan.AddStopSounds();
    }
    v.Plan.StartStep(v);
}

void Refusing(CVillager& v, void* argument) {
    if (v.IsSelected && argument) {
        const int stringId = ArgumentWord(argument, 0, 0);
        // A second word of -1 means a plain string without a number, so -1 itself can never be the
        // number shown.
        const int number = ArgumentWord(argument, 1, -1);
        if (number == -1) {
            CNoticeLine::ShowString(stringId, -1);
        } else {
            char text[256];
            // The buffer size comes from sizeof, which works only while text is an array in this
            // scope; with a pointer it would give the size of the pointer.
            SubstituteNumber(text, sizeof text, CTextResources::GetInstance()->GetString(stringId), number);
            CNoticeLine::ShowText(text);
        }
    }
    SetCaption(v, eSayRefusing);
    // Villagers younger than adult shake their heads without the voice. ShakingHead and
    // ShakingHead2 make no such distinction.
    if (v.Identity.Age >= eAge_Adult) RefusalClip(v);
    v.Plan.AddPoseShakeHead(3, ePose_Stand);
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

}  // namespace Behavior
