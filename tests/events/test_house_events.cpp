// Callers, found notes and household happenings of the house pool.
#include <set>

#include "events/EventsFixture.h"
#include "events/eEvent.h"
#include "villagers/eHealth.h"

using namespace evtest;

namespace {

// Checks which of the events numbered 44 to 63, without 52, suit a given household, and what a
// number of them do to coins, villagers and the ground. The fixture supplies the household pieces,
// and Script queues the random draws that the following calls use, which makes the outcomes exact.
// Prepare answers whether an event may come and picks its villager, ComputeAward settles the
// amount, and Apply carries the event out. Tests of effects alone go straight to Apply.
const int kHouseEvents[] = {44, 45, 46, 47, 48, 49, 50, 51, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63};

// Asks each event in the list whether it may come now and collects the numbers of those that
// agree, so a test can compare the whole pool with one expected set.
std::set<int> Candidates() {
    std::set<int> out;
    for (int i : kHouseEvents)
        if (Event(i).Prepare()) out.insert(i);
    return out;
}

}  // namespace

class HouseEventsTest : public EventsTest {};

TEST_F(HouseEventsTest, SimpleEventsOfTheHousePool) {
    // Number 52 is a hole in the pool; it is left out of the list because Event(i) is dereferenced
    // for each entry.
    EXPECT_EQ(CIslandEventManager::GetInstance()->GetEvent(52), nullptr);
    for (int i : kHouseEvents) {
        CIslandEvent& e = Event(i);
        EXPECT_FALSE(e.IsMessage()) << i;
        EXPECT_FALSE(e.HasChoices()) << i;
        EXPECT_EQ(e.GetPortraitPose(), 0) << i;
    }
    EXPECT_EQ(Event(eEvent_TheRSVP).GetTitleText(), 2278);
    EXPECT_EQ(Event(eEvent_TheRSVP).GetDescriptionText(), 2279);
    EXPECT_EQ(Event(eEvent_TheFuneralBook).GetDescriptionText(), 2273);
    EXPECT_EQ(Event(eEvent_TheLawnService).GetDescriptionText(), 2303);
}

TEST_F(HouseEventsTest, TheRulesFollowTheHousehold) {
    // These thirteen are expected in any household that has a working adult and at least 750
    // coins. The other six, 44, 53, 57, 58, 60 and 61, depend on people, weeds, belongings or
    // money.
    const std::set<int> always = {45, 46, 47, 48, 49, 50, 51, 54, 55, 56, 59, 62, 63};
    auto with = [&](std::initializer_list<int> more) {
        std::set<int> s = always;
        s.insert(more);
        return s;
    };
    // One working adult, 5000 coins, no weeds, no TV or grill.
    Person(0, eGender_Male, 400);
    EXPECT_EQ(Candidates(), with({61}));
    // A child makes a dependant and a crowd.
    Person(1, eGender_Male, 100, false);
    EXPECT_EQ(Candidates(), with({44, 60, 61}));
    // The steps build on each other: the adult and child from above stay, so 53 is the one
    // newcomer and the weeds alone explain it.
    g_CollectableItem.WeedCount = 3;
    EXPECT_EQ(Candidates(), with({44, 53, 60, 61}));
    // Below 750 coins after the interest nobody collects.
    CBankAccount::SetBalance(749.0);
    // The child is still there, so 60 stays, while 44, 53 and 61 drop out for want of money.
    EXPECT_EQ(Candidates(), with({60}));
    // A tenth is added for the day, 749 to 823.9, which lifts the household over 750 without the
    // test touching the balance.
    Advance(86400);  // the day's interest brings 824
    EXPECT_EQ(Candidates(), with({44, 53, 60, 61}));
}

TEST_F(HouseEventsTest, TVNightAndTheBarbecueNeedTheirThings) {
    Person(0, eGender_Male, 400);
    EXPECT_FALSE(Event(eEvent_TVNight).Prepare());
    EXPECT_FALSE(Event(eEvent_BBQParty).Prepare());
    PlaceWithZone(499, 13, 1200, 900);
    EXPECT_TRUE(Event(eEvent_TVNight).Prepare());
    EXPECT_EQ(Event(eEvent_TVNight).GetVillager(), &Slot(0));
    EXPECT_FALSE(Event(eEvent_BBQParty).Prepare());
    PlaceWithZone(470, 15, 300, 1500);
    EXPECT_TRUE(Event(eEvent_BBQParty).Prepare());
    // The barbecue needs no family member to be found; the TV does.
    evtest::ResetHousehold(gs);
    // Both things are put back after the reset, so the missing family member is the one reason
    // left for the TV night to be refused.
    PlaceWithZone(499, 13, 1200, 900);
    PlaceWithZone(470, 15, 300, 1500);
    EXPECT_FALSE(Event(eEvent_TVNight).Prepare());
    EXPECT_TRUE(Event(eEvent_BBQParty).Prepare());
}

TEST_F(HouseEventsTest, AwardsAndPayments) {
    struct Case {
        int event;
        // Left empty where the amount comes from the household and not from chance. Where there is
        // a draw it counts from zero: for the birdwatchers 0 gives 25 and 3 gives 100, that is 25
        // times the draw plus one.
        std::vector<int> draws;  // for the award
        int award;
        int moved;  // coins in or out on OK
    };
    const Case cases[] = {
        {eEvent_TheNCA, {}, 50, -50},
        {eEvent_TheNAS, {}, 35, -35},
        {eEvent_TheBirdwatcherSociety, {3}, 100, 100},
        {eEvent_TheBirdwatcherSociety, {0}, 25, 25},
        {eEvent_ThePhotoContest, {4}, 125, 125},
        {eEvent_TheCommunityAssociation, {2}, 60, -60},
    };
    for (const Case& c : cases) {
        // Starts each case from 5000 coins and an empty house, so payments do not add up from case
        // to case.
        evtest::ResetHousehold(gs);
        // Three children and a working mother expecting twins: five dependants.
        CVillager& mother = Person(0, eGender_Female, 400);
        mother.Stats.PregnancyStart = 395;
        mother.Stats.BabyCount = 2;
        for (int slot : {1, 2, 3}) Person(slot, eGender_Male, 100, false);
        g_CollectableItem.WeedCount = 7;
        CIslandEvent& e = Event(c.event);
        ASSERT_TRUE(e.Prepare()) << c.event;
        // Queued after Prepare, so that the first number goes to the award.
        Script(c.draws);
        e.ComputeAward();
        EXPECT_EQ(e.GetAward(), c.award) << c.event;
        e.Apply();
        EXPECT_NEAR(Balance(), 5000.0 + c.moved, 0.01) << c.event;
    }
}

TEST_F(HouseEventsTest, TheBrokenWindowPaysTheAllowanceOnOK) {
    CIslandEvent& e = Event(eEvent_TheBrokenWindow);
    ASSERT_TRUE(e.Prepare());
    e.ComputeAward();
    // Settling the award must not move money yet; the allowance is drawn and paid inside Apply,
    // where a draw of 29 becomes 30 coins.
    EXPECT_EQ(Balance(), 5000.0);
    Script({29});
    e.Apply();
    EXPECT_EQ(Balance(), 5030.0);
}

TEST_F(HouseEventsTest, AllergySeasonSneezesThreeTimes) {
    CVillager& a = Person(0, eGender_Male, 400);
    CVillager& b = Person(1, eGender_Female, 400);
    CIslandEvent& e = Event(eEvent_AllergySeason);
    ASSERT_TRUE(e.Prepare());
    // Picks: the first member, the first again, the first a third time; each symptom
    // draws its length.
    Script({0, 0, 0, 0, 0, 0});
    e.Apply();
    EXPECT_NE(a.Stats.Symptoms[eSymptom_RunnyNose], 0);
    EXPECT_EQ(b.Stats.Symptoms[eSymptom_RunnyNose], 0);
    // Nobody to pick: nothing happens to anybody.
    evtest::ResetHousehold(gs);
    ASSERT_TRUE(Event(eEvent_AllergySeason).Prepare());
    Event(eEvent_AllergySeason).Apply();
    for (const CVillager& v : g_VillagerManager.Villagers) EXPECT_EQ(v.Stats.Symptoms[eSymptom_RunnyNose], 0);
}

TEST_F(HouseEventsTest, TrashAndWeedsArrive) {
    Script({7});
    Event(eEvent_TheBlowingTrash).Apply();
    // Both amounts fit five plus the draw: 7 gives 12 wrappers, and 0 below gives the smallest
    // number, 5 weeds.
    EXPECT_EQ(CountMess(&CCollectableItem::IsWrapper), 12);
    Script({0});
    Event(eEvent_TheLawnService).Apply();
    EXPECT_EQ(CountMess(&CCollectableItem::IsWeed), 5);
}

TEST_F(HouseEventsTest, GroupHappenings) {
    if (!PlansAndBehavioursWork()) GTEST_SKIP() << "plan queue and behaviour starts not in the build yet";
    Person(0, eGender_Male, 400);
    Person(1, eGender_Female, 100, false);
    const struct {
        int event;
        int behaviour;
    } cases[] = {{eEvent_AdoptionDay, eBehavior_Celebrating},
                 {eEvent_TVNight, eBehavior_WatchingTV},
                 {eEvent_BBQParty, eBehavior_Queing}};
    for (const auto& c : cases) {
        // Apply is called without Prepare, so neither a TV nor a grill has to be placed. The adult
        // and the child must both join in.
        Event(c.event).Apply();
        EXPECT_EQ(Slot(0).CurrentBehavior, c.behaviour) << c.event;
        EXPECT_EQ(Slot(1).CurrentBehavior, c.behaviour) << c.event;
    }
}
