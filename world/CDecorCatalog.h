#pragma once
// The decor catalogue: furniture and pets the family can buy and place (ids 429..680).
// A static table of 252 rows; footprints are read from ".fmap" files on first use.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/qevTypes.h"

struct CFootprint;
struct CFootprintFile;

struct CDecorCatalogRow {
    int32_t Id;
    int32_t Image;      // image id; its frames are the directions
    int32_t Price;      // coins
    int32_t Level;      // family generation needed before it can be bought
    int32_t Layer;      // draw-list layer
    int32_t ShortDesc;  // string id of the name (core/strings/eStringsItems.h)
    int32_t LongDesc;   // string id of the description, the short one + 1
    int32_t Reserved;
    int32_t Sound;          // played when switched on; 0 or -1 none
    int32_t EffectKind[4];  // floating-animation kind per direction, 0 none
    int32_t EffectDx[4];
    int32_t EffectDy[4];
    int32_t EffectFrameDelay;  // 0 means 1
    const char* Name;          // the name's English text, for tools and readers; the store shows the string
};

class CDecorCatalog {
public:
    static constexpr int kFirstId = 429;
    static constexpr int kLastId = 680;
    static constexpr int kRowCount = 252;
    static constexpr int kFallbackId = 500;  // answers ids outside the table

    // Row of an id; the first row of the table (item 500) for an id not in it.
    static CDecorCatalogRow* Lookup(int id);
    // Rows in table order, index 0..251.
    static CDecorCatalogRow* Row(int index);

    static int32_t GetPrice(int id);
    static int32_t GetShortDesc(int id);
    static int32_t GetLongDesc(int id);
    static int32_t GetRequiredLevel(int id);
    // The item needs a later generation than the family tree has reached.
    static bool IsLevelLocked(int id);

    // Footprints per direction: 0 footprint A, 1 A mirrored, 2 footprint B, 3 B mirrored.
    // A direction outside 0..3 gives direction 0.
    static const CFootprint* GetFootprint(const CDecorCatalogRow* row, int direction);
    // Reads the item's ".fmap" file unless it was read already (reload: read it again).
    static void LoadFootprints(int id, bool reload);
    // None for pets, for items without a file and ids outside the table; a direction
    // outside 0..3 gives footprint A.
    static const CFootprint* GetObjectFootprint(int id, int direction);
    // Forgets every footprint read (tests, shutdown).
    static void ReleaseFootprints();
    // Takes a footprint file as if it had been read for the item (tests build them in code).
    static void InstallFootprintFile(int id, std::unique_ptr<CFootprintFile> file);
};

// The picture's file name without folders, with ".fmap" appended.
std::string FootprintFileName(int id);
// The footprint of the picture mirrored left to right; none for an empty one.
std::unique_ptr<CFootprint> MirrorFootprint(const qevRect& frame, const CFootprint* footprint);

bool IsPetItem(int id);
// Frame of a pet item's picture in the pet grid; variant 1 is the placed form.
int PetItemFrame(int id, int variant);
