/*
 * Plays sounds that belong to places in the world and fades them as the view moves. Add puts a
 * sound into a free slot, and Update, meant to run every frame, starts, stops or adjusts each one
 * by its distance from the view centre. Playing marks the sounds Update started, and RemoveByOwner
 * stops only those.
 */
#include "world/effects/CEnvironmentalSound.h"

#include <cmath>

#include "core/CSoundManager.h"
#include "engine/qevUtil.h"
#include "world/CCamera.h"

CEnvironmentalSound g_EnvironmentalSound;

CEnvironmentalSound::CEnvironmentalSound() {
    Reset();
    // The fog effect starts out in its started state, which keeps the random ambient
    // sounds quiet until the first weather change.
    m_suppressRandom = 1;
}

void CEnvironmentalSound::Reset() {
    for (CEnvironmentalSoundSlot& s : m_slots) s = CEnvironmentalSoundSlot();
    m_suppressRandom = 0;
}

int CEnvironmentalSound::CountUsed() const {
    int n = 0;
    for (const CEnvironmentalSoundSlot& s : m_slots) n += s.Used ? 1 : 0;
    return n;
}

int CEnvironmentalSound::Add(int sound, int owner, int mode, int x, int y, float probability, float volumeFactor) {
    for (int i = 0; i < kSlots; ++i) {
        const CEnvironmentalSoundSlot& s = m_slots[i];
        // Adding the same sound at the same place returns the existing slot and ignores the other
        // arguments.
        if (s.Used && s.Sound == sound && s.X == x && s.Y == y) return i;
    }
    for (int i = 0; i < kSlots; ++i) {
        CEnvironmentalSoundSlot& s = m_slots[i];
        if (s.Used) continue;
        s = CEnvironmentalSoundSlot();
        s.Sound = sound;
        s.Owner = owner;
        s.Mode = mode;
        s.X = x;
        s.Y = y;
        s.Probability = probability;
        s.VolumeFactor = volumeFactor;
        // A loop starts without a roll as soon as it can be heard, and belongs to the house
        // whatever owner was passed.
        if (mode == eSoundMode_Loop) {
            s.Probability = 0.0f;
            s.Owner = -1;
        }
        // Used is still 0 here, so an unknown mode leaves the slot free.
        if (mode != eSoundMode_Loop && mode != eSoundMode_RandomOneShot && mode != eSoundMode_PlayOnce) return -1;
        s.Used = 1;
        return i;
    }
    return -1;
}

void CEnvironmentalSound::RemoveByOwner(int owner) {
    for (CEnvironmentalSoundSlot& s : m_slots) {
        // Owner -1 matches every used slot, not just the house's.
        if (!s.Used || (owner != -1 && s.Owner != owner)) continue;
        // Only a sound this slot started is stopped: the same effect may be sounding for
        // another reason (the rain shares its file with the creek, for one).
        if (s.Playing) g_SoundManager.Stop(s.Sound);
        s = CEnvironmentalSoundSlot();
    }
}

float CEnvironmentalSound::VolumeAt(float distance, float volumeFactor) {
    // Written as a negation so that a NaN distance also gives full volume; zero must not reach the
    // division.
    if (!(distance > 0.0f)) return 1.0f;
    // With factor 1 the volume is full up to 200 pixels, 0.5 at 400 and 0.1 at 2000.
    const float volume = 200.0f * volumeFactor / distance;
    return volume > 1.0f ? 1.0f : volume;
}

void CEnvironmentalSound::Update() {
    const qevPoint c = g_Camera.GetViewCentre();
    for (CEnvironmentalSoundSlot& s : m_slots) {
        if (!s.Used) continue;
        const float dx = float(s.X - c.x), dy = float(s.Y - c.y);
        const float volume = VolumeAt(std::sqrt(dx * dx + dy * dy), s.VolumeFactor);
        if (s.Playing) {
            if (volume < kAudibleVolume) {
                g_SoundManager.Stop(s.Sound);
                s.Playing = 0;
            } else {
                g_SoundManager.SetVolume(s.Sound, volume);
            }
            continue;
        }
        if (volume < kAudibleVolume) continue;
        if (s.Probability != 0.0f) {
            const float roll = float(qevRandom(10000)) / 100.0f;
            if (!(s.Probability > roll)) continue;
            // Keeps a sound from starting twice within the same second.
            if (uint32_t(qevElapsedSeconds()) <= s.LastStart) continue;
        }
        if (s.Mode == eSoundMode_RandomOneShot && m_suppressRandom) continue;
        g_SoundManager.Play(s.Sound, s.Mode == eSoundMode_Loop, volume);
        s.Playing = 1;
        s.LastStart = uint32_t(qevElapsedSeconds());
        // The slot is freed once the sound has started, so its volume no longer follows the view.
        if (s.Mode == eSoundMode_PlayOnce) s = CEnvironmentalSoundSlot();
    }
}
