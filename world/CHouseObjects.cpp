// House objects: the records, saving and loading, stamping into the grid, effects and
// the queries behaviours use.
#include "world/CHouseObjects.h"

#include <algorithm>
#include <cstdint>

#include "core/CGameClock.h"
#include "core/CGoalTracker.h"
#include "core/CImageTable.h"
#include "core/CSoundManager.h"
#include "core/hwBytes.h"
#include "core/theGameState.h"
#include "engine/qevImage.h"
#include "engine/qevLog.h"
#include "engine/qevUtil.h"
#include "ui/CTipManager.h"
#include "villagers/CVillagerManager.h"
#include "villagers/pets/CPetManager.h"
#include "world/CCollisionMap.h"
#include "world/CDecorCatalog.h"
#include "world/effects/CFloatingAnim.h"
#include "world/yard/CBubbleEmitter.h"

CHouseObjects::SwitchOffTimer CHouseObjects::Timers[CHouseObjects::kMaxTimers];
int32_t CHouseObjects::TimerCount = 0;
int32_t CHouseObjects::Count = 0;
CHouseObject CHouseObjects::Objects[CHouseObjects::kMaxObjects];
// Starts at 1 because serial 0 marks a free switch-off timer.
int32_t CHouseObjects::NextSerial = 1;
// Hovered and Selected are indices into Objects, -1 for none, so MoveObjectEntry has to shift
// them; serials survive a move.
int32_t CHouseObjects::Hovered = -1;
int32_t CHouseObjects::Selected = -1;
uint8_t CHouseObjects::Dragging = 0;
uint8_t CHouseObjects::HoverButtons = 0;
qevPoint CHouseObjects::DragStart;
uint8_t CHouseObjects::PlacementValid = 0;
uint8_t CHouseObjects::OverSellArea = 0;
int32_t CHouseObjects::HighlightPhase = 0;
int32_t CHouseObjects::SoldItem = -1;
qevPoint CHouseObjects::SoldPosition;
int32_t CHouseObjects::VisibleSlots = 9;
int32_t CHouseObjects::TrayOffset = 0;
int32_t CHouseObjects::TrayLeft = 72;
int32_t CHouseObjects::TrayRight = 1026;
uint8_t CHouseObjects::TrayPick = 0;
qevRect CHouseObjects::RotateLeft;
qevRect CHouseObjects::RotateRight;
int32_t CHouseObjects::TrayY = CHouseObjects::kTrayHiddenY;
int32_t CHouseObjects::TraySlide = 0;
uint8_t CHouseObjects::TrayOpen = 0;
uint8_t CHouseObjects::TrayDragging = 0;
int32_t CHouseObjects::LastDragX = 0;
int32_t CHouseObjects::TrayScroll = 0;
float CHouseObjects::ScrollVelocity = 0.0f;
int32_t CHouseObjects::ContentWidth = 0;
int32_t CHouseObjects::MaxScroll = 0;
uint8_t CHouseObjects::AutoScroll = 0;
int32_t CHouseObjects::AutoScrollTarget = 0;

CKeptCells::CKeptCells() = default;
CKeptCells::~CKeptCells() = default;

namespace {

// The position here is the seat number, which also indexes Occupants and Claims of an object.
constexpr int kSeatZones[4] = {19, 20, 83, 84};
constexpr int kBubbleMaker = 480;
constexpr int kFoodBowls = 621;
constexpr int kDryer = 459;
constexpr int kStartingCouch = 450;
constexpr int kCouchTip = 2142;
constexpr int kAdmiringStuff = 346;
constexpr int kHouseholdSlots = 30;

bool IsDecorId(int id) { return id >= CDecorCatalog::kFirstId && id <= CDecorCatalog::kLastId; }

int64_t Squared(int64_t v) { return v * v; }

// 64 bits because a square soon leaves 32: a difference of 50000 gives 2500000000, above
// 2147483647.
int64_t DistanceSquared(const CHouseObject& o, int x, int y) {
    return Squared(int64_t(o.X) - x) + Squared(int64_t(o.Y) - y);
}

// A radius of 0 or less means no limit. The edge counts as inside: radius 100 accepts a squared
// distance of 10000.
bool WithinRadius(int64_t d2, int radius) { return radius <= 0 || d2 <= Squared(radius); }

// Pet items keep a picture frame number in Direction, so larger values do occur and must not index
// the per-direction effect arrays.
int ClampDirection(int direction) { return direction >= 0 && direction <= 3 ? direction : 0; }

// A new record as a purchase makes it.
void ClearRecord(CHouseObject& o) {
    o.Item = 0;
    o.Serial = 0;
    o.EffectHandle = -1;
    o.Flags = 0;
    o.Direction = 0;
    o.X = 0;
    o.Y = 0;
    // Frees the saved cells without putting them back into the grid; where the grid must be
    // restored, UnstampObject has to come first.
    o.Kept.reset();
    for (int s = 0; s < 4; ++s) {
        o.Occupants[s] = -1;
        o.Claims[s] = 0;
    }
}

qevPoint SpotOn(int index, int zone) {
    const CHouseObject& o = CHouseObjects::Objects[index];
    // Needs a footprint: the callers pass an index that ObjectHasZone has accepted. Object x 500,
    // zone x 40 and origin 12 give world x 528.
    const CFootprint* fp = CHouseObjects::FootprintOf(index);
    qevPoint p = FootprintZonePoint(fp, zone);
    return qevPoint{o.X + p.x - fp->OriginX, o.Y + p.y - fp->OriginY};
}

// The picture's frame grid, none when the table has no frames for it.
qevImageGrid* PictureOf(int item) { return CImageTable::GetInstance()->GetFrames(CDecorCatalog::Lookup(item)->Image); }

// Floating animations belong to their own pool.
int SpawnEffect(int kind, int x, int y, int frameDelay) {
    return g_FloatingAnim.Spawn(kind, x, y, frameDelay, true, eFloatMotion_None, 5, false);
}
void ReleaseEffect(int handle) { g_FloatingAnim.Release(handle); }

// Starts the object's effect (or the bubbles); false when it has none of either.
void StartEffect(CHouseObject& o, int index, int frameDelay) {
    const CDecorCatalogRow* row = CDecorCatalog::Lookup(o.Item);
    const int d = ClampDirection(o.Direction);
    // The effect and its offset depend on the direction. The bubble maker is considered only when
    // its row has no effect, and it leaves EffectHandle at -1, which is how SetObjectActive comes
    // to stop the emitter instead.
    if (row->EffectKind[d] != 0) {
        qevPoint p = CHouseObjects::AlignedPosition(index);
        o.EffectHandle = SpawnEffect(row->EffectKind[d], p.x + row->EffectDx[d], p.y + row->EffectDy[d], frameDelay);
    } else if (o.Item == kBubbleMaker) {
        if (!g_BubbleEmitter.IsOn()) g_BubbleEmitter.Start(o.X + 66, o.Y + 120);
    }
}

}  // namespace

// ---- Records -------------------------------------------------------------------------

void CHouseObjects::Reset() {
    for (CHouseObject& o : Objects) ClearRecord(o);
    for (SwitchOffTimer& t : Timers) t = SwitchOffTimer{};
    TimerCount = 0;
    Count = 0;
    NextSerial = 1;
    Hovered = -1;
    Selected = -1;
    Dragging = 0;
    HoverButtons = 0;
    DragStart = qevPoint{};
    PlacementValid = 0;
    OverSellArea = 0;
    HighlightPhase = 0;
    SoldItem = -1;
    SoldPosition = qevPoint{};
    TrayPick = 0;
    RotateLeft = qevRect{};
    RotateRight = qevRect{};
    TrayY = kTrayHiddenY;
    TraySlide = 0;
    TrayOpen = 0;
    TrayDragging = 0;
    LastDragX = 0;
    TrayScroll = 0;
    ScrollVelocity = 0.0f;
    ContentWidth = 0;
    MaxScroll = 0;
    AutoScroll = 0;
    AutoScrollTarget = 0;

    // Allows for a game state that does not exist yet; the screen then counts as 1024 wide and
    // TrayRight becomes 1024, not 1026.
    theGameState* gs = theGameState::HasInstance() ? theGameState::GetInstance() : nullptr;
    const bool wide = gs && gs->WideScreen;
    const int screenWidth = gs ? gs->ScreenWidth : 1024;
    VisibleSlots = wide ? 10 : 9;
    TrayOffset = wide ? gs->GetWideScreenOffset() : 0;
    TrayLeft = 72;
    TrayRight = wide ? std::min(TrayLeft + 1060, screenWidth) : std::min(1026, screenWidth);
}

bool CHouseObjects::SaveTo(hwBlocks::HouseObjectsBlock& block) {
    block.fill(0);
    uint8_t* p = block.data();
    // The count comes first and the records follow from byte 4, kRecordSize apart. Unused records
    // stay zero from the fill.
    hwBytes::PutU32(p, 0, uint32_t(Count));
    for (int i = 0; i < Count; ++i) {
        const CHouseObject& o = Objects[i];
        const size_t at = 4 + size_t(i) * kRecordSize;
        hwBytes::PutI32(p, at + 0, o.Item);
        hwBytes::PutI32(p, at + 4, o.Serial);
        hwBytes::PutI32(p, at + 8, o.EffectHandle);
        hwBytes::PutU32(p, at + 12, o.Flags);
        hwBytes::PutI32(p, at + 16, o.Direction);
        hwBytes::PutI32(p, at + 20, o.X);
        hwBytes::PutI32(p, at + 24, o.Y);
        hwBytes::PutU32(p, at + 28, 0);  // kept cells: run time only
        for (int s = 0; s < 4; ++s) {
            hwBytes::PutI32(p, at + 32 + size_t(s) * 4, o.Occupants[s]);
            hwBytes::PutI32(p, at + 48 + size_t(s) * 4, o.Claims[s]);
        }
    }
    return true;
}
// Ties the record count and size to the block, so changing either constant alone fails to compile
// rather than shifting saved data.
static_assert(4 + CHouseObjects::kMaxObjects * CHouseObjects::kRecordSize == hwBlocks::kHouseObjectsSize,
              "house objects block");

bool CHouseObjects::LoadFrom(const hwBlocks::HouseObjectsBlock& block) {
    const uint8_t* p = block.data();
    // The previous family's records go; the grid under them is read again by a new game.
    for (CHouseObject& o : Objects) ClearRecord(o);
    Hovered = Selected = -1;
    Dragging = HoverButtons = 0;
    uint32_t stored = hwBytes::GetU32(p, 0);
    // Capped before the loop, since a larger number would read past the block and write past
    // Objects.
    if (stored > uint32_t(kMaxObjects)) {
        qevLog::Get()->Printf("House objects: %u records saved, %d kept", stored, kMaxObjects);
        stored = kMaxObjects;
    }
    Count = 0;
    for (uint32_t r = 0; r < stored; ++r) {
        const size_t at = 4 + size_t(r) * kRecordSize;
        const int32_t item = hwBytes::GetI32(p, at + 0);
        if (!IsDecorId(item)) {
            qevLog::Get()->Printf("House objects: record %u has item %d, dropped", r, int(item));
            continue;
        }
        // Count advances only for accepted records, so a dropped one leaves no gap: if record 1 is
        // dropped, record 2 becomes object 1.
        const int i = Count++;
        CHouseObject& o = Objects[i];
        o.Item = item;
        // The switched-on bit is masked off, in step with the -1 effect handle below: loaded
        // objects start switched off.
        o.Flags = hwBytes::GetU32(p, at + 12) & (CHouseObject::kPlaced | CHouseObject::kNewlyPlaced);
        o.Direction = hwBytes::GetI32(p, at + 16);
        if (IsPetItem(item)) {
            // For a pet item this is a frame number from 0 to 1063 (14 x 76 = 1064 frames); a
            // value outside is replaced by PetItemFrame(item, 0).
            if (o.Direction < 0 || o.Direction >= 14 * 76) o.Direction = PetItemFrame(item, 0);
        } else if (o.Direction < 0 || o.Direction > 3) {
            o.Direction = 0;
        }
        o.X = hwBytes::GetI32(p, at + 20);
        o.Y = hwBytes::GetI32(p, at + 24);
        for (int s = 0; s < 4; ++s) {
            // Seats start empty, but a pet item's first entry holds a pet number and is read back
            // below when in range.
            o.Occupants[s] = -1;
            o.Claims[s] = hwBytes::GetI32(p, at + 48 + size_t(s) * 4);
        }
        if (IsPetItem(item)) {
            int pet = hwBytes::GetI32(p, at + 32);
            o.Occupants[0] = pet >= 0 && pet < kMaxPets ? pet : -1;
        }
        // Saved serials are ignored and renumbered from 1 without gaps, which makes Count + 1 the
        // next free one.
        o.Serial = i + 1;
        o.EffectHandle = -1;
        if (o.IsPlaced()) {
            o.X = std::clamp(o.X, 0, 2047);
            o.Y = std::clamp(o.Y, kMinLoadedY, 2047);
        }
        // Must come before StampObject, which does nothing when no footprint is loaded.
        CDecorCatalog::LoadFootprints(item, false);
        StampObject(i);
    }
    NextSerial = Count + 1;
    LayoutTray(false);
    return true;
}

bool CHouseObjects::AddObject(int id) {
    if (Count >= kMaxObjects || !IsDecorId(id)) return false;
    CDecorCatalog::LoadFootprints(id, false);
    CHouseObject& o = Objects[Count++];
    // Clearing leaves the placed flag off, so the grid is untouched and the zone searches pass the
    // object over until it is placed.
    ClearRecord(o);
    o.Item = id;
    o.Serial = NextSerial++;
    o.Direction = IsPetItem(id) ? PetItemFrame(id, 0) : 0;
    LayoutTray(true);
    return true;
}

bool CHouseObjects::OwnsPlacedItem(int id) {
    for (int i = 0; i < Count; ++i)
        if (Objects[i].Item == id && Objects[i].IsPlaced()) return true;
    return false;
}

int CHouseObjects::CountPlaced() {
    int n = 0;
    for (int i = 0; i < Count; ++i) n += Objects[i].IsPlaced() ? 1 : 0;
    return n;
}

int CHouseObjects::IndexOfSerial(int serial) {
    for (int i = 0; i < Count; ++i)
        if (Objects[i].Serial == serial) return i;
    return -1;
}

const CFootprint* CHouseObjects::FootprintOf(int index) {
    if (index < 0 || index >= Count) return nullptr;
    const CHouseObject& o = Objects[index];
    return CDecorCatalog::GetObjectFootprint(o.Item, o.Direction);
}

qevPoint CHouseObjects::AlignedPosition(int index) {
    if (index < 0 || index >= Count) return qevPoint{};
    const CHouseObject& o = Objects[index];
    const CFootprint* fp = FootprintOf(index);
    const int ox = fp ? fp->OriginX : 0, oy = fp ? fp->OriginY : 0;
    // Shifts by the origin's remainder within an 8-unit cell, less one cell: x 100 with origin 13
    // gives 100 + 5 - 8 = 97. Without a footprint the shift is -8.
    return qevPoint{o.X + ox % 8 - 8, o.Y + oy % 8 - 8};
}

// Moves one entry and keeps the order of the others: moving 1 to 3 turns A B C D into A C D B, and
// a stored index of 2 or 3 drops by one. A target out of range means the end. The grid is not
// touched, though UnstampObject takes list order as stamping order, so overlapping stamps have to
// be lifted before a move and laid again after it.
void CHouseObjects::MoveObjectEntry(int from, int to) {
    if (from < 0 || from >= Count) return;
    if (to < 0 || to >= Count) to = Count - 1;
    if (from == to) return;
    auto fix = [from, to](int32_t& index) {
        if (index == from) {
            index = to;
        } else if (from < to && index > from && index <= to) {
            --index;
        } else if (to < from && index >= to && index < from) {
            ++index;
        }
    };
    if (from < to)
        std::rotate(Objects + from, Objects + from + 1, Objects + to + 1);
    else
        std::rotate(Objects + to, Objects + from, Objects + from + 1);
    if (Hovered != -1) fix(Hovered);
    if (Selected != -1) fix(Selected);
}

// ---- Grid ----------------------------------------------------------------------------

void CHouseObjects::StampObject(int index) {
    if (index < 0 || index >= Count) return;
    CHouseObject& o = Objects[index];
    // Kept marks an object already stamped. Stamping twice would save the object's own cells as
    // the background.
    if (!o.IsPlaced() || o.Kept) return;
    const CFootprint* fp = FootprintOf(index);
    if (!fp || fp->IsEmpty()) return;
    auto kept = std::make_unique<CKeptCells>();
    kept->X = o.X - fp->OriginX;
    kept->Y = o.Y - fp->OriginY;
    // A copy, so the same cells can be lifted later even if the object has been turned or its
    // footprint released.
    kept->Mask = std::make_unique<CFootprint>(*fp);
    kept->Cells = g_CollisionMap.StampFootprintSaving(fp, kept->X, kept->Y, true);
    if (kept->Cells) o.Kept = std::move(kept);
}

void CHouseObjects::UnstampObject(int index, bool keepOrder) {
    if (index < 0 || index >= Count) return;
    // Each stamp saved what lay beneath it, earlier objects included, so overlapping stamps must
    // be lifted last to first. To remove 0 of three, 2 and 1 go first, then 0, and then 1 and 2
    // are stamped again over the restored cells.
    if (keepOrder)
        for (int j = Count - 1; j > index; --j) UnstampObject(j, false);
    CHouseObject& o = Objects[index];
    if (o.Kept) {
        g_CollisionMap.StampFootprint(o.Kept->Mask.get(), o.Kept->X, o.Kept->Y, o.Kept->Cells.get());
        o.Kept.reset();
    }
    if (keepOrder)
        for (int j = index + 1; j < Count; ++j) StampObject(j);
}

void CHouseObjects::UnstampAll() {
    // Backwards, for the same reason as in UnstampObject.
    for (int i = Count - 1; i >= 0; --i) UnstampObject(i, false);
}

void CHouseObjects::RestampAll() {
    UnstampAll();
    for (int i = 0; i < Count; ++i) StampObject(i);
}

// ---- Effects -------------------------------------------------------------------------

bool CHouseObjects::IsObjectActive(int serial) {
    int i = IndexOfSerial(serial);
    return i != -1 && Objects[i].IsPlaced() && Objects[i].IsOn();
}

void CHouseObjects::SetObjectActive(int serial, bool on, int frameDelay) {
    const int i = IndexOfSerial(serial);
    if (i == -1) return;
    CHouseObject& o = Objects[i];
    if (!on) {
        // There is no test for placed or on here, so an object taken up while on can still be
        // switched off.
        if (o.EffectHandle != -1) {
            ReleaseEffect(o.EffectHandle);
        } else if (o.Item == kBubbleMaker) {
            g_BubbleEmitter.Stop();
        }
        o.Flags &= ~CHouseObject::kSwitchedOn;
        o.EffectHandle = -1;
        return;
    }
    // Without this test a second switch-on would overwrite EffectHandle, and the first animation
    // could no longer be released.
    if (!o.IsPlaced() || o.IsOn()) return;
    o.Flags |= CHouseObject::kSwitchedOn;
    StartEffect(o, i, frameDelay);
    // The sound belongs to switching on; RestartEffects brings effects back without it.
    const int sound = CDecorCatalog::Lookup(o.Item)->Sound;
    if (sound > 0) g_SoundManager.PlaySound(sound);
}

void CHouseObjects::RestartEffects() {
    for (int i = 0; i < Count; ++i) {
        CHouseObject& o = Objects[i];
        if (!o.IsPlaced() || !o.IsOn()) continue;
        const int delay = CDecorCatalog::Lookup(o.Item)->EffectFrameDelay;
        // The on flag is already set, so StartEffect is called directly; SetObjectActive would
        // return early. A catalogue delay of 0 becomes 1.
        StartEffect(o, i, delay == 0 ? 1 : delay);
    }
}

void CHouseObjects::ScheduleSwitchOff(int serial, int seconds) {
    // Takes the first free timer. With none free the request is dropped, and the object stays on
    // until something else switches it off.
    for (SwitchOffTimer& t : Timers) {
        if (t.Serial != 0) continue;
        t.Serial = serial;
        t.Time = CGameClock::Now() + uint32_t(seconds);
        ++TimerCount;
        return;
    }
}

void CHouseObjects::RunSwitchOffTimers() {
    if (TimerCount == 0) return;
    const uint32_t now = CGameClock::Now();
    for (SwitchOffTimer& t : Timers) {
        if (t.Serial == 0 || t.Time > now) continue;
        const int serial = t.Serial;
        // Freed before the call, which uses the copied serial. If no object has that serial any
        // more, SetObjectActive simply returns.
        t = SwitchOffTimer{};
        --TimerCount;
        SetObjectActive(serial, false, 0);
    }
}

bool CHouseObjects::ToggleObjectAt(int worldX, int worldY) {
    const int i = ObjectAt(worldX, worldY);
    if (i == -1) return false;
    const CHouseObject& o = Objects[i];
    int delay = 0;
    // Only these items can be toggled, and the number is the frame delay passed on to the effect.
    // False means the point is not taken.
    switch (o.Item) {
        case 429:
        case 432:
        case 523:
        case 438:
        case 480:
        case 505:
        case 520:
        case 521:
        case 522:
        case 513:
        case 517:
        case 533:
        case kFoodBowls: delay = 1; break;
        case 479:
        case 501:
        case 518: delay = 3; break;
        case 498:
        case 499: delay = 35; break;
        case kDryer: return true;  // taken, nothing changes
        default: return false;
    }
    const int serial = o.Serial;
    if (o.IsOn()) {
        SetObjectActive(serial, false, 0);
        return true;
    }
    SetObjectActive(serial, true, delay);
    if (o.Item == kFoodBowls) {
        // The bowls go off by themselves after 300 game seconds, through RunSwitchOffTimers.
        ScheduleSwitchOff(serial, 300);
        g_PetManager.CallAllToPoint(o.X, o.Y);
    }
    return true;
}

// ---- Queries -------------------------------------------------------------------------

bool CHouseObjects::ObjectHasZone(int index, int zone) {
    // Unplaced objects fail here, which keeps them out of both searches below.
    if (index < 0 || index >= Count || !Objects[index].IsPlaced()) return false;
    return FootprintHasZone(FootprintOf(index), zone);
}

bool CHouseObjects::FindObjectForAction(int zone, int x, int y, CObjectSpot& out, bool nearest, int radius) {
    out.Zone = 0;
    int candidates[kMaxCandidates];
    int n = 0;
    int closest = -1;
    // Limits nearest to objects less than 1000 away, as 1000 squared is 1000000. When every match
    // is farther, closest stays -1 and a random one is chosen.
    int64_t best = 1000000;
    for (int i = 0; i < Count && n < kMaxCandidates; ++i) {
        if (!ObjectHasZone(i, zone)) continue;
        const int64_t d2 = DistanceSquared(Objects[i], x, y);
        if (!WithinRadius(d2, radius)) continue;
        candidates[n++] = i;
        if (d2 < best) {
            best = d2;
            closest = i;
        }
    }
    if (n == 0) return false;
    int chosen;
    if (nearest && closest != -1) {
        chosen = closest;
    } else {
        chosen = candidates[qevRandom(n)];
    }
    const CFootprint* fp = FootprintOf(chosen);
    if (!fp) return false;
    const CHouseObject& o = Objects[chosen];
    const qevPoint spot = SpotOn(chosen, zone);
    out.Serial = o.Serial;
    out.Direction = o.Direction;
    out.X = spot.x;
    out.Y = spot.y;
    out.Zone = zone;
    out.EffectHandle = o.EffectHandle;
    out.Dragging = Dragging;
    return true;
}

// The result is a seat number, not a score: the first free one in the villager's order, or -1. A
// stale claim found on the way is cleared, so asking can change the object.
int CHouseObjects::RateObjectForVillager(int index, int villager) {
    const CFootprint* fp = FootprintOf(index);
    if (!fp) return -1;
    int seats = 0;
    for (int z : kSeatZones) seats += FootprintHasZone(fp, z) ? 1 : 0;
    if (seats == 0) return -1;
    int order[4] = {0, 1, 2, 3};
    const int nameIndex = g_VillagerManager.GetVillager(villager).Identity.NameIndex;
    // Varies the first choice of seat between villagers: name index 7 with 3 seats gives 1, so the
    // order is 1, 0, 2. The second modulo keeps a negative index in range: -1 gives 2.
    std::swap(order[0], order[((nameIndex % seats) + seats) % seats]);
    CHouseObject& o = Objects[index];
    for (int k = 0; k < seats; ++k) {
        const int s = order[k];
        const int occupant = o.Occupants[s];
        if (occupant == -1 || occupant == villager) return s;
        // A claim holds only while the occupant is present and its BehaviorStarts matches the
        // value stored at claiming; once that has changed, the seat is free.
        if (!g_VillagerManager.IsPresent(occupant, true) ||
            g_VillagerManager.GetVillager(occupant).BehaviorStarts != o.Claims[s]) {
            o.Occupants[s] = -1;
            return s;
        }
    }
    return -1;
}

// Finds an object with the zone and a free seat, and claims that seat for the villager. False may
// still come with a position: that of the nearest matching object without an available seat.
// out.Zone then holds the zone, and stays 0 when there was no such object either.
bool CHouseObjects::FindObjectForVillager(int zone, int villager, CObjectSpot& out, bool nearest, int radius,
                                          bool facing) {
    out.Zone = 0;
    const qevPoint feet = g_VillagerManager.GetVillager(villager).GetFeetPosition();
    const int feetX = feet.x, feetY = feet.y;
    struct Candidate {
        int index, seat;
    };
    Candidate candidates[kMaxCandidates];
    int n = 0;
    int closest = -1;
    int64_t best = INT64_MAX;
    int fallback = -1;
    int64_t fallbackBest = INT64_MAX;
    for (int i = 0; i < Count; ++i) {
        if (!ObjectHasZone(i, zone)) continue;
        const CHouseObject& o = Objects[i];
        const int64_t d2 = DistanceSquared(o, feetX, feetY);
        if (radius > 0) {
            if (!WithinRadius(d2, radius)) continue;
            if (facing) {
                // Direction 0 requires feet x and y not below the object's; direction 1 requires
                // feet x not above it and y not below it. Other directions pass, and without a
                // radius facing has no effect.
                if (o.Direction == 0 && (feetX < o.X || feetY < o.Y)) continue;
                if (o.Direction == 1 && (feetX > o.X || feetY < o.Y)) continue;
            }
        }
        const int seat = RateObjectForVillager(i, villager);
        if (seat >= 0) {
            if (n >= kMaxCandidates) continue;
            candidates[n++] = {i, seat};
            if (d2 < best) {
                best = d2;
                // An index into candidates, unlike fallback, which indexes Objects.
                closest = n - 1;
            }
        } else if (d2 < fallbackBest) {
            fallbackBest = d2;
            fallback = i;
        }
    }
    if (n == 0) {
        if (fallback == -1) return false;
        const qevPoint spot = SpotOn(fallback, zone);
        out.Serial = Objects[fallback].Serial;
        out.X = spot.x;
        out.Y = spot.y;
        out.Zone = zone;
        return false;
    }
    int pick;
    if (nearest && closest != -1) {
        pick = closest;
    } else {
        pick = qevRandom(n);
    }
    const Candidate c = candidates[pick];
    CHouseObject& o = Objects[c.index];
    // Occupants and Claims are written together, since RateObjectForVillager needs both to tell a
    // live claim from a stale one.
    o.Occupants[c.seat] = villager;
    o.Claims[c.seat] = g_VillagerManager.GetVillager(villager).BehaviorStarts;
    const int seatZone = kSeatZones[c.seat];
    // Seats are numbered by how many seat zones exist, not which: an object with only zones 19 and
    // 83 has seats 0 and 1, and seat 1 maps to the absent zone 20, so the searched zone is used.
    const qevPoint spot = SpotOn(c.index, FootprintHasZone(FootprintOf(c.index), seatZone) ? seatZone : zone);
    out.Serial = o.Serial;
    out.Direction = o.Direction;
    out.X = spot.x;
    out.Y = spot.y;
    out.Zone = zone;
    return true;
}

// ---- Placement events ----------------------------------------------------------------

void AwardPlacementGoals(int item) {
    // The ranges do not overlap, so a placement adds one step to at most one goal; other items add
    // none.
    int goal = -1;
    if (item >= 429 && item <= 432)
        goal = 42;
    else if (item == 484 || item == 485)
        goal = 39;
    else if (item == 500 || item == 519)
        goal = 41;
    else if (item == 501 || item == 514)
        goal = 36;
    else if (item == 523)
        goal = 40;
    else if (item >= 537 && item <= 540)
        goal = 38;
    if (goal != -1) CGoalTracker::AddProgress(goal, 1);
}

void CHouseObjects::OnObjectPlaced(int index) {
    if (index < 0 || index >= Count) return;
    const CHouseObject& o = Objects[index];
    const bool newly = (o.Flags & CHouseObject::kNewlyPlaced) != 0;
    if (newly && o.Item == kStartingCouch) g_TipManager.RequestTip(kCouchTip, 0, false);

    int frameWidth = 0, frameHeight = 0;
    if (qevImageGrid* grid = PictureOf(o.Item)) {
        frameWidth = grid->GetFrameWidth();
        frameHeight = grid->GetFrameHeight();
    }
    // Starts the rectangle handed to the watchers. For a 100 x 90 frame at (400, 300), direction 0
    // gives left 450 and top 360; direction 1 moves left back to 350. Without a grid both sizes
    // are 0, and the minimum of 80 below still gives an area.
    int left = o.X + frameWidth / 2, top = o.Y + 2 * frameHeight / 3;
    int code = 3;
    switch (o.Direction) {
        case 1:
            left -= frameWidth;
            code = 0;
            break;
        case 2:
            top -= frameHeight;
            code = 2;
            break;
        case 3:
            left -= frameWidth;
            top -= frameHeight;
            code = 1;
            break;
        default: break;
    }
    const int right = left + std::max(frameWidth, 80), bottom = top + std::max(frameHeight, 80);
    const int area[5] = {left, top, right, bottom, code};
    for (int v = 0; v < kHouseholdSlots; ++v) {
        // Present, not moved out, alive.
        CVillager& watcher = g_VillagerManager.GetFamilyMember(v);
        if (!g_VillagerManager.IsPresent(v, false) || watcher.Stats.Health < 1) continue;
        // A newly placed object interrupts whatever these villagers are doing; otherwise only
        // those whose CurrentBehavior is 0 come to look.
        if (!newly && watcher.CurrentBehavior != 0) continue;
        watcher.Plan.Clear(watcher, false);
        int32_t block[CPlan::kStartBehaviorWords] = {area[0], area[1], area[2], area[3], area[4]};
        watcher.StartBehavior(kAdmiringStuff, block);
    }
}
