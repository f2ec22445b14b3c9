// The furniture scripts: the washing to the rack and to the board, looking at the sky by
// day and by night, the cocktail, the fireplace, foosball and guitar, the piano and the
// pool table, each compared step by step with its draws.
#include "LeisureFixture.h"
#include "core/eSound.h"
#include "world/sky/CDaylight.h"

namespace {

// Every call in these tests leaves the speed at its default of 0.02, unlike the school tests,
// which expect 0.0.
void Anim(CPlan& p, uint32_t seconds, const char* name, float speed = 0.02f) {
    p.AddAnimByName(seconds, name, false, speed);
}
void Sound(CPlan& p, int id) { p.AddSound(id, 1.0f, 2); }

class LeisureFurnitureTest : public LeisureTest {
protected:
    // The daylight clock is a global that outlives the test, so a shifted hour would carry over
    // into whichever test runs next.
    void TearDown() override {
        g_Daylight.HourOffset = 0.0f;
        g_Daylight.ForcedUntil = 0;
        LeisureTest::TearDown();
    }
    // The three pieces have separate places, so the ironing test can have them all in the house at
    // once. A negative result means the piece was not placed, which the tests assert against.
    int PlaceRack(int direction = 0) { return PlacePiece(kDryingRack, 768, 1344, direction); }
    int PlaceWasher() { return PlacePiece(kWasher, 1000, 1544); }
    int PlaceBoard(int direction = 0) { return PlacePiece(kIroningBoard, 696, 1448, direction); }
    // The clock of the sky at the given hour.
    static void SetHour(float hour) {
        // The offset has to be zero while the hour is read. With a real hour of 9.5, asking for 2
        // stores 2 - 9.5 = -7.5. If an earlier call had already moved the clock to 12, reading it
        // without the reset would give 2 - 12 = -10, which is wrong by the old shift.
        g_Daylight.ForcedUntil = 0;
        g_Daylight.HourOffset = 0.0f;
        g_Daylight.HourOffset = hour - g_Daylight.GetHour();
    }
};

}  // namespace

// Having a washer but no rack yields no steps, yet the plan is still started, which shows in the
// caption. The ironing test without a board is the counterpart: there the start is skipped and the
// script's own caption stays.
TEST_F(LeisureFurnitureTest, DryingWithoutARackIsAnEmptyPlan) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    ASSERT_GE(PlaceWasher(), 0);
    CVillager& v = Member(0, eGender_Female, 3);
    Run(v, {0}, Behavior::AirDryClothes, false);  // the washer's point
    EXPECT_TRUE(v.Plan.IsEmpty());
    EXPECT_STREQ(v.ActivityText, "Nothing") << "started: the empty plan says so";
}

TEST_F(LeisureFurnitureTest, DryingAtTheRackWithOrWithoutTheWashing) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    // Four combinations: the washer decides whether there is a fetch in front, and the rack's
    // facing decides the pose and the order of the steps at the rack.
    for (const bool washer : {false, true}) {
        for (const int direction : {0, 1}) {
            SCOPED_TRACE(testing::Message() << (washer ? "washer" : "no washer") << ", rack facing " << direction);
            // Furniture and expected plan both carry over between passes, so each pass starts from
            // the bare house and an emptied plan. Without this, the second pass would find two
            // racks and compare against doubled steps.
            CHouseObjects::Reset();
            LoadCachedHouse();
            Expect().Init(nullptr);
            ASSERT_GE(PlaceRack(direction), 0);
            if (washer) {
                ASSERT_GE(PlaceWasher(), 0);
            }
            CVillager& v = Member(0, eGender_Female, 3);
            // The expected points are looked up with a draw of 0, matching the 0 that the script
            // receives for the same lookup.
            const CObjectSpot rack = SpotFor(92, v, true, {0});
            std::vector<int> draws = {0};
            if (washer) {
                const CObjectSpot laundry = SpotFor(71, v, true, {0});
                // A washer costs two more draws: one for its point and one for the work there, 3 +
                // 1 = 4.
                draws.insert(draws.end(), {0, 1});
                Expect().AddWalkTo(laundry.X, laundry.Y, 200, 0);
                Expect().AddWork(4);
                Expect().AddBend(1, 0);
                Expect().AddSetProp(2);
            }
            // The five draws feed the timed steps in order: work 3 + 2 = 5, idle 2 + 0 = 2, the
            // middle work, idle 4 + 2 = 6 and work 4 + 3 = 7. The bend has a fixed length.
            draws.insert(draws.end(), {2, 0, 1, 2, 3});
            Expect().AddWalkTo(rack.X, rack.Y, 200, 0);
            Expect().AddWork(5);
            // Expected without a washer too, when no prop has been set before.
            Expect().AddClearProp();
            // The draw of 1 gives 3 + 1 = 4 seconds of work before the bend in this facing, but 2
            // + 1 = 3 seconds after it in the other.
            if (direction != 0) {
                Expect().AddIdle(2, 10);
                Expect().AddWork(4);
                Expect().AddBend(2, 0);
            } else {
                Expect().AddIdle(2, 13);
                Expect().AddBend(2, 0);
                Expect().AddWork(3);
            }
            Expect().AddIdle(6, direction != 0 ? 10 : 13);
            Expect().AddWork(7);
            Run(v, draws, Behavior::AirDryClothes);
            EXPECT_STREQ(v.ActivityText, "Hanging clothes to dry");
            ExpectPlan(v);
        }
    }
}

TEST_F(LeisureFurnitureTest, IroningWithoutABoardIsNotStarted) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    ASSERT_GE(PlaceRack(), 0);
    CVillager& v = Member(0, eGender_Female, 3);
    // The single draw goes to the point of the rack, which is in the house. The missing board then
    // ends the script before the plan is started.
    Run(v, {0}, Behavior::IronClothes, false);
    EXPECT_TRUE(v.Plan.IsEmpty());
    EXPECT_STREQ(v.ActivityText, "Ironing clothes") << "an empty plan started would say \"Nothing\"";
}

TEST_F(LeisureFurnitureTest, IroningFetchesFromTheWasherBeforeTheRack) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    // Both possible sources of washing are placed, so the walk to zone 71 below shows that the
    // washer wins. The rack still takes one of the three point draws, although the plan never goes
    // there.
    ASSERT_GE(PlaceRack(), 0);
    ASSERT_GE(PlaceWasher(), 0);
    ASSERT_GE(PlaceBoard(1), 0);
    CVillager& v = Member(0, eGender_Female, 3);
    const CObjectSpot laundry = SpotFor(71, v, true, {0});
    const CObjectSpot board = SpotFor(87, v, true, {0});
    // The three points, then the fetch, the board and the ironing.
    Run(v, {0, 0, 0, 2, 0, 2, 1, 0, 3}, Behavior::IronClothes);
    // After the three points the six remaining draws set the timed steps: 3 + 2 = 5, 3 + 0 = 3, 2
    // + 2 = 4, 4 + 1 = 5, 2 + 0 = 2 and 4 + 3 = 7.
    Expect().AddWalkTo(laundry.X, laundry.Y, 200, 0);
    Expect().AddWork(5);
    Expect().AddBend(1, 0);
    Expect().AddSetProp(2);
    Expect().AddWalkTo(board.X, board.Y, 200, 0);
    Expect().AddWork(3);
    Expect().AddClearProp();
    Expect().AddIdle(4, 10);
    Expect().AddBend(2, 0);
    Expect().AddWork(5);
    Expect().AddIdle(2, 10);
    Expect().AddWork(7);
    ExpectPlan(v);
}

TEST_F(LeisureFurnitureTest, LookingAtTheSkyByDayAndByNight) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    struct Row {
        float hour;
        std::vector<int> captionDraws;
        const char* caption;
    };
    // By day the caption is fixed and takes no draw. At night one draw picks it, 0 for the stars
    // and 1 for the moon, and it comes before the draws of the routine, so a wrong time of day
    // would shift all the later ones.
    const Row rows[] = {
        {12.0f, {}, "Looking at stuff"}, {2.0f, {0}, "Trying to find stars"}, {3.0f, {1}, "Trying to find the moon"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.caption);
        SetHour(r.hour);
        // Checks the clock itself before the script runs, so that a failure in SetHour is not
        // mistaken for a wrong caption.
        ASSERT_EQ(g_Daylight.IsDaytimeOrDusk(), r.hour == 12.0f);
        Expect().Init(nullptr);
        CVillager& v = Member(0, eGender_Male, 3);
        // Without the telescope the zone has no cell: no walks; the north-west form.
        std::vector<int> draws = r.captionDraws;
        draws.insert(draws.end(), {2, 1, 3, 0, 2});
        Run(v, draws, Behavior::LookAtStuff);
        EXPECT_STREQ(v.ActivityText, r.caption);
        Anim(Expect(), 3, "HeadUpOpenE");
        Anim(Expect(), 5, "StandNWHeadMove");
        Expect().AddIdle(4, 12);
        Expect().AddIdle(6, 12);
        for (int i = 0; i < 3; ++i) Expect().AddHop(15);
        Expect().AddTwirlCW(2);
        ExpectPlan(v);
    }
}

TEST_F(LeisureFurnitureTest, CocktailVoicesByGender) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    for (const int gender : {eGender_Female, eGender_Male}) {
        Expect().Init(nullptr);
        CVillager& v = Member(0, gender, 3);
        // Six draws for six timed steps: 2 + 0 = 2, 4 + 1 = 5, 3 + 2 = 5, 3 + 0 = 3, 4 + 1 = 5 and
        // 4 + 2 = 6.
        Run(v, {0, 1, 2, 0, 1, 2}, Behavior::HaveCocktail);
        EXPECT_STREQ(v.ActivityText, "Having a cocktail");
        CPlan& p = Expect();
        p.AddWork(2);
        Sound(p, eSound_Dishes);
        p.AddIdle(5, 13);
        Sound(p, eSound_Beaker);
        p.AddWork(5);
        Sound(p, eSound_GulpAhh_01);
        p.AddWork(3);
        Sound(p, eSound_Beaker);
        p.AddIdle(5, 13);
        // Only this last voice depends on gender; the first gulp is the same sound for both.
        Sound(p, gender == eGender_Female ? eSound_AhhDrinking : eSound_GulpAhh_01);
        p.AddWork(6);
        p.AddStopSounds();
        ExpectPlan(v);
    }
}

TEST_F(LeisureFurnitureTest, FireplaceByTheFire) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 3);
    // "Watching the fire", face west 1 + 1, the sitting form 12 + 13.
    Run(v, {1, 1, 50, 13}, Behavior::WatchingFirePlace);
    EXPECT_STREQ(v.ActivityText, "Watching the fire");
    Anim(Expect(), 2, "FaceWest");
    Sound(Expect(), eSound_Fire);
    Anim(Expect(), 25, "SittingDownW");
    Expect().AddStopSounds();
    ExpectPlan(v);
}

TEST_F(LeisureFurnitureTest, FoosballAndGuitarShareTheRoutine) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    struct Row {
        void (*script)(CVillager&);
        const char* caption;
        const char* opening;
        int sound;
        bool bend;
    };
    // One expected plan serves both scripts, with the caption, opening, sound and optional bend
    // taken from the row.
    for (const Row& r : {Row{Behavior::PlayingFoosball, "Playing foosball", "FaceWest", eSound_Billiards01, true},
                         Row{Behavior::PlayingGuitar, "Playing guitar", "SwingArm", eSound_Guitar01, false}}) {
        SCOPED_TRACE(r.caption);
        Expect().Init(nullptr);
        CVillager& v = Member(0, eGender_Male, 3);
        // Neither zone has a cell in the bare house: no walk.
        Run(v, {1, 2, r.bend ? 49 : 50}, r.script);
        EXPECT_STREQ(v.ActivityText, r.caption);
        CPlan& p = Expect();
        Anim(p, 2, r.opening);
        Sound(p, r.sound);
        p.AddWork(4);
        p.AddHop(-1);
        p.AddHop(-1);
        for (int i = 0; i < 2; ++i) {
            Sound(p, r.sound);
            p.AddWork(1);
        }
        Sound(p, r.sound);
        p.AddHop(-1);
        p.AddHop(-1);
        // The bend brings its own work and sound, so that plan is three steps longer.
        if (r.bend) {
            p.AddBend(1, 0);
            p.AddWork(2);
            Sound(p, r.sound);
        }
        for (int i = 0; i < 2; ++i) {
            Sound(p, r.sound);
            p.AddWork(1);
        }
        Sound(p, r.sound);
        p.AddHop(-1);
        p.AddHop(-1);
        p.AddStopSounds();
        ExpectPlan(v);
    }
}

TEST_F(LeisureFurnitureTest, PianoShiftsAlongTheKeysOrLooksAround) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    ASSERT_GE(PlacePiece(kPiano, 768, 1344, 1), 0);
    CVillager& v = Member(0, eGender_Male, 3);
    SpotFor(47, v, true, {0});
    // The piano's point, the walk, 3 turns: shifting (79), looking (80), shifting.
    std::vector<int> draws = {0, 0, 0, 79, 1, 2, 3, 80, 2, 79, 0, 0, 0};
    CPlan& p = Expect();
    ExpectSpot(47, 0);
    // A shifting turn plays a note, waits and moves to the drawn cell, three times over. These
    // walks pass 350, while the first one uses the default of ExpectSpot.
    auto shift = [&](std::vector<int> cells) {
        for (int c : cells) {
            Sound(p, eSound_Piano01);
            p.AddIdle(2, 13);
            ExpectSpot(47, c, 350);
        }
    };
    shift({1, 2, 3});
    Anim(p, 4, "StandNEHeadMove");
    // The notes after looking around need no draws and stay in place, with pose 10 instead of 13.
    for (int i = 0; i < 3; ++i) {
        Sound(p, eSound_Piano01);
        p.AddIdle(2, 10);
    }
    shift({0, 0, 0});
    p.AddStopSounds();
    Run(v, draws, Behavior::PlayingPiano);
    EXPECT_STREQ(v.ActivityText, "Playing piano");
    ExpectPlan(v);
}

// Every pool turn is 13 steps: three turns are 39 after the first walk, then the hops.
TEST_F(LeisureFurnitureTest, PoolTurnsAreThirteenStepsEach) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    ASSERT_GE(PlacePiece(kPoolTable, 768, 1344, 1), 0);
    CVillager& v = Member(0, eGender_Female, 3);
    SpotFor(54, v, true, {0});
    std::vector<int> draws = {0, 0, 0};  // the table's point, the walk, 3 turns
    CPlan& p = Expect();
    ExpectSpot(54, 0);
    const char* look = "StandNEHeadMove";
    // Turn reactions: a cheer, a sigh, work.
    const std::vector<std::vector<int>> reactions = {{10, 0, 3}, {20, 1, 0}, {50, 2}};
    for (int turn = 0; turn < 3; ++turn) {
        // First look, cell of the next walk, second look: turn 2 draws 2, 1, 2, so both looks last
        // 2 + 2 = 4 and the walk goes to cell 1.
        draws.insert(draws.end(), {turn, 1, turn});
        Anim(p, 2 + turn, look);
        Sound(p, eSound_Billiards01);
        p.AddIdle(2, 10);
        ExpectSpot(54, 1);
        Sound(p, eSound_HmmFemale2);
        Anim(p, 2 + turn, look);
        Sound(p, eSound_Billiards01);
        p.AddIdle(2, 10);
        // The reaction's draws must go in here, between those of the second look and those of the
        // last walk, because the script takes them in step order.
        draws.insert(draws.end(), reactions[turn].begin(), reactions[turn].end());
        if (turn == 0) Anim(p, 5, "Cheer");
        if (turn == 1) Anim(p, 2, "Sigh");
        if (turn == 2) p.AddWork(4);
        // The last shot of the turn: cell 2, then a look of 2 + 3 = 5.
        draws.insert(draws.end(), {2, 3});
        ExpectSpot(54, 2);
        Anim(p, 5, look);
        Sound(p, eSound_Billiards01);
        p.AddIdle(2, 10);
    }
    for (int i = 0; i < 4; ++i) p.AddHop(-1);
    p.AddStopSounds();
    Run(v, draws, Behavior::PlayingPooltable);
    EXPECT_STREQ(v.ActivityText, "Playing pool");
    ExpectPlan(v);
    // The opening step at index 0, the first walk, 3 x 13 turn steps, four hops and the stop of
    // the sounds make 46. Each reaction is a single step, so the total does not depend on which
    // one is drawn.
    EXPECT_EQ(Steps(v).size(), 1u + 1u + 39u + 4u + 1u);
}
