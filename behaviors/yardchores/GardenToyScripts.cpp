// The hired gardener's visit, the children's toys and petting a pet. The toys are walked
// to through the zone their footprint carries; without the toy placed there is nowhere to
// play, and the script gives up before queuing anything.
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/yardchores/YardChoresSupport.h"
#include "core/eSound.h"
#include "core/strings/eStringsYardChores.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"
#include "world/CCollisionMap.h"
#include "world/CHouseObjects.h"
#include "world/eHouseZone.h"
#include "world/yard/CCollectableItem.h"

namespace Behavior {

namespace {

using namespace YardChores;

// The nested draws of the toys favour their first actions: qevRandom(qevRandom(n)).
int FavourFirst(int n) {
    // The first draw sets the limit for the second, so the result is at most n - 2 and low values
    // win. With n = 5 the limit is at most 4, so 3 needs a limit of 4 and then the top draw, 1/5 x
    // 1/4 or one in twenty, while 0 can come up under any limit. Callers must count their cases by
    // this: a default branch often stands for a single value.
    const int limit = qevRandom(n);
    return qevRandom(limit);
}

// Another free cell of the toy's zone, with even odds.
void MaybeNewCell(CVillager& v, int zone) {
    // The result is ignored because the calling script has already reached this zone once; at
    // worst the villager plays on where it is.
    if (qevRandom(100) < 50) WalkToZone(v, zone, kWalkSpeed);
}

// Zones of the toys' footprints.
constexpr int kToyKitchenZone = 128;
constexpr int kTrainZone = 129;
// Also looked up by the toy kitchen script, which brings the bear a taste when one is placed.
constexpr int kBearZone = 130;
constexpr int kTrampolineZone = 131;
constexpr int kSandboxZone = 132;
constexpr int kDrumZone = 133;
constexpr int kCarZone = 134;

// The drummer's giggle: one of three, the first at even odds.
void Giggle(CVillager& v) {
    // Half the time the first sound, otherwise a quarter each for two others. The sum relies on
    // the enumerator after eSound_ChildGiggle1 being the second of the pair.
    if (qevRandom(2) == 0)
        Sound(v, eSound_Giggles);
    else
        Sound(v, eSound_ChildGiggle1 + qevRandom(2));
}

void DrumIdle(CVillager& v) { v.Plan.AddIdle(Secs(qevRandom(2), 1), ePose_PointNW); }
// Picks eSound_Bongo5 or the enumerator right after it, so those two must stay neighbours in
// eSound.
void Bongo(CVillager& v) { Sound(v, eSound_Bongo5 + qevRandom(2)); }

}  // namespace

void GardeningService(CVillager& v) {
    SetCaption(v, eString_GardeningService);
    WalkToZone(v, eZone_FrontDoor, kWalkSpeed);
    Sound(v, eSound_Doorbell_01);
    v.Plan.AddIdle(3, ePose_Stand);
    v.Plan.AddStopSounds();
    // A single step stands for the weeding; the walks and bends below are extra work on top of it.
    v.Plan.AddPullWeed();
    // Few weeds: the gardener also works the open ground.
    const int weeds = g_CollectableItem.WeedCount;
    // The count is read while the plan is built, so weeds that appear or vanish later do not
    // change the number of beds. With 0 weeds there are 7 beds, with 4 there are 3, and with 5 or
    // more none.
    if (weeds < 5) {
        for (int bed = 0; bed < 7 - weeds; ++bed) {
            // Each bed gets a cell of its own, drawn now and fixed in the plan; two beds may draw
            // the same one.
            const qevPoint p = g_CollisionMap.RandomCellOfTerrain(eTerrain_OpenGround);
            Walk(v, p.x, p.y, kWalkSpeed);
            v.Plan.AddBend(Secs(qevRandom(4), 2), 0);
        }
    }
    // The gardener must reach the gate before being removed, so AddRemove stays the last step
    // queued.
    Walk(v, kGateX, kGateY, kWalkSpeed);
    v.Plan.AddRemove();
    v.Plan.StartStep(v);
}

void ToyDrumForKids(CVillager& v) {
    SetCaption(v, eString_ToyDrumForKids);
    // WalkToZone queues the walk and also reports whether there was anywhere to go. On false the
    // script leaves without calling StartStep, so this test has to stay ahead of the playing
    // steps.
    if (!WalkToZone(v, kDrumZone, kWalkSpeed)) return;
    switch (qevRandom(3)) {
        case 0: v.Plan.AddBend(1, 0); break;
        case 1: AnimIfKnown(v, 1, "StandStillNW", kSlow); break;
        default: DrumIdle(v); break;
    }
    Giggle(v);
    // Three or four turns. With the giggle before the loop, one at the end of each turn and one
    // after it, that makes five or six giggles.
    const int turns = qevRandom(2) + 3;
    for (int turn = 0; turn < turns; ++turn) {
        v.Plan.AddHop(5);
        v.Plan.AddHop(5);
        Bongo(v);
        v.Plan.AddWork(1);
        Bongo(v);
        Bongo(v);
        v.Plan.AddWork(1);
        // The first draw varies the pause after the bongos, from standing still to two or three
        // hops. The second varies the drumming itself, with two, one or three drum sounds.
        switch (qevRandom(3)) {
            case 0: DrumIdle(v); break;
            case 1:
                v.Plan.AddHop(5);
                v.Plan.AddHop(5);
                break;
            default:
                v.Plan.AddHop(5);
                v.Plan.AddHop(3);
                v.Plan.AddHop(6);
                break;
        }
        switch (qevRandom(3)) {
            case 0:
                Sound(v, eSound_drums);
                DrumIdle(v);
                Sound(v, eSound_drums);
                break;
            case 1: Sound(v, eSound_drums); break;
            default:
                Sound(v, eSound_drums);
                Sound(v, eSound_drums);
                DrumIdle(v);
                Sound(v, eSound_drums);
                break;
        }
        Giggle(v);
    }
    Giggle(v);
    DrumIdle(v);
    v.Plan.AddStopSounds();
    v.Plan.AddMoodUp(1);
    v.Plan.AddEnergyDown(2);
    v.Plan.StartStep(v);
}

void ToyHugePlushBear(CVillager& v) {
    SetCaption(v, eString_ToyHugePlushBear);
    CObjectSpot bear;
    // Looked up only for the direction the bear faces; the walk goes by zone. Direction is read
    // only after placed has been tested, as the spot means nothing when the search failed.
    const bool placed = FindForAction(v, kBearZone, true, bear, 0);
    if (!WalkToZone(v, kBearZone, kWalkSpeed)) return;
    switch (qevRandom(5)) {
        case 0:
            // Only these two hugs need to know which way the bear looks.
            if (placed && bear.Direction == 0) {
                Sound(v, eSound_Ohkid3);
                AnimIfKnown(v, Secs(qevRandom(4), 2), "Bend", kSlow);
            } else if (placed && bear.Direction == 1) {
                v.Plan.AddIdle(2, ePose_PointNW);
                v.Plan.AddBend(1, 0);
            }
            break;
        case 1:
            Sound(v, eSound_Ohkid6);
            AnimIfKnown(v, Secs(qevRandom(6), 2), "UnrestfulSleepW", kSlow);
            break;
        case 2:
            Sound(v, eSound_Ohkid6);
            AnimIfKnown(v, Secs(qevRandom(6), 2), "UnrestfulSleepE", kSlow);
            break;
        case 3:
            v.Plan.AddIdle(2, ePose_Lie);
            AnimIfKnown(v, Secs(qevRandom(2), 2), "SleepNW", kSlow);
            break;
        default:
            // Queued only for direction 0. For other directions this hug adds nothing, as does
            // case 0 for directions other than 0 and 1, and the visit is then just the walk.
            if (placed && bear.Direction == 0) {
                AnimIfKnown(v, Secs(qevRandom(3), 2), "Bend", kSlow);
                v.Plan.AddBend(5, 0);
            }
            break;
    }
    v.Plan.AddStopSounds();
    // Mood and energy rise whichever hug was drawn, including when none was queued.
    v.Plan.AddMoodUp(3);
    v.Plan.AddEnergyUp(1);
    v.Plan.StartStep(v);
}

void ToyLargePlasticPlayCar(CVillager& v) {
    SetCaption(v, eString_ToyLargePlasticPlayCar);
    CObjectSpot car;
    const bool placed = FindForAction(v, kCarZone, true, car, 0);
    if (!WalkToZone(v, kCarZone, kWalkSpeed)) return;
    // How the car stands decides the game: three turns for directions 2 and 3, four shorter ones
    // for direction 1. For any other direction, or when the search found no car, no play is queued
    // but the mood and energy changes still are.
    if (placed && (car.Direction == 2 || car.Direction == 3)) {
        // The car faces north-east (2) or north-west (3); the child drives that way.
        const bool east = car.Direction == 2;
        for (int turn = 0; turn < 3; ++turn) {
            // FavourFirst(5) gives at most 3, so default stands for the value 3 alone and is the
            // rarest turn.
            switch (FavourFirst(5)) {
                case 0:
                    Sound(v, eSound_toycar);
                    AnimIfKnown(v, Secs(qevRandom(4), 4), east ? "Sit In Chair NE" : "Sit In Chair NW", kSlow);
                    break;
                case 1:
                    Sound(v, eSound_vroom);
                    AnimIfKnown(v, Secs(qevRandom(4), 4), east ? "RestingLegsE" : "RestingLegsW", kSlow);
                    break;
                case 2:
                    AnimIfKnown(v, Secs(qevRandom(4), 2), east ? "StandNEHeadMove" : "StandNWHeadMove", kSlow);
                    Sound(v, eSound_ChildGiggle1);
                    v.Plan.AddHop(5);
                    v.Plan.AddHop(5);
                    break;
                default:
                    Sound(v, eSound_vroom);
                    AnimIfKnown(v, Secs(qevRandom(4), 2), east ? "Sit In Chair NE" : "Sit In Chair NW", kSlow);
                    break;
            }
        }
    } else if (placed && car.Direction == 1) {
        for (int turn = 0; turn < 4; ++turn) {
            // A limit of 1 can only lead to 0, so the other branch comes from a limit of 2
            // followed by a draw of 1: 1/3 x 1/2, or one turn in six.
            if (FavourFirst(3) == 0) {
                Sound(v, eSound_toycar);
                AnimIfKnown(v, Secs(qevRandom(2), 1), "SitSHeadDown", kSlow);
            } else {
                Sound(v, eSound_vroom);
                AnimIfKnown(v, Secs(qevRandom(2), 1), "SitHeadUpEyeOpenE", kSlow);
                AnimIfKnown(v, Secs(qevRandom(2), 1), "SitHeadUpEyeOpenW", kSlow);
            }
        }
    }
    v.Plan.AddMoodUp(3);
    v.Plan.AddEnergyDown(2);
    v.Plan.StartStep(v);
}

void ToySandbox(CVillager& v) {
    SetCaption(v, eString_ToySandbox);
    if (!WalkToZone(v, kSandboxZone, kWalkSpeed)) return;
    for (int turn = 0; turn < 4; ++turn) {
        // The highest value here is 6, so default covers only that one. It takes a limit of 7 and
        // then the top draw, 1/8 x 1/7, about one turn in 56.
        switch (FavourFirst(8)) {
            case 0:
                Sound(v, eSound_toysfall);
                v.Plan.AddBend(Secs(qevRandom(3), 2), 0);
                break;
            case 1:
                Sound(v, eSound_Sanding);
                AnimIfKnown(v, Secs(qevRandom(4), 3), "Sit NE", kSlow);
                break;
            case 2:
                // Adds 0 to 3, which relies on four giggles standing in a row in eSound.
                Sound(v, eSound_ChildrenGiggle1 + qevRandom(4));
                AnimIfKnown(v, Secs(qevRandom(4), 3), "RestingLegsE", kSlow);
                break;
            case 3:
                Sound(v, eSound_Brush);
                v.Plan.AddBend(Secs(qevRandom(2), 1), 0);
                v.Plan.AddWork(Secs(qevRandom(2), 2));
                break;
            case 4:
                Sound(v, eSound_DirtCrunch2);
                AnimIfKnown(v, Secs(qevRandom(4), 2), "Sit NW", kSlow);
                break;
            case 5:
                Sound(v, eSound_Sanding);
                AnimIfKnown(v, Secs(qevRandom(4), 2), "RestingLegsW", kSlow);
                break;
            default:
                Sound(v, eSound_toysfall);
                AnimIfKnown(v, Secs(qevRandom(2), 2), "SitSHeadDown", kSlow);
                break;
        }
        MaybeNewCell(v, kSandboxZone);
        // Values 0 to 5 give eSound_Ohkid7 and the five enumerators after it, and 6 goes back to
        // eSound_Ohkid_First. All seven voices are equally likely, and six of them depend on the
        // order of eSound.
        const int voice = qevRandom(7);
        Sound(v, voice < 6 ? eSound_Ohkid7 + voice : eSound_Ohkid_First);
    }
    // Bucket, spade and mould.
    v.Plan.AddSetProp(44);
    v.Plan.AddWork(6);
    Sound(v, eSound_Rain);
    v.Plan.AddIdle(6, ePose_Bend);
    // The prop is switched twice with no clear in between; the single AddClearProp after the third
    // one ends the sequence.
    v.Plan.AddSetProp(40);
    v.Plan.AddWork(6);
    Sound(v, eSound_StepInWater);
    v.Plan.AddIdle(6, ePose_Bend);
    v.Plan.AddSetProp(39);
    v.Plan.AddWork(6);
    v.Plan.AddIdle(6, ePose_Bend);
    v.Plan.AddClearProp();
    // Six times in ten the child hops about at the end. The lying down is drawn inside that
    // branch, so it comes up in 0.6 x 0.3, or 18 visits in 100.
    if (qevRandom(100) < 60) {
        for (int hop = 0; hop < 8; ++hop) {
            // True for hops 0, 2, 4 and 6, giving four crunches to eight hops.
            if (hop % 2 == 0) Sound(v, eSound_DirtCrunch2);
            v.Plan.AddHop(5);
        }
        if (qevRandom(100) < 30) {
            AnimIfKnown(v, Secs(qevRandom(4), 3), "LyingInBedE", kSlow);
            AnimIfKnown(v, Secs(qevRandom(4), 3), "UnrestfulSleepE", kSlow);
        }
    }
    v.Plan.AddMoodUp(5);
    v.Plan.AddEnergyDown(5);
    v.Plan.AddGrimeUp(8);
    v.Plan.AddHungerUp(3);
    v.Plan.StartStep(v);
}

void ToySmallKitchenForKids(CVillager& v) {
    SetCaption(v, eString_ToySmallKitchenForKids);
    if (!WalkToZone(v, kToyKitchenZone, kWalkSpeed)) return;
    // Prop numbers for the dishes served below. The draw there is qevRandom(5), so the two must
    // change together if a dish is added.
    static const int kServings[5] = {22, 25, 27, 20, 30};
    for (int turn = 0; turn < 6; ++turn) {
        // As in the sandbox, the result is at most 6, so default is one rare value and the bend
        // with falling toys is the most common turn.
        switch (FavourFirst(8)) {
            case 0:
                Sound(v, eSound_toysfall);
                v.Plan.AddBend(Secs(qevRandom(2), 1), 0);
                break;
            case 1:
                Sound(v, eSound_Dishes);
                v.Plan.AddWork(Secs(qevRandom(3), 2));
                break;
            case 2:
                Sound(v, eSound_Frying);
                // Set and cleared inside the same case, so nothing is still held when the child
                // moves on or picks up a dish to serve.
                v.Plan.AddSetProp(22);
                v.Plan.AddWork(Secs(qevRandom(3), 2));
                v.Plan.AddClearProp();
                break;
            case 3:
                Sound(v, eSound_Mixing);
                AnimIfKnown(v, Secs(qevRandom(2), 2), "StandStillNW", kSlow);
                break;
            case 4:
                Sound(v, eSound_Boiling);
                v.Plan.AddWork(Secs(qevRandom(3), 3));
                break;
            case 5:
                Sound(v, eSound_Drinking);
                v.Plan.AddSetProp(61);
                v.Plan.AddIdle(Secs(qevRandom(2), 1), ePose_PointNW);
                v.Plan.AddClearProp();
                break;
            default:
                // Adds 0 to 2 and so needs three neighbouring enumerators from eSound_kidsnoise
                // on. The end of each turn draws from the same three.
                Sound(v, eSound_kidsnoise + qevRandom(3));
                v.Plan.AddBend(2, 0);
                break;
        }
        MaybeNewCell(v, kToyKitchenZone);
        // On about half the turns a dish is carried through the toy's zone and put away again
        // before the next turn starts.
        if (qevRandom(100) < 50) {
            // Serving a dish of the toy kitchen.
            v.Plan.AddSetProp(kServings[qevRandom(5)]);
            WalkToZone(v, kToyKitchenZone, kWalkSpeed);
            v.Plan.AddIdle(2, ePose_PointNE);
            v.Plan.AddClearProp();
        }
        Sound(v, eSound_kidsnoise + qevRandom(3));
    }
    CObjectSpot bear;
    // The bear is optional, and without one this leg is skipped. The child walks to the spot found
    // here rather than to the zone, so that PointAt below is worked out for that same bear.
    if (FindForAction(v, kBearZone, true, bear, 0)) {
        // The bear gets a taste too.
        v.Plan.AddSetProp(qevRandom(100) < 30 ? 61 : 23);
        Walk(v, bear.X, bear.Y, kWalkSpeed);
        v.Plan.AddWork(Secs(qevRandom(3), 2));
        Sound(v, eSound_slurp);
        v.Plan.AddIdle(2, PointAt(bear));
        v.Plan.AddClearProp();
    }
    // Half the visits end with a trip to the real cupboard; what is fetched there is carried back
    // to the toy kitchen and cleared after a little work.
    if (qevRandom(100) < 50) {
        WalkToZone(v, eZone_Cupboard, kWalkSpeed);
        v.Plan.AddBend(1, 0);
        v.Plan.AddSetProp(29);
        WalkToZone(v, kToyKitchenZone, kWalkSpeed);
        v.Plan.AddWork(2);
        v.Plan.AddClearProp();
    }
    v.Plan.AddMoodUp(3);
    v.Plan.AddEnergyDown(3);
    v.Plan.AddHungerUp(3);
    v.Plan.StartStep(v);
}

void ToyTrainTableForKids(CVillager& v) {
    SetCaption(v, eString_ToyTrainTableForKids);
    if (!WalkToZone(v, kTrainZone, kWalkSpeed)) return;
    for (int turn = 0; turn < 4; ++turn) {
        // FavourFirst(7) reaches 5 at most, so default is the value 5 alone, at 1/7 x 1/6 or one
        // turn in 42.
        switch (FavourFirst(7)) {
            case 0:
                Sound(v, eSound_toysfall);
                AnimIfKnown(v, Secs(qevRandom(2), 1), "Bend", kSlow);
                break;
            case 1:
                v.Plan.AddWork(Secs(qevRandom(2), 1));
                Sound(v, eSound_toytrain);
                v.Plan.AddWork(Secs(qevRandom(2), 1));
                break;
            case 2:
                v.Plan.AddWork(Secs(qevRandom(2), 1));
                v.Plan.AddBend(2, 0);
                break;
            case 3:
                v.Plan.AddIdle(Secs(qevRandom(2), 2), ePose_PointNW);
                Sound(v, eSound_toytrain);
                v.Plan.AddWork(Secs(qevRandom(2), 1));
                break;
            case 4:
                Sound(v, eSound_toytrain);
                v.Plan.AddIdle(Secs(qevRandom(4), 2), ePose_PointNE);
                v.Plan.AddWork(Secs(qevRandom(2), 1));
                break;
            default:
                Sound(v, eSound_toysfall);
                v.Plan.AddIdle(Secs(qevRandom(2), 1), ePose_PointNW);
                AnimIfKnown(v, Secs(qevRandom(2), 1), "StandStillNW", kSlow);
                break;
        }
        if (qevRandom(100) < 50) WalkToZone(v, kTrainZone, kWalkSpeed);
    }
    // A closing flourish on seven visits in ten, outside the loop so that it happens at most once.
    if (qevRandom(100) < 70) {
        Sound(v, eSound_toytrain);
        AnimIfKnown(v, Secs(qevRandom(2), 1), "HandUpSouth", kSlow);
    }
    v.Plan.AddMoodUp(3);
    v.Plan.AddEnergyDown(3);
    v.Plan.AddHungerUp(3);
    v.Plan.StartStep(v);
}

void ToyTrampoline(CVillager& v) {
    SetCaption(v, eString_ToyTrampoline);
    if (!WalkToZone(v, kTrampolineZone, kWalkSpeed)) return;
    // Animations for the short rest after each set of hops. This table and the one for the sounds
    // are indexed by qevRandom(5) and qevRandom(3), so their lengths must match those draws.
    static const char* const kRests[5] = {"Sit NW", "Sit NE", "Swim On Back", "Lie SW", "SitSHeadDown"};
    static const int kLandingSounds[3] = {eSound_trampoline, eSound_Ohkid9, eSound_Ohkid7};
    for (int turn = 0; turn < 3; ++turn) {
        // Gives 0, 1 or 2, from low hops to high ones, so the gentlest set is the most common and
        // the steady hops of 40 the rarest.
        switch (FavourFirst(4)) {
            case 0:
                Sound(v, eSound_Ohkid7);
                // Each hop draws its own value, 10 to 24 here and 15 to 44 in the next case, so
                // the three hops of a set differ.
                for (int hop = 0; hop < 3; ++hop) v.Plan.AddHop(qevRandom(15) + 10);
                break;
            case 1:
                Sound(v, eSound_Ohkid9);
                for (int hop = 0; hop < 3; ++hop) v.Plan.AddHop(qevRandom(30) + 15);
                break;
            default:
                Sound(v, eSound_trampoline);
                for (int hop = 0; hop < 3; ++hop) v.Plan.AddHop(40);
                break;
        }
        AnimIfKnown(v, 1, kRests[qevRandom(5)], kSlow);
        Sound(v, kLandingSounds[qevRandom(3)]);
        MaybeNewCell(v, kTrampolineZone);
    }
    // Ranges from -1 to 2. Both -1 and 0 skip the loop, so half the visits have no big jump, a
    // quarter have one and a quarter have two.
    const int bigJumps = qevRandom(4) - 1;
    for (int jump = 0; jump < bigJumps; ++jump) {
        // Each big jump is led up to by nine hops of 80, in three groups with a sound after each
        // group.
        for (int hop = 0; hop < 3; ++hop) v.Plan.AddHop(80);
        Sound(v, eSound_Ohkid_First);
        for (int hop = 0; hop < 3; ++hop) v.Plan.AddHop(80);
        Sound(v, eSound_trampoline);
        for (int hop = 0; hop < 3; ++hop) v.Plan.AddHop(80);
        // Direction and the sign of landing belong together: 2 goes with -30 to -33 and 1 goes
        // with 30 to 33. The starting 2 stays for the first half of the odds, while landing is set
        // in both branches.
        int direction = 2;
        int landing = 0;
        if (qevRandom(100) >= 50) {
            direction = 1;
            landing = qevRandom(4) + 30;
        } else {
            landing = -30 - qevRandom(4);
        }
        v.Plan.AddJump(8, 15, direction, landing);
        Sound(v, eSound_Dirt);
        Sound(v, qevRandom(2) == 0 ? eSound_Ohkid6 : eSound_Ohkid8);
    }
    // These steps follow the loop, so their amounts are the same however many big jumps were
    // drawn.
    v.Plan.AddMoodUp(3);
    v.Plan.AddEnergyDown(6);
    v.Plan.AddGrimeUp(4);
    v.Plan.AddHungerUp(3);
    v.Plan.StartStep(v);
}

void Petting(CVillager& v) {
    SetCaption(v, eString_Petting);
    // The whole script is one long bend. No walk is queued and no pet is looked up, so the
    // villager pets where it already stands.
    v.Plan.AddBend(Secs(qevRandom(3), 10), 0);
    v.Plan.StartStep(v);
}

}  // namespace Behavior
