#include "platform/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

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

struct Sample {
    Mix_Chunk* chunk = nullptr;  // none: loaded while the layer was closed, never plays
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
    std::vector<Channel> channels;
    std::unordered_map<int, Sample> samples;
    std::unordered_map<int, Music> musics;
    int nextSample = 1;
    int nextMusic = 1;
    int musicOwner = 0;
    uint32_t musicGeneration = 0;
    int musicLevel = -1;
};

Layer& L() {
    static Layer layer;
    return layer;
}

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
    Mix_VolumeMusic(MIX_MAX_VOLUME);
    l.open = true;
    return true;
}

void SoundClose() {
    Layer& l = L();
    // Samples and music go before the mixer closes; the mixer still plays them until then.
    if (l.open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    for (auto& entry : l.samples) {
        if (entry.second.chunk) Mix_FreeChunk(entry.second.chunk);
    }
    l.samples.clear();
    for (auto& entry : l.musics) {
        if (entry.second.music) Mix_FreeMusic(entry.second.music);
    }
    l.musics.clear();
    l.musicOwner = 0;
    l.musicLevel = -1;
    l.channels.clear();
    if (l.open) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        l.open = false;
    }
}

bool SoundIsOpen() { return L().open; }

int SoundLoadSample(const char* path) {
    Layer& l = L();
    if (!path) return 0;
    Sample sample;
    if (l.open) {
        sample.chunk = Mix_LoadWAV(path);
        if (!sample.chunk) return 0;
    } else {
        // No mixer to decode with: a file that can be read counts as loaded, and stays silent.
        SDL_RWops* file = SDL_RWFromFile(path, "rb");
        if (!file) return 0;
        SDL_RWclose(file);
    }
    int id = l.nextSample++;
    l.samples[id] = sample;
    return id;
}

void SoundFreeSample(int sample) {
    Layer& l = L();
    auto it = l.samples.find(sample);
    if (it == l.samples.end()) return;
    if (it->second.chunk) Mix_FreeChunk(it->second.chunk);  // halts the channels playing it
    l.samples.erase(it);
}

void SoundSetSampleLoop(int sample, bool loop) {
    auto it = L().samples.find(sample);
    if (it != L().samples.end()) it->second.loop = loop;
}

int SoundPlaySample(int sample) {
    Layer& l = L();
    auto it = l.samples.find(sample);
    if (!l.open || it == l.samples.end() || !it->second.chunk) return kSoundNoChannel;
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

int SoundMusicOwner() { return L().musicOwner; }

int SoundMusicLevel() { return L().musicOwner ? L().musicLevel : -1; }

}  // namespace platform
