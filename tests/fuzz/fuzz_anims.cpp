// "anims.dat", the animation records: any file (the anchors file absent).
#include "AnimFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::LoadAndPlayAnimations("anims.dat", "animpts.dat", data, size);
    return 0;
}
