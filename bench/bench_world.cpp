// The house world's per-frame and per-script work: a zone search over a full map, a
// footprint stamp and lift, and the draw list's fill and sort of 1,024 entries in
// nearly sorted order. Each prints its time per call beside its target.
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "BenchTiming.h"
#include "platform/Random.h"
#include "world/CCollisionMap.h"
#include "world/CDrawList.h"

namespace {

using bench::PerCall;
using bench::Report;

// A house-like map: yard, floors, walls and a scatter of zones.
void BuildMap(CCollisionMap& map) {
    platform::RandSeed(7);
    for (int r = 0; r < 256; ++r)
        for (int c = 0; c < 256; ++c) {
            const bool wall = (r % 32 == 0) || (c % 40 == 0);
            const int terrain = (r > 120 && c > 60 && c < 200) ? 7 : 2;
            const int zone = (platform::RandNext() % 50 == 0) ? 20 + platform::RandNext() % 60 : 0;
            map.EncodeCell(r, c, wall, terrain, zone, 0, 0);
        }
}

}  // namespace

int main() {
    std::printf("%-48s %13s   %s\n", "house world", "per call", "");
    auto map = std::make_unique<CCollisionMap>();
    BuildMap(*map);

    // Each search right after a write to a cell of its zone, which lists the zone's cells
    // afresh; later searches until the next such write reuse them. The zone's only cells
    // are in the top row: the last met in search order.
    for (int c = 10; c < 20; ++c) map->EncodeCell(1, c, false, 7, 200, 0, 0);
    auto touch = [&](int row, int column, int zone) {
        map->EncodeCell(row, column, true, 7, zone, 0, 0);
        map->EncodeCell(row, column, false, 7, zone, 0, 0);
    };
    Report("zone search after a write, zone in the top row", PerCall([&] {
               touch(1, 10, 200);
               map->RandomCellOfZone(200);
           }),
           "0.2 ms", 0.2e-3);
    Report("zone search after a write, zone absent", PerCall([&] {
               touch(1, 10, 200);
               map->RandomCellOfZone(250);
           }),
           "0.2 ms", 0.2e-3);
    for (int r = 100; r < 140; ++r)
        for (int c = 1; c < 256; ++c) map->EncodeCell(r, c, false, 7, 201, 0, 0);
    Report("zone search after a write, 1,024 free cells", PerCall([&] {
               touch(139, 1, 201);
               map->RandomCellOfZone(201);
           }),
           "0.2 ms", 0.2e-3);
    Report("zone search, grid unchanged since the last", PerCall([&] { map->RandomCellOfZone(201); }), "none", 0);

    CFootprint couch;
    couch.OriginX = 40;
    couch.OriginY = 60;
    couch.Resize(12, 10);
    for (uint32_t& w : couch.Cells) w = CCollisionMap::EncodeWord(true, 0, 90, 31, 0);
    Report("footprint stamp and lift, 12 x 10 cells", PerCall([&] {
               auto kept = map->StampFootprintSaving(&couch, 800, 900, true);
               map->StampFootprint(&couch, 800, 900, kept.get());
           }),
           "none", 0);
    CFootprint rug = couch;
    for (uint32_t& w : rug.Cells) w = CCollisionMap::EncodeWord(false, 7, 0, 0, ePlacement_SameTerrain);
    bool fits = false;
    const double placing = PerCall([&] { fits = CanPlaceFootprint(840, 960, &rug, *map); });
    Report(fits ? "footprint placement test, 12 x 10 cells, fits" : "footprint placement test (refused)", placing,
           "none", 0);

    // Keys of a frame: sorted by layer and y, then a few things moved a little.
    std::vector<int> ys(1024), layers(1024);
    for (int i = 0; i < 1024; ++i) {
        layers[i] = 3 + i / 256 * 2;
        ys[i] = (i % 256) * 8;
    }
    platform::RandSeed(11);
    for (int k = 0; k < 60; ++k) {
        const int i = platform::RandNext() % 1016;
        std::swap(ys[i], ys[i + 1 + platform::RandNext() % 7]);
    }
    CDrawList list;
    auto fill = [&] {
        list.Begin(0, 0, 1.0f);
        for (int i = 0; i < 1024; ++i) list.Add(eDrawList_Villager, i, layers[i], ys[i]);
    };
    const double fillOnly = PerCall(fill);
    const double fillSort = PerCall([&] {
        fill();
        list.Sort();
    });
    Report("draw list fill of 1,024 entries", fillOnly, "none", 0);
    Report("draw list fill and sort, nearly sorted", fillSort, "none", 0);
    Report("draw list sort of a nearly sorted full list", fillSort - fillOnly, "20 us", 20e-6);
    return 0;
}
