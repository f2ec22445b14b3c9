/*
 * Keeps what the store can sell and what the family has bought: counts for low ids, owned flags
 * for the ids above them, and three sets of offers that change with time. GetCategorySize renews
 * the offers that are due, and GetCategoryItem then reads single places, putting locked goods last
 * in the filtered categories. TakeFromStore and ReturnToStore move the counts and flags, and a
 * purchase can also shorten an offer list or set an outfit variant. All state is static, so Reset
 * or LoadFrom must set it up before a game uses it.
 */
#include "core/CInventory.h"

#include <utility>
#include <vector>

#include "core/CGameClock.h"
#include "core/CStoreCatalog.h"
#include "core/hwBytes.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "villagers/CFamilyTree.h"
#include "villagers/CVillagerManager.h"
#include "world/CHouseObjects.h"

// A count of -1 means unlimited: buying and returning leave it unchanged.
int32_t CInventory::Stock[CInventory::kStockCount] = {};
uint8_t CInventory::Owned[CInventory::kOwnedCount] = {};
int32_t CInventory::OutfitOffers[6] = {};
int32_t CInventory::Variant73 = 0;
int32_t CInventory::Variant74 = 0;
uint32_t CInventory::NextOutfitRefresh = 0;
int32_t CInventory::SaleItems[CInventory::kSaleSlots] = {};
int32_t CInventory::SaleCount = 0;
// A time of 1 makes the first offers due as soon as the clock has passed 1.
uint32_t CInventory::NextSaleRefresh = 1;
int32_t CInventory::FleaOffers[CInventory::kFleaSlots] = {};
int32_t CInventory::FleaCount = 0;
uint32_t CInventory::NextFleaRefresh = 1;

// Adds up each saved field, so a changed array size fails the build until the block size agrees.
// SaveTo and LoadFrom must be changed along with it, since they use written-out offsets.
static_assert(CInventory::kStockCount * 4 + CInventory::kOwnedCount + 6 * 4 + 4 + 4 + 4 + CInventory::kSaleSlots * 4 +
                      4 + 4 + CInventory::kFleaSlots * 4 + 4 + 4 ==
                  hwBlocks::kInventorySize,
              "inventory block");

namespace {

const int32_t kCategory0[15] = {479, 459, 498, 499, 429, 432, 430, 431, 490, 461, 463, 500, 512, 515, 519};
// Three runs of 11, 10 and 10 ids (235 to 245, 246 to 255, 256 to 265) that GetCategoryItem sorts
// separately. Moving an id across a run border, or changing a run's length, means changing the
// numbers there too.
const int32_t kCategory1[31] = {240, 242, 237, 243, 239, 241, 238, 245, 235, 236, 244, 252, 247, 253, 254, 250,
                                246, 251, 248, 249, 255, 265, 262, 263, 261, 257, 258, 259, 264, 256, 260};
const int32_t kCategory2[77] = {506, 507, 508, 509, 510, 445, 446, 447, 448, 449, 451, 452, 453, 450, 466, 468,
                                467, 469, 470, 433, 438, 439, 440, 441, 442, 443, 436, 437, 434, 435, 471, 472,
                                462, 473, 474, 475, 476, 498, 499, 479, 459, 486, 487, 488, 489, 529, 530, 531,
                                532, 503, 504, 458, 454, 455, 525, 526, 527, 528, 537, 538, 539, 540, 456, 457,
                                477, 478, 502, 480, 481, 482, 483, 484, 485, 429, 430, 431, 432};
const int32_t kCategory4[88] = {
    622, 623, 624, 625, 626, 627, 628, 629, 630, 631, 632, 633, 634, 635, 636, 637, 638, 639, 640, 641, 651, 652,
    653, 654, 655, 666, 667, 668, 669, 445, 446, 447, 448, 449, 451, 452, 453, 450, 506, 507, 508, 509, 510, 468,
    467, 469, 470, 609, 610, 466, 611, 608, 605, 587, 503, 504, 595, 455, 604, 586, 486, 487, 488, 489, 529, 530,
    531, 532, 600, 601, 602, 603, 537, 538, 539, 540, 557, 558, 559, 560, 561, 498, 499, 550, 556, 563, 567, 568};
const int32_t kCategory5[26] = {473, 476, 471, 474, 472, 475, 462, 511, 454, 455, 606, 589, 632,
                                633, 634, 635, 636, 651, 652, 653, 654, 655, 666, 667, 668, 669};
const int32_t kCategory6[74] = {433, 438, 439, 440, 441, 442, 443, 436, 437, 434, 435, 594, 596, 597, 615,
                                616, 619, 620, 590, 591, 612, 613, 614, 592, 593, 617, 618, 607, 588, 458,
                                455, 525, 526, 527, 528, 549, 656, 657, 658, 659, 660, 661, 662, 663, 664,
                                665, 642, 643, 644, 645, 646, 647, 648, 649, 650, 671, 672, 673, 674, 675,
                                676, 677, 678, 679, 680, 632, 633, 634, 635, 636, 666, 667, 668, 669};
const int32_t kCategory7[12] = {481, 429, 430, 431, 432, 480, 565, 482, 483, 484, 485, 570};
const int32_t kCategory8[21] = {456, 457, 477, 552, 585, 553, 562, 564, 554, 478, 502,
                                480, 460, 551, 482, 555, 566, 569, 484, 483, 505};
const int32_t kCategory9[1] = {506};
const int32_t kCategory10[47] = {479, 459, 444, 461, 463, 464, 465, 490, 491, 492, 493, 494, 495, 496, 497, 500,
                                 501, 512, 513, 514, 515, 516, 517, 518, 519, 520, 521, 522, 523, 524, 533, 534,
                                 535, 536, 541, 542, 543, 544, 505, 550, 556, 563, 567, 568, 598, 599, 621};
const int32_t kCategory11[1] = {506};
const int32_t kCategory12[1] = {506};
const int32_t kCategory13[6] = {18, 21, 19, 22, 20, 23};
// Ids 18 to 20 and 21 to 23 alternate here, while their variants lie in OutfitOffers as two groups
// of three.
const int32_t kCategory14[18] = {4, 5, 6, 7, 8, 9, 10, 11, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33};
const int32_t kCategory17[10] = {225, 226, 227, 228, 229, 230, 231, 232, 233, 234};
const int32_t kCategory18[5] = {268, 269, 270, 271, 272};
const int32_t kCategory19[4] = {267, 268, 269, 270};
const int32_t kCategory20[6] = {273, 274, 275, 277, 278, 276};
const int32_t kCategory21[13] = {621, 571, 572, 573, 574, 575, 576, 577, 578, 579, 580, 582, 584};
const int32_t kFleaMarket[36] = {38, 12, 13, 14, 15, 16, 17, 34, 35, 42, 43, 44, 45, 58, 36, 37, 39, 40,
                                 41, 52, 53, 54, 65, 66, 68, 69, 63, 55, 56, 57, 51, 59, 60, 62, 64, 266};

struct Category {
    const int32_t* Items;
    int Count;
    bool Filtered;
};

// clang-format off
const Category kCategories[CInventory::kCategoryCount] = {
    {kCategory0, 15, true},  {kCategory1, 31, true},  {kCategory2, 77, false},
    {nullptr, 0, false},     {kCategory4, 88, true},  {kCategory5, 26, true},
    {kCategory6, 74, true},  {kCategory7, 12, true},  {kCategory8, 21, true},
    {kCategory9, 1, false},  {kCategory10, 47, true}, {kCategory11, 1, false},
    {kCategory12, 1, false}, {kCategory13, 6, false}, {kCategory14, 18, false},
    {nullptr, 0, false},     {nullptr, 0, false},     {kCategory17, 10, true},
    {kCategory18, 5, false}, {kCategory19, 4, false}, {kCategory20, 6, false},
    {kCategory21, 13, true}, {nullptr, 0, false},     {nullptr, 0, false},
    {nullptr, 0, false},
};
// clang-format on

// Reordered lists of the filtered categories, kept until the generation changes.
struct CategoryCache {
    // Sized for the longest filtered list, category 4 with 88 ids; a longer one needs more room
    // here.
    int32_t Items[88] = {};
    int Generation = -1;
};
CategoryCache g_cache[CInventory::kCategoryCount];

// Reset and LoadFrom need this because a different game can have the same generation number, which
// would make an old list look current.
void InvalidateCaches() {
    for (CategoryCache& c : g_cache) c.Generation = -1;
}

constexpr uint32_t kOutfitPeriod = 14400;
constexpr uint32_t kSalePeriod = 86400;
// Counted in qevElapsedSeconds, so six hours; the outfit and sale periods are measured on
// CGameClock::Now instead.
constexpr uint32_t kFleaPeriod = 21600;

// Id 0 has a place in Stock but does not count as an item.
bool IsStockId(int id) { return id >= 1 && id < CInventory::kStockCount; }
bool IsOwnedId(int id) { return id >= CInventory::kStockCount && id <= CStoreCatalog::kLastStoreId; }
bool IsDecorId(int id) { return id >= CStoreCatalog::kFirstDecorId && id <= CStoreCatalog::kLastDecorId; }
int32_t StartStock(int id) {
    const CStoreCatalogRow* row = CStoreCatalog::Lookup(id);
    return row ? row->StartStock : 0;
}

void Shuffle(std::vector<int32_t>& items) {
    const int n = int(items.size());
    for (int i = 0; i < n; ++i) {
        int j = qevRandom(n);
        std::swap(items[size_t(i)], items[size_t(j)]);
    }
}

// Removes id from a list with a count; the later ones move up.
void RemoveFromList(int id, int32_t* list, int32_t& count) {
    for (int i = 0; i < count; ++i) {
        if (list[i] != id) continue;
        for (int k = i; k + 1 < count; ++k) list[k] = list[k + 1];
        --count;
        return;
    }
}

// Keeps only well-formed offers of a loaded list.
void SanitiseList(int32_t* list, int32_t& count, int capacity, bool (*valid)(int)) {
    if (count < 0) count = 0;
    if (count > capacity) count = capacity;
    int kept = 0;
    for (int i = 0; i < count; ++i)
        if (valid(list[i])) list[kept++] = list[i];
    for (int i = kept; i < capacity; ++i) list[i] = 0;
    count = kept;
}

bool IsSaleOffer(int id) { return IsDecorId(id); }
bool IsFleaOffer(int id) { return ListContains(id, kFleaMarket, 36); }

// The range 0 to 49 covers all three bands that RefreshOutfitOffers draws from; anything else
// becomes variant 0.
int32_t ClampVariant(int32_t v) { return (v >= 0 && v <= 49) ? v : 0; }

}  // namespace

bool ListContains(int id, const int32_t* list, int count) {
    for (int i = 0; i < count; ++i)
        if (list[i] == id) return true;
    return false;
}

// Items below 225 lie two frames apart: id 1 gives frameBase, id 2 gives frameBase + 2 and id 10
// gives frameBase + 18. Higher ids give frame 0.
int ItemIconFrame(int id, int frameBase) { return id < 225 ? frameBase + 2 * id - 2 : 0; }

void CInventory::Reset() {
    for (int id = 0; id < kStockCount; ++id) Stock[id] = StartStock(id);
    for (uint8_t& o : Owned) o = 0;
    // Must come before the two variants are set, as they copy the first offer of each group.
    // Forcing it ignores the time left over from the previous game.
    RefreshOutfitOffers(true);
    Variant73 = OutfitOffers[0];
    Variant74 = OutfitOffers[3];
    for (int32_t& s : SaleItems) s = 0;
    SaleCount = 0;
    for (int32_t& f : FleaOffers) f = 0;
    FleaCount = 0;
    NextSaleRefresh = 1;
    NextFleaRefresh = 1;
    InvalidateCaches();
}

bool CInventory::SaveTo(hwBlocks::InventoryBlock& block) {
    uint8_t* p = block.data();
    size_t at = 0;
    for (int32_t s : Stock) {
        hwBytes::PutI32(p, at, s);
        at += 4;
    }
    for (uint8_t o : Owned) {
        hwBytes::PutU8(p, at, o);
        at += 1;
    }
    for (int32_t v : OutfitOffers) {
        hwBytes::PutI32(p, at, v);
        at += 4;
    }
    // From here on the offsets are fixed numbers, so the three loops above have to end at 1128.
    // The gaps leave room for three sale slots (1140 to 1152) and five flea slots (1160 to 1180).
    hwBytes::PutI32(p, 1128, Variant73);
    hwBytes::PutI32(p, 1132, Variant74);
    hwBytes::PutU32(p, 1136, NextOutfitRefresh);
    for (int i = 0; i < kSaleSlots; ++i) hwBytes::PutI32(p, 1140 + size_t(i) * 4, SaleItems[i]);
    hwBytes::PutI32(p, 1152, SaleCount);
    hwBytes::PutU32(p, 1156, NextSaleRefresh);
    for (int i = 0; i < kFleaSlots; ++i) hwBytes::PutI32(p, 1160 + size_t(i) * 4, FleaOffers[i]);
    hwBytes::PutI32(p, 1180, FleaCount);
    hwBytes::PutU32(p, 1184, NextFleaRefresh);
    return true;
}

// Reads the same layout as SaveTo and repairs values as it goes: flags become 0 or 1, and variants
// out of range become 0. It has no failing case and returns true.
bool CInventory::LoadFrom(const hwBlocks::InventoryBlock& block) {
    const uint8_t* p = block.data();
    size_t at = 0;
    for (int id = 0; id < kStockCount; ++id, at += 4) {
        Stock[id] = hwBytes::GetI32(p, at);
        // Unlimited goods stay unlimited whatever a flea-market offer made of them.
        if (StartStock(id) == -1) Stock[id] = -1;
    }
    for (uint8_t& o : Owned) {
        o = hwBytes::GetU8(p, at) ? 1 : 0;
        at += 1;
    }
    for (int32_t& v : OutfitOffers) {
        v = ClampVariant(hwBytes::GetI32(p, at));
        at += 4;
    }
    Variant73 = ClampVariant(hwBytes::GetI32(p, 1128));
    Variant74 = ClampVariant(hwBytes::GetI32(p, 1132));
    NextOutfitRefresh = hwBytes::GetU32(p, 1136);
    for (int i = 0; i < kSaleSlots; ++i) SaleItems[i] = hwBytes::GetI32(p, 1140 + size_t(i) * 4);
    SaleCount = hwBytes::GetI32(p, 1152);
    NextSaleRefresh = hwBytes::GetU32(p, 1156);
    for (int i = 0; i < kFleaSlots; ++i) FleaOffers[i] = hwBytes::GetI32(p, 1160 + size_t(i) * 4);
    FleaCount = hwBytes::GetI32(p, 1180);
    NextFleaRefresh = hwBytes::GetU32(p, 1184);
    // Needs both the entries and their count, so it runs after all of them are read.
    SanitiseList(SaleItems, SaleCount, kSaleSlots, IsSaleOffer);
    SanitiseList(FleaOffers, FleaCount, kFleaSlots, IsFleaOffer);
    InvalidateCaches();
    return true;
}

namespace {

// The services for the selected villager count as owned when it does not need them.
bool SelectedVillagerDoesNotNeed(int id, int slot) {
    if (!g_VillagerManager.IsPresent(slot, false)) return false;
    const CVillager& v = g_VillagerManager.GetFamilyMember(slot);
    switch (id) {
        case 268: {  // rids it of a dislike
            for (int32_t trait : v.Dislikes.Traits)
                if (trait != -1) return false;
            return true;
        }
        case 269: return v.Stats.Happiness >= 50;  // cheers it up
        case 270: {                                // teaches it a new like
            for (int32_t trait : v.Likes.Traits)
                if (trait == -1) return false;
            return true;
        }
        case 271: return v.Career.Level >= eCareerLevel_Master;  // a promotion
        default: return false;
    }
}

}  // namespace

bool CInventory::Has(int id) {
    // Tested before the owned flags because the answer for these services depends on the selected
    // villager rather than on a purchase. With nobody selected they do not count as owned.
    if (id >= 268 && id <= 271) {
        int selected = theGameState::GetInstance()->SelectedVillager;
        if (selected == -1) return false;
        return SelectedVillagerDoesNotNeed(id, selected);
    }
    if (IsDecorId(id)) return CHouseObjects::OwnsPlacedItem(id);
    if (IsOwnedId(id)) return Owned[id - kStockCount] != 0;
    if (id == 51) return theGameState::GetInstance()->GameFlags[6].Flag != 0;
    return false;
}

int32_t CInventory::GetStock(int id) {
    // Handled before the general owned test, which would offer it even when the family has no room
    // for a child.
    if (id == 275) {
        if (!FamilyTreeHasChildRoom()) return 0;
        return Owned[275 - kStockCount] ? 0 : 1;
    }
    if (IsStockId(id)) return Stock[id];
    if (IsOwnedId(id)) return Owned[id - kStockCount] ? 0 : 1;
    // Ids outside both ranges have no count of their own and are reported as available.
    return 1;
}

// Decor only leaves the sale list here. Goods above the stock range are marked as owned only when
// their starting stock is 1, so the others can be bought again.
void CInventory::TakeFromStore(int id) {
    if (IsDecorId(id)) {
        RemoveFromList(id, SaleItems, SaleCount);
        return;
    }
    if (IsOwnedId(id)) {
        if (StartStock(id) == 1) Owned[id - kStockCount] = 1;
        return;
    }
    if (!IsStockId(id)) return;
    // A sold-out item stops here, before it could change an outfit variant or the flea list.
    if (Stock[id] == 0) return;
    if (Stock[id] > 0) --Stock[id];
    if (id >= 18 && id <= 20) {
        // Each id picks the offer at its own place in its group: 19 takes OutfitOffers[1], and 22
        // takes OutfitOffers[4] below.
        Variant73 = OutfitOffers[id - 18];
    } else if (id >= 21 && id <= 23) {
        Variant74 = OutfitOffers[3 + id - 21];
    } else {
        RemoveFromList(id, FleaOffers, FleaCount);
    }
}

void CInventory::ReturnToStore(int id) {
    if (IsStockId(id)) {
        // Unlimited goods stay at -1, and a full counter stays put instead of overflowing. Offers
        // and outfit variants are not restored.
        if (Stock[id] >= 0 && Stock[id] < INT32_MAX) ++Stock[id];
    } else if (IsOwnedId(id) && StartStock(id) == 1) {
        Owned[id - kStockCount] = 0;
    }
}

// Asking for the size is what renews the offers of categories 3, 13 and 15. GetCategoryItem does
// not renew them, so ask for the size first and read the places after it.
int CInventory::GetCategorySize(int category) {
    if (category == 3) {
        RefreshDecorOffers();
        return SaleCount;
    }
    if (category == 13) {
        RefreshOutfitOffers(false);
        return 6;
    }
    if (category == 15) {
        RefreshGoodiesOffers();
        return FleaCount;
    }
    if (category < 0 || category >= kCategoryCount) return 0;
    return kCategories[category].Count;
}

// Returns 0 where there is no item, whether the category or index is out of range or the place was
// left unfilled.
int CInventory::GetCategoryItem(int category, int index) {
    if (index < 0) return 0;
    if (category == 3) return index < SaleCount ? SaleItems[index] : 0;
    if (category == 15) return index < FleaCount ? FleaOffers[index] : 0;
    if (category < 0 || category >= kCategoryCount) return 0;
    const Category& c = kCategories[category];
    if (index >= c.Count) return 0;
    if (!c.Filtered) return c.Items[index];
    CategoryCache& cache = g_cache[category];
    int generation = g_FamilyTree.GenerationNumber();
    if (cache.Generation != generation) {
        // FillCategoryList may write fewer ids than it is given, so old entries have to be cleared
        // first or they would show up in the unfilled places.
        for (int32_t& item : cache.Items) item = 0;
        if (category == 1) {
            // Each run is sorted within its own places, which keeps locked goods of one run from
            // sliding behind the next run.
            FillCategoryList(c.Items, cache.Items, 11, 0);
            FillCategoryList(c.Items + 11, cache.Items, 10, 11);
            FillCategoryList(c.Items + 21, cache.Items, 10, 21);
        } else {
            FillCategoryList(c.Items, cache.Items, c.Count, 0);
        }
        cache.Generation = generation;
    }
    return cache.Items[index];
}

// Unlocked ids come first in source order, then locked ones by the generation they need. In
// generation 3, a list of A (unlocked), B (needs 6), C (needs 4) and D (unlocked) becomes A, D, C,
// B. A locked id whose required generation is not between the next one and 9 is left out. An id is
// placed at most once, so writing stays within count places from start.
void CInventory::FillCategoryList(const int32_t* source, int32_t* destination, int count, int start) {
    int place = start;
    for (int i = 0; i < count; ++i)
        if (!CStoreCatalog::IsLocked(source[i])) destination[place++] = source[i];
    for (int generation = g_FamilyTree.GenerationNumber() + 1; generation <= 9; ++generation) {
        for (int i = 0; i < count; ++i) {
            if (CStoreCatalog::IsLocked(source[i]) && CStoreCatalog::GetRequiredGeneration(source[i]) == generation)
                destination[place++] = source[i];
        }
    }
}

// The 0 for other ids is also a real variant, so it does not tell the caller that the id was
// wrong.
int32_t CInventory::GetOutfitVariant(int id) {
    if (id == 73) return Variant73;
    if (id == 74) return Variant74;
    return 0;
}

void CInventory::RefreshOutfitOffers(bool force) {
    uint32_t now = CGameClock::Now();
    if (!force && !(now > NextOutfitRefresh)) return;
    // Places 0 to 2 belong to ids 18 to 20 and places 3 to 5 to ids 21 to 23. Within each group
    // the variants come from 0 to 31, 32 to 43 and 44 to 49, so the three offers of a group always
    // differ.
    OutfitOffers[0] = qevRandom(32);
    OutfitOffers[3] = qevRandom(32);
    OutfitOffers[1] = 32 + qevRandom(12);
    OutfitOffers[4] = 32 + qevRandom(12);
    OutfitOffers[2] = 44 + qevRandom(6);
    OutfitOffers[5] = 44 + qevRandom(6);
    NextOutfitRefresh = now + kOutfitPeriod;
}

bool CInventory::IsDecorOfferCandidate(int id) {
    if (!IsDecorId(id) || CStoreCatalog::IsLocked(id)) return false;
    if (id >= 571 && id <= 584) return false;  // pets are not put on sale
    // These lists are read straight from the source tables, so the cached order plays no part; the
    // lock is tested above.
    static const int kSources[6] = {4, 6, 5, 7, 10, 8};
    for (int category : kSources)
        if (ListContains(id, kCategories[category].Items, kCategories[category].Count)) return true;
    return false;
}

void CInventory::RefreshDecorOffers() {
    uint32_t now = CGameClock::Now();
    // A refresh sets the time at most one period ahead, so a later one means the clock has gone
    // back, and the offers are renewed now. At clock 1000 the limit is 87400, and a stored 90000
    // is replaced by 1. The sum is made in 64 bits so that it cannot wrap.
    if (uint64_t(NextSaleRefresh) > uint64_t(now) + kSalePeriod) NextSaleRefresh = 1;
    if (!(now > NextSaleRefresh)) return;
    std::vector<int32_t> candidates;
    for (int id = CStoreCatalog::kFirstDecorId; id <= CStoreCatalog::kLastDecorId; ++id)
        if (IsDecorOfferCandidate(id)) candidates.push_back(id);
    Shuffle(candidates);
    SaleCount = 0;
    // With fewer candidates than slots the list is simply shorter. Since the ids were gathered in
    // one pass, none is offered twice.
    for (size_t i = 0; i < candidates.size() && SaleCount < kSaleSlots; ++i) SaleItems[SaleCount++] = candidates[i];
    NextSaleRefresh = now + kSalePeriod;
}

void CInventory::RefreshGoodiesOffers() {
    uint32_t now = uint32_t(qevElapsedSeconds());
    if (uint64_t(NextFleaRefresh) > uint64_t(now) + kFleaPeriod) NextFleaRefresh = 1;
    if (!(now > NextFleaRefresh)) return;
    std::vector<int32_t> candidates;
    for (int32_t id : kFleaMarket) {
        if (id < kStockCount) {
            // An item that starts with a single piece and has been sold does not come back to the
            // market.
            if (StartStock(id) == 1 && Stock[id] == 0) continue;
            // Set for each candidate before the draw, not just for the ones that end up on offer.
            Stock[id] = 1;
            candidates.push_back(id);
        } else if (!Owned[id - kStockCount]) {
            candidates.push_back(id);
        }
    }
    Shuffle(candidates);
    FleaCount = 0;
    for (size_t i = 0; i < candidates.size() && FleaCount < kFleaSlots; ++i) FleaOffers[FleaCount++] = candidates[i];
    NextFleaRefresh = now + kFleaPeriod;
}
