/*
 * Sets up a screen, clock, input state and scratch image folder for each UI test and takes them
 * down again afterwards. Input reaches the engine by two routes: Move, Press, Release and the key
 * helpers queue SDL events and pump them through the screen, while the Post helpers call the event
 * manager directly and return its answer. Both mouse routes first update the shared input state,
 * so code that polls the mouse agrees with the event it receives. Image fixtures are written into
 * the scratch folder and referred to by file name.
 */
#pragma once
// Headless environment for scene, dialog and control tests: a screen with a
// back buffer, a scripted clock, a game state with a scene id and an images
// folder, synthetic mouse and keyboard input, and small fixture images.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/qevEventManager.h"
#include "engine/qevFont.h"
#include "engine/qevGameState.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "engine/qevScreenImpl.h"
#include "engine/qevTypes.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "FakeClock.h"
#include "TestGameState.h"

namespace uitest {

using FakeClock = ::FakeClock;

class TestState : public TestGameState {
public:
    explicit TestState(std::string folder) : TestGameState(std::move(folder)) {
        title = "test";
        loadResult = true;
    }
};

// Every glyph is a white cell 8 pixels wide and 20 high.
constexpr int kGlyphWidth = 8;
constexpr int kLineHeight = 20;

// Codes 33 to 126 fill records 0 to 93, the space takes record 94 and an all-zero record ends the
// table at 95, within the 100 available.
class TestFont : public qevFont {
public:
    TestFont() {
        int n = 0;
        for (int c = 33; c < 127; ++c, ++n) SetRecord(n, c);
        SetRecord(n++, 32);
        m_table[n] = {0, 0, 0, 0, 0};
        Load("testfont.png", m_table, 0);
    }

private:
    // Cells stand side by side in one row: 'A' (65) is record 32 and spans x 256 to 264.
    void SetRecord(int n, int c) { m_table[n] = {c, n * kGlyphWidth, 0, n * kGlyphWidth + kGlyphWidth, kLineHeight}; }
    qevGlyphRecord m_table[100] = {};
};

inline SDL_Surface* BackBuffer() { return qevScreen::Get()->Impl()->backBuffer; }

// Pixel of the back buffer as 0xAARRGGBB.
inline uint32_t Pixel(int x, int y) {
    SDL_Surface* s = BackBuffer();
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x];
}
inline int Red(int x, int y) { return (Pixel(x, y) >> 16) & 0xFF; }

inline void FillBackBuffer(uint32_t argb) { SDL_FillRect(BackBuffer(), nullptr, argb); }

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/hw_ui_XXXXXX";
        char* dir = mkdtemp(tmpl);
        // A failure here returns from SetUp at once. Googletest then skips the test body but still
        // calls TearDown, where state is still null.
        ASSERT_NE(dir, nullptr);
        m_folder = dir;
        // The clock and input replacements go in before the screen is created, so set-up code that
        // asks for them gets the scripted ones.
        platform::SetClock(&clock);
        platform::SetInputOverride(&input());
        state = new TestState(m_folder);
        ASSERT_NE(qevScreen::Create(1024, 768, "test", true, 32), nullptr);
        qevScreen::Get()->SetPacing(false);
        FillBackBuffer(0xFF000000);
        // The input state is a function static that outlives each fixture, so the position and
        // button left by the previous test have to be reset.
        SetMouse(0, 0);
        SetLeftButton(false);
    }
    void TearDown() override {
        qevScreen::Destroy();
        qevEventManager::Destroy();
        delete state;
        // The clock is a member of this fixture and dies with it, so the platform must not keep
        // pointing at it.
        platform::SetInputOverride(nullptr);
        platform::SetClock(nullptr);
        std::error_code ec;
        // The error_code overload reports a failed clean-up through ec and does not throw.
        std::filesystem::remove_all(m_folder, ec);
    }

    // Writes a grid image of columns x rows frames of w x h; frame i is filled
    // with red = 10 * (i + 1), opaque. Transparent: the top-left quarter of frame 0 is clear.
    std::string MakeGridPng(const char* name, int columns, int rows, int w, int h, bool clearCorner = false) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, columns * w, rows * h, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                SDL_Rect cell{c * w, r * h, w, h};
                // Frames are numbered row by row: with 3 columns, row 1 column 0 is frame 3 and
                // gets red 40. The value has to fit a byte, so red identifies a frame up to number
                // 24 (250).
                int i = r * columns + c;
                SDL_FillRect(s, &cell, SDL_MapRGBA(s->format, static_cast<uint8_t>(10 * (i + 1)), 0, 0, 255));
            }
        if (clearCorner) {
            // For 40 x 20 frames this clears 20 x 10 pixels. Later frames stay fully opaque.
            SDL_Rect corner{0, 0, w / 2, h / 2};
            SDL_FillRect(s, &corner, SDL_MapRGBA(s->format, 0, 0, 0, 0));
        }
        std::string path = m_folder + "/" + name;
        EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0);
        SDL_FreeSurface(s);
        // Returns the bare name, not the path, ready to be passed to an image constructor.
        return name;
    }

    void MakeFontPng() {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1024, kLineHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        // One solid white strip serves every glyph. Its 1024 pixels leave room for the 95 cells of
        // 8, which need 760.
        SDL_FillRect(s, nullptr, 0xFFFFFFFF);
        std::string path = m_folder + "/testfont.png";
        EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0);
        SDL_FreeSurface(s);
    }

    static platform::InputState& input() {
        // A static local gives the static helpers one object to share without needing a fixture
        // instance.
        static platform::InputState state;
        return state;
    }
    static void SetMouse(int x, int y) {
        input().x = x;
        input().y = y;
    }
    static void SetLeftButton(bool down) { input().leftDown = down; }

    // Synthetic window-system input, delivered by the screen's event pump.
    static void Pump() { qevScreen::Get()->PumpEvents(); }
    static void PushMouse(Uint32 type) {
        // Takes its coordinates from input(), so SetMouse must come first. Motion and button
        // events keep their coordinates in different members of the SDL union, hence the two
        // branches.
        SDL_Event ev{};
        ev.type = type;
        if (type == SDL_MOUSEMOTION) {
            ev.motion.x = input().x;
            ev.motion.y = input().y;
        } else {
            ev.button.button = SDL_BUTTON_LEFT;
            ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            ev.button.x = input().x;
            ev.button.y = input().y;
        }
        SDL_PushEvent(&ev);
    }
    static void Move(int x, int y) {
        SetMouse(x, y);
        PushMouse(SDL_MOUSEMOTION);
        Pump();
    }
    static void Press(int x, int y) {
        SetMouse(x, y);
        SetLeftButton(true);
        PushMouse(SDL_MOUSEBUTTONDOWN);
        Pump();
    }
    static void Release(int x, int y) {
        SetMouse(x, y);
        SetLeftButton(false);
        PushMouse(SDL_MOUSEBUTTONUP);
        Pump();
    }
    static void Click(int x, int y) {
        Press(x, y);
        Release(x, y);
    }
    static void TypeChar(int c) {
        SDL_Event ev{};
        // Backspace is sent as a key press, other characters as text input. The zeroed event
        // already ends the one-byte string, and since SDL text is UTF-8, c should be plain ASCII.
        if (c == 8) {
            ev.type = SDL_KEYDOWN;
            ev.key.keysym.sym = SDLK_BACKSPACE;
        } else {
            ev.type = SDL_TEXTINPUT;
            ev.text.text[0] = static_cast<char>(c);
        }
        SDL_PushEvent(&ev);
        Pump();
    }
    static void PressKey(SDL_Keycode sym) {
        SDL_Event ev{};
        ev.type = SDL_KEYDOWN;
        ev.key.keysym.sym = sym;
        SDL_PushEvent(&ev);
        Pump();
    }

    // The same posted straight to the event manager, answering whether it was handled.
    static bool PostMove(int x, int y) {
        // Skips the SDL queue, so the answer belongs to this very event.
        SetMouse(x, y);
        return qevEventManager::Get()->PostMouse(qevEvent_MouseMove, x, y);
    }
    static bool PostPress(int x, int y) {
        SetMouse(x, y);
        SetLeftButton(true);
        return qevEventManager::Get()->PostMouse(qevEvent_ButtonDown, x, y);
    }
    static bool PostRelease(int x, int y) {
        SetMouse(x, y);
        SetLeftButton(false);
        return qevEventManager::Get()->PostMouse(qevEvent_ButtonUp, x, y);
    }
    static bool PostClick(int x, int y) {
        // The answer to the press is dropped; callers see only that of the release.
        PostPress(x, y);
        return PostRelease(x, y);
    }
    // Backspace carries 8 both as key code and as character; other characters go with key code 0.
    static bool PostChar(int c) { return qevEventManager::Get()->PostKey(qevEvent_Char, c == 8 ? 8 : 0, c); }
    static bool PostKeyCode(int code) { return qevEventManager::Get()->PostKey(qevEvent_Key, code, 0); }

    FakeClock clock;
    TestState* state = nullptr;
    std::string m_folder;
};

}  // namespace uitest
