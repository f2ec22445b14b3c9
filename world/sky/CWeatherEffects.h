#pragma once
// The particles of each weather kind. Rain and falling snow live in screen pixels and
// only shift with the camera's scroll; fog patches and sunbeams live in world pixels;
// landed snow lies on the ground and melts as it is drawn.
#include <cstdint>

#include "engine/qevTypes.h"
#include "world/CDrawList.h"

class CRainEffect {
public:
    static constexpr int kDrops = 512;

    struct Drop {
        int32_t X = 0, Y = 0;
        int32_t TailX = 0, TailY = 0;
        int32_t Dx = 0, Dy = 0;  // px per frame: 10..11 across, 20..59 down
    };

    void Start(bool withSound);
    void StopSound();
    void Update();
    void Draw();

    Drop Drops[kDrops];
    qevPoint PreviousScroll;
};

class CLightningEffect {
public:
    static constexpr uint32_t kBurstLength = 151;
    static constexpr uint32_t kBurstSpacing = 20000;
    static constexpr uint32_t kBurstFlashGap = 50;

    void Start(bool withSound);
    void Update();
    void Draw();

    uint8_t FlashOn = 0;
    uint8_t BurstMode = 0;
    uint32_t NextEventTime = 0;  // window-system ticks
    uint32_t BurstStartTime = 0;
};

// A patch of fog or a sunbeam: fades in, holds a few seconds, fades and reappears.
struct CFadingPatch {
    float X = 0.0f, Y = 0.0f;  // world pixels
    float Alpha = 0.0f;
    uint32_t HoldUntil = 0;  // game second
    uint8_t Rising = 1;
};

class CFogEffect {
public:
    static constexpr int kLayers = 4;
    static constexpr int kPatchesPerLayer = 64;
    static constexpr int kImage = 587;  // "map_fog.png"

    void LoadImages();
    void Start();
    void Stop();
    void Update();
    void Draw();

    CFadingPatch Patches[kLayers][kPatchesPerLayer];
    qevPoint PreviousScroll;
};

class CSunbeamEffect {
public:
    static constexpr int kBeams = 64;
    static constexpr int kImage = 586;  // "sunbeam.png"

    void LoadImages();
    void Start();
    void Update();
    void Draw();

    CFadingPatch Beams[kBeams];
};

class CSnowEffect final : public IDrawListOwner {
public:
    static constexpr int kLayers = 4;
    static constexpr int kFlakesPerLayer = 32;
    static constexpr int kLanded = 256;
    static constexpr int kImage = 588;  // "snowflake.png"

    struct Flake {
        float X = 0.0f, Y = 0.0f;  // screen pixels
        float Sway = 0.0f;
        float FallSpeed = 0.0f;  // 2..7
        float Phase = 0.0f;      // radians
    };
    struct LandedFlake {
        uint8_t Free = 1;
        int32_t X = 0, Y = 0;  // world pixels
        float Alpha = 0.0f;
        int32_t Layer = 0;
    };

    // Layer 0 is the nearest: fastest, largest and most opaque.
    static float SpeedFactor(int layer);
    static int SizePercent(int layer);
    static float LayerAlpha(int layer);

    void LoadImages();
    void Start();
    void Update();
    void Draw();
    void SubmitDraw();
    void DrawFlake(int index);
    void DrawListEntry(int index) override { DrawFlake(index); }

    Flake Falling[kLayers][kFlakesPerLayer];
    LandedFlake Landed[kLanded];
    int32_t LandedCount = 0;
    qevPoint PreviousScroll;
};

extern CRainEffect g_RainEffect;
extern CLightningEffect g_LightningEffect;
extern CFogEffect g_FogEffect;
extern CSunbeamEffect g_SunbeamEffect;
extern CSnowEffect g_SnowEffect;

// How many particles of a table of n show at an intensity: ceil(intensity x n), 0..n.
int VisibleParticles(float intensity, int n);
