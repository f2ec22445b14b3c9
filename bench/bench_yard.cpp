// One frame of the yard and sky at full load (both lying finds and thirty mess items,
// full rain and full snow, 26 lights cut out of the night, 200 bubbles, a flock, the
// ball and the butterflies), updated and drawn into the 1024 x 768 back buffer with the
// game's pictures, beside the same frame with nothing going on. Each is timed over seven
// spells and prints the best and the median, as ratios to a frame copy.
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "BenchFrameCopy.h"
#include "BenchTiming.h"
#include "core/CImageTable.h"
#include "core/theGameState.h"
#include "engine/qevEventManager.h"
#include "engine/qevScreen.h"
#include "engine/qevScreenImpl.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "world/CCamera.h"
#include "world/CCollisionMap.h"
#include "world/CDrawList.h"
#include "world/effects/CFloatingAnim.h"
#include "world/sky/CDaylight.h"
#include "world/sky/CWeather.h"
#include "world/sky/CWeatherEffects.h"
#include "world/yard/CBallToy.h"
#include "world/yard/CBirdFlock.h"
#include "world/yard/CBubbleEmitter.h"
#include "world/yard/CCollectableItem.h"
#include "world/yard/CHouseCritters.h"
#include "world/yard/CHouseOverlay.h"

namespace {

namespace fs = std::filesystem;

// Milliseconds of a frame, the best and the median of seven spells of about 0.15 s; the
// setup of each frame (refilling what melted or popped) is not timed.
bench::Spells FrameSpells(const std::function<void()>& setup, const std::function<void()>& frame) {
    return bench::TimeSpells(7, [&] { return bench::MsPerFrame(setup, frame, 1, 0.15, 10); });
}

void FillYard() {
    CCollectableItem& items = g_CollectableItem;
    for (int i = 0; i < CCollectableItem::kSlots; ++i) {
        CCollectableSlot& s = items.Slots[i];
        s = CCollectableSlot();
        s.Used = 1;
        s.Type = i < 2 ? 85 + 20 * i : 115 + i % 19;
        s.X = 600 + (i % 8) * 100;
        s.Y = 600 + (i / 8) * 100;
        s.Expiry = 0xFFFFFFFFu;
    }
    for (int i = 0; i < CBubbleEmitter::kParticles; ++i) {
        CBubbleEmitter::Particle& p = g_BubbleEmitter.Particles[i];
        p = CBubbleEmitter::Particle();
        p.Live = 1;
        p.ImageId = CBubbleEmitter::kImages[i % 2];
        p.X = 600 + (i * 37) % 900;
        p.Y = 600 + (i * 53) % 650;
        p.Delay = 1000;
        p.Frame = i % 5;
        p.Size = 100;
    }
    g_BubbleEmitter.InUse = CBubbleEmitter::kParticles;
    for (int i = 0; i < CSnowEffect::kLanded; ++i) {
        CSnowEffect::LandedFlake& l = g_SnowEffect.Landed[i];
        l.Free = 0;
        l.X = 520 + (i * 29) % 950;
        l.Y = 520 + (i * 31) % 700;
        l.Alpha = 1.0f;
        l.Layer = i % 4;
    }
    g_SnowEffect.LandedCount = CSnowEffect::kLanded;
    g_Weather.Intensity = 1.0f;
}

void Frame(bool full) {
    // Update, as the house view orders it.
    CHouseCritters::GetInstance()->Update();
    g_BirdFlock.Update();
    g_CollectableItem.Update();
    g_FloatingAnim.Update();
    g_BallToy.Update();
    g_Camera.Update();
    if (full) {
        g_RainEffect.Update();
        g_SnowEffect.Update();
    } else {
        g_Weather.Update();
    }
    g_BubbleEmitter.Update();

    // Drawing over a fresh background, kept from BeginFrame and made at its end as the game
    // loop does.
    qevScreen* screen = qevScreen::Get();
    screen->BeginFrame();
    qevRect whole{0, 0, screen->GetWidth(), screen->GetHeight()};
    screen->FillRect(whole, qevColor(0x3C, 0x6E, 0x28, 255));
    g_HouseOverlay.Draw();
    g_DrawList.Begin(-g_Camera.ScrollX, -g_Camera.ScrollY, 1.0f);
    g_BallToy.SubmitDraw();
    g_BirdFlock.SubmitDraw();
    g_CollectableItem.SubmitDraw();
    g_FloatingAnim.SubmitDraw();
    g_SnowEffect.SubmitDraw();
    g_DrawList.Flush();
    g_HouseOverlay.DrawTutorialArrow();
    if (full) {
        g_RainEffect.Draw();
        g_SnowEffect.Draw();
        g_Daylight.DrawNight();
    } else {
        g_Weather.Draw();
    }
    CHouseCritters::GetInstance()->Draw();
    g_BubbleEmitter.Draw();
    g_FloatingAnim.DrawScreenLayer();
    screen->EndFrame();
}

}  // namespace

int main() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    char scratch[] = "/tmp/hw_bench_yard_XXXXXX";
    if (!mkdtemp(scratch)) return 1;
    const fs::path root(scratch);
    setenv("HOME", (root / "home").string().c_str(), 1);
    fs::create_directories(root / "home" / "Documents");
    // The game's own pictures and data, seen from a program in the scratch folder.
    fs::create_directories(root / "bin");
    fs::create_directory_symlink(fs::path(HW_SOURCE_DIR) / "assets" / "images", root / "bin" / "images");
    fs::create_directory_symlink(fs::path(HW_SOURCE_DIR) / "assets" / "assets", root / "bin" / "assets");
    platform::SetModulePathOverride((root / "bin" / "bench").string());

    theGameState* state = theGameState::GetInstance();
    if (!qevScreen::Create(1024, 768, "bench", true, 32)) return 1;
    platform::RandSeed(11);
    for (int r = 0; r < CCollisionMap::kGridSize; ++r)
        for (int c = 0; c < CCollisionMap::kGridSize; ++c)
            g_CollisionMap.EncodeCell(r, c, false, r > 120 ? 7 : 2, 0, 0, 0);
    g_Camera.RecomputeView(true);
    g_Camera.SetPosition(500, 500);
    g_CollectableItem.NewGame();
    g_HouseOverlay.Init();
    g_BirdFlock.LoadImages();
    g_FloatingAnim.LoadKindImages();
    (void)state;

    const double copy = bench::FrameCopyMs();
    std::printf("%-48s %8.3f ms\n", "frame copy (1024 x 768 x 4, not in cache)", copy);
    std::printf("%-48s %13s\n", "yard and sky", "per frame");

    // Nothing going on: clear weather by day, an empty yard, no bubbles.
    g_Daylight.HourOffset = 12.0f - g_Daylight.GetHour();
    for (int i = 0; i < CCollectableItem::kSlots; ++i) g_CollectableItem.RemoveSlot(i);
    g_CollectableItem.AreaCount = 0;
    const bench::Spells idle = FrameSpells([] {}, [] { Frame(false); });
    bench::ReportSpells("frame with nothing active", idle, copy);

    // Full load at two in the morning.
    g_Daylight.HourOffset = 0.0f;
    g_Daylight.HourOffset = 2.0f - g_Daylight.GetHour();
    for (int i = 0; i < CDaylight::kLights; ++i) {
        const int kind = eLight_Round100 + i % 9;
        const qevRect view = g_Camera.GetViewRect();
        const int x = g_Camera.ScrollX + view.left + 60 + (i % 7) * 140;
        const int y = g_Camera.ScrollY + 60 + (i / 7) * 190;
        g_Daylight.AddLight(kind, x, y);
    }
    g_RainEffect.Start(false);
    g_SnowEffect.Start();
    g_BubbleEmitter.Start(900, 900);
    platform::RandSeed(5);
    g_BirdFlock.Reset(true);
    state->GameFlags[CBallToy::kFlagRecord].Flag = 1;
    g_BallToy.Throw(500, 300);
    const bench::Spells full = FrameSpells(FillYard, [] { Frame(true); });
    bench::ReportSpells("frame at full load", full, copy, 4.0);

    qevScreen::Destroy();
    qevEventManager::Destroy();
    CHouseCritters::DestroyInstance();
    g_Daylight.Release();
    CImageTable::DestroyInstance();
    theGameState::DestroyInstance();
    std::error_code ec;
    fs::remove_all(root, ec);
    return 0;
}
