// STAND-IN for the engine's sound effects and tracks: records calls, plays nothing.
// Delete when engine/qevSound.h is the real one.
#include <list>
#include <string>
#include "engine/qevSound.h"
#include "stubs/StandIns.h"

struct qevSoundFxImpl {
    std::string file;
    bool playing = false;
};
struct qevSoundTrackImpl {
    std::string file;
    bool playing = false;
};

namespace {
// Holds the inner record of each effect now alive, added by the constructor and removed by the
// destructor, so SetPlaying can find sounds by file name.
std::list<qevSoundFxImpl*>& LiveEffects() {
    static std::list<qevSoundFxImpl*> live;
    return live;
}
std::list<qevSoundTrackImpl*>& LiveTracks() {
    static std::list<qevSoundTrackImpl*> live;
    return live;
}
void Record(const std::string& file, const char* op, float value = 0.0f) {
    standin::Sounds().calls.push_back({file, op, value});
}
}  // namespace

namespace standin {
SoundLog& Sounds() {
    static SoundLog log;
    return log;
}
// Flips the flag without logging a call, so a test can let a sound run out: after SetPlaying(file,
// false) IsPlaying says false though no stop was recorded. Each live effect and track of that file
// is changed.
void SetPlaying(const std::string& file, bool playing) {
    for (auto* fx : LiveEffects())
        if (fx->file == file) fx->playing = playing;
    for (auto* track : LiveTracks())
        if (track->file == file) track->playing = playing;
}
}  // namespace standin

// A null name becomes an empty one, since a std::string cannot be built from a null pointer.
qevSoundFx::qevSoundFx(const char* fileName) : m_impl(new qevSoundFxImpl{fileName ? fileName : ""}) {
    standin::Sounds().effectsCreated++;
    LiveEffects().push_back(m_impl);
}
qevSoundFx::~qevSoundFx() {
    standin::Sounds().effectsDestroyed++;
    // The record must leave the list before it is freed, or the next SetPlaying would read freed
    // memory.
    LiveEffects().remove(m_impl);
    delete m_impl;
}
void qevSoundFx::Play(bool loop) {
    // No time passes here, so a sound without loop also counts as playing until Stop or
    // SetPlaying.
    m_impl->playing = true;
    Record(m_impl->file, loop ? "loop" : "play");
}
void qevSoundFx::Stop() {
    m_impl->playing = false;
    Record(m_impl->file, "stop");
}
bool qevSoundFx::IsPlaying() { return m_impl->playing; }
void qevSoundFx::SetVolume(float volume) { Record(m_impl->file, "volume", volume); }

qevSoundTrack::qevSoundTrack(const char* fileName) : m_impl(new qevSoundTrackImpl{fileName ? fileName : ""}) {
    standin::Sounds().tracksCreated++;
    LiveTracks().push_back(m_impl);
}
qevSoundTrack::~qevSoundTrack() {
    standin::Sounds().tracksDestroyed++;
    LiveTracks().remove(m_impl);
    delete m_impl;
}
void qevSoundTrack::Play(bool loop) {
    m_impl->playing = true;
    Record(m_impl->file, loop ? "loop" : "play");
}
void qevSoundTrack::Stop() {
    m_impl->playing = false;
    Record(m_impl->file, "stop");
}
bool qevSoundTrack::IsPlaying() { return m_impl->playing; }
void qevSoundTrack::SetVolume(float volume) { Record(m_impl->file, "volume", volume); }
