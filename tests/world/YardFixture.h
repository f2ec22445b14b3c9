#pragma once
// Shared set-up for the yard-and-sky tests: the house fixture with a settable game
// clock, the weather and daylight as at program start, the camera at a known place and
// a villager record to hand.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/CGameClock.h"
#include "core/CImageTable.h"
#include "engine/qevEventManager.h"
#include "engine/qevScreen.h"
#include "engine/qevScreenImpl.h"
#include "villagers/CVillager.h"
#include "villagers/CVillagerManager.h"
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
        g_VillagerManager.ResetAll();
    }
    void TearDown() override {
        g_VillagerManager.ResetAll();
        g_Weather = CWeather();
        g_Daylight.Reset();
        platform::RandClearScript();
        if (m_screen) {
            qevScreen::Destroy();
            qevEventManager::Destroy();
            m_screen = nullptr;
        }
        HouseTest::TearDown();
        m_images.reset();
    }

    // A back buffer to draw into, all black.
    qevScreen* MakeScreen() {
        m_screen = qevScreen::Create(1024, 768, "test", true, 32);
        SDL_FillRect(Back(), nullptr, 0xFF000000u);
        return m_screen;
    }
    SDL_Surface* Back() const { return m_screen->Impl()->backBuffer; }
    uint32_t Px(int x, int y) const {
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(Back()->pixels) + y * Back()->pitch)[x];
    }
    static int Red(uint32_t p) { return int((p >> 16) & 0xFF); }
    static int Green(uint32_t p) { return int((p >> 8) & 0xFF); }
    static int Blue(uint32_t p) { return int(p & 0xFF); }
    // Channels equal within one step (the scaling blitters may round one down).
    static bool Near(uint32_t p, uint32_t q) {
        return std::abs(Red(p) - Red(q)) <= 1 && std::abs(Green(p) - Green(q)) <= 1 && std::abs(Blue(p) - Blue(q)) <= 1;
    }
    // The colour of frame k in the pictures written below.
    static uint32_t FrameColour(int k) {
        return 0xFF000000u | uint32_t(40 + (k % 20) * 10) << 16 | uint32_t((k / 20) * 40) << 8;
    }

    // The program's assets folder, made with an empty "lsmap.dat" in it so that the
    // data files are looked up there.
    std::string AssetsDir() {
        UseScratchProgram();
        const std::string dir = m_images->path + "/bin/assets";
        std::filesystem::create_directories(dir);
        ScratchDir::WriteFile(dir + "/lsmap.dat", "");
        return dir;
    }
    // Writes the picture of an image id, laid out as the image table says, each frame of
    // w x h pixels opaque in its own colour (or with the given alpha). Call before the
    // picture is first used.
    void WriteImage(int id, int w, int h, uint8_t alpha = 255) {
        WritePicture(id, w, h,
                     [alpha](int k, int, int) { return (FrameColour(k) & 0x00FFFFFFu) | uint32_t(alpha) << 24; });
    }
    // The same with each pixel of frame k at (x, y) within the frame from pixel(k, x, y).
    void WritePicture(int id, int w, int h, const std::function<uint32_t(int, int, int)>& pixel) {
        UseScratchProgram();
        const CImageRow* row = FindImageRow(id);
        ASSERT_NE(row, nullptr);
        const int across = std::max(1, row->columns), down = std::max(1, row->rows);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w * across, h * down, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(s, nullptr);
        for (int y = 0; y < s->h; ++y) {
            uint32_t* p = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x) p[x] = pixel((y / h) * across + x / w, x % w, y % h);
        }
        const std::string file = m_images->path + "/bin/images/" + row->file;
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
        SDL_FreeSurface(s);
        CImageTable::GetInstance()->Release(id);
    }
    // The game clock reads t from now on, at the normal speed.
    void SetGameTime(uint32_t t) {
        SetPersistent(1000);
        CGameClock::Reset();
        CGameClock::Base = t;
    }
    // The calendar clock (local time is UTC in the fake clock) at that hour of some day
    // after the base time; the game clock keeps its time.
    void SetLocalHour(float hour) {
        const uint32_t game = CGameClock::Now();
        const int64_t dayStart = 86400 - kBase % 86400;  // the first midnight after the base
        SetPersistent(dayStart + int64_t(double(hour) * 3600.0 + 0.5));
        CGameClock::Reset();
        CGameClock::Base = game;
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

    // A grown-up of the household in its slot, standing with its feet at (x, y).
    static CVillager& Member(int slot, int x, int y) {
        CVillager& m = g_VillagerManager.Villagers[slot];
        m.Reset();
        m.SlotIndex = slot;
        m.InUse = 1;
        m.Identity.Age = 400;
        m.Stats.Init(400);
        m.SetFeetPosition(x, y);
        return m;
    }

    CVillager v;  // a villager record of slot 3, not in the manager

private:
    void UseScratchProgram() {
        if (m_images) return;
        m_images = std::make_unique<ScratchDir>();
        m_images->UseProgram("bin", platform::ProgramName());
    }

    qevScreen* m_screen = nullptr;
    std::unique_ptr<ScratchDir> m_images;
};
