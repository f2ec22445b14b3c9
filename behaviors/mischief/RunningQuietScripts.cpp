// Children rummaging in the garbage, hiding under a bed and running laps through the
// yard; and the calmer side: reading, resting, stretching, remembering, sheltering from
// the rain and pacing when the food runs low.
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSteps.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/mischief/MischiefScripts.h"
#include "core/CInventory.h"
#include "core/eSound.h"
#include "core/eStoreItem.h"
#include "core/eStringId.h"
#include "core/strings/eStringsMailMischief.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/eBehavior.h"
#include "villagers/ePoseKind.h"
#include "world/CEnvironment.h"
#include "world/CHouseObjects.h"
#include "world/eHouseZone.h"
#include "world/sky/CWeather.h"

namespace Behavior {

using namespace Steps;

namespace {

// FetchBook puts this prop in the hand and ReturnBook clears it, so a script that uses the first
// needs the second on its normal way out.
constexpr int kBookProp = 49;

// r(n) + a: a duration of a..a+n-1 seconds.
uint32_t Rand(int n, int a) { return Seconds(a, a + n - 1); }

// A point of the corner plus rand(w), rand(h), x drawn first.
void Corner(CVillager& v, int x0, int w, int y0, int h, int speed = kWalkSpeed) {
    // The box ends are inclusive, hence the minus one: x0 1308 with w 12 gives x from 1308 to
    // 1319. A width of 1 pins the coordinate.
    WalkBox(v, x0, x0 + w - 1, y0, y0 + h - 1, speed);
}

// One of three sounds with equal odds, drawn anew on each call, so a route that giggles twice may
// use two different voices.
void Giggle(CVillager& v) {
    static const int kGiggles[3] = {eSound_ChildGiggle1, eSound_ChildGiggle2, eSound_ChildrenGiggle7};
    Sound(v, kGiggles[qevRandom(3)]);
}

// The chance is drawn once per call while the plan is being built; when it fails no sound is added
// and the steps around it follow each other directly.
void Snore(CVillager& v, int percent) {
    if (Chance(percent)) Sound(v, eSound_Snoring6);
}

// The running route's points: a corner, and the width and height it is jittered by.
struct RoutePoint {
    // Each coordinate is followed by its own extent, so the order is x, w, y, h and not x, y, w,
    // h. Point A therefore covers x 1782 to 1841 and y 1601 to 1660.
    int x, w, y, h;
};
const RoutePoint A{1782, 60, 1601, 60}, B{1913, 60, 1450, 60}, C{1879, 60, 1231, 60}, D{1239, 50, 1430, 40},
    E{802, 140, 1858, 68}, F{1797, 90, 728, 76}, G{1719, 90, 381, 76}, H{1450, 190, 142, 76}, I{688, 190, 96, 76},
    J{387, 254, 189, 144}, K{177, 88, 358, 190}, L{128, 140, 1183, 68}, M{173, 140, 1503, 68}, N{259, 140, 1787, 68};

// The jitter is drawn on every visit, so passing the same letter twice in one route leads to two
// slightly different spots.
void Run(CVillager& v, const RoutePoint& p) { Corner(v, p.x, p.w, p.y, p.h); }
void Run(CVillager& v, std::initializer_list<RoutePoint> points) {
    for (const RoutePoint& p : points) Run(v, p);
}

// Fetching a book from the shelves (zone 44 when a shelf is placed, else 75); true when
// it came from zone 44, so it goes back there.
bool FetchBook(CVillager& v) {
    // Only the yes or no of this search matters; the spot it fills is not used, because Spot goes
    // to a zone. The search starts from where the villager stands while the plan is built.
    CObjectSpot shelf;
    const qevPoint feet = v.GetFeetPosition();
    const bool placed = CHouseObjects::FindObjectForAction(eZone_Magazines, feet.x, feet.y, shelf, true, 0);
    Spot(v, placed ? eZone_Magazines : eZone_Papers1, kWalkSpeed);
    // Two to four seconds of rummaging come before the prop is set, so the book shows up in the
    // hand only after the search at the shelf.
    v.Plan.AddWork(Rand(3, 2));
    v.Plan.AddSetProp(kBookProp);
    return placed;
}

// The flag must be the value FetchBook returned; looking the shelf up again could give another
// answer if the house had changed in between.
void ReturnBook(CVillager& v, bool toShelf) {
    Spot(v, toShelf ? eZone_Magazines : eZone_Papers1, kWalkSpeed);
    v.Plan.AddWork(Rand(3, 2));
    v.Plan.AddClearProp();
}

// How a villager settles on a seat, by the seat's direction; the quiet pastime turns a
// page between its first two poses and snores less.
void SeatPosture(CVillager& v, int direction, bool pastime) {
    // Resting calls this with pastime false, so no page turns there and the extra pose before the
    // page is skipped as well.
    auto page = [&] {
        if (pastime) Sound(v, eSound_PageTurn);
    };
    // Durations depend on the direction. Plain resting takes 60 to 117 seconds for direction 3
    // (three stretches of 20 to 39), 80 to 157 for direction 2, 55 to 107 for direction 1 and 30
    // to 68 for the rest. The pastime adds one more pose to each.
    switch (direction) {
        case 3:
            if (pastime) {
                v.Plan.AddIdle(Rand(10, 10), ePose_LieSW);
                page();
            }
            v.Plan.AddIdle(Rand(20, 20), ePose_LieSW);
            Anim(v, Rand(20, 20), "RestingLegsW");
            // This direction snores at 50 percent in both modes; the other three raise it to 80
            // when the villager is only resting.
            Snore(v, 50);
            Anim(v, Rand(20, 20), "SleepNE");
            break;
        case 2:
            if (pastime) {
                v.Plan.AddIdle(Rand(10, 10), ePose_Lie);
                page();
            }
            v.Plan.AddIdle(Rand(30, 30), ePose_Lie);
            Anim(v, Rand(30, 30), "RestingLegsE");
            Snore(v, pastime ? 50 : 80);
            Anim(v, Rand(20, 20), "SleepNW");
            break;
        case 1:
            v.Plan.AddIdle(Rand(15, 15), ePose_LieSW);
            if (pastime) {
                page();
                v.Plan.AddIdle(Rand(15, 15), ePose_LieSW);
            }
            Anim(v, Rand(20, 20), "Lie SW");
            Snore(v, pastime ? 50 : 80);
            Anim(v, Rand(20, 20), "SleepNE");
            break;
        default:
            v.Plan.AddIdle(Rand(20, 10), ePose_Lie);
            if (pastime) {
                page();
                v.Plan.AddIdle(Rand(20, 10), ePose_Lie);
            }
            Snore(v, pastime ? 50 : 80);
            Anim(v, Rand(20, 20), "SleepNW");
            break;
    }
}

// Reading on a seat by its direction, or sitting (ePose_Sit) anywhere else.
void ReadingPosture(CVillager& v, int direction) {
    // The animation name and n count only for directions 3 and 2. For any other direction sit is
    // true and both values are ignored.
    const char* legs = direction == 3 ? "RestingLegsW" : "RestingLegsE";
    const bool sit = direction != 3 && direction != 2;
    const int n = direction == 3 ? 20 : 30;
    // Three stretches with a page turn after the first and the second, none after the last.
    // Direction 3 reads for 60 to 117 seconds in all, every other direction for 90 to 177.
    for (int i = 0; i < 3; ++i) {
        if (sit)
            v.Plan.AddIdle(Rand(30, 30), ePose_Sit);
        else
            Anim(v, Rand(n, n), legs);
        if (i < 2) Sound(v, i == 0 ? eSound_PageTurn_01 : eSound_PageTurn_02);
    }
}

// The three yard points of stretching.
void StretchPoint(CVillager& v) {
    // Three boxes of 12 by 12 with equal odds. ThinkingAboutTimes uses them too when the large
    // north room is not owned.
    switch (qevRandom(3)) {
        case 0: Corner(v, 1308, 12, 1579, 12); break;
        case 1: Corner(v, 1768, 12, 1215, 12); break;
        default: Corner(v, 1439, 12, 1699, 12); break;
    }
}

}  // namespace

void DiggingGarbage(CVillager& v) {
    SetCaption(v, eString_DiggingGarbage);
    Spot(v, eZone_KitchenGarbage, kWalkSpeed);
    // One dig lasts two to four seconds, a lid noise in the middle and a giggle at the end. Three
    // digs and the pause, which is either 3 seconds or 1 to 2, make 7 to 15 seconds in total.
    auto dig = [&v] {
        v.Plan.AddWork(Rand(2, 1));
        Sound(v, eSound_TrashcanLid);
        v.Plan.AddWork(Rand(2, 1));
        Sound(v, eSound_Giggles);
    };
    dig();
    dig();
    if (qevRandom(2) == 0)
        v.Plan.AddIdle(3, ePose_Bend);
    else
        v.Plan.AddIdle(Rand(2, 1), ePose_PointNW);
    dig();
    v.Plan.AddEnergyDown(2);
    v.Plan.AddGrimeUp(8);
    v.Plan.StartStep(v);
}

void HidingUnderBed(CVillager& v) {
    SetCaption(v, eString_HidingUnderBed);
    CObjectSpot bed;
    const qevPoint feet = v.GetFeetPosition();
    // An eZone_Bed spot is tried first and a child's bed only when there is none. The spot is
    // reset before the second search so that nothing from the first one carries over.
    bool found = CHouseObjects::FindObjectForAction(eZone_Bed, feet.x, feet.y, bed, true, 0);
    if (!found) {
        bed = CObjectSpot{};
        found = CHouseObjects::FindObjectForAction(eZone_ChildBed, feet.x, feet.y, bed, true, 0);
    }
    if (found) {
        Walk(v, bed.X, bed.Y, kWalkSpeed);
        v.Plan.AddStand(4);  // out of sight
    }
    // These steps run with or without a bed: in a house that has neither kind the child giggles,
    // hops and cheers where it stands, and still pays the energy and grime.
    Sound(v, eSound_Giggles);
    v.Plan.AddHop(2);
    Anim(v, Rand(5, 4), "Cheer");
    v.Plan.AddEnergyDown(2);
    v.Plan.AddGrimeUp(4);
    v.Plan.StartStep(v);
}

void RunningAround(CVillager& v) {
    // Two or three laps, drawn before the route although only the circle uses them. Moving the
    // draw into that case would change the order in which random numbers are consumed.
    const int laps = qevRandom(2) + 2;
    SetCaption(v, eString_RunningAround);
    Giggle(v);
    switch (qevRandom(6)) {
        case 0:
            // The direction is drawn for each circuit, so the second may run the loop backwards.
            // Two circuits make eight points.
            for (int circuit = 0; circuit < 2; ++circuit) {
                if (qevRandom(2) == 0)
                    Run(v, {A, B, C, D});
                else
                    Run(v, {D, C, B, A});
            }
            break;
        case 1:
            Run(v, {A, E, A});
            Giggle(v);
            Run(v, {E, A, E});
            break;
        case 2: Run(v, {A, B, F, G, H, I, J, K, L, M, N, E}); break;
        case 3:
            // The way back starts with the point the way out ended on, which gives a short shuffle
            // around L after the giggle, since the jitter is new. The route through H, I, J and K
            // does the same.
            Run(v, {E, N, M, L});
            Giggle(v);
            Run(v, {L, M, N, E});
            break;
        case 4:
            Run(v, {H, I, J, K});
            Giggle(v);
            Run(v, {K, J, I, H});
            break;
        default: {
            // A ring of ten fixed points with a jitter of at most one unit, so the shape stays
            // round. Two laps queue 20 walks and three laps 30.
            static const int kCircle[10][2] = {{1256, 1364}, {1311, 1341}, {1373, 1310}, {1430, 1261}, {1405, 1219},
                                               {1352, 1198}, {1303, 1190}, {1248, 1216}, {1196, 1246}, {1178, 1309}};
            for (int lap = 0; lap < laps; ++lap)
                for (const auto& p : kCircle) Corner(v, p[0], 2, p[1], 2);
            break;
        }
    }
    v.Plan.AddEnergyDown(10);
    v.Plan.AddGrimeUp(4);
    v.Plan.StartStep(v);
}

void CallingChildrenToRead(CVillager& v) {
    SetCaption(v, eString_CallingChildrenToRead);
    if (CInventory::Has(eItem_LargeNorthRoom)) Corner(v, 865, 12, 1243, 12);
    if (CInventory::Has(eItem_Bedroom1))
        Corner(v, 865, 12, 1243, 12);
    else
        Corner(v, 1194, 12, 1506, 12);
    v.Plan.AddIdle(Rand(2, 1), ePose_Choosing);
    Sound(v, eSound_Mumble);
    v.Plan.AddIdle(Rand(2, 1), ePose_Choosing);
    // Queued after the caller's gestures, so the children are sent off only once the call has been
    // acted out. The behaviour is the one RegisterMischiefScripts ties to the ReadingBook script
    // below.
    v.Plan.AddChildrenDo(eBehavior_ReadingBook);
    v.Plan.AddEnergyDown(3);
    v.Plan.AddHappinessUp(5);
    v.Plan.StartStep(v);
}

void Resting(CVillager& v) {
    static const int kCaptions[3] = {eString_RestingBody, eString_RestingLegs, eString_RestingFeet};
    SetCaption(v, kCaptions[qevRandom(3)]);
    CObjectSpot seat;
    // The search has three outcomes: a usable seat, seats that exist but are all held, and no seat
    // in the house. The last two both return false and are told apart by the Zone left in the
    // spot.
    if (CHouseObjects::FindObjectForVillager(eZone_Seat, v.SlotIndex, seat, true, 0, false)) {
        Walk(v, seat.X, seat.Y, kWalkSpeed);
        SeatPosture(v, seat.Direction, false);
        v.Plan.AddEnergyUp(3);
        v.Plan.StartStep(v);
        return;
    }
    if (seat.Zone == eZone_Seat) {
        // Every seat is taken.
        Spot(v, eZone_Seat, kWalkSpeed);
        v.Plan.AddPoseShakeHead(4, ePose_Stand);
        v.Plan.StartStep(v);
        return;
    }
    // Without any seat there is nothing to act out, so the plan is emptied and no step is started
    // here.
    v.Plan.Clear(v, false);
}

void StretchingMuscles(CVillager& v) {
    static const int kCaptions[3] = {eString_StretchingMuscles, eString_StretchingLegs, eString_StretchingBack};
    SetCaption(v, kCaptions[qevRandom(3)]);
    StretchPoint(v);
    static const char* const kMoves[3] = {"Revel", "Shake Head", "WorkingSouth"};
    const char* move = kMoves[qevRandom(3)];
    // Four to nine seconds of one move; the same move is kept for the whole stretch because it is
    // drawn once, before the call.
    Anim(v, Rand(6, 4), move, 0.09f);
    v.Plan.StartStep(v);
}

void QuietPastime(CVillager& v) {
    static const int kCaptions[4] = {eString_LookingPictures, eString_DoingSudoku, eString_DoingCrossword,
                                     eString_Reading};
    // The caption is the only thing that differs between pictures, sudoku, crossword and reading;
    // the steps below are the same for all four.
    SetCaption(v, kCaptions[qevRandom(4)]);
    const bool shelf = FetchBook(v);
    CObjectSpot seat;
    if (CHouseObjects::FindObjectForVillager(eZone_Seat, v.SlotIndex, seat, true, 0, false)) {
        Walk(v, seat.X, seat.Y, kWalkSpeed);
        SeatPosture(v, seat.Direction, true);
    } else if (seat.Zone == eZone_Seat) {
        // Every seat is taken: the villager stands there, book in hand.
        Spot(v, eZone_Seat, kWalkSpeed);
        v.Plan.AddPoseShakeHead(4, ePose_Stand);
        v.Plan.StartStep(v);
        return;
    } else {
        v.Plan.Clear(v, false);
    }
    // The book goes back to the place it came from before the happiness is added, so a plan cut
    // short on the way does not reach the reward.
    ReturnBook(v, shelf);
    v.Plan.AddHappinessUp(2);
    v.Plan.AddEnergyDown(3);
    v.Plan.StartStep(v);
}

void ThinkingAboutTimes(CVillager& v) {
    SetCaption(v, qevRandom(2) == 0 ? eString_TryingToRemember : eString_ThinkingAboutTimes);
    // The large north room adds two slow poses of 2 to 5 seconds before the closing thought, 6 to
    // 15 seconds in all. Without it only the thought remains, at one of the stretching points.
    if (CInventory::Has(eItem_LargeNorthRoom)) {
        if (qevRandom(2) == 0)
            Corner(v, 385, 12, 826, 12);
        else
            Corner(v, 289, 12, 890, 12);
        Anim(v, Rand(4, 2), "StandNWHeadMove", kSlow);
        Anim(v, Rand(4, 2), "HeadUpEyeCloseW", kSlow);
    } else {
        StretchPoint(v);
    }
    static const char* const kThoughts[5] = {"HeadUpEyeCloseE", "FallAsleep", "Sigh", "AbsolutelyNot", "CheckingAbove"};
    const char* thought = kThoughts[qevRandom(5)];
    Anim(v, Rand(4, 2), thought, kSlow);
    v.Plan.AddEnergyDown(3);
    v.Plan.StartStep(v);
}

void ReadingBook(CVillager& v) {
    SetCaption(v, eString_ReadingBook);
    const bool shelf = FetchBook(v);
    CObjectSpot any;
    const qevPoint feet = v.GetFeetPosition();
    // This asks only whether the house has a seat at all; the inner search then asks for one this
    // villager can use. When all are taken the villager still goes to the seat zone and reads
    // there, with direction 0 selecting the plain sitting pose.
    if (CHouseObjects::FindObjectForAction(eZone_Seat, feet.x, feet.y, any, true, 0)) {
        CObjectSpot seat;
        if (CHouseObjects::FindObjectForVillager(eZone_Seat, v.SlotIndex, seat, true, 0, false)) {
            Walk(v, seat.X, seat.Y, kWalkSpeed);
            ReadingPosture(v, seat.Direction);
        } else {
            Spot(v, eZone_Seat, kWalkSpeed);
            ReadingPosture(v, 0);
        }
    } else {
        // The weather is read once, while the plan is built. Rain and thunderstorm share one spot
        // and every other kind uses the second; a change during the reading does not move the
        // villager.
        const int kind = g_Weather.Kind;
        if (kind == eWeather_Rain || kind == eWeather_Thunderstorm)
            Corner(v, 1602, 62, 1086, 72);
        else
            Corner(v, 1861, 100, 1230, 76);
        ReadingPosture(v, 0);
    }
    ReturnBook(v, shelf);
    v.Plan.AddHappinessUp(5);
    v.Plan.AddEnergyDown(3);
    v.Plan.StartStep(v);
}

void RestBed(CVillager& v) {
    SetCaption(v, eString_BehaviorRestBed);
    Corner(v, 1224, 12, 854, 12);
    // Between 30 and 159 seconds, since the first argument is the number of possible values and
    // the second the lowest.
    v.Plan.AddIdle(Rand(130, 30), ePose_Lie);
    v.Plan.AddEnergyUp(0);  // a tenth of the gap to 100
    v.Plan.StartStep(v);
}

void NeedSitDown(CVillager& v) {
    CObjectSpot seat;
    // The other seat searches in these scripts pass 0 where this one passes 400, the limit that
    // keeps a tired villager from crossing the whole house. The caption is set only after a seat
    // is found, so both failing ways out leave the old one in place.
    if (!CHouseObjects::FindObjectForVillager(eZone_Seat, v.SlotIndex, seat, true, 400, false)) {
        if (seat.Zone != eZone_Seat) {
            v.Plan.Clear(v, false);  // no seat within reach
            return;
        }
        Walk(v, seat.X, seat.Y, kWalkSpeed);
        v.Plan.AddNotice(eString_SayNoSeat);
        v.Plan.AddPoseShakeHead(3, ePose_Stand);
        v.Plan.StartStep(v);
        return;
    }
    // The limit is exclusive: at energy 35 the villager sleeps for 45 to 52 seconds and gains 10,
    // at 36 it only sits for 20 to 33 seconds and gains 3.
    if (v.Stats.Energy < 36) {
        SetCaption(v, eString_GettingSomeSleep);
        Walk(v, seat.X, seat.Y, kWalkSpeed);
        if (seat.Direction == 1)
            v.Plan.AddLieDown(Rand(8, 45));
        else
            v.Plan.AddIdle(Rand(8, 45), ePose_LieSW);
        v.Plan.AddEnergyUp(10);
    } else {
        SetCaption(v, eSayNeedSitDown);
        Walk(v, seat.X, seat.Y, kWalkSpeed);
        v.Plan.AddIdle(Rand(14, 20), ePose_Sit);
        v.Plan.AddEnergyUp(3);
    }
    v.Plan.StartStep(v);
}

void WorriedFood(CVillager& v) {
    SetCaption(v, eWorriedFood);
    // Six slow walks alternate between two areas, x 1180 to 1221 on even turns and x 1060 to 1101
    // on odd ones, which makes three trips across that end in the second area.
    for (int i = 0; i < 6; ++i) {
        if (i % 2 == 0)
            Corner(v, 1180, 42, 1287, 32, kSlowSpeed);
        else
            Corner(v, 1060, 42, 1290, 32, kSlowSpeed);
    }
    switch (qevRandom(3)) {
        case 0: v.Plan.AddIdle(Rand(8, 4), ePose_Sit); break;
        case 1: Anim(v, Rand(4, 2), "Sigh", kSlow); break;
        default:
            Spot(v, eZone_Fridge, kWalkSpeed);
            // The fridge state must be switched off by the matching step after the sigh; without
            // that step the fridge would stay open once the plan is done.
            v.Plan.AddHouseStateOn(eHouseStateSlot_FridgeOpen);
            Anim(v, Rand(4, 2), "Sigh", kSlow);
            v.Plan.AddHouseStateOff(eHouseStateSlot_FridgeOpen);
            break;
    }
    v.Plan.StartStep(v);
}

void GetOutOfRain(CVillager& v) {
    SetCaption(v, eSayGetOutOfRain);
    // One call runs to a random point of the box and waits there for 10 to 19 seconds.
    auto shelter = [&v](int x0, int w, int y0, int h) {
        Corner(v, x0, w, y0, h, kRunSpeed);
        v.Plan.AddPoseWithHead(Rand(10, 10), ePose_Choosing, 7);
    };
    // The second chance is drawn only when the first fails, so the odds are 80, 10 and 10 percent.
    // The first place is used twice, which makes the villager change position halfway and wait 20
    // to 38 seconds.
    if (Chance(80)) {
        shelter(1612, 124, 790, 108);
        shelter(1612, 124, 790, 108);
    } else if (Chance(50)) {
        shelter(520, 68, 1327, 50);
    } else {
        shelter(278, 60, 1357, 94);
    }
    v.Plan.StartStep(v);
}

}  // namespace Behavior
