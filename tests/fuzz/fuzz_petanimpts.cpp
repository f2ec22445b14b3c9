// "petanimpts.dat", the pets' anchor points: any file, then every animation played and
// every point looked up as the pets' drawing does.
#include "FuzzSupport.h"
#include "villagers/pets/CPetAnimSet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    static fuzz::AssetState state;
    if (!fuzz::WriteFile(fuzz::AssetFolder() + "/petanimpts.dat", data, size)) return 0;
    static CPetAnimSet set;
    set = CPetAnimSet();
    set.LoadAnchors();
    for (int index = -1; index <= set.Count; ++index) {
        const int frames = set.GetFrameCount(index);
        (void)set.GetSpeed(index);
        for (int n = -1; n <= frames + 1 && n < 40; ++n) {
            int body = 0, facing = 0;
            set.ApplyFrame(index, n, n <= 0, (n & 1) != 0, body, facing);
        }
    }
    for (int column = -1; column <= CPetAnimSet::kColumns; ++column)
        for (int half = 0; half < 2; ++half)
            for (int look : {-1, 0, 1, 5}) {
                (void)set.GetPointA(column, half, look, 1.0f);
                (void)set.GetPointB(column, half, look, 0.5f);
            }
    return 0;
}
