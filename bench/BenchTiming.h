#pragma once
// Timing and the report line the benchmarks share: a step timed over about 0.3 s, frames
// timed one by one, and the time printed beside its target ("ok" or "SLOW"; no verdict where the target is 0).
#include <chrono>
#include <cstdio>
#include <functional>

namespace bench {

// Seconds per call of a step, timed over about 0.3 s after one untimed call.
inline double PerCall(const std::function<void()>& step) {
    using Clock = std::chrono::steady_clock;
    step();
    long runs = 0;
    auto start = Clock::now();
    double seconds = 0;
    do {
        step();
        ++runs;
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
    } while (seconds < 0.3);
    return seconds / double(runs);
}

// Average milliseconds of a frame after the warm-up frames, over at least the seconds and
// the frames; the setup before each frame (refilling what the frame used up) is not timed.
inline double MsPerFrame(const std::function<void()>& setup, const std::function<void()>& frame, int warmUps,
                         double seconds, int minFrames) {
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < warmUps; ++i) {
        setup();
        frame();
    }
    double total = 0;
    int frames = 0;
    while (total < seconds || frames < minFrames) {
        setup();
        const auto start = Clock::now();
        frame();
        total += std::chrono::duration<double>(Clock::now() - start).count();
        ++frames;
    }
    return total / frames * 1e3;
}

// A time in seconds, printed in microseconds with the decimals.
inline void Report(const char* name, double seconds, const char* target, double targetSeconds, int decimals = 2) {
    if (targetSeconds > 0)
        std::printf("%-48s %10.*f us   target %-10s %s\n", name, decimals, seconds * 1e6, target,
                    seconds <= targetSeconds ? "ok" : "SLOW");
    else
        std::printf("%-48s %10.*f us   target %-10s\n", name, decimals, seconds * 1e6, target);
}

// A frame time in milliseconds.
inline void ReportMs(const char* name, double ms, const char* target, double targetMs) {
    if (targetMs > 0)
        std::printf("%-48s %10.3f ms   target %-8s %s\n", name, ms, target, ms <= targetMs ? "ok" : "SLOW");
    else
        std::printf("%-48s %10.3f ms   target %-8s\n", name, ms, target);
}

}  // namespace bench
