#pragma once
// The store catalogue of goods, services, renovations and upgrades (ids 1..428).
// Decor ids 429..680 are answered by the decor catalogue through the same getters.
#include <cstdint>

struct CStoreCatalogRow {
    int32_t Id;
    int32_t StartStock;   // -1 unlimited, 1 one-time, else a count
    int32_t PerPurchase;  // -1 unlimited
    int32_t Price;
    int32_t Generation;  // family generation needed before it can be bought
    int32_t ShortDesc;   // string id of the name (core/strings/eStringsItems.h)
    int32_t LongDesc;    // string id of the description, the name's + 1 but for the gloves and outfits
    uint8_t Flags;       // bit 0: food or medicine
    uint8_t UsedOnHouse;
    const char* Name;  // the name's English text, for readers of the table; the store shows the string
};

class CStoreCatalog {
public:
    static constexpr int kLastStoreId = 428;
    static constexpr int kFirstDecorId = 429;
    static constexpr int kLastDecorId = 680;

    // Row of a store id 0..428 (an empty row for unused ids); null outside.
    static const CStoreCatalogRow* Lookup(int id);

    static int32_t GetPrice(int id);
    static int32_t GetPackCount(int id);
    static int32_t GetShortDesc(int id);
    static int32_t GetLongDesc(int id);
    static int32_t GetRequiredGeneration(int id);
    static bool IsFoodOrMedicine(int id);
    static bool IsUsedOnHouse(int id);
    static bool IsLocked(int id);
};
