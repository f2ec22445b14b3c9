#pragma once
// Grid path planning over the 256 x 256 collision grid: a breadth-first distance field
// from the destination, then a walk downhill from the start, diagonals first. One path
// per villager and per pet; one distance map shared by all.
#include <cstdint>
#include "engine/qevTypes.h"

struct CPathDistanceMap {
    static constexpr int kCells = 65536;
    static constexpr uint16_t kBlocked = 32766;
    static constexpr uint16_t kUnvisited = 32767;

    int32_t OriginX = -1;  // destination of the last field; -1 after a refused build
    int32_t OriginY = 0;
    uint16_t Cells[kCells];  // 1 = destination, n = distance + 1
};

extern CPathDistanceMap g_PathDistanceMap;

class CPath {
public:
    static constexpr int kMaxPoints = 500;

    qevPoint Points[kMaxPoints];  // cell centres in world px
    int32_t Count = 0;
    int32_t Cursor = 1;
    uint8_t AllowWater = 0;  // as the last successful plan said

    CPath();
    // True when the path holds at least one point; a failure keeps the old path.
    bool Plan(int fromX, int fromY, int toX, int toY, bool allowWater);
    // The next point, or (-1, -1) at the end or at a cell that has become unusable.
    qevPoint NextPoint();
    bool IsDone() const;
    void Truncate(int n);

    bool BuildDistanceField(CPathDistanceMap& map, int originX, int originY, int targetX, int targetY, bool allowWater);
    qevPoint NextPointDownhill(CPathDistanceMap& map, int x, int y, bool retried);
    bool PlanImpl(CPathDistanceMap& map, int fromX, int fromY, int toX, int toY, bool allowWater);
};

bool IsPathOrigin(const CPathDistanceMap& map, int x, int y);
bool IsPathCellBlocked(int cellX, int cellY, bool allowWater);
