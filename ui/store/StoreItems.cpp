#include "ui/store/StoreItems.h"

#include <algorithm>

#include "core/CStoreCatalog.h"
#include "core/CTextResources.h"
#include "world/CDecorCatalog.h"

namespace {
// A text of the table, or none when the id has no row.
const char* Lookup(int id) {
    if (id <= 0) return nullptr;
    const char* text = CTextResources::GetInstance()->GetString(id);
    return text && std::string(text) != "Unknown String Id!!!!" ? text : nullptr;
}
}  // namespace

std::string StoreItemTitle(int item) {
    if (const char* text = Lookup(CStoreCatalog::GetShortDesc(item))) return text;
    if (IsDecorItem(item)) {
        const CDecorCatalogRow* row = CDecorCatalog::Lookup(item);
        return row && row->Name ? row->Name : "";
    }
    const CStoreCatalogRow* row = CStoreCatalog::Lookup(item);
    return row && row->Name ? row->Name : "";
}

std::string StoreItemDescription(int item) {
    const char* text = Lookup(CStoreCatalog::GetLongDesc(item));
    return text ? text : "";
}

int LockedBadgeFrame(int requiredGeneration) {
    // Generations 2..9 have a badge each; anything else would fall off the strip.
    return std::clamp(requiredGeneration - 2, 0, 7);
}
