#include <gtest/gtest.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/CMusicPlayer.h"
#include "core/CSoundManager.h"
#include "core/theGameState.h"
#include "FakeClock.h"
#include "ScratchDir.h"
#include "engine/qevLog.h"
#include "platform/Sound.h"
#include "platform/SoundTestFiles.h"

namespace {

TEST(SoundTable, RowsAndFileNames) {
    for (int id = 0; id < kSoundRowCount; ++id) EXPECT_EQ(g_SoundRows[id].id, id);
    struct {
        int id;
        const char* name;
        const char* file;
    } rows[] = {
        {0, "eSound_Babygurgle2", "babygurgle2.wav"},
        {2, "eSound_BIRD1", "owl.ogg"},
        {4, "eSound_BIRD2", "bIRD2.wav"},
        {19, "eSound_Creek", "waterfall.ogg"},
        {20, "eSound_Rain", "waterfall.ogg"},
        {51, "eSound_Ohkid_First", "Child1.ogg"},
        {53, "eSound_Ohkid3", "Child3.wav"},
        {90, "eSound_TinyChime", "chime3bX.ogg"},
        {138, "eSound_ButtonSwitch", "button_click_switch.ogg"},
        {180, "eSound_TakeOutTrash", "takeOutTrash.ogg"},
        {190, "eSound_Coin", "coin.ogg"},
        {309, "eSound_vroom", "sfx_vroom.ogg"},
        {310, "eSound_NumberOf", "birds_loop.ogg"},
    };
    for (const auto& r : rows) {
        const CSoundRow* row = FindSoundRow(r.id);
        ASSERT_NE(row, nullptr) << r.id;
        EXPECT_STREQ(row->name, r.name);
        EXPECT_STREQ(row->file, r.file);
        EXPECT_EQ(row->onDemand, 0);
    }
    EXPECT_EQ(FindSoundRow(311), nullptr);
    EXPECT_EQ(FindSoundRow(-1), nullptr);
    EXPECT_EQ(eSound_Gong, 93);
    EXPECT_EQ(eSound_NumberOf, 310);
}

// The program runs from a scratch folder whose sounds folder holds the given files
// (WAV data under the table's names; the mixer reads files by content). The first sound
// looked up settles where the sounds folder is, so id 0's file is always there.
class SoundFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir.UseProgram("bin", "hearthwick2");
        m_sounds = m_dir.path + "/bin/sounds";
        std::filesystem::create_directories(m_sounds);
        m_logPath = m_dir.path + "/log.txt";
        qevLog::Get()->SetFileName(m_logPath.c_str());
        state = theGameState::GetInstance();
    }
    void TearDown() override {
        theGameState::DestroyInstance();
        qevLog::Destroy();
    }
    void WriteSounds(const std::set<std::string>& files) {
        for (const std::string& f : files) ASSERT_TRUE(soundtest::WriteWav(m_sounds + "/" + f, 5.0)) << f;
    }
    std::string Log() {
        qevLog::Destroy();
        std::string text = soundtest::ReadText(m_logPath);
        qevLog::Get()->SetFileName((m_logPath + ".more").c_str());
        return text;
    }
    static int CountOf(const std::string& text, const std::string& what) {
        int n = 0;
        for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
        return n;
    }
    // The level a volume gets on a mixing channel (0..128), as the sound objects apply it.
    static int MixVolume(float volume) {
        int level = static_cast<int>(volume * 255.0f);
        return (level * 128 + 127) / 255;
    }
    static int ChannelsPlaying() { return platform::SoundIsOpen() ? Mix_Playing(-1) : 0; }
    // Volumes of the channels now playing, smallest first.
    static std::vector<int> PlayingVolumes() {
        std::vector<int> out;
        if (!platform::SoundIsOpen()) return out;
        int channels = Mix_AllocateChannels(-1);
        for (int i = 0; i < channels; ++i)
            if (Mix_Playing(i)) out.push_back(Mix_Volume(i, -1));
        std::sort(out.begin(), out.end());
        return out;
    }

    ScratchDir m_dir;
    std::string m_sounds, m_logPath;
    theGameState* state = nullptr;
};

class SoundManagerTest : public SoundFolderTest {
protected:
    void SetUp() override {
        SoundFolderTest::SetUp();
        WriteSounds(kFiles);
        manager.Preload();
        ASSERT_TRUE(platform::SoundIsOpen());
    }
    void TearDown() override {
        manager.ReleaseAll();
        SoundFolderTest::TearDown();
    }
    const std::set<std::string> kFiles = {"babygurgle2.wav", "gong1.ogg",     "coin.ogg", "waterfall.ogg",
                                          "fire.ogg",        "kiss.wav",      "ding.ogg", "button_click_switch.ogg",
                                          "bIRD2.wav",       "birds_loop.ogg"};
    CSoundManager manager;
};

TEST_F(SoundManagerTest, PreloadsEverySlotButTheCount) {
    int present = 0;
    for (int id = 0; id < kSoundSlotCount; ++id) {
        EXPECT_NE(manager.GetSlot(id).sound, nullptr) << id;
        present += kFiles.count(g_SoundRows[id].file) ? 1 : 0;
    }
    EXPECT_EQ(present, 12);  // waterfall and fire twice; birds_loop only for id 128
    EXPECT_EQ(platform::SoundSampleCount(), present);
    const qevSoundFx* gong = manager.GetSlot(eSound_Gong).sound;
    manager.Preload();  // already loaded: nothing more
    EXPECT_EQ(platform::SoundSampleCount(), present);
    EXPECT_EQ(manager.GetSlot(eSound_Gong).sound, gong);
    // Missing files stay silent, each with its line.
    std::string log = Log();
    EXPECT_EQ(CountOf(log, "qevSoundFx Missing File ->"), kSoundSlotCount - present);
    EXPECT_EQ(CountOf(log, "qevSoundFx Missing File ->bird2b.wav"), 1);
    EXPECT_EQ(log.find("->bIRD2.wav"), std::string::npos);
    EXPECT_EQ(log.find("->gong1.ogg"), std::string::npos);
}

TEST_F(SoundManagerTest, PlayScalesByMasterVolume) {
    manager.SetMasterVolume(0.5f);
    manager.PlayAtVolume(eSound_Gong, 0.8f);
    EXPECT_TRUE(manager.IsPlaying(eSound_Gong));
    EXPECT_EQ(PlayingVolumes(), std::vector<int>{MixVolume(0.5f * 0.8f)});
    EXPECT_FLOAT_EQ(manager.GetSlot(eSound_Gong).volume, 0.8f);
    EXPECT_TRUE(manager.GetSlot(eSound_Gong).playing);

    manager.PlaySound(eSound_Coin);
    manager.PlaySound(eSound_Coin);
    EXPECT_EQ(ChannelsPlaying(), 3);  // two overlapping coins
    manager.PlayLooped(eSound_Rain, true);
    EXPECT_TRUE(manager.GetSlot(eSound_Rain).loop);
    EXPECT_EQ(ChannelsPlaying(), 4);

    // A missing file plays silently; ids outside the slots are ignored.
    manager.PlaySound(eSound_Beaker);
    EXPECT_TRUE(manager.GetSlot(eSound_Beaker).playing);
    EXPECT_FALSE(manager.IsPlaying(eSound_Beaker));
    manager.Play(310, false, 1.0f);
    manager.Play(-1, false, 1.0f);
    manager.SetVolume(400, 1.0f);
    EXPECT_FALSE(manager.IsPlaying(310));
    EXPECT_FALSE(manager.IsPlaying(-1));
    EXPECT_EQ(ChannelsPlaying(), 4);
}

TEST_F(SoundManagerTest, StopOneAndStopAll) {
    manager.PlaySound(eSound_Kiss);
    manager.PlaySound(eSound_Ding);
    manager.Stop(eSound_Ding);
    EXPECT_FALSE(manager.GetSlot(eSound_Ding).playing);
    EXPECT_FALSE(manager.IsPlaying(eSound_Ding));
    EXPECT_TRUE(manager.IsPlaying(eSound_Kiss));
    EXPECT_EQ(ChannelsPlaying(), 1);
    manager.Stop(-1);
    EXPECT_EQ(ChannelsPlaying(), 0);
    EXPECT_FALSE(manager.GetSlot(eSound_Kiss).playing);
}

TEST_F(SoundManagerTest, MuteSparesButtonsAndBongosAndRestoreReapplies) {
    manager.SetMasterVolume(0.5f);
    manager.PlayAtVolume(eSound_Fire, 0.6f);
    manager.PlayAtVolume(eSound_ButtonSwitch, 0.8f);
    manager.SetVolume(eSound_Bongo6, 0.7f);  // without a file: nothing but the slot
    manager.MuteAll();
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{0, MixVolume(0.5f * 0.8f)}));
    EXPECT_FLOAT_EQ(manager.GetSlot(eSound_Fire).volume, 0.0f);
    EXPECT_FLOAT_EQ(manager.GetSlot(eSound_SmokingStick).volume, 0.0f);
    EXPECT_FLOAT_EQ(manager.GetSlot(eSound_ButtonSwitch).volume, 0.8f);
    EXPECT_FLOAT_EQ(manager.GetSlot(eSound_Bongo6).volume, 0.7f);

    // Recorded volume x master, multiplied by the master again on the way.
    manager.RestoreVolumes();
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{0, MixVolume(0.5f * (0.8f * 0.5f))}));
    EXPECT_FLOAT_EQ(manager.GetSlot(eSound_ButtonSwitch).volume, 0.8f * 0.5f);
    // The next play is heard again.
    manager.PlayAtVolume(eSound_Fire, 0.6f);
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{0, MixVolume(0.5f * (0.8f * 0.5f)), MixVolume(0.5f * 0.6f)}));
}

TEST_F(SoundManagerTest, ReleaseAllStopsAndFrees) {
    manager.PlaySound(eSound_Kiss);
    ASSERT_EQ(ChannelsPlaying(), 1);
    manager.ReleaseAll();
    EXPECT_EQ(manager.GetSlot(eSound_Kiss).sound, nullptr);
    EXPECT_FALSE(manager.GetSlot(eSound_Kiss).playing);
    EXPECT_FALSE(manager.IsPlaying(eSound_Kiss));
    // The last sound object closes the library.
    EXPECT_FALSE(platform::SoundIsOpen());
    EXPECT_EQ(platform::SoundSampleCount(), 0);
    manager.PlaySound(eSound_Kiss);  // nothing loaded: ignored
    EXPECT_FALSE(manager.GetSlot(eSound_Kiss).playing);
}

// Music ---------------------------------------------------------------------

class MusicTest : public SoundFolderTest {
protected:
    void SetUp() override {
        SoundFolderTest::SetUp();
        WriteSounds({"menu.ogg", "song1.ogg", "song2.ogg", "song3.ogg", "song4.ogg"});
        // The day and night come from the clock: noon, UTC as the local time.
        platform::SetClock(&clock);
        SetLocalHour(12);
        player.LoadTracks();
        ASSERT_TRUE(platform::SoundIsOpen());
    }
    void TearDown() override {
        player.Release();
        SoundFolderTest::TearDown();
        platform::SetClock(nullptr);
    }
    // 2026-06-21 at the hour; the fake clock's local time is UTC.
    void SetLocalHour(int hour) { clock.now = 1782000000 - (1782000000 % 86400) + hour * 3600; }
    int Current() const {
        for (int i = 0; i < kMusicTrackCount; ++i)
            if (player.IsCurrentTrack(i)) return i;
        return -1;
    }
    // Lets the current track end, then picks as a scene's update would.
    int Next() {
        if (Current() >= 0) Mix_HaltMusic();
        player.PickTrack(false);
        int current = Current();
        EXPECT_EQ(Mix_PlayingMusic() != 0, current >= 0) << "track " << current;
        return current;
    }
    static int StreamLevel(float volume) { return static_cast<int>(volume * 255.0f); }
    FakeClock clock;
    CMusicPlayer player;
};

TEST_F(MusicTest, NightRotationFromTheMenu) {
    player.PickTrack(true);
    EXPECT_EQ(Current(), 0);
    EXPECT_TRUE(Mix_PlayingMusic());
    SetLocalHour(1);
    std::vector<int> order;
    for (int i = 0; i < 6; ++i) order.push_back(Next());
    EXPECT_EQ(order, (std::vector<int>{4, 1, 2, 3, 4, 1}));
}

TEST_F(MusicTest, DuskStillPlaysTheDaySongs) {
    // Sunset is near 19:35 standard time there in June; two hours later dusk ends.
    SetLocalHour(21);
    player.PickTrack(true);
    EXPECT_EQ(Next(), 1);
    player.Stop();
    SetLocalHour(22);
    player.PickTrack(true);
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(Next(), 4);
}

TEST_F(MusicTest, DayRotationAndThePlayingTrackStays) {
    player.PickTrack(false);
    EXPECT_EQ(Current(), 1);
    int owner = platform::SoundMusicOwner();
    player.PickTrack(false);  // still playing: no change
    player.PickTrack(true);
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(platform::SoundMusicOwner(), owner);
    EXPECT_EQ(Next(), 2);
    EXPECT_EQ(Next(), 3);
    EXPECT_EQ(Next(), 4);
    EXPECT_EQ(Next(), 1);
    // At the game state's music volume.
    EXPECT_EQ(platform::SoundMusicLevel(), StreamLevel(state->GetMusicVolume()));
}

TEST_F(MusicTest, ChoicesAreTheSavedFields) {
    state->MusicVolume = 0.3f;
    state->MusicTracks[1] = 0;
    EXPECT_FALSE(state->IsMusicTrackEnabled(1));
    player.PickTrack(false);
    EXPECT_EQ(Current(), 2);
    EXPECT_EQ(platform::SoundMusicLevel(), StreamLevel(0.3f));
    state->SetMusicTrackEnabled(1, true);
    state->SetMusicTrackEnabled(3, false);
    EXPECT_EQ(state->MusicTracks[1], 1);
    EXPECT_EQ(state->MusicTracks[3], 0);
    state->SetMusicTrackEnabled(5, false);  // no such track
    EXPECT_FALSE(state->IsMusicTrackEnabled(5));
    EXPECT_FALSE(state->IsMusicTrackEnabled(-1));
    EXPECT_EQ(Next(), 4);
}

TEST_F(MusicTest, EnabledSongsOnly) {
    for (int t : {1, 3, 4}) state->SetMusicTrackEnabled(t, false);
    SetLocalHour(1);
    EXPECT_EQ(Next(), 2);
    EXPECT_EQ(Next(), 2);
    EXPECT_EQ(Next(), 2);
    state->SetMusicTrackEnabled(2, false);
    EXPECT_EQ(Next(), -1);
    EXPECT_EQ(Next(), -1);
}

TEST_F(MusicTest, PlayTrack) {
    player.PlayTrack(3);
    EXPECT_EQ(Current(), 3);
    EXPECT_TRUE(Mix_PlayingMusic());
    player.SetVolume(0.2f);
    player.PlayTrack(3);  // already playing: not started again at the saved volume
    EXPECT_EQ(platform::SoundMusicLevel(), StreamLevel(0.2f));
    int owner = platform::SoundMusicOwner();
    player.PlayTrack(0);
    EXPECT_EQ(Current(), 0);
    EXPECT_NE(platform::SoundMusicOwner(), owner);
    EXPECT_TRUE(Mix_PlayingMusic());
    // Above 4 picks as play mode does: menu music playing keeps going.
    player.PlayTrack(7);
    EXPECT_EQ(Current(), 0);
    Mix_HaltMusic();
    player.PlayTrack(7);
    EXPECT_EQ(Current(), 1);
    // A disabled current track that still plays is stopped first.
    state->SetMusicTrackEnabled(1, false);
    player.PlayTrack(2);
    EXPECT_EQ(Current(), 2);
    EXPECT_TRUE(Mix_PlayingMusic());
    player.PlayTrack(-1);
    EXPECT_EQ(Current(), 2);
}

TEST_F(MusicTest, PlayTrackBelowZeroPicksASongAsPlayDoes) {
    SetLocalHour(12);
    player.PlayTrack(-1);  // nothing playing: the rotation's first song
    EXPECT_EQ(Current(), 1);
    EXPECT_TRUE(Mix_PlayingMusic());
    // The playing song switched off is stopped and the next allowed one plays.
    state->SetMusicTrackEnabled(1, false);
    player.PlayTrack(-1);
    EXPECT_EQ(Current(), 2);
    EXPECT_TRUE(Mix_PlayingMusic());
}

TEST_F(MusicTest, VolumeStopAndRelease) {
    player.PickTrack(false);
    player.SetVolume(0.25f);
    EXPECT_EQ(platform::SoundMusicLevel(), StreamLevel(0.25f));
    EXPECT_FLOAT_EQ(player.GetVolume(), 0.25f);
    player.Stop();
    EXPECT_EQ(Current(), -1);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_FALSE(player.IsCurrentTrack(7));
    player.Release();
    // The five tracks were the only sound objects.
    EXPECT_FALSE(platform::SoundIsOpen());
}

}  // namespace
