#pragma once
// Shared helpers of the engine drawing tests: a game state whose images folder is a
// scratch folder, a screen with only a back buffer, pixel access and a simple test font.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "engine/qevFont.h"
#include "engine/qevGameState.h"
#include "engine/qevImage.h"
#include "engine/qevLog.h"
#include "engine/qevScreen.h"
#include "engine/qevScreenImpl.h"
#include "TestGameState.h"

namespace hwtest {

using TestGameState = ::TestGameState;

inline std::string MakeScratchDir() {
    char tmpl[] = "/tmp/hw_draw_XXXXXX";
    const char* dir = mkdtemp(tmpl);
    return dir ? dir : "/tmp";
}

// ARGB8888 value from bytes.
constexpr uint32_t Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return (a << 24) | (r << 16) | (g << 8) | b; }
inline uint32_t Byte(uint32_t p, int shift) { return (p >> shift) & 0xFF; }

inline uint32_t& PixelAt(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x];
}

// Replaces an image's surface with an ARGB8888 one, the layout of every loaded image.
inline void MakeArgb(qevImage& image, int w, int h, bool hasAlpha = true) {
    qevImageImpl* impl = image.Impl();
    if (impl->surface) SDL_FreeSurface(impl->surface);
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(impl->surface, nullptr, 0);
    impl->hasAlpha = hasAlpha;
}

// Writes an ARGB8888 surface to a PNG file.
inline bool SavePng(SDL_Surface* s, const std::string& path) { return IMG_SavePNG(s, path.c_str()) == 0; }

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = MakeScratchDir();
        m_state = new TestGameState(m_dir);
        m_logPath = m_dir + "/log.txt";
        qevLog::Get()->SetFileName(m_logPath.c_str());
    }
    void TearDown() override {
        qevScreen::DestroyForTest();
        qevLog::Destroy();
        delete m_state;
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    qevScreen* MakeScreen(int w, int h) {
        m_screen = qevScreen::CreateForTest(w, h);
        return m_screen;
    }
    SDL_Surface* Back() const { return m_screen->Impl()->backBuffer; }
    uint32_t& Px(int x, int y) const { return PixelAt(Back(), x, y); }
    void FillBack(uint32_t value) const { SDL_FillRect(Back(), nullptr, value); }
    // The log file is complete only once closed: close it, keep what it held,
    // and let later messages go to a fresh file.
    std::string Log() {
        qevLog::Destroy();
        m_logSoFar += ReadFile(m_logPath);
        std::error_code ec;
        std::filesystem::remove(m_logPath, ec);
        qevLog::Get()->SetFileName(m_logPath.c_str());
        return m_logSoFar;
    }

    std::string m_dir, m_logPath, m_logSoFar;
    TestGameState* m_state = nullptr;
    qevScreen* m_screen = nullptr;
};

// A font built by the test: opaque white cells, width 5 for every record except
// '!' (1), 'W' (9), the space (4, blank) and the soft hyphen (0); line height 10.
class TestFont : public qevFont {
public:
    TestFont(const char* name, qevGlyphRecord* table, int spacing) { Load(name, table, spacing); }
};

constexpr int kTestLineHeight = 10;

inline int TestGlyphWidth(int code) {
    if (code == '!') return 1;
    if (code == 'W') return 9;
    if (code == ' ') return 4;
    if (code == 173) return 0;
    return 5;
}

// Records in the game's order, one strip; writes the image into dir.
inline std::vector<qevGlyphRecord> MakeTestFont(const std::string& dir, const char* name) {
    std::vector<int> codes;
    for (int c = 33; c <= 127; ++c) codes.push_back(c);
    codes.push_back(32);
    for (int c = 162; c <= 255; ++c) codes.push_back(c);
    std::vector<qevGlyphRecord> table;
    int x = 0;
    for (int c : codes) {
        int w = TestGlyphWidth(c);
        table.push_back(qevGlyphRecord{c >= 128 ? c - 256 : c, x, 0, x + w, kTestLineHeight});
        x += w;
    }
    table.push_back(qevGlyphRecord{0, 0, 0, 0, 0});
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, x, kTestLineHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0x00FFFFFF);
    for (const qevGlyphRecord& r : table) {
        if (r.character == 0 || r.character == ' ') continue;
        SDL_Rect rc{r.x1, r.y1, r.x2 - r.x1, r.y2 - r.y1};
        SDL_FillRect(s, &rc, 0xFFFFFFFF);
    }
    SavePng(s, dir + "/" + name + ".png");
    SDL_FreeSurface(s);
    return table;
}

}  // namespace hwtest
