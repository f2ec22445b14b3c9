/*
 * Exercises the effect and track classes against SDL_mixer, with sound files in a scratch folder
 * that the game state names as its sounds folder. A test creates sound objects, plays them, and
 * checks both the object's own answer and the mixer's channels, the music level or the log text.
 * Creating the first sound object opens the library and destroying the last closes it, so
 * lifetimes within a test matter. The fixture prepares state, log and files before each test, and
 * drops the log, the event manager and the state afterwards.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/qevEventManager.h"
#include "engine/qevFrameHooks.h"
#include "engine/qevGameState.h"
#include "engine/qevLog.h"
#include "engine/qevSound.h"
#include "engine/qevTypes.h"
#include "platform/Sound.h"
#include "platform/SoundTestFiles.h"
#include "TestGameState.h"

namespace {

// A game state whose sounds folder is the test's scratch folder.
class SoundFolderState : public TestGameState {
public:
    explicit SoundFolderState(std::string folder) { soundDir = std::move(folder); }
};

// Records the messages that reach it.
class MessageProbe : public qevEventHandler {
public:
    // Answering false lets the message go on to further handlers, so the probe can watch without
    // changing who else receives it.
    bool OnMessage(int message, int param) override {
        received.push_back({message, param});
        return false;
    }
    std::vector<std::pair<int, int>> received;
};

class SoundObjects : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_dir.Path().empty());
        m_state = std::make_unique<SoundFolderState>(m_dir.Path());
        m_logPath = m_dir.File("log.txt");
        qevLog::Get()->SetFileName(m_logPath.c_str());
        // Effects: long enough to still sound while a test looks at them.
        ASSERT_TRUE(soundtest::WriteWav(m_dir.File("ding.wav"), 5.0));
        ASSERT_TRUE(soundtest::WriteWav(m_dir.File("tick.wav"), 0.03, 44100));
        // Music: WAV data under the names the game uses; the layer reads files by content.
        const char* music[] = {"song1.ogg", "SONG1.OGG", "menu.wav", "theme.Mp3", "theme.mod", "xm"};
        // Each file holds the same ten seconds of WAV data, so a difference between two of these
        // tracks can only come from the name.
        for (const char* name : music) ASSERT_TRUE(soundtest::WriteWav(m_dir.File(name), 10.0));
        ASSERT_TRUE(soundtest::WriteWav(m_dir.File("blip.ogg"), 0.03, 44100));
    }
    void TearDown() override {
        // Sound objects made in a test body are locals and already destroyed here, so no track is
        // still registered when the event manager goes.
        qevLog::Destroy();
        qevEventManager::Destroy();
        m_state.reset();
    }

    // The log as written so far (closing the log completes the file).
    std::string LogText() {
        qevLog::Destroy();
        std::string text = soundtest::ReadText(m_logPath);
        // Messages from here on go to a second file, so a later call would return the same text
        // again: call this once, after the last message of interest.
        qevLog::Get()->SetFileName(m_dir.File("log2.txt").c_str());
        return text;
    }

    // With the library closed the mixer is not asked and the count is 0. The argument -1 asks for
    // the number of channels playing, not for one channel.
    static int ChannelsPlaying() { return platform::SoundIsOpen() ? Mix_Playing(-1) : 0; }

    soundtest::ScratchDir m_dir;
    std::unique_ptr<SoundFolderState> m_state;
    std::string m_logPath;
};

TEST_F(SoundObjects, LibraryOpensWithTheFirstObjectAndClosesAfterTheLast) {
    EXPECT_FALSE(platform::SoundIsOpen());
    auto a = std::make_unique<qevSoundFx>("ding.wav");
    EXPECT_TRUE(platform::SoundIsOpen());
    EXPECT_EQ(platform::SoundChannelCount(), 32);
    auto track = std::make_unique<qevSoundTrack>("song1.ogg");
    auto b = std::make_unique<qevSoundFx>("tick.wav");
    // Tracks do not count as samples: three objects exist, but only the two effects hold one.
    EXPECT_EQ(platform::SoundSampleCount(), 2);

    a->Play(true);
    a.reset();
    track.reset();
    EXPECT_TRUE(platform::SoundIsOpen());
    EXPECT_EQ(platform::SoundSampleCount(), 1);
    b.reset();
    // The samples went before the close.
    EXPECT_FALSE(platform::SoundIsOpen());
    EXPECT_EQ(platform::SoundSampleCount(), 0);

    // A new object opens it again.
    qevSoundFx again("ding.wav");
    EXPECT_TRUE(platform::SoundIsOpen());
    again.Play();
    EXPECT_TRUE(again.IsPlaying());
}

TEST_F(SoundObjects, EffectPlaysAndStops) {
    qevSoundFx fx("ding.wav");
    EXPECT_FALSE(fx.IsPlaying());
    fx.Stop();  // nothing to stop yet
    fx.Play(false);
    EXPECT_TRUE(fx.IsPlaying());
    EXPECT_EQ(ChannelsPlaying(), 1);
    fx.Stop();
    EXPECT_FALSE(fx.IsPlaying());
    EXPECT_EQ(ChannelsPlaying(), 0);
    EXPECT_EQ(LogText(), "");
}

TEST_F(SoundObjects, EffectPlayedTwiceSoundsTwiceAndKeepsTheNewer) {
    qevSoundFx fx("ding.wav");
    fx.Play(true);
    fx.Play(true);
    EXPECT_EQ(ChannelsPlaying(), 2);
    // The second Play took a further channel and the effect remembers just that one, so Stop halts
    // one of the two and the first play sounds on without an owner.
    fx.Stop();
    EXPECT_EQ(ChannelsPlaying(), 1);  // the older play is no longer the effect's
    EXPECT_FALSE(fx.IsPlaying());
}

TEST_F(SoundObjects, EffectLoops) {
    soundtest::MixPasses passes;
    qevSoundFx once("tick.wav");
    qevSoundFx looped("tick.wav");
    once.Play(false);
    looped.Play(true);
    // The 0.03 second file runs out within four passes, so what still plays afterwards is looping.
    ASSERT_TRUE(passes.Wait(4));
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying());
    // Looping is set before every play, so the next plain play runs once.
    looped.Stop();
    looped.Play(false);
    ASSERT_TRUE(passes.Wait(4));
    EXPECT_FALSE(looped.IsPlaying());
}

TEST_F(SoundObjects, EffectVolume) {
    struct Case {
        float volume;
        int level;
    };
    // The level is volume x 255 with the fraction dropped, kept within 0 to 255: 0.25 gives 63.75
    // and so 63, 1.015 would give 258 and becomes 255, and -0.5 becomes 0.
    const Case cases[] = {{1.0f, 255}, {0.5f, 127}, {0.25f, 63}, {0.0f, 0}, {1.015f, 255}, {-0.5f, 0}};
    for (const Case& c : cases) {
        qevSoundFx fx("ding.wav");
        fx.SetVolume(c.volume);  // before a play it is only kept
        EXPECT_EQ(ChannelsPlaying(), 0);
        fx.Play(true);
        ASSERT_TRUE(Mix_Playing(0));
        // The mixer's scale ends at 128, and -1 reads the volume without setting it. Level 127
        // gives (127 x 128 + 127) / 255 = 64, and level 63 gives 32.
        EXPECT_EQ(Mix_Volume(0, -1), (c.level * 128 + 127) / 255) << c.volume;
        fx.Stop();
    }
    // While it plays a new volume applies at once.
    qevSoundFx fx("ding.wav");
    fx.Play(true);
    EXPECT_EQ(Mix_Volume(0, -1), 128);
    fx.SetVolume(0.5f);
    EXPECT_EQ(Mix_Volume(0, -1), 64);
}

TEST_F(SoundObjects, EffectWhoseChannelWasTakenLeavesTheNewSoundAlone) {
    qevSoundFx first("ding.wav");
    qevSoundFx second("ding.wav");
    first.Play(true);
    // Halting the channel behind the effect's back leaves first with a stale claim on channel 0,
    // which second then receives.
    Mix_HaltChannel(0);  // as if it had run out
    second.SetVolume(0.5f);
    second.Play(true);
    ASSERT_TRUE(Mix_Playing(0)) << "the test wants the freed channel reused";

    EXPECT_FALSE(first.IsPlaying());
    // A stale effect has to notice that the channel now carries another play: otherwise this call
    // would set second's volume to 0 and the Stop below would silence it.
    first.SetVolume(0.0f);
    EXPECT_EQ(Mix_Volume(0, -1), 64);
    first.Stop();
    EXPECT_TRUE(second.IsPlaying());
}

TEST_F(SoundObjects, EffectWithoutAFreeChannelChangesNoOtherChannel) {
    std::vector<std::unique_ptr<qevSoundFx>> all;
    // 32 looping effects fill every channel the library opens, so the next Play finds none.
    for (int i = 0; i < 32; ++i) {
        all.push_back(std::make_unique<qevSoundFx>("ding.wav"));
        all.back()->Play(true);
    }
    qevSoundFx extra("ding.wav");
    extra.SetVolume(0.2f);
    extra.Play(false);
    EXPECT_FALSE(extra.IsPlaying());
    // With no channel of its own the effect must not call on to the mixer, where the channel
    // number -1 addresses all channels at once.
    extra.SetVolume(0.0f);
    extra.Stop();
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(Mix_Volume(i, -1), 128) << i;
        EXPECT_TRUE(all[static_cast<size_t>(i)]->IsPlaying()) << i;
    }
}

TEST_F(SoundObjects, MissingEffectIsLoggedOnceAndSilent) {
    {
        qevSoundFx fx("nothere.wav");
        fx.SetVolume(0.7f);
        fx.Play(true);
        EXPECT_FALSE(fx.IsPlaying());
        EXPECT_EQ(ChannelsPlaying(), 0);
        fx.Stop();
        fx.Play(false);
    }
    std::string log = LogText();
    const std::string line = "qevSoundFx Missing File ->nothere.wav";
    size_t at = log.find(line);
    ASSERT_NE(at, std::string::npos) << log;
    EXPECT_EQ(log.find(line, at + 1), std::string::npos) << log;
    EXPECT_EQ(log.find("sounds/"), std::string::npos) << "the name is logged, not the path";
}

// The name's final three letters decide: a stream takes the channel scale (x 255),
// a module song its own (x 256).
TEST_F(SoundObjects, TrackKindFollowsTheName) {
    struct Case {
        const char* name;
        int level;
    };
    // The level tells which kind was chosen: 0.5 x 255 = 127.5 gives 127 for a stream, 0.5 x 256
    // gives 128 for a song. Upper or lower case makes no difference, and a name too short for
    // three letters, such as "xm", counts as a song.
    const Case cases[] = {{"song1.ogg", 127}, {"SONG1.OGG", 127}, {"menu.wav", 127},
                          {"theme.Mp3", 127}, {"theme.mod", 128}, {"xm", 128}};
    for (const Case& c : cases) {
        qevSoundTrack track(c.name);
        track.SetVolume(0.5f);
        track.Play(false);
        EXPECT_TRUE(track.IsPlaying()) << c.name;
        EXPECT_EQ(platform::SoundMusicLevel(), c.level) << c.name;
        track.Stop();
        EXPECT_FALSE(track.IsPlaying()) << c.name;
        EXPECT_FALSE(Mix_PlayingMusic()) << c.name;
    }
}

TEST_F(SoundObjects, TrackVolumeAppliesAtOnce) {
    qevSoundTrack stream("song1.ogg");
    qevSoundTrack song("theme.mod");
    stream.Play(true);
    EXPECT_EQ(platform::SoundMusicLevel(), 255);
    stream.SetVolume(0.5f);
    EXPECT_EQ(platform::SoundMusicLevel(), 127);
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    song.Play(true);
    EXPECT_EQ(platform::SoundMusicLevel(), 256);
    song.SetVolume(0.25f);
    EXPECT_EQ(platform::SoundMusicLevel(), 64);
    // Song level 64 of 256 is a quarter, and so is 32 of the mixer's 128.
    EXPECT_EQ(Mix_VolumeMusic(-1), 32);
}

TEST_F(SoundObjects, OneTrackAtATime) {
    qevSoundTrack a("song1.ogg");
    qevSoundTrack b("menu.wav");
    qevSoundTrack song("theme.mod");
    a.Play(true);
    b.SetVolume(0.5f);
    b.Play(true);
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_TRUE(b.IsPlaying());

    // A track that lost the music neither stops nor changes the one that has it.
    a.SetVolume(0.1f);
    a.Stop();
    EXPECT_TRUE(b.IsPlaying());
    EXPECT_EQ(platform::SoundMusicLevel(), 127);

    song.Play(true);
    EXPECT_FALSE(b.IsPlaying());
    b.SetVolume(0.9f);
    b.Stop();
    EXPECT_TRUE(song.IsPlaying());
    EXPECT_EQ(platform::SoundMusicLevel(), 256);

    a.Play(false);
    EXPECT_FALSE(song.IsPlaying());
    song.SetVolume(0.5f);  // kept for its next play
    song.Stop();
    EXPECT_TRUE(a.IsPlaying());
    // The 0.1 set while b had the music was kept for this play: 0.1 x 255 = 25.5, so 25.
    EXPECT_EQ(platform::SoundMusicLevel(), 25);
    song.Play(false);
    EXPECT_EQ(platform::SoundMusicLevel(), 128);
}

TEST_F(SoundObjects, TrackLoops) {
    soundtest::MixPasses passes;
    qevSoundTrack blip("blip.ogg");
    blip.Play(false);
    ASSERT_TRUE(passes.Wait(4));
    EXPECT_FALSE(blip.IsPlaying());
    blip.Play(true);
    ASSERT_TRUE(passes.Wait(4));
    EXPECT_TRUE(blip.IsPlaying());
}

TEST_F(SoundObjects, DestroyingThePlayingTrackStopsTheMusic) {
    auto track = std::make_unique<qevSoundTrack>("theme.mod");
    // Without this effect the track would be the last sound object, and the closing of the library
    // would end the music in its place.
    qevSoundFx keepOpen("ding.wav");
    track->Play(true);
    ASSERT_TRUE(Mix_PlayingMusic());
    track.reset();
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(platform::SoundMusicOwner(), 0);
}

TEST_F(SoundObjects, MissingMusicIsSilentAndNotLogged) {
    qevSoundTrack stream("gone.ogg");
    qevSoundTrack song("gone.mod");
    stream.SetVolume(0.5f);
    stream.Play(true);
    song.Play(true);
    EXPECT_FALSE(stream.IsPlaying());
    EXPECT_FALSE(song.IsPlaying());
    EXPECT_FALSE(Mix_PlayingMusic());
    stream.Stop();
    song.Stop();
    EXPECT_EQ(LogText(), "");
}

TEST_F(SoundObjects, TrackTakesTheMuteMessage) {
    MessageProbe older;
    qevEventManager::Get()->Register(&older, qevMask_Messages, false);
    auto track = std::make_unique<qevSoundTrack>("song1.ogg");
    qevSoundTrack song("theme.mod");
    track->SetVolume(0.8f);
    track->Play(true);
    EXPECT_EQ(platform::SoundMusicLevel(), 204);

    // The message passes on to older handlers: the track answers false.
    EXPECT_FALSE(qevEventManager::Get()->PostMessage(qevMsg_MusicMuted, 1));
    ASSERT_EQ(older.received.size(), 1u);
    EXPECT_TRUE(track->IsPlaying());
    EXPECT_EQ(platform::SoundMusicLevel(), 0);
    track->SetVolume(0.5f);  // remembered, still silent
    EXPECT_EQ(platform::SoundMusicLevel(), 0);
    track->Play(true);
    EXPECT_EQ(platform::SoundMusicLevel(), 0);

    EXPECT_FALSE(qevEventManager::Get()->PostMessage(qevMsg_MusicMuted, 0));
    // Unmuting brings back the volume set during the mute, 0.5 x 255 and so 127, not the 204 from
    // before it.
    EXPECT_EQ(platform::SoundMusicLevel(), 127);

    // Songs too; other messages change nothing.
    song.Play(true);
    qevEventManager::Get()->PostMessage(qevMsg_MusicMuted, 1);
    EXPECT_EQ(platform::SoundMusicLevel(), 0);
    qevEventManager::Get()->PostMessage(qevMsg_TextChanged, 0);
    qevEventManager::Get()->PostMessage(qevMsg_MusicMuted, 0);
    EXPECT_EQ(platform::SoundMusicLevel(), 256);

    // Registered without blocking: a plain message still reaches the older handler.
    older.received.clear();
    qevEventManager::Get()->PostMessage(qevMsg_EditBegin, 7);
    ASSERT_EQ(older.received.size(), 1u);
    EXPECT_EQ(older.received[0], std::make_pair(int(qevMsg_EditBegin), 7));

    // Unregistered with its destruction: posting afterwards reaches only the others.
    track.reset();
    older.received.clear();
    qevEventManager::Get()->PostMessage(qevMsg_MusicMuted, 1);
    EXPECT_EQ(older.received.size(), 1u);
    // The probe is a local and the event manager lives until TearDown, so the probe has to be
    // taken off by hand before it goes.
    qevEventManager::Get()->Unregister(&older, qevMask_Messages);
}

// Without an audio device sound objects are silent and nothing fails; only a
// file that really is missing is logged.
TEST_F(SoundObjects, NoAudioDeviceRunsSilent) {
    // Must come before the first sound object, since creating that one is what tries to open the
    // library.
    soundtest::NoAudioDevice noDevice;
    {
        qevSoundFx fx("ding.wav");
        qevSoundFx missing("nothere.wav");
        qevSoundTrack track("song1.ogg");
        EXPECT_FALSE(platform::SoundIsOpen());
        fx.SetVolume(0.5f);
        fx.Play(true);
        EXPECT_FALSE(fx.IsPlaying());
        fx.Stop();
        track.Play(true);
        track.SetVolume(0.3f);
        EXPECT_FALSE(track.IsPlaying());
        track.Stop();
    }
    std::string log = LogText();
    EXPECT_NE(log.find("qevSoundFx Missing File ->nothere.wav"), std::string::npos) << log;
    EXPECT_EQ(log.find("ding.wav"), std::string::npos) << log;
    EXPECT_EQ(platform::SoundSampleCount(), 0);
}

// A file that is there but is no sound we can play is logged once, with its name and what
// is wrong with it, however many effects load it; "Missing" is kept for a missing file.
TEST_F(SoundObjects, BrokenFilesAreLoggedOnceWithWhatIsWrong) {
    auto wav = [](void (*change)(soundtest::WavForm&)) {
        soundtest::WavForm form;
        change(form);
        return soundtest::WavBytes(form);
    };
    const std::vector<uint8_t> ogg = soundtest::ReadBytes(soundtest::DamagedSound("s3-ogg-no-frames.ogg"));
    // Guards the slices taken below, which copy the first 58 and the first 100 bytes.
    ASSERT_GT(ogg.size(), 200u);
    std::vector<uint8_t> oggThenNoise(ogg.begin(), ogg.begin() + 58);  // its first page: the stream's form
    const std::vector<uint8_t> noise = soundtest::Noise(4000);
    oggThenNoise.insert(oggThenNoise.end(), noise.begin(), noise.end());
    std::vector<uint8_t> wavThenNoise = wav([](soundtest::WavForm&) {});
    // Twelve bytes keep the RIFF tag, the length and the WAVE tag, so the file still passes for a
    // WAV and fails only when the rest is read.
    wavThenNoise.resize(12);
    wavThenNoise.insert(wavThenNoise.end(), noise.begin(), noise.end());
    std::vector<uint8_t> thirtyBytes = wav([](soundtest::WavForm&) {});
    // Shorter than the 44-byte header of a plain WAV file, so it ends before any sound data.
    thirtyBytes.resize(30);
    const std::vector<uint8_t> mp3 = {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 0, 0xFF, 0xFB, 0x90, 0x64, 0, 0, 0, 0};

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* what;
    };
    // A text that ends in a colon is followed in the log by a reason the test leaves open; the
    // other texts are matched with their reason.
    const Case cases[] = {
        {"thirteen-bit.wav", wav([](soundtest::WavForm& f) { f.bits = 13; }), "cannot be decoded: "},
        {"no-channels.wav", wav([](soundtest::WavForm& f) { f.channels = 0; }), "cannot be decoded: "},
        {"255-channels.wav", wav([](soundtest::WavForm& f) { f.channels = 255; }), "is refused: 255 channels"},
        {"rate-zero.wav", wav([](soundtest::WavForm& f) { f.rate = 0; }), "cannot be decoded: "},
        {"rate-all-ones.wav", wav([](soundtest::WavForm& f) { f.rate = 0xFFFFFFFFu; }), "cannot be decoded: "},
        {"huge-format.wav", wav([](soundtest::WavForm& f) { f.fmtLength = 0xFFFFFFF0u; }), "cannot be decoded: "},
        {"header-then-noise.wav", wavThenNoise, "cannot be decoded: "},
        {"header-then-noise.ogg", oggThenNoise, "cannot be decoded: "},
        {"hundred-bytes.ogg", std::vector<uint8_t>(ogg.begin(), ogg.begin() + 100), "cannot be decoded: "},
        {"thirty-bytes.wav", thirtyBytes, "cannot be decoded: "},
        {"rate-1hz.wav", soundtest::ReadBytes(soundtest::DamagedSound("s1-wav-rate-1hz.wav")),
         "is refused: a rate of 1 Hz"},
        {"no-frames.wav", soundtest::ReadBytes(soundtest::DamagedSound("s2-wav-no-frames.wav")),
         "is refused: it holds no frames"},
        {"no-frames.ogg", ogg, "is refused: it holds no frames"},
        {"an-mp3.wav", mp3, "is not a WAV or Ogg Vorbis file"},
        {"empty.wav", {}, "is not a WAV or Ogg Vorbis file"},
        {"noise.ogg", noise, "is not a WAV or Ogg Vorbis file"},
    };
    for (const Case& c : cases) ASSERT_TRUE(soundtest::WriteBytes(m_dir.File(c.name), c.bytes)) << c.name;
    for (const Case& c : cases) {
        // Two effects on one file, both played: a line logged for each object or each play would
        // show up as a second one.
        qevSoundFx first(c.name);
        qevSoundFx second(c.name);
        first.Play(false);
        second.Play(true);
        EXPECT_FALSE(first.IsPlaying()) << c.name;
        EXPECT_FALSE(second.IsPlaying()) << c.name;
    }
    const std::string log = LogText();
    EXPECT_EQ(log.find("Missing File"), std::string::npos) << log;
    for (const Case& c : cases) {
        const std::string line = std::string("qevSoundFx ") + c.name + " " + c.what;
        const size_t at = log.find(line);
        ASSERT_NE(at, std::string::npos) << line << "\n" << log;
        // The search starts behind the first match and takes the name with a space on each side,
        // so it finds a further line about this file whatever reason that line gives.
        EXPECT_EQ(log.find(std::string(" ") + c.name + " ", at + line.size()), std::string::npos) << "twice: " << line;
    }
}

// The decoding runs on a worker: a file found broken there is logged at a frame, with no
// play needed.
TEST_F(SoundObjects, ABrokenFileIsLoggedAtAFrameWithoutAPlay) {
    soundtest::WavForm form;
    form.bits = 13;
    ASSERT_TRUE(soundtest::WriteBytes(m_dir.File("odd.wav"), soundtest::WavBytes(form)));
    qevSoundFx fx("odd.wav");
    const std::string line = "qevSoundFx odd.wav cannot be decoded: ";
    bool logged = false;
    // Gives up after 5000 rounds with a pause of at least a millisecond in each, so a worker that
    // never reports fails the test instead of hanging it.
    for (int guard = 0; guard < 5000 && !logged; ++guard) {
        qevRunFrameHooks();
        // Reads the file directly: LogText would move the log to the second file on its first
        // call, and a line logged after that would not be seen here.
        logged = soundtest::ReadText(m_logPath).find(line) != std::string::npos;
        if (!logged) SDL_Delay(1);
    }
    EXPECT_TRUE(logged) << soundtest::ReadText(m_logPath);
}

}  // namespace
