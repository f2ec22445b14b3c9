/*
 * Keeps a scroll position over the square world and moves it once per frame. Other calls only set
 * up motion: a smooth target, a free-scroll velocity or a fling; Update then applies it and clamps
 * the result. TargetX and TargetY serve both as target and as velocity, and Moving decides which,
 * so the two modes exclude each other. The view rectangle is a global shared with the rest of the
 * program, and the size and margin fields must be recomputed when it changes.
 */
#include "world/CCamera.h"

#include <algorithm>

#include "engine/qevGameState.h"
#include "engine/qevUtil.h"

qevRect g_ViewRect{64, 0, 800, 562};
// Must stay below g_ViewRect: the constructor reads that rectangle to fill the size and margin
// fields.
CCamera g_Camera;

namespace {

// The fling's decay: the single-precision factor widened to double before the
// multiplication, so that 120 decays to 113 and not 114.
constexpr float kFlingDecay = 0.95f;

// The cast truncates toward zero, so each step loses at least one unit and a fling is sure to end:
// 10 becomes 9, and 1 becomes 0.
int Decay(int v) { return int(double(v) * double(kFlingDecay)); }

}  // namespace

CCamera::CCamera() { RecomputeView(false); }

void CCamera::ComputeViewFields() {
    ViewWidth = g_ViewRect.right - g_ViewRect.left;
    ViewHeight = g_ViewRect.bottom - g_ViewRect.top;
    // With the starting rectangle the margins are 104 and 740 across, 40 and 462 down.
    MarginLeft = g_ViewRect.left + 40;
    MarginRight = g_ViewRect.right - 60;
    MarginTop = g_ViewRect.top + 40;
    MarginBottom = g_ViewRect.bottom - 100;
}

void CCamera::RecomputeView(bool fromScreen) {
    ScrollX = ScrollY = 0;
    TargetX = TargetY = 0;
    Moving = 0;
    FlingVX = FlingVY = 0;
    if (fromScreen) {
        // Set only on this path. The constructor passes false, so the first GetViewRect still
        // picks up the real screen size.
        ViewComputed = 1;
        qevGameState* state = qevGameState::Get();
        g_ViewRect.right = state ? state->GetScreenWidth() : 1024;
        g_ViewRect.bottom = (state ? state->GetScreenHeight() : 768) - kBottomBand;
    }
    ComputeViewFields();
}

qevRect CCamera::GetViewRect() {
    // The first call has a side effect: it also zeroes the scroll and stops all motion.
    if (!ViewComputed) RecomputeView(true);
    return g_ViewRect;
}

bool CCamera::IsPointInView(int x, int y) const {
    return ScrollX + g_ViewRect.left <= x && x <= ScrollX + g_ViewRect.right && ScrollY + g_ViewRect.top <= y &&
           y <= ScrollY + g_ViewRect.bottom;
}

qevPoint CCamera::GetViewCentre() const {
    return qevPoint{ViewWidth / 2 + ScrollX + g_ViewRect.left, ViewHeight / 2 + ScrollY + g_ViewRect.top};
}

qevPoint CCamera::RandomPointInView() const {
    const int x = g_ViewRect.left + qevRandom(ViewWidth);
    const int y = g_ViewRect.top + qevRandom(ViewHeight);
    return qevPoint{x, y};
}

void CCamera::SetScrollVelocity(int vx, int vy) {
    TargetX = vx;
    TargetY = vy;
    Moving = 0;
}

void CCamera::GoTo(int x, int y) {
    TargetX = x;
    TargetY = y;
    Moving = 1;
}

void CCamera::Stop() {
    TargetX = TargetY = 0;
    Moving = 0;
    FlingVX = FlingVY = 0;
}

void CCamera::EdgeScroll(int x, int y) {
    // During a smooth move TargetX and TargetY hold a position, which the nudges below would
    // corrupt.
    if (Moving) return;
    const int sx = x - ScrollX, sy = y - ScrollY;
    // The velocity changes by one per call while the point stays outside the margin, so scrolling
    // speeds up, and it drops to 0 once the point is back inside.
    if (sx < MarginLeft)
        --TargetX;
    else if (sx > MarginRight)
        ++TargetX;
    else
        TargetX = 0;
    if (sy < MarginTop)
        --TargetY;
    else if (sy > MarginBottom)
        ++TargetY;
    else
        TargetY = 0;
}

void CCamera::Fling(int vx, int vy) {
    Stop();
    auto limit = [](int v) {
        // Tiny flings are dropped and large ones capped: 2 becomes 0, and 300 becomes 120.
        if (v >= -2 && v <= 2) return 0;
        return std::min(std::max(v, -kMaxFling), kMaxFling);
    };
    FlingVX = limit(vx);
    FlingVY = limit(vy);
    // Update overwrites the scroll from this pair, so it has to start at the current position or
    // the view would jump.
    FlingX = ScrollX;
    FlingY = ScrollY;
}

void CCamera::ClampToWorld() {
    // With the starting rectangle X runs from -64 to 2048 - 736 - 64 = 1248. At those ends the
    // world's edges meet the view's left and right edges.
    const int minX = -g_ViewRect.left, maxX = kWorldSize - ViewWidth - g_ViewRect.left;
    const int minY = -g_ViewRect.top, maxY = kWorldSize - ViewHeight;
    if (ScrollX < minX) {
        ScrollX = minX;
        // Zero works in both modes: it ends a free scroll and makes Update leave this axis still
        // during a smooth move.
        TargetX = 0;
    } else if (ScrollX > maxX) {
        ScrollX = maxX;
        TargetX = 0;
    }
    if (ScrollY < minY) {
        ScrollY = minY;
        TargetY = 0;
    } else if (ScrollY > maxY) {
        ScrollY = maxY;
        TargetY = 0;
    }
}

void CCamera::CentreOn(int x, int y, bool smooth) {
    // For the point (1024, 1024) and the starting rectangle this gives 1024 - 368 - 64 = 592
    // across and 1024 - 281 - 0 = 743 down.
    const int sx = x - ViewWidth / 2 - g_ViewRect.left;
    const int sy = y - ViewHeight / 2 - g_ViewRect.top;
    if (smooth) {
        GoTo(sx, sy);
        return;
    }
    SetPosition(sx, sy);
}

void CCamera::SetPosition(int x, int y) {
    ScrollX = x;
    ScrollY = y;
    ClampToWorld();
    Stop();
}

void CCamera::Update() {
    if (Moving) {
        // A target coordinate of 0 leaves its axis still.
        if (TargetX != 0) ScrollX += (TargetX - ScrollX) / 10;
        // A tenth of the remaining distance gives an ease-out: 100 away moves 10, then 90 away
        // moves 9. Below 10 the division yields 0, which the last line of Update takes as arrival.
        if (TargetY != 0) ScrollY += (TargetY - ScrollY) / 10;
    } else {
        ScrollX += TargetX;
        ScrollY += TargetY;
    }
    if (FlingVX != 0 || FlingVY != 0) {
        FlingX += FlingVX;
        FlingY += FlingVY;
        // A fling on either axis replaces both scroll coordinates, overriding what the target step
        // above did.
        ScrollX = FlingX;
        ScrollY = FlingY;
        FlingVX = Decay(FlingVX);
        FlingVY = Decay(FlingVY);
        ScrollX = std::min(std::max(ScrollX, -g_ViewRect.left), kWorldSize - ViewWidth - g_ViewRect.left);
        ScrollY = std::min(std::max(ScrollY, -g_ViewRect.top), kWorldSize - ViewHeight);
    }
    ClampToWorld();
    if (Moving && (TargetX - ScrollX) / 10 == 0 && (TargetY - ScrollY) / 10 == 0) Stop();
}

bool IsInsideWorld(int x, int y) { return x >= 0 && x < CCamera::kWorldSize && y >= 0 && y < CCamera::kWorldSize; }

qevPoint RandomWorldPoint() {
    const int x = qevRandom(CCamera::kWorldSize);
    const int y = qevRandom(CCamera::kWorldSize);
    const int last = CCamera::kWorldSize - 1;
    return qevPoint{std::min(std::max(x, 0), last), std::min(std::max(y, 0), last)};
}
