// The family cook's meal draw by draw, the empty pantry at its edge, the mixer dishes that
// only an upgraded kitchen cooks, and the two dining-seat choosers.
#include "MealsKitchenFixture.h"

#include "behaviors/mealskitchen/MealsKitchenScripts.h"

// An upgraded kitchen, a woman: the prelude, a mixer dish and an oven dish, two side
// tasks, the oven dish served, the table set and a jug of water brought.
TEST_F(MealsKitchenTest, MealsPreparingMealInAnUpgradedKitchen) {
    SKIP_WITHOUT_HOUSE();
    OwnItem(246);
    OwnItem(247);
    CVillager& v = Member(0, eGender_Female, 3);

    // Prelude: at the fridge, then at cupboard 24.
    ExpectSpot(25, 0);
    Expect().AddHouseStateOn(3);
    Anim(3, "StandStillNW");
    Hum(true);
    Anim(2, "StandStillNW");
    Expect().AddIdle(2, 16);
    ExpectSpot(24, 0);
    Sound(eSound_DoorOpen);
    Expect().AddIdle(3, 1);
    Hum(true);
    Expect().AddIdle(3, 1);
    Sound(eSound_DoorClose);
    // A mixer dish, rinsed at the sink between the two mixings.
    ExpectSpot(25, 0);
    Expect().AddHouseStateOn(3);
    Expect().AddWork(4);
    Expect().AddSetProp(16);
    ExpectSpot(89, 0);
    Expect().AddWork(3);
    Sound(eSound_Mixing);
    Expect().AddWork(5);
    ExpectSpot(26, 0);
    Expect().AddIdle(1, 10);
    Expect().AddHouseStateOn(16);
    Expect().AddWork(2);
    ExpectSpot(89, 0);
    Sound(eSound_Mixing);
    Expect().AddWork(5);
    ExpectSpot(27, 0);
    Sound(eSound_DoorOpen);
    Expect().AddBend(2, 0);
    Expect().AddClearProp();
    Sound(eSound_DoorClose);
    Expect().AddStopSounds();
    // An oven dish: round the table while it bakes, then watching.
    ExpectSpot(25, 0);
    Expect().AddHouseStateOn(3);
    Expect().AddWork(2);
    Sound(eSound_Wrapper);
    Expect().AddSetProp(67);
    ExpectSpot(27, 0);
    Sound(eSound_DoorOpen);
    Expect().AddBend(2, 0);
    Expect().AddClearProp();
    Sound(eSound_DoorClose);
    Expect().AddWork(3);
    Expect().AddStopSounds();
    ExpectSpot(99, 0);
    ExpectSpot(100, 0);
    ExpectSpot(101, 0);
    Expect().AddBend(2, 0);
    ExpectSpot(102, 0);
    ExpectSpot(103, 0);
    Expect().AddIdle(7, 16);
    Expect().AddBend(2, 0);
    Expect().AddIdle(4, 16);
    Expect().AddBend(2, 0);
    Sound(eSound_DoorOpen);
    Expect().AddWork(2);
    Sound(eSound_DoorClose);
    Sound(eSound_Eating1);
    Expect().AddPose(4, 0, 0, 0);
    Expect().AddStopSounds();
    // Side task 0: the salad.
    ExpectSpot(23, 0);
    Expect().AddSetProp(20);
    ExpectSpot(21, 0);
    Anim(2, "StandStillNW");
    Expect().AddClearProp();
    ExpectSpot(25, 0);
    Expect().AddHouseStateOn(3);
    Expect().AddIdle(2, 13);
    Expect().AddSetProp(76);
    ExpectSpot(22, 0);
    Expect().AddClearProp();
    for (int seconds : {2, 4}) {
        Sound(eSound_ChoppingFood);
        Expect().AddEffectOnSelfDefault(34, -30, -30);
        Expect().AddWork(seconds);
        Anim(2, "StandStillNW");
    }
    Expect().AddStopSounds();
    // Side task 3: a pot of water onto the stove.
    ExpectSpot(26, 0);
    Expect().AddSetProp(27);
    Expect().AddIdle(1, 10);
    Expect().AddHouseStateOn(16);
    Anim(4, "StandStillNW");
    ExpectSpot(74, 0);
    Expect().AddIdle(2, 13);
    Sound(eSound_Boiling);
    Anim(2, "StandStillNW");
    ExpectSpot(26, 0);
    Anim(2, "StandStillNW");
    Expect().AddClearProp();
    Expect().AddStopSounds();
    // Serving the oven dish.
    ExpectSpot(27, 0);
    Sound(eSound_DoorOpen);
    Expect().AddBend(2, 0);
    Expect().AddSetProp(19);
    ExpectSpot(101, 0);
    Expect().AddWork(3);
    Expect().AddHouseStateOn(34);
    Expect().AddIdle(1, 13);
    Expect().AddIdle(2, 10);
    Expect().AddClearProp();
    Expect().AddStopSounds();
    // Setting the table.
    ExpectSpot(24, 0);
    Expect().AddIdle(1, 13);
    Sound(eSound_Dishes);
    Expect().AddWork(4);
    Expect().AddSetProp(64);
    ExpectSpot(101, 0);
    Expect().AddWork(2);
    Expect().AddHouseStateOn(34);
    Expect().AddIdle(2, 13);
    Expect().AddIdle(1, 10);
    Expect().AddClearProp();
    Expect().AddStopSounds();
    // The water.
    ExpectSpot(22, 0);
    Expect().AddSetProp(27);
    ExpectSpot(26, 0);
    Expect().AddIdle(2, 10);
    Expect().AddHouseStateOn(16);
    Anim(4, "StandStillNW");
    ExpectSpot(101, 0);
    for (int i = 0; i < 3; ++i) Sound(eSound_Drip);
    Expect().AddIdle(1, 10);
    Expect().AddClearProp();
    Expect().AddStopSounds();
    Expect().AddEnergyDown(7);
    Expect().AddGrimeUp(7);
    Expect().AddMoodUp(5);
    Expect().AddHungerUp(7);

    Run(v,
        {10,                          // the prelude is taken
         0,  0, 1,                    // at the fridge: the cell, pose 16 for 2 s
         1,  1, 0,                    // at a cupboard: 24, its cell
         1,                           // two dishes
         4,  0, 2, 3, 0, 1, 3,        // a mixer dish: prop 16, works 4, 3 and 5
         20, 0, 0, 0, 0, 2, 0,        // rinsed at the sink, back to the mixer, work 5, the oven
         3,  0, 0, 0, 4, 0, 1,        // an oven dish: a plain dish (67), work 3
         2,  0, 0, 0, 0, 0,           // round the table
         0,  3, 0, 0, 2,              // watching 7 s and 4 s, work 2, eating 4 s
         0,  0, 1, 0, 0, 1, 0, 0, 2,  // side task 0: prop 20, chopping 2 s and 4 s
         3,  0, 0, 0, 1, 0,           // side task 3
         0,  6, 0, 1, 0, 1,           // serving: prop 19, work 3, poses 1 s and 2 s
         0,  0, 2, 0, 0, 1, 0,        // setting the table
         49, 0, 0, 1, 0, 0},          // the water
        Behavior::PreparingMeal);
    EXPECT_STREQ(v.ActivityText, "Preparing a meal");
    ExpectPlan(v);
}

struct StoveCase {
    const char* name;
    int kind;      // the kind draw; 4 comes out as 0 in a kitchen that is not upgraded
    int cupboard;  // the zone of the cupboard draw 2
    int prop;
    int burner;
    bool washed;
};

static void PrintTo(const StoveCase& c, std::ostream* os) { *os << c.name; }

class MealsKitchenStoveDishTest : public MealsKitchenTest, public ::testing::WithParamInterface<StoveCase> {};

// One stove dish, two quick side tasks at the stove, no extra serving, the table set.
TEST_P(MealsKitchenStoveDishTest, MealsStoveDishFromItsCupboard) {
    SKIP_WITHOUT_HOUSE();
    const StoveCase& c = GetParam();
    OwnItem(246);  // one upgrade is not enough for the mixer
    CVillager& v = Member(0, eGender_Male, 4);

    ExpectSpot(c.cupboard, 0);
    Cupboard();
    Expect().AddSetProp(c.prop);
    if (c.washed) {
        ExpectSpot(26, 0);
        Expect().AddIdle(2, 10);
        Expect().AddHouseStateOn(16);
        Expect().AddWork(8);
    }
    ExpectSpot(74, 0);
    Expect().AddWork(1);
    Sound(eSound_FireWhoosh);
    Expect().AddIdle(1, 13);
    Expect().AddClearProp();
    if (c.washed) Expect().AddStopSounds();
    Expect().AddHouseStateOn(c.burner);
    Expect().AddWork(2);
    if (!c.washed) Expect().AddStopSounds();
    for (int i = 0; i < 2; ++i) {
        ExpectSpot(23, 0);
        ExpectSpot(74, 0);
        Expect().AddIdle(1, 13);
        Sound(eSound_Spray);
        Expect().AddIdle(2, 13);
        Expect().AddStopSounds();
    }
    ExpectSpot(24, 0);
    Expect().AddIdle(1, 13);
    Sound(eSound_Dishes);
    Expect().AddWork(2);
    Expect().AddSetProp(64);
    ExpectSpot(101, 0);
    Expect().AddWork(2);
    Expect().AddHouseStateOn(34);
    Expect().AddIdle(1, 13);
    Expect().AddIdle(1, 10);
    Expect().AddClearProp();
    Expect().AddStopSounds();
    Expect().AddEnergyDown(7);
    Expect().AddGrimeUp(7);
    Expect().AddMoodUp(5);
    Expect().AddHungerUp(7);

    std::vector<int> draws = {50, 0, c.kind, 2, 0};  // no prelude, one dish, its cupboard and cell
    if (c.washed) draws.insert(draws.end(), {0, 1});
    draws.insert(draws.end(), {0, 0, 1});  // the stove, the pose, the burner's work
    for (int i = 0; i < 2; ++i) draws.insert(draws.end(), {2, 0, 0, 0, 1});
    draws.insert(draws.end(), {50});                   // no extra serving
    draws.insert(draws.end(), {0, 0, 0, 0, 0, 0, 0});  // setting the table
    draws.insert(draws.end(), {50});                   // no water
    Run(v, draws, Behavior::PreparingMeal);
    ExpectPlan(v);
}

INSTANTIATE_TEST_SUITE_P(Meals, MealsKitchenStoveDishTest,
                         ::testing::Values(StoveCase{"pan", 0, 22, 29, 44, true},
                                           StoveCase{"mixerDrawBecomesPan", 4, 22, 29, 44, true},
                                           StoveCase{"pot", 1, 89, 22, 43, true},
                                           StoveCase{"skillet", 2, 23, 25, 46, false}));

// Ten food units find the fridge empty; eleven make a meal.
TEST_F(MealsKitchenTest, MealsTenFoodUnitsAreAnEmptyPantry) {
    SKIP_WITHOUT_HOUSE();
    CPantry::FoodUnits = 10;
    CVillager& v = Member(0, eGender_Male, 4);
    Run(v, {0, 1}, Behavior::PreparingMeal);
    EXPECT_STREQ(v.ActivityText, "Preparing a meal");
    EmptyFridge(3);
    ExpectPlan(v);

    CPantry::FoodUnits = 11;
    CVillager& w = Member(1, eGender_Male, 4);
    platform::RandSeed(5);
    Behavior::PreparingMeal(w);
    // A cooked meal always ends with the table set and never gives its places back early.
    EXPECT_GE(Count(w, ePlanStep_HouseStateOn, 34), 1);
    EXPECT_EQ(Count(w, ePlanStep_ReleaseSlots), 0);
    EXPECT_EQ(Count(w, ePlanStep_HungerUp), 1);
}

struct SeatCase {
    const char* name;
    std::vector<int> taken;  // slots held by someone else
    int nameIndex;           // preferred seat (NameIndex + 10) mod 5
    int seat;                // 1..5, 0 for none
};

static void PrintTo(const SeatCase& c, std::ostream* os) { *os << c.name; }

class MealsKitchenSeatTest : public MealsKitchenTest, public ::testing::WithParamInterface<SeatCase> {};

// Both choosers look at the five seats the same way; the meal sits at the seat found, the
// snack is always eaten standing.
TEST_P(MealsKitchenSeatTest, MealsChoosersFindTheFirstFreeSeat) {
    SKIP_WITHOUT_HOUSE();
    const SeatCase& c = GetParam();
    using Script = void (*)(CVillager&);
    static const Script kSeats[5] = {Behavior::SittingDownToMealSeat1, Behavior::SittingDownToMealSeat2,
                                     Behavior::SittingDownToMealSeat3, Behavior::SittingDownToMealSeat4,
                                     Behavior::SittingDownToMealSeat5};
    struct Pair {
        Script chooser;
        Script expected;
    };
    const Pair pairs[2] = {{Behavior::SittingDownToMeal, c.seat > 0 ? kSeats[c.seat - 1] : nullptr},
                           {Behavior::LookingForSnacks, c.seat > 0 ? Behavior::LookingForSnacksStanding : nullptr}};
    for (const Pair& p : pairs) {
        ReleaseAllActivitySlots();
        for (int s : c.taken) Slot(s) = 5;
        CVillager& chooser = Member(0, eGender_Female, c.nameIndex);
        platform::RandSeed(77);
        p.chooser(chooser);
        const std::vector<CPlanStep> got = Steps(chooser);
        std::vector<int32_t> slotsAfter(theGameState::GetInstance()->ActivitySlots,
                                        theGameState::GetInstance()->ActivitySlots + 51);
        std::string caption = chooser.ActivityText;

        ReleaseAllActivitySlots();
        for (int s : c.taken) Slot(s) = 5;
        CVillager& direct = Member(1, eGender_Female, c.nameIndex);
        direct.SlotIndex = 0;
        std::vector<CPlanStep> want;
        if (p.expected != nullptr) {
            platform::RandSeed(77);
            p.expected(direct);
            want = Steps(direct);
        }
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(Same(got[i], want[i])) << "step " << i;
        EXPECT_EQ(caption, p.expected != nullptr ? std::string(direct.ActivityText) : std::string());
        EXPECT_EQ(slotsAfter, std::vector<int32_t>(theGameState::GetInstance()->ActivitySlots,
                                                   theGameState::GetInstance()->ActivitySlots + 51));
    }
}

INSTANTIATE_TEST_SUITE_P(Meals, MealsKitchenSeatTest,
                         ::testing::Values(SeatCase{"preferredFree", {}, 3, 4},  // (3 + 10) mod 5 = 3: seat 4
                                           SeatCase{"nextAfterPreferred", {17}, 3, 5},
                                           SeatCase{"wrapsToSeatOne", {17, 18}, 3, 1},
                                           SeatCase{"onlyTheSeatBeforeFree", {14, 15, 17, 18}, 3, 3},
                                           SeatCase{"allTaken", {14, 15, 16, 17, 18}, 3, 0}));
