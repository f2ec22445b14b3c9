// The household's costly moments: the catch-up of a full household of 30 after a
// 20-hour absence (ageing forced, then every pending life step), and one frame of the
// 37 villagers' updates with nothing queued. Each prints its time per call beside its
// target.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "BenchTiming.h"
#include "core/CPantry.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "villagers/CVillagerManager.h"

namespace {

using Clock = std::chrono::steady_clock;

// Seconds per call of a step, each call after its own untimed set-up, over about 0.3 s.
double PerCall(const std::function<void()>& setUp, const std::function<void()>& step) {
    setUp();
    step();
    long runs = 0;
    double seconds = 0;
    do {
        setUp();
        const auto start = Clock::now();
        step();
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        ++runs;
    } while (seconds < 0.3 && runs < 100000);
    return seconds / double(runs);
}

using bench::Report;

// A household member of the given age in the slot, last aged `absent` seconds ago.
void Member(int slot, int age, uint32_t absent) {
    CVillager& v = g_VillagerManager.Villagers[slot];
    v.Reset();
    v.SlotIndex = slot;
    v.InUse = 1;
    v.Identity.Gender = slot % 2;
    v.Identity.Age = age;
    v.Identity.NameIndex = slot + 1;
    v.Stats.Init(age);
    v.Stats.AgingStamp = uint32_t(qevElapsedSeconds()) - absent;
    v.Career.CareerId = slot * 4;
    v.Career.Level = 0;
    v.Career.UpdateSalary();
}

}  // namespace

int main() {
    // A home of the benchmark's own: the game state reads its settings from there.
    char folder[] = "/tmp/hw-bench-household-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    setenv("HOME", folder, 1);
    setenv("XDG_CONFIG_HOME", (std::string(folder) + "/.config").c_str(), 1);

    theGameState* state = theGameState::GetInstance();
    qevSetBaseTime(qevTimeNow() - 1000000);  // long enough ago for the absence
    state->NewGame();
    state->TimeSpeed = 10;
    std::printf("%-48s %13s   %s\n", "household", "per call", "");

    constexpr uint32_t kTwentyHours = 20 * 3600;
    auto household = [&] {
        for (int slot = 0; slot < CVillagerManager::kFamilySlots; ++slot) Member(slot, 300 + 20 * slot, kTwentyHours);
        for (int32_t& baby : state->ExpectedBabySlots) baby = -1;
        CPantry::FoodUnits = 5000;
    };
    Report("catch-up of 30 after 20 hours (forced)",
           PerCall(household,
                   [] {
                       g_VillagerManager.AgeFamily(true);
                       g_VillagerManager.RunLifeSteps();
                   }),
           "5 ms", 5e-3);

    // Every slot present with an empty plan, waiting for its next choice.
    for (int slot = 0; slot < CVillagerManager::kSlots; ++slot) {
        Member(slot, 400, 0);
        CVillager& v = g_VillagerManager.Villagers[slot];
        v.Plan.Steps[0] = CPlanStep{};
        v.Plan.IdleUntil = uint32_t(qevElapsedSeconds()) + 1000000;
    }
    Report("frame of 37 villagers' updates, nothing queued", PerCall([] {}, [] { g_VillagerManager.UpdateAll(); }),
           "0.2 ms", 0.2e-3);

    theGameState::DestroyInstance();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return 0;
}
