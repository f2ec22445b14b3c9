// The think loop's choice: 30 idle household members each choosing among all 411
// behaviour ids in one frame, on the house's own map (when its file is found) and on an
// empty one; and the same when the grid changed before the frame in a cell of every zone,
// so that every zone's cells are listed afresh.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "platform/Random.h"
#include "villagers/CVillagerManager.h"
#include "world/CCollisionMap.h"

namespace {

using bench::PerCall;
using bench::Report;

// A household of 30: children, grown-ups and elders with needs all over their ranges.
void MakeHousehold() {
    platform::RandSeed(3);
    const int ages[] = {120, 250, 300, 400, 600, 900, 1150};
    for (int slot = 0; slot < CVillagerManager::kFamilySlots; ++slot) {
        CVillager& v = g_VillagerManager.Villagers[slot];
        v.SlotIndex = slot;
        v.Reset();
        v.InitBehaviorParams();
        v.InUse = 1;
        v.Identity.Age = ages[slot % 7];
        CVillagerStats& s = v.Stats;
        s.Health = 20 + platform::RandNext() % 80;
        s.Energy = 5 + platform::RandNext() % 95;
        s.Happiness = 5 + platform::RandNext() % 95;
        s.Hunger = 5 + platform::RandNext() % 80;
        s.Grime = 5 + platform::RandNext() % 95;
        s.Bladder = 5 + platform::RandNext() % 95;
        v.Career.CareerId = slot % 4 == 0 ? -1 : platform::RandNext() % 132;
    }
}

bool LoadHouseMap() {
    std::ifstream in(std::string(HW_SOURCE_DIR) + "/assets/assets/cmap.dat", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return !bytes.empty() && g_CollisionMap.LoadFromBytes(bytes.data(), bytes.size()) > 0;
}

}  // namespace

int main() {
    theGameState* state = theGameState::GetInstance();
    state->NextFamilyEmailTime = UINT32_MAX;
    qevSetBaseTime(qevTimeNow() - 100000);  // a family some days old
    MakeHousehold();
    auto frame = [] {
        for (int slot = 0; slot < CVillagerManager::kFamilySlots; ++slot) {
            CVillager& v = g_VillagerManager.Villagers[slot];
            v.Plan.IdleUntil = 1;  // its second to choose has come
            v.Think();
            if (v.Plan.IdleUntil != 0) std::abort();  // it did not choose
            v.Plan.Clear(v, true);
        }
    };
    // A write in one cell of every zone on the map (blocked, then free again): the worst
    // a frame meets, every zone's cells listed afresh.
    std::vector<CGridCell> zoneCells;
    auto findZoneCells = [&] {
        zoneCells.clear();
        bool seen[256] = {};
        for (int r = 1; r < CCollisionMap::kGridSize; ++r)
            for (int c = 1; c < CCollisionMap::kGridSize; ++c) {
                const CCellInfo i = g_CollisionMap.GetCellInfo(r, c);
                if (seen[i.Zone] || i.Blocked) continue;
                seen[i.Zone] = true;
                zoneCells.push_back(CGridCell{r, c});
            }
    };
    auto touch = [&] {
        for (const CGridCell& g : zoneCells) {
            const CCellInfo i = g_CollisionMap.GetCellInfo(g.Row, g.Column);
            g_CollisionMap.EncodeCell(g.Row, g.Column, true, i.Terrain, i.Zone, i.Hotspot, i.Rule);
            g_CollisionMap.EncodeCell(g.Row, g.Column, false, i.Terrain, i.Zone, i.Hotspot, i.Rule);
        }
    };
    auto changedFrame = [&] {
        touch();
        frame();
    };
    std::printf("%-48s %13s   %s\n", "think loop", "per frame", "");
    if (LoadHouseMap()) {
        findZoneCells();
        std::printf("(the house's map has %zu zones with a free cell)\n", zoneCells.size());
        Report("30 choices, the house's own map", PerCall(frame), "1 ms", 1e-3);
        Report("30 choices, the house's map just changed", PerCall(changedFrame), "0.5 ms", 0.5e-3);
    }
    g_CollisionMap.Clear();
    findZoneCells();
    Report("30 choices, an empty map", PerCall(frame), "1 ms", 1e-3);
    Report("30 choices, an empty map just changed", PerCall(changedFrame), "0.5 ms", 0.5e-3);
    theGameState::DestroyInstance();
    return 0;
}
