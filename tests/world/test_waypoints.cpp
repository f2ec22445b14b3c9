// The five waypoints and "wpts.dat".
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "world/CWaypoints.h"
#include "ScratchDir.h"
#include "TestGameState.h"

namespace {

class WaypointsTest : public ::testing::Test {
protected:
    void SetUp() override { state.assetPath = dir.path + "/wpts.dat"; }
    // A file that cannot be opened gives an empty vector, which the size check in the save test
    // then catches.
    std::vector<uint8_t> Read() {
        std::ifstream in(state.assetPath, std::ios::binary);
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    void Write(const std::vector<uint8_t>& bytes) {
        std::ofstream out(state.assetPath, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    ScratchDir dir;
    TestGameState state;
    CWaypoints points;
};

}  // namespace

TEST_F(WaypointsTest, FindAtUsesTheFirstPointInTheBox) {
    for (const qevPoint& p : points.Points) {
        EXPECT_EQ(p.x, 1024);
        EXPECT_EQ(p.y, 1024);
    }
    // The box reaches 39 pixels to each side and 19 up and down: a distance of 40 in x or 20 in y
    // is already outside.
    EXPECT_EQ(points.FindAt(1050, 1030), 0);
    EXPECT_EQ(points.FindAt(1064, 1024), -1);
    EXPECT_EQ(points.FindAt(985, 1005), 0);
    EXPECT_EQ(points.FindAt(1024, 1044), -1);
    points.Points[0] = qevPoint{100, 100};
    points.Points[3] = qevPoint{-2147483647 - 1, 2147483647};
    // Points 1, 2 and 4 still share this spot, and the lowest index wins.
    EXPECT_EQ(points.FindAt(1024, 1024), 1);
    EXPECT_EQ(points.FindAt(139, 81), 0);
    // Measured against point 3, the true distances are 4294967295 and -4294967295. Wrapped to 32
    // bits they would become -1 and 1 and look like a hit, so the comparison must not overflow.
    EXPECT_EQ(points.FindAt(2147483647, -2147483647 - 1), -1);
}

TEST_F(WaypointsTest, SaveAndLoadFortyBytes) {
    for (int i = 0; i < 5; ++i) points.Points[i] = qevPoint{i * 100 - 7, -i * 3};
    ASSERT_TRUE(points.Save());
    std::vector<uint8_t> b = Read();
    ASSERT_EQ(b.size(), 40u);
    // Each point is stored as x then y, four bytes each, so point 1 starts at byte 8 with x = 93.
    EXPECT_EQ(b[0], 0xF9);  // -7, little-endian
    EXPECT_EQ(b[3], 0xFF);
    EXPECT_EQ(b[8], 93);
    CWaypoints other;
    ASSERT_TRUE(other.Load());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(other.Points[i].x, i * 100 - 7);
        EXPECT_EQ(other.Points[i].y, -i * 3);
    }
}

TEST_F(WaypointsTest, ShortOrMissingFileKeepsTheRest) {
    // These 19 bytes hold two whole points of 8 bytes and 3 bytes of a third. Load still succeeds,
    // and the incomplete point keeps its default.
    Write({10, 0, 0, 0, 20, 0, 0, 0, 30, 0, 0, 0, 40, 0, 0, 0, 50, 0, 0});  // 2 points and a torn x
    ASSERT_TRUE(points.Load());
    EXPECT_EQ(points.Points[0].x, 10);
    EXPECT_EQ(points.Points[1].y, 40);
    EXPECT_EQ(points.Points[2].x, 1024);
    std::remove(state.assetPath.c_str());
    // A failed load must leave the points already in memory untouched.
    EXPECT_FALSE(points.Load());
    EXPECT_EQ(points.Points[0].x, 10);
    state.assetPath = dir.path + "/no/such/folder/wpts.dat";
    EXPECT_FALSE(points.Save());
}
