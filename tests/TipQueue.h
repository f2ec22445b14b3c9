#pragma once
// What the tip manager holds for the tests of the parts that ask for tips.
#include "ui/CTipManager.h"

// Queued requests of the tip for the scene.
inline int QueuedTip(int tip, int scene) {
    int n = 0;
    for (int i = 0; i < CTipManager::kQueueSize; ++i) {
        const CTipManager::Request& r = g_TipManager.GetRequest(i);
        n += r.Scene == scene && r.Tip == tip;
    }
    return n;
}

// Queued requests of any tip.
inline int QueuedTips() {
    int n = 0;
    for (int i = 0; i < CTipManager::kQueueSize; ++i) n += g_TipManager.GetRequest(i).Scene != -1;
    return n;
}
