/*
 * Takes the bytes of a WAV or Ogg Vorbis file, checks what they claim to hold, and turns them into
 * interleaved 16-bit samples of one or two channels at the file's own rate. SoundDecodeFile
 * gathers a file from disk and passes it to SoundDecode, which picks the WAV or the Ogg path by
 * the first bytes. Both paths check rate and channels before converting, and hold the length to
 * the same limit. A failure leaves its text in why and travels up as false, and SoundDecode then
 * empties the output.
 */
#include "platform/SoundDecode.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstring>

namespace platform {
namespace {

// Returns false whatever the text, so a caller can record the reason and give up in one return
// statement.
bool Fail(std::string& why, const std::string& what) {
    why = what;
    return false;
}

bool Undecodable(std::string& why, const char* detail) {
    return Fail(why, std::string("cannot be decoded: ") + detail);
}

// Rate and channels as the file states them; anything outside what a sound has is refused here,
// before a frame is converted.
bool CheckForm(long rate, long channels, std::string& why) {
    char text[96];
    // This range also lets later code narrow the channel count to Uint8 without losing anything.
    if (channels < 1 || channels > kSoundMaxChannels) {
        std::snprintf(text, sizeof text, "is refused: %ld channels (a sound has 1 to %d)", channels, kSoundMaxChannels);
        return Fail(why, text);
    }
    if (rate < kSoundMinRate || rate > kSoundMaxRate) {
        std::snprintf(text, sizeof text, "is refused: a rate of %ld Hz (a sound has %d to %d Hz)", rate, kSoundMinRate,
                      kSoundMaxRate);
        return Fail(why, text);
    }
    return true;
}

bool TooLong(std::string& why) {
    char text[64];
    std::snprintf(text, sizeof text, "is refused: longer than %d s", kSoundMaxSeconds);
    return Fail(why, text);
}

bool CheckFrames(uint64_t frames, long rate, std::string& why) {
    if (frames == 0) return Fail(why, "is refused: it holds no frames");
    // At 44100 Hz the limit is 44100 * 180 = 7938000 frames: exactly that many pass, one more is
    // refused.
    if (frames > uint64_t(rate) * uint64_t(kSoundMaxSeconds)) return TooLong(why);
    return true;
}

bool TooLarge(std::string& why) {
    char text[64];
    std::snprintf(text, sizeof text, "is refused: larger than %zu MiB", kSoundMaxFileBytes >> 20);
    return Fail(why, text);
}

// `work` holds the frames in the audio's form; they become 16-bit at the same rate, 1 or 2 channels.
bool ToS16(std::vector<uint8_t>& work, const SDL_AudioSpec& audio, SoundPcm& out, std::string& why) {
    const int channels = audio.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, audio.format, audio.channels, audio.freq, AUDIO_S16SYS, Uint8(channels), audio.freq) <
        0)
        return Undecodable(why, SDL_GetError());
    const size_t bytes = work.size();
    // SDL converts in place, so the buffer first grows to the largest size a conversion step
    // needs. 1000 frames of 8-bit mono are 1000 bytes and leave as 2000, which makes 1000 samples.
    // The address is taken after the resize, since growing may move the data.
    work.resize(bytes * size_t(cvt.len_mult > 0 ? cvt.len_mult : 1));
    cvt.buf = work.data();
    cvt.len = int(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return Undecodable(why, SDL_GetError());
    // len_cvt is a result only when a conversion ran; otherwise the input bytes already are the
    // output.
    const size_t got = cvt.needed ? size_t(cvt.len_cvt) : bytes;
    if (got / 2 / size_t(channels) == 0) return Fail(why, "is refused: it holds no frames");
    out.samples.resize(got / 2);
    std::memcpy(out.samples.data(), work.data(), out.samples.size() * 2);
    out.rate = audio.freq;
    out.channels = channels;
    return true;
}

// Put together byte by byte, so the host's byte order does not matter: 44 AC 00 00 (hex) gives
// 44100.
uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void PutLe32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}

// A chunk that claims more than the file holds is cut to what it holds: the WAV reader
// allocates what a chunk claims before it reads it.
void CutChunksToTheFile(std::vector<uint8_t>& file) {
    const size_t size = file.size();
    if (Le32(&file[4]) > size - 8) PutLe32(&file[4], uint32_t(size - 8));
    // Skips "RIFF", the size field and "WAVE". The file must have at least 12 bytes, which
    // SoundKindOf has made sure of; with fewer, size - at would wrap round.
    size_t at = 12;
    while (size - at >= 8) {
        const size_t room = size - at - 8;
        uint32_t length = Le32(&file[at + 4]);
        if (length > room) {
            length = uint32_t(room);
            PutLe32(&file[at + 4], length);
        }
        // An odd chunk is followed by a pad byte. In a 101-byte file a first chunk cut to 81 bytes
        // moves at to 12 + 8 + 81 + 1 = 102, past the end, and the break below keeps size - at
        // from wrapping to a huge number.
        at += 8 + size_t(length) + (length & 1u);
        if (at > size) break;
    }
}

bool DecodeWav(std::vector<uint8_t>& file, SoundPcm& out, std::string& why) {
    CutChunksToTheFile(file);
    SDL_RWops* rw = SDL_RWFromConstMem(file.data(), int(file.size()));
    if (!rw) return Undecodable(why, SDL_GetError());
    SDL_AudioSpec audio;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    // The 1 hands rw over to SDL, which closes it whether or not the load succeeds.
    if (!SDL_LoadWAV_RW(rw, 1, &audio, &buffer, &bytes)) return Undecodable(why, SDL_GetError());
    const size_t frameBytes = size_t(audio.channels) * (SDL_AUDIO_BITSIZE(audio.format) / 8);
    // CheckForm goes first so that CheckFrames gets a positive rate, and a frame size of zero is
    // turned away before the division.
    bool ok =
        CheckForm(audio.freq, audio.channels, why) && (frameBytes > 0 ? CheckFrames(bytes / frameBytes, audio.freq, why)
                                                                      : Undecodable(why, "an unknown sample format"));
    if (ok) {
        // The division and multiplication drop a partial frame at the end. Copying lets SDL's
        // buffer go before ToS16 enlarges its own, and the null pointer prevents a second free
        // below.
        std::vector<uint8_t> work(buffer, buffer + (bytes / frameBytes) * frameBytes);
        SDL_FreeWAV(buffer);
        buffer = nullptr;
        ok = ToS16(work, audio, out, why);
    }
    if (buffer) SDL_FreeWAV(buffer);
    return ok;
}

// ---- Ogg Vorbis, read from memory from start to end: as a stream that cannot seek, so
// the decoder never searches the file for its parts (which, on a damaged file, leaks) ----

struct Memory {
    const uint8_t* data;
    size_t size;
    size_t at;
};

// Keeps to fread's contract: it copies whole items only and returns 0 at the end. Dividing the
// bytes left by size, instead of multiplying count, avoids an overflow.
size_t MemoryRead(void* to, size_t size, size_t count, void* source) {
    Memory& m = *static_cast<Memory*>(source);
    if (size == 0 || m.at >= m.size) return 0;
    size_t n = count < (m.size - m.at) / size ? count : (m.size - m.at) / size;
    if (n > 0) std::memcpy(to, m.data + m.at, n * size);
    m.at += n * size;
    return n;
}

const char* VorbisText(long code) {
    switch (code) {
        case OV_EREAD: return "the data cannot be read";
        case OV_EFAULT: return "the Vorbis decoder failed";
        case OV_EIMPL: return "a Vorbis feature that is not supported";
        case OV_EINVAL: return "an invalid Vorbis stream";
        case OV_ENOTVORBIS: return "not Vorbis data";
        case OV_EBADHEADER: return "a broken Vorbis header";
        case OV_EVERSION: return "an unknown Vorbis version";
        case OV_ENOTAUDIO: return "not audio";
        case OV_EBADPACKET: return "a broken packet";
        case OV_EBADLINK: return "a broken link in the stream";
        case OV_ENOSEEK: return "the stream cannot be sought";
        default: return "a Vorbis error";
    }
}

// Each piece the decoder gives is made 16-bit with 1 or 2 channels at once, so what is kept
// never exceeds the sound's own length in that form, however many channels the file has.
bool ReadOgg(OggVorbis_File& ogg, long rate, int fileChannels, SoundPcm& out, std::string& why) {
    const int channels = fileChannels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(fileChannels), int(rate), AUDIO_S16SYS, Uint8(channels),
                          int(rate)) < 0)
        return Undecodable(why, SDL_GetError());
    const int piece = 16384;
    // ov_read fills at most piece bytes; the rest is room for the conversion in place.
    std::vector<uint8_t> work(size_t(piece) * size_t(cvt.len_mult > 0 ? cvt.len_mult : 1));
    const uint64_t most = uint64_t(rate) * uint64_t(kSoundMaxSeconds);
    for (;;) {
        int section = 0;
        const long n =
            ov_read(&ogg, reinterpret_cast<char*>(work.data()), piece, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
        if (n == OV_HOLE) continue;  // a gap in the stream: go on after it
        if (n < 0) return Undecodable(why, VorbisText(n));
        if (n == 0) break;
        // A chained stream's next part brings its own form.
        const vorbis_info* now = ov_info(&ogg, -1);
        // The converter was built for the first part's form, so samples of another form cannot go
        // through it.
        if (!now || now->channels != fileChannels || now->rate != rate)
            return Undecodable(why, "its parts differ in rate or channels");
        size_t got = size_t(n);
        if (cvt.needed) {
            cvt.buf = work.data();
            cvt.len = int(n);
            if (SDL_ConvertAudio(&cvt) != 0) return Undecodable(why, SDL_GetError());
            got = size_t(cvt.len_cvt);
        }
        const size_t values = got / 2 / size_t(channels) * size_t(channels);
        // Checked before the resize, so the output does not grow past the limit. Both sides count
        // frames, not samples: 2730 stereo values are 1365 frames.
        if ((out.samples.size() + values) / size_t(channels) > most) return TooLong(why);
        const size_t at = out.samples.size();
        out.samples.resize(at + values);
        if (values > 0) std::memcpy(&out.samples[at], work.data(), values * 2);
    }
    // Rate and channels must be set before the check below, because Frames() gives 0 while
    // channels is 0.
    out.rate = int(rate);
    out.channels = channels;
    return CheckFrames(out.Frames(), rate, why);
}

bool DecodeOgg(const std::vector<uint8_t>& file, SoundPcm& out, std::string& why) {
    Memory memory{file.data(), file.size(), 0};
    // The null entries are seek, close and tell: without a seek function the stream is read
    // forwards only, and there is nothing to close as the bytes belong to the caller.
    const ov_callbacks callbacks = {MemoryRead, nullptr, nullptr, nullptr};
    OggVorbis_File ogg;
    const int opened = ov_open_callbacks(&memory, &ogg, nullptr, 0, callbacks);
    if (opened != 0) return Undecodable(why, VorbisText(opened));
    // The form is copied: the decoder rewrites its own record when a chained part begins.
    const vorbis_info* info = ov_info(&ogg, -1);
    const bool ok =
        info ? CheckForm(info->rate, info->channels, why) && ReadOgg(ogg, info->rate, info->channels, out, why)
             : Undecodable(why, VorbisText(OV_EBADHEADER));
    // Needed only after a successful open; a failed one has already released what it took.
    ov_clear(&ogg);
    return ok;
}

}  // namespace

SoundFileKind SoundKindOf(const uint8_t* head, size_t size) {
    if (!head) return SoundFileKind::None;
    if (size >= 12 && std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0)
        return SoundFileKind::Wav;
    if (size >= 4 && std::memcmp(head, "OggS", 4) == 0) return SoundFileKind::Ogg;
    return SoundFileKind::None;
}

// Takes the file by value because the WAV path rewrites size fields in it. The output is reset
// first, since ReadOgg appends to what is there.
bool SoundDecode(std::vector<uint8_t> file, SoundPcm& out, std::string& why) {
    out = SoundPcm();
    why.clear();
    bool ok = false;
    if (file.size() > kSoundMaxFileBytes) {
        ok = TooLarge(why);
    } else {
        switch (SoundKindOf(file.data(), file.size())) {
            case SoundFileKind::Wav: ok = DecodeWav(file, out, why); break;
            case SoundFileKind::Ogg: ok = DecodeOgg(file, out, why); break;
            default: ok = Fail(why, "is not a WAV or Ogg Vorbis file"); break;
        }
    }
    // ReadOgg may have stored pieces before it failed; a caller must not see them.
    if (!ok) out = SoundPcm();
    return ok;
}

bool SoundDecodeFile(const char* path, SoundPcm& out, std::string& why) {
    out = SoundPcm();
    std::FILE* f = path ? std::fopen(path, "rb") : nullptr;
    if (!f) return Undecodable(why, "the file cannot be read");
    std::vector<uint8_t> file;
    uint8_t chunk[65536];
    bool tooLarge = false;
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) {
        // Tested before the append, so memory stays within the limit and reading stops early.
        if (file.size() + n > kSoundMaxFileBytes) {
            tooLarge = true;
            break;
        }
        file.insert(file.end(), chunk, chunk + n);
    }
    // fread gives 0 both at the end and on an error; only ferror tells them apart, and it must be
    // asked before the file is closed.
    const bool readError = std::ferror(f) != 0;
    std::fclose(f);
    if (tooLarge) return TooLarge(why);
    if (readError) return Undecodable(why, "the file cannot be read");
    return SoundDecode(std::move(file), out, why);
}

}  // namespace platform
