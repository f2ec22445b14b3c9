// The kitchen, the cafe corner and selling a collectible: the barbecue draw by draw, the
// empty fridge at the pantry's edge, the breakfast variants, the coffee machines and the
// computer a seller falls back on.
#include "KitchenDecorFixture.h"

namespace {

using Script = void (*)(CVillager&);

}  // namespace

// The barbecue of a woman, the grill facing north-east, the extra round of frying taken.
TEST_F(KitchenDecorTest, KitchenBarbecueGrillsEatsAndSweepsUp) {
    SKIP_WITHOUT_HOUSE();
    const int grill = PlaceBarbecue(1);
    ASSERT_GE(grill, 0);
    CVillager& v = Member(0, eGender_Female, 3);
    const CObjectSpot spot = ObjectFor(15, v, {0});  // the grill's point is on the grill

    ExpectSpot(25, 0);
    Expect().AddHouseStateOn(3);
    Expect().AddWork(3);
    Expect().AddSound(eSound_Wrapper, 1.0f, 2);
    Expect().AddWork(4);
    // Which food is carried is drawn, here 77 for a 2; it stays in hand until the fourth walk to
    // the grill is done.
    Expect().AddSetProp(77);
    // The grill's own point is on the piece, so the villager stands on a free point in a box of 12
    // by 12 around it. Three draws make one walk, the cell and then the point in it; the 0, 1, 2
    // here must match the same three in the script's list, and likewise for the walks after it.
    ExpectNear(spot.X, spot.Y, 12, 12, 200, true, {0, 1, 2});
    Expect().AddIdle(2, 10);
    Expect().AddSound(eSound_FireWhoosh, 1.0f, 2);
    Expect().AddObjectOn(CHouseObjects::Objects[grill].Serial, 1);
    ExpectNear(spot.X, spot.Y, 12, 12, 200, true, {0, 3, 4});
    Expect().AddWork(2);
    ExpectNear(spot.X, spot.Y, 12, 12, 200, true, {0, 5, 6});
    Expect().AddSound(eSound_Frying, 1.0f, 2);
    Expect().AddWork(3);
    ExpectNear(spot.X, spot.Y, 12, 12, 200, true, {0, 7, 7});
    Expect().AddClearProp();
    Expect().AddSound(eSound_Frying, 1.0f, 2);
    Expect().AddWork(4);
    Expect().AddAnimByName(3, "Dance", false, 0.0f);
    Expect().AddSound(eSound_HmmFemale1, 1.0f, 2);
    Expect().AddSound(eSound_Frying, 1.0f, 2);
    Expect().AddWork(4);
    Expect().AddIdle(4, 16);
    Expect().AddWork(5);
    Expect().AddSound(eSound_Eating1, 1.0f, 2);
    Expect().AddIdle(2, 16);
    Expect().AddObjectOff(CHouseObjects::Objects[grill].Serial);
    Expect().AddStopSounds();
    Expect().AddWork(3);
    Expect().AddSound(eSound_Sweeping2, 1.0f, 2);
    Expect().AddWork(4);
    Expect().AddAnimByName(3, "Sweeping", false, 0.0f);
    Expect().AddWork(2);
    Expect().AddAnimByName(3, "Bend", false, 0.0f);
    // The effects are queued once, after the sweeping, so a plan dropped earlier leaves the
    // villager as hungry as before.
    Expect().AddHungerDown(7);
    Expect().AddGrimeUp(4);
    Expect().AddBladderUp(4);
    Expect().AddMoodUp(4);

    // A length of work is 2 plus its draw: at the fridge 1 and 2 give 3 and 4, and eating draws 3
    // for 5. The extra frying starts from 3, so its 1 gives 4.
    Run(v,
        {0,                                 // the point on the grill
         0,  1, 2, 2,                       // fridge, work, work, the food (77)
         0,  1, 2, 0, 3, 4, 0, 0, 5, 6, 1,  // three walks to the grill with their work
         0,  7, 7, 2,                       // the last walk and work
         10, 1, 2,                          // the extra frying: 50 percent, work, watch
         3,  0, 1, 2, 0},                   // eating, watching, sweeping up
        Behavior::Queing);
    // The caption confirms that Behavior::Queing is the barbecue script.
    EXPECT_STREQ(v.ActivityText, "Barbecuing!");
    ExpectPlan(v);
}

TEST_F(KitchenDecorTest, KitchenBarbecueWithoutAGrillDoesNothing) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Male, 3);
    std::strcpy(v.ActivityText, "Kept");
    Run(v, {}, Behavior::Queing);
    EXPECT_STREQ(v.ActivityText, "Kept");
    // Nothing was added to the expected plan, so the script may not have queued a single step of
    // its own; the marker caption shows that it left the text alone too.
    ExpectPlan(v);
}

struct FridgeCase {
    const char* name;
    Script script;
    const char* caption;
    // The barbecue looks for its grill before it goes to the fridge and does nothing without one,
    // so its case has to place a grill and allow a draw for that search.
    bool grill;
};

static void PrintTo(const FridgeCase& c, std::ostream* os) { *os << c.name; }

class KitchenDecorFridgeTest : public KitchenDecorTest, public ::testing::WithParamInterface<FridgeCase> {};

// Ten food units count as empty: a knock on the fridge, a sigh, a dizzy spell, no meal.
TEST_P(KitchenDecorFridgeTest, TenFoodUnitsFindTheFridgeEmpty) {
    SKIP_WITHOUT_HOUSE();
    const FridgeCase& c = GetParam();
    if (c.grill) {
        ASSERT_GE(PlaceBarbecue(), 0);
    }
    // Replaces the 100 units the fixture starts with. 10 is the last amount that counts as empty;
    // the breakfast variants below are tested at 11.
    CPantry::FoodUnits = 10;
    CVillager& v = Member(0, eGender_Female, 3);
    std::vector<int> draws = {0, 1};  // the fridge cell, the work
    // The search for the grill comes first in the script, so its 0 has to go in front: the list
    // becomes 0, 0, 1.
    if (c.grill) draws.insert(draws.begin(), 0);
    Run(v, draws, c.script);
    EXPECT_STREQ(v.ActivityText, c.caption);
    ExpectSpot(25, 0);
    Expect().AddHouseStateOn(3);
    Expect().AddWork(3);
    Expect().AddSound(eSound_Knocking, 1.0f, 2);
    Expect().AddAnimByName(3, "Knocking", false, 0.2f);
    Expect().AddAnimByName(3, "Sigh", false, 0.0f);
    // No food is taken in hand and no hunger, grime or mood step follows; a script that went on to
    // the meal would add steps and fail the comparison.
    Expect().AddReleaseSlots();
    Expect().AddAnimByName(6, "Dizzy", false, 0.0f);
    ExpectPlan(v);
}

INSTANTIATE_TEST_SUITE_P(Meals, KitchenDecorFridgeTest,
                         ::testing::Values(FridgeCase{"breakfast", Behavior::HaveBreakfast, "Having breakfast", false},
                                           FridgeCase{"burger", Behavior::EatBurger, "Eating a burger", false},
                                           FridgeCase{"barbecue", Behavior::Queing, "Barbecuing!", true}));

struct BreakfastCase {
    const char* name;
    std::vector<int> draws;
    // A plain function pointer, so the lambdas in the table cannot capture anything and get the
    // fixture as an argument instead. It is typed as the base because the class for these cases is
    // declared only after this struct.
    void (*expect)(KitchenDecorTest&);
};

static void PrintTo(const BreakfastCase& c, std::ostream* os) { *os << c.name; }

// Redeclares two helpers as public, so that the lambdas of the table, which are not members of the
// fixture, can call them.
class KitchenDecorBreakfastTest : public KitchenDecorTest, public ::testing::WithParamInterface<BreakfastCase> {
public:
    using KitchenDecorTest::Expect;
    using KitchenDecorTest::ExpectSpot;
};

// Eleven food units are enough; each variant as drawn.
TEST_P(KitchenDecorBreakfastTest, ElevenFoodUnitsMakeABreakfast) {
    SKIP_WITHOUT_HOUSE();
    const BreakfastCase& c = GetParam();
    CPantry::FoodUnits = 11;
    CVillager& v = Member(0, eGender_Male, 3);
    Run(v, c.draws, Behavior::HaveBreakfast);
    EXPECT_STREQ(v.ActivityText, "Having breakfast");
    // The variant's own steps come first, then the three effects shared by all variants. The
    // object passed is a KitchenDecorBreakfastTest, which is what makes the downcast in the
    // lambdas valid.
    c.expect(*this);
    Expect().AddGrimeUp(3);
    Expect().AddMoodUp(2);
    Expect().AddHungerDown(8);
    ExpectPlan(v);
}

// The first draw splits drinking from eating, 10 for the drink and 60 for a meal; a meal draws
// again, 0 for the cereal and 1 for the plate.
INSTANTIATE_TEST_SUITE_P(Variants, KitchenDecorBreakfastTest,
                         ::testing::Values(BreakfastCase{"drink",
                                                         {10, 0, 0, 0},
                                                         [](KitchenDecorTest& fixture) {
                                                             auto& k = static_cast<KitchenDecorBreakfastTest&>(fixture);
                                                             k.ExpectSpot(25, 0);
                                                             k.Expect().AddHouseStateOn(3);
                                                             k.Expect().AddWork(2);
                                                             k.Expect().AddIdle(1, 13);
                                                             k.Expect().AddSetProp(68);
                                                             k.ExpectSpot(22, 0);
                                                             k.Expect().AddWork(2);
                                                             // Two sips with a pause after each; the third, after
                                                             // the loop, is followed by work, and only then is
                                                             // the prop put away.
                                                             for (int sip = 0; sip < 2; ++sip) {
                                                                 k.Expect().AddSound(eSound_Sip, 1.0f, 2);
                                                                 k.Expect().AddIdle(2, 13);
                                                             }
                                                             k.Expect().AddSound(eSound_Sip, 1.0f, 2);
                                                             k.Expect().AddWork(2);
                                                             k.Expect().AddClearProp();
                                                             k.Expect().AddAnimByName(3, "ReachingSW", false, 0.0f);
                                                         }},
                                           BreakfastCase{"cereal",
                                                         {60, 0, 0, 0, 1, 1, 1, 1, 2},
                                                         [](KitchenDecorTest& fixture) {
                                                             auto& k = static_cast<KitchenDecorBreakfastTest&>(fixture);
                                                             k.ExpectSpot(22, 0);
                                                             k.Expect().AddBend(1, 0);
                                                             k.Expect().AddSound(eSound_DrawerClose, 1.0f, 2);
                                                             k.Expect().AddWork(2);
                                                             k.Expect().AddSetProp(65);
                                                             // The cereal is fetched in zone 22 and eaten in 23.
                                                             // The plate is fetched and eaten in 23, so that
                                                             // variant has a single walk.
                                                             k.ExpectSpot(23, 0);
                                                             for (int bite = 0; bite < 3; ++bite) {
                                                                 k.Expect().AddSound(eSound_Eating2, 1.0f, 2);
                                                                 k.Expect().AddWork(2);
                                                             }
                                                             k.Expect().AddClearProp();
                                                             k.Expect().AddDance(4);
                                                         }},
                                           BreakfastCase{
                                               "plate", {60, 1, 0, 0, 1, 2, 0, 2, 2}, [](KitchenDecorTest& fixture) {
                                                   auto& k = static_cast<KitchenDecorBreakfastTest&>(fixture);
                                                   k.ExpectSpot(23, 0);
                                                   k.Expect().AddBend(1, 0);
                                                   k.Expect().AddSound(eSound_DrawerClose, 1.0f, 2);
                                                   k.Expect().AddWork(2);
                                                   k.Expect().AddSetProp(18);
                                                   // The lengths run 1, 2, 3, where the cereal has 2
                                                   // each time; a fourth bite of 2 follows the loop,
                                                   // before the drink.
                                                   for (int bite = 0; bite < 3; ++bite) {
                                                       k.Expect().AddSound(eSound_Eating2, 1.0f, 2);
                                                       k.Expect().AddWork(uint32_t(1 + bite));
                                                   }
                                                   k.Expect().AddSound(eSound_Eating2, 1.0f, 2);
                                                   k.Expect().AddWork(2);
                                                   k.Expect().AddSound(eSound_Drinking, 1.0f, 2);
                                                   k.Expect().AddWork(3);
                                                   k.Expect().AddClearProp();
                                                   k.Expect().AddAnimByName(3, "Jump", false, 0.0f);
                                               }}));

// Without either coffee machine the plan is cleared and nothing is drawn or queued.
TEST_F(KitchenDecorTest, KitchenCoffeeNeedsACoffeeMachine) {
    SKIP_WITHOUT_HOUSE();
    for (Script script : {Behavior::MakeCoffee, Behavior::MakeLatte}) {
        CVillager& v = Member(0, eGender_Female, 3);
        // The queued work is a marker: without it an empty plan would not prove that the script
        // cleared anything.
        v.Plan.AddWork(9);
        Run(v, {}, script, false);
        EXPECT_TRUE(v.Plan.IsEmpty());
        EXPECT_STRNE(v.ActivityText, "Making coffee");
    }
}

TEST_F(KitchenDecorTest, KitchenLatteWithTheEspressoMachine) {
    SKIP_WITHOUT_HOUSE();
    OwnItem(248);
    CVillager& v = Member(0, eGender_Female, 3);
    Run(v, {0, 0, 0, 1, 2, 1, 0}, Behavior::MakeLatte);
    // The blank at the end belongs to the caption, and the comparison is exact.
    EXPECT_STREQ(v.ActivityText, "Making a grande latte ");
    ExpectSpot(25, 0);
    Expect().AddHouseStateOn(3);
    Expect().AddWork(2);
    Expect().AddSetProp(68);
    ExpectSpot(22, 0);
    Expect().AddIdle(2, 13);
    Expect().AddSound(eSound_OnOffSwitch, 1.0f, 2);
    // What was picked up at the fridge is put away before the boiling, so the sip comes with empty
    // hands.
    Expect().AddClearProp();
    Expect().AddSound(eSound_Boiling, 1.0f, 2);
    Expect().AddWork(3);
    Expect().AddSound(eSound_Sip, 1.0f, 2);
    Expect().AddWork(4);
    Expect().AddAnimByName(3, "Do The Monkey", false, 0.0f);
    Expect().AddIdle(1, 16);
    Expect().AddStopSounds();
    Expect().AddHungerDown(4);
    Expect().AddBladderUp(5);
    Expect().AddMoodUp(2);
    ExpectPlan(v);
}

// A villager preferring computer A finds it taken and sells at B, with B's seat poses and
// screen, after the steps already queued.
TEST_F(KitchenDecorTest, KitchenSellingFallsBackOnTheOtherComputer) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 1);  // 1 + 10 is odd: prefers A
    // Slot 29 belongs to computer A and 30 to B; 4 is the holder already at A.
    Slot(29) = 4;
    // Both chairs' cells are needed, because the later walk combines them. Each call loads a
    // single draw and clears it again, so neither uses up a number of the script's own list.
    const qevPoint chairB = ZoneCell(62, 0);
    const qevPoint chairA = ZoneCell(61, 0);
    Run(v, {0, 1, 0, 0, 0, 70}, Behavior::SellingCollectible);
    EXPECT_STREQ(v.ActivityText, "Selling a collectible online");
    Expect().AddClaimSlot(30);
    ExpectSpot(62, 0);
    Expect().AddIdle(3, 21);
    Expect().AddHouseStateOn(37);
    Expect().AddSound(eSound_Typing1, 1.0f, 2);
    Expect().AddIdle(2, 21);
    Expect().AddSound(eSound_Typing1, 1.0f, 2);
    Expect().AddClearProp();
    Expect().AddMoodUp(10);
    Expect().AddIdle(3, 19);
    Expect().AddAnimByName(2, "HandUpSouth", false, 0.0f);
    // The point takes its x from B's chair and its y from A's. Whether it is free depends on the
    // generated house, so the walk is expected only when the map does not block it.
    if (!g_CollisionMap.IsBlocked(chairB.x + 10, chairA.y + 40))
        Expect().AddWalkTo(chairB.x + 10, chairA.y + 40, 200, 0);
    Expect().AddAnimByName(4, "Dance", false, 0.0f);
    Expect().AddEnergyDown(1);
    Expect().AddMoodUp(10);
    Expect().AddStopSounds();
    Expect().AddReleaseSlots();
    ExpectPlan(v);
    EXPECT_EQ(Slot(29), 4);
}

// With both computers in use nothing is claimed and the seller gives up.
TEST_F(KitchenDecorTest, KitchenSellingWithBothComputersTakenGivesUp) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Male, 2);
    Slot(29) = 4;
    Slot(30) = 5;
    // The two draws are the cells of zones 75 and 61, in this order, with the same 1 and 2 that
    // the script is given; nothing else is drawn when the seller gives up.
    const qevPoint hall = ZoneCell(75, 1);
    const qevPoint chairA = ZoneCell(61, 2);
    Run(v, {1, 2}, Behavior::SellingCollectible);
    if (!g_CollisionMap.IsBlocked(hall.x + 10, chairA.y - 20)) Expect().AddWalkTo(hall.x + 10, chairA.y - 20, 200, 0);
    Expect().AddIdle(2, 13);
    // The hands are emptied and the slots released here too, although nothing was claimed. The
    // mood falls by 10, where the sale above raises it by 10 twice.
    Expect().AddClearProp();
    Expect().AddMoodDown(10);
    Expect().AddPoseShakeHead(2, 0);
    Expect().AddStopSounds();
    Expect().AddReleaseSlots();
    ExpectPlan(v);
    EXPECT_EQ(Slot(29), 4);
    EXPECT_EQ(Slot(30), 5);
}
