// The toilet visit, fresh air, furniture browsing, quiet play at the kids' table, the hand
// vacuum, playing in the rain and in the dirt, a new arrival's tour and the celebration.
#include "behaviors/ActivitySlotIds.h"
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/leisure/LeisureScripts.h"
#include "behaviors/leisure/LeisureSupport.h"
#include "core/CInventory.h"
#include "core/eSound.h"
#include "core/eStoreItem.h"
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

// The second toilet's door and the point inside.
constexpr int kDoor2X = 1200, kDoor2Y = 375;
constexpr int kInside2X = 1246, kInside2Y = 347;

// Squared distance is enough for comparing two doors and avoids a square root. The products are
// formed in 64 bits, so they cannot overflow int. From (1100, 375) to (1200, 375) it gives 10000.
long long DistanceSquared(int ax, int ay, int bx, int by) {
    const long long dx = ax - bx, dy = ay - by;
    return dx * dx + dy * dy;
}

// Queues the visit to the first toilet, up to the sink. The order matters: house state 59 goes on
// before the villager passes the door and off once it is through, on the way in and again on the
// way out, with the door sounds placed to match. The caller has to claim the slot first and queue
// its release afterwards.
void ToiletOne(CVillager& v) {
    Spot(v, eZone_Toilet, kWalkSpeed);
    v.Plan.AddIdle(2, ePose_PointNW);
    v.Plan.AddHouseStateOn(59);
    Spot(v, eZone_ToiletInside, kWalkSpeed);
    Sound(v, eSound_DoorClose);
    v.Plan.AddHouseStateOff(59);
    v.Plan.AddGrimeUp(40);
    v.Plan.AddStand(10);
    Sound(v, eSound_Toilet);
    v.Plan.AddStand(5);
    Sound(v, eSound_DoorOpen);
    v.Plan.AddHouseStateOn(59);
    Spot(v, eZone_Toilet, kWalkSpeed);
    v.Plan.AddIdle(1, ePose_PointNW);
    v.Plan.AddHouseStateOff(59);
    Sound(v, eSound_DoorClose);
    Spot(v, eZone_BathroomSink1, kWalkSpeed);
    v.Plan.AddHouseStateOn(1);
}

// Same sequence as ToiletOne with house state 60. The door and the inside point are fixed
// coordinates here instead of zones, so moving this toilet on the map means changing the constants
// above.
void ToiletTwo(CVillager& v) {
    Near(v, kDoor2X, kDoor2Y, 10, 10, kWalkSpeed);
    v.Plan.AddIdle(2, ePose_PointNE);
    v.Plan.AddHouseStateOn(60);
    Walk(v, kInside2X, kInside2Y, kWalkSpeed);
    Sound(v, eSound_DoorClose);
    v.Plan.AddHouseStateOff(60);
    v.Plan.AddGrimeUp(40);
    v.Plan.AddStand(10);
    Sound(v, eSound_Toilet);
    v.Plan.AddStand(5);
    Sound(v, eSound_DoorOpen);
    v.Plan.AddHouseStateOn(60);
    Near(v, kDoor2X, kDoor2Y, 10, 10, kWalkSpeed);
    v.Plan.AddIdle(1, ePose_PointNE);
    v.Plan.AddHouseStateOff(60);
    Sound(v, eSound_DoorClose);
    Spot(v, eZone_BathroomSink3, kWalkSpeed);
    v.Plan.AddHouseStateOn(75);
}

// A splash in a puddle and a little dance.
void SplashDance(CVillager& v) {
    Sound(v, eSound_StepInWater);
    Anim(v, Seconds(2, 4), "Dance");
}
void SplashTwirl(CVillager& v) {
    Sound(v, eSound_StepInWater);
    Anim(v, Seconds(2, 4), "Joy Twirl CW");
}
// Each hop gets its own splash sound, queued just before it.
void SplashHops(CVillager& v) {
    for (int i = 0; i < 3; ++i) {
        Sound(v, eSound_StepInWater);
        v.Plan.AddHop(10);
    }
}
// Twice one of the three splashes.
void TwoSplashes(CVillager& v) {
    for (int i = 0; i < 2; ++i) {
        // The two draws are independent, so the same splash can come twice.
        switch (qevRandom(3)) {
            case 0: SplashDance(v); break;
            case 1: SplashHops(v); break;
            default: SplashTwirl(v); break;
        }
    }
}

// Draws one of two neighbouring sound ids for the villager's sex, so each pair must stay adjacent
// in the sound enum. Every call draws again, and two calls in one script may give different
// sounds.
int Voice(const CVillager& v) {
    return IsFemale(v) ? Between(eSound_Ohwoman5, eSound_Ohwoman5 + 1) : Between(eSound_Ohman5, eSound_Ohman5 + 1);
}

}  // namespace

// Picks a free toilet, claims it and queues the visit; if none is free, queues a short wait at a
// door instead. Slots are claimed at once, while the script is being built, but given back by a
// step in the plan, so the toilet stays taken while the villager walks and washes.
void NatureIsCalling(CVillager& v) {
    const qevPoint feet = v.GetFeetPosition();
    const qevPoint door1 = g_CollisionMap.RandomCellOfZone(eZone_Toilet);
    SetCaption(v, eString_NatureIsCalling);

    const bool second = CInventory::Has(eItem_SecondBathroom);
    // Stays 0 when no toilet is free, which selects the waiting branch below.
    int toilet = 0;  // 1 or 2 once one is claimed
    if (second) {
        // The preferred toilet is tried first and the other is the fallback. A preference of 1
        // gives the order 1, 2; any other result gives 2, 1.
        const bool firstFirst = PreferredAlternative(v, 2) == 1;
        const int order[2] = {firstFirst ? 1 : 2, firstFirst ? 2 : 1};
        for (int t : order) {
            if (IsSlotFree(t == 1 ? eActivitySlot_Toilet : eActivitySlot_SecondToilet)) {
                toilet = t;
                break;
            }
        }
    } else if (IsSlotFree(eActivitySlot_Toilet)) {
        toilet = 1;
    }

    if (toilet != 0) {
        // Claim before queuing the steps, so that another villager's slot check finds the toilet
        // taken from now on.
        ClaimSlot(v, toilet == 1 ? eActivitySlot_Toilet : eActivitySlot_SecondToilet);
        if (toilet == 1)
            ToiletOne(v);
        else
            ToiletTwo(v);
        // Shared ending of both visits, reached at the sink. The visit queued a grime rise of 40
        // and this takes 30 back.
        v.Plan.AddWork(5);
        v.Plan.AddBladderDown(40);
        v.Plan.AddGrimeDown(30);
        // Queued after the sink steps, so the slot is held until the washing is over.
        v.Plan.AddReleaseSlots();
        v.Plan.AddStopSounds();
        v.Plan.StartStep(v);
        return;
    }

    // Both taken: wait at the nearer door, ties going to the second one.
    int pose;
    // Without the second bathroom the test stops at its first operand, and the villager waits at
    // the first door however close it stands to the other point.
    if (second &&
        DistanceSquared(feet.x, feet.y, door1.x, door1.y) >= DistanceSquared(feet.x, feet.y, kDoor2X, kDoor2Y)) {
        Walk(v, kDoor2X, kDoor2Y, kWalkSpeed);
        v.Plan.AddWork(1);
        Near(v, kDoor2X, kDoor2Y, 10, 10, kWalkSpeed);
        pose = ePose_PointNE;
    } else {
        Spot(v, eZone_BathroomDoor, kWalkSpeed);
        v.Plan.AddWork(1);
        Spot(v, eZone_Toilet, kWalkSpeed);
        pose = ePose_PointNW;
    }
    // The pose was set by the branch above so that the villager faces the door it walked to: NE
    // for the second, NW for the first.
    v.Plan.AddIdle(2, pose);
    Sound(v, eSound_Knocking);
    v.Plan.AddWork(1);
    const char* dance = Heads() ? "HaveToPeeW" : "HaveToPeeNW";
    Anim(v, Seconds(2, 4), dance);
    for (int i = 0; i < 3; ++i) v.Plan.AddHop(5);
    if (Chance(50)) Sound(v, eSound_Mumble);
    // This path claimed no slot, so it queues no release, and it leaves the bladder value alone:
    // the need is still there when the plan ends.
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

// Chooses one of three places, then runs the same closing steps for all of them. With the rear
// deck owned the deck is always used; otherwise a coin flip picks one of two outdoor boxes.
void GettingSomeAir(CVillager& v) {
    SetCaption(v, eString_GettingSomeAir);
    if (CInventory::Has(eItem_RearDeckExpansion)) {
        WalkBox(v, 369, 380, 723, 734, kWalkSpeed);
        v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
        Sound(v, eSound_AhhDrinking);
        // The deck visit has this extra look around before the shared one below.
        Anim(v, Seconds(2, 5), "StandNWHeadMove", kSlow);
    } else if (Heads()) {
        WalkBox(v, 1857, 1922, 1223, 1308, kWalkSpeed);
    } else {
        // This box is partly blocked, so the drawn point is pushed onto free ground, which a plain
        // WalkBox is not used for here.
        WalkOpenBox(v, 1389, 1546, 1554, 1629, kWalkSpeed);
    }
    v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    Sound(v, eSound_AhhDrinking);
    Anim(v, Seconds(2, 5), "CheckingAbove", kSlow);
    v.Plan.AddIdle(Seconds(2, 5), ePose_Choosing);
    v.Plan.AddHappinessUp(1);
    v.Plan.StartStep(v);
}

void CheckingFurnitureOnline(CVillager& v) {
    SetCaption(v, eString_CheckingFurnitureOnline);
    const FamilyComputer* computer = ChooseComputer(v);
    // Without a computer to use, the villager waves, shakes its head and ends the script before
    // any slot is claimed.
    if (computer == nullptr) {
        v.Plan.AddIdle(1, ePose_Wave2);
        v.Plan.AddPoseShakeHead(1, ePose_Stand);
        v.Plan.AddStopSounds();
        v.Plan.AddReleaseSlots();
        v.Plan.StartStep(v);
        return;
    }
    ClaimSlot(v, computer->slot);
    // Compares addresses, not contents: ChooseComputer has to return a pointer into kComputers
    // itself, since a copy of the first entry would be taken for the second computer.
    if (computer == &kComputers[0]) {
        Spot(v, eZone_ComputerChair1, kWalkSpeed);
        v.Plan.AddHouseStateOn(eHouseStateSlot_ComputerLeft);
        Sound(v, eSound_Typing1);
        Anim(v, Seconds(15, 24), "Sit In Chair NW", kSlow);
        Sound(v, eSound_Typing1);
        Anim(v, Seconds(15, 24), "Sit In Chair NW", kSlow);
    } else {
        Spot(v, eZone_ComputerChair2, kWalkSpeed);
        v.Plan.AddHouseStateOn(eHouseStateSlot_ComputerRight);
        Anim(v, Seconds(15, 24), "Sit In Chair NE", kSlow);
        Sound(v, eSound_Typing1);
        Anim(v, Seconds(15, 24), "Sit In Chair NE", kSlow);
    }
    v.Plan.AddStopSounds();
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

// Fetches a magazine, then looks for a place to read in a fixed order: a free seat, then a bed,
// then the floor. Each place has its own reading steps, and all end with the same energy cost.
void CheckingFurnitureMagazine(CVillager& v) {
    SetCaption(v, eString_CheckingFurnitureMagazine);
    CObjectSpot rack;
    // The search only tells whether a rack exists. The walk goes to the zone, and the fixed point
    // serves when there is no rack.
    if (FindNearest(v, eZone_Magazines, rack))
        Spot(v, eZone_Magazines, kWalkSpeed);
    else
        Walk(v, 1467, 1237, kWalkSpeed);
    v.Plan.AddWork(3);
    v.Plan.AddSetProp(49);

    // Reading seated: three stretches with a page turned between them.
    auto readSeated = [&v] {
        // Each stretch draws its own length, so the pages turn at uneven intervals.
        v.Plan.AddIdle(Seconds(10, 19), ePose_Sit);
        Sound(v, eSound_PageTurn_01);
        v.Plan.AddIdle(Seconds(10, 19), ePose_Sit);
        Sound(v, eSound_PageTurn_02);
        v.Plan.AddIdle(Seconds(10, 19), ePose_Sit);
    };
    CObjectSpot seat;
    CObjectSpot bed;
    if (FindForVillager(v, eZone_Seat, true, seat)) {
        Walk(v, seat, kWalkSpeed);
        // Seats of direction 2 and 3 use a resting-legs animation, east for 2 and west for 3.
        // Other directions use the plain sitting pose.
        if (seat.Direction == 2 || seat.Direction == 3) {
            const char* legs = seat.Direction == 3 ? "RestingLegsW" : "RestingLegsE";
            Anim(v, Seconds(10, 19), legs);
            Sound(v, eSound_PageTurn_01);
            Anim(v, Seconds(10, 19), legs);
            Sound(v, eSound_PageTurn_02);
            Anim(v, Seconds(10, 19), legs);
        } else {
            readSeated();
        }
    } else if (FindForVillager(v, eZone_Bed, true, bed)) {
        Walk(v, bed, kWalkSpeed);
        // Direction 1 gets two stretches before the page turn, the others one.
        if (bed.Direction == 1) {
            v.Plan.AddIdle(Seconds(10, 19), ePose_LieSW);
            Anim(v, Seconds(10, 19), "Lie SW", kSlow);
        } else {
            v.Plan.AddIdle(Seconds(10, 19), ePose_Lie);
        }
        Sound(v, eSound_PageTurn_01);
        Anim(v, Seconds(10, 19), "Lie SW", kSlow);
    } else {
        // Nowhere to sit: on the floor by the window.
        WalkBox(v, 1769, 1780, 1218, 1229, kWalkSpeed);
        readSeated();
    }
    v.Plan.AddEnergyDown(1);
    v.Plan.StartStep(v);
}

void ChildrenPlayAtKidsTable(CVillager& v) {
    SetCaption(v, eString_ChildrenPlayAtKidsTable);
    CObjectSpot seat;
    // Zone 78 is passed by number, and the same number must be used in the fallback below.
    if (FindForVillager(v, 78, true, seat)) {
        Walk(v, seat, kWalkSpeed);
        v.Plan.AddIdle(Seconds(10, 19), ePose_Sit);
    } else {
        // With no seat found the villager still walks to the zone, then shakes its head there.
        Spot(v, 78, kWalkSpeed);
        v.Plan.AddPoseShakeHead(1, ePose_Stand);
    }
    v.Plan.StartStep(v);
}

void UsingHandVacuum(CVillager& v) {
    SetCaption(v, eString_UsingHandVacuum);
    v.Plan.StartStep(v);
}

// Follows one of two fixed routes at equal chance. The boxes are visited in the order written,
// while the splashes at some stops are drawn, so two runs of the same route can look different.
// Both routes share the energy and grime changes at the end.
void PlayingInRain(CVillager& v) {
    SetCaption(v, eString_PlayingInRain);
    if (Chance(50)) {
        WalkBox(v, 1484, 1705, 152, 241, kWalkSpeed);
        // Only the dance or the hops are drawn here; the twirl is kept for the next stop.
        for (int i = 0; i < 2; ++i) {
            if (Heads())
                SplashDance(v);
            else
                SplashHops(v);
        }
        WalkBox(v, 201, 230, 599, 628, kWalkSpeed);
        SplashTwirl(v);
        WalkBox(v, 984, 1023, 158, 197, kWalkSpeed);
        TwoSplashes(v);
        WalkBox(v, 587, 626, 418, 457, kWalkSpeed);
        Sound(v, eSound_StepInWater);
        Anim(v, Seconds(2, 4), "Cheer");
        WalkBox(v, 522, 561, 440, 479, kWalkSpeed);
        Anim(v, Seconds(2, 4), "Joy Twirl CW");
    } else {
        WalkBox(v, 1583, 1662, 1716, 1795, kWalkSpeed);
        v.Plan.AddPoseWithHead(2, ePose_Stand, 7);
        v.Plan.AddIdle(2, ePose_Choosing);
        TwoSplashes(v);
        WalkBox(v, 1228, 1297, 1822, 1891, kWalkSpeed);
        Sound(v, eSound_StepInWater);
        Anim(v, Seconds(2, 4), "Cheer");
        WalkBox(v, 1775, 1834, 1600, 1659, kWalkSpeed);
        for (int i = 0; i < 2; ++i) {
            if (Heads())
                SplashTwirl(v);
            else
                SplashHops(v);
        }
        WalkBox(v, 1322, 1381, 1788, 1847, kWalkSpeed);
        Sound(v, eSound_StepInWater);
        Anim(v, Seconds(2, 4), "Twirl CCW");
        WalkBox(v, 1303, 1352, 1834, 1883, kWalkSpeed);
        Anim(v, Seconds(2, 4), "Cheer");
    }
    v.Plan.AddEnergyDown(5);
    v.Plan.AddGrimeUp(Between(10, 29));
    v.Plan.StartStep(v);
}

// Walks a new arrival along a fixed chain of stops, each a small box so that the exact spot
// varies. Only the fridge stop is optional.
void CheckingOutHouse(CVillager& v) {
    SetCaption(v, eString_CheckingOutHouse);
    WalkBox(v, 1567, 1578, 1703, 1714, kWalkSpeed);
    v.Plan.AddIdle(3, ePose_PointNW);
    WalkBox(v, 1433, 1444, 1607, 1618, kWalkSpeed);
    Sound(v, eSound_Knocking);
    Anim(v, 3, "Knocking", 0.2f);
    Anim(v, 3, "WaveAtPlayer");
    WalkBox(v, 1241, 1252, 1567, 1578, kWalkSpeed);
    v.Plan.AddIdle(2, ePose_Stand);
    WalkBox(v, 1237, 1248, 1412, 1423, kWalkSpeed);
    v.Plan.AddIdle(2, ePose_Stand);
    // Drawn once and kept, because two later steps depend on it: the detour to the fridge and the
    // length of the pause, 5 with the detour and 2 without.
    const bool fridge = Chance(30);
    if (fridge) {
        WalkBox(v, 1158, 1169, 1253, 1264, kWalkSpeed);
        v.Plan.AddHouseStateOn(3);
    }
    v.Plan.AddIdle(fridge ? 5 : 2, ePose_Stand);
    WalkBox(v, 984, 995, 1456, 1467, kWalkSpeed);
    v.Plan.AddIdle(2, ePose_Stand);
    WalkBox(v, 858, 869, 1395, 1406, kWalkSpeed);
    v.Plan.AddIdle(2, ePose_PointNW);
    Sound(v, eSound_Faucet);
    v.Plan.AddHouseStateOn(1);
    v.Plan.AddIdle(4, ePose_PointNW);
    WalkBox(v, 921, 932, 1286, 1297, kWalkSpeed);
    v.Plan.AddIdle(2, ePose_Stand);
    v.Plan.AddHop(-1);
    Sound(v, Voice(v));
    WalkBox(v, 808, 819, 1249, 1260, kWalkSpeed);
    v.Plan.AddIdle(2, ePose_PointSW);
    Sound(v, Voice(v));
    WalkBox(v, 1020, 1031, 1131, 1142, kWalkSpeed);
    v.Plan.AddIdle(2, ePose_PointNW);
    Anim(v, 3, "Sigh");
    WalkBox(v, 630, 641, 1035, 1046, kWalkSpeed);
    Anim(v, 3, "SwingArm");
    // Returns to a box visited earlier, on the way to the last stop.
    WalkBox(v, 921, 932, 1286, 1297, kWalkSpeed);
    v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    WalkBox(v, 1713, 1724, 1181, 1192, kWalkSpeed);
    v.Plan.AddIdle(2, ePose_Stand);
    v.Plan.AddDance(4);
    Sound(v, eSound_Knocking);
    Anim(v, 3, "Knocking", 0.2f);
    Anim(v, 3, "WaveAtPlayer");
    v.Plan.StartStep(v);
}

// Queues six random acts at one meeting place, then the changes to mood and needs. Each act is
// drawn on its own, so one may repeat or not appear at all.
void Celebrating(CVillager& v) {
    constexpr int kDisco = 15;  // a built-in animation
    SetCaption(v, eString_Celebrating);
    WalkBox(v, 1358, 1369, 1392, 1403, kBriskSpeed);
    for (int i = 0; i < 6; ++i) {
        switch (qevRandom(4)) {
            case 0:
                Sound(v, eSound_Crowds);
                // This animation is chosen by number, so it goes straight to the plan and not
                // through the Anim helper, which takes a name.
                v.Plan.AddAnim(6, kDisco, false, 0.0f);
                break;
            case 1:
                Sound(v, eSound_Crowds);
                // Every hop draws its own value, so the six are uneven.
                for (int hop = 0; hop < 6; ++hop) v.Plan.AddHop(Between(5, 19));
                break;
            case 2: v.Plan.AddDance(Seconds(4, 8)); break;
            default: Anim(v, 4, "WaveAtPlayer"); break;
        }
    }
    v.Plan.AddMoodUp(50);
    v.Plan.AddEnergyDown(3);
    v.Plan.AddBladderUp(2);
    v.Plan.AddGrimeUp(2);
    // Queued after all six rounds, so the crowd sounds are not cut off between acts.
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

void PlayingInDirt(CVillager& v) {
    SetCaption(v, eString_PlayingInDirt);
    WalkBox(v, 1332, 1371, 1764, 1803, kWalkSpeed);
    v.Plan.AddIdle(2, ePose_Choosing);
    // The range starts at the first giggle and ends four ids later, so those ids must stay
    // consecutive in the sound enum.
    Sound(v, Between(eSound_ChildrenGiggle1, eSound_ChildrenGiggle1 + 4));

    // A play: four runs about one box, a crunch and a short animation between each two,
    // the animations taken in turn, then its ending.
    struct Play {
        // The order matches the arguments of WalkBox, both x bounds before the y bounds, and the
        // rows below are filled by position.
        int x1, x2, y1, y2;
        // The first move must be set; a null second one means that the first is repeated.
        const char* moves[2];
        int hops;  // hops before the ending animations
        const char* ending[2];
    };
    static const Play kPlays[6] = {
        {1306, 1395, 1822, 1923, {"Bend", nullptr}, 0, {"Swim On Back", "Lie SW"}},
        {1306, 1395, 1822, 1923, {"Swim On Back", "Lie SW"}, 2, {"Bend", nullptr}},
        {831, 920, 1820, 1921, {"Lie SW", "Joy Twirl CW"}, 2, {"Bend", nullptr}},
        {831, 920, 1820, 1921, {"Sit NE", nullptr}, 2, {"Lie SW", nullptr}},
        {392, 505, 234, 351, {"Sit NW", nullptr}, 2, {"Dive", nullptr}},
        {392, 505, 234, 351, {"Sit NW", "StompingW"}, 2, {"Dive", nullptr}},
    };
    for (int round = 0; round < 2; ++round) {
        // The draw must match the number of rows in the table. Both rounds may pick the same play.
        const Play& p = kPlays[qevRandom(6)];
        const int kinds = p.moves[1] != nullptr ? 2 : 1;
        WalkBox(v, p.x1, p.x2, p.y1, p.y2, kRunSpeed);
        // Three passes plus the walk above make the four runs. With two moves the index goes 0, 1,
        // 0, so the third row plays Lie SW, Joy Twirl CW, Lie SW; with one move it stays 0.
        for (int run = 1; run < 4; ++run) {
            Sound(v, eSound_DirtCrunch2);
            Anim(v, 2, p.moves[(run - 1) % kinds]);
            WalkBox(v, p.x1, p.x2, p.y1, p.y2, kRunSpeed);
        }
        for (int hop = 0; hop < p.hops; ++hop) v.Plan.AddHop(-1);
        for (const char* name : p.ending)
            if (name != nullptr) Anim(v, 2, name);
    }
    v.Plan.AddStopSounds();
    v.Plan.AddMoodUp(20);
    v.Plan.AddEnergyDown(5);
    v.Plan.AddGrimeUp(20);
    v.Plan.StartStep(v);
}

}  // namespace Behavior
