/*
 * Converts the settings and the list of players to and from the 144-byte record of save slot 0,
 * field by field at fixed offsets. Reading limits the slot numbers and on/off values, so later
 * code can use them as they are.
 */
#include "core/theGameInfo.h"

#include <cstring>
#include "core/hwBytes.h"

using namespace hwBytes;

void theGameInfo::WriteInfo(uint8_t* r) const {
    // Bytes 10 to 11, 126 to 127 and 133 to 135 belong to no field and stay zero.
    std::memset(r, 0, hwBlocks::kGameInfoSize);
    PutU32(r, kCurrentSlotAt, CurrentSlot);
    PutU32(r, kPreviousSlotAt, PreviousSlot);
    PutU8(r, kAlwaysOneAt, AlwaysOne);
    PutU8(r, kFullScreenAt, FullScreen);
    PutU32(r, kReserved12At, Reserved12);
    // Names are 21 bytes apart: the fifth starts at 100 and ends just before the used flags at
    // 121.
    for (int i = 0; i < kPlayerSlots; ++i) PutText(r, kNamesAt + size_t(i) * kNameSize, kNameSize, PlayerNames[i]);
    for (int i = 0; i < kPlayerSlots; ++i) PutU8(r, kUsedAt + size_t(i), SlotUsed[i]);
    PutI32(r, kVersionAt, InfoVersion);
    PutU8(r, kNewGameAt, NewGameFlag);
    PutU32(r, kCreatedAt, CreationTime);
    PutU32(r, kCreatedCopyAt, CreationTimeCopy);
}

void theGameInfo::ReadInfo(const uint8_t* r) {
    CurrentSlot = GetU32(r, kCurrentSlotAt);
    PreviousSlot = GetU32(r, kPreviousSlotAt);
    // Slot numbers pick a save file: anything else means none.
    if (CurrentSlot > uint32_t(kPlayerSlots)) CurrentSlot = 0;
    // 5 is kept and 6 becomes 0. The numbers are unsigned, so a saved -1 is too large and also
    // becomes 0.
    if (PreviousSlot > uint32_t(kPlayerSlots)) PreviousSlot = 0;
    AlwaysOne = GetU8(r, kAlwaysOneAt);
    FullScreen = GetU8(r, kFullScreenAt) ? 1 : 0;
    Reserved12 = 0;  // nothing uses this word; it is always written as 0
    for (int i = 0; i < kPlayerSlots; ++i) GetText(r, kNamesAt + size_t(i) * kNameSize, kNameSize, PlayerNames[i]);
    for (int i = 0; i < kPlayerSlots; ++i) SlotUsed[i] = GetU8(r, kUsedAt + size_t(i)) ? 1 : 0;
    InfoVersion = GetI32(r, kVersionAt);
    NewGameFlag = GetU8(r, kNewGameAt);
    CreationTime = GetU32(r, kCreatedAt);
    CreationTimeCopy = GetU32(r, kCreatedCopyAt);
}
