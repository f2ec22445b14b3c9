// Memory the pictures take in the house view: the bytes the loaded pictures hold (runs
// for the mostly clear ones) beside what they would take as whole surfaces, and the
// process's resident size with a household of 8 and 4 pets on screen (no sounds loaded).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/qevImage.h"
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

// Resident memory of this process in megabytes.
double ResidentMb() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmRSS: %ld kB", &kb) == 1) break;
    std::fclose(f);
    return kb / 1024.0;
}

void ReportMb(const char* name, double mb, const char* target, double targetMb, const char* peer, double peerMb) {
    if (targetMb > 0)
        std::printf("%-48s %10.1f MB   target %-8s %-4s  %s %.1f MB\n", name, mb, target, mb <= targetMb ? "ok" : "HIGH",
                    peer, peerMb);
    else
        std::printf("%-48s %10.1f MB   %s %.1f MB\n", name, mb, peer, peerMb);
}

// The pictures and data the loading's first step reads.
void LoadWorld() {
    g_BirdFlock.LoadImages();
    g_CollectableItem.LoadImages();
    g_CollisionMap.Load();
    g_HouseOverlay.LoadImages();
    g_FloatingAnim.LoadKindImages();
    g_FogEffect.LoadImages();
    g_Daylight.LoadLightMap();
    g_SnowEffect.LoadImages();
    g_SunbeamEffect.LoadImages();
    g_VillagerManager.LoadImages();
    g_Waypoints.Load();
    g_MapBackground.LoadTiles();
    g_AnimDB.Load();
    g_PetAnimSet.LoadAnchors();
}

// Villagers of all ages on free cells round the view's middle, and pets among them.
void Populate(int villagers, int pets) {
    theGameState* state = theGameState::GetInstance();
    state->NewGame();
    g_TipManager.MarkAllShown(true);  // no tutorial bubble stops the frames
    const qevRect view = g_Camera.GetViewRect();
    const int cx = g_Camera.ScrollX + (view.left + view.right) / 2;
    const int cy = g_Camera.ScrollY + (view.top + view.bottom) / 2;
    for (int i = 0; i < villagers; ++i) {
        const int age = 100 + (i * 97) % 900;
        const int slot = g_VillagerManager.AddNewVillager(-1, i % 2, age);
        if (slot == -1) break;
        const qevPoint p = g_CollisionMap.RandomFreePointInBox(cx, cy, 800, 560, false, true, 0);
        g_VillagerManager.Villagers[slot].SetFeetPosition(p.x, p.y);
    }
    for (int i = 0; i < pets; ++i) {
        const qevPoint p = g_CollisionMap.RandomFreePointInBox(cx, cy, 800, 560, false, true, 0);
        g_PetManager.Adopt(571 + i % 14, p.x, p.y);
    }
    state->SelectedVillager = -1;
    state->SelectVillagerOnActivate = 1;
}

}  // namespace

int main() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    char scratch[] = "/tmp/hw_bench_memory_XXXXXX";
    if (!mkdtemp(scratch)) return 1;
    const fs::path root(scratch);
    setenv("HOME", (root / "home").string().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root / "home" / ".config").string().c_str(), 1);
    fs::create_directories(root / "home" / "Documents");
    fs::create_directories(root / "bin");
    fs::create_directory_symlink(fs::path(HW_SOURCE_DIR) / "assets" / "images", root / "bin" / "images");
    fs::create_directory_symlink(fs::path(HW_SOURCE_DIR) / "assets" / "assets", root / "bin" / "assets");
    platform::SetModulePathOverride((root / "bin" / "bench").string());

    theGameState::GetInstance();
    qevScreen* screen = qevScreen::Create(1024, 768, "bench", true, 32);
    if (!screen) return 1;
    screen->SetPacing(false);
    CTextResources::GetInstance()->CreateFonts();
    platform::RandSeed(17);
    LoadWorld();
    g_Camera.RecomputeView(true);

    // A household of 8 with 4 pets in the house, after a second of frames.
    theMainScene* scene = theMainScene::GetInstance();
    Populate(8, 4);
    g_Camera.SetPosition(1000, 900);
    scene->SetActive(true);
    for (int i = 0; i < 30; ++i) {
        scene->Update();
        scene->Draw();
    }
    std::printf("%-48s %13s\n", "memory, house view with 8 and 4 pets", "resident");
    ReportMb("pictures held (runs where mostly clear)", qevImage::HeldBytes() / 1048576.0, "", 0,
             "as whole surfaces", qevImage::WholeBytes() / 1048576.0);
    ReportMb("process, pictures of the house (no sounds)", ResidentMb(), "200 MB", 200, "pictures alone",
             qevImage::HeldBytes() / 1048576.0);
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
