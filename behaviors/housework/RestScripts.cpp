// Resting: the decor hammock, a magazine in a seat, and sleep in a bed, a seat or, when
// everything is taken, out in the yard. None of them holds an activity slot; the beds and
// seats are held by the furniture's own seat records.
#include "behaviors/BehaviorScripts.h"
#include "behaviors/housework/HouseworkSupport.h"
#include "core/eSound.h"
#include "core/eStringId.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"
#include "world/eHouseZone.h"

namespace Behavior {

using namespace Housework;

namespace {

// Builds the plans for lying in the hammock, reading a magazine and sleeping. Each script looks
// for a free piece of furniture first, then queues the walk, a pose chosen by the furniture's
// direction and the stat changes, and hands over with StartStep. When the search fails, a script
// either queues a short show of disappointment, falls back to another place or clears the plan.
constexpr int kHammockZone = 91;
constexpr int kMagazineProp = 49;

void PageTurn(CVillager& v) { v.Plan.AddSound(eSound_PageTurn, kSoundVolume, kSoundOnce); }

// Id 53 and its children's-bed variant 54: a free spot of the first zone, only then a seat.
void SleepInBedOrSeat(CVillager& v, int bedZone) {
    // The caption is set before the search, so it is set even when no place is found and the plan
    // is cleared.
    SetCaption(v, eString_GettingSomeSleep);
    CObjectSpot spot;
    // The second search runs only when the first fails, so spot describes whichever place was
    // found, bed or seat.
    if (!FindForVillager(v, bedZone, true, spot) && !FindForVillager(v, eZone_Seat, true, spot)) {
        v.Plan.Clear(v, false);
        return;
    }
    // Kept because the place may be a bed or a seat; the walk after waking has to name the zone
    // that was really used.
    const int zone = spot.Zone;
    Walk(v, spot.X, spot.Y);
    if (spot.Direction == 1 || spot.Direction == 3) {
        v.Plan.AddIdle(Seconds(10, 10), ePose_LieSW);
        // Seconds(180, 360) gives 360 to 539, far longer than the 10 to 19 spent settling down
        // just before.
        v.Plan.AddAnimByName(Seconds(180, 360), "SleepNE", false, kSlow);
    } else {
        v.Plan.AddIdle(Seconds(10, 10), ePose_Lie);
        v.Plan.AddAnimByName(Seconds(180, 360), "SleepNW", false, kOwnSpeed);
    }
    WalkToZone(v, zone);
    v.Plan.AddWork(1);
    // Energy is queued behind the long sleep animation, so it comes as the reward for finishing it
    // and not for lying down.
    v.Plan.AddEnergyUp(10);
    v.Plan.AddGrimeUp(2);
    v.Plan.StartStep(v);
}

}  // namespace

void RelaxingInDecorHammock(CVillager& v) {
    SetCaption(v, eString_RelaxingInHammock);
    CObjectSpot hammock;
    // With no free hammock the villager still walks to the zone, gives the no-seat notice and
    // shakes the head; none of the stat changes below are queued.
    if (!FindForVillager(v, kHammockZone, true, hammock)) {
        WalkToZone(v, kHammockZone);
        v.Plan.AddNotice(eString_SayNoSeat);
        v.Plan.AddPoseShakeHead(4, ePose_Stand);
        v.Plan.StartStep(v);
        return;
    }
    Walk(v, hammock.X, hammock.Y);
    if (hammock.Direction == 1)
        v.Plan.AddLieDown(Seconds(10, 10));
    else
        v.Plan.AddIdle(Seconds(10, 10), ePose_LieSW);
    v.Plan.AddGrimeUp(4);
    v.Plan.AddMoodUp(1);
    v.Plan.AddEnergyUp(2);
    v.Plan.StartStep(v);
}

void ReadingMagazine(CVillager& v) {
    SetCaption(v, eString_ReadingMagazine);
    CObjectSpot rack;
    // The rack is optional: without one the browsing steps are skipped, yet the magazine prop is
    // still queued and the search for a seat goes on.
    if (FindForAction(v, eZone_Magazines, false, rack)) {
        Walk(v, rack.X, rack.Y);
        v.Plan.AddWork(Seconds(2, 1));
        PageTurn(v);
        v.Plan.AddIdle(Seconds(2, 1), PointAt(rack));
    }
    v.Plan.AddSetProp(kMagazineProp);

    CObjectSpot seat;
    if (FindForVillager(v, eZone_Seat, true, seat)) {
        // Directions 0 and 2 share one lying pose, the others take the mirrored one. The pose is
        // fixed once so that all three reading stretches match.
        const int pose = seat.Direction == 0 || seat.Direction == 2 ? ePose_Lie : ePose_LieSW;
        Walk(v, seat.X, seat.Y);
        v.Plan.AddIdle(Seconds(5, 5), pose);
        PageTurn(v);
        v.Plan.AddIdle(Seconds(5, 5), pose);
        // Draws 0 to 69 add the hum, 70 to 99 leave it out. The stretch of reading after it is
        // queued either way.
        if (qevRandom(100) < 70)
            v.Plan.AddSound(IsFemale(v) ? eSound_HmmFemale3 : eSound_HmmMale3, kSoundVolume, kSoundOnce);
        v.Plan.AddIdle(Seconds(5, 5), pose);
        v.Plan.AddStopSounds();
        WalkToZone(v, eZone_Magazines);
        PageTurn(v);
        v.Plan.AddWork(3);
        v.Plan.AddMoodUp(1);
        v.Plan.AddClearProp();
        v.Plan.AddStopSounds();
        v.Plan.AddReleaseSlots();
        v.Plan.StartStep(v);
        return;
    }
    // A failed search still tells two cases apart through Zone: eZone_Seat means that seats exist
    // but are taken, anything else that there are none. The latter clears the plan, dropping the
    // rack and prop steps queued above.
    if (seat.Zone == eZone_Seat) {
        // Every seat is taken.
        WalkToZone(v, eZone_Seat);
        v.Plan.AddIdle(Seconds(2, 1), ePose_PointNE);
        v.Plan.AddPoseShakeHead(Seconds(3, 1), ePose_Choosing);
        v.Plan.AddMoodDown(1);
        v.Plan.StartStep(v);
        return;
    }
    // Nowhere to sit at all: the magazine is not worth it.
    v.Plan.Clear(v, false);
}

void GettingSomeSleep(CVillager& v) { SleepInBedOrSeat(v, eZone_Bed); }

void GettingSomeSleepChildBed(CVillager& v) { SleepInBedOrSeat(v, eZone_ChildBed); }

// Tries a child's bed, then a full bed, then a seat, and finally a random point in the yard, so
// unlike the two scripts above it always ends with a started plan.
void GettingSomeSleepAnyBed(CVillager& v) {
    SetCaption(v, eString_GettingSomeSleep);
    // Has no initial value: every branch below must set it, because the shared animation step
    // after them reads it.
    const char* sleep;
    CObjectSpot spot;
    if (FindForVillager(v, eZone_ChildBed, true, spot)) {
        const int x = spot.X, y = spot.Y;
        Walk(v, x, y);
        // The direction picks a matching set of walk offset, lying pose and animation. Changing
        // one alone would put the sleeper beside the bed or make the body turn between the pose
        // and the animation.
        if (spot.Direction == 0) {
            Walk(v, x - 10, y - 10);
            v.Plan.AddLieDown(Seconds(10, 6));
            sleep = "SleepNW";
        } else {
            Walk(v, x, y - 20);
            v.Plan.AddIdle(Seconds(10, 6), ePose_LieSW);
            sleep = "SleepNE";
        }
    } else if (FindForVillager(v, eZone_Bed, true, spot)) {
        const int x = spot.X, y = spot.Y;
        Walk(v, x, y);
        if (spot.Direction == 0) {
            Walk(v, x - 8, y - 10);
            v.Plan.AddLieDown(Seconds(8, 6));
            sleep = "SleepNW";
        } else {
            Walk(v, x + 8, y - 10);
            v.Plan.AddIdle(Seconds(10, 6), ePose_LieSW);
            sleep = "SleepNE";
        }
    } else if (FindForVillager(v, eZone_Seat, true, spot)) {
        const int x = spot.X, y = spot.Y;
        // Seats go by other directions than beds, 1 or 2 here against 0 there, and the villager
        // walks straight to the offset point without stopping at the seat's own spot first.
        if (spot.Direction == 1 || spot.Direction == 2) {
            Walk(v, x - 20, y - 30);
            v.Plan.AddLieDown(Seconds(8, 6));
            sleep = "SleepNW";
        } else {
            Walk(v, x, y - 20);
            v.Plan.AddIdle(Seconds(10, 6), ePose_LieSW);
            sleep = "SleepNE";
        }
    } else {
        // Every bed and seat is taken: a nap out in the yard.
        const int x = 1682 + qevRandom(140);
        // Gives 1026 to 1065, with x before it in 1682 to 1821. Separate statements keep the x
        // draw first.
        const int y = 1026 + qevRandom(40);
        Walk(v, x, y);
        sleep = qevRandom(100) < 50 ? "SleepNW" : "SleepNE";
    }
    // Shared by all four branches and lasts 80 to 159, a much shorter sleep than the one in
    // SleepInBedOrSeat.
    v.Plan.AddAnimByName(Seconds(80, 80), sleep, false, kOwnSpeed);
    v.Plan.AddEnergyUp(10);
    v.Plan.AddHappinessUp(5);
    v.Plan.StartStep(v);
}

}  // namespace Behavior
