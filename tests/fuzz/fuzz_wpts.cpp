// "wpts.dat", the five named points of the house: any file, then the editor's lookup.
#include "FuzzSupport.h"
#include "world/CWaypoints.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    static fuzz::AssetState state;
    if (!fuzz::WriteFile(fuzz::AssetFolder() + "/wpts.dat", data, size)) return 0;
    CWaypoints points;
    points.Load();
    (void)points.FindAt(1024, 1024);
    (void)points.FindAt(points.Points[0].x, points.Points[0].y);
    return 0;
}
