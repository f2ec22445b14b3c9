#pragma once
// The family's history: up to 30 generations of two partners and up to six children,
// kept across deaths and moves and saved with the family. When full, the oldest
// generation makes room. Person and generation records are saved byte for byte.
#include <cstddef>
#include <cstdint>
#include "core/hwBlocks.h"

class CVillager;

struct CFamilyPerson {
    static constexpr int kNameSize = 26;  // at most 25 characters
    static constexpr int kTraitsTextSize = 41;
    static constexpr int kNotesSize = 82;  // at most 80 characters

    char Name[kNameSize] = {};
    uint8_t Present = 0;
    uint8_t Padding27 = 0;
    int32_t Gender = 0;
    int32_t HeadVariant = 0;
    int32_t Outfit = 0;
    int32_t VillagerSlot = -1;  // -1 once the person is gone
    int32_t HeirLink = -1;      // founder: its child entry in the generation before
    int32_t CareerId = -1;
    char LikesText[kTraitsTextSize] = {};
    char DislikesText[kTraitsTextSize] = {};
    char Notes[kNotesSize] = {};
};

struct CFamilyGeneration {
    static constexpr int kMaxChildren = 6;

    uint8_t Present = 0;
    uint8_t LineEnded = 0;      // a partner is gone while children still live at home
    uint8_t NoticePending = 0;  // the family-tree scene has a notice to show
    uint8_t Padding3 = 0;
    CFamilyPerson PartnerA;  // the founder
    CFamilyPerson PartnerB;  // the spouse
    int32_t ChildCount = 0;
    CFamilyPerson Children[kMaxChildren];
};

// The family tree's block of the family record.
struct CFamilyTreeBlock {
    uint32_t Started = 0;
    CFamilyGeneration Generations[30];
};

static_assert(sizeof(CFamilyPerson) == 216, "family person");
static_assert(offsetof(CFamilyPerson, Present) == 26 && offsetof(CFamilyPerson, Gender) == 28 &&
                  offsetof(CFamilyPerson, HeadVariant) == 32 && offsetof(CFamilyPerson, Outfit) == 36 &&
                  offsetof(CFamilyPerson, VillagerSlot) == 40 && offsetof(CFamilyPerson, HeirLink) == 44 &&
                  offsetof(CFamilyPerson, CareerId) == 48 && offsetof(CFamilyPerson, LikesText) == 52 &&
                  offsetof(CFamilyPerson, DislikesText) == 93 && offsetof(CFamilyPerson, Notes) == 134,
              "family person offsets");
static_assert(sizeof(CFamilyGeneration) == 1736, "family generation");
static_assert(offsetof(CFamilyGeneration, PartnerA) == 4 && offsetof(CFamilyGeneration, PartnerB) == 220 &&
                  offsetof(CFamilyGeneration, ChildCount) == 436 && offsetof(CFamilyGeneration, Children) == 440,
              "family generation offsets");
static_assert(sizeof(CFamilyTreeBlock) == hwBlocks::kFamilyTreeSize && offsetof(CFamilyTreeBlock, Generations) == 4,
              "family tree block");

class CFamilyTree {
public:
    static constexpr int kMaxGenerations = 30;

    uint32_t Started = 0;
    int32_t GenerationCount = 0;  // not saved: the leading present generations
    CFamilyGeneration Generations[kMaxGenerations];

    CFamilyTree();
    void Clear();
    void Reset();  // Clear, then Started
    bool Save(hwBlocks::FamilyTreeBlock& block);
    bool Load(const hwBlocks::FamilyTreeBlock& block);

    int GenerationNumber() const;
    int FreeChildSlots() const;
    CFamilyGeneration* GetGeneration(int index);
    CFamilyGeneration* CurrentGeneration();
    bool IsSpouseMissing() const;
    bool NeedsNewGeneration(bool whenEmpty);
    bool IsNoticePending() const;
    void ClearNotice();
    CFamilyPerson* FindPerson(const CVillager& villager);
    int CountChildrenInHouse();
    void RefreshPerson(CFamilyPerson& person);
    void RefreshCurrentGeneration();

    void SetSpouse(const CVillager& first, const CVillager& second);
    bool AddChild(const CVillager& villager);
    bool AddGeneration(const CVillager& villager, int heirSlot);
    bool AddGenerationFor(const CVillager& villager);
    void DropOldestGeneration();
    void RenamePerson(const CVillager& villager, const char* newName);
    // A family member died or left the house.
    void OnVillagerGone(const CVillager& villager);
};

extern CFamilyTree g_FamilyTree;
