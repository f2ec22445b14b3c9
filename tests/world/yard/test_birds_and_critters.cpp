// Birds (the flock's coming, flights, hops, scares, the fly-away), the house critters
// (waypoints, leaving by night and in bad weather, scattering) and the menu critters.
#include <cstdlib>

#include "platform/Random.h"
#include "world/YardFixture.h"
#include "world/yard/CBirdFlock.h"
#include "world/yard/CHouseCritters.h"
#include "world/yard/CMenuCritters.h"

namespace {

CBirdFlock& Flock() { return g_BirdFlock; }

class BirdTest : public YardTest {
protected:
    void SetUp() override {
        YardTest::SetUp();
        Flock() = CBirdFlock();
        FillTerrain(eTerrain_OpenGround);
    }
    static int LiveBirds() {
        int n = 0;
        for (const CBird& b : Flock().Birds) n += b.Live;
        return n;
    }
    // A grounded bird that will not get restless on its own.
    static CBird& Standing(int slot, int x, int y, bool member) {
        CBird& b = Flock().Birds[slot];
        b = CBird();
        b.Live = 1;
        b.X = x;
        b.Y = y;
        b.FlockMember = member ? 1 : 0;
        b.RestTimer = 100000;
        return b;
    }
};

TEST_F(BirdTest, AResetBringsAFlockEightTimesInAHundred) {
    platform::RandScript({8});
    Flock().Reset();
    EXPECT_EQ(Flock().Active, 1);
    EXPECT_EQ(Flock().ZoneCount, 4);
    EXPECT_EQ(Flock().Zones[3], (qevRect{1553, 311, 1946, 757}));
    EXPECT_EQ(LiveBirds(), 0);

    // Out of view: five birds stand in the first patch at once, as one flock.
    g_Camera.SetPosition(1088, 0);
    platform::RandScript({7, 0, 0});
    Flock().Reset();
    EXPECT_EQ(LiveBirds(), 5);
    const qevRect& zone = Flock().Zones[0];
    for (const CBird& b : Flock().Birds) {
        if (!b.Live) continue;
        EXPECT_EQ(b.State, eBird_Grounded);
        EXPECT_EQ(b.FlockMember, 1);
        EXPECT_GE(b.X, zone.left);
        EXPECT_LT(b.X, zone.right);
        EXPECT_GE(b.Y, zone.top);
        EXPECT_LT(b.Y, zone.bottom);
        EXPECT_GE(b.Scale, 0.8f);
        EXPECT_LT(b.Scale, 1.2f);
    }
    // A reset clears the birds but not who was a flock member.
    platform::RandScript({50});
    Flock().Reset();
    EXPECT_EQ(LiveBirds(), 0);
    EXPECT_EQ(Flock().Birds[0].FlockMember, 1);
    // Forced, a flock comes whatever the roll.
    platform::RandScript({50, 3, 0});
    Flock().Reset(true);
    EXPECT_EQ(LiveBirds(), 8);
}

TEST_F(BirdTest, AFlockWithNoRoomInItsPatchStopsComing) {
    Paint(0, 0, 2048, 2048, true, eTerrain_OpenGround);
    Flock().Active = 0;
    platform::RandScript({7, 0, 0});
    Flock().Reset();
    EXPECT_EQ(LiveBirds(), 0);
    EXPECT_EQ(Flock().Active, 0);  // left as it was
}

TEST_F(BirdTest, ABirdFliesInFromTheSideAndLandsAfterAHundredFrames) {
    g_Camera.SetPosition(0, 1100);  // the view holds x 64..1024, y 1100..1830
    Flock().Active = 1;
    EXPECT_FALSE(Flock().FlyIn(2000, 1500));
    EXPECT_FALSE(Flock().FlyIn(200, 1831));
    platform::RandScript({1, 20});
    ASSERT_TRUE(Flock().FlyIn(200, 1500));
    CBird& b = Flock().Birds[0];
    EXPECT_EQ(b.X, -36);
    EXPECT_EQ(b.Y, 1800);
    EXPECT_EQ(b.Facing, CBirdFlock::kFacingRight);
    EXPECT_EQ(b.State, eBird_Flying);
    EXPECT_FLOAT_EQ(b.Scale, 1.0f);
    for (int i = 0; i < 99; ++i) Flock().Update();
    EXPECT_EQ(b.State, eBird_Flying);
    platform::RandScript({10});
    Flock().Update();
    EXPECT_EQ(b.State, eBird_Grounded);
    EXPECT_EQ(b.X, 200);
    EXPECT_EQ(b.Y, 1500);
    EXPECT_EQ(b.RestTimer, 40);

    // From the right half it comes from beyond the right edge, facing left.
    platform::RandScript({2, 0});
    ASSERT_TRUE(Flock().FlyIn(544, 1200));
    EXPECT_EQ(Flock().Birds[1].X, 1124);
    EXPECT_EQ(Flock().Birds[1].Y, 1600);
    EXPECT_EQ(Flock().Birds[1].Facing, CBirdFlock::kFacingLeft);
}

TEST_F(BirdTest, AHopRisesThreeFourAndOnePixels) {
    Flock().Active = 1;
    CBird& b = Standing(0, 500, 500, false);
    b.Action = eBirdAction_Hopping;
    platform::RandScript({50, 50, 50, 50, 99});
    int heights[4];
    for (int& h : heights) {
        Flock().Update();
        h = b.HopHeight;
    }
    EXPECT_EQ(heights[0], 3);
    EXPECT_EQ(heights[1], 4);
    EXPECT_EQ(heights[2], 1);
    EXPECT_EQ(heights[3], 0);
    EXPECT_EQ(b.X, 504);
    EXPECT_EQ(b.Action, eBirdAction_Standing);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);

    // Toward ground that is not open it stays put and turns round.
    Paint(504, 496, 520, 512, false, eTerrain_Floor);
    b.Action = eBirdAction_Hopping;
    Flock().Update();
    EXPECT_EQ(b.X, 504);
    EXPECT_EQ(b.Facing, CBirdFlock::kFacingLeft);
}

TEST_F(BirdTest, GroundedBirdsPeckGetRestlessAndTakeOff) {
    Flock().Active = 1;
    CBird& b = Standing(0, 500, 100, false);
    b.Action = eBirdAction_Pecking;
    b.Counter = 5;
    platform::RandScript({39, 99});  // the head goes down; no new action
    Flock().Update();
    EXPECT_EQ(b.Frame, 1);
    EXPECT_EQ(b.Counter, 0);
    // A bird whose rest has run out is alarmed; it takes off with 5 chances in 100, on a
    // path up and away.
    b.RestTimer = 0;
    platform::RandScript({99});
    Flock().Update();
    EXPECT_EQ(b.State, eBird_Alarmed);
    EXPECT_EQ(b.Frame, 0);
    platform::RandScript({5});
    Flock().Update();
    EXPECT_EQ(b.State, eBird_Alarmed);
    platform::RandScript({4, 0, 1});  // d = 600, to the left
    Flock().Update();
    EXPECT_EQ(b.State, eBird_Flying);
    EXPECT_EQ(b.Dx, -600);
    EXPECT_EQ(b.Dy, -400);
    EXPECT_EQ(b.Facing, CBirdFlock::kFacingLeft);
    // 4 pixels up a frame from y 100: gone in the first frame above y -20.
    for (int i = 0; i < 30; ++i) Flock().Update();
    EXPECT_TRUE(b.Live);
    EXPECT_EQ(b.Y, -20);
    Flock().Update();
    EXPECT_FALSE(b.Live);
}

TEST_F(BirdTest, ScaringReachesBelowTheRadiusAndTakesTheWholeFlock) {
    Flock().Active = 1;
    Standing(0, 500, 500, false);
    EXPECT_EQ(Flock().Scare(650, 500, 150), 0);
    EXPECT_EQ(Flock().Scare(649, 500, 150), 1);
    EXPECT_EQ(Flock().Birds[0].State, eBird_Alarmed);

    const int xs[5] = {100, 200, 500, 520, 540};
    for (int i = 0; i < 5; ++i) Standing(i, xs[i], 500, true);
    Standing(5, 530, 500, false);
    EXPECT_EQ(Flock().Scare(500, 500, 150), 3);
    EXPECT_EQ(Flock().Birds[0].State, eBird_Grounded);
    EXPECT_EQ(Flock().Birds[1].State, eBird_Grounded);
    for (int i = 2; i < 5; ++i) EXPECT_EQ(Flock().Birds[i].State, eBird_Alarmed) << i;
    EXPECT_EQ(Flock().Birds[5].State, eBird_Grounded);
}

TEST_F(BirdTest, DrawListAndDrawing) {
    g_DrawList.Begin(0, 0, 1.0f);
    Standing(0, 300, 400, false);
    Flock().SubmitDraw();
    EXPECT_EQ(g_DrawList.GetCount(), 0);  // before its first reset the flock is inert
    Flock().Active = 1;
    Flock().Birds[1] = Flock().Birds[0];
    Flock().Birds[1].State = eBird_Flying;
    Flock().SubmitDraw();
    ASSERT_EQ(g_DrawList.GetCount(), 2);
    EXPECT_EQ(g_DrawList.GetEntry(0).Key, 6 * 65536 + 400);
    EXPECT_EQ(g_DrawList.GetEntry(1).Key, 8 * 65536);
    EXPECT_EQ(g_DrawList.GetEntry(1).Index, 1);

    MakeScreen();
    WriteImage(593, 40, 3);   // "bird.png", 12 frames
    WriteImage(594, 40, 10);  // "bird_shadow.png"
    CBird& b = Standing(0, 300, 400, false);
    b.Facing = CBirdFlock::kFacingLeft;
    b.Frame = 1;
    b.HopHeight = 2;
    g_DrawList.Begin(0, 0, 1.0f);
    Flock().Draw(0);
    EXPECT_TRUE(Near(Px(278, 380), FrameColour(3)));  // pecking, facing left, from (277, 379)
    EXPECT_TRUE(Near(Px(278, 385), FrameColour(0)));  // the shadow from (277, 382)
    b.State = eBird_Flying;
    b.Frame = 2;
    SDL_FillRect(Back(), nullptr, 0xFF000000u);
    Flock().Draw(0);
    EXPECT_TRUE(Near(Px(278, 382), FrameColour(10)));
    EXPECT_TRUE(Near(Px(278, 419), FrameColour(0)));
}

// ---- House critters ---------------------------------------------------------------

class CrittersTest : public YardTest {
protected:
    void SetUp() override {
        YardTest::SetUp();
        CHouseCritters::DestroyInstance();
    }
    void TearDown() override {
        CHouseCritters::DestroyInstance();
        YardTest::TearDown();
    }
};

TEST_F(CrittersTest, NineButterfliesRestAtTheMapsEdge) {
    WriteImage(596, 40, 20);  // "butterflygreen.png", 4 x 5
    CHouseCritters* c = CHouseCritters::GetInstance();
    EXPECT_EQ(CHouseCritters::GetInstance(), c);
    for (int i = 0; i < CHouseCritters::kCritters; ++i) {
        const CHouseCritter& k = c->Critters[i];
        SCOPED_TRACE(i);
        EXPECT_TRUE(k.Live);
        EXPECT_EQ(k.Mode, eCritter_Resting);
        const int lo = i <= 3 ? 0 : i <= 6 ? 6 : 13;
        EXPECT_GE(k.Area, lo);
        EXPECT_LE(k.Area, lo + 5);
        EXPECT_EQ(k.X, k.TargetX);
        EXPECT_EQ(k.Y, k.TargetY);
        bool waypoint = false;
        for (int p = 0; p < CHouseCritters::AreaPointCount(k.Area); ++p) {
            int x, y;
            CHouseCritters::AreaPoint(k.Area, p, x, y);
            waypoint = waypoint || (x == k.X && y == k.Y);
        }
        EXPECT_TRUE(waypoint);
        EXPECT_GE(k.Size, 30);
        EXPECT_LT(k.Size, 70);
        EXPECT_EQ(k.OffsetX, k.Size * 40 / 100);
        EXPECT_EQ(k.OffsetY, k.Size * 20 / 100);
        EXPECT_GE(k.Variant, 0);
        EXPECT_LT(k.Variant, 5);
    }
}

TEST_F(CrittersTest, NightAndBadWeatherSendThemOffTheMap) {
    CHouseCritters* c = CHouseCritters::GetInstance();
    struct Case {
        int x, y, targetX, targetY;
    };
    // Past the nearest edge; one in the middle of the map keeps its target.
    const Case cases[] = {{1000, 1950, 777, 2188},
                          {50, 60, 777, -140},
                          {1950, 500, 2188, 888},
                          {40, 500, -140, 888},
                          {1000, 1000, 777, 888}};
    SetLocalHour(2.0f);
    for (const Case& k : cases) {
        CHouseCritter& b = c->Critters[0];
        b.X = k.x;
        b.Y = k.y;
        b.TargetX = 777;
        b.TargetY = 888;
        b.Mode = eCritter_Resting;
        c->UpdateOne(0);
        EXPECT_EQ(b.TargetX, k.targetX) << k.x << "," << k.y;
        EXPECT_EQ(b.TargetY, k.targetY) << k.x << "," << k.y;
        EXPECT_EQ(b.Mode, eCritter_Heading);
    }

    // By day in the rain too; in clear weather a resting one picks a new waypoint now
    // and then (r(100) < 3).
    SetLocalHour(12.0f);
    CHouseCritter& b = c->Critters[1];
    b.X = 1000;
    b.Y = 1960;
    b.Mode = eCritter_Resting;
    g_Weather.Kind = eWeather_Rain;
    c->UpdateOne(1);
    EXPECT_EQ(b.TargetY, 2188);
    g_Weather.Kind = eWeather_Sunbeams;
    b.Mode = eCritter_Resting;
    const int area = b.Area;
    platform::RandScript({3});
    c->UpdateOne(1);
    EXPECT_EQ(b.Mode, eCritter_Resting);
    EXPECT_EQ(b.Area, area);
    platform::RandScript({2, 5, 0, 0});  // a pick; 5 is not above 10: same area; point 0; roaming
    c->UpdateOne(1);
    EXPECT_EQ(b.Area, area);
    EXPECT_EQ(b.Mode, eCritter_Roaming);
    int x, y;
    CHouseCritters::AreaPoint(area, 0, x, y);
    EXPECT_EQ(b.TargetX, x);
}

TEST_F(CrittersTest, WaypointAreasStepAlongTheEdgeAndWrap) {
    CHouseCritters* c = CHouseCritters::GetInstance();
    CHouseCritter& b = c->Critters[4];
    b.Area = 19;
    platform::RandScript({50, 1, 2, 0, 1});  // moves; forward; 2 steps; point 0; heading
    c->PickWaypoint(4);
    EXPECT_EQ(b.Area, 1);
    EXPECT_EQ(b.TargetX, 52);
    EXPECT_EQ(b.TargetY, 1689);
    EXPECT_EQ(b.Mode, eCritter_Heading);
    b.Area = 0;
    platform::RandScript({11, 0, 3, 2, 0});  // moves; backward; 3 steps; point 2; roaming
    c->PickWaypoint(4);
    EXPECT_EQ(b.Area, 17);
    EXPECT_EQ(b.TargetX, 1334);
    EXPECT_EQ(b.Mode, eCritter_Roaming);
}

TEST_F(CrittersTest, SteeringTowardTheTargetAndComingToRest) {
    CHouseCritters* c = CHouseCritters::GetInstance();
    CHouseCritter& b = c->Critters[0];
    b.X = 500;
    b.Y = 500;
    b.TargetX = 900;
    b.TargetY = 300;
    b.Mode = eCritter_Roaming;
    // aim (900 + 120 - 20, 300 + 120 - 239) = (1000, 181): (10, -6) doubled, clamped to 5
    platform::RandScript({20, 239, 1, 0});
    c->Wander(0);
    EXPECT_EQ(b.Vx, 5);
    EXPECT_EQ(b.Vy, -5);
    b.Mode = eCritter_Heading;
    platform::RandScript({120, 170});  // aim (900, 250): (8, -5)
    c->Wander(0);
    EXPECT_EQ(b.Vx, 5);
    EXPECT_EQ(b.Vy, -5);
    b.X = 896;
    b.Y = 305;
    platform::RandScript({0, 0});
    c->Wander(0);
    EXPECT_EQ(b.Mode, eCritter_Resting);
    EXPECT_EQ(b.Vx, 0);
    EXPECT_EQ(b.Vy, 0);

    // Household members scare those within a square of 150.
    for (CHouseCritter& k : c->Critters) k.Mode = eCritter_Resting;
    c->Critters[2].X = 1149;
    c->Critters[2].Y = 851;
    c->Critters[3].X = 1150;
    c->Critters[3].Y = 1000;
    c->Scatter(1000, 1000);
    EXPECT_EQ(c->Critters[2].Mode, eCritter_Heading);
    EXPECT_EQ(c->Critters[3].Mode, eCritter_Resting);
}

TEST_F(CrittersTest, TheirFramesAndTheirDrawing) {
    // variant x 4 + wing + side: a resting even one shows side 2, an odd one side 0,
    // a flying one side 2 going right, 0 going left.
    EXPECT_EQ(CHouseCritters::FrameOf(3, 1, true, -4, 2), 15);
    EXPECT_EQ(CHouseCritters::FrameOf(3, 1, true, 4, 5), 13);
    EXPECT_EQ(CHouseCritters::FrameOf(0, 0, false, 0, 5), 2);
    EXPECT_EQ(CHouseCritters::FrameOf(0, 0, false, -1, 4), 0);

    MakeScreen();
    WriteImage(596, 40, 20);
    CHouseCritters* c = CHouseCritters::GetInstance();
    for (CHouseCritter& k : c->Critters) k.Live = 0;
    CHouseCritter& b = c->Critters[0];
    b.Live = 1;
    b.X = 400;
    b.Y = 300;
    b.Size = 50;
    b.OffsetX = 20;
    b.OffsetY = 10;
    b.Variant = 1;
    b.Wing = 1;
    b.Mode = eCritter_Resting;
    SetLocalHour(2.0f);
    c->Draw();
    EXPECT_EQ(Px(395, 300), 0xFF000000u);  // not drawn at night
    SetLocalHour(12.0f);
    c->Draw();
    // Frame 7 from (380, 290), shrunk to half about its centre: (390, 295) to (409, 304).
    EXPECT_TRUE(Near(Px(390, 295), FrameColour(7)));
    EXPECT_TRUE(Near(Px(409, 304), FrameColour(7)));
    EXPECT_EQ(Px(389, 300), 0xFF000000u);
    EXPECT_EQ(Px(410, 300), 0xFF000000u);
}

// ---- Menu critters ----------------------------------------------------------------

class MenuCrittersTest : public YardTest {
protected:
    void TearDown() override {
        CMenuCritters::DestroyInstance();
        YardTest::TearDown();
    }
};

TEST_F(MenuCrittersTest, StartAndLeave) {
    CMenuCritters* m = CMenuCritters::GetInstance();
    for (const CMenuCritter& k : m->Critters) {
        EXPECT_EQ(k.Size, 100);
        EXPECT_EQ(k.Mode, eMenuCritter_Resting);
        EXPECT_EQ(k.X, 0);
    }
    m->Start();
    for (const CMenuCritter& k : m->Critters) {
        EXPECT_GE(k.X, 632);
        EXPECT_LT(k.X, 752);
        EXPECT_GE(k.Y, 495);
        EXPECT_LT(k.Y, 555);
        EXPECT_EQ(k.Mode, eMenuCritter_Leaving);
        const bool beyond = k.HomeX == -40 || k.HomeX == 1064 || k.HomeY == -40 || k.HomeY == 808;
        EXPECT_TRUE(beyond) << k.HomeX << "," << k.HomeY;
    }
    // Leaving, a critter heads home every few frames and settles within 5 pixels of it.
    CMenuCritter& k = m->Critters[0];
    k.X = 100;
    k.Y = 100;
    k.HomeX = 100;
    k.HomeY = -40;
    k.Counter = 5;
    platform::RandScript({0, 10, 120, 239});  // wing; steer; aim (100, -159)
    m->Update(0, 0);
    EXPECT_EQ(k.Vx, 0);
    EXPECT_EQ(k.Vy, -3);
    k.Y = -36;
    k.Counter = 5;
    platform::RandScript({0, 10, 120, 120});
    m->Update(0, 0);
    EXPECT_EQ(k.Mode, eMenuCritter_Resting);
    EXPECT_EQ(k.Vy, 0);
}

TEST_F(MenuCrittersTest, FollowingThePointer) {
    CMenuCritters* m = CMenuCritters::GetInstance();
    m->SetMode(eMenuCritter_Following);
    CMenuCritter& k = m->Critters[0];
    k.X = 100;
    k.Y = 100;
    k.Counter = 5;
    // wing; steer; toward the pointer (69 < 70); aim (500 + 120 - 120, 300); doubled
    platform::RandScript({0, 10, 69, 120, 120, 1, 0});
    m->Update(500, 300);
    EXPECT_EQ(k.Vx, 5);
    EXPECT_EQ(k.Vy, 2);
    // Otherwise a little random flutter.
    k.Counter = 5;
    platform::RandScript({0, 10, 70, 0, 1, 239, 0});
    m->Update(500, 300);
    EXPECT_EQ(k.Vx, 2);
    EXPECT_EQ(k.Vy, -1);
    // Resting critters only wait: a hundred frames between their steps.
    k.Mode = eMenuCritter_Resting;
    k.Counter = 0;
    for (int i = 0; i < 100; ++i) m->Update(500, 300);
    EXPECT_EQ(k.Counter, 100);
}

}  // namespace
