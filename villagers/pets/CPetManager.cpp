// The 30 pet slots: adoption from decor items, the per-frame update and drawing, hit
// tests, calls to the bowls and meals, and the pets' block of the family save. The saved
// block may be damaged: a record whose species or item is not a pet's is dropped and
// logged, and the slot stays empty.
#include "villagers/pets/CPetManager.h"

#include <cmath>
#include <cstring>

#include "core/CImageTable.h"
#include "core/CTextResources.h"
#include "core/hwBytes.h"
#include "engine/qevLog.h"
#include "engine/qevScreen.h"
#include "villagers/pets/CPetAnimSet.h"
#include "world/CCamera.h"
#include "world/CDrawList.h"

// Keeps the pets in a fixed array where the slot number is a pet's identity: the same index places
// its record in the save block, names its draw list entry and comes back from a hit test. IsActive
// marks a slot as taken, and loops over the pets skip slots without it. Adoption fills the first
// free slot; after that Update runs the pet, and SubmitDraw queues it for the draw list, which
// calls back into DrawPet. Saving and loading pass through CSavedPet and a fixed 24-byte layout,
// with checks on the way in.
CPetManager g_PetManager;

namespace {

constexpr int kShadowImage = 584;
constexpr size_t kSavedPetBytes = sizeof(CSavedPet);  // 24
constexpr float kTurtleSpeed = 0.12f;
constexpr float kMaxSpeedFactor = 10.0f;

// The draw list's kind-8 owner.
class PetDrawOwner final : public IDrawListOwner {
public:
    // The index is the slot number that SubmitDraw passed to Add.
    void DrawListEntry(int index) override { g_PetManager.DrawPet(index); }
};
PetDrawOwner g_drawOwner;

bool IsPetItemId(int id) { return id >= ePetItem_First && id <= ePetItem_Last; }

int SpeciesOfItem(int id) {
    // Relies on the order of the item ids, cats first and dogs next. Ids outside the pet range
    // would come out as a cat or a tarantula, so IsPetItemId has to be asked as well, as Adopt
    // does.
    if (id <= ePetItem_FluffyGreyCat) return ePetSpecies_Cat;
    if (id <= ePetItem_Chihuahua) return ePetSpecies_Dog;
    switch (id) {
        case ePetItem_Turtle: return ePetSpecies_Turtle;
        case ePetItem_Lizard: return ePetSpecies_Lizard;
        case ePetItem_Hamster: return ePetSpecies_Hamster;
        default: return ePetSpecies_Tarantula;
    }
}

void PutSaved(uint8_t* p, const CSavedPet& s) {
    // Bytes 1, 6 and 7 belong to no field; clearing the record first keeps them zero. Species and
    // item are stored low byte first, so an item id of 300 becomes 44, 1. GetSaved must use the
    // same offsets.
    std::memset(p, 0, kSavedPetBytes);
    hwBytes::PutU8(p, 0, s.IsActive);
    p[2] = uint8_t(s.Species);
    p[3] = uint8_t(s.Species >> 8);
    p[4] = uint8_t(s.ItemId);
    p[5] = uint8_t(s.ItemId >> 8);
    hwBytes::PutF32(p, 8, s.SpeedFactor);
    hwBytes::PutU32(p, 12, s.Timer.Zero);
    hwBytes::PutU32(p, 16, s.Timer.StartSecond);
    hwBytes::PutU32(p, 20, s.Timer.Duration);
}

CSavedPet GetSaved(const uint8_t* p) {
    CSavedPet s;
    s.IsActive = hwBytes::GetU8(p, 0);
    s.Species = uint16_t(p[2] | p[3] << 8);
    s.ItemId = uint16_t(p[4] | p[5] << 8);
    s.SpeedFactor = hwBytes::GetF32(p, 8);
    s.Timer.Zero = hwBytes::GetU32(p, 12);
    s.Timer.StartSecond = hwBytes::GetU32(p, 16);
    s.Timer.Duration = hwBytes::GetU32(p, 20);
    return s;
}

// Why a saved record cannot be a pet, or null. An empty slot is all zero or keeps the
// species and item of the pet it held.
const char* SavedFault(const CSavedPet& s) {
    if (s.Species >= ePetSpecies_NumberOf) return "species";
    // A taken slot needs a real pet item, while an empty one may also hold 0.
    if (s.IsActive ? !IsPetItemId(s.ItemId) : (s.ItemId != 0 && !IsPetItemId(s.ItemId))) return "item id";
    return nullptr;
}

bool SpeedIsSound(float speed, bool active) {
    // An active pet needs a speed above 0 and at most 10. An empty slot may hold 0, as an all-zero
    // record does.
    if (!std::isfinite(speed) || speed > kMaxSpeedFactor) return false;
    return active ? speed > 0.0f : speed >= 0.0f;
}

}  // namespace

CPetManager::CPetManager() {
    // Numbered here as well as by Reset: a family may be loaded before any new game.
    for (int i = 0; i < kSlots; ++i) Pets[i].SlotIndex = i;
    // No real slot has the number -1, so the scratch pet can't be mistaken for one of the array.
    Scratch.SlotIndex = -1;
}

void CPetManager::Reset() {
    Screen = qevScreen::Get();
    Texts = CTextResources::GetInstance();
    Scratch.Reset();
    for (int i = 0; i < kSlots; ++i) {
        Pets[i].Reset();
        Pets[i].SlotIndex = i;
    }
}

// A slot out of range yields the scratch pet, so callers get a valid reference and a stray write
// reaches none of the real pets.
CPet& CPetManager::GetPet(int slot) { return slot >= 0 && slot < kSlots ? Pets[slot] : Scratch; }

bool CPetManager::IsActive(int slot) { return slot >= 0 && slot < kSlots && Pets[slot].IsActive != 0; }

int CPetManager::CountPets() {
    int n = 0;
    for (const CPet& p : Pets) n += p.IsActive ? 1 : 0;
    return n;
}

int CPetManager::FindFreeSlot() {
    for (int i = 0; i < kSlots; ++i)
        if (!Pets[i].IsActive) return i;
    return -1;
}

int CPetManager::Adopt(int itemId, int x, int y) {
    const int slot = FindFreeSlot();
    // The result is -1 both when all slots are taken and when the item is not a pet; in either
    // case nothing is created.
    if (slot == -1 || !IsPetItemId(itemId)) return -1;
    Pets[slot].Create(SpeciesOfItem(itemId), itemId, x, y);
    return slot;
}

bool CPetManager::Save(hwBlocks::PetsBlock& block) const {
    for (int i = 0; i < kSlots; ++i) {
        CSavedPet s;
        Pets[i].Save(s);
        // Empty slots are written too, which keeps each record at its slot's offset: slot 3 starts
        // at byte 72.
        PutSaved(block.data() + size_t(i) * kSavedPetBytes, s);
    }
    return true;
}

bool CPetManager::Load(const hwBlocks::PetsBlock& block) {
    qevLog* log = qevLog::Get();
    for (int i = 0; i < kSlots; ++i) {
        CPet& pet = Pets[i];
        // Reset before the record is checked, so a rejected one leaves an empty slot and not the
        // pet of the family loaded before.
        pet.Reset();
        pet.SlotIndex = i;
        CSavedPet s = GetSaved(block.data() + size_t(i) * kSavedPetBytes);
        if (const char* fault = SavedFault(s)) {
            log->Printf("Saved pet %d has a bad %s (species %u, item %u); the slot stays empty", i, fault,
                        unsigned(s.Species), unsigned(s.ItemId));
            continue;
        }
        // A bad speed doesn't cost the pet: it is replaced by 0.12 for a turtle and 1.0 for the
        // others. Only active pets are logged, but empty slots get the replacement too.
        if (!SpeedIsSound(s.SpeedFactor, s.IsActive != 0)) {
            const float speed = s.Species == ePetSpecies_Turtle ? kTurtleSpeed : 1.0f;
            if (s.IsActive) log->Printf("Saved pet %d has an unusable speed; it takes its species' %.2f", i, speed);
            s.SpeedFactor = speed;
        }
        s.IsActive = s.IsActive ? 1 : 0;
        pet.Load(s);
    }
    return true;
}

void CPetManager::Update() {
    for (CPet& pet : Pets)
        if (pet.IsActive) pet.Update();
}

void CPetManager::SubmitDraw() {
    g_DrawList.SetOwner(eDrawList_Pet, &g_drawOwner);
    // At any zoom other than 1 the camera's view test no longer rules a pet out, and all visible
    // ones are submitted.
    const bool zoomed = g_DrawList.GetZoom() != 1.0f;
    for (int i = 0; i < kSlots; ++i) {
        const CPet& pet = Pets[i];
        if (!pet.IsActive || pet.PoseKind == 4) continue;  // pose 4: out of sight
        const bool inView = g_Camera.IsPointInView(pet.PosX, pet.PosY) ||
                            g_Camera.IsPointInView(pet.PosX + CPet::kSpriteWidth, pet.PosY + CPet::kSpriteHeight);
        if (!inView && !zoomed) continue;
        g_DrawList.Add(eDrawList_Pet, i, pet.DrawLayer, pet.GetFeetPosition().y);
    }
}

void CPetManager::DrawPet(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    const CPet& pet = Pets[slot];
    const int look = pet.GetLook();
    int frame = pet.BodyFrame;
    int ox = 34, oy = 32;
    // Frames 0 to 7 are walking steps and need the facing to find their grid column, eight columns
    // to a direction: step 3 with facing 5 gives 8 + 3 = 11. Other frames are grid columns
    // already.
    if (frame >= 0 && frame <= 7 && pet.Facing >= 0 && pet.Facing <= 7) {
        static const int kTurn[8] = {0, 16, 32, 48, 56, 8, 24, 40};
        frame += kTurn[pet.Facing];
        if (pet.Facing == 1 || pet.Facing == 3) ox = 24;
    }
    // Scales only the shadow and its offset, smaller for looks 12 and 13; the pet itself is drawn
    // at 1.0.
    const float s = (look == 12 || look == 13) ? 0.6f : 0.8f;
    // Being held overrides the frame worked out above. The smaller oy drops the shadow: at scale
    // 0.8 the offset goes from 25 to 1, so it lies 24 px lower, as if the pet were lifted off the
    // floor.
    if (pet.IsHeld) {
        ox = 34;
        oy = 2;
        frame = 56;
    }
    const qevPoint feet = pet.GetFeetPosition();
    if (!(look == 13 && frame >= 68)) {  // no shadow for the tarantula on the wall
        // Asked of the table each time, which keeps it loaded: a pointer kept here would
        // dangle once the table is released.
        ShadowImage = CImageTable::GetInstance()->GetImage(kShadowImage);
        g_DrawList.DrawImageScaled(ShadowImage, feet.x - int(float(ox) * s), feet.y - int(float(oy) * s), s, 1.0f,
                                   false);
    }
    qevImageGrid* grid = nullptr;
    int column = 0;
    // One call gives the anchor pixel, the grid and the column within it. Subtracting the anchor
    // puts that pixel on the feet: feet {600, 400} and anchor {34, 60} draw the cell at {566,
    // 340}.
    const qevPoint a = g_PetAnimSet.GetPointB(frame, 0, look, 1.0f, &grid, &column);
    g_DrawList.DrawGridFrame(grid, feet.x - a.x, feet.y - a.y, look, column, 1.0f, 1.0f);
}

int CPetManager::HitTest(int screenX, int screenY) {
    int found = -1, foundFeet = 0;
    for (int i = kSlots - 1; i >= 0; --i) {
        const CPet& pet = Pets[i];
        if (!pet.IsActive) continue;
        const int sx = pet.PosX - g_Camera.ScrollX, sy = pet.PosY - g_Camera.ScrollY;
        if (screenX < sx || screenX > sx + CPet::kSpriteWidth) continue;
        if (screenY < sy - 14 || screenY > sy + CPet::kSpriteHeight) continue;
        const int feetY = pet.GetFeetPosition().y;
        // Among overlapping pets the one with the lowest feet on screen wins. The loop runs
        // downwards and the test is strict, so on a tie the higher slot is kept.
        if (found == -1 || feetY > foundFeet) {
            found = i;
            foundFeet = feetY;
        }
    }
    return found;
}

CPet* CPetManager::PetAt(int x, int y, int excludedSlot) {
    for (int i = 0; i < kSlots; ++i) {
        CPet& pet = Pets[i];
        if (!pet.IsActive || i == excludedSlot) continue;
        // Takes map coordinates, unlike HitTest, and returns the first match by slot with no
        // regard to depth. With PosX 100 the box spans x 90 to 166.
        if (x >= pet.PosX - 10 && x <= pet.PosX + 66 && y >= pet.PosY - 10 && y <= pet.PosY + 70) return &pet;
    }
    return nullptr;
}

void CPetManager::CallAllToPoint(int x, int y) {
    for (CPet& pet : Pets) {
        if (!pet.IsActive) continue;
        // Made afresh for each pet because the script gets a pointer it could write through. It
        // lives only for this pass, so it must not be kept after the call.
        qevPoint point{x, y};
        pet.StartBehavior(ePetBehavior_EatAtPoint, &point);
    }
}

void CPetManager::CallAllToMeal() {
    for (CPet& pet : Pets)
        if (pet.IsActive) pet.StartBehavior(ePetBehavior_BegAtMeal, nullptr);
}

void CPetManager::OnWeatherChange() {
    // Only cats and hamsters drop what they were doing; the other species carry on with their
    // plans.
    for (CPet& pet : Pets)
        if (pet.IsActive && (pet.Species == ePetSpecies_Cat || pet.Species == ePetSpecies_Hamster)) pet.Plan.Clear();
}
