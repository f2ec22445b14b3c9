/*
 * Simulates a thrown ball as a ground point X, Y with a separate Height above it, and draws its
 * shadow and picture from the two. Update samples the cursor into Trail even while the ball is
 * away, because Throw takes its speed from that trail. For a ball that is out, Update then moves
 * height and ground point, lets MoveAlongGrid settle hits on blocked cells, and writes the rounded
 * ground point to the flag record and to Box, which HitTest reads.
 */
#include "world/yard/CBallToy.h"

#include <cmath>
#include <cstdlib>

#include "core/CImageTable.h"
#include "core/CInventory.h"
#include "core/theGameState.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "world/CCamera.h"
#include "world/CCollisionMap.h"

CBallToy g_BallToy;

namespace {

// Needs a game state; IsOut and PutAway test HasInstance before they come here.
CGameFlagRecord& BallRecord() { return theGameState::GetInstance()->GameFlags[CBallToy::kFlagRecord]; }

bool Small(float v) { return v >= -0.1f && v <= 0.1f; }

// Below this, the move along an axis is too small to scale the way back by.
constexpr float kLeastMove = 1.0e-3f;

// The push-out direction that keeps the ball going the way it moved.
int PushDirection(float vx, float vy) {
    // Codes 0 to 3 are the diagonal moves and 4 to 7 the straight ones. A ball without ground
    // speed gets 4, like one moving straight towards smaller y.
    if (vy > 0.0f) return vx < 0.0f ? 2 : vx > 0.0f ? 1 : 6;
    if (vy == 0.0f) return vx < 0.0f ? 7 : vx > 0.0f ? 5 : 4;
    return vx < 0.0f ? 3 : vx > 0.0f ? 0 : 4;
}

}  // namespace

bool CBallToy::IsOut() const { return theGameState::HasInstance() && BallRecord().Flag != 0; }

qevPoint CBallToy::GetTrailDelta() const {
    qevPoint cursor;
    qevScreen::GetMousePosition(cursor);
    // TrailIndex is the entry written next, so five back is the fifth newest point. Adding
    // kTrailLength keeps the index from going negative: with TrailIndex 2 it is (2 + 10 - 5) % 10
    // = 7.
    const qevPoint& back = Trail[(TrailIndex + kTrailLength - 5) % kTrailLength];
    return qevPoint{cursor.x - back.x, cursor.y - back.y};
}

void CBallToy::Throw(int screenX, int screenY) {
    CGameFlagRecord& r = BallRecord();
    r.Flag = 1;
    r.A = screenX + g_Camera.ScrollX;
    r.B = screenY + g_Camera.ScrollY;
    X = float(r.A);
    Y = float(r.B + 60);  // the ground under the cursor
    PreviousX = X;
    PreviousY = Y;
    // Read before TrailIndex is set to 0 below, which would pick another point. A cursor move of
    // 40 pixels gives a speed of 5 pixels per update.
    const qevPoint d = GetTrailDelta();
    Vx = float(d.x) * 0.125f;
    Vy = float(d.y) * 0.125f;
    // Not zero even for a ball dropped from a still cursor, or Update would take it for a resting
    // one and leave it in the air.
    Vz = 1.0f;
    // Equals the 60 added to Y, so the ball is first drawn at the cursor.
    Height = 60.0f;
    BounceTop = 60.0f;
    G = 1.0f;
    TrailIndex = 0;
}

void CBallToy::PutAway() {
    if (theGameState::HasInstance()) BallRecord().Flag = 0;
}

void CBallToy::Reset() {
    PreviousX = X;
    PreviousY = Y;
    Vx = Vy = Vz = 0.0f;
    Height = 0.0f;
    G = 0.0f;
    BounceTop = 0.0f;
}

// The position is set before Reset, which copies it into the previous point. Box is built here
// because Update returns early for a ball at rest. A ball saved in flight comes back lying on the
// ground.
void CBallToy::LoadState() {
    const CGameFlagRecord& r = BallRecord();
    X = float(r.A);
    Y = float(r.B);
    Reset();
    Box = qevRect{r.A - 15, r.B - 15, r.A + 15, r.B + 15};
}

int CBallToy::HitTest(int screenX, int screenY) const {
    // An away ball is not there to be picked up.
    if (!IsOut()) return 0;
    const int x = screenX + g_Camera.ScrollX, y = screenY + g_Camera.ScrollY;
    const bool inside = x >= Box.left - 5 && x <= Box.right + 5 && y >= Box.top - 5 && y <= Box.bottom + 5;
    return inside ? kBallItem : 0;
}

bool CBallToy::MoveAlongGrid() {
    const int px = Round(PreviousX), py = Round(PreviousY);
    // With the starting cell itself blocked there is no free path to trace, so the current point
    // is pushed out along the motion and the speed is kept.
    if (g_CollisionMap.IsBlocked(px, py)) {
        const qevPoint p = g_CollisionMap.PushOutOfBlocked(Round(X), Round(Y), PushDirection(Vx, Vy), false);
        X = float(p.x);
        Y = float(p.y);
        return false;
    }
    const int cx = Round(X), cy = Round(Y);
    // Bresenham from the previous point to the current one.
    int x = px, y = py;
    const int dx = std::abs(cx - px), dy = -std::abs(cy - py);
    const int sx = px < cx ? 1 : -1, sy = py < cy ? 1 : -1;
    int err = dx + dy;
    int fx = px, fy = py;
    for (;;) {
        if (g_CollisionMap.IsBlocked(x, y)) break;
        fx = x;
        fy = y;
        if (x == cx && y == cy) return false;
        const int e2 = 2 * err;
        // Both tests can pass in one turn, which makes a diagonal step; just the cell it lands on
        // is tested.
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    // Both axes turn round whichever side was hit, so the ball goes back the way it came with 0.7
    // of its speed.
    Vx = -Vx * 0.7f;
    Vy = -Vy * 0.7f;
    if (Small(Vx) && Small(Vy)) {
        Vx = Vy = 0.0f;
        X = float(fx);
        Y = float(fy);
        return false;
    }
    // Sent back from the last free cell; along an axis it hardly moved on, it stays there.
    X = std::fabs(PreviousX - X) >= kLeastMove ? float(fx) + Vx * (float(fx) - X) / (PreviousX - X) : float(fx);
    // The share of the move left after the last free cell is spent going back. From 100 towards
    // 110 with the last free cell at 106 and Vy now -7, that share is 0.4 and Y becomes 106 - 2.8
    // = 103.2.
    Y = std::fabs(PreviousY - Y) >= kLeastMove ? float(fy) + Vy * (float(fy) - Y) / (PreviousY - Y) : float(fy);
    return true;
}

void CBallToy::Update() {
    if (FrameCounter++ % 2 == 0) {
        qevScreen::GetMousePosition(Trail[TrailIndex]);
        TrailIndex = (TrailIndex + 1) % kTrailLength;
    }
    if (!IsOut()) return;
    if (Vx == 0.0f && Vy == 0.0f && Vz == 0.0f) return;
    PreviousX = X;
    PreviousY = Y;

    if (Vz != 0.0f) {
        Height -= Vz;
        if (Height <= 0.0f) {
            Vz = -0.7f * Vz;
            BounceTop *= 0.7f;
            Vx *= 0.7f;
            Vy *= 0.7f;
            G -= 1.0f;
            Height = -Height;
        } else {
            const float s = Vz > 0.0f ? 1.0f : -1.0f;
            // Vz takes the old G before G changes, and G grows while falling and shrinks while
            // rising. After a throw the height goes 59, 57, 53, 46, 35, 19 and then -3, which is
            // mirrored to 3 as the bounce.
            Vz += G;
            G += s;
        }
        if (G < 0.0f) G = 0.0f;
        if (Height > BounceTop) {
            Height = BounceTop;
            Vz = 1.0f;
            G = 1.0f;
        }
        if (Height < 0.5f && Vz < 0.5f) {
            Height = 0.0f;
            Vz = 0.0f;
        }
    }

    if (Vx != 0.0f) {
        X += Vx;
        // Friction needs Height to be exactly 0, so a flying ball keeps its ground speed. A roll
        // at 1 pixel per update stops after 22 updates.
        if (Height == 0.0f) Vx *= 0.9f;
        if (Small(Vx)) Vx = 0.0f;
    }
    if (Vy != 0.0f) {
        Y += Vy;
        if (Height == 0.0f) Vy *= 0.9f;
        if (Small(Vy)) Vy = 0.0f;
    }

    // Bounded: a ball boxed in by blocked cells stops at the last free cell.
    int bounces = 0;
    while (MoveAlongGrid()) {
        if (++bounces < kMaxBouncesPerFrame) continue;
        Vx = Vy = 0.0f;
        const int px = Round(PreviousX), py = Round(PreviousY);
        if (!g_CollisionMap.IsBlocked(px, py)) {
            // The previous point does not change inside the loop, so this undoes the whole move of
            // the frame.
            X = PreviousX;
            Y = PreviousY;
        }
        break;
    }

    CGameFlagRecord& r = BallRecord();
    r.A = Round(X);
    r.B = Round(Y);
    Box = qevRect{r.A - 15, r.B - 15, r.A + 15, r.B + 15};
}

void CBallToy::SubmitDraw() {
    if (!IsOut()) return;
    g_DrawList.SetOwner(eDrawList_Ball, this);
    // Sorted by the ground row and not by the height, so a high bounce does not change what the
    // ball stands behind.
    g_DrawList.Add(eDrawList_Ball, 0, 4, Round(Y) - 8);
}

void CBallToy::Draw() {
    if (!IsOut()) return;
    CImageTable* table = CImageTable::GetInstance();
    g_DrawList.DrawImage(table->GetImage(kShadowImage), Round(X) - 15, Round(Y) - 8, 1.0f);
    g_DrawList.DrawFrame(table->GetFrames(kItemsImage), Round(X) - 35, Round(Y - Height) - 35,
                         ItemIconFrame(kBallItem, 0), 1.0f);
}

void DrawBallShadowAt(int x, int y) {
    qevScreen* screen = qevScreen::Get();
    qevImage* shadow = CImageTable::GetInstance()->GetImage(CBallToy::kShadowImage);
    // The 52 is the 60 that Throw adds less the 8 that Draw takes off, so the shadow stays put
    // when the ball is released.
    if (screen && shadow) screen->DrawImageAlphaScaled(shadow, x - 15, y + 52, 1.0f, 100, false);
}
