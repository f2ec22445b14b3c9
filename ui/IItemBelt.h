#pragma once
// What the house view asks of the item belt: the column of nine item slots at its left
// edge, the item in the player's hand, and what an item other than the gloves does when
// it is used. Until the belt itself is in the build, an empty belt answers (nothing in
// it, nothing held, no press or release taken).
#include <cstdint>

class qevHintControl;
class qevScene;
class theMainScene;

class IItemBelt {
public:
    static constexpr int kSlots = 9;
    static constexpr int kPraisingGlove = 1;
    static constexpr int kScoldingGlove = 2;
    static constexpr int kBall = 3;

    // A new family, and the house view's construction.
    virtual void Reset() = 0;
    // The hover hint of a slot, made once and owned by the scene that adds it; none for
    // a slot without one.
    virtual qevHintControl* CreateHints(int slot, qevScene* scene) = 0;
    // Screen points. True when the belt takes the press or release.
    virtual bool OnMouseDown(int x, int y) = 0;
    virtual bool OnMouseUp(int x, int y) = 0;
    virtual bool Contains(int x, int y) const = 0;
    // Item ids; 0 for none.
    virtual int32_t GetHeldItem() const = 0;
    virtual int32_t GetItemInUse() const = 0;
    // Into the first free slot, held at once; the slot, or -1 when the belt is full.
    virtual int32_t AddAndHold(int item) = 0;
    virtual void CancelHold() = 0;
    virtual void DiscardHeld() = 0;
    virtual void Draw() = 0;
    virtual void DrawHeldItem() = 0;
    // The item in use applied at a pressed screen point: every item but the gloves and
    // the throwing out into the trash can, which the house view handles itself.
    virtual void UseItem(theMainScene& scene, int item, int screenX, int screenY) = 0;

protected:
    ~IItemBelt() = default;
};

// The belt the house view uses; none given puts the empty belt back.
IItemBelt& GetItemBelt();
void SetItemBelt(IItemBelt* belt);
