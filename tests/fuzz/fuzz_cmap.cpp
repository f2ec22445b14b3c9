// "cmap.dat", the house's collision grid: any bytes, then the lookups and searches the
// villagers and the ball make on it.
#include "FuzzSupport.h"
#include "world/CCollisionMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    CCollisionMap& map = g_CollisionMap;
    map.Clear();
    map.LoadFromBytes(data, size);
    for (int y = -8; y <= CCollisionMap::kWorldSize + 8; y += 97)
        for (int x = -8; x <= CCollisionMap::kWorldSize + 8; x += 89) {
            (void)map.IsBlocked(x, y);
            (void)map.GetTerrain(x, y);
            (void)map.GetHotspot(x, y);
            (void)map.GetRouteId(x, y);
            (void)map.GetCellInfoAt(x, y);
        }
    (void)map.PushOutOfBlocked(1024, 1024, 0, true);
    (void)map.RandomFreePointInBox(1000, 1000, 200, 200, false, false, 0);
    (void)map.RandomCellOfTerrain(2);
    map.ConvertTerrain(3, 2, false, true, 0, 0);
    return 0;
}
