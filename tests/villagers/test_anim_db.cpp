// The animation database in memory: the built-in animations, lookups, frame selection by
// play mode with its random draws, the anchor points and the pose, facing and head tables.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/CImageTable.h"
#include "platform/Random.h"
#include "villagers/CAnimDB.h"
#include "villagers/ePoseKind.h"

namespace {

// Builds a fresh CAnimDB for each test and checks how an animation index and a frame number turn
// into a body, a head and a facing. ApplyFrame maps the number to a stored frame by the play mode,
// then writes its fixed values, keeps the caller's where the frame says -1 and draws random ones
// for -2, or -3 for a head. The draws come from a script shared by the whole program, so their
// order and number are part of what is tested. The later tests cover the tables behind those draws
// and the anchor points that place bodies, heads and extras.
class AnimDBTest : public ::testing::Test {
protected:
    // The random script is global, so numbers left by another test would feed this one's draws.
    void SetUp() override { platform::RandClearScript(); }
    void TearDown() override {
        platform::RandClearScript();
        // The anchor tests create the image table through GetInstance; it is destroyed here so
        // that the next test does not inherit it.
        CImageTable::DestroyInstance();
    }

    // An animation of fixed frames appended to the database; its index.
    int AddFixed(int mode, std::initializer_list<CAnimFrame> frames, float speed = 0.0f) {
        // The record is appended behind the 29 built-in ones, so the first one added in a test
        // gets index 29.
        const int index = db->AddRecord("Test", mode, speed);
        for (const CAnimFrame& f : frames) db->Records[index].AddFrame(f.Body, f.Head, f.Facing);
        return index;
    }
    // Four frames whose body is their own number 10..13.
    int AddCounting(int mode) { return AddFixed(mode, {{10, 0, 0}, {11, 0, 0}, {12, 0, 0}, {13, 0, 0}}); }
    // The frame number (0-based) ApplyFrame picks for n.
    int PickedFrame(int index, int n, bool reverse) {
        // If no frame were applied, body would stay -99 and the result would be -109, which no
        // test expects.
        int body = -99, head = 0, facing = 0;
        db->ApplyFrame(index, n, false, reverse, body, head, facing);
        // The counting animations store bodies 10 to 13, so taking off 10 gives the frame number 0
        // to 3.
        return body - 10;
    }

    std::unique_ptr<CAnimDB> db = std::make_unique<CAnimDB>();
};

// Writes the frames as body/head/facing separated by spaces, the form used in the expected table,
// so a mismatch prints the whole animation.
std::string FramesText(const CAnimRecord& r) {
    std::ostringstream out;
    for (int i = 0; i < r.FrameCount; ++i)
        out << (i ? " " : "") << r.Frames[i].Body << "/" << r.Frames[i].Head << "/" << r.Frames[i].Facing;
    return out.str();
}

}  // namespace

// ---- Built-in animations ---------------------------------------------------------

TEST_F(AnimDBTest, TheBuiltInAnimationsAreTheTwentyNineOfTheTable) {
    struct Expected {
        const char* name;
        int mode;
        float speed;
        const char* frames;
    };
    const float k1of14 = 1.0f / 14.0f, k3of28 = 3.0f / 28.0f;
    // clang-format off
    const Expected expected[] = {
        {"Walk NE", 1, 0.0f, "0/-2/-1 1/-1/-1 2/-1/-1 3/-1/-1 4/-2/-1 5/-1/-1 6/-1/-1 7/-1/-1"},
        {"Walk SE", 1, 0.0f, "8/-2/1 9/-1/1 10/-1/1 11/-1/1 12/-2/1 13/-1/1 14/-1/1 15/-1/1"},
        {"Walk SW", 1, 0.0f, "16/-2/2 17/-1/2 18/-1/2 19/-1/2 20/-2/2 21/-1/2 22/-1/2 23/-1/2"},
        {"Walk NW", 1, 0.0f, "24/-2/3 25/-1/3 26/-1/3 27/-1/3 28/-2/3 29/-1/3 30/-1/3 31/-1/3"},
        {"Bend", 2, k1of14, "32/-2/3 33/-2/3 34/-2/3 35/-2/3"},
        {"Cheer", 1, k1of14, "44/7/6 46/5/3 44/7/6 46/5/3 44/7/6 46/5/3"},
        {"Climb", 2, k1of14, "36/-2/4 37/-2/4 38/-2/4 39/-2/4"},
        {"Dance", 1, 0.125f, "-2/-2/-2"},
        {"Dive", 0, 0.0f, "-2/-2/-1 48/-2/6"},
        {"Embrace", 0, 1.0f, "0/-2/0"},
        {"Exorcist", 1, 0.1285714f, "43/1/3 43/4/3 43/6/3 43/2/3 43/3/3 43/0/3"},
        {"Joy Twirl CW", 1, 1.0f / 7.0f, "0/0/0 1/7/1 44/7/6 1/7/2 45/3/3"},
        {"Jump", 0, 0.125f, "-1/-2/1 3/-2/-2"},
        {"Twirl CCW", 1, 0.2714286f, "-1/2/3 -1/1/2 -1/0/1 -1/3/0"},
        {"Twirl CW", 1, 0.2714286f, "-1/1/0 -1/2/1 -1/3/2 -1/0/3"},
        {"Disco", 1, 0.1285714f,
         "42/1/2 44/7/2 41/2/1 0/2/1 42/1/2 48/1/2 41/2/1 1/2/1 42/1/2 44/1/2 41/2/1 3/2/1 42/1/2 48/1/1 "
         "41/2/1 0/2/1"},
        {"Do The Monkey", 1, 0.1285714f, "36/-2/4 40/0/0 37/-2/6 38/3/4 43/3/3 39/-2/4"},
        {"Revel", 1, k3of28, "42/7/2 44/7/6 44/7/6 44/6/6 41/7/1 44/7/6"},
        {"Lie Down", 0, k1of14, "43/-2/3 32/-2/3 33/-2/3 34/-2/3 35/-2/3 54/1/1"},
        {"Scrub", 1, k3of28,
         "36/3/3 37/3/3 38/3/3 39/3/3 43/3/3 36/3/3 37/3/3 43/2/2 35/2/2 34/2/2 33/2/2 32/2/2"},
        {"Shake Head", 2, 0.5f, "-1/1/1 -1/4/1 -1/5/1 -1/6/1 -1/2/1"},
        {"Swim On Back", 1, k1of14, "54/7/1"},
        {"Work", 2, k1of14, "36/-2/4 37/-2/4 38/-2/4 39/-2/4"},
        {"Pushups", 2, 3.0f / 14.0f, "34/-2/3 35/-2/3"},
        {"Sit NE", 0, k3of28, "47/-2/0"},
        {"Sit NW", 0, k3of28, "49/-2/3"},
        {"Sit In Chair NE", 1, k3of28, "51/-2/0 50/-2/0"},
        {"Sit In Chair NW", 1, k3of28, "53/-2/3 52/-2/3"},
        {"Lie SW", 0, k3of28, "55/9/2"},
    };
    // clang-format on
    ASSERT_EQ(db->Count, 29);
    // The position in the table matters as much as the content, because the eAnim_ constants are
    // used as indexes into Records.
    for (int i = 0; i < 29; ++i) {
        const CAnimRecord& r = db->Records[i];
        EXPECT_STREQ(r.Name, expected[i].name) << i;
        EXPECT_EQ(r.PlayMode, expected[i].mode) << r.Name;
        // Speeds are compared exactly, not within a tolerance, so a constant that rounds to a
        // neighbouring float fails.
        EXPECT_EQ(r.Speed, expected[i].speed) << r.Name;
        EXPECT_EQ(FramesText(r), expected[i].frames) << r.Name;
        // FindByName returns the first match, so getting i back also proves that no earlier record
        // has the same name.
        EXPECT_EQ(db->FindByName(expected[i].name), i);
    }
    // The fractions are the nearest floats of their values.
    EXPECT_EQ(db->Records[eAnim_Exorcist].Speed, float(0.1285714));
    EXPECT_EQ(db->Records[eAnim_Revel].Speed, float(3.0 / 28.0));
    EXPECT_EQ(std::string(db->Records[eAnim_LieSW].Name), "Lie SW");
    // Index 29 is the first slot behind the built-in animations and must start empty.
    EXPECT_EQ(db->Records[29].FrameCount, 0);
    EXPECT_EQ(db->Blocks[0].Mark, 0);
    // Block 56 and row 49 are the last valid indexes, so this looks at the far end of the anchor
    // table, which must start as zeros.
    EXPECT_EQ(db->Blocks[56].Records[3].PlacePoints[49].y, 0);
}

// ---- Records and lookups ---------------------------------------------------------

TEST_F(AnimDBTest, InitCutsTheNameAndAddFrameStopsAtSixteen) {
    CAnimRecord r;
    r.Init("An animation name far longer than the field", eAnimPlayMode_Loop, 0.5f);
    // The name field has 32 bytes: 31 characters and the terminating zero.
    EXPECT_EQ(std::strlen(r.Name), 31u);
    EXPECT_EQ(std::string(r.Name), std::string("An animation name far longer than the field").substr(0, 31));
    // Frames 16 to 19 are ignored without an error, so the last body kept is 15.
    for (int i = 0; i < 20; ++i) r.AddFrame(i, 0, 0);
    EXPECT_EQ(r.FrameCount, 16);
    EXPECT_EQ(r.Frames[15].Body, 15);
    // A second Init leaves no old frames behind to be written into the file.
    r.Init("Short", eAnimPlayMode_Once, 0.0f);
    EXPECT_EQ(r.FrameCount, 0);
    // This slot held body 3 from the loop above.
    EXPECT_EQ(r.Frames[3].Body, 0);
    // "Short" ends at index 5. Index 6 held the 'm' of the long name, so a zero here shows that
    // the whole field was cleared and not just cut by a new terminator.
    EXPECT_EQ(r.Name[6], '\0');
}

TEST_F(AnimDBTest, FindByNameIsExactAndBounded) {
    EXPECT_EQ(db->FindByName("Cheer"), eAnim_Cheer);
    EXPECT_EQ(db->FindByName("cheer"), -1);
    EXPECT_EQ(db->FindByName("Cheer "), -1);
    // A name that is only the beginning of a stored one does not match.
    EXPECT_EQ(db->FindByName("Chee"), -1);
    EXPECT_EQ(db->FindByName(""), -1);
    EXPECT_EQ(db->FindByName(nullptr), -1);
    // The first of equal names wins; names past the count are not looked at.
    const int copy = db->AddRecord("Cheer", eAnimPlayMode_Loop, 0.0f);
    EXPECT_EQ(copy, 29);
    EXPECT_EQ(db->FindByName("Cheer"), eAnim_Cheer);
    // Init fills the record but does not raise Count, which is 30 here, so index 40 stays out of
    // the search.
    db->Records[40].Init("Hidden", eAnimPlayMode_Loop, 0.0f);
    EXPECT_EQ(db->FindByName("Hidden"), -1);
    // A name field without its end matches nothing and is never read past.
    std::memset(db->Records[29].Name, 'x', sizeof db->Records[29].Name);
    // 32 letters equal the whole field and 31 fall one short of it; neither may match, since the
    // field has no terminating zero.
    EXPECT_EQ(db->FindByName(std::string(32, 'x').c_str()), -1);
    EXPECT_EQ(db->FindByName(std::string(31, 'x').c_str()), -1);
}

TEST_F(AnimDBTest, FrameCountAndSpeedOutsideTheTableAreZero) {
    EXPECT_EQ(db->GetFrameCount(eAnim_Disco), 16);
    EXPECT_EQ(db->GetSpeed(eAnim_Embrace), 1.0f);
    // 29 and 128 are slots that exist but lie past Count; 129 is the first index outside the
    // table. Both kinds have to give zero.
    for (int index : {-1, 29, 128, 129, 100000}) {
        EXPECT_EQ(db->GetFrameCount(index), 0) << index;
        EXPECT_EQ(db->GetSpeed(index), 0.0f) << index;
    }
}

TEST_F(AnimDBTest, RecordsAreAddedUntilTheTableIsFullAndOnlyLaterOnesRemoved) {
    // The 29 built-in records leave room for 100 more, at indexes 29 to 128.
    for (int i = 29; i < CAnimDB::kMaxRecords; ++i) EXPECT_EQ(db->AddRecord("More", 2, 0.0f), i);
    EXPECT_EQ(db->AddRecord("One too many", 2, 0.0f), -1);
    EXPECT_EQ(db->Count, 129);

    // Indexes 0 to 28 are the built-in animations, which cannot be removed; -1 and 129 are out of
    // range. A refused removal leaves Count alone.
    for (int index : {-1, 0, 28, 129}) EXPECT_FALSE(db->RemoveRecord(index)) << index;
    EXPECT_EQ(db->Count, 129);

    // Record 30 gets its own name and frame so that its move down to index 29 can be recognised.
    db->Records[30].Init("Second", eAnimPlayMode_Once, 0.25f);
    db->Records[30].AddFrame(5, 1, 1);
    EXPECT_TRUE(db->RemoveRecord(29));
    EXPECT_EQ(db->Count, 128);
    // Removing a record shifts the later ones down by one, so any index kept for a later record
    // now points at its successor.
    EXPECT_STREQ(db->Records[29].Name, "Second");
    EXPECT_EQ(db->Records[29].FrameCount, 1);
    // The slot freed at the end is wiped, leaving no second copy of the last record.
    EXPECT_EQ(db->Records[128].FrameCount, 0);
    EXPECT_EQ(db->Records[128].Name[0], '\0');
    EXPECT_EQ(db->GetFrameCount(128), 0);
    // Count is 128 now, so 127 is the last record and nothing has to shift.
    EXPECT_TRUE(db->RemoveRecord(127));  // the last one
    EXPECT_EQ(db->Count, 127);
}

// ---- Frame selection -------------------------------------------------------------

TEST_F(AnimDBTest, PlayModesMapTheFrameNumber) {
    // Ping-pong over four frames repeats every 8 numbers and shows both end frames twice: n = 3
    // and n = 4 both give frame 3, n = 7 and n = 8 both give frame 0.
    const int pingPong = AddCounting(eAnimPlayMode_PingPong);
    const int loop = AddCounting(eAnimPlayMode_Loop);
    const int once = AddCounting(eAnimPlayMode_Once);
    // Mode 7 is none of the known play modes; such a record stays on its first frame.
    const int odd = AddCounting(7);
    struct Case {
        int index;
        bool reverse;
        std::vector<int> frames;  // for n = 0, 1, 2 ...
    } cases[] = {
        {pingPong, false, {0, 1, 2, 3, 3, 2, 1, 0, 0, 1}},
        {pingPong, true, {3, 2, 1, 0, 0, 1, 2, 3, 3, 2}},
        {loop, false, {0, 1, 2, 3, 0, 1, 2, 3, 0, 1}},
        {loop, true, {3, 2, 1, 0, 3, 2, 1, 0, 3, 2}},
        {once, false, {0, 1, 2, 3, 3, 3, 3, 3, 3, 3}},
        {once, true, {3, 2, 1, 0, 0, 0, 0, 0, 0, 0}},
        {odd, false, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        for (int n = 0; n < int(c.frames.size()); ++n) {
            EXPECT_EQ(PickedFrame(c.index, n, c.reverse), c.frames[n])
                << "animation " << c.index << " n " << n << (c.reverse ? " reversed" : "");
            // A negative n counts like its absolute value.
            EXPECT_EQ(PickedFrame(c.index, -n, c.reverse), c.frames[n]) << "n -" << n;
        }
    }
    EXPECT_EQ(PickedFrame(once, 1000000, false), 3);
    // The absolute value of INT32_MIN does not fit an int, so it counts as INT32_MAX, which leaves
    // 3 when divided by 4.
    EXPECT_EQ(PickedFrame(loop, INT32_MIN, false), INT32_MAX % 4);
    // INT32_MAX / 4 is 536870911, an odd round, so ping-pong runs backwards there: 3 - 3 gives
    // frame 0.
    EXPECT_EQ(PickedFrame(pingPong, INT32_MAX, false), 3 - INT32_MAX % 4);
}

TEST_F(AnimDBTest, AnAnimationWithoutFramesChangesNothing) {
    const int empty = db->AddRecord("Empty", eAnimPlayMode_Loop, 0.1f);
    // The four are a counted record without frames, an index below the table, an unused slot and
    // the first index past the end.
    for (int index : {empty, -1, 60, 129}) {
        int body = 7, head = 3, facing = 1;
        db->ApplyFrame(index, 5, true, false, body, head, facing);
        EXPECT_EQ(body, 7);
        EXPECT_EQ(head, 3);
        EXPECT_EQ(facing, 1);
    }
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
}

TEST_F(AnimDBTest, FixedValuesAreWrittenAndKeepValuesKept) {
    // Body, head and facing are passed in and out, so each call below starts from what the one
    // before it left. The middle frame is -1 throughout and must hand all three back unchanged.
    const int index = AddFixed(eAnimPlayMode_Loop, {{40, 5, 6}, {-1, -1, -1}, {33, -7, 9}});
    int body = 0, head = 0, facing = 0;
    db->ApplyFrame(index, 0, true, false, body, head, facing);
    EXPECT_EQ(body, 40);
    EXPECT_EQ(head, 5);
    EXPECT_EQ(facing, 6);
    db->ApplyFrame(index, 1, false, false, body, head, facing);  // all kept, no draw
    EXPECT_EQ(body, 40);
    EXPECT_EQ(head, 5);
    EXPECT_EQ(facing, 6);
    // A facing outside 0..7 becomes 2; a head below -3 is written as it stands.
    db->ApplyFrame(index, 2, false, false, body, head, facing);
    EXPECT_EQ(body, 33);
    EXPECT_EQ(head, -7);
    EXPECT_EQ(facing, 2);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
}

TEST_F(AnimDBTest, RandomBodyAndFacingDrawInOrder) {
    // The head is fixed at 0 so that the scripted numbers go to the body and the facing alone.
    const int index = AddFixed(eAnimPlayMode_Loop, {{-2, 0, -2}, {-2, 0, -2}});
    int body = 20, head = 0, facing = 1;
    // First frame: body (8), facing (4) without a chance draw.
    platform::RandScript({13, 6});
    db->ApplyFrame(index, 0, true, false, body, head, facing);
    EXPECT_EQ(body, 5);
    EXPECT_EQ(facing, 2);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    // Later frames turn with chance 30 in 100.
    platform::RandScript({3, 30});
    db->ApplyFrame(index, 1, false, false, body, head, facing);
    EXPECT_EQ(body, 3);
    EXPECT_EQ(facing, 2);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    // 0 gives the body, 29 is below 30 and allows a turn, and 3 is the new facing.
    platform::RandScript({0, 29, 3});
    // In a loop of two frames n = 2 picks frame 0 again, yet the turn still needs its chance draw:
    // the flag, not the frame number, marks the first frame.
    db->ApplyFrame(index, 2, false, false, body, head, facing);
    EXPECT_EQ(body, 0);
    EXPECT_EQ(facing, 3);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
}

TEST_F(AnimDBTest, KeptHeadChangesOnlyWhenTheNewFacingRefusesIt) {
    const int index = AddFixed(eAnimPlayMode_Loop, {{-1, -1, 0}, {-1, -1, 3}, {-1, -1, 1}});
    // Head 1 is allowed with facing 0, so the first frame has no reason to draw.
    int body = 0, head = 1, facing = 0;
    db->ApplyFrame(index, 0, true, false, body, head, facing);  // same facing: head kept
    EXPECT_EQ(head, 1);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    // Facing 0 to 3: head 1 does not fit 3, so a west head is drawn ({3, 2, 6, 5}).
    platform::RandScript({2});
    db->ApplyFrame(index, 1, false, false, body, head, facing);
    EXPECT_EQ(facing, 3);
    EXPECT_EQ(head, 6);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    // Facing 3 to 1: head 6 fits 1 and stays.
    db->ApplyFrame(index, 2, false, false, body, head, facing);
    EXPECT_EQ(facing, 1);
    EXPECT_EQ(head, 6);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
}

TEST_F(AnimDBTest, RandomHeadsFollowTheFirstFrameTurnsAndAFivePercentGlance) {
    const int random = AddFixed(eAnimPlayMode_Loop, {{-1, -2, 1}, {-1, -2, 1}, {-1, -2, 6}});
    // Head 11 is only a start value: the first frame draws a new head for a -2 whatever the old
    // one was.
    int body = 0, head = 11, facing = 1;
    platform::RandScript({2});  // first frame: an east head {0, 1, 4, 5}
    db->ApplyFrame(random, 0, true, false, body, head, facing);
    EXPECT_EQ(head, 4);
    // A glance needs a draw below 5 out of 100, so 5 just misses and the head stays.
    platform::RandScript({5});  // no turn, no glance
    db->ApplyFrame(random, 1, false, false, body, head, facing);
    EXPECT_EQ(head, 4);
    // 4 is below 5, so a second number picks the head: entry 3 of the east list is 5.
    platform::RandScript({4, 3});  // a glance
    db->ApplyFrame(random, 1, false, false, body, head, facing);
    EXPECT_EQ(head, 5);
    platform::RandScript({0});  // turned to 6: a south head {1, 2, 4, 5, 6} without the chance draw
    db->ApplyFrame(random, 2, false, false, body, head, facing);
    EXPECT_EQ(head, 1);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);

    // -3 may look up for facings 1, 2 and 6: head 7 with chance 1/2.
    const int upward = AddFixed(eAnimPlayMode_Loop, {{-1, -3, 2}, {-1, -3, 0}});
    platform::RandScript({1});
    db->ApplyFrame(upward, 0, true, false, body, head, facing);
    EXPECT_EQ(head, 7);
    // 0 declines the look-up, and the second number takes entry 1 of {3, 2, 6, 5}.
    platform::RandScript({0, 1});  // no look-up: a west head
    db->ApplyFrame(upward, 0, true, false, body, head, facing);
    EXPECT_EQ(head, 2);
    // Turning from facing 2 to 0 calls for a new head at once, so no glance chance is drawn before
    // the 3 that picks head 5.
    platform::RandScript({3});  // facing 0 never looks up: one draw, an east head
    db->ApplyFrame(upward, 1, false, false, body, head, facing);
    EXPECT_EQ(head, 5);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
}

// ---- Tables ----------------------------------------------------------------------

TEST_F(AnimDBTest, PoseDefaultsFollowTheTable) {
    // Each row is the body and the facing of one pose kind. GetPoseDefaults hands out -1 and -2 as
    // they stand and draws nothing itself.
    const int expected[24][2] = {{2, -2}, {32, 3}, {48, 6}, {36, 4}, {-1, -1}, {1, -2}, {36, 4}, {48, 6},
                                 {36, 4}, {54, 1}, {40, 0}, {41, 1}, {42, 2},  {43, 3}, {44, 6}, {45, 4},
                                 {46, 6}, {47, 0}, {49, 3}, {51, 0}, {53, 3},  {50, 0}, {52, 3}, {55, 2}};
    for (int kind = -3; kind < 27; ++kind) {
        // 99 is in no row, so a value left unwritten fails the comparison.
        int body = 99, facing = 99;
        GetPoseDefaults(kind, body, facing);
        // Kinds below 0 or above 23 fall back to row 0, body 2 with a facing of -2.
        const int row = kind >= 0 && kind < 24 ? kind : 0;
        EXPECT_EQ(body, expected[row][0]) << kind;
        EXPECT_EQ(facing, expected[row][1]) << kind;
    }
}

TEST_F(AnimDBTest, RandomTablesDrawOverTheirListsInOrder) {
    struct Case {
        int (*draw)();
        int range;
        std::vector<int> values;
    } cases[] = {
        {RandomBodyFrame, 8, {0, 1, 2, 3, 4, 5, 6, 7}},
        {RandomFacing, 4, {0, 1, 2, 3}},
        {RandomHeadNorth, 2, {0, 3}},
        {RandomHeadEast, 4, {0, 1, 4, 5}},
        {RandomHeadSouth, 5, {1, 2, 4, 5, 6}},
        {RandomHeadWest, 4, {3, 2, 6, 5}},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < c.range; ++i) {
            // Adding the range shows the wrap: for the south list with i = 2 the script gives 7, 7
            // modulo 5 is 2, and the head is 4.
            platform::RandScript({i + c.range});  // the draw is taken modulo the range
            EXPECT_EQ(c.draw(), c.values[i]) << "range " << c.range << " draw " << i;
            EXPECT_EQ(platform::RandScriptRemaining(), 0u);
        }
    }
}

TEST_F(AnimDBTest, RandomHeadForFacingPicksTheListOfTheFacing) {
    // Facings 0, 1 and 5 draw from the east list, 2, 3 and 7 from the west, 4 from the north and 6
    // from the south. Outside the range, -1 goes east and 9 goes west. With mayLookUp, facings 1,
    // 2 and 6 first spend a draw on the look-up, where 1 gives head 7; a 0 leads to a second draw
    // from the list. Facings 0, 3 and 4 skip that draw.
    struct Case {
        int facing;
        bool mayLookUp;
        std::vector<int> script;
        int head;
    } cases[] = {
        {0, false, {1}, 1}, {1, false, {2}, 4}, {5, false, {3}, 5}, {4, false, {1}, 3},   {6, false, {4}, 6},
        {2, false, {0}, 3}, {3, false, {1}, 2}, {7, false, {2}, 6}, {-1, false, {3}, 5},  {9, false, {0}, 3},
        {1, true, {1}, 7},  {2, true, {1}, 7},  {6, true, {1}, 7},  {6, true, {0, 2}, 4}, {1, true, {0, 0}, 0},
        {0, true, {1}, 1},  {3, true, {1}, 2},  {4, true, {0}, 0},
    };
    for (const Case& c : cases) {
        platform::RandScript(c.script);
        EXPECT_EQ(CAnimDB::RandomHeadForFacing(c.facing, c.mayLookUp), c.head)
            << "facing " << c.facing << (c.mayLookUp ? " up" : "");
        // An empty script shows that the look-up draw took place just where the case lists a
        // number for it.
        EXPECT_EQ(platform::RandScriptRemaining(), 0u) << "facing " << c.facing;
    }
}

TEST_F(AnimDBTest, HeadsAllowedByFacing) {
    // clang-format off
    const std::vector<int> allowed[] = {
        {0, 1, 3},              // 0
        {1, 2, 4, 5, 6, 7},     // 1
        {2, 4, 5, 6, 7},        // 2
        {0, 2, 3},              // 3
        {},                     // 4
        {1, 2, 4, 5, 6, 7},     // 5
        {1, 2, 4, 5, 6, 7},     // 6
        {},                     // 7
    };
    // clang-format on
    for (int facing = 0; facing < 8; ++facing) {
        // The range runs past the real heads on both sides, so the markers -1 to -3 and heads
        // above 7 are shown to be refused too.
        for (int head = -3; head < 16; ++head) {
            bool expected = false;
            for (int h : allowed[facing]) expected = expected || h == head;
            EXPECT_EQ(IsHeadAllowed(head, facing), expected) << "head " << head << " facing " << facing;
        }
    }
    // Facing -1 accepts any head, even one that does not exist, unlike the other facings outside 0
    // to 7.
    for (int head : {-3, 0, 7, 14, 99}) EXPECT_TRUE(IsHeadAllowed(head, -1));
    EXPECT_FALSE(IsHeadAllowed(1, 8));
    EXPECT_FALSE(IsHeadAllowed(1, -2));
}

TEST_F(AnimDBTest, ResolveHeadKeepsFittingHeadsAndDrawsTheRest) {
    // A negative head fits no facing from 0 to 7, so -1 is drawn anew here: entry 1 of the east
    // list is 1.
    platform::RandScript({1});
    EXPECT_EQ(CAnimDB::ResolveHead(-1, 0), 1);
    platform::RandScript({3});
    EXPECT_EQ(CAnimDB::ResolveHead(-2, 4), 3);
    // For -3 with facing 6 the 1 is spent on the look-up, which succeeds and needs no second
    // number.
    platform::RandScript({1});
    EXPECT_EQ(CAnimDB::ResolveHead(-3, 6), 7);
    platform::RandScript({1});
    EXPECT_EQ(CAnimDB::ResolveHead(-2, 6), 2);  // -2 never looks up
    // Head 7 fits facing 1 and is returned without a draw, as the empty script on the next line
    // confirms.
    EXPECT_EQ(CAnimDB::ResolveHead(7, 1), 7);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    // The same head 7 does not fit facing 0, so the first entry of the east list replaces it.
    platform::RandScript({0});
    EXPECT_EQ(CAnimDB::ResolveHead(7, 0), 0);
    // Head 11 is refused by facing 3, and entry 2 of the west list is 6.
    platform::RandScript({2});
    EXPECT_EQ(CAnimDB::ResolveHead(11, 3), 6);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
}

TEST_F(AnimDBTest, FacingOfBodyFramesAndHeads) {
    const int fromAction[] = {3, 3, 3, 3, 4, 4, 4, 4, 0, 1, 2, 3, 6, 6, 6, 0, 6, 3, 0, 0, 3, 3, 1, 2};
    // The 32 walking frames come in groups of eight, one group per facing: frame 17 is in group 17
    // / 8 = 2.
    for (int b = 0; b < 32; ++b) EXPECT_EQ(BodyFrameToFacing(b), b / 8) << b;
    // The list starts at body frame 32, hence the offset; 55 is the last frame with a facing of
    // its own.
    for (int b = 32; b <= 55; ++b) EXPECT_EQ(BodyFrameToFacing(b), fromAction[b - 32]) << b;
    for (int b : {-2, -1, 56, 57, 1000}) EXPECT_EQ(BodyFrameToFacing(b), -1) << b;

    const int heads[] = {0, 1, 2, 3, 1, 6, 2, 6, 0, 3, 3, 6};
    for (int h = 0; h < 12; ++h) EXPECT_EQ(HeadDirectionToFacing(h), heads[h]) << h;
    // -1 means no facing, for the markers below 0 as well as for heads from 12 upwards.
    for (int h : {-3, -1, 12, 14, 15}) EXPECT_EQ(HeadDirectionToFacing(h), -1) << h;
}

// ---- Anchors ---------------------------------------------------------------------

TEST_F(AnimDBTest, AnchorsScaleRoundAndClampTheRow) {
    // The record index is side + 2 x variant, so side 1 has record 1 for variant 0 and record 3
    // for variant 1.
    CAnchorRecord& male1 = db->Blocks[46].Records[1];  // side 1, male
    male1.ImageId = 582;
    male1.Column = 14;
    // The two point lists get different y values, 19 and 70, to show which one a lookup reads:
    // GetBodyAnchor takes AttachPoints and GetHeadAnchor takes PlacePoints.
    male1.AttachPoints[49] = {45, 19};
    male1.PlacePoints[49] = {45, 70};
    male1.PlacePoints[3] = {-7, 10};
    db->Blocks[46].Records[3].PlacePoints[3] = {1, 2};  // side 1, female

    EXPECT_EQ(db->GetBodyAnchor(46, 1, 0, 49, 1.0f).x, 45);
    // Rows above 49 use row 49, so 60 finds the point set there.
    EXPECT_EQ(db->GetBodyAnchor(46, 1, 0, 60, 1.0f).y, 19);
    qevPoint p = db->GetBodyAnchor(46, 1, 0, 50, 0.5f);  // 22.5 + 0.5, 9.5 + 0.5
    EXPECT_EQ(p.x, 23);
    EXPECT_EQ(p.y, 10);
    qevImageGrid* image = nullptr;
    int column = -1;
    // 45 x 0.3 + 0.5 is 14 and 70 x 0.3 + 0.5 is 21.5, cut to 21. The image and column pointers
    // may be left out, as the calls further down do.
    p = db->GetHeadAnchor(46, 1, 0, 60, 0.3f, &image, &column);  // 13.5 + 0.5, 21 + 0.5
    EXPECT_EQ(p.x, 14);
    EXPECT_EQ(p.y, 21);
    EXPECT_EQ(column, 14);
    EXPECT_EQ(image, CImageTable::GetInstance()->GetFrames(582));
    // The comparison above would also hold for two null pointers, so the image is checked on its
    // own.
    EXPECT_NE(image, nullptr);
    // -7 x 1.0 + 0.5 truncates toward zero.
    p = db->GetHeadAnchor(46, 1, 0, 3, 1.0f);
    EXPECT_EQ(p.x, -6);
    EXPECT_EQ(p.y, 10);
    EXPECT_EQ(db->GetHeadAnchor(46, 1, 1, 3, 2.0f).y, 4);   // record side + 2 x variant
    EXPECT_EQ(db->GetHeadAnchor(46, 1, 0, -5, 1.0f).x, 0);  // a negative row counts as 0

    // Out of range: nothing read, no image.
    for (int block : {-1, 57}) {
        // Any non-null pointer will do here, since it is never followed; it shows that the lookup
        // itself writes the null.
        image = reinterpret_cast<qevImageGrid*>(&column);
        p = db->GetHeadAnchor(block, 0, 0, 0, 1.0f, &image, &column);
        EXPECT_EQ(image, nullptr);
        EXPECT_EQ(p.x, 0);
    }
    // Side 2 with variant 0 would compute record 2, which exists, so the side has to be checked by
    // itself and not just the resulting index.
    EXPECT_EQ(db->GetBodyAnchor(46, 2, 0, 49, 1.0f).x, 0);
    EXPECT_EQ(db->GetBodyAnchor(46, 1, -1, 49, 1.0f).x, 0);
    // Huge points and scales are pinned, not overflowed.
    male1.PlacePoints[0] = {INT32_MAX, INT32_MIN};
    // Four times either limit is far outside an int, and converting such a float directly would be
    // undefined in C++, so the result stops at the limit.
    p = db->GetHeadAnchor(46, 1, 0, 0, 4.0f);
    EXPECT_EQ(p.x, INT32_MAX);
    EXPECT_EQ(p.y, INT32_MIN);
}

TEST_F(AnimDBTest, ExtraAnchorsComeFromTheHeadRecords) {
    // HeadRecords is indexed by side and then head, while GetExtraAnchor takes the head first and
    // the side second.
    CAnchorRecord& r = db->HeadRecords[1][13];
    r.ImageId = 21;
    r.Column = 4;
    r.PlacePoints[23] = {49, 66};
    r.PlacePoints[49] = {50, 52};
    qevImageGrid* image = nullptr;
    int column = 0;
    // Scaling and rounding work as for the other anchors: 49 x 2 + 0.5 is cut to 98 and 66 x 2 +
    // 0.5 to 132.
    qevPoint p = db->GetExtraAnchor(13, 1, 23, 2.0f, &image, &column);
    EXPECT_EQ(p.x, 98);
    EXPECT_EQ(p.y, 132);
    EXPECT_EQ(column, 4);
    EXPECT_EQ(image, CImageTable::GetInstance()->GetFrames(21));
    // Row 75 falls back to row 49 here too.
    EXPECT_EQ(db->GetExtraAnchor(13, 1, 75, 1.0f).y, 52);
    // The image pointer still holds the result of the call above, so the null check shows that a
    // refused head overwrites it.
    EXPECT_EQ(db->GetExtraAnchor(15, 1, 0, 1.0f, &image).x, 0);
    EXPECT_EQ(image, nullptr);
    EXPECT_EQ(db->GetExtraAnchor(-1, 0, 0, 1.0f).x, 0);
    EXPECT_EQ(db->GetExtraAnchor(0, 2, 0, 1.0f).x, 0);
}
