#pragma once
// The game's own clock: game seconds that follow the persistent clock at a chosen speed
// and stand still while time is stopped.
#include <cstdint>
#include "core/hwBlocks.h"

class CGameClock {
public:
    static constexpr int32_t kMaxSpeed = 999 + 998;  // a stopped option's value at most

    static uint32_t Now();
    static float GetRate();
    static bool IsStopped();
    static uint32_t StoppedSeconds();
    static void SetSpeed(int32_t speed);  // tenths; 999 stops
    static void Reset();
    static bool SaveTo(hwBlocks::GameClockBlock& block);
    static bool LoadFrom(const hwBlocks::GameClockBlock& block);

    static int32_t Speed;  // tenths of real seconds per game second; 0 stopped
    static int32_t PreviousSpeed;
    static uint32_t Origin;  // persistent time of the last rebase
    static uint32_t Base;    // game seconds at the origin
    static uint32_t OfflineSeconds;
};
