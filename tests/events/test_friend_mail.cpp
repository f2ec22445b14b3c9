// E-mails from friends, spammers and the neighbour: who gets them and what OK does.
#include <functional>
#include <set>

#include "events/EventsFixture.h"
#include "events/eEvent.h"
#include "villagers/eHealth.h"

using namespace evtest;

namespace {

// Checks who may receive the e-mails listed here and what pressing OK does, without opening a
// dialog. Prepare decides whether an event suits the household and picks its villager, so it comes
// before Apply, which carries out the effect. Household, weather, bank and game flags are shared,
// which is why tests with several cases reset the household before each one.
const int kFriendMail[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 20, 21, 22, 23, 24, 25, 26, 27, 28};

// Asks every listed event against the household as it stands now and collects the numbers that
// accept, so that a rule can be compared as a whole set: an e-mail too many fails just like one
// too few.
std::set<int> Candidates() {
    std::set<int> out;
    for (int i : kFriendMail)
        if (Event(i).Prepare()) out.insert(i);
    return out;
}

std::set<int> All() { return std::set<int>(std::begin(kFriendMail), std::end(kFriendMail)); }
// The set is passed by value, so the caller's set stays whole. Erasing a number that is not in it
// does nothing.
std::set<int> Without(std::set<int> s, std::initializer_list<int> gone) {
    for (int i : gone) s.erase(i);
    return s;
}

}  // namespace

class FriendMailTest : public EventsTest {};

TEST_F(FriendMailTest, EveryFriendMailIsAnEmailWithoutChoices) {
    for (int i : kFriendMail) {
        CIslandEvent& e = Event(i);
        EXPECT_TRUE(e.IsMessage()) << i;
        EXPECT_FALSE(e.HasChoices()) << i;
        EXPECT_EQ(e.GetPortraitPose(), 0) << i;
    }
    EXPECT_EQ(Event(eEvent_TheSpam1).GetTitleText(), 2201);
    EXPECT_EQ(Event(eEvent_TheSpam1).GetDescriptionText(), 2200);
    EXPECT_EQ(Event(eEvent_TheSecretAdmirer).GetDescriptionText(), 2179);
}

// Who may get which e-mail, household by household.
TEST_F(FriendMailTest, TheRulesFollowTheHousehold) {
    // These six can come even when only a child is at home. The other thirteen need a working
    // adult, and a pregnant mother does not count as one.
    const std::set<int> noWorker = {20, 21, 22, 23, 27, 28};
    struct Case {
        const char* household;
        std::function<void()> make;
        std::set<int> expected;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"a working adult alone", [] { Person(0, eGender_Male, 400); }, All()},
        {"two working adults", [] { Person(0, eGender_Male, 400); Person(1, eGender_Female, 400); }, Without(All(), {1})},
        {"an adult without a career", [] { Person(0, eGender_Male, 400, false); }, noWorker},
        {"a pregnant working mother alone",
         [] { Person(0, eGender_Female, 400).Stats.PregnancyStart = 390; }, noWorker},
        {"a child only", [] { Person(0, eGender_Male, 100, false); }, noWorker},
        {"with the anti-spam software",
         [] {
             // The software keeps out five of the nineteen e-mails, 12 and 20 to 23, and leaves
             // fourteen.
             Person(0, eGender_Male, 400);
             theGameState::GetInstance()->GameFlags[6].Flag = 1;  // the anti-spam software
         },
         Without(All(), {12, 20, 21, 22, 23})},
        {"in the rain", [] { Person(0, eGender_Male, 400); g_Weather.Kind = eWeather_Rain; }, Without(All(), {28})},
        {"in the fog", [] { Person(0, eGender_Male, 400); g_Weather.Kind = eWeather_Fog; }, Without(All(), {28})},
        {"under sunbeams", [] { Person(0, eGender_Male, 400); g_Weather.Kind = eWeather_Sunbeams; }, All()},
        {"with 749 coins", [] { Person(0, eGender_Male, 400); CBankAccount::SetBalance(749.0); }, Without(All(), {5})},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Without the reset, one case would leak into the next: the software flag, for one, would
        // still keep five e-mails out of the rain case.
        evtest::ResetHousehold(gs);
        c.make();
        EXPECT_EQ(Candidates(), c.expected) << c.household;
    }
}

TEST_F(FriendMailTest, TheCleverFriendCountsTheInterestDueFirst) {
    Person(0, eGender_Male, 400);
    CBankAccount::SetBalance(700.0);
    // A day's interest at 0.1 on 700 is 70. The first Prepare refuses at 700, and the second
    // accepts although only the clock has moved.
    CBankAccount::Rate = 0.1f;
    EXPECT_FALSE(Event(eEvent_OhSoClever).Prepare());
    // A day later the interest lifts the balance to 770.
    Advance(86400);
    EXPECT_TRUE(Event(eEvent_OhSoClever).Prepare());
    EXPECT_NEAR(Balance(), 770.0, 0.01);
}

TEST_F(FriendMailTest, MoodAndEnergyOnOK) {
    struct Case {
        int event;
        int moodDelta;
        int energyDelta;
    };
    // Rows with two zeros matter as well: OK on those e-mails must leave mood and energy alone.
    const Case cases[] = {
        {eEvent_IAmOnABoat, -10, 0},  {eEvent_SoManyBabies, -10, 0},    {eEvent_ILostMyPants, 10, 0},
        {eEvent_StatusSingle, 10, 0}, {eEvent_Boring, 0, -20},          {eEvent_IAteSoup, 0, 0},
        {eEvent_Likes, 0, 0},         {eEvent_TheOldFriendAngry, 0, 0},
    };
    for (const Case& c : cases) {
        evtest::ResetHousehold(gs);
        CVillager& v = Person(0, eGender_Female, 400);
        // Starting from 50 leaves room for the changes in both directions, so no limit of the
        // scale can hide part of one.
        v.Stats.Mood = 50;
        v.Stats.Energy = 50;
        CIslandEvent& e = Event(c.event);
        ASSERT_TRUE(e.Prepare()) << c.event;
        // Prepare has to pick this person, since Apply changes the villager the event holds.
        EXPECT_EQ(e.GetVillager(), &v) << c.event;
        e.Apply();
        EXPECT_EQ(v.Stats.Mood, 50 + c.moodDelta) << c.event;
        EXPECT_EQ(v.Stats.Energy, 50 + c.energyDelta) << c.event;
    }
}

TEST_F(FriendMailTest, TheCleverFriendMayGiveAStomachAche) {
    // The two sides of the limit: 14 brings the stomach ache and 15 does not. The mood falls from
    // 50 to 40 either way.
    for (int roll : {14, 15}) {
        evtest::ResetHousehold(gs);
        CVillager& v = Person(0, eGender_Male, 400);
        v.Stats.Mood = 50;
        CIslandEvent& e = Event(eEvent_OhSoClever);
        ASSERT_TRUE(e.Prepare());
        Script({roll, 0});
        e.Apply();
        EXPECT_EQ(v.Stats.Mood, 40);
        EXPECT_EQ(v.Stats.Symptoms[eSymptom_StomachAche] != 0, roll < 15) << roll;
    }
}

TEST_F(FriendMailTest, TheForwardedJokeMovesNothing) {
    Person(0, eGender_Male, 400);
    CIslandEvent& e = Event(eEvent_TheSpam1);
    e.Award = 77;  // left from nowhere: the showing sets it afresh
    ASSERT_TRUE(e.Prepare());
    // The old 77 must be replaced by 0 here; otherwise Apply could pay out an award that belongs
    // to no event.
    e.ComputeAward();
    EXPECT_EQ(e.GetAward(), 0);
    e.Apply();
    EXPECT_EQ(Balance(), 5000.0);
}

TEST_F(FriendMailTest, TheWeatherMachineStartsAndQueuesOneKind) {
    const struct {
        int roll;
        int kind;
    } cases[] = {{0, eWeather_Rain}, {1, eWeather_Snow}, {2, eWeather_Fog}};
    for (const auto& c : cases) {
        evtest::ResetHousehold(gs);
        CIslandEvent& e = Event(eEvent_TheNeighborWeather);
        // Nobody was put into the house after the reset, so this e-mail must be able to come
        // without a villager.
        ASSERT_TRUE(e.Prepare());
        Script({c.roll});
        e.Apply();
        EXPECT_EQ(g_Weather.Kind, c.kind) << c.roll;
        // The roll sets the present weather and the queued one alike: a 1 gives snow in both, with
        // an end time 30 game seconds from now.
        EXPECT_EQ(g_Weather.Queued, c.kind) << c.roll;
        EXPECT_EQ(g_Weather.EndTime, CGameClock::Now() + 30) << c.roll;
    }
}

TEST_F(FriendMailTest, TheNeighbourSeesARareCollectible) {
    CIslandEvent& e = Event(eEvent_TheNeighborCollectible);
    ASSERT_TRUE(e.Prepare());
    // The event concerns no one in the household, so Apply has to work with a null villager.
    EXPECT_EQ(e.GetVillager(), nullptr);
    g_CollisionMap.ConvertTerrain(0, eTerrain_OpenGround, false, false, 0, 0);
    // Both slots are emptied first, so that a used one afterwards can only hold what Apply has put
    // there.
    g_CollectableItem.Slots[0] = CCollectableSlot();
    g_CollectableItem.Slots[1] = CCollectableSlot();
    e.Apply();
    // The collectible may land in either slot, so the type is read from whichever is used. The
    // assertion keeps the type of an empty slot from being judged.
    const bool lying = g_CollectableItem.Slots[0].Used || g_CollectableItem.Slots[1].Used;
    ASSERT_TRUE(lying);
    const int type =
        g_CollectableItem.Slots[0].Used ? g_CollectableItem.Slots[0].Type : g_CollectableItem.Slots[1].Type;
    EXPECT_TRUE(IsRareCollectible(type)) << type;
}

TEST_F(FriendMailTest, PlanEffectsOfTheSingleFriendAndTheBoringPost) {
    if (!PlansAndBehavioursWork()) GTEST_SKIP() << "plan queue and behaviour starts not in the build yet";
    CVillager& v = Person(0, eGender_Male, 400);
    CIslandEvent& single = Event(eEvent_StatusSingle);
    ASSERT_TRUE(single.Prepare());
    single.Apply();
    // The order counts: the twirl is the first step of the plan and the hop follows it.
    EXPECT_EQ(v.Plan.Steps[0].Opcode, ePlanStep_JoyTwirl);
    EXPECT_EQ(v.Plan.Steps[1].Opcode, ePlanStep_Hop);
    CIslandEvent& boring = Event(eEvent_Boring);
    ASSERT_TRUE(boring.Prepare());
    boring.Apply();
    // The nap shows up as the current behaviour right away, whereas the single friend's e-mail was
    // checked through the steps of the plan.
    EXPECT_EQ(v.CurrentBehavior, eBehavior_TakingNap);
}
