// The pet actor: reset and creation, the idle wait and the choice of a behaviour,
// petting, picking up and dropping, poses and voices.
#include <gtest/gtest.h>

#include "PetFixture.h"

namespace {

// Checks how a pet is created, idles, chooses, is petted, carried and posed, by calling its
// methods and reading back its fields and action queue. RandScript hands out the random draws in
// order, so an expected value can be traced to its draw, and a remaining count of 0 shows that the
// whole script was taken. Frames and seconds are separate here: Update runs one frame, while
// deadlines and the idle wait go by a clock that a test moves itself. PetAt empties the queue
// first, so actions found later come from the calls under test.
class PetActorTest : public PetTest {
protected:
    // Runs frames until the pet's queue is empty again or `frames` have run.
    static void Frames(CPet& pet, int frames) {
        // The test clock stands still during these frames, so a pose with a deadline in the future
        // stays queued however many of them run.
        for (int i = 0; i < frames; ++i) pet.Update();
    }
};

TEST_F(PetActorTest, ResetPlacesThePetAtRandomAndKeepsItsSlotAndLook) {
    CPet pet;
    pet.SlotIndex = 7;
    pet.ItemId = 580;
    pet.SpeedFactor = 0.5f;
    pet.IsActive = 1;
    pet.PettingCount = 44;
    pet.Plan.AddPose(3, 9);
    pet.IdleUntil = 55;
    // Draws 99 and 149 give position 333, 1849; draws 74 and 3 become the velocity as they are.
    // The fields set above must be non-default, or the checks below could not tell cleared from
    // kept.
    platform::RandScript({99, 149, 74, 3});
    pet.Reset();
    EXPECT_EQ(pet.PosX, 333);
    EXPECT_EQ(pet.PosY, 1849);
    EXPECT_EQ(pet.VelX, 74);
    EXPECT_EQ(pet.VelY, 3);
    EXPECT_EQ(pet.IsActive, 0);
    EXPECT_EQ(pet.PettingCount, 0);
    EXPECT_EQ(pet.IdleUntil, 0u);
    EXPECT_EQ(QueueLength(pet), 0);
    EXPECT_EQ(pet.Timer.StartSecond, Now());
    EXPECT_EQ(pet.Timer.Duration, 0u);
    EXPECT_EQ(pet.Species, 0);
    EXPECT_EQ(pet.PoseKind, 2);
    EXPECT_EQ(pet.BodyFrame, 64);
    EXPECT_EQ(pet.DrawLayer, 6);
    EXPECT_EQ(pet.SlotIndex, 7);
    EXPECT_EQ(pet.ItemId, 580);
    EXPECT_FLOAT_EQ(pet.SpeedFactor, 0.5f);
    EXPECT_EQ(pet.GetSize().Width, 56);
    EXPECT_EQ(pet.GetSize().Height, 60);
    // The feet are half the width of 56 across and 50 of the 60 px down, not at the bottom edge.
    EXPECT_EQ(pet.GetFeetPosition().x, 333 + 28);
    EXPECT_EQ(pet.GetFeetPosition().y, 1849 + 50);
}

TEST_F(PetActorTest, ANewPetStandsOnItsAnchorDropsAndSoonChooses) {
    CPet& pet = g_PetManager.GetPet(0);
    // The script must match Create's draws in number and order: the fifth and sixth, 77 and 65,
    // shift the starting spot when the place given is 0, 0.
    platform::RandScript({10, 20, 30, 40, 77, 65, 3});
    pet.Create(ePetSpecies_Cat, 571, 0, 0);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    const qevPoint anchor = g_PetAnimSet.GetPointB(56, 0, 0, 1.0f);
    // 425 + 77 and 1400 + 65 are where the item stood; then 24 px lower for the drop.
    EXPECT_EQ(pet.GetFeetPosition().x, 502 + anchor.x);
    EXPECT_EQ(pet.GetFeetPosition().y, 1465 + anchor.y + 24);
    EXPECT_EQ(pet.IsActive, 1);
    EXPECT_EQ(pet.IsHeld, 0);
    EXPECT_EQ(pet.LastRawFacing, -1);
    EXPECT_EQ(pet.VelX, 0);
    EXPECT_EQ(pet.ItemId, 571);
    EXPECT_FLOAT_EQ(pet.SpeedFactor, 1.0f);
    ASSERT_EQ(QueueLength(pet), 1);
    EXPECT_EQ(Action(pet, 0).Kind, ePetAction_Pose);
    EXPECT_EQ(Action(pet, 0).Deadline, 4u);  // the bare duration: long past

    pet.Update();  // popped at once
    EXPECT_EQ(QueueLength(pet), 0);
    pet.Update();  // the idle second begins
    EXPECT_EQ(pet.IdleUntil, Now() + 1);
    // The wait ends at 1001 and the clock still reads 1000, so this frame must choose nothing;
    // only the added second below lets a choice through.
    pet.Update();
    EXPECT_EQ(pet.CurrentBehavior, 0);
    AdvanceSeconds(1);
    platform::RandScript({0});  // the rest chance: roam
    pet.Update();
    EXPECT_EQ(pet.IdleUntil, 0u);
    EXPECT_EQ(pet.CurrentBehavior, ePetBehavior_RoamA);

    // Given a place, it stands there; on blocked ground it is pushed off first.
    CPet& turtle = g_PetManager.GetPet(1);
    // Blocks cells 100 to 112 both ways, so the requested point 820, 820 lies well inside and the
    // turtle has to be moved.
    BlockBox(800, 800, 900, 900);
    turtle.Create(ePetSpecies_Turtle, 581, 820, 820);
    const qevPoint feet = turtle.GetFeetPosition();
    EXPECT_FALSE(g_CollisionMap.IsBlocked(feet.x, feet.y));
    EXPECT_FLOAT_EQ(turtle.SpeedFactor, 0.12f);
    // The player's lower limit follows the slow pet's own factor.
    EXPECT_FLOAT_EQ(turtle.AnimPlayer.MinSpeed, 0.12f);
}

TEST_F(PetActorTest, TheChoiceGoesBySpeciesTimeOfDayAndWeather) {
    struct Case {
        int species;
        bool day;
        int weather;
        int current;
        // The first draw is held against the roam chance; a second, where there is one, picks
        // among the other behaviours.
        std::vector<int> draws;
        int expected;
    };
    // The limit counts as a roam: a cat by day roams on 50 but goes on to a second draw on 51, and
    // by night the limit is 30. With behaviour 1 or 2 current, the daytime 50 drops to 25, so 25
    // still roams and 26 does not. Rain turns roam 1 into 2. Species 9, which has no table of its
    // own, roams without a draw.
    const Case cases[] = {
        {ePetSpecies_Cat, true, eWeather_Clear, 0, {50}, 1},
        {ePetSpecies_Cat, true, eWeather_Clear, 0, {51, 1}, 7},
        {ePetSpecies_Cat, true, eWeather_Clear, 0, {51, 4}, 13},
        {ePetSpecies_Cat, false, eWeather_Clear, 0, {30}, 1},
        {ePetSpecies_Cat, false, eWeather_Clear, 0, {31, 2}, 8},
        {ePetSpecies_Cat, true, eWeather_Rain, 0, {50}, 2},
        {ePetSpecies_Cat, true, eWeather_Thunderstorm, 0, {51, 2}, 2},
        {ePetSpecies_Cat, true, eWeather_Clear, 1, {26, 0}, 15},  // after a roam the rest chance halves
        {ePetSpecies_Cat, true, eWeather_Clear, 2, {25}, 1},
        {ePetSpecies_Dog, true, eWeather_Clear, 0, {30}, 1},
        {ePetSpecies_Dog, true, eWeather_Clear, 0, {31, 5}, 13},
        {ePetSpecies_Dog, false, eWeather_Clear, 0, {60}, 1},
        {ePetSpecies_Dog, false, eWeather_Clear, 0, {61, 1}, 16},
        {ePetSpecies_Dog, false, eWeather_Rain, 0, {61, 2}, 8},  // dogs go out in the rain
        {ePetSpecies_Turtle, false, eWeather_Clear, 0, {71, 1}, 5},
        {ePetSpecies_Lizard, true, eWeather_Clear, 0, {40}, 1},
        {ePetSpecies_Lizard, true, eWeather_Clear, 0, {41, 1}, 18},
        {ePetSpecies_Tarantula, true, eWeather_Fog, 0, {41, 1}, 17},
        {ePetSpecies_Hamster, true, eWeather_Rain, 0, {41, 2}, 2},
        {ePetSpecies_Hamster, true, eWeather_Clear, 0, {41, 1}, 19},
        {9, true, eWeather_Clear, 0, {}, 1},
        {9, true, eWeather_Rain, 0, {}, 2},
    };
    CPet& pet = PetAt(571, 1000, 1000);
    for (const Case& c : cases) {
        // The persistent clock reads 1000 in both cases, so just the hour of day differs between
        // them.
        SetClock(c.day ? kNoon : kMidnight, 1000);
        g_Weather.Kind = c.weather;
        pet.Species = c.species;
        pet.CurrentBehavior = c.current;
        platform::RandScript(c.draws);
        pet.ChooseBehavior();
        EXPECT_EQ(pet.CurrentBehavior, c.expected) << c.species << " " << c.day << " " << c.weather << " " << c.current;
        EXPECT_EQ(platform::RandScriptRemaining(), 0u);
        // Leftover draws of a failed case must not feed the next one.
        platform::RandClearScript();
    }
}

TEST_F(PetActorTest, BehavioursWithoutAScriptDoNothing) {
    CPet& pet = PetAt(571, 1000, 1000);
    pet.Plan.AddPose(5, 9);
    // The id is stored even when the start is refused, and the pose queued above must survive,
    // which the queue length of 1 shows.
    for (int id : {0, 10, 12, 20, 411, -1}) {
        EXPECT_FALSE(pet.StartBehavior(id, nullptr)) << id;
        EXPECT_EQ(pet.CurrentBehavior, id);
        EXPECT_EQ(QueueLength(pet), 1) << id;
    }
    EXPECT_TRUE(pet.StartBehavior(ePetBehavior_Rest, nullptr));
}

TEST_F(PetActorTest, PettingPosesAndTooMuchOfItSendsThePetAway) {
    CPet& cat = PetAt(572, 1000, 1000);
    cat.Facing = eDirection_South;
    platform::RandScript({1, 1});  // voice 283; a nonzero draw stands it up
    cat.OnPetted();
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    EXPECT_EQ(cat.PettingCount, 30);
    EXPECT_EQ(cat.PoseKind, 0);
    EXPECT_EQ(cat.BodyFrame, 24);  // standing, facing south
    EXPECT_EQ(Action(cat, 0).Deadline, Now() + 2);
    // A petting adds 30 and a frame takes 1 away: 30 falls to 20, the second petting makes 50, ten
    // frames leave 40, and the third reaches 70, which is too much.
    Frames(cat, 10);
    EXPECT_EQ(cat.PettingCount, 20);
    // Standing up moved the body to frame 24. The draw between standing and sitting is made from
    // the idle column, so the frame is put back to 64.
    cat.BodyFrame = 64;
    platform::RandScript({1, 0});  // a zero draw sits it down
    cat.OnPetted();
    EXPECT_EQ(cat.PoseKind, 9);
    EXPECT_EQ(cat.BodyFrame, 67);
    Frames(cat, 10);
    cat.OnPetted();  // 40 + 30: away it runs and hides
    EXPECT_EQ(cat.CurrentBehavior, ePetBehavior_RunAndHide);
    // The walk comes first in the queue, so the petting pose from before has been dropped rather
    // than waited for.
    EXPECT_EQ(Kinds(cat), (std::vector<int>{ePetAction_WalkTo, ePetAction_Pose}));
    EXPECT_EQ(Action(cat, 0).Params[0], 350);
    EXPECT_EQ(Action(cat, 0).Params[1], 109);
    EXPECT_EQ(Action(cat, 1).Params[0], 4);

    // Spread out, the pettings only make it pose; not from the idle column, pose 2.
    CPet& dog = g_PetManager.GetPet(g_PetManager.Adopt(576, 500, 500));
    for (int i = 0; i < 3; ++i) {
        // Set anew each round, because pose 2 itself puts the body back on frame 64.
        dog.BodyFrame = 20;
        dog.OnPetted();
        EXPECT_EQ(dog.PoseKind, 2) << i;
        EXPECT_NE(dog.CurrentBehavior, ePetBehavior_RunAndHide) << i;
        // Thirty frames use up the 30 just added, so the count never builds up towards the limit.
        Frames(dog, 30);
    }

    // A turtle rests instead, and petting a resting turtle rests it again.
    CPet& turtle = g_PetManager.GetPet(g_PetManager.Adopt(581, 500, 500));
    turtle.OnPetted();
    turtle.OnPetted();
    turtle.OnPetted();
    EXPECT_EQ(turtle.CurrentBehavior, ePetBehavior_Rest);
    // Three pettings in a row made 90, so 100 frames are enough to bring the count to 0. The next
    // petting is then judged by the resting behaviour, not by the count.
    Frames(turtle, 100);
    turtle.Plan.Clear();
    turtle.OnPetted();
    EXPECT_EQ(Kinds(turtle), (std::vector<int>{ePetAction_Pose}));
    EXPECT_EQ(turtle.PoseKind, 9);  // the rest pose, not petting's
    EXPECT_GT(Action(turtle, 0).Deadline, Now() + 2);
}

TEST_F(PetActorTest, VoicesBySpecies) {
    CPet pet;
    struct Case {
        int species, draw, sound;
    };
    // A cat's sound is 282 plus the draw: 4 gives 286 here, as 1 gives 283 in the petting test. A
    // turtle has no voice and returns -1.
    for (const Case& c :
         {Case{ePetSpecies_Cat, 4, 286}, Case{ePetSpecies_Dog, 8, 295}, Case{ePetSpecies_Lizard, 0, 302},
          Case{ePetSpecies_Tarantula, 0, 304}, Case{ePetSpecies_Hamster, 0, 298}, Case{ePetSpecies_Turtle, 0, -1}}) {
        pet.Species = c.species;
        platform::RandScript({c.draw});
        EXPECT_EQ(pet.GetVoiceSound(), c.sound) << c.species;
        platform::RandClearScript();
    }
}

TEST_F(PetActorTest, PickedUpAndDropped) {
    CPet& cat = PetAt(571, 1000, 1000);
    cat.Plan.AddWalkTo(1200, 1000, 200, 0);
    // The walk is already running, so PickUp has to drop an action in progress and not just a
    // waiting one.
    cat.Plan.StartAction();
    cat.PettingCount = 10;
    cat.PickUp();
    EXPECT_EQ(cat.IsHeld, 1);
    EXPECT_EQ(QueueLength(cat), 0);
    // Started after the pick-up, so the unchanged frame 64 proves that Update leaves the player
    // alone while the pet is held.
    cat.AnimPlayer.Start(ePetAnim_TwirlLeft, false, 0.5f);
    cat.BodyFrame = 64;
    Frames(cat, 5);  // a held pet neither thinks nor animates
    EXPECT_EQ(cat.PettingCount, 10);
    EXPECT_EQ(cat.BodyFrame, 64);

    cat.SetFeetPosition(1000, 1000);
    cat.Drop();
    EXPECT_EQ(cat.IsHeld, 0);
    EXPECT_EQ(cat.GetFeetPosition().y, 1024);
    EXPECT_EQ(QueueLength(cat), 0);  // nobody to follow there
    CPet& hamster = g_PetManager.GetPet(g_PetManager.Adopt(583, 500, 500));
    hamster.SetFeetPosition(1000, 1000);
    hamster.Drop();
    // The drop depends on the species: 18 px for the hamster against 24 for the cat.
    EXPECT_EQ(hamster.GetFeetPosition().y, 1018);

    // On blocked ground it is pushed off, onto a free cell.
    BlockBox(960, 960, 1100, 1100);
    cat.SetFeetPosition(1000, 1000);
    cat.Drop();
    const qevPoint feet = cat.GetFeetPosition();
    EXPECT_FALSE(g_CollisionMap.IsBlocked(feet.x, feet.y));
    // Water is no place to land either.
    g_CollisionMap.Clear();
    // These cells are water but not blocked, so the terrain alone must make the pet move.
    for (int y = 960; y <= 1100; y += 8)
        for (int x = 960; x <= 1100; x += 8) SetTerrain(x, y, eTerrain_Water);
    cat.SetFeetPosition(1000, 1000);
    cat.Drop();
    const qevPoint dry = cat.GetFeetPosition();
    EXPECT_NE(g_CollisionMap.GetTerrain(dry.x, dry.y), eTerrain_Water);

    // Beds and the couch start a roam, the bowls' spot eating.
    g_CollisionMap.Clear();
    for (int hotspot : {34, 35, 66}) {
        // The cat is let go at y 1000 and lands at 1024, row 128 of the grid; a hotspot in row
        // 125, where it was held, would not be met.
        SetHotspot(1000, 1024, hotspot);
        // Without this the roam left by the previous hotspot would satisfy the check.
        cat.CurrentBehavior = 0;
        cat.SetFeetPosition(1000, 1000);
        cat.Drop();
        EXPECT_EQ(cat.CurrentBehavior, ePetBehavior_RoamA) << hotspot;
    }
    SetHotspot(1000, 1024, 92);
    cat.SetFeetPosition(1000, 1000);
    cat.Drop();
    EXPECT_EQ(cat.CurrentBehavior, ePetBehavior_EatAndRest);
    // The spot counts where the pet lands, before any push-out.
    g_CollisionMap.EncodeCell(1024 / 8, 1000 / 8, true, 7, 0, 66, 0);
    // The landing cell is now both blocked and hotspot 66. The roam can start only if the hotspot
    // is read before the pet is moved off the cell.
    cat.CurrentBehavior = 0;
    cat.SetFeetPosition(1000, 1000);
    cat.Drop();
    EXPECT_EQ(cat.CurrentBehavior, ePetBehavior_RoamA);
}

TEST_F(PetActorTest, PosesSetTheBodyFrameAndTheFacing) {
    CPet& pet = PetAt(571, 1000, 1000);
    struct Case {
        int pose, facing, frame;
    };
    // Only pose 0 is tried with every facing, each with a column of its own; the other poses have
    // one fixed frame, checked at facing 3.
    for (const Case& c : {Case{0, 0, 0}, Case{0, 1, 16}, Case{0, 2, 32}, Case{0, 3, 48}, Case{0, 4, 56}, Case{0, 5, 8},
                          Case{0, 6, 24}, Case{0, 7, 40}, Case{9, 3, 67}, Case{23, 3, 67}, Case{18, 3, 66},
                          Case{2, 3, 64}, Case{4, 3, 64}, Case{16, 3, 64}}) {
        pet.Facing = c.facing;
        // A velocity and a running animation are set up so that the checks can see StartPose end
        // both. Passing -1 keeps the facing.
        pet.VelX = 30;
        pet.AnimPlayer.Start(0, false, 0.3f);
        pet.StartPose(c.pose, -1);
        EXPECT_EQ(pet.BodyFrame, c.frame) << c.pose << " " << c.facing;
        EXPECT_EQ(pet.PoseKind, c.pose);
        EXPECT_EQ(pet.Facing, c.facing);
        EXPECT_EQ(pet.VelX, 0);
        EXPECT_EQ(pet.AnimPlayer.Index, -1);
    }
    // The frame goes by the facing before the pose's own.
    pet.Facing = 1;
    // Facing 1 gives frame 16 although the pet ends up facing 6, whose frame would be 24.
    pet.StartPose(0, 6);
    EXPECT_EQ(pet.BodyFrame, 16);
    EXPECT_EQ(pet.Facing, 6);
    platform::RandScript({3});
    pet.StartPose(2, eDirection_Random);
    EXPECT_EQ(pet.Facing, 3);
    // A facing outside 0 to 7 falls back to 2.
    pet.StartPose(2, 12);
    EXPECT_EQ(pet.Facing, 2);
    int frame = 33;
    GetPetPoseDefaults(0, 9, frame);  // no such facing: the frame stays
    EXPECT_EQ(frame, 33);
}

}  // namespace
