#pragma once
// Plays one animation of the database on a villager: advances a fractional time and,
// whenever the whole frame changes, writes that frame's body, head and facing.
#include <cstdint>

class CAnimPlayer {
public:
    static constexpr float kDefaultMaxSpeed = 0.7f;

    int32_t Index = -1;  // -1 stopped
    float Time = 0.0f;
    float Speed = 0.0f;
    float MaxSpeed = kDefaultMaxSpeed;
    uint8_t Reverse = 0;
    int32_t LastFrame = -1;
    uint8_t FirstFrame = 0;

    CAnimPlayer();
    // Speed 0 takes the animation's own; an index without frames leaves it stopped.
    void Start(int index, bool reverse, float speed);
    void StartByName(const char* name, bool reverse, float speed);
    void SetSpeed(float speed);  // negative means 1.0; capped at MaxSpeed
    void Stop();                 // the villager keeps its last frame
    void Tick(int& bodyFrame, int& headDir, int& facing);
};
