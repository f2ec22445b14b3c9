// The choice against the household and the plan: activity-slot groups, behaviours
// others are doing, dependants and pregnant adults, the household rule of id 283, the
// e-mail nobody else is sending, expired steps, and the steps the catch-up applies.
#include <functional>
#include <string>
#include <vector>

#include "villagers/BehaviorFixture.h"
#include "core/CTextResources.h"
#include "villagers/CVillagerManager.h"

namespace {

// Queues three walks, as a script would.
void ThreeWalks(CVillager& v) {
    // The three targets differ only in x, so the villager's final x tells how many steps were
    // applied.
    v.Plan.AddWalkTo(700, 700, 200, 0);
    v.Plan.AddWalkTo(720, 700, 200, 0);
    v.Plan.AddWalkTo(740, 700, 200, 0);
}

// The household lives in the global manager, not in the fixture. It is emptied before and after
// each test so that no member carries over into another one.
class ThinkHouseholdTest : public BehaviorTest {
protected:
    // Whether the household manager is in the build yet (its stand-ins answer no group free).
    static bool ManagerWorks() {
        // Frees every slot before asking, so a working manager must report group 14 as free. This
        // wipes the slots, so call it before a test sets up its own.
        for (int32_t& slot : theGameState::GetInstance()->ActivitySlots) slot = -1;
        return IsActivityGroupFree(14);
    }

    void SetUp() override {
        BehaviorTest::SetUp();
        g_VillagerManager.ResetAll();
        BlankParams();
        SetPersistent(5000);
    }
    void TearDown() override {
        g_VillagerManager.ResetAll();
        BehaviorTest::TearDown();
    }
    // A present, living member of the household in the manager's slot.
    static CVillager& Member(int slot, int age) {
        // Returns the manager's own entry, so what a test later writes to the member is seen by
        // the next choice.
        CVillager& m = g_VillagerManager.Villagers[slot];
        m.SlotIndex = slot;
        m.InUse = 1;
        m.MovedOut = 0;
        Calm(m);
        m.Identity.Age = age;
        // A career keeps a default member from counting as a dependant. A test that wants one
        // clears it.
        m.Career.CareerId = 50;
        return m;
    }
    bool IsCandidate() {
        v.BehaviorStarts = 0;
        Script({0, 99});
        v.ChooseBehavior();
        return v.BehaviorStarts == 1;
    }
};

// house receives the game state for the slots; household members are added to the manager through
// Member.
struct HouseholdCase {
    const char* what;
    std::function<void(CBehaviorParams&)> record;
    std::function<void(theGameState&)> house;
    bool candidate;
};

}  // namespace

// One taken seat out of group 14 is enough both to close a "free group" record and to open a "busy
// group" one. A number that is no group never counts as free.
TEST_F(ThinkHouseholdTest, GroupsOthersDoingAndTheHousehold) {
    if (!ManagerWorks()) GTEST_SKIP() << "waits for the household manager";
    using P = CBehaviorParams;
    using S = theGameState;
    // clang-format off
    const std::vector<HouseholdCase> cases = {
        {"a free group, all free", [](P& p) { p.FreeGroup = 14; }, [](S&) {}, true},
        {"a free group, one seat taken", [](P& p) { p.FreeGroup = 14; }, [](S& s) { s.ActivitySlots[19] = 2; },
         false},
        {"a group number that is no group", [](P& p) { p.FreeGroup = 2; }, [](S&) {}, false},
        {"a busy group, all free", [](P& p) { p.BusyGroup = 14; }, [](S&) {}, false},
        {"a busy group, one seat taken", [](P& p) { p.BusyGroup = 14; }, [](S& s) { s.ActivitySlots[16] = 2; },
         true},
        {"nobody doing it", [](P& p) { p.NotWhileDoing = 4; }, [](S&) { Member(1, 600).CurrentBehavior = 17; },
         true},
        {"somebody doing it", [](P& p) { p.NotWhileDoing = 4; }, [](S&) { Member(1, 600).CurrentBehavior = 4; },
         false},
        {"dependants, everyone working", [](P& p) { p.NeedsDependants = 1; }, [](S&) { Member(1, 600); }, false},
        {"dependants, a child", [](P& p) { p.NeedsDependants = 1; },
         [](S&) {
             // The working adult alone gives no dependants, as the row above shows. The child
             // without a career makes the difference.
             Member(1, 600);
             Member(2, 100).Career.Clear();
         },
         true},
        {"a pregnant adult, none", [](P& p) { p.NeedsPregnantAdult = 1; }, [](S&) { Member(1, 600); }, false},
        {"a pregnant adult in the house", [](P& p) { p.NeedsPregnantAdult = 1; },
         [](S&) { Member(1, 600).Stats.PregnancyStart = 500; }, true},
    };
    // clang-format on
    for (const HouseholdCase& c : cases) {
        // Members and slots left from the previous row would change this row's answer, so both are
        // cleared before house runs.
        g_VillagerManager.ResetAll();
        for (int32_t& slot : gs->ActivitySlots) slot = -1;
        BlankParams();
        c.record(Choosable(120, 1000));
        c.house(*gs);
        EXPECT_EQ(IsCandidate(), c.candidate) << c.what;
    }
}

// The weight is worked out while the table is built, so the members must be in place before
// InitBehaviorParams. Five adults give 6000 and two give 0.
TEST_F(ThinkHouseholdTest, BuyingDiapersWeighsByTheHousehold) {
    if (!ManagerWorks()) GTEST_SKIP() << "waits for the household manager";
    for (int slot = 0; slot < 5; ++slot) Member(slot, 600);
    Script(std::vector<int>(2 * eBehavior_NumberOf, 0));
    v.InitBehaviorParams();
    EXPECT_EQ(v.BehaviorParams[eBehavior_BuyingDiapers].Weight, 6000);
    g_VillagerManager.ResetAll();
    for (int slot = 0; slot < 2; ++slot) Member(slot, 600);
    // The first build has drawn from the script, so the zeros are laid out afresh for the second.
    Script(std::vector<int>(2 * eBehavior_NumberOf, 0));
    v.InitBehaviorParams();
    EXPECT_EQ(v.BehaviorParams[eBehavior_BuyingDiapers].Weight, 0);
}

TEST_F(ThinkHouseholdTest, NoEmailWhileSomebodySendsIt) {
    if (!ManagerWorks()) GTEST_SKIP() << "waits for the household manager";
    Choosable(4, 600);
    gs->NextFamilyEmailTime = 100;
    Member(1, 600).CurrentBehavior = eBehavior_SendingEmail;
    // The e-mail is due, so a roll would take the 0 and win. Since another member is already
    // sending, the 0 goes to the pick instead.
    Script({0, 99});
    v.ChooseBehavior();
    EXPECT_EQ(v.CurrentBehavior, 4);
    EXPECT_EQ(Left(), 0u);  // no e-mail roll: the pick and the start's roll
}

TEST_F(ThinkHouseholdTest, AnExpiredStepIsPoppedAndAnEmptiedPlanSaysNothing) {
    if (!PlanBuildersWork()) GTEST_SKIP() << "waits for the plan";
    v.Plan.AddIdle(1, 0);
    v.Plan.AddIdle(1, 0);
    // Starts the first step's time; the second step waits behind it.
    v.Plan.StartStep(v);
    std::strcpy(v.ActivityText, "Busy");
    // Two seconds outlast the one-second step. Think drops it and keeps the caption, because
    // another step remains.
    Advance(2);
    v.Think();
    EXPECT_FALSE(v.Plan.IsEmpty());
    EXPECT_STREQ(v.ActivityText, "Busy");
    // The second step has now run out too. With the plan empty, the caption is reset.
    Advance(2);
    v.Think();
    EXPECT_TRUE(v.Plan.IsEmpty());
    EXPECT_STREQ(v.ActivityText, CTextResources::GetInstance()->GetString(eSayNothing));
    EXPECT_EQ(v.Plan.IdleUntil, 0u);  // the wait begins on the next frame
}

TEST_F(ThinkHouseholdTest, TheCatchUpAppliesOneToFourStepsOfTheNewBehaviour) {
    if (!PlanBuildersWork()) GTEST_SKIP() << "waits for the plan";
    g_BehaviorTable.Register(4, ThreeWalks);
    Choosable(4, 600);
    struct CatchUpCase {
        int kRaw;
        int x;
    };
    // The raw value plus one is the number of steps: 0 applies one and ends at 700, 1 applies two
    // and ends at 720. A raw 3 asks for four, but the plan holds three, so it stops at 740.
    for (const CatchUpCase& c : {CatchUpCase{0, 700}, CatchUpCase{1, 720}, CatchUpCase{3, 740}}) {
        v.SetFeetPosition(300, 300);
        // The pick, the start's roll, then k.
        Script({0, 99, c.kRaw});
        v.FastForward();
        EXPECT_EQ(v.CurrentBehavior, 4);
        EXPECT_EQ(v.GetFeetPosition().x, c.x) << c.kRaw;
        EXPECT_EQ(v.GetFeetPosition().y, 700);
        // Steps that were not applied are dropped as well: with a raw 0, two of the three walks
        // were still queued.
        EXPECT_TRUE(v.Plan.IsEmpty());
        EXPECT_EQ(gs->CatchingUp, 0);
    }
}
