#include "world/CCollisionMap.h"

#include <cstdio>
#include "core/hwPending.h"

// Waiting for the grid: no cells exist yet, so the conversion is only noted.
void CCollisionMap::ConvertTerrain(int closedTerrain, int openTerrain, int hotspotId, int zoneId) {
    char line[64];
    std::snprintf(line, sizeof line, "terrain %d %d %d %d", closedTerrain, openTerrain, hotspotId,
                  zoneId);
    hwPending::Log().emplace_back(line);
}
