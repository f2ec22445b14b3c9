// Measuring a child's height, the router manual, diapers bought online, first words, and
// children's mischief: the toilet, clothes on the floor, torn books, jumping down stairs.
#include "behaviors/ActivitySlotIds.h"
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSteps.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/mischief/MischiefScripts.h"
#include "core/CInventory.h"
#include "core/eSound.h"
#include "core/eStoreItem.h"
#include "core/strings/eStringsMailMischief.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/eAnimFrame.h"
#include "villagers/ePoseKind.h"
#include "world/CCollisionMap.h"
#include "world/CEnvironment.h"
#include "world/CHouseObjects.h"
#include "world/eHouseZone.h"

namespace Behavior {

using namespace Steps;

namespace {

// Numeric sound ids handed to Sound. kPage1 and kPage2 must stay neighbours, because TearingBook
// draws a page sound with Between(kPage1, kPage2).
constexpr int kDirt = 21;
constexpr int kKidVoice6 = 56;
constexpr int kOhMan = 68;
constexpr int kOhWoman = 81;
constexpr int kSplash = 86;
constexpr int kTearing = 104;
constexpr int kBabyTalk = 247;
constexpr int kCabinet = 265;
constexpr int kPage1 = 266;
constexpr int kPage2 = 267;

// A walk to x of one random cell and y of another, offset; nothing when a zone has no
// free cell (the walk would head for the corner of the world).
void WalkBetweenCells(CVillager& v, int zoneX, int dx, int zoneY, int dy) {
    // Both cells are drawn before either is tested. With cells (800, 1200) and (900, 1500) and
    // offsets 10 and -20, the walk goes to 800 + 10, 1500 - 20, that is (810, 1480); the first y
    // and the second x go unused. When the walk is skipped, the caller's later steps still follow,
    // played from wherever the villager stands.
    const qevPoint p = g_CollisionMap.RandomCellOfZone(zoneX);
    const qevPoint q = g_CollisionMap.RandomCellOfZone(zoneY);
    if ((p.x == 0 && p.y == 0) || (q.x == 0 && q.y == 0)) return;
    Walk(v, p.x + dx, q.y + dy, kWalkSpeed);
}

// Queues one jump with the given animation. The landing value is drawn anew on each call, so jumps
// in a row can differ.
void Jump(CVillager& v, int anim) {
    const int landing = Between(-30, -27);
    v.Plan.AddJump(anim, 25, 1, landing);
}

// The pause at the top of the stairs before the jumps. With hops set, two hops follow, the second
// given twice the value of the first (10, then 20).
void RunUp(CVillager& v, bool hops) {
    v.Plan.AddIdle(1, ePose_Stand);
    v.Plan.AddIdle(1, ePose_PointSE);
    if (hops) {
        v.Plan.AddHop(10);
        v.Plan.AddHop(20);
    }
}

void FourJumps(CVillager& v) {
    for (int i = 0; i < 4; ++i) Jump(v, eAnim_Jump);
}

// Places 0 and 1: two jumps, two dives, or two jumps and a dive.
void JumpsOrDives(CVillager& v) {
    // One draw, each outcome one in three. The default case is the only one that queues three
    // leaps.
    switch (qevRandom(3)) {
        case 0:
            Jump(v, eAnim_Jump);
            Jump(v, eAnim_Jump);
            break;
        case 1:
            Jump(v, eAnim_Dive);
            Jump(v, eAnim_Dive);
            break;
        default:
            Jump(v, eAnim_Jump);
            Jump(v, eAnim_Jump);
            Jump(v, eAnim_Dive);
            break;
    }
}

// One round of splashing in the toilet. PlayingToilet calls it twice in a row when the toilet is
// free, so the walk to the bowl is queued twice as well.
void Splashes(CVillager& v) {
    v.Plan.AddIdle(2, ePose_PointNW);
    v.Plan.AddHouseStateOn(eHouseStateSlot_BathroomDoor);
    Walk(v, 638, 1555, kWalkSpeed);
    v.Plan.AddIdle(1, ePose_Bend);
    Sound(v, kSplash);
    Sound(v, kSplash);
    v.Plan.AddIdle(1, ePose_Bend);
    Sound(v, kSplash);
    // Each call queues grime 2 and mood 1. It runs four times in a round, so one round queues 8
    // grime and 4 mood, and the two rounds of PlayingToilet 16 and 8.
    auto wet = [&v] {
        v.Plan.AddGrimeUp(2);
        v.Plan.AddMoodUp(1);
    };
    wet();
    v.Plan.AddIdle(1, ePose_Stand);
    v.Plan.AddIdle(1, ePose_PointNW);
    Sound(v, kSplash);
    wet();
    v.Plan.AddIdle(1, ePose_Stand);
    v.Plan.AddHouseStateOn(eHouseStateSlot_BathroomDoor);
    v.Plan.AddIdle(1, ePose_PointNW);
    Sound(v, eSound_Giggles);
    Sound(v, kSplash);
    wet();
    v.Plan.AddHop(10);
    Sound(v, kSplash);
    v.Plan.AddHop(10);
    Sound(v, eSound_Giggles);
    v.Plan.AddIdle(1, ePose_PointNW);
    v.Plan.AddIdle(1, ePose_Stand);
    Sound(v, kSplash);
    wet();
    v.Plan.AddIdle(1, ePose_PointNW);
}

// Draws its own duration on every call, so the repeated looks in ReadingManual can differ in
// length.
void ManualLook(CVillager& v) { Anim(v, Seconds(2, 5), "StandNWHeadMove", kSlow); }

}  // namespace

void MeasuringHeight(CVillager& v) {
    SetCaption(v, eString_MeasuringHeight);
    Spot(v, eZone_BathroomSink1, kWalkSpeed);
    Sound(v, eSound_DrawerClose);
    v.Plan.AddWork(2);
    // The prop is taken up after the work at the sink, carried to the second place and cleared
    // there before the arm goes up.
    v.Plan.AddSetProp(57);
    WalkBox(v, 926, 937, 1428, 1439, kWalkSpeed);
    v.Plan.AddWork(2);
    v.Plan.AddClearProp();
    Anim(v, 3, "HandUpSouth");
    v.Plan.AddIdle(Seconds(2, 4), ePose_PointNE);
    v.Plan.AddIdle(Seconds(2, 5), ePose_Walk);
    // An even split: draws 50 to 99 give the sigh, 0 to 49 the happy sound and hops. Both ways
    // meet again at the still pose below.
    if (qevRandom(100) >= 50) {
        Sound(v, kKidVoice6);
        Anim(v, 3, "Sigh");
    } else {
        Sound(v, eSound_Ohkid9);
        Hops(v, 2, 4);
    }
    Anim(v, 2, "StandStillNW");
    v.Plan.StartStep(v);
}

void ReadingManual(CVillager& v) {
    SetCaption(v, eString_ReadingManual);
    Spot(v, eZone_Papers1, kWalkSpeed);
    v.Plan.AddIdle(Seconds(1, 2), ePose_PointNW);
    ManualLook(v);
    Sound(v, kPage1);
    Anim(v, Seconds(2, 5), "StandStillNW", kSlow);
    Sound(v, kPage2);
    ManualLook(v);
    Sound(v, kPage2);
    v.Plan.AddIdle(Seconds(1, 2), ePose_PointNW);
    // Two outbursts in the middle of the reading, each a voice chosen by sex followed by a hop;
    // then the page turning goes on.
    for (int i = 0; i < 2; ++i) {
        Sound(v, IsFemale(v) ? kOhWoman : kOhMan);
        v.Plan.AddHop(25);
    }
    Sound(v, kPage1);
    ManualLook(v);
    Sound(v, kPage2);
    ManualLook(v);
    Sound(v, kPage2);
    ManualLook(v);
    Sound(v, eSound_Mumble);
    Anim(v, Seconds(2, 5), "Sigh", kSlow);
    v.Plan.AddIdle(Seconds(2, 5), ePose_Choosing);
    Sound(v, kPage1);
    ManualLook(v);
    Sound(v, kPage2);
    ManualLook(v);
    Sound(v, kPage2);
    ManualLook(v);
    v.Plan.StartStep(v);
}

void BuyingDiapers(CVillager& v) {
    SetCaption(v, eString_BuyingDiapers);
    // The slots are only read here; the computer is claimed when the plan gets there, and
    // kept after the plan has run out.
    const FamilyComputer* c = ChooseComputer(v);
    // No computer to be had: a walk, a shake of the head, and the same happiness step as after a
    // purchase. The return matters, because everything below reads through c.
    if (!c) {
        WalkBetweenCells(v, 75, 10, 61, -20);
        v.Plan.AddIdle(2, ePose_PointNW);
        v.Plan.AddPoseShakeHead(2, ePose_Stand);
        v.Plan.AddHappinessUp(3);
        v.Plan.StartStep(v);
        return;
    }
    v.Plan.AddClaimSlot(c->slot);
    Spot(v, c->zone, kWalkSpeed);
    // The pose, zone, screen and slot all come from the chosen record, so the same steps serve
    // whichever computer was picked.
    v.Plan.AddIdle(Seconds(2, 3), c->armUp);
    v.Plan.AddHouseStateOn(c->screen);
    Sound(v, eSound_Typing1);
    v.Plan.AddIdle(Seconds(2, 3), c->armUp);
    Sound(v, eSound_Typing1);
    v.Plan.AddIdle(Seconds(4, 7), c->armUp);
    // The pointer is compared with the first entry of kComputers, so ChooseComputer has to return
    // a pointer into that table and not to a copy. Each computer has its own zones and offsets for
    // the walk away.
    if (c == &kComputers[0])
        WalkBetweenCells(v, 61, -10, 61, 60);
    else
        WalkBetweenCells(v, 62, 10, 61, 40);
    v.Plan.AddHappinessUp(3);
    v.Plan.StartStep(v);
}

void TeachingFirstWords(CVillager& v) {
    SetCaption(v, eString_TeachingFirstWords);
    // Every walk is slow, the baby in arms.
    auto box = [&v](int x1, int x2, int y1, int y2) { WalkBox(v, x1, x2, y1, y2, kSlowSpeed); };
    v.Plan.AddIdle(2, ePose_Choosing);
    // Kept in a variable because paired cases share their code and look at it again: 0 and 1 use
    // the same box with another pose, 2 and 3 the same sitting with another box.
    const int choice = qevRandom(5);
    switch (choice) {
        case 0:
        case 1: {
            const int pose = choice == 0 ? ePose_PointNW : ePose_PointNE;
            box(1396, 1587, 1559, 1620);
            v.Plan.AddIdle(4, pose);
            Sound(v, kBabyTalk);
            v.Plan.AddIdle(4, pose);
            break;
        }
        case 2:
        case 3:
            if (choice == 2)
                box(1530, 1599, 1642, 1693);
            else
                box(1579, 1648, 1614, 1665);
            // Two separate draws, so the sitting before the baby's sound and the sitting after it
            // have their own lengths.
            Anim(v, Seconds(2, 5), "Sit In Chair NE", kSlow);
            Sound(v, kBabyTalk);
            Anim(v, Seconds(4, 7), "Sit In Chair NE", kSlow);
            break;
        // Choice 4 is a tour of four stops with a pause at each; the baby is heard at the second
        // and the fourth.
        default:
            box(1350, 1409, 1830, 1879);
            v.Plan.AddIdle(4, ePose_PointNW);
            box(1203, 1262, 1871, 1920);
            Sound(v, kBabyTalk);
            v.Plan.AddIdle(4, ePose_PointNW);
            box(938, 997, 1863, 1912);
            v.Plan.AddIdle(4, ePose_PointNW);
            box(838, 897, 1844, 1893);
            Sound(v, kBabyTalk);
            v.Plan.AddIdle(4, ePose_PointNW);
            break;
    }
    // An extra stop added to any of the five choices half of the time. The energy and mood steps
    // below are the same with or without it.
    if (Chance(50)) {
        Sound(v, kBabyTalk);
        box(1770, 1849, 1591, 1656);
        v.Plan.AddIdle(4, ePose_PointNE);
        Sound(v, kBabyTalk);
        v.Plan.AddIdle(4, ePose_PointNE);
    }
    v.Plan.AddIdle(4, ePose_Choosing);
    v.Plan.AddEnergyUp(5);
    v.Plan.AddMoodUp(7);
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

void PlayingToilet(CVillager& v) {
    SetCaption(v, eString_PlayingToilet);
    Spot(v, eZone_Toilet, kWalkSpeed);
    // A reference into the shared game state, so the assignment further down claims the toilet for
    // everyone at once, while the plan is still being built and before the child has walked there.
    int32_t& toilet = theGameState::GetInstance()->ActivitySlots[eActivitySlot_Toilet];
    // Someone holds the toilet: the child only giggles and hops nearby, and the slot is left as it
    // is.
    if (toilet != kActivitySlotFree) {
        v.Plan.AddIdle(1, ePose_PointNW);
        Sound(v, eSound_Giggles);
        for (int i = 0; i < 3; ++i) v.Plan.AddHop(Between(5, 14));
        Sound(v, eSound_Giggles);
        v.Plan.AddIdle(1, ePose_PointNW);
        for (int i = 0; i < 2; ++i) v.Plan.AddHop(Between(5, 14));
        v.Plan.AddIdle(1, ePose_PointNW);
    } else {
        toilet = v.SlotIndex;
        Splashes(v);
        Splashes(v);
    }
    // Queued as a step, not done here, so that the slot claimed above stays taken until the
    // splashing has played out.
    v.Plan.AddReleaseSlots();
    v.Plan.AddEnergyDown(5);
    v.Plan.StartStep(v);
}

void ThrowingClothes(CVillager& v) {
    SetCaption(v, eString_ThrowingClothes);
    CObjectSpot wardrobe;
    const qevPoint feet = v.GetFeetPosition();
    // The search starts from the villager's feet and fills in wardrobe only when it succeeds. If
    // it fails, the walk and the throwing are left out, but the energy and grime steps at the end
    // are still queued.
    if (CHouseObjects::FindObjectForAction(eZone_Wardrobe, feet.x, feet.y, wardrobe, true, 0)) {
        // The pose follows the way the wardrobe found is turned: any direction but 0 gives
        // PointNW, 0 gives PointNE.
        const int pose = wardrobe.Direction != 0 ? ePose_PointNW : ePose_PointNE;
        Walk(v, wardrobe.X, wardrobe.Y, kWalkSpeed);
        Sound(v, kCabinet);
        v.Plan.AddWork(2);
        v.Plan.AddSetProp(1);
        Sound(v, kCabinet);
        // Three garments: each round takes the prop up, drops litter and clears the prop, so three
        // pieces of litter are queued in all.
        for (int i = 0; i < 3; ++i) {
            Sound(v, kCabinet);
            v.Plan.AddWork(1);
            v.Plan.AddSetProp(1);
            v.Plan.AddIdle(Seconds(1, 2), pose);
            v.Plan.AddDropLitter();
            v.Plan.AddClearProp();
        }
    }
    v.Plan.AddClearProp();
    v.Plan.AddEnergyDown(5);
    v.Plan.AddGrimeUp(2);
    v.Plan.StartStep(v);
}

void TearingBook(CVillager& v) {
    SetCaption(v, eString_TearingBook);
    switch (qevRandom(3)) {
        case 0: Spot(v, eZone_RecipeShelf, kWalkSpeed); break;
        case 1: Spot(v, eZone_Papers1, kWalkSpeed); break;
        // The shelf is looked up from the villager's feet. If none is found no walk is queued, and
        // the book is torn on the spot.
        default: {
            CObjectSpot shelf;
            const qevPoint feet = v.GetFeetPosition();
            if (CHouseObjects::FindObjectForAction(eZone_Magazines, feet.x, feet.y, shelf, true, 0))
                Walk(v, shelf.X, shelf.Y, kWalkSpeed);
            break;
        }
    }
    v.Plan.AddWork(Seconds(2, 4));
    v.Plan.AddSetProp(49);
    // Each round draws two work times and a page sound of its own, and ends with a tearing sound.
    for (int i = 0; i < 3; ++i) {
        v.Plan.AddWork(Seconds(2, 4));
        Sound(v, Between(kPage1, kPage2));
        v.Plan.AddWork(Seconds(2, 4));
        Sound(v, kTearing);
    }
    v.Plan.AddWork(Seconds(2, 4));
    Sound(v, eSound_Giggles);
    v.Plan.AddClearProp();
    v.Plan.AddEnergyDown(5);
    v.Plan.AddGrimeUp(2);
    v.Plan.StartStep(v);
}

// Picks one of six places, queues the walk, run-up and leaps for it, then a landing shared by all.
// The boxes are the tops of particular stairs, so they have to move with the house map.
void JumpingStairs(CVillager& v) {
    SetCaption(v, eString_JumpingStairs);
    switch (qevRandom(6)) {
        case 0:
            WalkBox(v, 1531, 1542, 1645, 1656, kWalkSpeed);
            RunUp(v, true);
            JumpsOrDives(v);
            break;
        case 1:
            WalkBox(v, 1612, 1623, 1599, 1610, kWalkSpeed);
            RunUp(v, true);
            JumpsOrDives(v);
            break;
        // This place has no hops in its run-up, and always two leaps of one kind: jumps or dives,
        // evenly split.
        case 2:
            WalkBox(v, 1766, 1777, 1216, 1227, kWalkSpeed);
            RunUp(v, false);
            if (qevRandom(2) == 0) {
                Jump(v, eAnim_Jump);
                Jump(v, eAnim_Jump);
            } else {
                Jump(v, eAnim_Dive);
                Jump(v, eAnim_Dive);
            }
            break;
        case 3:
            WalkBox(v, 908, 919, 1274, 1285, kWalkSpeed);
            RunUp(v, true);
            FourJumps(v);
            break;
        case 4:
            WalkBox(v, 1036, 1047, 787, 798, kWalkSpeed);
            RunUp(v, true);
            FourJumps(v);
            break;
        // This place needs the room to be owned. Without it no walk and no jump are queued and no
        // other place is drawn; the plan goes straight to the closing steps.
        default:
            if (CInventory::Has(eItem_LargeNorthRoom)) {
                WalkBox(v, 618, 629, 1025, 1036, kWalkSpeed);
                RunUp(v, true);
                FourJumps(v);
            }
            break;
    }
    // The closing steps run for every place: a sound, then either the scared sitting or a short
    // stand, then a giggle and the changes to energy and grime.
    Sound(v, kDirt);
    if (Chance(50))
        Anim(v, Seconds(2, 5), "ScaredSitting", kSlow);
    else
        v.Plan.AddIdle(2, ePose_Stand);
    Sound(v, eSound_ChildGiggle2);
    v.Plan.AddEnergyDown(8);
    v.Plan.AddGrimeUp(2);
    v.Plan.StartStep(v);
}

}  // namespace Behavior
