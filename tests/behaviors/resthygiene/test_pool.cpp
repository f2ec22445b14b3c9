// The pool: the calm swim and the four kinds of splashing, draw by draw, at a pool placed
// in the yard of the generated house; without a pool neither starts.
#include <cstring>

#include "RestHygieneFixture.h"
#include "core/eSound.h"

namespace {

// Builds the expected plan and the list of random draws together: helpers that need a number
// record it through Draw while they queue the step that uses it. A test therefore has to call the
// helpers in the order in which the script draws, and then hands m_draws to Run.
class PoolTest : public RestHygieneTest {
protected:
    // The pool is placed only when the house was loaded; otherwise m_pool keeps -1 and the test
    // body skips.
    void SetUp() override {
        RestHygieneTest::SetUp();
        if (m_loaded) m_pool = PlacePool();
    }

    // Each draw the script is to make, in order; the value is returned for the expected plan.
    int Draw(int value) {
        m_draws.push_back(value);
        return value;
    }

    // What the helpers of the expected plan queue, drawing as the script does.
    void Drip() { Expect().AddEffectOnSelfDefault(38, 10, 10); }
    // The two draws stand in statements of their own because C++ does not fix the order in which
    // the arguments of a call are evaluated, and x has to be drawn before y.
    void Foam(int dx, int dy) {
        Draw(dx);
        Draw(dy);
        Expect().AddEffectOnSelfDefault(11, dx, dy);
    }
    void Splash(int times = 1) {
        for (int i = 0; i < times; ++i) Expect().AddSound(eSound_Splash1, 1.0f, 2);
    }
    // The last argument is negative and starts at 30: a draw of 3 gives -33.
    void Jump(int height, int drop) { Expect().AddJump(8, height, 2, -(30 + Draw(drop))); }
    void Hops(int height) {
        for (int i = 0; i < 4; ++i) Expect().AddHop(height);
    }
    void ShortSwim(int d) { Expect().AddSwim(2 + Draw(d), false); }
    // The first draw picks the kind, 0 for long and 1 for short, and the second the length. A long
    // swim lasts 3 plus the draw and carries the flag; a short one lasts 2 plus the draw and drops
    // the flag.
    void MixedSwim(bool longSwim, int d, bool flag) {
        Draw(longSwim ? 0 : 1);
        if (longSwim)
            Expect().AddSwim(3 + Draw(d), flag);
        else
            ShortSwim(d);
    }
    void Giggle() { Expect().AddSound(eSound_ChildrenGiggle1, 1.0f, 2); }
    void SwingArm(int d) { Expect().AddAnimByName(2 + Draw(d), "SwingArm", false, 0.02f); }
    // One jump with its return. It spends four draws in the order drop, foam x, foam y, swim, and
    // walks back to the starting spot so that the next jump leaves from the same edge.
    void RepeatedJump(const CObjectSpot& spot, int drop, int dx, int dy, int swim) {
        Hops(15);
        Expect().AddSound(eSound_Ohkid_First, 1.0f, 2);
        Jump(15, drop);
        Splash();
        Drip();
        Foam(dx, dy);
        ShortSwim(swim);
        Expect().AddWalkTo(spot.X, spot.Y, 200, 0);
    }

    // The start of a splashing play: n = 5 + repeat, the flag, the random pool and its
    // point, the walk and the wait, the variant.
    CObjectSpot StartSplashing(CVillager& v, int repeat, bool flag, int variant) {
        Draw(repeat);
        // The flag is set for draws below 20, so 19 and 20 are the values on either side of the
        // limit.
        Draw(flag ? 19 : 20);
        // SpotFor uses up the two numbers given to it, the pool and the point. They are recorded
        // again below because the script makes the same two draws for itself. The calm swim passes
        // true here and needs only the point.
        const CObjectSpot spot = SpotFor(7, v, false, {0, 7});
        Draw(0);
        Draw(7);
        Expect().AddWalkTo(spot.X, spot.Y, 200, 0);
        Expect().AddIdle(1 + Draw(1), 16);
        Draw(variant);
        return spot;
    }
    // Closing steps common to the four variants. None of them takes a draw, and no step stops the
    // sounds.
    void EndSplashing(const CObjectSpot& spot) {
        Expect().AddWalkTo(spot.X, spot.Y, 200, 0);
        Drip();
        Expect().AddAnimByName(2, "Itchy", false, 0.0f);
        Expect().AddGrimeUp(8);
        Expect().AddEnergyDown(4);
        Expect().AddMoodUp(10);
    }

    // Stays -1 when no pool was placed.
    int m_pool = -1;
    std::vector<int> m_draws;
};

}  // namespace

TEST_F(PoolTest, SwimmingInThePoolLapByLap) {
    SKIP_WITHOUT_HOUSE();
    ASSERT_GE(m_pool, 0);
    CVillager& v = Member(0, eGender_Female, 3, 1460, 1760);
    Draw(5);  // the swim flag: 5 < 20
    // Found from the villager's position, so a single draw for the point is enough, unlike in
    // splashing.
    const CObjectSpot spot = SpotFor(7, v, true, {12});
    Draw(12);
    Expect().AddWalkTo(spot.X, spot.Y, 200, 0);
    Expect().AddIdle(1 + Draw(0), 16);
    Hops(15);
    Splash();
    Jump(15, 3);
    // 4 + 2 = 6 laps. Even laps are long swims of 3 + 0 seconds with the flag, odd laps short ones
    // of 2 + 1 without it, so the lengths agree and only the kind and the flag differ.
    const int laps = 4 + Draw(2);
    for (int lap = 0; lap < laps; ++lap) {
        Splash();
        Drip();
        Foam(lap, 19 - lap);
        MixedSwim(lap % 2 == 0, lap % 2, true);
    }
    Expect().AddWalkTo(spot.X, spot.Y, 200, 0);
    Drip();
    Expect().AddAnimByName(2, "Itchy", false, 0.0f);
    Expect().AddStopSounds();
    Expect().AddGrimeUp(5);
    Expect().AddEnergyDown(2);
    Expect().AddMoodUp(3);

    Run(v, m_draws, Behavior::SwimmingPool);
    EXPECT_STREQ(v.ActivityText, "Swimming in the pool");
    ExpectPlan(v);
}

TEST_F(PoolTest, OneLongSplash) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Male, 3, 1460, 1760);
    // The repeat draw is made for each variant, but this one has a fixed course and its plan does
    // not depend on it.
    const CObjectSpot spot = StartSplashing(v, 2, false, 0);
    Hops(15);
    Jump(15, 0);
    Splash();
    // The long swim lasts 3 + 2 = 5 seconds, without the flag because the opening drew 20.
    MixedSwim(true, 2, false);
    Giggle();
    Drip();
    Foam(1, 2);
    Splash();
    ShortSwim(1);
    Giggle();
    Drip();
    Foam(3, 4);
    Splash(2);
    MixedSwim(false, 0, false);
    Splash(3);
    Drip();
    Foam(5, 6);
    Giggle();
    SwingArm(3);
    Splash(3);
    Drip();
    Foam(7, 8);
    SwingArm(0);
    Splash(2);
    Giggle();
    Drip();
    Foam(9, 10);
    SwingArm(1);
    EndSplashing(spot);

    Run(v, m_draws, Behavior::SplashingPool);
    EXPECT_STREQ(v.ActivityText, "Splashing in the pool");
    ExpectPlan(v);
    // Looks for the opcode on its own, so a stop added to both the script and the expected plan
    // would still be noticed.
    const auto steps = Steps(v);
    for (const CPlanStep& s : steps) EXPECT_NE(s.Opcode, ePlanStep_StopSounds) << "splashing ends without one";
}

TEST_F(PoolTest, RepeatedJumpsEachComeBackToTheSameEdge) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 3, 1460, 1760);
    const CObjectSpot spot = StartSplashing(v, 4, true, 1);  // nine times
    // The values change from jump to jump, so a draw taken out of order shows up: the drops run
    // through -30 to -33 and the swims alternate between 2 and 3 seconds.
    for (int i = 0; i < 9; ++i) RepeatedJump(spot, i % 4, i, 2 * i, i % 2);
    EndSplashing(spot);

    Run(v, m_draws, Behavior::SplashingPool);
    ExpectPlan(v);
    const auto steps = Steps(v);
    // Counts the steps apart from the comparison. The spot is walked to once at the start, once
    // after each of the nine jumps and once at the end, 11 times in all.
    int jumps = 0, walksBack = 0;
    for (const CPlanStep& s : steps) {
        jumps += s.Opcode == ePlanStep_Jump;
        walksBack += s.Opcode == ePlanStep_WalkTo && s.Arg2 == spot.X && s.Arg3 == spot.Y;
    }
    EXPECT_EQ(jumps, 9);
    EXPECT_EQ(walksBack, 1 + 9 + 1);
}

TEST_F(PoolTest, ShowOffJumpsWithAFlourishEach) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 3, 1460, 1760);
    const CObjectSpot spot = StartSplashing(v, 2, false, 2);  // seven times, one of each flourish
    for (int flourish = 0; flourish < 7; ++flourish) {
        // The flourish is drawn before the numbers of its jump. The draws 0 and 4 lead to the same
        // animation, 5 is a plain hop, and 6 falls to the default.
        Draw(flourish);
        switch (flourish) {
            case 0:
            case 4: Expect().AddAnimByName(2, "JumpingJacks", false, 0.02f); break;
            case 1: Expect().AddAnimByName(2, "Revel", false, 0.02f); break;
            case 2: Expect().AddAnimByName(2, "ReachingSE", false, 0.02f); break;
            case 3: Expect().AddAnimByName(2, "ReachingSW", false, 0.02f); break;
            case 5: Expect().AddHop(15); break;
            default: Expect().AddAnimByName(2, "Dance", false, 0.02f); break;
        }
        RepeatedJump(spot, 1, 0, 0, 0);
    }
    EndSplashing(spot);

    Run(v, m_draws, Behavior::SplashingPool);
    ExpectPlan(v);
}

TEST_F(PoolTest, HighDiveKeepsTheSwimFlagOfTheRun) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Male, 3, 1460, 1760);
    const CObjectSpot spot = StartSplashing(v, 0, true, 3);
    Hops(20);
    Jump(25, 2);
    // 2 + 2 = 4 rounds, whose swims last 3, 4, 5 and 3 seconds. All are long ones, because a short
    // swim would drop the flag that the check at the end looks for.
    const int rounds = 2 + Draw(2);
    for (int i = 0; i < rounds; ++i) {
        Splash();
        Drip();
        Foam(i, i);
        Expect().AddSound(eSound_ChildrenGiggle6, 1.0f, 2);
        MixedSwim(true, i % 3, true);
    }
    EndSplashing(spot);

    Run(v, m_draws, Behavior::SplashingPool);
    ExpectPlan(v);
    for (const CPlanStep& s : Steps(v)) {
        if (s.Opcode == ePlanStep_Swim) {
            EXPECT_EQ(s.Arg1, 1);
        }
    }
}

// A pool script started with no pool in the house would walk to the corner of the world
// and swim on dry land: it gives up instead, caption and plan as they were.
TEST_F(RestHygieneTest, PoolScriptsWithoutAPoolStartNothing) {
    SKIP_WITHOUT_HOUSE();
    // Uses the plain fixture, whose set-up places no pool. The calm swim draws its flag before it
    // looks for one, and splashing draws its repeat and its flag, hence one number and two.
    for (auto script : {Behavior::SwimmingPool, Behavior::SplashingPool}) {
        CVillager& v = Member(0, eGender_Female, 3);
        std::strcpy(v.ActivityText, "Before");
        Run(v, script == Behavior::SwimmingPool ? std::vector<int>{0} : std::vector<int>{0, 0}, script);
        EXPECT_STREQ(v.ActivityText, "Before");
        ASSERT_EQ(Steps(v).size(), 1u);
        EXPECT_EQ(v.Plan.Steps[0].Arg9, 0) << "not started";
    }
}
