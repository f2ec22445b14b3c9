#pragma once
// STAND-IN: minimal declaration of the engine's sound classes so the sound table
// and music player build on this branch. The real header replaces this file.

class qevSoundFxImpl;
class qevSoundTrackImpl;

class qevSoundFx {
public:
    explicit qevSoundFx(const char* fileName);
    ~qevSoundFx();
    void Play(bool loop);
    void Stop();
    bool IsPlaying();
    void SetVolume(float volume);

private:
    qevSoundFxImpl* m_impl;
};

class qevSoundTrack {
public:
    explicit qevSoundTrack(const char* fileName);
    ~qevSoundTrack();
    void Play(bool loop);
    void Stop();
    bool IsPlaying();
    void SetVolume(float volume);

private:
    qevSoundTrackImpl* m_impl;
};
