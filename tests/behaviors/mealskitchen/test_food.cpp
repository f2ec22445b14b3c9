// Groceries put away by an adult and only peeked at by a child, old food into the kitchen
// garbage, and food heated in the oven.
#include "MealsKitchenFixture.h"

#include "behaviors/mealskitchen/MealsKitchenScripts.h"

// Three trips to the fridge, the first by way of the cupboards; the groceries leave the
// counter only after the last one.
TEST_F(MealsKitchenTest, FoodAdultPutsTheGroceriesAway) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Male, 4);
    ExpectSpot(104, 0, 350);
    for (int i = 0; i < 4; ++i) Expect().AddHop(-1);
    Expect().AddMoodUp(15);
    // The third draw of each trip picks the dish: 1 gives prop 31, 3 gives 66 and 4 gives 67.
    const int dishes[3] = {31, 66, 67};
    for (int trip = 0; trip < 3; ++trip) {
        ExpectSpot(104, 0);
        Expect().AddWork(1);
        Sound(eSound_Wrapper);
        Expect().AddIdle(2, 13);
        Expect().AddSetProp(dishes[trip]);
        // Only the first trip makes this detour. Dish 31 is put down at spot 24 and prop 65 is
        // taken from the counter, so 65 is what reaches the fridge. The detour uses four more
        // draws, ten against six for a later trip.
        if (trip == 0) {
            ExpectSpot(24, 0);
            Expect().AddBend(1, 0);
            Sound(eSound_DrawerClose);
            Expect().AddClearProp();
            Expect().AddBend(1, 0);
            ExpectSpot(104, 0);
            Expect().AddSetProp(65);
        }
        ExpectSpot(25, 0);
        Expect().AddHouseStateOn(3);
        Expect().AddClearProp();
        Expect().AddWork(3);
        // A trip ends at spot 104 and the next one starts there, so trips 2 and 3 open with a
        // second visit to the same spot in a row.
        ExpectSpot(104, 0);
    }
    Expect().AddWork(3);
    Expect().AddHouseStateOff(4);
    Expect().AddEnergyDown(2);
    Expect().AddMoodUp(4);
    Expect().AddGrimeUp(2);

    Run(v, {0, 65, 5,                        // the run, hops (65 or more), mood 15
            0, 0,  1, 10, 0, 0, 0, 2, 0, 0,  // trip 1: dish 31, the cupboards, dish 65
            0, 0,  3, 50, 0, 0,              // trip 2: dish 66, straight to the fridge
            0, 0,  4, 99, 0, 0},             // trip 3: dish 67
        Behavior::PuttingAwayGroceries);
    EXPECT_STREQ(v.ActivityText, "Putting away the groceries");
    ExpectPlan(v);
}

// A child waves or hops, runs about and celebrates; the groceries stay where they are.
TEST_F(MealsKitchenTest, FoodChildOnlyPeeksAtTheGroceries) {
    SKIP_WITHOUT_HOUSE();
    // Greeting 64 is the last draw that waves, as the adult test already hops at 65. Celebration
    // draws 50 and 51 sit on either side of the split between dancing and hopping.
    struct Case {
        int greeting, celebration;
        bool dance;
    };
    for (const Case& c : {Case{64, 51, false}, Case{99, 50, true}}) {
        CVillager& v = Member(0, eGender_Female, 4);
        // The age must be changed before Run, because it sends the same behaviour down the child's
        // branch with its own caption.
        v.Identity.Age = 279;
        // Both cases fill the same expected plan, so it starts afresh here; otherwise the second
        // case would be compared with the steps of the first as well.
        Expect().Init(nullptr);
        ExpectSpot(104, 0, 350);
        if (c.greeting >= 65)
            for (int i = 0; i < 4; ++i) Expect().AddHop(-1);
        else
            Anim(3, "WaveAtPlayer");
        // The mood gain is 10 plus the third draw: 14 gives 24 here, as 5 gives 15 for the adult.
        Expect().AddMoodUp(24);
        for (int i = 0; i < 4; ++i) Expect().AddHop(-1);
        ExpectSpot(100, 0);
        Expect().AddIdle(6, 13);
        ExpectSpot(104, 0, 350);
        if (c.dance) {
            Expect().AddDance(12);
        } else {
            Expect().AddHop(-1);
            Expect().AddHop(-1);
        }
        Expect().AddEnergyDown(2);
        Expect().AddMoodUp(4);
        Expect().AddGrimeUp(2);
        std::vector<int> draws = {0, c.greeting, 14, 0, 3, 0, c.celebration};
        // Dancing takes one draw more than hopping, here 9 for a dance of 12.
        if (c.dance) draws.push_back(9);
        Run(v, draws, Behavior::PuttingAwayGroceries);
        EXPECT_STREQ(v.ActivityText, "Peeking at the groceries");
        // State 4 is the one the adult switches off after the last trip; a child must never do so.
        EXPECT_EQ(Count(v, ePlanStep_HouseStateOff, 4), 0);
        ExpectPlan(v);
    }
}

// A pick of 0, 1 or 2 settles the prop at once, while 3 needs two more draws: {3, 0, 3} ends with
// prop 66.
struct OldFoodCase {
    const char* name;
    int handling;           // rand(3)
    std::vector<int> pick;  // rand(4) and, for a dish, its draws
    int prop;
};

// GoogleTest finds this overload by argument type and prints the case name in its messages instead
// of raw bytes.
static void PrintTo(const OldFoodCase& c, std::ostream* os) { *os << c.name; }

class MealsKitchenOldFoodTest : public MealsKitchenTest, public ::testing::WithParamInterface<OldFoodCase> {};

// The old food goes into the garbage: one bag more for the kitchen.
TEST_P(MealsKitchenOldFoodTest, FoodOldFoodGoesIntoTheGarbage) {
    SKIP_WITHOUT_HOUSE();
    const OldFoodCase& c = GetParam();
    CVillager& v = Member(0, eGender_Female, 4);
    ExpectSpot(25, 0);
    Expect().AddHouseStateOn(3);
    Anim(2, "StandStillNW");
    switch (c.handling) {
        case 0: Expect().AddWork(4); break;
        case 1: Expect().AddBend(4, 0); break;
        default: Expect().AddIdle(4, 13); break;
    }
    Expect().AddSetProp(c.prop);
    ExpectSpot(98, 0);
    Expect().AddWork(2);
    Expect().AddClearProp();
    Sound(eSound_TrashcanLid);
    Expect().AddGarbage(1);
    Expect().AddWork(1);
    Expect().AddStopSounds();
    Expect().AddMoodUp(2);

    // The list is joined from three parts because pick varies in length: the dish case makes nine
    // draws, the others seven. The closing three must come after it.
    std::vector<int> draws = {0, c.handling, 2};
    draws.insert(draws.end(), c.pick.begin(), c.pick.end());
    draws.insert(draws.end(), {0, 1, 0});
    Run(v, draws, Behavior::ThrowOutFood);
    EXPECT_STREQ(v.ActivityText, "Throwing out old food");
    ExpectPlan(v);
}

// Four picks meet three ways of handling, so handling 0 appears twice.
INSTANTIATE_TEST_SUITE_P(Food, MealsKitchenOldFoodTest,
                         ::testing::Values(OldFoodCase{"panWorked", 0, {0}, 22}, OldFoodCase{"potBentOver", 1, {1}, 29},
                                           OldFoodCase{"skilletLookedAt", 2, {2}, 25},
                                           OldFoodCase{"aDish", 0, {3, 0, 3}, 66}));

TEST_F(MealsKitchenTest, FoodHeatingUpSomeFood) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 4);
    ExpectSpot(25, 0);
    Expect().AddHouseStateOn(3);
    Expect().AddWork(2);
    Expect().AddIdle(1, 13);
    Expect().AddSetProp(65);
    ExpectSpot(27, 0);
    Sound(eSound_OpenOven);
    Expect().AddBend(2, 0);
    Expect().AddClearProp();
    Sound(eSound_OpenOven);
    Expect().AddIdle(4, 16);
    Expect().AddBend(2, 0);
    Sound(eSound_OpenOven);
    Expect().AddWork(3);
    Sound(eSound_OpenOven);
    Expect().AddWork(1);
    Expect().AddSetProp(19);
    ExpectSpot(23, 0);
    Sound(eSound_Eating1);
    Expect().AddWork(2);
    Sound(eSound_Eating1);
    Sound(eSound_Eating1);
    Expect().AddWork(3);
    Expect().AddStopSounds();
    Expect().AddGrimeUp(2);
    Expect().AddMoodUp(2);
    Expect().AddHungerDown(5);

    // Eleven units is the smallest stock that still gives a meal; the next test shows ten counting
    // as empty. It replaces the fixture's 100 and must be set before Run.
    CPantry::FoodUnits = 11;
    Run(v, {0, 0, 2, 0, 1, 1, 0, 7, 0, 0, 1}, Behavior::HeatFood);
    EXPECT_STREQ(v.ActivityText, "Heating up some food");
    ExpectPlan(v);
}

TEST_F(MealsKitchenTest, FoodHeatingWithTenFoodUnitsFindsTheFridgeEmpty) {
    SKIP_WITHOUT_HOUSE();
    CPantry::FoodUnits = 10;
    CVillager& v = Member(0, eGender_Male, 4);
    Run(v, {0, 2}, Behavior::HeatFood);
    EXPECT_STREQ(v.ActivityText, "Heating up some food");
    // The second draw, 2, becomes 4 seconds of work at the fridge. These steps can be added after
    // Run because the plans are compared only in ExpectPlan.
    EmptyFridge(4);
    ExpectPlan(v);
}
