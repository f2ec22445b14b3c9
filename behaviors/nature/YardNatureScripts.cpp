// Exploring the yard, calling the birds, calling the children to the table, the stars and
// the sounds of nature.
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSteps.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/nature/NatureScripts.h"
#include "behaviors/nature/NatureSupport.h"
#include "core/eSound.h"
#include "core/strings/eStringsNatureEmergencies.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/eBehavior.h"
#include "villagers/ePoseKind.h"
#include "world/CEnvironment.h"
#include "world/eHouseZone.h"

namespace Behavior {

using namespace Steps;
using namespace Nature;

namespace {

constexpr int kBush = 11;       // eSound_Bush3
constexpr int kCrickets = 171;  // eSound_Crickets
constexpr int kBirdCall = 6;    // eSound_Bird3

// Fixes the speed and keeps WalkBox's argument order: both x bounds, then both y bounds.
void Box(CVillager& v, int x1, int x2, int y1, int y2) { WalkBox(v, x1, x2, y1, y2, kWalkSpeed); }
void NE(CVillager& v) { Anim(v, 2, "StandNEHeadMove"); }
void NW(CVillager& v) { Anim(v, 2, "StandNWHeadMove"); }
// Always north-east first. Scripts that want a sound between the two looks, or just one of them,
// call NE and NW directly.
void Look(CVillager& v) {
    NE(v);
    NW(v);
}
void Listen(CVillager& v) { Anim(v, 3, "HeadUpEyeCloseNW"); }
void ListenE(CVillager& v) { Anim(v, 3, "HeadUpEyeCloseNE"); }
void MaybeBend(CVillager& v) {
    // The chance is drawn while the plan is being built, so the plan either contains the bend or
    // has no step for it at all.
    if (Chance(50)) v.Plan.AddBend(2, 0);
}
// The crickets, one of the seven bird calls, or the seventh bird.
void NatureSound(CVillager& v) {
    // The kind is drawn before the call, so the chances are uneven: the crickets and sound 10 get
    // one in three each, while each of the ids 2 to 8 gets one in twenty-one.
    switch (qevRandom(3)) {
        case 0: Sound(v, kCrickets); break;
        case 1: Sound(v, Between(2, 8)); break;
        default: Sound(v, 10); break;
    }
}

}  // namespace

void Exploring(CVillager& v) {
    SetCaption(v, eString_Exploring);
    // One route is drawn per run. The effects after the switch are shared, so a new route needs
    // only its walks, looks and sounds, and a break.
    switch (qevRandom(4)) {
        case 0:  // the north-west yard
            Box(v, 142, 153, 390, 401);
            NE(v);
            Sound(v, kBush);
            NW(v);
            Box(v, 158, 169, 328, 339);
            NE(v);
            Sound(v, kBush);
            NW(v);
            Sound(v, kBush);
            MaybeBend(v);
            Box(v, 214, 225, 163, 174);
            Look(v);
            // The same box is used twice, with the bush and a possible bend between the visits and
            // the look round only after the second.
            Box(v, 346, 399, 116, 159);
            Sound(v, kBush);
            MaybeBend(v);
            Box(v, 346, 399, 116, 159);
            Look(v);
            break;
        case 1:  // the north-east corner, one box walked to five times
            Box(v, 1532, 1619, 96, 163);
            Look(v);
            Box(v, 1532, 1619, 96, 163);
            Look(v);
            Box(v, 1532, 1619, 96, 163);
            // The third visit has no look round, only the possible bend; the other four each have
            // one.
            MaybeBend(v);
            Box(v, 1532, 1619, 96, 163);
            Look(v);
            Sound(v, kBush);
            MaybeBend(v);
            Box(v, 1532, 1619, 96, 163);
            Look(v);
            break;
        case 2:  // the south-west yard
            Box(v, 113, 124, 1835, 1846);
            NW(v);
            Sound(v, kBush);
            // On this route both bends are certain, unlike the MaybeBend calls of the first two.
            v.Plan.AddBend(2, 0);
            Box(v, 80, 91, 1780, 1791);
            NW(v);
            Box(v, 85, 96, 1712, 1723);
            Sound(v, kBush);
            v.Plan.AddBend(2, 0);
            NW(v);
            Box(v, 108, 119, 1679, 1690);
            v.Plan.AddIdle(Seconds(1, 2), ePose_PointNE);
            break;
        default:  // the north-east edge, one box walked to three times
            Box(v, 1842, 1879, 151, 198);
            NE(v);
            Sound(v, kBush);
            // A short stand closes each of the three visits, so the child pauses before walking
            // again.
            v.Plan.AddPose(Seconds(1, 2), ePose_Stand, 0, 0);
            Box(v, 1842, 1879, 151, 198);
            Sound(v, kBush);
            NE(v);
            v.Plan.AddPose(Seconds(1, 2), ePose_Stand, 0, 0);
            Box(v, 1842, 1879, 151, 198);
            NE(v);
            v.Plan.AddPose(Seconds(1, 2), ePose_Stand, 0, 0);
            break;
    }
    // Queued after the route, so these steps come last in the plan whichever way was drawn.
    v.Plan.AddGrimeUp(Between(3, 6));
    v.Plan.AddEnergyDown(2);
    v.Plan.AddMoodUp(Between(2, 5));
    v.Plan.StartStep(v);
}

void CallingBirds(CVillager& v) {
    SetCaption(v, eString_CallingBirds);
    Box(v, 451, 522, 214, 267);
    for (int i = 0; i < 2; ++i) {
        Anim(v, 4, "HeadUpOpenEW");
        Sound(v, kBirdCall);
    }
    // The same pose held twice as long and with no call after it, before moving on. The second
    // place leaves this out and has just the two calls.
    Anim(v, 8, "HeadUpOpenEW");
    v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    Box(v, 630, 761, 138, 199);
    for (int i = 0; i < 2; ++i) {
        Anim(v, 4, "HeadUpOpenEW");
        Sound(v, kBirdCall);
    }
    v.Plan.AddMoodUp(Between(3, 5));
    v.Plan.StartStep(v);
}

void CallingChildrenEat(CVillager& v) {
    SetCaption(v, eString_CallingChildrenEat);
    Spot(v, eZone_DiningTable, kWalkSpeed);
    v.Plan.AddIdle(Seconds(1, 2), ePose_PointNE);
    // Switched on before the children are called, so the meal is already out when they are sent to
    // sit down. This script does not switch it off again.
    v.Plan.AddHouseStateOn(eHouseStateSlot_MealServed);
    Box(v, 1250, 1261, 1432, 1443);
    v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    Sound(v, eSound_Mumble);
    // Placed between the two mumbles: the children are sent off after the first call, while the
    // caller stays and calls once more.
    v.Plan.AddChildrenDo(eBehavior_SittingDownToMeal);
    v.Plan.AddIdle(Seconds(1, 2), ePose_PointNW);
    v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    Sound(v, eSound_Mumble);
    v.Plan.AddIdle(Seconds(2, 6), ePose_Choosing);
    v.Plan.AddMoodUp(2);
    v.Plan.StartStep(v);
}

void AdmiringStars(CVillager& v) {
    // Caption, place and pose are three separate draws, so the falling star caption can go with
    // either spot and with sitting or lying.
    SetCaption(v, qevRandom(2) == 0 ? eString_LookFallingStar : eString_AdmiringStars);
    if (qevRandom(2) == 0)
        Box(v, 1538, 1589, 1646, 1687);
    else
        Box(v, 1759, 1810, 1622, 1663);
    if (qevRandom(2) == 0) {
        // Sitting lasts 32 seconds in two halves, one facing each way; lying lasts 18.
        Anim(v, 16, "SitHeadUpEyeOpenE");
        Anim(v, 16, "SitHeadUpEyeOpenW");
    } else {
        // This name is spelled with a space, unlike the two above; the animation is asked for by
        // name, so keep the string exactly.
        Anim(v, 18, "Lie SW");
    }
    v.Plan.AddMoodUp(Between(1, 5));
    v.Plan.StartStep(v);
}

void EnjoyNatureSounds(CVillager& v) {
    SetCaption(v, eString_EnjoyNatureSounds);
    // Each route has three stops, and a sound is queued only at the first. The middle two routes
    // always use the crickets, while the others let NatureSound choose.
    switch (qevRandom(4)) {
        case 0:
            Box(v, 204, 215, 656, 667);
            NatureSound(v);
            Listen(v);
            Box(v, 252, 263, 199, 227);
            Listen(v);
            Box(v, 1085, 1096, 145, 173);
            Listen(v);
            break;
        case 1:
            Box(v, 1369, 1380, 1855, 1868);
            Sound(v, kCrickets);
            Listen(v);
            Box(v, 863, 874, 1874, 1891);
            Listen(v);
            Box(v, 157, 168, 1820, 1837);
            Listen(v);
            break;
        case 2:
            Box(v, 415, 426, 1504, 1521);
            Sound(v, kCrickets);
            Listen(v);
            Box(v, 176, 187, 1614, 1633);
            Listen(v);
            Box(v, 132, 153, 1334, 1355);
            Listen(v);
            break;
        default:
            Box(v, 957, 1036, 179, 208);
            NatureSound(v);
            Listen(v);
            ListenE(v);
            Box(v, 160, 239, 166, 195);
            ListenE(v);
            Listen(v);
            // The same box again, now listening in the opposite order to the visit before.
            Box(v, 160, 239, 166, 195);
            Listen(v);
            ListenE(v);
            break;
    }
    v.Plan.AddMoodUp(Between(2, 6));
    v.Plan.StartStep(v);
}

}  // namespace Behavior
