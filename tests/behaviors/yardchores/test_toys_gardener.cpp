// The gardener and the children's toys in the generated house, with the toys placed on its
// floor: the gardener with many and few weeds, the sandbox and the train table draw by
// draw, the trampoline's big jumps, the bear and the car by the way they face, the toy
// kitchen's visit to the bear, and every toy giving up where it is not placed.
#include "YardScriptFixture.h"

#include "behaviors/BehaviorScripts.h"
#include "villagers/CVillagerManager.h"
#include "world/yard/CCollectableItem.h"

namespace {

// A script finds its toy by zone, so a test places the item with a footprint carrying that zone
// and runs the script on a newly made villager. Where the draws are fixed, the expected steps can
// be worked out by hand from them. Where only the generator is seeded, the test looks for single
// steps or for an empty plan.
class ToyTest : public YardScriptTest {
protected:
    // A toy of one free floor cell carrying its zone, on the floor near the villager.
    static void PlaceToy(int item, int zone, int direction = 0, int x = 768, int y = 1406) {
        // The false leaves the cell unblocked, which the scripts need: they walk to a free cell of
        // the zone, and a blocked one would give the walk no target.
        const CFootprint fp = Footprint(1, 1, Word(false, 7, zone));
        GiveFootprint(item, fp, fp);
        Place(item, x, y, direction);
    }
};

// Items and zones of the toys.
constexpr int kToyKitchen = 566, kTrain = 569, kBear = 554, kTrampoline = 570, kSandbox = 565, kDrum = 551, kCar = 555;

}  // namespace

TEST_F(ToyTest, GardenerPullsWeedsAndWorksTheGroundWhenThereAreFew) {
    REQUIRE_HOUSE();
    // Five is the lowest count at which no ground is worked, so the pair covers both sides of the
    // limit.
    for (const int weeds : {5, 2}) {
        SCOPED_TRACE(weeds);
        g_CollectableItem.WeedCount = weeds;
        auto v = MakeVillager(400, eGender_Male, 1, CVillagerManager::kGardenerSlot);
        std::vector<int> draws = Zone();
        std::vector<std::string> expected = {"walk 200 zone 122", "sound 252", "idle 3 pose 0", "stop sounds",
                                             "pull weeds"};
        // Below five weeds the gardener works 7 - weeds patches of ground: 2 weeds give 5 rounds,
        // while 5 weeds give none rather than 2.
        const int beds = weeds < 5 ? 7 - weeds : 0;
        for (int bed = 0; bed < beds; ++bed) {
            // A cell of open ground (its pick and pixel), then the bend.
            draws = Draws({draws, {bed * 1000, 3, 4}, {bed % 4}});
            expected.push_back("walk 200 terrain 2");
            // The bend is the draw plus 2. With five rounds the draws 0, 1, 2, 3, 0 give bends 2,
            // 3, 4, 5, 2, so each of the four draws is met at least once.
            expected.push_back("bend " + std::to_string(bed % 4 + 2));
        }
        // Both plans end at the gate, and the removal has to come after that walk, or the gardener
        // would vanish in the middle of the yard.
        expected.push_back("walk 200 (1707, 1744)");
        expected.push_back("remove");
        Run(Behavior::GardeningService, *v, draws);
        EXPECT_STREQ(v->ActivityText, "Doing gardening services");
        ExpectPlan(*v, expected);
    }
    // The weed count is a global, so it is put back for the tests that run afterwards.
    g_CollectableItem.WeedCount = 0;
}

TEST_F(ToyTest, SandboxDrawByDraw) {
    REQUIRE_HOUSE();
    PlaceToy(kSandbox, 132);
    auto v = MakeVillager(200);
    // Draws are used up in script order, so one roll more or less in the script shifts every value
    // after it. Zone() stands for the rolls that pick a cell of the toy's zone. The first turn's 2
    // becomes bend 4. The 50 and the 99 keep the child where it is, while the 10 in front of the
    // second Zone() sends it to a new cell, which is the second walk to zone 132.
    Run(Behavior::ToySandbox, *v, Draws({Zone(), {7, 0}, {2}, {50},   {6}, {7, 2}, {3},  {0}, {10}, Zone(), {0}, {7, 6},
                                         {1},    {99},   {5}, {4, 3}, {1}, {0},    {70}, {2}, {59}, {29},   {3}, {0}}));
    EXPECT_STREQ(v->ActivityText, "Making sandcastles");
    // Order matters here as much as the values: each prop is in hand before its work 6, and the
    // prop is put down before the hops begin. The changes to mood, energy, grime and hunger close
    // the plan.
    ExpectPlan(*v, {"walk 200 zone 132",
                    "sound 306",
                    "bend 4",
                    "sound 51",
                    "sound 197",
                    "anim RestingLegsE 3 speed 0.02",
                    "walk 200 zone 132",
                    "sound 57",
                    "sound 306",
                    "anim SitSHeadDown 3 speed 0.02",
                    "sound 62",
                    "sound 182",
                    "bend 2",
                    "work 2",
                    "sound 59",
                    "prop 44",
                    "work 6",
                    "sound 20",
                    "idle 6 pose 1",
                    "prop 40",
                    "work 6",
                    "sound 87",
                    "idle 6 pose 1",
                    "prop 39",
                    "work 6",
                    "idle 6 pose 1",
                    "prop down",
                    "sound 22",
                    "hop 5",
                    "hop 5",
                    "sound 22",
                    "hop 5",
                    "hop 5",
                    "sound 22",
                    "hop 5",
                    "hop 5",
                    "sound 22",
                    "hop 5",
                    "hop 5",
                    "anim LyingInBedE 6 speed 0.02",
                    "anim UnrestfulSleepE 3 speed 0.02",
                    "mood +5",
                    "energy -5",
                    "grime +8",
                    "hunger +3"});
}

TEST_F(ToyTest, TrainTableDrawByDraw) {
    REQUIRE_HOUSE();
    PlaceToy(kTrain, 129);
    auto v = MakeVillager(200);
    // The fourth turn's limit is 0: its action is 0 whatever is drawn.
    Run(Behavior::ToyTrainTableForKids, *v,
        Draws({Zone(),
               {6, 0},
               {1},
               {49},
               Zone(),
               {6, 5},
               {0},
               {1},
               {50},
               {4, 3},
               {1},
               {0},
               {99},
               {0, 5},
               {0},
               {0},
               Zone(),
               {69},
               {1}}));
    EXPECT_STREQ(v->ActivityText, "Playing with trains");
    // Each turn takes a limit, an action, its lengths and a chance of a new cell. In the first,
    // action 0 gives sound 306 and the drawn 1 makes Bend 2; 49 then brings a second walk, whereas
    // the 50 of the next turn brings none. The fourth turn also gets action 0, with a drawn 0
    // making Bend 1, and walks again. The last 69 and 1 give sound 307 and HandUpSouth 2.
    ExpectPlan(*v, {"walk 200 zone 129", "sound 306", "anim Bend 2 speed 0.02", "walk 200 zone 129", "sound 306",
                    "idle 1 pose 13", "anim StandStillNW 2 speed 0.02", "idle 3 pose 13", "sound 307", "work 1",
                    "sound 306", "anim Bend 1 speed 0.02", "walk 200 zone 129", "sound 307",
                    "anim HandUpSouth 2 speed 0.02", "mood +3", "energy -3", "hunger +3"});
}

TEST_F(ToyTest, TrampolineBigJumps) {
    REQUIRE_HOUSE();
    PlaceToy(kTrampoline, 131);
    struct Case {
        int draw, jumps;
    };
    // The number of big jumps is the draw less one, and not below zero: 0 and 1 give none, 2 gives
    // one, 3 gives two.
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{3, 2}}) {
        SCOPED_TRACE(c.draw);
        auto v = MakeVillager(200);
        // Three turns of the 40 px hops (limit 3, pattern 2), a rest and a sound each, no
        // new cell; then the jumps, each to the east (60 or more) and landing 2 + 30.
        std::vector<int> draws = Zone();
        // The 99 declines a new cell. A lower value there could start another walk, whose own
        // rolls would then eat the draws meant for the jumps.
        for (int turn = 0; turn < 3; ++turn) draws = Draws({draws, {3, 2}, {turn}, {turn}, {99}});
        draws.push_back(c.draw);
        for (int jump = 0; jump < c.jumps; ++jump) draws = Draws({draws, {60}, {2}, {jump}});
        Run(Behavior::ToyTrampoline, *v, draws);
        int jumps = 0, bigHops = 0;
        // The plan is counted rather than compared whole, since only the jumps and the long hops
        // differ between the cases.
        for (const CPlanStep& s : ScriptSteps(*v)) {
            if (s.Opcode == ePlanStep_Jump) {
                ++jumps;
                EXPECT_EQ(Describe(s), "jump anim 8 height 15 direction 1 landing 32");
            }
            // Testing for 80 keeps the small 40 px hops of the turns out of the count.
            if (s.Opcode == ePlanStep_Hop && s.Arg1 == 80) ++bigHops;
        }
        EXPECT_EQ(jumps, c.jumps);
        // Nine long hops go with each jump, so two jumps make 18 and a plan without jumps has
        // none.
        EXPECT_EQ(bigHops, 9 * c.jumps);
    }
    // To the west the landing goes the other way.
    auto v = MakeVillager(200);
    std::vector<int> draws = Zone();
    // Limit 0 forces pattern 0, which draws the length of each of its three hops separately: 5, 6
    // and 7.
    for (int turn = 0; turn < 3; ++turn) draws = Draws({draws, {0, 0}, {5}, {6}, {7}, {0}, {0}, {99}});
    // After the turns, 2 asks for one jump, 49 turns it west where 60 went east, and 3 makes the
    // landing -(30 + 3) = -33.
    Run(Behavior::ToyTrampoline, *v, Draws({draws, {2}, {49}, {3}, {1}}));
    const auto steps = ScriptSteps(*v);
    ASSERT_GE(steps.size(), 6u);
    // The jump is found by counting back from the end, as the steps before it depend on the turns
    // drawn. A step added to the closing part of the script moves these indexes.
    EXPECT_EQ(Describe(steps[steps.size() - 7]), "jump anim 8 height 15 direction 2 landing -33");
    EXPECT_EQ(Describe(steps[steps.size() - 6]), "sound 21");
    EXPECT_EQ(Describe(steps[steps.size() - 5]), "sound 58");
    // The first turn's small hops: 5 + 10, 6 + 10, 7 + 10.
    EXPECT_EQ(Describe(steps[2]), "hop 15");
    EXPECT_EQ(Describe(steps[3]), "hop 16");
    EXPECT_EQ(Describe(steps[4]), "hop 17");
}

TEST_F(ToyTest, BearHugsByTheWayTheBearFaces) {
    REQUIRE_HOUSE();
    struct Case {
        int direction;
        std::vector<int> draws;  // after the spot and the walk
        std::vector<std::string> hug;
    };
    // The first draw picks the hug and the bear's direction decides what it looks like. A second
    // draw, where there is one, sets the length plus 2: the 5 gives UnrestfulSleepW 7 and the 1
    // gives SleepNW 3. Draw 4 gives two steps when the bear faces 0 and no hug at all when it
    // faces 1.
    const std::vector<Case> cases = {
        {0, {0, 2}, {"sound 53", "anim Bend 4 speed 0.02"}},
        {1, {0}, {"idle 2 pose 13", "bend 1"}},
        {1, {1, 5}, {"sound 56", "anim UnrestfulSleepW 7 speed 0.02"}},
        {0, {3, 1}, {"idle 2 pose 9", "anim SleepNW 3 speed 0.02"}},
        {0, {4, 2}, {"anim Bend 4 speed 0.02", "bend 5"}},
        {1, {4}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        // The house is rebuilt for each case, objects and map first, then the load. Otherwise the
        // bear of the case before would still stand in zone 130, and the script could find that
        // one with its old direction.
        CHouseObjects::Reset();
        g_CollisionMap.Clear();
        LoadHouse();
        PlaceToy(kBear, 130, c.direction);
        auto v = MakeVillager(200);
        Run(Behavior::ToyHugePlushBear, *v, Draws({{0}, Zone(), c.draws}));
        EXPECT_STREQ(v->ActivityText, "Hugging the bear");
        std::vector<std::string> expected = {"walk 200 zone 130"};
        expected.insert(expected.end(), c.hug.begin(), c.hug.end());
        // These steps follow whatever hug was drawn, including the empty one, so a child who finds
        // no hug still gains mood and energy.
        for (const char* s : {"stop sounds", "mood +3", "energy +1"}) expected.push_back(s);
        ExpectPlan(*v, expected);
    }
}

TEST_F(ToyTest, PlayCarDrivesTheWayItFaces) {
    REQUIRE_HOUSE();
    // The direction selects the set of poses: 2 sits to the NE, 3 to the NW, and 1 uses the
    // SitSHeadDown and SitHeadUpEyeOpen poses. Direction 0 has no drive and takes no draws after
    // the walk, leaving just the walk and the closing changes.
    struct Case {
        int direction;
        std::vector<int> draws;
        std::vector<std::string> drive;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {2, {4, 0, 1, 4, 1, 3, 3, 2, 4},
         {"sound 305", "anim Sit In Chair NE 5 speed 0.02", "sound 309", "anim RestingLegsE 7 speed 0.02",
          "anim StandNEHeadMove 2 speed 0.02", "sound 186", "hop 5", "hop 5"}},
        {3, {0, 0, 0, 4, 3, 1, 4, 0, 3},
         {"sound 305", "anim Sit In Chair NW 4 speed 0.02", "sound 309", "anim Sit In Chair NW 3 speed 0.02",
          "sound 305", "anim Sit In Chair NW 7 speed 0.02"}},
        {1, {2, 0, 1, 2, 1, 0, 1, 0, 0, 0, 0, 1, 1},
         {"sound 305", "anim SitSHeadDown 2 speed 0.02", "sound 309", "anim SitHeadUpEyeOpenE 1 speed 0.02",
          "anim SitHeadUpEyeOpenW 2 speed 0.02", "sound 305", "anim SitSHeadDown 1 speed 0.02", "sound 305",
          "anim SitSHeadDown 2 speed 0.02"}},
        {0, {}, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        // As with the bear, the old car has to go before one facing another way is placed.
        CHouseObjects::Reset();
        g_CollisionMap.Clear();
        LoadHouse();
        PlaceToy(kCar, 134, c.direction);
        auto v = MakeVillager(200);
        Run(Behavior::ToyLargePlasticPlayCar, *v, Draws({{0}, Zone(), c.draws}));
        std::vector<std::string> expected = {"walk 200 zone 134"};
        expected.insert(expected.end(), c.drive.begin(), c.drive.end());
        for (const char* s : {"mood +3", "energy -2"}) expected.push_back(s);
        ExpectPlan(*v, expected);
    }
}

TEST_F(ToyTest, ToyKitchenFeedsTheBearOnlyWhenThereIsOne) {
    REQUIRE_HOUSE();
    PlaceToy(kToyKitchen, 128);
    // The case without a bear must run first: the house is not reloaded between the rounds, so a
    // bear once placed stays.
    for (const bool bear : {false, true}) {
        SCOPED_TRACE(bear ? "with a bear" : "without");
        if (bear) PlaceToy(kBear, 130, 1, 888, 1414);
        auto v = MakeVillager(200);
        // Both rounds start from the same seed, so the bear is what makes the difference between
        // them.
        platform::RandSeed(21);
        Behavior::ToySmallKitchenForKids(*v);
        bool slurp = false, toBear = false;
        CObjectSpot spot;
        // The test asks the same lookup for the bear's spot and compares walk targets with it.
        // Without a bear the spot is not filled, which is why the comparison below is guarded by
        // the flag.
        if (bear) CHouseObjects::FindObjectForAction(130, 0, 0, spot, true, 0);
        for (const CPlanStep& s : ScriptSteps(*v)) {
            slurp = slurp || (s.Opcode == ePlanStep_Sound && s.Arg1 == 303);
            toBear = toBear || (bear && s.Opcode == ePlanStep_WalkTo && s.Arg2 == spot.X && s.Arg3 == spot.Y);
        }
        // Sound 303 belongs to the visit to the bear, so it and the walk must appear together or
        // not at all.
        EXPECT_EQ(slurp, bear);
        EXPECT_EQ(toBear, bear);
    }
}

TEST_F(ToyTest, EveryToyGivesUpWhereItIsNotPlaced) {
    REQUIRE_HOUSE();
    for (auto script :
         {Behavior::ToyDrumForKids, Behavior::ToyHugePlushBear, Behavior::ToyLargePlasticPlayCar, Behavior::ToySandbox,
          Behavior::ToySmallKitchenForKids, Behavior::ToyTrainTableForKids, Behavior::ToyTrampoline}) {
        auto v = MakeVillager(200);
        platform::RandSeed(2);
        // The villager starts with a placeholder step. An empty list after the call then shows
        // that the script added no steps of its own, not even a mood change.
        v->Plan.AddPose(999, kPlaceholderPose, kPlaceholderFacing, kPlaceholderHead);
        script(*v);
        // The caption is printed on failure because the loop has no other name for the script.
        EXPECT_TRUE(ScriptSteps(*v).empty()) << v->ActivityText;
    }
}

TEST_F(ToyTest, DrumPlaysItsTurns) {
    REQUIRE_HOUSE();
    PlaceToy(kDrum, 133);
    auto v = MakeVillager(200);
    // Opening 1 (StandStillNW), giggle 115, three turns (0 + 3). Each turn: three bongos,
    // the idle (0), the 5-3-6 hops (2) or the idle again, the drum once (1) or around an
    // idle (0), a giggle. Then the last giggle and idle.
    Run(Behavior::ToyDrumForKids, *v, Draws({Zone(),    {1}, {0}, {0},          //
                                             {0, 1, 0}, {0}, {1}, {1}, {1, 1},  // turn 1
                                             {1, 0, 1}, {2}, {0}, {0}, {0},     // turn 2
                                             {0, 0, 0}, {0}, {0}, {1}, {1, 0},  // turn 3
                                             {0},       {0}}));
    EXPECT_STREQ(v->ActivityText, "Playing drums");
    // Bongo draws 0 and 1 are sounds 95 and 96, so turn 1's 0, 1, 0 plays 95, 96, 95 with a work 1
    // after the first and the third. A giggle draw of 0 is sound 115; a 1 takes another draw,
    // giving 186 for 0 and 187 for 1. Idle lengths are the draw plus one, as in turn 1's idle 2.
    ExpectPlan(*v, {"walk 200 zone 133",
                    "anim StandStillNW 1 speed 0.02",
                    "sound 115",
                    "hop 5",
                    "hop 5",
                    "sound 95",
                    "work 1",
                    "sound 96",
                    "sound 95",
                    "work 1",
                    "idle 2 pose 13",
                    "sound 296",
                    "sound 187",
                    "hop 5",
                    "hop 5",
                    "sound 96",
                    "work 1",
                    "sound 95",
                    "sound 96",
                    "work 1",
                    "hop 5",
                    "hop 3",
                    "hop 6",
                    "sound 296",
                    "idle 1 pose 13",
                    "sound 296",
                    "sound 115",
                    "hop 5",
                    "hop 5",
                    "sound 95",
                    "work 1",
                    "sound 95",
                    "sound 95",
                    "work 1",
                    "idle 1 pose 13",
                    "sound 296",
                    "sound 186",
                    "sound 115",
                    "idle 1 pose 13",
                    "stop sounds",
                    "mood +1",
                    "energy -2"});
}
