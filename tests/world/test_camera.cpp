// The house camera: the view from the screen, clamping, smooth moves, free scrolling,
// edge following and flings; the world point helpers; the camera positions the game
// state sets.
#include <gtest/gtest.h>

#include <vector>

#include "core/CoreFixture.h"
#include "platform/Random.h"
#include "world/CCamera.h"
#include "TestGameState.h"

namespace {

// Drives a camera through its public calls and reads its fields back, checking scroll positions
// against a 2048 by 2048 world. The fixture gives each test a camera whose view is already
// computed from a 1024 x 768 screen. Movement is requested first and happens in Update: GoTo sets
// a target to approach, SetScrollVelocity and EdgeScroll a speed per frame, Fling a decaying
// speed. TargetX and TargetY hold the goal while Moving is 1 and the speed otherwise. The last
// tests use the world point helpers and the global camera as the game state moves it.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::RandClearScript();
        g_ViewRect = qevRect{64, 0, 800, 562};
        // The constructor takes its size from g_ViewRect, so the camera is built again after the
        // rectangle is set. The rectangle is deliberately not the one for this screen: the first
        // test can then tell that RecomputeView replaced it.
        cam = CCamera();
        cam.RecomputeView(true);
    }
    // The script of random values is global, so values left by one test would be drawn by the
    // next.
    void TearDown() override { platform::RandClearScript(); }

    TestGameState state;  // a 1024 x 768 screen
    CCamera cam;
};

}  // namespace

TEST_F(CameraTest, ViewFromTheScreenAndTheScrollRange) {
    EXPECT_EQ(g_ViewRect, (qevRect{64, 0, 1024, 730}));
    EXPECT_EQ(cam.ViewWidth, 960);
    EXPECT_EQ(cam.ViewHeight, 730);
    // The margins are uneven: 40 inside the view's left (64 + 40) and top, 60 inside the right
    // (1024 - 60) and 100 above the bottom (730 - 100).
    EXPECT_EQ(cam.MarginLeft, 104);
    EXPECT_EQ(cam.MarginRight, 964);
    EXPECT_EQ(cam.MarginTop, 40);
    EXPECT_EQ(cam.MarginBottom, 630);
    cam.SetPosition(-1000, -1000);
    // The view starts 64 pixels into the screen, so scroll -64 puts world x 0 at its left edge. At
    // the far end 2048 - 1024 = 1024 and 2048 - 730 = 1318.
    EXPECT_EQ(cam.ScrollX, -64);
    EXPECT_EQ(cam.ScrollY, 0);
    cam.SetPosition(5000, 5000);
    EXPECT_EQ(cam.ScrollX, 1024);
    EXPECT_EQ(cam.ScrollY, 1318);
    cam.SetPosition(1650, 1500);
    EXPECT_EQ(cam.ScrollX, 1024);
    EXPECT_EQ(cam.ScrollY, 1318);
}

TEST_F(CameraTest, TheViewIsComputedFromTheScreenOnFirstUse) {
    g_ViewRect = qevRect{64, 0, 800, 562};
    CCamera fresh;
    // 800 - 64, from the rectangle as it stood at construction; the screen has not been read yet.
    EXPECT_EQ(fresh.ViewWidth, 736);
    EXPECT_EQ(fresh.ViewHeight, 562);
    EXPECT_EQ(fresh.ViewComputed, 0);
    fresh.ScrollX = 300;
    fresh.GoTo(10, 10);
    state.width = 1280;
    EXPECT_EQ(fresh.GetViewRect(), (qevRect{64, 0, 1280, 730}));
    EXPECT_EQ(fresh.ViewComputed, 1);
    EXPECT_EQ(fresh.ViewWidth, 1216);
    EXPECT_EQ(fresh.ScrollX, 0);  // computing the view stops the camera
    EXPECT_EQ(fresh.Moving, 0);
    qevRect out;
    state.width = 1024;
    fresh.GetViewRect(out);  // computed already: the screen is not read again
    EXPECT_EQ(out.right, 1280);
}

TEST_F(CameraTest, CentreOnAtOnceOrSmoothly) {
    cam.CentreOn(100, 100, false);
    EXPECT_EQ(cam.ScrollX, -64);
    EXPECT_EQ(cam.ScrollY, 0);
    cam.CentreOn(1000, 1000, false);
    // Half the view's width and its left offset come off: 1000 - 480 - 64 = 456. For x 100 above
    // the same sum gives -444, which is clamped to -64.
    EXPECT_EQ(cam.ScrollX, 1000 - 480 - 64);
    EXPECT_EQ(cam.ScrollY, 1000 - 365);
    EXPECT_EQ(cam.GetViewCentre().x, 1000);
    EXPECT_EQ(cam.GetViewCentre().y, 1000);
    cam.CentreOn(1200, 900, true);
    EXPECT_EQ(cam.Moving, 1);
    EXPECT_EQ(cam.TargetX, 1200 - 480 - 64);
    EXPECT_EQ(cam.TargetY, 900 - 365);
    EXPECT_EQ(cam.ScrollX, 456);  // nothing moves before the update
}

TEST_F(CameraTest, SmoothMoveCoversATenthAndEndsShort) {
    cam.GoTo(95, 0);
    std::vector<int> steps;
    int frames = 0;
    // Each step is a tenth of what remains, cut to a whole number: 95 gives 9, 86 gives 8, 78
    // gives 7, 71 gives 7. The frame limit keeps a move that fails to end from hanging the test.
    while (cam.Moving && frames++ < 100) {
        const int before = cam.ScrollX;
        cam.Update();
        steps.push_back(cam.ScrollX - before);
    }
    ASSERT_GE(steps.size(), 4u);
    EXPECT_EQ(steps[0], 9);
    EXPECT_EQ(steps[1], 8);
    EXPECT_EQ(steps[2], 7);
    EXPECT_EQ(steps[3], 7);
    EXPECT_EQ(cam.ScrollX, 86);  // 9 short: a tenth of 9 is 0
    EXPECT_EQ(cam.ScrollY, 0);
    EXPECT_EQ(cam.Moving, 0);
}

TEST_F(CameraTest, SmoothMoveBeyondTheEdgeStaysMovingAtTheEdge) {
    cam.SetPosition(500, 500);
    cam.GoTo(5000, 500);
    // The steps are 450, to 950, then 405, which passes 1024 and is clamped. The clamp zeroes
    // TargetX but leaves Moving set.
    for (int i = 0; i < 10; ++i) cam.Update();
    EXPECT_EQ(cam.ScrollX, 1024);
    EXPECT_EQ(cam.TargetX, 0);
    EXPECT_EQ(cam.Moving, 1);
    // World (0, 0) lies beyond the left and top margins here, so a call that was not ignored would
    // change both targets.
    cam.EdgeScroll(0, 0);  // nothing while moving
    EXPECT_EQ(cam.TargetX, 0);
    EXPECT_EQ(cam.TargetY, 500);
    for (int i = 0; i < 5; ++i) cam.Update();
    EXPECT_EQ(cam.ScrollX, 1024);
    EXPECT_EQ(cam.ScrollY, 500);
    EXPECT_EQ(cam.Moving, 1);
    cam.Stop();
    EXPECT_EQ(cam.Moving, 0);
}

TEST_F(CameraTest, FlingDecaysBySinglePrecisionFactor) {
    cam.SetPosition(500, 1200);
    cam.Fling(2, -200);
    EXPECT_EQ(cam.FlingVX, 0);
    EXPECT_EQ(cam.FlingVY, -120);
    // The values fit a factor of 0.95 in single precision, which is slightly below 0.95: 120 times
    // it falls just short of 114 and is cut to 113.
    const int expected[] = {-113, -107, -101, -95, -90};
    int y = 1200;
    for (int v : expected) {
        // Read before Update, which moves by the old speed and only then decays it.
        const int step = cam.FlingVY;
        cam.Update();
        y += step;
        EXPECT_EQ(cam.ScrollY, y);
        EXPECT_EQ(cam.FlingVY, v);
    }
    EXPECT_EQ(cam.ScrollX, 500);
    int frames = 0;
    while ((cam.FlingVX != 0 || cam.FlingVY != 0) && frames++ < 200) cam.Update();
    EXPECT_EQ(cam.FlingVY, 0);
    EXPECT_LT(frames, 200);
    EXPECT_EQ(cam.ScrollY, 0);  // it ran into the top of the world
}

TEST_F(CameraTest, FlingLimits) {
    struct Case {
        int in, out;
    } cases[] = {{2, 0}, {-2, 0}, {3, 3}, {-3, -3}, {120, 120}, {121, 120}, {-500, -120}};
    for (const Case& c : cases) {
        cam.Fling(c.in, c.in);
        EXPECT_EQ(cam.FlingVX, c.out) << c.in;
        EXPECT_EQ(cam.FlingVY, c.out) << c.in;
    }
    // a fling stops a smooth move first
    cam.GoTo(700, 700);
    cam.Fling(50, 0);
    EXPECT_EQ(cam.Moving, 0);
    EXPECT_EQ(cam.TargetX, 0);
    // The fling starts from where the interrupted move had got to.
    EXPECT_EQ(cam.FlingX, cam.ScrollX);
}

TEST_F(CameraTest, EdgeScrollFollowsAPoint) {
    cam.SetPosition(400, 400);
    cam.EdgeScroll(400 + 30, 400 + 300);  // screen x 30, left of the margin 104
    EXPECT_EQ(cam.TargetX, -1);
    EXPECT_EQ(cam.TargetY, 0);
    // The point is in world coordinates, hence the added scroll. A second call on the same side
    // speeds x up from -1 to -2.
    cam.EdgeScroll(400 + 30, 400 + 700);  // below the bottom margin 630
    EXPECT_EQ(cam.TargetX, -2);
    EXPECT_EQ(cam.TargetY, 1);
    cam.Update();
    EXPECT_EQ(cam.ScrollX, 398);
    EXPECT_EQ(cam.ScrollY, 401);
    cam.EdgeScroll(398 + 500, 401 + 10);  // back inside in x, above the top margin
    EXPECT_EQ(cam.TargetX, 0);
    // Screen y 10 is above the margin 40, but the earlier 1 only drops to 0, not to -1.
    EXPECT_EQ(cam.TargetY, 0);
    cam.EdgeScroll(398 + 970, 401 + 300);
    EXPECT_EQ(cam.TargetX, 1);
    EXPECT_EQ(cam.TargetY, 0);
}

TEST_F(CameraTest, FreeScrollStopsAtTheWorldsEdge) {
    cam.SetPosition(1020, 100);
    cam.SetScrollVelocity(5, -3);
    cam.Update();
    // 1020 + 5 would be 1025, one past the limit.
    EXPECT_EQ(cam.ScrollX, 1024);
    EXPECT_EQ(cam.ScrollY, 97);
    EXPECT_EQ(cam.TargetX, 0);  // the clamp stopped that axis
    EXPECT_EQ(cam.TargetY, -3);
}

TEST_F(CameraTest, ViewQueries) {
    cam.SetPosition(100, 200);
    EXPECT_TRUE(cam.IsPointInView(164, 200));
    EXPECT_TRUE(cam.IsPointInView(1124, 930));  // right and bottom count
    EXPECT_FALSE(cam.IsPointInView(163, 500));
    EXPECT_FALSE(cam.IsPointInView(500, 931));
    EXPECT_EQ(cam.GetViewCentre().x, 480 + 100 + 64);
    EXPECT_EQ(cam.GetViewCentre().y, 365 + 200);
    platform::RandScript({1000, 20});
    // The first value drawn serves x, 1000 mod 960 = 40 past the view's left, and the second y.
    qevPoint p = cam.RandomPointInView();
    EXPECT_EQ(p.x, 64 + 1000 % 960);  // screen coordinates
    EXPECT_EQ(p.y, 20);
    cam.SetScrollVelocity(3, 3);
    cam.Fling(10, 10);
    cam.GoTo(9, 9);
    cam.Stop();
    EXPECT_EQ(cam.Moving, 0);
    EXPECT_EQ(cam.TargetX, 0);
    EXPECT_EQ(cam.FlingVY, 0);
}

TEST(WorldPoints, InsideAndRandom) {
    EXPECT_FALSE(IsInsideWorld(-1, 5));
    EXPECT_FALSE(IsInsideWorld(2048, 0));
    EXPECT_FALSE(IsInsideWorld(0, 2048));
    EXPECT_TRUE(IsInsideWorld(0, 2047));
    EXPECT_TRUE(IsInsideWorld(2047, 0));
    // Both values exceed the world's size and wrap: 2049 to 1, 32767 to 2047, the last valid
    // coordinate.
    platform::RandScript({2049, 32767});
    qevPoint p = RandomWorldPoint();
    EXPECT_EQ(p.x, 1);
    EXPECT_EQ(p.y, 32767 % 2048);
    platform::RandClearScript();
}

class CameraGameStateTest : public CoreTest {};

TEST_F(CameraGameStateTest, GameStateSetsTheCamera) {
    theGameState::DestroyInstance();
    // Moved away between the two calls so that the 500s below can only come from making the new
    // instance. gs must be fetched again, since the old instance is gone.
    g_Camera.SetPosition(0, 0);
    gs = theGameState::GetInstance();
    EXPECT_EQ(g_Camera.ScrollX, 500);
    EXPECT_EQ(g_Camera.ScrollY, 500);

    // A smooth move is left pending so that the Moving check below shows NewGame ends it.
    g_Camera.GoTo(10, 10);
    gs->NewGame();
    EXPECT_EQ(g_Camera.ViewComputed, 1);
    EXPECT_EQ(g_ViewRect, (qevRect{64, 0, 1024, 730}));
    EXPECT_EQ(g_Camera.ScrollX, 1024);  // (1650, 1500) kept inside the world
    EXPECT_EQ(g_Camera.ScrollY, 1318);
    EXPECT_EQ(g_Camera.Moving, 0);

    // a player without a current family but with one saved elsewhere
    ASSERT_TRUE(gs->Save(2));
    gs->SlotUsed[1] = 1;
    gs->CurrentSlot = 0;
    gs->SelectPlayer();
    // Neither the position of a new instance nor that of a new game, so the check tells this case
    // from both.
    EXPECT_EQ(g_Camera.ScrollX, 400);
    EXPECT_EQ(g_Camera.ScrollY, 500);
}
