#pragma once
// What the store has in stock, what the family owns, and the rotating offers.
#include <cstdint>
#include "core/hwBlocks.h"

class CInventory {
public:
    static constexpr int kStockCount = 225;  // ids 0..224
    static constexpr int kOwnedCount = 204;  // ids 225..428
    static constexpr int kSaleSlots = 3;
    static constexpr int kFleaSlots = 5;
    static constexpr int kCategoryCount = 25;

    static void Reset();
    static bool SaveTo(hwBlocks::InventoryBlock& block);
    static bool LoadFrom(const hwBlocks::InventoryBlock& block);

    static bool Has(int id);
    static int32_t GetStock(int id);
    static void TakeFromStore(int id);
    static void ReturnToStore(int id);
    static int GetCategorySize(int category);
    static int GetCategoryItem(int category, int index);
    static int32_t GetOutfitVariant(int id);
    static void RefreshOutfitOffers(bool force);
    static void RefreshDecorOffers();
    static void RefreshGoodiesOffers();
    static void FillCategoryList(const int32_t* source, int32_t* destination, int count, int start);
    static bool IsDecorOfferCandidate(int id);

    // Icon of a store item 1..428, centred on (x, y) unless at the top-left corner.
    static void DrawItemIcon(int x, int y, int id, int frameBase, bool atTopLeft, bool shadow);
    // An item fitted into a box: decor through the house objects, store items centred.
    static void DrawItemInBox(int left, int top, int right, int bottom, int id);

    static int32_t Stock[kStockCount];
    static uint8_t Owned[kOwnedCount];
    static int32_t OutfitOffers[6];  // items 18, 19, 20, 21, 22, 23
    static int32_t Variant73;
    static int32_t Variant74;
    static uint32_t NextOutfitRefresh;  // game time
    static int32_t SaleItems[kSaleSlots];
    static int32_t SaleCount;
    static uint32_t NextSaleRefresh;  // game time
    static int32_t FleaOffers[kFleaSlots];
    static int32_t FleaCount;
    static uint32_t NextFleaRefresh;  // persistent time
};

bool ListContains(int id, const int32_t* list, int count);
int ItemIconFrame(int id, int frameBase);
