// How the children play on their own: with a placed toy, in the pool, on a bed, in the
// grass, at the plants and looking for bugs. None of them holds a place.
#include "behaviors/BehaviorScripts.h"
#include "behaviors/playgarden/PlayGardenScripts.h"
#include "behaviors/playgarden/PlayGardenSupport.h"
#include "core/eSound.h"
#include "core/eStringId.h"
#include "villagers/ePoseKind.h"
#include "world/eHouseZone.h"
#include "world/sky/CWeather.h"

namespace Behavior {

using namespace PlayGarden;

namespace {

// A bed's spot faces one way or the other; the child climbs on from the far side.
constexpr int kBedSideX = 35;
// Together with kBedSideX this turns a bed's spot into the place to climb on from. The x offset
// changes sign with the bed's direction, while this y offset is the same for both.
constexpr int kBedSideY = -55;
// Width and height of the small box around that place, so the child ends up close beside the bed
// and not at one exact point.
constexpr int kBedBox = 5;

void Giggles(CVillager& v) { Sound(v, eSound_Giggles); }

// One of the thirteen children's voices.
void ChildVoice(CVillager& v) {
    // The draw gives 0 to 12 and is added to the first voice's id, so this relies on the thirteen
    // voices standing next to each other in the sound enum. Inserting another sound among them
    // would make children play it.
    const int voice = qevRandom(13) + eSound_Ohkid_First;
    Sound(v, voice);
}

// One of the five giggles of the grass.
void GrassGiggle(CVillager& v) {
    // Works like ChildVoice: a draw of 0 to 4 on top of the first giggle, so the five giggle ids
    // must stay consecutive.
    const int giggle = qevRandom(5) + eSound_ChildrenGiggle1;
    Sound(v, giggle);
}

// Reads the global weather at the moment of the call. Only rain and thunderstorm count here; fog
// and snow, which CheckingWeather also treats as bad, do not make the ground wet for these
// scripts.
bool RainingNow() { return g_Weather.Kind == eWeather_Rain || g_Weather.Kind == eWeather_Thunderstorm; }

}  // namespace

// Builds a fixed opening of walking up, bending and three hops, then three or four more walks
// among the toys, and ends with one of six little scenes. The search comes before the caption, so
// a child who finds no toy leaves without the caption having been changed.
void PlayingWithToys(CVillager& v) {
    CObjectSpot toy;
    if (!FindForAction(v, eZone_Toys, true, toy)) return;
    SetCaption(v, eString_PlayingWithToys);
    // The toy that was found only proves there is something to play with. The walks go by the zone
    // and not by the toy's own coordinates, unlike in ShowingBabyToys.
    WalkToZone(v, eZone_Toys);
    v.Plan.AddBend(Seconds(10, 4), 0);
    Giggles(v);
    v.Plan.AddHop(10);
    v.Plan.AddHop(20);
    v.Plan.AddHop(10);
    // The draw gives 0 or 1, so there are 3 or 4 walks here on top of the one at the start.
    const int walks = qevRandom(2) + 3;
    for (int i = 0; i < walks; ++i) WalkToZone(v, eZone_Toys);

    // Draws 0 to 4 have a case of their own and 5 falls to the default. A new scene needs both its
    // own case and a larger draw, or it will never be picked.
    switch (qevRandom(6)) {
        case 0:
            v.Plan.AddBend(Seconds(10, 4), 0);
            Giggles(v);
            v.Plan.AddJoyTwirl(Seconds(5, 3));
            break;
        case 1:
            v.Plan.AddBend(Seconds(10, 4), 0);
            ChildVoice(v);
            v.Plan.AddBend(Seconds(6, 4), 0);
            v.Plan.AddTwirlCCW(Seconds(3, 3));
            Giggles(v);
            break;
        case 2:
            Giggles(v);
            v.Plan.AddBend(Seconds(4, 5), 0);
            v.Plan.AddHop(10);
            v.Plan.AddHop(20);
            v.Plan.AddHop(10);
            break;
        case 3:
            Giggles(v);
            SlowAnim(v, Seconds(4, 2), "StompingE");
            v.Plan.AddHop(10);
            SlowAnim(v, Seconds(4, 2), "StompingW");
            v.Plan.AddHop(10);
            break;
        case 4:
            ChildVoice(v);
            v.Plan.AddIdle(Seconds(6, 4), ePose_SitNE);
            WalkToZone(v, eZone_Toys);
            v.Plan.AddIdle(Seconds(6, 4), ePose_SitNW);
            break;
        default:
            ChildVoice(v);
            v.Plan.AddIdle(Seconds(6, 4), ePose_SitNE);
            ChildVoice(v);
            v.Plan.AddIdle(Seconds(6, 4), ePose_SitNE);
            break;
    }
    // The whole sequence has to be queued by now: this is called once, as the last thing, and the
    // other scripts here end the same way.
    v.Plan.StartStep(v);
}

// Has three parts: stepping in at the pool side, a random run of moves in the water, and getting
// out. The splash and the dripping effect appear on both sides of the run, so they frame it
// however long it is.
void PlayingInPool(CVillager& v) {
    // The draw of 0 to 4 gives 5 to 9 moves. Each move is drawn on its own in the loop below, so
    // the same one may come up several times in a row.
    const int moves = qevRandom(5) + 5;
    SetCaption(v, eString_PlayingInPool);
    WalkToZone(v, eZone_PoolSide);
    SlowAnim(v, Seconds(2, 1), "Bend");
    v.Plan.AddIdle(3, ePose_Bend);
    Sound(v, eSound_StepInWater);
    v.Plan.AddIdle(2, ePose_Bend);
    Sound(v, eSound_StepInWater);
    Sound(v, eSound_StepInWater);
    Sound(v, eSound_Splash1);
    v.Plan.AddEffectOnSelfDefault(kFloatDrippingWater, 10, 10);

    for (int i = 0; i < moves; ++i) {
        switch (qevRandom(7)) {
            case 0: v.Plan.AddJoyTwirl(Seconds(6, 3)); break;
            case 1: Anim(v, Seconds(6, 3), "ThrillerDanceN", kOwnSpeed); break;
            case 2: v.Plan.AddDoTheMonkey(Seconds(6, 3)); break;
            case 3: Anim(v, Seconds(6, 3), "MartialArtsNE", kOwnSpeed); break;
            case 4:
                Anim(v, Seconds(2, 1), "GettingNW", kOwnSpeed);
                Sound(v, eSound_StepInWater);
                Anim(v, Seconds(2, 1), "GettingNW", kOwnSpeed);
                Sound(v, eSound_StepInWater);
                break;
            case 5:
                // Each hop is followed by its own water sound, so the two have to stay paired
                // inside the loop.
                for (int hop = 0; hop < 3; ++hop) {
                    v.Plan.AddHop(15);
                    Sound(v, eSound_StepInWater);
                }
                break;
            default: Anim(v, Seconds(6, 3), "MartialArtsNW", kOwnSpeed); break;
        }
    }

    Sound(v, eSound_Splash1);
    v.Plan.AddEffectOnSelfDefault(kFloatDrippingWater, 10, 10);
    // These changes are queued once, after the moves, so nine moves cost no more hunger and energy
    // than five.
    v.Plan.AddHungerUp(5);
    v.Plan.AddEnergyDown(5);
    v.Plan.AddMoodUp(3);
    v.Plan.StartStep(v);
}

namespace {

// One hop on the bed, each as high as its own draw.
void BedHop(CVillager& v, int count = 1) {
    // The height is drawn inside the loop, so a call for three hops gives three separate heights,
    // each from 10 to 24.
    for (int i = 0; i < count; ++i) {
        const int height = qevRandom(15) + 10;
        v.Plan.AddHop(height);
    }
}

void MaybeGiggle(CVillager& v) {
    if (Chance(50)) Giggles(v);
}

}  // namespace

// Prefers an ordinary bed, then tries a child's bed, and gives up if there is neither. Whichever
// bed is found, the jumping that follows is the same: 19 hops in groups, broken by three short
// poses and by giggles.
void JumpingOnBed(CVillager& v) {
    CObjectSpot bed;
    if (FindForAction(v, eZone_Bed, false, bed)) {
        SetCaption(v, eString_JumpingOnBed);
        // For a bed at 400, 300 with direction 0 the child goes to about 435, 245. With any other
        // direction it is 365, 245, on the opposite side.
        const int x = bed.Direction == 0 ? bed.X + kBedSideX : bed.X - kBedSideX;
        NearQuietly(v, x, bed.Y + kBedSideY, kBedBox, kBedBox, kWalkSpeed);
    } else if (FindForAction(v, eZone_ChildBed, false, bed)) {
        SetCaption(v, eString_JumpingOnBed);
        WalkToZone(v, eZone_ChildBed);
    } else {
        // With no bed of either kind there is nothing to act out, so the plan is cleared and the
        // script leaves before any hop is queued.
        v.Plan.Clear(v, false);
        return;
    }

    // One pose between the hops, the same each time.
    static const char* const kPoses[4] = {"Sit NW", "Sit NE", "Swim On Back", "Lie SW"};
    // Drawn once and kept, because the same pose is used at all three pauses. The draw must match
    // the length of kPoses.
    const char* pose = kPoses[qevRandom(4)];
    BedHop(v, 3);
    Giggles(v);
    SlowAnim(v, 1, pose);
    BedHop(v, 2);
    MaybeGiggle(v);
    BedHop(v);
    // Energy is taken in three portions of 2 spread through the jumping, 6 in all. If the sequence
    // is cut short, the portions still queued behind that point have not been reached.
    v.Plan.AddEnergyDown(2);
    BedHop(v, 2);
    MaybeGiggle(v);
    SlowAnim(v, 1, pose);
    BedHop(v, 2);
    v.Plan.AddEnergyDown(2);
    BedHop(v, 3);
    MaybeGiggle(v);
    BedHop(v, 4);
    MaybeGiggle(v);
    SlowAnim(v, 1, pose);
    BedHop(v, 2);
    v.Plan.AddEnergyDown(2);
    v.Plan.AddMoodUp(3);
    v.Plan.StartStep(v);
}

namespace {

// The tail of several turns in the grass: hop, giggle, hop, giggle, hop.
void GrassTail(CVillager& v) {
    // The callers put this after a twirl or some pushups, or use it alone as a whole turn. It adds
    // three hops and two giggles and does not start the plan, which is left to PlayingInGrass.
    v.Plan.AddHop(kOwnHop);
    GrassGiggle(v);
    v.Plan.AddHop(kOwnHop);
    GrassGiggle(v);
    v.Plan.AddHop(kOwnHop);
}

}  // namespace

// Walks twice within the same patch of grass, giggling after each walk, and then strings together
// eleven turns drawn independently. No walk is queued between the turns, so they all happen where
// the second walk ended.
void PlayingInGrass(CVillager& v) {
    SetCaption(v, eSayPlayingInGrass);
    WalkToBox(v, 403, 74, 247, 72);
    GrassGiggle(v);
    WalkToBox(v, 403, 74, 247, 72);
    GrassGiggle(v);

    constexpr int kTurns = 11;
    for (int turn = 0; turn < kTurns; ++turn) {
        // Draws 0 to 8 each have a case. A draw of 9 queues nothing, so about one turn in ten adds
        // no time and the next turn follows directly.
        switch (qevRandom(10)) {
            case 0: GrassTail(v); break;
            case 1:
                v.Plan.AddHop(kOwnHop);
                GrassGiggle(v);
                v.Plan.AddHop(kOwnHop);
                GrassGiggle(v);
                Hops(v, 5);
                break;
            case 2:
                for (int i = 0; i < 4; ++i) {
                    v.Plan.AddHop(kOwnHop);
                    v.Plan.AddIdle(1, ePose_Sit);
                }
                break;
            case 3:
                SlowAnim(v, Seconds(4, 2), "Twirl CW");
                GrassTail(v);
                break;
            case 4: SlowAnim(v, Seconds(4, 2), "Swim On Back"); break;
            case 5: SlowAnim(v, Seconds(4, 2), "Lie SW"); break;
            case 6: SlowAnim(v, Seconds(4, 2), "Joy Twirl CW"); break;
            case 7:
                SlowAnim(v, Seconds(4, 2), "Pushups");
                GrassTail(v);
                break;
            case 8:
                SlowAnim(v, Seconds(4, 2), "Twirl CCW");
                GrassTail(v);
                break;
            default: break;  // a turn of watching the clouds
        }
    }
    v.Plan.StartStep(v);
}

namespace {

// A close look at a plant: bend, then stand and look.
void LookAtPlant(CVillager& v) {
    v.Plan.AddBend(1, 0);
    v.Plan.AddIdle(Seconds(3, 3), ePose_Bend);
}

// A garden bed of the north band: two looks, a step along it, one look more.
void NorthBed(CVillager& v, int x1, int w1, int y1, int h1, int x2, int w2, int y2, int h2) {
    // The numbers go in pairs: x with its width, then y with its height. WalkToBox and PokedBed
    // take them in the same order, so swapping the middle two would send the child somewhere else
    // entirely.
    WalkToBox(v, x1, w1, y1, h1);
    LookAtPlant(v);
    v.Plan.AddIdle(Seconds(3, 2), ePose_PointNW);
    LookAtPlant(v);
    WalkToBox(v, x2, w2, y2, h2);
    LookAtPlant(v);
    v.Plan.AddIdle(Seconds(3, 2), ePose_PointNW);
}

// A flower bed poked at twice, then one more look further on.
void PokedBed(CVillager& v, int x1, int w1, int y1, int h1, int x2, int w2, int y2, int h2) {
    WalkToBox(v, x1, w1, y1, h1);
    for (int i = 0; i < 2; ++i) {
        // Pointing for a second and then standing for a second makes one poke. The stand separates
        // the two, which would otherwise run together as one long point.
        v.Plan.AddIdle(1, ePose_PointNE);
        v.Plan.AddPose(1, ePose_Stand, 0, 0);
    }
    v.Plan.AddIdle(Seconds(3, 1), ePose_Choosing);
    WalkToBox(v, x2, w2, y2, h2);
    v.Plan.AddIdle(1, ePose_PointNE);
}

}  // namespace

void PokingAtPlants(CVillager& v) {
    SetCaption(v, eString_PokingAtPlants);
    // The weather at the time the script runs decides how muddy the poking gets.
    const bool wet = RainingNow();
    // Draws of 50 to 99 play one of four set pieces, each with two fixed boxes. Draws of 0 to 49
    // take the freer round of three stops below.
    if (qevRandom(100) >= 50) {
        switch (qevRandom(4)) {
            case 0: NorthBed(v, 142, 32, 383, 18, 142, 12, 383, 8); break;
            case 1: NorthBed(v, 464, 26, 122, 18, 522, 26, 128, 18); break;
            case 2: PokedBed(v, 114, 20, 613, 20, 149, 10, 378, 20); break;
            default: PokedBed(v, 1542, 28, 112, 20, 1742, 28, 189, 20); break;
        }
    } else {
        struct Box {
            int x, w, y, h;
        };
        // The draw below must match the number of rows. Each row is x, width, y, height, the order
        // in which WalkToBox is given them.
        static const Box kStops[6] = {{142, 30, 383, 34},  {464, 28, 122, 20},  {972, 34, 100, 34},
                                      {1737, 34, 161, 26}, {1336, 36, 103, 36}, {1855, 14, 180, 14}};
        for (int stop = 0; stop < 3; ++stop) {
            // Each stop is drawn without regard to the ones before, so a child may look at the
            // same bed two or even three times.
            const Box& b = kStops[qevRandom(6)];
            WalkToBox(v, b.x, b.w, b.y, b.h);
            v.Plan.AddBend(1, 0);
            v.Plan.AddIdle(Seconds(3, 3), ePose_Bend);
            v.Plan.AddIdle(Seconds(3, 1), ePose_Choosing);
        }
    }
    v.Plan.AddEnergyDown(3);
    v.Plan.AddGrimeUp(wet ? 15 : 4);
    v.Plan.AddMoodUp(2);
    v.Plan.StartStep(v);
}

// Picks one of three places and stays with it, repeating the same walk and look two or three
// times. Walking to the same box again before each look makes it a search around the spot.
void LookingForBugs(CVillager& v) {
    SetCaption(v, eString_LookingForBugs);
    switch (qevRandom(3)) {
        case 0:
            for (int i = 0; i < 3; ++i) {
                WalkToBox(v, 1341, 66, 1740, 30);
                SlowAnim(v, Seconds(4, 2), "Bend");
            }
            break;
        case 1:
            for (int i = 0; i < 2; ++i) {
                WalkToBox(v, 94, 12, 1699, 46);
                SlowAnim(v, Seconds(4, 2), "LookingAround");
            }
            break;
        default:
            for (int i = 0; i < 3; ++i) {
                WalkToBox(v, 1884, 44, 276, 34);
                Sound(v, eSound_TearingBranches);
                SlowAnim(v, Seconds(4, 2), "GettingNE");
            }
            break;
    }
    // The weather is read while the plan is being built, not when the child has finished. Rain
    // that starts during the search still counts as 10 and not 20.
    v.Plan.AddGrimeUp(RainingNow() ? 20 : 10);
    v.Plan.StartStep(v);
}

}  // namespace Behavior
