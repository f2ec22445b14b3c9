// Every villager and pet header builds on its own, and the records saved byte for byte
// keep the layout of the save files and data files.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/hwBlocks.h"
#include "villagers/CAnimDB.h"
#include "villagers/CAnimPlayer.h"
#include "villagers/CBehaviorParams.h"
#include "villagers/CBehaviorTable.h"
#include "villagers/CCareer.h"
#include "villagers/CFamilyTree.h"
#include "villagers/CIdentity.h"
#include "villagers/CPath.h"
#include "villagers/CPlan.h"
#include "villagers/CPlanStep.h"
#include "villagers/CSavedVillager.h"
#include "villagers/CTraitSet.h"
#include "villagers/CVillager.h"
#include "villagers/CVillagerManager.h"
#include "villagers/CVillagerStats.h"
#include "villagers/OneTimeGameFlags.h"
#include "villagers/VillagerTypes.h"
#include "villagers/eAnimFrame.h"
#include "villagers/eBehavior.h"
#include "villagers/eCareer.h"
#include "villagers/eDirection.h"
#include "villagers/eGender.h"
#include "villagers/eHealth.h"
#include "villagers/eLifeStage.h"
#include "villagers/ePlanStep.h"
#include "villagers/ePoseKind.h"
#include "villagers/eTrait.h"
#include "villagers/pets/CPet.h"
#include "villagers/pets/CPetAnimPlayer.h"
#include "villagers/pets/CPetAnimSet.h"
#include "villagers/pets/CPetBehaviorTable.h"
#include "villagers/pets/CPetManager.h"
#include "villagers/pets/CPetPlan.h"
#include "villagers/pets/ePetSpecies.h"

// The saved villager: 30 records fill the villagers' block.
static_assert(sizeof(CSavedVillager) == 1980, "");
// The offsets follow from the sizes: 8 + 160 for Identity gives 168, + 152 for Stats gives 320, +
// 16 for Career gives 336, and the two trait sets of 12 bytes lead to 360. A mismatch stops the
// build before a save can be read wrongly.
static_assert(offsetof(CSavedVillager, InUse) == 0, "");
static_assert(offsetof(CSavedVillager, MovedOut) == 1, "");
static_assert(offsetof(CSavedVillager, MovedOutTime) == 4, "");
static_assert(offsetof(CSavedVillager, Identity) == 8, "");
static_assert(offsetof(CSavedVillager, Stats) == 168, "");
static_assert(offsetof(CSavedVillager, Career) == 320, "");
static_assert(offsetof(CSavedVillager, Likes) == 336, "");
static_assert(offsetof(CSavedVillager, Dislikes) == 348, "");
// The weights take the 1616 bytes from 360 to 1976, and the 4-byte count after them brings the
// record to 1980.
static_assert(offsetof(CSavedVillager, Weights) == 360, "");
static_assert(offsetof(CSavedVillager, WeightCount) == 1976, "");
// 30 * 1980 = 59400 bytes, with no room between records or after the last.
static_assert(30 * sizeof(CSavedVillager) == hwBlocks::kVillagersSize, "");

// The records inside it.
static_assert(sizeof(CIdentity) == 160, "");
// Only the named fields are pinned. Two unnamed fields of equal size could trade places without
// changing the total, and nothing here would notice.
static_assert(offsetof(CIdentity, Age) == 0 && offsetof(CIdentity, Gender) == 4 &&
                  offsetof(CIdentity, NameIndex) == 8 && offsetof(CIdentity, VoiceSeed) == 12 &&
                  offsetof(CIdentity, Name) == 16 && offsetof(CIdentity, ParentBHead) == 112 &&
                  offsetof(CIdentity, ParentAOutfit) == 108,
              "");
static_assert(sizeof(CVillagerStats) == 152, "");
// The same holds for the stats: bytes 16 to 55, between Health and Happiness, are covered by the
// total size alone.
static_assert(offsetof(CVillagerStats, AgingSeconds) == 0 && offsetof(CVillagerStats, AgingStamp) == 4 &&
                  offsetof(CVillagerStats, ProcessedAge) == 8 && offsetof(CVillagerStats, Health) == 12 &&
                  offsetof(CVillagerStats, Happiness) == 56 && offsetof(CVillagerStats, Hunger) == 64 &&
                  offsetof(CVillagerStats, Grime) == 68 && offsetof(CVillagerStats, Bladder) == 72 &&
                  offsetof(CVillagerStats, Fertility) == 76 && offsetof(CVillagerStats, LastPraised) == 84,
              "");
static_assert(sizeof(CCareer) == 16 && offsetof(CCareer, CareerId) == 0, "");
static_assert(sizeof(CTraitSet) == 12, "");

// The family tree's block.
static_assert(sizeof(CFamilyPerson) == 216 && sizeof(CFamilyGeneration) == 1736, "");
// 4 bytes of Started and 30 generations of 1736 make 52084.
static_assert(sizeof(CFamilyTreeBlock) == 52084 && sizeof(CFamilyTreeBlock) == hwBlocks::kFamilyTreeSize, "");
static_assert(hwBlocks::kFamilyTreeOffset == 6200, "");

// The pets' block.
static_assert(sizeof(CSavedPet) == 24 && offsetof(CSavedPet, Timer) == 12, "");
static_assert(30 * sizeof(CSavedPet) == hwBlocks::kPetsSize, "");
// The blocks adjoin: the pets start at 94160 and take 30 * 24 = 720 bytes, which ends them at
// 94880, where the villagers begin.
static_assert(hwBlocks::kPetsOffset == 94160 && hwBlocks::kVillagersOffset == 94880, "");

// Data files.
static_assert(sizeof(CAnimRecord) == 236 && sizeof(CAnchorRecord) == 808 && sizeof(CAnchorBlock) == 3236, "");
// 184452 is 57 blocks of 3236 bytes, as many as eAnimFrame_NumberOf, and 24240 is 30 records of
// 808. A new frame would change the size expected of the file.
static_assert(CAnimDB::kBlocksFileSize == 184452 && CAnimDB::kHeadsFileSize == 24240, "");
// 35568 is room for 76 records of 468 bytes.
static_assert(sizeof(CPetAnchorRecord) == 468 && CPetAnimSet::kMaxFileBytes == 35568, "");

// Id ranges other parts index tables with.
static_assert(eBehavior_NumberOf == 411 && eBehavior_Petting == 410 && eBehavior_CaringForBaby == 0, "");
// Pinning the last id next to the count catches an entry inserted in the middle, which would
// renumber the ids after it and shift every table indexed by them.
static_assert(ePlanStep_NumberOf == 87 && ePlanStep_Weather == 86, "");
static_assert(eTrait_NumberOf == 121 && eTrait_Billiards == 120, "");
static_assert(eCareer_NumberOf == 132 && eCareer_PenDesigner == 131, "");
static_assert(eAnimFrame_NumberOf == 57 && eHeadDirection_NumberOf == 15 && eAnim_BuiltInCount == 29, "");
static_assert(ePetAnim_NumberOf == 19 && ePetBehavior_NumberOf == 20, "");
// Two records more than the 411 behaviours, so this count cannot be replaced by
// eBehavior_NumberOf.
static_assert(CBehaviorParams::kRecords == 413, "");
static_assert(sizeof(CPlanStep) == 60 && CPlan::kMaxSteps == 400, "");
static_assert(CPetPlan::kMaxActions == 125 && CPath::kMaxPoints == 500, "");
// Plan must stay the first member of both classes; a field or a virtual function added ahead of it
// would move it.
static_assert(offsetof(CVillager, Plan) == 0 && offsetof(CPet, Plan) == 0, "");

// The writers rely on a fresh record having every unwritten byte zero.
TEST(VillagerLayouts, FreshSavedRecordsHaveZeroPadding) {
    // Declared without braces, so the zeros have to come from the record's own initialisers.
    // Rubbish in the padding would be saved with the rest and make equal states give different
    // blocks.
    CSavedVillager villager;
    for (uint8_t b : villager.Unused2) EXPECT_EQ(b, 0);
    for (uint8_t b : villager.Unused1182) EXPECT_EQ(b, 0);
    EXPECT_EQ(villager.Stats.Padding99, 0);
    // Joining the bytes with OR gives 0 only if each of them is 0.
    EXPECT_EQ(villager.Stats.Padding130[0] | villager.Stats.Padding130[1], 0);
    EXPECT_EQ(villager.Stats.Reserved[0].Value | villager.Stats.Reserved[1].Flag, 0u);

    CSavedPet pet;
    EXPECT_EQ(pet.Unused1, 0);
    EXPECT_EQ(pet.Unused6[0] | pet.Unused6[1], 0);

    CFamilyTreeBlock tree;
    // Looks at the last generation and its last child, the entries that incomplete clearing would
    // be likeliest to miss.
    EXPECT_EQ(tree.Generations[29].Padding3, 0);
    EXPECT_EQ(tree.Generations[29].Children[5].Padding27, 0);
}

// Float arguments of plan steps travel bit for bit.
TEST(VillagerLayouts, PlanStepFloatArgumentsRoundTrip) {
    // Fractions and a negative value show that the bits are carried over. A conversion to a whole
    // number would turn 1/14 into 0 and -1.5 into -1.
    const float values[] = {0.0f, 1.0f / 14.0f, 0.2714286f, -1.5f, 13.416408f};
    for (float v : values) {
        float back = PlanArgToFloat(PlanFloatToArg(v));
        // memcmp is stricter than ==, which would accept -0.0 for 0.0.
        EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0) << v;
    }
}
