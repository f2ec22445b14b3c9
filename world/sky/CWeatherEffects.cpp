/*
 * Moves and draws the particles of rain, lightning, fog, sunbeams and snow. CWeather calls Start
 * when a kind begins, then Update and Draw of the running kind. Intensity thins rain and snow by
 * count but fog and sunbeams by opacity. Draw changes state too: in rain, fog and snow it shifts
 * particles by the scroll since PreviousScroll, so a second call in a frame is not free of effect.
 * Landed snow takes its own way, from CSnowEffect::Update into a table, through SubmitDraw into
 * the draw list and back to DrawFlake.
 */
#include "world/sky/CWeatherEffects.h"

#include <cmath>

#include "core/CGameClock.h"
#include "core/CImageTable.h"
#include "core/CSoundManager.h"
#include "core/eSound.h"
#include "engine/qevGameState.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "engine/qevUtil.h"
#include "world/CCamera.h"
#include "world/CCollisionMap.h"
#include "world/effects/CEnvironmentalSound.h"
#include "world/effects/CFloatingAnim.h"
#include "world/sky/CDaylight.h"
#include "world/sky/CWeather.h"

CRainEffect g_RainEffect;
CLightningEffect g_LightningEffect;
CFogEffect g_FogEffect;
CSunbeamEffect g_SunbeamEffect;
CSnowEffect g_SnowEffect;

namespace {

// Without a game state the width is taken as 1024, and the height below as 768, so Start still has
// a range to spread particles over.
int ScreenWidth() {
    qevGameState* s = qevGameState::Get();
    return s ? s->GetScreenWidth() : 1024;
}
int ScreenHeight() {
    qevGameState* s = qevGameState::Get();
    return s ? s->GetScreenHeight() : 768;
}

qevPoint Scroll() { return qevPoint{g_Camera.ScrollX, g_Camera.ScrollY}; }

// The extra 20 pixels are only at the left and top, the sides from which falling particles drift
// into view.
bool InsideDrawnArea(const qevRect& view, int x, int y) {
    return x >= view.left - 20 && x <= view.right && y >= view.top - 20 && y <= view.bottom;
}

// Lifted by 300 pixels, so a patch can begin above the point drawn, even above the world's top.
// Sunbeams depend on this kind of height, as they show only when they start at or above the view's
// top edge.
qevPoint PatchPoint() {
    const qevPoint p = RandomWorldPoint();
    return qevPoint{p.x, p.y - 300};
}

// The fade of a fog patch or a sunbeam: up to full strength, a hold of a few seconds,
// down to nothing, and a new place.
void FadePatch(CFadingPatch& p, uint32_t now) {
    if (p.Rising) {
        p.Alpha += 0.005f;
        // The threshold runs from about 1.0025 to 1.5, while Alpha reaches at most about 1.005
        // before it is cut to 1 below. At full strength only a draw of 99 therefore passes,
        // roughly one call in a hundred: the first such draw sets HoldUntil, and a later one,
        // after that time, starts the fall.
        const float t = 0.5f + 100.0f / float(100 + qevRandom(100));
        if (p.Alpha >= t) {
            if (p.HoldUntil == 0) {
                const int hold = qevRandom(4);
                p.HoldUntil = now + 1 + uint32_t(hold);
            } else if (now >= p.HoldUntil) {
                p.Rising = 0;
            }
        }
    } else {
        p.Alpha -= 0.005f;
        // The mirror case: the threshold runs from -0.5 to about -0.0025, so at zero again only a
        // draw of 99 turns the patch to rising.
        const float t = 0.5f - 100.0f / float(100 + qevRandom(100));
        if (p.Alpha <= t) {
            p.Rising = 1;
            p.HoldUntil = 0;
        }
    }
    if (p.Alpha >= 1.0f) {
        p.Alpha = 1.0f;
    } else if (p.Alpha <= 0.0f) {
        // Moved only while invisible, so the jump is not seen. Until the patch rises again it gets
        // a new place on each call.
        p.Alpha = 0.0f;
        const qevPoint q = PatchPoint();
        p.X = float(q.x);
        p.Y = float(q.y);
    }
}

// The record is reset first, which would otherwise wipe the new place. It leaves the patch rising
// from zero strength, so nothing pops into view at the start.
void PlacePatch(CFadingPatch& p) {
    const qevPoint q = PatchPoint();
    p = CFadingPatch();
    p.X = float(q.x);
    p.Y = float(q.y);
}

}  // namespace

// The negated test also turns a NaN into 0. Rounding up keeps at least one particle at the
// faintest intensity: 0.1 of 32 is 3.2 and shows 4.
int VisibleParticles(float intensity, int n) {
    if (!(intensity > 0.0f)) return 0;
    const float wanted = std::ceil(intensity * float(n));
    return wanted >= float(n) ? n : int(wanted);
}

// ---- Rain ---------------------------------------------------------------------

void CRainEffect::Start(bool withSound) {
    // All drops are placed at once, whatever the intensity, as it only decides how many are drawn.
    // Head and tail start equal, so a drop has no length before its first Update.
    const int w = ScreenWidth(), h = ScreenHeight();
    for (Drop& d : Drops) {
        d.X = qevRandom(w);
        d.Y = qevRandom(h);
        d.Dx = 10 + qevRandom(2);
        d.Dy = 20 + qevRandom(40);
        d.TailX = d.X;
        d.TailY = d.Y;
    }
    // Taken afresh, or the first Draw would shift the drops by all the scrolling done since the
    // rain last ran.
    PreviousScroll = Scroll();
    if (withSound) g_SoundManager.Play(eSound_Rain, true, 1.0f);
}

void CRainEffect::StopSound() { g_SoundManager.Stop(eSound_Rain); }

void CRainEffect::Update() {
    const qevRect view = g_Camera.GetViewRect();
    const int viewHeight = view.bottom - view.top;
    for (Drop& d : Drops) {
        // The wrap comes before the tail is copied, so the streak is not stretched over the whole
        // view. With a view from 0 to 768, a drop at 800 goes to -28 and falls in from above.
        if (d.Y > view.bottom) d.Y -= viewHeight + 60;
        d.TailX = d.X;
        d.TailY = d.Y;
        d.X += d.Dx;
        d.Y += d.Dy;
    }
    const float intensity = g_Weather.Intensity;
    const int splashing =
        g_FloatingAnim.CountKind(eFloatingAnim_RainDrops) + g_FloatingAnim.CountKind(eFloatingAnim_Waves);
    // At most one splash is added per update, and none once the two kinds together reach 128 times
    // the intensity, 64 at half strength. A point on other terrain adds nothing this time.
    if (intensity * 128.0f > float(splashing)) {
        const qevPoint s = g_Camera.RandomPointInView();
        // The random point is in screen pixels, while the collision map and the animations take
        // world pixels.
        const int x = s.x + g_Camera.ScrollX, y = s.y + g_Camera.ScrollY;
        const int terrain = g_CollisionMap.GetTerrain(x, y);
        if (terrain == eTerrain_OpenGround)
            g_FloatingAnim.Spawn(eFloatingAnim_RainDrops, x, y, 1, false, eFloatMotion_None, 3, true);
        else if (terrain == eTerrain_Splash || terrain == eTerrain_Water)
            g_FloatingAnim.Spawn(eFloatingAnim_Waves, x, y, 1, false, eFloatMotion_None, 1, true);
    }
    g_SoundManager.SetVolume(eSound_Rain, intensity);
}

void CRainEffect::Draw() {
    qevScreen* screen = qevScreen::Get();
    const qevRect view = g_Camera.GetViewRect();
    const int viewHeight = view.bottom - view.top;
    const qevPoint scroll = Scroll();
    const int shiftX = scroll.x - PreviousScroll.x, shiftY = scroll.y - PreviousScroll.y;
    const int n = VisibleParticles(g_Weather.Intensity, kDrops);
    const qevColor grey(127, 127, 127, 255);
    for (int i = 0; i < n; ++i) {
        Drop& d = Drops[i];
        // The head's opacity grows with speed, from 0.23 at 20 pixels per frame to 0.69 at 59, and
        // fades to nothing at the tail.
        if (screen) screen->DrawFadingLine(d.X, d.Y, d.TailX, d.TailY, grey, float(d.Dy) * 0.7f / 60.0f, 0.0f);
        // Head and tail shift together, so scrolling the camera moves the streak without bending
        // it.
        d.X -= shiftX;
        d.Y -= shiftY;
        d.TailX -= shiftX;
        d.TailY -= shiftY;
        if (!InsideDrawnArea(view, d.X, d.Y)) {
            d.X = qevRandom(800);
            d.Y = qevRandom(viewHeight);
            // The tail is set one step back, so a replaced drop has its full streak at once and
            // not a line from its old place.
            d.TailX = d.X - d.Dx;
            d.TailY = d.Y - d.Dy;
        }
    }
    PreviousScroll = scroll;
}

// ---- Lightning ----------------------------------------------------------------

void CLightningEffect::Start(bool withSound) {
    *this = CLightningEffect();
    if (withSound) g_SoundManager.PlaySound(eSound_Thunder);
}

// A flash takes two passes: one sets FlashOn and leaves NextEventTime in the past, so the next
// pass with a later tick switches it off and plans the following flash.
void CLightningEffect::Update() {
    // Only a storm at its full strength flashes.
    if (g_Weather.Intensity != 1.0f) {
        // Intensity is clamped, so it becomes exactly 1 when the fade-in is over and the
        // comparison with 1.0 holds until the fade-out.
        FlashOn = 0;
        return;
    }
    const uint32_t now = qevGetTicks();
    if (!(now > NextEventTime)) return;
    if (!FlashOn) {
        FlashOn = 1;
        g_SoundManager.PlayAtVolume(eSound_Lightning, 0.6f);
        return;
    }
    FlashOn = 0;
    // A burst is a run of flashes 50 ticks apart that ends at the first flash finishing 151 or
    // more ticks after its start. Outside a burst, a new one has a 30 percent chance once more
    // than 20000 ticks have passed; BurstStartTime is set even when the draw fails, so the next
    // chance is as far off.
    if (BurstMode) {
        if (now - BurstStartTime >= kBurstLength) BurstMode = 0;
    } else if (now - BurstStartTime > kBurstSpacing) {
        BurstStartTime = now;
        if (qevRandom(100) < 30) BurstMode = 1;
    }
    if (BurstMode) {
        NextEventTime = now + kBurstFlashGap;
    } else {
        // A single flash is followed by a pause of 15000 to 39999 ticks.
        const int wait = qevRandom(25000);
        NextEventTime = now + 15000 + uint32_t(wait);
    }
}

void CLightningEffect::Draw() {
    qevScreen* screen = qevScreen::Get();
    if (!FlashOn || !screen) return;
    qevRect view = g_Camera.GetViewRect();
    screen->FillRect(view, qevColor(224, 240, 255, 127));
}

// ---- Fog ----------------------------------------------------------------------

void CFogEffect::LoadImages() { CImageTable::GetInstance()->GetImage(kImage); }

// Random environmental sounds stay suppressed until Stop, which SetWeather calls at each change of
// weather.
void CFogEffect::Start() {
    for (auto& layer : Patches)
        for (CFadingPatch& p : layer) PlacePatch(p);
    PreviousScroll = Scroll();
    g_EnvironmentalSound.SuppressRandom();
}

void CFogEffect::Stop() { g_EnvironmentalSound.AllowRandom(); }

void CFogEffect::Update() {
    const uint32_t now = CGameClock::Now();
    for (int layer = 0; layer < kLayers; ++layer) {
        // Later layers drift left faster, from 0.2 to 0.8 pixels per update.
        const float drift = float(layer + 1) * 0.2f;
        for (CFadingPatch& p : Patches[layer]) {
            FadePatch(p, now);
            p.X -= drift;
        }
    }
}

void CFogEffect::Draw() {
    qevScreen* screen = qevScreen::Get();
    qevImage* image = CImageTable::GetInstance()->GetImage(kImage);
    const qevPoint scroll = Scroll();
    // The scroll is taken off when drawing and a further share of the shift is taken from the
    // world position. For the last layer that share is 4 x 0.075 = 0.3, so scrolling by 100 pixels
    // moves its patches 130 on the screen.
    const float shiftX = float(scroll.x - PreviousScroll.x), shiftY = float(scroll.y - PreviousScroll.y);
    const float intensity = g_Weather.Intensity;
    for (int layer = 0; layer < kLayers; ++layer) {
        const float n = float(layer + 1);
        for (CFadingPatch& p : Patches[layer]) {
            // The layer factor runs from 0.25 to 1, so the layers drawn later, on top, are also
            // the densest.
            const float alpha = p.Alpha * n * 0.25f * intensity;
            if (screen && image && alpha > 0.0f)
                screen->DrawImageAlpha(image, int(p.X) - scroll.x, int(p.Y) - scroll.y, alpha);
            // The farther layers move with the view a little: parallax.
            p.X -= n * 0.075f * shiftX;
            p.Y -= n * 0.075f * shiftY;
        }
    }
    PreviousScroll = scroll;
}

// ---- Sunbeams -----------------------------------------------------------------

void CSunbeamEffect::LoadImages() { CImageTable::GetInstance()->GetFrames(kImage); }

void CSunbeamEffect::Start() {
    for (CFadingPatch& b : Beams) PlacePatch(b);
}

void CSunbeamEffect::Update() {
    const uint32_t now = CGameClock::Now();
    for (CFadingPatch& b : Beams) FadePatch(b, now);
}

void CSunbeamEffect::Draw() {
    qevScreen* screen = qevScreen::Get();
    qevImageGrid* grid = CImageTable::GetInstance()->GetFrames(kImage);
    if (!screen || !grid || !g_Daylight.IsDaytime()) return;
    const float intensity = g_Weather.Intensity;
    for (const CFadingPatch& b : Beams) {
        // Beams come in from above: one whose top lies below the view's top edge is skipped. The
        // weight grows from 0 at the edge to 1 at 120 pixels above it, so a top at -60 is drawn at
        // half strength and scrolling does not make beams pop.
        const int sy = int(b.Y) - g_Camera.ScrollY;
        if (sy > 0) continue;
        const float w = sy < -120 ? 1.0f : float(sy) / -120.0f;
        const float alpha = b.Alpha * w * intensity;
        if (alpha > 0.0f) screen->DrawFrameAlpha(grid, int(b.X) - g_Camera.ScrollX, sy, 0, alpha);
    }
}

// ---- Snow ---------------------------------------------------------------------

float CSnowEffect::SpeedFactor(int layer) { return 1.0f - float(layer) * 0.5f / 3.0f; }
// The cast cuts the fraction off: the four layers come out at 100, 83, 66 and 50 percent.
int CSnowEffect::SizePercent(int layer) { return int(100.0f - 50.0f * float(layer) / 3.0f); }
float CSnowEffect::LayerAlpha(int layer) { return 1.0f - float(layer) * 0.4f / 3.0f; }

void CSnowEffect::LoadImages() { CImageTable::GetInstance()->GetImage(kImage); }

void CSnowEffect::Start() {
    const int w = ScreenWidth(), h = ScreenHeight();
    for (auto& layer : Falling)
        for (Flake& f : layer) {
            const int x = qevRandom(w);
            const int y = qevRandom(h);
            const int speed = qevRandom(6);
            f = Flake();
            f.X = float(x);
            f.Y = float(y);
            f.FallSpeed = float(2 + speed);
        }
    // Snow still lying from an earlier snowfall disappears here, and LandedCount has to be cleared
    // with it.
    for (LandedFlake& l : Landed) l = LandedFlake();
    LandedCount = 0;
    PreviousScroll = Scroll();
}

void CSnowEffect::Update() {
    const int n = VisibleParticles(g_Weather.Intensity, kFlakesPerLayer);
    if (n == 0) return;
    const qevRect view = g_Camera.GetViewRect();
    const int viewHeight = view.bottom - view.top;
    // Layer 0 settles in the lowest quarter and layer 3 in the top one. In a view 768 high a
    // quarter is 192, so the near limit is 576 to 767 and the far one 0 to 191, drawn anew for
    // each flake and update.
    const int quarter = viewHeight / 4;
    const float kPi = 3.141592f;
    for (int layer = 0; layer < kLayers; ++layer) {
        const float speed = SpeedFactor(layer);
        for (int i = 0; i < n; ++i) {
            Flake& f = Falling[layer][i];
            if (f.Y > float(view.bottom)) f.Y -= float(viewHeight + 60);
            // The sideways step is 0 to 3 pixels times a cosine whose phase advances by 0 to 18
            // degrees an update, so each flake swings at its own uneven pace.
            f.Sway = float(qevRandom(4)) * std::cos(f.Phase);
            f.X += f.Sway * speed;
            f.Y += f.FallSpeed * speed;
            f.Phase += float(qevRandom(4)) * 2.0f * kPi / 60.0f;

            // Near flakes settle low in the view, far ones high.
            const int settle = (3 - layer) * quarter + qevRandom(quarter);
            if (!(f.Y > float(settle))) continue;
            const int wx = int(f.X) + g_Camera.ScrollX, wy = int(f.Y) + g_Camera.ScrollY;
            // Over blocked or other ground the flake just keeps falling and is tested again next
            // update.
            if (g_CollisionMap.GetTerrain(wx, wy) != eTerrain_OpenGround || g_CollisionMap.IsBlocked(wx, wy)) continue;
            // Takes the first free slot, in world pixels so that the flake stays put on the ground
            // when the camera moves. If all slots are taken the flake leaves no mark, but still
            // goes back to the top.
            for (LandedFlake& l : Landed) {
                if (!l.Free) continue;
                l.Free = 0;
                l.X = wx;
                l.Y = wy;
                l.Alpha = 1.0f;
                l.Layer = layer;
                ++LandedCount;
                break;
            }
            f.X = float(qevRandom(ScreenWidth()));
            f.Y = 0.0f;
        }
    }
}

void CSnowEffect::Draw() {
    const int n = VisibleParticles(g_Weather.Intensity, kFlakesPerLayer);
    if (n == 0) return;
    qevScreen* screen = qevScreen::Get();
    qevImage* image = CImageTable::GetInstance()->GetImage(kImage);
    const qevRect view = g_Camera.GetViewRect();
    const qevPoint scroll = Scroll();
    const float shiftX = float(scroll.x - PreviousScroll.x), shiftY = float(scroll.y - PreviousScroll.y);
    for (int layer = 0; layer < kLayers; ++layer) {
        const float alpha = LayerAlpha(layer);
        const int size = SizePercent(layer);
        // Only a share of the scroll reaches falling snow: for 100 pixels, layer 0 moves 7.5 and
        // layer 3 moves 30.
        const float parallax = float(layer + 1) * 0.075f;
        for (int i = 0; i < n; ++i) {
            Flake& f = Falling[layer][i];
            if (screen && image) screen->DrawImageAlphaScaled(image, int(f.X), int(f.Y), alpha, size, true);
            f.X -= parallax * shiftX;
            f.Y -= parallax * shiftY;
            if (!InsideDrawnArea(view, int(f.X), int(f.Y))) {
                f.X = float(qevRandom(ScreenWidth()));
                f.Y = 0.0f;
            }
        }
    }
    PreviousScroll = scroll;
}

// Each entry carries its slot number, which comes back through DrawListEntry to DrawFlake. Only
// taken slots are added.
void CSnowEffect::SubmitDraw() {
    g_DrawList.SetOwner(eDrawList_LandedSnow, this);
    for (int i = 0; i < kLanded; ++i)
        if (!Landed[i].Free) g_DrawList.Add(eDrawList_LandedSnow, i, 3, 0);
}

void CSnowEffect::DrawFlake(int index) {
    // Guards against a bad index and against a slot freed after it was submitted.
    if (index < 0 || index >= kLanded || Landed[index].Free) return;
    LandedFlake& l = Landed[index];
    const float scale = float(SizePercent(l.Layer)) / 100.0f;
    g_DrawList.DrawImageScaled(CImageTable::GetInstance()->GetImage(kImage), l.X, l.Y, scale, l.Alpha, true);
    const int melt = qevRandom(15);
    // Melting goes by draws, not by time: 10/1600 to 24/1600 is lost at each, so a flake lasts
    // between 67 and 160 draws.
    l.Alpha -= float(10 + melt) / 1600.0f;
    if (l.Alpha <= 0.0f) {
        // The default record is marked free, which gives the slot back to Update.
        l = LandedFlake();
        --LandedCount;
    }
}
