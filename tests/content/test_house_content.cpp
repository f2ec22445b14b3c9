// The committed house (tools/gen-house): the grid "cmap.dat", the waypoints, the lights,
// the map tiles and the house overlays, read with the game's own loaders and held
// against the fixed points, zones, hotspots, routes and renovations the scripts use.
// The points and ids come from tools/gen-house/fixed-points.txt and house-ids.txt, the
// same tables the generator checks itself with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "TestGameState.h"
#include "core/CImageTable.h"
#include "engine/qevImage.h"
#include "engine/qevLog.h"
#include "world/CCollisionMap.h"
#include "world/CMapBackground.h"
#include "world/CWaypoints.h"

namespace {

// Loads the shipped grid once, floods it from the front door zone, and lets the tests compare
// grid, flood and text tables with each other. The small parsers at the top turn the text tables
// into structs, and a missing file gives empty results, which size or count checks in the tests
// catch. The fixture shares the map, the flood result and the parsed ids between tests, so a test
// that changes the grid has to work on a copy, as the renovation test does. Cells are passed
// around as one number, row * kGrid + column, which also indexes the flood result.
constexpr int kGrid = CCollisionMap::kGridSize;
constexpr int kCell = CCollisionMap::kCellPixels;

std::string Source(const std::string& rel) { return std::string(HW_SOURCE_DIR) + "/" + rel; }

// The stream buffer iterators copy raw bytes without skipping white space. A file that cannot be
// opened yields an empty vector, so the callers' size checks fail instead of reading past an end.
std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Puts four bytes together with the lowest first, whatever the host's byte order. Each byte is
// widened to unsigned before its shift, because shifting a large p[3] by 24 as a signed int could
// overflow. Four FF bytes give -1, the value the lights test expects for the villager field.
int32_t I32(const uint8_t* p) {
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

// Assets from the source tree's assets/assets, pictures from assets/images.
class HouseAssetsState : public TestGameState {
public:
    HouseAssetsState() : TestGameState(Source("assets/images")) {}
    // The returned pointer refers to m_path, which the next call overwrites, so a caller must use
    // or copy the path before asking for another one.
    const char* GetAssetPath(const char* fileName) override {
        m_path = Source("assets/assets/") + fileName;
        return m_path.c_str();
    }

private:
    std::string m_path;
};

// One row of fixed-points.txt.
struct FixedPoint {
    // Pixel ranges with both ends included; a single number in the table gives x0 == x1 or y0 ==
    // y1.
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    // The table's third word is split at its slash: "W/any" gives cls "W" and mode "any", while a
    // plain "W" gets mode "all". The text after the bar and the line number serve only the failure
    // messages.
    std::string cls, mode, group, text;
    int line = 0;
};

// "120..135" sets a to 120 and b to 135, and "120" sets both to 120. When there are no dots, find
// gives npos and the first substr takes the whole string.
void ParseRange(const std::string& s, int& a, int& b) {
    size_t dots = s.find("..");
    a = std::atoi(s.substr(0, dots).c_str());
    b = dots == std::string::npos ? a : std::atoi(s.substr(dots + 2).c_str());
}

std::vector<FixedPoint> LoadFixedPoints() {
    std::vector<FixedPoint> out;
    std::ifstream in(Source("tools/gen-house/fixed-points.txt"));
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        // Counted before the skips below, so that comment and blank lines keep the number in step
        // with what an editor shows.
        ++n;
        if (line.empty() || line[0] == '#') continue;
        size_t bar = line.find('|');
        if (bar == std::string::npos) continue;
        std::istringstream f(line.substr(0, bar));
        std::string xs, ys, cls;
        FixedPoint p;
        f >> xs >> ys >> cls >> p.group;
        ParseRange(xs, p.x0, p.x1);
        ParseRange(ys, p.y0, p.y1);
        size_t slash = cls.find('/');
        p.cls = cls.substr(0, slash);
        p.mode = slash == std::string::npos ? "all" : cls.substr(slash + 1);
        p.text = line.substr(bar + 1);
        p.line = n;
        out.push_back(p);
    }
    return out;
}

struct Renovation {
    // closed and open are terrain ids before and after the purchase. hotspot and zone must lie on
    // the closed terrain beforehand and be gone from those cells afterwards.
    int item, closed, open, hotspot, zone;
};
struct RoomOverlay {
    // x and y are the world pixel at which the picture's top left corner is placed, and terrain
    // names the cells it has to cover.
    std::string file;
    int x, y, terrain;
};

// house-ids.txt.
struct HouseIds {
    // Zones that are also in workZones may vanish once every room is bought; the other map zones
    // must survive.
    std::vector<int> mapZones, workZones;
    std::map<int, int> hotspotPush;  // hotspot -> push-out direction
    std::vector<Renovation> renovations;
    std::vector<qevPoint> route1;
    std::vector<RoomOverlay> roomOverlays;
    int wallHeight = 0, doorHeight = 0, fenceHeight = 0;  // how the map draws the walls
};

// Reads one record per line, chosen by its first word. Text from a '#' on is cut off, blank lines
// are dropped and unknown keys are passed over silently. A missing file leaves the lists empty and
// the heights 0, which the tests using them check for first.
HouseIds LoadIds() {
    HouseIds ids;
    std::ifstream in(Source("tools/gen-house/house-ids.txt"));
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream f(line);
        std::string key, v;
        if (!(f >> key)) continue;
        if (key == "map-zones" || key == "work-zones") {
            std::vector<int>& list = key == "map-zones" ? ids.mapZones : ids.workZones;
            while (f >> v) list.push_back(std::atoi(v.c_str()));
        } else if (key == "map-hotspots") {
            while (f >> v) ids.hotspotPush[std::atoi(v.c_str())] = std::atoi(v.substr(v.find(':') + 1).c_str());
        } else if (key == "renovation") {
            Renovation r{};
            f >> r.item >> r.closed >> r.open >> r.hotspot >> r.zone;
            ids.renovations.push_back(r);
        } else if (key == "route-1") {
            while (f >> v)
                ids.route1.push_back(qevPoint{std::atoi(v.c_str()), std::atoi(v.substr(v.find(',') + 1).c_str())});
        } else if (key == "wall-picture") {
            f >> ids.wallHeight >> ids.doorHeight >> ids.fenceHeight;
        } else if (key == "room-overlay") {
            RoomOverlay o;
            std::string at;
            f >> o.file >> at >> o.terrain;
            o.x = std::atoi(at.c_str());
            o.y = std::atoi(at.substr(at.find(',') + 1).c_str());
            ids.roomOverlays.push_back(o);
        }
    }
    return ids;
}

// A wall, door or niche of house.txt: a "pq" diamond (p = y + x/2, q = y - x/2) or an
// "xy" rectangle, ends excluded.
struct LayoutShape {
    std::string cmd, kind;
    double a0 = 0, a1 = 0, b0 = 0, b1 = 0;  // p0 p1 q0 q1, or x0 x1 y0 y1
};

// Keeps only the wall, door and free lines. The words between a shape's name and its "pq" or "xy"
// are skipped, and a line that ends without either of these is dropped.
std::vector<LayoutShape> LoadWallShapes() {
    std::vector<LayoutShape> out;
    std::ifstream in(Source("tools/gen-house/house.txt"));
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream f(line);
        LayoutShape s;
        std::string name, tok;
        if (!(f >> s.cmd) || (s.cmd != "wall" && s.cmd != "door" && s.cmd != "free")) continue;
        f >> name;
        while (f >> tok && tok != "pq" && tok != "xy") {
        }
        s.kind = tok;
        if (s.kind == "pq") {
            f >> s.a0 >> s.a1 >> s.b0 >> s.b1;
        } else if (s.kind == "xy") {
            // The rectangle is written corner by corner, x0 y0 x1 y1, whereas the diamond above is
            // written range by range. The crossed order here puts both into the same fields, so
            // swapping it would mix up x and y.
            f >> s.a0 >> s.b0 >> s.a1 >> s.b1;
        } else {
            continue;
        }
        out.push_back(s);
    }
    return out;
}

// Whether the point lies under the shape drawn as an upright box h pixels high: the
// shape moved up by anything from 0 to h.
bool UnderPicture(const LayoutShape& s, double x, double y, double h) {
    if (s.kind == "xy") return x >= s.a0 && x < s.a1 && y >= s.b0 - h && y < s.b1;
    const double p = y + x / 2, q = y - x / 2;
    return std::max({0.0, s.a0 - p, s.b0 - q}) < std::min({h, s.a1 - p, s.b1 - q});
}

// The terrains that class Y accepts. The ids do not form one range, so another outdoor terrain has
// to be added here by hand.
bool IsOutdoor(int t) { return t == 2 || t == 3 || t == 4 || t == 6 || t == 16 || t == 17; }

// What a cell must offer for the point classes of fixed-points.txt.
bool CellFits(const CCellInfo& c, const std::string& cls) {
    if (c.Blocked) return false;
    if (cls == "W") return c.Terrain != eTerrain_Water;
    if (cls == "Y") return IsOutdoor(c.Terrain);
    if (cls == "G") return c.Terrain == eTerrain_OpenGround;
    if (cls == "L") return c.Terrain == eTerrain_OpenGround && c.Zone == 0 && c.Hotspot == 0;
    if (cls == "O") return c.Terrain == eTerrain_OpenGround && c.Zone == 0;
    if (cls == "F") return c.Terrain == eTerrain_IndoorFloor;
    if (cls == "I") return c.Terrain >= eTerrain_IndoorFloor && c.Terrain <= 15;
    if (cls.size() > 1 && cls[0] == 'T') return c.Terrain == std::atoi(cls.c_str() + 1);
    ADD_FAILURE() << "unknown point class " << cls;
    return false;
}

// Breadth-first search over free cells, four neighbours, the outer ring counted as
// blocked, as the path planner floods its distance field. It stands in for the planner
// until the planner lands; then the audit asks the planner itself.
std::vector<uint8_t> Reachable(const CCollisionMap& map, int fromZone) {
    std::vector<uint8_t> seen(size_t(kGrid) * kGrid, 0);
    std::deque<int> todo;
    for (int r = 0; r < kGrid; ++r)
        for (int c = 0; c < kGrid; ++c) {
            CCellInfo ci = map.GetCellInfo(r, c);
            if (ci.Zone == fromZone && !ci.Blocked) {
                seen[size_t(r) * kGrid + c] = 1;
                todo.push_back(r * kGrid + c);
            }
        }
    while (!todo.empty()) {
        int i = todo.front();
        todo.pop_front();
        int r = i / kGrid, c = i % kGrid;
        const int dr[4] = {0, 0, -1, 1}, dc[4] = {-1, 1, 0, 0};
        for (int k = 0; k < 4; ++k) {
            int rr = r + dr[k], cc = c + dc[k];
            // Leaving out the outer ring also keeps the index below inside the grid, since a
            // neighbour can lie at most one step beyond a cell.
            if (rr <= 0 || cc <= 0 || rr >= kGrid - 1 || cc >= kGrid - 1) continue;
            size_t j = size_t(rr) * kGrid + cc;
            if (!seen[j] && !map.GetCellInfo(rr, cc).Blocked) {
                // Marked when queued, not when taken out, so that a cell with several visited
                // neighbours enters the queue only once.
                seen[j] = 1;
                todo.push_back(int(j));
            }
        }
    }
    return seen;
}

// Both floods start here, in the house as shipped and in the house with every room bought.
constexpr int kFrontDoorZone = 122;

class HouseContent : public ::testing::Test {
protected:
    // Runs once for the whole suite, so the grid is read and flooded a single time. The state is
    // created before the map and deleted after it. A failed load is only remembered here; SetUp
    // turns it into a failure of each test.
    static void SetUpTestSuite() {
        s_state = new HouseAssetsState();
        s_map = new CCollisionMap();
        s_loaded = s_map->Load();
        s_reach = Reachable(*s_map, kFrontDoorZone);
        s_ids = LoadIds();
    }
    static void TearDownTestSuite() {
        delete s_map;
        delete s_state;
        s_map = nullptr;
        s_state = nullptr;
    }
    void SetUp() override {
        // Each test logs into its own scratch directory. TearDown destroys the log while m_scratch
        // still exists, because the fixture's members go only after TearDown has run.
        qevLog::Get()->SetFileName((m_scratch.path + "/log.txt").c_str());
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // grid that did not load.
        ASSERT_TRUE(s_loaded) << "assets/assets/cmap.dat did not load";
    }
    void TearDown() override { qevLog::Destroy(); }

    // Tells whether the cell was flooded in the house as shipped. There is no range check, so row
    // and column must lie inside the grid.
    static bool Reached(int r, int c) { return s_reach[size_t(r) * kGrid + c] != 0; }
    // Gives the cells in row order, blocked ones included, each packed as row * kGrid + column.
    // Callers unpack with / and % and can use the number directly as an index into a flood result.
    static std::vector<int> CellsOfTerrain(const CCollisionMap& map, int terrain) {
        std::vector<int> out;
        for (int r = 0; r < kGrid; ++r)
            for (int c = 0; c < kGrid; ++c)
                if (map.GetCellInfo(r, c).Terrain == terrain) out.push_back(r * kGrid + c);
        return out;
    }

    ScratchDir m_scratch;
    static HouseAssetsState* s_state;
    static CCollisionMap* s_map;
    static bool s_loaded;
    static std::vector<uint8_t> s_reach;
    static HouseIds s_ids;
};

HouseAssetsState* HouseContent::s_state = nullptr;
CCollisionMap* HouseContent::s_map = nullptr;
bool HouseContent::s_loaded = false;
std::vector<uint8_t> HouseContent::s_reach;
HouseIds HouseContent::s_ids;

}  // namespace

TEST_F(HouseContent, DataFilesHaveTheirLayouts) {
    EXPECT_EQ(ReadBytes(Source("assets/assets/cmap.dat")).size(), 262144u);
    EXPECT_EQ(ReadBytes(Source("assets/assets/wpts.dat")).size(), size_t(CWaypoints::kFileSize));
    // 26 records of 80 bytes, the layout the lights test below walks through.
    EXPECT_EQ(ReadBytes(Source("assets/assets/lsmap.dat")).size(), 2080u);
}

TEST_F(HouseContent, EveryFixedPointLiesOnTheGroundItsScriptMeans) {
    std::vector<FixedPoint> points = LoadFixedPoints();
    // Without this an unread table would give an empty loop and a passing test.
    ASSERT_GT(points.size(), 400u) << "fixed-points.txt not read";
    for (const FixedPoint& p : points) {
        const std::string where = p.group + " (" + p.text + "), fixed-points.txt line " + std::to_string(p.line) +
                                  ", x " + std::to_string(p.x0) + ".." + std::to_string(p.x1) + ", y " +
                                  std::to_string(p.y0) + ".." + std::to_string(p.y1);
        // Stops the whole test, because the loops below would otherwise ask for cells outside the
        // grid.
        ASSERT_TRUE(p.x0 >= 0 && p.y0 >= 0 && p.x1 < CCollisionMap::kWorldSize && p.y1 < CCollisionMap::kWorldSize)
            << where << ": outside the world";
        int cells = 0, fit = 0, unreached = 0;
        // Every cell the range touches is judged, even if only one of its pixels is inside. With 8
        // pixel cells, x 12..17 would take in columns 1 and 2.
        for (int r = p.y0 / kCell; r <= p.y1 / kCell; ++r)
            for (int c = p.x0 / kCell; c <= p.x1 / kCell; ++c) {
                ++cells;
                if (!CellFits(s_map->GetCellInfo(r, c), p.cls)) continue;
                ++fit;
                // Only fitting cells are counted here, but all of them must be reachable whatever
                // the mode. Under "any", one reachable cell does not make up for a fitting cell
                // that is cut off.
                if (!Reached(r, c)) ++unreached;
            }
        // "all" wants every touched cell to fit and "any" wants at least one. Any other mode word
        // wants three quarters, compared without division: 6 fitting cells of 8 pass as 24 >= 24,
        // and 5 fail as 20 < 24.
        if (p.mode == "all")
            EXPECT_EQ(fit, cells) << where << ": " << cells - fit << " of " << cells << " cells are not class "
                                  << p.cls;
        else if (p.mode == "any")
            EXPECT_GT(fit, 0) << where << ": no cell of class " << p.cls;
        else
            EXPECT_GE(fit * 4, cells * 3)
                << where << ": only " << fit << " of " << cells << " cells are class " << p.cls;
        EXPECT_EQ(unreached, 0) << where << ": " << unreached << " cells cannot be reached from the front door";
    }
}

TEST_F(HouseContent, TheLawnSpotsAndTheDefaultPushOutPointAreClear) {
    for (qevPoint p : {qevPoint{326, 255}, qevPoint{556, 260}}) {
        EXPECT_FALSE(s_map->IsBlocked(p.x, p.y)) << p.x << "," << p.y;
        EXPECT_EQ(s_map->GetHotspot(p.x, p.y), 0) << "the lawn play refuses a hotspot at " << p.x << "," << p.y;
    }
    // A push that starts at the default point itself must give back the same point.
    qevPoint d =
        s_map->PushOutOfBlocked(CCollisionMap::kDefaultPushX, CCollisionMap::kDefaultPushY, ePush_TowardDefault, true);
    EXPECT_EQ(d.x, CCollisionMap::kDefaultPushX);
    EXPECT_EQ(d.y, CCollisionMap::kDefaultPushY);
}

TEST_F(HouseContent, EveryMapZoneExistsAndIsReachedFromTheFrontDoor) {
    ASSERT_FALSE(s_ids.mapZones.empty()) << "house-ids.txt not read";
    ASSERT_TRUE(s_map->ZoneExists(kFrontDoorZone)) << "no front door zone";
    for (int z : s_ids.mapZones) {
        EXPECT_TRUE(s_map->ZoneExists(z)) << "zone " << z << " has no free cell";
        bool reached = false, edge = false;
        for (int r = 0; r < kGrid; ++r)
            for (int c = 0; c < kGrid; ++c) {
                CCellInfo ci = s_map->GetCellInfo(r, c);
                if (ci.Zone != z) continue;
                if (r == 0 || c == 0) edge = true;
                if (!ci.Blocked && Reached(r, c)) reached = true;
            }
        EXPECT_TRUE(reached) << "zone " << z << " cannot be reached from the front door";
        EXPECT_FALSE(edge) << "zone " << z << " lies in row 0 or column 0, where the zone search never looks";
        // The search status is read straight after the search it belongs to. This checks the
        // game's own way of finding the zone, besides the plain scan above.
        qevPoint p = s_map->RandomCellOfZone(z);
        EXPECT_EQ(s_map->GetSearchStatus(), eZoneSearch_Found) << "zone " << z;
        EXPECT_FALSE(s_map->IsBlocked(p.x, p.y)) << "zone " << z << " search gave a blocked cell";
    }
}

TEST_F(HouseContent, EveryMapHotspotExistsAndPushesADroppedVillagerOntoFloor) {
    std::map<int, int> cells;
    for (int r = 0; r < kGrid; ++r)
        for (int c = 0; c < kGrid; ++c) {
            CCellInfo ci = s_map->GetCellInfo(r, c);
            if (!ci.Hotspot) continue;
            // Counted before the blocked test, so a hotspot lying wholly on free cells still
            // counts as present. The push is tried only from blocked cells, where a dropped
            // villager would have to be moved.
            ++cells[ci.Hotspot];
            if (!ci.Blocked) continue;
            auto dir = s_ids.hotspotPush.find(ci.Hotspot);
            if (dir == s_ids.hotspotPush.end()) {
                ADD_FAILURE() << "hotspot " << ci.Hotspot << " on a blocked cell is no map hotspot";
                continue;
            }
            int x = c * kCell + 4, y = r * kCell + 4;
            qevPoint to = s_map->PushOutOfBlocked(x, y, dir->second, true);
            CGridCell cell = PixelToCell(to.x, to.y);
            EXPECT_TRUE(Reached(cell.Row, cell.Column))
                << "hotspot " << ci.Hotspot << " at (" << x << ", " << y << ") pushes onto (" << to.x << ", " << to.y
                << ") that cannot be reached";
            // Direction -1 is exempt from the distance limit. For the others the steps along x and
            // y are added, so a push of 60 across and 40 down makes 100 and fails the limit of 96.
            if (dir->second != -1) {
                EXPECT_LE(std::abs(to.x - x) + std::abs(to.y - y), 96)
                    << "hotspot " << ci.Hotspot << " at (" << x << ", " << y << ") pushes far, to (" << to.x << ", "
                    << to.y << ")";
            }
        }
    // Indexing the map with a hotspot that was not met creates a count of 0, which then fails the
    // check.
    for (const auto& h : s_ids.hotspotPush) EXPECT_GT(cells[h.first], 0) << "hotspot " << h.first << " missing";
}

TEST_F(HouseContent, RouteOneCellsLeadAlongItsFourPoints) {
    ASSERT_EQ(s_ids.route1.size(), 4u);
    int routeCells = 0;
    for (int r = 0; r < kGrid; ++r)
        for (int c = 0; c < kGrid; ++c) {
            // The cell's Rule field holds the route id, with 0 for no route.
            int id = s_map->GetCellInfo(r, c).Rule;
            EXPECT_LE(id, 1) << "route " << id << " has no script, cell (" << c * kCell << ", " << r * kCell << ")";
            if (id == 1) ++routeCells;
        }
    EXPECT_GT(routeCells, 0) << "no route 1 cell";
    // Besides being free and reachable, each point needs the 7 by 7 block of cells around it to
    // hold no route cell.
    for (qevPoint p : s_ids.route1) {
        CGridCell cell = PixelToCell(p.x, p.y);
        EXPECT_FALSE(s_map->IsBlocked(p.x, p.y)) << "route point " << p.x << "," << p.y;
        EXPECT_TRUE(Reached(cell.Row, cell.Column)) << "route point " << p.x << "," << p.y;
        // A route cell by one of its own points would send the villager round again.
        for (int dr = -3; dr <= 3; ++dr)
            for (int dc = -3; dc <= 3; ++dc)
                EXPECT_EQ(s_map->GetCellInfo(cell.Row + dr, cell.Column + dc).Rule, 0)
                    << "route cell next to route point " << p.x << "," << p.y;
    }
}

TEST_F(HouseContent, EveryRenovationOpensItsClosedRoomIntoReachableFloor) {
    ASSERT_EQ(s_ids.renovations.size(), 10u);
    // All purchases are made on this copy, one after another, so the end state is the house with
    // every room bought. The shared map stays as shipped for the checks in the first loop and for
    // the other tests.
    auto opened = std::make_unique<CCollisionMap>(*s_map);
    std::map<int, std::vector<int>> closedCells;
    for (const Renovation& rv : s_ids.renovations) {
        // Taken from the unchanged map, because the closed terrain is what the purchase replaces.
        // The list is kept in closedCells so that the second loop can look at the same cells
        // again.
        std::vector<int> cells = CellsOfTerrain(*s_map, rv.closed);
        ASSERT_FALSE(cells.empty()) << "renovation " << rv.item << ": no cell of terrain " << rv.closed;
        bool hotspot = false, zone = false;
        for (int i : cells) {
            CCellInfo ci = s_map->GetCellInfo(i / kGrid, i % kGrid);
            EXPECT_FALSE(ci.Blocked) << "renovation " << rv.item << ": blocked closed cell (" << i % kGrid * kCell
                                     << ", " << i / kGrid * kCell << ")";
            EXPECT_TRUE(Reached(i / kGrid, i % kGrid))
                << "renovation " << rv.item << ": closed cell (" << i % kGrid * kCell << ", " << i / kGrid * kCell
                << ") cannot be reached";
            hotspot = hotspot || ci.Hotspot == rv.hotspot;
            zone = zone || ci.Zone == rv.zone;
        }
        EXPECT_TRUE(hotspot) << "renovation " << rv.item << ": room hotspot " << rv.hotspot << " not on its terrain";
        EXPECT_TRUE(zone) << "renovation " << rv.item << ": the workers' zone " << rv.zone << " not on its terrain";
        closedCells[rv.item] = cells;
        // The room's hotspot only on the room's terrain, so that the purchase clears it all.
        for (int r = 0; r < kGrid; ++r)
            for (int c = 0; c < kGrid; ++c) {
                CCellInfo ci = s_map->GetCellInfo(r, c);
                EXPECT_FALSE(ci.Hotspot == rv.hotspot && ci.Terrain != rv.closed)
                    << "renovation " << rv.item << ": hotspot " << rv.hotspot << " outside the room at (" << c * kCell
                    << ", " << r * kCell << ")";
            }
        // Buying the room: the game's own conversion.
        opened->ConvertTerrain(rv.closed, rv.open, false, true, rv.hotspot, rv.zone);
    }
    // Flooded again only after the last purchase, so the result belongs to the finished house and
    // a room may be reached through another bought room.
    std::vector<uint8_t> reach = Reachable(*opened, kFrontDoorZone);
    for (const Renovation& rv : s_ids.renovations) {
        int wrong = 0, cut = 0;
        for (int i : closedCells[rv.item]) {
            CCellInfo ci = opened->GetCellInfo(i / kGrid, i % kGrid);
            // A converted cell must have the open terrain, be free, and carry neither the room's
            // hotspot nor the workers' zone any longer.
            if (ci.Terrain != rv.open || ci.Blocked || ci.Hotspot == rv.hotspot || ci.Zone == rv.zone) ++wrong;
            if (!reach[size_t(i)]) ++cut;
        }
        EXPECT_EQ(wrong, 0) << "renovation " << rv.item << ": " << wrong << " cells did not become free terrain "
                            << rv.open;
        EXPECT_EQ(cut, 0) << "renovation " << rv.item << ": " << cut << " opened cells cannot be reached";
    }
    for (int z : s_ids.mapZones) {
        // The workers' zones are left out because the purchases clear them from the rooms.
        if (std::find(s_ids.workZones.begin(), s_ids.workZones.end(), z) != s_ids.workZones.end()) continue;
        EXPECT_TRUE(opened->ZoneExists(z)) << "zone " << z << " lost once every room is bought";
    }
}

TEST_F(HouseContent, WaypointsAndLightsLieInTheWorld) {
    CWaypoints points;
    ASSERT_TRUE(points.Load());
    for (const qevPoint& p : points.Points) {
        EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x < CCollisionMap::kWorldSize && p.y < CCollisionMap::kWorldSize)
            << "waypoint " << p.x << "," << p.y;
        EXPECT_FALSE(s_map->IsBlocked(p.x, p.y)) << "waypoint " << p.x << "," << p.y;
    }
    // The light-source map is read here byte by byte: its reader comes with the daylight.
    std::vector<uint8_t> lights = ReadBytes(Source("assets/assets/lsmap.dat"));
    ASSERT_EQ(lights.size(), 2080u);
    int fixedLights = 0;
    // A record is four 32-bit numbers in bytes 0 to 15 and then 64 bytes that must be zero. The
    // size check above keeps the last record, which starts at byte 2000, inside the buffer.
    for (int k = 0; k < 26; ++k) {
        const uint8_t* rec = lights.data() + k * 80;
        int kind = I32(rec), x = I32(rec + 4), y = I32(rec + 8), villager = I32(rec + 12);
        for (int b = 16; b < 80; ++b) EXPECT_EQ(rec[b], 0) << "light " << k << ": reserved byte " << b;
        // Kind 0 marks an unused record, and its other three numbers must be 0 as well. A used
        // record needs -1 as its villager, not 0.
        if (kind == 0) {
            EXPECT_TRUE(x == 0 && y == 0 && villager == 0) << "empty light " << k;
            continue;
        }
        ++fixedLights;
        EXPECT_TRUE(kind >= 2 && kind <= 11)
            << "light " << k << ": a fixed light of kind " << kind << " is never shown";
        EXPECT_TRUE(x >= 0 && y >= 0 && x < CCollisionMap::kWorldSize && y < CCollisionMap::kWorldSize)
            << "light " << k;
        EXPECT_EQ(villager, -1) << "light " << k;
    }
    EXPECT_GT(fixedLights, 0);
}

TEST_F(HouseContent, MapTilesShowWaterAndGrassWhereTheGridHasThem) {
    CMapBackground background;
    background.LoadTiles();
    std::vector<SDL_Surface*> tiles;
    for (int k = 0; k < CMapBackground::kTileCount; ++k) {
        const CMapBackground::Tile& t = background.GetTile(k);
        char name[32];
        // Tiles are numbered down each column first. Tile 6 has 6 / 4 = 1 and 6 % 4 = 2, so it is
        // MapX1Y2.jpg and must sit one tile across and two tiles down.
        std::snprintf(name, sizeof name, "MapX%dY%d.jpg", k / 4, k % 4);
        EXPECT_TRUE(qevImage::Exists(name)) << name;
        ASSERT_NE(t.Image, nullptr) << name;
        EXPECT_EQ(t.Image->GetWidth(), CMapBackground::kTileSize) << name;
        EXPECT_EQ(t.Image->GetHeight(), CMapBackground::kTileSize) << name;
        EXPECT_EQ(t.X, k / 4 * CMapBackground::kTileSize);
        EXPECT_EQ(t.Y, k % 4 * CMapBackground::kTileSize);
        // A borrowed pointer: the surfaces are sampled only before background.Release() at the
        // end.
        tiles.push_back(t.Image->GetSurface());
    }
    // Finds the tile by the same column-first numbering. World pixel (600, 1100) is in tile 1 * 4
    // + 2 = 6, at (88, 76) within it. Rows are stepped by pitch, which may be larger than the
    // width times four, and SDL_GetRGB applies the surface's own channel order.
    auto pixel = [&](int x, int y, uint8_t& r, uint8_t& g, uint8_t& b) {
        SDL_Surface* s = tiles[size_t((x / 512) * 4 + y / 512)];
        SDL_GetRGB(*reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + (y % 512) * s->pitch +
                                                      (x % 512) * 4),
                   s->format, &r, &g, &b);
    };
    // The lambda reads four bytes per pixel, so this has to hold before its first call below.
    ASSERT_EQ(tiles[0]->format->BytesPerPixel, 4);
    int water = 0, blue = 0, grass = 0, green = 0;
    for (int r = 1; r < kGrid - 1; ++r)
        for (int c = 1; c < kGrid - 1; ++c) {
            CCellInfo ci = s_map->GetCellInfo(r, c);
            uint8_t R, G, B;
            pixel(c * kCell + 4, r * kCell + 4, R, G, B);
            if (ci.Terrain == eTerrain_Water) {
                ++water;
                // The sum is worked out as an int and does not wrap: with R at 240 the limit is
                // 270, which no blue value passes.
                if (B > R + 30) ++blue;
            } else if (ci.Terrain == eTerrain_OpenGround && !ci.Blocked && !ci.Zone && !ci.Hotspot) {
                ++grass;
                if (G > R && G > B) ++green;
            }
        }
    EXPECT_GT(water, 0) << "no pool";
    EXPECT_EQ(blue, water) << "water cells drawn in another colour";
    // Water must match in every cell, while open ground may miss in one cell of twenty: of 1000
    // grass cells, at least 950 must be mostly green.
    EXPECT_GE(green * 100, grass * 95) << "open ground drawn as something else";
    background.Release();
}

TEST_F(HouseContent, HouseOverlaysLoadWithTheirFramesAndCoverTheirRooms) {
    // The overlays fixed to points of the house: rooms, doors, curtains, the old
    // computers, the sock pile, puddles, kitchen and workshop props.
    const int ids[] = {265, 266, 277, 278, 282, 284, 292, 461, 528, 529, 530, 531, 532,
                       533, 534, 535, 536, 537, 538, 539, 540, 541, 544, 545, 574, 575};
    CImageTable* table = CImageTable::GetInstance();
    for (int id : ids) {
        const CImageRow* row = FindImageRow(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_TRUE(qevImage::Exists(row->file)) << row->file;
        qevImageGrid* grid = table->GetFrames(id);
        ASSERT_NE(grid, nullptr) << row->file;
        for (int f = 0; f < grid->GetFrameCount(); ++f) {
            // One opaque pixel is enough. Both loops stop as soon as it is found, so only an empty
            // frame is scanned to its end.
            bool ink = false;
            for (int y = 0; y < grid->GetFrameHeight() && !ink; ++y)
                for (int x = 0; x < grid->GetFrameWidth() && !ink; ++x) ink = grid->IsOpaqueAtFrame(f, x, y);
            EXPECT_TRUE(ink) << row->file << " frame " << f << " is empty";
        }
    }
    CImageTable::DestroyInstance();
    ASSERT_EQ(s_ids.roomOverlays.size(), 10u);
    for (const RoomOverlay& o : s_ids.roomOverlays) {
        qevImage picture(o.file.c_str());
        ASSERT_TRUE(qevImage::Exists(o.file.c_str())) << o.file;
        int missed = 0;
        for (int i : CellsOfTerrain(*s_map, o.terrain)) {
            // Moves a point inside the cell from world pixels into the picture's own pixels. A
            // cell point at x 340 under an overlay placed at x 300 is looked up at 40. The bounds
            // are tested before the pixel is read, and a cell beyond the picture counts as
            // uncovered just like a transparent one.
            int x = i % kGrid * kCell + 4 - o.x, y = i / kGrid * kCell + 4 - o.y;
            if (x < 0 || y < 0 || x >= picture.GetWidth() || y >= picture.GetHeight() || !picture.IsOpaqueAt(x, y))
                ++missed;
        }
        EXPECT_EQ(missed, 0) << o.file << " leaves " << missed << " cells of its room (terrain " << o.terrain
                             << ") uncovered";
    }
}

TEST_F(HouseContent, NoFreeCellLiesUnderAWallsPicture) {
    // The map draws a house wall standing back inside its footprint by its height, so its
    // top ends on the footprint's edge; the fence on its own cells with its posts above
    // them; a door cuts the pictures open a little higher than the walls. A villager
    // pushed out of a wall onto a free cell must not stand on the painted wall.
    ASSERT_GT(s_ids.wallHeight, 0) << "house-ids.txt has no wall-picture line";
    const std::vector<LayoutShape> shapes = LoadWallShapes();
    int walls = 0, drawn = 0;
    for (const LayoutShape& w : shapes) {
        if (w.cmd != "wall") continue;
        ++walls;
        LayoutShape base = w;
        double h = s_ids.fenceHeight;
        if (w.kind == "pq") {
            // Only the lower p and q edges move in, and the sweep up by h then brings the picture
            // back to them. With a0 at 100 and a height of 20 the base starts at 120: p = 101 is
            // still covered by a rise of 19, while p = 100 would need the full 20 and stays
            // outside. Rectangles keep their footprint and use the fence height.
            base.a0 += s_ids.wallHeight;
            base.b0 += s_ids.wallHeight;
            h = s_ids.wallHeight;
        }
        for (int r = 0; r < kGrid; ++r)
            for (int c = 0; c < kGrid; ++c) {
                const double x = c * kCell + 4, y = r * kCell + 4;
                if (!UnderPicture(base, x, y, h)) continue;
                bool open = false;
                for (const LayoutShape& d : shapes) {
                    // An opening in any door counts, not just one belonging to this wall. The
                    // door's footprint is not moved in, and it is swept by its own height.
                    if (d.cmd == "door") open = open || UnderPicture(d, x, y, s_ids.doorHeight);
                    if (d.cmd == "free") open = open || UnderPicture(d, x, y, 0);  // a shelf niche
                }
                if (open) continue;
                ++drawn;
                EXPECT_TRUE(s_map->GetCellInfo(r, c).Blocked)
                    << "free cell (" << c * kCell << ", " << r * kCell << ") under the picture of a wall";
            }
    }
    EXPECT_GT(walls, 50) << "house.txt walls not read";
    // Guards against a test that passes because almost nothing was looked at. A cell under the
    // pictures of two walls is counted twice.
    EXPECT_GT(drawn, walls);
}
