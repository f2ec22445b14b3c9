#pragma once
// The yardstick of the frame figures: one 1024 x 768 x 4 frame copied between buffers that
// are not in cache, so that a figure reads as a ratio to it, whatever the machine.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace bench {

// Milliseconds of one frame copy, the best of five spells. The pool of frames is larger
// than any cache, and each copy reads a frame that 12 copies have passed since.
inline double FrameCopyMs() {
    using Clock = std::chrono::steady_clock;
    constexpr size_t kFrame = size_t(1024) * 768 * 4;
    constexpr int kFrames = 24;
    std::vector<uint8_t> pool(kFrame * kFrames, 1);
    double best = 1e9;
    int next = 0;
    for (int spell = 0; spell < 5; ++spell) {
        const auto start = Clock::now();
        for (int i = 0; i < kFrames; ++i, ++next) {
            const int from = next % kFrames, to = (next + kFrames / 2) % kFrames;
            std::memcpy(pool.data() + size_t(to) * kFrame, pool.data() + size_t(from) * kFrame, kFrame);
        }
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count() * 1e3 / kFrames);
    }
    return best;
}

// The best and the median of several spells, each an average time per call in
// milliseconds (a spell from the caller's timing), so that one busy moment of a shared
// machine neither sets nor hides a figure.
struct Spells {
    double best = 0, median = 0;
};
inline Spells TimeSpells(int count, const std::function<double()>& spell) {
    std::vector<double> ms;
    for (int i = 0; i < count; ++i) ms.push_back(spell());
    std::sort(ms.begin(), ms.end());
    return Spells{ms.front(), ms[ms.size() / 2]};
}

// The best spell and the median, each also as a ratio to the frame copy; with a target
// (a ratio) the best spell's verdict follows.
inline void ReportSpells(const char* name, const Spells& s, double copyMs, double target = 0) {
    const double best = s.best / copyMs, median = s.median / copyMs;
    std::printf("%-48s %8.4f ms %5.2fx  median %8.4f ms %5.2fx", name, s.best, best, s.median, median);
    if (target > 0) std::printf("  target %.1fx %s", target, best <= target ? "ok" : "SLOW");
    std::printf("\n");
}

}  // namespace bench
