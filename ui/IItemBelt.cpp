/*
 * Gives the house view one access point to the item belt, with a belt that does nothing standing
 * in until SetItemBelt supplies another, so callers need no null check.
 */
#include "ui/IItemBelt.h"

namespace {

// TODO(item belt): CItemBelt takes this one's place.
class CEmptyItemBelt : public IItemBelt {
public:
    void Reset() override {}
    qevHintControl* CreateHints(int, qevScene*) override { return nullptr; }
    bool OnMouseDown(int, int) override { return false; }
    bool OnMouseUp(int, int) override { return false; }
    bool Contains(int, int) const override { return false; }
    int32_t GetHeldItem() const override { return 0; }
    int32_t GetItemInUse() const override { return 0; }
    int32_t AddAndHold(int) override { return -1; }
    void CancelHold() override {}
    void DiscardHeld() override {}
    void Draw() override {}
    void DrawHeldItem() override {}
    void UseItem(theMainScene&, int, int, int) override {}
};

CEmptyItemBelt g_emptyBelt;
IItemBelt* g_belt = &g_emptyBelt;

}  // namespace

IItemBelt& GetItemBelt() { return *g_belt; }

// Only the pointer is kept, so the caller owns the belt and must put the empty one back before
// destroying it.
void SetItemBelt(IItemBelt* belt) { g_belt = belt ? belt : &g_emptyBelt; }
