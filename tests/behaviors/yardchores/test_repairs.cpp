// The repairs and the ant spray in the generated house: where the toolbox is by the
// workshop's upgrades, a sink repair and the ant spray step by step, the fires, and what
// every repair switches off, counts and flags.
#include "YardScriptFixture.h"

#include "behaviors/BehaviorScripts.h"
#include "core/theGameState.h"

namespace {

// Uses the yard script fixture unchanged and gives the repairs a suite name of their own.
class RepairTest : public YardScriptTest {};

// Text of a walk at 350 into a zone, as in "walk 350 zone 64". The repairs use 350 to fetch their
// tools and reach the fault, and 200 for the short moves while working there.
std::string Run350(int zone) { return "walk 350 zone " + std::to_string(zone); }

}  // namespace

// Checks just the opening of a repair plan. With neither upgrade the toolbox takes one walk to
// zone 64. With an upgrade the villager stops at 63 for a moment first, then goes to 67 for item
// 262 or 68 for item 264; when both are owned, 264 decides.
TEST_F(RepairTest, TheToolboxIsWhereTheUpgradesPutIt) {
    REQUIRE_HOUSE();
    struct Case {
        bool toolWall, toolChest;  // items 262 and 264
        std::vector<std::string> fetch;
    };
    const std::vector<Case> cases = {
        {false, false, {Run350(64)}},
        {true, false, {Run350(63), "work 2", Run350(67)}},
        {false, true, {Run350(63), "work 2", Run350(68)}},
        {true, true, {Run350(63), "work 2", Run350(68)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.toolWall ? "262 " : "") + (c.toolChest ? "264" : ""));
        // Starts each case with neither upgrade owned, since items from the case before would
        // change where the toolbox is.
        CInventory::Reset();
        if (c.toolWall) OwnItem(262);
        if (c.toolChest) OwnItem(264);
        auto v = MakeVillager(400);
        platform::RandSeed(5);
        Behavior::FixingBathroomSink1(*v);
        const auto steps = ScriptSteps(*v);
        // The three steps after the fetch are read by index below, so a plan that is too short has
        // to stop the test here.
        ASSERT_GE(steps.size(), c.fetch.size() + 3);
        // A walk ends at a point drawn from its zone, so it is matched against the zone's text,
        // while the fixed steps after it are compared word for word.
        for (size_t i = 0; i < c.fetch.size(); ++i) EXPECT_TRUE(Matches(steps[i], c.fetch[i])) << Describe(steps[i]);
        // The fetch takes one step without upgrades and three with them, so the sound that follows
        // is found at index 1 or 3.
        const size_t at = c.fetch.size();
        EXPECT_EQ(Describe(steps[at]), "sound 188");
        EXPECT_EQ(Describe(steps[at + 1]), "work 3");
        EXPECT_EQ(Describe(steps[at + 2]), "prop 11");
    }
}

// Follows one sink repair from the toolbox to the rewards, with and without item 265. The item
// changes nothing but one step: flag 8 appears between the goal and the grime.
TEST_F(RepairTest, BathroomSinkStepByStep) {
    REQUIRE_HOUSE();
    for (const bool toolBox : {false, true}) {
        SCOPED_TRACE(toolBox ? "with the starter tool box" : "without it");
        // An empty inventory also fixes the first walk, because without items 262 and 264 the
        // toolbox is in zone 64.
        CInventory::Reset();
        if (toolBox) OwnItem(265);
        auto v = MakeVillager(400, eGender_Male);
        // Work 2 + 3, idle 1 + 1, three passes, idle 0 + 1.
        Run(Behavior::FixingBathroomSink1, *v, Draws({Zone(), Zone(), {2}, {1}, Zone(), Zone(), Zone(), {0}}));
        EXPECT_STREQ(v->ActivityText, "Fixing the leaky sink");
        std::vector<std::string> expected = {Run350(64),    "sound 188",      "work 3", "prop 11",   Run350(32),
                                             "sound 26",    "bend 3",         "work 5", "sound 100", "prop down",
                                             "stop sounds", "idle 2 pose 10", "prop 63"};
        // Each pass walks to a newly drawn point of zone 32 before bending, so the three passes
        // use three Zone() draws.
        for (int pass = 0; pass < 3; ++pass) {
            expected.push_back("walk 200 zone 32");
            expected.push_back("anim Bend 2 speed 0.00");
        }
        for (const char* s : {"prop down", "idle 1 pose 16", "off 28", "goal 58"}) expected.push_back(s);
        // Pushed here and not at the end because the whole list is compared in order.
        if (toolBox) expected.push_back("flag 8");
        for (const char* s : {"grime +4", "mood +1", "energy -2"}) expected.push_back(s);
        ExpectPlan(*v, expected);
    }
}

// Close to the bathroom sink's plan, but with the sounds stopped in another place. The bathroom
// sink stops them before its idle and the three passes; here they run on until the last pass is
// done. The test does not own item 265, so no flag step stands between the goal and the grime.
TEST_F(RepairTest, KitchenSinkStopsItsSoundsOnlyAfterTheBendPasses) {
    REQUIRE_HOUSE();
    auto v = MakeVillager(400);
    Run(Behavior::FixingKitchenSink, *v, Draws({Zone(), Zone(), {1}, {0}, {1}, Zone(), Zone(), Zone(), {1}}));
    ExpectPlan(*v, {Run350(64),
                    "sound 188",
                    "work 3",
                    "prop 11",
                    Run350(26),
                    "sound 26",
                    "bend 3",
                    "sound 100",
                    "work 2",
                    "prop down",
                    "work 3",
                    "idle 2 pose 10",
                    "prop 63",
                    "walk 200 zone 26",
                    "anim Bend 2 speed 0.00",
                    "walk 200 zone 26",
                    "anim Bend 2 speed 0.00",
                    "walk 200 zone 26",
                    "anim Bend 2 speed 0.00",
                    "stop sounds",
                    "prop down",
                    "idle 2 pose 16",
                    "off 31",
                    "goal 58",
                    "grime +4",
                    "mood +1",
                    "energy -2"});
}

// This repair goes to fixed points around the toilet, so only two of its six walks use a Zone()
// draw: the toolbox at the start and zone 110 near the end. Its first bend pass has no walk before
// it, as the villager is still at the toilet, and the next two each walk back to (1200, 375).
// State 60 is switched on for the work and goes off right after the malfunction, 72.
TEST_F(RepairTest, TheSecondToiletByItsPoints) {
    REQUIRE_HOUSE();
    auto v = MakeVillager(400);
    // Work 0 + 2, bend 1 + 2, work 1 + 1, bend 0 + 1, idle 1 + 1, the basin's cell, work 3 + 2.
    Run(Behavior::FixingToiletSecondBathroom, *v, Draws({Zone(), {0}, {1}, {1}, {0}, {1}, Zone(), {3}}));
    EXPECT_STREQ(v->ActivityText, "Fixing the blocked toilet");
    ExpectPlan(*v, {Run350(64),
                    "work 2",
                    "sound 11",
                    "prop 38",
                    "walk 350 (1200, 375)",
                    "work 2",
                    "on 60",
                    "bend 3",
                    "work 2",
                    "sound 131",
                    "bend 1",
                    "prop 63",
                    "anim Bend 2 speed 0.00",
                    "walk 200 (1246, 347)",
                    "sound 1",
                    "stand 2",
                    "walk 200 (1200, 375)",
                    "anim Bend 2 speed 0.00",
                    "walk 200 (1200, 375)",
                    "anim Bend 2 speed 0.00",
                    "stop sounds",
                    "prop down",
                    "off 72",
                    "off 60",
                    "idle 2 pose 16",
                    "hop 10",
                    "hop 10",
                    "hop 10",
                    "hop 10",
                    "prop 63",
                    "walk 200 zone 110",
                    "work 5",
                    "prop down",
                    "goal 58",
                    "grime +4",
                    "mood +1",
                    "energy -2"});
}

// Points here are a corner plus two draws. For the front the corner is (1120, 348), so 27 and 17
// give (1147, 365); inside it is (1145, 286), so 3 and 0 give (1148, 286). Each pass draws its
// front point anew: 0 and 1 give (1120, 349), 2 and 3 give (1122, 351), and 4 and 5 give (1124,
// 353). A script that drew the point once and kept it would leave draws over and repeat one walk.
TEST_F(RepairTest, TheSecondShowerDrawsItsPointsAtEachUse) {
    REQUIRE_HOUSE();
    auto v = MakeVillager(400);
    Run(Behavior::FixingShowerSecondBathroom, *v,
        // The front 27, 17; work 2 + 3; inside 3, 0; work 0 + 3; the passes' fronts; idle 0 + 1.
        Draws({Zone(), {27}, {17}, {2}, {3}, {0}, {0}, {0}, {1}, {2}, {3}, {4}, {5}, Zone(), {0}}));
    EXPECT_STREQ(v->ActivityText, "Fixing the shower");
    ExpectPlan(*v, {Run350(64),
                    "work 2",
                    "sound 11",
                    "prop 38",
                    "walk 350 (1147, 365)",
                    "sound 170",
                    "work 5",
                    "walk 200 (1148, 286)",
                    "sound 170",
                    "work 3",
                    "prop 63",
                    "walk 200 (1120, 349)",
                    "anim Bend 2 speed 0.00",
                    "walk 200 (1122, 351)",
                    "anim Bend 2 speed 0.00",
                    "walk 200 (1124, 353)",
                    "anim Bend 2 speed 0.00",
                    "stop sounds",
                    "walk 200 zone 110",
                    "prop down",
                    "idle 1 pose 16",
                    "hop 10",
                    "hop 10",
                    "hop 10",
                    "hop 10",
                    "off 73",
                    "goal 58",
                    "grime +4",
                    "mood +1",
                    "energy -2"});
}

// Along with the fire's own state 32 the plan switches off 77, 78 and 79, the same three states
// that finishing the ant spray clears. The order differs from the sinks: flag 11 follows directly
// on the switches, and goal 58 comes last, after the energy. No toolbox is fetched; the first walk
// leads to zone 73 for prop 36.
TEST_F(RepairTest, TheStoveFireAlsoTakesTheAnts) {
    REQUIRE_HOUSE();
    // Needed for the flag 11 step, which is planned just when the starter tool box is owned.
    OwnItem(265);
    auto v = MakeVillager(400);
    Run(Behavior::PuttingOutStoveFire, *v, Draws({Zone(), Zone(), {2}, {0}}));
    EXPECT_STREQ(v->ActivityText, "Putting out a stove fire");
    ExpectPlan(*v, {Run350(73),  "bend 1",
                    "prop 36",   Run350(74),
                    "sound 20",  "work 2",
                    "sound 20",  "bend 1",
                    "sound 20",  "effect 11 on self (0, -30) delay 0",
                    "work 3",    "effect 11 on self (0, -30) delay 0",
                    "off 32",    "off 77",
                    "off 78",    "off 79",
                    "flag 11",   "stop sounds",
                    "bend 4",    "work 5",
                    "prop down", "idle 1 pose 16",
                    "hop 10",    "hop 10",
                    "hop 10",    "hop 10",
                    "grime +4",  "mood +1",
                    "energy -2", "goal 58"});
}

// Follows the long spray plan in full, twice. Its parts are the work between zones 2 and 67, the
// sprays at three fixed points, the clearing of the ants' states 77 to 79, and the rewards. The
// two runs differ in the last step alone.
TEST_F(RepairTest, FinishingTheAntSprayStepByStep) {
    REQUIRE_HOUSE();
    for (const bool flagSet : {false, true}) {
        SCOPED_TRACE(flagSet ? "the ants were beaten before" : "first time");
        // Set in both runs and not left to a default, because the game state is shared and would
        // otherwise hold whatever ran before.
        gs->GameFlags[19].Flag = flagSet ? 1 : 0;
        auto v = MakeVillager(400, eGender_Female);
        // After the third Zone() the numbers are all times. 0 and 2 give work 1 and work 5 at zone
        // 2. Then each spraying stop takes a pair, both plus 2: 0 and 1 give work 2 and bend 3, 1
        // and 0 give work 3 and bend 2, and 0 and 1 repeat the first. The last 2 and 1 become work
        // 5 and idle 2. The walks to the stops draw nothing.
        Run(Behavior::FinishAntSpray, *v,
            Draws({Zone(), {0}, {1}, Zone(), {2}, Zone(), {0}, {2}, {0}, {1}, {1}, {0}, {0}, {1}, {2}, {1}}));
        EXPECT_STREQ(v->ActivityText, "Finishing ant spray");
        std::vector<std::string> expected = {"bend 1",
                                             "off 80",
                                             "work 2",
                                             "prop 78",
                                             "walk 200 zone 2",
                                             "prop down",
                                             "sound 22",
                                             "work 1",
                                             "sound 182",
                                             "work 2",
                                             "walk 200 zone 67",
                                             "bend 1",
                                             "work 3",
                                             "prop 51",
                                             "walk 200 zone 2",
                                             "prop down",
                                             "on 84",
                                             "sound 1",
                                             "work 1",
                                             "sound 275",
                                             "work 5",
                                             "effect 43 at (1113, 1552)",
                                             "hop 10",
                                             "hop 10",
                                             "hop 10",
                                             "off 83",
                                             "off 84",
                                             "prop 51",
                                             "walk 350 (1127, 1313)",
                                             "sound 88",
                                             "work 2",
                                             "effect 43 at (1045, 1216)",
                                             "bend 3",
                                             "effect 43 on self (-30, -20) delay 3",
                                             "effect 43 on self (30, -20) delay 3",
                                             "walk 350 (1236, 1240)",
                                             "sound 88",
                                             "work 3",
                                             "effect 43 at (1170, 1186)",
                                             "bend 2",
                                             "effect 43 on self (-30, -20) delay 3",
                                             "effect 43 on self (30, -20) delay 3",
                                             "sound 14",
                                             "effect 11 on self (0, -30) delay 0",
                                             "walk 350 (1296, 1210)",
                                             "sound 88",
                                             "work 2",
                                             "effect 43 at (1296, 1156)",
                                             "bend 3",
                                             "effect 43 on self (-30, -20) delay 3",
                                             "effect 43 on self (30, -20) delay 3",
                                             "sound 15",
                                             "off 77",
                                             "off 78",
                                             "off 79",
                                             "stop sounds",
                                             "bend 4",
                                             "work 5",
                                             "prop down",
                                             "idle 2 pose 16",
                                             "hop 10",
                                             "hop 10",
                                             "hop 10",
                                             "hop 10",
                                             "grime +5",
                                             "mood +3",
                                             "energy -5"};
        // The flag is planned only while it is still unset, so beating the ants a second time ends
        // with the energy step.
        if (!flagSet) expected.push_back("flag 19");
        ExpectPlan(*v, expected);
    }
}

// Runs twelve repairs with and without item 265 and reads from their plans what matters to the
// rest of the game: the states switched off, the flag set and the goal counted. Steps are picked
// out by opcode, so times, walks and sounds may change without touching this test. A new repair
// needs one more row.
TEST_F(RepairTest, EachRepairSwitchesItsMalfunctionOffCountsAndFlags) {
    REQUIRE_HOUSE();
    // One repair's expected bookkeeping. The off states are listed in plan order, because the
    // lists are compared as a whole: {72, 60} would not match a plan that switched 60 off first.
    struct Case {
        const char* name;
        void (*script)(CVillager&);
        std::vector<int> offStates;
        int flag;  // with the starter tool box; 0 none
        bool goal;
    };
    const std::vector<Case> cases = {
        {"sink 1", Behavior::FixingBathroomSink1, {28}, 8, true},
        {"sink 2", Behavior::FixingBathroomSink2, {29}, 9, true},
        {"sink 3", Behavior::FixingBathroomSink3, {74}, 18, true},
        {"kitchen sink", Behavior::FixingKitchenSink, {31}, 10, true},
        {"toilet", Behavior::FixingToilet, {26, 59}, 13, true},
        {"second toilet", Behavior::FixingToiletSecondBathroom, {72, 60}, 16, true},
        {"shower", Behavior::FixingShower, {27}, 14, true},
        {"second shower", Behavior::FixingShowerSecondBathroom, {73}, 17, true},
        {"stove fire", Behavior::PuttingOutStoveFire, {32, 77, 78, 79}, 11, true},
        {"laundry fire", Behavior::FixingLaundryFire, {33}, 12, true},
        {"router", Behavior::FixingRouter, {23}, 0, true},
        {"computers", Behavior::FixingComputer, {37, 36}, 0, false},
    };
    for (const Case& c : cases) {
        for (const bool toolBox : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (toolBox ? " with the tool box" : ""));
            CInventory::Reset();
            if (toolBox) OwnItem(265);
            auto v = MakeVillager(400);
            // A fixed seed is enough here, since no expected value in the table depends on a drawn
            // time or point.
            platform::RandSeed(9);
            c.script(*v);
            std::vector<int> off;
            int flags = 0, goals = 0;
            for (const CPlanStep& s : ScriptSteps(*v)) {
                // Collects all states switched off, so a repair that turned off something beyond
                // its row would fail as well as one that missed a state.
                if (s.Opcode == ePlanStep_HouseStateOff) off.push_back(s.Target);
                if (s.Opcode == ePlanStep_SetGameFlag) {
                    ++flags;
                    // Checks which flag is set; how often is checked after the loop. For a row
                    // with flag 0 a flag step fails both checks.
                    EXPECT_EQ(s.Arg1, c.flag);
                }
                if (s.Opcode == ePlanStep_GoalProgress) {
                    ++goals;
                    EXPECT_EQ(s.Target, 58);
                }
            }
            EXPECT_EQ(off, c.offStates);
            // A flag needs both the tool box and a row that names one. The router and the
            // computers have 0 and so set none even with the box owned.
            EXPECT_EQ(flags, toolBox && c.flag != 0 ? 1 : 0);
            // Exactly one step towards goal 58 for a repair that counts. The computers are the one
            // row where none is expected.
            EXPECT_EQ(goals, c.goal ? 1 : 0);
            // No repair claims a place.
            for (int slot = 0; slot < 51; ++slot) EXPECT_EQ(Holder(slot), -1);
        }
    }
}

// The plan is the same for both genders up to its last step, a sound: 253 for a woman and 152 for
// a man. State 83 goes on just before 82 goes off, and 83 is one of the states that finishing the
// spray later clears.
TEST_F(RepairTest, MixingTheSprayEndsWithAVoiceByGender) {
    REQUIRE_HOUSE();
    for (const int gender : {eGender_Female, eGender_Male}) {
        auto v = MakeVillager(400, gender);
        // A known text is put in first, so that a caption written by the script, even an empty
        // one, would show up as a change.
        std::strcpy(v->ActivityText, "Before");
        Run(Behavior::MixingAntSpray, *v, Draws({Zone(), {1}, {4}}));
        EXPECT_STREQ(v->ActivityText, "Before") << "no caption of its own";
        ExpectPlan(*v, {"walk 200 zone 2", "bend 1", "on 82", "prop down", "sound 22", "sound 22", "work 2",
                        "sound 275", "work 9", "hop 10", "hop 10", "on 83", "off 82",
                        gender == eGender_Female ? "sound 253" : "sound 152"});
    }
}
