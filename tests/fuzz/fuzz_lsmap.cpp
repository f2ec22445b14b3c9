// "lsmap.dat", the light sources cut out of the night: any bytes, then the lights
// looked up, written back and made into images as the house view does.
#include "FuzzSupport.h"
#include "world/sky/CDaylight.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    CDaylight& lights = g_Daylight;
    lights.Reset();
    lights.LoadLightMapFrom(data, size);
    (void)lights.FindLightAt(1024, 1024, 40);
    uint8_t out[CDaylight::kFileSize];
    lights.WriteLightMap(out);
    lights.Release();
    return 0;
}
