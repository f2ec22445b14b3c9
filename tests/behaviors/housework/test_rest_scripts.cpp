// Rest and sleep: where each script lies down or sits by what it finds free, the
// complaints when everything is taken, and the yard when there is nothing at all.
#include "HouseworkFixture.h"
#include "behaviors/BehaviorScripts.h"
#include "platform/Random.h"
#include "villagers/CBehaviorTable.h"

namespace {

constexpr int kChildBed = 442;
constexpr int kBed = 440;
constexpr int kSeat = 444;
constexpr int kHammock = 481;
constexpr int kRack = 446;

class RestTest : public HouseworkTest {
protected:
    void SetUp() override {
        HouseworkTest::SetUp();
        UseAnimations();
        WalksByZone() = false;
    }
};

// One run of the any-bed script. Where the villager walks depends on where the piece was placed,
// so the table holds no furniture coordinates; the test swaps each line starting with @ for the
// real walk before comparing.
struct SleepCase {
    const char* name;
    int item;  // 0: nothing placed
    int zone;
    int direction;
    bool taken;
    // Random numbers, handed out in order. With furniture they are the pick of the spot, the lying
    // length less 6 and the sleep less 80: {0, 7, 79} gives lie 13 and SleepNW 159. With nothing
    // placed they are x, y, the side and the sleep: {139, 39, 49, 20} gives 1682 + 139 = 1821,
    // 1026 + 39 = 1065, NW and 100.
    std::vector<int> draws;
    // "@" is the walk to the spot; "@dx,dy" a walk beside it.
    std::vector<std::string> plan;
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of SleepCase; a
// failure then shows the case name instead of the raw bytes of the struct.
void PrintTo(const SleepCase& c, std::ostream* os) { *os << c.name; }

class AnyBedTest : public RestTest, public ::testing::WithParamInterface<SleepCase> {};

// clang-format off
const SleepCase kAnyBedCases[] = {
    {"children's bed facing 0", kChildBed, 96, 0, false, {0, 3, 10},
     {"@", "@-10,-10", "lie 9", "anim SleepNW 90 0", "energy +10", "happiness +5"}},
    {"children's bed facing 1", kChildBed, 96, 1, false, {0, 3, 10},
     {"@", "@0,-20", "pose 9 23", "anim SleepNE 90 0", "energy +10", "happiness +5"}},
    {"bed facing 0", kBed, 18, 0, false, {0, 7, 79},
     {"@", "@-8,-10", "lie 13", "anim SleepNW 159 0", "energy +10", "happiness +5"}},
    {"bed facing 1", kBed, 18, 1, false, {0, 9, 0},
     {"@", "@8,-10", "pose 15 23", "anim SleepNE 80 0", "energy +10", "happiness +5"}},
    {"seat facing 1", kSeat, 90, 1, false, {0, 2, 1},
     {"@-20,-30", "lie 8", "anim SleepNW 81 0", "energy +10", "happiness +5"}},
    {"seat facing 0", kSeat, 90, 0, false, {0, 2, 1},
     {"@0,-20", "pose 8 23", "anim SleepNE 81 0", "energy +10", "happiness +5"}},
    {"nothing at all", 0, 0, 0, false, {139, 39, 49, 20},
     {"walk 1821,1065", "anim SleepNW 100 0", "energy +10", "happiness +5"}},
    // Every bed and seat taken: the yard (each search reports the taken spot, one draw).
    {"everything taken", kChildBed, 96, 0, true, {0, 0, 0, 0, 0, 50, 20},
     {"walk 1682,1026", "anim SleepNE 100 0", "energy +10", "happiness +5"}},
};
// clang-format on

}  // namespace

TEST_P(AnyBedTest, SleepsInTheFirstFreePlace) {
    const SleepCase& c = GetParam();
    int index = -1;
    if (c.item) index = PlaceFurniture(c.item, c.zone, 400, 400, c.direction);
    // All three kinds of place are filled, so the script has to try each of them: three draws of 0
    // go to those searches, two more put the walk at 1682,1026, and then 50 picks NE where 49 gave
    // NW.
    if (c.taken) {
        Occupy(index, 8);
        Occupy(PlaceFurniture(kBed, 18, 480, 400), 8);
        Occupy(PlaceFurniture(kSeat, 90, 560, 400), 8);
    }
    CVillager& v = Member(2, 400, eGender_Male);
    platform::RandScript(c.draws);
    Behavior::GettingSomeSleepAnyBed(v);
    // A draw left over means the script took fewer decisions than listed, and the numbers in the
    // table would no longer stand for the steps they are meant for.
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    EXPECT_STREQ(v.ActivityText, "Getting some sleep");

    std::vector<std::string> plan = c.plan;
    for (std::string& line : plan) {
        if (line[0] != '@') continue;
        const qevPoint spot = SpotPoint(index, kSeatZone);
        int dx = 0, dy = 0;
        // A bare @ leaves both offsets at 0; "@-8,-10" is read from behind the sign as dx -8 and
        // dy -10.
        if (line.size() > 1) std::sscanf(line.c_str() + 1, "%d,%d", &dx, &dy);
        line = WalkLine(spot, dx, dy);
    }
    EXPECT_PLAN(v, plan);
}

INSTANTIATE_TEST_SUITE_P(Rest, AnyBedTest, ::testing::ValuesIn(kAnyBedCases));

// A bed first; a seat only when no bed is free; given up when neither is. After sleeping
// the villager gets up to a cell of the zone it slept in.
TEST_F(RestTest, GettingSomeSleepInABedOrASeat) {
    struct Case {
        const char* name;
        int id;
        bool bed, bedTaken, seat;
        int direction;
        // One draw for each search that meets a piece, then the pose less 10, the sleep less 360
        // and the cell to get up to: {0, 4, 100, 0} gives pose 14 and SleepNW 460. A taken bed
        // costs one draw more, and a house with neither bed nor seat costs none.
        std::vector<int> draws;
        std::vector<std::string> plan;  // "@" the spot, "=" a cell of the zone
    };
    // clang-format off
    const Case cases[] = {
        {"a bed", 53, true, false, true, 0, {0, 4, 100, 0},
         {"@", "pose 14 9", "anim SleepNW 460 0", "=", "work 1", "energy +10", "grime +2"}},
        {"a bed facing 1", 53, true, false, false, 1, {0, 9, 179, 0},
         {"@", "pose 19 23", "anim SleepNE 539 0.02", "=", "work 1", "energy +10", "grime +2"}},
        {"the bed taken: a seat", 53, true, true, true, 1, {0, 0, 0, 0, 0},
         {"@", "pose 10 23", "anim SleepNE 360 0.02", "=", "work 1", "energy +10", "grime +2"}},
        {"neither", 53, false, false, false, 0, {}, {}},
        {"the bed taken, no seat", 53, true, true, false, 0, {0}, {}},
        {"the children's variant", 54, false, false, false, 0, {}, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the objects and the map have to be emptied, or the furniture of the previous case
        // would still be there to be found.
        CHouseObjects::Reset();
        g_CollisionMap.Clear();
        int slept = -1, zone = 0;
        const int bedZone = c.id == 54 ? 96 : 18;
        if (c.bed) {
            slept = PlaceFurniture(c.id == 54 ? kChildBed : kBed, bedZone, 400, 400, c.direction);
            zone = bedZone;
            if (c.bedTaken) Occupy(slept, 8);
        }
        if (c.seat) {
            const int seat = PlaceFurniture(kSeat, 90, 480, 400, c.direction);
            // The villager ends up in the seat only if no bed was free. The first case has both,
            // and its expected walks stay with the bed.
            if (!c.bed || c.bedTaken) slept = seat, zone = 90;
        }
        CVillager& v = Member(2, 400, eGender_Female);
        platform::RandScript(c.draws);
        g_BehaviorTable.Run(v, c.id, nullptr);
        EXPECT_EQ(platform::RandScriptRemaining(), 0u);
        std::vector<std::string> plan = c.plan;
        for (std::string& line : plan) {
            // The spot is asked for with kSeatZone whatever the piece is, while the cell for
            // getting up follows the zone slept in, 18 for the bed and 90 for the seat.
            if (line == "@") line = WalkLine(SpotPoint(slept, kSeatZone));
            if (line == "=") line = CellWalkLine(SpotPoint(slept, zone));
        }
        EXPECT_PLAN(v, plan);
        // An empty plan goes with an empty caption: the text is set only once a place has been
        // found.
        EXPECT_STREQ(v.ActivityText, plan.empty() ? "" : "Getting some sleep");
    }
}

TEST_F(RestTest, ReadingAMagazineInASeat) {
    const int rack = PlaceFurniture(kRack, 44, 400, 400, 1);
    const int seat = PlaceFurniture(kSeat, 90, 480, 400, 0);
    CVillager& v = Member(2, 400, eGender_Female);
    platform::RandScript({0, 0, 1, 0,   // the rack of one and its spot; work 1 + 1; idle 0 + 1
                          0,            // the seat's spot
                          4, 0, 69, 2,  // idles 4 + 5 and 0 + 5; the hum at 69; idle 2 + 5
                          0});          // the rack's cell
    Behavior::ReadingMagazine(v);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    EXPECT_STREQ(v.ActivityText, "Reading a magazine");
    // The rack faces 1: pose 10 there; the seat faces 0: pose 9 in it.
    EXPECT_PLAN(v, {WalkLine(SpotPoint(rack, 44)), "work 2", "sound 228", "pose 1 10", "prop 49",
                    WalkLine(SpotPoint(seat, kSeatZone)), "pose 9 9", "sound 228", "pose 5 9", "sound 141", "pose 7 9",
                    "stop sounds", CellWalkLine(SpotPoint(rack, 44)), "sound 228", "work 3", "mood +1", "put down",
                    "stop sounds", "release"});
}

TEST_F(RestTest, ReadingAMagazineWithoutAFreeSeat) {
    struct Case {
        const char* name;
        bool seat;
        std::vector<int> draws;
        std::vector<std::string> plan;
    };
    // No rack: the magazine comes from nowhere in particular.
    const Case cases[] = {
        {"every seat taken", true, {0, 0, 1, 2}, {"prop 49", "@", "pose 2 10", "shake 3 16", "mood -1"}},
        {"no seat at all", false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CHouseObjects::Reset();
        g_CollisionMap.Clear();
        int seat = -1;
        // The index is stored on the way into Occupy. Without a seat it stays -1, which does not
        // matter because that case expects no walk.
        if (c.seat) Occupy(seat = PlaceFurniture(kSeat, 90, 480, 400, 0), 8);
        CVillager& v = Member(2, 400, eGender_Male);
        platform::RandScript(c.draws);
        Behavior::ReadingMagazine(v);
        std::vector<std::string> plan = c.plan;
        for (std::string& line : plan)
            if (line == "@") line = CellWalkLine(SpotPoint(seat, 90));
        EXPECT_PLAN(v, plan);
        platform::RandClearScript();
    }
}

// The length is 10 plus the draw, so 5 gives 15 both ways; the direction only chooses between
// lying and a pose. A taken hammock uses one draw for the search and one for the cell walked to,
// and the shake of 4 is fixed.
TEST_F(RestTest, TheDecorHammockLiesDownOnlyFacingOne) {
    struct Case {
        const char* name;
        bool hammock, taken;
        int direction;
        std::vector<int> draws;
        std::vector<std::string> plan;
    };
    const Case cases[] = {
        {"facing 1", true, false, 1, {0, 5}, {"@", "lie 15", "grime +4", "mood +1", "energy +2"}},
        {"facing 0", true, false, 0, {0, 5}, {"@", "pose 15 23", "grime +4", "mood +1", "energy +2"}},
        {"taken", true, true, 0, {0, 0}, {"=", "notice 183", "shake 4 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CHouseObjects::Reset();
        g_CollisionMap.Clear();
        const int hammock = PlaceFurniture(kHammock, 91, 400, 400, c.direction);
        if (c.taken) Occupy(hammock, 8);
        CVillager& v = Member(2, 400, eGender_Male);
        platform::RandScript(c.draws);
        Behavior::RelaxingInDecorHammock(v);
        EXPECT_EQ(platform::RandScriptRemaining(), 0u);
        // The caption is expected even when the hammock is taken, unlike the bed or seat script,
        // which leaves the text empty when it gives up.
        EXPECT_STREQ(v.ActivityText, "Relaxing in the hammock");
        std::vector<std::string> plan = c.plan;
        for (std::string& line : plan) {
            if (line == "@") line = WalkLine(SpotPoint(hammock, kSeatZone));
            if (line == "=") line = CellWalkLine(SpotPoint(hammock, 91));
        }
        EXPECT_PLAN(v, plan);
    }
}
