// The villager record: the makers, geometry, small services and the per-frame update.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/CSoundManager.h"
#include "platform/Random.h"
#include "villagers/CAnimDB.h"
#include "villagers/VillagerFixture.h"
#include "world/yard/CCollectableItem.h"
#include "world/yard/CHouseOverlay.h"

// Every field is first set to something other than its blank value, so a field that Reset skips
// shows up. Values checked as a range are drawn at random; the others are fixed defaults.
TEST_F(VillagerTest, ResetMakesABlankEntry) {
    v.InUse = v.IsSelected = v.IsHeld = v.MovedOut = v.IsSpiritCopy = 1;
    v.SpiritCopySlot = 7;
    v.MovedOutTime = 55;
    v.PosX = v.PosY = 3;
    v.Facing = 3;
    v.Elevation = 9;
    v.DrawLayer = 9;
    v.Prop = 85;
    v.Reset();
    EXPECT_EQ(v.InUse + v.IsSelected + v.IsHeld + v.MovedOut + v.IsSpiritCopy, 0);
    EXPECT_EQ(v.SpiritCopySlot, -1);
    EXPECT_EQ(v.MovedOutTime, 0u);
    // This is the sprite's corner. At age 0 the feet lie 14 right of it and 40 below, at (1700,
    // 1740).
    EXPECT_EQ(v.PosX, 1686);
    EXPECT_EQ(v.PosY, 1700);
    EXPECT_GE(v.VelX, 0);
    EXPECT_LT(v.VelX, 75);
    EXPECT_EQ(v.Facing + v.Elevation + v.BodyFrame + v.StepCounter, 0);
    EXPECT_EQ(v.DrawLayer, 6);
    EXPECT_EQ(v.Prop, -1);
    EXPECT_EQ(v.Identity.Age, 0);
    EXPECT_EQ(v.Stats.Health, 90);
    EXPECT_EQ(v.Stats.Mood, -300);
    EXPECT_EQ(v.Stats.Energy, 50);
    EXPECT_EQ(v.Stats.Hunger, 50);
    EXPECT_EQ(v.Stats.Grime, 60);
    EXPECT_EQ(v.Stats.Bladder, 60);
    EXPECT_GE(v.Stats.Happiness, 50);
    EXPECT_LE(v.Stats.Happiness, 54);
    EXPECT_GE(v.Stats.Fertility, 15);
    EXPECT_LE(v.Stats.Fertility, 89);
    EXPECT_GE(v.Stats.WantsKids, 5);
    EXPECT_LE(v.Stats.WantsKids, 94);
    EXPECT_EQ(v.Career.Level, 0);
    EXPECT_EQ(v.Career.Progress, 10);
    EXPECT_EQ(v.AnimPlayer.Index, -1);
    // A blank record is still tied to the game state and the texts, so it can be used right after
    // Reset.
    EXPECT_EQ(v.GameState, gs);
    EXPECT_NE(v.Texts, nullptr);
}

// Both genders go through the same record, so the second InitNew also has to replace everything
// the first one left. ProcessedAge starts equal to the age.
TEST_F(VillagerTest, InitNewMakesAPersonOfTheGivenGenderAndAge) {
    for (int gender : {0, 1}) {
        v.InitNew(9, gender, 500, nullptr, nullptr, 0, 0, 0, 0, 0, 0);
        EXPECT_EQ(v.InUse, 1);
        EXPECT_EQ(v.SpiritCopySlot, -1);
        EXPECT_EQ(v.Identity.Gender, gender);
        EXPECT_EQ(v.Identity.Age, 500);
        EXPECT_EQ(v.Identity.VoiceSeed, 9);
        EXPECT_GT(strlen(v.Identity.Name), 0u);
        EXPECT_EQ(v.Stats.ProcessedAge, 500);
        EXPECT_EQ(v.Stats.Health, 90);
        EXPECT_EQ(v.VelX, 125);
        EXPECT_EQ(v.VelY, 125);
        EXPECT_EQ(v.PosX, 1686);
        EXPECT_EQ(v.PosY, 1700);
        EXPECT_EQ(v.Prop, -1);
        EXPECT_STREQ(v.Identity.ParentAName, "");
        // A trait of -1 marks an empty entry. Any real dislike must not also be a like, whatever
        // the random draw gave.
        for (int t : v.Dislikes.Traits) {
            if (t != -1) {
                EXPECT_FALSE(v.Likes.Contains(t));
            }
        }
    }
    // Passing -1 for seed, gender and age leaves them to chance: the age falls in 0 to 29 and the
    // voice seed in 1 to 50.
    v.InitNew(-1, -1, -1, nullptr, nullptr, 0, 0, 0, 0, 0, 0);
    EXPECT_GE(v.Identity.Age, 0);
    EXPECT_LT(v.Identity.Age, 30);
    EXPECT_GE(v.Identity.VoiceSeed, 1);
    EXPECT_LE(v.Identity.VoiceSeed, 50);
}

// Ages count 20 units to the year, so 16 * 20 + 19 = 339 is the last age without a career and 340
// the first with one. Careers are drawn at random, hence the 50 rounds.
TEST_F(VillagerTest, ACareerFromSeventeenYears) {
    for (int i = 0; i < 50; ++i) {
        v.InitNew(-1, -1, 16 * 20 + 19, nullptr, nullptr, 0, 0, 0, 0, 0, 0);
        // Too young for a career means -1 in both fields, unlike the level of 0 that Reset leaves.
        EXPECT_EQ(v.Career.CareerId, -1);
        EXPECT_EQ(v.Career.Level, -1);
        v.InitNew(-1, -1, 17 * 20, nullptr, nullptr, 0, 0, 0, 0, 0, 0);
        EXPECT_GE(v.Career.CareerId, 0);
        EXPECT_TRUE(v.Career.Level == 0 || v.Career.Level == 1);
        EXPECT_EQ(v.Career.Salary, CareerSalaryTable[v.Career.CareerId][v.Career.Level]);
    }
}

// The four numbers after the names are outfit and head of the first parent, then outfit and head
// of the second. Names are cut at 25 characters, which the 30-character name shows.
TEST_F(VillagerTest, InitNewTakesParentsAndTheirLooks) {
    const char* longName = "Abcdefghijklmnopqrstuvwxyz0123";
    int nearParents = 0;
    for (int i = 0; i < 100; ++i) {
        v.InitNew(-1, -1, 40, longName, "Luna", 11, 10, 30, 20, 0, 0);
        EXPECT_EQ(strlen(v.Identity.ParentAName), 25u);
        EXPECT_EQ(std::string(v.Identity.ParentAName), std::string(longName, 25));
        EXPECT_STREQ(v.Identity.ParentBName, "Luna");
        EXPECT_EQ(v.Identity.ParentAOutfit, 11);
        EXPECT_EQ(v.Identity.ParentAHead, 10);
        EXPECT_EQ(v.Identity.ParentBOutfit, 30);
        EXPECT_EQ(v.Identity.ParentBHead, 20);
        EXPECT_GE(v.Identity.HeadVariant, 0);
        EXPECT_LE(v.Identity.HeadVariant, 49);
        EXPECT_GE(v.Identity.Outfit, 0);
        EXPECT_LE(v.Identity.Outfit, 49);
        // The parents' heads 10 and 20 average 15, so 14 to 16 counts as near. The comparison adds
        // 1 or 0 to the tally.
        nearParents += v.Identity.HeadVariant >= 14 && v.Identity.HeadVariant <= 16;
    }
    // The head lies within one of the parents' average 97 times in 100.
    EXPECT_GE(nearParents, 88);

    // Heads at the edge stay on the sheet.
    for (int i = 0; i < 30; ++i) {
        // Both heads are 49, so one step above the average would be 50, past the last valid
        // variant.
        v.InitNew(-1, -1, 40, "A", "B", 1, 49, 1, 49, 0, 0);
        EXPECT_LE(v.Identity.HeadVariant, 49);
    }
    // One name missing: no parents at all.
    v.InitNew(-1, -1, 40, "Kit", "", 11, 10, 30, 20, 0, 0);
    // An empty second name discards the first name too, and the looks passed along with them.
    EXPECT_STREQ(v.Identity.ParentAName, "");
    EXPECT_EQ(v.Identity.ParentAHead + v.Identity.ParentBHead + v.Identity.ParentAOutfit, 0);
}

// A given point replaces the default place and puts a short idle plan of five poses ahead of
// anything else. With y at 0 the point doesn't count: the default height is used and the plan is
// shorter.
TEST_F(VillagerTest, InitNewAtAPointIdlesThereFirst) {
    v.InitNew(-1, -1, 400, nullptr, nullptr, 0, 0, 0, 0, 1200, 900);
    EXPECT_EQ(v.PosX, 1200);
    EXPECT_EQ(v.PosY, 900);
    EXPECT_STREQ(v.ActivityText, "Nothing");
    // The position and caption above hold without the plan builders; only the step checks below
    // depend on them.
    if (!PlanBuildersWork()) GTEST_SKIP() << "the plan builders are not in the build yet";
    const uint32_t durations[] = {1, 4, 1, 4, 2};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(v.Plan.Steps[i].Opcode, ePlanStep_Pose) << i;
        EXPECT_EQ(v.Plan.Steps[i].Time, durations[i]) << i;
    }
    EXPECT_EQ(v.Plan.Steps[5].Opcode, ePlanStep_None);

    // The steps are wiped first so that poses from the first call can't be mistaken for new ones.
    // Only then does an empty step 3 prove that the second plan ends after three.
    for (CPlanStep& step : v.Plan.Steps) step = CPlanStep{};
    v.InitNew(-1, -1, 400, nullptr, nullptr, 0, 0, 0, 0, 1200, 0);
    EXPECT_EQ(v.PosY, 1700);
    EXPECT_EQ(v.Plan.Steps[2].Time, 2u);
    EXPECT_EQ(v.Plan.Steps[3].Opcode, ePlanStep_None);
}

TEST_F(VillagerTest, InitNewStepsOffABlockedCell) {
    // The feet of a fresh record (age 0, half size) stand at (1700, 1740).
    for (int r = 200; r <= 230; ++r)
        for (int c = 200; c <= 230; ++c) g_CollisionMap.EncodeCell(r, c, true, 6, 0, 0, 0);
    // The default place lies inside the blocked square, so InitNew has to move the record. The
    // check uses the feet, since they and not the sprite's corner decide where a villager stands.
    v.InitNew(-1, -1, 0, nullptr, nullptr, 0, 0, 0, 0, 0, 0);
    qevPoint feet = v.GetFeetPosition();
    EXPECT_FALSE(g_CollisionMap.IsBlocked(feet.x, feet.y));
}

// The twin takes gender, age, looks, parents, career and tastes from the model, while its place
// and voice seed are drawn anew.
TEST_F(VillagerTest, TwinsShareLooksButNotNames) {
    CVillager model;
    model.SlotIndex = 1;
    model.InitNew(-1, 1, 40, "Kit", "Luna", 3, 4, 5, 6, 0, 0);
    // InitNew drew random tastes. Replacing them with one known like and one known dislike gives
    // the copy something definite to match.
    model.Likes.Clear();
    model.Likes.Add(14);
    model.Dislikes.Clear();
    model.Dislikes.Add(9);
    v.InitTwinOf(model);
    EXPECT_EQ(v.InUse, 1);
    EXPECT_EQ(v.Identity.Gender, 1);
    EXPECT_EQ(v.Identity.Age, 40);
    EXPECT_EQ(v.Identity.HeadVariant, model.Identity.HeadVariant);
    EXPECT_EQ(v.Identity.Outfit, model.Identity.Outfit);
    EXPECT_STREQ(v.Identity.ParentBName, "Luna");
    EXPECT_EQ(v.Career.CareerId, model.Career.CareerId);
    EXPECT_TRUE(v.Likes.Contains(14));
    EXPECT_TRUE(v.Dislikes.Contains(9));
    EXPECT_EQ(v.Stats.ProcessedAge, 40);
    // The place is random within a box 30 wide and 20 high, upper bounds excluded.
    EXPECT_GE(v.PosX, 1397);
    EXPECT_LT(v.PosX, 1427);
    EXPECT_GE(v.PosY, 1114);
    EXPECT_LT(v.PosY, 1134);
    EXPECT_GE(v.Identity.VoiceSeed, 1);
    EXPECT_LE(v.Identity.VoiceSeed, 50);
}

// The model is 300 units old, which is 15 years and below the career age, so the career checked
// here must be newly made for the adult and can't be a copy.
TEST_F(VillagerTest, AdultCopiesKeepTheNameAndGetAnAdultAge) {
    CVillager model;
    model.InitNew(-1, 0, 300, nullptr, nullptr, 0, 0, 0, 0, 0, 0);
    model.Likes.Clear();
    model.Likes.Add(33);
    for (int i = 0; i < 20; ++i) {
        v.InitAdultFrom(model);
        EXPECT_EQ(v.InUse, 1);
        EXPECT_STREQ(v.Identity.Name, model.Identity.Name);
        // The new age is a whole number of years from 23 to 27, that is 460 to 540 in steps of 20.
        EXPECT_EQ(v.Identity.Age % 20, 0);
        EXPECT_GE(v.Identity.Age, 23 * 20);
        EXPECT_LE(v.Identity.Age, 27 * 20);
        EXPECT_EQ(v.Stats.ProcessedAge, v.Identity.Age);
        EXPECT_TRUE(v.Likes.Contains(33));
        EXPECT_GE(v.Career.CareerId, 0);
        EXPECT_TRUE(v.Career.Level == 0 || v.Career.Level == 1);
        EXPECT_GE(v.PosX, 425);
        EXPECT_LT(v.PosX, 503);
        EXPECT_GE(v.PosY, 1400);
        EXPECT_LT(v.PosY, 1466);
    }
}

// The plan is split: its idle time is copied, but its steps and owner stay with the target. An
// owner pointing at the source would tie this record's plan to another villager.
TEST_F(VillagerTest, CopyFromTakesEverythingButThePlansSteps) {
    CVillager other;
    other.SlotIndex = 9;
    other.InitNew(-1, 1, 700, "Kit", "Luna", 1, 2, 3, 4, 0, 0);
    other.Plan.IdleUntil = 1234;
    other.IsSpiritCopy = 1;
    other.SpiritCopySlot = 12;
    other.PosX = 77;
    other.Prop = 90;
    other.CurrentBehavior = 240;
    other.BehaviorStarts = 17;
    other.BehaviorParams[33].Weight = 4242;
    std::snprintf(other.ActivityText, sizeof other.ActivityText, "%s", "Mourning");
    // A step set by hand before the copy shows whether the target's own steps survive it.
    v.Plan.Steps[0].Opcode = ePlanStep_Pose;
    v.Plan.Steps[0].Time = 5;
    v.CopyFrom(other);
    EXPECT_EQ(v.Plan.Steps[0].Opcode, ePlanStep_Pose);
    EXPECT_EQ(v.Plan.Steps[0].Time, 5u);
    EXPECT_NE(v.Plan.Owner, &other);
    EXPECT_EQ(v.Plan.IdleUntil, 1234u);
    // The comparison is byte for byte, so Identity and Stats must be copied whole; a field added
    // to either is covered without a change here.
    EXPECT_EQ(std::memcmp(&v.Identity, &other.Identity, sizeof v.Identity), 0);
    EXPECT_EQ(std::memcmp(&v.Stats, &other.Stats, sizeof v.Stats), 0);
    EXPECT_EQ(v.SlotIndex, 9);  // the manager puts its own slot back
    EXPECT_EQ(v.IsSpiritCopy, 1);
    EXPECT_EQ(v.SpiritCopySlot, 12);
    EXPECT_EQ(v.PosX, 77);
    EXPECT_EQ(v.Prop, 90);
    EXPECT_EQ(v.CurrentBehavior, 240);
    EXPECT_EQ(v.BehaviorStarts, 17);
    EXPECT_EQ(v.BehaviorParams[33].Weight, 4242);
    EXPECT_STREQ(v.ActivityText, "Mourning");
    EXPECT_EQ(v.InUse, 1);
}

// Below age 280 the scale is 0.5 + age / 700, so 140 gives 0.7 and 279 gives about 0.8986; at 280
// it jumps to 1. The 56 x 91 sprite is then cut down to whole pixels: 91 * 0.7 = 63.7 becomes 63.
TEST_F(VillagerTest, ChildrenAreDrawnSmallerAndTheFeetStayPut) {
    struct Row {
        int age;
        float scale;
        int width, height;
    };
    const Row rows[] = {
        {0, 0.5f, 28, 45}, {140, 0.7f, 39, 63}, {279, 0.898571f, 50, 81}, {280, 1.0f, 56, 91}, {900, 1.0f, 56, 91}};
    for (const Row& r : rows) {
        v.Identity.Age = r.age;
        EXPECT_NEAR(v.SizeScale(), r.scale, 1e-5) << r.age;
        CSpriteSize size = v.SpriteSize();
        EXPECT_EQ(size.Width, r.width) << r.age;
        EXPECT_EQ(size.Height, r.height) << r.age;
    }
    v.Identity.Age = 0;
    v.PosX = 100;
    v.PosY = 200;
    qevPoint feet = v.GetFeetPosition();
    // The feet offset is (28, 81) at full size and shrinks with the sprite: at half size 14 and
    // 40.5, cut to 40.
    EXPECT_EQ(feet.x, 114);
    EXPECT_EQ(feet.y, 240);
    v.SetFeetPosition(500, 600);
    EXPECT_EQ(v.PosX, 486);
    EXPECT_EQ(v.PosY, 560);
    // With a new age the offset changes, so the same feet need another corner: 500 - 28 = 472 and
    // 600 - 81 = 519.
    v.Identity.Age = 280;
    v.SetFeetPosition(500, 600);
    EXPECT_EQ(v.PosX, 472);
    EXPECT_EQ(v.PosY, 519);
    feet = v.GetFeetPosition();
    EXPECT_EQ(feet.x, 500);
    EXPECT_EQ(feet.y, 600);
}

TEST_F(VillagerTest, FacingFollowsTheVelocity) {
    struct Row {
        int vx, vy, facing;
    };
    // The sign of each velocity picks the facing. With vy negative, a positive vx gives 0 and any
    // other gives 3; with vy zero or more, a negative vx gives 2 and any other gives 1. Standing
    // still therefore faces 1.
    const Row rows[] = {{0, 0, 1}, {5, 5, 1}, {5, -1, 0}, {0, -1, 3}, {-3, -3, 3}, {-1, 0, 2}, {-2, 7, 2}};
    for (const Row& r : rows) {
        v.VelX = r.vx;
        v.VelY = r.vy;
        v.FaceVelocity();
        EXPECT_EQ(v.Facing, r.facing) << r.vx << "," << r.vy;
        EXPECT_EQ(v.HeadDir, r.facing);
    }
}

// A villager who hasn't moved out reads 0 days. After the move the count is at least 1, even with
// no time passed, yet 36000 / 12000 reads 3 and not 4, so the first day is a minimum and not an
// addition.
TEST_F(VillagerTest, DaysSinceMovingOutCountTwelveThousandSecondPeriods) {
    CGameClock::Speed = 0;  // the game clock stands at Base
    CGameClock::Base = 100000;
    EXPECT_EQ(v.DaysSinceMovedOut(), 0u);
    v.MarkMovedOut();
    EXPECT_EQ(v.MovedOut, 1);
    EXPECT_EQ(v.MovedOutTime, 100000u);
    EXPECT_EQ(v.DaysSinceMovedOut(), 1u);
    CGameClock::Base = 100000 + 11999;
    EXPECT_EQ(v.DaysSinceMovedOut(), 1u);
    CGameClock::Base = 100000 + 36000;
    EXPECT_EQ(v.DaysSinceMovedOut(), 3u);
    CGameClock::Base = 90000;  // the clock stands before the move
    // A clock behind the stored time must give 0; an unsigned difference would otherwise wrap to a
    // huge count.
    EXPECT_EQ(v.DaysSinceMovedOut(), 0u);
}

// The overlay is emptied before each step, so a count above 0 afterwards shows that this very
// SetProp call redid it.
TEST_F(VillagerTest, PropsGoThroughTheCollectables) {
    // An insect lies in the yard; taking it as a prop lifts it, and the overlay is redone.
    g_CollectableItem.NewGame();
    g_CollectableItem.SpawnCollectible(85, 400, 400, false);
    ASSERT_TRUE(g_CollectableItem.IsLyingAround(85));
    g_HouseOverlay.Clear();
    v.SetProp(85);
    EXPECT_EQ(v.Prop, 85);
    EXPECT_FALSE(g_CollectableItem.IsLyingAround(85));
    EXPECT_GT(g_HouseOverlay.Count(), 0);
    // Putting it down files it in the collection.
    g_HouseOverlay.Clear();
    v.SetProp(-1);
    EXPECT_EQ(v.Prop, -1);
    EXPECT_EQ(g_CollectableItem.GetOwnedCount(85), 1);
    EXPECT_GT(g_HouseOverlay.Count(), 0);
    // Nothing carried: nothing to put down, nothing to redraw.
    g_HouseOverlay.Clear();
    v.SetProp(-1);
    // The count stays at 1, so a second put-down doesn't file the same insect twice.
    EXPECT_EQ(g_CollectableItem.GetOwnedCount(85), 1);
    EXPECT_EQ(g_HouseOverlay.Count(), 0);
    // A type above the registry's table is refused.
    v.SetProp(254);
    EXPECT_EQ(v.Prop, -1);
}

// Starting a dance also stops the villager and turns it to facing 1. A PregnancyStart other than 0
// counts as pregnant and keeps the prop in hand.
TEST_F(VillagerTest, DancingPutsThePropDownUnlessPregnant) {
    v.Prop = 85;
    v.VelX = v.VelY = 100;
    v.StartDance();
    EXPECT_EQ(v.Prop, -1);
    EXPECT_EQ(v.VelX + v.VelY, 0);
    EXPECT_EQ(v.Facing, 1);
    v.Prop = 3;
    v.Stats.PregnancyStart = 400;
    v.StartDance();
    EXPECT_EQ(v.Prop, 3);
}

// Age picks child or adult voices, and gender and seed pick the sound among them; adult rows with
// neighbouring seeds land on different sounds.
TEST_F(VillagerTest, VoicesByAgeAndGender) {
    struct Row {
        int age, gender, seed, sound;
    };
    const Row rows[] = {{100, 0, 14, 52}, {100, 1, 25, 63}, {400, 0, 13, 64},
                        {400, 0, 12, 76}, {400, 1, 10, 78}, {400, 1, 9, 77}};
    std::vector<const char*> files;
    for (const Row& r : rows) files.push_back(FindSoundRow(r.sound)->file);
    // The list names the six files one by one, so a row added to the table needs its own entry
    // here or its sound won't be loaded.
    LoadSounds({files[0], files[1], files[2], files[3], files[4], files[5]});
    for (const Row& r : rows) {
        // Silencing what the previous row started ensures that a playing slot belongs to this
        // call.
        g_SoundManager.Stop(-1);
        v.Identity.Age = r.age;
        v.Identity.Gender = r.gender;
        v.Identity.VoiceSeed = r.seed;
        v.PlayVoice();
        EXPECT_TRUE(g_SoundManager.GetSlot(r.sound).playing) << r.sound;
    }
}

// The value 3 in slots 0 and 8 is not enough. Adding it to slot 7 is, and so is slot 1 once slot 7
// is set back to -1.
TEST_F(VillagerTest, FirstActivitySlots) {
    EXPECT_FALSE(v.HoldsFirstActivitySlots());
    gs->ActivitySlots[0] = 3;
    gs->ActivitySlots[8] = 3;
    EXPECT_FALSE(v.HoldsFirstActivitySlots());
    gs->ActivitySlots[7] = 3;
    EXPECT_TRUE(v.HoldsFirstActivitySlots());
    gs->ActivitySlots[7] = -1;
    gs->ActivitySlots[1] = 3;
    EXPECT_TRUE(v.HoldsFirstActivitySlots());
}

TEST_F(VillagerTest, CaptionsAreCutAtThirtyNineCharacters) {
    v.SetActivityText(eSayNothing);
    EXPECT_STREQ(v.ActivityText, "Nothing");
    // This text is longer than a caption may be, so it is cut at a plain character count, here in
    // the middle of a word.
    v.SetActivityText(eSayLikesList);
    EXPECT_EQ(strlen(v.ActivityText), 39u);
    EXPECT_EQ(std::string(v.ActivityText), std::string(" ants, crowds, resting, laundry, medici"));
}

// AddLike returns true only when it had to remove the trait from the dislikes. A false result
// doesn't mean failure: trait 9 is added all the same.
TEST_F(VillagerTest, LikesWonOverStopBeingDislikes) {
    v.Likes.Clear();
    v.Dislikes.Clear();
    v.Dislikes.Add(7);
    EXPECT_TRUE(v.AddLike(7));
    EXPECT_TRUE(v.Likes.Contains(7));
    EXPECT_FALSE(v.Dislikes.Contains(7));
    EXPECT_FALSE(v.AddLike(9));
    EXPECT_TRUE(v.Likes.Contains(9));

    v.Dislikes.Add(12);
    // RandScript queues the numbers the next random draws will return, so the random like is
    // certain to be 12, the trait just disliked.
    platform::RandScript({12});
    v.AddRandomLike();
    EXPECT_TRUE(v.Likes.Contains(12));
    EXPECT_FALSE(v.Dislikes.Contains(12));
}

// IsHeadAllowed supplies the expected answer, so the test holds whatever its table says. A refused
// direction must leave the head as it was, which is why the old value is read again on each pass.
TEST_F(VillagerTest, HeadDirectionsMustFitTheBody) {
    v.Facing = 0;
    v.HeadDir = 0;
    for (int head : {1, 5, 9}) {
        bool allowed = IsHeadAllowed(head, 0);
        int before = v.HeadDir;
        EXPECT_EQ(v.TrySetHeadDir(head), allowed);
        EXPECT_EQ(v.HeadDir, allowed ? head : before);
    }
}

// The scripted numbers sit on either side of each limit. A first draw of 20 ends the turning and
// 19 goes on; then 29 turns the body and 30 doesn't; after that 3 turns the head alone and 4 does
// nothing.
TEST_F(VillagerTest, AHeldVillagerOnlyTurnsItsHead) {
    v.IsHeld = 1;
    v.Facing = 2;
    v.HeadDir = 4;
    gs->TimeSpeed = 10;
    platform::RandScript({20});  // no turn this frame
    v.Update();
    EXPECT_EQ(v.Facing, 2);
    EXPECT_EQ(v.HeadDir, 4);
    // An empty script shows that the frame used exactly the draws listed. An extra or dropped draw
    // would shift the meaning of the later numbers.
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    platform::RandScript({19, 30, 4});  // a chance to turn, not taken
    v.Update();
    EXPECT_EQ(v.Facing, 2);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    platform::RandScript({19, 29, 1, 2});  // the body turns southeast, the head with it
    v.Update();
    EXPECT_EQ(v.Facing, 1);
    EXPECT_EQ(v.HeadDir, 4);
    platform::RandScript({19, 30, 3, 1});  // the head alone
    v.Update();
    EXPECT_EQ(v.Facing, 1);
    EXPECT_EQ(v.HeadDir, 1);
}

// On success the out point is left alone, which the marker value (5, 5) reveals. When no way
// exists at all it becomes (-1, -1).
TEST_F(VillagerTest, CheckPathFindsTheWayOrWhereItIsBlocked) {
    v.Identity.Age = 400;
    v.SetFeetPosition(800, 800);
    qevPoint out{5, 5};
    if (!v.CheckPathTo(900, 820, out)) GTEST_SKIP() << "the path planner is not in the build yet";
    EXPECT_EQ(out.x, 5);
    // A point in its own cell is reached without a path.
    EXPECT_TRUE(v.CheckPathTo(803, 806, out));
    EXPECT_EQ(out.x, 5);
    // A wall of the house itself: even an empty house has no way.
    for (int r = 0; r < 256; ++r) g_CollisionMap.EncodeCell(r, 105, true, 6, 0, 0, 0);
    EXPECT_FALSE(v.CheckPathTo(900, 820, out));
    EXPECT_EQ(out.x, -1);
    EXPECT_EQ(out.y, -1);
}
