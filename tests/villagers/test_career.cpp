// Careers: the job table, pay, progress and promotions.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Random.h"
#include "villagers/CCareer.h"
#include "villagers/VillagerFixture.h"
#include "TipQueue.h"

class CareerTest : public VillagerTest {
protected:
    void SetUp() override {
        VillagerTest::SetUp();
        std::snprintf(v.Identity.Name, sizeof v.Identity.Name, "%s", "Opus");
        v.Identity.Gender = 0;
        Job(3, 0, 0);  // a food career
    }
    // Salary is a stored value, so it has to be refreshed after the career and level are set;
    // otherwise it would still belong to the previous job.
    void Job(int id, int level, int progress) {
        v.Career.CareerId = id;
        v.Career.Level = level;
        v.Career.Progress = progress;
        v.Career.UpdateSalary();
    }
    static int Notifications(uint32_t kind) {
        int n = 0;
        for (const CNotification& note : theGameState::GetInstance()->Notifications) n += note.Kind == kind;
        return n;
    }
};

TEST_F(CareerTest, SalaryTableRowsFollowTheirPayScales) {
    // Careers can share a pay scale, as 0 does with 130 and 2 with 131, and a scale need not rise
    // at each level: career 50 drops from 35 to 20 at level 1. Code that uses the table must not
    // assume sorted rows.
    struct Row {
        int career;
        std::vector<int> pay;
    };
    // clang-format off
    const Row rows[] = {
        {0, {30, 35, 43, 48, 56, 65, 78, 100}},  {1, {20, 25, 30, 38, 48, 60, 75, 95}},
        {2, {5, 10, 18, 36, 58, 90, 150, 230}},  {3, {22, 25, 32, 38, 48, 60, 75, 95}},
        {4, {14, 18, 22, 30, 35, 42, 80, 110}},  {5, {15, 18, 22, 27, 33, 40, 50, 70}},
        {10, {35, 45, 58, 68, 80, 94, 115, 140}}, {40, {15, 20, 25, 32, 40, 55, 70, 90}},
        {44, {20, 25, 30, 38, 48, 60, 75, 130}}, {47, {12, 18, 22, 27, 53, 80, 150, 170}},
        {50, {35, 20, 28, 55, 40, 32, 170, 80}}, {51, {15, 18, 22, 27, 33, 40, 120, 170}},
        {56, {12, 15, 19, 24, 29, 55, 75, 130}}, {60, {18, 22, 25, 32, 40, 55, 70, 80}},
        {90, {25, 20, 28, 55, 40, 32, 170, 80}}, {131, {5, 10, 18, 36, 58, 90, 150, 230}},
        {130, {30, 35, 43, 48, 56, 65, 78, 100}}, {127, {20, 25, 30, 38, 48, 60, 75, 95}},
    };
    // clang-format on
    for (const Row& r : rows)
        for (int level = 0; level < 8; ++level)
            EXPECT_EQ(CareerSalaryTable[r.career][level], r.pay[size_t(level)]) << r.career << " " << level;
}

TEST_F(CareerTest, RecordOperations) {
    CCareer c;
    platform::RandScript({131});
    c.Randomize();
    EXPECT_EQ(c.CareerId, 131);
    EXPECT_EQ(c.Level, 0);
    EXPECT_EQ(c.Progress, 10);
    EXPECT_EQ(c.Salary, 5);
    platform::RandScript({50});
    c.Reroll();
    EXPECT_EQ(c.CareerId, 50);
    EXPECT_EQ(c.Salary, 35);
    c.Level = 6;
    c.UpdateSalary();
    EXPECT_EQ(c.Salary, 170);
    CCareer d;
    d.CopyFrom(c);
    EXPECT_EQ(d.CareerId, 50);
    EXPECT_EQ(d.Salary, 170);
    c.Clear();
    EXPECT_EQ(c.CareerId, -1);
    EXPECT_EQ(c.Level, -1);
    EXPECT_EQ(c.Progress, 0);
    EXPECT_EQ(c.Salary, 0);
    c.UpdateSalary();  // nothing to look up
    EXPECT_EQ(c.Salary, 0);
}

TEST_F(CareerTest, CategoriesAndNames) {
    struct Row {
        int id, category;
    };
    // The ids sit on both sides of each border: 0 to 37, 38 to 94 and 95 to 131 are the
    // categories, and the ids just outside them give 0.
    const Row rows[] = {{-1, 0}, {0, 1}, {37, 1}, {38, 2}, {94, 2}, {95, 3}, {131, 3}, {132, 0}};
    for (const Row& r : rows) {
        CCareer c;
        c.CareerId = r.id;
        EXPECT_EQ(c.Category(), r.category) << r.id;
    }
    EXPECT_STREQ(CareerName(0), "Pastry Designer");
    // An id past the end falls back to the first name, while a record without a career gives an
    // empty one.
    EXPECT_STREQ(CareerName(132), "Pastry Designer");
    EXPECT_STREQ(CareerName(131), "Pen Designer");
    EXPECT_STREQ(CareerName(50), "Day Trader");
    CCareer c;
    EXPECT_STREQ(c.Name(), "");
    c.CareerId = 90;
    c.Level = 0;
    EXPECT_STREQ(c.Name(), "Online Poker Pro");
    EXPECT_STREQ(c.LevelName(), "Beginner");
    c.Level = 7;
    EXPECT_STREQ(c.LevelName(), "Master");
    c.Level = 8 + 3;  // the low three bits
    EXPECT_STREQ(c.LevelName(), "Licensed");
}

TEST_F(CareerTest, ProgressPerWorkCycleFallsWithTheLevel) {
    struct Row {
        int level, upgrades, gain;
    };
    // The gains with one or two upgrades fit a fifth of the base more for each: 140 becomes 168
    // with one, 30 becomes 42 with two.
    const Row rows[] = {{0, 0, 140}, {1, 0, 30}, {2, 0, 12}, {3, 0, 5}, {6, 0, 2},
                        {0, 1, 168}, {3, 1, 6},  {1, 2, 42}, {5, 3, 5}};
    for (const Row& r : rows) {
        // Owned is static, so upgrades from the previous row would otherwise still count.
        for (uint8_t& owned : CInventory::Owned) owned = 0;
        for (int u = 0; u < r.upgrades; ++u) Own(246 + u);  // kitchen upgrades
        Job(3, r.level, 100);
        v.Career.Work(v, false, false);
        EXPECT_EQ(v.Career.Progress, 100 + r.gain) << r.level << " " << r.upgrades;
        EXPECT_EQ(v.Career.Level, r.level);
    }
    // The office counts its own room's upgrades.
    for (uint8_t& owned : CInventory::Owned) owned = 0;
    // A kitchen upgrade does nothing for career 40, which gains the plain 140; owning 235 as well
    // raises the next cycle to 168.
    Own(246);
    Job(40, 0, 0);
    v.Career.Work(v, false, false);
    EXPECT_EQ(v.Career.Progress, 140);
    Own(235);
    v.Career.Work(v, false, false);
    EXPECT_EQ(v.Career.Progress, 140 + 168);
}

TEST_F(CareerTest, EveryCycleShowsTheNoticeAndPaysASixthOfTheSalaryShare) {
    Job(131, 0, 0);  // salary 5
    CBankAccount::SetBalance(0.0);
    v.Career.Work(v, true, false);
    // Salary 5 * 6 * 0.01 = 0.3. The second argument of Work decides whether money is paid; the
    // notice appears either way, and is cleared in between so that the second call has to set it
    // anew.
    EXPECT_NEAR(CBankAccount::GetBalance(), 0.3, 1e-6);
    EXPECT_EQ(CNoticeLine::StringId, eString_EarnedSomeMoney);
    EXPECT_STREQ(CNoticeLine::Text, "Opus earned some money!");
    CNoticeLine::Clear();
    v.Career.Work(v, false, false);
    EXPECT_NEAR(CBankAccount::GetBalance(), 0.3, 1e-6);
    EXPECT_EQ(CNoticeLine::StringId, eString_EarnedSomeMoney);
}

TEST_F(CareerTest, ProgressOfThreeThousandPromotes) {
    // Level 2 gains 12, so 2990 reaches 3002. The promotion sets progress back to 0 and drops the
    // 2 left over; 2987 below stops one short.
    Job(3, 2, 2990);
    v.Career.Work(v, false, false);
    EXPECT_EQ(v.Career.Level, 3);
    EXPECT_EQ(v.Career.Progress, 0);
    EXPECT_EQ(v.Career.Salary, 38);
    EXPECT_EQ(GoalProgress(49), 1);
    EXPECT_EQ(Notifications(eLifeEvent_Promotion), 1);
    const CNotification& note = gs->Notifications[0];
    EXPECT_EQ(note.Villager, 3);

    Job(3, 2, 2987);  // 2,999: not yet
    v.Career.Work(v, false, false);
    EXPECT_EQ(v.Career.Level, 2);
    EXPECT_EQ(v.Career.Progress, 2999);
}

TEST_F(CareerTest, TheGamblersPayMayFallWithAPromotion) {
    Job(50, 0, 0);
    EXPECT_EQ(v.Career.Salary, 35);
    // The third argument forces the promotion, as the 140 points of one cycle would not be enough.
    v.Career.Work(v, false, true);
    EXPECT_EQ(v.Career.Level, 1);
    EXPECT_EQ(v.Career.Salary, 20);
}

TEST_F(CareerTest, ForcedPromotionAtLevelSixMakesAMasterWithTheCategoryGoal) {
    struct Row {
        int career, goal;
    };
    // One career from each category. The goal numbers do not follow the category order: category 1
    // completes 51 and category 2 completes 50.
    const Row rows[] = {{3, 51}, {40, 50}, {100, 52}};
    for (const Row& r : rows) {
        // Without the reset the goals completed by the previous row would still be counted.
        CGoalTracker::Reset();
        Job(r.career, 6, 0);
        v.Career.Work(v, false, true);
        EXPECT_EQ(v.Career.Level, 7) << r.career;
        EXPECT_GE(v.Career.Progress, 3000);
        EXPECT_EQ(v.Career.Salary, CareerSalaryTable[r.career][7]);
        EXPECT_EQ(GoalProgress(49), 1);
        for (int g : {50, 51, 52}) EXPECT_EQ(GoalProgress(g), g == r.goal ? 1 : 0) << r.career << " " << g;
    }
}

TEST_F(CareerTest, AMasterStaysAMaster) {
    Job(3, 7, 3000);
    CBankAccount::SetBalance(0.0);
    // Pay still arrives, 95 * 6 * 0.01 = 5.70, but the forced promotion has no level to go to, so
    // there is no goal and no notification.
    v.Career.Work(v, true, true);
    EXPECT_EQ(v.Career.Level, 7);
    EXPECT_EQ(v.Career.Progress, 3000);
    EXPECT_NEAR(CBankAccount::GetBalance(), 95 * 6 * 0.01, 1e-4);
    EXPECT_EQ(CNoticeLine::StringId, eString_EarnedSomeMoney);
    EXPECT_EQ(GoalProgress(49), 0);
    EXPECT_EQ(Notifications(eLifeEvent_Promotion), 0);
    v.Career.Progress = 3006;  // a promotion may leave a little over
    v.Career.Work(v, false, false);
    EXPECT_EQ(v.Career.Progress, 3000);
}

TEST_F(CareerTest, WorkWithoutACareerCountsButNeverPromotes) {
    v.Career.Clear();
    v.Career.Work(v, true, false);
    EXPECT_EQ(v.Career.Progress, 24);
    EXPECT_EQ(v.Career.Level, -1);
    EXPECT_EQ(CNoticeLine::StringId, eString_EarnedSomeMoney);
    v.Career.Progress = 2990;
    // Without a career progress is held at 3000, where 2990 + 24 would give 3014, and even a
    // forced promotion changes neither level nor salary.
    v.Career.Work(v, false, true);
    EXPECT_EQ(v.Career.Progress, 3000);
    EXPECT_EQ(v.Career.Level, -1);
    EXPECT_EQ(v.Career.Salary, 0);
    EXPECT_EQ(GoalProgress(49), 0);
    EXPECT_EQ(Notifications(eLifeEvent_Promotion), 0);
}

TEST_F(CareerTest, WorkFocusIsLikelierHigherUpAndSureBeforeTheWorkTip) {
    g_TipManager.Reset();
    // Marking the work tip as shown turns off the sure result, so the roll decides.
    g_TipManager.MarkShown(2136);
    struct Row {
        int level, roll;
        bool focused;
    };
    // The roll has to be below 90 + 10 * level: 90 at level 0, 120 at level 3, 160 at level 7 and
    // 80 at level -1. The rolls chosen sit right at these limits.
    const Row rows[] = {{0, 89, true},  {0, 90, false}, {3, 119, true}, {3, 120, false},
                        {7, 159, true}, {-1, 79, true}, {-1, 80, false}};
    for (const Row& r : rows) {
        v.Career.Level = r.level;
        platform::RandScript({r.roll});
        EXPECT_EQ(RollWorkFocus(v), r.focused) << r.level << " " << r.roll;
        EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    }
    g_TipManager.Reset();  // a new family has seen no tip
    v.Career.Level = 0;
    // 159 would fail at level 0, so the success comes from the unseen tip; the roll is consumed
    // all the same.
    platform::RandScript({159});
    EXPECT_TRUE(RollWorkFocus(v));
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
}
