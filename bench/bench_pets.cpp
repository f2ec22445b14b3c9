// A frame of thirty pets on a house-like map: fifteen wander with bounces, fifteen walk
// back and forth between rooms, planning paths round the walls as they meet them. The
// time per frame includes the plans, which come now and then.
#include <chrono>
#include <cstdio>
#include <functional>

#include "platform/Random.h"
#include "villagers/pets/CPetManager.h"
#include "world/CCollisionMap.h"

namespace {

double PerCall(const std::function<void()>& step) {
    using Clock = std::chrono::steady_clock;
    step();
    long runs = 0;
    auto start = Clock::now();
    double seconds = 0;
    do {
        step();
        ++runs;
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
    } while (seconds < 0.5);
    return seconds / double(runs);
}

void Report(const char* name, double seconds, const char* target, double targetSeconds) {
    std::printf("%-48s %10.2f us   target %-10s %s\n", name, seconds * 1e6, target,
                seconds <= targetSeconds ? "ok" : "SLOW");
}

// Rooms of 256 x 256 px with walls between them and a door in each wall.
void BuildMap() {
    for (int r = 0; r < 256; ++r)
        for (int c = 0; c < 256; ++c) {
            const bool wallRow = r % 32 == 0 && (c % 32) > 4;
            const bool wallColumn = c % 32 == 0 && (r % 32) > 4;
            g_CollisionMap.EncodeCell(r, c, wallRow || wallColumn, 7, 0, 0, 0);
        }
}

}  // namespace

int main() {
    std::printf("%-48s %13s   %s\n", "pets", "per frame", "");
    platform::RandSeed(11);
    BuildMap();
    g_PetManager.Reset();
    for (int i = 0; i < CPetManager::kSlots; ++i) {
        const int slot = g_PetManager.Adopt(571 + i % 14, 0, 0);
        CPet& pet = g_PetManager.GetPet(slot);
        pet.Plan.Clear();
        const int room = i % 6;
        pet.SetFeetPosition(300 + 256 * room, 300 + 256 * (i % 5));
        if (i % 2 == 0) {
            pet.Plan.AddWander(1000000, 200 + i);
        } else {
            // Two rooms apart and back, again and again.
            const qevPoint home = pet.GetFeetPosition();
            for (int n = 0; n < 60; ++n) {
                if (n % 2 == 0)
                    pet.Plan.AddWalkTo(home.x + 512 > 1900 ? home.x - 512 : home.x + 512, home.y + 256, 200, 0);
                else
                    pet.Plan.AddWalkTo(home.x, home.y, 200, 0);
            }
        }
        pet.Plan.StartAction();
    }
    Report("30 pets wandering and walking with paths", PerCall([] { g_PetManager.Update(); }), "0.3 ms", 0.3e-3);
    return 0;
}
