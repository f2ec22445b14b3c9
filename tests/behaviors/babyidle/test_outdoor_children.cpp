// Children outdoors: the searches for a parent run their chain of places and end with a
// head shake, the 50/50 choices take the first branch at 50 and up, the secret dance
// always dances at least twice, and dust flies around rocks and dirt.
#include "BabyIdleFixture.h"
#include "core/eSound.h"

namespace {

class BabyIdleOutdoorTest : public BabyIdleTest {
protected:
    // The expected steps, written in this group's words; points at their box corner.
    void RunTo(int x, int y) { Expect().AddWalkTo(x, y, 350, 0); }
    void WalkTo(int x, int y) { Expect().AddWalkTo(x, y, 200, 0); }
    void Spin() { Expect().AddTwirlCCW(1); }
    void Hops() {
        for (int i = 0; i < 3; ++i) Expect().AddHop(10);
    }
    void HopSpinHop() {
        Hops();
        Spin();
        Hops();
    }
    void Look() { Expect().AddPoseWithHead(1, 14, 7); }
    // The close of a fruitless search. It costs two draws, a Look() costs one, and hops and spins
    // cost none.
    void NoOne() {
        Expect().AddIdle(3, 2);
        Expect().AddPoseShakeHead(2, 2);
    }
    // Draws of a script whose every point is its box corner: the chosen values, then zeros.
    static std::vector<int> Draws(std::vector<int> lead, size_t zeros) {
        // The callers count two zeros per place, one per look and two for the end, so a chain that
        // gains a place needs two more.
        lead.insert(lead.end(), zeros, 0);
        return lead;
    }
};

}  // namespace

TEST_F(BabyIdleOutdoorTest, LookingForMommyThroughTheWestRooms) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 3);
    v.Identity.Age = 150;
    v.SetFeetPosition(788, 1284);
    // r = 66: the west chain; eight runs, two looks, the end.
    Run(v, Draws({66}, 8 * 2 + 2 + 2), Behavior::LookForMommy);
    EXPECT_STREQ(v.ActivityText, "Looking for mommy");
    RunTo(912, 945);
    RunTo(635, 848);
    HopSpinHop();
    RunTo(338, 863);
    Spin();
    Look();
    RunTo(144, 836);
    HopSpinHop();
    RunTo(157, 981);
    RunTo(321, 1006);
    RunTo(403, 955);
    Look();
    RunTo(905, 1106);
    NoOne();
    ExpectPlan(v);
}

TEST_F(BabyIdleOutdoorTest, LookingForMommyTakesTheFirstBranchAtFiftyAndUp) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 3);
    // r = 32, then the 50/50s 50 (first) and 49 (second).
    std::vector<int> draws = {32, 0, 0, 0, 0, 50, 0, 0, 0, 0, 0, 49, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // After 32, four zeros cover two runs. 50 picks (966, 1180), and five zeros cover it, the next
    // run and the look. 49 picks (656, 1562), and nine zeros cover three runs, a look and the end.
    // A branch draw moved by one place would be read as a coordinate.
    Run(v, draws, Behavior::LookForMommy);
    RunTo(912, 945);
    RunTo(1079, 1101);
    HopSpinHop();
    RunTo(966, 1180);
    HopSpinHop();
    RunTo(1057, 1419);
    Spin();
    Look();
    RunTo(656, 1562);
    HopSpinHop();
    RunTo(911, 1562);
    Look();
    RunTo(905, 1106);
    NoOne();
    ExpectPlan(v);

    // r = 33 is the middle chain; its 50/50 at 49 takes the second box.
    m_expected->Init(nullptr);
    CVillager& w = Member(1, eGender_Male, 3);
    // Six zeros keep three runs on their corners before the 49 is drawn, which leads to (1166,
    // 507).
    Run(w, {33, 0, 0, 0, 0, 0, 0, 49, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, Behavior::LookForMommy);
    RunTo(912, 945);
    RunTo(1078, 744);
    HopSpinHop();
    RunTo(1261, 717);
    RunTo(1166, 507);
    Spin();
    Look();
    RunTo(1310, 770);
    Look();
    RunTo(905, 1106);
    NoOne();
    ExpectPlan(w);
}

TEST_F(BabyIdleOutdoorTest, LookingForDaddyAlongTheSecondChain) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Male, 3);
    // Daddy below 50; the walk; the second chain at 49; its nine places, two looks, the end.
    Run(v, Draws({49, 0, 0, 49}, 9 * 2 + 2 + 2), Behavior::LookForGrownup);
    EXPECT_STREQ(v.ActivityText, "Looking for daddy");
    WalkTo(894, 969);
    RunTo(962, 1065);
    Spin();
    RunTo(1048, 1425);
    Spin();
    RunTo(690, 1594);
    Spin();
    Look();
    WalkTo(1066, 1366);
    Spin();
    RunTo(1120, 1043);
    Spin();
    Hops();
    RunTo(1281, 894);
    Spin();
    Look();
    RunTo(1160, 504);
    Spin();
    RunTo(1483, 575);
    Spin();
    Hops();
    RunTo(1496, 893);
    NoOne();
    ExpectPlan(v);

    // Mommy at 50, and the first chain ends where the other search does.
    m_expected->Init(nullptr);
    CVillager& w = Member(1, eGender_Female, 3);
    Run(w, Draws({50, 0, 0, 50}, 13 * 2 + 3 + 2), Behavior::LookForGrownup);
    EXPECT_STREQ(w.ActivityText, "Looking for mommy");
    const auto steps = Steps(w);
    ASSERT_GE(steps.size(), 3u);
    // NoOne() adds two steps, so the last walk is third from the end. The size check above keeps
    // this unsigned index from wrapping around.
    const CPlanStep& end = steps[steps.size() - 3];
    EXPECT_EQ(end.Opcode, ePlanStep_WalkTo);
    EXPECT_EQ(end.Arg2, 905);
    EXPECT_EQ(end.Arg3, 1106);
    EXPECT_EQ(steps.back().Opcode, ePlanStep_PoseShakeHead);
}

TEST_F(BabyIdleOutdoorTest, PracticingADanceAtLeastTwice) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 3);
    // r = 70 (the east place), n = 2; the first walk; two dances.
    Run(v, {70, 0, 1, 2, 3, 4, 50, 1, 74, 3, 0, 0, 49, 0, 75}, Behavior::PracticeDance);
    EXPECT_STREQ(v.ActivityText, "Secretly practicing a dance");
    WalkTo(1899, 1339);
    WalkTo(1901, 1341);
    Expect().AddTwirlCCW(2);
    Expect().AddHop(10);
    Expect().AddHop(5);
    Expect().AddHop(10);
    Expect().AddDoTheMonkey(5);
    WalkTo(1898, 1337);
    Expect().AddTwirlCW(1);
    Expect().AddHop(10);
    Expect().AddHop(5);
    Expect().AddHop(10);
    ExpectPlan(v);
}

TEST_F(BabyIdleOutdoorTest, PuddlesByTheDraw) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 3);
    std::vector<int> draws = {75};
    for (int round = 0; round < 5; ++round) {
        // Even rounds draw 50 for the monkey, odd ones 49 for the joy twirl, and the first two add
        // a spin, so rounds 0 to 3 cover all four pairs.
        const bool monkey = round % 2 == 0;
        const bool twirl = round < 2;
        draws.insert(draws.end(), {round, round, monkey ? 50 : 49, 1, twirl ? 49 : 50});
        // The length of the spin, 2 + 2 = 4, is drawn only when there is a spin; pushing it in the
        // other rounds would shift every draw after it.
        if (twirl) draws.push_back(2);
        RunTo(676 + round, 718 + round);
        Hops();
        if (monkey)
            Expect().AddDoTheMonkey(3);
        else
            Expect().AddJoyTwirl(3);
        if (twirl) Expect().AddTwirlCCW(4);
    }
    Run(v, draws, Behavior::PlayPuddles);
    EXPECT_STREQ(v.ActivityText, "Playing in puddles");
    ExpectPlan(v);
}

TEST_F(BabyIdleOutdoorTest, DustAroundRocksAndDirt) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Male, 3);
    // Throws 1 (first spot, pointing north-east) and 2 (second spot, north-west).
    Run(v, {1, 0, 0, 1, 2, 3, 4, 1, 0, 2, 5, 5, 6, 6, 7, 7, 0, 1, 8, 8, 9, 9}, Behavior::ThrowingRocks);
    EXPECT_STREQ(v.ActivityText, "Throwing rocks");
    WalkTo(160, 602);
    Expect().AddBend(1, 0);
    Expect().AddSound(eSound_Dirt, 1.0f, 2);
    Expect().AddEffectOnSelfDefault(5, 51, 52);
    Expect().AddEffectOnSelfDefault(5, 53, 54);
    Expect().AddIdle(2, 10);
    Expect().AddBend(1, 0);
    Expect().AddSound(eSound_Dirt, 1.0f, 2);
    Expect().AddIdle(1, 10);
    WalkTo(272, 518);
    Expect().AddBend(1, 0);
    Expect().AddSound(eSound_Dirt, 1.0f, 2);
    Expect().AddEffectOnSelfDefault(5, 56, 56);
    Expect().AddEffectOnSelfDefault(5, 57, 57);
    Expect().AddIdle(1, 13);
    Expect().AddBend(1, 0);
    Expect().AddSound(eSound_Dirt, 1.0f, 2);
    Expect().AddIdle(2, 13);
    Expect().AddEffectOnSelfDefault(5, 58, 58);
    Expect().AddEffectOnSelfDefault(5, 59, 59);
    ExpectPlan(v);

    m_expected->Init(nullptr);
    CVillager& w = Member(1, eGender_Female, 3);
    std::vector<int> draws;
    for (int round = 0; round < 6; ++round) {
        draws.insert(draws.end(), {round, round});
        // Giggles, branches, or neither.
        if (round % 3 == 0) draws.push_back(19);
        // The sound takes one draw or two: 19 giggles at once, while 20 leads to a second draw,
        // where 19 tears branches and 20 stays silent.
        if (round % 3 == 1) draws.insert(draws.end(), {20, 19});
        if (round % 3 == 2) draws.insert(draws.end(), {20, 20});
        draws.insert(draws.end(), {1, 2, 3, 4});
        // For 0, 1 and 2 the extra draw of 1 sets a length, 3 + 1, 2 + 1 and 3 + 1. The fourth way
        // has fixed rolls and draws nothing more.
        const int how = round % 4;
        draws.push_back(how);
        if (how < 3) draws.push_back(1);
        draws.insert(draws.end(), {5, 6, 7, 8});
        WalkTo(1695 + round, 1293 + round);
        if (round % 3 == 0) Expect().AddSound(eSound_Giggles, 1.0f, 2);
        if (round % 3 == 1) Expect().AddSound(eSound_TearingBranches, 1.0f, 2);
        // Dust adds 5 to the x draw and 10 to the y draw, so 1, 2 give 6 and 12.
        Expect().AddEffectOnSelfDefault(5, 6, 12);
        Expect().AddEffectOnSelfDefault(5, 8, 14);
        switch (how) {
            case 0:
                Expect().AddBend(1, 0);
                Expect().AddIdle(4, 9);
                break;
            case 1: Expect().AddIdle(3, 2); break;
            case 2: Expect().AddBend(4, 0); break;
            default:
                for (int roll = 0; roll < 3; ++roll) {
                    Expect().AddIdle(1, 9);
                    Expect().AddIdle(1, 2);
                }
                break;
        }
        Expect().AddEffectOnSelfDefault(5, 10, 16);
        Expect().AddEffectOnSelfDefault(5, 12, 18);
        Expect().AddStopSounds();
    }
    Run(w, draws, Behavior::PlayInDirt);
    EXPECT_STREQ(w.ActivityText, "Playing in the dirt");
    ExpectPlan(w);
}
