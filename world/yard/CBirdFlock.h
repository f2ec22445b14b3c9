#pragma once
// Now and then a flock of 5 to 8 birds comes down on a garden patch, stands, hops and
// pecks for a few seconds and flies off; household members who come near scare it.
#include <cstdint>

#include "engine/qevTypes.h"
#include "world/CDrawList.h"

enum eBirdState : int32_t {
    eBird_Grounded = 1,
    eBird_Alarmed = 2,  // about to take off
    eBird_Flying = 3,
};

enum eBirdAction : int32_t {
    eBirdAction_Standing = 0,
    eBirdAction_Hopping = 1,
    eBirdAction_Pecking = 2,
};

struct CBird {
    int32_t X = 0, Y = 0;  // feet, world pixels
    int32_t TargetX = 0, TargetY = 0;
    int32_t X100 = 0, Y100 = 0;  // hundredths of a pixel during a flight
    int32_t Dx = 0, Dy = 0;      // whole travel of the flight
    uint8_t Live = 0;
    uint8_t FlockMember = 0;  // kept from the bird's last direct placement
    int32_t Counter = 0;
    int32_t RestTimer = 0;  // frames until a grounded bird gets restless
    int32_t Frame = 0;
    float Scale = 1.0f;
    int32_t Facing = 0;  // 0 right, 3 left
    int32_t State = eBird_Grounded;
    int32_t Action = eBirdAction_Standing;
    int32_t HopHeight = 0;
};

class CBirdFlock final : public IDrawListOwner {
public:
    static constexpr int kBirds = 9;
    static constexpr int kMaxZones = 4;
    static constexpr int kBirdImage = 593;    // "bird.png"
    static constexpr int kShadowImage = 594;  // "bird_shadow.png"
    static constexpr int kFacingRight = 0, kFacingLeft = 3;

    // Loads both pictures, then a first reset.
    void LoadImages();
    // Four zones, and with 8 chances in 100 (or when forced) a flock in one of them.
    void Reset(bool forced = false);
    void AddZone(int left, int top, int right, int bottom);
    bool FlyIn(int x, int y);
    bool Land(int x, int y, bool flockMember);
    void Update();
    void SubmitDraw();
    void Draw(int slot);
    void DrawListEntry(int index) override { Draw(index); }
    int Scare(int x, int y, int radius);
    void SetFlyAwayPath(CBird& bird);

    CBird Birds[kBirds];
    qevRect Zones[kMaxZones];
    int32_t ZoneCount = 0;
    uint8_t Active = 0;

private:
    void UpdateGrounded(CBird& b);
    void UpdateFlying(CBird& b);
};

extern CBirdFlock g_BirdFlock;
