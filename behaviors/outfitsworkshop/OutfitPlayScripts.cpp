// Showing off new clothes, the playhouse, the children's sofa, the scale, the treadmill
// and a workout in the yard.
#include "behaviors/ActivitySlotIds.h"
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/outfitsworkshop/OutfitsWorkshopSupport.h"
#include "core/eSound.h"
#include "core/strings/eStringsOutfitsWorkshop.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"
#include "world/CCollisionMap.h"
#include "world/CHouseObjects.h"
#include "world/eHouseZone.h"

namespace Behavior {

using namespace OutfitsWorkshop;

namespace {

// The four points of the one piece of playground furniture.
constexpr int kPlayhouseA = 94;
// Playhouse can't do without point A; B, C and E are each optional and skipped when not found.
constexpr int kPlayhouseB = 95;
constexpr int kPlayhouseC = 97;
constexpr int kPlayhouseE = 88;
constexpr int kKidsSofaZone = 82;
constexpr int kKidsSofaSlot = 47;

bool Found(const CObjectSpot& spot) { return spot.Zone != 0; }
// The three rising hops that end each playhouse round.
void RisingHops(CVillager& v) {
    v.Plan.AddHop(10);
    v.Plan.AddHop(15);
    v.Plan.AddHop(20);
}

}  // namespace

// Queues one long routine around point A: rounds of dancing or twirling that end in hops, then a
// hidden spell inside, a jump to point C and a last run of hops. Without point A it returns before
// any step is queued.
void Playhouse(CVillager& v) {
    SetCaption(v, eString_BehaviorPlayhouse);
    CObjectSpot a, b, c, e;
    FindNearest(v, kPlayhouseA, a);
    FindNearest(v, kPlayhouseB, b);
    FindNearest(v, kPlayhouseC, c);
    FindNearest(v, kPlayhouseE, e);
    if (!Found(a)) return;
    // Taken from A alone and used for every pointing pose in the routine: a mirrored playhouse
    // turns NE into NW and SW into SE.
    const bool mirrored = Mirrored(a);
    // A footprint without one of the other points would send the child to the corner of
    // the world: those walks and the teleport are left out.
    auto walkB = [&] {
        if (Found(b)) Walk(v, b);
    };
    auto walkE = [&] {
        if (Found(e)) Walk(v, e);
    };

    Walk(v, a);
    if (Chance(50))
        v.Plan.AddDance(Seconds(3, 6));
    else
        v.Plan.AddJoyTwirl(Seconds(3, 5));
    RisingHops(v);

    walkB();
    v.Plan.AddJoyTwirl(Seconds(3, 5));
    RisingHops(v);

    Walk(v, a);
    walkE();
    v.Plan.AddIdle(Seconds(2, 4), mirrored ? ePose_PointNW : ePose_PointNE);
    v.Plan.AddJoyTwirl(Seconds(3, 5));
    RisingHops(v);

    // Inside, out of sight.
    Walk(v, a);
    v.Plan.AddIdle(Seconds(2, 4), mirrored ? ePose_PointSE : ePose_PointSW);
    // Relative to A, so it moves with the furniture: with A at (1000, 800) the child goes to (942,
    // 765).
    Walk(v, a.X - 58, a.Y - 35);
    Bend(v, 1);
    Sound(v, eSound_ChildrenGiggle3);
    v.Plan.AddStand(Seconds(3, 5));
    Walk(v, a);

    const int look = mirrored ? ePose_PointNE : ePose_PointNW;
    v.Plan.AddIdle(Seconds(1, 2), look);
    v.Plan.AddWork(2);
    v.Plan.AddIdle(Seconds(1, 2), look);

    v.Plan.AddJoyTwirl(Seconds(3, 5));
    RisingHops(v);
    Bend(v, 2);
    walkB();
    Bend(v, 2);
    Sound(v, eSound_ChildGiggle1);
    v.Plan.AddStand(Seconds(1, 3));
    // Moves the child without a walk, to a point 10 less in x and 38 less in y than C: C at (1200,
    // 900) gives (1190, 862). When C is missing, the two bends below play where the child already
    // stands.
    if (Found(c)) v.Plan.AddTeleport(c.X - 10, c.Y - 38);
    Bend(v, 2);
    Bend(v, 2);
    Sound(v, eSound_Ohkid4);
    walkE();
    v.Plan.AddHop(8);
    v.Plan.AddHop(12);
    v.Plan.AddHop(17);
    v.Plan.AddTwirlCW(2);
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

void CheckingNewOutfit(CVillager& v) {
    SetCaption(v, eString_CheckingNewOutfit);
    Anim(v, 2, "ShowingOffDress", 0.0f);
    const bool female = IsFemale(v);
    // One of three voice reactions, each as likely. Between takes the first and last id of a
    // range, so the sound enumerators named in a pair have to stay in order and next to each
    // other.
    switch (qevRandom(3)) {
        case 0: Sound(v, Between(eSound_Ohwoman5, eSound_Ohwoman5 + 1)); break;
        case 1:
            if (female)
                Sound(v, Between(eSound_FemaleYay1, eSound_FemaleYay2));
            else
                Sound(v, Between(eSound_MaleYay1, eSound_MaleYay2));
            break;
        default:
            if (female)
                Sound(v, Between(eSound_HmmFemale2, eSound_HmmFemale3));
            else
                Sound(v, Between(eSound_HmmMale3, eSound_HmmMale4));
            break;
    }
    Anim(v, Seconds(2, 3), "ShowingOffDress", 0.0f);
    switch (qevRandom(3)) {
        case 0: Anim(v, Seconds(4, 7), "Dance2", 0.0f); break;
        case 1: Anim(v, Seconds(4, 7), "Cheer", 0.0f); break;
        default: Anim(v, Seconds(4, 7), "Dance", 0.0f); break;
    }
    v.Plan.StartStep(v);
}

void SitKidsSofa(CVillager& v) {
    SetCaption(v, eString_BehaviorSitKidsSofa);
    const qevPoint front = g_CollisionMap.RandomCellOfZone(kKidsSofaZone);
    // Without a sofa there is nothing to sit in: no walk to the corner, no claim.
    if (front.x == 0 && front.y == 0) return;
    // Queued before the slot is looked at, so the child walks up to the sofa whether or not there
    // is room.
    Walk(v, front.x, front.y + 20);
    int32_t& slot = theGameState::GetInstance()->ActivitySlots[kKidsSofaSlot];
    // Read while the plan is being built, not on arrival. A taken sofa gives a short scene of head
    // shaking and cheering with no claim, and therefore no release step.
    if (slot != kActivitySlotFree) {
        v.Plan.AddPoseShakeHead(2, ePose_Stand);
        v.Plan.AddCheer(2);
        v.Plan.AddPoseShakeHead(2, ePose_Stand);
        v.Plan.StartStep(v);
        return;
    }
    // Claimed at once by a direct write, before the walk has even begun, so another child who
    // plans this meanwhile finds it taken. The release queued after the sitting gives it back.
    slot = v.SlotIndex;
    Spot(v, kKidsSofaZone);
    Bend(v, 1);
    v.Plan.AddIdle(10, ePose_Sit);
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

void CheckWeight(CVillager& v) {
    CObjectSpot scale;
    if (!FindNearest(v, eZone_Scale, scale)) return;
    SetCaption(v, eString_BehaviorCheckWeight);
    Walk(v, scale);
    Anim(v, 3, "StandStillNW", 0.0f);
    const bool female = IsFemale(v);
    // Draws 0 to 4, so each outcome, including no reaction, has a one in five chance.
    switch (qevRandom(5)) {
        case 0:
            if (female)
                Sound(v, Between(eSound_Ohwoman5, eSound_Ohwoman_Last));
            else
                Sound(v, Between(eSound_Ohman5, eSound_Ohman9));
            Anim(v, 3, "StandStillNW", 0.0f);
            break;
        case 1: Voice(v, eSound_HmmFemale2, eSound_HmmMale1); break;
        case 2:
            Voice(v, eSound_FemalePain1, eSound_MalePain1);
            Anim(v, 3, "Sigh", 0.0f);
            break;
        case 3:
            Voice(v, eSound_FemaleYay1, eSound_MaleYay1);
            Anim(v, 3, "Dance", 0.0f);
            break;
        default: break;  // no reaction
    }
    Anim(v, 1, "StandStillNW", 0.0f);
    v.Plan.StartStep(v);
}

void WalkTreadmill(CVillager& v) {
    CObjectSpot treadmill;
    if (!FindNearest(v, eZone_Treadmill, treadmill)) return;
    SetCaption(v, eString_BehaviorWalkTreadmill);
    // Spot does the walking by zone; the treadmill found above only shows that there is one and
    // which way it is turned.
    Spot(v, eZone_Treadmill);
    const bool mirrored = Mirrored(treadmill);
    const char* face = mirrored ? "FaceEast" : "FaceWest";
    const int point = mirrored ? ePose_PointNE : ePose_PointNW;
    Anim(v, 1, face, 0.0f);
    for (int i = 0; i < 2; ++i) {
        Sound(v, eSound_ButtonKeypress);
        v.Plan.AddIdle(1, point);
        Anim(v, 1, face, 0.0f);
    }
    Sound(v, eSound_ButtonKeypress);
    v.Plan.AddIdle(1, point);
    Anim(v, Seconds(20, 49), mirrored ? "MoonwalkNE" : "MoonwalkNW", 0.4f);
    // Queued after the exercise, so grime and mood change only once the plan gets this far.
    v.Plan.AddGrimeUp(8);
    v.Plan.AddMoodUp(4);
    v.Plan.StartStep(v);
}

void WorkingOut(CVillager& v) {
    SetCaption(v, eString_WorkingOut);
    switch (qevRandom(4)) {
        // Each box is 12 by 12 points, given as low and high x, then low and high y: here 1885 to
        // 1896 and 1237 to 1248.
        case 0: WalkBox(v, 1885, 1896, 1237, 1248); break;
        case 1: WalkBox(v, 1840, 1851, 1588, 1599); break;
        case 2: WalkBox(v, 1386, 1397, 1803, 1814); break;
        default: WalkBox(v, 1815, 1826, 701, 712); break;
    }
    // Two rounds of 10 seconds dancing and 20 seconds bending, 60 seconds in all.
    for (int i = 0; i < 2; ++i) {
        v.Plan.AddDance(10);
        Bend(v, 20);
    }
    v.Plan.AddEnergyDown(4);
    v.Plan.AddGrimeUp(5);
    v.Plan.StartStep(v);
}

}  // namespace Behavior
