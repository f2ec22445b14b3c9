/*
 * Runs the item belt: a column of slots, each with an item id and a count, and the one item the
 * player may have in hand. A press on a filled slot picks the item up, a press outside the belt
 * starts using it, and the release ends the use, moves the item to another slot or throws the
 * ball. Selected, Holding and InUse carry this state from one mouse event to the next. The
 * tooltips hold their own text, so after a slot or the hold changes, RefreshHint must run to bring
 * them back in line.
 */
#include "ui/CItemBelt.h"

#include "core/CInventory.h"
#include "core/CStoreCatalog.h"
#include "core/CTextResources.h"
#include "core/hwBytes.h"
#include "engine/qevControls.h"
#include "engine/qevLog.h"
#include "engine/qevScreen.h"
#include "world/CCamera.h"
#include "world/yard/CBallToy.h"

CItemBelt g_ItemBelt;

namespace {

constexpr int kSlotCentreX = 36;
constexpr int kSlotCentreDy = 42;      // from the slot's top
constexpr int kShortDescIdsEnd = 225;  // short descriptions are looked up for 0..225

// Zero passes too, because it marks an empty slot.
bool IsBeltItemId(int item) { return item >= 0 && item <= CItemBelt::kLastItem; }

}  // namespace

// Tries the short description first, then the catalogue name. An item with neither gives an empty
// string, so that path never yields null.
const char* ItemBeltHintText(int item) {
    const int32_t id = CStoreCatalog::GetShortDesc(item);
    if (id != 0) return CTextResources::GetInstance()->GetString(id);
    const CStoreCatalogRow* row = CStoreCatalog::Lookup(item);
    return row && row->Name ? row->Name : "";
}

void CItemBelt::Reset() {
    SlotCount = kSlots;
    Pitch = kPitch;
    Rect = qevRect{0, 0, kPitch, kSlots * kPitch};
    Selected = -1;
    Holding = false;
    InUse = false;
    for (int i = 0; i < kSlots; ++i) {
        Slots[i] = CItemBeltSlot{};
        RefreshHint(i);
    }
    RestoreGloves();
    // Runs after the loop has emptied the slots, so the groceries land in the first slot that
    // AddItem may fill.
    AddItem(kGroceries, 1);
}

// Rewrites a glove slot only when it differs, which makes it cheap enough to call on every press
// inside the belt.
void CItemBelt::RestoreGloves() {
    if (Slots[0].ItemId != kPraisingGlove || Slots[0].Count != kUnlimited) {
        Slots[0] = CItemBeltSlot{kPraisingGlove, kUnlimited};
        RefreshHint(0);
    }
    if (Slots[1].ItemId != kScoldingGlove || Slots[1].Count != kUnlimited) {
        Slots[1] = CItemBeltSlot{kScoldingGlove, kUnlimited};
        RefreshHint(1);
    }
}

// Each slot takes 8 bytes, item id first and count 4 bytes later, so slot 2 sits at bytes 16 and
// 20. LoadFrom reads the same layout.
bool CItemBelt::SaveTo(hwBlocks::ItemBeltBlock& block) const {
    uint8_t* p = block.data();
    for (int i = 0; i < kSlots; ++i) {
        hwBytes::PutI32(p, size_t(8 * i), Slots[i].ItemId);
        hwBytes::PutI32(p, size_t(8 * i + 4), Slots[i].Count);
    }
    return true;
}

bool CItemBelt::LoadFrom(const hwBlocks::ItemBeltBlock& block) {
    // Clears selection and hold, so nothing stays in hand from before the load. The starting
    // groceries do not survive, since every slot is overwritten below.
    Reset();
    const uint8_t* p = block.data();
    for (int i = 0; i < kSlots; ++i) {
        int32_t item = hwBytes::GetI32(p, size_t(8 * i));
        const int32_t count = hwBytes::GetI32(p, size_t(8 * i + 4));
        if (!IsBeltItemId(item)) {
            qevLog::Get()->Printf("Item belt slot %d: item %d is no store item; slot emptied", i, item);
            item = 0;
        }
        Slots[i] = CItemBeltSlot{item, count};
    }
    // A damaged block must not take the gloves away.
    if (Slots[0].ItemId != kPraisingGlove || Slots[0].Count != kUnlimited || Slots[1].ItemId != kScoldingGlove ||
        Slots[1].Count != kUnlimited)
        qevLog::Get()->Printf("Item belt: the gloves were not in their slots; put back");
    RestoreGloves();
    // The slots were assigned directly, without refreshing their tooltips.
    for (int i = 0; i < kSlots; ++i) RefreshHint(i);
    return true;
}

qevHintControl* CItemBelt::CreateHints(int slot, qevScene* scene) {
    if (!IsSlot(slot)) return nullptr;
    // The control is made once per slot and reused; later calls only renew its text and delay.
    if (!Hints[slot]) {
        CTextResources* texts = CTextResources::GetInstance();
        const qevRect area{Rect.left, Rect.top + Pitch * slot, Rect.right, Rect.top + Pitch * (slot + 1)};
        Hints[slot] = new qevHintControl(kHintControlId, area, scene, "xx", qevColor(0, 0, 0, 255),
                                         texts->GetFont(eFont_Segoe24));
    }
    const int32_t item = Slots[slot].ItemId;
    // An id the belt cannot hold shows nothing rather than the placeholder.
    Hints[slot]->SetHint(item >= 0 && item <= kShortDescIdsEnd ? ItemBeltHintText(item) : "", qevColor(), nullptr);
    qevHintControl::SetDefaultHintDelay(0);
    Hints[slot]->SetHintDelay(0);
    return Hints[slot];
}

// Drops the pointers without deleting the controls. The next CreateHints call then builds new
// ones.
void CItemBelt::ForgetHints() {
    for (qevHintControl*& h : Hints) h = nullptr;
}

qevHintControl* CItemBelt::GetHint(int slot) const { return IsSlot(slot) ? Hints[slot] : nullptr; }

void CItemBelt::RefreshHint(int slot) {
    if (!IsSlot(slot) || !Hints[slot]) return;
    const int32_t item = Slots[slot].ItemId;
    // The slot of the held item counts as empty for the tooltip, so its text is blank until the
    // hold ends.
    const bool held = Holding && slot == Selected;
    if (!held && item >= 1 && item <= kLastItem)
        Hints[slot]->SetHint(ItemBeltHintText(item), qevColor(), nullptr);
    else
        Hints[slot]->SetHint("", qevColor(), nullptr);
}

// All four edges count as inside. A point exactly on the bottom edge is therefore in the belt
// although SlotAt returns -1 for it, so callers must cope with an invalid slot.
bool CItemBelt::Contains(int x, int y) const {
    return x >= Rect.left && x <= Rect.right && y >= Rect.top && y <= Rect.bottom;
}

int CItemBelt::SlotAt(int, int y) const {
    // Needed before the division, which rounds towards zero: a point just above the belt would
    // otherwise come out as slot 0.
    if (y < Rect.top) return -1;
    const int s = (y - Rect.top) / Pitch;
    return s < kSlots ? s : -1;
}

const CItemBeltSlot& CItemBelt::GetSlot(int slot) const {
    // A shared empty slot, so that an invalid index still returns a valid reference.
    static const CItemBeltSlot kNone;
    return IsSlot(slot) ? Slots[slot] : kNone;
}

int CItemBelt::FindFreeSlot() const {
    for (int i = kFirstFreeSlot; i < kSlots; ++i)
        if (Slots[i].ItemId == 0) return i;
    return -1;
}

bool CItemBelt::AddItem(int item, int count) {
    const int s = FindFreeSlot();
    if (s == -1) return false;
    Slots[s] = CItemBeltSlot{item, count};
    RefreshHint(s);
    return true;
}

int32_t CItemBelt::AddAndHold(int item) {
    const int s = FindFreeSlot();
    if (s == -1) return -1;
    Slots[s] = CItemBeltSlot{item, 1};
    Selected = s;
    // Set before RefreshHint, which then leaves the tooltip blank because the item is in hand.
    Holding = true;
    RefreshHint(s);
    return s;
}

bool CItemBelt::HasItem(int item) const {
    // Each set of three outfit ids is represented on the belt by a single item, so asking for 19
    // looks for kMaleOutfit.
    if (item >= 18 && item <= 20) item = kMaleOutfit;
    if (item >= 21 && item <= 23) item = kFemaleOutfit;
    for (const CItemBeltSlot& s : Slots)
        if (s.ItemId == item) return true;
    return false;
}

int32_t CItemBelt::GetHeldItem() const { return Holding && IsSlot(Selected) ? Slots[Selected].ItemId : 0; }

int32_t CItemBelt::GetItemInUse() const { return InUse && IsSlot(Selected) ? Slots[Selected].ItemId : 0; }

// Leaves the selection and the tooltip alone; callers update those themselves.
void CItemBelt::EmptySlot(int slot) {
    if (IsSlot(slot)) Slots[slot] = CItemBeltSlot{};
}

void CItemBelt::ConsumeOne() {
    if (!InUse || !IsSlot(Selected)) return;
    CItemBeltSlot& s = Slots[Selected];
    if (s.Count < 1) return;  // unlimited items are never used up
    s.Count -= 1;
    if (s.Count != 0) return;
    // Selected is cleared before the refresh, so the index is kept here. A count of 3 just drops
    // to 2 and the item stays in hand; only the step from 1 to 0 gets this far.
    const int slot = Selected;
    EmptySlot(slot);
    Holding = false;
    InUse = false;
    Selected = -1;
    RefreshHint(slot);
    g_Camera.Stop();
}

// The item never left its slot, so ending the hold is enough to put it back. Selected keeps its
// value.
void CItemBelt::CancelHold() {
    if (!Holding) return;
    Holding = false;
    InUse = false;
    RefreshHint(Selected);
}

// Throws away the whole stack, whatever its count. It checks only Selected, not Holding.
void CItemBelt::DiscardHeld() {
    if (!IsSlot(Selected)) return;
    const int slot = Selected;
    Holding = false;
    InUse = false;
    EmptySlot(slot);
    RefreshHint(slot);
    Selected = -1;
}

// Slots below kFirstFreeSlot never take part, which keeps the gloves in place. For a refused swap
// only the tooltip of the first slot is restored, since its item simply returns there. Callers
// clear Holding beforehand, or that text would stay blank.
void CItemBelt::SwapSlots(int a, int b) {
    if (IsSlot(a) && IsSlot(b) && a != b && a >= kFirstFreeSlot && b >= kFirstFreeSlot) {
        const CItemBeltSlot t = Slots[a];
        Slots[a] = Slots[b];
        Slots[b] = t;
        RefreshHint(a);
        RefreshHint(b);
        return;
    }
    RefreshHint(a);
}

// Returns true when the belt has used the press. While an item is held, a second press inside the
// belt puts it down or swaps it; a press outside only marks it as in use.
bool CItemBelt::OnMouseDown(int x, int y) {
    if (Contains(x, y)) {
        const int s = SlotAt(x, y);
        RestoreGloves();
        if (Holding) {
            Holding = false;
            InUse = false;
            SwapSlots(Selected, s);
            Selected = -1;
            return true;
        }
        if (IsSlot(s) && Slots[s].ItemId != 0) {
            Selected = s;
            Holding = true;
            InUse = false;
            RefreshHint(s);
            return true;
        }
        Selected = -1;
        return false;
    }
    if (Holding) {
        InUse = true;
        return true;
    }
    return false;
}

bool CItemBelt::OnMouseUp(int x, int y) {
    if (Selected == -1) return false;
    if (InUse) {
        InUse = false;  // the item stays in the hand
        return true;
    }
    if (!Holding) return false;
    const bool ball = IsSlot(Selected) && Slots[Selected].ItemId == kBall;
    if (Contains(x, y)) {
        const int s = SlotAt(x, y);
        // Releasing over the slot just picked from keeps the item in hand, so a simple click is
        // enough to pick it up. The ball is the exception and goes back to its slot.
        if (s == Selected && !ball) return true;
        Holding = false;
        InUse = false;
        SwapSlots(Selected, s);
        Selected = -1;
        return true;
    }
    // Outside the belt only the ball reacts to the release: it is thrown and its slot emptied.
    // Other items stay in hand and the event is reported as not used.
    if (ball) {
        g_BallToy.Throw(x, y);
        const int slot = Selected;
        EmptySlot(slot);
        Holding = false;
        Selected = -1;
        RefreshHint(slot);
        g_Camera.Stop();
        return true;
    }
    return false;
}

void CItemBelt::Draw() {
    for (int i = 0; i < kSlots; ++i) {
        const int32_t item = Slots[i].ItemId;
        // The held item is skipped because DrawHeldItem paints it at the mouse.
        if (item == 0 || (Holding && i == Selected)) continue;
        CInventory::DrawItemIcon(Rect.left + kSlotCentreX, Rect.top + Pitch * i + kSlotCentreDy, item, 0, false, false);
    }
}

void CItemBelt::DrawHeldItem() {
    qevPoint mouse;
    qevGetMousePosition(mouse);
    DrawHeldItem(mouse.x, mouse.y);
}

void CItemBelt::DrawHeldItem(int x, int y) {
    const int32_t item = GetHeldItem();
    if (item == 0) return;
    // Drawn before the icon so that the ball lies on top of its shadow, and only while the mouse
    // is off the belt.
    if (item == kBall && !Contains(x, y)) DrawBallShadowAt(x, y);
    const bool shadow = InUse || CStoreCatalog::IsFoodOrMedicine(item);
    CInventory::DrawItemIcon(x, y, item, 0, false, shadow);
}
