#pragma once
// The house view's camera: the scroll position (the world point shown at the screen's
// top-left corner), the view rectangle on the screen, smooth moves, free scrolling,
// following a point at the view's edges, flings and clamping to the world.
#include <cstdint>

#include "engine/qevTypes.h"

// The house view's rectangle on the screen. It starts as (64, 0)-(800, 562); computed
// from the screen it becomes (64, 0)-(screen width, screen height - 38). The bands left
// and below belong to the heads-up display.
extern qevRect g_ViewRect;

class CCamera {
public:
    static constexpr int kWorldSize = 2048;
    static constexpr int kBottomBand = 38;
    static constexpr int kMaxFling = 120;

    CCamera();

    // Stops all motion, zeroes the scroll and recomputes the view fields; fromScreen
    // first takes the view's right and bottom from the screen size.
    void RecomputeView(bool fromScreen);
    // The view rectangle, computed from the screen first when it was not yet.
    qevRect GetViewRect();
    void GetViewRect(qevRect& out) { out = GetViewRect(); }
    bool IsPointInView(int x, int y) const;
    qevPoint GetViewCentre() const;
    // A random screen point inside the view (the scroll is not added).
    qevPoint RandomPointInView() const;

    void SetScrollVelocity(int vx, int vy);
    void GoTo(int x, int y);
    void Stop();
    // Nudges the free-scroll velocity so that the world point stays inside the margins.
    void EdgeScroll(int x, int y);
    void Fling(int vx, int vy);
    void ClampToWorld();
    void CentreOn(int x, int y, bool smooth);
    // Scroll to (x, y) at once, kept inside the world, motion stopped.
    void SetPosition(int x, int y);
    // One frame of motion.
    void Update();

    int32_t ScrollX = 0;
    int32_t ScrollY = 0;
    uint8_t Moving = 0;  // a smooth move toward the target runs
    // The smooth-move target while moving; the free-scroll velocity otherwise.
    int32_t TargetX = 0;
    int32_t TargetY = 0;
    uint8_t ViewComputed = 0;
    int32_t ViewWidth = 0;
    int32_t ViewHeight = 0;
    int32_t MarginLeft = 0;
    int32_t MarginRight = 0;
    int32_t MarginTop = 0;
    int32_t MarginBottom = 0;
    int32_t FlingVX = 0;
    int32_t FlingVY = 0;
    int32_t FlingX = 0;
    int32_t FlingY = 0;

private:
    void ComputeViewFields();
};

extern CCamera g_Camera;

// World points: pixels 0..2047 on both axes.
bool IsInsideWorld(int x, int y);
qevPoint RandomWorldPoint();
