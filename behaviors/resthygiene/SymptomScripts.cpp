// Symptoms acted out where the villager stands, and the empty script.
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/ScriptSteps.h"
#include "core/eSound.h"
#include "core/strings/eStringsRestHygiene.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"

namespace Behavior {

using namespace Steps;

namespace {

// Now and then the villager knocks on the nearest wood.
void MaybeKnock(CVillager& v) {
    // The draw is made while the plan is being built. When it fails nothing is queued, so the
    // calling script runs on without a gap.
    if (!Chance(25)) return;
    Sound(v, eSound_Knocking);
    Anim(v, 3, "Knocking", 0.2f);
}

// Returns the sound instead of queuing it, so that a script can fetch it once and repeat it
// between other steps.
int CoughSound(const CVillager& v) { return IsFemale(v) ? eSound_FemaleCough : eSound_Cough2; }

}  // namespace

void HavingHiccups(CVillager& v) {
    SetCaption(v, eString_HavingHiccups);
    Anim(v, 1, "Sigh");
    Sound(v, eSound_Hicup);
    v.Plan.AddHop(10);
    MaybeKnock(v);
    Anim(v, 1, "Sigh");
    Sound(v, eSound_Hicup);
    v.Plan.AddHop(-1);
    // Queued behind the last hiccup and hop, so the sounds are cut only once the steps before it
    // have had their turn.
    v.Plan.AddStopSounds();
    // Comes last in each script here, when the whole plan has been queued.
    v.Plan.StartStep(v);
}

// Id 116, which nothing in the game starts: a short fit of the hiccups where the villager
// stands.
void Hiccups(CVillager& v) {
    SetCaption(v, eString_Hiccups);
    // The first pass queues a hop of 10 and the second a hop of -1, the same two values
    // HavingHiccups uses, but without the sighs or the chance of a knock.
    for (int i = 0; i < 2; ++i) {
        Sound(v, eSound_Hicup);
        v.Plan.AddHop(i == 0 ? 10 : -1);
    }
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

void ThroatNotRight(CVillager& v) {
    SetCaption(v, eString_ThroatNotRight);
    Anim(v, 3, "SoreThroat");
    Sound(v, IsFemale(v) ? eSound_FemaleThroatClear : eSound_MaleThroatClear);
    MaybeKnock(v);
    Anim(v, 3, "SoreThroat");
    v.Plan.StartStep(v);
}

void UpsetStomach(CVillager& v) {
    SetCaption(v, eString_UpsetStomach);
    // If this draw fails no pose is queued, and the plan holds little beyond the caption and
    // perhaps a knock. If it succeeds, each pass draws on its own, so the same pose can come
    // twice; the two durations add up to between 8 (4 + 4) and 12 (6 + 6).
    if (Chance(50)) {
        for (int pose = 0; pose < 2; ++pose) {
            switch (qevRandom(3)) {
                case 0: Anim(v, 6, "StomAcheSit"); break;
                case 1: Anim(v, 4, "ScaredSitting"); break;
                default: Anim(v, 4, "SitSHeadDown"); break;
            }
        }
    }
    MaybeKnock(v);
    v.Plan.StartStep(v);
}

void HeadHurting(CVillager& v) {
    SetCaption(v, eString_HeadHurting);
    Anim(v, 3, "Headache");
    v.Plan.AddPoseShakeHead(1, ePose_Stand);
    MaybeKnock(v);
    Anim(v, 2, "Headache");
    v.Plan.StartStep(v);
}

void CantStopCoughing(CVillager& v) {
    SetCaption(v, eString_CantStopCoughing);
    // Fetched once, so every cough of the fit uses the same voice.
    const int cough = CoughSound(v);
    Sound(v, cough);
    // This branch returns early and therefore has to stop the sounds and start the plan itself.
    // When its inner draw is not 0, the single cough queued above is the whole fit.
    if (v.HoldsFirstActivitySlots()) {
        // At a study place: no sitting down on the floor.
        if (qevRandom(2) == 0) {
            v.Plan.AddIdle(Seconds(2, 3), ePose_LieSW);
            Sound(v, cough);
            v.Plan.AddIdle(2, ePose_LieSW);
        }
        v.Plan.AddStopSounds();
        v.Plan.StartStep(v);
        return;
    }
    // Counting the cough queued before the branches, the sitting fit has two coughs and the
    // standing one has four.
    if (qevRandom(2) == 0) {
        Anim(v, 1, "StomAcheSit");
        Sound(v, cough);
        Anim(v, 1, "StomAcheSit");
        v.Plan.AddStopSounds();
    } else {
        Anim(v, 1, "SoreThroat");
        Sound(v, cough);
        Anim(v, 1, "SoreThroat");
        Sound(v, cough);
        for (int hop = 0; hop < 3; ++hop) v.Plan.AddHop(5);
        Sound(v, cough);
        v.Plan.AddStopSounds();
    }
    v.Plan.StartStep(v);
}

void Itchy(CVillager& v) {
    SetCaption(v, eString_Itchy);
    // The same four animations are queued before and after the hops, so a change to one group
    // usually belongs in the other as well.
    Anim(v, 2, "HaveToPeeW");
    Anim(v, 1, "Itchy");
    Anim(v, 2, "HaveToPeeNW");
    Anim(v, 1, "Itchy");
    Sound(v, eSound_DirtCrunch2);
    for (int hop = 0; hop < 3; ++hop) v.Plan.AddHop(5);
    MaybeKnock(v);
    Anim(v, 2, "HaveToPeeW");
    Anim(v, 1, "Itchy");
    Anim(v, 2, "HaveToPeeNW");
    Anim(v, 1, "Itchy");
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

void Sneezing(CVillager& v) {
    SetCaption(v, eString_Sneezing);
    Anim(v, 1, "HeadUpEyeCloseE");
    Sound(v, eSound_FemaleSneeze);  // the one sneeze for men and women alike
    v.Plan.AddHop(5);
    v.Plan.AddHop(5);
    v.Plan.AddIdle(1, ePose_Choosing);
    MaybeKnock(v);
    Anim(v, 1, "HeadUpEyeCloseE");
    Sound(v, eSound_FemaleSneeze);
    v.Plan.AddHop(-1);
    v.Plan.AddIdle(1, ePose_Choosing);
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

// Queues nothing, not even a caption, but still starts the plan as the other scripts do.
void DoNothing(CVillager& v) { v.Plan.StartStep(v); }

}  // namespace Behavior
