/*
 * Owns one effect per id in a fixed array of slots, filled by Preload and emptied by ReleaseAll.
 * Calls on an id that is out of range or has no loaded sound are ignored, so callers need not
 * check. A slot stores the volume as requested, while the sound itself receives that volume times
 * the master volume.
 */
#include "core/CSoundManager.h"

#include "engine/qevSound.h"
#include "platform/QuitSignals.h"

CSoundManager g_SoundManager;

const CSoundRow* FindSoundRow(int id) {
    // The unsigned cast turns negative ids into large numbers, so one comparison rejects both ends
    // of the range.
    if (static_cast<uint32_t>(id) > 310u) return nullptr;
    // Rows normally sit at the index equal to their id; the search below covers a table in another
    // order.
    if (g_SoundRows[id].id == id) return &g_SoundRows[id];
    for (const CSoundRow& row : g_SoundRows) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

CSoundManager::CSoundManager() {}

// The global outlives the audio library; ReleaseAll at shutdown does the freeing.
CSoundManager::~CSoundManager() {}

// Gives null for a bad id and for an empty slot alike, which is the only test the playback methods
// need.
CSoundManager::Slot* CSoundManager::SlotWithSound(int id) {
    if (id < 0 || id >= kSoundSlotCount) return nullptr;
    Slot& slot = m_slots[id];
    return slot.sound ? &slot : nullptr;
}

void CSoundManager::Preload() {
    for (int id = 0; id < kSoundSlotCount; ++id) {
        // Ctrl+C while the sounds load: the rest is not worth waiting for.
        if (platform::QuitSignalled()) return;
        const CSoundRow* row = FindSoundRow(id);
        // Loaded slots are passed over, so a second call neither leaks nor replaces a sound.
        if (!row || !row->file || m_slots[id].sound) continue;
        m_slots[id].sound = new qevSoundFx(row->file);
    }
}

void CSoundManager::Play(int id, bool loop, float volume) {
    Slot* slot = SlotWithSound(id);
    if (!slot) return;
    slot->sound->Play(loop);
    slot->sound->SetVolume(m_masterVolume * volume);
    slot->loop = loop;
    slot->volume = volume;
    slot->playing = true;
}

void CSoundManager::Stop(int id) {
    // The value -1 stands for all sounds, and then only slots marked as playing are stopped.
    if (id == -1) {
        for (Slot& slot : m_slots) {
            if (slot.sound && slot.playing) {
                slot.playing = false;
                slot.sound->Stop();
            }
        }
        return;
    }
    Slot* slot = SlotWithSound(id);
    if (!slot) return;
    slot->playing = false;
    slot->sound->Stop();
}

void CSoundManager::SetVolume(int id, float volume) {
    Slot* slot = SlotWithSound(id);
    if (!slot) return;
    slot->sound->SetVolume(m_masterVolume * volume);
    slot->volume = volume;
}

bool CSoundManager::IsPlaying(int id) {
    Slot* slot = SlotWithSound(id);
    // Asks the sound itself, because the slot's own flag stays set when an effect runs out.
    return slot ? slot->sound->IsPlaying() : false;
}

void CSoundManager::MuteAll() {
    for (int id = 0; id < kSoundSlotCount; ++id) {
        // The bongos and the three button clicks stay audible in every scene.
        if (id >= eSound_Bongo4 && id <= eSound_Bongo8) continue;
        if (id == eSound_ButtonSwitch || id == eSound_ButtonKeypress || id == eSound_ButtonWoodtap) continue;
        SetVolume(id, 0.0f);
    }
}

void CSoundManager::RestoreVolumes() {
    // Muted ids recorded 0 and stay silent until their next play.
    for (int id = 0; id < kSoundSlotCount; ++id) {
        SetVolume(id, m_slots[id].volume * m_masterVolume);
    }
}

void CSoundManager::ReleaseAll() {
    Stop(-1);
    for (Slot& slot : m_slots) {
        delete slot.sound;
        // Resetting the slot clears the freed pointer, so later calls on this id do nothing.
        slot = Slot();
    }
}
