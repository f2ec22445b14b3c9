// The pets' animation set (records, frame choice, anchors and "petanimpts.dat") and the
// player that runs one animation in each pet.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "core/hwBytes.h"
#include "PetFixture.h"
#include "TestGameState.h"
#include "villagers/eAnimFrame.h"
#include "villagers/pets/CPetAnimPlayer.h"

namespace {

class PetAnimTest : public PetTest {
protected:
    void SetUp() override {
        PetTest::SetUp();
        set = std::make_unique<CPetAnimSet>();
        state = std::make_unique<TestGameState>();
    }
    void TearDown() override {
        state.reset();
        PetTest::TearDown();
    }
    // Frames of an animation at positions 0..count-1: "column/facing" each, from a pet
    // facing 5 with body frame 99.
    std::string Frames(int index, int count, bool reverse = false) {
        std::string out;
        for (int p = 0; p < count; ++p) {
            int frame = 99, facing = 5;
            set->ApplyFrame(index, p, p == 0, reverse, frame, facing);
            out += (out.empty() ? "" : " ") + std::to_string(frame) + "/" + std::to_string(facing);
        }
        return out;
    }
    // "petanimpts.dat" with these bytes after its count, in the test's assets file.
    void WriteAnchors(uint32_t count, const std::vector<uint8_t>& bytes) {
        assets = m_scratch.path + "/petanimpts.dat";
        std::vector<uint8_t> file(4);
        hwBytes::PutU32(file.data(), 0, count);
        file.insert(file.end(), bytes.begin(), bytes.end());
        FILE* f = std::fopen(assets.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(file.data(), 1, file.size(), f);
        std::fclose(f);
        state->assetPath = assets;
    }
    // The bytes of one anchor record: half 0 names the grid and `column`, and every
    // look's feet point is (x, y).
    static std::vector<uint8_t> Record(int column, int x, int y, int imageId = 7) {
        std::vector<uint8_t> r(468, 0);
        hwBytes::PutU32(r.data(), 0, 1);
        hwBytes::PutI32(r.data(), 4, imageId);
        hwBytes::PutI32(r.data(), 8, column);
        for (int look = 0; look < 14; ++look) {
            hwBytes::PutI32(r.data(), 12 + 8 * size_t(look), x + 1);  // PointsA
            hwBytes::PutI32(r.data(), 16 + 8 * size_t(look), y + 1);
            hwBytes::PutI32(r.data(), 124 + 8 * size_t(look), x);  // PointsB
            hwBytes::PutI32(r.data(), 128 + 8 * size_t(look), y);
        }
        return r;
    }

    std::unique_ptr<CPetAnimSet> set;
    std::unique_ptr<TestGameState> state;
    std::string assets;
};

TEST_F(PetAnimTest, TheNineteenAnimations) {
    EXPECT_EQ(set->Count, 19);
    const char* names[] = {"Walk NE",
                           "Walk SE",
                           "Walk SW",
                           "Walk NW",
                           "Walk E",
                           "Walk S",
                           "Walk W",
                           "Walk N",
                           "Jump",
                           "Sit SE",
                           "Lie SW",
                           "Turtle Feeding",
                           "Twirl Left",
                           "Twirl Right",
                           "Special Anim NE",
                           "Special Anim NW",
                           "Spider Climp Up",
                           "Spider Climb Down",
                           "Eat N"};
    const int counts[] = {8, 8, 8, 8, 8, 8, 8, 8, 2, 1, 1, 10, 8, 8, 4, 4, 21, 10, 7};
    for (int i = 0; i < 19; ++i) {
        EXPECT_STREQ(set->Records[i].Name, names[i]) << i;
        EXPECT_EQ(set->GetFrameCount(i), counts[i]) << i;
    }
    EXPECT_EQ(set->GetFrameCount(19), 0);
    EXPECT_EQ(set->GetFrameCount(-1), 0);
    EXPECT_FLOAT_EQ(set->GetSpeed(ePetAnim_WalkNE), 0.0f);
    EXPECT_FLOAT_EQ(set->GetSpeed(ePetAnim_Jump), 1.0f / 8);
    EXPECT_FLOAT_EQ(set->GetSpeed(ePetAnim_SitSE), 3.0f / 28);
    EXPECT_FLOAT_EQ(set->GetSpeed(ePetAnim_EatN), 5.0f / 28);
    EXPECT_FLOAT_EQ(set->GetSpeed(ePetAnim_SpiderClimbUp), 5.0f / 56);
    EXPECT_FLOAT_EQ(set->GetSpeed(ePetAnim_TurtleFeeding), 0.012f);

    EXPECT_EQ(Frames(ePetAnim_WalkNE, 9), "0/5 1/5 2/5 3/5 4/5 5/5 6/5 7/5 0/5");  // keeps the facing
    EXPECT_EQ(Frames(ePetAnim_WalkN, 2), "56/4 57/4");
    EXPECT_EQ(Frames(ePetAnim_LieSW, 1), "67/2");
    EXPECT_EQ(Frames(ePetAnim_EatN, 7), "57/3 57/3 61/3 57/3 61/3 61/3 57/3");
    EXPECT_EQ(Frames(ePetAnim_SpiderClimbUp, 21),
              "68/0 69/0 70/0 71/0 71/0 71/0 71/0 71/0 71/0 71/0 71/0 "
              "72/3 73/3 74/3 75/3 75/3 75/3 75/3 75/3 75/3 75/3");
}

TEST_F(PetAnimTest, PlayModesAndReverse) {
    // Once holds its last entry: the climb down shows column 75 from position 3 on.
    EXPECT_EQ(Frames(ePetAnim_SpiderClimbDown, 12), "72/3 73/3 74/3 75/3 75/3 75/3 75/3 75/3 75/3 75/3 75/3 75/3");
    // A ping-pong record of four entries.
    set->Records[ePetAnim_SpecialAnimNE].PlayMode = eAnimPlayMode_PingPong;
    EXPECT_EQ(Frames(ePetAnim_SpecialAnimNE, 10), "68/0 69/0 70/0 71/0 71/0 70/0 69/0 68/0 68/0 69/0");
    // Negative positions count as their size.
    int frame = 0, facing = 0;
    set->ApplyFrame(ePetAnim_TwirlLeft, -2, false, false, frame, facing);
    EXPECT_EQ(frame, 32);
    // Reverse play of Twirl Left starts at column 56 facing northeast, ends at 48 northwest.
    EXPECT_EQ(Frames(ePetAnim_TwirlLeft, 8, true), "56/0 0/0 8/1 16/1 24/2 32/2 40/2 48/3");
    // An index without frames changes nothing.
    frame = 12;
    facing = 6;
    set->ApplyFrame(40, 0, true, false, frame, facing);
    set->ApplyFrame(-1, 0, true, false, frame, facing);
    EXPECT_EQ(frame, 12);
    EXPECT_EQ(facing, 6);
}

TEST_F(PetAnimTest, RandomFacingOnTheFirstFrameAndNowAndThenAfter) {
    // "Jump": entry 1 turns to a random diagonal: at once on the first frame of a start
    // (one draw), later only with 30 in 100.
    int frame = 5, facing = 7;
    platform::RandScript({2});
    set->ApplyFrame(ePetAnim_Jump, 1, true, false, frame, facing);
    EXPECT_EQ(facing, 2);
    EXPECT_EQ(frame, 1);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    platform::RandScript({30});  // not below 30: no turn, no second draw
    set->ApplyFrame(ePetAnim_Jump, 1, false, false, frame, facing);
    EXPECT_EQ(facing, 2);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    platform::RandScript({29, 3});
    set->ApplyFrame(ePetAnim_Jump, 1, false, false, frame, facing);
    EXPECT_EQ(facing, 3);
    // Entry 0 keeps the column and faces southeast; a kept facing outside 0..7
    // becomes southwest.
    frame = 44;
    facing = 9;
    set->ApplyFrame(ePetAnim_Jump, 0, false, false, frame, facing);
    EXPECT_EQ(frame, 44);
    EXPECT_EQ(facing, 1);
    frame = 1;
    facing = 11;
    set->ApplyFrame(ePetAnim_WalkNE, 0, false, false, frame, facing);
    EXPECT_EQ(facing, 2);
}

TEST_F(PetAnimTest, PlayerStartsTicksAndKeepsItsSpeedWithinLimits) {
    CPetAnimPlayer player;
    EXPECT_EQ(player.Index, -1);
    EXPECT_FLOAT_EQ(player.MaxSpeed, 0.6f);
    int frame = 64, facing = 1;
    player.Tick(frame, facing);  // stopped: nothing
    EXPECT_EQ(frame, 64);

    player.Start(ePetAnim_TwirlRight, false, 0.0f);
    EXPECT_EQ(player.Index, ePetAnim_TwirlRight);
    EXPECT_FLOAT_EQ(player.Speed, 5.0f / 28);
    EXPECT_EQ(player.First, 1);
    player.Tick(frame, facing);  // position 0
    EXPECT_EQ(frame, 48);
    EXPECT_EQ(facing, 3);
    EXPECT_EQ(player.First, 0);
    player.Tick(frame, facing);  // time 0.357: still position 0, nothing applied
    player.Tick(frame, facing);  // 0.536: position 1
    EXPECT_EQ(frame, 56);
    EXPECT_EQ(player.LastPosition, 1);

    player.Start(ePetAnim_SitSE, false, 2.5f);  // no limits at the start
    EXPECT_FLOAT_EQ(player.Speed, 2.5f);
    player.Start(55, false, 1.0f);  // no frames: does not start
    EXPECT_EQ(player.Index, -1);

    struct Case {
        float min, speed, expected;
    };
    for (const Case& c : {Case{0.0f, 2.0f, 0.6f}, Case{0.0f, -1.0f, 0.6f}, Case{0.12f, 0.05f, 0.12f},
                          Case{0.0f, 0.05f, 0.05f}, Case{0.0f, 0.3f, 0.3f}}) {
        player.MinSpeed = c.min;
        player.SetSpeed(c.speed);
        EXPECT_FLOAT_EQ(player.Speed, c.expected) << c.speed;
    }
    player.Stop();
    EXPECT_EQ(player.Index, -1);
}

TEST_F(PetAnimTest, DefaultAnchorsWithoutAFile) {
    state->assetPath = m_scratch.path + "/none.dat";
    set->LoadAnchors();
    EXPECT_EQ(LogText(), "");
    for (int c = 0; c < 76; ++c) {
        EXPECT_EQ(set->Anchors[c].Flag, 1u);
        EXPECT_EQ(set->Anchors[c].Halves[0].ImageId, 7);
        EXPECT_EQ(set->Anchors[c].Halves[0].Column, c);
        EXPECT_EQ(set->GetPointA(c, 0, 3, 1.0f).x, 0);
    }
    // Cats stand on y 48 in columns 0..7, 40..47 and 56..67, on 38 elsewhere; dogs on
    // 48 in 0..7, 32..47 and 56..67.
    for (int c = 0; c < 76; ++c) {
        const bool catLow = c < 8 || (c >= 40 && c < 48) || (c >= 56 && c < 68);
        const bool dogLow = c < 8 || (c >= 32 && c < 48) || (c >= 56 && c < 68);
        EXPECT_EQ(set->GetPointB(c, 0, 2, 1.0f).y, catLow ? 48 : 38) << c;
        EXPECT_EQ(set->GetPointB(c, 0, 7, 1.0f).y, dogLow ? 48 : 38) << c;
        EXPECT_EQ(set->GetPointB(c, 0, 2, 1.0f).x, 45);
        EXPECT_EQ(set->GetPointB(c, 0, 11, 1.0f).x, 46);
        EXPECT_EQ(set->GetPointB(c, 0, 11, 1.0f).y, 48);
    }
    // The tarantula's climbing columns, lifted.
    const int climb[] = {55, 70, 84, 97, 97, 84, 70, 55};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(set->GetPointB(68 + i, 0, 13, 1.0f).y, climb[i]) << i;
    EXPECT_EQ(set->GetPointB(67, 0, 13, 1.0f).y, 48);

    // Scaled and rounded; the grid and column of the half come along.
    qevImageGrid* grid = reinterpret_cast<qevImageGrid*>(state.get());
    int column = -5;
    const qevPoint half = set->GetPointB(20, 0, 0, 0.5f, &grid, &column);
    EXPECT_EQ(half.x, 23);  // 22.5 + 0.5
    EXPECT_EQ(half.y, 19);
    EXPECT_EQ(column, 20);
    EXPECT_EQ(grid, CImageTable::GetInstance()->GetFrames(7));
    // Indexes outside the table give nothing.
    EXPECT_EQ(set->GetPointB(76, 0, 0, 1.0f, &grid, &column).x, 0);
    EXPECT_EQ(grid, nullptr);
    EXPECT_EQ(set->GetPointB(0, 0, 14, 1.0f).x, 0);
    EXPECT_EQ(set->GetPointA(0, 2, 0, 1.0f).x, 0);
}

TEST_F(PetAnimTest, CatsAndDogsStandWithinTheGridsCell) {
    WritePicture(571, 40, 44);  // the pet grid with cells of 40 x 44
    state->assetPath = m_scratch.path + "/none.dat";
    CImageTable::DestroyInstance();
    set->LoadAnchors();
    EXPECT_EQ(set->GetPointB(0, 0, 0, 1.0f).x, 45 % 40);
    EXPECT_EQ(set->GetPointB(0, 0, 0, 1.0f).y, 48 % 44);
    EXPECT_EQ(set->GetPointB(8, 0, 9, 1.0f).y, 38);
    EXPECT_EQ(set->GetPointB(0, 0, 10, 1.0f).x, 46);  // the others as they are
    EXPECT_EQ(set->GetPointB(72, 0, 13, 1.0f).y, 97);
}

TEST_F(PetAnimTest, TheFileReplacesWhatItHoldsAndKeepsTheRest) {
    std::vector<uint8_t> bytes;
    for (int c = 0; c < 76; ++c) {
        const std::vector<uint8_t> r = Record(c, 10 + c, 20);
        bytes.insert(bytes.end(), r.begin(), r.end());
    }
    WriteAnchors(35568, bytes);
    set->LoadAnchors();
    EXPECT_EQ(LogText(), "");
    EXPECT_EQ(set->GetPointB(30, 0, 4, 1.0f).x, 40);
    EXPECT_EQ(set->GetPointA(30, 0, 4, 1.0f).x, 41);
    EXPECT_EQ(set->GetPointB(72, 0, 13, 1.0f).y, 42);  // 20, lifted by 22 all the same

    // Two records and half of a third: only the third's first bytes (flag, image,
    // column and the first points A) replace its defaults.
    set = std::make_unique<CPetAnimSet>();
    bytes.resize(2 * 468 + 20);
    WriteAnchors(uint32_t(bytes.size()), bytes);
    set->LoadAnchors();
    EXPECT_EQ(LogText(), "");
    EXPECT_EQ(set->GetPointB(1, 0, 0, 1.0f).x, 11);
    EXPECT_EQ(set->GetPointA(2, 0, 0, 1.0f).x, 13);  // from the file
    EXPECT_EQ(set->GetPointA(2, 0, 1, 1.0f).x, 0);   // beyond the bytes
    EXPECT_EQ(set->GetPointB(2, 0, 0, 1.0f).x, 45);  // the default
    EXPECT_EQ(set->GetPointB(3, 0, 0, 1.0f).x, 45);
}

TEST_F(PetAnimTest, DamagedFilesLeaveTheDefaultsAndAreLogged) {
    // A count above the 76 records: nothing taken.
    WriteAnchors(35569, Record(0, 1, 1));
    set->LoadAnchors();
    EXPECT_EQ(set->GetPointB(0, 0, 0, 1.0f).x, 45);
    EXPECT_NE(LogText().find("petanimpts.dat claims 35569 bytes"), std::string::npos) << LogText();

    // Bad records keep their columns' defaults; the good ones around them are taken.
    set = std::make_unique<CPetAnimSet>();
    std::vector<uint8_t> bytes;
    const std::vector<std::vector<uint8_t>> records = {Record(0, 5, 6),    Record(1, 5, 6, 9), Record(80, 5, 6),
                                                       Record(3, 5, 5000), Record(-1, 5, 6),   Record(5, 5, 6)};
    for (const auto& r : records) bytes.insert(bytes.end(), r.begin(), r.end());
    WriteAnchors(uint32_t(bytes.size() + 100), bytes);  // claims more than it holds
    set->LoadAnchors();
    EXPECT_EQ(set->GetPointB(0, 0, 0, 1.0f).x, 5);
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(set->GetPointB(c, 0, 0, 1.0f).x, 45) << c;
        EXPECT_EQ(set->Anchors[c].Halves[0].Column, c) << c;
    }
    EXPECT_EQ(set->GetPointB(5, 0, 0, 1.0f).x, 5);
    const std::string log = LogText();
    EXPECT_NE(log.find("holds 2808 of the 2908 bytes"), std::string::npos) << log;
    EXPECT_NE(log.find("column 1 does not name the pet grid"), std::string::npos) << log;
    EXPECT_NE(log.find("column 2 names a column outside the grid"), std::string::npos) << log;
    EXPECT_NE(log.find("column 3 holds a point far outside its cell"), std::string::npos) << log;
    EXPECT_NE(log.find("column 4 names a column outside the grid"), std::string::npos) << log;

    // A file too short for its count word.
    set = std::make_unique<CPetAnimSet>();
    assets = m_scratch.path + "/short.dat";
    FILE* f = std::fopen(assets.c_str(), "wb");
    std::fwrite("ab", 1, 2, f);
    std::fclose(f);
    state->assetPath = assets;
    set->LoadAnchors();
    EXPECT_EQ(set->GetPointB(9, 0, 0, 1.0f).x, 45);
    EXPECT_NE(LogText().find("has no byte count"), std::string::npos);
}

}  // namespace
