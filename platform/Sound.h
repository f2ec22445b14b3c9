#pragma once
// The game's own small sound layer over SDL2_mixer: samples played on mixing
// channels, and one piece of music at a time (a stream or a module song).
//
// Every object is named by an int handle; 0 (objects) or -1 (channels) means none.
// Channel handles carry a generation, so a handle whose channel has since been
// taken by another play is stale: it never stops, reports or changes that play.
// The stream that plays as music gets a channel handle of the same kind.
// Without an audio device everything still works and stays silent.

#include <string>
#include <vector>

namespace platform {

constexpr int kSoundNoChannel = -1;
constexpr int kSoundMaxLevel = 255;      // channel levels 0..255
constexpr int kSoundMaxSongLevel = 256;  // song levels 0..256

// Opens the mixer at the given rate with that many mixing channels. False when
// there is no usable audio device; the layer then stays closed and silent.
// Opening an open layer keeps it as it is.
bool SoundOpen(int frequency, int channels);
// Frees every sample, stream and song still loaded, then closes the mixer.
void SoundClose();
bool SoundIsOpen();

// Samples, loaded whole into memory. A WAV or Ogg Vorbis file loaded while the layer
// is closed gives a silent sample that never plays. Loading only checks that the file is a
// WAV or Ogg Vorbis file; a worker thread decodes it (no mixer call off this thread), and a
// play before its turn decodes it there and then. A file that fails to decode, or holds what
// no real sound has, stays silent and is told once by SoundTakeProblems.
enum class SoundLoadFailure { None, Missing, NotWavOrOgg };
// 0 when the file cannot be opened or is not a WAV or Ogg Vorbis file; failure says which.
int SoundLoadSample(const char* path, SoundLoadFailure* failure = nullptr);
void SoundFreeSample(int sample);
void SoundSetSampleLoop(int sample, bool loop);
int SoundPlaySample(int sample);  // the channel handle, kSoundNoChannel when it did not play

// Channel handles.
void SoundSetChannelLevel(int channel, int level);  // 0..255
void SoundStopChannel(int channel);
bool SoundIsChannelPlaying(int channel);
int SoundChannelLevel(int channel);  // the level last set through this handle; -1 when stale

// Streams (Ogg Vorbis, WAV, MP3) play as the music.
int SoundOpenStream(const char* path);  // 0 when it cannot be opened
void SoundSetStreamLoop(int stream, bool loop);
int SoundPlayStream(int stream);   // the channel handle, kSoundNoChannel when it did not play
void SoundStopStream(int stream);  // only while this stream owns the music
void SoundCloseStream(int stream);

// Module songs (tracker files) play as the music.
int SoundLoadSong(const char* path);  // 0 when it cannot be loaded
void SoundSetSongLoop(int song, bool loop);
void SoundSetSongLevel(int song, int level);  // 0..256, kept for the next play too
void SoundPlaySong(int song);
void SoundStopSong(int song);       // only while this song owns the music
bool SoundIsSongPlaying(int song);  // only while this song owns the music
void SoundFreeSong(int song);

// State of the layer.
int SoundChannelCount();  // mixing channels allocated; 0 while closed
int SoundSampleCount();   // samples loaded
// Bytes of decoded frames the samples hold, each file once (samples are kept at their
// file's own rate and channels, 16-bit, and decoded in the background or at first play);
// with asDeviceForm, also what the same frames would take in the device's rate and channels.
long SoundSampleBytes(long* asDeviceForm = nullptr);
// Files whose decoding failed since the last call, each once; what: "cannot be decoded: ..."
// or "is refused: ...". Kept over a close until taken.
struct SoundProblem {
    std::string path;
    std::string what;
};
std::vector<SoundProblem> SoundTakeProblems();
int SoundMusicOwner();  // the stream or song that last started the music, 0 none
int SoundMusicLevel();  // the level last applied to the music (0..255 stream, 0..256 song); -1 none

}  // namespace platform
