#pragma once
// The settings record and list of player profiles: the payload of save slot 0.
#include <cstdint>
#include "core/hwBlocks.h"

struct theGameInfo {
    static constexpr int kPlayerSlots = 5;
    static constexpr int kNameSize = 21;  // 20 characters and a terminator
    static constexpr int32_t kVersion = 1001;

    // Field offsets of the saved record.
    static constexpr size_t kCurrentSlotAt = 0, kPreviousSlotAt = 4, kAlwaysOneAt = 8, kFullScreenAt = 9,
                            kReserved12At = 12, kNamesAt = 16, kUsedAt = 121, kVersionAt = 128, kNewGameAt = 132,
                            kCreatedAt = 136, kCreatedCopyAt = 140;
    static_assert(kNamesAt + kPlayerSlots * kNameSize == kUsedAt, "player names");
    static_assert(kCreatedCopyAt + 4 == hwBlocks::kGameInfoSize, "game info size");

    uint32_t CurrentSlot = 0;  // 0 none, 1..5
    uint32_t PreviousSlot = 0;
    uint8_t AlwaysOne = 1;
    uint8_t FullScreen = 0;
    uint32_t Reserved12 = 0;
    char PlayerNames[kPlayerSlots][kNameSize] = {};
    uint8_t SlotUsed[kPlayerSlots] = {};
    int32_t InfoVersion = kVersion;
    uint8_t NewGameFlag = 0;
    uint32_t CreationTime = 0;
    uint32_t CreationTimeCopy = 0;

    void WriteInfo(uint8_t* record) const;  // 144 bytes
    void ReadInfo(const uint8_t* record);
};
