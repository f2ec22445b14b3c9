// Housework: each chore's plan draw by draw, the beds found (and the second bed nearest to
// where the villager stands), the complaints, and the rooms of the floor cleaning.
#include "HouseworkFixture.h"
#include "behaviors/BehaviorScripts.h"
#include "platform/Random.h"
#include "villagers/CBehaviorTable.h"

namespace {

// Checks what the chore scripts queue without carrying the plans out. A test lays out furniture or
// zones, puts a villager in a manager slot with Member, loads the random draws and only then runs
// the script, so the scripted numbers belong to that script alone. Plan then turns the queued
// steps into lines, whose order, lengths and pixels must match the list worked out from the draws.
// Objects, collision map and inventory are global, so tests that loop over different layouts or
// purchases reset them before each case.
constexpr int kBed = 440;
constexpr int kSecondBed = 441;
constexpr int kChildBed = 442;
// The zone passed to PlaceFurniture ties an item to its chore: 18 for the two beds, 96 for the
// child's bed, 121 for the closet.
constexpr int kCloset = 443;

// Adds the source tree's animation data, because these scripts queue animations such as Sweeping,
// GettingNE and Scrub.
class HouseworkChoreTest : public HouseworkTest {
protected:
    void SetUp() override {
        HouseworkTest::SetUp();
        // Describe looks up a step's animation name in the same g_AnimDB, so the expected "anim"
        // lines depend on this data being loaded. The base TearDown puts the built-in set back.
        UseAnimations();
    }
};

}  // namespace

// The second bed is the one nearest to the villager as the script runs, not the one it
// walks to first: the free bed drawn is far away, another one stands close by.
TEST_F(HouseworkChoreTest, MakingTheBedWorksAtTheNearestBed) {
    // Both beds share zone 18, so "walk zone 18" could not tell them apart; the points can. SetUp
    // turns the zone form on again for the next test.
    WalksByZone() = false;
    const int far = PlaceFurniture(kBed, 18, 400, 400, 0);
    // Faces the other way from the far bed on purpose. The expected plan still steps to +95 and
    // starts with GettingNE, which shows that the side comes from the bed drawn first, not from
    // the one worked at.
    const int near = PlaceFurniture(kSecondBed, 18, 1200, 1200, 1);
    CVillager& v = Member(2, 400, eGender_Female, 1600, 1600);
    // The last eight draws are added to the shortest lengths in plan order: 1 + 3 and 2 + 2 give
    // "GettingNE 4" and "work 4", and so on to 4 + 3 for "pose 7 16".
    platform::RandScript({0, 0,                      // the free bed: the first of two, its seat
                          2,                         // sweeping 2 + 3
                          0,                         // the nearest bed's spot
                          1, 2, 0, 1, 3, 2, 0, 4});  // the idle 4 + 3
    Behavior::MakingBed(v);
    // A draw left over means the script took a branch with fewer draws than the list assumes, even
    // if the plan happens to match.
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);

    EXPECT_STREQ(v.ActivityText, "Making the bed");
    const qevPoint a = SpotPoint(far, kSeatZone);
    const qevPoint b = SpotPoint(near, 18);
    // The first bed faces direction 0: s = +1, first "GettingNE", then "GettingNW".
    EXPECT_PLAN(v, {WalkLine(a, 0, 30), "anim Sweeping 5 0", WalkLine(b), "anim GettingNE 4 0", WalkLine(b), "work 4",
                    WalkLine(b), "anim GettingNE 3 0", WalkLine(b, 95), "work 4", WalkLine(b, 95), "bend 5",
                    "anim GettingNW 5 0", WalkLine(b, 95), "work 3", "pose 7 16", "energy -3", "mood +10", "grime +2"});
    // Slot 2 holds the seat of the far bed although the work is done at the near one.
    EXPECT_EQ(CHouseObjects::Objects[far].Occupants[0], 2) << "the free bed is the villager's";
}

TEST_F(HouseworkChoreTest, MakingTheBedTheOtherWayRound) {
    WalksByZone() = false;
    // With a single bed the drawn one is also the nearest. Direction 1 mirrors the plan: GettingNW
    // comes first and the sideways step is -95.
    const int bed = PlaceFurniture(kBed, 18, 400, 400, 1);
    CVillager& v = Member(2, 400, eGender_Male, 420, 460);
    // Zero draws leave every length at its minimum: 0 + 3 for the sweeping, 0 + 2 for the first
    // work and for the bend.
    platform::RandScript({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Behavior::MakingBed(v);
    const qevPoint a = SpotPoint(bed, kSeatZone);
    const qevPoint b = SpotPoint(bed, 18);
    EXPECT_PLAN(v,
                {WalkLine(a, 0, 30), "anim Sweeping 3 0", WalkLine(b), "anim GettingNW 3 0", WalkLine(b), "work 2",
                 WalkLine(b), "anim GettingNW 3 0", WalkLine(b, -95), "work 3", WalkLine(b, -95), "bend 2",
                 "anim GettingNE 3 0", WalkLine(b, -95), "work 3", "pose 3 16", "energy -3", "mood +10", "grime +2"});
}

// The complaint differs by behavior and gender: with the beds taken, a woman plays sound 139 and a
// man 152. With no bed at all, 103 leaves an empty plan, while 110 still shakes the head for 4
// seconds but without a sound.
TEST_F(HouseworkChoreTest, MakingBedsWhenEveryBedIsTakenOrThereIsNone) {
    WalksByZone() = false;
    struct Case {
        int id;
        int item;
        int zone;
        int gender;
        bool bed;
        const char* caption;
        std::vector<std::string> plan;  // "@" stands for the walk to the taken bed
    };
    const Case cases[] = {
        {103, kBed, 18, eGender_Female, true, "Making the bed", {"@", "sound 139", "shake 3 0"}},
        {103, kBed, 18, eGender_Male, true, "Making the bed", {"@", "sound 152", "shake 3 0"}},
        {103, kBed, 18, eGender_Male, false, "", {}},  // abandoned: the clear takes the caption too
        {110, kChildBed, 96, eGender_Female, true, "Making the children's beds", {"@", "sound 139", "shake 4 0"}},
        {110, kChildBed, 96, eGender_Male, false, "Making the children's beds", {"shake 4 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + (c.bed ? " beds taken" : " no bed"));
        // A bed from the case before would otherwise still be found in the "no bed" cases.
        CHouseObjects::Reset();
        g_CollisionMap.Clear();
        std::string walk;
        if (c.bed) {
            const int bed = PlaceFurniture(c.item, c.zone, 400, 400);
            // Slot 7 must differ from the tested villager's slot 2, or the bed would count as the
            // villager's own.
            Occupy(bed, 7);
            const qevPoint p = SpotPoint(bed, c.zone);
            // 103 walks in front of the bed; 110 to the zone's cell (its top-left pixel).
            walk = c.id == 103 ? WalkLine(p, 0, 30) : CellWalkLine(p);
        }
        CVillager& v = Member(2, 400, c.gender);
        platform::RandScript({0, 0});  // the taken bed's spot, the zone's cell
        g_BehaviorTable.Run(v, c.id, nullptr);
        // The cases without a bed have no spot or cell to choose, so leftover draws are dropped
        // here instead of being checked.
        platform::RandClearScript();
        std::vector<std::string> plan = c.plan;
        for (std::string& line : plan)
            if (line == "@") line = walk;
        EXPECT_STREQ(v.ActivityText, c.caption);
        EXPECT_PLAN(v, plan);
    }
}

TEST_F(HouseworkChoreTest, MakingTheChildrensBedsRoundByRound) {
    WalksByZone() = false;
    const int bed = PlaceFurniture(kChildBed, 96, 400, 400);
    CVillager& v = Member(3, 400, eGender_Female);
    // After the bed, each round's row opens with its own number, 0, 1 or 2. The values 50, 10, 49,
    // 99, 0 and 75 standing between places and lengths are coins: below 50 gives "bend 1" with no
    // further draw, while 50 and above uses the next draw for a longer step, as 50 then 1 gives
    // work 1 + 2.
    platform::RandScript({0, 0,  // the bed: the first of one, its seat (404, 404)
                          // Round 0.
                          0, 0, 50, 1, 3, 4, 10, 0, 9, 5, 6,
                          // Round 1.
                          1, 1, 2, 2, 0, 49, 9, 0, 99, 0, 2, 3, 1, 0, 0, 2,
                          // Round 2.
                          2, 4, 4, 0, 0, 0, 75, 1, 0, 2});
    Behavior::MakingChildrensBeds(v);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    EXPECT_STREQ(v.ActivityText, "Making the children's beds");
    // Rounded down to a multiple of 8, so an x of 404 is written as 400. The other walks are
    // offsets from the seat's centre and are not rounded.
    const std::string zone = CellWalkLine(SpotPoint(bed, 96));  // the zone cell's corner
    EXPECT_PLAN(v, {// 0: zone; work 1 + 2; (x + 3 + 10, y + 4 + 10); bend 1; (x + 0 + 10, y + 9 + 10); bend 1;
                    // (x - 5 - 10, y + 6 + 10)
                    zone, "work 3", "walk 417,418", "bend 1", "walk 414,423", "bend 1", "walk 389,420",
                    // 1: (x + 1 + 10, y + 2 + 45); work 2 + 1; zone; bend 1; (x + 9 + 10, y + 0 + 45); work 0 + 2;
                    // (x - 2 - 10, y + 3 + 40); work 1 + 1; (x, y); work 0 + 1; zone; work 2 + 1
                    "walk 415,451", "work 3", zone, "bend 1", "walk 423,449", "work 2", "walk 392,447", "work 2",
                    "walk 404,404", "work 1", zone, "work 3",
                    // 2: (x + 4 + 10, y + 4 + 45); bend 1; (x - 0 - 10, y + 0 + 10); bend 1 + 2; zone; work 2 + 2
                    "walk 418,453", "bend 1", "walk 394,414", "bend 3", zone, "work 4", "energy -5", "stop sounds"});
}

TEST_F(HouseworkChoreTest, OrganizingByTheClosetsDirection) {
    struct Case {
        bool closet;
        int direction;
        std::vector<int> draws;
        std::vector<std::string> plan;
    };
    // These steps close the plan in all three cases; without a closet they are the whole plan, and
    // no number is drawn.
    const std::vector<std::string> needs = {"energy -3", "mood +10", "grime +2"};
    const Case cases[] = {
        {true,
         0,
         {0, 0, 2},  // the closet's spot, its zone cell, work 2 + 2
         {"walk zone 121", "pose 2 13", "work 3", "sound 188", "pose 3 1", "work 4", "sound 188", "prop 1", "pose 2 13",
          "work 3", "sound 188", "put down"}},
        {true,
         1,
         {0, 0, 0},
         {"walk zone 121", "pose 2 10", "bend 1", "work 3", "sound 188", "pose 3 1", "work 2", "sound 188", "prop 1",
          "pose 2 10", "work 3", "sound 188", "work 3", "put down"}},
        {false, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closet ? "direction " + std::to_string(c.direction) : std::string("no closet"));
        CHouseObjects::Reset();
        g_CollisionMap.Clear();
        if (c.closet) PlaceFurniture(kCloset, 121, 400, 400, c.direction);
        CVillager& v = Member(1, 400, eGender_Male);
        platform::RandScript(c.draws);
        Behavior::OrganizingCloset(v);
        EXPECT_EQ(platform::RandScriptRemaining(), 0u);
        EXPECT_STREQ(v.ActivityText, "Organizing");
        std::vector<std::string> plan = c.plan;
        plan.insert(plan.end(), needs.begin(), needs.end());
        EXPECT_PLAN(v, plan);
    }
}

TEST_F(HouseworkChoreTest, LookingForLaundryThreeSearchesThenMaybeTheMachine) {
    MakeZone(18, 40, 40);
    MakeZone(96, 40, 50);
    MakeZone(71, 40, 60);
    const std::vector<std::string> searches = {"walk zone 18", "bend 2", "walk zone 18", "bend 3",  // 0
                                               "walk zone 96", "bend 1", "walk zone 96", "bend 2",
                                               "walk zone 96", "work 4",                             // 1
                                               "walk zone 96", "work 2", "walk zone 96", "bend 1"};  // 2
    // The two values on either side of the limit: 49 adds the trip to the machine, 50 leaves it
    // out. Member empties the plan between the turns.
    for (int coin : {49, 50}) {
        SCOPED_TRACE(coin);
        CVillager& v = Member(1, 400, eGender_Female);
        std::vector<int> draws = {0, 0, 0, 1, 0, 0, 0, 2, 2, 0, 0, 0, coin};
        // Only the trip draws a cell in zone 71. Adding this number for 50 as well would leave one
        // unused and fail the check below.
        if (coin < 50) draws.push_back(0);  // the machine's cell
        platform::RandScript(draws);
        Behavior::LookingForLaundry(v);
        EXPECT_EQ(platform::RandScriptRemaining(), 0u);
        EXPECT_STREQ(v.ActivityText, "Looking for laundry");
        std::vector<std::string> plan = searches;
        if (coin < 50) plan.insert(plan.end(), {"prop 1", "walk zone 71", "put down"});
        plan.push_back("energy -2");
        EXPECT_PLAN(v, plan);
    }
}

TEST_F(HouseworkChoreTest, VacuumingTheLivingRoomDrawByDraw) {
    CVillager& v = Member(1, 400, eGender_Male);
    // Each place is a corner plus two draws: in pass 0, (1395 + 10, 718 + 20) gives "walk
    // 1405,738" and the next draw bends 2 + 2 seconds. Pass 2 works 2 + 2 seconds instead of
    // bending.
    platform::RandScript({5, 7, 1,                  // (671 + 5, 1019 + 7); work 1 + 1
                          0, 10, 20, 2, 70, 39, 0,  // pass 0: two places
                          1, 3, 11, 1,              // pass 1
                          2, 23, 25, 2});           // pass 2
    Behavior::VacuumingLivingroom(v);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    EXPECT_STREQ(v.ActivityText, "Vacuuming the living room");
    EXPECT_PLAN(v, {"walk 676,1026", "work 2", "prop 46", "walk 1405,738", "sound 193", "bend 4", "walk 1539,788",
                    "sound 193", "bend 2", "walk 1426,695", "sound 193", "bend 3", "walk 1754,820", "sound 193",
                    "work 4", "put down", "mood +2", "energy -6", "grime +6"});
}

TEST_F(HouseworkChoreTest, CleaningTheFloorScrubsTheKitchenAndABuiltRoom) {
    MakeZone(56, 40, 40);
    const std::vector<std::string> head = {"walk zone 56", "work 3", "prop 51"};
    // The steps of one scrubbing. It is queued twice, for the kitchen and for the room, and only
    // the length of the Scrub animation changes.
    auto scrub = [](int seconds) {
        return std::vector<std::string>{
            "sound 268", "pose 1 13", "sound 268", "pose 1 10", "anim Scrub " + std::to_string(seconds) + " 0.02",
            "pose 2 1",  "put down"};
    };
    const std::vector<std::string> tail = {"grime -6", "energy -5", "mood +2", "put down", "stop sounds"};
    struct Case {
        const char* name;
        // Draw 6 goes to the same spot as draw 0: both give (1174 + 5, 1350 + 6), that is "walk
        // 1179,1356".
        int kitchen;  // the kitchen draw
        int room;     // the room draw
        int owned;    // the room item owned, 0 none
        const char* kitchenWalk;
        const char* roomWalk;  // none: scrubs where it stands
    };
    const Case cases[] = {
        {"west room built", 3, 1, 227, "walk 884,1246", "walk 608,1286"},
        {"west room not built", 3, 1, 0, "walk 884,1246", nullptr},
        {"the seventh kitchen case, bedroom 2", 6, 6, 229, "walk 1179,1356", "walk 1305,510"},
        {"large north room, another room built", 0, 0, 229, "walk 1179,1356", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rooms count as built by the item owned, so a purchase from the case before must not
        // carry over.
        CInventory::Reset();
        if (c.owned) OwnItem(c.owned);
        CVillager& v = Member(1, 400, eGender_Male);
        // In order: the cell of zone 56, work 1 + 2, the kitchen place, its offsets 5 and 6, the
        // scrub of 2 + 4 seconds, and the room.
        std::vector<int> draws = {0, 1, c.kitchen, 5, 6, 2, c.room};
        // The offsets 11 and 0 are drawn only for a room that is built, so the west room gives
        // (597 + 11, 1286 + 0). Otherwise the next draw is already the second scrub's length, 5 +
        // 4 = 9.
        if (c.roomWalk) draws.insert(draws.end(), {11, 0});
        draws.push_back(5);
        platform::RandScript(draws);
        Behavior::SweepingFloor(v);
        EXPECT_EQ(platform::RandScriptRemaining(), 0u);
        EXPECT_STREQ(v.ActivityText, "Cleaning the floor");
        std::vector<std::string> plan = head;
        plan.push_back(c.kitchenWalk);
        for (const std::string& s : scrub(6)) plan.push_back(s);
        if (c.roomWalk) plan.push_back(c.roomWalk);
        // Queued with or without a room walk: if the room is not built, the villager scrubs a
        // second time at the kitchen place.
        for (const std::string& s : scrub(9)) plan.push_back(s);
        plan.insert(plan.end(), tail.begin(), tail.end());
        EXPECT_PLAN(v, plan);
    }
}
