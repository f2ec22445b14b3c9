// Career work in the kitchen: a whole successful cycle draw by draw with one upgrade
// (whose routine runs twice), a failed cycle, the passes over the upgrades, and the house
// states a cycle leaves behind.
#include "MealsKitchenFixture.h"

#include <map>
#include <set>

#include "behaviors/mealskitchen/MealsKitchenScripts.h"
#include "core/eStringId.h"
#include "ui/CTipManager.h"

namespace {

constexpr int kWorkTip = 2136;  // until it has been shown every cycle succeeds

}  // namespace

class MealsKitchenCareerTest : public MealsKitchenTest {
protected:
    void SetUp() override {
        MealsKitchenTest::SetUp();
        g_TipManager.Reset();
        g_TipManager.MarkShown(kWorkTip);
    }
    void TearDown() override {
        g_TipManager.Reset();
        MealsKitchenTest::TearDown();
    }

    static bool TipRequested(int tip) {
        for (int i = 0; i < CTipManager::kQueueSize; ++i)
            if (g_TipManager.GetRequest(i).Scene != -1 && g_TipManager.GetRequest(i).Tip == tip) return true;
        return false;
    }
    void Page() { Sound(eSound_PageTurn); }
    void Slow(uint32_t seconds, const char* name) { Anim(seconds, name, 0.02f); }

    // The opening every cycle shares: the recipe read with its extra hum, the counter set
    // up and the mixer run.
    void Opening() {
        ExpectSpot(3, 0);
        Expect().AddWork(2);
        Expect().AddSetProp(49);
        Page();
        Expect().AddWork(1);
        Expect().AddWalkTo(1479, 1243, 200, 0);
        Expect().AddIdle(2, 10);
        Expect().AddClearProp();
        Expect().AddHouseStateOn(17);
        Page();
        Slow(2, "StandNEHeadMove");
        Hum(true);
        Page();
        Expect().AddIdle(1, 10);
        Slow(3, "StandNEHeadMove");
        Page();
        Expect().AddIdle(2, 10);
        Hum(true);
        Slow(3, "StandStillNE");
        ExpectSpot(89, 0);
        Sound(eSound_DrawerClose);
        Expect().AddBend(1, 0);
        Expect().AddWork(2);
        Sound(eSound_Runmaging);
        Expect().AddHouseStateOn(14);
        ExpectSpot(89, 0);
        Sound(eSound_DrawerClose);
        Expect().AddBend(1, 0);
        Expect().AddWork(1);
        Sound(eSound_Dishes);
        Expect().AddHouseStateOn(15);
        Sound(eSound_Mixing);
        Expect().AddWork(3);
        Sound(eSound_Mixing);
        Expect().AddWork(1);
    }
    static std::vector<int> OpeningDraws() {
        return {0, 1, 0, 1, 0, 0, 1, 20, 1, 2,  // the recipe
                0, 1, 0, 0,                     // setting up
                0, 1, 0};                       // the mixer
    }

    // A cycle whose focus holds, on a fresh villager, the generator seeded first.
    CVillager& Succeed(uint32_t seed) {
        for (bool first = true;; first = false) {
            CVillager& v = Member(0, eGender_Male, 7);
            if (first) platform::RandSeed(seed);
            v.Plan.AddStand(kLeadSeconds);  // the walk is not started, so no cell is held
            Behavior::WorkingKitchenCareer(v);
            if (Count(v, ePlanStep_CareerWork) > 0) return v;
        }
    }
    static int WalksTo(const CVillager& v, int x, int y) {
        int n = 0;
        for (const CPlanStep& s : Steps(v))
            if (s.Opcode == ePlanStep_WalkTo && s.Arg2 == x && s.Arg3 == y) ++n;
        return n;
    }
};

TEST_F(MealsKitchenCareerTest, KitchenCareerCycleWithTheCutleryTwice) {
    SKIP_WITHOUT_HOUSE();
    OwnItem(251);
    CVillager& v = Member(0, eGender_Female, 4);
    Opening();
    // Preparation at the fridge.
    ExpectSpot(25, 0);
    Expect().AddHouseStateOn(3);
    Expect().AddWork(2);
    Sound(eSound_Wrapper);
    Expect().AddWork(2);
    Expect().AddBend(2, 0);
    Expect().AddSetProp(19);
    ExpectSpot(89, 0);
    Sound(eSound_Mixing);
    Expect().AddWork(1);
    Sound(eSound_Mixing);
    Expect().AddWork(1);
    Expect().AddIdle(1, 10);
    Expect().AddClearProp();
    // A taste at the counter.
    ExpectSpot(89, 0);
    Expect().AddWork(2);
    Sound(eSound_SnackingChips);
    Hum(true);
    Expect().AddIdle(3, 16);
    Expect().AddWork(1);
    // The skillet on the stove, with a trip to the mixer.
    ExpectSpot(24, 0);
    Cupboard();
    Expect().AddSetProp(25);
    ExpectSpot(74, 0);
    Expect().AddWork(1);
    Sound(eSound_FireWhoosh);
    Expect().AddIdle(1, 13);
    Expect().AddClearProp();
    Expect().AddHouseStateOn(46);
    Expect().AddWork(2);
    ExpectSpot(89, 0);
    Sound(eSound_Mixing);
    Expect().AddWork(2);
    ExpectSpot(74, 0);
    Expect().AddWork(1);
    Expect().AddHouseStateOff(46);
    Expect().AddSetProp(28);
    ExpectSpot(89, 0);
    Sound(eSound_Frying);
    Expect().AddWork(2);
    Expect().AddClearProp();
    // At the counter: a pose, then the mixer.
    ExpectSpot(89, 0);
    Expect().AddIdle(2, 13);
    Sound(eSound_Mixing);
    Expect().AddWork(2);
    Sound(eSound_Mixing);
    Expect().AddWork(3);
    // The cutlery, twice: vegetables with the salad, then prop 69 without it.
    struct Pass {
        int pose, prop, chop1, chop2, small, work1, work2;
        bool salad;
    };
    for (const Pass& r : {Pass{1, 76, 1, 2, 14, 1, 2, true}, Pass{2, 69, 2, 1, 15, 2, 1, false}}) {
        Expect().AddWalkTo(1347, 1165, 200, 0);
        Expect().AddIdle(r.pose, 13);
        Expect().AddWork(1);
        ExpectSpot(25, 0);
        Expect().AddHouseStateOn(3);
        Expect().AddWork(2);
        Sound(eSound_Wrapper);
        Expect().AddSetProp(r.prop);
        Expect().AddWalkTo(1347, 1165, 200, 0);
        for (int chop : {r.chop1, r.chop2}) {
            Sound(eSound_ChoppingFood);
            if (r.salad) Expect().AddEffectOnSelfDefault(34, -30, -30);
            Expect().AddWork(chop);
        }
        Expect().AddClearProp();
        Expect().AddSetProp(r.small);
        ExpectSpot(89, 0);
        Expect().AddWork(r.work1);
        Sound(eSound_Mixing);
        Expect().AddWork(r.work2);
        Expect().AddClearProp();
    }
    // Finishing at the stove, then cleaning up.
    ExpectSpot(74, 0);
    Sound(eSound_ButtonWoodtap);
    Expect().AddIdle(1, 13);
    Expect().AddHouseStateOff(43);
    Expect().AddHouseStateOff(46);
    Expect().AddSetProp(26);
    ExpectSpot(26, 0);
    Expect().AddIdle(2, 13);
    Expect().AddHouseStateOn(47);
    Expect().AddClearProp();
    ExpectSpot(89, 0);
    Expect().AddSetProp(64);
    ExpectSpot(26, 0);
    Expect().AddHouseStateOn(48);
    Expect().AddIdle(1, 13);
    Expect().AddHouseStateOn(16);
    Anim(1, "StandStillNW");
    Expect().AddClearProp();
    ExpectSpot(89, 0);
    Expect().AddWork(2);
    Expect().AddHouseStateOff(14);
    Sound(eSound_DoorOpen);
    Expect().AddBend(2, 0);
    Sound(eSound_DoorClose);
    ExpectSpot(89, 0);
    Expect().AddWork(1);
    Expect().AddHouseStateOff(15);
    Sound(eSound_DoorOpen);
    Expect().AddBend(2, 0);
    Sound(eSound_DoorClose);
    ExpectSpot(26, 0);
    Expect().AddIdle(1, 13);
    Expect().AddHouseStateOn(16);
    Expect().AddWork(3);
    Expect().AddClearProp();
    Expect().AddStopSounds();
    Expect().AddCareerWork();
    for (int i = 0; i < 3; ++i) Expect().AddHop(-1);
    Expect().AddReleaseSlots();
    Expect().AddGrimeUp(1);
    Expect().AddEnergyDown(2);
    Expect().AddHungerUp(1);

    std::vector<int> draws = OpeningDraws();
    draws.insert(draws.end(), {10,                                // the focus holds
                               0,  0,  1,  2, 69, 6, 0, 0,        // preparation at the fridge, prop 19
                               0,  30, 40, 1, 1,  1, 0,           // the taste, with chips
                               1,  0,  0,  0, 0,  0, 1, 0, 0,     // the skillet and the mixer trip
                               0,  50, 1,  1, 0,  0, 1,           // pose 13 for 2 s, the mixer
                               0,  0,  0,  2, 0,  1, 1, 0, 0, 1,  // the cutlery with vegetables 76
                               1,  0,  3,  1, 0,  2, 0, 1, 0,     // the cutlery with prop 69
                               2,  0,  0,  0, 1,                  // finishing at the stove
                               0,  0,  0,  1, 0,  0, 0, 1,        // cleaning up
                               50});                              // three hops
    Run(v, draws, Behavior::WorkingKitchenCareer);
    EXPECT_STREQ(v.ActivityText, "Working on career");
    EXPECT_TRUE(TipRequested(eTTipStandAloneWorkWait));
    ExpectPlan(v);
}

// The focus fails: the opening only, then the smoke and the head shake; no work counted.
TEST_F(MealsKitchenCareerTest, KitchenCareerFailedCycle) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 4);
    Opening();
    Expect().AddSetGameFlag(7);
    Sound(eSound_Femaleno_First + 4);
    Expect().AddEffectOnSelfDefault(19, -10, 0);
    Expect().AddPoseShakeHead(3, 0);
    Expect().AddStopSounds();
    Expect().AddReleaseSlots();
    std::vector<int> draws = OpeningDraws();
    draws.push_back(159);
    Run(v, draws, Behavior::WorkingKitchenCareer);
    ExpectPlan(v);
    EXPECT_EQ(Count(v, ePlanStep_CareerWork), 0);
}

// One upgrade owned runs twice, two or more once each, none never.
TEST_F(MealsKitchenCareerTest, KitchenCareerUpgradePasses) {
    SKIP_WITHOUT_HOUSE();
    struct Case {
        std::vector<int> owned;
        int coffee, espresso;  // walks to each machine's point: two per routine
    };
    const Case cases[] = {
        {{}, 0, 0}, {{247}, 4, 0}, {{248}, 0, 4}, {{247, 248}, 2, 2}, {{246, 247, 255}, 2, 0},
    };
    for (const Case& c : cases) {
        for (uint32_t seed : {1u, 99u, 4242u}) {
            SCOPED_TRACE(std::to_string(c.owned.size()) + " upgrades, seed " + std::to_string(seed));
            CInventory::Reset();
            for (int item : c.owned) OwnItem(item);
            CVillager& v = Succeed(seed);
            EXPECT_EQ(Count(v, ePlanStep_CareerWork), 1);
            EXPECT_EQ(WalksTo(v, 1282, 1180), c.coffee);
            EXPECT_EQ(WalksTo(v, 1315, 1162), c.espresso);
        }
    }
}

// Over many cycles with every upgrade owned: the plan holds it all, every walk ends on a
// free cell, and the house states end as they should.
TEST_F(MealsKitchenCareerTest, KitchenCareerHouseStatesAndWalks) {
    SKIP_WITHOUT_HOUSE();
    for (int item = 246; item <= 255; ++item) OwnItem(item);
    std::set<std::pair<int, int>> fixed;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        CVillager& v = Succeed(seed);
        const std::vector<CPlanStep> steps = Steps(v);
        // Nothing dropped: the plan still ends with the need changes.
        ASSERT_LT(steps.size(), size_t(CPlan::kMaxSteps) - 1);
        EXPECT_EQ(steps.back().Opcode, ePlanStep_HungerUp);
        std::map<int, bool> on;
        for (const CPlanStep& s : steps) {
            if (s.Opcode == ePlanStep_HouseStateOn) on[s.Target] = true;
            if (s.Opcode == ePlanStep_HouseStateOff) {
                EXPECT_TRUE(s.Target != 16 && s.Target != 17 && s.Target != 47 && s.Target != 48) << s.Target;
                on[s.Target] = false;
            }
            if (s.Opcode == ePlanStep_WalkTo) {
                EXPECT_FALSE(g_CollisionMap.IsBlocked(s.Arg2, s.Arg3)) << s.Arg2 << ", " << s.Arg3;
                EXPECT_FALSE(s.Arg2 == 0 && s.Arg3 == 0);
            }
        }
        for (int state : {14, 15, 43, 46}) EXPECT_FALSE(on[state]) << "state " << state;
        for (int state : {16, 17, 48}) EXPECT_TRUE(on[state]) << "state " << state;
    }
}

// The career behaviour is the work cycle itself, whatever the play-kitchen spots hold.
TEST_F(MealsKitchenCareerTest, KitchenCareerRunsTheWorkCycle) {
    SKIP_WITHOUT_HOUSE();
    for (bool taken : {false, true}) {
        ReleaseAllActivitySlots();
        if (taken)
            for (int s = 9; s <= 13; ++s) Slot(s) = 3;
        CVillager& v = Member(0, eGender_Male, 7);
        platform::RandSeed(8);
        v.Plan.AddStand(kLeadSeconds);
        Behavior::KitchenCareer(v);
        ASSERT_EQ(Count(v, ePlanStep_CareerWork), 1) << "seed 8 holds its focus";
        const std::vector<CPlanStep> got = Steps(v);
        const std::string caption = v.ActivityText;
        CVillager& w = Succeed(8);
        const std::vector<CPlanStep> want = Steps(w);
        for (size_t i = 0; i < got.size() && i < want.size(); ++i)
            ASSERT_TRUE(Same(got[i], want[i])) << "step " << i << "\n" << Describe(got[i]) << "\n" << Describe(want[i]);
        ASSERT_EQ(got.size(), want.size());
        EXPECT_EQ(caption, "Working on career");
    }
}
