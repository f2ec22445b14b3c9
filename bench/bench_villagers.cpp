// Villagers on the move: the grid path planner between opposite corners of the house and
// across one room, and a frame of 30 villagers walking their paths. On the house's own
// "cmap.dat" when the assets hold one, else on a built house with rooms and doors.
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "BenchTiming.h"
#include "platform/Random.h"
#include "villagers/CPath.h"
#include "villagers/CPlan.h"
#include "villagers/CVillager.h"
#include "world/CCollisionMap.h"

namespace {

using bench::PerCall;
using bench::Report;

// Column comes first here, while EncodeCell and GetCellInfo take the row first, so a Cell is
// filled as {c, r} and its members are swapped over when it is used to ask the map.
struct Cell {
    int Column, Row;
};

// The middle of an 8-pixel cell along either axis: cell 51 covers pixels 408 to 415 and gives 412.
int Px(int cell) { return cell * 8 + 4; }

// A house of four rooms with doors, in an open yard.
void BuildHouse(CCollisionMap& map) {
    // Writes all 256 x 256 cells, so nothing of a map loaded earlier remains.
    for (int r = 0; r < 256; ++r)
        for (int c = 0; c < 256; ++c) {
            const bool inside = r >= 60 && r <= 200 && c >= 50 && c <= 210;
            const bool outer = inside && (r == 60 || r == 200 || c == 50 || c == 210);
            const bool inner = inside && (c == 100 || c == 150 || r == 130);
            // The column test comes first, so where a dividing column crosses row 130 only the
            // column's door rows count and the crossing stays wall.
            const bool door = (c == 100 || c == 150) ? (r == 95 || r == 96 || r == 165 || r == 166)
                                                     : (r == 130 && (c == 75 || c == 76 || c == 125 || c == 180));
            const bool frontDoor = r == 200 && (c == 130 || c == 131);
            // The outer wall opens only at the front door; a dividing wall's door never cuts
            // through it, because the outer term doesn't look at door.
            const bool wall = (outer && !frontDoor) || (inner && !door);
            map.EncodeCell(r, c, wall, inside ? eTerrain_IndoorFloor : eTerrain_OpenGround, 0, 0, 0);
        }
}

bool Free(const CCollisionMap& map, int column, int row) { return !map.GetCellInfo(row, column).Blocked; }

// The house of a loaded map: the box of its floor cells; its corners are the free floor
// cells nearest to the box's corners, and a room's width is the longest free run of
// floor across the middle row.
bool FindHouse(const CCollisionMap& map, Cell& a, Cell& b, Cell& roomA, Cell& roomB) {
    // The box starts inside out, so the first floor cell sets all four sides; bottom still at -1
    // means no floor was found.
    int top = 256, left = 256, bottom = -1, right = -1;
    for (int r = 1; r < 255; ++r)
        for (int c = 1; c < 255; ++c) {
            const int t = map.GetCellInfo(r, c).Terrain;
            if (t != eTerrain_Floor && t != eTerrain_IndoorFloor) continue;
            top = r < top ? r : top;
            bottom = r > bottom ? r : bottom;
            left = c < left ? c : left;
            right = c > right ? c : right;
        }
    if (bottom < 0) return false;
    // Searches squares that grow by one cell a side. Smaller squares are scanned again, but they
    // held no free cell, so the first hit is at the least distance, counted as the larger of the
    // row and column offsets. Ties go to the upper row, then to the left.
    auto nearest = [&](int row, int column, Cell& out) {
        for (int d = 0; d < 256; ++d)
            for (int r = row - d; r <= row + d; ++r)
                for (int c = column - d; c <= column + d; ++c)
                    if (r > 0 && r < 255 && c > 0 && c < 255 && Free(map, c, r)) {
                        out = Cell{c, r};
                        return true;
                    }
        return false;
    };
    if (!nearest(top, left, a) || !nearest(bottom, right, b)) return false;
    const int row = (top + bottom) / 2;
    int bestStart = -1, bestLength = 0;
    for (int c = left; c <= right;) {
        int start = c;
        while (c <= right && Free(map, c, row)) ++c;
        // Only a longer run replaces the best, so the leftmost of equals wins. With columns 10 to
        // 14 free and 15 blocked, start is 10, c stops at 15 and the length is 5, giving ends 10
        // and 14.
        if (c - start > bestLength) {
            bestLength = c - start;
            bestStart = start;
        }
        // Steps over the blocked cell that ended the run; without it the loop would stay on that
        // cell for ever.
        ++c;
    }
    // Two cells at least, so that the room's two ends differ.
    if (bestLength < 2) return false;
    roomA = Cell{bestStart, row};
    roomB = Cell{bestStart + bestLength - 1, row};
    return true;
}

}  // namespace

int main() {
    std::printf("%-48s %13s   %s\n", "villagers on the move", "per call", "");
    // These fit the built house: the corners lie just inside its outer walls, and the room's ends
    // lie between the walls at columns 50 and 100.
    Cell cornerA{51, 61}, cornerB{209, 199}, roomA{52, 95}, roomB{98, 95};
    const char* source = "built house";
    std::FILE* f = std::fopen(HW_SOURCE_DIR "/assets/assets/cmap.dat", "rb");
    if (f) {
        std::vector<uint8_t> bytes(size_t(CCollisionMap::kCellCount) * 4);
        const size_t n = std::fread(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        // A short file passes on only the bytes read; whether the map is usable is judged by
        // FindHouse.
        g_CollisionMap.LoadFromBytes(bytes.data(), n);
        if (FindHouse(g_CollisionMap, cornerA, cornerB, roomA, roomB))
            source = "cmap.dat";
        else
            BuildHouse(g_CollisionMap);
    } else {
        BuildHouse(g_CollisionMap);
    }
    std::printf("(grid: %s; corners (%d,%d) and (%d,%d), room (%d,%d) to (%d,%d))\n", source, cornerA.Column,
                cornerA.Row, cornerB.Column, cornerB.Row, roomA.Column, roomA.Row, roomB.Column, roomB.Row);

    auto path = std::make_unique<CPath>();
    // Gathers the result of every timed plan, so a single failure among them is reported.
    bool ok = true;
    Report("path plan, opposite corners of the house", PerCall([&] {
               ok &= path->Plan(Px(cornerA.Column), Px(cornerA.Row), Px(cornerB.Column), Px(cornerB.Row), true);
           }),
           "0.4 ms", 0.4e-3);
    Report("path plan, across one room",
           PerCall([&] { ok &= path->Plan(Px(roomA.Column), Px(roomA.Row), Px(roomB.Column), Px(roomB.Row), true); }),
           "0.5 ms", 0.5e-3);
    if (!ok) std::printf("(a plan found no path)\n");
    // Planned again because the object still holds the path across the room from the last timing.
    path->Plan(Px(cornerA.Column), Px(cornerA.Row), Px(cornerB.Column), Px(cornerB.Row), true);
    std::printf("(the cross-house path has %d points)\n", path->Count);

    // Thirty villagers, each walking to the far corner and back again.
    constexpr int kWalkers = 30;
    // Held by pointer so that a villager's address, which Plan.Init is given, stays the same as
    // the vector grows.
    std::vector<std::unique_ptr<CVillager>> walkers;
    platform::RandSeed(3);
    for (int i = 0; i < kWalkers; ++i) {
        walkers.push_back(std::make_unique<CVillager>());
        CVillager& v = *walkers.back();
        v.Plan.Init(&v);
        v.SlotIndex = i;
        v.InUse = 1;
        v.Identity.Age = 500;
        v.Stats.Energy = 50;
        // Starts them in a block five wide and six deep: villager 7 stands two columns right of
        // the corner and one row down.
        v.SetFeetPosition(Px(cornerA.Column + i % 5), Px(cornerA.Row + i / 5));
    }
    std::vector<int> legs(kWalkers, 0);
    // Each villager does one thing a frame: takes a new walk, drops a finished step or advances
    // the current one. Plans and leg counts last from call to call, so the timing runs on through
    // whole trips.
    auto walkFrame = [&] {
        for (int i = 0; i < kWalkers; ++i) {
            CVillager& v = *walkers[size_t(i)];
            CPlan& plan = v.Plan;
            if (plan.IsEmpty()) {
                // Even legs head for cornerB and odd ones for cornerA; the count goes up as the
                // leg is chosen.
                const Cell& to = (legs[size_t(i)]++ & 1) ? cornerA : cornerB;
                plan.AddWalkTo(Px(to.Column - i % 5), Px(to.Row - i / 5), 200, 0);
                plan.StartStep(v);
            } else if (plan.IsStepExpired()) {
                plan.PopStep(v, true);
            } else {
                plan.AdvanceStep(v);
            }
        }
    };
    Report("frame of 30 villagers walking their paths", PerCall(walkFrame), "0.5 ms", 0.5e-3);
    return 0;
}
