#pragma once
// Small sound files for the sound tests, written on the spot, and a way to let
// the mixer run a few passes on its own thread.
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace soundtest {

// The fields of a WAV file, each free to be damaged. The frames are a quiet square wave
// (16-bit: +-1000, each half `halfPeriod` frames long); other sizes get a plain pattern.
struct WavForm {
    uint16_t tag = 1;  // PCM
    uint16_t channels = 1;
    uint32_t rate = 8000;
    uint16_t bits = 16;
    uint32_t frames = 800;  // written
    uint32_t halfPeriod = 20;
    uint32_t fmtLength = 16;  // as stated; the format fields take 16 bytes whatever it says
    uint32_t dataLength = 0;  // as stated; 0: what is written
};

inline std::vector<uint8_t> WavBytes(const WavForm& w) {
    const uint32_t frameBytes = uint32_t(w.channels) * ((w.bits + 7u) / 8u);
    const uint32_t dataBytes = w.frames * frameBytes;
    std::vector<uint8_t> out;
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(w.fmtLength);
    put16(w.tag);
    put16(w.channels);
    put32(w.rate);
    put32(w.rate * frameBytes);
    put16(static_cast<uint16_t>(frameBytes));
    put16(w.bits);
    tag("data");
    put32(w.dataLength ? w.dataLength : dataBytes);
    for (uint32_t i = 0; i < w.frames; ++i) {
        const uint16_t v = static_cast<uint16_t>((i / w.halfPeriod) % 2 ? 1000 : -1000);
        for (uint32_t c = 0; c < w.channels; ++c) {
            if (w.bits == 16) {
                put16(v);
            } else {
                for (uint32_t b = 0; b < (w.bits + 7u) / 8u; ++b) out.push_back(0x55);
            }
        }
    }
    return out;
}

inline bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Bytes no sound file starts with, the same every run.
inline std::vector<uint8_t> Noise(size_t size, uint32_t seed = 12345) {
    std::vector<uint8_t> out(size);
    for (uint8_t& b : out) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<uint8_t>(seed >> 16);
    }
    return out;
}

// A mono 16-bit PCM WAV with a quiet square wave.
inline bool WriteWav(const std::string& path, double seconds, int rate = 8000, uint32_t halfPeriod = 20) {
    WavForm w;
    w.rate = static_cast<uint32_t>(rate);
    w.frames = static_cast<uint32_t>(seconds * rate);
    if (w.frames == 0) w.frames = 1;
    w.halfPeriod = halfPeriod;
    return WriteBytes(path, WavBytes(w));
}

// The reproducers of damaged sound files (tests/data/damaged/sounds, its README says what each holds).
inline std::string DamagedSound(const std::string& name) {
    return std::string(HW_SOURCE_DIR) + "/tests/data/damaged/sounds/" + name;
}

// The largest single allocation of any thread between Start and Largest; only the
// sanitizer build can see allocations (Available() false otherwise).
class LargestAllocation {
public:
    static bool Available();
    static void Start() {
        Install();
        Value() = 0;
        Recording() = true;
    }
    static size_t Largest() {
        Recording() = false;
        return Value().load();
    }

private:
    static std::atomic<size_t>& Value() {
        static std::atomic<size_t> value{0};
        return value;
    }
    static std::atomic<bool>& Recording() {
        static std::atomic<bool> recording{false};
        return recording;
    }
    static void OnMalloc(const volatile void*, size_t size) {
        if (!Recording().load()) return;
        size_t seen = Value().load();
        while (size > seen && !Value().compare_exchange_weak(seen, size)) {
        }
    }
    static void OnFree(const volatile void*) {}
    static void Install();
};

// A scratch folder removed with the object.
class ScratchDir {
public:
    ScratchDir() {
        char tmpl[] = "/tmp/hw_sound_XXXXXX";
        if (char* dir = mkdtemp(tmpl)) m_path = dir;
    }
    ~ScratchDir() {
        std::error_code ec;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
    }
    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

inline std::string ReadText(const std::string& path) {
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Counts the mixer's passes over its output buffer. Waiting for passes lets a
// short sound run out without looking at any clock; the limit only guards
// against a mixer that never runs.
class MixPasses {
public:
    MixPasses() { Mix_SetPostMix(&MixPasses::Hook, nullptr); }
    ~MixPasses() { Mix_SetPostMix(nullptr, nullptr); }
    bool Wait(int passes) {
        int target = Count() + passes;
        for (int guard = 0; guard < 20000 && Count() < target; ++guard) SDL_Delay(1);
        return Count() >= target;
    }

private:
    static std::atomic<int>& Counter() {
        static std::atomic<int> counter{0};
        return counter;
    }
    static int Count() { return Counter().load(); }
    static void Hook(void*, Uint8*, int) { ++Counter(); }
};

// Runs the test body with SDL's audio driver pointed at one that does not exist.
class NoAudioDevice {
public:
    NoAudioDevice() {
        const char* old = std::getenv("SDL_AUDIODRIVER");
        m_old = old ? old : "";
        m_had = old != nullptr;
        setenv("SDL_AUDIODRIVER", "hw_no_such_driver", 1);
    }
    ~NoAudioDevice() {
        if (m_had) {
            setenv("SDL_AUDIODRIVER", m_old.c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }

private:
    std::string m_old;
    bool m_had = false;
};

#if defined(__SANITIZE_ADDRESS__)
#define HW_SOUNDTEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HW_SOUNDTEST_ASAN 1
#endif
#endif

#if defined(HW_SOUNDTEST_ASAN)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
inline bool LargestAllocation::Available() { return true; }
inline void LargestAllocation::Install() {
    static const bool installed = (__sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree), true);
    (void)installed;
}
#else
inline bool LargestAllocation::Available() { return false; }
inline void LargestAllocation::Install() {}
#endif

}  // namespace soundtest
