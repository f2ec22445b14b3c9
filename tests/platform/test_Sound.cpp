#include <gtest/gtest.h>

#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Sound.h"
#include "platform/SoundDecode.h"
#include "platform/SoundTestFiles.h"

using namespace platform;

namespace {

class SoundLayer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_dir.Path().empty());
        m_long = m_dir.File("long.wav");
        m_short = m_dir.File("short.wav");
        m_music = m_dir.File("music.wav");
        ASSERT_TRUE(soundtest::WriteWav(m_long, 5.0));
        ASSERT_TRUE(soundtest::WriteWav(m_short, 0.03, 44100));
        ASSERT_TRUE(soundtest::WriteWav(m_music, 30.0));
        ASSERT_TRUE(SoundOpen(44100, 32));
    }
    void TearDown() override { SoundClose(); }

    static int MixerVolume(int index) { return Mix_Volume(index, -1); }

    soundtest::ScratchDir m_dir;
    std::string m_long, m_short, m_music;
};

TEST_F(SoundLayer, OpensAt44100With32Channels) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1);
    EXPECT_EQ(frequency, 44100);
    EXPECT_EQ(SoundChannelCount(), 32);
    EXPECT_EQ(Mix_AllocateChannels(-1), 32);
    EXPECT_TRUE(SoundOpen(44100, 32));  // opening again keeps it as it is
    EXPECT_EQ(SoundChannelCount(), 32);

    SoundClose();
    EXPECT_FALSE(SoundIsOpen());
    EXPECT_EQ(SoundChannelCount(), 0);
    EXPECT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 0);
    EXPECT_TRUE(SoundOpen(44100, 32));  // and it opens again afterwards
}

TEST_F(SoundLayer, SamplePlaysAndStops) {
    int sample = SoundLoadSample(m_long.c_str());
    ASSERT_NE(sample, 0);
    EXPECT_EQ(SoundSampleCount(), 1);
    int channel = SoundPlaySample(sample);
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(SoundIsChannelPlaying(channel));
    EXPECT_EQ(SoundChannelLevel(channel), 255);
    SoundStopChannel(channel);
    EXPECT_FALSE(SoundIsChannelPlaying(channel));

    EXPECT_EQ(SoundLoadSample(m_dir.File("missing.wav").c_str()), 0);
    EXPECT_EQ(SoundLoadSample(nullptr), 0);
    EXPECT_EQ(SoundPlaySample(0), kSoundNoChannel);
    EXPECT_EQ(SoundPlaySample(sample + 100), kSoundNoChannel);
}

// What the mixer put out in its first passes after the hook was set: the peak, whether
// every frame had the same value on both sides, and how often the left side changed sign.
struct MixedOutput {
    static constexpr int kPasses = 8;
    static void Hook(void*, Uint8* stream, int len) {
        if (passes.load() >= kPasses) return;
        const int16_t* s = reinterpret_cast<const int16_t*>(stream);
        for (int i = 0; i + 1 < len / 2; i += 2) {
            peak = std::max({peak.load(), std::abs(int(s[i])), std::abs(int(s[i + 1]))});
            if (s[i] != s[i + 1]) sidesDiffer = true;
            if (s[i] < 0) sawNegative = true;
            const bool negative = s[i] < 0;
            if (frames.load() > 0 && negative != wasNegative) ++crossings;
            wasNegative = negative;
            ++frames;
        }
        ++passes;
    }
    static void Reset() {
        passes = 0;
        peak = 0;
        frames = 0;
        crossings = 0;
        sidesDiffer = false;
        sawNegative = false;
    }
    static inline std::atomic<int> passes{0}, peak{0}, frames{0}, crossings{0};
    static inline std::atomic<bool> sidesDiffer{false}, sawNegative{false}, wasNegative{false};
};

// A sample stays at its file's rate and channels (8,000 Hz mono here: 2 bytes a frame,
// not the device's 4 bytes at 44,100), one decoding for every sample of the file; played,
// its frames come out on both sides at the level they were written, and at their own
// pitch: a 500 Hz tone changes sign 1,000 times in 44,100 frames of the device.
TEST_F(SoundLayer, SamplesKeepTheirOwnFormAndPlayAtTheDevicesRate) {
    const std::string tone = m_dir.File("tone.wav");
    ASSERT_TRUE(soundtest::WriteWav(tone, 5.0, 8000, 8));  // halves of 8 frames: 500 Hz
    int sample = SoundLoadSample(tone.c_str());
    int again = SoundLoadSample(tone.c_str());
    ASSERT_NE(sample, 0);
    ASSERT_NE(again, 0);
    int channel = SoundPlaySample(sample);
    ASSERT_GE(channel, 0);
    SoundPlaySample(again);
    EXPECT_EQ(SoundSampleBytes(), 5 * 8000 * 2);
    SoundStopChannel(channel);
    channel = SoundPlaySample(sample);  // alone now: the wave's own level
    ASSERT_GE(channel, 0);
    for (int c = 1; c < 32; ++c) Mix_HaltChannel(c);
    MixedOutput::Reset();
    Mix_SetPostMix(&MixedOutput::Hook, nullptr);
    for (int guard = 0; guard < 20000 && MixedOutput::passes.load() < MixedOutput::kPasses; ++guard) SDL_Delay(1);
    Mix_SetPostMix(nullptr, nullptr);
    ASSERT_GE(MixedOutput::passes.load(), MixedOutput::kPasses);
    EXPECT_EQ(MixedOutput::peak.load(), 1000);
    EXPECT_TRUE(MixedOutput::sawNegative.load());
    EXPECT_FALSE(MixedOutput::sidesDiffer.load());
    int rate = 0, outChannels = 0;
    Uint16 format = 0;
    ASSERT_EQ(Mix_QuerySpec(&rate, &format, &outChannels), 1);
    const double expected = MixedOutput::frames.load() * 1000.0 / rate;
    EXPECT_NEAR(MixedOutput::crossings.load(), expected, 2.0) << MixedOutput::frames.load() << " frames";
}

TEST_F(SoundLayer, LevelsMapToTheMixer) {
    int sample = SoundLoadSample(m_long.c_str());
    SoundSetSampleLoop(sample, true);
    int channel = SoundPlaySample(sample);
    ASSERT_GE(channel, 0);
    struct Case {
        int level, expectLevel, expectMixer;
    };
    const Case cases[] = {{255, 255, 128}, {127, 127, 64}, {0, 0, 0}, {300, 255, 128}, {-5, 0, 0}};
    for (const Case& c : cases) {
        SoundSetChannelLevel(channel, c.level);
        EXPECT_EQ(SoundChannelLevel(channel), c.expectLevel) << c.level;
        EXPECT_EQ(MixerVolume(0), c.expectMixer) << c.level;
    }
}

TEST_F(SoundLayer, StaleChannelHandleNeverTouchesTheNextPlay) {
    int a = SoundLoadSample(m_long.c_str());
    int b = SoundLoadSample(m_long.c_str());
    SoundSetSampleLoop(a, true);
    SoundSetSampleLoop(b, true);
    int first = SoundPlaySample(a);
    ASSERT_GE(first, 0);
    SoundSetChannelLevel(first, 10);
    Mix_HaltChannel(-1);  // as if it had run out
    int second = SoundPlaySample(b);
    ASSERT_GE(second, 0);
    ASSERT_EQ(first & 0xFF, second & 0xFF) << "the test wants the same mixing channel reused";
    EXPECT_NE(first, second);

    // The new play starts at full level, not at what the old one had.
    EXPECT_EQ(MixerVolume(second & 0xFF), 128);
    EXPECT_FALSE(SoundIsChannelPlaying(first));
    EXPECT_EQ(SoundChannelLevel(first), -1);
    SoundSetChannelLevel(first, 0);
    SoundStopChannel(first);
    EXPECT_TRUE(SoundIsChannelPlaying(second));
    EXPECT_EQ(SoundChannelLevel(second), 255);
    EXPECT_EQ(MixerVolume(second & 0xFF), 128);
}

TEST_F(SoundLayer, FailedPlayNeverSetsEveryChannel) {
    int sample = SoundLoadSample(m_long.c_str());
    SoundSetSampleLoop(sample, true);
    std::vector<int> channels;
    for (int i = 0; i < 32; ++i) channels.push_back(SoundPlaySample(sample));
    for (int c : channels) ASSERT_GE(c, 0);
    int none = SoundPlaySample(sample);
    EXPECT_EQ(none, kSoundNoChannel);

    const int bogus[] = {kSoundNoChannel, -2, 0x7FFFFF00, 12345};
    for (int handle : bogus) {
        SoundSetChannelLevel(handle, 0);
        SoundStopChannel(handle);
        EXPECT_FALSE(SoundIsChannelPlaying(handle));
    }
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(MixerVolume(i), 128) << i;
        EXPECT_TRUE(SoundIsChannelPlaying(channels[static_cast<size_t>(i)])) << i;
    }
}

TEST_F(SoundLayer, LoopKeepsASampleGoing) {
    soundtest::MixPasses passes;
    int once = SoundLoadSample(m_short.c_str());
    int looped = SoundLoadSample(m_short.c_str());
    SoundSetSampleLoop(looped, true);
    int a = SoundPlaySample(once);
    int b = SoundPlaySample(looped);
    ASSERT_TRUE(passes.Wait(4));
    EXPECT_FALSE(SoundIsChannelPlaying(a));
    EXPECT_TRUE(SoundIsChannelPlaying(b));
}

TEST_F(SoundLayer, FreeingAPlayingSampleStopsIt) {
    int sample = SoundLoadSample(m_long.c_str());
    SoundSetSampleLoop(sample, true);
    int channel = SoundPlaySample(sample);
    SoundFreeSample(sample);
    EXPECT_FALSE(SoundIsChannelPlaying(channel));
    EXPECT_EQ(SoundSampleCount(), 0);
    SoundFreeSample(sample);  // twice is harmless
    EXPECT_EQ(SoundPlaySample(sample), kSoundNoChannel);
}

TEST_F(SoundLayer, CloseFreesWhatIsLeftFirst) {
    int a = SoundLoadSample(m_long.c_str());
    SoundLoadSample(m_short.c_str());
    int stream = SoundOpenStream(m_music.c_str());
    ASSERT_NE(stream, 0);
    SoundPlaySample(a);
    SoundPlayStream(stream);
    SoundClose();
    EXPECT_EQ(SoundSampleCount(), 0);
    EXPECT_EQ(SoundMusicOwner(), 0);
    // Handles from before the close are gone, not dangling.
    SoundFreeSample(a);
    SoundCloseStream(stream);
    EXPECT_EQ(SoundPlaySample(a), kSoundNoChannel);
}

TEST_F(SoundLayer, OneMusicAtATime) {
    int s1 = SoundOpenStream(m_music.c_str());
    int s2 = SoundOpenStream(m_music.c_str());
    int song = SoundLoadSong(m_music.c_str());
    ASSERT_NE(s1, 0);
    ASSERT_NE(s2, 0);
    ASSERT_NE(song, 0);

    int c1 = SoundPlayStream(s1);
    ASSERT_GE(c1, 0);
    EXPECT_TRUE(SoundIsChannelPlaying(c1));
    int c2 = SoundPlayStream(s2);
    ASSERT_GE(c2, 0);
    EXPECT_NE(c1, c2);
    EXPECT_EQ(SoundMusicOwner(), s2);
    EXPECT_FALSE(SoundIsChannelPlaying(c1));
    EXPECT_TRUE(SoundIsChannelPlaying(c2));

    // The first stream no longer owns the music: its stop and level do nothing.
    SoundStopStream(s1);
    SoundStopChannel(c1);
    SoundSetChannelLevel(c1, 5);
    EXPECT_TRUE(SoundIsChannelPlaying(c2));
    EXPECT_EQ(SoundMusicLevel(), 255);
    SoundSetChannelLevel(c2, 127);
    EXPECT_EQ(SoundMusicLevel(), 127);
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);

    // A song takes the music over, and gives it back to nobody when stopped.
    SoundSetSongLevel(song, 128);
    EXPECT_EQ(SoundMusicLevel(), 127);  // not the owner yet: only kept
    SoundPlaySong(song);
    EXPECT_EQ(SoundMusicLevel(), 128);
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    EXPECT_TRUE(SoundIsSongPlaying(song));
    EXPECT_FALSE(SoundIsChannelPlaying(c2));
    SoundStopStream(s2);
    EXPECT_TRUE(SoundIsSongPlaying(song));
    SoundSetSongLevel(song, 256);
    EXPECT_EQ(Mix_VolumeMusic(-1), 128);

    SoundPlayStream(s1);
    EXPECT_FALSE(SoundIsSongPlaying(song));
    SoundStopSong(song);  // not the owner: the stream goes on
    EXPECT_TRUE(Mix_PlayingMusic());

    // Stream calls on a song and song calls on a stream are ignored.
    SoundPlaySong(s1);
    EXPECT_EQ(SoundMusicOwner(), s1);
    EXPECT_EQ(SoundPlayStream(song), kSoundNoChannel);
    EXPECT_EQ(SoundMusicOwner(), s1);

    SoundCloseStream(s1);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(SoundMusicOwner(), 0);
    EXPECT_EQ(SoundMusicLevel(), -1);
    SoundCloseStream(s2);
    SoundFreeSong(song);
}

TEST_F(SoundLayer, MusicLoops) {
    soundtest::MixPasses passes;
    int once = SoundOpenStream(m_short.c_str());
    int looped = SoundOpenStream(m_short.c_str());
    ASSERT_NE(once, 0);
    ASSERT_NE(looped, 0);
    int c = SoundPlayStream(once);
    ASSERT_TRUE(passes.Wait(4));
    EXPECT_FALSE(SoundIsChannelPlaying(c));
    SoundSetStreamLoop(looped, true);
    c = SoundPlayStream(looped);
    ASSERT_TRUE(passes.Wait(4));
    EXPECT_TRUE(SoundIsChannelPlaying(c));
}

TEST_F(SoundLayer, MissingMusicFiles) {
    EXPECT_EQ(SoundOpenStream(m_dir.File("none.ogg").c_str()), 0);
    EXPECT_EQ(SoundLoadSong(m_dir.File("none.mod").c_str()), 0);
    std::string junk = m_dir.File("junk.ogg");
    {
        std::ofstream f(junk);
        f << "not a sound";
    }
    EXPECT_EQ(SoundOpenStream(junk.c_str()), 0);
}

// Without a device the layer stays closed, loads readable samples as silent
// ones and plays nothing.
TEST(SoundLayerNoDevice, RunsSilent) {
    soundtest::ScratchDir dir;
    std::string wav = dir.File("a.wav");
    ASSERT_TRUE(soundtest::WriteWav(wav, 0.1));
    soundtest::NoAudioDevice noDevice;
    EXPECT_FALSE(SoundOpen(44100, 32));
    EXPECT_FALSE(SoundIsOpen());
    EXPECT_EQ(SoundChannelCount(), 0);

    int sample = SoundLoadSample(wav.c_str());
    EXPECT_NE(sample, 0);
    EXPECT_EQ(SoundLoadSample(dir.File("missing.wav").c_str()), 0);
    SoundSetSampleLoop(sample, true);
    int channel = SoundPlaySample(sample);
    EXPECT_EQ(channel, kSoundNoChannel);
    SoundSetChannelLevel(channel, 10);
    EXPECT_FALSE(SoundIsChannelPlaying(channel));

    EXPECT_EQ(SoundOpenStream(wav.c_str()), 0);
    EXPECT_EQ(SoundLoadSong(wav.c_str()), 0);
    SoundPlaySong(0);
    EXPECT_EQ(SoundMusicOwner(), 0);

    SoundClose();
    EXPECT_EQ(SoundSampleCount(), 0);
}

// A damaged file is loaded (it is a WAV or Ogg) but refused once decoded: it never plays,
// holds no frames, and nothing on the way asks for more memory than a real sound takes.
// A chunk that claims more than the file holds plays what the file holds.
TEST_F(SoundLayer, DamagedSamplesStaySilentAndNeverAskForGiantMemory) {
    soundtest::WavForm claimsFourGigabytes;
    claimsFourGigabytes.dataLength = 0xFFFFFFF0u;
    soundtest::WavForm overLong;
    overLong.rate = 4000;
    overLong.frames = 4000 * 180 + 1;
    ASSERT_TRUE(soundtest::WriteBytes(m_dir.File("claims.wav"), soundtest::WavBytes(claimsFourGigabytes)));
    ASSERT_TRUE(soundtest::WriteBytes(m_dir.File("overlong.wav"), soundtest::WavBytes(overLong)));
    struct Case {
        std::string path;
        bool plays;
        const char* why;
    };
    const Case cases[] = {
        {soundtest::DamagedSound("s1-wav-rate-1hz.wav"), false, "is refused: a rate of 1 Hz"},
        {soundtest::DamagedSound("s2-wav-no-frames.wav"), false, "is refused: it holds no frames"},
        {soundtest::DamagedSound("s3-ogg-no-frames.ogg"), false, "is refused: it holds no frames"},
        {m_dir.File("overlong.wav"), false, "is refused: longer than 180 s"},
        {m_dir.File("claims.wav"), true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        soundtest::LargestAllocation::Start();
        int sample = SoundLoadSample(c.path.c_str());
        ASSERT_NE(sample, 0);
        const int channel = SoundPlaySample(sample);
        const size_t largest = soundtest::LargestAllocation::Largest();
        EXPECT_EQ(channel >= 0, c.plays);
        long asDevice = 0;
        const long bytes = SoundSampleBytes(&asDevice);
        EXPECT_EQ(bytes == 0, !c.plays) << bytes;
        EXPECT_LE(asDevice, 2 * 44100 * 2);
        if (soundtest::LargestAllocation::Available()) {
            EXPECT_LT(largest, size_t(16) << 20);
        }
        const std::vector<SoundProblem> problems = SoundTakeProblems();
        if (c.why) {
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_EQ(problems[0].path, c.path);
            EXPECT_EQ(problems[0].what.rfind(c.why, 0), 0u) << problems[0].what;
        } else {
            EXPECT_TRUE(problems.empty());
        }
        SoundFreeSample(sample);
    }
}

// What no real sound has is refused at its edges, and what one has is kept: rates of
// 4,000 to 192,000 Hz, 1 to 8 channels (more than 2 are mixed down to 2), at most 180 s.
TEST(SoundDecodeLimits, RefusesWhatNoRealSoundHas) {
    struct Case {
        uint32_t rate;
        uint16_t channels;
        uint32_t frames;
        const char* why;  // nullptr: decoded
        int channelsOut;
    };
    const Case cases[] = {
        {3999, 1, 400, "is refused: a rate of 3999 Hz", 0},
        {4000, 1, 400, nullptr, 1},
        {192000, 2, 400, nullptr, 2},
        {192001, 1, 400, "is refused: a rate of 192001 Hz", 0},
        {1, 1, 400, "is refused: a rate of 1 Hz", 0},
        {8000, 8, 400, nullptr, 2},
        {8000, 9, 400, "is refused: 9 channels", 0},
        {4000, 1, 4000 * 180, nullptr, 1},
        {4000, 1, 4000 * 180 + 1, "is refused: longer than 180 s", 0},
        {8000, 1, 0, "is refused: it holds no frames", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rate) + " Hz, " + std::to_string(c.channels) + " channels, " +
                     std::to_string(c.frames) + " frames");
        soundtest::WavForm form;
        form.rate = c.rate;
        form.channels = c.channels;
        form.frames = c.frames;
        SoundPcm pcm;
        std::string why;
        const bool ok = SoundDecode(soundtest::WavBytes(form), pcm, why);
        EXPECT_EQ(ok, c.why == nullptr) << why;
        if (c.why) {
            EXPECT_EQ(why.rfind(c.why, 0), 0u) << why;
            EXPECT_TRUE(pcm.samples.empty());
        } else {
            EXPECT_EQ(pcm.rate, int(c.rate));
            EXPECT_EQ(pcm.channels, c.channelsOut);
            EXPECT_EQ(pcm.Frames(), c.frames);
        }
    }
}

// Every effect and song the game ships decodes whole: an Ogg to as many frames as its own
// stream records, a WAV to what its data chunk holds.
TEST(SoundDecodeContent, TheGamesOwnSoundsDecodeWhole) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(HW_SOURCE_DIR) + "/assets/sounds")) {
        const std::string path = entry.path().string();
        SCOPED_TRACE(path);
        SoundPcm pcm;
        std::string why;
        ASSERT_TRUE(SoundDecodeFile(path.c_str(), pcm, why)) << why;
        ++files;
        OggVorbis_File ogg;
        if (ov_fopen(path.c_str(), &ogg) == 0) {
            EXPECT_EQ(int64_t(pcm.Frames()), ov_pcm_total(&ogg, -1));
            EXPECT_EQ(pcm.rate, int(ov_info(&ogg, -1)->rate));
            ov_clear(&ogg);
        } else {
            SDL_AudioSpec audio;
            Uint8* buffer = nullptr;
            Uint32 bytes = 0;
            ASSERT_NE(SDL_LoadWAV(path.c_str(), &audio, &buffer, &bytes), nullptr);
            EXPECT_EQ(pcm.Frames(), bytes / (audio.channels * SDL_AUDIO_BITSIZE(audio.format) / 8));
            EXPECT_EQ(pcm.rate, audio.freq);
            SDL_FreeWAV(buffer);
        }
    }
    EXPECT_GT(files, 300);
}

// Passes of the mixer in the child of the exit test.
std::atomic<int> g_passesAtExit{0};
void CountPassAtExit(void*, Uint8*, int) { ++g_passesAtExit; }

// Registered before the layer first exists, so it runs after every exit step of the layer:
// by then the mixer must be closed. While it still runs, a few passes show whether it
// mixes memory already freed.
void AfterTheLayerAtExit() {
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) return;
    const int target = g_passesAtExit.load() + 4;
    for (int guard = 0; guard < 5000 && g_passesAtExit.load() < target; ++guard) SDL_Delay(1);
    _exit(3);
}

// exit() with sound playing (a feed at the sample's own rate, looping): the mixer is closed
// before the frames it mixes are freed, so the child ends cleanly, with the mixer closed.
TEST(SoundLayerExit, AnExitWithSoundPlayingClosesTheMixerBeforeItsFramesGo) {
    soundtest::ScratchDir dir;
    ASSERT_FALSE(dir.Path().empty());
    const std::string wav = dir.File("loop.wav");
    ASSERT_TRUE(soundtest::WriteWav(wav, 1.0));
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::atexit(AfterTheLayerAtExit);
            if (!SoundOpen(44100, 32)) _exit(4);
            const int sample = SoundLoadSample(wav.c_str());
            SoundSetSampleLoop(sample, true);
            if (SoundPlaySample(sample) < 0) _exit(5);
            Mix_SetPostMix(&CountPassAtExit, nullptr);
            // The child's own scratch folder: its destructors never run.
            std::error_code ec;
            std::filesystem::remove_all(dir.Path(), ec);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
