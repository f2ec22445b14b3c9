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

    // Where "is it daytime or dusk" comes from (the day/night object); none: daytime.
    void SetDaytimeQuery(bool (*isDaytimeOrDusk)()) { m_isDaytimeOrDusk = isDaytimeOrDusk; }

    float GetVolume() const { return m_volume; }

private:
    int CurrentIndex() const;
    bool IsEnabled(int track) const;
    void Start(int track);

    qevSoundTrack* m_tracks[kMusicTrackCount] = {};
    qevSoundTrack* m_current = nullptr;
    float m_volume = 0.0f;
    bool (*m_isDaytimeOrDusk)() = nullptr;
};

extern CMusicPlayer g_MusicPlayer;
