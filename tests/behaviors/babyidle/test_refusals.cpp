// Refusals, confusion and running away: the notice line only for the selected villager,
// the number put into the text without using it as a format, the step aside out of the
// way, and the flights to a sink.
#include <cstring>

#include "BabyIdleFixture.h"
#include "behaviors/babyidle/BabyIdleSupport.h"
#include "core/CNoticeLine.h"
#include "core/eSound.h"
#include "core/eStringId.h"
#include "core/strings/eStringsBabyIdle.h"

namespace {

// The refusal clip of a woman of name index 3 and of a man of name index 3.
constexpr int kHerNo = eSound_Femaleno_First + 3;
constexpr int kHisNo = eSound_Maleno_First + 3;
// A string id, not an amount: it goes into the first word of the block, and the text it names
// holds the %d.
constexpr int kAwardedCoins = 20;

}  // namespace

TEST_F(BabyIdleTest, ConfusedLooksAroundAndTellsTheSelectedVillagerWhy) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    for (bool selected : {false, true}) {
        SCOPED_TRACE(selected ? "selected" : "not selected");
        CNoticeLine::Clear();
        // -1 marks an untouched notice line, so a message for the unselected villager would show
        // up as a changed id.
        CNoticeLine::StringId = -1;
        m_expected->Init(nullptr);
        CVillager& v = Member(0, eGender_Female, 3);
        v.IsSelected = selected;
        int32_t block[CPlan::kStartBehaviorWords] = {eSayRunningAway};
        // Two looks, the clip, a third look, the bend (below 51).
        Run(v, {1, 3, 2, 50}, [&](CVillager& w) { Behavior::Confused(w, block); });
        EXPECT_STREQ(v.ActivityText, "Confused");
        EXPECT_EQ(QueuedTip(eTTipStandAloneConfused), 1);
        // Draws 1, 3, 2 pick the three looks, and 50 adds the two short idles; the run with 51
        // below has none.
        Expect().AddPose(1, 0, 1, 1);
        Expect().AddPose(1, 0, 3, 3);
        Expect().AddSound(kHerNo, 1.0f, 2);
        Expect().AddPose(1, 0, 2, 2);
        Expect().AddIdle(1, 1);
        Expect().AddIdle(1, 0);
        Expect().AddStopSounds();
        ExpectPlan(v);
        EXPECT_EQ(CNoticeLine::StringId, selected ? eSayRunningAway : -1);
    }
    // Without the bend, and the tip is asked for once more (the manager keeps one).
    m_expected->Init(nullptr);
    CVillager& m = Member(1, eGender_Male, 3);
    Run(m, {0, 0, 0, 51}, [](CVillager& w) { Behavior::Confused(w, nullptr); });
    Expect().AddPose(1, 0, 0, 0);
    Expect().AddPose(1, 0, 0, 0);
    Expect().AddSound(kHisNo, 1.0f, 2);
    Expect().AddPose(1, 0, 0, 0);
    Expect().AddStopSounds();
    ExpectPlan(m);
    EXPECT_EQ(QueuedTip(eTTipStandAloneConfused), 1);
}

// The number becomes the second word of the block, where -1 stands for no number. -20 is still a
// number and is put into the text.
struct RefusingCase {
    const char* name;
    int age;
    bool selected;
    int number;
    int noticeId;        // the id on the notice line, -1 for a text of ours or none
    const char* notice;  // the text expected there
};

class BabyIdleRefusingTest : public BabyIdleTest, public ::testing::WithParamInterface<RefusingCase> {};

TEST_P(BabyIdleRefusingTest, ShakesTheHeadAndExplainsOnlyToTheSelected) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    const RefusingCase& c = GetParam();
    CVillager& v = Member(0, eGender_Male, 3);
    v.Identity.Age = c.age;
    v.IsSelected = c.selected;
    // "You have been awarded %d coins!" holds one integer placeholder.
    int32_t block[CPlan::kStartBehaviorWords] = {kAwardedCoins, c.number};
    Run(v, {}, [&](CVillager& w) { Behavior::Refusing(w, block); });
    EXPECT_STREQ(v.ActivityText, "Refusing");
    // The refusal clip is expected from age 280 on. Below that the head shake remains, and so does
    // the step that stops sounds.
    if (c.age >= 280) Expect().AddSound(kHisNo, 1.0f, 2);
    Expect().AddPoseShakeHead(3, 0);
    Expect().AddStopSounds();
    ExpectPlan(v);
    EXPECT_EQ(CNoticeLine::StringId, c.noticeId);
    if (c.notice) {
        EXPECT_STREQ(CNoticeLine::Text, c.notice);
    }
}

// Without a number the line is set by id and its %d stays visible. With one, the line holds a text
// of its own and the id is -1.
INSTANTIATE_TEST_SUITE_P(
    Refusals, BabyIdleRefusingTest,
    ::testing::Values(RefusingCase{"plain text", 400, true, -1, kAwardedCoins, "You have been awarded %d coins!"},
                      RefusingCase{"with the number", 400, true, 75, -1, "You have been awarded 75 coins!"},
                      RefusingCase{"negative number", 400, true, -20, -1, "You have been awarded -20 coins!"},
                      RefusingCase{"not selected", 400, false, 75, -1, ""},
                      RefusingCase{"a child", 150, true, 5, -1, "You have been awarded 5 coins!"}),
    [](const ::testing::TestParamInfo<RefusingCase>& p) {
        // GoogleTest accepts only letters, digits and underscores in these names, so the spaces of
        // the readable ones are replaced.
        std::string name = p.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST(BabyIdleSubstituteNumber, OnlyTheFirstIntegerPlaceholderTakesTheNumber) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // %5i loses its width and becomes a bare 7, a doubled %% turns into one %, and %s and %n are
    // copied as they are. After the first integer placeholder is filled, a second %d stays text.
    const Case cases[] = {
        {"%d of %d", "7 of %d"},
        {"%s and %n stay text, %5i is the number", "%s and %n stay text, 7 is the number"},
        {"100%% sure: %u", "100% sure: 7"},
        {"no placeholder", "no placeholder"},
        {"trailing %", "trailing %"},
        {"", ""},
    };
    for (const Case& c : cases) {
        char out[64];
        Behavior::BabyIdle::SubstituteNumber(out, sizeof out, c.text, 7);
        EXPECT_STREQ(out, c.expected) << c.text;
    }
    // Six bytes hold five characters and the terminator, so 123456 loses its last digit and the
    // rest of the text is dropped.
    char small[6];
    Behavior::BabyIdle::SubstituteNumber(small, sizeof small, "%d coins", 123456);
    EXPECT_STREQ(small, "12345") << "cut to the buffer";
}

// The step aside: the first free cell of below, right, left, above; none when boxed in.
TEST_F(BabyIdleTest, ShakingHeadStepsAsideToTheFirstFreeCell) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    struct Case {
        int blocked;  // how many of the four cells, in their order, are blocked
        int walk;     // the cell walked to, -1 none
    };
    // With the first n cells blocked, cell n is the first free one; with all four blocked no walk
    // is expected.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, -1}};
    // Pixels from the feet, with y growing downwards. The order must match the one in which the
    // script tries the cells, because both the blocking and the expected walk index this table.
    const int offsets[4][2] = {{0, 20}, {20, 0}, {-20, 0}, {0, -20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blocked);
        // Each case lays a fresh patch of floor around the feet, so cells blocked by the case
        // before are gone.
        g_CollisionMap.Clear();
        for (int row = 150; row < 200; ++row)
            for (int column = 80; column < 120; ++column)
                g_CollisionMap.EncodeCell(row, column, false, eTerrain_IndoorFloor, 0, 0, 0);
        CVillager& v = Member(0, eGender_Female, 3, 800, 1400);
        const qevPoint feet = v.GetFeetPosition();
        for (int i = 0; i < c.blocked; ++i) {
            const int x = feet.x + offsets[i][0], y = feet.y + offsets[i][1];
            // EncodeCell() takes the row before the column, so the y value goes first, and pixels
            // are divided down to cells.
            g_CollisionMap.EncodeCell(y / CCollisionMap::kCellPixels, x / CCollisionMap::kCellPixels, true,
                                      eTerrain_IndoorFloor, 0, 0, 0);
        }
        m_expected->Init(nullptr);
        Run(v, {}, Behavior::ShakingHead);
        EXPECT_STREQ(v.ActivityText, "Shaking head");
        if (c.walk >= 0) Expect().AddWalkTo(feet.x + offsets[c.walk][0], feet.y + offsets[c.walk][1], 200, 0);
        Expect().AddSound(kHerNo, 1.0f, 2);
        Expect().AddPoseShakeHead(3, 0);
        Expect().AddStopSounds();
        ExpectPlan(v);

        // The second form shakes twice, the clip each time, a child too.
        m_expected->Init(nullptr);
        CVillager& child = Member(1, eGender_Male, 3, 800, 1400);
        child.Identity.Age = 150;
        // The child stands on the same point as the woman, so the offsets from her feet hold for
        // both.
        child.SetFeetPosition(800, 1400);
        Run(child, {}, Behavior::ShakingHead2);
        EXPECT_STREQ(child.ActivityText, "Shaking head");
        if (c.walk >= 0) Expect().AddWalkTo(feet.x + offsets[c.walk][0], feet.y + offsets[c.walk][1], 200, 0);
        // Unlike in Refusing, age 150 does not silence the clip here. Each shake has its own stop,
        // so the group of three steps is repeated whole.
        for (int shake = 0; shake < 2; ++shake) {
            Expect().AddSound(kHisNo, 1.0f, 2);
            Expect().AddPoseShakeHead(3, 0);
            Expect().AddStopSounds();
        }
        ExpectPlan(child);
    }
}

TEST_F(BabyIdleTest, RunAwayShowsTheCallersCaptionAndRunsToACorner) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    struct Case {
        int corner;
        int x, y;
    };
    const Case cases[] = {{0, 491, 763}, {1, 1449, 323}, {2, 1304, 1227}, {3, 517, 1386}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corner);
        m_expected->Init(nullptr);
        CVillager& v = Member(0, eGender_Female, 3);
        // RunAway turns the string id in the first word into the caption, while Confused sends the
        // same id to the notice line.
        int32_t block[CPlan::kStartBehaviorWords] = {eSayRunningAway};
        Run(v, {c.corner, 11, 4}, [&](CVillager& w) { Behavior::RunAway(w, block); });
        EXPECT_STREQ(v.ActivityText, "Running away");
        // The first draw picks the corner and the other two are added to it: corner 0 with 11 and
        // 4 gives (502, 767).
        Expect().AddWalkTo(c.x + 11, c.y + 4, 350, 0);
        ExpectPlan(v);
    }
    // Without a block the caption stays.
    m_expected->Init(nullptr);
    CVillager& v = Member(1, eGender_Male, 3);
    std::strcpy(v.ActivityText, "Before");
    Run(v, {0, 0, 0}, [](CVillager& w) { Behavior::RunAway(w, nullptr); });
    EXPECT_STREQ(v.ActivityText, "Before");
    Expect().AddWalkTo(491, 763, 350, 0);
    ExpectPlan(v);
}

struct FlightCase {
    const char* name;
    // The scripts take a block pointer, but the test passes null, so these captions do not depend
    // on a block.
    void (*script)(CVillager&, void*);
    const char* caption;
};

class BabyIdleFlightTest : public BabyIdleTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(BabyIdleFlightTest, RunsToASinkAndWashes) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    const FlightCase& c = GetParam();
    for (int sink : {0, 1}) {
        SCOPED_TRACE(sink == 0 ? "kitchen" : "bathroom");
        // Both passes expect the tip to be queued, so the manager is reset before each one.
        g_TipManager.Reset();
        m_expected->Init(nullptr);
        CVillager& v = Member(0, eGender_Female, 3);
        ExpectSpot(sink == 0 ? 26 : 32, 5, 350);
        const int state = sink == 0 ? 16 : 1;
        // The state goes with the chosen sink, 16 for the kitchen and 1 for the bathroom, and has
        // to be switched off after the work, which lasts 2 + 2.
        Expect().AddHouseStateOn(state);
        Expect().AddWork(4);
        Expect().AddHouseStateOff(state);
        Run(v, {sink, 5, 2}, [&](CVillager& w) { c.script(w, nullptr); });
        EXPECT_STREQ(v.ActivityText, c.caption);
        EXPECT_EQ(QueuedTip(eTipRenovation), 1);
        ExpectPlan(v);
    }
}

INSTANTIATE_TEST_SUITE_P(Flights, BabyIdleFlightTest,
                         ::testing::Values(FlightCase{"bugs", Behavior::RunFromBugs, "Running away in disgust!"},
                                           FlightCase{"mud", Behavior::RunAwayFromNorthBathroom, "Cleaning off mud"},
                                           FlightCase{"contaminated", Behavior::RoomContaminated,
                                                      "Ew! This room is contaminated!"}),
                         [](const ::testing::TestParamInfo<FlightCase>& p) { return std::string(p.param.name); });
