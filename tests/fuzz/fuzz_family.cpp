// The family blocks of a slot file: any payload from offset 0 (the rest zero, a longer
// one cut), behind a sound header; loaded as the game loads a family, then a day of
// ageing and life steps, the arithmetic where damaged numbers show.
#include <algorithm>
#include <vector>

#include "FuzzSupport.h"
#include "core/CGameClock.h"
#include "core/CBankAccount.h"
#include "core/hwBlocks.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "platform/Random.h"
#include "villagers/CFamilyTree.h"
#include "villagers/CVillagerManager.h"
#include "world/CCollisionMap.h"

namespace {
// The house's own grid: on an empty one every search for a spot walks all of it.
const std::vector<uint8_t>& HouseGrid() {
    static const std::vector<uint8_t> bytes = [] {
        std::vector<uint8_t> b;
        if (FILE* f = std::fopen(HW_SOURCE_DIR "/assets/assets/cmap.dat", "rb")) {
            uint8_t chunk[65536];
            size_t n;
            while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) b.insert(b.end(), chunk, chunk + n);
            std::fclose(f);
        }
        return b;
    }();
    return bytes;
}

void Put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    FakeClock& clock = fuzz::Clock();
    clock.now = 1796640519;
    platform::RandSeed(1);
    theGameState* gs = theGameState::GetInstance();
    // A load replaces every saved block; a new game each time would cost most of the run.
    static const bool started = [gs] {
        gs->NewGame();
        return true;
    }();
    (void)started;
    g_FamilyTree.Clear();
    g_CollisionMap.Clear();
    if (!HouseGrid().empty()) g_CollisionMap.LoadFromBytes(HouseGrid().data(), HouseGrid().size());

    static std::vector<uint8_t> file(24 + hwBlocks::kGameDataSize);
    std::fill(file.begin(), file.end(), uint8_t(0));
    std::memcpy(file.data(), "qevg", 4);
    const int64_t base = clock.now - 100000;
    Put32(file.data() + 8, uint32_t(uint64_t(base)));
    Put32(file.data() + 12, uint32_t(uint64_t(base) >> 32));
    Put32(file.data() + 16, uint32_t(hwBlocks::kGameDataSize));
    std::memcpy(file.data() + 24, data, std::min(size, size_t(hwBlocks::kGameDataSize)));
    if (!fuzz::WriteFile(gs->GetSavePath(1), file.data(), file.size())) return 0;
    if (!gs->Load(1)) return 0;

    clock.now += 86400;
    g_VillagerManager.AgeFamily(true);
    g_VillagerManager.RunLifeSteps();
    (void)CGameClock::Now();
    CBankAccount::ApplyDailyInterest();
    (void)g_VillagerManager.CountPopulation();
    return 0;
}
