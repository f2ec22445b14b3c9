#pragma once
// The animation table read from the scratch assets folder, then every animation played
// and every anchor looked up as the villagers' drawing does.
#include <cstdio>

#include "FuzzSupport.h"
#include "villagers/CAnimDB.h"

namespace fuzz {

inline void LoadAndPlayAnimations(const char* fileName, const char* otherFile, const uint8_t* data, size_t size) {
    Setup();
    static AssetState state;
    std::remove((AssetFolder() + "/" + otherFile).c_str());
    if (!WriteFile(AssetFolder() + "/" + fileName, data, size)) return;
    static CAnimDB db;
    db = CAnimDB();
    db.Load();
    for (int index = -1; index <= db.Count; ++index) {
        const int frames = db.GetFrameCount(index);
        (void)db.GetSpeed(index);
        for (int n = -1; n <= frames + 1 && n < 40; ++n) {
            int body = 0, head = 0, facing = 0;
            db.ApplyFrame(index, n, n <= 0, (n & 1) != 0, body, head, facing);
            (void)CAnimDB::ResolveHead(head, facing);
        }
    }
    for (int block = -1; block <= eAnimFrame_NumberOf; block += 7)
        for (int side = 0; side < 2; ++side)
            for (int row : {-1, 0, 12, 49, 50}) {
                (void)db.GetBodyAnchor(block, side, 0, row, 1.0f);
                (void)db.GetHeadAnchor(block, side, 1, row, 0.75f);
            }
    for (int row : {-1, 0, 12, 14, 15}) (void)db.GetExtraAnchor(row, 0, 3, 1.0f);
}

}  // namespace fuzz
