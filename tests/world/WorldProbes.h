#pragma once
// Looks into the yard-and-sky objects from tests: live floating animations by their
// fields, and a clean start for the global pools.
#include "world/effects/CEnvironmentalSound.h"
#include "world/effects/CFloatingAnim.h"
#include "world/yard/CBubbleEmitter.h"
#include "world/yard/CHouseOverlay.h"

namespace worldprobe {

// Live floating animations started with exactly these arguments.
inline int CountAnims(int kind, int x, int y, int frameDelay, bool loop, int motion, int layer, bool centred) {
    int n = 0;
    for (int i = 0; i < CFloatingAnim::kEntries; ++i) {
        const CFloatingAnimEntry& e = g_FloatingAnim.Entry(i);
        if (e.Kind == kind && e.X == x && e.Y == y && e.FrameDelay == frameDelay && (e.Loop != 0) == loop &&
            (e.FixedFrame >= 0 ? e.FixedFrame : e.Motion) == motion && e.Layer == layer && (e.Centred != 0) == centred)
            ++n;
    }
    return n;
}

inline int CountAllAnims() {
    int n = 0;
    for (int i = 0; i < CFloatingAnim::kEntries; ++i) n += g_FloatingAnim.Entry(i).IsLive() ? 1 : 0;
    return n;
}

// The global pools as at program start, but with random sounds allowed.
inline void ResetWorldPools() {
    g_FloatingAnim.Reset();
    g_EnvironmentalSound.Reset();
    g_BubbleEmitter.Reset();
    g_BubbleEmitter.Stop();
    g_HouseOverlay.Clear();
    g_HouseOverlay.ClearTutorialArrow();
}

}  // namespace worldprobe
