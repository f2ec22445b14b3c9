// The children's play stations in the generated house: the office's choice of computer and
// its whole play, the cook's claim and plan, what each play-kitchen spot claims, and the
// workman's tools by the workshop's upgrades.
#include "YardScriptFixture.h"

#include "behaviors/ActivitySlotIds.h"
#include "behaviors/BehaviorScripts.h"
#include "world/CEnvironment.h"

namespace {

// Adds to the yard script fixture one view of a finished plan, the zones its walks lead to, so a
// test can check a route without knowing which point inside a zone was drawn.
class PlayStationTest : public YardScriptTest {
protected:
    // The zones the walks head for, in order.
    static std::vector<int> WalkZones(const CVillager& v) {
        std::vector<int> zones;
        // A walk step holds its target cell in Arg2 and Arg3, and the collision map turns that
        // cell back into a zone number. Steps that are not walks are skipped, and repeats are
        // kept, so a route that goes back to the bench shows the bench's zone again.
        for (const CPlanStep& s : ScriptSteps(v))
            if (s.Opcode == ePlanStep_WalkTo) zones.push_back(g_CollisionMap.GetCellInfoAt(s.Arg2, s.Arg3).Zone);
        return zones;
    }
};

// Builds the expected text of a walk that may end at whatever point of the zone was drawn:
// ToZone(61) gives "walk 200 zone 61". Walks to a fixed point are written out with their
// coordinates instead.
std::string ToZone(int z) { return "walk 200 zone " + std::to_string(z); }

// One row of the office choice: the villager's name index, the slots somebody else holds
// beforehand, and the slot the script should end up claiming.
struct OfficeCase {
    int nameIndex;
    std::vector<int> taken;
    int slot;  // claimed; -1 none
};

// GoogleTest finds this by argument lookup and prints it for a failing case. The taken slots are
// left out, but name and expected slot together still tell the six cases apart.
void PrintTo(const OfficeCase& c, std::ostream* os) { *os << "name " << c.nameIndex << ", slot " << c.slot; }

// Joins the play station helpers with a parameter, so each OfficeCase runs as a test of its own
// with a fresh fixture.
class OfficeChoiceTest : public PlayStationTest, public ::testing::WithParamInterface<OfficeCase> {};

}  // namespace

TEST_P(OfficeChoiceTest, PreferenceAndTakenComputers) {
    REQUIRE_HOUSE();
    const OfficeCase& c = GetParam();
    // Holder 20 is chosen to differ from the villager's own 4, so the checks below can tell a slot
    // that was already taken from one the script claimed.
    for (int slot : c.taken) Take(slot, 20);
    auto v = MakeVillager(150, eGender_Female, c.nameIndex, 4);
    // The seed only makes the run repeatable. The checks that follow look at the claim, the first
    // zone and the last step, so the exact draws need no listing here.
    platform::RandSeed(7);
    // The plan is not empty when the script starts. The exact list expected for the case with no
    // computer left has no such pose in it.
    v->Plan.AddPose(999, kPlaceholderPose, kPlaceholderFacing, kPlaceholderHead);
    Behavior::PlayingOffice(*v);
    EXPECT_STREQ(v->ActivityText, "Playing office");
    // With no computer to claim, the plan is a hop and a wait, yet it still ends in the release
    // step. Returning here also keeps -1 from being used as a slot below.
    if (c.slot < 0) {
        ExpectPlan(*v, {"hop -1", "idle 3 pose 16", "release"});
        return;
    }
    EXPECT_EQ(Holder(c.slot), 4);
    const int other = c.slot == eActivitySlot_Computer1 ? eActivitySlot_Computer2 : eActivitySlot_Computer1;
    // Compared with 4 and not with -1, because in the cases with a taken computer the other slot
    // is rightly still held by 20.
    EXPECT_NE(Holder(other), 4);
    const auto zones = WalkZones(*v);
    // Must stop the test on failure, since front() on an empty vector is undefined.
    ASSERT_FALSE(zones.empty());
    // The first walk shows which computer the play is really about: zone 61 goes with computer 1
    // and zone 62 with computer 2. A claim on one slot with a walk to the other's seat would fail
    // here.
    EXPECT_EQ(zones.front(), c.slot == eActivitySlot_Computer1 ? 61 : 62);
    EXPECT_EQ(Describe(ScriptSteps(*v).back()), "release");
}

INSTANTIATE_TEST_SUITE_P(Computers, OfficeChoiceTest,
                         ::testing::Values(OfficeCase{1, {}, 29},          // (1 + 10) mod 2 = 1: computer 1
                                           OfficeCase{2, {}, 30},          // 0: computer 2
                                           OfficeCase{1, {29}, 30},        // the preferred one taken
                                           OfficeCase{2, {30}, 29},        // likewise
                                           OfficeCase{4, {29}, 30},        // prefers 2, 1 taken anyway
                                           OfficeCase{3, {29, 30}, -1}));  // both taken: a hop and a wait

// The claims of earlier children steer later ones. Name indexes 1, 3 and 5 are all odd and so
// prefer computer 1: child 0 gets it, child 1 falls back to computer 2, and child 2 finds both
// held and only hops.
TEST_F(PlayStationTest, ThreeChildrenAtTwoComputers) {
    REQUIRE_HOUSE();
    // The villagers are kept alive past the loop because the last one's plan is examined after all
    // three have chosen.
    std::vector<std::unique_ptr<CVillager>> kids;
    for (int i = 0; i < 3; ++i) {
        kids.push_back(MakeVillager(150, eGender_Male, 1 + 2 * i, i));  // all prefer computer 1
        Behavior::PlayingOffice(*kids.back());
    }
    EXPECT_EQ(Holder(eActivitySlot_Computer1), 0);
    EXPECT_EQ(Holder(eActivitySlot_Computer2), 1);
    ExpectPlan(*kids[2], {"hop -1", "idle 3 pose 16", "release"});
}

// Pins the whole play at computer 1. The scripted numbers are used up in the order the script asks
// for them, so one draw added, dropped or moved shifts all later ones. State 36 goes on after the
// first sit and off after the last, before the energy cost and the release.
TEST_F(PlayStationTest, OfficeAtTheFirstComputerDrawByDraw) {
    REQUIRE_HOUSE();
    auto v = MakeVillager(150, eGender_Female, 1, 2);
    // Sit 4 + 5; the first chance (below 40), GettingNE 3 + 2, sit 0 + 5; the second
    // chance, then 60 (not below 50): zone 75 and GettingNW 1 + 2; sit 9 + 5; the last sit 2 + 5.
    Run(Behavior::PlayingOffice, *v, Draws({Zone(), Zone(), Zone(), {4}, {39},   Zone(), {3},    Zone(), {0},    {10},
                                            Zone(), {60},   Zone(), {1}, Zone(), {9},    Zone(), Zone(), Zone(), {2}}));
    EXPECT_EQ(Holder(eActivitySlot_Computer1), 2);
    ExpectPlan(*v, {ToZone(61),
                    "work 3",
                    ToZone(77),
                    "work 3",
                    ToZone(61),
                    "anim Sit In Chair NW 9 speed 0.02",
                    "on 36",
                    ToZone(76),
                    "anim GettingNE 5 speed 0.07",
                    ToZone(61),
                    "anim Sit In Chair NW 5 speed 0.02",
                    ToZone(77),
                    "work 3",
                    ToZone(75),
                    "anim GettingNW 3 speed 0.07",
                    "work 3",
                    ToZone(61),
                    "anim Sit In Chair NW 14 speed 0.02",
                    ToZone(75),
                    "work 3",
                    ToZone(77),
                    "work 3",
                    ToZone(61),
                    "anim Sit In Chair NW 7 speed 0.02",
                    "off 36",
                    "energy -2",
                    "release"});
}

// The same play at computer 2, on branches the first computer's test does not take. The draws sit
// on the limits: 49 is the last value below 50, 40 the first that fails a 40 percent chance, and
// 50 the first that falls to the else. A failed chance draws nothing more, so 40 is followed at
// once by the next chance's 0. Here the energy step comes before state 37 goes off, the reverse of
// computer 1.
TEST_F(PlayStationTest, OfficeAtTheSecondComputerDrawByDraw) {
    REQUIRE_HOUSE();
    auto v = MakeVillager(150, eGender_Male, 2, 3);
    // Sit 0 + 5; 50 percent yes: zones 77 and 75 (work 1 + 3), sit 1 + 5; 40 percent no
    // (40); 40 percent yes: zone 42 (work 2 + 3), then 50 (else): zone 77 and GettingNW
    // 4 + 2, sit 3 + 5; the last sit 9 + 5.
    Run(Behavior::PlayingOffice, *v,
        Draws({Zone(), {0},  {49},   Zone(), Zone(), {1}, Zone(), {1},    {40},   {0}, Zone(),
               {2},    {50}, Zone(), {4},    Zone(), {3}, Zone(), Zone(), Zone(), {9}}));
    EXPECT_EQ(Holder(eActivitySlot_Computer2), 3);
    ExpectPlan(*v, {ToZone(62),
                    "anim Sit In Chair NE 5 speed 0.02",
                    "on 37",
                    ToZone(77),
                    "work 3",
                    ToZone(75),
                    "work 4",
                    ToZone(62),
                    "anim Sit In Chair NE 6 speed 0.02",
                    ToZone(42),
                    "work 5",
                    ToZone(77),
                    "anim GettingNW 6 speed 0.07",
                    ToZone(62),
                    "anim Sit In Chair NE 8 speed 0.02",
                    ToZone(75),
                    "work 3",
                    ToZone(77),
                    "work 3",
                    ToZone(62),
                    "anim Sit In Chair NE 14 speed 0.02",
                    "energy -2",
                    "off 37",
                    "release"});
}

// Runs the cook's plan three times, building the draws and the expected steps side by side, branch
// by branch. Both lists must grow together: a branch that is taken adds its draws and its steps,
// and one that is skipped still uses up the draw that decided it.
TEST_F(PlayStationTest, PlayingCookDrawByDraw) {
    REQUIRE_HOUSE();
    struct Case {
        const char* what;
        bool trips;    // both 40 percent trips
        bool twirl;    // the 50 percent branch
        bool panIsOn;  // the oven already on
    };
    for (const Case& c : {Case{"every branch", true, true, false}, Case{"no branch", false, false, false},
                          Case{"the oven already on", false, true, true}}) {
        SCOPED_TRACE(c.what);
        ReleaseAllActivitySlots();
        // House states live outside the villager, so without this reset the oven switched on for
        // one case could carry over into another.
        CEnvironment::Reset();
        if (c.panIsOn) CEnvironment::Activate(40);
        // The spot is held by 9 before the script runs, and the check at the end expects 6, the
        // cook's own number.
        Take(eActivitySlot_PlayKitchen1, 9);  // chosen directly, the spot is taken over
        auto v = MakeVillager(200, eGender_Female, 5, 6);
        // The single numbers become props and times: 2, 3 and 4 give props 15, 16 and 17 (13 plus
        // the draw), 14 gives work 24 (10 more) and the final 0 gives work 20 (20 more).
        std::vector<int> draws =
            Draws({Zone(), Zone(), {2}, Zone(), {3}, Zone(), {4}, Zone(), Zone(), {14}, Zone(), {0}});
        std::vector<std::string> expected = {ToZone(26), "on 16",    "sound 100", "work 3",  ToZone(25),  "on 3",
                                             "work 3",   "prop 15",  ToZone(26),  "off 16",  "prop down", "work 3",
                                             "prop 16",  ToZone(22), "prop down", "work 3",  "prop 17",   ToZone(22),
                                             ToZone(74), "on 38",    "prop down", "work 24", ToZone(74),  "work 20"};
        if (c.trips) {
            // Draws joins its lists into one, so passing the old draws first appends to them. 39
            // is the highest value that passes a 40 percent chance.
            draws = Draws({draws, {39}, Zone(), Zone(), {2}, Zone(), {0}, Zone(), Zone(), {1}});
            // The elements of a braced list in a range-for must share one type. ToZone returns
            // std::string, so the literals beside it are wrapped as well; lists made of literals
            // alone can stay const char*.
            for (const std::string& s :
                 {std::string("prop 22"), ToZone(22), std::string("sound 105"), ToZone(21), std::string("work 4"),
                  ToZone(98), std::string("sound 117"), std::string("work 3"), std::string("prop down"), ToZone(21),
                  std::string("work 3"), ToZone(26), std::string("on 16"), std::string("work 3"),
                  std::string("off 16")})
                expected.push_back(s);
        } else {
            // Both chances fail, with 40 as the lowest failing value, and no step is added for
            // either.
            draws = Draws({draws, {40}, {99}});
        }
        if (c.twirl) {
            draws = Draws({draws, {49}, {1}, Zone(), Zone()});
            for (const std::string& s : {std::string("joy twirl 2"), ToZone(21), std::string("work 3"), ToZone(23)})
                expected.push_back(s);
            // With state 40 already on, the script neither switches it nor works at it, and takes
            // no draw for the time. Otherwise the draw 5 becomes work 15.
            if (!c.panIsOn) {
                draws.push_back(5);
                for (const char* s : {"on 40", "work 15", "off 40"}) expected.push_back(s);
            }
        } else {
            // 50 is the first value that misses the twirl. The four zone draws that follow serve
            // the walks to 21, 23, 22 and 25.
            draws = Draws({draws, {50}, Zone(), Zone(), Zone(), Zone()});
            for (const std::string& s :
                 {ToZone(21), ToZone(23), ToZone(22), ToZone(25), std::string("on 3"), std::string("work 3")})
                expected.push_back(s);
        }
        draws = Draws({draws, {1}, Zone(), {0}, Zone(), {14}, Zone()});
        for (const std::string& s : {ToZone(89), std::string("work 10"), ToZone(74), std::string("work 34"), ToZone(26),
                                     std::string("work 3"), std::string("off 43"), std::string("release")})
            expected.push_back(s);

        Run(Behavior::PlayingCook, *v, draws);
        EXPECT_STREQ(v->ActivityText, "Playing cook");
        EXPECT_EQ(Holder(eActivitySlot_PlayKitchen1), 6);
        ExpectPlan(*v, expected);
    }
}

// Checks the claims of three play-kitchen spots under a fixed seed. The third claims nothing,
// though its plan also ends with a release.
TEST_F(PlayStationTest, WhatEachPlayKitchenSpotClaims) {
    REQUIRE_HOUSE();
    struct Case {
        const char* what;
        void (*script)(CVillager&);
        int claims;  // -1: none
    };
    for (const Case& c :
         {Case{"spot 10", Behavior::PlayingCookSpot10, 10}, Case{"spot 11", Behavior::PlayingCookSpot11, 11},
          Case{"spot 12", Behavior::PlayingCookSpot12, -1}}) {
        SCOPED_TRACE(c.what);
        ReleaseAllActivitySlots();
        auto v = MakeVillager(200, eGender_Male, 3, 5);
        platform::RandSeed(11);
        c.script(*v);
        EXPECT_STREQ(v->ActivityText, "Playing cook");
        // Goes over all the kitchen slots, not just the expected one, so a claim on a neighbouring
        // spot fails too. With claims at -1 no slot matches and each must be free.
        for (int slot = eActivitySlot_PlayKitchen1; slot <= eActivitySlot_PlayKitchen5; ++slot)
            EXPECT_EQ(Holder(slot), slot == c.claims ? 5 : -1) << slot;
        const auto steps = ScriptSteps(*v);
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(Describe(steps.back()), "release");
        // Every walk stays in the play kitchen's area.
        for (const CPlanStep& s : steps)
            if (s.Opcode == ePlanStep_WalkTo) {
                EXPECT_TRUE(s.Arg2 >= 1022 && s.Arg2 <= 1319 && s.Arg3 >= 302 && s.Arg3 <= 589)
                    << "(" << s.Arg2 << ", " << s.Arg3 << ")";
            }
    }
}

// Spot 11 looks at slot 12 to decide whether to sit on its chair, but holds just its own slot 11.
// The branch draw, 10, passes in both runs, so the chair alone makes the difference.
TEST_F(PlayStationTest, Spot11SitsOnTheLastSpotsChairOnlyWhileItIsFree) {
    REQUIRE_HOUSE();
    for (const bool chairFree : {true, false}) {
        SCOPED_TRACE(chairFree ? "slot 12 free" : "slot 12 taken");
        ReleaseAllActivitySlots();
        if (!chairFree) Take(eActivitySlot_PlayKitchen1 + 3, 8);
        auto v = MakeVillager(200, eGender_Female, 1, 2);
        // Food 0, work 0 + 5, work 0 + 10, the branch (below 50), then the sit or nothing.
        std::vector<int> draws = Draws({Box(), {0}, Box(), Box(), {0}, Box(), {0}, {10}});
        std::vector<std::string> expected = {"walk 200 near (1259, 386) 24 x 24",
                                             "on 16",
                                             "work 3",
                                             "prop 13",
                                             "walk 200 near (1251, 349) 24 x 24",
                                             "on 3",
                                             "work 3",
                                             "walk 200 near (1190, 330) 24 x 24",
                                             "on 15",
                                             "prop down",
                                             "work 5",
                                             "walk 200 near (1160, 540) 24 x 24",
                                             "prop 30",
                                             "work 10",
                                             "prop down"};
        if (chairFree) {
            // The sit lasts 5 plus the draw, here 8, and its walk goes to a fixed point, so no
            // Box() is needed. With the chair taken this draw must be left out, or the numbers
            // after it would slip by one.
            draws.push_back(3);
            expected.push_back("walk 200 (1142, 477)");
            expected.push_back("anim Sit In Chair NW 8 speed 0.02");
        }
        // 6 picks prop 19, again 13 plus the draw, as the 0 earlier gave prop 13.
        draws = Draws({draws, Box(), {6}});
        for (const char* s :
             {"walk 200 near (1190, 330) 24 x 24", "prop 19", "work 3", "prop down", "off 15", "release"})
            expected.push_back(s);
        Run(Behavior::PlayingCookSpot11, *v, draws);
        ExpectPlan(*v, expected);
        EXPECT_EQ(Holder(eActivitySlot_PlayKitchen1 + 2), 2);
        EXPECT_EQ(Holder(eActivitySlot_PlayKitchen1 + 3), chairFree ? -1 : 8) << "slot 12 is never held";
    }
}

// The two upgrades act separately: item 264 moves the first tool from zone 2 to 68, and item 262
// moves the second from zone 2 to 67. Owning both gives 68, then 67.
TEST_F(PlayStationTest, WorkmanFetchesToolsWhereTheUpgradesPutThem) {
    REQUIRE_HOUSE();
    struct Case {
        bool toolWall, toolChest;
        int firstTool, secondTool;
    };
    for (const Case& c :
         {Case{false, false, 2, 2}, Case{true, false, 2, 67}, Case{false, true, 68, 2}, Case{true, true, 68, 67}}) {
        SCOPED_TRACE(std::string(c.toolWall ? "262 " : "") + (c.toolChest ? "264" : ""));
        ReleaseAllActivitySlots();
        CInventory::Reset();
        if (c.toolWall) OwnItem(262);
        if (c.toolChest) OwnItem(264);
        auto v = MakeVillager(200, eGender_Male, 1, 3);
        platform::RandSeed(3);
        Behavior::PlayingWorkman(*v);
        EXPECT_STREQ(v->ActivityText, "Playing in the workshop");
        const auto zones = WalkZones(*v);
        ASSERT_EQ(zones.size(), 6u);
        // The bench may be either of two zones, so it is read from the plan. The full route then
        // demands that same bench on all three visits.
        const int bench = zones[0];
        EXPECT_TRUE(bench == 63 || bench == 64);
        EXPECT_EQ(zones, (std::vector<int>{bench, c.firstTool, bench, c.secondTool, 5, bench}));
        // The play of slot 41 claims nothing and releases nothing.
        for (int slot = 0; slot < eActivitySlot_NumberOf; ++slot) EXPECT_NE(Holder(slot), 3);
        for (const CPlanStep& s : ScriptSteps(*v)) EXPECT_NE(s.Opcode, ePlanStep_ReleaseSlots);
    }
}

// Scripts just the opening draws, which decide the toy, and leaves the rest of the plan to
// ordinary random numbers.
TEST_F(PlayStationTest, WorkshopSpotsClaimTheirSlotAndRollTheirToy) {
    REQUIRE_HOUSE();
    struct Case {
        void (*script)(CVillager&);
        int slot;
        std::vector<int> roll;
        int toy;
    };
    for (const Case& c :
         {Case{Behavior::PlayingWorkmanSpot42, 42, {32}, 58}, Case{Behavior::PlayingWorkmanSpot43, 43, {33}, 47},
          Case{Behavior::PlayingWorkmanSpot44, 44, {65}, 47}, Case{Behavior::PlayingWorkmanSpot42, 42, {66, 2}, 59}}) {
        SCOPED_TRACE(c.slot);
        ReleaseAllActivitySlots();
        auto v = MakeVillager(200, eGender_Female, 1, 7);
        platform::RandScript(c.roll);
        c.script(*v);
        // All the scripted numbers must have been used, which matters most for {66, 2}, where a
        // second draw is needed to arrive at toy 59.
        EXPECT_EQ(platform::RandScriptRemaining(), 0u);
        // The random script is global, so it is cleared before it can reach the next case.
        platform::RandClearScript();
        EXPECT_EQ(Holder(c.slot), 7);
        bool toy = false;
        // The toy may come up anywhere in the plan, so one matching prop step is enough and its
        // position is not checked.
        for (const CPlanStep& s : ScriptSteps(*v)) toy = toy || (s.Opcode == ePlanStep_SetProp && s.Arg1 == c.toy);
        EXPECT_TRUE(toy) << "prop " << c.toy;
        EXPECT_EQ(Describe(ScriptSteps(*v).back()), "release");
    }
}
