#include "engine/qevSound.h"

#include <cctype>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/qevEventHandler.h"
#include "engine/qevEventManager.h"
#include "engine/qevFrameHooks.h"
#include "engine/qevGameState.h"
#include "engine/qevLog.h"
#include "engine/qevTypes.h"
#include "platform/Sound.h"

namespace {

constexpr int kMixRate = 44100;
constexpr int kMixChannels = 32;

// Shared by effects and tracks.
bool g_initialised = false;
int g_living = 0;

// The name each sample's path was loaded under: the log names the file as the game does.
std::unordered_map<std::string, std::string>& NamesByPath() {
    static std::unordered_map<std::string, std::string> names;
    return names;
}

// The files whose decoding failed, each once. Decoding runs on the layer's worker, so
// this runs at every frame, after a play (which may decode there and then) and at the close.
void LogSoundProblems() {
    for (const platform::SoundProblem& problem : platform::SoundTakeProblems()) {
        auto it = NamesByPath().find(problem.path);
        const std::string& name = it != NamesByPath().end() ? it->second : problem.path;
        qevLog::Get()->Printf("qevSoundFx %s %s", name.c_str(), problem.what.c_str());
    }
}

void LogSoundProblemsHook(void*) { LogSoundProblems(); }

// Files told to be no sound so far: a file that several effects load is told once, as its
// decoding is.
bool FirstTellOf(const std::string& path) {
    static std::unordered_set<std::string> told;
    return told.insert(path).second;
}

void AddSoundObject() {
    if (!g_initialised) {
        // Without a device the layer stays silent; nothing here needs to know.
        platform::SoundOpen(kMixRate, kMixChannels);
        g_initialised = true;
        // Added once and kept: it costs a look at an empty list a frame.
        qevAddFrameHook(&LogSoundProblemsHook, nullptr);
    }
    ++g_living;
}

void RemoveSoundObject() {
    if (g_living > 0) --g_living;
    if (g_living == 0 && g_initialised) {
        platform::SoundClose();
        g_initialised = false;
        LogSoundProblems();
    }
}

const char* SoundPath(const char* fileName) {
    qevGameState* state = qevGameState::Get();
    return state ? state->GetSoundPath(fileName) : fileName;
}

// volume x scale, truncated; kept inside 0..scale so the cast is always defined.
int ToLevel(float volume, int scale) {
    float level = volume * static_cast<float>(scale);
    if (!(level > 0.0f)) return 0;
    if (level >= static_cast<float>(scale)) return scale;
    return static_cast<int>(level);
}

bool IsStreamName(const char* fileName) {
    size_t length = std::strlen(fileName);
    if (length < 3) return false;
    char ext[4];
    for (int i = 0; i < 3; ++i) {
        ext[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(fileName[length - 3 + i])));
    }
    ext[3] = '\0';
    return std::strcmp(ext, "mp3") == 0 || std::strcmp(ext, "wav") == 0 || std::strcmp(ext, "ogg") == 0;
}

}  // namespace

class qevSoundFxImpl {
public:
    int sample = 0;  // 0: the file was not loaded
    int channel = platform::kSoundNoChannel;
    float volume = 1.0f;
};

qevSoundFx::qevSoundFx(const char* fileName) : m_impl(new qevSoundFxImpl) {
    AddSoundObject();
    const char* found = fileName ? SoundPath(fileName) : nullptr;
    const std::string path = found ? found : "";
    platform::SoundLoadFailure failure = platform::SoundLoadFailure::None;
    m_impl->sample = platform::SoundLoadSample(found ? path.c_str() : nullptr, &failure);
    if (m_impl->sample) {
        NamesByPath()[path] = fileName;
    } else if (failure == platform::SoundLoadFailure::NotWavOrOgg) {
        if (FirstTellOf(path)) qevLog::Get()->Printf("qevSoundFx %s is not a WAV or Ogg Vorbis file", fileName);
    } else {
        qevLog::Get()->Printf("qevSoundFx Missing File ->%s", fileName ? fileName : "");
    }
}

qevSoundFx::~qevSoundFx() {
    if (IsPlaying()) Stop();
    // The sample goes before the library may close.
    platform::SoundFreeSample(m_impl->sample);
    RemoveSoundObject();
    delete m_impl;
}

void qevSoundFx::Play(bool loop) {
    if (!m_impl->sample) return;
    platform::SoundSetSampleLoop(m_impl->sample, loop);
    m_impl->channel = platform::SoundPlaySample(m_impl->sample);
    platform::SoundSetChannelLevel(m_impl->channel, ToLevel(m_impl->volume, platform::kSoundMaxLevel));
    if (m_impl->channel == platform::kSoundNoChannel) LogSoundProblems();
}

void qevSoundFx::Stop() {
    if (!m_impl->sample || m_impl->channel == platform::kSoundNoChannel) return;
    platform::SoundStopChannel(m_impl->channel);
    m_impl->channel = platform::kSoundNoChannel;
}

bool qevSoundFx::IsPlaying() const {
    if (m_impl->channel == platform::kSoundNoChannel) return false;
    return platform::SoundIsChannelPlaying(m_impl->channel);
}

void qevSoundFx::SetVolume(float volume) {
    m_impl->volume = volume;
    if (m_impl->sample && m_impl->channel != platform::kSoundNoChannel) {
        platform::SoundSetChannelLevel(m_impl->channel, ToLevel(volume, platform::kSoundMaxLevel));
    }
}

// Receives the broadcast messages; the mute message silences the track.
class qevSoundTrackImpl : public qevEventHandler {
public:
    int song = 0;    // module song; 0 none
    int stream = 0;  // stream; 0 none
    int channel = platform::kSoundNoChannel;
    float volume = 1.0f;
    bool muted = false;

    float Effective() const { return muted ? 0.0f : volume; }

    void ApplyVolume() {
        if (song) {
            platform::SoundSetSongLevel(song, ToLevel(Effective(), platform::kSoundMaxSongLevel));
        } else if (stream && channel != platform::kSoundNoChannel) {
            platform::SoundSetChannelLevel(channel, ToLevel(Effective(), platform::kSoundMaxLevel));
        }
    }

    bool OnMessage(int message, int param) override {
        if (message == qevMsg_MusicMuted) {
            muted = param != 0;
            ApplyVolume();
        }
        return false;
    }
};

qevSoundTrack::qevSoundTrack(const char* fileName) : m_impl(new qevSoundTrackImpl) {
    AddSoundObject();
    // A failed open leaves a silent track; music is not logged.
    const char* path = SoundPath(fileName);
    if (IsStreamName(fileName)) {
        m_impl->stream = platform::SoundOpenStream(path);
    } else {
        m_impl->song = platform::SoundLoadSong(path);
    }
    qevEventManager::Get()->Register(m_impl, qevMask_Messages, false);
}

qevSoundTrack::~qevSoundTrack() {
    if (IsPlaying()) Stop();
    qevEventManager::Get()->Unregister(m_impl, qevMask_Messages);
    if (m_impl->stream) {
        platform::SoundCloseStream(m_impl->stream);
    } else if (m_impl->song) {
        platform::SoundFreeSong(m_impl->song);
    }
    RemoveSoundObject();
    delete m_impl;
}

void qevSoundTrack::Play(bool loop) {
    if (m_impl->song) {
        platform::SoundSetSongLoop(m_impl->song, loop);
        platform::SoundSetSongLevel(m_impl->song, ToLevel(m_impl->Effective(), platform::kSoundMaxSongLevel));
        platform::SoundPlaySong(m_impl->song);
    } else if (m_impl->stream) {
        platform::SoundSetStreamLoop(m_impl->stream, loop);
        m_impl->channel = platform::SoundPlayStream(m_impl->stream);
        platform::SoundSetChannelLevel(m_impl->channel, ToLevel(m_impl->Effective(), platform::kSoundMaxLevel));
    }
}

void qevSoundTrack::Stop() {
    if (m_impl->stream && m_impl->channel != platform::kSoundNoChannel) {
        platform::SoundStopStream(m_impl->stream);
        m_impl->channel = platform::kSoundNoChannel;
    } else if (m_impl->song) {
        platform::SoundStopSong(m_impl->song);
    }
}

bool qevSoundTrack::IsPlaying() const {
    if (m_impl->stream) {
        return m_impl->channel != platform::kSoundNoChannel && platform::SoundIsChannelPlaying(m_impl->channel);
    }
    if (m_impl->song) return platform::SoundIsSongPlaying(m_impl->song);
    return false;
}

void qevSoundTrack::SetVolume(float volume) {
    m_impl->volume = volume;
    m_impl->ApplyVolume();
}
