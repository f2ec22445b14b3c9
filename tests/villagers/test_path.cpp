// The grid path planner: the flood from the destination, the first-lower descent with
// diagonals first, the 500-point cap, the one rebuild, and handing the points out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "villagers/CPath.h"
#include "world/CCollisionMap.h"

namespace {

// Pixel centre of a cell.
int C(int cell) { return cell * 8 + 4; }

class PathTest : public ::testing::Test {
protected:
    void SetUp() override { g_CollisionMap.Clear(); }
    void TearDown() override { g_CollisionMap.Clear(); }

    static void Block(int column, int row) { g_CollisionMap.EncodeCell(row, column, true, 0, 0, 0, 0); }
    static void Water(int column, int row) { g_CollisionMap.EncodeCell(row, column, false, 5, 0, 0, 0); }
    static void Free(int column, int row) { g_CollisionMap.EncodeCell(row, column, false, 0, 0, 0, 0); }
    static void BlockAll() {
        for (int r = 0; r < 256; ++r)
            for (int c = 0; c < 256; ++c) Block(c, r);
    }

    static std::vector<std::pair<int, int>> Cells(const CPath& path) {
        std::vector<std::pair<int, int>> out;
        for (int i = 0; i < path.Count; ++i) out.emplace_back(path.Points[i].x / 8, path.Points[i].y / 8);
        return out;
    }

    CPath path;
};

TEST_F(PathTest, NewPathIsEmpty) {
    EXPECT_EQ(path.Count, 0);
    EXPECT_EQ(path.Cursor, 1);
    EXPECT_EQ(path.AllowWater, 0);
    EXPECT_EQ(path.Points[499].x, 0);
    EXPECT_EQ(path.NextPoint().x, -1);
}

TEST_F(PathTest, OpenAreaGoesDiagonallyToTheDestination) {
    ASSERT_TRUE(path.Plan(C(10), C(10), C(14), C(14), true));
    std::vector<std::pair<int, int>> want{{11, 11}, {12, 12}, {13, 13}, {14, 14}};
    EXPECT_EQ(Cells(path), want);
    EXPECT_EQ(path.Points[0].x, 92);  // cell centres
    EXPECT_EQ(path.Points[0].y, 92);
    EXPECT_EQ(path.Cursor, 0);
    EXPECT_EQ(path.AllowWater, 1);
}

TEST_F(PathTest, CorridorGivesOnePointPerCell) {
    BlockAll();
    for (int c = 5; c <= 30; ++c) Free(c, 20);
    ASSERT_TRUE(path.Plan(C(5), C(20), C(30) + 3, C(20) - 4, false));
    ASSERT_EQ(path.Count, 25);  // cells 6..30; never the start cell
    for (int i = 0; i < path.Count; ++i) {
        EXPECT_EQ(path.Points[i].x, C(6 + i));
        EXPECT_EQ(path.Points[i].y, C(20));
    }
}

TEST_F(PathTest, RefusedPlansKeepTheOldPath) {
    ASSERT_TRUE(path.Plan(C(10), C(10), C(14), C(14), true));
    path.NextPoint();
    Block(40, 40);
    struct Case {
        const char* what;
        int fromX, fromY, toX, toY;
    } cases[] = {
        {"destination blocked", C(20), C(20), C(40), C(40)},
        {"destination left of the grid", C(20), C(20), -20, C(20)},
        {"destination below the grid", C(20), C(20), C(20), 2048},
    };
    for (const Case& k : cases) {
        EXPECT_FALSE(path.Plan(k.fromX, k.fromY, k.toX, k.toY, true)) << k.what;
        EXPECT_EQ(path.Count, 4) << k.what;
        EXPECT_EQ(path.Cursor, 1) << k.what;
        EXPECT_EQ(path.Points[3].x, C(14)) << k.what;
    }
    EXPECT_FALSE(path.Plan(C(20), C(20), C(40), C(40), true));
    EXPECT_EQ(g_PathDistanceMap.OriginX, -1);

    // Start and destination in one cell: the field is built, the descent finds nothing
    // lower, and the path is left empty.
    EXPECT_FALSE(path.Plan(C(20) - 3, C(20), C(20) + 3, C(20) + 2, true));
    EXPECT_EQ(path.Count, 0);
    EXPECT_EQ(path.Cursor, 0);
}

TEST_F(PathTest, UnreachableGoalFails) {
    for (int i = 28; i <= 32; ++i) {  // a closed box round cell (30, 30)
        Block(i, 28);
        Block(i, 32);
        Block(28, i);
        Block(32, i);
    }
    EXPECT_FALSE(path.Plan(C(10), C(10), C(30), C(30), true));
    // From inside, the only lower neighbour is the wall: rebuilt once, still no way.
    EXPECT_FALSE(path.Plan(C(29), C(29), C(10), C(10), true));
    EXPECT_EQ(path.Count, 0);
}

TEST_F(PathTest, BlockedStartStepsOffOntoTheFlood) {
    for (int r = 8; r <= 12; ++r)
        for (int c = 8; c <= 12; ++c) Block(c, r);
    ASSERT_TRUE(path.Plan(C(12), C(10), C(20), C(10), true));
    std::vector<std::pair<int, int>> cells = Cells(path);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.front(), std::make_pair(13, 9));  // up-right of the start: first lower
    EXPECT_EQ(cells.back(), std::make_pair(20, 10));
    // Deep inside the furniture no neighbour is lower: no path.
    EXPECT_FALSE(path.Plan(C(10), C(10), C(20), C(10), true));
}

TEST_F(PathTest, WaterIsCrossedOnlyWhenAllowed) {
    for (int r = 40; r <= 60; ++r)
        for (int c = 20; c <= 30; ++c) Water(c, r);
    ASSERT_TRUE(path.Plan(C(10), C(50), C(40), C(50), true));
    EXPECT_EQ(path.Count, 30);  // straight along the row
    for (int i = 0; i < path.Count; ++i) EXPECT_EQ(path.Points[i].y, C(50));

    ASSERT_TRUE(path.Plan(C(10), C(50), C(40), C(50), false));
    EXPECT_GT(path.Count, 30);
    EXPECT_EQ(path.AllowWater, 0);
    for (int i = 0; i < path.Count; ++i)
        EXPECT_NE(g_CollisionMap.GetTerrain(path.Points[i].x, path.Points[i].y), 5) << i;
    EXPECT_EQ(Cells(path).back(), std::make_pair(40, 50));

    // A destination on water is refused without water.
    EXPECT_FALSE(path.Plan(C(10), C(50), C(25), C(50), false));
}

TEST_F(PathTest, LongPathStopsAtFiveHundredPoints) {
    BlockAll();
    // A snake: rows 10, 12, 14, 16 from column 10 to 200, joined at alternate ends.
    for (int row = 10; row <= 16; row += 2)
        for (int c = 10; c <= 200; ++c) Free(c, row);
    Free(200, 11);
    Free(10, 13);
    Free(200, 15);
    ASSERT_TRUE(path.Plan(C(10), C(10), C(10), C(16), true));
    EXPECT_EQ(path.Count, 500);
    EXPECT_NE(Cells(path).back(), std::make_pair(10, 16));
}

TEST_F(PathTest, DescentTakesTheFirstLowerNeighbourInItsOrder) {
    CPathDistanceMap& map = g_PathDistanceMap;
    auto at = [&](int c, int r) -> uint16_t& { return map.Cells[r * 256 + c]; };
    for (uint16_t& v : map.Cells) v = 50;
    at(50, 50) = 10;
    at(49, 51) = 9;  // down-left
    at(50, 51) = 3;  // down, lower still but later in the order
    at(49, 49) = 9;  // up-left comes first
    qevPoint p = path.NextPointDownhill(map, C(50), C(50), false);
    EXPECT_EQ(p.x, C(49));
    EXPECT_EQ(p.y, C(49));
    at(49, 49) = 10;  // equal is not lower
    at(51, 49) = 9;   // up-right
    p = path.NextPointDownhill(map, C(50), C(50), false);
    EXPECT_EQ(p.x, C(51));
    EXPECT_EQ(p.y, C(49));
    // The diagonal is taken even between two blocked cells.
    Block(50, 49);
    Block(51, 50);
    p = path.NextPointDownhill(map, C(50), C(50), false);
    EXPECT_EQ(p.x, C(51));
    for (uint16_t& v : map.Cells) v = 50;
    EXPECT_EQ(path.NextPointDownhill(map, C(50), C(50), false).x, -1);  // nothing lower
    EXPECT_EQ(path.NextPointDownhill(map, C(50), 2048 + 8, false).x, -1);
    EXPECT_EQ(path.NextPointDownhill(map, 2048 + 8, C(50), false).x, -1);
}

TEST_F(PathTest, DescentRebuildsOnceWhenTheGridChanged) {
    ASSERT_TRUE(path.BuildDistanceField(g_PathDistanceMap, C(20), C(20), C(10), C(10), true));
    path.AllowWater = 1;
    Block(11, 11);  // the diagonal it would take
    // Rebuilt around the new block: the next lower cell after the diagonals is below.
    qevPoint p = path.NextPointDownhill(g_PathDistanceMap, C(10), C(10), false);
    EXPECT_EQ(p.x, C(10));
    EXPECT_EQ(p.y, C(11));
    EXPECT_EQ(g_PathDistanceMap.Cells[11 * 256 + 11], CPathDistanceMap::kBlocked);

    // Retried already: no second rebuild.
    Free(11, 11);
    ASSERT_TRUE(path.BuildDistanceField(g_PathDistanceMap, C(20), C(20), C(10), C(10), true));
    Block(11, 11);
    EXPECT_EQ(path.NextPointDownhill(g_PathDistanceMap, C(10), C(10), true).x, -1);
}

TEST_F(PathTest, StartOnTheOuterRingReadsOnlyCellsInTheGrid) {
    ASSERT_TRUE(path.Plan(4, 4, C(5), C(5), true));
    EXPECT_EQ(Cells(path).front(), std::make_pair(1, 1));
    ASSERT_TRUE(path.Plan(C(255), C(255), C(250), C(250), true));
    EXPECT_EQ(Cells(path).front(), std::make_pair(254, 254));
    ASSERT_TRUE(path.Plan(C(0), C(100), C(5), C(100), true));
    EXPECT_EQ(Cells(path).back(), std::make_pair(5, 100));
    // The destination may lie on the ring; the flood never wraps round the edges.
    ASSERT_TRUE(path.Plan(C(5), C(100), C(0), C(100), true));
    EXPECT_EQ(Cells(path).back(), std::make_pair(0, 100));
}

TEST_F(PathTest, NextPointRefusesCellsThatBecameUnusable) {
    ASSERT_TRUE(path.Plan(C(10), C(10), C(14), C(14), false));
    Block(12, 12);
    Water(13, 13);
    qevPoint p = path.NextPoint();
    EXPECT_EQ(p.x, C(11));
    EXPECT_FALSE(path.IsDone());
    EXPECT_EQ(path.NextPoint().x, -1);  // blocked now
    EXPECT_EQ(path.Cursor, 2);
    EXPECT_EQ(path.NextPoint().x, -1);  // water, not allowed
    EXPECT_EQ(path.Cursor, 3);
    EXPECT_EQ(path.NextPoint().x, C(14));
    EXPECT_TRUE(path.IsDone());
    EXPECT_EQ(path.NextPoint().x, -1);  // at the end
    EXPECT_EQ(path.Cursor, 4);

    Free(12, 12);
    ASSERT_TRUE(path.Plan(C(10), C(10), C(14), C(14), true));
    path.NextPoint();
    path.NextPoint();
    EXPECT_EQ(path.NextPoint().x, C(13));  // water is fine on a water path
}

TEST_F(PathTest, TruncateOnlyShortens) {
    ASSERT_TRUE(path.Plan(C(10), C(10), C(30), C(10), true));
    ASSERT_EQ(path.Count, 20);
    path.Truncate(30);
    EXPECT_EQ(path.Count, 20);
    path.Truncate(10);
    EXPECT_EQ(path.Count, 10);
    for (int i = 0; i < 10; ++i) path.NextPoint();
    EXPECT_TRUE(path.IsDone());
}

TEST_F(PathTest, OriginCellHoldsOne) {
    ASSERT_TRUE(path.Plan(C(10), C(10), C(14), C(14), true));
    EXPECT_TRUE(IsPathOrigin(g_PathDistanceMap, C(14) + 3, C(14) - 4));
    EXPECT_FALSE(IsPathOrigin(g_PathDistanceMap, C(13), C(13)));
    EXPECT_FALSE(IsPathOrigin(g_PathDistanceMap, -100, C(13)));
    EXPECT_EQ(g_PathDistanceMap.OriginX, C(14));
    EXPECT_EQ(g_PathDistanceMap.Cells[0], CPathDistanceMap::kBlocked);  // the ring
}

}  // namespace
