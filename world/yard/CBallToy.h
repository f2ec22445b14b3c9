#pragma once
// The ball the player throws from the item belt: it falls, bounces with damping, rolls
// with friction and bounces off blocked cells of the grid. Whether it is out and where
// it lies live in the game state's flag record 3, so the ball survives a save.
#include <cstdint>

#include "engine/qevTypes.h"
#include "world/CDrawList.h"

class CBallToy final : public IDrawListOwner {
public:
    static constexpr int kFlagRecord = 3;
    static constexpr int kTrailLength = 10;
    static constexpr int kBallItem = 3;
    static constexpr int kShadowImage = 635;  // "ball_shadow.png"
    static constexpr int kItemsImage = 608;   // "InventoryItems.png"
    static constexpr int kMaxBouncesPerFrame = 16;

    void Throw(int screenX, int screenY);
    void Update();
    void SubmitDraw();
    void Draw();
    void DrawListEntry(int) override { Draw(); }
    int HitTest(int screenX, int screenY) const;
    void PutAway();
    void LoadState();
    void Reset();

    bool IsOut() const;
    // The cursor's movement over the last five trail points.
    qevPoint GetTrailDelta() const;
    // True when the ball hit a blocked cell and was sent back: the move is tested again.
    bool MoveAlongGrid();

    static int Round(float v) { return int(v + 0.5f); }

    float X = 0.0f, Y = 0.0f;  // ground position, world pixels
    float PreviousX = 0.0f, PreviousY = 0.0f;
    float BounceTop = 0.0f;
    float Vy = 0.0f, Vx = 0.0f;
    float Vz = 0.0f;  // positive: falling
    float Height = 0.0f;
    float G = 0.0f;
    qevRect Box;
    int32_t FrameCounter = 0;
    int32_t TrailIndex = 0;
    qevPoint Trail[kTrailLength];
};

extern CBallToy g_BallToy;

// The ball's ground shadow at a screen point (the item belt while the ball is dragged).
void DrawBallShadowAt(int x, int y);
