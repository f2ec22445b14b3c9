#pragma once
// The family's five most recent life events (weddings, births, promotions, deaths,
// leaving for college, home renovations), kept in the save file, and the periodic
// e-mail a family member writes to the player about how things are going.
#include <cstddef>
#include <cstdint>

#include "core/hwBlocks.h"

class qevScene;

struct CHappening {
    static constexpr int kNameSize = 22;  // 21 characters and the terminator

    int32_t Kind = 0;  // eLifeEvent, 0 free
    char Name[kNameSize] = {};
    int32_t Villager = -1;  // household slot, -1 none
    uint32_t Time = 0;      // game clock
};

class CHappenings {
public:
    static constexpr int kEntries = 5;
    static constexpr size_t kEntrySize = 36;
    static constexpr size_t kKindAt = 0, kNameAt = 4, kVillagerAt = 28, kTimeAt = 32;
    static constexpr uint32_t kPeriod = 12000;  // game seconds: a year at the normal speed
    static constexpr size_t kEmailSize = 1500;
    static_assert(kEntries * kEntrySize == hwBlocks::kHappeningsSize, "happenings block");
    static_assert(kNameAt + CHappening::kNameSize + 2 == kVillagerAt, "name and padding");

    CHappenings();
    void Clear();
    bool Save(hwBlocks::HappeningsBlock& block) const;
    // Every entry is checked: an unknown kind frees it, a villager outside the household
    // slots becomes none, a name is cut to its field.
    bool Load(const hwBlocks::HappeningsBlock& block);

    void Add(int kind, int villager, const char* name);
    // The entry the next e-mail mentions, -1 for none; drops entries too old to tell.
    int PickForLetter();

    // Composes the family e-mail of the writer (a present household slot) into the
    // buffer and books the next one; false and nothing changed for any other slot.
    bool ComposeFamilyEmail(int writerSlot, char* buffer, size_t size);
    void ShowFamilyEmail(qevScene* scene, int writerSlot);

    CHappening Entries[kEntries];
    bool Changed = false;  // loaded from a save since the last e-mail
};

extern CHappenings g_Happenings;
