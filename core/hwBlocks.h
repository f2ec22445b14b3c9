/*
 * Fixes the byte layout of the family record as literal offsets and sizes and has the compiler
 * check it. The static_asserts chain each offset to the end of the block before, so the blocks
 * leave no gap and do not overlap, and the end of the chain ties the sum to kGameDataSize. The
 * array types after the checks have exactly the block sizes, so they can hold a block as raw
 * bytes. Changing one size means changing every later offset as well.
 */
#pragma once
// Offsets and sizes of the blocks inside the family record (save slots 1 to 5).
#include <array>
#include <cstddef>
#include <cstdint>

namespace hwBlocks {

constexpr size_t kGameFlagsOffset = 0, kGameFlagsSize = 352;
constexpr size_t kGoalsOffset = 352, kGoalsSize = 3516;
constexpr size_t kCollectiblesOffset = 3868, kCollectiblesSize = 2152;
constexpr size_t kHappeningsOffset = 6020, kHappeningsSize = 180;
// Generation 2, counted from 0, starts at byte 4 + 2 * 1736 = 3476 of this block, which is byte
// 9676 of the record.
constexpr size_t kFamilyTreeOffset = 6200, kFamilyTreeSize = 52084;
constexpr size_t kPantryOffset = 58284, kPantrySize = 16;
constexpr size_t kHouseObjectsOffset = 58300, kHouseObjectsSize = 32772;
constexpr size_t kFamilyStatsOffset = 91072, kFamilyStatsSize = 52;
constexpr size_t kGameClockOffset = 91124, kGameClockSize = 20;
constexpr size_t kInventoryOffset = 91144, kInventorySize = 1188;
constexpr size_t kBankOffset = 92332, kBankSize = 12;
constexpr size_t kCareerRoomsOffset = 92344, kCareerRoomsSize = 12;
constexpr size_t kItemBeltOffset = 92356, kItemBeltSize = 72;
constexpr size_t kTipsOffset = 92428, kTipsSize = 1732;
constexpr size_t kPetsOffset = 94160, kPetsSize = 720;
// Villager record 3, counted from 0, starts at 94880 + 3 * 1980 = 100820.
constexpr size_t kVillagersOffset = 94880, kVillagersSize = 59400;
constexpr size_t kTailOffset = 154280, kTailSize = 112;
constexpr size_t kGameDataSize = 154392;
// No check below covers this size, and it does not count toward kGameDataSize.
constexpr size_t kGameInfoSize = 144;

// Each block starts where the one before ends.
static_assert(kGameFlagsOffset + kGameFlagsSize == kGoalsOffset, "goals offset");
// In numbers, 352 + 3516 = 3868. If only kGoalsSize changed, this check would stop the build.
static_assert(kGoalsOffset + kGoalsSize == kCollectiblesOffset, "collectibles offset");
static_assert(kCollectiblesOffset + kCollectiblesSize == kHappeningsOffset, "happenings offset");
static_assert(kHappeningsOffset + kHappeningsSize == kFamilyTreeOffset, "family tree offset");
static_assert(kFamilyTreeOffset + kFamilyTreeSize == kPantryOffset, "pantry offset");
static_assert(kPantryOffset + kPantrySize == kHouseObjectsOffset, "house objects offset");
static_assert(kHouseObjectsOffset + kHouseObjectsSize == kFamilyStatsOffset, "family stats offset");
static_assert(kFamilyStatsOffset + kFamilyStatsSize == kGameClockOffset, "game clock offset");
static_assert(kGameClockOffset + kGameClockSize == kInventoryOffset, "inventory offset");
static_assert(kInventoryOffset + kInventorySize == kBankOffset, "bank offset");
static_assert(kBankOffset + kBankSize == kCareerRoomsOffset, "career rooms offset");
static_assert(kCareerRoomsOffset + kCareerRoomsSize == kItemBeltOffset, "item belt offset");
static_assert(kItemBeltOffset + kItemBeltSize == kTipsOffset, "tips offset");
static_assert(kTipsOffset + kTipsSize == kPetsOffset, "pets offset");
static_assert(kPetsOffset + kPetsSize == kVillagersOffset, "villagers offset");
static_assert(kVillagersOffset + kVillagersSize == kTailOffset, "tail offset");
// Here 154280 + 112 = 154392; a block added after the tail has to take over this check.
static_assert(kTailOffset + kTailSize == kGameDataSize, "family record size");
// This check and the next two tie a block size to record count times record size, so a wrong size
// is caught even where the offsets agree. Goal entry 10, counted from 0, starts at 352 + 10 * 12 =
// 472.
static_assert(kGoalsSize == 293 * 12, "goal entries");
static_assert(kGameFlagsSize == 22 * 16, "flag records");
static_assert(kVillagersSize == 30 * 1980, "villager records");

// Family tree block: u32 started, then 30 generations, each starting with its Present byte.
constexpr size_t kFamilyGenerations = 30, kFamilyGenerationSize = 1736;
// The 4 is the leading u32, and 30 * 1736 = 52080 makes up the rest of the 52084 bytes.
static_assert(4 + kFamilyGenerations * kFamilyGenerationSize == kFamilyTreeSize, "family tree block");

using GoalsBlock = std::array<uint8_t, kGoalsSize>;
using CollectiblesBlock = std::array<uint8_t, kCollectiblesSize>;
using HappeningsBlock = std::array<uint8_t, kHappeningsSize>;
using FamilyTreeBlock = std::array<uint8_t, kFamilyTreeSize>;
using PantryBlock = std::array<uint8_t, kPantrySize>;
using HouseObjectsBlock = std::array<uint8_t, kHouseObjectsSize>;
using FamilyStatsBlock = std::array<uint8_t, kFamilyStatsSize>;
using GameClockBlock = std::array<uint8_t, kGameClockSize>;
using InventoryBlock = std::array<uint8_t, kInventorySize>;
using BankBlock = std::array<uint8_t, kBankSize>;
using CareerRoomsBlock = std::array<uint8_t, kCareerRoomsSize>;
using ItemBeltBlock = std::array<uint8_t, kItemBeltSize>;
using TipsBlock = std::array<uint8_t, kTipsSize>;
using PetsBlock = std::array<uint8_t, kPetsSize>;
using VillagersBlock = std::array<uint8_t, kVillagersSize>;

}  // namespace hwBlocks
