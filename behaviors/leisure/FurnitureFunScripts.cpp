// Scripts of bought furniture: the drying rack and the ironing board, looking at the sky,
// a cocktail, the fireplace, and the foosball table, guitar, piano and pool table. The
// furniture's direction picks the north-east or the north-west form of a routine.
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/leisure/LeisureScripts.h"
#include "behaviors/leisure/LeisureSupport.h"
#include "core/eSound.h"
#include "core/strings/eStringsLeisureTV.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"
#include "world/eHouseZone.h"
#include "world/sky/CDaylight.h"

namespace Behavior {

using namespace Leisure;

namespace {

// AirDryClothes needs an object in this zone to do anything, while IronClothes uses it only as a
// second place to fetch washing from.
constexpr int kRackZone = 92;
// Set by FetchWashing and left in the hands; the calling script clears it once the villager
// reaches the rack or the board.
constexpr int kWashing = 2;

// Fetching the washing: a walk, a moment's work and the basket picked up.
void FetchWashing(CVillager& v, const CObjectSpot& from) {
    Walk(v, from, kWalkSpeed);
    v.Plan.AddWork(Seconds(3, 5));
    Bend(v, 1);
    v.Plan.AddSetProp(kWashing);
}

// The foosball and guitar routine: s is the sound of the play.
void PlayRoutine(CVillager& v, int zone, const char* opening, int s) {
    // Shared by PlayingFoosball and PlayingGuitar, which set the caption first and differ only in
    // zone, opening animation and sound. It starts the plan itself, so a caller must not queue
    // steps after it.
    Spot(v, zone, kWalkSpeed);
    Anim(v, Seconds(1, 2), opening, kSlow);
    Sound(v, s);
    v.Plan.AddWork(Seconds(2, 4));
    v.Plan.AddHop(-1);
    v.Plan.AddHop(-1);
    for (int i = 0; i < 2; ++i) {
        Sound(v, s);
        v.Plan.AddWork(1);
    }
    Sound(v, s);
    v.Plan.AddHop(-1);
    v.Plan.AddHop(-1);
    // An optional bend and extra sound. The routine queues the sound seven times without it and
    // eight with it.
    if (Chance(50)) {
        Bend(v, 1);
        v.Plan.AddWork(2);
        Sound(v, s);
    }
    for (int i = 0; i < 2; ++i) {
        Sound(v, s);
        v.Plan.AddWork(1);
    }
    Sound(v, s);
    v.Plan.AddHop(-1);
    v.Plan.AddHop(-1);
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

// Chooses by the villager's sex; HaveCocktail uses it for one of its two gulps.
int Gulp(const CVillager& v) { return IsFemale(v) ? eSound_AhhDrinking : eSound_GulpAhh_01; }

}  // namespace

void AirDryClothes(CVillager& v) {
    SetCaption(v, eString_AirDryClothes);
    CObjectSpot rack;
    CObjectSpot laundry;
    // Both searches are made before any step is queued. Only the rack is required: with no washer
    // the fetching is left out and the villager walks straight to the rack.
    const bool hasRack = FindNearest(v, kRackZone, rack);
    const bool hasLaundry = FindNearest(v, eZone_Washer, laundry);
    if (hasRack) {
        if (hasLaundry) FetchWashing(v, laundry);
        Walk(v, rack, kWalkSpeed);
        v.Plan.AddWork(Seconds(3, 5));
        v.Plan.AddClearProp();
        const bool mirrored = Mirrored(rack);
        // The two forms differ in order as well as in pose: the mirrored one works and then bends,
        // the other bends and then works for a shorter range.
        if (mirrored) {
            v.Plan.AddIdle(Seconds(2, 4), ePose_PointNE);
            v.Plan.AddWork(Seconds(3, 5));
            Bend(v, 2);
        } else {
            v.Plan.AddIdle(Seconds(2, 4), ePose_PointNW);
            Bend(v, 2);
            v.Plan.AddWork(Seconds(2, 4));
        }
        v.Plan.AddIdle(Seconds(4, 6), mirrored ? ePose_PointNE : ePose_PointNW);
        v.Plan.AddWork(Seconds(4, 7));
    }
    // Without a rack the plan stays empty and the villager chooses again.
    v.Plan.StartStep(v);
}

void IronClothes(CVillager& v) {
    SetCaption(v, eString_BehaviorIronClothes);
    CObjectSpot rack;
    CObjectSpot laundry;
    CObjectSpot board;
    const bool hasRack = FindNearest(v, kRackZone, rack);
    const bool hasLaundry = FindNearest(v, eZone_Washer, laundry);
    // Without a board the script leaves here, with the caption set but no step queued and
    // StartStep not called.
    if (!FindNearest(v, eZone_IroningBoard, board)) return;
    // The washer is preferred and the rack is the second choice. With neither, the villager goes
    // to the board empty-handed and the later clearing of the prop has nothing to remove.
    if (hasLaundry)
        FetchWashing(v, laundry);
    else if (hasRack)
        FetchWashing(v, rack);
    Walk(v, board, kWalkSpeed);
    v.Plan.AddWork(Seconds(3, 5));
    v.Plan.AddClearProp();
    // Worked out once from the board's direction and used for both pointing pauses.
    const int k = PointAt(board);
    v.Plan.AddIdle(Seconds(2, 4), k);
    Bend(v, 2);
    v.Plan.AddWork(Seconds(4, 6));
    v.Plan.AddIdle(Seconds(2, 4), k);
    v.Plan.AddWork(Seconds(4, 7));
    v.Plan.StartStep(v);
}

void LookAtStuff(CVillager& v) {
    // By day or dusk the caption is fixed; otherwise a coin toss picks stars or moon. Only the
    // text changes, not the steps.
    if (g_Daylight.IsDaytimeOrDusk())
        SetCaption(v, eString_BehaviorLookAtStuff);
    else
        SetCaption(v, Heads() ? eString_BehaviorFindStars : eString_BehaviorFindMoon);
    Spot(v, 11, kWalkSpeed);
    CObjectSpot place;
    FindNearest(v, 11, place);
    static const char* kLooks[3] = {"HeadUpOpenEW", "HeadUpOpenW", "HeadUpOpenE"};
    // This first look is drawn at random and ignores the direction of the place. The head movement
    // and the pointing pose below do follow it.
    const char* look = kLooks[qevRandom(3)];
    Anim(v, Seconds(2, 5), look, kSlow);
    const bool mirrored = Mirrored(place);
    const int pose = mirrored ? ePose_PointSE : ePose_PointSW;
    Anim(v, Seconds(2, 5), mirrored ? "StandNEHeadMove" : "StandNWHeadMove", kSlow);
    Spot(v, 11, kWalkSpeed);
    v.Plan.AddIdle(Seconds(4, 6), pose);
    Spot(v, 11, kWalkSpeed);
    v.Plan.AddIdle(Seconds(4, 6), pose);
    for (int i = 0; i < 3; ++i) v.Plan.AddHop(15);
    v.Plan.AddTwirlCW(2);
    v.Plan.StartStep(v);
}

void HaveCocktail(CVillager& v) {
    SetCaption(v, eString_BehaviorHaveCocktail);
    Spot(v, eZone_CocktailBar, kWalkSpeed);
    CObjectSpot bar;
    FindNearest(v, eZone_CocktailBar, bar);
    const bool mirrored = Mirrored(bar);
    const int pose = mirrored ? ePose_PointNE : ePose_PointNW;
    v.Plan.AddWork(Seconds(2, 4));
    Sound(v, eSound_Dishes);
    v.Plan.AddIdle(Seconds(4, 6), pose);
    Sound(v, eSound_Beaker);
    v.Plan.AddWork(Seconds(3, 5));
    // The direction decides which of the two drinks uses Gulp. For a woman at a mirrored bar the
    // sounds are AhhDrinking and then GulpAhh_01; at the other bar they come the other way round.
    // A man gets GulpAhh_01 both times.
    Sound(v, mirrored ? Gulp(v) : eSound_GulpAhh_01);
    v.Plan.AddWork(Seconds(3, 5));
    Sound(v, eSound_Beaker);
    v.Plan.AddIdle(Seconds(4, 6), pose);
    Sound(v, mirrored ? eSound_GulpAhh_01 : Gulp(v));
    v.Plan.AddWork(Seconds(4, 7));
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

void WatchingFirePlace(CVillager& v) {
    SetCaption(v, Heads() ? eString_WarmingFirePlace : eString_WatchingFirePlace);
    Spot(v, 43, kWalkSpeed);
    CObjectSpot fire;
    FindNearest(v, 43, fire);
    // Either form starts the fire sound and then tosses for a short stand, 6 to 13, or a longer
    // rest, 12 to 25. Mirrored rests lying down, the other sitting.
    if (Mirrored(fire)) {
        v.Plan.AddWork(Seconds(2, 4));
        Sound(v, eSound_Fire);
        if (Chance(50))
            Anim(v, Seconds(6, 13), "StandNEHeadMove", kSlow);
        else
            Anim(v, Seconds(12, 25), "Lie Down", kSlow);
    } else {
        Anim(v, Seconds(1, 2), "FaceWest", kSlow);
        Sound(v, eSound_Fire);
        if (Chance(50))
            Anim(v, Seconds(6, 13), "StandNWHeadMove", kSlow);
        else
            Anim(v, Seconds(12, 25), "SittingDownW", kSlow);
    }
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

void PlayingFoosball(CVillager& v) {
    SetCaption(v, eString_PlayingFoosball);
    PlayRoutine(v, 45, "FaceWest", eSound_Billiards01);
}

void PlayingGuitar(CVillager& v) {
    SetCaption(v, eString_PlayingGuitar);
    PlayRoutine(v, 113, "SwingArm", eSound_Guitar01);
}

void PlayingPiano(CVillager& v) {
    SetCaption(v, eString_PlayingPiano);
    CObjectSpot piano;
    FindNearest(v, 47, piano);
    Spot(v, 47, kWalkSpeed);
    const bool mirrored = Mirrored(piano);
    // Drawn once, before the loop, so the number of turns is fixed while the plan is built.
    const int turns = Between(3, 4);
    for (int turn = 0; turn < turns; ++turn) {
        // Four turns in five take the shifting form. Both forms queue three piano sounds, so three
        // or four turns give nine or twelve.
        if (Chance(80)) {
            // Shifting along the keyboard.
            for (int i = 0; i < 3; ++i) {
                Sound(v, eSound_Piano01);
                v.Plan.AddIdle(2, ePose_PointNW);
                Spot(v, 47, kRunSpeed);
            }
        } else {
            Anim(v, Seconds(2, 5), mirrored ? "StandNEHeadMove" : "StandNWHeadMove", kSlow);
            for (int i = 0; i < 3; ++i) {
                Sound(v, eSound_Piano01);
                v.Plan.AddIdle(2, mirrored ? ePose_PointNE : ePose_PointNW);
            }
        }
    }
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

void PlayingPooltable(CVillager& v) {
    SetCaption(v, eString_PlayingPooltable);
    CObjectSpot table;
    FindNearest(v, 54, table);
    Spot(v, 54, kWalkSpeed);
    const bool mirrored = Mirrored(table);
    const char* look = mirrored ? "StandNEHeadMove" : "StandNWHeadMove";
    const int pose = mirrored ? ePose_PointNE : ePose_PointNW;
    const int turns = Between(3, 4);
    // A turn holds three shots with a return to the table between them, so a game has nine or
    // twelve.
    for (int turn = 0; turn < turns; ++turn) {
        Anim(v, Seconds(2, 5), look, kSlow);
        Sound(v, eSound_Billiards01);
        v.Plan.AddIdle(2, pose);
        Spot(v, 54, kWalkSpeed);
        HmmFemale2Male3(v);
        Anim(v, Seconds(2, 5), look, kSlow);
        Sound(v, eSound_Billiards01);
        v.Plan.AddIdle(2, pose);
        // Half the turns get a reaction after the second shot, split evenly between cheer and
        // sigh, so each of those comes about one turn in four. The other half is a spell of work.
        if (Chance(50)) {
            const char* reaction = Heads() ? "Cheer" : "Sigh";
            Anim(v, Seconds(2, 5), reaction, kSlow);
        } else {
            v.Plan.AddWork(Seconds(2, 4));
        }
        Spot(v, 54, kWalkSpeed);
        Anim(v, Seconds(2, 5), look, kSlow);
        Sound(v, eSound_Billiards01);
        v.Plan.AddIdle(2, pose);
    }
    for (int i = 0; i < 4; ++i) v.Plan.AddHop(-1);
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

}  // namespace Behavior
