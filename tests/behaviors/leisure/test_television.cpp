// Television: a placed set and the seat found from it (or the floor before it, or the
// complaint), the six fixed seats before the house's own set, switching off, the caption.
#include "LeisureFixture.h"
#include "world/CEnvironment.h"

namespace {

// The same index serves the environment, where tests switch the state directly, and the plan steps
// that switch it on and off.
constexpr int kTvState = 50;

class LeisureTvTest : public LeisureTest {
protected:
    // A set in the living room; its index.
    int PlaceTv(int direction = 0) { return PlacePiece(kTv, 1000, 1344, direction); }
    // Returns a reference to the live object, so a test that reads it after the script has run
    // sees the occupants the script left.
    const CHouseObject& Object(int index) { return CHouseObjects::Objects[index]; }
    // The seat the search from the set gives, released again for the script's own search.
    CObjectSpot SeatFromTv(CVillager& v, const CObjectSpot& tv, int draw) {
        // The search measures from the villager's feet, so they are moved to the set's spot for
        // the call and put back afterwards, as the script is expected to do.
        const qevPoint feet = v.GetFeetPosition();
        v.SetFeetPosition(tv.X, tv.Y);
        CObjectSpot seat;
        platform::RandScript({draw});
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(CHouseObjects::FindObjectForVillager(90, v.SlotIndex, seat, true, 400, false));
        platform::RandClearScript();
        v.SetFeetPosition(feet.x, feet.y);
        CHouseObject& couch = CHouseObjects::Objects[CHouseObjects::IndexOfSerial(seat.Serial)];
        // The search reserved a place on the couch. Emptying the whole list is enough because the
        // test that calls this has nobody else seated; without it the script would find the place
        // already held.
        for (int& o : couch.Occupants) o = -1;
        return seat;
    }
};

}  // namespace

TEST_F(LeisureTvTest, WithoutASetShakesItsHead) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Male, 3);
    Run(v, {}, Behavior::WatchingTV);
    EXPECT_STREQ(v.ActivityText, "There's no TV!");
    Expect().AddPoseShakeHead(3, 0);
    ExpectPlan(v);
}

TEST_F(LeisureTvTest, SwitchesTheSetOnAndSitsOnTheCouchNearIt) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    struct Row {
        int direction, pick, pose;
    };
    // The pose depends on both the couch's direction and the pick: direction 0 gives 17 for pick 0
    // and 9 for pick 1, while direction 2 gives 9 for pick 0.
    for (const Row& r : {Row{0, 0, 17}, Row{0, 1, 9}, Row{1, 0, 23}, Row{2, 0, 9}, Row{3, 1, 18}}) {
        SCOPED_TRACE(testing::Message() << "couch facing " << r.direction << " pick " << r.pick);
        // Each row starts from a fresh house. A couch left from the row before could be found
        // instead of the new one, and the house is loaded last because the collision map has just
        // been cleared.
        CHouseObjects::Reset();
        g_CollisionMap.Clear();
        LoadCachedHouse();
        Expect().Init(nullptr);
        ASSERT_GE(PlaceTv(), 0);
        ASSERT_GE(PlacePiece(kCouch, 768, 1344, r.direction), 0);
        CVillager& v = Member(0, eGender_Female, 3);
        // The set's spot has to be found first, since the search for the seat starts from it.
        const CObjectSpot tv = SpotFor(13, v, true, {0});
        const CObjectSpot seat = SeatFromTv(v, tv, 0);
        ASSERT_EQ(seat.Direction, r.direction);
        // The draws are the set's spot, the seat, the pose and the length, where 7 gives 30 + 7 =
        // 37.
        Run(v, {0, 0, r.pick, 7}, Behavior::WatchingTV);
        EXPECT_STREQ(v.ActivityText, "Watching TV");
        Expect().AddWalkTo(tv.X, tv.Y, 200, 0);
        Expect().AddIdle(2, 13);
        Expect().AddObjectOn(tv.Serial, 35);
        Expect().AddWalkTo(seat.X, seat.Y, 200, 0);
        Expect().AddIdle(37, r.pose);
        ExpectPlan(v);
        const qevPoint feet = v.GetFeetPosition();
        EXPECT_EQ(feet.x, 788) << "the feet are put back";
        EXPECT_EQ(feet.y, 1284);
    }
}

// The seat search is measured from the set: a couch 450 px from it is not used even with
// the villager beside it, who sits on the floor before the set instead.
TEST_F(LeisureTvTest, ACouchFarFromTheSetIsNotUsed) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    const int t = PlaceTv();
    ASSERT_GE(t, 0);
    // The couch is 450 px from the set, while the search goes no further than 400.
    const int c = PlacePiece(kCouch, Object(t).X - 450, Object(t).Y);
    ASSERT_GE(c, 0);
    // The villager starts right beside the couch, so a search measured from the villager's own
    // position would find it and the test would fail.
    CVillager& v = Member(0, eGender_Female, 3, Object(c).X + 10, Object(c).Y + 60);
    const CObjectSpot tv = SpotFor(13, v, true, {0});
    // The pose (18), the floor point's three draws, the length.
    platform::RandScript({0, 1, 2});
    // Repeats the script's search for a floor point with the same three draws: a 30 by 30 box just
    // before the set, limited by the terrain found 30 px above the set's spot.
    const qevPoint floor = g_CollisionMap.RandomFreePointInBox(tv.X - 30, tv.Y + 30, 30, 30, false, true,
                                                               g_CollisionMap.GetTerrain(tv.X, tv.Y - 30));
    platform::RandClearScript();
    // A zero x means that no free point was found. Without this check the test could go on to
    // expect a walk to a place that was never chosen.
    ASSERT_NE(floor.x, 0) << "the floor before the set is free";
    Run(v, {0, 1, 0, 1, 2, 5}, Behavior::WatchingTV);
    Expect().AddWalkTo(tv.X, tv.Y, 200, 0);
    Expect().AddIdle(2, 13);
    Expect().AddObjectOn(tv.Serial, 35);
    Expect().AddWalkTo(floor.x, floor.y, 200, 0);
    Expect().AddIdle(35, 18);
    ExpectPlan(v);
    for (int o : Object(c).Occupants) EXPECT_EQ(o, -1) << "the couch is left alone";
}

TEST_F(LeisureTvTest, TwoViewersDoNotShareASeat) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    ASSERT_GE(PlaceTv(), 0);
    const int c = PlacePiece(kCouch, 768, 1344);
    ASSERT_GE(c, 0);
    CVillager& a = Member(0, eGender_Female, 3);
    CVillager& b = Member(1, eGender_Male, 4);
    // The scripts are called directly, without scripted draws. The checks below look at who holds
    // the couch instead of at the plans, so they do not depend on which seat each viewer gets.
    Behavior::WatchingTV(a);
    Behavior::WatchingTV(b);
    int held = 0;
    for (int o : Object(c).Occupants) {
        if (o == 0 || o == 1) ++held;
    }
    EXPECT_EQ(held, 2) << "each has a seat of its own";
    // The count alone would also be satisfied by one villager entered twice, so the first two
    // places must differ as well.
    EXPECT_TRUE(Object(c).Occupants[0] != Object(c).Occupants[1]);
}

TEST_F(LeisureTvTest, NoSeatAndNoFloorClearsThePlanAndComplains) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    const int t = PlaceTv();
    ASSERT_GE(t, 0);
    CVillager& v = Member(0, eGender_Female, 3);
    // Looked up before the cells are blocked, because the blocked area is laid out from this spot.
    // It covers the 30 by 30 box of floor that the script may choose from.
    const CObjectSpot tv = SpotFor(13, v, true, {0});
    // Every cell before the set blocked.
    for (int y = tv.Y; y <= tv.Y + 60; y += 8)
        for (int x = tv.X - 60; x <= tv.X; x += 8)
            g_CollisionMap.EncodeCell(y / 8, x / 8, true, eTerrain_IndoorFloor, 0, 0, 0);
    // Gives the villager a claim to lose, so that the freeing done along with the clearing can be
    // seen.
    Slot(29) = 0;
    // The set's point, the pose; starting the head shake draws twice more.
    Run(v, {0, 0, 0, 0}, Behavior::WatchingTV, false);
    EXPECT_EQ(Slot(29), -1) << "clearing frees what the villager held";
    EXPECT_STREQ(v.ActivityText, "There's nowhere to sit!");
    const std::vector<CPlanStep> steps = Steps(v);
    // One step left means that the walk to the set and the switching on are gone too. This is an
    // ASSERT because the next line reads the first element.
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].Opcode, ePlanStep_PoseShakeHead);
}

struct FixedSeatCase {
    const char* name;
    void (*script)(CVillager&);
    int slot;
    std::vector<int> seatDraws;  // after the switch walk
    int x, y, pose;
    int switchY;  // top of the switch box
    bool walksBack;
};

static void PrintTo(const FixedSeatCase& c, std::ostream* os) { *os << c.name; }

class LeisureFixedSeatTest : public LeisureTvTest, public ::testing::WithParamInterface<FixedSeatCase> {};

TEST_P(LeisureFixedSeatTest, SwitchesTheHouseSetOnWhenOffAndSits) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    const FixedSeatCase& c = GetParam();
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "the set on" : "the set off");
        // The first round ends with the seat claimed, and its release is just a queued step, so
        // without this the second round would find the seat taken.
        ReleaseAllActivitySlots();
        CEnvironment::Reset();
        if (on) CEnvironment::Activate(kTvState);
        Expect().Init(nullptr);
        CVillager& v = Member(0, eGender_Male, 3);
        std::vector<int> draws;
        if (!on) {
            // The draws 1 and 2 place the walk inside the switch box: with a top of 726 the
            // villager goes to 1573, 728. When the set is already on, neither the walk nor its
            // draws occur.
            draws.insert(draws.end(), {1, 2});
            Expect().AddWalkTo(1573, c.switchY + 2, 200, 0);
            Expect().AddBend(1, 0);
        }
        // Expected in both rounds: the step is queued even when the state is already on.
        Expect().AddHouseStateOn(kTvState);
        draws.insert(draws.end(), c.seatDraws.begin(), c.seatDraws.end());
        draws.push_back(29);
        Expect().AddWalkTo(c.x, c.y, 200, 0);
        Expect().AddIdle(59, c.pose);
        // The way back to the switch takes two more draws, 3 and 4, giving 1575, 730, and is
        // expected whether or not the set was on at the start.
        if (c.walksBack) {
            draws.insert(draws.end(), {3, 4});
            Expect().AddWalkTo(1575, 730, 200, 0);
            Expect().AddBend(1, 0);
        }
        Expect().AddReleaseSlots();
        Run(v, draws, c.script);
        EXPECT_STREQ(v.ActivityText, "Watching TV");
        EXPECT_EQ(Slot(c.slot), 0) << "claimed at once";
        ExpectPlan(v);
    }
}

// For seats 1 and 2 the first seat draw decides between lying and sitting, and 49 and 50 sit on
// either side of that limit for seat 1. The other seats have no such choice, so they list just the
// two offsets. Seat 6 has its switch box ten pixels lower.
INSTANTIATE_TEST_SUITE_P(
    Seats, LeisureFixedSeatTest,
    ::testing::Values(
        FixedSeatCase{"seat 1 lying", Behavior::WatchingTVSeat1, 23, {49, 1, 2}, 1392, 645, 9, 726, false},
        FixedSeatCase{"seat 1 seated", Behavior::WatchingTVSeat1, 23, {50, 2, 0}, 1402, 660, 17, 726, false},
        FixedSeatCase{"seat 2 lying", Behavior::WatchingTVSeat2, 24, {0, 0, 0}, 1420, 610, 9, 726, false},
        FixedSeatCase{"seat 2 seated", Behavior::WatchingTVSeat2, 24, {99, 1, 1}, 1451, 616, 2, 726, false},
        FixedSeatCase{"seat 3", Behavior::WatchingTVSeat3, 25, {1, 1}, 1657, 745, 18, 726, false},
        FixedSeatCase{"seat 4", Behavior::WatchingTVSeat4, 26, {2, 0}, 1621, 778, 18, 726, false},
        FixedSeatCase{"seat 5 walks back", Behavior::WatchingTVSeat5, 27, {0, 2}, 1456, 732, 17, 726, true},
        FixedSeatCase{"seat 6", Behavior::WatchingTVSeat6, 28, {1, 0}, 1509, 755, 17, 736, false}));

TEST_F(LeisureTvTest, TurningOffASet) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    ASSERT_GE(PlaceTv(), 0);
    CVillager& v = Member(0, eGender_Male, 3);
    const CObjectSpot tv = SpotFor(13, v, true, {0});
    Run(v, {0}, Behavior::TurningOffTV);
    EXPECT_STREQ(v.ActivityText, "Turning off the TV");
    Expect().AddWalkTo(tv.X, tv.Y, 200, 0);
    Expect().AddIdle(2, 13);
    Expect().AddObjectOff(tv.Serial);
    ExpectPlan(v);
}

TEST_F(LeisureTvTest, TurningOffWithoutASet) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    // The house's set off: nothing at all.
    CVillager& v = Member(0, eGender_Male, 3);
    // A marker text, so the test can tell a caption left alone from one that was written again.
    std::strcpy(v.ActivityText, "Before");
    Run(v, {}, Behavior::TurningOffTV, false);
    EXPECT_TRUE(v.Plan.IsEmpty());
    EXPECT_STREQ(v.ActivityText, "Before");
    // The house's set on: switched off.
    CEnvironment::Activate(kTvState);
    Run(v, {}, Behavior::TurningOffTV);
    // Switching off the house's own set is a single step with no walk before it, unlike a placed
    // set.
    Expect().AddHouseStateOff(kTvState);
    ExpectPlan(v);
    EXPECT_STREQ(v.ActivityText, "Before");
}

TEST_F(LeisureTvTest, TheCaptionScriptSaysNothingOnceStarted) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Male, 3);
    Run(v, {}, Behavior::WatchingTVCaption, false);
    // The caption alone does not keep an activity going: with no step in the plan, the text that
    // remains is "Nothing".
    EXPECT_TRUE(v.Plan.IsEmpty());
    EXPECT_STREQ(v.ActivityText, "Nothing");
    Run(v, {}, Behavior::WatchingTVCaption);
    EXPECT_STREQ(v.ActivityText, "Watching TV") << "with a step queued before, the caption stays";
}
