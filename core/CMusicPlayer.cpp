/*
 * Keeps at most one track as the current one and decides what follows when it ends. PickTrack does
 * nothing while the current track plays, so it can be called repeatedly and acts only once there
 * is silence. It works out the next song from the index of the last one, which is why m_current is
 * kept after a track has finished. LoadTracks must run first, since Start leaves no current track
 * when the slot is empty.
 */
#include "core/CMusicPlayer.h"

#include "core/theGameState.h"
#include "engine/qevSound.h"
#include "world/sky/CDaylight.h"

CMusicPlayer g_MusicPlayer;

namespace {
const char* const kTrackFiles[kMusicTrackCount] = {"menu.ogg", "song1.ogg", "song2.ogg", "song3.ogg", "song4.ogg"};
}

CMusicPlayer::CMusicPlayer() {}

// Release at shutdown frees the tracks.
CMusicPlayer::~CMusicPlayer() {}

void CMusicPlayer::LoadTracks() {
    for (int i = 0; i < kMusicTrackCount; ++i) {
        if (!m_tracks[i]) m_tracks[i] = new qevSoundTrack(kTrackFiles[i]);
    }
}

int CMusicPlayer::CurrentIndex() const {
    for (int i = 0; i < kMusicTrackCount; ++i) {
        // The null test matters: without it, an empty m_current would match the first slot not yet
        // loaded.
        if (m_current && m_current == m_tracks[i]) return i;
    }
    return -1;
}

bool CMusicPlayer::IsEnabled(int track) const { return theGameState::GetInstance()->IsMusicTrackEnabled(track); }

void CMusicPlayer::Start(int track) {
    m_current = m_tracks[track];
    if (!m_current) return;
    m_current->SetVolume(theGameState::GetInstance()->GetMusicVolume());
    m_current->Play(false);
}

void CMusicPlayer::PickTrack(bool menuMode) {
    if (m_current && m_current->IsPlaying()) return;
    if (menuMode) {
        if (m_tracks[0] && m_tracks[0]->IsPlaying()) return;
        Start(0);
        return;
    }
    int current = CurrentIndex();
    // The night song gets its preference only after silence or the menu track. After songs 1 to 3
    // the normal rotation goes on, even at night.
    bool atStart = current == -1 || current == 0 || current == 4;
    bool night = !g_Daylight.IsDaytimeOrDusk();
    if (atStart && night && IsEnabled(4) && current != 4) {
        Start(4);
        return;
    }
    int first = (current <= 0 || current == 4) ? 1 : current + 1;
    // Songs after the current one, then round to those before it and the current itself.
    for (int step = 0; step < 4; ++step) {
        // The song number wraps within 1..4. After song 2, first is 3 and the steps try 3, 4, 1
        // and 2.
        int song = 1 + (first - 1 + step) % 4;
        if (IsEnabled(song)) {
            Start(song);
            return;
        }
    }
    m_current = nullptr;
}

void CMusicPlayer::PlayTrack(int n) {
    int current = CurrentIndex();
    // A song the player has just switched off is stopped here; otherwise PickTrack would see it
    // playing and return at once.
    if (m_current && m_current->IsPlaying() && current >= 0 && !IsEnabled(current)) m_current->Stop();
    // Outside 0..4 (the options pass -1) a song is picked as in play.
    if (n < 0 || n >= kMusicTrackCount) {
        PickTrack(false);
        return;
    }
    if (!m_tracks[n]) return;
    if (m_tracks[n]->IsPlaying()) return;
    if (m_current) m_current->Stop();
    Start(n);
}

void CMusicPlayer::SetVolume(float volume) {
    m_volume = volume;
    if (m_current) m_current->SetVolume(volume);
}

void CMusicPlayer::Stop() {
    if (m_current) m_current->Stop();
    // Forgetting the track makes the next pick start afresh instead of continuing the rotation.
    m_current = nullptr;
}

bool CMusicPlayer::IsCurrentTrack(int n) const {
    if (n < 0 || n >= kMusicTrackCount) return false;
    return m_current != nullptr && m_current == m_tracks[n];
}

void CMusicPlayer::Release() {
    Stop();
    for (qevSoundTrack*& track : m_tracks) {
        delete track;
        track = nullptr;
    }
}
