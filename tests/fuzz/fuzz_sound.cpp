// A sound effect's file (WAV or Ogg Vorbis): any bytes through the decoder the sound layer's
// worker runs. What it keeps must be a sound within the limits; what it refuses, it says.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/SoundDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::SoundPcm pcm;
    std::string why;
    const bool ok = platform::SoundDecode(std::vector<uint8_t>(data, data + size), pcm, why);
    if (ok) {
        const bool sound = pcm.Frames() > 0 && pcm.rate >= platform::kSoundMinRate &&
                           pcm.rate <= platform::kSoundMaxRate && (pcm.channels == 1 || pcm.channels == 2) &&
                           pcm.Frames() <= size_t(pcm.rate) * size_t(platform::kSoundMaxSeconds) &&
                           pcm.samples.size() % size_t(pcm.channels) == 0;
        if (!sound) __builtin_trap();
    } else if (why.empty() || !pcm.samples.empty()) {
        __builtin_trap();
    }
    return 0;
}
