#pragma once
// Sound effects by id: one effect per id, loaded once at start-up, all scaled by
// the player's sound-effect volume.
#include <cstdint>
#include "core/eSound.h"

class qevSoundFx;

constexpr int kSoundRowCount = 311;  // ids 0..310; 310 only counts the others
constexpr int kSoundSlotCount = 310;

struct CSoundRow {
    int32_t id;
    const char* name;
    const char* file;
    int32_t onDemand;
};

extern const CSoundRow g_SoundRows[kSoundRowCount];

const CSoundRow* FindSoundRow(int id);

class CSoundManager {
public:
    CSoundManager();
    ~CSoundManager();

    void Preload();
    void Play(int id, bool loop, float volume);
    void PlaySound(int id) { Play(id, false, 1.0f); }
    void PlayAtVolume(int id, float volume) { Play(id, false, volume); }
    void PlayLooped(int id, bool loop) { Play(id, loop, 1.0f); }
    void Stop(int id);
    void SetVolume(int id, float volume);
    bool IsPlaying(int id);
    void MuteAll();
    void RestoreVolumes();
    void ReleaseAll();

    void SetMasterVolume(float volume) { m_masterVolume = volume; }
    float GetMasterVolume() const { return m_masterVolume; }

    struct Slot {
        qevSoundFx* sound = nullptr;
        bool loop = false;
        float volume = 0.0f;  // before the master volume
        bool playing = false;
    };
    const Slot& GetSlot(int id) const { return m_slots[id]; }

private:
    Slot* SlotWithSound(int id);

    Slot m_slots[kSoundSlotCount];
    float m_masterVolume = 1.0f;
};

extern CSoundManager g_SoundManager;
