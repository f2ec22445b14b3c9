#pragma once
// Owns the 30 pet slots and a scratch pet: adopts pets from decor items, runs and draws
// them, finds them under the mouse, calls them to the bowls and to meals, and saves
// the pets' block.
#include <cstddef>
#include <cstdint>
#include "core/hwBlocks.h"
#include "villagers/pets/CPet.h"

class CTextResources;
class qevImage;
class qevScreen;

// The saved form of one pet, 24 bytes, little-endian; 30 of them in slot order.
// Position, queue and behaviour start afresh after a load.
struct CSavedPet {
    uint8_t IsActive = 0;
    uint8_t Unused1 = 0;
    uint16_t Species = 0;
    uint16_t ItemId = 0;
    uint8_t Unused6[2] = {};
    float SpeedFactor = 0.0f;
    CPetTimer Timer;
};

static_assert(sizeof(CSavedPet) == 24, "saved pet");
static_assert(offsetof(CSavedPet, Species) == 2 && offsetof(CSavedPet, ItemId) == 4 &&
                  offsetof(CSavedPet, SpeedFactor) == 8 && offsetof(CSavedPet, Timer) == 12,
              "saved pet offsets");
static_assert(hwBlocks::kPetsSize == 30 * sizeof(CSavedPet), "pets block");

class CPetManager {
public:
    static constexpr int kSlots = 30;

    qevScreen* Screen = nullptr;
    CTextResources* Texts = nullptr;
    qevImage* ShadowImage = nullptr;  // 584, loaded on first use
    CPet Scratch;
    CPet Pets[kSlots];

    CPetManager();
    void Reset();
    CPet& GetPet(int slot);  // the scratch pet for any bad slot
    bool IsActive(int slot);
    int CountPets();
    int FindFreeSlot();
    int Adopt(int itemId, int x, int y);  // -1 when full or not a pet item
    bool Save(hwBlocks::PetsBlock& block) const;
    bool Load(const hwBlocks::PetsBlock& block);
    void Update();
    void SubmitDraw();
    void DrawPet(int slot);
    int HitTest(int screenX, int screenY);
    CPet* PetAt(int x, int y, int excludedSlot);
    void CallAllToPoint(int x, int y);  // the food and water bowls
    void CallAllToMeal();
    void OnWeatherChange();  // rain or a thunderstorm began
};

extern CPetManager g_PetManager;
