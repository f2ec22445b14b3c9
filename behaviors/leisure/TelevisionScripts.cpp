// Television: watching a placed set from the nearest free seat before it (or the floor),
// the six fixed seats before the house's own set, switching a set off, and the caption.
#include "behaviors/ActivitySlotIds.h"
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/leisure/LeisureScripts.h"
#include "behaviors/leisure/LeisureSupport.h"
#include "core/eStringId.h"
#include "core/strings/eStringsLeisureTV.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"
#include "world/CCollisionMap.h"
#include "world/CEnvironment.h"
#include "world/eHouseZone.h"

namespace Behavior {

using namespace Leisure;

namespace {

constexpr int kSeatRadius = 400;  // measured from the set
constexpr int kPicture = 35;

// One of two poses at equal chance.
int EitherPose(int a, int b) { return Heads() ? a : b; }

// A fixed seat before the house's set: with a chance, the first place, else the second.
struct FixedSeat {
    int slot;
    int chance;  // percent for the first place; 0: only the second
    int x1, y1, pose1;
    int x2, y2, pose2;
};
const FixedSeat kFixedSeats[6] = {
    {23, 50, 1391, 643, ePose_Lie, 1400, 660, ePose_SitNE}, {24, 50, 1420, 610, ePose_Lie, 1450, 615, ePose_Sit},
    {25, 0, 0, 0, ePose_Stand, 1656, 744, ePose_SitNW},     {26, 0, 0, 0, ePose_Stand, 1619, 778, ePose_SitNW},
    {27, 0, 0, 0, ePose_Stand, 1456, 730, ePose_SitNE},     {28, 0, 0, 0, ePose_Stand, 1508, 755, ePose_SitNE},
};

void SwitchBox(CVillager& v, int y1) {
    WalkBox(v, 1572, 1583, y1, y1 + 11, kWalkSpeed);
    v.Plan.AddBend(1, 0);
}

void WatchFromSeat(CVillager& v, int seat) {
    const FixedSeat& s = kFixedSeats[seat];
    const bool last = seat == 5;
    SetCaption(v, eString_WatchingTV);
    theGameState::GetInstance()->ActivitySlots[s.slot] = v.SlotIndex;
    if (!CEnvironment::IsActive(eHouseStateSlot_TV)) SwitchBox(v, last ? 736 : 726);
    v.Plan.AddHouseStateOn(eHouseStateSlot_TV);
    const bool first = s.chance > 0 && Chance(s.chance);
    const int x = first ? s.x1 : s.x2;
    const int y = first ? s.y1 : s.y2;
    WalkBox(v, x, x + 2, y, y + 2, kWalkSpeed);
    v.Plan.AddIdle(Seconds(30, 59), first ? s.pose1 : s.pose2);
    if (seat == 4) SwitchBox(v, 726);
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

}  // namespace

void WatchingTV(CVillager& v) {
    CObjectSpot tv;
    if (!FindNearest(v, eZone_Television, tv)) {
        v.Plan.AddPoseShakeHead(3, ePose_Stand);
        SetCaption(v, eSayNoTV);
        v.Plan.StartStep(v);
        return;
    }
    SetCaption(v, eString_WatchingTV);
    Walk(v, tv, kWalkSpeed);
    v.Plan.AddIdle(2, ePose_PointNW);
    v.Plan.AddObjectOn(tv.Serial, kPicture);

    // The seat is looked for from the set, not from where the villager stands.
    const qevPoint feet = v.GetFeetPosition();
    v.SetFeetPosition(tv.X, tv.Y);
    CObjectSpot seat;
    const bool seated = FindForVillager(v, eZone_Seat, true, seat, kSeatRadius);
    v.SetFeetPosition(feet.x, feet.y);

    if (seated) {
        int pose;
        switch (seat.Direction) {
            case 0: pose = EitherPose(ePose_SitNE, ePose_Lie); break;
            case 1: pose = EitherPose(ePose_LieSW, ePose_SitNW); break;
            case 2: pose = EitherPose(ePose_Lie, ePose_SitNW); break;
            default: pose = EitherPose(ePose_LieSW, ePose_SitNW); break;
        }
        Walk(v, seat, kWalkSpeed);
        v.Plan.AddIdle(Seconds(30, 59), pose);
        v.Plan.StartStep(v);
        return;
    }

    // No seat: the floor in front of the set, on the terrain just behind it.
    const int terrain = g_CollisionMap.GetTerrain(tv.X, tv.Y - 30);
    int pose;
    qevPoint place;
    if (tv.Direction == 0) {
        pose = EitherPose(ePose_SitNE, ePose_SitNW);
        place = g_CollisionMap.RandomFreePointInBox(tv.X - 30, tv.Y + 30, 30, 30, false, true, terrain);
    } else {
        pose = EitherPose(ePose_SitNW, ePose_Lie);
        place = g_CollisionMap.RandomFreePointInBox(tv.X + 40, tv.Y + 30, 30, 30, false, true, terrain);
    }
    if (place.x != 0) {
        Walk(v, place.x, place.y, kWalkSpeed);
        v.Plan.AddIdle(Seconds(30, 59), pose);
        v.Plan.StartStep(v);
        return;
    }
    v.Plan.Clear(v, false);
    v.Plan.AddPoseShakeHead(3, ePose_Stand);
    SetCaption(v, eString_SayNoSeat);
    v.Plan.StartStep(v);
}

void WatchingTVSeat1(CVillager& v) { WatchFromSeat(v, 0); }
void WatchingTVSeat2(CVillager& v) { WatchFromSeat(v, 1); }
void WatchingTVSeat3(CVillager& v) { WatchFromSeat(v, 2); }
void WatchingTVSeat4(CVillager& v) { WatchFromSeat(v, 3); }
void WatchingTVSeat5(CVillager& v) { WatchFromSeat(v, 4); }
void WatchingTVSeat6(CVillager& v) { WatchFromSeat(v, 5); }

void TurningOffTV(CVillager& v) {
    CObjectSpot tv;
    if (FindNearest(v, eZone_Television, tv)) {
        SetCaption(v, eString_TurningOffTV);
        Walk(v, tv, kWalkSpeed);
        v.Plan.AddIdle(2, ePose_PointNW);
        v.Plan.AddObjectOff(tv.Serial);
        v.Plan.StartStep(v);
        return;
    }
    // No set of its own: the house's set is the one left on.
    if (CEnvironment::IsActive(eHouseStateSlot_TV)) {
        v.Plan.AddHouseStateOff(eHouseStateSlot_TV);
        v.Plan.StartStep(v);
    }
}

void WatchingTVCaption(CVillager& v) {
    SetCaption(v, eString_WatchingTV);
    v.Plan.StartStep(v);
}

}  // namespace Behavior
