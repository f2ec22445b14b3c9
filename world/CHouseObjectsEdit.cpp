// Decorate mode: the storage tray, picking objects up, moving, turning, selling, storing
// and placing them.
#include "world/CHouseObjects.h"

#include <algorithm>
#include <cmath>

#include "core/CBankAccount.h"
#include "core/CImageTable.h"
#include "core/CNoticeLine.h"
#include "engine/qevImage.h"
#include "villagers/CVillagerManager.h"
#include "villagers/pets/CPetManager.h"
#include "world/CCamera.h"
#include "world/CCollisionMap.h"
#include "world/CDecorCatalog.h"

namespace {

constexpr int kSlot = CHouseObjects::kTraySlotWidth;
constexpr int kTraySlide = 6;
constexpr int kSellFallLimit = 1855;

qevPoint Scroll() { return qevPoint{g_Camera.ScrollX, g_Camera.ScrollY}; }

qevPoint ToWorld(int x, int y) {
    const qevPoint s = Scroll();
    return qevPoint{x + s.x, y + s.y};
}

qevImageGrid* PictureOf(int item) { return CImageTable::GetInstance()->GetFrames(CDecorCatalog::Lookup(item)->Image); }

// The picture's frame size (0 x 0 without a picture) and its number of frames.
void FrameSize(int item, int& width, int& height, int& frames) {
    width = height = frames = 0;
    if (qevImageGrid* grid = PictureOf(item)) {
        width = grid->GetFrameWidth();
        height = grid->GetFrameHeight();
        frames = grid->GetFrameCount();
    }
}

// Clears the low three bits, which rounds down to a multiple of 8 for negative values too: 837
// gives 832 and -3 gives -8.
int AlignDown(int v) { return v & ~7; }

// Right and bottom edges count as inside here, while InSellArea leaves them out.
bool InRect(const qevRect& r, int x, int y) { return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom; }

bool InSellArea(int x, int y) {
    const qevRect& a = CHouseObjects::kSellArea;
    return x >= a.left && x < a.right && y >= a.top && y < a.bottom;
}

// Centre of the object's picture with the object at (x, y).
qevPoint PictureCentreAt(int index, int x, int y) {
    const CHouseObject& o = CHouseObjects::Objects[index];
    const qevPoint aligned = CHouseObjects::AlignedPosition(index);
    int w, h, frames;
    FrameSize(o.Item, w, h, frames);
    return qevPoint{aligned.x - o.X + x + w / 2, aligned.y - o.Y + y + h / 2};
}

// A place where the object may stand as furniture (the sell area is no place).
bool IsFreePlace(int index, int x, int y) {
    const qevPoint c = PictureCentreAt(index, x, y);
    if (c.y < CHouseObjects::kMinPlaceY || InSellArea(c.x, c.y)) return false;
    return CanPlaceFootprint(AlignDown(x), AlignDown(y), CHouseObjects::FootprintOf(index));
}

// The nearest free place on a square spiral of cells around the object's own cell.
bool FindFreePlace(int index, qevPoint& out) {
    const CHouseObject& o = CHouseObjects::Objects[index];
    int column = o.X / 8, row = o.Y / 8;
    int tried = 0;
    auto tryCell = [&](int c, int r) {
        // Cells off the grid are walked over but not counted, so a spiral that starts near an edge
        // can leave the grid and come back in.
        if (c < 0 || r < 0 || c >= CCollisionMap::kGridSize || r >= CCollisionMap::kGridSize) return false;
        ++tried;
        if (!IsFreePlace(index, c * 8, r * 8)) return false;
        out = qevPoint{c * 8, r * 8};
        return true;
    };
    if (tryCell(column, row)) return true;
    static const int kSteps[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const int kMaxRun = 2 * CCollisionMap::kGridSize + 2;  // covers the grid from any cell
    int turn = 0;
    for (int run = 1; run <= kMaxRun && tried < CCollisionMap::kCellCount; ++run) {
        for (int twice = 0; twice < 2; ++twice, ++turn) {
            const int* d = kSteps[turn % 4];
            for (int k = 0; k < run; ++k) {
                column += d[0];
                row += d[1];
                if (tryCell(column, row)) return true;
                if (tried >= CCollisionMap::kCellCount) return false;
            }
        }
    }
    return false;
}

int StoredCount() {
    int n = 0;
    for (int i = 0; i < CHouseObjects::Count; ++i) n += CHouseObjects::Objects[i].IsPlaced() ? 0 : 1;
    return n;
}

void ClearHover() {
    if (CHouseObjects::Hovered != -1) CNoticeLine::Clear();
    CHouseObjects::Hovered = -1;
    CHouseObjects::HoverButtons = 0;
}

// Relies on MoveObjectEntry with -1 putting the entry last, where it is blanked and cut off.
// Indices and references taken before the call may name another object afterwards.
void RemoveObject(int index) {
    CHouseObjects::MoveObjectEntry(index, -1);
    CHouseObject& last = CHouseObjects::Objects[CHouseObjects::Count - 1];
    last = CHouseObject{};
    --CHouseObjects::Count;
}

}  // namespace

// ---- Tray ----------------------------------------------------------------------------

void CHouseObjects::ShowTray(bool open) {
    // Opening starts from the hidden position with a positive slide. Closing only reverses the
    // slide: TrayOpen stays 1, so the tray still counts as open until it is cleared elsewhere, as
    // HideTray does at once.
    if (open) {
        TrayOpen = 1;
        TrayY = kTrayHiddenY;
        TraySlide = kTraySlide;
    } else {
        TraySlide = -kTraySlide;
    }
}

void CHouseObjects::HideTray() {
    TrayOpen = 0;
    TrayY = kTrayHiddenY;
    TraySlide = 0;
}

// Call it after the number of stored objects changes. It cancels any coasting, then glides back if
// the scroll now lies past the end, or forward to the end when toEnd is set. Seven stored objects
// make eight slots of content; with five visible, MaxScroll is three slots.
void CHouseObjects::LayoutTray(bool toEnd) {
    ScrollVelocity = 0.0f;
    AutoScroll = 0;
    ContentWidth = (StoredCount() + 1) * kSlot;
    MaxScroll = std::max(0, ContentWidth - VisibleSlots * kSlot);
    if (TrayScroll > MaxScroll) {
        AutoScroll = 1;
        AutoScrollTarget = MaxScroll;
        ScrollVelocity = -10.0f;
    } else if (toEnd && TrayScroll < MaxScroll) {
        AutoScroll = 1;
        AutoScrollTarget = MaxScroll;
        ScrollVelocity = 10.0f;
    }
}

void CHouseObjects::UpdateTray() {
    if (!TrayDragging && ScrollVelocity != 0.0f) {
        // The direction is kept because the arrival test below needs it after TrayScroll has
        // moved.
        const float travel = ScrollVelocity;
        TrayScroll += int(ScrollVelocity);
        // An automatic scroll keeps its speed until it arrives, however long the tray.
        if (!AutoScroll) {
            // Each update takes 5 percent off, so a flick at speed 10 falls below 0.5 and stops
            // after 59 updates.
            ScrollVelocity *= 0.95f;
            if (ScrollVelocity > -0.5f && ScrollVelocity < 0.5f) ScrollVelocity = 0.0f;
        }
        if (TrayScroll < 0) TrayScroll = 0;
        // An automatic scroll back starts beyond MaxScroll, so clamping it here would make the
        // tray jump instead of glide.
        if (TrayScroll > MaxScroll && !AutoScroll) TrayScroll = MaxScroll;
        // Steps of 10 can overshoot, so the sign of travel picks the side that counts as arrived
        // and the scroll then snaps to the end: 295 goes to 305 and settles at 300.
        if (AutoScroll && (travel > 0 ? TrayScroll >= AutoScrollTarget : TrayScroll <= AutoScrollTarget)) {
            ScrollVelocity = 0.0f;
            AutoScroll = 0;
            TrayScroll = MaxScroll;
        }
    }
    // Closing the tray settles an object that still shows its buttons, so it gets stamped on the
    // map rather than left half placed.
    if (!TrayOpen && Hovered != -1 && HoverButtons) DropSelected();
    RunSwitchOffTimers();
}

bool CHouseObjects::DragTray(int x, int) {
    if (!TrayOpen || !TrayDragging) return false;
    // Moving the mouse left gives a positive movement and scrolls forward: from 400 to 380 adds 20
    // to TrayScroll. The same 20 becomes the coasting speed, which UpdateTray applies only once
    // TrayDragging is off; moves under 3 pixels leave no speed.
    const int movement = LastDragX - x;
    ScrollVelocity = (movement > -3 && movement < 3) ? 0.0f : float(std::clamp(movement, -120, 120));
    TrayScroll = std::clamp(TrayScroll + movement, 0, MaxScroll);
    LastDragX = x;
    return true;
}

// Adds the scroll before dividing, so with TrayScroll at two slots a point just inside the left
// edge is slot 2. With inner set, a 10 pixel border around each slot misses. The slot may lie past
// the last stored object; NthStoredObject then gives -1.
int CHouseObjects::TraySlotAt(int x, int y, bool inner) {
    if (!TrayOpen || x < TrayLeft || x >= TrayRight || y < TrayY || y >= TrayY + kSlot) return -1;
    const int offset = x - TrayLeft + TrayScroll;
    if (inner) {
        const int within = offset % kSlot;
        if (within < 10 || within >= kSlot - 10 || y < TrayY + 10 || y >= TrayY + kSlot - 10) return -1;
    }
    return offset / kSlot;
}

// Turns a tray slot into an index of Objects by counting unplaced entries in array order. The
// object being dragged is skipped, so the others close up over its slot. For stored, placed,
// stored, n = 1 gives index 2.
int CHouseObjects::NthStoredObject(int n) {
    if (n < 0) return -1;
    for (int i = 0; i < Count; ++i) {
        const CHouseObject& o = Objects[i];
        if (o.IsPlaced() || (Dragging && i == Selected)) continue;
        if (n-- == 0) return i;
    }
    return -1;
}

bool CHouseObjects::IsSelectedOverTray() {
    if (!TrayOpen || !Dragging || Selected == -1) return false;
    const qevPoint s = Scroll();
    // Objects live in world coordinates and the tray in screen coordinates, so the scroll is taken
    // off first. The object's own position is tested, not the mouse.
    const int x = Objects[Selected].X - s.x, y = Objects[Selected].Y - s.y;
    return x > TrayLeft && x < TrayRight && y < 86;
}

// ---- Hover and rotate buttons --------------------------------------------------------

int CHouseObjects::ObjectAt(int worldX, int worldY) {
    // Searches from the end because DropSelected moves what it places there, so the latest placed
    // object wins where pictures overlap.
    for (int i = Count - 1; i >= 0; --i) {
        const CHouseObject& o = Objects[i];
        if (!o.IsPlaced()) continue;
        // While its pet is active the item itself can't be hit; the pet is picked up through
        // petSlot in OnMouseMove.
        if (IsPetItem(o.Item) && g_PetManager.IsActive(o.Occupants[0])) continue;
        qevImageGrid* grid = PictureOf(o.Item);
        if (!grid) continue;
        const int frame = IsPetItem(o.Item) ? PetItemFrame(o.Item, 1) : o.Direction;
        const qevPoint p = AlignedPosition(i);
        const int x = worldX - p.x, y = worldY - p.y;
        if (x < 0 || y < 0 || x >= grid->GetFrameWidth() || y >= grid->GetFrameHeight()) continue;
        // A transparent pixel lets the search go on to an object underneath.
        if (grid->HasAlpha() && !grid->IsOpaqueAtFrame(frame, x, y)) continue;
        return i;
    }
    return -1;
}

// Sets two world rectangles that meet at the picture's middle, two thirds of the way down. A 90 x
// 120 picture at (200, 300) gives 198..245 and 245..292 across, starting at y 380. Run it again
// whenever the hovered object moves or turns.
void CHouseObjects::LayoutRotateButtons() {
    if (Hovered == -1) return;
    const CHouseObject& o = Objects[Hovered];
    int w, h, frames;
    FrameSize(o.Item, w, h, frames);
    const qevPoint p = AlignedPosition(Hovered);
    const int cx = p.x + w / 2, cy = p.y + 2 * h / 3;
    RotateLeft = qevRect{cx - 47, cy, cx, cy + 64};
    RotateRight = qevRect{cx, cy, cx + 47, cy + 64};
}

bool CHouseObjects::OnMouseMove(int x, int y, int petSlot) {
    const int before = Hovered;
    int hovered = -1;
    if (TrayOpen) {
        if (petSlot >= 0) {
            for (int i = 0; i < Count; ++i) {
                CHouseObject& o = Objects[i];
                if (!IsPetItem(o.Item) || o.Occupants[0] != petSlot) continue;
                // Turns the live pet back into an item: the item takes over the pet's position,
                // the link is cut and the pet goes inactive. DropSelected sees the empty link and
                // adopts again.
                CPet& pet = g_PetManager.GetPet(petSlot);
                o.X = pet.PosX;
                o.Y = pet.PosY;
                o.Occupants[0] = -1;
                pet.IsActive = 0;
                hovered = i;
                break;
            }
        } else {
            const qevPoint w = ToWorld(x, y);
            hovered = ObjectAt(w.x, w.y);
        }
    }
    if (hovered == -1) {
        if (before != -1) CNoticeLine::Clear();
        Hovered = -1;
        HoverButtons = 0;
        return false;
    }
    Hovered = hovered;
    HoverButtons = 1;
    LayoutRotateButtons();
    return true;
}

// ---- Press, drag and drop ------------------------------------------------------------

bool CHouseObjects::OnMousePress(int x, int y) {
    const qevPoint w = ToWorld(x, y);
    if (!TrayOpen) {
        // With the tray closed a villager under the mouse comes before any object, and false
        // leaves the press to the caller.
        if (g_VillagerManager.FindAt(x, y, true) != -1) return false;
        return ToggleObjectAt(w.x, w.y);
    }
    const int tabLeft = TrayOffset + TrayLeft;
    if (x >= tabLeft + 285 && x <= tabLeft + 580 && y >= TrayY + 110 && y <= TrayY + 142) {
        // The tab reverses the slide: a tray on its way out comes back, otherwise it starts to
        // close.
        ShowTray(TraySlide < 0);
        return true;
    }
    if (Hovered != -1 && HoverButtons) {
        CHouseObject& o = Objects[Hovered];
        if (IsPetItem(o.Item)) return false;
        const bool left = InRect(RotateLeft, w.x, w.y), right = !left && InRect(RotateRight, w.x, w.y);
        if (left || right) {
            // Lifts the object off the map while Direction still has its old value, before the
            // turn changes it.
            BeginDrag();
            int width, height, frames;
            FrameSize(o.Item, width, height, frames);
            const int last = std::max(frames, 1) - 1;
            // Directions wrap around the picture's frames: with 4 frames, left goes from 3 to 0
            // and right from 0 to 3.
            if (left)
                o.Direction = o.Direction >= last ? 0 : o.Direction + 1;
            else
                o.Direction = o.Direction <= 0 ? last : o.Direction - 1;
            // Must come before Selected is cleared, since CanPlaceSelected refuses when nothing is
            // selected.
            PlacementValid = CanPlaceSelected(o.X, o.Y) ? 1 : 0;
            Selected = -1;  // the drag flag stays: the release drops the hovered object
            LayoutRotateButtons();
            return true;
        }
        // A press away from the buttons finishes the placing. The same press then goes on to the
        // tray below.
        DropSelected();
        ClearHover();
    }
    HoverButtons = 0;
    const int n = TraySlotAt(x, y, false);
    const int stored = n == -1 ? -1 : NthStoredObject(n);
    if (stored != -1) {
        // BeginDrag works on Hovered, so that is set first. It also marks the placement valid,
        // which is why PlacementValid is cleared after it: an object just taken from the tray has
        // no checked place yet.
        Hovered = stored;
        BeginDrag();
        HighlightPhase = 0;
        TrayPick = 1;
        PlacementValid = 0;
        return true;
    }
    if (x >= TrayLeft && x <= TrayRight && y >= TrayY && y <= TrayY + kSlot) {
        TrayDragging = 1;
        LastDragX = x;
        return true;
    }
    return false;
}

// Starts a drag of the hovered object. Placed furniture has its seats emptied and leaves the map
// first, so its own footprint can't block its new place; stored objects and pet items skip that.
void CHouseObjects::BeginDrag() {
    if (Hovered == -1) return;
    Selected = Hovered;
    Dragging = 1;
    OverSellArea = 0;
    CHouseObject& o = Objects[Selected];
    if (o.IsPlaced() && !IsPetItem(o.Item)) {
        for (int s = 0; s < 4; ++s) {
            const int v = o.Occupants[s];
            if (v == -1) continue;
            // Only a sitter still busy with what brought it here is sent away.
            CVillager& sitter = g_VillagerManager.GetVillager(v);
            if (g_VillagerManager.IsPresent(v, true) && sitter.BehaviorStarts == o.Claims[s])
                sitter.Plan.Clear(sitter, false);
            o.Occupants[s] = -1;
        }
        UnstampObject(Selected, true);
        SetObjectActive(o.Serial, false, 0);
    }
    // DropSelected returns the object here when no free place is found or there are too many pets.
    DragStart = qevPoint{o.X, o.Y};
    PlacementValid = 1;
}

// Positions stay unaligned during the drag, so small moves add up; DropSelected aligns them to the
// 8 pixel cells.
void CHouseObjects::MoveSelectedBy(int dx, int dy) {
    if (!Dragging || Selected == -1) return;
    CHouseObject& o = Objects[Selected];
    o.X += dx;
    o.Y += dy;
    PlacementValid = CanPlaceSelected(o.X, o.Y) ? 1 : 0;
}

// Besides answering, it sets OverSellArea for the position tested, and DropSelected sells by that
// flag. The sell area counts as a valid place; a centre above kMinPlaceY is refused before the
// area is looked at.
bool CHouseObjects::CanPlaceSelected(int x, int y) {
    if (Selected == -1) return false;
    const qevPoint c = PictureCentreAt(Selected, x, y);
    OverSellArea = 0;
    if (c.y < kMinPlaceY) return false;
    if (InSellArea(c.x, c.y)) {
        OverSellArea = 1;
        return true;
    }
    return CanPlaceFootprint(AlignDown(x), AlignDown(y), FootprintOf(Selected));
}

// Placing takes two calls. The one that ends a drag settles the position and leaves the object
// hovered with its rotate buttons; a later one, with Dragging off, stamps it on the map and
// finishes. With nothing selected it falls back to the hovered object.
void CHouseObjects::DropSelected(bool) {
    int t = Selected;
    if (t == -1 && Hovered != -1 && HoverButtons) t = Hovered;
    if (t == -1) {
        Dragging = 0;
        return;
    }
    const bool endOfDrag = Dragging != 0;
    CHouseObject& o = Objects[t];
    if (OverSellArea) {
        const int item = o.Item;
        CBankAccount::AddMoney(float(CDecorCatalog::GetPrice(item) * kSellPercent / 100), false);
        SoldItem = item;
        // The y is raised to at least kSellFallLimit: 1800 becomes 1855, while 1900 stays.
        SoldPosition = qevPoint{o.X, std::max(o.Y, kSellFallLimit)};
        UnstampObject(t, true);
        SetObjectActive(o.Serial, false, 0);
        // Comes after the last use of o, which refers to an array slot that may hold another
        // object once the entry is removed.
        RemoveObject(t);
        OverSellArea = 0;
        Selected = -1;
        ClearHover();
        Dragging = 0;
        LayoutTray(false);
        return;
    }
    // Too many pets: the item goes back to where the drag began with its flags unchanged, so one
    // from the tray stays stored.
    if (IsPetItem(o.Item) && g_PetManager.CountPets() >= kMaxPets) {
        o.X = DragStart.x;
        o.Y = DragStart.y;
        Selected = -1;
        Dragging = 0;
        return;
    }
    const bool wasStored = !o.IsPlaced();
    // Puts the object last, which ObjectAt searches first. o no longer refers to it, so wasStored
    // is read before the move and the entry is fetched again after it.
    MoveObjectEntry(t, -1);
    t = Count - 1;
    CHouseObject& placed = Objects[t];
    Hovered = Selected = t;
    placed.Flags |= CHouseObject::kPlaced;
    if (wasStored) placed.Flags |= CHouseObject::kNewlyPlaced;
    const bool pet = IsPetItem(placed.Item);
    if (pet) {
        // A pet that is still active keeps its slot; only an empty or inactive link adopts a new
        // one.
        if (placed.Occupants[0] == -1 || !g_PetManager.IsActive(placed.Occupants[0]))
            placed.Occupants[0] = g_PetManager.Adopt(placed.Item, placed.X, placed.Y);
    } else {
        if (!PlacementValid) {
            qevPoint place;
            if (FindFreePlace(t, place)) {
                placed.X = place.x;
                placed.Y = place.y;
            } else {
                placed.X = DragStart.x;
                placed.Y = DragStart.y;
            }
        }
        placed.X = AlignDown(placed.X);
        placed.Y = AlignDown(placed.Y);
        PlacementValid = 1;
        const qevPoint c = PictureCentreAt(t, placed.X, placed.Y);
        if (!g_Camera.IsPointInView(c.x, c.y)) {
            // Work out the view that centres it, then glide there from where the view is.
            const int fromX = g_Camera.ScrollX, fromY = g_Camera.ScrollY;
            g_Camera.CentreOn(c.x, c.y, false);
            const int toX = g_Camera.ScrollX, toY = g_Camera.ScrollY;
            g_Camera.SetPosition(fromX, fromY);
            g_Camera.GoTo(toX, toY);
        }
    }
    if (endOfDrag) {
        HoverButtons = pet ? 0 : 1;
        if (!pet) LayoutRotateButtons();
    } else {
        StampObject(t);
        // kNewlyPlaced has to last until here, past the end of the drag, and is cleared after the
        // callbacks so that moving the object later awards nothing.
        if (placed.Flags & CHouseObject::kNewlyPlaced) AwardPlacementGoals(placed.Item);
        OnObjectPlaced(t);
        placed.Flags &= ~CHouseObject::kNewlyPlaced;
        Hovered = -1;
        HoverButtons = 0;
    }
    Dragging = 0;
    Selected = -1;
    LayoutTray(false);
}

// Stores the selected object when it is let go over the tray. On false the object is still
// selected and dragging, and only the tray's own drag has ended.
bool CHouseObjects::OnMouseRelease(int, int) {
    TrayDragging = 0;
    if (!TrayOpen || !IsSelectedOverTray()) return false;
    const qevPoint s = Scroll();
    CHouseObject& o = Objects[Selected];
    const int n = TraySlotAt(o.X - s.x, o.Y - s.y, false);
    if (n == -1) return false;
    // Must be asked while the drag is still on, so that the moved object is not counted itself.
    // Past the last stored object the target is -1, which puts the entry at the end.
    const int target = NthStoredObject(n);
    o.Flags &= ~(CHouseObject::kPlaced | CHouseObject::kNewlyPlaced);
    MoveObjectEntry(Selected, target);
    Dragging = 0;
    Selected = -1;
    Hovered = -1;
    HoverButtons = 0;
    LayoutTray(false);
    return true;
}
