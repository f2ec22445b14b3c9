// A ".fmap" furniture footprint: any bytes, then placing and stamping it as the house
// objects do.
#include "FuzzSupport.h"
#include "world/CCollisionMap.h"

// Parses the input as a footprint file and, if that succeeds, tries both of its footprints at
// points inside and outside the map, then looks up a zone in each.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    std::unique_ptr<CFootprintFile> file = ParseFootprintFile(data, size);
    if (!file) return 0;
    CCollisionMap& map = g_CollisionMap;
    map.Clear();
    for (const CFootprint* fp : {&file->A, &file->B}) {
        for (const qevPoint at : {qevPoint{0, 0}, qevPoint{1024, 1024}, qevPoint{2047, 2047}, qevPoint{-5, 3000}}) {
            (void)CanPlaceFootprint(at.x, at.y, fp, map);
            // Stamps first while saving, then again with what was saved; without a saved piece the
            // second stamp is skipped.
            std::unique_ptr<CFootprint> kept =
                map.StampFootprintSaving(fp, at.x - fp->OriginX, at.y - fp->OriginY, true);
            if (kept) map.StampFootprint(fp, at.x - fp->OriginX, at.y - fp->OriginY, kept.get());
        }
        (void)FootprintHasZone(fp, 18);
        (void)FootprintZonePoint(fp, 18);
    }
    return 0;
}
