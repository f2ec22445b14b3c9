#pragma once
// Set-up for the rest, pool, symptom and hygiene script tests: the shared plan comparison
// and the furniture these scripts look for.
#include "../ScriptPlanFixture.h"

class RestHygieneTest : public ScriptPlanTest {
protected:
    // Store items of the furniture the scripts look for, and where each fits on free
    // floor of the generated house.
    static constexpr int kCouch = 445;         // seats: zone 90
    static constexpr int kDryer = 459;         // the socks: zone 72
    static constexpr int kIroningSet = 461;    // zone 87
    static constexpr int kFullSizePool = 485;  // zone 7

    int PlaceCouch(int direction = 0) { return PlaceFurniture(kCouch, "CouchBrownStd.png.fmap", 768, 1344, direction); }
    int PlaceIroningSet() { return PlaceFurniture(kIroningSet, "IroningBoardStd.png.fmap", 696, 1448); }
    int PlaceDryer() { return PlaceFurniture(kDryer, "DryerStd.png.fmap", 1000, 1544); }
    int PlacePool(int x = 1496, int y = 1800) { return PlaceFurniture(kFullSizePool, "PoolLargeStd.png.fmap", x, y); }
};
