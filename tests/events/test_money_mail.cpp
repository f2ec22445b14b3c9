// E-mails about money: who gets them, the amount shown, the amount moved on OK.
#include <set>

#include "events/EventsFixture.h"
#include "events/eEvent.h"

using namespace evtest;

namespace {

// Checks the e-mails that concern money or career: the conditions under which they are offered,
// the amounts they show and what OK does to the account or the reader's career. A test sets up
// people, balance and belongings, and calls Prepare to see whether the mail may come. ComputeAward
// then fixes the amount and Apply books it. Script has to be filled before the call that draws,
// since Prepare and ComputeAward both use random numbers.
const int kMoneyMail[] = {10, 11, 13, 14, 15, 16, 17, 18, 19, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43};

// Runs Prepare on the whole list and keeps the numbers that accept, for comparison with an
// expected set.
std::set<int> Candidates() {
    std::set<int> out;
    for (int i : kMoneyMail)
        if (Event(i).Prepare()) out.insert(i);
    return out;
}

// Adds the TV and marks it as standing in the house. A new object is the last in the array, hence
// Count - 1. A failed ASSERT leaves only this helper, not the calling test.
void PlaceTV() {
    ASSERT_TRUE(CHouseObjects::AddObject(499));
    CHouseObjects::Objects[CHouseObjects::Count - 1].Flags |= CHouseObject::kPlaced;
}

}  // namespace

class MoneyMailTest : public EventsTest {};

TEST_F(MoneyMailTest, EveryOneIsAnEmailWhoseDescriptionFollowsItsTitle) {
    for (int i : kMoneyMail) {
        CIslandEvent& e = Event(i);
        EXPECT_TRUE(e.IsMessage()) << i;
        EXPECT_FALSE(e.HasChoices()) << i;
        EXPECT_EQ(e.GetDescriptionText(), e.GetTitleText() + 1) << i;
    }
    // Two fixed numbers, near the start and the end of the list, pin the texts down; the check
    // above would still pass if title and description had shifted together.
    EXPECT_EQ(Event(eEvent_TheElectricBillError).GetTitleText(), 2196);
    EXPECT_EQ(Event(eEvent_TheBakeSale).GetTitleText(), 2262);
}

TEST_F(MoneyMailTest, AHouseholdWithoutAWorkingAdultGetsOnlyTheBillsAndTheContest) {
    Person(0, eGender_Male, 400, false);
    // The adult does not work, so the job-bound letters stay away. The contest, 42, wants a member
    // of the household, and the empty house below loses it too.
    EXPECT_EQ(Candidates(), (std::set<int>{10, 11, 31, 42}));
    evtest::ResetHousehold(gs);
    EXPECT_EQ(Candidates(), (std::set<int>{10, 11, 31}));  // nobody at all
}

TEST_F(MoneyMailTest, TheRichOnlyLettersNeed750CoinsAfterTheInterest) {
    const std::set<int> rich = {13, 17, 18, 37, 41};
    Person(0, eGender_Male, 400);
    CBankAccount::SetBalance(749.0);
    for (int i : rich) {
        // A high chance draw, so that the balance of 749 is what refuses the letter.
        Script({99, 99});
        EXPECT_FALSE(Event(i).Prepare()) << i;
    }
    CBankAccount::SetBalance(750.0);
    // The member pick, then the even chance of 17 and 18.
    for (int i : rich) {
        Script({0, 50});
        EXPECT_TRUE(Event(i).Prepare()) << i;
    }
    for (int i : {17, 18}) {
        // The chance passes from 50 up: 50 was accepted above and 49 is refused here, with the
        // same reader and balance.
        Script({0, 49});
        EXPECT_FALSE(Event(i).Prepare()) << i;
    }
}

TEST_F(MoneyMailTest, TheRebatesNeedAFlatScreenTVStandingInTheHouse) {
    Person(0, eGender_Male, 400);
    EXPECT_FALSE(Event(eEvent_TheRebateDeny).Prepare());
    ASSERT_TRUE(CHouseObjects::AddObject(499));  // in storage only
    EXPECT_FALSE(Event(eEvent_TheRebateAccept).Prepare());
    // Owning the set is not enough; the placed flag alone changes the answer from no to yes.
    CHouseObjects::Objects[CHouseObjects::Count - 1].Flags |= CHouseObject::kPlaced;
    EXPECT_TRUE(Event(eEvent_TheRebateDeny).Prepare());
    EXPECT_TRUE(Event(eEvent_TheRebateAccept).Prepare());
}

// Amounts from scripted draws, and the coins moved on OK.
TEST_F(MoneyMailTest, AwardsAndPayments) {
    // Many rows follow a simple sum. Event 10 with draw 7 gives 5 + 7 = 12. The rows of 13 and 14
    // fit 5 plus the draw times the level plus one: at level 7 a draw of 2 gives 5 + 2 * 8 = 21,
    // and 9 gives 77.
    struct Case {
        int event;
        int level;  // of the reader's career
        std::vector<int> draws;
        int award;
        int sign;  // +1 paid, -1 charged, 0 no money
    };
    // clang-format off
    const Case cases[] = {
        {10, 0, {7}, 12, -1},
        {11, 0, {19}, 24, 1},
        {13, 0, {2}, 7, -1},
        {13, 7, {2}, 21, -1},
        {14, 0, {0}, 5, 1},
        {14, 7, {9}, 77, 1},
        {18, 0, {74}, 114, -1},
        {30, 0, {4}, 50, 1},
        {31, 0, {0}, 5, 1},
        {31, 0, {74}, 79, 1},
        {32, 0, {2}, 45, 1},
        {34, 0, {}, 50, 1},
        {35, 0, {49}, 54, 1},
        {36, 0, {19}, 100, -1},
        {37, 0, {9}, 40, -1},
        {38, 0, {0}, 5, -1},
        {40, 0, {9}, 80, 1},
        {41, 0, {9}, 50, -1},
        {42, 0, {3}, 20, 1},
        {43, 0, {9}, 60, -1},
    };
    // clang-format on
    for (const Case& c : cases) {
        evtest::ResetHousehold(gs);
        // Above the 750 coins that some letters ask for, and enough to cover the largest charge in
        // the table, 114.
        CBankAccount::SetBalance(1000.0);
        PlaceTV();
        CVillager& v = Person(0, eGender_Male, 400);
        v.Career.Level = c.level;
        CIslandEvent& e = Event(c.event);
        // Draws for Prepare alone: the first member, then a 99 that passes the even chance. The
        // award gets its own draws below.
        Script({0, 99});
        ASSERT_TRUE(e.Prepare()) << c.event;
        Script(c.draws);
        e.ComputeAward();
        EXPECT_EQ(e.GetAward(), c.award) << c.event << " at level " << c.level;
        e.Apply();
        EXPECT_NEAR(Balance(), 1000.0 + c.sign * c.award, 0.01) << c.event;
    }
}

TEST_F(MoneyMailTest, TheBillCorrectionNeverTakesMoreThanTheAccountHolds) {
    CIslandEvent& e = Event(eEvent_TheElectricBillError);
    ASSERT_TRUE(e.Prepare());
    CBankAccount::SetBalance(12.7);
    Script({19});  // 24 coins asked
    e.ComputeAward();
    // The charge is cut to what is there, in whole coins: 24 asked, 12.7 held, 12 taken. With an
    // empty account it becomes 0 and Apply leaves the balance alone.
    EXPECT_EQ(e.GetAward(), 12);
    CBankAccount::SetBalance(0.0);
    Script({19});
    e.ComputeAward();
    EXPECT_EQ(e.GetAward(), 0);
    e.Apply();
    EXPECT_EQ(Balance(), 0.0);
}

TEST_F(MoneyMailTest, TheTaxRefundIsATenthOfTheBalanceAfterTheInterest) {
    Person(0, eGender_Male, 400);
    CBankAccount::SetBalance(1000.0);
    Advance(86400);  // a day's interest of 10 %
    CIslandEvent& e = Event(eEvent_TheTaxAuditGift);
    ASSERT_TRUE(e.Prepare());
    e.ComputeAward();
    // 1000 coins grow to 1100 over the day, and a tenth of that is 110. Leaving out the interest
    // would give 100.
    EXPECT_EQ(e.GetAward(), 110);
}

TEST_F(MoneyMailTest, TheLandscapeAwardPaysForTheWeedsNotThere) {
    Person(0, eGender_Male, 400);
    CIslandEvent& e = Event(eEvent_TheLandscapeAward);
    EXPECT_EQ(e.GetDescriptionText(), 2255);
    for (int weeds : {0, 5, 6}) {
        g_CollectableItem.WeedCount = weeds;
        const bool offered = e.Prepare();
        // Ten coins for each weed short of six: none gives 60 and five give 10. At six nothing
        // would be left to pay, and the letter is not offered.
        EXPECT_EQ(offered, weeds <= 5) << weeds;
        if (!offered) continue;
        e.ComputeAward();
        EXPECT_EQ(e.GetAward(), (6 - weeds) * 10) << weeds;
    }
}

TEST_F(MoneyMailTest, CareerLetters) {
    CVillager& v = Person(0, eGender_Male, 400);
    // Starts above zero so that the loss of all progress shows.
    v.Career.Progress = 200;
    CIslandEvent& complaint = Event(eEvent_TheInfringementComplaint);
    Script({0, 60});
    ASSERT_TRUE(complaint.Prepare());
    complaint.Apply();
    EXPECT_EQ(v.Career.Progress, 0);

    CIslandEvent& award = Event(eEvent_TheProfessionalAward);
    ASSERT_TRUE(award.Prepare());
    award.Apply();
    EXPECT_EQ(v.Career.Level, 1);
    EXPECT_EQ(Balance(), 5000.0);  // no pay

    // Twenty unpaid work cycles: at level 1 each adds 30, so 600 in all.
    v.Career.Progress = 0;
    CIslandEvent& network = Event(eEvent_TheProfessionalNetwork);
    ASSERT_TRUE(network.Prepare());
    network.Apply();
    EXPECT_EQ(v.Career.Level, 1);
    EXPECT_EQ(v.Career.Progress, 600);
    EXPECT_EQ(Balance(), 5000.0);
}

TEST_F(MoneyMailTest, TheReaderReactsAtTheComputer) {
    if (!PlansAndBehavioursWork()) GTEST_SKIP() << "plan queue and behaviour starts not in the build yet";
    CVillager& reader = Person(0, eGender_Male, 400);
    CIslandEvent& e = Event(eEvent_TheElectricBillGift);
    ASSERT_TRUE(e.Prepare());
    e.ComputeAward();
    e.Apply();  // nobody reads the mail: no reaction, the money all the same
    EXPECT_TRUE(reader.Plan.IsEmpty());
    EXPECT_GT(Balance(), 5000.0);

    // The same prepared event is applied a second time; only the reader's behaviour has changed,
    // so that is what brings on the reaction.
    reader.CurrentBehavior = eBehavior_ReadingEmail;
    // The corner, then three hops of 5 to 9 pixels.
    Script({1, 2, 0, 4, 2});
    e.Apply();
    const CPlanStep* steps = reader.Plan.Steps;
    EXPECT_EQ(steps[0].Opcode, ePlanStep_WalkTo);
    EXPECT_EQ(steps[0].Arg1, 240);
    EXPECT_EQ(steps[0].Arg2, 996);
    EXPECT_EQ(steps[0].Arg3, 1309);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(steps[i].Opcode, ePlanStep_Hop) << i;
    EXPECT_EQ(steps[1].Arg1, 5);
    EXPECT_EQ(steps[2].Arg1, 9);
    EXPECT_EQ(steps[3].Arg1, 7);
}
