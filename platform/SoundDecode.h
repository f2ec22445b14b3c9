#pragma once
// Decoding a sound effect's file (WAV or Ogg Vorbis) into 16-bit frames, with no mixer
// and no device: safe on any thread, and the same for a file on disk as for bytes.
//
// A file may be damaged: what no real sound has is refused before anything is allocated
// for it, so no claim in a header can ask for more memory than the limits below allow.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

constexpr int kSoundMinRate = 4000;
constexpr int kSoundMaxRate = 192000;
constexpr int kSoundMaxChannels = 8;
constexpr int kSoundMaxSeconds = 180;
constexpr size_t kSoundMaxFileBytes = size_t(64) << 20;

struct SoundPcm {
    std::vector<int16_t> samples;  // interleaved
    int rate = 0;                  // the file's own
    int channels = 0;              // 1, or 2 for a file of two or more
    size_t Frames() const { return channels > 0 ? samples.size() / size_t(channels) : 0; }
};

enum class SoundFileKind { None, Wav, Ogg };

// What the first bytes of a file say it is.
SoundFileKind SoundKindOf(const uint8_t* head, size_t size);

// The whole file in memory. On success `out` holds at least one frame, at a rate of
// kSoundMinRate..kSoundMaxRate and at most kSoundMaxSeconds long. Otherwise `out` is
// empty and `why` says what is wrong with the file, as the log puts it after its name:
// "is not a WAV or Ogg Vorbis file", "cannot be decoded: ..." or "is refused: ...".
bool SoundDecode(std::vector<uint8_t> file, SoundPcm& out, std::string& why);

// The same for a file on disk, read whole (refused above kSoundMaxFileBytes).
bool SoundDecodeFile(const char* path, SoundPcm& out, std::string& why);

}  // namespace platform
