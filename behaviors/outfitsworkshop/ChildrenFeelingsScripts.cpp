// The children's feelings and play: grasshoppers, looking for a parent, loneliness, the new
// baby, playing mommy or daddy, and looking for attention near a seat.
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/outfitsworkshop/OutfitsWorkshopSupport.h"
#include "core/CInventory.h"
#include "core/eSound.h"
#include "core/strings/eStringsOutfitsWorkshop.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"
#include "world/CHouseObjects.h"
#include "world/eHouseZone.h"

namespace Behavior {

using namespace OutfitsWorkshop;

namespace {

// The search limit is wider than the reserve limit, so a lone seat 450 away is within the first
// but beyond the second, and LookingForAttention then treats it as no seat.
constexpr int kSeatSearchRadius = 500;
constexpr int kSeatReserveRadius = 400;

// The order matters, because the tables below fill it by position: {1231, 1280, 1835, 1884} means
// x from 1231 to 1280 and y from 1835 to 1884.
struct Box {
    int x1, x2, y1, y2;
};

void WalkBox(CVillager& v, const Box& b, int speed = kWalkSpeed) {
    // The qualifier is needed. Inside this unnamed namespace a plain WalkBox finds only the
    // function being defined, which does not take separate bounds.
    OutfitsWorkshop::WalkBox(v, b.x1, b.x2, b.y1, b.y2, speed);
}

void Stand(CVillager& v, int a, int b) { v.Plan.AddPose(Seconds(a, b), ePose_Stand, 0, 0); }

// Looking round: north-west, then north-east.
void LookAround(CVillager& v) {
    Anim(v, 2, "StandNWHeadMove", 0.0f);
    Anim(v, 2, "StandNEHeadMove", 0.0f);
}

}  // namespace

void CatchingGrasshoppers(CVillager& v) {
    static const Box kMeadows[7] = {{1231, 1280, 1835, 1884}, {832, 881, 1812, 1881}, {146, 225, 1518, 1597},
                                    {122, 161, 1183, 1222},   {186, 255, 339, 388},   {403, 452, 153, 222},
                                    {936, 995, 133, 192}};
    SetCaption(v, eString_CatchingGrasshoppers);
    // The meadows are visited in table order, all seven in every run, so reordering the table
    // changes the route.
    for (int i = 0; i < 7; ++i) {
        WalkBox(v, kMeadows[i], kBriskSpeed);
        // Only the first meadow has a pause before the hop; at the other six the child hops as
        // soon as it arrives.
        if (i == 0) Stand(v, 1, 2);
        v.Plan.AddHop(15);
        Bend(v, 1);  // the catch
    }
    v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    Hops(v, 2, 10);
    v.Plan.AddEnergyDown(3);
    v.Plan.AddGrimeUp(Between(5, 11));
    v.Plan.AddMoodUp(5);
    v.Plan.StartStep(v);
}

void LookingForMommy(CVillager& v) {
    static const Box kPlaces[5] = {{1465, 1510, 1703, 1714},
                                   {989, 1000, 1458, 1469},
                                   {570, 589, 435, 454},
                                   {1657, 1702, 1129, 1140},
                                   {1791, 1836, 1735, 1746}};
    // The draw affects nothing but the caption; the search that follows is the same for either
    // parent.
    SetCaption(v, qevRandom(100) >= 50 ? eString_LookingForDaddy : eString_LookingForMommy);
    WalkBox(v, Box{1282, 1289, 1587, 1595});
    LookAround(v);
    // One of the five places per run, between the fixed first stop and the expansion room.
    WalkBox(v, kPlaces[qevRandom(5)]);
    LookAround(v);
    // The rooms of the house expansions, each only once it is bought.
    const Steps::ExpansionRoom& room = Steps::Expansion(qevRandom(Steps::kExpansionRooms));
    // If the drawn room is not owned no walk is added, and the look round after it simply repeats
    // at the previous place.
    Steps::WalkToRoomIfOwned(v, room.item);
    LookAround(v);
    v.Plan.StartStep(v);
}

void LittleBitLonely(CVillager& v) {
    static const Box kCorners[4] = {
        {1843, 1878, 1672, 1703}, {1580, 1621, 610, 651}, {208, 235, 558, 583}, {1465, 1469, 1687, 1691}};
    static const char* const kSitting[3] = {"SitSHeadDown", "Sit NE", "Sit NW"};
    SetCaption(v, eString_LittleBitLonely);
    WalkBox(v, kCorners[qevRandom(4)]);
    // Drawn in its own statement because C++ does not fix the order in which arguments are
    // evaluated; this way the pose is always drawn before the duration.
    const char* sitting = kSitting[qevRandom(3)];
    Anim(v, Seconds(5, 10), sitting, 0.0f);
    v.Plan.StartStep(v);
}

void JealousNewBaby(CVillager& v) {
    static const Box kCorners[4] = {
        {1768, 1779, 1203, 1214}, {1361, 1384, 1594, 1617}, {1691, 1714, 1755, 1778}, {1346, 1369, 1766, 1789}};
    SetCaption(v, eString_JealousNewBaby);
    // Heard once before the walk and again on arrival, ahead of the sulking pose.
    Sound(v, eSound_Ohkid6);
    WalkBox(v, kCorners[qevRandom(4)]);
    Sound(v, eSound_Ohkid6);
    switch (qevRandom(5)) {
        case 0: Anim(v, Seconds(5, 10), "SitSHeadDown", 0.0f); break;
        case 1: Anim(v, Seconds(5, 10), "Sigh", 0.0f); break;
        case 2: Anim(v, Seconds(5, 10), "SittingDownW", 0.0f); break;
        // The stomping lasts 3 to 5 seconds, less than the 5 to 10 of the three quieter poses.
        case 3: Anim(v, Seconds(3, 5), "StompingW", 0.0f); break;
        default: Anim(v, Seconds(3, 5), "StompingE", 0.0f); break;
    }
    v.Plan.StartStep(v);
}

void ExcitedNewBaby(CVillager& v) {
    static const Box kPlaces[4] = {
        {1149, 1174, 1343, 1366}, {1481, 1506, 1307, 1330}, {1424, 1449, 1581, 1604}, {1182, 1207, 1492, 1515}};
    static const char* const kJoy[5] = {"Dance", "Jump", "Cheer", "Joy Twirl CW", "Twirl CCW"};
    SetCaption(v, eString_ExcitedNewBaby);
    Sound(v, eSound_Ohkid_First);
    WalkBox(v, kPlaces[qevRandom(4)]);
    Sound(v, eSound_Ohkid_First);
    for (int i = 0; i < 3; ++i) {
        // Each of the three rounds draws afresh, so the same move can come up more than once. As
        // in LittleBitLonely, the move is drawn before its duration.
        const char* joy = kJoy[qevRandom(5)];
        Anim(v, Seconds(2, 4), joy, 0.0f);
    }
    v.Plan.StartStep(v);
}

void PlayingMommy(CVillager& v) {
    CObjectSpot wardrobe;
    // The caption is set further down, after this test, so a failed search leaves the old text in
    // place to be saved.
    if (!FindNearest(v, eZone_Wardrobe, wardrobe)) {
        // The empty plan still starts, which stops the child; starting it would also
        // write the idle caption, but the one of the previous behaviour stays.
        char previous[CVillager::kActivityTextSize];
        // Must happen before StartStep, which overwrites the text. Both copies use the same limit,
        // one less than the buffer size.
        qevStrCopyN(previous, v.ActivityText, sizeof previous - 1);
        v.Plan.StartStep(v);
        qevStrCopyN(v.ActivityText, previous, CVillager::kActivityTextSize - 1);
        return;
    }
    Walk(v, wardrobe.X, wardrobe.Y);
    // Both branches start at the wardrobe; the child's gender decides the caption along with the
    // acting.
    if (IsFemale(v)) {
        SetCaption(v, eString_PlayingMommy);
        Anim(v, 2, "ShowingOffDress", 0.0f);
        Anim(v, 1, "HeadDownSW", 0.0f);
        Anim(v, 2, "ShowingOffDress", 0.0f);
        Anim(v, 1, "HeadDownSW", 0.0f);
        Anim(v, 2, "ShowingOffDress", 0.0f);
        Stand(v, 2, 4);
        Anim(v, 2, "HeadUpEyeCloseNE", 0.0f);
        Anim(v, 2, "Cheer", 0.0f);
    } else {
        SetCaption(v, eString_PlayingDaddy);
        Bend(v, 1);
        // Three rounds of drawer, rummaging and voice. A fourth drawer follows without that voice,
        // and the scene closes on a different mumble.
        for (int i = 0; i < 3; ++i) {
            Sound(v, eSound_DrawerClose);
            v.Plan.AddWork(Seconds(1, 2));
            Sound(v, eSound_Maleno4);
        }
        Sound(v, eSound_DrawerClose);
        v.Plan.AddWork(Seconds(1, 2));
        v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
        Sound(v, eSound_MaleMumble3);
    }
    v.Plan.StartStep(v);
}

void LookingForAttention(CVillager& v) {
    SetCaption(v, eString_LookingForAttention);
    CObjectSpot seat;
    CObjectSpot reserved;
    // Both searches must succeed; the second reserves a free seat for the child.
    bool found = FindNearest(v, eZone_Seat, seat, kSeatSearchRadius);
    // The second search runs only if the first succeeded, so no seat is reserved when none was
    // found nearby.
    if (found)
        found =
            CHouseObjects::FindObjectForVillager(eZone_Seat, v.SlotIndex, reserved, true, kSeatReserveRadius, false);
    if (found) {
        Walk(v, seat.X, seat.Y);
        if (qevRandom(100) >= 50) {
            Stand(v, 1, 2);
            Sound(v, eSound_Ohkid3);
            Stand(v, 1, 2);
        } else {
            v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
            Sound(v, eSound_Ohkid3);
            v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
        }
        // Four independent draws, so an act can repeat. The dance and the cheer take 3 seconds
        // each; the third choice is a sound with three hops.
        for (int i = 0; i < 4; ++i) {
            switch (qevRandom(3)) {
                case 0: Anim(v, 3, "Dance", 0.0f); break;
                case 1: Anim(v, 3, "Cheer", 0.0f); break;
                default:
                    Sound(v, eSound_Ohkid11);
                    Hops(v, 3, 15);
                    break;
            }
        }
    }
    // Outside the test: without a seat this is the only step in the plan, and the child still
    // loses the energy.
    v.Plan.AddEnergyDown(2);
    v.Plan.StartStep(v);
}

}  // namespace Behavior
