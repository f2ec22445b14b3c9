// Two-choice offers at the door: who is asked, the awards rolled, the effect of each answer.
#include <functional>
#include <set>

#include "events/EventsFixture.h"
#include "events/eEvent.h"
#include "villagers/eHealth.h"

using namespace evtest;

namespace {

// Together with kFinds of the finds test this covers the events from 64 to 96 except 95, and no
// number is in both lists.
const int kOffers[] = {68, 69, 71, 74, 75, 80, 83, 84, 85, 86, 87, 88, 90, 91, 92, 94, 96};

// Owned starts at the first type that can be owned, which is 79, so type 103 is kept at index 24.
// The count is set to 1, not raised.
void Own(int type) { g_CollectableItem.Owned[type - CCollectableItem::kOwnedFirst] = 1; }

// Writes a mess item straight into a slot, with no draw for its kind or place. The slot is cleared
// first so that nothing of an earlier item remains; its position keeps the default.
void LayMess(int slot, int type) {
    CCollectableSlot& s = g_CollectableItem.Slots[slot];
    s = CCollectableSlot();
    s.Used = 1;
    s.Type = type;
}

}  // namespace

// Adds nothing to EventsTest; it only gives the offers their own suite name.
class DoorOffersTest : public EventsTest {};

TEST_F(DoorOffersTest, EveryOfferHasTwoChoicesAndItsTexts) {
    // Pose 8 is expected for these four, pose 0 for the other offers.
    const std::set<int> atTheDoor = {80, 83, 84, 85};
    Person(0, eGender_Male, 400);
    for (int i : kOffers) {
        CIslandEvent& e = Event(i);
        EXPECT_TRUE(e.HasChoices()) << i;
        EXPECT_FALSE(e.IsMessage()) << i;
        EXPECT_EQ(e.GetPortraitPose(), atTheDoor.count(i) ? 8 : 0) << i;
        // The title id is the base of a run: description, choice A and choice B follow it at +1,
        // +2 and +3.
        const int t = e.GetTitleText();
        EXPECT_EQ(e.GetDescriptionText(), t + 1) << i;
        EXPECT_EQ(e.GetChoiceAText(), t + 2) << i;
        EXPECT_EQ(e.GetChoiceBText(), t + 3) << i;
        EXPECT_EQ(e.GetResultText(2), e.GetResultText(1)) << i;  // any other value is B
    }
    EXPECT_EQ(Event(eEvent_BoySellingCupcakes).GetTitleText(), 2328);
    EXPECT_EQ(Event(eEvent_TheSchoolFundraiser).GetTitleText(), 2507);
    // The id of result B is pinned by number because its distance from the title varies. The
    // contest has three results for A, 2368 to 2370, so B comes at 2371, while the lottery and the
    // beauty contest have two.
    EXPECT_EQ(Event(eEvent_CollectingContest).GetResultText(1), 2371);
    EXPECT_EQ(Event(eEvent_ASratchOffLotteryTicket).GetResultText(1), 2414);
    EXPECT_EQ(Event(eEvent_TheBeautyContest).GetResultText(1), 2439);
}

TEST_F(DoorOffersTest, TheVillagerIsPickedLazilyWhenPrepareHasNotRun) {
    CVillager& v = Person(0, eGender_Female, 400);
    CIslandEvent& e = Event(eEvent_TheCookingClass);
    // Nobody is chosen until someone asks: the field is still null here, and the GetVillager call
    // below makes the pick.
    EXPECT_EQ(e.Villager, nullptr);
    EXPECT_EQ(e.GetVillager(), &v);
}

// Pairs of cases stand on either side of a limit. The balance asked for is a little above the
// cost: 22 coins for a ticket of 20, 256 for a training of 250, 6 for a trainer of 5. The
// fundraiser comes even with no money. The collector needs a find of the right sets, so types 79
// and 146 alone do not bring him.
TEST_F(DoorOffersTest, WhoIsAsked) {
    struct Case {
        int event;
        const char* household;
        std::function<void()> make;
        bool offered;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {eEvent_CollectingContest, "an adult without a career", [] { Person(0, eGender_Male, 400, false); }, false},
        {eEvent_CollectingContest, "an elder", [] { Person(0, eGender_Male, 1100, false); }, true},
        {eEvent_AdultProof, "a worker and one child",
         [] { Person(0, eGender_Male, 400); Person(1, eGender_Male, 100, false); }, false},
        {eEvent_AdultProof, "a worker and two children",
         [] { Person(0, eGender_Male, 400); Person(1, eGender_Male, 100, false); Person(2, eGender_Female, 90, false); },
         true},
        {eEvent_TheTalentScout, "adults only", [] { Person(0, eGender_Male, 400); }, false},
        {eEvent_TheTalentScout, "a child", [] { Person(0, eGender_Male, 200, false); }, true},
        {eEvent_ASratchOffLotteryTicket, "21 coins",
         [] { Person(0, eGender_Male, 400); CBankAccount::SetBalance(21.0); }, false},
        {eEvent_ASratchOffLotteryTicket, "22 coins",
         [] { Person(0, eGender_Male, 400); CBankAccount::SetBalance(22.0); }, true},
        {eEvent_ProfessionalCareerTraining, "255 coins",
         [] { Person(0, eGender_Female, 400); CBankAccount::SetBalance(255.0); }, false},
        {eEvent_ProfessionalCareerTraining, "256 coins",
         [] { Person(0, eGender_Female, 400); CBankAccount::SetBalance(256.0); }, true},
        {eEvent_TheTrainer, "5 coins", [] { Person(0, eGender_Male, 400); CBankAccount::SetBalance(5.0); }, false},
        {eEvent_TheTrainer, "6 coins", [] { Person(0, eGender_Male, 400); CBankAccount::SetBalance(6.0); }, true},
        {eEvent_CareerChangeCouncelor, "no working parent", [] { Person(0, eGender_Male, 400, false); }, false},
        {eEvent_TheSchoolFundraiser, "a working father and no money",
         [] { Person(0, eGender_Male, 400); CBankAccount::SetBalance(0.0); }, true},
        {eEvent_TheCollector, "no collection", [] { Person(0, eGender_Male, 400); Own(79); Own(146); }, false},
        {eEvent_TheCollector, "a find of set 103", [] { Person(0, eGender_Male, 400); Own(103); }, true},
        {eEvent_TheCollector, "a find of set 134", [] { Person(0, eGender_Male, 400); Own(145); }, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Clears the collection and the balance left by the last case before make() sets its own;
        // a find that stayed behind would bring the collector where he is not expected.
        evtest::ResetHousehold(gs);
        c.make();
        EXPECT_EQ(Event(c.event).Prepare(), c.offered) << c.event << " with " << c.household;
    }
}

// A draw of 50 asks for the mother and 49 for the father. Prepare is run again each time and must
// choose afresh instead of keeping its earlier pick.
TEST_F(DoorOffersTest, TheParentIsTheMotherOrTheFatherByChance) {
    CVillager& father = Person(0, eGender_Male, 400);
    CVillager& mother = Person(1, eGender_Female, 400);
    CIslandEvent& e = Event(eEvent_CareerChangeCouncelor);
    Script({50});
    ASSERT_TRUE(e.Prepare());
    EXPECT_EQ(e.Villager, &mother);
    Script({49});
    ASSERT_TRUE(e.Prepare());
    EXPECT_EQ(e.Villager, &father);
    // Only a working parent is asked, so without a career the mother no longer qualifies, and the
    // same draw of 50 now falls back on the father.
    mother.Career.Clear();
    Script({50});
    ASSERT_TRUE(e.Prepare());
    EXPECT_EQ(e.Villager, &father);  // the other one when the first is missing
}

// The coins each answer moves on OK, with the draws it makes.
TEST_F(DoorOffersTest, CoinsOfEachAnswer) {
    struct Case {
        int event;
        int choice;
        // Rows that differ only here show the limits of a chance, such as 32 winning and 33
        // losing.
        std::vector<int> draws;  // of ComputeChoiceAward, then ApplyChoice
        int moved;
        int result;
    };
    // In the lottery a first draw of 32 wins and the second sets the prize in tens: 9 gives 100,
    // less the ticket of 20 makes 80, and 0 gives 10, which makes -10. The beauty contest costs 10
    // and pays 100, so a win moves 90. Refusing is not always free: turning down the cupcakes
    // costs 45.
    const Case cases[] = {
        {eEvent_BoySellingCupcakes, 0, {50}, -10, 2332},
        {eEvent_BoySellingCupcakes, 1, {}, -45, 2333},
        {eEvent_GirlSellingMagazines, 0, {2}, -20, 2338},
        {eEvent_GirlSellingMagazines, 1, {}, 0, 2339},
        {eEvent_TheBugWhisperer, 0, {}, -75, 2344},
        {eEvent_TheBugWhisperer, 1, {}, 0, 2345},
        {eEvent_AdultProof, 0, {}, -50, 2382},
        {eEvent_AdultProof, 1, {}, 0, 2383},
        {eEvent_ASratchOffLotteryTicket, 0, {32, 9}, 80, 2413},
        {eEvent_ASratchOffLotteryTicket, 0, {32, 0}, -10, 2413},
        {eEvent_ASratchOffLotteryTicket, 0, {33}, -20, 2412},
        {eEvent_ASratchOffLotteryTicket, 1, {}, 0, 2414},
        {eEvent_TheBeautyContest, 0, {32}, 90, 2437},
        {eEvent_TheBeautyContest, 0, {33}, -10, 2438},
        {eEvent_TheBeautyContest, 1, {}, 0, 2439},
        {eEvent_LandscapingServices, 0, {}, -20, 2444},
        {eEvent_HouseKeepingServices, 0, {}, -20, 2450},
        {eEvent_TotalHouseCarePackageServices, 0, {}, -50, 2456},
        {eEvent_TotalHouseCarePackageServices, 1, {}, 0, 2457},
        {eEvent_ProfessionalCareerTraining, 0, {}, -250, 2474},
        {eEvent_TheTrainer, 0, {}, -5, 2480},
        {eEvent_TheCookingClass, 0, {}, 0, 2486},
        {eEvent_CareerChangeCouncelor, 0, {5}, 0, 2499},
        {eEvent_TheSchoolFundraiser, 0, {}, -25, 2511},
        {eEvent_TheSchoolFundraiser, 1, {}, 0, 2512},
    };
    for (const Case& c : cases) {
        evtest::ResetHousehold(gs);
        CBankAccount::SetBalance(1000.0);
        // A working father with two children fits each event of the table; AdultProof is the one
        // that needs both children.
        Person(0, eGender_Male, 400);
        Person(1, eGender_Male, 100, false);
        Person(2, eGender_Female, 100, false);
        CIslandEvent& e = Event(c.event);
        ASSERT_TRUE(e.Prepare()) << c.event;
        // Scripted after Prepare, so that the numbers go to the award and the effect, in that
        // order.
        Script(c.draws);
        e.ComputeChoiceAward(c.choice);
        // Asked between the two calls, as the dialog does: the text must already know whether the
        // ticket won, before any coin has moved.
        EXPECT_EQ(e.GetResultText(c.choice), c.result) << c.event << " choice " << c.choice;
        e.ApplyChoice(c.choice);
        EXPECT_NEAR(Balance(), 1000.0 + c.moved, 0.01) << c.event << " choice " << c.choice;
    }
}

TEST_F(DoorOffersTest, ALotteryShownAgainRollsAfresh) {
    Person(0, eGender_Male, 400);
    CIslandEvent& e = Event(eEvent_ASratchOffLotteryTicket);
    ASSERT_TRUE(e.Prepare());
    // 0 wins and 9 gives the highest prize used here, 100, so an award that was wrongly kept would
    // be plain to see.
    Script({0, 9});
    e.ComputeChoiceAward(0);
    EXPECT_EQ(e.GetAward(), 100);
    // The next showing starts from nothing: its results are measured before any roll.
    ASSERT_TRUE(e.Prepare());
    // Prepare puts the award back to 0, and without an award the text of choice A is the losing
    // one.
    EXPECT_EQ(e.GetAward(), 0);
    EXPECT_EQ(e.GetResultText(0), 2412);
}

TEST_F(DoorOffersTest, TheCupcakesMayUpsetTheStomach) {
    CVillager& v = Person(0, eGender_Male, 400);
    CIslandEvent& e = Event(eEvent_BoySellingCupcakes);
    ASSERT_TRUE(e.Prepare());
    // 49 is the highest draw that upsets the stomach; with 50, in the coins table above, no
    // further number is drawn. The 0 feeds the symptom itself, which still comes out non-zero.
    Script({49, 0});
    e.ApplyChoice(0);
    EXPECT_NE(v.Stats.Symptoms[eSymptom_StomachAche], 0);
}

TEST_F(DoorOffersTest, TheMagazineGoesOnTheBelt) {
    Person(0, eGender_Male, 400);
    CIslandEvent& e = Event(eEvent_GirlSellingMagazines);
    ASSERT_TRUE(e.Prepare());
    for (int roll : {0, 1, 2}) {
        EmptyBelt();
        Script({roll});
        e.ApplyChoice(0);
        // The draw is added to item 52, so 0, 1 and 2 give items 52, 53 and 54.
        EXPECT_EQ(BeltCount(52 + roll), 1) << roll;
    }
    // When the belt is full the girl never comes.
    FillBelt();
    EXPECT_FALSE(e.Prepare());
}

TEST_F(DoorOffersTest, TheBugWhispererCallsTwoInsects) {
    Person(0, eGender_Male, 400);
    CIslandEvent& e = Event(eEvent_TheBugWhisperer);
    ASSERT_TRUE(e.Prepare());
    // Three draws for each insect: type, x and y, counted from 79, 1212 and 1829. The first is 79
    // + 3 = 82 at 1212 + 100 and 1829 + 50, the second 79 + 11 = 90 at 1212 + 259 and 1829 + 125.
    Script({3, 100, 50, 11, 259, 125});
    e.ApplyChoice(0);
    const CCollectableSlot& a = g_CollectableItem.Slots[0];
    const CCollectableSlot& b = g_CollectableItem.Slots[1];
    // Stops here if an insect is missing, since the checks below would then read unused slots.
    ASSERT_TRUE(a.Used && b.Used);
    EXPECT_EQ(a.Type, 82);
    EXPECT_EQ(a.X, 1312);
    EXPECT_EQ(a.Y, 1879);
    EXPECT_EQ(b.Type, 90);
    EXPECT_EQ(b.X, 1471);
    EXPECT_EQ(b.Y, 1954);
}

TEST_F(DoorOffersTest, TheCollectingContestPrizeGrowsWithTheCollection) {
    Person(0, eGender_Male, 400);
    // The number of types owned decides the prize: 9 earn nothing, 10 to 20 earn 40 coins and 21
    // earn 90. Both ends of the middle step are tested.
    const struct {
        int types;
        int result;
        int net;
    } cases[] = {{9, 2368, 0}, {10, 2369, 40}, {20, 2369, 40}, {21, 2370, 90}};
    for (const auto& c : cases) {
        // The household stays the same between cases, so the collection is emptied by hand before
        // the new number of types is filled in from 79 upwards.
        for (int32_t& n : g_CollectableItem.Owned) n = 0;
        for (int i = 0; i < c.types; ++i) Own(79 + i);
        CBankAccount::SetBalance(1000.0);
        CIslandEvent& e = Event(eEvent_CollectingContest);
        ASSERT_TRUE(e.Prepare());
        // No ComputeChoiceAward is needed before this: the result follows from the collection
        // alone, without a draw.
        EXPECT_EQ(e.GetResultText(0), c.result) << c.types;
        e.ApplyChoice(0);
        EXPECT_NEAR(Balance(), 1000.0 + c.net, 0.01) << c.types;
    }
}

TEST_F(DoorOffersTest, TheTalentScoutTakesTheChildAway) {
    Person(0, eGender_Male, 400);
    CVillager& child = Person(1, eGender_Female, 200, false);
    CIslandEvent& e = Event(eEvent_TheTalentScout);
    ASSERT_TRUE(e.Prepare());
    // The villager of this event is the child, although an adult stands in the slot before it.
    EXPECT_EQ(e.GetVillager(), &child);
    EXPECT_EQ(e.GetAward(), 500);
    // The refusal is tried first, because after choice 0 the child is gone for good as far as this
    // test goes.
    e.ApplyChoice(1);
    EXPECT_FALSE(child.MovedOut);
    e.ApplyChoice(0);
    EXPECT_TRUE(child.MovedOut);
    EXPECT_FALSE(g_VillagerManager.IsPresent(1, false));
    // The starting 5000 coins and the award of 500.
    EXPECT_EQ(Balance(), 5500.0);
}

TEST_F(DoorOffersTest, CleaningServicesTakeTheirMessGroups) {
    const struct {
        int event;
        int left;  // mess items still lying
    } cases[] = {
        {eEvent_LandscapingServices, 4}, {eEvent_HouseKeepingServices, 1}, {eEvent_TotalHouseCarePackageServices, 0}};
    // Of the five items, landscaping removes one and housekeeping four, and the total package
    // removes the lot. The reset gives each service the same mess to start from.
    for (const auto& c : cases) {
        evtest::ResetHousehold(gs);
        Person(0, eGender_Male, 400);
        LayMess(2, 115);  // sock
        LayMess(3, 122);  // wrapper
        LayMess(4, 126);  // weed
        LayMess(5, 129);  // cobweb
        LayMess(6, 132);  // dirt smudge
        CIslandEvent& e = Event(c.event);
        ASSERT_TRUE(e.Prepare());
        e.ApplyChoice(0);
        int left = 0;
        // Used is 1 for an item still lying, so the sum over the five slots filled above is the
        // number left.
        for (int slot = 2; slot <= 6; ++slot) left += g_CollectableItem.Slots[slot].Used;
        EXPECT_EQ(left, c.left) << c.event;
    }
}

// The price goes by type, not by copy: 20 for a common find, 30 for an uncommon and 100 for a rare
// one. Once the collector is there he also buys from sets that would not have brought him, such as
// type 79.
TEST_F(DoorOffersTest, TheCollectorBuysEveryTypeOnceByItsRarity) {
    Person(0, eGender_Male, 400);
    Own(103);                               // common, set 103
    Own(104);                               // common
    Own(107);                               // uncommon
    Own(111);                               // rare
    Own(79);                                // common, another set
    Own(154);                               // rare, set 146
    // Replaces the 1 set by Own(103) with 4 copies; the payment must not grow.
    g_CollectableItem.Owned[103 - 79] = 4;  // copies count once
    CGoalTracker::Entries[74].Progress = 3;
    CIslandEvent& e = Event(eEvent_TheCollector);
    ASSERT_TRUE(e.Prepare());
    // Three common types make 60, one uncommon 30 and two rare ones 200, together 290.
    EXPECT_EQ(e.GetAward(), 20 * 3 + 30 + 100 * 2);
    e.ApplyChoice(0);
    EXPECT_EQ(Balance(), 5000.0 + 290);
    EXPECT_EQ(g_CollectableItem.CountOwnedCollectibles(), 0);
    // Selling the collection also takes back the progress of goal 74, which was set to 3 above.
    EXPECT_EQ(CGoalTracker::Entries[74].Progress, 0);
}

// Several events act in turn on the same household, so later steps build on the values that
// earlier ones leave.
TEST_F(DoorOffersTest, CareersPantryAndKitchen) {
    CVillager& v = Person(0, eGender_Male, 400);
    Event(eEvent_ProfessionalCareerTraining).Prepare();
    Event(eEvent_ProfessionalCareerTraining).ApplyChoice(0);
    EXPECT_EQ(v.Career.Level, 1);
    // 7 is the top level: another training must leave it there instead of raising it to 8.
    v.Career.Level = 7;
    Event(eEvent_ProfessionalCareerTraining).ApplyChoice(0);
    EXPECT_EQ(v.Career.Level, 7);

    v.Career.Level = 3;
    Event(eEvent_CareerChangeCouncelor).Prepare();
    Event(eEvent_CareerChangeCouncelor).ApplyChoice(0);
    // A change of career starts again at level 0, but with a progress of 10 rather than none.
    EXPECT_EQ(v.Career.Level, 0);
    EXPECT_EQ(v.Career.Progress, 10);

    // The trainer empties the pantry whatever it holds, and a negative stock is brought up to 0 as
    // well.
    for (int food : {500, -40}) {
        CPantry::FoodUnits = food;
        Event(eEvent_TheTrainer).Prepare();
        Event(eEvent_TheTrainer).ApplyChoice(0);
        EXPECT_EQ(CPantry::FoodUnits, 0) << food;
    }
    Event(eEvent_TheSchoolFundraiser).ApplyChoice(0);
    // The loop above left the pantry at 0, so the 100 units are wholly the fundraiser's.
    EXPECT_EQ(CPantry::FoodUnits, 100);

    // The refusal comes first, while slot 48 is still inactive; choice 0 then switches on the four
    // places listed below.
    Event(eEvent_TheCookingClass).ApplyChoice(1);
    EXPECT_FALSE(CEnvironment::IsActive(48));
    Event(eEvent_TheCookingClass).ApplyChoice(0);
    for (int slot : {48, 15, 14, 34}) EXPECT_TRUE(CEnvironment::IsActive(slot)) << slot;
}
