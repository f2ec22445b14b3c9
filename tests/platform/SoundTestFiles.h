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
#include <sstream>
#include <string>
#include <vector>

namespace soundtest {

// A mono 16-bit PCM WAV with a quiet square wave.
inline bool WriteWav(const std::string& path, double seconds, int rate = 8000) {
    uint32_t frames = static_cast<uint32_t>(seconds * rate);
    if (frames == 0) frames = 1;
    uint32_t dataBytes = frames * 2;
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
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(static_cast<uint32_t>(rate));
    put32(static_cast<uint32_t>(rate) * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(dataBytes);
    for (uint32_t i = 0; i < frames; ++i) put16(static_cast<uint16_t>((i / 20) % 2 ? 1000 : -1000));
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(f);
}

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

}  // namespace soundtest
