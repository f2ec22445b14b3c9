// Watching the workers, watching furniture being arranged, and wishing: each plan draw
// by draw against its written order, the branches picked by chance or by what the
// family owns, and the captions.
#include "CareersMealsFixture.h"
#include <cstring>

#include "core/eSound.h"

namespace {

using StepLines = std::vector<std::string>;

// Frees one cell at the centre of each box before a test runs, so the place drawn inside that box
// can only be its centre. That is what lets Near(x, y) be expected as an exact step. A second free
// cell inside one of these boxes would make the drawn place, and the count of draws spent on it,
// uncertain.
class WatchingTest : public CareersMealsTest {
protected:
    void SetUp() override {
        CareersMealsTest::SetUp();
        // The boxes of the plans compared here; none holds another's centre. The deck's
        // box holds the centre of the second fresh-air box, freed only where it is used.
        for (const auto& box : {std::make_pair(1575, 1593), {266, 664}, {704, 1538}, {837, 1256}, {1201, 644}})
            FreeBoxCentre(box.first, box.second);
    }
};

}  // namespace

TEST_F(WatchingTest, DeckWatcherWalksAndLooksInItsWrittenOrder) {
    // The test is skipped, not failed, where the builders are not real, because its checks read
    // the steps those builders lay down.
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    struct Case {
        int chance;  // the 50 percent draw between an idle and sitting
        std::string choice;
    };
    // The two cases sit on either side of the 50 percent limit: a draw of 49 falls below it and
    // idles, while 50 misses and sits. Both last 9, since the draw after the chance is the same 5.
    for (const Case& c : {Case{49, "idle 9 p0"}, Case{50, "anim Sit In Chair NE 9"}}) {
        SCOPED_TRACE(c.choice);
        auto v = MakeVillager(400);
        // The list is spent strictly in plan order, so one draw added, dropped or moved shifts
        // every later value. Three zeros place the first Near and 1 sets the head move; three more
        // zeros and 5 give the second Near and its idle of 15. Then 7 and 9 place the walk to
        // (1522, 1574), 11 sets the pose of 21, and 3 and 4 place the walk to (1609, 1623) before
        // the chance is drawn.
        RunWithDraws(*v, {0, 0, 0, 1, 0, 0, 0, 5, 7, 9, 11, 3, 4, c.chance, 5, 0, 0, 0, 0, 11, 11, 3, 2},
                     [&] { Behavior::WatchWorkersDeck(*v); });
        EXPECT_STREQ(v->ActivityText, "Watching the workers");
        ExpectLines(*v, {Near(1575, 1593), "anim StandNEHeadMove 3", Near(1575, 1593), "idle 15 p10", Walk(1522, 1574),
                         "pose 21 p0 f-1 h0", Walk(1609, 1623), c.choice, Near(1575, 1593), "pose 10 p0 f-1 h0",
                         Walk(1623, 1431), "anim CheckingAbove 5", "pose 7 p0 f-1 h0"});
    }
}

TEST_F(WatchingTest, RearDeckWatcherPausesSixTimes) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    auto v = MakeVillager(400);
    // The draws go in groups of four, one for each pause: three zeros that settle the Near, then
    // one value for the length of the idle. The first group's 2 gives the idle of 8 and the second
    // group's 7 gives the idle of 13.
    RunWithDraws(*v, {0, 0, 0, 2, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0},
                 [&] { Behavior::WatchWorkersReardeck(*v); });
    const std::string near = Near(266, 664);
    ExpectLines(*v, {near, "idle 8 p16", near, "idle 13 p11", near, "idle 10 p0", near, "idle 7 p16", near,
                     "idle 18 p11", near, "idle 6 p0"});
}

// The five ways of the small central room's watcher, after its two idles.
TEST_F(WatchingTest, SmallCentralRoomWatcherDoesOneOfFiveThings) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    struct Case {
        // The value of the draw that picks the branch. It comes after the two opening walks and
        // idles, and the case's own draws follow it.
        int kind;
        std::vector<int> draws;
        StepLines tail;
    };
    const Case cases[] = {
        {0, {1, 0, 1, 1, 0, 0, 1, 1}, {Walk(882, 782), Walk(947, 746), Walk(881, 782), Walk(947, 746)}},
        {1, {3, 0, 5}, {"anim StandNWHeadMove 19", "idle 12 p16", "anim StandNEHeadMove 21"}},
        {2,
         {0, 0, 1, 1, 1, 2, 1, 0, 3},
         {Walk(881, 782), "anim StandNWHeadMove 11", Walk(947, 746), "anim StandNEHeadMove 12", Walk(882, 782),
          "anim StandNWHeadMove 13"}},
        {3, {4, 7}, {"idle 16 p16", "anim StandNEHeadMove 17"}},
        {4, {0, 0, 0, 1, 1, 2}, {Walk(881, 782), "anim StandNWHeadMove 10", Walk(947, 746), "anim StandNEHeadMove 12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        // All the cases run inside one test, so the activity slots are released before each new
        // villager; otherwise a case could depend on what the previous one left taken.
        ReleaseAllActivitySlots();
        auto v = MakeVillager(400);
        // The shared opening: 1, 1 place the walk to (882, 783), 0 gives the idle of 12, 1, 0
        // place the walk to (947, 745), and 11 gives the idle of 23. The seventh draw selects the
        // branch.
        std::vector<int> draws = {1, 1, 0, 1, 0, 11, c.kind};
        draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        RunWithDraws(*v, draws, [&] { Behavior::WatchWorkersLivingroom2(*v); });
        StepLines expected = {Walk(882, 783), "idle 12 p16", Walk(947, 745), "idle 23 p16"};
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        ExpectLines(*v, expected);
    }
}

// The laundry watcher's moment at its first point, one of five by chance; the west room
// watcher shares it with longer idles and reaches.
TEST_F(WatchingTest, WestRoomWatchersPauseThinkOrReach) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    struct Case {
        int kind;
        int gender;
        std::vector<int> draws;
        StepLines laundry;
        StepLines westRoom;
    };
    // Both watchers get the same draws for a kind, so a differing length comes from the plan
    // itself. For kind 3 a draw of 5 gives a reach of 9 in the laundry and 15 in the west room.
    // Kind 4 lengthens only the first reach, from 4 to 10, and kind 2 lasts 9 in both. Kind 1 is
    // tried with each gender because the sound depends on it, and the sound itself takes no draw.
    const Case cases[] = {
        {0, eGender_Female, {2}, {"idle 8 p12"}, {"idle 12 p12"}},
        {1, eGender_Female, {1}, {"sound 140", "idle 7 p12"}, {"sound 140", "idle 11 p12"}},
        {1, eGender_Male, {0}, {"sound 154", "idle 6 p12"}, {"sound 154", "idle 10 p12"}},
        {2, eGender_Male, {5}, {"anim CheckingAbove 9"}, {"anim CheckingAbove 9"}},
        {3, eGender_Male, {5}, {"anim ReachingSW 9"}, {"anim ReachingSW 15"}},
        {4,
         eGender_Male,
         {0, 1},
         {"anim ReachingSW 4", "anim ReachingSE 5"},
         {"anim ReachingSW 10", "anim ReachingSE 5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        {
            auto v = MakeVillager(400, c.gender);
            std::vector<int> draws = {0, 0, 0, 1, 1, 0, c.kind};
            draws.insert(draws.end(), c.draws.begin(), c.draws.end());
            // These draws belong to the steps after the chosen moment: 3 and 4 place the walk to
            // (647, 1631), and 2 gives the closing idle of 8.
            for (int d : {3, 4, 2}) draws.push_back(d);
            RunWithDraws(*v, draws, [&] { Behavior::WatchWorkersLaundry(*v); });
            StepLines expected = {Near(704, 1538), "idle 7 p12", Walk(699, 1576)};
            expected.insert(expected.end(), c.laundry.begin(), c.laundry.end());
            // The literal is wrapped in std::string because a braced list in a range-for needs one
            // element type, and Walk already yields a string.
            for (const std::string& l : {Walk(647, 1631), std::string("idle 8 p12")}) expected.push_back(l);
            ExpectLines(*v, expected);
        }
        {
            auto v = MakeVillager(400, c.gender);
            std::vector<int> draws = {0, 0, 0, 2, 0, 1, c.kind};
            draws.insert(draws.end(), c.draws.begin(), c.draws.end());
            // The west room plan has a longer ending: 1, 1 place a walk, 0 gives the idle of 10,
            // 5, 6 place the walk to (699, 1311), and 3 gives the cheer of 7.
            for (int d : {1, 1, 0, 5, 6, 3}) draws.push_back(d);
            RunWithDraws(*v, draws, [&] { Behavior::WatchWorkersAux1(*v); });
            StepLines expected = {Near(837, 1256), "idle 12 p12", Walk(808, 1249)};
            expected.insert(expected.end(), c.westRoom.begin(), c.westRoom.end());
            for (const std::string& l :
                 {Walk(827, 1232), std::string("idle 10 p12"), Walk(699, 1311), std::string("anim Cheer 7")})
                expected.push_back(l);
            ExpectLines(*v, expected);
        }
    }
}

// Furniture being arranged: the watcher stands in the middle half of the rectangle and
// faces by the direction's remainder.
TEST_F(WatchingTest, AdmiringStuffStandsInTheMiddleHalfOfTheRectangle) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    g_CollisionMap.Clear();  // every cell free
    struct Case {
        int direction;
        int pose;
    };
    // The pose is 10 plus direction % 4, and the remainder keeps the sign of the direction. So 6
    // leaves 2 and gives pose 12, while -6 leaves -2 and gives 8. Using an unsigned or wrapped
    // remainder would break the negative cases.
    for (const Case& c : {Case{0, 10}, Case{1, 11}, Case{3, 13}, Case{6, 12}, Case{-1, 9}, Case{-6, 8}}) {
        for (uint32_t seed : {1u, 77u, 4242u}) {
            SCOPED_TRACE("direction " + std::to_string(c.direction) + ", seed " + std::to_string(seed));
            // Real seeded draws are used here instead of a written list, so the checks below test
            // ranges. The seed is set before each run to make a failure repeatable.
            platform::RandSeed(seed);
            auto v = MakeVillager(400, c.direction < 0 ? eGender_Male : eGender_Female);
            // Left, top, right, bottom, then the direction. The behavior receives only a pointer
            // to this block, so the order of the five values matters.
            int32_t rect[5] = {100, 200, 300, 260, c.direction};
            ASSERT_TRUE(g_BehaviorTable.Run(*v, eBehavior_AdmiringStuff, rect));
            EXPECT_STREQ(v->ActivityText, "Watching stuff get arranged");
            const auto steps = Steps(*v);
            ASSERT_EQ(steps.size(), 5u);
            ASSERT_EQ(steps[0].Opcode, ePlanStep_WalkTo);
            EXPECT_EQ(steps[0].Arg1, 200);
            // A quarter of each side is left out at both ends. The width of 200 drops 50, leaving
            // 150 to 250, and the height of 60 drops 15, leaving 215 to 245.
            EXPECT_GE(steps[0].Arg2, 150);
            EXPECT_LE(steps[0].Arg2, 250);
            EXPECT_GE(steps[0].Arg3, 215);
            EXPECT_LE(steps[0].Arg3, 245);
            EXPECT_EQ(steps[1].Arg1, c.direction < 0 ? eSound_Ohman7 : eSound_Ohwoman2);
            EXPECT_EQ(steps[2].Arg1, c.pose);
            EXPECT_GE(steps[2].Time, 4u);
            EXPECT_LE(steps[2].Time, 6u);
            EXPECT_EQ(steps[3].Arg1, 0);
            EXPECT_EQ(steps[4].Arg1, c.pose);
        }
    }
}

TEST_F(WatchingTest, AdmiringStuffDrawsInItsWrittenOrder) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    // The one free cell of the box around the rectangle's centre (1575, 1593).
    auto v = MakeVillager(400);
    // The centre is (1575, 1593), which SetUp has freed, and direction 2 gives pose 12 for the
    // first and last idles. After the three draws for the place, 2, 1 and 0 set the idles of 6, 3
    // and 3.
    int32_t rect[5] = {1475, 1553, 1675, 1633, 2};
    RunWithDraws(*v, {0, 0, 0, 2, 1, 0}, [&] { Behavior::AdmiringStuff(*v, rect); });
    ExpectLines(*v, {Near(1575, 1593), "sound 78", "idle 6 p12", "idle 3 p0", "idle 3 p12"});
}

TEST_F(WatchingTest, AdmiringStuffWithoutAPlaceStaysWhereItIs) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    auto v = MakeVillager(400);
    int32_t rect[5] = {1000, 1000, 1200, 1200, 0};  // every cell there is blocked
    Behavior::AdmiringStuff(*v, rect);
    const auto lines = Lines(*v);
    // One step fewer than the usual five: with no free cell the walk is left out, and the plan
    // starts at the sound.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "sound 78");
    auto u = MakeVillager(400);
    std::strcpy(u->ActivityText, "Before");
    // A null block must end the call before the caption or the plan is touched, which is why the
    // caption is filled in beforehand.
    Behavior::AdmiringStuff(*u, nullptr);  // a caller without its block
    EXPECT_STREQ(u->ActivityText, "Before");
    EXPECT_TRUE(Steps(*u).empty());
}

// Wishing for a room: the first room the family lacks whose chance comes up, each chance
// drawn only for a room not owned; the caption ends as one of eight wishes.
TEST_F(WatchingTest, WishingForAFixedRoomPicksTheFirstLackingRoomByChance) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    // These lengths come from the draws 0, 1 and 2, so each case that uses this list must end its
    // own draws with those three values.
    const StepLines lookWest = {"anim FaceWest 2", "anim HeadDownSW 3", "anim FaceWest 4"};
    struct Case {
        const char* name;
        std::vector<int> owned;
        int gender;
        std::vector<int> draws;  // chances and the room's walk and looks
        StepLines room;
    };
    // clang-format off
    const Case cases[] = {
        {"west room", {}, eGender_Female, {19, 2, 3, 0, 1, 2},
         {Walk(809, 1259), lookWest[0], lookWest[1], lookWest[2]}},
        {"large north room", {}, eGender_Male, {20, 19, 5, 5, 4}, {Walk(625, 1036), "anim StandNWHeadMove 14"}},
        {"large central room", {227, 233}, eGender_Female, {29, 0, 0, 1, 1, 1, 7},
         {Walk(1007, 1134), "anim StandNWHeadMove 11", Walk(1071, 1093), "anim StandNWHeadMove 17"}},
        {"bedroom 2", {227, 233, 232}, eGender_Female, {39, 1, 2, 3}, {Walk(1201, 943), "anim StandNWHeadMove 13"}},
        {"bedroom 1", {227, 233, 232}, eGender_Female, {40, 49, 0, 0, 0, 5, 5},
         {Walk(900, 765), "anim StandNWHeadMove 10", Walk(950, 743)}},
        {"every chance missed", {}, eGender_Female, {20, 20, 30, 40, 50, 1, 1, 0, 1, 2},
         {Walk(697, 1590), lookWest[0], lookWest[1], lookWest[2]}},
        {"every room but the west annex owned", {227, 233, 232, 229, 228}, eGender_Male, {4, 0, 0, 1, 2},
         {Walk(700, 1589), lookWest[0], lookWest[1], lookWest[2]}},
    };
    // clang-format on
    const char* kWishes[8] = {"Wishing for a big bedroom",     "Wishing for a living room",
                              "Wishing for a children's room", "Wishing for a home theatre",
                              "Wishing for a laundry room",    "Wishing for closets",
                              "Wishing for an exercise room",  "Wishing for a dining room"};
    // Moves on by one with each case, so the caption is shown to come from its own draw and not
    // from the room chosen.
    int wish = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ownership is shared by the cases, so it is emptied first; an item left from an earlier
        // case would remove a chance and shift the draws.
        CInventory::Reset();
        for (int item : c.owned) OwnItem(item);
        auto v = MakeVillager(400, c.gender);
        std::vector<int> draws = c.draws;
        // The caption is drawn after the room's walk and looks, and before the 3 that gives the
        // final head move its length of 13.
        draws.push_back(wish);
        draws.push_back(3);
        RunWithDraws(*v, draws, [&] { Behavior::WishingForFixedRoom(*v); });
        StepLines expected = c.room;
        expected.push_back(c.gender == eGender_Female ? "sound 141" : "sound 154");
        expected.push_back("anim StandNWHeadMove 13");
        ExpectLines(*v, expected);
        EXPECT_STREQ(v->ActivityText, kWishes[wish]);
        wish = (wish + 1) % 8;
    }
}

TEST_F(WatchingTest, WishingForAFixedRoomAbandonsWhenEveryRoomIsOwned) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    // The five rooms with a chance plus 226, the annex the previous test leaves unowned, so not
    // even the fallback remains. The empty draw list below fits this, as owned rooms take no
    // chance.
    for (int item : {226, 227, 228, 229, 232, 233}) OwnItem(item);
    auto v = MakeVillager(400);
    const qevPoint feet = v->GetFeetPosition();
    FreeBoxCentre(feet.x, feet.y);  // standing on a free cell: the clear moves nobody
    v->Plan.AddWork(5);             // what the plan held before goes too
    RunWithDraws(*v, {}, [&] { Behavior::WishingForFixedRoom(*v); });
    EXPECT_TRUE(Steps(*v).empty());
    EXPECT_STREQ(v->ActivityText, "");
}

TEST_F(WatchingTest, RoomWishesShowWhatTheFamilyOwns) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    struct Case {
        int id;
        int item;
        const char* owned;
        const char* lacking;
        StepLines walks;
    };
    const Case cases[] = {
        {eBehavior_SmellRoom,
         230,
         "Smelling the room",
         "Wishing for a second bathroom",
         {Near(1201, 644), "anim StandNEHeadMove 15"}},
        {eBehavior_GetFreshAir,
         225,
         "Getting some fresh air",
         "Dreaming of a deck",
         {Near(1577, 1538), Near(1619, 1562)}},
    };
    // Freed here and not in SetUp, because the second of these cells lies inside the deck
    // watcher's box and would give that plan another place to stand.
    FreeBoxCentre(1577, 1538);
    FreeBoxCentre(1619, 1562);
    for (const Case& c : cases) {
        // Owning the item changes only the caption; the draws and the steps expected are the same
        // both ways.
        for (bool owned : {false, true}) {
            SCOPED_TRACE(std::to_string(c.id) + (owned ? " owned" : " lacking"));
            CInventory::Reset();
            if (owned) OwnItem(c.item);
            auto v = MakeVillager(400);
            // Each Near takes three draws. Smelling the room has one Near and then 5 for its head
            // move of 15, while fresh air has two and nothing else drawn.
            const std::vector<int> draws =
                c.id == eBehavior_SmellRoom ? std::vector<int>{0, 0, 0, 5} : std::vector<int>{0, 0, 0, 0, 0, 0};
            RunWithDraws(*v, draws, [&] { g_BehaviorTable.Run(*v, c.id, nullptr); });
            EXPECT_STREQ(v->ActivityText, owned ? c.owned : c.lacking);
            ExpectLines(*v, c.walks);
        }
    }
}

// The wish shows while the villager stands still a moment; then it chooses again.
TEST_F(WatchingTest, WishesForThingsHoldTheirCaptionAMoment) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    const std::pair<int, const char*> cases[] = {
        {eBehavior_WishingForBathroomStuff, "Wishing for more bathroom stuff"},
        {eBehavior_WishingForBedroomStuff, "Wishing for more bedroom stuff"},
        {eBehavior_WishingForChildrenStuff, "Wishing for toys"},
        {eBehavior_WishingForOutdoorStuff, "Wishing for outdoor stuff"},
        {eBehavior_WishingForExtraStuff, "Wishing for stuff"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        auto v = MakeVillager(400);
        // The empty list states that these wishes draw nothing: both the caption and the idle of 5
        // are fixed.
        RunWithDraws(*v, {}, [&] { EXPECT_TRUE(g_BehaviorTable.Run(*v, c.first, nullptr)); });
        EXPECT_STREQ(v->ActivityText, c.second);
        ExpectLines(*v, {"idle 5 p0"});
    }
}
