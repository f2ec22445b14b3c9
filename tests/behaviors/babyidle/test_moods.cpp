// Moods and reactions: dancing by likes and dislikes and its draws, the thinking walk's
// caption by pregnancy, pantry and family tree, the rain and the bored walks.
#include <cstring>

#include "BabyIdleFixture.h"
#include "core/CPantry.h"
#include "core/eSound.h"
#include "villagers/CFamilyTree.h"

namespace {

// The draws go to Run() in order, and expect writes the steps they should produce. It is a plain
// function pointer, so the lambdas in the table cannot capture anything.
struct DanceCase {
    const char* name;
    int age;
    std::vector<int> draws;
    void (*expect)(CPlan&);
};

// GoogleTest finds this through the namespace of DanceCase and prints the name in failures instead
// of the raw bytes of the struct.
void PrintTo(const DanceCase& c, std::ostream* os) { *os << c.name; }

class BabyIdleDanceTest : public BabyIdleTest, public ::testing::WithParamInterface<DanceCase> {};

}  // namespace

TEST_P(BabyIdleDanceTest, DancesByTheDraws) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    const DanceCase& c = GetParam();
    CVillager& v = Member(0, eGender_Female, 3);
    // The cases aged 150 spend one draw on the giggle and those aged 400 do not, so changing an
    // age shifts the meaning of every later draw.
    v.Identity.Age = c.age;
    Run(v, c.draws, Behavior::Dancing);
    EXPECT_STREQ(v.ActivityText, "Dancing");
    c.expect(Expect());
    Expect().AddStopSounds();
    ExpectPlan(v);
}

// A first draw of 0 or 5 gives the short dance, 6 and 50 go on; the second gives dance and work at
// 86 but not at 85. A child giggles at 19 and not at 20. The short dance lasts 8 plus its draw, 8
// + 9 = 17. In the last branch 1 hops, 2 cheers, 3 twirls, and 0 or 4 dances for 5 plus the next
// draw, so 4, 9 gives 14.
INSTANTIATE_TEST_SUITE_P(
    Dances, BabyIdleDanceTest,
    ::testing::Values(DanceCase{"short dance, child giggles",
                                150,
                                {5, 19, 9},
                                [](CPlan& p) {
                                    p.AddSound(eSound_Giggles, 1.0f, 2);
                                    p.AddDance(17);
                                }},
                      DanceCase{"short dance, adult draws no giggle", 400, {0, 0}, [](CPlan& p) { p.AddDance(8); }},
                      DanceCase{"dance and work",
                                400,
                                {6, 86, 4, 1, 9, 0, 2},
                                [](CPlan& p) {
                                    // After 6 and 86, the draws 4, 1, 9, 0, 2 become the lengths 2
                                    // + 4, 2 + 1, 2 + 9, 2 + 0 and 3 + 2.
                                    p.AddDance(6);
                                    p.AddWork(3);
                                    p.AddDance(11);
                                    p.AddWork(2);
                                    p.AddDance(5);
                                }},
                      DanceCase{"plain dance", 150, {6, 85, 20, 4, 9}, [](CPlan& p) { p.AddDance(14); }},
                      DanceCase{"hops",
                                400,
                                {50, 10, 1},
                                [](CPlan& p) {
                                    p.AddHop(20);
                                    p.AddHop(20);
                                    p.AddIdle(2, 0);
                                    p.AddHop(20);
                                    p.AddHop(20);
                                }},
                      DanceCase{"cheer", 400, {50, 10, 2, 3}, [](CPlan& p) { p.AddCheer(8); }},
                      DanceCase{"twirl",
                                150,
                                {50, 10, 19, 3, 0},
                                [](CPlan& p) {
                                    p.AddSound(eSound_Giggles, 1.0f, 2);
                                    p.AddTwirlCW(5);
                                }},
                      DanceCase{"draw 0 dances", 400, {50, 10, 0, 0}, [](CPlan& p) { p.AddDance(5); }}));

TEST_F(BabyIdleTest, DancingByTaste) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    // Dislikes dancing: the plan is cleared and nothing is queued, whatever else it likes.
    CVillager& shy = Member(0, eGender_Female, 3);
    shy.Dislikes.Add(31);
    shy.Likes.Add(38);
    // The work step and the old caption are there to be wiped; on a blank villager the two checks
    // below would pass even if the script did nothing.
    shy.Plan.AddWork(5);
    std::strcpy(shy.ActivityText, "Before");
    Run(shy, {}, Behavior::Dancing, false);
    EXPECT_TRUE(shy.Plan.IsEmpty());
    EXPECT_STREQ(shy.ActivityText, "");

    // Likes jumping: thirty hops and never a dance.
    CVillager& jumper = Member(1, eGender_Male, 3);
    jumper.Likes.Add(38);
    std::vector<int> draws;
    for (int hop = 0; hop < 30; ++hop) {
        // One draw per hop is added to 10, so the values run from 10 to 24 and then repeat. No
        // step that stops sounds is expected here, unlike after the dances of the table above.
        draws.push_back(hop % 15);
        Expect().AddHop(10 + hop % 15);
    }
    Run(jumper, draws, Behavior::Dancing);
    EXPECT_STREQ(jumper.ActivityText, "Dancing");
    ExpectPlan(jumper);
}

TEST_F(BabyIdleTest, ThinkingCaptionByPregnancyPantryAndFamilyTree) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    struct Case {
        const char* name;
        bool pregnant;
        int food;
        bool treeFull;
        const char* caption;
    };
    // The rows follow the order in which the reasons win. The pregnant row also has little food
    // and a full tree, yet pregnancy sets the caption; 100 units still worry and 101 do not; a
    // full tree with enough food leaves the old caption.
    const Case cases[] = {
        {"pregnant", true, 50, true, "Caring for baby"},
        {"little food", false, 100, false, "Worried about food"},
        {"room in the tree", false, 101, false, "Thinking"},
        {"tree full", false, 500, true, "Before"},
    };
    // The pantry is global, so its food is put back after the loop.
    const int savedFood = CPantry::FoodUnits;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_expected->Init(nullptr);
        g_FamilyTree.Clear();
        if (c.treeFull) {
            g_FamilyTree.GenerationCount = 1;
            g_FamilyTree.Generations[0].Present = 1;
            g_FamilyTree.Generations[0].ChildCount = 6;
        }
        CPantry::FoodUnits = c.food;
        CVillager& v = Member(0, eGender_Female, 3);
        // Zero means not pregnant; a nonzero start brings both the caption and the sound.
        v.Stats.PregnancyStart = c.pregnant ? 500 : 0;
        std::strcpy(v.ActivityText, "Before");
        Run(v, {40, 1, 50}, Behavior::Thinking);
        EXPECT_STREQ(v.ActivityText, c.caption);
        if (c.pregnant) Expect().AddSound(eSound_Babygurgle2, 1.0f, 2);
        Expect().AddWalkTo(936, 1023, 200, 0);
        Expect().AddWalkTo(822, 1044, 200, 0);
        Expect().AddIdle(3, 2);
        Expect().AddWalkTo(697, 1048, 200, 0);
        Expect().AddWalkTo(559, 986, 200, 0);
        Expect().AddIdle(3, 0);
        Expect().AddWalkTo(697, 1048, 200, 0);
        Expect().AddWalkTo(822, 1044, 200, 0);
        Expect().AddWalkTo(936, 1023, 200, 0);
        // The gurgle spans the whole walk, so its stop is expected only where it was started.
        if (c.pregnant) Expect().AddStopSounds();
        ExpectPlan(v);
    }
    CPantry::FoodUnits = savedFood;
    g_FamilyTree.Clear();
}

TEST_F(BabyIdleTest, CaringForBabyByPregnancy) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    CVillager& mother = Member(0, eGender_Female, 3);
    mother.Stats.PregnancyStart = 300;
    // 10 and 20 place the walk, 3 makes the first idle 2 + 3 and 6 makes the second 5 + 6.
    Run(mother, {10, 20, 3, 6}, Behavior::CaringForBaby);
    EXPECT_STREQ(mother.ActivityText, "Caring for baby");
    Expect().AddWalkTo(1025, 1064, 140, 0);
    Expect().AddSound(eSound_Babygurgle2, 1.0f, 2);
    Expect().AddIdle(5, 2);
    Expect().AddIdle(11, 2);
    Expect().AddStopSounds();
    ExpectPlan(mother);

    m_expected->Init(nullptr);
    CVillager& other = Member(1, eGender_Male, 3);
    // The first three draws are the same, so the walk and the first idle match hers. Without a
    // pregnancy there is no gurgle, but the plan still ends by stopping sounds.
    Run(other, {10, 20, 3, 50, 5, 6, 0}, Behavior::CaringForBaby);
    EXPECT_STREQ(other.ActivityText, "Unsure what to do");
    Expect().AddWalkTo(1025, 1064, 140, 0);
    Expect().AddIdle(5, 2);
    Expect().AddWalkTo(847, 744, 140, 0);
    Expect().AddPoseShakeHead(4, 0);
    Expect().AddIdle(5, 2);
    Expect().AddStopSounds();
    ExpectPlan(other);
}

TEST_F(BabyIdleTest, DrinkingRainRepeatsItsRounds) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 3);
    // Two rounds, no deck, the second yard box; the first round with the extra part.
    Run(v, {1, 50, 10, 20, 0, 1, 3, 0, 49, 2, 4, 1, 0, 3, 1, 0, 2, 1, 99, 1}, Behavior::DrinkingRain);
    EXPECT_STREQ(v.ActivityText, "Drinking rain");
    Expect().AddWalkTo(1399, 1574, 200, 0);
    // The opening draws were 1 for two rounds, 50 for the yard box and 10, 20 for the walk. Now 0
    // turns clockwise, and 1, 3, 0 give the lengths 1 + 1, 1 + 3 and 1 + 0. 49 adds the extra
    // part, where 2, 4, 1, 0, 3 give cheer 3, pose 5, a counter-clockwise turn of 1 and revel 4.
    Expect().AddTwirlCW(2);
    Expect().AddRevel(4);
    Expect().AddPoseWithHead(1, 14, 7);
    Expect().AddCheer(3);
    Expect().AddPoseWithHead(5, 0, 7);
    Expect().AddTwirlCCW(1);
    Expect().AddRevel(4);
    // In the second round 1 turns counter-clockwise, 0, 2, 1 give the lengths 1, 3 and 2, and 99
    // skips the extra part, which makes the cheer 4 + 1.
    Expect().AddTwirlCCW(1);
    Expect().AddRevel(3);
    Expect().AddPoseWithHead(2, 14, 7);
    Expect().AddCheer(5);
    ExpectPlan(v);

    // With the rear deck the villager goes there.
    m_expected->Init(nullptr);
    OwnItem(234);
    CVillager& w = Member(1, eGender_Male, 3);
    // The first 0 means one round. With the deck no draw chooses a yard box, so 2 and 3 go
    // straight to the walk.
    Run(w, {0, 2, 3, 0, 0, 0, 0, 99, 0}, Behavior::DrinkingRain);
    Expect().AddWalkTo(371, 726, 200, 0);
    Expect().AddTwirlCW(1);
    Expect().AddRevel(1);
    Expect().AddPoseWithHead(1, 14, 7);
    Expect().AddCheer(4);
    ExpectPlan(w);
}

TEST_F(BabyIdleTest, ChillaxingWithoutTheDeckOnlyRests) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 3);
    // Draw 4 picks the place that needs item 234; without it she neither walks nor poses and gets
    // just the energy step.
    Run(v, {4}, Behavior::Chillaxing);
    EXPECT_STREQ(v.ActivityText, "Bored");
    Expect().AddEnergyUp(0);
    ExpectPlan(v);

    m_expected->Init(nullptr);
    OwnItem(234);
    CVillager& w = Member(1, eGender_Female, 3);
    // The same 4 now leads to the deck, and the last draw sets the pose to 8 + 5 = 13.
    Run(w, {4, 10, 20, 5}, Behavior::Chillaxing);
    Expect().AddWalkTo(202, 697, 140, 0);
    Expect().AddAnimByName(13, "StandStillNW", false, 0.02f);
    Expect().AddEnergyUp(0);
    ExpectPlan(w);

    m_expected->Init(nullptr);
    CVillager& x = Member(2, eGender_Female, 3);
    // Draw 3 picks another place, where the pose lasts 2 + 3 = 5.
    Run(x, {3, 1, 2, 3}, Behavior::Chillaxing);
    Expect().AddWalkTo(1659, 922, 140, 0);
    Expect().AddAnimByName(5, "StandStillNW", false, 0.02f);
    Expect().AddEnergyUp(0);
    ExpectPlan(x);
}

TEST_F(BabyIdleTest, StompingAntsAndPacing) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 3);
    std::vector<int> draws;
    for (int round = 0; round < 6; ++round) {
        // Both points of a round start from the corner (1081, 1289): in round 0 the draws 0, 1
        // give (1081, 1290) and 2, 3 give (1083, 1292). The 1 between them belongs to no point.
        draws.insert(draws.end(), {round, round + 1, 1, round + 2, round + 3});
        Expect().AddWalkTo(1081 + round, 1290 + round, 350, 0);
        Expect().AddHop(25);
        Expect().AddHop(25);
        Expect().AddTwirlCCW(2);
        Expect().AddHop(25);
        Expect().AddWalkTo(1083 + round, 1292 + round, 350, 0);
        Expect().AddHop(25);
        Expect().AddJoyTwirl(2);
    }
    Run(v, draws, Behavior::StompAnts);
    EXPECT_STREQ(v.ActivityText, "Stomping ants");
    ExpectPlan(v);

    m_expected->Init(nullptr);
    CVillager& w = Member(1, eGender_Male, 3);
    std::strcpy(w.ActivityText, "Before");
    // The walks alternate between the corners (380, 480) and (450, 480) and take two draws each:
    // 0, 1 give (380, 481) and 2, 3 give (452, 483). The caption is left alone.
    Run(w, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, Behavior::WalkBackAndForth);
    EXPECT_STREQ(w.ActivityText, "Before");
    Expect().AddWalkTo(380, 481, 200, 0);
    Expect().AddWalkTo(452, 483, 200, 0);
    Expect().AddWalkTo(384, 485, 200, 0);
    Expect().AddWalkTo(456, 487, 200, 0);
    Expect().AddWalkTo(388, 489, 200, 0);
    ExpectPlan(w);
}
