// Watching the workers of a room being renovated, watching furniture being arranged, and
// wishing for the rooms and things the house lacks. These scripts claim no place and
// change no need.
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/careersmeals/CareersMealsSupport.h"
#include "core/CInventory.h"
#include "core/eSound.h"
#include "core/eStoreItem.h"
#include "core/strings/eStringsCareersMeals.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"
#include "world/CCollisionMap.h"

namespace Behavior {

using namespace CareersMeals;

namespace {

// A point with a random offset of 0..spread - 1 in each direction; two draws, x first.
void WalkToSpread(CVillager& v, int x, int y, int spread) {
    // The draws are separate statements because C++ leaves the evaluation order of function
    // arguments open; inside the call to Walk, y could be drawn first.
    const int dx = qevRandom(spread);
    const int dy = qevRandom(spread);
    // The given point is the low corner of the square, not its centre. With x 625 and spread 2 the
    // villager stops at 625 or 626; with spread 12 it may stop up to 11 pixels further along each
    // axis.
    Walk(v, x + dx, y + dy);
}

void Watching(CVillager& v) { SetCaption(v, eString_BehaviorWatchWorkers); }

// Returns the sound id without playing it; the caller queues it with Sound.
int ThinkingSound(const CVillager& v) { return IsFemale(v) ? eSound_HmmFemale2 : eSound_HmmMale3; }

// The watcher's pacing and head-turning in the west rooms (laundry and west room): an
// idle, a little thinking or a look at the ceiling or the walls.
void WestRoomMoment(CVillager& v, uint32_t idleBase, uint32_t reachBase) {
    // Five equally likely moments. The two bases let the callers share the code at different
    // lengths: the laundry passes 6 and 4, for idles of 6 to 8 seconds and reaches of 4 to 9,
    // while WatchWorkersAux1 passes 10 and 10, for 10 to 12 and 10 to 15.
    const int kind = qevRandom(5);
    switch (kind) {
        case 0: {
            const uint32_t d = Seconds(3, static_cast<int>(idleBase));
            v.Plan.AddIdle(d, ePose_PointSW);
            break;
        }
        case 1: {
            Sound(v, ThinkingSound(v));
            const uint32_t d = Seconds(3, static_cast<int>(idleBase));
            v.Plan.AddIdle(d, ePose_PointSW);
            break;
        }
        // The look at the ceiling ignores both bases and lasts 4 to 9 seconds for either caller.
        case 2: {
            const uint32_t d = Seconds(6, 4);
            SlowAnim(v, d, "CheckingAbove");
            break;
        }
        case 3: {
            const uint32_t d = Seconds(6, static_cast<int>(reachBase));
            SlowAnim(v, d, "ReachingSW");
            break;
        }
        default: {
            const uint32_t sw = Seconds(6, static_cast<int>(reachBase));
            SlowAnim(v, sw, "ReachingSW");
            // Only the first reach follows reachBase; this second one lasts 4 to 9 seconds for
            // either caller.
            const uint32_t se = Seconds(6, 4);
            SlowAnim(v, se, "ReachingSE");
            break;
        }
    }
}

}  // namespace

// ---- Watching the workers ------------------------------------------------------------

void WatchWorkersDeck(CVillager& v) {
    // Alternates between one area around (1575, 1593) and single spots near it, with a pause after
    // each walk. Idles written as Seconds(12, 10) last 10 to 21 seconds.
    Watching(v);
    NearQuietly(v, 1575, 1593, 120, 56);
    const uint32_t look = Seconds(4, 2);
    SlowAnim(v, look, "StandNEHeadMove");
    NearQuietly(v, 1575, 1593, 120, 56);
    const uint32_t idle = Seconds(12, 10);
    v.Plan.AddIdle(idle, ePose_PointNE);
    // Gives x from 1515 to 1634 and y from 1565 to 1620, a box of 120 by 56 centred on (1575,
    // 1593), the same numbers NearQuietly is given.
    const int x1 = qevRandom(120);
    const int y1 = qevRandom(56);
    Walk(v, 1515 + x1, 1565 + y1);
    const uint32_t stand1 = Seconds(12, 10);
    v.Plan.AddPoseWithHead(stand1, ePose_Stand, 0);
    WalkToSpread(v, 1606, 1619, 12);
    // Standing or sitting, the pause takes 4 to 9 seconds, so the draw changes the look and not
    // the range of lengths.
    if (Chance(50)) {
        const uint32_t d = Seconds(6, 4);
        v.Plan.AddIdle(d, ePose_Stand);
    } else {
        const uint32_t d = Seconds(6, 4);
        SlowAnim(v, d, "Sit In Chair NE");
    }
    NearQuietly(v, 1575, 1593, 120, 56);
    const uint32_t stand2 = Seconds(12, 10);
    v.Plan.AddPoseWithHead(stand2, ePose_Stand, 0);
    WalkToSpread(v, 1612, 1420, 12);
    const uint32_t above = Seconds(4, 2);
    SlowAnim(v, above, "CheckingAbove");
    const uint32_t stand3 = Seconds(6, 5);
    v.Plan.AddPoseWithHead(stand3, ePose_Stand, 0);
    v.Plan.StartStep(v);
}

void WatchWorkersLivingroom1(CVillager& v) {
    // Two viewing points, with two animations at each. Three of them last 10 to 17 seconds and the
    // still one 4 to 9, so the watching takes 34 to 60 seconds besides the walks.
    Watching(v);
    WalkToSpread(v, 625, 1037, 2);
    const uint32_t northWest = Seconds(8, 10);
    SlowAnim(v, northWest, "StandNWHeadMove");
    const uint32_t northEast = Seconds(8, 10);
    SlowAnim(v, northEast, "StandNEHeadMove");
    WalkToSpread(v, 662, 1068, 2);
    const uint32_t still = Seconds(6, 4);
    SlowAnim(v, still, "StandStillNW");
    const uint32_t again = Seconds(8, 10);
    SlowAnim(v, again, "StandNWHeadMove");
    v.Plan.StartStep(v);
}

void WatchWorkersDiningroom(CVillager& v) {
    Watching(v);
    WalkToSpread(v, 972, 1163, 2);
    const uint32_t northWest = Seconds(8, 10);
    SlowAnim(v, northWest, "StandNWHeadMove");
    WalkToSpread(v, 1038, 1123, 2);
    const uint32_t northEast = Seconds(8, 10);
    SlowAnim(v, northEast, "StandNEHeadMove");
    // Pacing between the two points nearest the work.
    for (int lap = 0; lap < 2; ++lap) {
        // The villager already stands near (1038, 1123), so each lap goes out and comes back
        // without a pause. The last look is therefore taken from that same point.
        WalkToSpread(v, 1117, 1073, 2);
        WalkToSpread(v, 1038, 1123, 2);
    }
    const uint32_t last = Seconds(8, 10);
    SlowAnim(v, last, "StandNWHeadMove");
    v.Plan.StartStep(v);
}

void WatchWorkersLivingroom2(CVillager& v) {
    Watching(v);
    WalkToSpread(v, 881, 782, 2);
    const uint32_t first = Seconds(12, 12);
    v.Plan.AddIdle(first, ePose_Choosing);
    WalkToSpread(v, 946, 745, 2);
    const uint32_t second = Seconds(12, 12);
    v.Plan.AddIdle(second, ePose_Choosing);
    // One of five equally likely endings. Whichever is drawn, the villager begins it at the second
    // point, near (946, 745).
    const int kind = qevRandom(5);
    switch (kind) {
        case 0:  // pacing twice between the two points
            // Four walks in a row with no pause between them.
            for (int lap = 0; lap < 2; ++lap) {
                WalkToSpread(v, 881, 782, 2);
                WalkToSpread(v, 946, 745, 2);
            }
            break;
        case 1: {  // head-move stands around an idle
            // Played without leaving the second point: 16 to 23 seconds, then 12 to 23, then 16 to
            // 23 again.
            const uint32_t northWest = Seconds(8, 16);
            SlowAnim(v, northWest, "StandNWHeadMove");
            const uint32_t idle = Seconds(12, 12);
            v.Plan.AddIdle(idle, ePose_Choosing);
            const uint32_t northEast = Seconds(8, 16);
            SlowAnim(v, northEast, "StandNEHeadMove");
            break;
        }
        case 2:  // three stops with head-move stands
            for (int stop = 0; stop < 3; ++stop) {
                // Stops 0 and 2 are west and stop 1 is east. The one flag picks x, y and the
                // animation, so the direction of the look stays matched to the point.
                const bool west = stop % 2 == 0;
                WalkToSpread(v, west ? 881 : 946, west ? 782 : 745, 2);
                const uint32_t d = Seconds(8, 10);
                SlowAnim(v, d, west ? "StandNWHeadMove" : "StandNEHeadMove");
            }
            break;
        case 3: {  // an idle and a head-move stand
            const uint32_t idle = Seconds(12, 12);
            v.Plan.AddIdle(idle, ePose_Choosing);
            const uint32_t d = Seconds(8, 10);
            SlowAnim(v, d, "StandNEHeadMove");
            break;
        }
        default:  // two stops with head-move stands
            for (int stop = 0; stop < 2; ++stop) {
                // Stop 0 is west and stop 1 east, so this ending finishes back at the second
                // point.
                const bool west = stop == 0;
                WalkToSpread(v, west ? 881 : 946, west ? 782 : 745, 2);
                const uint32_t d = Seconds(8, 10);
                SlowAnim(v, d, west ? "StandNWHeadMove" : "StandNEHeadMove");
            }
            break;
    }
    v.Plan.StartStep(v);
}

void WatchWorkersBedroom1(CVillager& v) {
    Watching(v);
    // The villager returns to this area between the single spots, so the next spot is approached
    // from here and not straight from the last one.
    NearQuietly(v, 1198, 957, 72, 36);
    const uint32_t look = Seconds(4, 2);
    SlowAnim(v, look, "StandNEHeadMove");
    // A spread of 2 keeps the seated animation within one pixel of (1203, 951) on each axis; a
    // wider spread would let it play away from that spot.
    WalkToSpread(v, 1203, 951, 2);
    const uint32_t sit = Seconds(6, 4);
    SlowAnim(v, sit, "Sit In Chair NE");
    NearQuietly(v, 1198, 957, 72, 36);
    const uint32_t idle = Seconds(12, 10);
    v.Plan.AddIdle(idle, ePose_PointNE);
    WalkToSpread(v, 1125, 900, 2);
    const uint32_t above = Seconds(4, 2);
    SlowAnim(v, above, "CheckingAbove");
    NearQuietly(v, 1198, 957, 72, 36);
    const uint32_t look2 = Seconds(8, 6);
    SlowAnim(v, look2, "StandNEHeadMove");
    WalkToSpread(v, 1247, 884, 2);
    const uint32_t above2 = Seconds(4, 2);
    SlowAnim(v, above2, "CheckingAbove");
    const uint32_t stand = Seconds(6, 5);
    v.Plan.AddPoseWithHead(stand, ePose_Stand, 0);
    v.Plan.StartStep(v);
}

void WatchWorkersBedroom2(CVillager& v) {
    Watching(v);
    NearQuietly(v, 1191, 652, 46, 38);
    const uint32_t look = Seconds(4, 2);
    SlowAnim(v, look, "StandNEHeadMove");
    // The spread of 12 lets the villager reach from up to 11 pixels further along each axis, so
    // repeated visits need not look alike.
    WalkToSpread(v, 1236, 575, 12);
    const uint32_t reachNE = Seconds(4, 2);
    SlowAnim(v, reachNE, "ReachingNE");
    NearQuietly(v, 1191, 652, 46, 38);
    const uint32_t idle = Seconds(12, 10);
    v.Plan.AddIdle(idle, ePose_PointNE);
    WalkToSpread(v, 1274, 550, 12);
    const uint32_t reachNW = Seconds(4, 2);
    SlowAnim(v, reachNW, "ReachingNW");
    // Queued after the reach and before the walk back, so the sound belongs to the spot just
    // inspected.
    Sound(v, ThinkingSound(v));
    NearQuietly(v, 1191, 652, 46, 38);
    const uint32_t above = Seconds(4, 2);
    SlowAnim(v, above, "CheckingAbove");
    const uint32_t stand = Seconds(6, 5);
    v.Plan.AddPoseWithHead(stand, ePose_Stand, 0);
    v.Plan.StartStep(v);
}

void WatchWorkersBathroom2(CVillager& v) {
    Watching(v);
    NearQuietly(v, 984, 528, 60, 38);
    const uint32_t look = Seconds(4, 2);
    SlowAnim(v, look, "StandNEHeadMove");
    NearQuietly(v, 984, 528, 60, 38);
    const uint32_t reachNE = Seconds(4, 2);
    SlowAnim(v, reachNE, "ReachingNE");
    WalkToSpread(v, 1061, 444, 12);
    const uint32_t reachNW = Seconds(4, 2);
    SlowAnim(v, reachNW, "ReachingNW");
    // No walk separates this from the reach before it, so both play at the same spot.
    const uint32_t above = Seconds(4, 2);
    SlowAnim(v, above, "CheckingAbove");
    NearQuietly(v, 984, 528, 60, 38);
    // The cheer is queued after the walk back and before the closing stand, which lasts 5 to 10
    // seconds.
    Sound(v, IsFemale(v) ? eSound_FemaleYay1 : eSound_MaleYay1);
    const uint32_t stand = Seconds(6, 5);
    v.Plan.AddPoseWithHead(stand, ePose_Stand, 0);
    v.Plan.StartStep(v);
}

void WatchWorkersLaundry(CVillager& v) {
    Watching(v);
    NearQuietly(v, 704, 1538, 68, 50);
    const uint32_t idle = Seconds(3, 6);
    v.Plan.AddIdle(idle, ePose_PointSW);
    WalkToSpread(v, 698, 1576, 2);
    // The idle base of 6 matches the idles before and after, so an idle drawn here also lasts 6 to
    // 8 seconds.
    WestRoomMoment(v, 6, 4);
    WalkToSpread(v, 644, 1627, 12);
    const uint32_t last = Seconds(3, 6);
    v.Plan.AddIdle(last, ePose_PointSW);
    v.Plan.StartStep(v);
}

void WatchWorkersReardeck(CVillager& v) {
    // One stop of the round: the pose is held for qevRandom(n) + k seconds.
    struct Pause {
        int n, k, pose;
    };
    // The rows are played in this order. The row {8, 10} holds for 10 to 17 seconds and {3, 16}
    // for 16 to 18; the six together take 50 to 72 seconds besides the walks.
    static const Pause kPauses[6] = {{3, 6, ePose_Choosing}, {8, 6, ePose_PointSE},  {8, 10, ePose_Stand},
                                     {3, 6, ePose_Choosing}, {3, 16, ePose_PointSE}, {3, 6, ePose_Stand}};
    Watching(v);
    // Each pause has its own walk first, so a row added to the table brings one more walk with it.
    for (const Pause& pause : kPauses) {
        NearQuietly(v, 266, 664, 118, 66);
        const uint32_t d = Seconds(pause.n, pause.k);
        v.Plan.AddIdle(d, pause.pose);
    }
    v.Plan.StartStep(v);
}

void WatchWorkersAux1(CVillager& v) {
    Watching(v);
    NearQuietly(v, 837, 1256, 96, 52);
    const uint32_t idle = Seconds(3, 10);
    v.Plan.AddIdle(idle, ePose_PointSW);
    WalkToSpread(v, 808, 1248, 2);
    // Both bases are 10, so an idle drawn here is as long as the ones around it, 10 to 12 seconds.
    WestRoomMoment(v, 10, 10);
    WalkToSpread(v, 826, 1231, 2);
    const uint32_t idle2 = Seconds(3, 10);
    v.Plan.AddIdle(idle2, ePose_PointSW);
    WalkToSpread(v, 694, 1305, 12);
    // The cheer closes the plan at the last spot and lasts 4 to 9 seconds.
    const uint32_t cheer = Seconds(6, 4);
    SlowAnim(v, cheer, "Cheer");
    v.Plan.StartStep(v);
}

// ---- Admiring and wishing ------------------------------------------------------------

void AdmiringStuff(CVillager& v, void* argument) {
    // Returns before the caption is set, so the villager is left as it was.
    if (argument == nullptr) return;  // nothing to watch
    SetCaption(v, eString_AdmiringStuff);
    const int32_t* rect = static_cast<const int32_t*>(argument);
    // The compiler cannot check what lies behind a void pointer: the caller must pass at least
    // five int32 values in this order. They are copied here, and the plan steps below keep no
    // pointer to them.
    const int32_t left = rect[0], top = rect[1], right = rect[2], bottom = rect[3], direction = rect[4];
    // In 64 bits: a damaged rectangle must not overflow.
    const long long w = (static_cast<long long>(right) - left) / 2;
    // Both w and h are half sizes. With left 100 and right 300, w is 100 and cx is 200. A
    // rectangle one pixel wide gives w 0 and fails the test below.
    const long long h = (static_cast<long long>(bottom) - top) / 2;
    const long long cx = left + w, cy = top + h;
    // Rejects rectangles that are reversed, too thin, larger than the world or centred outside it.
    // It also guarantees that the casts to int keep their values. A rejected rectangle costs only
    // the walk: the villager still admires from where it stands.
    if (w > 0 && h > 0 && w <= CCollisionMap::kWorldSize && h <= CCollisionMap::kWorldSize && cx >= 0 && cy >= 0 &&
        cx < CCollisionMap::kWorldSize && cy < CCollisionMap::kWorldSize) {
        const qevPoint p = g_CollisionMap.RandomFreePointInBox(
            static_cast<int>(cx), static_cast<int>(cy), static_cast<int>(w), static_cast<int>(h), false, true, 0);
        // The point (0, 0) is taken to mean that there is nowhere to walk.
        if (p.x != 0 || p.y != 0) v.Plan.AddWalkTo(p.x, p.y, kWalkSpeed, 0);
    }
    Sound(v, IsFemale(v) ? eSound_Ohwoman2 : eSound_Ohman7);
    // The remainder keeps large directions in range: 6 gives an offset of 2. Multiples of 4,
    // negative ones included, give ePose_PointNE itself.
    const int pose = ePose_PointNE + direction % 4;  // truncating: a negative direction gives 7..9
    const uint32_t first = Seconds(3, 4);
    // Points for 4 to 6 seconds, stands for 2 to 4, then points the same way again for 3 to 5.
    v.Plan.AddIdle(first, pose);
    const uint32_t middle = Seconds(3, 2);
    v.Plan.AddIdle(middle, ePose_Stand);
    const uint32_t last = Seconds(3, 3);
    v.Plan.AddIdle(last, pose);
    v.Plan.StartStep(v);
}

namespace {

// Looking west at the west rooms: "FaceWest", "HeadDownSW", "FaceWest".
void LookWest(CVillager& v) {
    // Three looks of 2 to 5 seconds, so 6 to 15 in all.
    const uint32_t a = Seconds(4, 2);
    SlowAnim(v, a, "FaceWest");
    const uint32_t b = Seconds(4, 2);
    SlowAnim(v, b, "HeadDownSW");
    const uint32_t c = Seconds(4, 2);
    SlowAnim(v, c, "FaceWest");
}

void StandNWHeadMove(CVillager& v) {
    const uint32_t d = Seconds(8, 10);
    SlowAnim(v, d, "StandNWHeadMove");
}

// Whether the room is not owned yet and its chance comes up; the chance is drawn only
// for a room the family lacks.
bool Lacks(int item, int percent) { return !CInventory::Has(item) && qevRandom(100) < percent; }

}  // namespace

void WishingForFixedRoom(CVillager& v) {
    SetCaption(v, eString_WishingForFixedRoom);
    // The order matters, because a room is tried only when those before it are owned or missed
    // their draw. With none of them owned, the chances are 20, 16, 19.2, 17.92 and 13.44 percent,
    // and the remaining 13.44 percent reaches the last two branches.
    if (Lacks(eItem_WestRoomRenovation, 20)) {
        WalkToSpread(v, 807, 1256, 6);
        LookWest(v);
    } else if (Lacks(eItem_LargeNorthRoom, 20)) {
        WalkToSpread(v, 620, 1031, 6);
        StandNWHeadMove(v);
    } else if (Lacks(eItem_LargeCentralRoom, 30)) {
        WalkToSpread(v, 1007, 1134, 6);
        StandNWHeadMove(v);
        WalkToSpread(v, 1070, 1092, 6);
        StandNWHeadMove(v);
    } else if (Lacks(eItem_Bedroom2, 40)) {
        WalkToSpread(v, 1200, 941, 6);
        StandNWHeadMove(v);
    } else if (Lacks(eItem_Bedroom1, 50)) {
        WalkToSpread(v, 900, 765, 6);
        StandNWHeadMove(v);
        WalkToSpread(v, 945, 738, 6);
    } else if (CInventory::Has(eItem_WestAuxiliaryRoom)) {
        // Reached when no draw came up and the west auxiliary room is owned, even if other rooms
        // are still lacking. The plan is cleared and StartStep is skipped, so no wish is acted out
        // this time.
        v.Plan.Clear(v, false);
        return;
    } else {
        // The fallback while the west auxiliary room is not owned; it needs no draw of its own.
        WalkToSpread(v, 696, 1589, 6);
        LookWest(v);
    }
    Sound(v, IsFemale(v) ? eSound_HmmFemale3 : eSound_HmmMale3);
    static const int kWishes[8] = {eString_WishingForBedroom,      eString_WishingForLivingRoom,
                                   eString_WishingForChildrenRoom, eString_WishingForMovieRoom,
                                   eString_WishingForLaundryRoom,  eString_WishingForClosetRoom,
                                   eString_WishingForExerciseRoom, eString_WishingForDiningRoom};
    // Drawn independently of the room visited, so the caption may name a different room from the
    // one the villager looked at. The bound must stay equal to the length of kWishes.
    const int wish = qevRandom(8);
    SetCaption(v, kWishes[wish]);
    StandNWHeadMove(v);
    v.Plan.StartStep(v);
}

void SmellRoom(CVillager& v) {
    // Owning the second bathroom changes the caption alone; the walk and the look of 10 to 17
    // seconds are the same.
    SetCaption(v, CInventory::Has(eItem_SecondBathroom) ? eString_BehaviorSmellRoom : eString_WishingForSecondBathroom);
    NearQuietly(v, 1201, 644, 50, 50);
    const uint32_t d = Seconds(8, 10);
    SlowAnim(v, d, "StandNEHeadMove");
    v.Plan.StartStep(v);
}

void GetFreshAir(CVillager& v) {
    // The deck expansion likewise decides only the caption.
    SetCaption(v, CInventory::Has(eItem_DeckExpansion) ? eString_BehaviorGetFreshAir : eString_WishingForPorch);
    // The plan is two walks to neighbouring areas, with no pause at either.
    NearQuietly(v, 1577, 1538, 40, 40);
    NearQuietly(v, 1619, 1562, 40, 40);
    v.Plan.StartStep(v);
}

namespace {

// The wishes for things. An empty plan would replace the caption with "Nothing" at once,
// so the villager stands a moment with its wish showing before it chooses again.
constexpr uint32_t kWishSeconds = 5;

// The wait is a fixed 5 seconds where most scripts here draw their lengths, and the villager makes
// its wish without walking anywhere.
void WishFor(CVillager& v, int caption) {
    SetCaption(v, caption);
    v.Plan.AddIdle(kWishSeconds, ePose_Stand);
    v.Plan.StartStep(v);
}

}  // namespace

// The five wishes pass nothing but their caption, so a change to WishFor reaches all of them.
void WishingForBathroomStuff(CVillager& v) { WishFor(v, eString_WishingForBathroomStuff); }
void WishingForBedroomStuff(CVillager& v) { WishFor(v, eString_WishingForBedroomStuff); }
void WishingForChildrenStuff(CVillager& v) { WishFor(v, eString_WishingForChildrenStuff); }
void WishingForOutdoorStuff(CVillager& v) { WishFor(v, eString_WishingForOutdoorStuff); }
void WishingForExtraStuff(CVillager& v) { WishFor(v, eString_WishingForExtraStuff); }

}  // namespace Behavior
