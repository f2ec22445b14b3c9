/*
 * Drives qevScreen through creation, per-frame presenting, pacing, full-screen switches and cursor
 * handling, and checks qevBlitFrame against SDL's own conversion. Most tests create the one
 * process-wide screen, change the fake clock or the scripted mouse, call FrameTick, and then read
 * results from the implementation object, the back buffer or the window surface. Because the
 * screen, the mouse override and the environment variables outlive a single test, each must be put
 * back before the next one runs. Expected values assume a 1024x768 back buffer and, unless a test
 * changes it, 30 frames per second.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <cstdlib>
#include <cstring>

#include "EngineTestSupport.h"
#include "FakeClock.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "engine/qevScreenImpl.h"
#include "platform/Input.h"

// Fixture that owns the scripted mouse and the fake clock. The screen itself is a singleton held
// by qevScreen, so the fixture stores no pointer to it and relies on TearDown to end it.
class ScreenTest : public ::testing::Test {
protected:
    // The override goes in before any screen is made, because creation in full screen already
    // reads the mouse position.
    void SetUp() override { platform::SetInputOverride(&mouse); }
    // The screen is destroyed while the override still points at a live mouse; then the override
    // is cleared, since it refers to a member that dies with the fixture. Without Destroy the next
    // test's Create would return this test's screen with its old state.
    void TearDown() override {
        qevScreen::Destroy();
        platform::SetInputOverride(nullptr);
    }
    // Turns pacing off so that FrameTick never waits; the pacing test turns it on again. Tests
    // that expect creation to fail call Create directly.
    qevScreen* Make(bool windowed = true) {
        qevScreen* s = qevScreen::Create(1024, 768, "Test", windowed, 32);
        s->SetPacing(false);
        return s;
    }
    ScopedFakeClock fake;
    platform::InputState mouse;
};

// Asked for by the framebuffer hint, the texture path stays even on a software renderer.
TEST_F(ScreenTest, CreatesWindowRendererAndTextureOnce) {
    // The hint has to be set while the screen is being created, as that is when the presenting
    // path is chosen. It is removed before the first assertion, so a failing ASSERT cannot leave
    // it set for later tests.
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "1", 1);
    qevScreen* s = Make();
    unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->Impl()->surfacePresent);
    qevScreenImpl* impl = s->Impl();
    EXPECT_FALSE(s->IsQuitRequested());
    ASSERT_NE(impl->window, nullptr);
    ASSERT_NE(impl->renderer, nullptr);
    ASSERT_NE(impl->texture, nullptr);
    ASSERT_NE(impl->backBuffer, nullptr);
    EXPECT_EQ(impl->backBuffer->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888));
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    SDL_QueryTexture(impl->texture, &format, &access, &w, &h);
    EXPECT_EQ(format, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888));
    EXPECT_EQ(access, SDL_TEXTUREACCESS_STREAMING);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(impl->texture, &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_NONE);
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(impl->renderer, &lw, &lh);
    EXPECT_EQ(lw, 1024);
    EXPECT_EQ(lh, 768);
    EXPECT_EQ(s->GetClipRect(), (qevRect{0, 0, 1024, 768}));
    EXPECT_EQ(s->GetFrameRate(), 30);
    // Whole milliseconds: 1000 / 30 = 33, the remainder dropped.
    EXPECT_EQ(impl->msPerFrame, 33);

    // A second Create returns the existing screen and ignores its arguments: the size stays 1024
    // wide and the mode stays windowed although 640x480 full screen was asked for.
    EXPECT_EQ(qevScreen::Create(640, 480, "Other", false, 16), s);  // the first screen, unchanged
    EXPECT_EQ(s->GetWidth(), 1024);
    EXPECT_TRUE(s->IsWindowed());
    EXPECT_EQ(qevScreen::Get(), s);
}

// Where the renderer draws in software (the dummy window system has only SDL's own), the
// frame goes straight to the window surface: 1:1 in a window of the back buffer's size,
// scaled with its aspect kept and black bars in any other.
TEST_F(ScreenTest, SoftwareRendererPresentsThroughTheWindowSurface) {
    qevScreen* s = Make();
    qevScreenImpl* impl = s->Impl();
    ASSERT_TRUE(impl->surfacePresent);
    EXPECT_EQ(impl->renderer, nullptr);
    EXPECT_EQ(impl->texture, nullptr);
    EXPECT_FALSE(s->IsQuitRequested());
    SDL_FillRect(impl->backBuffer, nullptr, 0xFF204080u);
    // One differing pixel in the far corner shows that the copy is 1:1 up to the last row and
    // column, which a plain fill could not tell.
    hwtest::PixelAt(impl->backBuffer, 1023, 767) = 0xFFFF0000u;
    s->FrameTick();
    SDL_Surface* window = SDL_GetWindowSurface(impl->window);
    ASSERT_NE(window, nullptr);
    // Captures the window pointer by reference, so after the resize it reads the newly fetched
    // surface. SDL_GetRGB makes the comparison independent of the surface's pixel layout.
    auto rgbAt = [&](int x, int y) {
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(hwtest::PixelAt(window, x, y), window->format, &r, &g, &b);
        return (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
    };
    EXPECT_EQ(rgbAt(0, 0), 0x204080u);
    EXPECT_EQ(rgbAt(1023, 767), 0xFF0000u);
    EXPECT_EQ(impl->presentRect.w, 1024);

    // The two axes would allow scales of 2.0 and about 1.3; the smaller one wins, so height fills
    // the window and the bars fall left and right.
    SDL_SetWindowSize(impl->window, 2048, 1000);
    s->FrameTick();
    // Resizing a window invalidates its SDL surface, so the pointer has to be fetched again before
    // any pixel is read.
    window = SDL_GetWindowSurface(impl->window);
    if (!window || window->w != 2048) GTEST_SKIP() << "this window system does not resize";
    const SDL_Rect r = impl->presentRect;
    EXPECT_EQ(r.h, 1000);
    // Integer arithmetic gives 1000 * 1024 / 768 = 1333 and a left edge of (2048 - 1333) / 2 =
    // 357, so column 356 is still bar and column 367 is picture.
    EXPECT_EQ(r.w, 1000 * 1024 / 768);
    EXPECT_EQ(r.x, (2048 - r.w) / 2);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(rgbAt(r.x - 1, 500), 0u);  // the bar
    EXPECT_EQ(rgbAt(r.x + 10, 500), 0x204080u);
}

// In a window of its size and layout (the dummy window system's XRGB8888, as X11's) the
// back buffer draws straight into the window surface; a resize takes the frame drawn so
// far along, to the scaled window and back again.
TEST_F(ScreenTest, TheBackBufferDrawsIntoAWindowOfItsSizeAndAResizeKeepsTheFrame) {
    qevScreen* s = Make();
    qevScreenImpl* impl = s->Impl();
    ASSERT_TRUE(impl->surfacePresent);
    SDL_FillRect(impl->backBuffer, nullptr, 0xFF204080u);
    s->FrameTick();
    SDL_Surface* window = SDL_GetWindowSurface(impl->window);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGB888));
    // Equal pixel pointers mean that drawing into the back buffer is drawing into the window, with
    // no copy at present time.
    EXPECT_EQ(impl->backBuffer->pixels, window->pixels);
    // The fourth byte of XRGB8888 carries no colour, so it is masked off before comparing.
    auto rgbAt = [&](int x, int y) { return hwtest::PixelAt(window, x, y) & 0x00FFFFFFu; };

    // One pixel is drawn before the resize and one after it. Both must survive, although the
    // window surface whose memory the back buffer was using is replaced in between.
    hwtest::PixelAt(impl->backBuffer, 10, 10) = 0xFFFF0000u;
    SDL_SetWindowSize(impl->window, 2048, 1536);
    hwtest::PixelAt(impl->backBuffer, 11, 10) = 0xFF00FF00u;  // after the resize, before the present
    s->FrameTick();
    window = SDL_GetWindowSurface(impl->window);
    if (!window || window->w != 2048) GTEST_SKIP() << "this window system does not resize";
    // The sizes now differ, so the back buffer needs memory of its own and the frame is scaled
    // into the window.
    EXPECT_NE(impl->backBuffer->pixels, window->pixels);
    // At scale 2 the source pixel (10, 10) covers columns 20-21 and rows 20-21, and (11, 10)
    // covers columns 22-23 of the same rows; the far corner of each block is read.
    EXPECT_EQ(rgbAt(21, 21), 0xFF0000u);
    EXPECT_EQ(rgbAt(23, 21), 0x00FF00u);
    EXPECT_EQ(rgbAt(1000, 1000), 0x204080u);

    // Back at the original size the memory is shared again, and the frame must be carried into the
    // new window surface, since nothing is redrawn here.
    SDL_SetWindowSize(impl->window, 1024, 768);
    s->FrameTick();
    window = SDL_GetWindowSurface(impl->window);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(impl->backBuffer->pixels, window->pixels);
    EXPECT_EQ(rgbAt(10, 10), 0xFF0000u);
    EXPECT_EQ(rgbAt(11, 10), 0x00FF00u);
    EXPECT_EQ(rgbAt(1023, 767), 0x204080u);
}

// With the call in TearDown, Destroy runs three times here, twice with no screen left.
TEST_F(ScreenTest, DestroyForgetsTheScreenAndIsSafeTwice) {
    Make();
    qevScreen::Destroy();
    EXPECT_EQ(qevScreen::Get(), nullptr);
    qevScreen::Destroy();
}

// A negative width makes the back buffer fail. Create still returns an object, so callers learn of
// the failure from the quit flag and not from a null pointer.
TEST_F(ScreenTest, FailedBackBufferSetsQuitAndCreatesNoWindow) {
    qevScreen* s = qevScreen::Create(-1, 768, "Test", true, 32);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->IsQuitRequested());
    EXPECT_EQ(s->Impl()->window, nullptr);
    s->FrameTick();  // must not touch anything missing
}

TEST_F(ScreenTest, FailedWindowSystemSetsQuit) {
    // The dummy driver is put back straight after Create, before any assertion can end the test,
    // because later tests need a working video system.
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    qevScreen* s = qevScreen::Create(1024, 768, "Test", false, 32);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->IsQuitRequested());
    EXPECT_EQ(s->Impl()->window, nullptr);
    EXPECT_EQ(s->Impl()->renderer, nullptr);
    // Callers may go on using a screen that failed to open, so the frame and mode calls must cope
    // with a null window and renderer.
    s->FrameTick();
    s->EnterFullscreen();
    s->LeaveFullscreen();
}

TEST_F(ScreenTest, FramePacingWaitsOnlyForWhatIsLeft) {
    qevScreen* s = Make();
    s->SetPacing(true);
    s->FrameTick();  // deadline was "now" at creation: no wait
    EXPECT_TRUE(fake.clock.sleeps.empty());

    // Each step starts with 33 ms to the deadline. 10 ms of work leaves 23 to sleep and 32 leaves
    // 1; 50 and 33 leave nothing. With 0 ms of work a whole frame is left, and that is not slept
    // either: only a remainder between 0 and 33, both excluded, causes a wait.
    struct Step {
        int processingMs;
        int expectedSleep;  // -1: no sleep
    } steps[] = {{10, 23}, {50, -1}, {0, -1}, {32, 1}, {33, -1}};
    for (const Step& step : steps) {
        // Cleared for each step, so the checks below see only the sleep made by this one
        // FrameTick.
        fake.clock.sleeps.clear();
        fake.clock.ticks += static_cast<uint32_t>(step.processingMs);
        s->FrameTick();
        if (step.expectedSleep < 0) {
            EXPECT_TRUE(fake.clock.sleeps.empty()) << "processing " << step.processingMs;
        } else {
            ASSERT_EQ(fake.clock.sleeps.size(), 1u) << "processing " << step.processingMs;
            EXPECT_EQ(fake.clock.sleeps[0], static_cast<uint32_t>(step.expectedSleep));
        }
        // The deadline is counted from the present moment, not added to the previous deadline, so
        // time lost in the 50 ms frame is not made up by shortening later ones.
        EXPECT_EQ(s->Impl()->nextDeadline, fake.clock.ticks + 33);
    }
}

// The deadline moves on even without sleeping, so switching pacing on later starts from a current
// value instead of a stale one.
TEST_F(ScreenTest, PacingOffNeverSleepsButKeepsTheDeadline) {
    qevScreen* s = Make();
    fake.clock.ticks += 5;
    s->FrameTick();
    fake.clock.ticks += 5;
    s->FrameTick();
    EXPECT_TRUE(fake.clock.sleeps.empty());
    EXPECT_EQ(s->Impl()->nextDeadline, fake.clock.ticks + 33);
}

TEST_F(ScreenTest, FrameRateSetsMillisecondsPerFrame) {
    qevScreen* s = Make();
    s->SetFrameRate(60);
    // 1000 / 60 = 16 in whole milliseconds. A rate of 0 is then ignored and 60 stays in force, so
    // the division never sees a zero.
    EXPECT_EQ(s->Impl()->msPerFrame, 16);
    s->SetFrameRate(0);
    EXPECT_EQ(s->GetFrameRate(), 60);
}

// A resize sets the countdown to 10, and the pointer moves two presents later than that number
// suggests: eleven frames leave it alone and the twelfth warps it. The target is the centre of the
// 1024x768 back buffer, (512, 384), not that of the 1600x1000 window. Afterwards a warpX of -1
// means that no warp is pending.
TEST_F(ScreenTest, ResizeWarpsToTheCentreAtTheTwelfthPresent) {
    qevScreen* s = Make();
    mouse.x = 7;
    mouse.y = 9;
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.event = SDL_WINDOWEVENT_RESIZED;
    ev.window.data1 = 1600;
    ev.window.data2 = 1000;
    SDL_PushEvent(&ev);
    s->PumpEvents();
    EXPECT_EQ(s->Impl()->warpCountdown, 10);
    for (int i = 1; i <= 11; ++i) s->FrameTick();
    EXPECT_EQ(mouse.x, 7);
    s->FrameTick();
    EXPECT_EQ(mouse.x, 512);
    EXPECT_EQ(mouse.y, 384);
    EXPECT_EQ(s->Impl()->warpX, -1);
}

// Entering full screen records the mouse position as the target with a countdown of 60. A resize
// that arrives meanwhile shortens the countdown to 10 but must not replace the target with the
// centre.
TEST_F(ScreenTest, ResizeDuringAFullScreenWarpKeepsItsTarget) {
    qevScreen* s = Make();
    mouse.x = 100;
    mouse.y = 200;
    s->EnterFullscreen();
    EXPECT_TRUE(s->IsFullscreen());
    EXPECT_EQ(s->Impl()->warpCountdown, 60);
    // The mode switch may queue resize events of its own; they are dropped so that only the event
    // pushed below is handled.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.event = SDL_WINDOWEVENT_RESIZED;
    SDL_PushEvent(&ev);
    s->PumpEvents();
    EXPECT_EQ(s->Impl()->warpX, 100);
    EXPECT_EQ(s->Impl()->warpCountdown, 10);
}

// The position is taken at creation, so the mouse is placed before Make and moved away afterwards.
// The countdown of 60 ends like the one of 10, two presents on: 61 frames change nothing and the
// 62nd restores (100, 200).
TEST_F(ScreenTest, FullScreenAtCreationWarpsAtPresent62) {
    mouse.x = 100;
    mouse.y = 200;
    qevScreen* s = Make(false);
    EXPECT_FALSE(s->IsWindowed());
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the window system's own resize news
    mouse.x = 5;
    mouse.y = 5;
    for (int i = 1; i <= 61; ++i) s->FrameTick();
    EXPECT_EQ(mouse.x, 5);
    s->FrameTick();
    EXPECT_EQ(mouse.x, 100);
    EXPECT_EQ(mouse.y, 200);
}

TEST_F(ScreenTest, FullScreenSwitchesOnlyWhenTheModeChanges) {
    qevScreen* s = Make();
    s->LeaveFullscreen();
    EXPECT_EQ(s->Impl()->warpX, -1);  // already windowed: nothing happened
    s->ShowCustomCursor(false);
    s->EnterFullscreen();
    EXPECT_FALSE(s->IsWindowed());
    EXPECT_TRUE(s->Impl()->cursorVisible);  // going full screen shows the cursor again
    // Clearing the target by hand makes a repeated switch visible: had the second EnterFullscreen
    // done anything, it would have recorded a new target here.
    s->Impl()->warpX = -1;
    s->EnterFullscreen();
    EXPECT_EQ(s->Impl()->warpX, -1);
    s->LeaveFullscreen();
    EXPECT_TRUE(s->IsWindowed());
    EXPECT_EQ(s->Impl()->warpCountdown, 60);
}

TEST_F(ScreenTest, SystemCursorReturnsAtTheWindowEdge) {
    qevScreen* s = Make();
    // An image is set, but at the edge no custom cursor is drawn, so it is never read.
    qevImage* image = reinterpret_cast<qevImage*>(&mouse);
    s->SetCursorImage(image, 3, 3);
    EXPECT_FALSE(s->Impl()->systemCursorShown);
    struct Case {
        int x, y;
    } edges[] = {{0, 300}, {1023, 300}, {500, 0}, {500, 767}, {-20, 300}};
    for (const Case& c : edges) {
        // Reset by hand so that each case proves FrameTick itself brings the system cursor back,
        // and not an earlier case.
        s->Impl()->systemCursorShown = false;
        mouse.x = c.x;
        mouse.y = c.y;
        s->FrameTick();
        EXPECT_TRUE(s->Impl()->systemCursorShown) << c.x << "," << c.y;
    }
    // The pointer is no real image, so the screen gives it up before teardown.
    s->SetCursorImage(nullptr, 0, 0);
}

TEST_F(ScreenTest, HiddenCursorFlag) {
    qevScreen* s = Make();
    mouse.x = 1;
    mouse.y = 1;
    s->ShowCustomCursor(false);
    s->FrameTick();
    EXPECT_FALSE(s->Impl()->systemCursorShown);  // inside the window: no cursor at all
    mouse.x = 0;
    s->FrameTick();
    EXPECT_TRUE(s->Impl()->systemCursorShown);  // windowed edge: the system one
    mouse.x = 1;
    s->FrameTick();
    EXPECT_FALSE(s->Impl()->systemCursorShown);
    s->ShowCustomCursor(true);  // no image: the system cursor comes back at once
    EXPECT_TRUE(s->Impl()->systemCursorShown);
    s->FrameTick();
    EXPECT_TRUE(s->Impl()->systemCursorShown);
}

// Unlike in a window, the edge of a full screen leads nowhere, so a hidden cursor stays hidden
// there.
TEST_F(ScreenTest, FullScreenHidesTheCursorEvenAtTheEdge) {
    qevScreen* s = Make(false);
    s->ShowCustomCursor(false);
    mouse.x = 0;
    mouse.y = 0;
    s->FrameTick();
    EXPECT_FALSE(s->Impl()->systemCursorShown);
}

TEST_F(ScreenTest, ClipAndFont) {
    qevScreen* s = Make();
    s->SetClipRect(10, 20, 30, 40);
    EXPECT_EQ(s->GetClipRect(), (qevRect{10, 20, 30, 40}));
    s->ResetClipRect();
    EXPECT_EQ(s->GetClipRect(), (qevRect{0, 0, 1024, 768}));
    EXPECT_EQ(s->GetFont(), nullptr);
    EXPECT_TRUE(s->UseFastFades());
}

// Uses plain TEST because no screen may exist here. With no fixture to tidy up, the override is
// removed by hand before the local mouse goes out of scope.
TEST(ScreenMouse, PositionNeedsNoScreen) {
    platform::InputState mouse;
    mouse.x = 33;
    mouse.y = 44;
    platform::SetInputOverride(&mouse);
    qevPoint p;
    EXPECT_EQ(qevGetMousePosition(p).x, 33);
    EXPECT_EQ(qevScreen::GetMousePosition(p).y, 44);
    platform::SetInputOverride(nullptr);
    qevScreen::GetMousePosition(p);  // the real mouse, without a window
}

TEST_F(ScreenTest, CustomCursorIsDrawnAtItsHotSpotOnlyInsideTheEdge) {
    qevScreen* s = Make();
    qevImage cursor(4, 4, false);
    hwtest::MakeArgb(cursor, 4, 4, false);
    SDL_FillRect(cursor.GetSurface(), nullptr, 0xFF123456u);
    s->SetCursorImage(&cursor, 1, 1);
    SDL_Surface* bb = s->Impl()->backBuffer;
    struct Case {
        int x, y;
        // The edge is the outermost pixel on each side, so 1 and 1022 are the first and last
        // columns where the image is drawn. With hot spot (1, 1) a mouse at (500, 1) puts the
        // image's corner at (499, 0).
        bool drawn;
    } cases[] = {{1, 300, true}, {0, 300, false}, {1022, 300, true}, {1023, 300, false}, {500, 1, true}};
    for (const Case& c : cases) {
        // Wipes the cursor drawn by the previous case, which stays in the back buffer after a
        // present.
        SDL_FillRect(bb, nullptr, 0);
        mouse.x = c.x;
        mouse.y = c.y;
        s->FrameTick();
        EXPECT_EQ(s->Impl()->systemCursorShown, !c.drawn) << c.x << "," << c.y;
        // The image's top-left lands at the mouse minus the hot spot.
        uint32_t corner =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(bb->pixels) + (c.y - 1) * bb->pitch)[c.x - 1];
        EXPECT_EQ(corner, c.drawn ? 0xFF123456u : 0u) << c.x << "," << c.y;
    }
    // The image is a local that is destroyed before TearDown runs, so the screen must let go of it
    // first.
    s->SetCursorImage(nullptr, 0, 0);
}

// Presenting the frame onto window surfaces of several layouts, at the window's corner and
// inside a larger one: what lands there has the colours SDL's own conversion gives, and a
// surface that holds the back buffer's bytes (the X11 window's XRGB8888) gets them as they
// are, its fourth byte left to the window. A layout with red and blue the other way round
// must still be converted.
TEST(ScreenPresent, EveryWindowLayoutGetsTheColoursOfSDLsConversion) {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(frame, nullptr);
    // The frame's alpha bytes are arbitrary. With SDL's default blending for a surface with alpha,
    // the reference blit would mix the colours with the background instead of copying them.
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    // A fixed seed gives the same varied pixels on every run, alpha included, so a failure can be
    // reproduced.
    uint32_t seed = 12345;
    for (int y = 0; y < frame->h; ++y)
        for (int x = 0; x < frame->w; ++x) hwtest::PixelAt(frame, x, y) = seed = seed * 1664525u + 1013904223u;
    // sameBytes marks the layouts whose colour bytes sit where the frame has them; for those a
    // plain copy is expected, and for the others a conversion.
    const struct {
        Uint32 format;
        bool sameBytes;
    } cases[] = {
        {SDL_PIXELFORMAT_RGB888, true},    {SDL_PIXELFORMAT_ARGB8888, true},  {SDL_PIXELFORMAT_BGR888, false},
        {SDL_PIXELFORMAT_ABGR8888, false}, {SDL_PIXELFORMAT_RGBA8888, false}, {SDL_PIXELFORMAT_RGB565, false},
        {SDL_PIXELFORMAT_RGB24, false},
    };
    for (const auto& c : cases) {
        // At (5, 3) the frame ends at column 42 and row 26 of a 45x29 window, so there is
        // background on all four sides; at (0, 0) only to the right and below.
        for (const SDL_Rect dst : {SDL_Rect{0, 0, 37, 23}, SDL_Rect{5, 3, 37, 23}}) {
            SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, 45, 29, 32, c.format);
            SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, 45, 29, 32, c.format);
            ASSERT_TRUE(window && expected) << SDL_GetPixelFormatName(c.format);
            // Both surfaces start with the same background, and the whole window is compared, so a
            // write outside the target rectangle shows up as a difference.
            SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 9, 8, 7));
            SDL_FillRect(expected, nullptr, SDL_MapRGB(expected->format, 9, 8, 7));
            qevBlitFrame(frame, window, dst);
            // SDL_BlitSurface writes the clipped rectangle back through its last argument, so it
            // gets a copy and dst stays valid for the checks below.
            SDL_Rect at = dst;
            SDL_BlitSurface(frame, nullptr, expected, &at);
            const int bpp = window->format->BytesPerPixel;
            for (int y = 0; y < window->h; ++y) {
                for (int x = 0; x < window->w; ++x) {
                    auto read = [&](SDL_Surface* s) {
                        Uint32 v = 0;
                        // Pixels here are 2, 3 or 4 bytes wide. Copying exactly that many avoids
                        // mixing in the neighbouring pixel or reading past the end of the surface.
                        std::memcpy(&v, static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * bpp, size_t(bpp));
                        Uint8 r = 0, g = 0, b = 0, a = 0;
                        // For layouts without alpha SDL reports 255, so their unused byte does not
                        // affect this comparison.
                        SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
                        return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | b;
                    };
                    ASSERT_EQ(read(window), read(expected))
                        << SDL_GetPixelFormatName(c.format) << " at (" << x << ", " << y << ") placed at " << dst.x;
                    const bool inFrame = x >= dst.x && x < dst.x + 37 && y >= dst.y && y < dst.y + 23;
                    // Compares the raw 32 bits, so the fourth byte counts too: even for RGB888,
                    // where SDL ignores it, it must arrive just as it is in the frame.
                    if (c.sameBytes && inFrame) {
                        ASSERT_EQ(hwtest::PixelAt(window, x, y), hwtest::PixelAt(frame, x - dst.x, y - dst.y));
                    }
                }
            }
            SDL_FreeSurface(window);
            SDL_FreeSurface(expected);
        }
    }
    SDL_FreeSurface(frame);
}
