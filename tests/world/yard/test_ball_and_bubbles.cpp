// The ball toy (throw, fall and bounce, rolling, bouncing off blocked cells, a ball
// boxed in, its flag record) and the bubble emitter (bursts, drift, popping, the cap).
#include <algorithm>
#include <cmath>

#include "platform/Input.h"
#include "platform/Random.h"
#include "world/YardFixture.h"
#include "world/yard/CBallToy.h"
#include "world/yard/CBubbleEmitter.h"

namespace {

CBallToy& Ball() { return g_BallToy; }

class BallTest : public YardTest {
protected:
    void SetUp() override {
        YardTest::SetUp();
        platform::SetInputOverride(&mouse);
        Ball() = CBallToy();
        gs->GameFlags[CBallToy::kFlagRecord] = CGameFlagRecord();
    }
    void TearDown() override {
        platform::SetInputOverride(nullptr);
        YardTest::TearDown();
    }
    // A ball out at rest at a point, then given a push.
    void Roll(float x, float y, float vx, float vy) {
        gs->GameFlags[CBallToy::kFlagRecord].Flag = 1;
        Ball().X = x;
        Ball().Y = y;
        Ball().Reset();
        Ball().Vx = vx;
        Ball().Vy = vy;
    }
    platform::InputState mouse;
};

TEST_F(BallTest, AStillThrowFallsBouncesLowerAndComesToRest) {
    mouse.x = 400;
    mouse.y = 300;
    for (int i = 0; i < 20; ++i) Ball().Update();  // the cursor stood still
    g_Camera.SetPosition(100, 50);
    Ball().Throw(400, 300);
    const CGameFlagRecord& r = gs->GameFlags[CBallToy::kFlagRecord];
    EXPECT_EQ(r.Flag, 1);
    EXPECT_EQ(r.A, 500);
    EXPECT_EQ(r.B, 350);
    EXPECT_EQ(Ball().X, 500.0f);
    EXPECT_EQ(Ball().Y, 410.0f);
    EXPECT_EQ(Ball().Height, 60.0f);
    EXPECT_EQ(Ball().Vx, 0.0f);

    std::vector<float> tops;
    float highest = 0.0f;
    int frames = 0;
    while ((Ball().Vz != 0.0f || Ball().Height != 0.0f) && frames < 1000) {
        const float top = Ball().BounceTop;
        Ball().Update();
        ++frames;
        if (Ball().BounceTop != top) tops.push_back(Ball().BounceTop);
        if (!tops.empty()) highest = std::max(highest, Ball().Height);
        ASSERT_LE(Ball().Height, Ball().BounceTop + 1e-4f);
    }
    ASSERT_GE(tops.size(), 2u);
    EXPECT_FLOAT_EQ(tops[0], 42.0f);
    EXPECT_FLOAT_EQ(tops[1], 29.4f);
    EXPECT_LE(highest, 42.0f);
    EXPECT_LT(frames, 1000);
    // Straight down, at rest where it fell.
    EXPECT_EQ(Ball().X, 500.0f);
    EXPECT_EQ(Ball().Y, 410.0f);
    EXPECT_EQ(r.A, 500);
    EXPECT_EQ(r.B, 410);
    const qevPoint before{r.A, r.B};
    Ball().Update();
    EXPECT_EQ(r.A, before.x);
}

TEST_F(BallTest, TheCursorsSwingGivesTheThrowItsSpeed) {
    // Trail points every second frame; the throw takes the move over the last five.
    for (int i = 0; i < 20; ++i) {
        mouse.x = 100 + 8 * i;
        mouse.y = 300 - 4 * i;
        Ball().Update();
    }
    const qevPoint d = Ball().GetTrailDelta();
    EXPECT_EQ(d.x, 8 * 19 - 8 * 10);
    EXPECT_EQ(d.y, -(4 * 19 - 4 * 10));
    Ball().Throw(mouse.x, mouse.y);
    EXPECT_FLOAT_EQ(Ball().Vx, float(d.x) * 0.125f);
    EXPECT_FLOAT_EQ(Ball().Vy, float(d.y) * 0.125f);
    EXPECT_EQ(Ball().TrailIndex, 0);
}

TEST_F(BallTest, RollingSlowsByATenthAFrameAndStops) {
    Roll(500.0f, 500.0f, 2.0f, 0.0f);
    Ball().Update();
    EXPECT_FLOAT_EQ(Ball().Vx, 1.8f);
    EXPECT_FLOAT_EQ(Ball().X, 502.0f);
    Ball().Update();
    EXPECT_FLOAT_EQ(Ball().Vx, 1.62f);
    float travelled = 3.8f;
    int frames = 2;
    while (Ball().Vx != 0.0f && frames < 100) {
        travelled += Ball().Vx;
        Ball().Update();
        ++frames;
    }
    EXPECT_LT(frames, 100);
    EXPECT_NEAR(Ball().X, 500.0f + travelled, 1e-3f);
    EXPECT_EQ(gs->GameFlags[CBallToy::kFlagRecord].A, CBallToy::Round(Ball().X));
    // A ball away from the yard does not move at all.
    Ball().PutAway();
    Ball().Vx = 3.0f;
    Ball().Update();
    EXPECT_FLOAT_EQ(Ball().Vx, 3.0f);
}

TEST_F(BallTest, BlockedCellsSendItBack) {
    FillTerrain(eTerrain_OpenGround);
    Paint(600, 0, 2048, 2048, true, eTerrain_OpenGround);  // a wall from x 600
    Roll(595.0f, 500.0f, 8.0f, 0.0f);
    Ball().Update();
    EXPECT_LT(Ball().Vx, 0.0f);
    EXPECT_NEAR(Ball().Vx, -8.0f * 0.9f * 0.7f, 1e-4f);
    EXPECT_FALSE(g_CollisionMap.IsBlocked(CBallToy::Round(Ball().X), CBallToy::Round(Ball().Y)));
    for (int i = 0; i < 200; ++i) {
        Ball().Update();
        ASSERT_FALSE(g_CollisionMap.IsBlocked(CBallToy::Round(Ball().X), CBallToy::Round(Ball().Y))) << i;
    }
    EXPECT_EQ(Ball().Vx, 0.0f);
    EXPECT_LT(Ball().X, 600.0f);

    // A ball whose last point lies in a wall is pushed out, up when it did not move.
    Roll(700.0f, 500.0f, 0.0f, 0.0f);
    Ball().PreviousX = 700.0f;
    Ball().PreviousY = 500.0f;
    Paint(0, 0, 2048, 400, false, eTerrain_OpenGround);
    EXPECT_FALSE(Ball().MoveAlongGrid());
    EXPECT_FALSE(g_CollisionMap.IsBlocked(CBallToy::Round(Ball().X), CBallToy::Round(Ball().Y)));
    EXPECT_EQ(Ball().X, 700.0f);
    EXPECT_LT(Ball().Y, 400.0f);
}

TEST_F(BallTest, ABallBoxedInStopsWhereItIs) {
    FillTerrain(eTerrain_OpenGround);
    Paint(0, 0, 2048, 2048, true, eTerrain_OpenGround);
    Paint(496, 496, 504, 504, false, eTerrain_OpenGround);  // one free cell
    // Hard enough to bounce from wall to wall more often than a frame allows: it stays
    // where it was, its roll stopped.
    Roll(500.0f, 500.0f, 1.0e6f, -1.0e6f);
    Ball().Update();
    EXPECT_EQ(Ball().Vx, 0.0f);
    EXPECT_EQ(Ball().Vy, 0.0f);
    EXPECT_EQ(Ball().X, 500.0f);
    EXPECT_EQ(Ball().Y, 500.0f);
    EXPECT_EQ(gs->GameFlags[CBallToy::kFlagRecord].A, 500);
    // A softer push rattles about in the cell and comes to rest there.
    Roll(500.0f, 500.0f, 30.0f, -20.0f);
    for (int i = 0; i < 300; ++i) {
        Ball().Update();
        ASSERT_FALSE(g_CollisionMap.IsBlocked(CBallToy::Round(Ball().X), CBallToy::Round(Ball().Y))) << i;
    }
    EXPECT_EQ(Ball().Vx, 0.0f);
    EXPECT_EQ(Ball().Vy, 0.0f);
}

TEST_F(BallTest, TheFlagRecordHitTestAndDrawList) {
    CGameFlagRecord& r = gs->GameFlags[CBallToy::kFlagRecord];
    r.Flag = 1;
    r.A = 800;
    r.B = 900;
    Ball().Vx = 5.0f;
    Ball().LoadState();
    EXPECT_EQ(Ball().X, 800.0f);
    EXPECT_EQ(Ball().Y, 900.0f);
    EXPECT_EQ(Ball().Vx, 0.0f);
    EXPECT_EQ(Ball().Height, 0.0f);
    g_Camera.SetPosition(300, 400);
    EXPECT_EQ(Ball().HitTest(500 + 20, 500 - 20), 3);  // the box of 15 widened by 5
    EXPECT_EQ(Ball().HitTest(500 + 21, 500), 0);
    g_DrawList.Begin(0, 0, 1.0f);
    Ball().SubmitDraw();
    ASSERT_EQ(g_DrawList.GetCount(), 1);
    EXPECT_EQ(g_DrawList.GetEntry(0).Kind, eDrawList_Ball);
    EXPECT_EQ(g_DrawList.GetEntry(0).Key, 4 * 65536 + 892);
    Ball().PutAway();
    EXPECT_EQ(r.Flag, 0);
    EXPECT_EQ(Ball().HitTest(500, 500), 0);
    g_DrawList.Begin(0, 0, 1.0f);
    Ball().SubmitDraw();
    EXPECT_EQ(g_DrawList.GetCount(), 0);

    // Saved with the family: the ball lies where it was.
    gs->NewGame();
    r.Flag = 1;
    r.A = 321;
    r.B = 654;
    ASSERT_TRUE(gs->Save(1));
    r = CGameFlagRecord();
    Ball().X = 0.0f;
    ASSERT_TRUE(gs->Load(1));
    EXPECT_TRUE(Ball().IsOut());
    EXPECT_EQ(Ball().X, 321.0f);
    EXPECT_EQ(Ball().Y, 654.0f);
}

TEST_F(BallTest, TheBallAndItsShadowOnTheBackBuffer) {
    MakeScreen();
    WriteImage(635, 30, 16);  // "ball_shadow.png"
    WriteImage(608, 70, 70);  // "InventoryItems.png"
    gs->GameFlags[CBallToy::kFlagRecord].Flag = 1;
    Ball().X = 300.0f;
    Ball().Y = 300.0f;
    Ball().Height = 40.0f;
    g_DrawList.Begin(0, 0, 1.0f);
    Ball().Draw();
    EXPECT_EQ(Px(290, 300), FrameColour(0));  // the shadow from (285, 292)
    EXPECT_EQ(Px(266, 226), FrameColour(4));  // the ball item's icon from (265, 225)
    DrawBallShadowAt(600, 100);
    EXPECT_EQ(Px(586, 153), FrameColour(0));
    EXPECT_EQ(Px(584, 153), 0xFF000000u);
}

// ---- Bubbles --------------------------------------------------------------------

class BubbleTest : public YardTest {
protected:
    void SetUp() override {
        YardTest::SetUp();
        Bubbles() = CBubbleEmitter();
        clock.ticks = 10000;
    }
    static CBubbleEmitter& Bubbles() { return g_BubbleEmitter; }
    static int Live() {
        int n = 0;
        for (const CBubbleEmitter::Particle& p : Bubbles().Particles) n += p.Live;
        return n;
    }
};

TEST_F(BubbleTest, BurstsEveryHundredMillisecondsWhileOn) {
    Bubbles().Start(400, 500);
    // Burst of 1 + 2, base velocities 10 x 0.3 - 5 and 4 x 0.5 - 6; then the first bubble.
    platform::RandScript({2, 10, 4, 1, 2, 3, 5, 10, 4, 20, 30});
    Bubbles().Update();
    EXPECT_EQ(Live(), 3);
    EXPECT_EQ(Bubbles().InUse, 3);
    const CBubbleEmitter::Particle& p = Bubbles().Particles[0];
    EXPECT_EQ(p.ImageId, 474);
    EXPECT_EQ(p.X, 400);
    EXPECT_EQ(p.Y, 500);
    EXPECT_FLOAT_EQ(p.Vx, 2 * 0.7f - 2.0f);
    EXPECT_FLOAT_EQ(p.Vy, 3 * 0.7f - 4.0f);
    EXPECT_EQ(p.OffsetX, 10.0f);
    EXPECT_EQ(p.OffsetY, 10.0f);
    EXPECT_EQ(p.Frame, 4);
    EXPECT_EQ(p.Size, 100);
    EXPECT_EQ(p.Delay, 30);
    EXPECT_EQ(Bubbles().NextEmission, 10100u);

    clock.ticks = 10100;  // not past yet
    Bubbles().Update();
    EXPECT_EQ(Live(), 3);
    clock.ticks = 10101;
    Bubbles().Update();
    EXPECT_GT(Live(), 3);
    // Switched off, the bubbles in the air fly on and no new ones come.
    Bubbles().Stop();
    const int flying = Live();
    clock.ticks = 20000;
    Bubbles().Update();
    EXPECT_EQ(Live(), flying);
}

TEST_F(BubbleTest, BubblesDriftWobbleAndPopAtTheirTenthFrame) {
    Bubbles().Start(0, 0);
    platform::RandScript({0, 0, 0, 0, 0, 0, 15, 20, 4, 0, 1});
    Bubbles().Update();  // one bubble at frame 4 with a delay of 1
    Bubbles().Stop();
    CBubbleEmitter::Particle& p = Bubbles().Particles[0];
    ASSERT_EQ(p.Delay, 1);
    EXPECT_EQ(p.Frame, 4);
    p.Frame = 8;
    const float vx = p.Vx, vy = p.Vy;
    // delay counting down; no wobble (99, 99); the rise slows (0 < 4)
    platform::RandScript({99, 99, 0});
    Bubbles().Update();
    EXPECT_EQ(p.Delay, 0);
    EXPECT_EQ(p.Frame, 8);
    EXPECT_FLOAT_EQ(p.OffsetX, vx);
    EXPECT_FLOAT_EQ(p.OffsetY, vy);
    EXPECT_FLOAT_EQ(p.Vy, vy + 0.2f);
    // a frame change (2 < 3), an upward wobble of 1 + 1, a sideways one of 3 + 0.5
    platform::RandScript({2, 5, 1, 6, 3, 9});
    Bubbles().Update();
    EXPECT_EQ(p.Frame, 9);
    EXPECT_FLOAT_EQ(p.OffsetY, vy + vy + 0.2f - 2.0f);
    EXPECT_FLOAT_EQ(p.OffsetX, vx + vx - 3.5f);
    // The tenth frame pops it, and the slots in use shrink.
    platform::RandScript({0});
    Bubbles().Update();
    EXPECT_FALSE(p.Live);
    EXPECT_EQ(Bubbles().InUse, 0);
}

TEST_F(BubbleTest, The201stBubbleIsNotMade) {
    Bubbles().Start(0, 0);
    for (int i = 0; i < 150; ++i) {
        clock.ticks += 101;
        platform::RandScript({2});  // three a burst; the rest as they come
        Bubbles().Update();
        for (CBubbleEmitter::Particle& p : Bubbles().Particles) p.Delay = 1000;  // none pops
    }
    EXPECT_EQ(Live(), CBubbleEmitter::kParticles);
    EXPECT_EQ(Bubbles().InUse, CBubbleEmitter::kParticles);
    Bubbles().Reset();
    EXPECT_EQ(Live(), 0);
    EXPECT_EQ(Bubbles().InUse, 0);
}

TEST_F(BubbleTest, DrawnAtTheirOffsetAndSize) {
    MakeScreen();
    WriteImage(473, 10, 10);  // "bubbles1.png"
    g_Camera.SetPosition(100, 100);
    CBubbleEmitter::Particle& p = Bubbles().Particles[0];
    p.Live = 1;
    p.ImageId = 473;
    p.X = 300;
    p.Y = 300;
    p.OffsetX = 10.7f;
    p.OffsetY = -5.2f;
    p.Frame = 2;
    p.Size = 200;
    Bubbles().InUse = 1;
    Bubbles().Draw();
    EXPECT_TRUE(Near(Px(210, 195), FrameColour(2)));
    EXPECT_TRUE(Near(Px(229, 214), FrameColour(2)));
    EXPECT_EQ(Px(231, 216), 0xFF000000u);
    EXPECT_EQ(Px(209, 195), 0xFF000000u);
}

}  // namespace
