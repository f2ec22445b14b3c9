// A frame of thirty pets on a house-like map: fifteen wander with bounces, fifteen walk
// back and forth between rooms, planning paths round the walls as they meet them. The
// time per frame includes the plans, which come now and then.
#include <chrono>
#include <cstdio>

#include "BenchTiming.h"
#include "platform/Random.h"
#include "villagers/pets/CPetManager.h"
#include "world/CCollisionMap.h"

namespace {

using bench::Report;

// Rooms of 256 x 256 px with walls between them and a door in each wall.
void BuildMap() {
    for (int r = 0; r < 256; ++r)
        for (int c = 0; c < 256; ++c) {
            const bool wallRow = r % 32 == 0 && (c % 32) > 4;
            const bool wallColumn = c % 32 == 0 && (r % 32) > 4;
            g_CollisionMap.EncodeCell(r, c, wallRow || wallColumn, 7, 0, 0, 0);
        }
}

// Thirty pets on the map: the even slots wander, the odd ones have a long list of walks
// two rooms away and back.
void Populate() {
    g_PetManager.Reset();
    for (int i = 0; i < CPetManager::kSlots; ++i) {
        const int slot = g_PetManager.Adopt(571 + i % 14, 0, 0);
        CPet& pet = g_PetManager.GetPet(slot);
        pet.Plan.Clear();
        pet.SetFeetPosition(300 + 256 * (i % 6), 300 + 256 * (i % 5));
        if (i % 2 == 0) {
            pet.Plan.AddWander(1000000, 200 + i);
        } else {
            const qevPoint home = pet.GetFeetPosition();
            const int awayX = home.x + 512 > 1900 ? home.x - 512 : home.x + 512;
            for (int n = 0; n < 60; ++n) {
                if (n % 2 == 0)
                    pet.Plan.AddWalkTo(awayX, home.y + 256, 200, 0);
                else
                    pet.Plan.AddWalkTo(home.x, home.y, 200, 0);
            }
        }
        pet.Plan.StartAction();
    }
}

}  // namespace

int main() {
    std::printf("%-48s %13s   %s\n", "pets", "per frame", "");
    platform::RandSeed(11);
    BuildMap();
    // Whole runs of 3,000 frames (100 s of play), every walker busy throughout; the
    // plans fall where they fall.
    using Clock = std::chrono::steady_clock;
    constexpr int kFrames = 3000;
    double seconds = 0;
    long frames = 0;
    while (seconds < 0.5 || frames < 5L * kFrames) {
        Populate();
        const auto start = Clock::now();
        for (int f = 0; f < kFrames; ++f) g_PetManager.Update();
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        frames += kFrames;
    }
    Report("30 pets wandering and walking with paths", seconds / double(frames), "0.3 ms", 0.3e-3);
    return 0;
}
