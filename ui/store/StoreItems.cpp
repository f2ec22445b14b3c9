/*
 * Turns item numbers into the texts the store shows, through the catalogue's string ids, and picks
 * the badge frame for a locked item.
 */
#include "ui/store/StoreItems.h"

#include <algorithm>

#include "core/CStoreCatalog.h"
#include "core/CTextResources.h"

std::string StoreText(int id) {
    if (id <= 0) return "";
    const char* text = CTextResources::GetInstance()->GetString(id);
    // The placeholder for an unknown id counts as no text, as null does.
    return text && std::string(text) != "Unknown String Id!!!!" ? text : "";
}

std::string StoreItemTitle(int item) { return StoreText(CStoreCatalog::GetShortDesc(item)); }

std::string StoreItemDescription(int item) { return StoreText(CStoreCatalog::GetLongDesc(item)); }

int LockedBadgeFrame(int requiredGeneration) {
    // Generations 2..9 have a badge each; anything else would fall off the strip.
    return std::clamp(requiredGeneration - 2, 0, 7);
}
