// Short moods and reactions: an expectant parent pacing, pacing or thinking, drinking the
// rain, stomping ants, idling when bored, and dancing by taste.
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/babyidle/BabyIdleSupport.h"
#include "core/CInventory.h"
#include "core/CPantry.h"
#include "core/eSound.h"
#include "core/eStoreItem.h"
#include "core/eStringId.h"
#include "core/strings/eStringsBabyIdle.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eLifeStage.h"
#include "villagers/ePoseKind.h"
#include "villagers/eTrait.h"

namespace Behavior {

using namespace BabyIdle;

namespace {

// The limit itself counts as worrying: 100 units do, 101 do not.
constexpr int kWorriedFoodUnits = 100;

// A twirl either way, 50/50.
void Twirl(CVillager& v) {
    // Both draws are made before the branch, so either direction uses up the same random numbers.
    const bool clockwise = qevRandom(2) == 0;
    const uint32_t seconds = Secs(1, 2);
    if (clockwise) {
        v.Plan.AddTwirlCW(seconds);
    } else {
        v.Plan.AddTwirlCCW(seconds);
    }
}

// Children giggle now and then while they dance.
void MaybeGiggle(CVillager& v) {
    // Age is tested first, so adults make no draw. The stop step at the end of Dancing ends the
    // giggle.
    if (v.Identity.Age < eAge_Adult && Chance(20)) Sound(v, eSound_Giggles);
}

}  // namespace

// The pregnancy is read once, so the caption, the sound and the choice of route cannot disagree.
// Only a villager who is not pregnant may make the detour with the shaken head.
void CaringForBaby(CVillager& v) {
    const bool pregnant = IsPregnant(v);
    SetCaption(v, pregnant ? eSayCaringForBaby : eSayUnsure);
    WalkToBoxIfFree(v, 1015, 226, 1044, 68, kSlowSpeed);
    if (pregnant) Sound(v, eSound_Babygurgle2);
    v.Plan.AddIdle(Secs(2, 5), ePose_Sit);
    if (!pregnant && Chance(51)) {
        WalkToBoxIfFree(v, 842, 130, 738, 260, kSlowSpeed);
        v.Plan.AddPoseShakeHead(4, ePose_Stand);
    }
    v.Plan.AddIdle(Secs(5, 7), ePose_Sit);
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

// Walks 0, 2 and 4 aim at x 380 to 389, walks 1 and 3 at 450 to 459, so the pacing ends on the
// side where it began. A blocked point drops just that one leg.
void WalkBackAndForth(CVillager& v) {
    for (int walk = 0; walk < 5; ++walk) WalkToBoxIfFree(v, walk % 2 == 0 ? 380 : 450, 10, 480, 10, kWalkSpeed);
    v.Plan.StartStep(v);
}

void Dancing(CVillager& v) {
    // The dislike is tested before anything else and wins over a liking for jumping. The plan is
    // cleared and not started, and the caption stays as it was.
    if (v.Dislikes.Contains(eTrait_Dancing)) {
        v.Plan.Clear(v, false);
        return;
    }
    SetCaption(v, eDancing);
    if (v.Likes.Contains(eTrait_Jumping)) {
        // Thirty hops, each with its own draw of 10 to 24. No sound is queued on this path, so it
        // needs no stop step.
        for (int hop = 0; hop < 30; ++hop) v.Plan.AddHop(Plus(10, 15));
        v.Plan.StartStep(v);
        return;
    }
    // Values 0 to 5 give the plain dance, 6 in 100. The next test makes a new draw, and 86 to 99
    // pass it, so the long mix comes in about 13 of 100 cases and the single moves below in about
    // 81.
    const int r = qevRandom(100);
    if (r <= 5) {
        MaybeGiggle(v);
        v.Plan.AddDance(Secs(8, 10));
    } else if (qevRandom(100) > 85) {
        v.Plan.AddDance(Secs(2, 5));
        v.Plan.AddWork(Secs(2, 2));
        v.Plan.AddDance(Secs(2, 10));
        v.Plan.AddWork(Secs(2, 2));
        v.Plan.AddDance(Secs(3, 5));
    } else {
        MaybeGiggle(v);
        // 0 and 4 both land in the default, so the dance is twice as likely as each other move.
        switch (qevRandom(5)) {
            case 1:
                v.Plan.AddHop(20);
                v.Plan.AddHop(20);
                v.Plan.AddIdle(2, ePose_Stand);
                v.Plan.AddHop(20);
                v.Plan.AddHop(20);
                break;
            case 2: v.Plan.AddCheer(Secs(5, 10)); break;
            case 3: v.Plan.AddTwirlCW(Secs(5, 10)); break;
            default: v.Plan.AddDance(Secs(5, 10)); break;
        }
    }
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

void Thinking(CVillager& v) {
    // One shift of 0 to 79 is shared by all the waypoints. It moves the whole route down without
    // bending it, and the way back uses the same points as the way out.
    const int d = qevRandom(80);
    const bool pregnant = IsPregnant(v);
    // The first condition that holds sets the caption, so a pregnancy hides the food worry. When
    // none holds, the previous caption stays.
    if (pregnant) {
        SetCaption(v, eCaringBaby);
    } else if (CPantry::FoodUnits <= kWorriedFoodUnits) {
        SetCaption(v, eWorriedFood);
    } else if (FamilyTreeHasChildRoom()) {
        SetCaption(v, eThinking);
    }
    if (pregnant) Sound(v, eSound_Babygurgle2);
    Walk(v, 936, 983 + d, kWalkSpeed);
    Walk(v, 822, 1004 + d, kWalkSpeed);
    v.Plan.AddIdle(3, qevRandom(2) == 0 ? ePose_Stand : ePose_Sit);
    Walk(v, 697, 1008 + d, kWalkSpeed);
    Walk(v, 559, 946 + d, kWalkSpeed);
    v.Plan.AddIdle(3, ePose_Stand);
    Walk(v, 697, 1008 + d, kWalkSpeed);
    if (Chance(50)) v.Plan.AddIdle(3, ePose_Stand);
    Walk(v, 822, 1004 + d, kWalkSpeed);
    Walk(v, 936, 983 + d, kWalkSpeed);
    // Stops are queued only where the gurgle was started.
    if (pregnant) v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

// The one or two rounds are drawn before the place. With the deck expansion the place is always
// the first box; without it, a draw decides between the other two.
void DrinkingRain(CVillager& v) {
    const int repetitions = Plus(1, 2);
    SetCaption(v, eSayDrinkingRain);
    if (CInventory::Has(eItem_RearDeckExpansion)) {
        WalkToBoxIfFree(v, 369, 12, 723, 12, kWalkSpeed);
    } else if (Chance(50)) {
        WalkToBoxIfFree(v, 1857, 66, 1223, 86, kWalkSpeed);
    } else {
        WalkToBoxIfFree(v, 1389, 158, 1554, 76, kWalkSpeed);
    }
    for (int round = 0; round < repetitions; ++round) {
        Twirl(v);
        v.Plan.AddRevel(Secs(1, 4));
        v.Plan.AddPoseWithHead(Secs(1, 2), ePose_Wave1, 7);
        // The longer half is drawn afresh in each round. A round lasts 3 to 8 seconds without it,
        // and it adds 4 to 15 more.
        if (Chance(50)) {
            v.Plan.AddCheer(Secs(1, 4));
            v.Plan.AddPoseWithHead(Secs(1, 5), ePose_Stand, 7);
            Twirl(v);
            v.Plan.AddRevel(Secs(1, 4));
        }
    }
    v.Plan.AddCheer(Secs(4, 2));
    v.Plan.StartStep(v);
}

// Six rounds of four hops make 24 in all. Each of the twelve runs draws its own point, and where
// that is blocked the villager goes on stomping in place.
void StompAnts(CVillager& v) {
    SetCaption(v, eSayStompAnts);
    for (int round = 0; round < 6; ++round) {
        WalkToBoxIfFree(v, 1081, 122, 1289, 58, kRunSpeed);
        v.Plan.AddHop(25);
        v.Plan.AddHop(25);
        v.Plan.AddTwirlCCW(Secs(1, 2));
        v.Plan.AddHop(25);
        WalkToBoxIfFree(v, 1081, 122, 1289, 58, kRunSpeed);
        v.Plan.AddHop(25);
        v.Plan.AddJoyTwirl(2);
    }
    v.Plan.StartStep(v);
}

// Five equal draws, four of them places that are open to everyone. The last one needs the deck and
// is not drawn again without it.
void Chillaxing(CVillager& v) {
    SetCaption(v, eString_BehaviorChillaxing);
    switch (qevRandom(5)) {
        case 0:
            WalkToBoxIfFree(v, 1528, 96, 1610, 92, kSlowSpeed);
            v.Plan.AddIdle(Secs(10, 10), ePose_Sit);
            break;
        case 1:
            WalkToBoxIfFree(v, 1353, 96, 1759, 92, kSlowSpeed);
            v.Plan.AddIdle(Secs(10, 10), ePose_Sit);
            break;
        case 2:
            WalkToBoxIfFree(v, 1769, 52, 1228, 30, kSlowSpeed);
            v.Plan.AddIdle(Secs(10, 10), ePose_Sit);
            break;
        case 3:
            WalkToBoxIfFree(v, 1658, 12, 920, 12, kSlowSpeed);
            Anim(v, Secs(2, 4), "StandStillNW", kSlow);
            break;
        default:
            // The rear deck's corner; without the deck there is nowhere to go.
            if (CInventory::Has(eItem_RearDeckExpansion)) {
                WalkToBoxIfFree(v, 192, 88, 677, 46, kSlowSpeed);
                Anim(v, Secs(8, 10), "StandStillNW", kSlow);
            }
            break;
    }
    // Queued for every case. In the last one without the deck, this is the only step the script
    // adds.
    v.Plan.AddEnergyUp(0);
    v.Plan.StartStep(v);
}

}  // namespace Behavior
