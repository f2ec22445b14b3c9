#pragma once
// The yardstick of the frame benchmarks: the time of one 1024 x 768 x 4 frame copied from
// memory that is not in cache (a pool of source frames well past the last-level cache,
// copied round in turn into one destination), measured in the benchmark's own run. Each
// frame figure is printed beside it as a ratio.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace bench {

constexpr size_t kFrameBytes = size_t(1024) * 768 * 4;

// Milliseconds of one frame copy: the median of 3 x 32 timed copies, each from a frame
// last touched 31 copies (96 MB) before. Measured once per process.
inline double FrameCopyMs() {
    static const double ms = [] {
        using Clock = std::chrono::steady_clock;
        constexpr int kPool = 32;
        std::vector<std::vector<uint8_t>> pool(kPool);
        for (int i = 0; i < kPool; ++i) pool[i].assign(kFrameBytes, static_cast<uint8_t>(i * 37 + 1));
        std::vector<uint8_t> frame(kFrameBytes, 0);
        std::vector<double> times;
        for (int round = 0; round < 4; ++round) {
            for (int i = 0; i < kPool; ++i) {
                const auto start = Clock::now();
                std::memcpy(frame.data(), pool[i].data(), kFrameBytes);
                const double t = std::chrono::duration<double>(Clock::now() - start).count() * 1e3;
                if (round > 0) times.push_back(t);  // the first round warms the destination and the pages
            }
        }
        std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
        volatile uint8_t keep = frame[kFrameBytes / 2];
        (void)keep;
        return times[times.size() / 2];
    }();
    return ms;
}

// The frame copy's own line.
inline void ReportFrameCopy() {
    std::printf("%-48s %10.3f ms   (the yardstick of the frame figures)\n",
                "frame copy, 1024 x 768 x 4 from memory not in cache", FrameCopyMs());
}

// A frame time beside the frame copy: its milliseconds and its ratio to the copy, with the
// ratio's target and verdict.
inline void ReportFrameRatio(const char* name, double ms, double targetRatio) {
    const double ratio = ms / FrameCopyMs();
    std::printf("%-48s %10.3f ms %6.2fx copy   target %.1fx  %s\n", name, ms, ratio, targetRatio,
                ratio <= targetRatio ? "ok" : "SLOW");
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
