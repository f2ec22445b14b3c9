// The yard and lawn scripts in the generated house: the lawn route row by row, its start
// check, the gopher hole with its lawn branch, digging in the weather, the bird bath,
// kung fu and the test chunk.
#include "YardScriptFixture.h"

#include "behaviors/BehaviorScripts.h"
#include "world/sky/CWeather.h"

namespace {

// The expected text for a walk to one exact pixel, used where the test fixes both offsets.
std::string At(int x, int y) { return "walk 200 (" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
// The expected text for a walk into a box: x and y are its middle, w and h its full size, and the
// exact pixel is left open.
std::string Near(int x, int y, int w, int h) {
    return "walk 200 near (" + std::to_string(x) + ", " + std::to_string(y) + ") " + std::to_string(w) + " x " +
           std::to_string(h);
}

// The lawn route's rows: the point of each row and its actions after arriving.
struct Row {
    // x and y are the low corner of the row's target, not its middle. A draw of 0 to 11 is added
    // to x, and one of 0 to rangeY - 1 to y.
    int x, y, rangeY;
    std::vector<std::string> actions;
};

// Two tests share this table, the lawn script itself and the lawn branch of the gopher hole, so a
// change to the route is made once here. The last row leaves 5 on, which is why both tests expect
// an "off 5" after the closing rest.
const std::vector<Row>& LawnRows() {
    static const std::vector<Row> rows = {
        {528, 225, 12, {"on 5", "sound 22"}},
        {479, 250, 12, {"on 6"}},
        {437, 275, 12, {"sound 22", "on 7", "sound 27"}},
        {382, 289, 12, {"on 6", "off 7", "sound 52", "bend 2", "on 5", "off 6", "stop sounds", "sound 22", "on 8"}},
        {431, 292, 12, {"sound 22", "off 5", "on 9", "off 5"}},
        {507, 308, 12, {"sound 27", "on 10", "off 9"}},
        {565, 310, 12, {"on 10"}},
        {599, 298, 12, {"on 9", "off 10", "sound 52", "bend 2", "stop sounds", "sound 22", "on 8", "off 9", "on 5"}},
        {528, 235, 50, {"sound 22", "off 8", "on 6"}},
        {479, 250, 12, {"sound 27", "on 7"}},
        {437, 275, 12, {"on 7", "off 6"}},
        {382, 279, 12, {"on 6", "off 7", "sound 52", "bend 2", "stop sounds", "on 5", "off 6", "shake 3 pose 0"}},
        {265, 275, 12, {"sound 22", "on 6", "off 5"}},
        {187, 267, 12, {"sound 27", "on 7", "off 6"}},
        {150, 261, 12, {"on 6", "off 7", "stop sounds"}},
        {150, 261, 12, {"on 5", "off 6"}},
    };
    return rows;
}

class YardPlayTest : public YardScriptTest {};

}  // namespace

// A different pair of offsets in neighbouring rows shows up a swapped x and y or a row taken out
// of turn.
TEST_F(YardPlayTest, PlayingOnLawnRunsTheRouteRowByRow) {
    REQUIRE_HOUSE();
    auto v = MakeVillager(150, eGender_Male);
    std::vector<int> draws;
    std::vector<std::string> expected;
    int row = 0;
    for (const Row& r : LawnRows()) {
        // Offsets that differ per row, the ninth row's y over its range of 50.
        const int dx = row % 12, dy = r.rangeY == 50 ? 49 : (11 - row % 12);
        // The script draws x before y. Row 0 takes 0 and 11 and walks to (528, 236); the ninth
        // takes 8 and 49 and walks to (536, 284), the far end of its longer range.
        draws.push_back(dx);
        draws.push_back(dy);
        expected.push_back(At(r.x + dx, r.y + dy));
        expected.insert(expected.end(), r.actions.begin(), r.actions.end());
        ++row;
    }
    draws.push_back(2);  // the closing rest: 2 + 2 s
    expected.push_back("idle 4 pose 16");
    expected.push_back("off 5");

    Run(Behavior::PlayingOnLawn, *v, draws);
    EXPECT_STREQ(v->ActivityText, "Playing on the lawn");
    ExpectPlan(*v, expected);
}

TEST_F(YardPlayTest, PlayingOnLawnNeedsBothLawnSpotsClear) {
    REQUIRE_HOUSE();
    struct Case {
        const char* what;
        int x, y;
        bool blocked;
        int hotspot;
    };
    // Each case spoils one spot in one way: a hotspot is enough on a cell that is not blocked, and
    // a blocked cell is enough without a hotspot.
    for (const Case& c :
         {Case{"hotspot on the first spot", 326, 255, false, 12}, Case{"the second spot blocked", 556, 260, true, 0}}) {
        SCOPED_TRACE(c.what);
        // Loading the house again undoes the cell changed by the case before, so that each case
        // tests its own spot alone.
        LoadHouse();
        const CCellInfo cell = g_CollisionMap.GetCellInfoAt(c.x, c.y);
        // Cells are 8 pixels wide and the row comes first: (326, 255) is row 31, column 40.
        // Terrain, zone and rule are written back as read, so nothing else about the cell changes.
        g_CollisionMap.EncodeCell(c.y / 8, c.x / 8, c.blocked, cell.Terrain, cell.Zone, c.hotspot, cell.Rule);
        auto v = MakeVillager(150);
        // The caption must survive, which shows that the check comes before the script sets its
        // own text.
        std::strcpy(v->ActivityText, "Before");
        Run(Behavior::PlayingOnLawn, *v, {});
        EXPECT_TRUE(ScriptSteps(*v).empty());
        EXPECT_STREQ(v->ActivityText, "Before");
    }
}

TEST_F(YardPlayTest, FillingAHoleAndItsLawnBranch) {
    REQUIRE_HOUSE();
    // The hole test and the digging test swap 11 and 12 in opposite directions: filling turns 12
    // off, while digging ends with 12 on. Both turn 11 on for the work and off at the end.
    const std::vector<std::string> hole = {
        Near(1727, 237, 12, 12),       "bend 5", "on 11",  "off 12",    "work 3",   "bend 7", Near(1711, 240, 12, 12),
        "anim GettingNE 6 speed 0.00", "off 11", "work 3", "grime +10", "energy -3"};
    // Ten is the first draw that skips the lawn and nine the last that takes it.
    for (const int chance : {10, 9}) {
        SCOPED_TRACE(chance);
        auto v = MakeVillager(400);
        // Bend 1 + 4, bend 3 + 4, GettingNE 2 + 4, then the lawn chance.
        std::vector<int> draws = Draws({Box(), {1}, {3}, Box(), {2}, {chance}});
        std::vector<std::string> expected = hole;
        if (chance < 10) {
            for (const Row& r : LawnRows()) {
                // In this branch the rows are walked as boxes, so each takes three draws, where
                // the lawn script on its own takes two.
                draws.insert(draws.end(), {0, 0, 0});
                // The middle of the box is half a range from the low corner: the first row becomes
                // near (534, 231) and the ninth near (534, 260), 12 x 50.
                expected.push_back(Near(r.x + 6, r.y + r.rangeY / 2, 12, r.rangeY));
                expected.insert(expected.end(), r.actions.begin(), r.actions.end());
            }
            draws.push_back(0);
            expected.push_back("idle 2 pose 16");
            expected.push_back("off 5");
        }
        Run(Behavior::FillingAHole, *v, draws);
        // The branch replaces the caption, and its steps come after the grime and energy of the
        // hole.
        EXPECT_STREQ(v->ActivityText, chance < 10 ? "Playing on the lawn" : "Filling a gopher hole");
        ExpectPlan(*v, expected);
    }
}

TEST_F(YardPlayTest, DiggingIsMuddierInRainAndStorms) {
    REQUIRE_HOUSE();
    struct Case {
        int weather;
        int grime;
    };
    // Rain and thunderstorms give 30 grime; snow and fog count as dry and give 10 like clear
    // weather.
    for (const Case& c : {Case{eWeather_Clear, 10}, Case{eWeather_Rain, 30}, Case{eWeather_Thunderstorm, 30},
                          Case{eWeather_Fog, 10}, Case{eWeather_Snow, 10}}) {
        SCOPED_TRACE(c.weather);
        g_Weather.Kind = c.weather;
        auto v = MakeVillager(300);
        // Every length here is the draw plus 4: 0, 3, 1 and 2 give bend 4, GettingNE 7, bend 5 and
        // GettingNE 6.
        Run(Behavior::DiggingAHoleToChina, *v, Draws({Box(), {0}, Box(), {3}, Box(), {1}, Box(), {2}}));
        // The weather is a global and is restored before the checks, so a failing one cannot leave
        // rain behind for later tests.
        g_Weather.Kind = eWeather_Clear;
        EXPECT_STREQ(v->ActivityText, "Digging a hole to China");
        ExpectPlan(*v,
                   {Near(1727, 237, 12, 12), "on 11", "bend 4", Near(1711, 240, 12, 12), "anim GettingNE 7 speed 0.00",
                    Near(1727, 237, 12, 12), "bend 5", Near(1711, 240, 12, 12), "anim GettingNE 6 speed 0.00", "on 12",
                    "off 11", "grime +" + std::to_string(c.grime), "energy -3", "mood +1"});
    }
}

TEST_F(YardPlayTest, BirdBathWithAndWithoutItsTwoChances) {
    REQUIRE_HOUSE();
    auto looks = MakeVillager(400);
    // Long look 9 + 5; the glances (50 or more is no), then a twirl of 2 + 1.
    Run(Behavior::AdmiringBirdBath, *looks, Draws({Box(), {9}, {49}, {0}, {1}, {1}, {0}, {3}, {2}}));
    EXPECT_STREQ(looks->ActivityText, "Admiring the bird bath.");
    // The 49 lets the glances happen, and their draws 0, 1, 1, 0 become idles of 1, 2, 2 and 1,
    // alternating pose 10 and pose 0. The 3 then allows the twirl. The opening idle 1 takes no
    // draw.
    ExpectPlan(*looks, {Near(1692, 1696, 20, 20), "idle 1 pose 10", "idle 14 pose 0", "idle 1 pose 10", "idle 2 pose 0",
                        "idle 2 pose 10", "idle 1 pose 0", "joy twirl 3"});

    auto still = MakeVillager(400);
    // Both chances are refused, so neither takes any length draws and the plan stops after the
    // long look of 0 + 5.
    Run(Behavior::AdmiringBirdBath, *still, Draws({Box(), {0}, {50}, {99}}));
    ExpectPlan(*still, {Near(1692, 1696, 20, 20), "idle 1 pose 10", "idle 5 pose 0"});
}

TEST_F(YardPlayTest, KungFuOverItsThreeBoxes) {
    REQUIRE_HOUSE();
    auto v = MakeVillager(400);
    // Only the three walks draw anything; the lengths of the poses are fixed in the script.
    Run(Behavior::DoingKungFu, *v, Draws({Box(), Box(), Box()}));
    EXPECT_STREQ(v->ActivityText, "Doing Kung Fu");
    ExpectPlan(*v,
               {"walk 200 near (540, 319) 40 x 38", "bend 2", "anim MartialArtsNW 6 speed 0.00",
                "walk 200 near (460, 319) 40 x 38", "anim MartialArtsNE 6 speed 0.00", "anim GettingNE 4 speed 0.00",
                "anim GettingNW 4 speed 0.00", "anim GettingNE 4 speed 0.00", "anim GettingNW 4 speed 0.00",
                "walk 200 near (625, 316) 50 x 26", "anim MartialArtsNE 6 speed 0.00"});
}

TEST_F(YardPlayTest, TestChunkShowsItsLiteralCaption) {
    REQUIRE_HOUSE();
    auto v = MakeVillager(400);
    // A box without a free cell is left out (this house has a counter on the first point).
    const bool firstFree = !g_CollisionMap.IsBlocked(1259, 386);
    // A box that is left out takes no draws either, so its rolls must be missing here too, or the
    // 6 that follows would be read too late.
    std::vector<int> draws = firstFree ? Box() : std::vector<int>{};
    std::vector<std::string> expected;
    if (firstFree) expected.push_back("walk 200 near (1259, 386) 2 x 2");
    // The props are the draw plus 13, so 6 gives prop 19 and the last 0 gives prop 13. In between,
    // 1 gives work 4 and 29 gives the 49 of the chair pose.
    draws = Draws({draws, {6}, Box(), {1}, Box(), {29}, Box(), {0}});
    for (const char* step :
         {"prop 19", "walk 200 near (1251, 349) 2 x 2", "on 16", "work 4", "off 16", "walk 200 near (1142, 477) 2 x 2",
          "prop down", "anim Sit In Chair NW 49 speed 0.02", "walk 200 near (1212, 457) 12 x 12", "prop 13"})
        expected.push_back(step);
    Run(Behavior::TestChunk, *v, draws);
    EXPECT_STREQ(v->ActivityText, "Testing bevmac chunk");
    ExpectPlan(*v, expected);
}
