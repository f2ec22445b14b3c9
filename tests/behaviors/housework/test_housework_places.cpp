// The fixed places of the housework scripts in the generated house: every point a draw can
// give lies on free, dry ground, and the zones the scripts walk to are there (the furniture
// zones come with placed objects, not with the map).
#include "HouseworkFixture.h"

namespace {

struct Box {
    const char* what;
    int x0, x1, y0, y1;  // inclusive
    int item;            // a room that must be bought first, 0 none
};

const Box kBoxes[] = {
    {"vacuum cleaner", 671, 682, 1019, 1030, 0},
    {"vacuuming 0a", 1395, 1470, 718, 753, 0},
    {"vacuuming 0b", 1469, 1542, 749, 788, 0},
    {"vacuuming 1", 1423, 1446, 684, 695, 0},
    {"vacuuming 2", 1731, 1754, 795, 820, 0},
    {"kitchen floor 0", 1174, 1185, 1350, 1361, 0},
    {"kitchen floor 1", 832, 843, 1502, 1513, 0},
    {"kitchen floor 2", 1254, 1265, 1450, 1461, 0},
    {"kitchen floor 3", 879, 890, 1240, 1251, 0},
    {"kitchen floor 4", 1655, 1666, 1050, 1061, 0},
    {"kitchen floor 5", 1271, 1282, 1667, 1678, 0},
    {"large north room", 504, 515, 907, 918, 233},
    {"west room", 597, 608, 1286, 1297, 227},
    {"west auxiliary room", 615, 626, 1691, 1702, 226},
    {"small central room", 883, 894, 632, 643, 231},
    {"large central room", 932, 943, 1042, 1053, 232},
    {"bedroom 1", 1335, 1346, 845, 856, 228},
    {"bedroom 2", 1294, 1305, 510, 521, 229},
    {"second shower entrance", 1165, 1165, 347, 347, 230},
    {"inside the second shower", 1152, 1152, 301, 301, 230},
    {"stove pots A and C", 1170, 1191, 1325, 1342, 0},
    {"stove pot B", 1179, 1190, 1325, 1336, 0},
    {"sleeping in the yard", 1682, 1821, 1026, 1065, 0},
};

}  // namespace

TEST_F(ScriptTest, HouseworkPlacesAreFreeInTheGeneratedHouse) {
    g_CollisionMap.Clear();
    if (!LoadHouse()) GTEST_SKIP() << "no cmap.dat yet";
    for (const Box& b : kBoxes) {
        int bad = 0, firstX = 0, firstY = 0;
        for (int y = b.y0; y <= b.y1; ++y)
            for (int x = b.x0; x <= b.x1; ++x) {
                const CCellInfo cell = g_CollisionMap.GetCellInfoAt(x, y);
                if (cell.Blocked || cell.Terrain == eTerrain_Water) {
                    if (bad++ == 0) firstX = x, firstY = y;
                }
            }
        EXPECT_EQ(bad, 0) << b.what << (b.item ? " (a room bought as item " + std::to_string(b.item) + ")" : "")
                          << ": first at (" << firstX << ", " << firstY << ")";
    }
    // The zones of the map the scripts walk to.
    for (int zone : {17, 98, 56, 34, 35, 40, 74}) EXPECT_TRUE(g_CollisionMap.ZoneExists(zone)) << "zone " << zone;
}
