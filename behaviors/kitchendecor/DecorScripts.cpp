// Furniture and decor from the store: the arcade machines, the treadmill, the fish tank,
// the paintings, the warm towel rail, the radio, the mirror and the newspaper on a seat;
// and feeding the birds and feeling down.
#include "behaviors/ActivitySlotIds.h"
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/kitchendecor/KitchenDecorSupport.h"
#include "core/CInventory.h"
#include "core/eSound.h"
#include "core/eStoreItem.h"
#include "core/strings/eStringsKitchenDecor.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"
#include "world/CEnvironment.h"
#include "world/eHouseZone.h"

namespace Behavior {

using namespace KitchenDecor;

namespace {

// Zones of placed furniture.
constexpr int kSlotMachine = 10;
constexpr int kPinball = 12;
// A second pinball zone with its own script; it shares the routine and the caption with the first.
constexpr int kPinball2 = 39;
// Zones of the map.
constexpr int kBathroomPainting = 81;

// Used as the prop for feeding the fish as well as the birds.
constexpr int kBirdSeed = 65;
constexpr int kNewspaper = 48;

// The arcade routine for the machine found.
void PlayMachine(CVillager& v, const CObjectSpot& machine, int caption) {
    SetCaption(v, caption);
    // Any direction but 0 counts as east; the flag picks the animations at the start and again at
    // the end.
    const bool east = machine.Direction != 0;
    const char* getting = east ? "GettingNE" : "GettingNW";
    Walk(v, machine.X, machine.Y);
    // Switched by the serial of the machine that was found, and switched off by the same serial
    // near the end of the plan. Keep the two calls paired, or the machine stays on after the game.
    v.Plan.AddObjectOn(machine.Serial, 1);
    v.Plan.AddIdle(2, PointAt(machine));
    Sound(v, eSound_Pinball);
    Anim(v, 2, getting);
    Sound(v, eSound_Pinball);
    Anim(v, 2, getting);
    for (int hop = 0; hop < 3; ++hop) v.Plan.AddHop(5);
    for (int round = 0; round < 6; ++round) {
        // One draw per round, so the six reactions are independent and may repeat. Draws 0, 1 and
        // 2 have their own cases and 3 falls to the default.
        const int reaction = qevRandom(4);
        Sound(v, eSound_Pinball);
        switch (reaction) {
            case 0: Anim(v, 3, "TwirlCW"); break;
            case 1: Anim(v, 3, "Dance"); break;
            case 2:
                for (int hop = 0; hop < 3; ++hop) v.Plan.AddHop(-1);
                break;
            default: Anim(v, 3, "MartialArtsNW"); break;
        }
    }
    Anim(v, 3, "Cheer");
    for (int hop = 0; hop < 3; ++hop) v.Plan.AddHop(-1);
    if (east)
        Anim(v, 2, "GettingNE");
    else
        v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    v.Plan.AddObjectOff(machine.Serial);
    v.Plan.AddStopSounds();
    v.Plan.AddMoodUp(5);
    v.Plan.AddGrimeUp(1);
    v.Plan.AddEnergyDown(3);
    v.Plan.StartStep(v);
}

void PlayMachineOfZone(CVillager& v, int zone, int caption) {
    CObjectSpot machine;
    // Without a machine the function returns before setting a caption or queueing a step, and the
    // plan is left as it was.
    if (!FindNearest(v, zone, machine)) return;
    PlayMachine(v, machine, caption);
}

// The fish tank scripts: the tank found, else the plan cleared.
bool FindFishTank(CVillager& v, CObjectSpot& tank) {
    // A successful search leaves the plan alone. On failure the plan is cleared here, so the
    // callers only have to return.
    if (FindNearest(v, eZone_FishTank, tank)) return true;
    v.Plan.Clear(v, false);
    return false;
}

}  // namespace

// Picks among the kinds of machine that are placed. The first pass only records the zones where a
// search succeeds; the machine itself is looked up again by PlayMachineOfZone.
void PlayArcadeMachine(CVillager& v) {
    static const int kZones[3] = {kPinball, kSlotMachine, kPinball2};
    int kept[3];
    int count = 0;
    for (int zone : kZones) {
        CObjectSpot machine;
        // Zones are packed to the front, so kept[0] to kept[count - 1] are valid. There are three
        // zones at most, which is the size of the array; a longer zone list needs a larger one.
        if (FindNearest(v, zone, machine)) kept[count++] = zone;
    }
    // Has to come before the draw, since an empty list has no valid index.
    if (count == 0) return;
    // Each placed kind has the same chance. With only the two pinball zones found, kept holds 12
    // and 39, and a draw of 1 picks 39.
    const int zone = kept[qevRandom(count)];
    PlayMachineOfZone(v, zone, eString_BehaviorPlayPinball);
}

void PlayPinball(CVillager& v) { PlayMachineOfZone(v, kPinball, eString_BehaviorPlayPinball); }
void PlaySlots(CVillager& v) { PlayMachineOfZone(v, kSlotMachine, eString_BehaviorPlaySlots); }
void PlayPinball2(CVillager& v) { PlayMachineOfZone(v, kPinball2, eString_BehaviorPlayPinball); }

void RunTreadmill(CVillager& v) {
    CObjectSpot treadmill;
    // Tested before the caption is set, so a house without a treadmill leaves both caption and
    // plan alone.
    if (!FindNearest(v, eZone_Treadmill, treadmill)) return;
    SetCaption(v, eString_BehaviorRunTreadmill);
    const bool east = treadmill.Direction != 0;
    const char* face = east ? "FaceEast" : "FaceWest";
    Spot(v, eZone_Treadmill);
    Anim(v, 1, face);
    // Two presses are each followed by turning back to face along the treadmill. The third press,
    // after the loop, leads straight into the run.
    for (int press = 0; press < 2; ++press) {
        Sound(v, eSound_ButtonKeypress);
        v.Plan.AddIdle(1, PointAt(treadmill));
        Anim(v, 1, face);
    }
    Sound(v, eSound_ButtonKeypress);
    v.Plan.AddIdle(1, PointAt(treadmill));
    // The animation has to match the facing chosen above, or the villager would run across the
    // belt. It is played at 0.8.
    Anim(v, Seconds(20, 49), east ? "MoonwalkNE" : "MoonwalkNW", 0.8f);
    v.Plan.AddGrimeUp(6);
    v.Plan.AddMoodUp(2);
    v.Plan.AddEnergyDown(8);
    v.Plan.StartStep(v);
}

void FeedFish(CVillager& v) {
    CObjectSpot tank;
    // FindFishTank has already cleared the plan when it fails, so nothing is left to undo here.
    if (!FindFishTank(v, tank)) return;
    SetCaption(v, eString_BehaviorFeedFish);
    WalkBox(v, 1392, 1403, 1192, 1203);
    v.Plan.AddWork(Seconds(2, 4));
    Sound(v, eSound_Wrapper);
    // The food is in hand from here until AddClearProp after the last helping, which covers the
    // walk to the tank and both feedings.
    v.Plan.AddSetProp(kBirdSeed);
    Spot(v, eZone_FishTank);
    v.Plan.AddWork(Seconds(2, 4));
    Sound(v, eSound_Splash1);
    v.Plan.AddIdle(1, PointAt(tank));
    v.Plan.AddWork(Seconds(2, 4));
    Sound(v, eSound_Splash1);
    v.Plan.AddIdle(1, PointAt(tank));
    v.Plan.AddWork(Seconds(2, 4));
    v.Plan.AddClearProp();
    v.Plan.AddMoodUp(4);
    v.Plan.StartStep(v);
}

void LookFish(CVillager& v) {
    CObjectSpot tank;
    if (!FindFishTank(v, tank)) return;
    SetCaption(v, eString_BehaviorLookFish);
    Spot(v, eZone_FishTank);
    // The pointing pose and the last two arguments of the standing pose change together: 0, 0 for
    // one facing and 3, 3 for the other.
    if (tank.Direction != 0) {
        v.Plan.AddIdle(1, ePose_PointNE);
        v.Plan.AddPose(Seconds(2, 6), ePose_Stand, 0, 0);
    } else {
        v.Plan.AddIdle(1, ePose_PointNW);
        v.Plan.AddPose(Seconds(2, 6), ePose_Stand, 3, 3);
    }
    v.Plan.StartStep(v);
}

void BotherFish(CVillager& v) {
    CObjectSpot tank;
    if (!FindFishTank(v, tank)) return;
    SetCaption(v, eString_BehaviorBotherFish);
    Spot(v, eZone_FishTank);
    Sound(v, eSound_StepInWater);
    Sound(v, eSound_StepInWater);
    // The tank's direction decides the pointing pose, which is used again after the short stand
    // below.
    v.Plan.AddIdle(Seconds(4, 8), PointAt(tank));
    Sound(v, eSound_StepInWater);
    v.Plan.AddIdle(1, ePose_Stand);
    v.Plan.AddIdle(Seconds(4, 8), PointAt(tank));
    v.Plan.StartStep(v);
}

void AdmireGuppy(CVillager& v) {
    CObjectSpot tank;
    if (!FindFishTank(v, tank)) return;
    SetCaption(v, eString_BehaviorAdmireGuppy);
    Spot(v, eZone_FishTank);
    v.Plan.AddIdle(1, PointAt(tank));
    v.Plan.AddPose(Seconds(4, 8), ePose_Stand, 3, 3);
    v.Plan.StartStep(v);
}

void AdjustKPainting(CVillager& v) {
    SetCaption(v, eString_BehaviorAdjustKPainting);
    Walk(v, 987, 401);
    v.Plan.AddIdle(1, ePose_PointNW);
    Walk(v, 1014, 407);
    v.Plan.AddPose(3, ePose_Stand, 3, 3);
    // The optional second round repeats the walk to the painting and back, but not the standing
    // look that ended the first.
    if (Chance(50)) {
        Walk(v, 987, 401);
        v.Plan.AddIdle(1, ePose_PointNW);
        Walk(v, 1014, 407);
    }
    v.Plan.StartStep(v);
}

void AdjustBRPainting(CVillager& v) {
    SetCaption(v, eString_BehaviorAdjustBRPainting);
    // Goes to the painting and points at it twice, then takes one longer look after the loop.
    for (int look = 0; look < 2; ++look) {
        Spot(v, kBathroomPainting);
        v.Plan.AddIdle(1, ePose_PointNW);
    }
    v.Plan.AddPose(3, ePose_Stand, 3, 3);
    v.Plan.StartStep(v);
}

void UseWarmTowel(CVillager& v) {
    CObjectSpot rail;
    // The rail's own coordinates are needed for the walk, so without a rail the script returns
    // with nothing queued.
    if (!FindNearest(v, eZone_TowelRail, rail)) return;
    SetCaption(v, eString_BehaviorUseWarmTowel);
    Walk(v, rail.X, rail.Y);
    Anim(v, 4, "Work");
    Anim(v, Seconds(1, 3), "SwingArm");
    Anim(v, 2, "Work");
    v.Plan.AddGrimeDown(2);
    v.Plan.StartStep(v);
}

void WarmHands(CVillager& v) {
    SetCaption(v, eString_BehaviorWarmHands);
    Spot(v, eZone_TowelRail);
    // Two rounds of standing and humming come before the hands are held out. The health gain is
    // queued last, after all the animations.
    for (int round = 0; round < 2; ++round) {
        Anim(v, 4, "StandStillNW");
        Voice(v, eSound_HmmFemale3, eSound_HmmMale1);
    }
    Anim(v, 2, "StandStillNW");
    Anim(v, Seconds(1, 3), "SwingArm", 0.06f);
    Anim(v, 2, "Work");
    v.Plan.AddHealthUp(1);
    v.Plan.StartStep(v);
}

void DryHair(CVillager& v) {
    SetCaption(v, eString_BehaviorDryHair);
    Spot(v, eZone_TowelRail);
    Anim(v, 2, "StandStillNW");
    Anim(v, 4, "WashHair");
    // The routine goes from rail to sink and back to both once more, with a shorter hair animation
    // on the second visit to the rail.
    Spot(v, eZone_BathroomSink1);
    Anim(v, 2, "HandUpSouth");
    Sound(v, eSound_Brush);
    Anim(v, 2, "HandUpSouth");
    Spot(v, eZone_TowelRail);
    Anim(v, 3, "WashHair");
    Spot(v, eZone_BathroomSink1);
    Anim(v, 2, "HandUpSouth");
    Sound(v, eSound_Brush);
    Anim(v, 2, "HandUpSouth");
    Anim(v, 2, "FaceWest");
    v.Plan.AddHealthUp(1);
    v.Plan.StartStep(v);
}

void DryFeet(CVillager& v) {
    CObjectSpot rail;
    if (!FindNearest(v, eZone_TowelRail, rail)) return;
    SetCaption(v, eString_BehaviorDryFeet);
    // Uses the spot found above, so the villager sits down at the same rail that passed the test.
    Walk(v, rail.X, rail.Y);
    v.Plan.AddIdle(2, ePose_PointNW);
    Voice(v, eSound_HmmFemale2, eSound_HmmMale1);
    Anim(v, Seconds(10, 19), "SittingDownW");
    v.Plan.AddMoodUp(2);
    v.Plan.AddHealthUp(1);
    v.Plan.StartStep(v);
}

void FeedBirds(CVillager& v) {
    SetCaption(v, eString_BehaviorFeedBirds);
    Spot(v, eZone_Cupboard);
    v.Plan.AddBend(1, 0);
    v.Plan.AddWork(Seconds(2, 4));
    v.Plan.AddBend(1, 0);
    Sound(v, eSound_DoorClose);
    // The seed is carried from the cupboard through all three feeding places and put away after
    // the last.
    v.Plan.AddSetProp(kBirdSeed);
    WalkBox(v, 298, 387, 303, 374);
    v.Plan.AddWork(Seconds(2, 4));
    WalkBox(v, 451, 522, 214, 267);
    v.Plan.AddWork(Seconds(2, 4));
    v.Plan.AddBend(1, 0);
    WalkBox(v, 630, 761, 138, 199);
    v.Plan.AddWork(Seconds(2, 4));
    v.Plan.AddClearProp();
    Anim(v, 5, "HeadUpOpenW");
    Anim(v, 5, "HeadUpOpenE");
    // Returns to the second feeding place with empty hands, just to look up at the birds.
    WalkBox(v, 451, 522, 214, 267);
    Anim(v, 2, "HeadUpOpenW");
    Anim(v, 2, "HeadUpOpenE");
    v.Plan.StartStep(v);
}

void FeelingDown(CVillager& v) {
    SetCaption(v, eString_BehaviorFeelingDown);
    // Draws 0 to 6: the first six values have their own places and 6 falls to the default, the
    // fridge. A new place needs both a case and a larger draw.
    switch (qevRandom(7)) {
        case 0: Spot(v, eZone_KitchenGarbage, kSlowSpeed); break;
        case 1: Walk(v, 1663, 926, kSlowSpeed); break;
        case 2: Walk(v, 1482, 1584, kSlowSpeed); break;
        case 3: Walk(v, 430, 1482, kSlowSpeed); break;
        case 4: WalkBox(v, 1717, 1728, 1753, 1764, kSlowSpeed); break;
        // The one destination walked to at kWalkSpeed; the others use kSlowSpeed.
        case 5: WalkBox(v, 1362, 1391, 1762, 1797, kWalkSpeed); break;
        default:
            Spot(v, eZone_Fridge, kSlowSpeed);
            v.Plan.AddHouseStateOn(eHouseStateSlot_FridgeOpen);
            Anim(v, Seconds(2, 6), "HeadDownSE");
            break;
    }
    static const char* const kGloom[4] = {"HeadDownSE", "Sigh", "SitSHeadDown", "HeadDown"};
    // The draw must stay within the table's four entries. One animation is picked and kept for the
    // whole stretch, wherever the walk ended.
    const char* gloom = kGloom[qevRandom(4)];
    Anim(v, Seconds(10, 24), gloom);
    // The knocking is an optional extra on top of the gloom; the plan is started either way.
    if (Chance(25)) {
        Sound(v, eSound_Knocking);
        Anim(v, 3, "Knocking", 0.2f);
    }
    v.Plan.StartStep(v);
}

void DanceRadio(CVillager& v) {
    CObjectSpot radio;
    // Without a radio the plan is cleared before any caption is set.
    if (!FindNearest(v, eZone_Radio, radio)) {
        v.Plan.Clear(v, false);
        return;
    }
    SetCaption(v, eString_BehaviorDanceRadio);
    constexpr float kRadioVolume = 0.2f;
    Spot(v, eZone_Radio);
    Sound(v, eSound_Radio, kRadioVolume);
    // The first four moves are drawn one by one, so the same dance can come up several times
    // running.
    for (int move = 0; move < 4; ++move) {
        switch (qevRandom(5)) {
            case 0: Anim(v, Seconds(3, 6), "Dance1"); break;
            case 1: Anim(v, Seconds(2, 4), "Dance2"); break;
            case 2: Anim(v, Seconds(2, 4), "Dance4"); break;
            case 3: Anim(v, Seconds(2, 4), "Jump"); break;
            default: Anim(v, Seconds(2, 4), "RavidaDance"); break;
        }
    }
    // The radio sound is queued again between the two halves of the dance, at the same low volume
    // as at the start.
    Sound(v, eSound_Radio, kRadioVolume);
    Sound(v, eSound_Radio, kRadioVolume);
    static const char* const kMoves[5] = {"Dance2", "Dance3", "Dance5", "Disco", "RavidaDance"};
    for (int move = 0; move < 4; ++move) {
        // The name gets its own statement, so its draw comes before the duration is worked out in
        // the call below. The 5 has to match the size of kMoves.
        const char* name = kMoves[qevRandom(5)];
        Anim(v, Seconds(2, 4), name);
    }
    // Ends the radio's sound before the energy, mood and grime changes are queued.
    v.Plan.AddStopSounds();
    v.Plan.AddEnergyDown(4);
    v.Plan.AddMoodUp(2);
    v.Plan.AddGrimeUp(2);
    v.Plan.StartStep(v);
}

void CheckOutfit(CVillager& v) {
    SetCaption(v, eString_BehaviorCheckOutfit);
    const int32_t* slots = theGameState::GetInstance()->ActivitySlots;
    // Captures slots by reference and compares one entry with the free marker. The answer holds
    // for the moment the plan is built, not for the villager's arrival.
    auto freeSlot = [&](int slot) { return slots[slot] == kActivitySlotFree; };
    // One free sink of the first pair is enough. The second bathroom is considered only when both
    // are taken.
    if (freeSlot(eActivitySlot_Sink1) || freeSlot(eActivitySlot_Sink2)) {
        v.Plan.AddClaimSlot(eActivitySlot_Sink1);
        Spot(v, eZone_BathroomSink1);
    } else if (!CInventory::Has(eItem_SecondBathroom)) {
        Spot(v, eZone_BathroomDoor);
        v.Plan.AddPoseShakeHead(3, ePose_Stand);
        v.Plan.StartStep(v);
        // With both of these taken the villager shakes the head at a fixed point and the script
        // ends with no slot claimed. The final else therefore runs only when at least one of the
        // two is free.
        return;
    } else if (!freeSlot(eActivitySlot_Sink3) && !freeSlot(eActivitySlot_Sink4)) {
        Walk(v, 991, 528);
        v.Plan.AddPoseShakeHead(3, ePose_Stand);
        v.Plan.StartStep(v);
        return;
    } else {
        v.Plan.AddClaimSlot(eActivitySlot_Sink4);
        Spot(v, eZone_BathroomSink4);
    }
    Voice(v, eSound_HmmFemale3, eSound_HmmMale3);
    Anim(v, Seconds(4, 7), "ShowingOffDress");
    v.Plan.AddStopSounds();
    // Reached only by the two branches that claimed a sink; the refusals above have returned by
    // then.
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

void ReadPaper(CVillager& v) {
    CObjectSpot seat{};
    // Starts from an emptied spot because Zone is read even after a failed search: eZone_Seat then
    // means that seats exist but none is free.
    const bool found = CHouseObjects::FindObjectForVillager(eZone_Seat, v.SlotIndex, seat, true, 0, false);
    if (!found && seat.Zone != eZone_Seat) {
        // No seat in the house at all.
        v.Plan.Clear(v, false);
        return;
    }
    // Drops what the failed search left behind, so the reading pose below doesn't follow the
    // direction of a seat that someone else is using.
    if (!found) seat = CObjectSpot{};
    SetCaption(v, eString_BehaviorReadPaper);
    Walk(v, 1722, 1757);
    v.Plan.AddBend(1, 0);
    // The paper is fetched before the villager heads for a seat and stays in hand until the visit
    // to the magazines at the end.
    v.Plan.AddSetProp(kNewspaper);
    if (found) {
        Walk(v, seat.X, seat.Y);
    } else {
        // Every seat taken: a look round and the reading on the spot.
        Spot(v, eZone_Seat);
        v.Plan.AddIdle(Seconds(1, 2), ePose_PointNE);
        v.Plan.AddPoseShakeHead(Seconds(1, 3), ePose_Choosing);
    }
    // Directions 0 and 2 give one pose and the rest the other. This also runs without a seat, on
    // the reset spot.
    const int pose = seat.Direction == 0 || seat.Direction == 2 ? ePose_Lie : ePose_LieSW;
    v.Plan.AddIdle(Seconds(5, 9), pose);
    Sound(v, eSound_PageTurn);
    v.Plan.AddIdle(Seconds(5, 9), pose);
    if (Chance(70)) Voice(v, eSound_HmmFemale3, eSound_HmmMale3);
    v.Plan.AddIdle(Seconds(5, 9), pose);
    v.Plan.AddStopSounds();
    Spot(v, eZone_Magazines);
    Sound(v, eSound_PageTurn);
    v.Plan.AddWork(3);
    v.Plan.AddMoodUp(2);
    v.Plan.AddClearProp();
    v.Plan.AddStopSounds();
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

}  // namespace Behavior
