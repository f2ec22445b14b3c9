#pragma once
// Shared set-up for the yard-and-sky tests: the house fixture with a settable game
// clock, the weather and daylight as at program start, the camera at a known place and
// a villager record to hand.
#include <gtest/gtest.h>

#include "core/CGameClock.h"
#include "villagers/CVillager.h"
#include "world/CCamera.h"
#include "world/HouseFixture.h"
#include "world/WorldProbes.h"
#include "world/sky/CDaylight.h"
#include "world/sky/CWeather.h"

class YardTest : public HouseTest {
protected:
    void SetUp() override {
        HouseTest::SetUp();
        g_Weather = CWeather();
        g_Daylight.Reset();
        g_Camera.RecomputeView(true);
        g_Camera.SetPosition(0, 0);
        SetGameTime(1000);
        v.SlotIndex = 3;
        v.Reset();
    }
    void TearDown() override {
        g_Weather = CWeather();
        g_Daylight.Reset();
        platform::RandClearScript();
        HouseTest::TearDown();
    }
    // The game clock reads t from now on, at the normal speed.
    void SetGameTime(uint32_t t) {
        SetPersistent(1000);
        CGameClock::Reset();
        CGameClock::Base = t;
    }
    // Lets s seconds pass on both clocks.
    void Wait(int64_t s) { Advance(s); }
    // Every cell of the grid of one terrain, free.
    static void FillTerrain(int terrain) {
        for (int r = 0; r < CCollisionMap::kGridSize; ++r)
            for (int c = 0; c < CCollisionMap::kGridSize; ++c) g_CollisionMap.EncodeCell(r, c, false, terrain, 0, 0, 0);
    }
    // A block of cells, in pixels.
    static void Paint(int x0, int y0, int x1, int y1, bool blocked, int terrain) {
        for (int y = y0; y < y1; y += 8)
            for (int x = x0; x < x1; x += 8) g_CollisionMap.EncodeCell(y / 8, x / 8, blocked, terrain, 0, 0, 0);
    }

    CVillager v;  // a household member in slot 3
};
