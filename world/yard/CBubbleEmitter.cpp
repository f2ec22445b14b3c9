/*
 * Emits short-lived bubbles from one movable point and animates them in a fixed pool of slots.
 * Update moves and ages the live bubbles, lowers InUse past dead slots at the end and then, if
 * switched on, makes a new burst. Stop only ends emission, so Update and Draw must still be called
 * for the bubbles left.
 */
#include "world/yard/CBubbleEmitter.h"

#include "core/CImageTable.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "engine/qevUtil.h"
#include "world/CCamera.h"

CBubbleEmitter g_BubbleEmitter;
// Before C++17 an array indexed at run time needs this definition outside the class.
constexpr int CBubbleEmitter::kImages[2];

CBubbleEmitter::CBubbleEmitter() { Reset(); }

// Leaves On alone, so an emitter that is running goes on with an empty pool.
void CBubbleEmitter::Reset() {
    for (Particle& p : Particles) p = Particle();
    InUse = 0;
}

void CBubbleEmitter::Start(int x, int y) {
    On = 1;
    // Each bubble copies this point when it is made, so moving the emitter leaves older bubbles on
    // their course.
    X = x;
    Y = y;
}

void CBubbleEmitter::Stop() { On = 0; }

void CBubbleEmitter::MakeBubble(float baseVx, float baseVy) {
    int slot = -1;
    for (int i = 0; i < kParticles && slot == -1; ++i)
        if (!Particles[i].Live) slot = i;
    // A full pool drops the bubble.
    if (slot == -1) return;
    Particle& p = Particles[slot];
    p = Particle();
    p.ImageId = kImages[qevRandom(2)];
    p.Live = 1;
    p.X = X;
    p.Y = Y;
    p.Vx = float(qevRandom(4)) * 0.7f + baseVx;
    p.Vy = float(qevRandom(4)) * 0.7f + baseVy;
    p.OffsetX = float(15 - qevRandom(30));
    p.OffsetY = float(20 - qevRandom(40));
    // Starts at frame 0 to 4 and pops at 10, so a bubble lasts 6 to 10 frame changes after its
    // delay.
    p.Frame = qevRandom(5);
    p.FrameLimit = kFrameLimit;
    p.Size = 120 - qevRandom(40);
    p.Delay = qevRandom(50);
    if (slot >= InUse) InUse = slot + 1;
}

void CBubbleEmitter::Update() {
    for (int i = 0; i < InUse; ++i) {
        Particle& p = Particles[i];
        if (!p.Live) continue;
        p.OffsetX += p.Vx;
        p.OffsetY += p.Vy;
        if (p.Delay > 0) {
            --p.Delay;
        } else if (qevRandom(13) < 3) {
            ++p.Frame;
        }
        // Checked before drawing, so Draw does not meet a frame past the last one.
        if (p.Frame >= p.FrameLimit) {
            p.Live = 0;  // popped
            continue;
        }
        if (qevRandom(100) < 10) p.OffsetY -= float(1 + qevRandom(2));
        if (qevRandom(100) < 7) p.OffsetX -= float(qevRandom(4)) + 0.5f;
        // Slows the rise until Vy is no longer negative; after that it stays as it is.
        if (p.Vy < 0.0f && qevRandom(10) < 4) p.Vy += 0.2f;
    }
    while (InUse > 0 && !Particles[InUse - 1].Live) --InUse;

    const uint32_t now = qevGetTicks();
    if (On && now > NextEmission) {
        const int burst = 1 + qevRandom(3);
        // One base speed for the burst, -5.0 to 1.0 across and -6.0 to -0.5 down, keeps its
        // bubbles together.
        const float baseVx = float(qevRandom(21)) * 0.3f - 5.0f;
        const float baseVy = float(qevRandom(12)) * 0.5f - 6.0f;
        for (int i = 0; i < burst; ++i) MakeBubble(baseVx, baseVy);
        // Counted from now, so a long pause is not made up for with extra bursts.
        NextEmission = now + kEmitInterval;
    }
}

void CBubbleEmitter::Draw() {
    qevScreen* screen = qevScreen::Get();
    if (!screen) return;
    CImageTable* table = CImageTable::GetInstance();
    for (int i = 0; i < InUse; ++i) {
        const Particle& p = Particles[i];
        if (!p.Live) continue;
        qevImageGrid* grid = table->GetFrames(p.ImageId);
        if (!grid) continue;
        screen->DrawFrameScaled(grid, p.X + int(p.OffsetX) - g_Camera.ScrollX, p.Y + int(p.OffsetY) - g_Camera.ScrollY,
                                p.Frame, p.Size, false);
    }
}
