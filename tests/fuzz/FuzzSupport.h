#pragma once
// What the loaders' fuzz targets share: a scratch folder of the process's own that is
// the home (save folder) and the program folder, asset files written from the input,
// and a fixed clock, so that every run of an input goes the same way.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "FakeClock.h"
#include "TestGameState.h"
#include "engine/qevLog.h"
#include "platform/Paths.h"

// libFuzzer's entry point, which each target defines.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

// The scratch folder: made once, the home and the program's folder inside it.
inline const std::string& Scratch() {
    static const std::string path = [] {
        char tmpl[] = "/tmp/hw_fuzz_XXXXXX";
        const char* dir = mkdtemp(tmpl);
        std::string p = dir ? dir : "/tmp";
        std::filesystem::create_directories(p + "/home/Documents");
        std::filesystem::create_directories(p + "/bin/assets");
        setenv("HOME", (p + "/home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (p + "/home/.config").c_str(), 1);
        platform::SetModulePathOverride(p + "/bin/hearthwick2");
        return p;
    }();
    return path;
}

inline std::string AssetFolder() { return Scratch() + "/bin/assets"; }

inline bool WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

// Every asset name answers a file of that name in the scratch assets folder.
class AssetState : public TestGameState {
public:
    const char* GetAssetPath(const char* fileName) override {
        m_asset = AssetFolder() + "/" + fileName;
        return m_asset.c_str();
    }

private:
    std::string m_asset;
};

// The fixed clock and the log in the scratch folder, set once.
inline FakeClock& Clock() {
    static FakeClock clock;
    static const bool installed = [] {
        platform::SetClock(&clock);
        // Loaders log what they refuse; thousands of lines an input would only slow the run.
        qevLog::Get()->SetFileName("/dev/null");
        return true;
    }();
    (void)installed;
    return clock;
}

// Sets up the scratch folder, the clock and the log; call first in every input.
inline void Setup() {
    (void)Scratch();
    (void)Clock();
}

}  // namespace fuzz
