// One frame of the yard and sky at full load (both lying finds and thirty mess items,
// full rain and full snow, 26 lights cut out of the night, 200 bubbles, a flock, the
// ball and the butterflies), updated and drawn into the 1024 x 768 back buffer, beside
// the same frame with nothing going on. Each prints its time per frame beside its target.
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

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

// A picture for an image id, in the row's layout: frames of w x h, with a round fade of
// alpha for the light masks and solid colour otherwise.
void WritePicture(const fs::path& images, int id, int w, int h, bool mask) {
    const CImageRow* row = FindImageRow(id);
    if (!row) return;
    const int across = row->columns > 0 ? row->columns : 1, down = row->rows > 0 ? row->rows : 1;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w * across, h * down, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < s->h; ++y) {
        uint32_t* p = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            uint32_t a = 255;
            if (mask) {
                const float dx = float(x % w) - w / 2.0f, dy = float(y % h) - h / 2.0f;
                const float d = std::sqrt(dx * dx + dy * dy) / (w / 2.0f);
                a = d >= 1.0f ? 0 : uint32_t(255.0f * (1.0f - d));
            }
            p[x] = a << 24 | 0x00A08060u;
        }
    }
    const fs::path file = images / row->file;
    fs::create_directories(file.parent_path());
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
}

void WritePictures(const fs::path& images) {
    const int masks[][3] = {{598, 100, 100}, {599, 150, 150}, {600, 180, 180}, {601, 200, 200}, {602, 250, 250},
                            {603, 300, 300}, {604, 350, 350}, {605, 400, 400}, {606, 450, 450}, {607, 500, 500}};
    for (const auto& m : masks) WritePicture(images, m[0], m[1], m[2], true);
    WritePicture(images, 493, 40, 40, false);  // collectables
    WritePicture(images, 460, 40, 30, false);  // fossil mound
    WritePicture(images, 473, 32, 32, false);  // bubbles
    WritePicture(images, 474, 32, 32, false);
    WritePicture(images, 588, 16, 16, false);  // snowflake
    WritePicture(images, 593, 46, 40, false);  // birds and their shadow
    WritePicture(images, 594, 46, 12, false);
    WritePicture(images, 596, 40, 40, false);  // butterflies
    WritePicture(images, 635, 30, 16, false);  // ball shadow
    WritePicture(images, 608, 70, 70, false);  // item icons
    WritePicture(images, 467, 30, 30, false);  // sparkles
}

// Average milliseconds of a frame, over about half a second; the setup of each frame
// (refilling what melted or popped) is not timed.
double MsPerFrame(const std::function<void()>& setup, const std::function<void()>& frame) {
    using Clock = std::chrono::steady_clock;
    setup();
    frame();
    double total = 0;
    int frames = 0;
    while (total < 0.5 || frames < 30) {
        setup();
        const auto start = Clock::now();
        frame();
        total += std::chrono::duration<double>(Clock::now() - start).count();
        ++frames;
    }
    return total / frames * 1e3;
}

void Report(const char* name, double ms, const char* target, double targetMs) {
    if (targetMs > 0)
        std::printf("%-48s %10.3f ms   target %-8s %s\n", name, ms, target, ms <= targetMs ? "ok" : "SLOW");
    else
        std::printf("%-48s %10.3f ms   target %-8s\n", name, ms, target);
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

    // Drawing over a fresh background.
    qevScreen* screen = qevScreen::Get();
    SDL_FillRect(screen->Impl()->backBuffer, nullptr, 0xFF3C6E28u);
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
    fs::create_directories(root / "bin" / "assets");
    platform::SetModulePathOverride((root / "bin" / "bench").string());
    WritePictures(root / "bin" / "images");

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

    std::printf("%-48s %13s\n", "yard and sky", "per frame");

    // Nothing going on: clear weather by day, an empty yard, no bubbles.
    g_Daylight.HourOffset = 12.0f - g_Daylight.GetHour();
    for (int i = 0; i < CCollectableItem::kSlots; ++i) g_CollectableItem.RemoveSlot(i);
    g_CollectableItem.AreaCount = 0;
    const double idle = MsPerFrame([] {}, [] { Frame(false); });
    Report("frame with nothing active", idle, "none", 0);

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
    const double full = MsPerFrame(FillYard, [] { Frame(true); });
    Report("frame at full load", full, "3 ms", 3.0);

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
