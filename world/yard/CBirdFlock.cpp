/*
 * Runs a small pool of birds through three states: grounded, alarmed and flying. Reset rolls for a
 * flock and puts each bird down through FlyIn when its spot is in view, or through Land when it is
 * not. Update then lets grounded birds hop and peck until their rest runs out or Scare alarms
 * them, after which they take off and free their slot above the top of the world. Arrival and
 * departure share UpdateFlying, which tells them apart by the sign of TargetY.
 */
#include "world/yard/CBirdFlock.h"

#include <cmath>

#include "core/CImageTable.h"
#include "engine/qevImage.h"
#include "engine/qevUtil.h"
#include "world/CCamera.h"
#include "world/CCollisionMap.h"

CBirdFlock g_BirdFlock;

namespace {

constexpr int kFlockChance = 8;  // in 100
constexpr int kPointTries = 40;
constexpr int kFlyAwayY = -300;
// Well short of kFlyAwayY, so a leaving bird is removed before it gets to its target.
constexpr int kGoneAboveY = -20;

// Gives 0.80 to 1.19.
float RandomScale() { return float(80 + qevRandom(40)) / 100.0f; }

}  // namespace

void CBirdFlock::LoadImages() {
    CImageTable* table = CImageTable::GetInstance();
    table->GetFrames(kBirdImage);
    table->GetFrames(kShadowImage);
    Reset();
}

void CBirdFlock::AddZone(int left, int top, int right, int bottom) {
    // A zone beyond the table is dropped silently. Reset empties the table first, so repeated
    // resets do not fill it up.
    if (ZoneCount >= kMaxZones) return;
    Zones[ZoneCount++] = qevRect{left, top, right, bottom};
}

void CBirdFlock::Reset(bool forced) {
    for (CBird& b : Birds) {
        // The mark outlives the wipe because FlyIn does not write it: a bird that flies in carries
        // the mark its slot got from its last Land.
        const uint8_t member = b.FlockMember;
        b = CBird();
        b.FlockMember = member;
    }
    ZoneCount = 0;
    AddZone(93, 1150, 344, 1926);
    AddZone(1274, 1784, 1482, 1946);
    AddZone(1720, 1589, 1923, 1655);
    AddZone(1553, 311, 1946, 757);

    const int roll = qevRandom(100);
    // Rolls 0 to 7 bring a flock. Without one the system is still switched on, with no live birds
    // to move.
    if (!forced && roll >= kFlockChance) {
        Active = 1;
        return;
    }
    // Gives 5 to 8 birds, which fits the 9 slots that were just cleared.
    const int count = 5 + qevRandom(4);
    const qevRect& zone = Zones[qevRandom(ZoneCount)];
    for (int n = 0; n < count; ++n) {
        int x = 0, y = 0;
        bool open = false;
        for (int tries = 0; tries < kPointTries && !open; ++tries) {
            y = zone.top + qevRandom(zone.bottom - zone.top);
            x = zone.left + qevRandom(zone.right - zone.left);
            open = g_CollisionMap.IsOpenGround(x, y);
        }
        // No room in the patch: the birds placed so far stay.
        if (!open) return;
        if (!FlyIn(x, y)) Land(x, y, true);
    }
    Active = 1;
}

bool CBirdFlock::FlyIn(int x, int y) {
    // The view rectangle is in screen pixels; adding the scroll makes it comparable with the world
    // point.
    const qevRect view = g_Camera.GetViewRect();
    const int left = view.left + g_Camera.ScrollX, right = view.right + g_Camera.ScrollX;
    const int top = view.top + g_Camera.ScrollY, bottom = view.bottom + g_Camera.ScrollY;
    if (x < left || x > right || y < top || y > bottom) return false;
    CBird* bird = nullptr;
    for (CBird& b : Birds)
        if (!b.Live) {
            bird = &b;
            break;
        }
    if (!bird) return false;
    CBird& b = *bird;
    const int mid = left + (right - left) / 2;
    int startX = 0;
    // The bird comes in from the nearer side, 100 pixels outside the view.
    if (x < mid) {
        startX = left - 100;
        b.Facing = kFacingRight;
    } else {
        startX = right + 100;
        b.Facing = kFacingLeft;
    }
    // Starts 200, 300 or 400 pixels below the target, so the bird rises to its spot by 2, 3 or 4
    // pixels per update.
    const int startY = y + 100 * (2 + qevRandom(3));
    b.Live = 1;
    b.TargetX = x;
    b.TargetY = y;
    b.X = startX;
    b.Y = startY;
    // Dx and Dy hold the whole way in pixels and are added to hundredths once per update, so the
    // flight takes exactly 100 updates. From 400 to 700, Dx is 300 and the bird moves 3 pixels
    // each time, ending on the target without rounding error.
    b.Dx = x - startX;
    b.Dy = y - startY;
    b.X100 = 100 * startX;
    b.Y100 = 100 * startY;
    b.Scale = RandomScale();
    b.State = eBird_Flying;
    b.HopHeight = 0;
    return true;
}

bool CBirdFlock::Land(int x, int y, bool flockMember) {
    for (CBird& b : Birds) {
        if (b.Live) continue;
        b.Live = 1;
        b.X = x;
        b.Y = y;
        b.FlockMember = flockMember ? 1 : 0;
        b.TargetX = b.TargetY = 0;
        b.Dx = b.Dy = 0;
        b.Scale = RandomScale();
        b.State = eBird_Grounded;
        b.Action = eBirdAction_Standing;
        b.HopHeight = 0;
        // A rest of 30 to 119 updates.
        b.RestTimer = 30 + qevRandom(90);
        b.Facing = qevRandom(100) >= 50 ? kFacingRight : kFacingLeft;
        return true;
    }
    return false;
}

// Aims 600 to 999 pixels to one side and above the world. The hundredths are taken afresh from X
// and Y, since hopping moves the bird without touching them.
void CBirdFlock::SetFlyAwayPath(CBird& b) {
    const int d = 600 + qevRandom(400);
    const bool right = qevRandom(2) == 0;
    b.TargetX = right ? b.X + d : b.X - d;
    b.TargetY = kFlyAwayY;
    b.Dx = right ? d : -d;
    b.Dy = kFlyAwayY - b.Y;
    b.X100 = 100 * b.X;
    b.Y100 = 100 * b.Y;
}

void CBirdFlock::UpdateGrounded(CBird& b) {
    // Tested before the countdown, so a rest of 30 ends on the 31st update.
    if (b.RestTimer < 1) {
        b.State = eBird_Alarmed;
        b.Frame = 0;
    }
    --b.RestTimer;

    if (b.Action == eBirdAction_Hopping) {
        ++b.Counter;
        b.Frame = 0;
        const float t = float(b.Counter);
        // The hop is a parabola over Counter: heights 3, 4 and 1, then -4, which ends the hop on
        // the fourth update.
        b.HopHeight = int(5.0f * t - 1.5f * t * t);
        const int oldX = b.X;
        b.X += b.Facing == kFacingRight ? 1 : -1;
        // A step onto ground that is not open is taken back and the bird turns round; on open
        // ground it turns with 3 chances in 100.
        if (!g_CollisionMap.IsOpenGround(b.X, b.Y)) {
            b.X = oldX;
            b.Facing = b.Facing == kFacingRight ? kFacingLeft : kFacingRight;
        } else if (qevRandom(100) < 3) {
            b.Facing = b.Facing == kFacingRight ? kFacingLeft : kFacingRight;
        }
        if (b.HopHeight < 1) {
            b.HopHeight = 0;
            b.Counter = 0;
            b.Action = eBirdAction_Standing;
        }
    } else if (b.Action == eBirdAction_Pecking) {
        // Fires on every sixth update. A lowered head comes up again at once, and a raised one
        // goes down with 40 chances in 100.
        if (b.Counter++ > 4) {
            b.Frame = (b.Frame == 0 && qevRandom(100) < 40) ? 1 : 0;
            b.Counter = 0;
        }
    }

    // A hop is left to finish, or the bird would stay at its hop height.
    if (b.Action != eBirdAction_Hopping && qevRandom(100) < 5) {
        const int action = qevRandom(3);
        // The counter means hop time in one action and a frame delay in another, so a hop must not
        // start with a value left over from pecking.
        if (action != b.Action) b.Counter = 0;
        b.Action = action;
    }
}

void CBirdFlock::UpdateFlying(CBird& b) {
    b.X100 += b.Dx;
    b.Y100 += b.Dy;
    b.X = b.X100 / 100;
    b.Y = b.Y100 / 100;
    // A positive TargetY marks an arrival. The exact comparison works because the hundredths hit
    // the target on the 100th step.
    if (b.TargetY >= 1 && b.X == b.TargetX && b.Y == b.TargetY) {
        b.State = eBird_Grounded;
        b.Action = eBirdAction_Standing;
        b.Frame = 0;
        b.RestTimer = 30 + qevRandom(90);
        return;
    }
    if (b.Y < kGoneAboveY) {
        b.Live = 0;
        return;
    }
    // The wings change on every third update, through four frames.
    if (++b.Counter > 2) {
        b.Frame = (b.Frame + 1) % 4;
        b.Counter = 0;
    }
}

void CBirdFlock::Update() {
    if (!Active) return;
    for (CBird& b : Birds) {
        if (!b.Live) continue;
        switch (b.State) {
            case eBird_Grounded: UpdateGrounded(b); break;
            case eBird_Alarmed:
                // With 5 chances in 100 per update, alarmed birds wait about 20 updates on average
                // and leave one after another.
                if (qevRandom(100) < 5) {
                    b.State = eBird_Flying;
                    SetFlyAwayPath(b);
                    // Must follow SetFlyAwayPath, which chooses the side.
                    b.Facing = b.Dx > 0 ? kFacingRight : kFacingLeft;
                }
                break;
            case eBird_Flying: UpdateFlying(b); break;
            default: break;
        }
    }
}

int CBirdFlock::Scare(int x, int y, int radius) {
    int alarmed = 0;
    for (int i = 0; i < kBirds; ++i) {
        CBird& b = Birds[i];
        // Birds already alarmed or in the air are neither alarmed again nor counted in the result.
        if (!b.Live || b.State != eBird_Grounded) continue;
        const float dx = float(b.X - x), dy = float(b.Y - y);
        if (!(std::sqrt(dx * dx + dy * dy) < float(radius))) continue;
        // A bird without the flock mark goes alone, and the search goes on to the next slot.
        if (!b.FlockMember) {
            b.State = eBird_Alarmed;
            ++alarmed;
            continue;
        }
        // A flock goes up together.
        for (int j = i; j < kBirds; ++j) {
            CBird& m = Birds[j];
            if (!m.Live || m.State != eBird_Grounded || !m.FlockMember) continue;
            m.State = eBird_Alarmed;
            ++alarmed;
        }
        return alarmed;
    }
    return alarmed;
}

void CBirdFlock::SubmitDraw() {
    if (!Active) return;
    g_DrawList.SetOwner(eDrawList_Bird, this);
    for (int i = 0; i < kBirds; ++i) {
        const CBird& b = Birds[i];
        if (!b.Live || b.State == 0) continue;
        // The index passed on is the slot number that Draw expects. Birds on the ground sort by
        // their feet row, flying ones use a fixed 0.
        if (b.State == eBird_Flying)
            g_DrawList.Add(eDrawList_Bird, i, 8, 0);
        else
            g_DrawList.Add(eDrawList_Bird, i, 6, b.Y);
    }
}

void CBirdFlock::Draw(int slot) {
    if (slot < 0 || slot >= kBirds || !Birds[slot].Live) return;
    const CBird& b = Birds[slot];
    CImageTable* table = CImageTable::GetInstance();
    qevImageGrid* bird = table->GetFrames(kBirdImage);
    qevImageGrid* shadow = table->GetFrames(kShadowImage);
    const bool left = b.Facing == kFacingLeft;
    if (b.State == eBird_Flying) {
        g_DrawList.DrawGridFrame(shadow, b.X - 23, b.Y + 18, 0, 0, b.Scale, 1.0f);
        // Flight frames are 4 to 7 facing right and 8 to 11 facing left; on the ground they are 0
        // and 1, and 2 and 3.
        g_DrawList.DrawGridFrame(bird, b.X - 23, b.Y - 19, 0, b.Frame + (left ? 4 : 0) + 4, b.Scale, 1.0f);
        return;
    }
    const int drawnY = b.Y - 19 - b.HopHeight;
    g_DrawList.DrawGridFrame(shadow, b.X - 23, drawnY + 3, 0, 0, b.Scale, 1.0f);
    g_DrawList.DrawGridFrame(bird, b.X - 23, drawnY, 0, b.Frame + (left ? 2 : 0), b.Scale, 1.0f);
}
