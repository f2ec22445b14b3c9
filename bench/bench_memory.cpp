// Memory the pictures take in the house view: the bytes the loaded pictures hold (runs
// for the mostly clear ones) beside what they would take as whole surfaces, and the
// process's resident size with a household of 8 and 4 pets on screen (no sounds loaded).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "BenchHouse.h"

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
        std::printf("%-48s %10.1f MB   target %-8s %-4s  %s %.1f MB\n", name, mb, target,
                    mb <= targetMb ? "ok" : "HIGH", peer, peerMb);
    else
        std::printf("%-48s %10.1f MB   %s %.1f MB\n", name, mb, peer, peerMb);
}

}  // namespace

int main() {
    const std::string root = bench::UseScratchGame("memory");
    if (root.empty()) return 1;

    qevScreen* screen = bench::OpenHouseScreen(17);
    if (!screen) return 1;

    // A household of 8 with 4 pets in the house, after a second of frames.
    theMainScene* scene = theMainScene::GetInstance();
    bench::PopulateHouse(8, 4, 1000, 900);
    scene->SetActive(true);
    for (int i = 0; i < 30; ++i) {
        scene->Update();
        scene->Draw();
    }
    std::printf("%-48s %13s\n", "memory, house view with 8 and 4 pets", "resident");
    ReportMb("pictures held (runs where mostly clear)", qevImage::HeldBytes() / 1048576.0, "", 0, "as whole surfaces",
             qevImage::WholeBytes() / 1048576.0);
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
