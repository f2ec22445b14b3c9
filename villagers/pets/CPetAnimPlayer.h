#pragma once
// Plays one pet animation and writes the pet's body frame and facing.
#include <cstdint>

class CPetAnimPlayer {
public:
    static constexpr float kMaxSpeed = 0.6f;
    static constexpr float kTurtleMinSpeed = 0.12f;

    int32_t Index = -1;  // -1 stopped
    float Time = 0.0f;
    float Speed = 0.0f;
    float MaxSpeed = kMaxSpeed;
    float MinSpeed = 0.0f;  // raised for turtles
    uint8_t Reverse = 0;
    int32_t LastPosition = -1;
    uint8_t First = 0;

    CPetAnimPlayer();
    void Start(int index, bool reverse, float speed);  // no limits applied here
    void SetSpeed(float speed);                        // negative means 1.0; kept within MinSpeed..MaxSpeed
    void Stop();
    void Tick(int& bodyFrame, int& facing);
};
