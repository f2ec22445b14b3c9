#pragma once
// What the plan and movement tests look at in the yard and sky: the floating animations
// and positional sounds the steps start, the mess they clear, the weather they set.
#include "world/effects/CEnvironmentalSound.h"
#include "world/effects/CFloatingAnim.h"
#include "world/sky/CDaylight.h"
#include "world/sky/CWeather.h"
#include "world/yard/CCollectableItem.h"

namespace plantest {

inline void ResetYardAndSky() {
    g_FloatingAnim.Reset();
    g_EnvironmentalSound.Reset();
    for (CCollectableSlot& s : g_CollectableItem.Slots) s = CCollectableSlot();
    g_Weather.Kind = eWeather_Clear;
    g_Weather.Queued = -1;
    g_Daylight.ForcedUntil = 0;
}

inline int LiveEffects() {
    int n = 0;
    for (int i = 0; i < CFloatingAnim::kEntries; ++i) n += g_FloatingAnim.Entry(i).IsLive() ? 1 : 0;
    return n;
}

// How many live floating animations were started with exactly these values.
inline int CountEffects(int kind, int x, int y, int frameDelay, int motion, int layer, bool centred) {
    int n = 0;
    for (int i = 0; i < CFloatingAnim::kEntries; ++i) {
        const CFloatingAnimEntry& e = g_FloatingAnim.Entry(i);
        if (e.Kind == kind && e.X == x && e.Y == y && e.FrameDelay == frameDelay && e.Loop == 0 && e.Motion == motion &&
            e.Layer == layer && e.Centred == (centred ? 1 : 0))
            ++n;
    }
    return n;
}

inline int CountSounds(int sound, int owner, int mode) {
    int n = 0;
    for (int i = 0; i < CEnvironmentalSound::kSlots; ++i) {
        const CEnvironmentalSoundSlot& s = g_EnvironmentalSound.Slot(i);
        if (s.Used && s.Sound == sound && s.Owner == owner && s.Mode == mode) ++n;
    }
    return n;
}

// Puts a mess item of the type on the ground at a point.
inline void PutMess(int type, int x, int y) {
    for (int i = CCollectableItem::kCollectibleSlots; i < CCollectableItem::kSlots; ++i) {
        CCollectableSlot& s = g_CollectableItem.Slots[i];
        if (s.Used) continue;
        s = CCollectableSlot();
        s.Used = 1;
        s.Type = type;
        s.X = x;
        s.Y = y;
        return;
    }
}

inline int CountMess(int firstType, int lastType) {
    int n = 0;
    for (const CCollectableSlot& s : g_CollectableItem.Slots)
        n += s.Used && s.Type >= firstType && s.Type <= lastType ? 1 : 0;
    return n;
}

}  // namespace plantest
