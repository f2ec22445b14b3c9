#include "villagers/CPath.h"

#include <cstring>

#include "world/CCollisionMap.h"

CPathDistanceMap g_PathDistanceMap;

namespace {

constexpr int kGrid = CCollisionMap::kGridSize;
constexpr int kCell = CCollisionMap::kCellPixels;
constexpr uint16_t kBlocked = CPathDistanceMap::kBlocked;
constexpr uint16_t kUnvisited = CPathDistanceMap::kUnvisited;

// The blocked bit and the terrain bits of a cell word, and the terrain value of water,
// taken from the grid's own encoder so the planner does not repeat its layout.
struct CellMasks {
    uint32_t Blocked, Terrain, Water;
};

const CellMasks& Masks() {
    static const CellMasks masks{CCollisionMap::EncodeWord(true, 0, 0, 0, 0),
                                 CCollisionMap::EncodeWord(false, 31, 0, 0, 0),
                                 CCollisionMap::EncodeWord(false, eTerrain_Water, 0, 0, 0)};
    return masks;
}

inline bool WordBlocksPath(const CellMasks& m, uint32_t word, bool allowWater) {
    if (word & m.Blocked) return true;
    return !allowWater && (word & m.Terrain) == m.Water;
}

inline bool InGrid(int column, int row) { return column >= 0 && column < kGrid && row >= 0 && row < kGrid; }

// The two frontiers of the flood. Every cell enters a frontier at most once (see the
// value cap in BuildDistanceField), so a frontier never holds more than the grid.
uint16_t g_frontierA[CPathDistanceMap::kCells];
uint16_t g_frontierB[CPathDistanceMap::kCells];

// Diagonals first, then down, up, left, right; the order decides ties.
struct Step {
    int dx, dy;
};
constexpr Step kDownhillOrder[8] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}};

}  // namespace

bool IsPathCellBlocked(int cellX, int cellY, bool allowWater) {
    return WordBlocksPath(Masks(), g_CollisionMap.LookupCell(cellY, cellX), allowWater);
}

bool IsPathOrigin(const CPathDistanceMap& map, int x, int y) {
    const int cx = x / kCell, cy = y / kCell;
    if (!InGrid(cx, cy)) return false;
    return map.Cells[cy * kGrid + cx] == 1;
}

CPath::CPath() {
    for (qevPoint& p : Points) p = qevPoint{};
}

bool CPath::Plan(int fromX, int fromY, int toX, int toY, bool allowWater) {
    return PlanImpl(g_PathDistanceMap, fromX, fromY, toX, toY, allowWater);
}

qevPoint CPath::NextPoint() {
    if (Cursor < 0 || Cursor >= Count) return qevPoint{-1, -1};
    const qevPoint p = Points[Cursor++];
    if (g_CollisionMap.IsBlocked(p.x, p.y)) return qevPoint{-1, -1};
    if (!AllowWater && g_CollisionMap.GetTerrain(p.x, p.y) == eTerrain_Water) return qevPoint{-1, -1};
    return p;
}

bool CPath::IsDone() const { return Cursor == Count; }

void CPath::Truncate(int n) {
    if (Count > n) Count = n < 0 ? 0 : n;
}

bool CPath::BuildDistanceField(CPathDistanceMap& map, int originX, int originY, int targetX, int targetY,
                               bool allowWater) {
    const int ocx = originX / kCell, ocy = originY / kCell;
    if (!InGrid(ocx, ocy) || IsPathCellBlocked(ocx, ocy, allowWater)) {
        map.OriginX = -1;
        return false;
    }
    map.OriginX = originX;
    map.OriginY = originY;

    uint16_t* cells = map.Cells;
    const CellMasks& masks = Masks();
    const uint32_t* words = g_CollisionMap.Words();
    for (int i = 0; i < CPathDistanceMap::kCells; ++i)
        cells[i] = WordBlocksPath(masks, words[i], allowWater) ? kBlocked : kUnvisited;
    for (int i = 0; i < kGrid; ++i) {
        cells[i] = kBlocked;                        // row 0
        cells[(kGrid - 1) * kGrid + i] = kBlocked;  // row 255
        cells[i * kGrid] = kBlocked;                // column 0
        cells[i * kGrid + kGrid - 1] = kBlocked;    // column 255
    }

    const int origin = ocy * kGrid + ocx;
    const int target = (targetY / kCell) * kGrid + targetX / kCell;
    cells[origin] = 1;
    uint16_t* current = g_frontierA;
    uint16_t* next = g_frontierB;
    int currentCount = 1, nextCount = 0;
    current[0] = uint16_t(origin);
    uint16_t value = 2;
    static constexpr int kNeighbours[4] = {-1, 1, -kGrid, kGrid};

    while (currentCount > 0) {
        for (int i = 0; i < currentCount; ++i) {
            const int c = current[i];
            if (c == target) return true;
            for (int offset : kNeighbours) {
                const int n = c + offset;
                if (n < 1 || n >= CPathDistanceMap::kCells || cells[n] != kUnvisited) continue;
                cells[n] = value;
                next[nextCount++] = uint16_t(n);
            }
        }
        // A distance that would reach the markers cannot be stored; such a field is
        // left as far as it got (no house comes near it).
        if (++value >= kBlocked) return true;
        uint16_t* swap = current;
        current = next;
        next = swap;
        currentCount = nextCount;
        nextCount = 0;
    }
    return true;
}

qevPoint CPath::NextPointDownhill(CPathDistanceMap& map, int x, int y, bool retried) {
    const int cx = x / kCell, cy = y / kCell;
    if (!InGrid(cx, cy)) return qevPoint{-1, -1};
    const uint16_t d = map.Cells[cy * kGrid + cx];

    int chosenX = -1, chosenY = -1;
    for (const Step& s : kDownhillOrder) {
        // Neighbours beyond the grid's edges (only cells of the outer ring have them)
        // are skipped.
        const int nx = cx + s.dx, ny = cy + s.dy;
        if (!InGrid(nx, ny)) continue;
        if (map.Cells[ny * kGrid + nx] < d) {
            chosenX = nx;
            chosenY = ny;
            break;
        }
    }
    if (chosenX < 0) return qevPoint{-1, -1};

    if (!IsPathCellBlocked(chosenX, chosenY, AllowWater != 0))
        return qevPoint{chosenX * kCell + kCell / 2, chosenY * kCell + kCell / 2};

    // The grid changed since the field was built: build it once more from the same
    // destination to here.
    if (!retried && BuildDistanceField(map, map.OriginX, map.OriginY, x, y, AllowWater != 0))
        return NextPointDownhill(map, x, y, true);
    return qevPoint{-1, -1};
}

bool CPath::PlanImpl(CPathDistanceMap& map, int fromX, int fromY, int toX, int toY, bool allowWater) {
    if (!BuildDistanceField(map, toX, toY, fromX, fromY, allowWater)) return false;
    Cursor = 0;
    Count = 0;
    AllowWater = allowWater ? 1 : 0;

    qevPoint current{fromX, fromY};
    while (Count < kMaxPoints) {
        const qevPoint p = NextPointDownhill(map, current.x, current.y, false);
        if (p.x == -1 && p.y == -1) return Count > 0;
        Points[Count++] = p;
        current = p;
        if (IsPathOrigin(map, p.x, p.y)) return true;
    }
    return true;
}
