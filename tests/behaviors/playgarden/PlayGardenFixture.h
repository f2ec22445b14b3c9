#pragma once
// Shared set-up for the play, garden, expecting and celebration script tests: the generated
// house and animation data of the rest-and-hygiene fixture, and an expected plan written
// draw by draw: every helper here records the draws the script is to make, in order, and
// queues what the script should have queued with them.
#include <vector>

#include "../resthygiene/RestHygieneFixture.h"
#include "core/eSound.h"
#include "platform/Random.h"
#include "world/sky/CWeather.h"

class PlayGardenTest : public RestHygieneTest {
protected:
    void SetUp() override {
        RestHygieneTest::SetUp();
        m_weather = g_Weather.Kind;
        g_Weather.Kind = eWeather_Clear;
    }
    void TearDown() override {
        g_Weather.Kind = m_weather;
        RestHygieneTest::TearDown();
    }

    // A draw the script is to make; the value is returned for the expected plan.
    int Draw(int value) {
        m_draws.push_back(value);
        return value;
    }
    // A duration drawn as qevRandom(n) + k, the draw being r.
    uint32_t D(int r, int k) { return static_cast<uint32_t>(Draw(r) + k); }

    // A walk to (x + dx, y + dy), dx and dy drawn in that order.
    void WalkBox(int x, int dx, int y, int dy, int speed = 200) {
        Draw(dx);
        Draw(dy);
        Expect().AddWalkTo(x + dx, y + dy, speed, 0);
    }
    // A walk into a zone: one draw picks the cell.
    void Zone(int zone, int draw = 0, int speed = 200) {
        Draw(draw);
        ExpectSpot(zone, draw, speed);
    }
    // A walk to a free cell of a box, as the house finds it for the three draws; a box
    // without a free cell draws nothing and queues no walk.
    qevPoint Near(int x, int y, int w, int h, int speed, bool free = true, int pick = 0, int dx = 3, int dy = 4) {
        platform::RandScript({pick, dx, dy});
        const qevPoint p = g_CollisionMap.RandomFreePointInBox(x, y, w, h, true, true, 0);
        platform::RandClearScript();
        EXPECT_EQ(!(p.x == 0 && p.y == 0), free) << "the box around " << x << "," << y;
        if (p.x == 0 && p.y == 0) return p;
        Draw(pick);
        Draw(dx);
        Draw(dy);
        Expect().AddWalkTo(p.x, p.y, speed, 0);
        return p;
    }
    void Sound(int id) { Expect().AddSound(id, 1.0f, 2); }
    void Anim(uint32_t seconds, const char* name, float speed = 0.02f) {
        Expect().AddAnimByName(seconds, name, false, speed);
    }
    void Hops(int count, int height = -1) {
        for (int i = 0; i < count; ++i) Expect().AddHop(height);
    }

    template <class Script>
    void RunScript(CVillager& v, Script script, bool lead = true) {
        Run(v, m_draws, script, lead);
    }

    std::vector<int> m_draws;
    int m_weather = 0;
};
