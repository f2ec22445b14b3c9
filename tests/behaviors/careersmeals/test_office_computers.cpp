// Career work at the office computers, studying and chatting online: the choice of the
// computer and its claim, the whole plans draw by draw against their written order, the
// office upgrades' passes, a failed focus and the full office.
#include <algorithm>

#include "CareersMealsFixture.h"
#include "core/eStringId.h"
#include "ui/CTipManager.h"

namespace {

using StepLines = std::vector<std::string>;

constexpr int kWorkTip = 2136;

class OfficeTest : public CareersMealsTest {
protected:
    void SetUp() override {
        CareersMealsTest::SetUp();
        g_TipManager.Reset();
    }
    void TearDown() override {
        g_TipManager.Reset();
        CareersMealsTest::TearDown();
    }

    static bool TipRequested(int tip) {
        for (int i = 0; i < CTipManager::kQueueSize; ++i)
            if (g_TipManager.GetRequest(i).Scene != -1 && g_TipManager.GetRequest(i).Tip == tip) return true;
        return false;
    }

    // The lines after the first energy step, where the upgrades and paperwork begin.
    static StepLines AfterDesk(const CVillager& v) {
        const StepLines lines = Lines(v);
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == "energy -2") return StepLines(lines.begin() + long(i) + 1, lines.end());
        return {};
    }

    static const StepLines& Close() {
        static const StepLines close = {"off 37", "off 36",  "hop -1",   "hop -1",    "hop -1",
                                        "career", "release", "grime +1", "energy -2", "hunger +1"};
        return close;
    }
};

// Draws of a woman at the left computer up to its desk work's end: the paper place 76,
// the focus, sits of 2, no look-up, errand 0 at zone 75, a closing sit of 3, no look-up.
const std::vector<int> kLeftDeskDraws = {0, 0, 0, 0, 0, 0, 99, 0, 0, 0, 0, 0, 99};

}  // namespace

TEST_F(OfficeTest, CareerWorkAtTheLeftComputerInItsWrittenOrder) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    auto v = MakeVillager(400, eGender_Female, 1, 3);  // (1 + 10) mod 2 = 1: the left one
    RunWithDraws(*v, {0, 0, 0, 0, 1, 2, 50, 0, 10, 0, 0, 4, 0, 0, 99, 0}, [&] { Behavior::WorkingInOffice(*v); });
    EXPECT_STREQ(v->ActivityText, "Working on career");
    EXPECT_EQ(Holder(eActivitySlot_Computer1), 3);
    EXPECT_EQ(Holder(eActivitySlot_Computer2), -1);
    EXPECT_TRUE(TipRequested(eTTipStandAloneWorkWait));
    ExpectLines(*v, {"zone 76",
                     "work 3",
                     "zone 61",
                     "sound 133",
                     "anim Sit In Chair NW 3",
                     "on 36",
                     "sound 133",
                     "anim Sit In Chair NW 4",
                     "zone 75",
                     "sound 228",
                     "work 2",
                     "sound 141",
                     "sound 228",
                     "work 2",
                     "prop off",
                     "stop",
                     "zone 61",
                     "sound 133",
                     "anim Sit In Chair NW 7",
                     "anim HeadUpOpenE 2 rec",
                     "sound 141",
                     "anim CheckingAbove 2 rec",
                     "sound 133",
                     "anim Sit In Chair NW 3",
                     "energy -2",
                     "off 37",
                     "off 36",
                     "anim Dance 4 rec",
                     "career",
                     "release",
                     "grime +1",
                     "energy -2",
                     "hunger +1"});
}

// The right computer, with both look-ups, the paper errand, and the paperwork with the
// search of the printer tray (no upgrade is owned).
TEST_F(OfficeTest, CareerWorkAtTheRightComputerWithPaperworkInItsWrittenOrder) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    auto v = MakeVillager(400, eGender_Male, 2, 4);  // (2 + 10) mod 2 = 0: the right one
    RunWithDraws(*v, {60, 0, 0, 0, 1, 2, 10, 0, 1, 70, 0, 1,  0, 3, 80, 0, 0, 4, 20,
                      1,  0, 0, 1, 2, 0, 0,  1, 0, 0,  1, 30, 1, 0, 1,  0, 1, 50},
                 [&] { Behavior::WorkingInOffice(*v); });
    EXPECT_EQ(Holder(eActivitySlot_Computer2), 4);
    EXPECT_EQ(Holder(eActivitySlot_Computer1), -1);
    StepLines expected = {"zone 77", "work 3", "zone 62", "sound 133", "anim Sit In Chair NE 4", "on 37", "sound 133",
                          "anim Sit In Chair NE 7",
                          // the first look-up
                          "anim HeadUpOpenE 2 rec", "sound 152", "anim CheckingAbove 2 rec", "sound 133",
                          "anim Sit In Chair NE 5",
                          // errand 1
                          "zone 76", "sound 228", "work 2", "anim GettingNW 2 rec", "prop 53", "zone 62", "sound 133",
                          "anim Sit In Chair NE 6", "zone 77", "sound 228", "work 2", "prop off",
                          // back at the desk, the closing look-up hums last
                          "zone 62", "sound 133", "anim Sit In Chair NE 9", "anim HeadUpOpenE 2 rec",
                          "anim CheckingAbove 2 rec", "sound 152", "sound 133", "anim Sit In Chair NE 6", "energy -2",
                          // paperwork
                          "zone 75", "work 2", "prop 54", "sound 228", "work 1", "zone 76", "idle 2 p10", "sound 228",
                          "anim StandNEHeadMove 2", "sound 154", "sound 228", "idle 1 p10", "anim StandNEHeadMove 3",
                          "sound 228", Walk(1842, 1006), "idle 2 p10", "work 1", "prop 53", "sound 263", "sound 232",
                          "work 2", "anim AbsolutelyNot 2", "prop off", "anim StandStillNE 3"};
    expected.insert(expected.end(), Close().begin(), Close().end());
    ExpectLines(*v, expected);
}

// The drawer errand differs between the two desks: a staple or a rubber stamp, and the
// length of the sit.
TEST_F(OfficeTest, DrawerErrandAtEitherComputer) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    struct Case {
        int nameIndex;
        StepLines lines;
    };
    // clang-format off
    const Case cases[] = {
        {1,
         {"zone 76", "work 3", "zone 61", "sound 133", "anim Sit In Chair NW 2", "on 36", "sound 133",
          "anim Sit In Chair NW 2", "zone 77", "sound 188", "work 2", "anim GettingNE 2 rec", "prop 56", "zone 61",
          "sound 130", "anim Sit In Chair NW 7", "prop off", "stop", "zone 61", "sound 133", "anim Sit In Chair NW 3",
          "energy -2"}},
        {2,
         {"zone 76", "work 3", "zone 62", "sound 133", "anim Sit In Chair NE 3", "on 37", "sound 133",
          "anim Sit In Chair NE 5", "zone 77", "sound 188", "work 2", "anim GettingNE 2 rec", "prop 56", "zone 62",
          "sound 164", "anim Sit In Chair NE 5", "prop off", "stop", "zone 62", "sound 133", "anim Sit In Chair NE 5",
          "energy -2"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nameIndex == 1 ? "left" : "right");
        ReleaseAllActivitySlots();
        auto v = MakeVillager(400, eGender_Female, c.nameIndex);
        RunWithDraws(*v, {0, 0, 0, 0, 0, 0, 99, 2, 0, 1, 0, 2, 0, 0, 99, 99, 99},
                     [&] { Behavior::WorkingInOffice(*v); });
        StepLines expected = c.lines;
        expected.insert(expected.end(), Close().begin(), Close().end());
        ExpectLines(*v, expected);
    }
}

TEST_F(OfficeTest, TheOtherComputerIsClaimedBeforeAnyStepRuns) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    Take(eActivitySlot_Computer1, 9);
    auto v = MakeVillager(400, eGender_Female, 7, 5);  // (7 + 10) mod 2 = 1: prefers the left one
    v->Plan.AddStand(100);                             // nothing of the script runs yet
    Behavior::WorkingInOffice(*v);
    EXPECT_EQ(Holder(eActivitySlot_Computer2), 5);
    EXPECT_EQ(Holder(eActivitySlot_Computer1), 9);
    const StepLines lines = Lines(*v);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], "zone 62");
}

TEST_F(OfficeTest, BothComputersTakenHopsAndWaits) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    Take(eActivitySlot_Computer1, 8);
    Take(eActivitySlot_Computer2, 9);
    auto v = MakeVillager(400, eGender_Male, 3, 2);
    RunWithDraws(*v, {99, 0, 0}, [&] { Behavior::WorkingInOffice(*v); });
    ExpectLines(*v, {"zone 77", "work 3", "hop -1", "idle 3 p16"});
    EXPECT_EQ(Holder(eActivitySlot_Computer1), 8);
    EXPECT_EQ(Holder(eActivitySlot_Computer2), 9);
}

// A failed focus: the refusal by name index, the smoke puff, no computer and no career
// cycle; the flag step asks for the tip of a failed stretch of work when it runs.
TEST_F(OfficeTest, FailedFocusRefusesWithoutACareerCycle) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    struct Case {
        int gender;
        int nameIndex;
        int voice;
    };
    for (const Case& c : {Case{eGender_Female, 12, 31}, Case{eGender_Male, 12, 43}, Case{eGender_Female, 10, 40}}) {
        SCOPED_TRACE(c.voice);
        g_TipManager.Reset();
        g_TipManager.MarkShown(kWorkTip);  // the first stretch of work always counts
        ReleaseAllActivitySlots();
        auto v = MakeVillager(400, c.gender, c.nameIndex, 1);
        RunWithDraws(*v, {0, 0, 159}, [&] { Behavior::WorkingInOffice(*v); });
        ExpectLines(*v, {"zone 76", "work 3", "flag 7", "sound " + std::to_string(c.voice), "effect 19 -10,0",
                         "shake 3 p0", "stop", "release"});
        EXPECT_EQ(Holder(eActivitySlot_Computer1), -1);
        EXPECT_EQ(Holder(eActivitySlot_Computer2), -1);
        EXPECT_EQ(CountLines(*v, "career"), 0);
        EXPECT_FALSE(TipRequested(eTTipStandAloneWorkFail));
        RunPlan(*v);
        EXPECT_TRUE(TipRequested(eTTipStandAloneWorkFail));
    }
}

// The upgrades run pass after pass until two routines ran: one upgrade runs twice, the
// waste basket alone runs its 4 or 5 trips once, two upgrades one pass each.
TEST_F(OfficeTest, UpgradePassesStopOnceTwoRoutinesRan) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    struct Case {
        std::vector<int> owned;
        std::string mark;  // a walk only that routine makes, once per run of it
        int least, most;
    };
    // clang-format off
    const Case cases[] = {
        {{237}, Walk(1835, 1050), 2, 2},
        {{238}, Walk(1518, 1017), 2, 2},
        {{240}, Walk(1405, 1082), 4, 5},
        {{241}, "sound 163", 2, 2},
        {{242}, Walk(1422, 1085), 2, 2},
        {{243}, Walk(1709, 938), 2, 2},
        {{244}, Walk(1580, 1143), 2, 2},
        {{238, 243}, Walk(1518, 1017), 1, 1},
        {{238, 240}, Walk(1518, 1017), 1, 1},
        {{240, 245}, Walk(1405, 1082), 4, 5},
    };
    // clang-format on
    for (const Case& c : cases) {
        for (uint32_t seed : {3u, 11u, 2024u, 31337u}) {
            SCOPED_TRACE(c.mark + ", seed " + std::to_string(seed));
            CInventory::Reset();
            for (int item : c.owned) OwnItem(item);
            ReleaseAllActivitySlots();
            platform::RandSeed(seed);
            auto v = MakeVillager(400, eGender_Female, 1);
            do {  // a run whose focus holds
                for (CPlanStep& s : v->Plan.Steps) s = CPlanStep{};
                v->Plan.AddStand(100);
                ReleaseAllActivitySlots();
                Behavior::WorkingInOffice(*v);
            } while (CountLines(*v, "career") == 0);
            const int runs = CountLines(*v, c.mark);
            EXPECT_GE(runs, c.least);
            EXPECT_LE(runs, c.most);
            // No paperwork once an upgrade ran.
            EXPECT_EQ(CountLines(*v, Walk(1842, 1006)), 0);
        }
    }
}

// The white board: each of the eight moves, the second visit working and gesturing
// longer, after a battery check in the same pass.
TEST_F(OfficeTest, WhiteBoardMovesInBothVisits) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    OwnItem(238);
    OwnItem(245);
    struct Case {
        int move;
        std::vector<int> draws;  // the move's own draws, the same in both visits
        StepLines first, second;
    };
    // clang-format off
    const Case cases[] = {
        {0, {1}, {"work 4"}, {"work 5"}},
        {1, {1}, {"sound 278", "idle 2 p10"}, {"sound 278", "idle 2 p10"}},
        {2, {3}, {"sound 278", "anim SwingArm 3"}, {"sound 278", "anim SwingArm 5"}},
        {3, {3}, {"anim StandNWHeadMove 3"}, {"anim StandNWHeadMove 5"}},
        {4, {3}, {"anim HeadUpOpenEW 3"}, {"anim HeadUpOpenEW 5"}},
        {5, {3}, {"sound 140", "anim HeadDownSW 3"}, {"sound 140", "anim HeadDownSW 5"}},
        {6, {3}, {"anim Do The Monkey 3"}, {"anim Do The Monkey 5"}},
        {7, {1, 3},
         {"idle 2 p10", "prop 63", "sound 111", "anim SwingArm 5", "prop off"},
         {"idle 2 p10", "prop 63", "sound 111", "anim SwingArm 5", "prop off"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE("move " + std::to_string(c.move));
        ReleaseAllActivitySlots();
        auto v = MakeVillager(400, eGender_Female, 1);
        std::vector<int> draws = kLeftDeskDraws;
        for (int d : {0, 0, 0, 0, 0}) draws.push_back(d);  // the battery check
        for (int visit = 0; visit < 2; ++visit) {
            draws.push_back(visit == 0 ? 0 : 2);  // board point B0, then B2
            draws.push_back(0);                   // one move
            draws.push_back(c.move);
            draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        }
        draws.push_back(99);  // hops at the end; no paperwork draw after upgrades
        RunWithDraws(*v, draws, [&] { Behavior::WorkingInOffice(*v); });
        StepLines expected = {Walk(1518, 1017),    "anim ReachingSW 1", "sound 138", "anim ReachingSW 1", "sound 138",
                              "anim ReachingSW 2", "idle 1 p13",        "work 1",    Walk(1548, 988)};
        expected.insert(expected.end(), c.first.begin(), c.first.end());
        expected.push_back(Walk(1601, 960));
        expected.insert(expected.end(), c.second.begin(), c.second.end());
        expected.insert(expected.end(), Close().begin(), Close().end());
        EXPECT_EQ(AfterDesk(*v), expected);
    }
}

// Every upgrade owned: one pass runs each routine once in the store's order, the
// broadband check ends at the chosen computer's desk.
TEST_F(OfficeTest, FullOfficeRunsEveryRoutineOnceInOrder) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    for (int item = 237; item <= 245; ++item) OwnItem(item);
    for (int nameIndex : {1, 2}) {
        SCOPED_TRACE(nameIndex);
        ReleaseAllActivitySlots();
        platform::RandSeed(99u + uint32_t(nameIndex));
        auto v = MakeVillager(400, eGender_Male, nameIndex);
        do {
            for (CPlanStep& s : v->Plan.Steps) s = CPlanStep{};
            ReleaseAllActivitySlots();
            Behavior::WorkingInOffice(*v);
        } while (CountLines(*v, "career") == 0);
        const StepLines lines = AfterDesk(*v);
        const std::vector<std::string> marks = {
            Walk(1835, 1050), Walk(1518, 1017), Walk(1405, 1082), Walk(1840, 1006),
            Walk(1422, 1085), Walk(1777, 989),  Walk(1580, 1143), nameIndex == 1 ? Walk(1459, 1060) : Walk(1765, 970)};
        size_t at = 0;
        for (const std::string& mark : marks) {
            const auto found = std::find(lines.begin() + long(at), lines.end(), mark);
            ASSERT_NE(found, lines.end()) << mark;
            at = size_t(found - lines.begin());
        }
        EXPECT_EQ(CountLines(*v, Walk(1835, 1050)), 1);
        EXPECT_EQ(CountLines(*v, "career"), 1);
    }
}

TEST_F(OfficeTest, StudyingAtTheRightComputerOrStandingByTheWindow) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    const StepLines close = {"zone 75", "work 2", "sound 228", "idle 3 p1", "prop off", "work 3",
                             "release", "stop",   "energy -3", "mood +2",   "hunger +2"};
    {
        SCOPED_TRACE("the right computer free");
        Take(eActivitySlot_Computer1, 7);
        auto v = MakeVillager(300, eGender_Female, 4, 6);
        RunWithDraws(*v, {10, 1, 0, 2, 0, 0, 0, 1, 2}, [&] { Behavior::Studying(*v); });
        EXPECT_STREQ(v->ActivityText, "Studying");
        EXPECT_EQ(Holder(eActivitySlot_Computer2), 6);
        StepLines expected = {Walk(1830, 1004), "work 3",
                              "idle 1 p13",     "sound 176",
                              "work 1",         "prop 53",
                              "zone 62",        "anim Sit In Chair NE 4 rec",
                              "sound 228",      "anim Sit In Chair NE 6 rec",
                              "sound 228",      "anim Sit In Chair NE 4 rec",
                              "sound 228",      "sound 140"};
        for (int i = 0; i < 3; ++i) {
            expected.push_back("anim Sit In Chair NE 6 rec");
            expected.push_back("sound 228");
        }
        expected.insert(expected.end(), close.begin(), close.end());
        ExpectLines(*v, expected);
        EXPECT_EQ(CountLines(*v, "on 37"), 0);  // the screen stays dark
        RunPlan(*v);
        EXPECT_EQ(Holder(eActivitySlot_Computer2), -1);
    }
    {
        SCOPED_TRACE("the right computer taken");
        ReleaseAllActivitySlots();
        Take(eActivitySlot_Computer2, 9);
        auto v = MakeVillager(200, eGender_Male, 4, 6);
        RunWithDraws(*v, {50, 0, 1, 0, 0, 5, 11, 1, 0, 1, 2}, [&] { Behavior::Studying(*v); });
        EXPECT_STREQ(v->ActivityText, "Doing homework");
        EXPECT_EQ(Holder(eActivitySlot_Computer2), 9);
        StepLines expected = {Walk(1829, 1005), "work 1",         "idle 1 p13", "sound 176",  "work 1",
                              "prop 53",        Walk(1817, 1058), "sound 119",  "idle 3 p13", "shake 1 p0"};
        expected.insert(expected.end(), close.begin(), close.end());
        ExpectLines(*v, expected);
    }
}

TEST_F(OfficeTest, ChattingAtEitherComputerGivesItBack) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    struct Case {
        int nameIndex;
        int slot;
        const char* sit;
        int houseState;
        std::string leave;
    };
    const qevPoint left = ZoneCell(61), papers = ZoneCell(75);
    const Case cases[] = {
        {1, eActivitySlot_Computer1, "Sit In Chair NW", 36, Walk(left.x - 10, left.y + 50)},
        {2, eActivitySlot_Computer2, "Sit In Chair NE", 37, Walk(papers.x, left.y - 50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sit);
        ReleaseAllActivitySlots();
        auto v = MakeVillager(300, eGender_Female, c.nameIndex, 2);
        // The chair's cell, then ten sits of a length and a speed each, then two cells.
        std::vector<int> draws = {0};
        for (int i = 0; i < 10; ++i) {
            draws.push_back(i % 4);
            draws.push_back(i * 3);
        }
        draws.push_back(0);
        draws.push_back(0);
        RunWithDraws(*v, draws, [&] { Behavior::ChattingOnline(*v); });
        EXPECT_STREQ(v->ActivityText, "Chatting online");
        EXPECT_EQ(Holder(c.slot), 2);
        StepLines expected = {"zone " + std::to_string(c.slot == eActivitySlot_Computer1 ? 61 : 62),
                              "on " + std::to_string(c.houseState)};
        for (int i = 0; i < 10; ++i) {
            char line[64];
            std::snprintf(line, sizeof line, "anim %s %d @%.3f", c.sit, i % 4 + 2, (i * 3 + 10) / 1000.0);
            expected.push_back(line);
        }
        expected.push_back("off " + std::to_string(c.houseState));
        expected.push_back(c.leave);
        expected.push_back("release");
        ExpectLines(*v, expected);
        RunPlan(*v);
        EXPECT_EQ(Holder(c.slot), -1);
    }
}

TEST_F(OfficeTest, ChattingWithBothComputersTakenShakesItsHead) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    Take(eActivitySlot_Computer1, 8);
    Take(eActivitySlot_Computer2, 9);
    auto v = MakeVillager(300, eGender_Female, 5, 2);
    RunWithDraws(*v, {23, 21}, [&] { Behavior::ChattingOnline(*v); });
    ExpectLines(*v, {Walk(1611, 1142), "idle 1 p15", "shake 1 p0"});
    EXPECT_EQ(Holder(eActivitySlot_Computer1), 8);
    EXPECT_EQ(Holder(eActivitySlot_Computer2), 9);
}
