#pragma once
// Up to 100 sounds placed in the house, their volume following the distance between
// their place and the centre of the view: loops, random one-shots and sounds played once.
#include <cstdint>

enum eSoundMode : int32_t {
    eSoundMode_Loop = 0,
    eSoundMode_RandomOneShot = 1,
    eSoundMode_PlayOnce = 2,
};

struct CEnvironmentalSoundSlot {
    uint8_t Used = 0;
    uint8_t Playing = 0;
    uint32_t LastStart = 0;  // persistent second
    int32_t Sound = 0;
    int32_t Owner = -1;  // villager or pet; -1 the house
    int32_t Mode = eSoundMode_Loop;
    int32_t X = 0, Y = 0;
    float Probability = 0.0f;  // percent per frame, mode 1
    float VolumeFactor = 1.0f;
};

class CEnvironmentalSound {
public:
    static constexpr int kSlots = 100;
    static constexpr float kAudibleVolume = 0.1f;

    CEnvironmentalSound();

    int Add(int sound, int owner, int mode, int x, int y, float probability, float volumeFactor);
    void RemoveByOwner(int owner);
    void SuppressRandom() { m_suppressRandom = 1; }
    void AllowRandom() { m_suppressRandom = 0; }
    bool IsRandomSuppressed() const { return m_suppressRandom != 0; }
    void Update();
    void Reset();

    // Volume of a sound of this factor heard at this distance, at most 1.
    static float VolumeAt(float distance, float volumeFactor);

    const CEnvironmentalSoundSlot& Slot(int i) const { return m_slots[i < 0 || i >= kSlots ? 0 : i]; }
    int CountUsed() const;

private:
    CEnvironmentalSoundSlot m_slots[kSlots];
    uint8_t m_suppressRandom = 0;
};

extern CEnvironmentalSound g_EnvironmentalSound;
