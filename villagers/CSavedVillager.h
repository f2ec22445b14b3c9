#pragma once
// The saved form of one household villager, 1,980 bytes, little-endian; the villagers'
// block of the family record holds 30 of them in slot order. Bytes marked unused are
// never written and stay zero.
#include <cstddef>
#include <cstdint>
#include "core/hwBlocks.h"
#include "villagers/CCareer.h"
#include "villagers/CIdentity.h"
#include "villagers/CVillagerStats.h"
#include "villagers/eBehavior.h"

struct CSavedVillager {
    static constexpr int kWeights = eBehavior_NumberOf;
    // The older form keeps 403 four-byte weights from offset 360, and no count.
    static constexpr int kOldWeights = 403;
    static constexpr size_t kWeightsAt = 360;

    uint8_t InUse = 0;  // 0 for a spirit copy
    uint8_t MovedOut = 0;
    uint8_t Unused2[2] = {};
    uint32_t MovedOutTime = 0;
    CIdentity Identity;
    CVillagerStats Stats;
    CCareer Career;
    int32_t Likes[3] = {};
    int32_t Dislikes[3] = {};
    uint16_t Weights[kWeights] = {};  // min(Weight, MaxWeight) of each behaviour id
    uint8_t Unused1182[794] = {};
    int32_t WeightCount = 0;  // 411
};

static_assert(sizeof(CSavedVillager) == 1980, "saved villager record");
static_assert(offsetof(CSavedVillager, MovedOut) == 1 && offsetof(CSavedVillager, MovedOutTime) == 4 &&
                  offsetof(CSavedVillager, Identity) == 8 && offsetof(CSavedVillager, Stats) == 168 &&
                  offsetof(CSavedVillager, Career) == 320 && offsetof(CSavedVillager, Likes) == 336 &&
                  offsetof(CSavedVillager, Dislikes) == 348 &&
                  offsetof(CSavedVillager, Weights) == CSavedVillager::kWeightsAt &&
                  offsetof(CSavedVillager, Unused1182) == 1182 && offsetof(CSavedVillager, WeightCount) == 1976,
              "saved villager field offsets");
static_assert(CSavedVillager::kWeightsAt + CSavedVillager::kOldWeights * 4 <= offsetof(CSavedVillager, WeightCount),
              "the older weights fit before the count");
static_assert(hwBlocks::kVillagersSize == 30 * sizeof(CSavedVillager), "villagers block");
