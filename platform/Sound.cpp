#include "platform/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/SoundDecode.h"

namespace platform {
namespace {

// Files are read by content, not by name: a mislabelled file still plays, and
// tracker songs come under many extensions.
Mix_Music* LoadMusic(const char* path) {
    SDL_RWops* file = SDL_RWFromFile(path, "rb");
    return file ? Mix_LoadMUS_RW(file, 1) : nullptr;
}

// A channel handle is (generation << 8) | index; the index 255 stands for the music.
constexpr int kIndexBits = 8;
constexpr int kIndexMask = (1 << kIndexBits) - 1;
constexpr int kMusicIndex = kIndexMask;
constexpr uint32_t kGenerationMask = 0x7FFFFF;  // keeps every handle positive
constexpr int kMaxChannels = kMusicIndex - 1;

// ---- Decoding -------------------------------------------------------------------
// Samples are decoded on a worker thread of their own into 16-bit frames at the file's
// own rate and channels (most effects are 22,050 Hz mono: a quarter of the device's
// form). The worker touches no mixer call; the mixer's side stays on the caller's thread.

using Pcm = SoundPcm;

// What the file's first bytes say it is; false when it cannot be opened.
bool ReadKind(const char* path, SoundFileKind& kind) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    uint8_t head[12] = {};
    const size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    kind = SoundKindOf(head, n);
    return true;
}

// One file's decoding, shared by every sample loaded from that file.
struct Decode {
    std::string path;
    enum State { Queued, Running, Done } state = Queued;
    bool ok = false;
    Pcm pcm;
    std::string why;  // what is wrong with the file when it is not ok
};

void RunDecode(Decode& d) {
    Pcm pcm;
    d.ok = SoundDecodeFile(d.path.c_str(), pcm, d.why);
    d.pcm = std::move(pcm);
}

// The worker: decodes the queue in order; a sample wanted before its turn is decoded by
// whoever wants it. Started with the first sample, stopped when the layer closes.
class Decoder {
public:
    ~Decoder() { Stop(); }

    void Add(const std::shared_ptr<Decode>& d) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(d);
        if (!m_thread.joinable()) {
            m_stop = false;
            m_thread = std::thread([this] { Work(); });
        }
        m_wake.notify_one();
    }

    // Returns once the decoding is done, doing it here when the worker has not begun it.
    void Finish(Decode& d) {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (d.state == Decode::Queued) {
            d.state = Decode::Running;
            lock.unlock();
            RunDecode(d);
            lock.lock();
            Done(d);
            return;
        }
        m_done.wait(lock, [&] { return d.state == Decode::Done; });
    }

    bool IsDone(const Decode& d) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return d.state == Decode::Done;
    }

    std::vector<SoundProblem> TakeProblems() {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<SoundProblem> taken;
        taken.swap(m_problems);
        return taken;
    }

    // Drops what is still queued and waits for the one decoding now.
    void Stop() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
            m_queue.clear();
            m_wake.notify_all();
        }
        if (m_thread.joinable()) m_thread.join();
    }

private:
    void Work() {
        // SDL keeps its error text per thread and frees it only for threads it made.
        struct TlsCleanup {
            ~TlsCleanup() { SDL_TLSCleanup(); }
        } tlsCleanup;
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [&] { return m_stop || !m_queue.empty(); });
            if (m_stop) return;
            std::shared_ptr<Decode> d = m_queue.front();
            m_queue.pop_front();
            if (d->state != Decode::Queued) continue;  // taken by a play meanwhile
            if (d.use_count() == 1) continue;          // its samples were freed
            d->state = Decode::Running;
            lock.unlock();
            RunDecode(*d);
            lock.lock();
            Done(*d);
        }
    }

    // With the lock held.
    void Done(Decode& d) {
        d.state = Decode::Done;
        if (!d.ok) m_problems.push_back({d.path, d.why});
        m_done.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    std::deque<std::shared_ptr<Decode>> m_queue;
    std::thread m_thread;
    bool m_stop = false;
    std::vector<SoundProblem> m_problems;  // kept over a close until taken
};

// ---- Playing at the sample's own form ----------------------------------------------
// A sample not in the device's form plays as a chunk of silence of the right length
// (shared memory, never written) whose channel effect puts the sample's frames in,
// stretched to the device's rate and spread over its channels.

struct Feed {
    const int16_t* samples = nullptr;
    size_t frames = 0;  // of the source
    int rate = 0;
    int channels = 0;
    size_t outFrames = 0;  // of the chunk, at the device's rate
    size_t played = 0;     // chunk frames already given, wrapping at a loop's restart
};

struct Device {
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    bool feeds = false;  // 16-bit with 1 or 2 channels: the effects can feed it
};

Device& Dev();

void FeedEffect(int /*channel*/, void* stream, int len, void* udata) {
    Feed* f = static_cast<Feed*>(udata);
    const Device& dev = Dev();
    if (!f || !f->samples || f->frames == 0 || dev.rate <= 0) return;
    int16_t* out = static_cast<int16_t*>(stream);
    const int outChannels = dev.channels;
    const size_t count = size_t(len) / (2 * size_t(outChannels));
    const uint64_t devRate = uint64_t(dev.rate), srcRate = uint64_t(f->rate);
    const int inChannels = f->channels;
    const size_t last = f->frames - 1;
    size_t position = f->played % f->outFrames;
    uint64_t step = position * srcRate;
    size_t i = step / devRate;
    uint64_t frac = step % devRate;
    for (size_t k = 0; k < count; ++k) {
        const size_t a = i < last ? i : last, b = i + 1 < last ? i + 1 : last;
        int v[2];
        for (int c = 0; c < inChannels; ++c) {
            const int sa = f->samples[a * size_t(inChannels) + size_t(c)];
            const int sb = f->samples[b * size_t(inChannels) + size_t(c)];
            v[c] = sa + int((int64_t(sb - sa) * int64_t(frac)) / int64_t(devRate));
        }
        if (inChannels == 1) v[1] = v[0];
        if (outChannels == 1) {
            out[k] = int16_t(inChannels == 1 ? v[0] : (v[0] + v[1]) / 2);
        } else {
            out[2 * k] = int16_t(v[0]);
            out[2 * k + 1] = int16_t(v[1]);
        }
        if (++position == f->outFrames) {  // the chunk starts again (a loop)
            position = 0;
            i = 0;
            frac = 0;
            continue;
        }
        frac += srcRate;
        while (frac >= devRate) {
            frac -= devRate;
            ++i;
        }
    }
    f->played = position;
}

struct Sample {
    std::shared_ptr<Decode> decode;  // none: loaded while the layer was closed, never plays
    Mix_Chunk* chunk = nullptr;      // made at the first play
    bool prepared = false;           // the chunk was made, or the decoding failed
    bool feed = false;               // the chunk is silence the channel effect fills
    std::vector<uint8_t> converted;  // the device's form, where no effect can feed it
    bool loop = false;
};

struct Music {
    Mix_Music* music = nullptr;
    bool song = false;  // a module song; otherwise a stream
    bool loop = false;
    int level = 0;  // a song's own level; a stream takes its level through its channel
};

struct Channel {
    uint32_t generation = 0;
    int level = kSoundMaxLevel;
};

struct Layer {
    bool open = false;
    Device dev;
    Decoder decoder;
    std::vector<std::unique_ptr<uint8_t[]>> silences;  // the feeds' chunks point into these
    size_t silenceBytes = 0;                           // the largest
    std::vector<Feed> feeds;                           // one per channel
    std::vector<Channel> channels;
    std::unordered_map<int, Sample> samples;
    std::unordered_map<int, Music> musics;
    int nextSample = 1;
    int nextMusic = 1;
    int musicOwner = 0;
    uint32_t musicGeneration = 0;
    int musicLevel = -1;
};

// The mixer is closed at exit, before anything it may still be mixing is freed (an exit()
// with sound playing). The layer itself is never destroyed: a sound freed by a later static
// destructor finds it closed, not gone.
struct CloseAtExit {
    ~CloseAtExit() { SoundClose(); }
};

Layer& L() {
    static Layer* layer = new Layer;
    static CloseAtExit closer;
    return *layer;
}

Device& Dev() { return L().dev; }

uint32_t NextGeneration(uint32_t generation) {
    generation = (generation + 1) & kGenerationMask;
    return generation == 0 ? 1 : generation;
}

int MakeHandle(int index, uint32_t generation) {
    return static_cast<int>((generation << kIndexBits) | static_cast<uint32_t>(index));
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Our levels to the mixer's 0..128, rounded.
int ToMixer(int level, int max) { return (level * MIX_MAX_VOLUME + max / 2) / max; }

// Index of a channel handle that is still current, or -1. The music index
// counts only while a stream owns the music under this generation.
int Resolve(int handle) {
    Layer& l = L();
    if (!l.open || handle < 0) return -1;
    int index = handle & kIndexMask;
    uint32_t generation = static_cast<uint32_t>(handle) >> kIndexBits;
    if (index == kMusicIndex) {
        auto it = l.musics.find(l.musicOwner);
        if (it == l.musics.end() || it->second.song || l.musicGeneration != generation) return -1;
        return index;
    }
    if (index >= static_cast<int>(l.channels.size()) || l.channels[index].generation != generation) return -1;
    return index;
}

Music* FindMusic(int id, bool song) {
    auto it = L().musics.find(id);
    if (it == L().musics.end() || it->second.song != song) return nullptr;
    return &it->second;
}

void SetMusicLevel(int level, int max) {
    Mix_VolumeMusic(ToMixer(level, max));
    L().musicLevel = level;
}

// Starts a music object, taking the music from whoever had it. False when it did not start.
bool StartMusic(int id, Music& m, int level, int max) {
    Layer& l = L();
    if (!l.open || !m.music) return false;
    SetMusicLevel(level, max);
    if (Mix_PlayMusic(m.music, m.loop ? -1 : 0) != 0) {
        l.musicOwner = 0;
        l.musicLevel = -1;
        return false;
    }
    l.musicOwner = id;
    l.musicGeneration = NextGeneration(l.musicGeneration);
    return true;
}

void FreeMusic(int id, bool song) {
    Layer& l = L();
    Music* m = FindMusic(id, song);
    if (!m) return;
    if (l.musicOwner == id) {
        if (l.open) Mix_HaltMusic();
        l.musicOwner = 0;
        l.musicLevel = -1;
    }
    if (m->music) Mix_FreeMusic(m->music);
    l.musics.erase(id);
}

}  // namespace

bool SoundOpen(int frequency, int channels) {
    Layer& l = L();
    if (l.open) return true;
    channels = Clamp(channels, 1, kMaxChannels);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(frequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_MOD);
    int allocated = Mix_AllocateChannels(channels);
    l.channels.assign(static_cast<size_t>(allocated > 0 ? allocated : 0), Channel{});
    l.feeds.assign(l.channels.size(), Feed{});
    Device& dev = Dev();
    int rate = 0, outChannels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &outChannels);
    dev.rate = rate;
    dev.channels = outChannels;
    dev.format = format;
    dev.feeds = rate > 0 && format == AUDIO_S16SYS && (outChannels == 1 || outChannels == 2);
    Mix_VolumeMusic(MIX_MAX_VOLUME);
    l.open = true;
    return true;
}

void SoundClose() {
    Layer& l = L();
    // Nothing plays once the channels and the music are halted (a channel's feed goes with
    // its play); the mixer's own objects go next, and our frames only after the mixer closed.
    if (l.open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    // A decoding still running is waited for: its file and memory stay ours until then.
    l.decoder.Stop();
    for (auto& entry : l.samples) {
        if (entry.second.chunk) Mix_FreeChunk(entry.second.chunk);
        entry.second.chunk = nullptr;
    }
    for (auto& entry : l.musics) {
        if (entry.second.music) Mix_FreeMusic(entry.second.music);
    }
    l.musics.clear();
    l.musicOwner = 0;
    l.musicLevel = -1;
    if (l.open) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        l.open = false;
    }
    l.samples.clear();
    l.silences.clear();
    l.silenceBytes = 0;
    l.feeds.clear();
    l.channels.clear();
}

bool SoundIsOpen() { return L().open; }

int SoundLoadSample(const char* path, SoundLoadFailure* failure) {
    Layer& l = L();
    if (failure) *failure = SoundLoadFailure::None;
    if (!path) {
        if (failure) *failure = SoundLoadFailure::Missing;
        return 0;
    }
    Sample sample;
    SoundFileKind kind = SoundFileKind::None;
    if (!ReadKind(path, kind)) {
        if (failure) *failure = SoundLoadFailure::Missing;
        return 0;
    }
    if (kind == SoundFileKind::None) {
        if (failure) *failure = SoundLoadFailure::NotWavOrOgg;
        return 0;
    }
    if (l.open) {
        // Only the file's kind is read now; its frames come from the worker, or from the
        // first play if that comes sooner. Samples of one file share one decoding.
        for (const auto& entry : l.samples) {
            const std::shared_ptr<Decode>& d = entry.second.decode;
            if (d && d->path == path) {
                sample.decode = d;
                break;
            }
        }
        if (!sample.decode) {
            sample.decode = std::make_shared<Decode>();
            sample.decode->path = path;
            l.decoder.Add(sample.decode);
        }
    }
    // Without a mixer to decode with, a WAV or Ogg file counts as loaded, and stays silent.
    int id = l.nextSample++;
    l.samples[id] = std::move(sample);
    return id;
}

namespace {

// Zeroed memory of at least `bytes`, kept until the layer closes.
uint8_t* Silence(size_t bytes) {
    Layer& l = L();
    if (bytes > l.silenceBytes) {
        const size_t size = bytes > 2 * l.silenceBytes ? bytes : 2 * l.silenceBytes;
        l.silences.emplace_back(new uint8_t[size]());
        l.silenceBytes = size;
    }
    return l.silences.back().get();
}

// Makes the sample's chunk once its frames are there; false when it has none to play.
bool Prepare(Sample& s) {
    if (s.prepared) return s.chunk != nullptr;
    if (!s.decode) return false;
    L().decoder.Finish(*s.decode);
    s.prepared = true;
    if (!s.decode->ok) return false;
    const Pcm& pcm = s.decode->pcm;
    const Device& dev = Dev();
    if (dev.rate <= 0 || dev.channels <= 0 || pcm.rate <= 0 || pcm.Frames() == 0) return false;
    if (pcm.rate == dev.rate && pcm.channels == dev.channels && dev.format == AUDIO_S16SYS) {
        // Already the device's form: the frames themselves.
        s.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(pcm.samples.data())),
                                    Uint32(pcm.samples.size() * 2));
    } else if (dev.feeds) {
        const uint64_t outFrames = (pcm.Frames() * uint64_t(dev.rate) + uint64_t(pcm.rate) - 1) / uint64_t(pcm.rate);
        // The decoding bounds a sample's length in seconds, and so its length here.
        if (outFrames > uint64_t(kSoundMaxSeconds) * uint64_t(dev.rate) + 1) return false;
        const size_t bytes = outFrames * 2 * size_t(dev.channels);
        s.chunk = Mix_QuickLoad_RAW(Silence(bytes), Uint32(bytes));
        s.feed = s.chunk != nullptr;
    } else {
        // A device form the effects do not write: converted whole, as the mixer would.
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(pcm.channels), pcm.rate, dev.format, Uint8(dev.channels),
                              dev.rate) < 0)
            return false;
        const size_t bytes = pcm.samples.size() * 2;
        s.converted.resize(bytes * size_t(cvt.len_mult > 0 ? cvt.len_mult : 1));
        std::memcpy(s.converted.data(), pcm.samples.data(), bytes);
        cvt.buf = s.converted.data();
        cvt.len = int(bytes);
        if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return false;
        s.converted.resize(cvt.needed ? size_t(cvt.len_cvt) : bytes);
        s.chunk = Mix_QuickLoad_RAW(s.converted.data(), Uint32(s.converted.size()));
    }
    return s.chunk != nullptr;
}

}  // namespace

void SoundFreeSample(int sample) {
    Layer& l = L();
    auto it = l.samples.find(sample);
    if (it == l.samples.end()) return;
    // Halts the channels playing it; a decoding under way keeps its own hold on its frames.
    if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
    l.samples.erase(it);
}

void SoundSetSampleLoop(int sample, bool loop) {
    auto it = L().samples.find(sample);
    if (it != L().samples.end()) it->second.loop = loop;
}

int SoundPlaySample(int sample) {
    Layer& l = L();
    auto it = l.samples.find(sample);
    if (!l.open || it == l.samples.end() || !Prepare(it->second)) return kSoundNoChannel;
    // Pick the free channel ourselves so its level can be reset before it sounds:
    // the mixer keeps a channel's volume from its previous play.
    int index = -1;
    for (int i = 0; i < static_cast<int>(l.channels.size()); ++i) {
        if (!Mix_Playing(i)) {
            index = i;
            break;
        }
    }
    if (index < 0) return kSoundNoChannel;
    Mix_Volume(index, MIX_MAX_VOLUME);
    // The channel's effect from an earlier play goes; a feed starts from the first frame.
    Mix_UnregisterAllEffects(index);
    if (it->second.feed) {
        const Pcm& pcm = it->second.decode->pcm;
        Feed& f = l.feeds[static_cast<size_t>(index)];
        f.samples = pcm.samples.data();
        f.frames = pcm.Frames();
        f.rate = pcm.rate;
        f.channels = pcm.channels;
        f.outFrames = it->second.chunk->alen / (2 * static_cast<size_t>(Dev().channels));
        f.played = 0;
        if (f.outFrames == 0 || !Mix_RegisterEffect(index, FeedEffect, nullptr, &f)) return kSoundNoChannel;
    }
    if (Mix_PlayChannel(index, it->second.chunk, it->second.loop ? -1 : 0) != index) return kSoundNoChannel;
    Channel& channel = l.channels[static_cast<size_t>(index)];
    channel.generation = NextGeneration(channel.generation);
    channel.level = kSoundMaxLevel;
    return MakeHandle(index, channel.generation);
}

void SoundSetChannelLevel(int channel, int level) {
    int index = Resolve(channel);
    if (index < 0) return;  // never the mixer's "all channels"
    level = Clamp(level, 0, kSoundMaxLevel);
    if (index == kMusicIndex) {
        SetMusicLevel(level, kSoundMaxLevel);
    } else {
        L().channels[static_cast<size_t>(index)].level = level;
        Mix_Volume(index, ToMixer(level, kSoundMaxLevel));
    }
}

void SoundStopChannel(int channel) {
    int index = Resolve(channel);
    if (index < 0) return;
    if (index == kMusicIndex) {
        Mix_HaltMusic();
    } else {
        Mix_HaltChannel(index);
    }
}

bool SoundIsChannelPlaying(int channel) {
    int index = Resolve(channel);
    if (index < 0) return false;
    return index == kMusicIndex ? Mix_PlayingMusic() != 0 : Mix_Playing(index) != 0;
}

int SoundChannelLevel(int channel) {
    int index = Resolve(channel);
    if (index < 0) return -1;
    return index == kMusicIndex ? L().musicLevel : L().channels[static_cast<size_t>(index)].level;
}

int SoundOpenStream(const char* path) {
    Layer& l = L();
    if (!l.open || !path) return 0;
    Mix_Music* music = LoadMusic(path);
    if (!music) return 0;
    int id = l.nextMusic++;
    Music& m = l.musics[id];
    m.music = music;
    m.song = false;
    m.level = kSoundMaxLevel;
    return id;
}

void SoundSetStreamLoop(int stream, bool loop) {
    if (Music* m = FindMusic(stream, false)) m->loop = loop;
}

int SoundPlayStream(int stream) {
    Music* m = FindMusic(stream, false);
    if (!m || !StartMusic(stream, *m, kSoundMaxLevel, kSoundMaxLevel)) return kSoundNoChannel;
    return MakeHandle(kMusicIndex, L().musicGeneration);
}

void SoundStopStream(int stream) {
    if (FindMusic(stream, false) && L().musicOwner == stream && L().open) Mix_HaltMusic();
}

void SoundCloseStream(int stream) { FreeMusic(stream, false); }

int SoundLoadSong(const char* path) {
    Layer& l = L();
    if (!l.open || !path) return 0;
    Mix_Music* music = LoadMusic(path);
    if (!music) return 0;
    int id = l.nextMusic++;
    Music& m = l.musics[id];
    m.music = music;
    m.song = true;
    m.level = kSoundMaxSongLevel;
    return id;
}

void SoundSetSongLoop(int song, bool loop) {
    if (Music* m = FindMusic(song, true)) m->loop = loop;
}

void SoundSetSongLevel(int song, int level) {
    Music* m = FindMusic(song, true);
    if (!m) return;
    m->level = Clamp(level, 0, kSoundMaxSongLevel);
    if (L().musicOwner == song && L().open) SetMusicLevel(m->level, kSoundMaxSongLevel);
}

void SoundPlaySong(int song) {
    if (Music* m = FindMusic(song, true)) StartMusic(song, *m, m->level, kSoundMaxSongLevel);
}

void SoundStopSong(int song) {
    if (FindMusic(song, true) && L().musicOwner == song && L().open) Mix_HaltMusic();
}

bool SoundIsSongPlaying(int song) {
    return FindMusic(song, true) && L().musicOwner == song && L().open && Mix_PlayingMusic() != 0;
}

void SoundFreeSong(int song) { FreeMusic(song, true); }

int SoundChannelCount() { return static_cast<int>(L().channels.size()); }

int SoundSampleCount() { return static_cast<int>(L().samples.size()); }

long SoundSampleBytes(long* asDeviceForm) {
    Layer& l = L();
    std::vector<const Decode*> seen;
    long bytes = 0, device = 0;
    for (const auto& entry : l.samples) {
        const Sample& s = entry.second;
        bytes += long(s.converted.size());
        const Decode* d = s.decode.get();
        if (!d || !l.decoder.IsDone(*d) || !d->ok) continue;
        bool counted = false;
        for (const Decode* other : seen) counted = counted || other == d;
        if (counted) continue;
        seen.push_back(d);
        bytes += long(d->pcm.samples.size() * 2);
        if (d->pcm.rate > 0)
            device += long(d->pcm.Frames() * uint64_t(Dev().rate) / uint64_t(d->pcm.rate)) * 2 * long(Dev().channels);
    }
    if (asDeviceForm) *asDeviceForm = device;
    return bytes;
}

std::vector<SoundProblem> SoundTakeProblems() { return L().decoder.TakeProblems(); }

int SoundMusicOwner() { return L().musicOwner; }

int SoundMusicLevel() { return L().musicOwner ? L().musicLevel : -1; }

}  // namespace platform
