#pragma once
// What the house benchmarks share: a scratch home with the game's own pictures and data
// beside a pretend program, the pictures and data the loading's first step reads, and a
// household placed round the view's middle with the tutorial over.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/CTextResources.h"
#include "core/theGameState.h"
#include "engine/qevScreen.h"
#include "platform/Random.h"
#include "platform/Paths.h"
#include "ui/CTipManager.h"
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
#include "world/sky/CWeatherEffects.h"
#include "world/yard/CBirdFlock.h"
#include "world/yard/CCollectableItem.h"
#include "world/yard/CHouseOverlay.h"

namespace bench {

// Headless, with HOME in a fresh scratch folder and the program's images/ and assets/
// the source tree's. Answers the folder, for removing at the end; empty when none could
// be made.
inline std::string UseScratchGame(const char* name) {
    namespace fs = std::filesystem;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string pattern = std::string("/tmp/hw_bench_") + name + "_XXXXXX";
    if (!mkdtemp(pattern.data())) return "";
    const fs::path root(pattern);
    setenv("HOME", (root / "home").string().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root / "home" / ".config").string().c_str(), 1);
    fs::create_directories(root / "home" / "Documents");
    fs::create_directories(root / "bin");
    fs::create_directory_symlink(fs::path(HW_SOURCE_DIR) / "assets" / "images", root / "bin" / "images");
    fs::create_directory_symlink(fs::path(HW_SOURCE_DIR) / "assets" / "assets", root / "bin" / "assets");
    platform::SetModulePathOverride((root / "bin" / "bench").string());
    return pattern;
}

// The pictures and data the loading's first step reads.
inline void LoadHouseWorld() {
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

// The game state, a 1024 x 768 screen without pacing, the fonts, a seeded random source
// and the house's first loading step, as the house view needs them; null without a screen.
inline qevScreen* OpenHouseScreen(int seed) {
    theGameState::GetInstance();
    qevScreen* screen = qevScreen::Create(1024, 768, "bench", true, 32);
    if (!screen) return nullptr;
    screen->SetPacing(false);
    CTextResources::GetInstance()->CreateFonts();
    platform::RandSeed(seed);
    LoadHouseWorld();
    g_Camera.RecomputeView(true);
    return screen;
}

// A new game with the camera at (scrollX, scrollY), villagers of all ages on free cells
// round the middle of that view, and pets among them. The tutorial is over: no tip bubble
// opens its modal loop among the frames (MarkAllShown leaves the welcome to the house
// view, so it is marked too). No villager is selected when the view opens, so the camera
// stays where it is put instead of following one of them out of the crowd.
inline void PopulateHouse(int villagers, int pets, int scrollX, int scrollY) {
    constexpr int kWelcomeTip = 2118;
    theGameState* state = theGameState::GetInstance();
    state->NewGame();
    g_TipManager.MarkAllShown(true);
    g_TipManager.MarkShown(kWelcomeTip);
    g_Camera.SetPosition(scrollX, scrollY);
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
    state->SelectVillagerOnActivate = 0;
}

}  // namespace bench
