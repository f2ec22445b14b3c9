/*
 * Puts SDL events into the queue and checks what the screen passes on to the event manager when it
 * pumps them. A handler registered for all kinds keeps each event as a plain value, so a test
 * compares the whole list, including what must not arrive. In the fixture's tests the mouse state
 * comes from an override that the test sets, not from the events pushed. The last tests also cover
 * the real window's coordinates and a termination signal.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "FakeClock.h"
#include "engine/qevEventManager.h"
#include "engine/qevScreen.h"
#include "engine/qevScreenImpl.h"
#include "platform/Input.h"
#include "platform/QuitSignals.h"

namespace {
// What a and b hold depends on the kind: x and y for the mouse, code and character for a key.
struct Posted {
    int kind, type, a, b;  // kind: 1 mouse, 2 key
    bool operator==(const Posted& o) const { return kind == o.kind && type == o.type && a == o.a && b == o.b; }
};

class Sink : public qevEventHandler {
public:
    bool OnMouse(int type, int x, int y) override {
        got.push_back({1, type, x, y});
        return false;
    }
    bool OnKey(int type, int code, int character) override {
        got.push_back({2, type, code, character});
        return false;
    }
    std::vector<Posted> got;
};

void PushKey(SDL_Keycode sym, Uint16 mod = 0, Uint32 type = SDL_KEYDOWN) {
    SDL_Event ev{};
    ev.type = type;
    ev.key.keysym.sym = sym;
    ev.key.keysym.mod = mod;
    ev.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&ev);
}

void PushText(const char* text) {
    SDL_Event ev{};
    ev.type = SDL_TEXTINPUT;
    // The event was zeroed and one byte is held back from the copy, so the text stays terminated
    // however long it is.
    std::strncpy(ev.text.text, text, sizeof ev.text.text - 1);
    SDL_PushEvent(&ev);
}

void PushButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event ev{};
    ev.type = type;
    ev.button.button = button;
    ev.button.x = x;
    ev.button.y = y;
    SDL_PushEvent(&ev);
}

void PushMotion(int x, int y) {
    SDL_Event ev{};
    ev.type = SDL_MOUSEMOTION;
    ev.motion.x = x;
    ev.motion.y = y;
    SDL_PushEvent(&ev);
}
}  // namespace

class EventPumpTest : public ::testing::Test {
protected:
    // Creating the window queues events of its own, so the queue is emptied after that, and the
    // sink is registered last. It then sees only what the test pushes.
    void SetUp() override {
        platform::SetInputOverride(&mouse);
        screen = qevScreen::Create(1024, 768, "Test", true, 32);
        screen->SetPacing(false);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        qevEventManager::Get()->Register(&sink, 15, false);
    }
    void TearDown() override {
        qevEventManager::Destroy();
        qevScreen::Destroy();
        platform::SetInputOverride(nullptr);
    }
    // Being a member, the fake clock is in place before SetUp creates the screen and stays until
    // TearDown has destroyed it.
    ScopedFakeClock fake;
    platform::InputState mouse;
    qevScreen* screen = nullptr;
    Sink sink;
};

TEST_F(EventPumpTest, KeyTable) {
    struct Case {
        SDL_Keycode sym;
        int code;
    } keys[] = {{SDLK_ESCAPE, 1000},   {SDLK_TAB, 1002},  {SDLK_RETURN, 1003}, {SDLK_LEFT, 1004},
                {SDLK_RIGHT, 1005},    {SDLK_UP, 1006},   {SDLK_DOWN, 1007},   {SDLK_PAGEUP, 1008},
                {SDLK_PAGEDOWN, 1009}, {SDLK_HOME, 1010}, {SDLK_END, 1011},    {SDLK_INSERT, 1012},
                {SDLK_DELETE, 1013},   {SDLK_F1, 1018},   {SDLK_F4, 1021},     {SDLK_F10, 1027}};
    for (const Case& c : keys) {
        sink.got.clear();
        PushKey(c.sym);
        screen->PumpEvents();
        ASSERT_EQ(sink.got.size(), 1u) << c.sym;
        // Type 6 is a key, and the character slot carries the SDL key code as it is: Tab gives
        // code 1002 with 9.
        EXPECT_EQ(sink.got[0], (Posted{2, 6, c.code, static_cast<int>(c.sym)})) << c.sym;
    }
}

TEST_F(EventPumpTest, IgnoredKeysReleasesAndLongText) {
    PushKey(SDLK_KP_ENTER);
    PushKey(SDLK_F11);
    PushKey(SDLK_F12);
    PushKey(SDLK_a);                     // letters arrive as text, not as keys
    PushKey(SDLK_RETURN, 0, SDL_KEYUP);  // releases are ignored
    PushText("\xc3\xa9");                // outside ASCII
    screen->PumpEvents();
    EXPECT_TRUE(sink.got.empty());
}

TEST_F(EventPumpTest, TextBackspaceAndEnter) {
    PushKey(SDLK_a);
    PushText("a");
    PushKey(SDLK_BACKSPACE);
    PushKey(SDLK_RETURN);
    screen->PumpEvents();
    // The press of the letter leaves no trace; its text arrives as type 5 with code 0. Backspace
    // also comes as a character (type 5, 8 in both slots), while Enter comes as a key with 13.
    EXPECT_EQ(sink.got, (std::vector<Posted>{{2, 5, 0, 97}, {2, 5, 8, 8}, {2, 6, 1003, 13}}));
}

// The pump stops at the quit and leaves the motion in the queue. The second pump delivers it with
// the position set in between, 70 and 80, not the 1, 1 it was pushed with.
TEST_F(EventPumpTest, AltF4QuitsAndLeavesTheRestQueued) {
    PushKey(SDLK_F4, KMOD_LALT);
    PushMotion(1, 1);
    screen->PumpEvents();
    EXPECT_TRUE(screen->IsQuitRequested());
    EXPECT_TRUE(sink.got.empty());
    mouse.x = 70;
    mouse.y = 80;
    screen->PumpEvents();
    EXPECT_EQ(sink.got, (std::vector<Posted>{{1, 1, 70, 80}}));
}

TEST_F(EventPumpTest, QuitRequestSetsTheFlag) {
    SDL_Event ev{};
    ev.type = SDL_QUIT;
    SDL_PushEvent(&ev);
    screen->PumpEvents();
    EXPECT_TRUE(screen->IsQuitRequested());
}

// Of five events three arrive, since only the left button counts. All carry 40, 50 from the mouse
// state. That state says the button is held, so the motion stays a move and does not turn into a
// release.
TEST_F(EventPumpTest, MouseEventsUseThePositionAtHandlingTime) {
    mouse.x = 40;
    mouse.y = 50;
    mouse.leftDown = true;
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 999, 999);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1);
    PushMotion(3, 3);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 2, 2);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 2, 2);
    screen->PumpEvents();
    EXPECT_EQ(sink.got, (std::vector<Posted>{{1, 2, 40, 50}, {1, 1, 40, 50}, {1, 3, 40, 50}}));
}

TEST_F(EventPumpTest, FrameTickPumpsAfterPresenting) {
    PushKey(SDLK_TAB);
    screen->FrameTick();
    EXPECT_EQ(sink.got, (std::vector<Posted>{{2, 6, 1002, 9}}));
}

// Runs without the fixture, whose input override would stand in for the real mouse position.
TEST(EventPumpWindow, WarpsAndPositionsAreInBackBufferCoordinates) {
    ScopedFakeClock fake;
    qevScreen* screen = qevScreen::Create(1024, 768, "Test", true, 32);
    screen->SetPacing(false);
    qevScreenImpl* impl = screen->Impl();
    ASSERT_TRUE(impl->renderer != nullptr || impl->surfacePresent);
    // A window twice the size: back-buffer point (512, 384) is window point (1024, 768).
    SDL_SetWindowSize(impl->window, 2048, 1536);
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.event = SDL_WINDOWEVENT_RESIZED;
    SDL_PushEvent(&ev);
    for (int i = 0; i < 14; ++i) screen->FrameTick();
    int wx = -1, wy = -1;
    SDL_GetMouseState(&wx, &wy);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(impl->window, &ww, &wh);
    // Skipping returns from the test at once, so the screen has to be destroyed before it.
    if (ww != 2048 || wx < 0 || (wx == 0 && wy == 0)) {
        qevScreen::Destroy();
        GTEST_SKIP() << "this window system does not resize or warp";
    }
    EXPECT_EQ(wx, 1024);
    EXPECT_EQ(wy, 768);
    qevPoint p;
    qevGetMousePosition(p);
    // The window is twice the back buffer's size each way, so 1024 / 2 = 512 and 768 / 2 = 384.
    EXPECT_EQ(p.x, 512);
    EXPECT_EQ(p.y, 384);
    qevScreen::Destroy();
}

// The signal is only noted when it comes; the quit flag follows at the next pump. The handler must
// be installed before the raise, because by default SIGTERM ends the process.
TEST_F(EventPumpTest, TerminationSignalQuitsLikeClosingTheWindow) {
    platform::InstallQuitSignals();
    raise(SIGTERM);  // handled: the process goes on
    EXPECT_FALSE(screen->IsQuitRequested());
    screen->PumpEvents();
    EXPECT_TRUE(screen->IsQuitRequested());
    // The noted signal belongs to the process, not to the screen, so it is cleared here to keep it
    // from later tests.
    platform::ClearQuitSignal();
}
