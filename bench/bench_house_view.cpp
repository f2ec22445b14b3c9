// A whole frame of the house view (its update and its drawing into the 1024 x 768 back
// buffer, without the present) in the generated house with the game's pictures: a
// household of 8 with 4 pets by day, and 30 villagers with 30 pets in the rain at night
// with the house's lights. The figures are placed round the middle of the view the
// camera keeps (no villager is selected, so it follows none); they walk and wander as
// they will, and each line says how many of them the frames drew on average. The
// household tick runs at its own pace among the frames. Each prints its time per frame
// and its ratio to a frame copy measured in the same run, beside its target.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "BenchHouse.h"
#include "BenchFrameCopy.h"

#include "BenchTiming.h"
#include "core/CImageTable.h"
#include "core/CTextResources.h"
#include "core/theGameState.h"
#include "engine/qevEventManager.h"
#include "engine/qevScreen.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "ui/CTipManager.h"
#include "ui/theMainScene.h"
#include "villagers/CAnimDB.h"
#include "villagers/CVillagerManager.h"
#include "villagers/pets/CPetAnimSet.h"
#include "villagers/pets/CPetManager.h"
#include "world/CCamera.h"
#include "world/CCollisionMap.h"
#include "world/CDrawList.h"
#include "world/CMapBackground.h"
#include "world/CWaypoints.h"
#include "world/effects/CFloatingAnim.h"
#include "world/sky/CDaylight.h"
#include "world/sky/CWeather.h"
#include "world/sky/CWeatherEffects.h"
#include "world/yard/CBirdFlock.h"
#include "world/yard/CCollectableItem.h"
#include "world/yard/CHouseCritters.h"
#include "world/yard/CHouseOverlay.h"

namespace {

namespace fs = std::filesystem;

// What the frames drew: draw-list entries of villagers and pets, summed over frames.
struct Drawn {
    long villagers = 0, pets = 0, frames = 0;
    void Count() {
        for (int i = 0; i < g_DrawList.GetCount(); ++i) {
            const int kind = g_DrawList.GetEntry(i).Kind;
            villagers += kind == eDrawList_Villager;
            pets += kind == eDrawList_Pet;
        }
        ++frames;
    }
};

// Average milliseconds of a frame over about a second and at least 60 frames; the
// count of what the previous frame drew is not timed.
double MsPerFrame(const std::function<void()>& frame, Drawn& drawn) {
    bool first = true;
    return bench::MsPerFrame(
        [&] {
            if (!first) drawn.Count();
            first = false;
        },
        frame, 10, 1.0, 60);
}

void Report(const char* name, double ms, double targetRatio, const Drawn& drawn, int villagers, int pets) {
    bench::ReportFrameRatio(name, ms, targetRatio);
    const double frames = static_cast<double>(std::max(drawn.frames, 1L));
    std::printf("  drawn a frame: %.1f of %d villagers, %.1f of %d pets\n", drawn.villagers / frames, villagers,
                drawn.pets / frames, pets);
}

}  // namespace

int main() {
    const std::string root = bench::UseScratchGame("house_view");
    if (root.empty()) return 1;

    qevScreen* screen = bench::OpenHouseScreen(17);
    if (!screen) return 1;

    std::printf("%-48s %13s\n", "house view", "per frame");
    bench::ReportFrameCopy();
    theMainScene* scene = theMainScene::GetInstance();
    // As the game loop draws a frame: kept from BeginFrame, made at its end.
    auto frame = [scene, screen] {
        scene->Update();
        screen->BeginFrame();
        scene->Draw();
        screen->EndFrame();
    };

    // A household of 8 with 4 pets, by day in clear weather.
    bench::PopulateHouse(8, 4, 1000, 900);
    g_Daylight.HourOffset = 0.0f;
    g_Daylight.HourOffset = 12.0f - g_Daylight.GetHour();
    scene->SetActive(true);
    {
        Drawn drawn;
        const double ms = MsPerFrame(frame, drawn);
        Report("frame, household of 8 and 4 pets", ms, 1.0, drawn, 8, 4);
    }
    scene->SetActive(false);

    // Thirty of each, in the rain, at two in the morning with the lights on.
    bench::PopulateHouse(30, 30, 1000, 900);
    g_Daylight.HourOffset = 0.0f;
    g_Daylight.HourOffset = 2.0f - g_Daylight.GetHour();
    const qevRect view = g_Camera.GetViewRect();
    for (int i = 0; i < CDaylight::kLights; ++i) {
        const int x = g_Camera.ScrollX + view.left + 60 + (i % 7) * 140;
        const int y = g_Camera.ScrollY + 60 + (i / 7) * 190;
        g_Daylight.AddLight(eLight_Round100 + i % 9, x, y);
    }
    scene->SetActive(true);
    g_Weather.SetWeather(eWeather_Rain);
    g_Weather.Intensity = 1.0f;
    g_Weather.IntensityTarget = 1.0f;
    {
        Drawn drawn;
        const double ms = MsPerFrame(frame, drawn);
        Report("frame, 30 villagers and 30 pets, rain, night", ms, 3.0, drawn, 30, 30);
    }
    scene->SetActive(false);

    theMainScene::DestroyInstance();
    qevScreen::Destroy();
    qevEventManager::Destroy();
    CHouseCritters::DestroyInstance();
    g_Daylight.Release();
    g_MapBackground.Release();
    CTextResources::DestroyInstance();
    CImageTable::DestroyInstance();
    theGameState::DestroyInstance();
    std::error_code ec;
    fs::remove_all(root, ec);
    return 0;
}
