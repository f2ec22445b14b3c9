// The bank statement: its rows for the working parents, the seven-day projection with its
// cap, the bar graph's scale, and the keys that close it.
#include <gtest/gtest.h>

#include "ui/store/StoreFixture.h"

namespace {

// The tests set the balance and household first, then build a CBankingDlg and compare its rows,
// note, projections and bar heights with figures worked out here. The first day's projection adds
// the daily interest and the parents' incomes to the balance, later days compound on the day
// before, and bars are scaled to the largest day. The dialog is therefore constructed last in each
// setup. Only the last test runs it modally, the others read it straight after construction.
class BankStatementTest : public StoreSceneTest {
protected:
    static std::vector<std::string> Captions(const CBankingDlg& d) {
        std::vector<std::string> out;
        for (const auto& r : d.GetRows()) out.push_back(r.Caption);
        return out;
    }
    // Falls back to a static row because the result is a reference. Its empty value and Y of -1
    // make a missing caption fail the caller's comparison instead of ending in a bad access.
    static const CBankingDlg::Row& RowNamed(const CBankingDlg& d, const std::string& prefix) {
        for (const auto& r : d.GetRows())
            if (r.Caption.compare(0, prefix.size(), prefix) == 0) return r;
        static CBankingDlg::Row none{"", "", -1};
        return none;
    }
};

TEST_F(BankStatementTest, WithoutWorkingParentsTheBalanceGrowsByInterestAlone) {
    CBankAccount::SetBalance(1000);
    CBankingDlg d;
    const std::vector<std::string> expected = {"Current Balance:  ", "Current Daily Interest Rate: %",
                                               "Current daily interest income:  ", "Tomorrow's Projected Balance:  "};
    EXPECT_EQ(Captions(d), expected);
    ASSERT_EQ(d.GetRows().size(), 4u);
    EXPECT_EQ(d.GetRows()[0].Value, "1000");
    EXPECT_EQ(d.GetRows()[0].Y, 56);
    EXPECT_EQ(d.GetRows()[1].Value, "10");
    EXPECT_EQ(d.GetRows()[1].Y, 84);
    EXPECT_EQ(d.GetNoteY(), 148);
    EXPECT_EQ(d.GetRows()[2].Y, 182);
    EXPECT_EQ(d.GetRows()[2].Value, "100");
    EXPECT_EQ(d.GetRows()[3].Y, 210);
    EXPECT_STREQ(d.GetNote(), "Projections are based on zero spending during the week.");

    const double interest = double(CBankAccount::GetDailyInterest());
    // The first day takes the account's own daily interest: about 100 on 1000, of which 97 counts,
    // giving the 1097 shown in the last row.
    double p = interest * double(0.97f) + 1000.0;
    EXPECT_DOUBLE_EQ(d.GetProjection(0), p);
    // From the second day on the rate is 0.101, so a day multiplies the balance by about 1.098:
    // 1097 becomes roughly 1204. The constants stay floats widened to double, because
    // EXPECT_DOUBLE_EQ would notice the different rounding of a plain 0.97.
    const float r = 0.1f + 0.001f;
    for (int k = 1; k < 7; ++k) {
        p = double(r) * p * double(0.97f) + p;
        EXPECT_DOUBLE_EQ(d.GetProjection(k), p) << k;
    }
    EXPECT_EQ(d.GetRows()[3].Value, "1097");
    // The tallest bar is the last, at 140 / 1.2 of the box.
    EXPECT_EQ(d.BarHeight(6), 116);
    EXPECT_LT(d.BarHeight(0), d.BarHeight(6));
    EXPECT_EQ(d.GetGraphPosition().y, d.GetRect().top + 210 + 36);
}

TEST_F(BankStatementTest, TheWorkingParentsIncomesComeMotherFirst) {
    struct Case {
        bool mother, father;
        std::vector<int> slots;  // in the order of their rows
        int noteY;
    };
    // Incomes start 34 below the note, 28 apart. A second parent moves the note up by one row,
    // from 148 to 120, so the last income row stays at 182.
    const Case cases[] = {
        {false, true, {1}, 148},
        {true, false, {0}, 148},
        {true, true, {0, 1}, 120},
    };
    for (const Case& c : cases) {
        g_VillagerManager.ResetAll();
        if (c.mother) Person(0, eGender_Female, 400);
        if (c.father) Person(1, eGender_Male, 400);
        CBankAccount::SetBalance(0);
        CBankingDlg d;
        EXPECT_EQ(d.GetNoteY(), c.noteY);
        ASSERT_EQ(d.GetRows().size(), 4 + c.slots.size());
        double income = 0;
        for (size_t i = 0; i < c.slots.size(); ++i) {
            // Rows 0 and 1 are the balance and the rate, so incomes begin at index 2.
            const CBankingDlg::Row& row = d.GetRows()[2 + i];
            EXPECT_EQ(row.Caption, "Approx. daily income from P" + std::to_string(c.slots[i]) + ":  ");
            EXPECT_EQ(row.Y, c.noteY + 34 + 28 * int(i));
            const int salary = Slot(c.slots[i]).Career.Salary * 6;
            EXPECT_EQ(row.Value, std::to_string(salary));
            income += salary;
        }
        // Even at a zero balance the daily interest comes to 0.005, so 0.00485 is added to the
        // incomes.
        EXPECT_NEAR(d.GetProjection(0), 0.005 * 0.97 + income, 1e-6);
    }
}

TEST_F(BankStatementTest, ABalanceNearTheCapIsCappedAndSaysSo) {
    CBankAccount::SetBalance(3.9e9);
    CBankingDlg d;
    // One day at 10% would add about 378 million to 3.9 billion, so the cap is already reached on
    // the first day.
    EXPECT_DOUBLE_EQ(d.GetProjection(6), 4e9);
    for (int k = 0; k < 7; ++k) {
        EXPECT_LE(d.GetProjection(k), 4e9);
        EXPECT_GE(d.BarHeight(k), 0);
        EXPECT_LE(d.BarHeight(k), 116);
    }
    EXPECT_EQ(d.BarHeight(6), 116);
    EXPECT_STREQ(d.GetNote(), "Maximum balance is 4000000000! How about a spending spree?");
    d.Draw();
}

TEST_F(BankStatementTest, AnEmptyAccountStillScalesItsTinyProjection) {
    CBankAccount::SetBalance(0);
    CBankingDlg d;
    EXPECT_EQ(d.GetRows()[0].Value, "0");
    EXPECT_EQ(RowNamed(d, "Current daily interest").Value, "0");
    EXPECT_GT(d.GetProjection(0), 0.0);
    EXPECT_EQ(d.BarHeight(6), 116);
}

TEST_F(BankStatementTest, AProjectionOfNothingDrawsEmptyBars) {
    // A damaged record: a negative salary keeps every projected day at or below nothing.
    CVillager& father = Person(1, eGender_Male, 400);
    // Six times the salary is -6000 a day, far more than the tiny interest can offset, so the
    // graph has no positive maximum to scale by.
    father.Career.Salary = -1000;
    CBankAccount::SetBalance(0);
    CBankingDlg d;
    EXPECT_LE(d.GetProjection(6), 0.0);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(d.BarHeight(k), 0) << k;
    d.Draw();
}

TEST_F(BankStatementTest, EnterAndEscapeCloseIt) {
    for (int key : {qevKey_Enter, qevKey_Escape}) {
        boxKey = key;
        const int before = boxFrames;
        CBankingDlg d;
        EXPECT_EQ(d.DoModal(store, false), 0);
        // More frames than before show that the modal loop really ran and was ended by the key.
        EXPECT_GT(boxFrames, before);
        EXPECT_TRUE(d.IsDone());
    }
}

}  // namespace
