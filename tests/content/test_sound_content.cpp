// The committed sounds: every file the sound table names is there under its exact
// name, in the format its extension says, and loads through the game's sound layer;
// effects are brief and quiet and start and end without a click; the music tracks
// open as music and are long enough to rotate through.
#include <gtest/gtest.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "core/CMusicPlayer.h"
#include "core/CSoundManager.h"
#include "core/theGameState.h"
#include "engine/qevLog.h"
#include "platform/Sound.h"
#include "platform/SoundTestFiles.h"

namespace {

namespace fs = std::filesystem;

// The tracks are listed apart from the sound table, and the tests need them apart: a table sound
// may last 10 seconds at most, while a track must last at least 30. A new track has to be added
// here, and to the count of five below.
const char* const kMusicFiles[] = {"menu.ogg", "song1.ogg", "song2.ogg", "song3.ogg", "song4.ogg"};

std::string SourceSounds() { return std::string(HW_SOURCE_DIR) + "/assets/sounds"; }

// A set, so a file that several rows share is checked once.
std::set<std::string> TableFiles() {
    std::set<std::string> files;
    for (int id = 0; id < kSoundRowCount; ++id) files.insert(g_SoundRows[id].file);
    return files;
}

// The length is compared first because the subtraction is unsigned and would wrap for a string
// shorter than the tail. Case matters: ".OGG" does not match ".ogg".
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Cuts the result to the bytes really read. A short file gives fewer than n and a missing one
// gives none, so the caller can tell by the size.
std::string Head(const std::string& path, size_t n) {
    std::ifstream f(path, std::ios::binary);
    std::string bytes(n, '\0');
    f.read(&bytes[0], static_cast<std::streamsize>(n));
    bytes.resize(static_cast<size_t>(f.gcount()));
    return bytes;
}

TEST(SoundContent, EveryTableFileIsThereInTheFormatOfItsName) {
    std::set<std::string> present;
    // Names are taken from the folder's listing, because asking whether a path exists would accept
    // a wrong spelling on a file system that ignores case.
    for (const auto& entry : fs::directory_iterator(SourceSounds())) present.insert(entry.path().filename().string());
    for (const std::string& file : TableFiles()) {
        // The exact spelling: the sounds folder is case-sensitive.
        ASSERT_TRUE(present.count(file)) << file;
        // Twelve bytes are enough for both formats: a WAV has "RIFF", a 4-byte size and then
        // "WAVE" at offset 8.
        std::string head = Head(SourceSounds() + "/" + file, 12);
        ASSERT_EQ(head.size(), 12u) << file;
        if (EndsWith(file, ".ogg")) {
            EXPECT_EQ(head.substr(0, 4), "OggS") << file;
        } else {
            ASSERT_TRUE(EndsWith(file, ".wav")) << file;
            EXPECT_EQ(head.substr(0, 4), "RIFF") << file;
            EXPECT_EQ(head.substr(8, 4), "WAVE") << file;
        }
    }
    for (const char* music : kMusicFiles) EXPECT_TRUE(present.count(music)) << music;
}

TEST(SoundContent, StaysWithinItsSizeBudget) {
    uintmax_t total = 0;
    // Counts every file directly in the folder, including those that neither the table nor the
    // music list names.
    for (const auto& entry : fs::directory_iterator(SourceSounds())) total += entry.file_size();
    EXPECT_LT(total, 6u * 1000u * 1000u);
}

// Decoded samples of a file at the mixer's format, -1..1, channels interleaved.
struct Decoded {
    std::vector<float> samples;
    int channels = 0;
    int rate = 0;
    // Interleaved samples are divided by the channels first: 88200 samples in 2 channels at 44100
    // Hz last 1 second. Without channels or a rate the answer is 0.
    double Seconds() const { return channels && rate ? double(samples.size()) / channels / rate : 0.0; }
};

// The mixer must be open, exactly once, because Mix_LoadWAV converts the file to the device's
// format. Any format but signed 16-bit is refused, since the buffer is read as int16_t. On failure
// *out stays as it was.
bool Decode(const std::string& path, Decoded* out) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) != 1 || format != AUDIO_S16SYS) return false;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) return false;
    const int16_t* data = reinterpret_cast<const int16_t*>(chunk->abuf);
    size_t count = chunk->alen / sizeof(int16_t);
    out->samples.resize(count);
    for (size_t i = 0; i < count; ++i) out->samples[i] = static_cast<float>(data[i]) / 32768.0f;
    out->channels = channels;
    out->rate = rate;
    Mix_FreeChunk(chunk);
    return true;
}

// The floor of 1e-9 keeps silence from reaching log10(0) and makes it -180 dB. Full scale is 0 dB
// and 0.01 is -40 dB.
double Db(double v) { return 20.0 * std::log10(std::max(v, 1e-9)); }

class DecodedSounds : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(platform::SoundOpen(44100, 32)); }
    void TearDown() override { platform::SoundClose(); }
};

TEST_F(DecodedSounds, EffectsAreBriefQuietAndClickFree) {
    for (const std::string& file : TableFiles()) {
        Decoded d;
        ASSERT_TRUE(Decode(SourceSounds() + "/" + file, &d)) << file << ": " << Mix_GetError();
        EXPECT_GE(d.Seconds(), 0.05) << file;
        EXPECT_LE(d.Seconds(), 10.0) << file;
        float peak = 0.0f, jump = 0.0f;
        for (size_t i = 0; i < d.samples.size(); ++i) {
            peak = std::max(peak, std::fabs(d.samples[i]));
            // Compares a sample with the one before it in the same channel: in stereo, sample 2
            // with sample 0. The first sample of each channel has none before it.
            if (i >= size_t(d.channels))
                jump = std::max(jump, std::fabs(d.samples[i] - d.samples[i - size_t(d.channels)]));
        }
        // Quiet, never near full scale, and still audible.
        EXPECT_LE(Db(peak), -8.0) << file;
        EXPECT_GE(Db(peak), -30.0) << file;
        // Either it fades in and out, or it is a loop whose end runs into its start
        // no harder than it moves anywhere inside.
        const size_t ends = size_t(d.channels);
        float first = 0.0f, last = 0.0f, seam = 0.0f;
        for (size_t c = 0; c < ends; ++c) {
            first = std::max(first, std::fabs(d.samples[c]));
            last = std::max(last, std::fabs(d.samples[d.samples.size() - ends + c]));
            seam = std::max(seam, std::fabs(d.samples[c] - d.samples[d.samples.size() - ends + c]));
        }
        // -40 dB is a hundredth of full scale, and the loudest channel must be under it at both
        // ends.
        bool fades = Db(first) <= -40.0 && Db(last) <= -40.0;
        // A loop with a seam of 0.05 passes if its largest step inside is 0.08, as the jump back
        // to the start is then no sharper than the sound itself.
        bool seamless = seam <= jump;
        EXPECT_TRUE(fades || seamless) << file << ": starts at " << Db(first) << " dB, ends at " << Db(last)
                                       << " dB, seam " << seam << " against " << jump;
    }
}

TEST_F(DecodedSounds, MusicTracksOpenAsMusicAndLastHalfAMinuteToAMinuteAndAHalf) {
    std::set<size_t> sizes;
    for (const char* file : kMusicFiles) {
        std::string path = SourceSounds() + "/" + file;
        int stream = platform::SoundOpenStream(path.c_str());
        ASSERT_NE(stream, 0) << file;
        platform::SoundCloseStream(stream);
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        ASSERT_NE(music, nullptr) << file;
        EXPECT_EQ(Mix_GetMusicType(music), MUS_OGG) << file;
        double seconds = Mix_MusicDuration(music);
        EXPECT_GE(seconds, 30.0) << file;
        EXPECT_LE(seconds, 90.0) << file;
        Mix_FreeMusic(music);
        // Sizes stand in for the contents: a track that is a copy of another has the same size and
        // would leave fewer than five entries.
        sizes.insert(fs::file_size(path));
        // Gentle: well below full scale, and fading in and out so the rotation never clicks.
        Decoded d;
        ASSERT_TRUE(Decode(path, &d)) << file;
        float peak = 0.0f;
        for (float s : d.samples) peak = std::max(peak, std::fabs(s));
        EXPECT_LE(Db(peak), -8.0) << file;
        EXPECT_GE(Db(peak), -24.0) << file;
        // These look at a single sample each: the first channel at the start and the last channel
        // at the end.
        EXPECT_LE(Db(std::fabs(d.samples.front())), -40.0) << file;
        EXPECT_LE(Db(std::fabs(d.samples.back())), -40.0) << file;
    }
    EXPECT_EQ(sizes.size(), 5u);  // five different pieces
}

// The game's own loaders, run from a program folder whose sounds are the committed ones.
class SoundsBesideTheProgram : public ::testing::Test {
protected:
    // The link goes into the program's bin folder, so UseProgram comes first. The log gets its
    // file before the game state is made, so that messages from its start are kept too.
    void SetUp() override {
        m_dir.UseProgram("bin", "hearthwick2");
        fs::create_directory_symlink(SourceSounds(), m_dir.path + "/bin/sounds");
        m_logPath = m_dir.path + "/log.txt";
        qevLog::Get()->SetFileName(m_logPath.c_str());
        theGameState::GetInstance();
    }
    void TearDown() override {
        theGameState::DestroyInstance();
        qevLog::Destroy();
    }
    // Ends the log before reading it and opens no new one, so it belongs at the end of a test.
    std::string Log() {
        qevLog::Destroy();
        return soundtest::ReadText(m_logPath);
    }
    ScratchDir m_dir;
    std::string m_logPath;
};

TEST_F(SoundsBesideTheProgram, EveryEffectLoadsAndPlays) {
    CSoundManager manager;
    manager.Preload();
    ASSERT_TRUE(platform::SoundIsOpen());
    for (int id = 0; id < kSoundSlotCount; ++id) ASSERT_NE(manager.GetSlot(id).sound, nullptr) << id;
    // One sample for each slot, so slots that share a file still count separately and nothing else
    // may be loaded.
    EXPECT_EQ(platform::SoundSampleCount(), kSoundSlotCount);
    manager.PlaySound(eSound_Coin);
    EXPECT_TRUE(manager.IsPlaying(eSound_Coin));
    manager.PlayLooped(eSound_Rain, true);
    EXPECT_TRUE(manager.IsPlaying(eSound_Rain));
    manager.ReleaseAll();
    EXPECT_EQ(Log().find("Missing File"), std::string::npos);
}

TEST_F(SoundsBesideTheProgram, TheMusicPlayerPlaysTheMenuMusicAndTheSongs) {
    CMusicPlayer player;
    player.LoadTracks();
    ASSERT_TRUE(platform::SoundIsOpen());
    // Passing true must pick the menu music, which is track 0; the songs are 1 to 4.
    player.PickTrack(true);
    EXPECT_TRUE(player.IsCurrentTrack(0));
    EXPECT_TRUE(Mix_PlayingMusic());
    for (int song = 1; song <= 4; ++song) {
        // Nothing stops the music between songs, so each call has to replace the track that is
        // still playing.
        player.PlayTrack(song);
        EXPECT_TRUE(player.IsCurrentTrack(song)) << song;
        EXPECT_TRUE(Mix_PlayingMusic()) << song;
    }
    // Released here, while the game state still exists; TearDown destroys that next.
    player.Release();
}

}  // namespace
