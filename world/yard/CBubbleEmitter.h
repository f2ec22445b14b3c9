#pragma once
// The soap bubbles of the bubble-making decoration: while it is on, a few bubbles every
// 100 ms drift up, wobble and pop; those in the air fly on after it is switched off.
#include <cstdint>

class CBubbleEmitter {
public:
    static constexpr int kParticles = 200;
    static constexpr int kFrameLimit = 10;
    static constexpr uint32_t kEmitInterval = 100;  // ms
    static constexpr int kImages[2] = {473, 474};   // "bubbles1.png", "bubbles2.png"

    struct Particle {
        int32_t ImageId = 0;
        uint8_t Live = 0;
        int32_t Delay = 0;     // frames before the first frame change
        int32_t X = 0, Y = 0;  // world pixels
        int32_t Frame = 0;
        int32_t FrameLimit = kFrameLimit;
        float Vx = 0.0f, Vy = 0.0f;
        float OffsetX = 0.0f, OffsetY = 0.0f;
        int32_t Size = 100;  // percent
    };

    CBubbleEmitter();

    void Start(int x, int y);
    void Stop();
    bool IsOn() const { return On != 0; }
    void Update();
    void Draw();
    void Reset();

    uint8_t On = 0;
    int32_t X = 0, Y = 0;
    uint32_t NextEmission = 0;  // window-system ticks
    int32_t InUse = 0;          // high-water mark of the particle slots
    Particle Particles[kParticles];

private:
    void MakeBubble(float baseVx, float baseVy);
};

extern CBubbleEmitter g_BubbleEmitter;
