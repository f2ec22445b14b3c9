// The save container: any slot file, read as a family and as the settings, then the
// persistent clock counted from the base time it carries.
#include <vector>

#include "FuzzSupport.h"
#include "core/hwBlocks.h"
#include "engine/qevUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    static TestGameState state;
    if (!fuzz::WriteFile(state.GetSavePath(1), data, size)) return 0;
    static std::vector<uint8_t> payload(hwBlocks::kGameDataSize);
    for (uint32_t want : {uint32_t(hwBlocks::kGameDataSize), uint32_t(hwBlocks::kGameInfoSize), uint32_t(0),
                          uint32_t(size > 24 ? size - 24 : 0)}) {
        if (want > payload.size()) continue;
        if (!state.LoadFile(payload.data(), want, 1)) continue;
        FakeClock& clock = fuzz::Clock();
        const int64_t now = clock.now;
        for (int64_t ahead : {int64_t(0), int64_t(3600), int64_t(-86400), int64_t(1) << 40}) {
            clock.now = now + ahead;
            (void)qevElapsedSeconds();
            qevAdjustBaseTime(-3660);
        }
        clock.now = now;
    }
    return 0;
}
