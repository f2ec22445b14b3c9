/*
 * Moves and draws a small swarm of butterflies over the menu screen. Start scatters them and sends
 * them off, SetMode switches the whole swarm between following the pointer, leaving and resting,
 * and Update moves each one and now and then picks a new velocity. A leaving butterfly switches
 * itself to resting once it reaches its home point, so modes can differ within the swarm.
 */
#include "world/yard/CMenuCritters.h"

#include <cstdlib>

#include "core/CImageTable.h"
#include "engine/qevGameState.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "engine/qevUtil.h"
#include "world/yard/CHouseCritters.h"

namespace {

CMenuCritters* g_instance = nullptr;

int Clamp5(int v) { return v < -5 ? -5 : v > 5 ? 5 : v; }

}  // namespace

CMenuCritters* CMenuCritters::GetInstance() {
    if (!g_instance) g_instance = new CMenuCritters();
    return g_instance;
}

void CMenuCritters::DestroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

CMenuCritters::CMenuCritters() { Reset(); }

void CMenuCritters::Reset() {
    // All zero but the size (100 %) and the mode (resting).
    for (CMenuCritter& c : Critters) c = CMenuCritter();
}

void CMenuCritters::Start() {
    for (CMenuCritter& c : Critters) {
        c.X = 632 + qevRandom(120);
        c.Y = 495 + qevRandom(60);
        c.HomeX = c.X;
        c.HomeY = c.Y;
        c.Vx = c.Vy = 0;
        c.Variant = qevRandom(5);
        c.Size = 50 + qevRandom(50);
        c.Mode = eMenuCritter_Resting;
    }
    // Must come last: it replaces the resting mode set above and gives each butterfly an exit
    // point as its new home.
    SetMode(eMenuCritter_Leaving);
}

void CMenuCritters::SetMode(int mode) {
    qevGameState* state = qevGameState::Get();
    const int w = state ? state->GetScreenWidth() : 1024, h = state ? state->GetScreenHeight() : 768;
    for (CMenuCritter& c : Critters) {
        c.Mode = mode;
        // Only leaving needs a target; other modes keep the old home point.
        if (mode != eMenuCritter_Leaving) continue;
        // Somewhere just beyond a random edge of the screen.
        c.HomeX = qevRandom(w);
        c.HomeY = qevRandom(h);
        switch (qevRandom(4)) {
            case 0: c.HomeY = -40; break;
            case 1: c.HomeY = h + 40; break;
            case 2: c.HomeX = -40; break;
            default: c.HomeX = w + 40; break;
        }
    }
}

void CMenuCritters::WanderToward(int i, int x, int y) {
    CMenuCritter& c = Critters[i];
    const int aimX = x + 120 - qevRandom(240);
    const int aimY = y + 120 - qevRandom(240);
    // Speed grows with distance, up to 5 per axis: an aim 240 pixels away gives 3, which a
    // follower may double to 6, cut to 5. Under 80 pixels the division gives 0.
    int vx = (aimX - c.X) / 80, vy = (aimY - c.Y) / 80;
    if (c.Mode == eMenuCritter_Following) {
        vx *= 1 + qevRandom(2);
        vy *= 1 + qevRandom(2);
    }
    c.Vx = Clamp5(vx);
    c.Vy = Clamp5(vy);
    if (c.Mode == eMenuCritter_Leaving && std::abs(c.X - c.HomeX) <= 5 && std::abs(c.Y - c.HomeY) <= 5) {
        c.Mode = eMenuCritter_Resting;
        c.Vx = c.Vy = 0;
    }
}

void CMenuCritters::Wander(int i) {
    CMenuCritter& c = Critters[i];
    // Integer division leaves -1, 0 or 1, and the doubling below makes it at most 2 either way.
    c.Vx = (120 - qevRandom(240)) / 80;
    c.Vx *= 1 + qevRandom(2);
    c.Vy = (120 - qevRandom(240)) / 80;
    c.Vy *= 1 + qevRandom(2);
}

void CMenuCritters::Update(int pointerX, int pointerY) {
    for (int i = 0; i < kCritters; ++i) {
        CMenuCritter& c = Critters[i];
        c.X += c.Vx;
        c.Y += c.Vy;
        // Movement happens on each call, but wings and steering wait for every sixth call, or
        // every 101st while resting.
        if (++c.Counter <= (c.Mode == eMenuCritter_Resting ? 100 : 5)) continue;
        c.Counter = 0;
        c.Wing += qevRandom(3);
        if (c.Wing > 1) c.Wing = 0;
        if (qevRandom(100) >= 50) continue;
        if (c.Mode == eMenuCritter_Following) {
            if (qevRandom(100) < 70)
                WanderToward(i, pointerX, pointerY);
            else
                Wander(i);
        } else if (c.Mode == eMenuCritter_Leaving) {
            WanderToward(i, c.HomeX, c.HomeY);
        }
    }
}

void CMenuCritters::Draw() {
    qevScreen* screen = qevScreen::Get();
    qevImageGrid* grid = CImageTable::GetInstance()->GetFrames(kImage);
    if (!screen || !grid) return;
    for (int i = 0; i < kCritters; ++i) {
        const CMenuCritter& c = Critters[i];
        // Positions are already screen pixels, so no camera scroll is subtracted.
        const int frame = CHouseCritters::FrameOf(c.Variant, c.Wing, c.Mode == eMenuCritter_Resting, c.Vx, i);
        screen->DrawFrameScaled(grid, c.X, c.Y, frame, c.Size, true);
    }
}
