#pragma once
// Twelve butterflies of the title menu: they flock toward the pointer while the player
// presses or drags, and leave the screen once the menu lets them go.
#include <cstdint>

enum eMenuCritterMode : int32_t {
    eMenuCritter_Following = 0,
    eMenuCritter_Leaving = 2,
    eMenuCritter_Resting = 3,
};

struct CMenuCritter {
    int32_t X = 0, Y = 0;          // screen pixels
    int32_t HomeX = 0, HomeY = 0;  // where it settles
    int32_t Vx = 0, Vy = 0;
    int32_t Variant = 0;
    int32_t Wing = 0;
    int32_t Counter = 0;
    int32_t Size = 100;  // percent
    int32_t Mode = eMenuCritter_Resting;
};

class CMenuCritters {
public:
    static constexpr int kCritters = 12;
    static constexpr int kImage = 596;  // "butterflygreen.png"

    static CMenuCritters* GetInstance();
    static void DestroyInstance();

    void Reset();
    void Start();
    void SetMode(int mode);
    void Update(int pointerX, int pointerY);
    void Draw();
    void WanderToward(int i, int x, int y);
    void Wander(int i);

    CMenuCritter Critters[kCritters];

private:
    CMenuCritters();
};
