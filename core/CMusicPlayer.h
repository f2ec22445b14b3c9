#pragma once
// The menu music and four songs that rotate during play, each switchable by the
// player, with the fourth song preferred at night.

class qevSoundTrack;

constexpr int kMusicTrackCount = 5;

class CMusicPlayer {
public:
    CMusicPlayer();
    ~CMusicPlayer();

    void LoadTracks();
    void PickTrack(bool menuMode);
    void PlayTrack(int n);
    void SetVolume(float volume);
    void Stop();
    bool IsCurrentTrack(int n) const;
    void Release();

    float GetVolume() const { return m_volume; }

private:
    int CurrentIndex() const;
    bool IsEnabled(int track) const;
    void Start(int track);

    qevSoundTrack* m_tracks[kMusicTrackCount] = {};
    qevSoundTrack* m_current = nullptr;
    float m_volume = 0.0f;
};

extern CMusicPlayer g_MusicPlayer;
