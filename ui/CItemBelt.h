#pragma once
// The column of nine item slots at the left edge of the house view. Slot 0 always holds
// the praising glove and slot 1 the scolding glove, both unlimited; slots 2 to 8 hold
// what the store and the household's events give, with a count each. The player takes
// an item into the hand with a click on its slot, applies it with a press outside the
// belt, drags it onto another slot to rearrange, or drags the ball out to throw it.
// Saved with the family as 9 x {item id, count}.
#include <cstdint>

#include "core/hwBlocks.h"
#include "engine/qevTypes.h"

class qevHintControl;
class qevScene;

struct CItemBeltSlot {
    int32_t ItemId = 0;  // store item 1..224, 0 empty
    int32_t Count = 0;   // -1 unlimited
};

class CItemBelt {
public:
    static constexpr int kSlots = 9;
    static constexpr int kPitch = 73;  // pixels per slot
    static constexpr int kFirstFreeSlot = 2;
    static constexpr int kUnlimited = -1;
    static constexpr int kLastItem = 224;
    static constexpr int kHintControlId = 100;

    static constexpr int kPraisingGlove = 1;
    static constexpr int kScoldingGlove = 2;
    static constexpr int kBall = 3;
    static constexpr int kGroceries = 4;
    static constexpr int kMaleOutfit = 73;
    static constexpr int kFemaleOutfit = 74;

    static_assert(kSlots * 8 == int(hwBlocks::kItemBeltSize), "belt block");

    // A new family, and the house view's construction.
    void Reset();
    bool SaveTo(hwBlocks::ItemBeltBlock& block) const;
    // Ids outside 0..224 load as empty; the gloves are put back where they belong.
    bool LoadFrom(const hwBlocks::ItemBeltBlock& block);

    // The hover hint of a slot, made once; the scene adds it and owns it. None for a slot
    // outside 0..8.
    qevHintControl* CreateHints(int slot, qevScene* scene);
    // The scene that owns the hints deletes them: the belt lets go of them first.
    void ForgetHints();
    void RefreshHint(int slot);
    qevHintControl* GetHint(int slot) const;

    // Screen points.
    bool Contains(int x, int y) const;
    int SlotAt(int x, int y) const;  // 0..8, -1 outside

    int FindFreeSlot() const;  // first empty slot from 2 on, -1 when full
    bool HasFreeSlot() const { return FindFreeSlot() != -1; }
    // False and nothing changes when the belt is full.
    bool AddItem(int item, int count);
    // One of the item, selected and held; the slot, or -1 when the belt is full.
    int32_t AddAndHold(int item);
    // The store's outfits 18..20 and 21..23 are looked for as 73 and 74.
    bool HasItem(int item) const;

    int32_t GetHeldItem() const;   // the selected slot's item while holding, else 0
    int32_t GetItemInUse() const;  // the selected slot's item while in use, else 0
    bool IsHolding() const { return Holding; }
    bool IsInUse() const { return InUse; }
    int32_t GetSelectedSlot() const { return Selected; }
    const CItemBeltSlot& GetSlot(int slot) const;

    // One unit of the item in use; an emptied slot drops out of the hand.
    void ConsumeOne();
    // The item goes back to its slot.
    void CancelHold();
    // The selected slot is emptied.
    void DiscardHeld();
    void SwapSlots(int a, int b);

    // The house view's press and release; true when the belt takes them.
    bool OnMouseDown(int x, int y);
    bool OnMouseUp(int x, int y);

    // The icons in their slots (the held one is in the hand).
    void Draw();
    // The held item at the mouse, or at a given screen point.
    void DrawHeldItem();
    void DrawHeldItem(int x, int y);

    CItemBeltSlot Slots[kSlots];
    qevHintControl* Hints[kSlots] = {};
    int32_t SlotCount = kSlots;
    int32_t Pitch = kPitch;
    qevRect Rect{0, 0, kPitch, kSlots* kPitch};
    int32_t Selected = -1;
    bool Holding = false;
    bool InUse = false;

private:
    bool IsSlot(int slot) const { return slot >= 0 && slot < kSlots; }
    void EmptySlot(int slot);
    void RestoreGloves();
};

extern CItemBelt g_ItemBelt;

// The text a slot's hint shows for an item: its short description, or the catalogue's
// own name while the string table has none for it.
const char* ItemBeltHintText(int item);
