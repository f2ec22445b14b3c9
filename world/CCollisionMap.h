#pragma once
// The collision and zone grid. Only the terrain conversion that bought renovations
// need is declared so far; the grid itself comes with its own work.
class CCollisionMap {
public:
    // Turns every cell of the closed terrain into the open terrain, unblocked, and
    // clears the given hotspot and zone ids in those cells.
    static void ConvertTerrain(int closedTerrain, int openTerrain, int hotspotId, int zoneId);
};
