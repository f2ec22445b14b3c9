// Idle pastimes: chatting drives the listener too (also when the speaker is its own
// listener), the sitting time is fixed by the first sitting of the run, the wander is
// measured from where it started, and the room walks pick their area and box.
#include <cstring>

#include "BabyIdleFixture.h"
#include "core/eSound.h"

namespace {

// A free floor of the whole middle of the world, for walks measured from the villager.
void OpenFloor() {
    // Rows 100 to 199 and columns 60 to 159 are opened. At 8 units to a cell that is 480 to 1279
    // across and 800 to 1599 down, which leaves room around a villager placed at 900, 1000. The
    // house is not needed for this.
    g_CollisionMap.Clear();
    for (int row = 100; row < 200; ++row)
        for (int column = 60; column < 160; ++column)
            g_CollisionMap.EncodeCell(row, column, false, eTerrain_IndoorFloor, 0, 0, 0);
}

}  // namespace

TEST_F(BabyIdleTest, ChattingSendsTheSpeakerToAListenerWhoStopsToListen) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    struct Case {
        int caption;
        const char* text;
        bool waves;
    };
    const Case cases[] = {{0, "Chatting", true}, {2, "Arguing", false}, {6, "Story time!", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Clearing the villagers keeps the choice of listener to the two placed below, so a draw
        // of 1 means the second one in each case.
        g_VillagerManager.ResetAll();
        m_expected->Init(nullptr);
        CVillager& speaker = Member(0, eGender_Female, 3);
        CVillager& listener = Member(1, eGender_Male, 4, 900, 1300);
        listener.Plan.AddWork(50);
        std::strcpy(listener.ActivityText, "Busy");
        const int lx = listener.PosX, ly = listener.PosY;
        // The caption, the listener (the second of two), what the start of its pose
        // draws, the talks.
        Run(speaker, {c.caption, 1, 0, 2, c.waves ? 19 : 20, 0, 4}, Behavior::Chatting);
        EXPECT_STREQ(speaker.ActivityText, c.text);

        // The walk ends beside the place where the listener stood before the run. The talks last 4
        // plus their draw: 2, 0 and 4 give 6, 4 and 8. The draw between the first two decides the
        // gesture, 19 for the wave and 20 for the pose.
        Expect().AddWalkTo(lx + 20, ly + 75, 240, 0);
        Expect().AddWork(6);
        if (c.waves)
            Expect().AddIdle(4, 15);
        else
            Expect().AddPose(4, 0, 3, 0);
        Expect().AddWork(4);
        Expect().AddWork(8);
        ExpectPlan(speaker);

        // The work step of 50 and the caption "Busy" were there before the run; both have to be
        // gone, with the listening pose as the one step left.
        const auto heard = Steps(listener);
        ASSERT_EQ(heard.size(), 1u) << "the listener's plan was cleared for one pose";
        EXPECT_EQ(heard[0].Opcode, ePlanStep_Pose);
        EXPECT_EQ(heard[0].Arg1, 16);
        EXPECT_STREQ(listener.ActivityText, "") << "the clear empties the caption";
    }
}

TEST_F(BabyIdleTest, ChattingWithItselfClearsItsOwnPlanFirst) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 3);
    // With nobody else placed, the speaker is drawn as its own listener. The order then shows: the
    // caption is set, the clear wipes it together with this step, the listening pose goes in, and
    // the speaker's own steps follow in the same plan.
    v.Plan.AddWork(50);
    const int x = v.PosX, y = v.PosY;
    std::vector<int> draws = {4, 0, 0, 50, 1, 1};
    for (int i = 0; i < 20; ++i) draws.push_back(0);  // whatever the pose's start draws
    platform::RandScript(draws);
    Behavior::Chatting(v);
    platform::RandClearScript();
    EXPECT_STREQ(v.ActivityText, "") << "the caption went with the clear";
    const auto steps = Steps(v);
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps[0].Opcode, ePlanStep_Pose);
    EXPECT_EQ(steps[0].Arg1, 16);
    EXPECT_EQ(steps[1].Opcode, ePlanStep_WalkTo);
    EXPECT_EQ(steps[1].Arg2, x + 20);
    EXPECT_EQ(steps[1].Arg3, y + 75);
    EXPECT_EQ(steps[2].Opcode, ePlanStep_Work);
}

TEST_F(BabyIdleTest, TheFirstSittingOfTheRunFixesTheTimeForEveryone) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    // The sitting time outlives a single villager, so one left by an earlier test would hide the
    // draw made here. It is forgotten again at the end, so that the 13 does not reach later tests.
    Behavior::ForgetSittingTime();
    CVillager& first = Member(0, eGender_Female, 3);
    Run(first, {3}, Behavior::Sitting);
    EXPECT_STREQ(first.ActivityText, "Sitting");
    Expect().AddIdle(13, 2);
    ExpectPlan(first);
    // No draws are scripted for these two, and the expected plan is deliberately not reset: they
    // must sit for the same 13 that the first villager got from its draw of 3.
    for (int slot : {1, 2}) {
        CVillager& later = Member(slot, eGender_Male, 3 + slot);
        Run(later, {}, Behavior::Sitting);
        ExpectPlan(later);
    }
    Behavior::ForgetSittingTime();
}

TEST_F(BabyIdleTest, WanderNearbyMeasuresEveryStopFromTheStart) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    OpenFloor();
    CVillager& v = Member(0, eGender_Female, 3, 900, 1000);
    const int x0 = v.PosX, y0 = v.PosY;
    std::vector<int> draws;
    // Draws beyond the range show the wrapping. At stop 1 dx is 115, which leaves 5, so the walk
    // goes to x0 - 17; the rest of 11 leaves 3 and the pause is 12. The targets build on x0 and
    // y0, so a walk measured from the previous stop would fail here.
    for (int stop = 0; stop < 6; ++stop) {
        const int dx = 100 + stop * 15, dy = stop * 20, rest = 10 + stop;  // mod 110, mod 8
        draws.insert(draws.end(), {dx, dy, rest});
        Expect().AddWalkTo(x0 - 22 + dx % 110, y0 + 62 + dy % 110, 140, 0);
        Expect().AddIdle(uint32_t(9 + rest % 8), 5);
    }
    Run(v, draws, Behavior::WanderNearby);
    EXPECT_STREQ(v.ActivityText, "");
    ExpectPlan(v);

    // A stop on a wall is left out; the pause there stays.
    m_expected->Init(nullptr);
    CVillager& w = Member(1, eGender_Male, 3, 900, 1000);
    // This is the target for draws of 0 and 0, so the wall blocks the first stop alone. The other
    // stops draw 8 and 8, exactly one cell further right and down, and stay on open floor. The
    // first pause is still 9, then 10 to 14.
    const int bx = w.PosX - 22, by = w.PosY + 62;
    g_CollisionMap.EncodeCell(by / 8, bx / 8, true, eTerrain_IndoorFloor, 0, 0, 0);
    Run(w, {0, 0, 0, 8, 8, 1, 8, 8, 2, 8, 8, 3, 8, 8, 4, 8, 8, 5}, Behavior::WanderNearby);
    Expect().AddIdle(9, 5);
    for (int stop = 1; stop < 6; ++stop) {
        Expect().AddWalkTo(w.PosX - 22 + 8, w.PosY + 62 + 8, 140, 0);
        Expect().AddIdle(uint32_t(9 + stop), 5);
    }
    ExpectPlan(w);
}

TEST_F(BabyIdleTest, WanderToRoomPicksTheAreaThenTheBox) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    struct Case {
        std::vector<int> draws;
        int x, y;
    };
    // The first draw is the area and the last two, 5 and 6, place the point within the box. Areas
    // 0, 5 and 8 take one more draw in between, where 50 and up means the first box. For areas 3
    // and 10 a draw too many would shift the point.
    const Case cases[] = {
        {{0, 50, 5, 6}, 1238, 946},   // area 0, first box at 50 and up
        {{0, 49, 5, 6}, 1069, 1047},  // area 0, second box below 50
        {{3, 5, 6}, 972, 582},        // one box: no choice drawn
        {{5, 10, 5, 6}, 1618, 1380},  // area 5, second box
        {{8, 99, 5, 6}, 257, 1399},   // area 8, first box
        {{10, 5, 6}, 1705, 1636},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draws[0]);
        m_expected->Init(nullptr);
        CVillager& v = Member(0, eGender_Female, 3);
        Run(v, c.draws, Behavior::WanderToRoom);
        Expect().AddWalkTo(c.x, c.y, 200, 0);
        ExpectPlan(v);
    }
}

TEST_F(BabyIdleTest, HangingOutOnEitherSideOfThePool) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    struct Case {
        int side, lie;
        const char* sit;
        const char* second;
    };
    // The side fixes the direction of both animations, and the lie draw picks the second one: 10
    // and 49 lie down, 50 and 99 rest the legs. The first and last draws, 2 and 7, are the cells
    // of the two walks in zone 123.
    const Case cases[] = {{0, 10, "Sit In Chair NW", "Lie SW"},
                          {0, 50, "Sit In Chair NW", "RestingLegsW"},
                          {1, 49, "Sit In Chair NE", "Lie SE"},
                          {1, 99, "Sit In Chair NE", "RestingLegsE"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        m_expected->Init(nullptr);
        CVillager& v = Member(0, eGender_Female, 3);
        ExpectSpot(123, 2);
        Expect().AddAnimByName(2, "Bend", false, 0.02f);
        Expect().AddIdle(3, 1);
        Expect().AddSound(eSound_StepInWater, 1.0f, 2);
        Expect().AddIdle(2, 1);
        Expect().AddAnimByName(9, c.sit, false, 0.02f);
        Expect().AddAnimByName(4, c.second, false, 0.02f);
        Expect().AddSound(eSound_StepInWater, 1.0f, 2);
        Expect().AddSound(eSound_StepInWater, 1.0f, 2);
        ExpectSpot(123, 7);
        Run(v, {2, 1, c.side, 5, c.lie, 0, 7}, Behavior::HangOutPool);
        EXPECT_STREQ(v.ActivityText, "Hanging out by the pool");
        ExpectPlan(v);
    }
}

TEST_F(BabyIdleTest, ShortPastimesStepByStep) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    {
        SCOPED_TRACE("eating");
        CVillager& v = Member(0, eGender_Female, 3);
        // The last two draws are the bites: 1 and 0 give work steps of 3 and 2, each 2 plus its
        // draw.
        Run(v, {27, 13, 1, 0}, Behavior::Eating);
        EXPECT_STREQ(v.ActivityText, "Eating");
        Expect().AddWalkTo(1040, 535, 200, 0);
        for (int work : {3, 2}) {
            Expect().AddSound(eSound_Eating, 1.0f, 2);
            Expect().AddWork(work);
            Expect().AddStopSounds();
            Expect().AddPoseWithHead(1, 10, -2);
            Expect().AddIdle(1, 5);
        }
        Expect().AddHungerDown(5);
        Expect().AddEnergyDown(2);
        ExpectPlan(v);
    }
    {
        SCOPED_TRACE("standing around: two draws for each coordinate");
        // The blocks share one fixture, so the expected plan is emptied before each new pastime;
        // each also uses a villager slot of its own.
        m_expected->Init(nullptr);
        CVillager& v = Member(1, eGender_Male, 3);
        Run(v, {100, 30, 20, 2, 4}, Behavior::StandAround);
        EXPECT_STREQ(v.ActivityText, "");
        Expect().AddWalkTo(911, 672, 200, 0);
        Expect().AddIdle(14, 0);
        ExpectPlan(v);
    }
    {
        SCOPED_TRACE("sneezing");
        m_expected->Init(nullptr);
        CVillager& v = Member(2, eGender_Male, 3);
        // The first pause is 5 plus its draw and the later ones 2 plus theirs, so 2, 2 and 4 give
        // 7, 4 and 6. The sound is stopped before each new sneeze.
        Run(v, {2, 2, 4}, Behavior::SneezeRepeatedly);
        Expect().AddSound(eSound_FemaleSneeze, 1.0f, 2);
        Expect().AddHop(20);
        Expect().AddIdle(7, 0);
        for (int pause : {4, 6}) {
            Expect().AddStopSounds();
            Expect().AddSound(eSound_FemaleSneeze, 1.0f, 2);
            Expect().AddHop(20);
            Expect().AddIdle(uint32_t(pause), 0);
        }
        Expect().AddStopSounds();
        ExpectPlan(v);
    }
    {
        SCOPED_TRACE("lonely");
        m_expected->Init(nullptr);
        CVillager& v = Member(3, eGender_Female, 3);
        // The last three draws set the pauses: 4 and 24 are added to 15 for 19 and 39, and the 2
        // in between is added to 3 for 5.
        Run(v, {50, 49, 21, 4, 2, 24}, Behavior::Lonely);
        EXPECT_STREQ(v.ActivityText, "A little bit lonely");
        Expect().AddWalkTo(665, 308, 140, 0);
        Expect().AddIdle(19, 2);
        Expect().AddIdle(5, 5);
        Expect().AddIdle(39, 2);
        ExpectPlan(v);
    }
    {
        SCOPED_TRACE("relaxing");
        m_expected->Init(nullptr);
        CVillager& v = Member(4, eGender_Female, 3);
        Run(v, {3, 49, 51, 19}, Behavior::Relaxing);
        EXPECT_STREQ(v.ActivityText, "Relaxing");
        Expect().AddWalkTo(1978, 1874, 200, 0);
        Expect().AddIdle(39, 2);
        ExpectPlan(v);
    }
}
