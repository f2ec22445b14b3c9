// Drinks at the tap, meals at the five seats and snacks eaten standing: the plans draw by
// draw, the seat's claim, the hiccups cured at once, and the pantry's say over a snack.
#include <cstring>

#include "CareersMealsFixture.h"
#include "core/CPantry.h"
#include "villagers/pets/CPetManager.h"

namespace {

using StepLines = std::vector<std::string>;

// Adds a stocked pantry to the one-candidate grid. The tests compare queued lines, so most
// expectations hold before any step has been carried out.
class MealTest : public CareersMealsTest {
protected:
    // 50 units keep the snack scripts on their feeding branch; the pantry test sets its own
    // amounts.
    void SetUp() override {
        CareersMealsTest::SetUp();
        CPantry::FoodUnits = 50;
    }
    void TearDown() override {
        CPantry::FoodUnits = 0;
        CareersMealsTest::TearDown();
    }

    // The need changes that end a snack when the pantry feeds it, shared by the four routes.
    static const StepLines& Fed() {
        static const StepLines fed = {"hunger -2", "grime +2", "bladder +3"};
        return fed;
    }
};

}  // namespace

// The scripted draws fix every length: the 2 makes the first reach 3 long, and the last two draws,
// 1 and 2, make the closing stands 3 and 4. The fourth draw picks the sound of the sip, and 60 and
// 49 fall on different sides of its threshold.
TEST_F(MealTest, DrinkAtTheTapInItsWrittenOrder) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    struct Case {
        int chance;
        std::string sip;
    };
    for (const Case& c : {Case{60, "sound 144"}, Case{49, "sound 109"}}) {
        SCOPED_TRACE(c.sip);
        auto v = MakeVillager(400);
        RunWithDraws(*v, {0, 2, 0, c.chance, 1, 2}, [&] { Behavior::GettingADrink(*v); });
        EXPECT_STREQ(v->ActivityText, "Getting a drink");
        ExpectLines(*v, {"zone 26", "anim GettingNW 3 rec", "on 16", "anim GettingNW 1 rec", "work 1", c.sip,
                         "anim StandStillNW 3 rec", "sound 192", "anim StandStillNW 4 rec", "stop"});
    }
}

// The cure is made by the script call itself and not by a queued step, so it must show while the
// plan still waits on its first step.
TEST_F(MealTest, DrinkCuresTheHiccupsBeforeTheWalk) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    auto v = MakeVillager(400);
    v->Stats.Symptoms[eSymptom_Hiccups] = 1;
    // The end lies 600 seconds ahead, so the hiccups cannot have run out by themselves.
    v->Stats.SymptomEnds[eSymptom_Hiccups] = uint32_t(qevElapsedSeconds()) + 600;
    v->Plan.AddStand(100);  // nothing queued by the script has run
    Behavior::GettingADrink(*v);
    EXPECT_EQ(v->Stats.Symptoms[eSymptom_Hiccups], 0);
    EXPECT_EQ(v->Stats.SymptomEnds[eSymptom_Hiccups], 0u);
    // Step 0 is the stand added above, so the script's own first step is at index 1.
    EXPECT_EQ(Steps(*v)[1].Opcode, ePlanStep_WalkTo);
}

// Seat 3's meal, the longest: a drink in the middle whatever the chance, and no bladder.
TEST_F(MealTest, ThirdSeatMealInItsWrittenOrder) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    struct Case {
        // The chance draw, followed by a second draw when it means a bite: 50 is already a drink
        // (sound 109), while 49 is a bite whose extra draw 2 gives sound 106 + 2 = 108.
        std::vector<int> drinkOrEat;
        std::string sound;
    };
    for (const Case& c : {Case{{50}, "sound 109"}, Case{{49, 2}, "sound 108"}}) {
        SCOPED_TRACE(c.sound);
        // The previous case's plan was not carried out, so its villager still holds the seat.
        ReleaseAllActivitySlots();
        auto v = MakeVillager(400, eGender_Female, 1, 4);
        // After the 0 for the cell, bites and sits alternate: 1 gives sound 107, 3 a sit of 10 + 3
        // = 13, 2 sound 108, and 7 a sit of 17.
        std::vector<int> draws = {0, 1, 3, 2, 7};
        draws.insert(draws.end(), c.drinkOrEat.begin(), c.drinkOrEat.end());
        // A sit of 10, then 11 after the fixed drink, which takes no draw, then bite 106 and a
        // last sit of 5 + 2 = 7.
        for (int d : {0, 1, 0, 2}) draws.push_back(d);
        RunWithDraws(*v, draws, [&] { Behavior::SittingDownToMealSeat3(*v); });
        EXPECT_STREQ(v->ActivityText, "Sitting down to a meal");
        // 16 is the third seat's slot and 4 the index given to MakeVillager.
        EXPECT_EQ(Holder(16), 4);
        ExpectLines(*v, {"zone 101", "sound 107", "anim Sit In Chair NW 13", "sound 108", "anim Sit In Chair NW 17",
                         c.sound, "anim Sit In Chair NW 10", "sound 109", "anim Sit In Chair NW 11", "sound 106",
                         "anim Sit In Chair NW 7", "stop", "hunger -40", "grime +4", "release"});
    }
}

// Every seat with every draw 0 (so the drink-or-eat of seats 2 to 5 is a bite).
TEST_F(MealTest, EachSeatClaimsItsSlotAndWalksToItsChair) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    // With every draw 0 each sound and sit shows its lowest value: 106 for a bite, and 10 or 5 for
    // a sit.
    const std::string eat = "sound 106", ne = "anim Sit In Chair NE 10", nw10 = "anim Sit In Chair NW 10",
                      nw5 = "anim Sit In Chair NW 5";
    struct Case {
        int id;
        // One draw for the cell, one for each bite and sit, and one more for the drink-or-eat
        // chance where the seat has it. Seat 2 takes 1 + 4 + 4 + 1 = 10; seat 3 takes 1 + 4 + 5 +
        // 1 = 11, its fixed drink costing none.
        int draws;
        StepLines meal;
        bool bladder;
    };
    const Case cases[] = {
        {eBehavior_SittingDownToMealSeat1, 7, {"zone 99", eat, ne, eat, ne, eat, ne}, true},
        {eBehavior_SittingDownToMealSeat2, 10, {"zone 100", eat, ne, eat, ne, eat, nw5, eat, nw5}, true},
        {eBehavior_SittingDownToMealSeat3,
         11,
         {"zone 101", eat, nw10, eat, nw10, eat, nw10, "sound 109", nw10, eat, nw5},
         false},
        {eBehavior_SittingDownToMealSeat4, 9, {"zone 102", eat, nw10, eat, nw10, eat, nw5, eat}, true},
        {eBehavior_SittingDownToMealSeat5, 9, {"zone 103", eat, nw10, eat, nw10, eat, nw5, eat}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ReleaseAllActivitySlots();
        auto v = MakeVillager(400, eGender_Male, 9, 7);
        // Run by id through the table, so the entry that ties each id to its seat is tested too;
        // the meals need no start words.
        RunWithDraws(*v, std::vector<int>(size_t(c.draws), 0), [&] { g_BehaviorTable.Run(*v, c.id, nullptr); });
        // Holds as long as seat behaviours and seat slots are numbered in the same order: the
        // fourth seat's id is 3 past the first, and so is its slot.
        const int slot = eActivitySlot_DiningSeat1 + (c.id - eBehavior_SittingDownToMealSeat1);
        // Checking all five seats also catches a script that claims a neighbour's place.
        for (int s = eActivitySlot_DiningSeat1; s <= eActivitySlot_DiningSeat5; ++s)
            EXPECT_EQ(Holder(s), s == slot ? 7 : -1);
        StepLines expected = c.meal;
        // The needs change before the release, so the seat stays claimed until the meal has
        // counted.
        for (const char* l : {"stop", "hunger -40", "grime +4"}) expected.push_back(l);
        if (c.bladder) expected.push_back("bladder +6");
        expected.push_back("release");
        ExpectLines(*v, expected);
        RunPlan(*v);
        EXPECT_EQ(Holder(slot), -1);
    }
}

// The pet is called while the script runs: its behaviour is read right after the call, before any
// step of the meal is carried out.
TEST_F(MealTest, MealCallsThePetsToTheirBowls) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    CPet& dog = g_PetManager.GetPet(g_PetManager.Adopt(576, 500, 500));
    // Stops here if the adoption gave no live pet, as the last check would then mean nothing.
    ASSERT_TRUE(dog.IsActive);
    auto v = MakeVillager(400);
    Behavior::SittingDownToMealSeat1(*v);
    EXPECT_EQ(dog.CurrentBehavior, ePetBehavior_BegAtMeal);
}

// With the map cleared the chair's zone has no cell to walk to. The script has to find that out
// before it claims the seat, sets the text or queues a step, or the villager would hold a place it
// cannot reach.
TEST_F(MealTest, SeatMissingFromTheHouseGivesUp) {
    g_CollisionMap.Clear();
    auto v = MakeVillager(400, eGender_Female, 1, 2);
    // A marker text, so that an unchanged text can be told from one the script wrote.
    std::strcpy(v->ActivityText, "Before");
    Behavior::SittingDownToMealSeat2(*v);
    EXPECT_TRUE(Steps(*v).empty());
    EXPECT_EQ(Holder(15), -1);
    EXPECT_STREQ(v->ActivityText, "Before");
}

// The first draw of each list picks the route. The gender picks one of the sounds: 152 in the
// man's case, 141 in the three women's.
TEST_F(MealTest, SnackRoutesInTheirWrittenOrder) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    struct Case {
        int route;
        int gender;
        std::vector<int> draws;
        StepLines lines;
    };
    // clang-format off
    const Case cases[] = {
        {0, eGender_Female, {0, 0, 2, 1, 10, 0, 1, 0, 0, 1},
         {"zone 25", "on 3", "sound 141", "work 3", "sound 181", "idle 2 p13", "prop 67", "work 1", "sound 106",
          "work 2", "zone 98", "work 1", "prop off", "sound 132", "garbage 1", "work 3", "stop"}},
        {1, eGender_Male, {1, 0, 2, 0, 60, 0, 0, 1, 2},
         {"zone 25", "on 3", "sound 152", "pose 4 p0 f0 h0", "sound 181", "idle 1 p13", "prop 70", "zone 22",
          "work 1", "sound 106", "work 2", "sound 106", "work 4", "prop off"}},
        {2, eGender_Female, {2, 10, 0, 70, 0, 0, 2, 1, 1, 0},
         {"zone 22", "anim Bend 3 rec", "sound 188", "sound 141", "idle 3 p1", "zone 23", "anim Bend 3 rec",
          "sound 188", "idle 2 p1", "work 1", "prop 67", "sound 181", "work 2", "sound 106", "work 2", "sound 106",
          "work 2", "prop off"}},
        {3, eGender_Female, {3, 0, 1, 0, 2, 0, 1, 0, 1, 0},
         {"zone 22", "anim Bend 3 rec", "sound 188", "idle 3 p1", "sound 141", "idle 2 p1", "work 2", "sound 181",
          "prop 65", "work 3", "sound 106", "work 1", "sound 106", "prop off", "work 2", "zone 25", "on 3",
          "idle 2 p13", "sound 109", "work 1"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE("route " + std::to_string(c.route));
        auto v = MakeVillager(400, c.gender);
        RunWithDraws(*v, c.draws, [&] { Behavior::LookingForSnacksStanding(*v); });
        EXPECT_STREQ(v->ActivityText, "Looking for snacks");
        StepLines expected = c.lines;
        // Every route ends with the same need changes, so the cases list just what comes before
        // them.
        expected.insert(expected.end(), Fed().begin(), Fed().end());
        ExpectLines(*v, expected);
    }
}

// The pantry is read as the script runs: more than 10 units feed the snack, 10 or fewer
// make it a complaint to the player without any need changing.
TEST_F(MealTest, SnackFeedsOnlyFromAStockedPantry) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    struct Case {
        int units;
        StepLines tail;
    };
    // 11 and 10 sit on the two sides of the limit, and 0 is the empty pantry.
    const Case cases[] = {
        {11, {"hunger -2", "grime +2", "bladder +3"}},
        {10, {"anim WaveAtPlayer 3 rec", "release"}},
        {0, {"anim WaveAtPlayer 3 rec", "release"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        CPantry::FoodUnits = c.units;
        auto v = MakeVillager(400, eGender_Female);
        // The draws of route 3 from the test above, so the amount in the pantry is all that
        // differs between the cases.
        RunWithDraws(*v, {3, 0, 1, 0, 2, 0, 1, 0, 1, 0}, [&] { Behavior::LookingForSnacksStanding(*v); });
        const StepLines lines = Lines(*v);
        // Without this a short plan would put the start of the range below before the first line.
        ASSERT_GE(lines.size(), c.tail.size());
        EXPECT_EQ(StepLines(lines.end() - long(c.tail.size()), lines.end()), c.tail);
        // Queuing a snack reads the pantry but takes nothing out of it.
        EXPECT_EQ(CPantry::FoodUnits, c.units);
    }
}

// The fridge snack's wrapper goes into the kitchen garbage; the twentieth bag fills it.
TEST_F(MealTest, FridgeSnackFillsTheKitchenGarbage) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    CGameFlagRecord& garbage = gs->GameFlags[2];
    // One short of full: the single unit that route 0 adds makes 19 + 1 = 20, where the flag is
    // raised.
    garbage.Value = 19;
    garbage.Flag = 0;
    auto v = MakeVillager(400, eGender_Female);
    // Route 0 is the one whose expected lines hold a garbage step, so its draws are used again
    // here.
    RunWithDraws(*v, {0, 0, 2, 1, 10, 0, 1, 0, 0, 1}, [&] { Behavior::LookingForSnacksStanding(*v); });
    EXPECT_EQ(garbage.Value, 19);  // nothing happens before the step runs
    v->Plan.Steps[0].Time = 1;     // the lead step has ended
    RunPlan(*v);
    EXPECT_EQ(garbage.Value, 20);
    EXPECT_EQ(garbage.Flag, 1);
}
