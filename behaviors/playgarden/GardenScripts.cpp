// What adults do around the house when they have time: look at the foundation and the
// weather, exercise in the yard, water the flowers and talk to the plants, daydream.
// None of them holds a place.
#include "behaviors/BehaviorScripts.h"
#include "behaviors/playgarden/PlayGardenScripts.h"
#include "behaviors/playgarden/PlayGardenSupport.h"
#include "core/CInventory.h"
#include "core/eSound.h"
#include "core/eStoreItem.h"
#include "core/eStringId.h"
#include "villagers/ePoseKind.h"
#include "world/sky/CWeather.h"

namespace Behavior {

using namespace PlayGarden;

namespace {

// Set on the villager in FetchCan and cleared in PutCanAway.
constexpr int kWateringCanProp = 44;
// Only WateringFlowers3 reports progress on this goal.
constexpr int kWindowBoxGoal = 37;
constexpr int kTwirlAnim = 14;  // "Twirl CW" of the animation database

// An idle sequence: each row a duration drawn as qevRandom(n) + k (n 0: exactly k) in a pose.
struct Hold {
    int n, k, pose;
};

// The length is taken from the array itself, so tables of different sizes can be passed without a
// count. Times are drawn anew on each call, so a repeated table does not repeat its timing.
template <int N>
void HoldPoses(CVillager& v, const Hold (&holds)[N]) {
    for (const Hold& h : holds) {
        // A row of {5, 3} lasts 3 to 7 seconds and a row of {0, 1} exactly one. The test keeps a
        // row with n of 0 from asking for a random number out of none.
        const uint32_t seconds = h.n > 0 ? Seconds(h.n, h.k) : static_cast<uint32_t>(h.k);
        v.Plan.AddIdle(seconds, h.pose);
    }
}

}  // namespace

// Picks one of three spots by the house and bends there for a single long look of 10 to 29
// seconds.
void InspectingFoundation(CVillager& v) {
    SetCaption(v, eString_InspectingFoundation);
    switch (qevRandom(3)) {
        case 0: WalkToBox(v, 1264, 12, 1798, 12); break;
        case 1: WalkToBox(v, 874, 12, 1780, 12); break;
        default: WalkToBox(v, 1836, 12, 1530, 12); break;
    }
    v.Plan.AddIdle(Seconds(20, 10), ePose_Bend);
    v.Plan.StartStep(v);
}

// Where the villager watches depends on the rooms that have been bought. With none of the three
// there is one watch at one of two fixed spots; otherwise every room that is owned gets a visit.
void WatchingForRain(CVillager& v) {
    SetCaption(v, eString_WatchingForRain);
    const bool north = CInventory::Has(eItem_LargeNorthRoom);
    const bool central = CInventory::Has(eItem_SmallCentralRoom);
    const bool bedroom = CInventory::Has(eItem_Bedroom2);
    if (!north && !central && !bedroom) {
        if (qevRandom(100) >= 50) {
            Walk(v, 1709, 916);
            SlowAnim(v, Seconds(15, 10), "StandNEHeadMove");
        } else {
            Walk(v, 1661, 927);
            SlowAnim(v, Seconds(15, 10), "FaceWest");
        }
    } else {
        // These are separate tests and not a chain, so the visits add up in the order north,
        // central, bedroom. With all three rooms there are three watches of 10 to 24 seconds each,
        // plus the walks between them.
        if (north) {
            Walk(v, 301, 896);
            SlowAnim(v, Seconds(15, 10), "FaceWest");
        }
        if (central) {
            WalkToBox(v, 897, 2, 542, 2);
            SlowAnim(v, Seconds(15, 10), "FaceWest");
        }
        if (bedroom) {
            Walk(v, 1475, 472);
            SlowAnim(v, Seconds(15, 10), "StandNEHeadMove");
        }
    }
    v.Plan.AddEnergyUp(2);
    v.Plan.AddMoodUp(130);
    v.Plan.StartStep(v);
}

// Bad weather adds an unhappy scene in front, under the deck expansion's spot if that is owned and
// elsewhere if not. Good weather adds only a walk. Both then share the same ending.
void CheckingWeather(CVillager& v) {
    SetCaption(v, eString_CheckingWeather);
    // Read once, so all four comparisons below judge the same weather.
    const int kind = g_Weather.Kind;
    const bool bad =
        kind == eWeather_Rain || kind == eWeather_Thunderstorm || kind == eWeather_Fog || kind == eWeather_Snow;
    if (bad) {
        if (CInventory::Has(eItem_RearDeckExpansion)) {
            WalkToBox(v, 386, 12, 835, 12);
            for (int i = 0; i < 2; ++i) {
                SlowAnim(v, Seconds(4, 2), "StandNWHeadMove");
                SlowAnim(v, Seconds(4, 2), "Sigh");
            }
        } else {
            WalkToBox(v, 1753, 12, 1199, 12);
            SlowAnim(v, Seconds(4, 4), "CheckingAbove");
            SlowAnim(v, Seconds(4, 2), "Sigh");
            v.Plan.AddIdle(Seconds(4, 2), ePose_Choosing);
        }
        v.Plan.AddHappinessDown(1);
    } else {
        WalkToBox(v, 1843, 12, 1267, 12);
    }
    // Reached in any weather. After the bad weather scene it plays at the spot already walked to,
    // because no further walk is queued.
    SlowAnim(v, Seconds(4, 2), "CheckingAbove");
    v.Plan.AddIdle(Seconds(4, 2), ePose_Choosing);
    Hops(v, 4);
    // Queued in both cases. In bad weather it follows the loss of one point above; in good weather
    // it stands alone.
    v.Plan.AddHappinessUp(1);
    v.Plan.StartStep(v);
}

// Begins with five walks between neighbouring boxes as a warm-up, the last one ending on either
// side, and then holds three forms drawn from the tables below.
void DoingTaiChi(CVillager& v) {
    SetCaption(v, eString_DoingTaiChi);
    WalkToBox(v, 440, 40, 300, 38);
    WalkToBox(v, 600, 50, 303, 26);
    for (int i = 0; i < 2; ++i) WalkToBox(v, 520, 40, 300, 38);
    if (qevRandom(100) >= 50)
        WalkToBox(v, 600, 50, 303, 26);
    else
        WalkToBox(v, 440, 40, 300, 38);

    // Adding up the rows, this form takes 10 to 21 seconds. The tables are constant and shared by
    // all villagers, so nothing about one villager may be kept in them.
    static const Hold kForm0[] = {{5, 3, ePose_PointSW},
                                  {2, 1, ePose_Choosing},
                                  {5, 3, ePose_PointSE},
                                  {2, 1, ePose_Choosing},
                                  {2, 2, ePose_PointSW}};
    static const Hold kForm1[] = {
        {2, 1, ePose_Choosing}, {4, 2, ePose_PointSE}, {5, 2, ePose_PointSW}, {2, 1, ePose_Choosing}};
    static const Hold kForm2[] = {{2, 1, ePose_Choosing},
                                  {3, 2, ePose_PointNW},
                                  {4, 2, ePose_PointNE},
                                  {3, 2, ePose_PointNW},
                                  {2, 1, ePose_Choosing}};
    // Forms may repeat. The shortest, kForm1, takes 6 seconds at least and the longest, kForm0, 21
    // at most, so the three together last between 18 and 63 seconds.
    for (int form = 0; form < 3; ++form) {
        switch (qevRandom(3)) {
            case 0: HoldPoses(v, kForm0); break;
            case 1: HoldPoses(v, kForm1); break;
            default: HoldPoses(v, kForm2); break;
        }
    }
    v.Plan.AddMoodUp(4);
    v.Plan.AddGrimeUp(4);
    v.Plan.StartStep(v);
}

// Goes to one of two spots and does one to four exercises, each a table of one-second holds with
// short rests between some of them.
void Stretching(CVillager& v) {
    SetCaption(v, eString_Stretching);
    if (qevRandom(100) >= 50)
        WalkToBox(v, 1661, 12, 1008, 12);
    else
        WalkToBox(v, 1575, 12, 1047, 12);

    // S: a short rest of qevRandom(2) + 1 in the choosing pose between the holds of a second.
    constexpr Hold S = {2, 1, ePose_Choosing};
    // Three rests and two holds, so 5 to 8 seconds. The longest table, kExercise1, has five rests
    // and four holds and takes 9 to 14.
    static const Hold kExercise0[] = {S, {0, 1, ePose_PointSW}, S, {0, 1, ePose_PointSW}, S};
    static const Hold kExercise1[] = {S, {0, 1, ePose_Wave2},   S, {0, 1, ePose_PointSE}, S, {0, 1, ePose_PointSW},
                                      S, {0, 1, ePose_PointNE}, S};
    static const Hold kExercise2[] = {
        S, {0, 1, ePose_Wave2}, S, {0, 1, ePose_PointSE}, {0, 1, ePose_PointNE}, {0, 1, ePose_PointSW}, S};
    static const Hold kExercise3[] = {
        S, {0, 1, ePose_Wave2}, S, {0, 1, ePose_PointSW}, S, {0, 1, ePose_PointSW}, {0, 1, ePose_PointNW}, S};
    // The draw of 0 to 3 plus one means there is always at least one exercise. The same one may be
    // drawn again.
    const int exercises = qevRandom(4) + 1;
    for (int i = 0; i < exercises; ++i) {
        switch (qevRandom(4)) {
            case 0: HoldPoses(v, kExercise0); break;
            case 1: HoldPoses(v, kExercise1); break;
            case 2: HoldPoses(v, kExercise2); break;
            default: HoldPoses(v, kExercise3); break;
        }
    }
    v.Plan.AddMoodUp(1);
    v.Plan.AddGrimeUp(1);
    v.Plan.StartStep(v);
}

namespace {

// The rain sound serves as the water running from the can and into it.
void Water(CVillager& v) { Sound(v, eSound_Rain); }
// A look at the bed before watering it.
void Wait(CVillager& v) { v.Plan.AddIdle(Seconds(2, 1), ePose_PointNW); }
// The same short look as Wait, but towards the northeast.
void W(CVillager& v) { v.Plan.AddIdle(Seconds(2, 1), ePose_PointNE); }

// Every round starts at the watering cans; the first route takes its can from a spot of its
// own and fills it there, the other two a little apart.
enum class Route { West, East, WindowBoxes };

// Queues the walk to the cans, the pick-up and the filling. East alone uses a slightly different
// box to pick up the can, and West alone a tighter one to fill it. Every caller has to finish with
// PutCanAway, which holds the step that clears the prop.
void FetchCan(CVillager& v, Route route) {
    if (route == Route::East)
        WalkToBox(v, 300, 4, 1372, 4);
    else
        WalkToBox(v, 298, 4, 1369, 4);
    v.Plan.AddIdle(Seconds(2, 1), ePose_PointNE);
    // Placed before the walk to the filling spot, so the villager is already carrying the can on
    // the way there.
    v.Plan.AddSetProp(kWateringCanProp);
    if (route == Route::West)
        WalkToBox(v, 364, 2, 1424, 2);
    else
        WalkToBox(v, 364, 12, 1424, 12);
    v.Plan.AddBend(2, 0);
    Water(v);
    v.Plan.AddIdle(6, ePose_Bend);
    v.Plan.AddIdle(Seconds(2, 1), ePose_Stand);
}

// Finishes all three watering scripts and also starts the plan, so a caller must queue everything
// of its own before this. There is no walk back: the can is cleared wherever the last flowers
// were.
void PutCanAway(CVillager& v) {
    v.Plan.AddEnergyDown(2);
    v.Plan.AddGrimeUp(2);
    v.Plan.AddMoodUp(2);
    v.Plan.AddClearProp();
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

}  // namespace

// Fetches the can, waters at one of four places and puts the can away. The second and fourth
// choices move on to another spot partway through, which is why they have two walks.
void WateringFlowers(CVillager& v) {
    SetCaption(v, eString_WateringFlowers);
    FetchCan(v, Route::West);
    switch (qevRandom(4)) {
        case 0:
            WalkToBox(v, 83, 2, 1702, 2);
            Wait(v);
            Water(v);
            Work(v, 2, 1);
            Sound(v, eSound_TearingBranches);
            Work(v, 2, 1);
            break;
        case 1:
            WalkToBox(v, 101, 2, 1329, 2);
            Wait(v);
            Water(v);
            Work(v, 4, 2);
            Sound(v, eSound_Bush3);
            WalkToBox(v, 110, 2, 1072, 2);
            Water(v);
            Work(v, 2, 1);
            Sound(v, eSound_TearingBranches);
            Work(v, 2, 1);
            break;
        case 2:
            WalkToBox(v, 91, 2, 541, 2);
            Wait(v);
            Sound(v, eSound_Bush3);
            Work(v, 2, 1);
            Water(v);
            Work(v, 4, 2);
            Wait(v);
            Water(v);
            Work(v, 2, 1);
            Sound(v, eSound_Bush3);
            Work(v, 2, 1);
            break;
        default:
            WalkToBox(v, 423, 2, 113, 2);
            Wait(v);
            Sound(v, eSound_TearingBranches);
            Work(v, 2, 1);
            Water(v);
            Work(v, 2, 1);
            WalkToBox(v, 554, 2, 99, 2);
            Sound(v, eSound_TearingBranches);
            Work(v, 2, 1);
            Water(v);
            Work(v, 2, 1);
            break;
    }
    PutCanAway(v);
}

// Has no random choice of place: one long stay at a single bed, where only the lengths of the
// steps vary.
void WateringFlowers2(CVillager& v) {
    SetCaption(v, eString_WateringFlowers);
    FetchCan(v, Route::East);
    WalkToBox(v, 1997, 2, 1444, 2);
    Sound(v, eSound_DirtCrunch2);
    Work(v, 4, 2);
    W(v);
    Work(v, 2, 1);
    Sound(v, eSound_TearingBranches);
    Work(v, 2, 1);
    v.Plan.AddIdle(Seconds(2, 1), ePose_Walk);
    Sound(v, eSound_Drip);
    Work(v, 2, 1);
    W(v);
    Sound(v, eSound_DirtCrunch2);
    Work(v, 2, 1);
    Sound(v, eSound_Drip);
    Work(v, 2, 1);
    Sound(v, eSound_TearingBranches);
    Work(v, 2, 1);
    v.Plan.AddIdle(Seconds(2, 1), ePose_Walk);
    Work(v, 2, 1);
    PutCanAway(v);
}

// The cases differ in how they approach the boxes and how much they water on the way. Each stops
// at its last box before watering it, because the steps after the switch do that for all of them.
void WateringFlowers3(CVillager& v) {
    SetCaption(v, eString_WateringFlowers);
    FetchCan(v, Route::WindowBoxes);
    switch (qevRandom(4)) {
        case 0:
            WalkToBox(v, 391, 4, 1451, 4);
            W(v);
            break;
        case 1:
            WalkToBox(v, 475, 4, 1494, 4);
            W(v);
            Water(v);
            Work(v, 4, 2);
            Sound(v, eSound_Bush3);
            WalkToBox(v, 388, 12, 1447, 12);
            W(v);
            break;
        case 2:
            WalkToBox(v, 510, 4, 1507, 4);
            W(v);
            Sound(v, eSound_Bush3);
            Work(v, 2, 1);
            Water(v);
            Work(v, 4, 2);
            WalkToBox(v, 426, 4, 1458, 4);
            W(v);
            break;
        default:
            WalkToBox(v, 414, 4, 1449, 4);
            W(v);
            Sound(v, eSound_Bush3);
            Work(v, 2, 1);
            break;
    }
    // Case 0 only walks up and looks, so this is its first and only watering. Removing it from the
    // shared ending would leave that case with none.
    Water(v);
    Work(v, 2, 1);
    Sound(v, eSound_Bush3);
    Work(v, 2, 1);
    // Unlike the other two watering scripts, this one also queues goal progress and marks the
    // flowers as watered. Both come behind the watering steps, so they are not reached before the
    // work is done.
    v.Plan.AddGoalProgress(kWindowBoxGoal, 0);
    v.Plan.AddFlowersWatered();
    PutCanAway(v);
}

namespace {

// A mumble to the plants by gender: the first or the second of each pair.
void Mumble(CVillager& v, bool second) {
    if (IsFemale(v))
        Sound(v, second ? eSound_FemaleMumble2 : eSound_FemaleMumble1);
    else
        Sound(v, second ? eSound_MaleMumble2 : eSound_MaleMumble1);
}

}  // namespace

// Takes one of two rounds with equal chance. One visits two spots and uses the first mumble at
// both; the other visits three, using the second mumble at the first two stops and the first at
// the last.
void TalkingToPlants(CVillager& v) {
    SetCaption(v, eString_TalkingToPlants);
    if (qevRandom(2) == 1) {
        WalkToBox(v, 1636, 12, 123, 12);
        v.Plan.AddIdle(Seconds(2, 1), ePose_PointNE);
        Mumble(v, false);
        v.Plan.AddPose(Seconds(3, 2), ePose_Stand, 0, 0);
        v.Plan.AddIdle(Seconds(2, 1), ePose_PointNE);
        WalkToBox(v, 1727, 12, 138, 12);
        Mumble(v, false);
        v.Plan.AddPose(Seconds(3, 2), ePose_Stand, 0, 0);
        v.Plan.AddIdle(Seconds(2, 1), ePose_PointNE);
        v.Plan.AddPose(Seconds(5, 2), ePose_Stand, 0, 0);
    } else {
        WalkToBox(v, 377, 12, 1432, 12);
        Mumble(v, true);
        v.Plan.AddIdle(Seconds(2, 1), ePose_PointNE);
        v.Plan.AddPose(Seconds(3, 2), ePose_Stand, 1, 0);
        Mumble(v, true);
        WalkToBox(v, 429, 12, 1457, 12);
        v.Plan.AddIdle(Seconds(2, 1), ePose_PointNE);
        v.Plan.AddPose(Seconds(3, 2), ePose_Stand, 1, 0);
        v.Plan.AddIdle(Seconds(2, 1), ePose_Choosing);
        WalkToBox(v, 477, 12, 1479, 12);
        Mumble(v, false);
        v.Plan.AddIdle(Seconds(2, 1), ePose_PointNE);
        v.Plan.AddPose(Seconds(3, 1), ePose_Stand, 1, 0);
    }
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

namespace {

// One second of the twirl, picked by its number in the animation database, where the other
// animations here are picked by name.
void Twirl(CVillager& v) { v.Plan.AddAnim(1, kTwirlAnim, false, kOwnSpeed); }

}  // namespace

// Half the time the villager dreams at one of two spots, so each of those comes up about one time
// in four. The other half goes to a third place, with more looking about and two twirls in place
// of one.
void DaydreamingInYard(CVillager& v) {
    SetCaption(v, eString_DaydreamingInYard);
    if (qevRandom(2) == 0) {
        if (qevRandom(100) >= 50)
            WalkToBox(v, 1791, 44, 1564, 42);
        else
            WalkToBox(v, 1333, 44, 1800, 42);
        // The long pause of 4 to 15 seconds is the daydream itself; the quick turns, mumble and
        // twirl after it are the waking up.
        v.Plan.AddIdle(Seconds(12, 4), ePose_Choosing);
        v.Plan.AddIdle(1, ePose_PointSE);
        v.Plan.AddIdle(1, ePose_PointSW);
        v.Plan.AddWork(1);
        Twirl(v);
        Sound(v, eSound_Mumble);
        v.Plan.AddIdle(Seconds(7, 7), ePose_Choosing);
    } else {
        WalkToBox(v, 1566, 82, 595, 86);
        v.Plan.AddIdle(Seconds(2, 1), ePose_PointNE);
        v.Plan.AddIdle(Seconds(2, 1), ePose_PointNW);
        Sound(v, eSound_Mumble);
        Twirl(v);
        v.Plan.AddPose(Seconds(3, 2), ePose_Stand, 0, 0);
        v.Plan.AddIdle(Seconds(2, 1), ePose_PointNE);
        v.Plan.AddIdle(Seconds(2, 1), ePose_PointNW);
        Sound(v, eSound_Mumble);
        Twirl(v);
        v.Plan.AddIdle(Seconds(2, 1), ePose_PointNE);
        v.Plan.AddIdle(Seconds(2, 1), ePose_PointNW);
        v.Plan.AddPose(Seconds(5, 2), ePose_Stand, 0, 0);
    }
    // Shared by both branches, since each queues at least one mumble that might otherwise still be
    // heard in the next activity.
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

}  // namespace Behavior
