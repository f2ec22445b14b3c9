// Two-choice finds at the door, the small children's matters and trouble in the house.
#include <functional>
#include <set>

#include "core/CStoreCatalog.h"
#include "events/EventBases.h"
#include "events/EventsFixture.h"
#include "events/eEvent.h"
#include "villagers/eHealth.h"

using namespace evtest;

namespace {

// The numbers missing between 64 and 93 stand in kOffers of the offers test, so an event moved
// from one group to the other has to leave one list and enter the other. Other tests here name
// their events through the eEvent constants instead.
const int kFinds[] = {64, 65, 66, 67, 70, 72, 73, 76, 77, 78, 79, 81, 82, 89, 93};

// The comparison is made before the addition, so a person counts once however long the symptom
// lasts. Slots are scanned whether or not they are in use, so a symptom left over from an earlier
// case would be counted too.
int SymptomCount(int symptom) {
    int n = 0;
    for (const CVillager& v : g_VillagerManager.Villagers) n += v.Stats.Symptoms[symptom] != 0;
    return n;
}

}  // namespace

// Adds nothing to EventsTest; deriving from it gives these tests their own suite name over the
// shared household setup.
class DoorFindsTest : public EventsTest {};

TEST_F(DoorFindsTest, EveryFindHasTwoChoicesAndItsTexts) {
    // These seven events are expected to show pose 8 and the remaining finds pose 0.
    const std::set<int> atTheDoor = {64, 76, 77, 78, 79, 81, 82};
    Person(0, eGender_Male, 400);
    for (int i : kFinds) {
        CIslandEvent& e = Event(i);
        EXPECT_TRUE(e.HasChoices()) << i;
        EXPECT_FALSE(e.IsMessage()) << i;
        EXPECT_EQ(e.GetPortraitPose(), atTheDoor.count(i) ? 8 : 0) << i;
        // Text ids run in sequence from the title, so the description must be the very next one.
        EXPECT_EQ(e.GetDescriptionText(), e.GetTitleText() + 1) << i;
    }
    // Fixed ids pin the start of a run of texts. The relative check above would still pass if a
    // title and its description were both shifted by the same amount.
    EXPECT_EQ(Event(eEvent_TheLittleVisitor1).GetTitleText(), 2304);
    EXPECT_EQ(Event(eEvent_ThePowerFailure).GetTitleText(), 2488);
    EXPECT_EQ(Event(eEvent_ThePowerFailure).GetResultText(1), 2493);
}

// Each case builds a small household and states whether Prepare lets the event come. The diaper
// cases put the age limit of a baby between neighbours: a child of 100 counts, one of 101 does
// not.
TEST_F(DoorFindsTest, WhoIsAsked) {
    struct Case {
        int event;
        const char* household;
        std::function<void()> make;
        bool offered;
    };
    // The founder takes slot 0 and gets a generation before children are added to it. A generation
    // has six child places, so five children leave room for a visitor and six leave none.
    auto family = [](int children) {
        CVillager& founder = Person(0, eGender_Female, 400);
        g_FamilyTree.AddGenerationFor(founder);
        for (int i = 0; i < children; ++i) g_FamilyTree.AddChild(Person(1 + i, eGender_Male, 100, false));
    };
    // clang-format off
    const std::vector<Case> cases = {
        {eEvent_TheLittleVisitor1, "five children", [&] { family(5); }, true},
        {eEvent_TheLittleVisitor2, "six children", [&] { family(6); }, false},
        {eEvent_RanOutOfDiapers, "no baby", [] { Person(0, eGender_Male, 400); Person(1, eGender_Male, 101, false); }, false},
        {eEvent_RanOutOfDiapers, "a baby and a worker",
         [] { Person(0, eGender_Male, 400); Person(1, eGender_Male, 100, false); }, true},
        {eEvent_DiaperRash, "a baby and an adult without a career",
         [] { Person(0, eGender_Male, 400, false); Person(1, eGender_Male, 40, false); }, false},
        {eEvent_Binky, "a baby and an elder",
         [] { Person(0, eGender_Male, 1200, false); Person(1, eGender_Male, 40, false); }, true},
        {eEvent_EPAVisit, "the price covered", [] { Person(0, eGender_Male, 400); }, true},
        {eEvent_EPAVisit, "too little money",
         [] { Person(0, eGender_Male, 400); CBankAccount::SetBalance(EPACleanupPrice() - 1); }, false},
        {eEvent_EPAVisit, "the bedroom owned",
         [] { Person(0, eGender_Male, 400); CInventory::TakeFromStore(kBedroom1); }, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The order matters: the reset clears the last case, the large balance covers the prices,
        // and make() comes last because one case lowers the balance to a coin below the cleanup
        // price.
        evtest::ResetHousehold(gs);
        CBankAccount::SetBalance(100000.0);
        c.make();
        EXPECT_EQ(Event(c.event).Prepare(), c.offered) << c.event << " with " << c.household;
    }
}

// Prepare has to find both people: the adult becomes the villager and the child of 60 the second
// one. Person returns a reference into the household, so comparing addresses proves that the very
// same slots were picked.
TEST_F(DoorFindsTest, TheBabyIsTheSecondPersonOfTheDiaperEvents) {
    CVillager& parent = Person(0, eGender_Female, 400);
    CVillager& baby = Person(1, eGender_Male, 60, false);
    CIslandEvent& e = Event(eEvent_DiaperRash);
    ASSERT_TRUE(e.Prepare());
    EXPECT_EQ(e.GetVillager(), &parent);
    EXPECT_EQ(e.GetSecondVillager(), &baby);
    EXPECT_EQ(e.SecondVillager, nullptr);  // the base field is not the one used
}

TEST_F(DoorFindsTest, CoinsOfEachAnswer) {
    // The price is read from the catalogue, so the expected sums follow a price change without an
    // edit here.
    const int cream = CStoreCatalog::GetPrice(kCortisoneCream);
    struct Case {
        int event;
        int choice;
        // Signed change of the balance, negative when the player pays.
        int moved;
    };
    const Case cases[] = {
        {eEvent_ChemicalManifest, 0, -cream},     {eEvent_ChemicalManifest, 1, 0},
        {eEvent_RanOutOfDiapers, 0, -60},         {eEvent_RanOutOfDiapers, 1, 0},
        {eEvent_DiaperRash, 0, -cream},           {eEvent_DiaperRash, 1, 0},
        {eEvent_TheWrongAddress, 0, -100},        {eEvent_TheWrongAddress, 1, 0},
        {eEvent_TheWaterPressureSurge, 0, 0},     {eEvent_ThePowerFailure, 0, 0},
        {eEvent_EPAVisit, 0, -EPACleanupPrice()}, {eEvent_EPAVisit, 1, 0},
    };
    for (const Case& c : cases) {
        // Without a fresh household the cases would disturb each other: answering the EPA visit
        // with choice 0 gives the house the bedroom, and Prepare would then refuse the same event
        // in the next row.
        evtest::ResetHousehold(gs);
        CBankAccount::SetBalance(100000.0);
        // A worker and a baby of 50 satisfy each event in the table; the two diaper events need
        // the baby.
        Person(0, eGender_Male, 400);
        Person(1, eGender_Female, 50, false);
        CIslandEvent& e = Event(c.event);
        ASSERT_TRUE(e.Prepare()) << c.event;
        // The same order as in the dialog: the award is settled when the answer is given, the
        // effect follows on OK.
        e.ComputeChoiceAward(c.choice);
        e.ApplyChoice(c.choice);
        EXPECT_NEAR(Balance(), 100000.0 + c.moved, 0.01) << c.event << " choice " << c.choice;
    }
}

TEST_F(DoorFindsTest, TheLittleVisitorJoinsTheFamily) {
    CVillager& founder = Person(0, eGender_Female, 400);
    g_FamilyTree.AddGenerationFor(founder);
    // Slots 1 to 5 go to the children, which leaves one child place in the tree and makes slot 6
    // the next free one for the newcomer.
    for (int i = 0; i < 5; ++i) g_FamilyTree.AddChild(Person(1 + i, eGender_Male, 100, false));
    // Goal 13 is set just short of its target, so this single adoption must unlock it, while goal
    // 12 shows the same adoption as a count of 1.
    CGoalTracker::Entries[13].Progress = 5;
    CIslandEvent& e = Event(eEvent_TheLittleVisitor2);
    ASSERT_TRUE(e.Prepare());
    e.ApplyChoice(0);
    const CVillager& child = Slot(6);
    EXPECT_TRUE(child.InUse);
    EXPECT_EQ(child.Identity.Gender, eGender_Female);
    EXPECT_EQ(child.Identity.Age, 60);
    EXPECT_EQ(g_FamilyTree.FreeChildSlots(), 0);
    EXPECT_EQ(CGoalTracker::Entries[12].Progress, 1);
    EXPECT_TRUE(CGoalTracker::IsUnlocked(13));
    // The sixth child took the last place, so the other visitor is refused as well.
    EXPECT_FALSE(Event(eEvent_TheLittleVisitor1).Prepare());
}

// Separates two kinds of room: places in the family tree and slots in the house. Prepare looks at
// the tree, so the event is offered although no slot is free for the child.
TEST_F(DoorFindsTest, TheGoalsCountAnAdoptionWithoutRoomInTheHouse) {
    CVillager& founder = Person(0, eGender_Male, 400);
    g_FamilyTree.AddGenerationFor(founder);
    // These people fill the house slots but are not added to the tree, which therefore keeps its
    // six free child places.
    for (int slot = 1; slot < CVillagerManager::kFamilySlots; ++slot) Person(slot, eGender_Male, 400);
    CIslandEvent& e = Event(eEvent_TheLittleVisitor1);
    ASSERT_TRUE(e.Prepare());
    e.ApplyChoice(0);
    // Still six: no child was added to the tree, yet both goals below move to 1.
    EXPECT_EQ(g_FamilyTree.FreeChildSlots(), 6);
    EXPECT_EQ(CGoalTracker::Entries[12].Progress, 1);
    EXPECT_EQ(CGoalTracker::Entries[13].Progress, 1);
}

TEST_F(DoorFindsTest, TheEPACleanupIsTheBedroomRenovation) {
    Person(0, eGender_Male, 400);
    CIslandEvent& e = Event(eEvent_EPAVisit);
    ASSERT_TRUE(e.Prepare());
    CEnvironment::Activate(62);  // another room is being built
    gs->ActivitySlots[48] = 31;  // by the crew
    e.ApplyChoice(0);
    // Starting the cleanup ends the work in progress: 62 goes off and 65 comes on in its place.
    EXPECT_FALSE(CEnvironment::IsActive(62));
    EXPECT_TRUE(CEnvironment::IsActive(65));
    // The bedroom is owned as soon as the answer is applied, not when the crew has finished. That
    // ownership is also what makes Prepare refuse from now on, as in WhoIsAsked.
    EXPECT_TRUE(CInventory::Has(kBedroom1));
    for (int slot = CVillagerManager::kFirstWorkerSlot; slot < CVillagerManager::kFirstWorkerSlot + 5; ++slot)
        EXPECT_TRUE(Slot(slot).InUse) << slot;
    EXPECT_FALSE(e.Prepare());  // never again
}

TEST_F(DoorFindsTest, SkinRashes) {
    // Four members and six scripted numbers: a member who is spared draws no length, so the script
    // must follow the outcome of each chance.
    for (int i = 0; i < 4; ++i) Person(i, eGender_Male, 400);
    CIslandEvent& e = Event(eEvent_ChemicalManifest);
    ASSERT_TRUE(e.Prepare());
    // Each member's chance, then its symptom's length: 74 gets it, 75 does not.
    Script({74, 0, 75, 74, 0, 99});
    // Traced through the script: member 0 draws 74 and length 0, member 1 draws 75, member 2 draws
    // 74 and 0, member 3 draws 99. That makes two rashes, and it shows that a length draw of 0
    // still leaves a symptom.
    e.ApplyChoice(1);
    EXPECT_EQ(SymptomCount(eSymptom_SkinRash), 2);
    e.ApplyChoice(0);
    EXPECT_EQ(BeltCount(28), 1);
    // With a full belt the manifest still comes, and gives no cream.
    EmptyBelt();
    // The belt was emptied first to drop the item from the earlier answer, so the count of 0 below
    // can only mean that nothing was given.
    FillBelt();
    ASSERT_TRUE(e.Prepare());
    e.ApplyChoice(0);
    EXPECT_EQ(BeltCount(28), 0);
}

TEST_F(DoorFindsTest, SamplesGoOnTheBeltWithTheirPackCount) {
    Person(0, eGender_Male, 400);
    const struct {
        int event;
        // The draw that picks the sample; for instance a 5 in the small package gives item 29.
        int roll;
        int item;
    } cases[] = {{eEvent_ASmallPackage, 5, 29}, {eEvent_AMediumBrownBox, 1, 5}, {eEvent_ACealedGreenBag, 3, 11}};
    for (const auto& c : cases) {
        // The previous case ends with a full belt, on which Prepare would refuse the event.
        EmptyBelt();
        CIslandEvent& e = Event(c.event);
        ASSERT_TRUE(e.Prepare());
        e.ApplyChoice(1);
        // Choice 1 must leave the belt untouched, so its first free slot is still the very first
        // one.
        EXPECT_EQ(g_ItemBelt.FindFreeSlot(), CItemBelt::kFirstFreeSlot) << c.event;
        // Set right before choice 0, the answer that makes the draw.
        Script({c.roll});
        e.ApplyChoice(0);
        EXPECT_EQ(BeltCount(c.item), CStoreCatalog::GetPackCount(c.item)) << c.event;
        // Nothing is left at the door while the belt is full.
        FillBelt();
        EXPECT_FALSE(e.Prepare()) << c.event;
    }
}

TEST_F(DoorFindsTest, TheAntsTakeAThirdOfTheFood) {
    Person(0, eGender_Male, 400);
    CIslandEvent& e = Event(eEvent_ATinyWhiteBox);
    // The third is a whole number, rounded down: 90 loses 30 and 2 loses nothing. A negative stock
    // ends at 0.
    const struct { int before, after; } cases[] = {{90, 60}, {2, 2}, {-9, 0}};
    for (const auto& c : cases) {
        CPantry::FoodUnits = c.before;
        e.ApplyChoice(0);
        EXPECT_EQ(CPantry::FoodUnits, c.after) << c.before;
    }
}

TEST_F(DoorFindsTest, ParcelsAddFurnitureAndAFullStorageRefunds) {
    Person(0, eGender_Male, 400);
    CIslandEvent& bed = Event(eEvent_TheWrongAddress);
    // 50 and 49 sit on either side of the even chance that decides between items 436 and 437.
    Script({50});
    bed.ApplyChoice(0);
    ASSERT_EQ(CHouseObjects::Count, 1);
    EXPECT_EQ(CHouseObjects::Objects[0].Item, 436);
    Script({49});
    bed.ApplyChoice(0);
    EXPECT_EQ(CHouseObjects::Objects[1].Item, 437);
    // The household starts with 5000 coins and each parcel costs 100, so two parcels leave 4800.
    EXPECT_EQ(Balance(), 4800.0);
    // The loop has no body because AddObject does the work in the condition; it stops at the first
    // object that no longer fits.
    while (CHouseObjects::AddObject(450)) {
    }
    bed.ApplyChoice(0);
    // With the storage full the 100 coins are given back, so the balance does not move.
    EXPECT_EQ(Balance(), 4800.0);

    // The truck also adds an object, so the filled storage has to be cleared first.
    CHouseObjects::Reset();
    CIslandEvent& truck = Event(eEvent_TheDeliveryTruck);
    // The rolls test both borders: up to 32 gives 539, 33 to 65 gives 538, and 66 gives 537.
    const struct { int roll, painting; } paintings[] = {{32, 539}, {33, 538}, {65, 538}, {66, 537}};
    for (const auto& p : paintings) {
        // The second number decides the painting; the first draw is kept at 0 in each case.
        Script({0, p.roll});
        truck.ComputeChoiceAward(0);
        truck.ApplyChoice(0);
        // New objects go to the end, so the last entry is the one just delivered.
        EXPECT_EQ(CHouseObjects::Objects[CHouseObjects::Count - 1].Item, p.painting) << p.roll;
    }
    EXPECT_EQ(Balance(), 4800.0);  // choice A keeps the money
    Script({7});
    truck.ComputeChoiceAward(1);
    EXPECT_EQ(truck.GetAward(), 160);
    truck.ApplyChoice(1);
    // Choice 1 pays the award instead of giving a painting: 4800 + 160.
    EXPECT_EQ(Balance(), 4960.0);
}

TEST_F(DoorFindsTest, HouseTrouble) {
    Person(0, eGender_Male, 400);
    CIslandEvent& surge = Event(eEvent_TheWaterPressureSurge);
    // Choice 0 goes first because it must leave the five places inactive; after choice 1 that
    // could no longer be seen.
    surge.ApplyChoice(0);
    for (int slot : {28, 29, 31, 26, 27}) EXPECT_FALSE(CEnvironment::IsActive(slot)) << slot;
    surge.ApplyChoice(1);
    for (int slot : {28, 29, 31, 26, 27}) EXPECT_TRUE(CEnvironment::IsActive(slot)) << slot;

    CIslandEvent& power = Event(eEvent_ThePowerFailure);
    CPantry::FoodUnits = 900;
    CPantry::Delivery = 1;
    Script({20});
    power.ApplyChoice(0);
    EXPECT_TRUE(CEnvironment::IsActive(23));
    // With a draw of 20 a stock of 900 shrinks to 70, while Delivery keeps its value.
    EXPECT_EQ(CPantry::FoodUnits, 70);
    EXPECT_EQ(CPantry::Delivery, 1);
}

// ComputeChoiceAward settles how many stomachs are upset, since the result text depends on it, and
// ApplyChoice then picks that many people. The number has to survive between the two calls.
TEST_F(DoorFindsTest, TakingAChanceWithTheFoodMayUpsetStomachs) {
    Person(0, eGender_Male, 400);
    Person(1, eGender_Female, 400);
    CIslandEvent& e = Event(eEvent_ThePowerFailure);
    const struct {
        std::vector<int> draws;  // the bound, then the number below it
        int sick;
        int result;
    } cases[] = {{{0, 0}, 0, 2493}, {{1, 0}, 0, 2493}, {{3, 1}, 1, 2494}, {{3, 2}, 2, 2494}};
    for (const auto& c : cases) {
        // The household is not reset between cases, so the ache of the last case is cleared by
        // hand.
        for (CVillager& v : g_VillagerManager.Villagers) v.Stats.Symptoms[eSymptom_StomachAche] = 0;
        ASSERT_TRUE(e.Prepare());
        Script(c.draws);
        e.ComputeChoiceAward(1);
        // The text only tells none from some: 2493 for no upset stomach, 2494 for one or two.
        EXPECT_EQ(e.GetResultText(1), c.result);
        Script({1, 0, 1, 0});  // the second member, twice
        e.ApplyChoice(1);
        // At most one person is ill even when two picks are made, because the script sends both of
        // them to slot 1. The same person may thus be drawn twice.
        EXPECT_EQ(SymptomCount(eSymptom_StomachAche), c.sick ? 1 : 0);
        EXPECT_EQ(Slot(1).Stats.Symptoms[eSymptom_StomachAche] != 0, c.sick > 0);
    }
}

TEST_F(DoorFindsTest, DiapersAndTheBinky) {
    CVillager& adult = Person(0, eGender_Male, 400);
    CVillager& baby = Person(1, eGender_Male, 50, false);
    CIslandEvent& diapers = Event(eEvent_RanOutOfDiapers);
    diapers.ApplyChoice(1);
    // Refusing to buy diapers has its price in dirt: eight smudges appear in the house.
    EXPECT_EQ(CountMess(&CCollectableItem::IsDirtSmudge), 8);

    adult.Stats.Energy = 50;
    baby.Stats.Energy = 50;
    Event(eEvent_DiaperRash).ApplyChoice(1);
    // Only the adult pays for the untreated rash, with 10 points of energy; the baby stays at 50.
    EXPECT_EQ(adult.Stats.Energy, 40);
    EXPECT_EQ(baby.Stats.Energy, 50);

    adult.Stats.Mood = 50;
    baby.Stats.Mood = 50;
    Event(eEvent_Binky).ApplyChoice(0);
    // The binky lifts the mood of both people by 15, from 50 to 65.
    EXPECT_EQ(adult.Stats.Mood, 65);
    EXPECT_EQ(baby.Stats.Mood, 65);
}
