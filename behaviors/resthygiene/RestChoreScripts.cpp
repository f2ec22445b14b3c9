// Quiet moments, family worries and small household chores.
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/ScriptSteps.h"
#include "core/CInventory.h"
#include "core/eSound.h"
#include "core/eStoreItem.h"
#include "core/strings/eStringsRestHygiene.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/eBehavior.h"
#include "villagers/ePoseKind.h"
#include "world/CHouseObjects.h"
#include "world/eHouseZone.h"

namespace Behavior {

using namespace Steps;

namespace {

// Lying down on a free seat for a while; the caption only once a seat is found.
void RestOnSeat(CVillager& v, int caption, int sleepFrom, int sleepTo, bool nap) {
    // The search fills this in, and it is read even when the search fails: its Zone then tells
    // taken seats from no seats at all.
    CObjectSpot seat;
    if (CHouseObjects::FindObjectForVillager(eZone_Seat, v.SlotIndex, seat, true, 0, false)) {
        SetCaption(v, caption);
        Walk(v, seat.X, seat.Y, kWalkSpeed);
        // The seat's direction picks pose and animation together. Direction 0 or 2 gives ePose_Lie
        // with SleepNW, another value such as 1 gives ePose_LieSW with SleepNE. Change them as a
        // pair, or the villager turns round on falling asleep.
        const bool northWest = seat.Direction == 0 || seat.Direction == 2;
        v.Plan.AddIdle(Seconds(5, 9), northWest ? ePose_Lie : ePose_LieSW);
        Anim(v, Seconds(sleepFrom, sleepTo), northWest ? "SleepNW" : "SleepNE");
        if (nap) {
            // A nap restores energy by a drawn amount from 7 to 11; daydreaming lifts the mood by
            // a fixed 3 instead. Both add 2 grime.
            v.Plan.AddEnergyUp(Between(7, 11));
        } else {
            v.Plan.AddMoodUp(3);
        }
        v.Plan.AddGrimeUp(2);
        v.Plan.StartStep(v);
        return;
    }
    if (seat.Zone == eZone_Seat) {
        // Every seat is taken: stand among them shaking the head.
        Spot(v, eZone_Seat, kWalkSpeed);
        v.Plan.AddPoseShakeHead(4, ePose_Stand);
        v.Plan.StartStep(v);
        return;
    }
    // No seat to speak of: the plan is emptied and the caption left alone, as it is set only once
    // a seat is found.
    v.Plan.Clear(v, false);
    v.Plan.StartStep(v);
}

// The walk of the bedtime call: the box by the bedrooms of the expansions.
void WalkToBedrooms(CVillager& v) { WalkBox(v, 889, 900, 1257, 1268, kWalkSpeed); }

// The yard corner where the dead are remembered.
void WalkToMemorial(CVillager& v) { WalkBox(v, 1486, 1497, 1713, 1724, kWalkSpeed); }

}  // namespace

// The two rests share all their steps and differ in caption, length of sleep and reward.
void TakingNap(CVillager& v) { RestOnSeat(v, eString_TakingNap, 100, 159, true); }

// Shorter than the nap, with bounds of 60 and 119 against 100 and 159, and with the mood as its
// reward.
void Daydreaming(CVillager& v) { RestOnSeat(v, eString_Daydreaming, 60, 119, false); }

// The villager walks first, calls, and stays a while after the second mumble. Which rooms the
// house has decides the walk.
void CallingChildrenBedtime(CVillager& v) {
    SetCaption(v, eString_CallingChildrenBedtime);
    // Large North Room, Small Central Room, West Room Renovation, Large Central Room, Bedroom 1.
    static const int kExpansions[] = {eItem_LargeNorthRoom, eItem_SmallCentralRoom, eItem_WestRoomRenovation,
                                      eItem_LargeCentralRoom, eItem_Bedroom1};
    for (int item : kExpansions)
        if (CInventory::Has(item)) WalkToBedrooms(v);
    // This is the last walk queued, so it settles where the call is made: by the bedrooms with
    // Bedroom 2, at the other box without it.
    if (CInventory::Has(eItem_Bedroom2))
        WalkToBedrooms(v);
    else
        WalkBox(v, 1206, 1217, 1512, 1523, kWalkSpeed);
    v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    Sound(v, eSound_Mumble);
    // Queued behind the walk and the first mumble, so the children are sent to bed when the call
    // is heard and not when this script is set up.
    v.Plan.AddChildrenDo(eBehavior_GettingSomeSleepAnyBed);
    v.Plan.AddIdle(Seconds(1, 2), ePose_PointNW);
    v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    Sound(v, eSound_Mumble);
    v.Plan.AddIdle(Seconds(2, 6), ePose_Choosing);
    v.Plan.StartStep(v);
}

// Built like the bedtime call, but with a single walk, to one box or another depending on the
// second bathroom, and 2 happiness at the end.
void ChildrenBrushTeeth(CVillager& v) {
    SetCaption(v, eString_ChildrenBrushTeeth);
    if (CInventory::Has(eItem_SecondBathroom))
        WalkBox(v, 980, 991, 530, 541, kWalkSpeed);
    else
        WalkBox(v, 1035, 1046, 1419, 1430, kWalkSpeed);
    v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    Sound(v, eSound_Mumble);
    v.Plan.AddChildrenDo(eBehavior_BrushingTeeth);
    v.Plan.AddIdle(Seconds(1, 2), ePose_PointNE);
    v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    Sound(v, eSound_Mumble);
    v.Plan.AddIdle(Seconds(2, 6), ePose_Choosing);
    v.Plan.AddHappinessUp(2);
    v.Plan.StartStep(v);
}

// The draw gives 0 to 2, one row of the table, with equal chance; a new hideout needs the bound
// raised too. The villager runs there.
void ScaredOfLightning(CVillager& v) {
    SetCaption(v, eString_ScaredOfLightning);
    static const int kHideouts[3][2] = {{914, 1285}, {702, 1143}, {1687, 911}};
    const int hideout = qevRandom(3);
    Walk(v, kHideouts[hideout][0], kHideouts[hideout][1], kRunSpeed);
    Anim(v, 8, "ScaredSitting");
    v.Plan.StartStep(v);
}

void TakingGarbageOut(CVillager& v) {
    SetCaption(v, eString_TakingGarbageOut);
    // The record is tested before steps are queued. At 0 there is nothing to carry, so the plan is
    // cleared and no step is started.
    if (theGameState::GetInstance()->GameFlags[kKitchenGarbageRecord].Value == 0) {
        v.Plan.Clear(v, false);
        return;
    }
    Spot(v, eZone_KitchenGarbage, kWalkSpeed);
    v.Plan.AddWork(Seconds(2, 4));
    Sound(v, eSound_TrashcanLid);
    v.Plan.AddBend(1, 0);
    v.Plan.AddWork(Seconds(1, 2));
    // Carried from here until it is cleared at the far end, so the walk between the two places has
    // to stay between these two steps.
    v.Plan.AddSetProp(41);
    Sound(v, eSound_TakeOutTrash);
    // The kitchen is emptied as the villager leaves with the garbage, not on arrival, so it is
    // already done if the rest of the plan is dropped on the way.
    v.Plan.AddEmptyGarbage();
    Spot(v, 50, kWalkSpeed);
    Sound(v, eSound_TakeOutTrash);
    v.Plan.AddWork(Seconds(2, 4));
    Sound(v, eSound_TrashcanLid);
    v.Plan.AddWork(Seconds(1, 2));
    v.Plan.AddClearProp();
    v.Plan.AddMoodUp(15);
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

// The costs are queued first, unlike in the other chores, so 10 mood is lost at the very start and
// not only if the quarrel is played to its end.
void Arguing(CVillager& v) {
    SetCaption(v, eString_Arguing);
    v.Plan.AddMoodDown(10);
    v.Plan.AddEnergyDown(1);
    v.Plan.AddGrimeUp(1);
    // Men quarrel where they stand, in one fixed sequence with its own start and return. The step
    // aside and the three variants below are for women.
    if (!IsFemale(v)) {
        Sound(v, eSound_Mumble);
        v.Plan.AddIdle(1, ePose_PointNW);
        v.Plan.AddPose(1, ePose_Stand, 3, 3);
        Sound(v, eSound_Mumble);
        v.Plan.AddHop(5);
        v.Plan.AddIdle(Seconds(1, 2), ePose_PointNW);
        v.Plan.AddHop(5);
        v.Plan.AddPose(Seconds(1, 2), ePose_Stand, 3, 3);
        v.Plan.AddStopSounds();
        v.Plan.StartStep(v);
        return;
    }
    // A step aside, measured from the sprite's corner.
    Walk(v, v.PosX - 10, v.PosY, kWalkSpeed);
    // One of three performances with equal chance. Each stops its own sounds; the plan is started
    // once, after the switch.
    switch (qevRandom(3)) {
        case 0:
            Sound(v, eSound_Mumble);
            v.Plan.AddIdle(1, ePose_PointNE);
            v.Plan.AddPose(1, ePose_Stand, 0, 0);
            Sound(v, eSound_Mumble);
            v.Plan.AddIdle(1, ePose_PointNE);
            Anim(v, 3, "SwingArm");
            v.Plan.AddIdle(1, ePose_PointNE);
            v.Plan.AddPose(Seconds(1, 2), ePose_Stand, 0, 0);
            v.Plan.AddStopSounds();
            break;
        case 1:
            Sound(v, eSound_Mumble);
            v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
            Anim(v, 1, "HandUpSouth");
            v.Plan.AddIdle(1, ePose_PointSE);
            v.Plan.AddHop(5);
            Sound(v, eSound_Mumble);
            v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
            Anim(v, 1, "HandUpSouth");
            v.Plan.AddIdle(1, ePose_PointSE);
            v.Plan.AddStopSounds();
            break;
        default:
            Sound(v, eSound_Mumble);
            v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
            v.Plan.AddIdle(1, ePose_PointSE);
            v.Plan.AddHop(5);
            v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
            v.Plan.AddHop(5);
            Sound(v, eSound_Mumble);
            v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
            v.Plan.AddIdle(1, ePose_PointSE);
            v.Plan.AddHop(5);
            v.Plan.AddIdle(1, ePose_PointSE);
            v.Plan.AddStopSounds();
            break;
    }
    v.Plan.StartStep(v);
}

// No walk: the pleading happens wherever the villager is. Three shakes of the head, the middle one
// the longest, with one spoken no that follows the villager's sex.
void Pleading(CVillager& v) {
    SetCaption(v, eString_Pleading);
    v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    Anim(v, 1, "AbsolutelyNot");
    Sound(v, IsFemale(v) ? eSound_Femaleno4 : eSound_Maleno4);
    Anim(v, 4, "AbsolutelyNot");
    v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    Anim(v, 2, "AbsolutelyNot");
    v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    v.Plan.AddMoodDown(5);
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

void QuickWorkout(CVillager& v) {
    SetCaption(v, eString_QuickWorkout);
    // One of three open spots, with equal chance; the bounds are given as left, right, top,
    // bottom.
    switch (qevRandom(3)) {
        case 0: WalkBox(v, 1460, 1533, 1607, 1684, kWalkSpeed); break;
        case 1: WalkBox(v, 1329, 1402, 1850, 1915, kWalkSpeed); break;
        default: WalkBox(v, 1652, 1713, 634, 689, kWalkSpeed); break;
    }
    for (int round = 0; round < 3; ++round) {
        // Drawn anew in each round: 0 and 1 give jumping jacks and 2 gives crunches, so jacks come
        // up two times in three and a workout may mix both.
        const bool jacks = qevRandom(3) < 2;
        Anim(v, 4, jacks ? "JumpingJacks" : "Crunches");
        v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    }
    v.Plan.AddEnergyDown(7);
    v.Plan.AddGrimeUp(7);
    v.Plan.AddMoodUp(5);
    v.Plan.StartStep(v);
}

void RememberingTheDead(CVillager& v) {
    SetCaption(v, eString_RememberingTheDead);
    constexpr int kCandleStrip = 9;
    constexpr int kPetalStrip = 10;
    // An even draw between flowers and candles. Both variants end at the memorial and go on to the
    // shared farewell below.
    if (qevRandom(2) == 0) {
        // Flowers picked in the garden, laid down at the memorial.
        for (int branch = 0; branch < 2; ++branch) {
            WalkBox(v, 1861, 1882, 1599, 1620, kWalkSpeed);
            v.Plan.AddBend(3, 0);
            Sound(v, eSound_TearingBranches);
        }
        // Set after both branches are picked and cleared once the petals have fallen, so the
        // flowers are in hand during the walk and the sitting.
        v.Plan.AddSetProp(7);
        WalkToMemorial(v);
        Anim(v, 10, "SitSHeadDown");
        v.Plan.AddIdle(2, ePose_PointNW);
        for (int petal = 0; petal < 4; ++petal) v.Plan.AddEffectOnSelfDefault(kPetalStrip, -30, -30);
        v.Plan.AddHouseStateOn(13);
        v.Plan.AddClearProp();
    } else {
        // Candles lit at the memorial.
        WalkToMemorial(v);
        v.Plan.AddWork(Seconds(2, 4));
        v.Plan.AddBend(3, 0);
        Sound(v, eSound_FireWhoosh);
        // Each round queues three flames, a pause, three more and another pause: twelve flames in
        // all. Only the very last pause is 5 long, so the villager lingers once the candles are
        // lit.
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < 3; ++i) v.Plan.AddEffectOnSelfDefault(kCandleStrip, 0, 0);
            Anim(v, 1, "StandStillNW");
            for (int i = 0; i < 3; ++i) v.Plan.AddEffectOnSelfDefault(kCandleStrip, 0, 0);
            Anim(v, round == 0 ? 1 : 5, "StandStillNW");
        }
    }
    // The villager is already at the memorial; this walk draws a new point in the same small box,
    // a slight shift before the sigh.
    WalkToMemorial(v);
    v.Plan.AddWork(Seconds(2, 4));
    v.Plan.AddWork(1);
    Anim(v, 4, "Sigh");
    v.Plan.AddClearProp();
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

// The prop is taken up after the first bend and put away after the second, which frames the sewing
// in between.
void MendingButton(CVillager& v) {
    SetCaption(v, eString_MendingButton);
    Spot(v, 57, kWalkSpeed);
    v.Plan.AddWork(Seconds(1, 2));
    Sound(v, eSound_CloseWoodenCabinet_01);
    v.Plan.AddWork(Seconds(2, 4));
    v.Plan.AddBend(2, 0);
    v.Plan.AddSetProp(1);
    v.Plan.AddWork(Seconds(2, 4));
    Anim(v, Seconds(1, 2), "SwingArm", kSlow);
    Anim(v, Seconds(1, 2), "SwingArm", kSlow, true);
    v.Plan.AddWork(Seconds(2, 4));
    v.Plan.AddBend(2, 0);
    v.Plan.AddClearProp();
    v.Plan.AddEnergyDown(1);
    v.Plan.AddMoodUp(3);
    v.Plan.StartStep(v);
}

// The prop is fetched from a fixed place first and then carried to the board, whose position comes
// from the search.
void Ironing(CVillager& v) {
    SetCaption(v, eString_Ironing);
    // The search measures from the feet, where the villager stands, and not from the sprite's
    // corner in PosX and PosY.
    const qevPoint feet = v.GetFeetPosition();
    CObjectSpot board;
    // Looked up before the first step is queued, so without a board the script leaves the plan as
    // it found it.
    if (!CHouseObjects::FindObjectForAction(eZone_IroningBoard, feet.x, feet.y, board, true, 0)) return;
    WalkBox(v, 673, 674, 1501, 1502, kWalkSpeed);
    v.Plan.AddSetProp(2);
    Walk(v, board.X, board.Y, kWalkSpeed);
    v.Plan.AddWork(Seconds(2, 3));
    v.Plan.AddClearProp();
    Anim(v, 6, "SwingArm");
    v.Plan.AddSetProp(1);
    v.Plan.AddWork(Seconds(2, 3));
    Anim(v, 3, "SwingArm");
    v.Plan.AddWork(Seconds(2, 7));
    v.Plan.AddSetProp(1);
    v.Plan.AddClearProp();
    v.Plan.AddEnergyDown(1);
    v.Plan.AddMoodUp(3);
    v.Plan.StartStep(v);
}

void DealingWithSocks(CVillager& v) {
    SetCaption(v, eString_DealingWithSocks);
    const qevPoint feet = v.GetFeetPosition();
    CObjectSpot basket;
    // As with the ironing board, a failed search returns before the plan is touched.
    if (!CHouseObjects::FindObjectForAction(eZone_Dryer, feet.x, feet.y, basket, true, 0)) return;
    Walk(v, basket.X, basket.Y, kWalkSpeed);
    v.Plan.AddWork(Seconds(3, 6));
    v.Plan.AddIdle(Seconds(2, 4), ePose_Choosing);
    v.Plan.AddBend(1, 0);
    v.Plan.AddSetProp(2);
    v.Plan.AddWork(Seconds(1, 2));
    v.Plan.AddGrimeUp(4);
    v.Plan.AddEnergyDown(3);
    // Sock collector, The sock market, A perfect sock storm.
    v.Plan.AddGoalProgress(59, 0);
    // A single visit counts towards all three goals, 59 to 61, with one step for each.
    v.Plan.AddGoalProgress(60, 0);
    v.Plan.AddGoalProgress(61, 0);
    v.Plan.StartStep(v);
}

// Both places are fixed boxes, so no search can fail here. The prop is set at the first and
// cleared at the second, after the bend that puts the shirts away.
void PuttingAwayShirts(CVillager& v) {
    SetCaption(v, eString_PuttingAwayShirts);
    WalkBox(v, 573, 584, 943, 954, kWalkSpeed);
    v.Plan.AddWork(Seconds(3, 6));
    v.Plan.AddSetProp(1);
    WalkBox(v, 1068, 1079, 940, 951, kWalkSpeed);
    v.Plan.AddWork(Seconds(4, 9));
    v.Plan.AddBend(3, 0);
    v.Plan.AddClearProp();
    v.Plan.AddGrimeUp(2);
    v.Plan.AddEnergyDown(2);
    v.Plan.StartStep(v);
}

}  // namespace Behavior
