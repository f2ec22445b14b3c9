/*
 * Keeps collectibles and mess lying about in one slot array, collectibles in the first
 * kCollectibleSlots and mess in the rest. The registry asks its handlers for a claim under a
 * villager's feet and starts the fitting behaviour; TakeItem and DropItem later empty the slot,
 * add to the collection or put mess down again. Claimer ties a slot to a villager, with -1 for
 * free. Update expires collectibles, frees stale claims, recounts mess and spawns new things
 * before it reports clean rooms as goals. SaveTo and LoadFrom carry mess, owned counts and spawn
 * areas, but not the collectibles on the ground.
 */
#include "world/yard/CCollectableItem.h"

#include <cstring>

#include "core/CBankAccount.h"
#include "core/CGameClock.h"
#include "core/CGoalTracker.h"
#include "core/CImageTable.h"
#include "core/CInventory.h"
#include "core/CNoticeLine.h"
#include "core/hwBytes.h"
#include "engine/qevLog.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eBehavior.h"
#include "world/CCollisionMap.h"
#include "world/effects/CFloatingAnim.h"
#include "world/sky/CWeather.h"

// The handler first: the registry's constructor hands out its address.
CCollectableItem g_CollectableItem;
CCollectableRegistry g_CollectableRegistry;

namespace {

// First type of each set. A set is twelve types in a row, such as 91 to 102, and the rarity tests
// and the spawn code rely on that layout.
constexpr int kSetBases[5] = {79, 91, 103, 134, 146};
constexpr int kRockhoundCertificate = 266;
constexpr int kMaidService = 277;
constexpr int kGardeningService = 278;
constexpr int kConfusedString = 2633;
constexpr char kNeedsTrainingText[] = "Special training is needed to collect this";
// Villager slots from here up count as visitors when SubmitDraw decides what is being carried.
constexpr int kFirstVisitorSlot = 30;

// Goals.
constexpr int kCleanIndoorsGoal = 71, kCleanYardGoal = 72, kCleanHouseGoal = 73;
// Counted when a new piece completes a set, on top of that set's own goal for the piece.
constexpr int kAnySetCompleteGoal = 77;

int SetGoal(int setBase) {
    switch (setBase) {
        case 79: return 74;
        case 91: return 75;
        case 103: return 76;
        case 134: return 93;
        case 146: return 94;
        default: return -1;
    }
}

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }
bool IsSockType(int t) { return InRange(t, eCollectable_SockFirst, eCollectable_SockLast); }
bool IsWrapperType(int t) { return InRange(t, eCollectable_WrapperFirst, eCollectable_WrapperLast); }
bool IsWeedType(int t) { return InRange(t, eCollectable_WeedFirst, eCollectable_WeedLast); }
bool IsSmudgeType(int t) { return InRange(t, eCollectable_SmudgeFirst, eCollectable_SmudgeLast); }
// True for everything outside the sock to smudge range, negative numbers included, so callers must
// know that they hold a real type.
bool IsCollectibleType(int t) { return t < eCollectable_SockFirst || t > eCollectable_SmudgeLast; }

// The group a mess type belongs to (its first type), -1 for none.
int MessGroupOf(int t) {
    if (IsSockType(t)) return eCollectable_SockFirst;
    if (IsWrapperType(t)) return eCollectable_WrapperFirst;
    if (IsWeedType(t)) return eCollectable_WeedFirst;
    if (t == eCollectable_Cobweb || t == eCollectable_CobwebB) return eCollectable_Cobweb;
    if (IsSmudgeType(t)) return eCollectable_SmudgeFirst;
    return -1;
}

bool IsGroupBase(int base) {
    return base == eCollectable_SockFirst || base == eCollectable_WrapperFirst || base == eCollectable_WeedFirst ||
           base == eCollectable_Cobweb || base == eCollectable_SmudgeFirst;
}

int64_t SquaredDistance(int x1, int y1, int x2, int y2) {
    // Widened before subtracting, so the squares of far-apart points do not overflow.
    const int64_t dx = int64_t(x1) - x2, dy = int64_t(y1) - y2;
    return dx * dx + dy * dy;
}

// Seconds of elapsed time, used for expiry and claims. SpawnClock runs on CGameClock instead, so
// the two kinds of stamp must not be compared.
uint32_t PersistentNow() { return uint32_t(qevElapsedSeconds()); }

bool IsPresent(int slot) { return g_VillagerManager.IsPresent(slot, true); }

// The behaviour a claimer of a mess slot is busy with while it keeps the claim.
bool KeepsMessClaim(int type, int behavior) {
    // Weeds are tested before the maid service, so a villager on maid service does not hold a
    // weed.
    if (IsWeedType(type)) return behavior == eBehavior_PullingWeed;
    if (behavior == eBehavior_MaidService) return true;
    if (IsSockType(type)) return behavior == eBehavior_PickingUpSock;
    if (IsWrapperType(type)) return behavior == eBehavior_ThrowingAwayWrapper;
    if (type == eCollectable_Cobweb) return behavior == eBehavior_CleaningWebs;
    return behavior == eBehavior_CleaningDirtSmudge;
}

// The argument goes into the first of the eight words and the others are zero.
void StartWithArgument(CVillager& v, int behavior, int32_t argument) {
    int32_t block[8] = {argument, 0, 0, 0, 0, 0, 0, 0};
    v.StartBehavior(behavior, block);
}

}  // namespace

// ---- Rarity -------------------------------------------------------------------

int CollectableSetOf(int type) {
    // Returns the first type of the set as its name: 97 lies in 91 to 102, so the answer is 91.
    // Types outside the five sets give -1.
    for (int base : kSetBases)
        if (InRange(type, base, base + 11)) return base;
    return -1;
}

bool IsCommonCollectible(int type) {
    const int base = CollectableSetOf(type);
    // The offset in the set gives the rarity: 0 to 3 common, 4 to 7 uncommon, 8 to 11 rare. Type
    // 97 has offset 6 and is uncommon.
    return base != -1 && type - base < 4;
}

bool IsUncommonCollectible(int type) {
    const int base = CollectableSetOf(type);
    return base != -1 && InRange(type - base, 4, 7);
}

bool IsRareCollectible(int type) {
    const int base = CollectableSetOf(type);
    return base != -1 && type - base >= 8;
}

bool IsBuriedCollectable(int type) {
    const int base = CollectableSetOf(type);
    return base == eCollectable_RaptorBones || base == eCollectable_PterodactylBones;
}

bool IsMessType(int type) { return InRange(type, eCollectable_SockFirst, eCollectable_SmudgeLast); }

// ---- Registry -----------------------------------------------------------------

CCollectableRegistry::CCollectableRegistry() {
    for (int type = eCollectable_First; type <= eCollectable_LastHandled; ++type) Register(type, &g_CollectableItem);
}

void CCollectableRegistry::Register(int type, ICollectable* handler) {
    // Bad types, null handlers and handlers beyond a full row are ignored without a message.
    if (type < 0 || type >= kTypes || !handler) return;
    Row& row = m_rows[type];
    if (row.Count >= kHandlersPerType) return;
    row.Handlers[row.Count++] = handler;
}

bool CCollectableRegistry::PickUpUnderVillager(CVillager& villager) {
    const qevPoint feet = villager.GetFeetPosition();
    int found = -1;
    for (int type = 0; type < kTypes && found == -1; ++type) {
        const Row& row = m_rows[type];
        // ClaimAt is not told the type, so the answer may be a type other than the row's. The
        // loops end at the first hit, which keeps a villager from claiming two things in one call.
        for (int h = 0; h < row.Count && found == -1; ++h) found = row.Handlers[h]->ClaimAt(villager, feet.x, feet.y);
    }
    if (found == -1) return false;

    // Cleared after a claim has succeeded, so a villager with nothing in reach keeps the current
    // plan.
    villager.Plan.Clear(villager, false);
    if (found < eCollectable_First) {
        villager.Plan.AddSetProp(found);
        villager.Plan.StartStep(villager);
    } else if (IsCollectibleType(found)) {
        // The claim made above is not undone here. Update frees it once the clock has passed the
        // second of the claim, because the villager does not hold the piece.
        if (IsBuriedCollectable(found) && !CInventory::Has(kRockhoundCertificate)) {
            StartWithArgument(villager, eBehavior_Confused, kConfusedString);
            CNoticeLine::ShowText(kNeedsTrainingText);
        } else {
            StartWithArgument(villager, eBehavior_PickingCollectable, found);
        }
    } else if (IsSockType(found)) {
        StartWithArgument(villager, eBehavior_PickingUpSock, found);
    } else if (IsWrapperType(found)) {
        StartWithArgument(villager, eBehavior_ThrowingAwayWrapper, found);
    } else if (IsWeedType(found)) {
        StartWithArgument(villager, eBehavior_PullingWeed, found);
    } else if (found == eCollectable_Cobweb || found == eCollectable_CobwebB) {
        StartWithArgument(villager, eBehavior_CleaningWebs, found);
    } else {
        // Smudges are what is left after the tests above, so a new mess type needs its own branch
        // before this one.
        StartWithArgument(villager, eBehavior_CleaningDirtSmudge, found);
    }
    return true;
}

bool CCollectableRegistry::TakeItem(CVillager& villager, int type) {
    // Three answers: a type past the last one is refused, a negative type or one without a handler
    // succeeds with nothing to take, and otherwise one handler has to accept.
    if (type > eCollectable_Last) return false;
    if (type < 0 || m_rows[type].Count == 0) return true;
    const Row& row = m_rows[type];
    for (int h = 0; h < row.Count; ++h)
        if (row.Handlers[h]->TakeItem(villager, type)) return true;
    return false;
}

void CCollectableRegistry::DropItem(CVillager& villager, int type) {
    if (type < 0 || type >= kTypes) return;
    const Row& row = m_rows[type];
    // Unlike TakeItem, which stops at the first handler that accepts, this tells each handler of
    // the type.
    for (int h = 0; h < row.Count; ++h) row.Handlers[h]->DropItem(villager, type);
}

// ---- The handler --------------------------------------------------------------

CCollectableItem::CCollectableItem() {}

void CCollectableItem::LoadImages() {
    CImageTable* table = CImageTable::GetInstance();
    table->GetFrames(kSpriteImage);
    table->GetImage(kMoundImage);
}

// Empties the nearest collectible slot of this type, whoever claimed it, and succeeds even when
// none is left. Mess slots are not searched: carried mess keeps its slot until it is dropped or
// removed.
bool CCollectableItem::TakeItem(CVillager& villager, int type) {
    const qevPoint feet = villager.GetFeetPosition();
    int nearest = -1;
    int64_t best = 0;
    for (int i = 0; i < kCollectibleSlots; ++i) {
        const CCollectableSlot& s = Slots[i];
        if (!s.Used || s.Type != type) continue;
        const int64_t d = SquaredDistance(s.X, s.Y, feet.x, feet.y);
        // The strict comparison gives equal distances to the lower slot.
        if (nearest == -1 || d < best) {
            nearest = i;
            best = d;
        }
    }
    if (nearest != -1) RemoveSlot(nearest);
    return true;
}

// Collectibles go into the collection or are sold; anything else is taken as mess and laid down at
// the villager's feet.
void CCollectableItem::DropItem(CVillager& villager, int type) {
    if (InRange(type, 79, 114) || InRange(type, 134, 253)) {
        int& owned = Owned[type - kOwnedFirst];
        if (owned < 1) {
            // Set before IsSetComplete is asked, or the last missing piece would not count.
            owned = 1;
            const int base = CollectableSetOf(type);
            // A piece outside the five sets is recorded as owned but moves no goal.
            if (base == -1) return;
            CGoalTracker::AddProgress(SetGoal(base), 1);
            if (IsSetComplete(base)) CGoalTracker::AddProgress(kAnySetCompleteGoal, 1);
            return;
        }
        // A copy the family has already: it is sold.
        if (IsCommonCollectible(type)) {
            // A second copy pays 5, 15 or 50 by rarity and moves two goals. A piece outside the
            // sets pays nothing.
            CBankAccount::AddMoney(5.0f, true);
            CGoalTracker::AddProgress(78, 1);
            CGoalTracker::AddProgress(79, 1);
        } else if (IsUncommonCollectible(type)) {
            CBankAccount::AddMoney(15.0f, true);
            CGoalTracker::AddProgress(80, 1);
            CGoalTracker::AddProgress(81, 1);
        } else if (IsRareCollectible(type)) {
            CBankAccount::AddMoney(50.0f, true);
            CGoalTracker::AddProgress(82, 1);
            CGoalTracker::AddProgress(83, 1);
        }
        // The count grows although the copy was sold, so Owned tells how many were brought in; the
        // set tests look just for zero or not zero.
        ++owned;
        return;
    }
    const qevPoint feet = villager.GetFeetPosition();
    for (int i = kCollectibleSlots; i < kSlots; ++i) {
        CCollectableSlot& s = Slots[i];
        // Matching the claimer as well as the type finds the very slot this villager picked up,
        // even when the same kind of mess lies elsewhere.
        if (!s.Used || s.Type != type || s.Claimer != villager.SlotIndex) continue;
        s.X = feet.x;
        s.Y = feet.y;
        // Freed at its new place, so SubmitDraw shows it again and others can claim it.
        s.Claimer = -1;
        return;
    }
}

// Takes the first free slot within reach and not the nearest. Collectibles have the lower slots,
// so they win over mess lying at the same spot.
int CCollectableItem::ClaimAt(CVillager& villager, int x, int y) {
    for (CCollectableSlot& s : Slots) {
        if (!s.Used || s.Claimer != -1) continue;
        if (SquaredDistance(s.X, s.Y, x, y) >= kClaimRadiusSquared) continue;
        s.Claimer = villager.SlotIndex;
        s.ClaimTime = PersistentNow();
        return s.Type;
    }
    return -1;
}

bool CCollectableItem::AddSpawnArea(int x1, int y1, int x2, int y2, int setBase) {
    // A full table refuses the area; NewGame does not look at the answer.
    if (AreaCount >= kMaxAreas) return false;
    Areas[AreaCount++] = CSpawnArea{x1, y1, x2, y2, setBase};
    return true;
}

void CCollectableItem::NewGame() {
    for (CCollectableSlot& s : Slots) s = CCollectableSlot();
    for (int32_t& n : Owned) n = 0;
    // Emptied before the table below is added, or a second new game would append the same areas
    // again.
    AreaCount = 0;
    SpawnClock = CGameClock::Now();
    ClearCounts();
    Boost = 0;

    // SpawnCollectible draws areas evenly, so the number of rows for a set is its weight. Sets 79,
    // 91 and 146 have four of the 16 rows each, 103 and 134 have two, half the chance.
    static const CSpawnArea kAreas[] = {
        {1588, 180, 1892, 770, 91},  {274, 196, 762, 445, 91},    {152, 376, 413, 623, 91},
        {141, 1384, 311, 1872, 91},  {800, 1800, 1440, 1930, 79}, {1588, 180, 1892, 770, 79},
        {274, 196, 762, 445, 79},    {141, 1384, 311, 1872, 79},  {1588, 180, 1892, 770, 103},
        {152, 376, 413, 623, 103},   {1588, 180, 1892, 770, 134}, {152, 376, 413, 623, 134},
        {1588, 180, 1892, 770, 146}, {274, 196, 762, 445, 146},   {152, 376, 413, 623, 146},
        {141, 1384, 311, 1872, 146},
    };
    for (const CSpawnArea& a : kAreas) AddSpawnArea(a.X1, a.Y1, a.X2, a.Y2, a.SetBase);

    // A new game starts with seven weeds outdoors and seven wrappers indoors in the first 14 mess
    // slots. The counts stay at zero until the next Update recounts.
    for (int i = 0; i < 7; ++i)
        PlaceMess(Slots[kCollectibleSlots + i], eCollectable_WeedFirst + qevRandom(4), eTerrain_OpenGround);
    for (int i = 7; i < 14; ++i)
        PlaceMess(Slots[kCollectibleSlots + i], eCollectable_WrapperFirst + qevRandom(4), eTerrain_IndoorFloor);
}

void CCollectableItem::PlaceMess(CCollectableSlot& s, int type, int terrain) {
    const qevPoint p = g_CollisionMap.RandomCellOfTerrain(terrain);
    // Wiping the slot first keeps the claim of an earlier occupant from passing to the new piece.
    // Mess gets no expiry, since Update expires collectible types alone.
    s = CCollectableSlot();
    s.Used = 1;
    s.Type = type;
    s.X = p.x;
    s.Y = p.y;
}

void CCollectableItem::PlaceCollectible(CCollectableSlot& s, int type, int x, int y) {
    s = CCollectableSlot();
    s.Used = 1;
    s.Type = type;
    s.X = x;
    s.Y = y;
    // In elapsed seconds, so the piece can run out while the game clock is stopped.
    s.Expiry = PersistentNow() + kLifetime;
}

bool CCollectableItem::SaveTo(hwBlocks::CollectiblesBlock& block) const {
    uint8_t* p = block.data();
    // Zeroed first, because the three bytes after each Used flag and any other gaps are not
    // written below.
    block.fill(0);
    for (int i = 0; i < kMessSlots; ++i) {
        const CCollectableSlot& s = Slots[kCollectibleSlots + i];
        const size_t at = size_t(i) * kSlotRecordSize;
        hwBytes::PutU8(p, at, s.Used);
        hwBytes::PutI32(p, at + 4, s.Type);
        hwBytes::PutU32(p, at + 8, s.Expiry);
        hwBytes::PutI32(p, at + 12, s.X);
        hwBytes::PutI32(p, at + 16, s.Y);
        hwBytes::PutI32(p, at + 20, s.Claimer);
        hwBytes::PutU32(p, at + 24, s.ClaimTime);
    }
    for (int i = 0; i < kOwnedCount; ++i) hwBytes::PutI32(p, kOwnedAt + size_t(i) * 4, Owned[i]);
    // Writes the whole table, including entries past AreaCount, so the block has the same layout
    // whatever the count. LoadFrom must use the same offsets.
    for (int i = 0; i < kMaxAreas; ++i) {
        const size_t at = kAreasAt + size_t(i) * kAreaRecordSize;
        const CSpawnArea& a = Areas[i];
        hwBytes::PutI32(p, at, a.X1);
        hwBytes::PutI32(p, at + 4, a.Y1);
        hwBytes::PutI32(p, at + 8, a.X2);
        hwBytes::PutI32(p, at + 12, a.Y2);
        hwBytes::PutI32(p, at + 16, a.SetBase);
    }
    hwBytes::PutI32(p, kAreaCountAt, AreaCount);
    hwBytes::PutU32(p, kSpawnClockAt, SpawnClock);
    hwBytes::PutI32(p, kBoostAt, Boost ? 1 : 0);
    return true;
}

bool CCollectableItem::LoadFrom(const hwBlocks::CollectiblesBlock& block) {
    const uint8_t* p = block.data();
    ClearCounts();
    // Asks the inventory, so the inventory has to be loaded before this block.
    const bool maid = CInventory::Has(kMaidService);
    const bool gardener = CInventory::Has(kGardeningService);
    int dropped = 0;
    for (int i = 0; i < kMessSlots; ++i) {
        CCollectableSlot& s = Slots[kCollectibleSlots + i];
        const size_t at = size_t(i) * kSlotRecordSize;
        // Any nonzero byte counts as used and is stored as 1.
        s.Used = hwBytes::GetU8(p, at) != 0 ? 1 : 0;
        s.Type = hwBytes::GetI32(p, at + 4);
        s.Expiry = hwBytes::GetU32(p, at + 8);
        s.X = hwBytes::GetI32(p, at + 12);
        s.Y = hwBytes::GetI32(p, at + 16);
        s.Claimer = hwBytes::GetI32(p, at + 20);
        s.ClaimTime = hwBytes::GetU32(p, at + 24);
        if (!s.Used) continue;
        const int group = MessGroupOf(s.Type);
        // Mess that a bought service takes care of is cleared on loading: weeds for the gardener,
        // the other groups for the maid.
        if ((maid && group != -1 && group != eCollectable_WeedFirst) || (gardener && group == eCollectable_WeedFirst)) {
            s = CCollectableSlot();
            continue;
        }
        if (group == -1 || s.Type == eCollectable_CobwebB) {
            // CobwebB is cleared as well, but it is a known type and so is not counted for the log
            // line.
            if (group == -1) ++dropped;
            s = CCollectableSlot();
            continue;
        }
        CountSlot(s);
        // Claims do not survive loading, since the behaviour that held them is not restored with
        // the slot.
        s.Claimer = -1;
    }
    if (dropped > 0) qevLog::Get()->Printf("Collectibles: %d saved mess items of no known kind dropped", dropped);

    for (int i = 0; i < kOwnedCount; ++i) {
        const int32_t n = hwBytes::GetI32(p, kOwnedAt + size_t(i) * 4);
        // A negative count is read as one copy, so the piece stays in the collection.
        Owned[i] = n < 0 ? 1 : n;
    }

    int32_t count = hwBytes::GetI32(p, kAreaCountAt);
    if (count < 0 || count > kMaxAreas) {
        qevLog::Get()->Printf("Collectibles: spawn area count %d out of range", count);
        // Clamped so that the loops below stay inside the table.
        count = count < 0 ? 0 : kMaxAreas;
    }
    AreaCount = 0;
    for (int i = 0; i < kMaxAreas; ++i) {
        const size_t at = kAreasAt + size_t(i) * kAreaRecordSize;
        CSpawnArea a{hwBytes::GetI32(p, at), hwBytes::GetI32(p, at + 4), hwBytes::GetI32(p, at + 8),
                     hwBytes::GetI32(p, at + 12), hwBytes::GetI32(p, at + 16)};
        if (i >= count) {
            // Entries past the saved count are kept as read but not used for spawning, as
            // AreaCount does not reach them.
            Areas[i] = a;
            continue;
        }
        // An area of no set would spawn types outside every table.
        if (CollectableSetOf(a.SetBase) != a.SetBase) {
            qevLog::Get()->Printf("Collectibles: spawn area %d of set %d dropped", i, a.SetBase);
            continue;
        }
        // Good areas close up over dropped ones. AreaCount cannot get ahead of i, and the source
        // is the block, so nothing unread is overwritten.
        Areas[AreaCount++] = a;
    }
    // Clears the places freed by closing up: with five saved and two dropped, entries 3 and 4 are
    // emptied.
    for (int i = AreaCount; i < count; ++i) Areas[i] = CSpawnArea();
    SpawnClock = hwBytes::GetU32(p, kSpawnClockAt);
    Boost = hwBytes::GetI32(p, kBoostAt) != 0 ? 1 : 0;
    return true;
}

void CCollectableItem::ClearCounts() { SockCount = WeedCount = WrapperCount = SmudgeCount = CobwebCount = 0; }

// Collectibles and CobwebB fall through without being counted.
void CCollectableItem::CountSlot(const CCollectableSlot& s) {
    if (IsSockType(s.Type))
        ++SockCount;
    else if (IsWeedType(s.Type))
        ++WeedCount;
    else if (IsWrapperType(s.Type))
        ++WrapperCount;
    else if (IsSmudgeType(s.Type))
        ++SmudgeCount;
    else if (s.Type == eCollectable_Cobweb)
        ++CobwebCount;
}

int CCollectableItem::FreeMessSlot() const {
    for (int i = kCollectibleSlots; i < kSlots; ++i)
        if (!Slots[i].Used) return i;
    return -1;
}

// Type -1 draws a random piece in a random area, while a given type goes straight to x, y without
// a test of the ground or for a copy. A forced call overwrites slot 0 when the slots are full, but
// nothing is lost if it gives up later, because the slot is written in the last step.
void CCollectableItem::SpawnCollectible(int type, int x, int y, bool forced) {
    int slot = -1;
    for (int i = 0; i < kCollectibleSlots && slot == -1; ++i)
        if (!Slots[i].Used) slot = i;
    if (slot == -1) {
        if (!forced) return;
        slot = 0;
    }
    if (type != -1) {
        if (type < 0 || type > eCollectable_Last) return;
        PlaceCollectible(Slots[slot], type, x, y);
        return;
    }
    if (AreaCount <= 0) return;

    // Redraws are bounded: a table holding only unusable areas places nothing.
    const bool wet = g_Weather.Kind == eWeather_Rain || g_Weather.Kind == eWeather_Thunderstorm;
    const bool certified = CInventory::Has(kRockhoundCertificate);
    // Forced draws leave out the weather but skip the two bone sets without the certificate.
    // Ordinary draws let insects appear in rain or a thunderstorm alone and do not ask for the
    // certificate, so an untrained villager can come upon a mound.
    auto unusable = [&](const CSpawnArea& a) {
        if (forced)
            return !certified && (a.SetBase == eCollectable_RaptorBones || a.SetBase == eCollectable_PterodactylBones);
        return a.SetBase == eCollectable_Insects && !wet;
    };
    int area = qevRandom(AreaCount);
    for (int redraws = 0; unusable(Areas[area]); ++redraws) {
        // Redraws may repeat an area, so this can give up although a usable one exists; the next
        // spawn roll tries again.
        if (redraws >= AreaCount) return;
        area = qevRandom(AreaCount);
    }
    const CSpawnArea& a = Areas[area];

    int px = 0, py = 0;
    bool open = false;
    for (int tries = 0; tries < 1000 && !open; ++tries) {
        // The right and bottom edges are left out. Each area must be wider and taller than zero
        // for the draw to have a range.
        px = a.X1 + qevRandom(a.X2 - a.X1);
        py = a.Y1 + qevRandom(a.Y2 - a.Y1);
        open = g_CollisionMap.IsOpenGround(px, py);
    }
    if (!open) return;

    // Type is set base plus 0 to 3 plus 0, 4 or 8 for rarity. In set 103 with a first roll of 2
    // and p = 10, the piece is 103 + 2 + 4 = 109, an uncommon one.
    int chosen = a.SetBase + qevRandom(4);
    const int p = qevRandom(100);
    // Without the boost, 4 in 100 are rare, 13 uncommon and 83 common; with it, 8, 26 and 66. A
    // forced piece is rare whatever the roll.
    const int rareBelow = Boost ? 8 : 4, uncommonBelow = Boost ? 34 : 17;
    if (forced || p < rareBelow)
        chosen += 8;
    else if (p < uncommonBelow)
        chosen += 4;

    // Keeps an ordinary spawn from putting a second copy into the world while one lies about or is
    // carried.
    if (!forced && (IsLyingAround(chosen) || g_VillagerManager.IsPropCarried(chosen))) return;
    PlaceCollectible(Slots[slot], chosen, px, py);
}

void CCollectableItem::AddMess(int count, int firstType, int kinds, int terrain) {
    for (int n = 0; n < count; ++n) {
        const int slot = FreeMessSlot();
        // Stops quietly when the mess slots are full, so fewer pieces than asked for may appear.
        if (slot == -1) return;
        PlaceMess(Slots[slot], firstType + qevRandom(kinds), terrain);
    }
}

// The number after the first type is how many kinds to draw from, and it must match the length of
// that type range.
void CCollectableItem::AddSocks(int count) { AddMess(count, eCollectable_SockFirst, 6, eTerrain_IndoorFloor); }
void CCollectableItem::AddWrappers(int count) { AddMess(count, eCollectable_WrapperFirst, 4, eTerrain_IndoorFloor); }
void CCollectableItem::AddDirtSmudges(int count) { AddMess(count, eCollectable_SmudgeFirst, 3, eTerrain_IndoorFloor); }
void CCollectableItem::AddWeeds(int count) { AddMess(count, eCollectable_WeedFirst, 4, eTerrain_OpenGround); }

void CCollectableItem::RemoveSlot(int slot) {
    if (slot >= 0 && slot < kSlots) Slots[slot] = CCollectableSlot();
}

void CCollectableItem::RemoveMessGroup(int groupBase) {
    // A number that is not the first type of a group removes nothing.
    if (!IsGroupBase(groupBase)) return;
    for (int i = kCollectibleSlots; i < kSlots; ++i)
        if (Slots[i].Used && MessGroupOf(Slots[i].Type) == groupBase) RemoveSlot(i);
}

void CCollectableItem::RemoveClaimedMess(int groupBase, int villagerSlot) {
    for (int i = kCollectibleSlots; i < kSlots; ++i) {
        const CCollectableSlot& s = Slots[i];
        if (!s.Used || s.Claimer != villagerSlot) continue;
        if (IsGroupBase(groupBase) && MessGroupOf(s.Type) == groupBase) RemoveSlot(i);
        // Ends at the first slot this villager claims, even if its group differs and it stays.
        return;
    }
}

// Accepts the first type of a group or any single type; a single mess type is widened to its whole
// group. The output point is written on success alone.
bool CCollectableItem::ClaimNearestMess(CVillager& villager, int groupOrType, qevPoint& out) {
    const qevPoint feet = villager.GetFeetPosition();
    const int group = IsGroupBase(groupOrType) ? groupOrType : MessGroupOf(groupOrType);
    int nearest = -1;
    // Also the limit of the search: 10000000 squared pixels is a distance of about 3162.
    int64_t best = 10000000;
    for (int i = kCollectibleSlots; i < kSlots; ++i) {
        const CCollectableSlot& s = Slots[i];
        if (!s.Used) continue;
        if (s.Type != groupOrType && (group == -1 || MessGroupOf(s.Type) != group)) continue;
        const int64_t d = SquaredDistance(s.X, s.Y, feet.x, feet.y);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    if (nearest == -1) return false;
    CCollectableSlot& s = Slots[nearest];
    // An earlier claim is not looked at above, so the new claimer simply replaces it.
    s.Claimer = villager.SlotIndex;
    s.ClaimTime = PersistentNow();
    out = qevPoint{s.X, s.Y};
    return true;
}

void CCollectableItem::ClearCollection() {
    for (int32_t& n : Owned) n = 0;
}

int CCollectableItem::GetOwnedCount(int type) const {
    // Types outside the table give 0, so callers can pass any number.
    return InRange(type, kOwnedFirst, eCollectable_Last) ? Owned[type - kOwnedFirst] : 0;
}

// Takes any type of the set, not just its first one, and counts different pieces rather than
// copies.
int CCollectableItem::CountOwnedInSet(int type, bool common, bool uncommon, bool rare) const {
    const int base = CollectableSetOf(type);
    if (base == -1) return 0;
    int n = 0;
    for (int t = base; t < base + 12; ++t) {
        if (GetOwnedCount(t) == 0) continue;
        const int k = t - base;
        if ((k < 4 && common) || (k >= 4 && k < 8 && uncommon) || (k >= 8 && rare)) ++n;
    }
    return n;
}

bool CCollectableItem::IsSetComplete(int setBase) const {
    // Here the first type itself is required; another member of the set gives false.
    if (CollectableSetOf(setBase) != setBase) return false;
    for (int t = setBase; t < setBase + 12; ++t)
        if (GetOwnedCount(t) == 0) return false;
    return true;
}

int CCollectableItem::CountOwnedCollectibles() const {
    int n = 0;
    for (int t = kOwnedFirst; t <= eCollectable_Last; ++t)
        if (IsCollectibleType(t) && GetOwnedCount(t) != 0) ++n;
    return n;
}

// Looks at the ground alone; a piece in someone's hands is covered by IsPropCarried.
bool CCollectableItem::IsLyingAround(int type) const {
    for (int i = 0; i < kCollectibleSlots; ++i)
        if (Slots[i].Used && Slots[i].Type == type) return true;
    return false;
}

bool CCollectableItem::IsSock(int slot) const { return slot >= 0 && slot < kSlots && IsSockType(Slots[slot].Type); }
bool CCollectableItem::IsWrapper(int slot) const {
    return slot >= 0 && slot < kSlots && IsWrapperType(Slots[slot].Type);
}
bool CCollectableItem::IsWeed(int slot) const { return slot >= 0 && slot < kSlots && IsWeedType(Slots[slot].Type); }
bool CCollectableItem::IsCobweb(int slot) const {
    return slot >= 0 && slot < kSlots && Slots[slot].Type == eCollectable_Cobweb;
}
bool CCollectableItem::IsDirtSmudge(int slot) const {
    return slot >= 0 && slot < kSlots && IsSmudgeType(Slots[slot].Type);
}

void CCollectableItem::Update() {
    // Rebuilt from the slots on each call, so code that adds or removes mess elsewhere need not
    // keep the counts right.
    ClearCounts();
    const uint32_t now = PersistentNow();
    const bool stopped = CGameClock::IsStopped();
    for (int i = 0; i < kSlots; ++i) {
        CCollectableSlot& s = Slots[i];
        if (!s.Used) continue;
        if (IsCollectibleType(s.Type) && s.Expiry < now) {
            RemoveSlot(i);
            continue;
        }
        const bool present = IsPresent(s.Claimer);
        if (i < kCollectibleSlots) {
            if (!stopped && qevRandom(100) < 2)
                g_FloatingAnim.Spawn(eFloatingAnim_Sparkle, s.X - 5, s.Y - 10, 1, false, eFloatMotion_Rise, 7, false);
            // The claimer gets until the clock passes the second of the claim to hold the piece.
            // Claimed at 100, it is held through 100 and freed at 101 if the villager's Prop is
            // something else.
            if (present && g_VillagerManager.GetVillager(s.Claimer).Prop != s.Type && s.ClaimTime < now) s.Claimer = -1;
            continue;
        }
        // Left out of the counts and the claim check, which is why KeepsMessClaim does not need a
        // case for it.
        if (s.Type == eCollectable_CobwebB) continue;
        CountSlot(s);
        // A claimer who is not present keeps the claim; a present one loses it on turning to
        // another behaviour.
        if (present && !KeepsMessClaim(s.Type, g_VillagerManager.GetVillager(s.Claimer).CurrentBehavior))
            s.Claimer = -1;
    }

    if (!stopped) {
        // 3 in 6600 is one try in 2200 updates on average, and the boost doubles that.
        if (qevRandom(Boost ? 3300 : 6600) < 3) SpawnCollectible(-1, 0, 0, false);

        const uint32_t gameNow = CGameClock::Now();
        uint32_t due = MessDue((gameNow - SpawnClock) / 60u, g_VillagerManager.CountPopulation());
        if (due > 0) {
            // Restarted whenever something is due, so minutes beyond the last full share are lost:
            // one villager after 320 minutes gets one piece and starts again from zero.
            SpawnClock = gameNow;
            const bool maid = CInventory::Has(kMaidService);
            const bool gardener = CInventory::Has(kGardeningService);
            // The clock has already moved on, so no backlog waits for the day a service ends.
            if (maid && gardener) due = 0;
            for (int i = kCollectibleSlots; i < kSlots && due > 0; ++i) {
                CCollectableSlot& s = Slots[i];
                if (s.Used) continue;
                // Paid before the roll, so a piece that a service prevents is used up and not
                // replaced by another kind.
                --due;
                // 30 to 54 gives a sock, 55 to 79 a wrapper and 80 to 99 a smudge. Weeds get the
                // rolls below 30, or just 20 to 29 while no cobweb is about.
                const int p = qevRandom(100);
                if (CobwebCount == 0 && p < 20) continue;
                if (p < 30) {
                    if (gardener) continue;
                    PlaceMess(s, eCollectable_WeedFirst + qevRandom(4), eTerrain_OpenGround);
                } else {
                    if (maid) continue;
                    if (p < 55)
                        PlaceMess(s, eCollectable_SockFirst + qevRandom(6), eTerrain_IndoorFloor);
                    else if (p < 80)
                        PlaceMess(s, eCollectable_WrapperFirst + qevRandom(4), eTerrain_IndoorFloor);
                    else
                        PlaceMess(s, eCollectable_SmudgeFirst + qevRandom(3), eTerrain_IndoorFloor);
                }
                // Counted at once, or the clean house goals below would miss mess that has just
                // appeared.
                CountSlot(s);
            }
        }
    }
    AwardCleanHouseGoals();
}

uint32_t CCollectableItem::MessDue(uint32_t minutes, int population) {
    const uint32_t divisor = population >= 6 ? 3u : population >= 4 ? 2u : 1u;
    // One piece per 300 minutes for up to three people, 150 for four or five and 100 from six up.
    // With four people, 450 minutes give 3.
    return minutes / (300u / divisor);
}

// Needs the counts of a finished Update pass. Cobwebs do not stand in the way of a clean house,
// and the goals are reported on each update while it stays clean.
void CCollectableItem::AwardCleanHouseGoals() {
    const bool indoorsClean = SockCount == 0 && WrapperCount == 0 && SmudgeCount == 0;
    if (indoorsClean) CGoalTracker::AddProgress(kCleanIndoorsGoal, 1);
    if (WeedCount == 0) CGoalTracker::AddProgress(kCleanYardGoal, 1);
    if (indoorsClean && WeedCount == 0) CGoalTracker::AddProgress(kCleanHouseGoal, 1);
}

void CCollectableItem::SubmitDraw() {
    g_DrawList.SetOwner(eDrawList_LyingItem, this);
    for (int i = 0; i < kSlots; ++i) {
        const CCollectableSlot& s = Slots[i];
        if (!s.Used) continue;
        if (i >= kCollectibleSlots) {
            // A sock, wrapper or weed claimed by a household member is being carried.
            const bool shown = s.Claimer == -1 || s.Claimer >= kFirstVisitorSlot || IsSmudgeType(s.Type) ||
                               s.Type == eCollectable_Cobweb;
            if (!shown) continue;
        }
        // Passes the slot number that DrawSlot expects and a fixed 0 in place of a row, unlike the
        // ball and the standing birds.
        g_DrawList.Add(eDrawList_LyingItem, i, 4, 0);
    }
}

void CCollectableItem::DrawSlot(int slot) {
    // Tested again here, since a slot can be emptied between SubmitDraw and the drawing.
    if (slot < 0 || slot >= kSlots || !Slots[slot].Used) return;
    const CCollectableSlot& s = Slots[slot];
    // Cobwebs are drawn 100 pixels above their stored point, other pieces 20.
    const int y = s.Type == eCollectable_Cobweb ? s.Y - 100 : s.Y - 20;
    CImageTable* table = CImageTable::GetInstance();
    if (IsBuriedCollectable(s.Type)) {
        // The same mound for every buried piece, so the picture does not give away which one it
        // is.
        g_DrawList.DrawImage(table->GetImage(kMoundImage), s.X - 20, y, 1.0f);
        return;
    }
    // Frames follow the order of the types from eCollectable_First, so a new type needs its frame
    // at the same place.
    g_DrawList.DrawFrame(table->GetFrames(kSpriteImage), s.X - 20, y, s.Type - eCollectable_First, 1.0f);
}
