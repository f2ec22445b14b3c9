#pragma once
// What the items of the belt do when the player applies them with a press in the house
// view: on the villager under the point, on a spot of the house, or not at all. One unit
// is used up as each item says; the gloves and the throwing out into the trash can are
// the house view's own, reached through the host.
#include <cstdint>

class CVillager;
class qevScene;

// The house view, as item use needs it.
class IItemUseHost {
public:
    virtual void PraiseVillager(CVillager& v) = 0;
    virtual void ScoldVillager(CVillager& v) = 0;
    // The gloves at the pressed screen point.
    virtual void UsePraisingGlove(int x, int y) = 0;
    virtual void UseScoldingGlove(int x, int y) = 0;
    // Asks whether to throw the held item out; yes empties its slot.
    virtual void AskThrowOutItem() = 0;
    // The parent of the dialogs an item opens.
    virtual qevScene* ItemUseScene() = 0;

protected:
    ~IItemUseHost() = default;
};

namespace ItemUse {

constexpr int kTrashCanHotspot = 13;
constexpr int kComputerHotspot = 18;
constexpr int kOpenGround = 2;
// How close a TV must stand to the villager's feet for a DVD to be used up.
constexpr int kTvRadius = 200;

// After the belt took a press outside itself: every villager is deselected and the item
// in use is applied at the pressed screen point.
void ApplyPress(IItemUseHost& host, int screenX, int screenY);
// The item in use at a screen point and its world point (the press without the
// deselection).
void ApplyItem(IItemUseHost& host, int item, int screenX, int screenY, int worldX, int worldY);
// Items 12..17 and 34..72 on a household slot (-1 none) at a world point.
void UseItemOn(IItemUseHost& host, int villager, int item, int worldX, int worldY);

// The three praises that candies and fruit give, each from a cleared praise memory.
void TriplePraise(IItemUseHost& host, CVillager& v);

}  // namespace ItemUse
