// "animpts.dat", the villagers' anchor points: any file (the records file absent).
#include "AnimFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::LoadAndPlayAnimations("animpts.dat", "anims.dat", data, size);
    return 0;
}
