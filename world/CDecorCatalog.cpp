/*
 * Answers price, text and level queries for catalogue items by id. The getters go through Lookup,
 * which uses a pointer table built from g_DecorRows on first use, so rows may stand in any order.
 * An id without a row gets the first row's values.
 */
#include "world/CDecorCatalog.h"

#include <array>

#include "villagers/CFamilyTree.h"

extern CDecorCatalogRow g_DecorRows[CDecorCatalog::kRowCount];

namespace {

// Row of each id 429..680, built once; ids without a row answer the first row.
const std::array<CDecorCatalogRow*, CDecorCatalog::kRowCount>& Cache() {
    static const auto cache = [] {
        std::array<CDecorCatalogRow*, CDecorCatalog::kRowCount> c{};
        for (CDecorCatalogRow& row : g_DecorRows) {
            int at = row.Id - CDecorCatalog::kFirstId;
            // Id 431 lands in slot 2; of rows sharing an id, the earliest stays.
            if (at >= 0 && at < CDecorCatalog::kRowCount && !c[size_t(at)]) c[size_t(at)] = &row;
        }
        for (CDecorCatalogRow*& p : c)
            if (!p) p = &g_DecorRows[0];
        return c;
    }();
    return cache;
}

}  // namespace

CDecorCatalogRow* CDecorCatalog::Lookup(int id) {
    if (id < kFirstId || id > kLastId) return &g_DecorRows[0];
    return Cache()[size_t(id - kFirstId)];
}

// Takes a table position, not an id, and unlike Lookup gives null when out of range.
CDecorCatalogRow* CDecorCatalog::Row(int index) {
    if (index < 0 || index >= kRowCount) return nullptr;
    return &g_DecorRows[index];
}

int32_t CDecorCatalog::GetPrice(int id) { return Lookup(id)->Price; }
int32_t CDecorCatalog::GetShortDesc(int id) { return Lookup(id)->ShortDesc; }
int32_t CDecorCatalog::GetLongDesc(int id) { return Lookup(id)->LongDesc; }
int32_t CDecorCatalog::GetRequiredLevel(int id) { return Lookup(id)->Level; }

// A level equal to the current generation is not locked.
bool CDecorCatalog::IsLevelLocked(int id) {
    // TODO(family tree): CFamilyTree::GenerationNumber.
    return GetRequiredLevel(id) > g_FamilyTree.GenerationNumber();
}

bool IsPetItem(int id) { return id >= 571 && id <= 584; }

// Ids step by 76 frames: 572 gives 132 for variant 1, otherwise 140.
int PetItemFrame(int id, int variant) { return (id - 571) * 76 + (variant == 1 ? 56 : 64); }
