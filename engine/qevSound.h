#pragma once
// Sound effects and music tracks. The sound library is opened when the first
// sound object is created and closed when the final one is destroyed.
// Files that cannot be read give silent objects. An effect's file that is missing, is no
// WAV or Ogg Vorbis file, cannot be decoded or holds what no real sound has is logged.

class qevSoundFxImpl;
class qevSoundTrackImpl;

// A sample loaded whole into memory and played on any free channel.
class qevSoundFx {
public:
    // fileName: a file in the sounds folder.
    explicit qevSoundFx(const char* fileName);
    ~qevSoundFx();
    qevSoundFx(const qevSoundFx&) = delete;
    qevSoundFx& operator=(const qevSoundFx&) = delete;

    // Each play takes a new channel; the effect remembers only the newest.
    void Play(bool loop = false);
    void Stop();
    bool IsPlaying() const;
    void SetVolume(float volume);  // 0..1

private:
    qevSoundFxImpl* m_impl;
};

// A piece of music: streamed from an Ogg Vorbis, WAV or MP3 file, or played
// as a module song. Only one piece of music sounds at a time.
class qevSoundTrack {
public:
    // fileName: a file in the sounds folder.
    explicit qevSoundTrack(const char* fileName);
    ~qevSoundTrack();
    qevSoundTrack(const qevSoundTrack&) = delete;
    qevSoundTrack& operator=(const qevSoundTrack&) = delete;

    void Play(bool loop = false);
    void Stop();
    bool IsPlaying() const;
    // 0..1; while the music is muted the track plays at 0 and keeps the value.
    void SetVolume(float volume);

private:
    qevSoundTrackImpl* m_impl;
};
