#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>

#include "core/CMusicPlayer.h"
#include "core/CSoundManager.h"
#include "core/theGameState.h"
#include "stubs/StandIns.h"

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

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        standin::ResetAll();
        manager.Preload();
    }
    void TearDown() override { manager.ReleaseAll(); }
    std::vector<standin::SoundCall> CallsFor(const std::string& file) {
        std::vector<standin::SoundCall> out;
        for (const auto& c : standin::Sounds().calls)
            if (c.file == file) out.push_back(c);
        return out;
    }
    CSoundManager manager;
};

TEST_F(SoundManagerTest, PreloadsEverySlotButTheCount) {
    EXPECT_EQ(standin::Sounds().effectsCreated, 310);
    EXPECT_EQ(CallsFor("birds_loop.ogg").size(), 0u);
    manager.Preload();  // already loaded: nothing more
    EXPECT_EQ(standin::Sounds().effectsCreated, 310);
}

TEST_F(SoundManagerTest, PlayScalesByMasterVolume) {
    manager.SetMasterVolume(0.5f);
    manager.PlayAtVolume(eSound_Gong, 0.8f);
    auto calls = CallsFor("gong1.ogg");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].op, "play");
    EXPECT_EQ(calls[1].op, "volume");
    EXPECT_FLOAT_EQ(calls[1].value, 0.4f);
    EXPECT_FLOAT_EQ(manager.GetSlot(eSound_Gong).volume, 0.8f);
    EXPECT_TRUE(manager.GetSlot(eSound_Gong).playing);

    manager.PlaySound(eSound_Coin);
    manager.PlaySound(eSound_Coin);
    EXPECT_EQ(CallsFor("coin.ogg").size(), 4u);  // two overlapping plays
    manager.PlayLooped(eSound_Rain, true);
    EXPECT_TRUE(manager.GetSlot(eSound_Rain).loop);
    EXPECT_EQ(CallsFor("waterfall.ogg")[0].op, "loop");

    size_t before = standin::Sounds().calls.size();
    manager.Play(310, false, 1.0f);
    manager.Play(-1, false, 1.0f);
    manager.SetVolume(400, 1.0f);
    EXPECT_FALSE(manager.IsPlaying(310));
    EXPECT_EQ(standin::Sounds().calls.size(), before);
}

TEST_F(SoundManagerTest, StopAllStopsOnlyPlayingSlots) {
    manager.PlaySound(eSound_Kiss);
    manager.PlaySound(eSound_Ding);
    manager.Stop(eSound_Ding);
    standin::Sounds().calls.clear();
    manager.Stop(-1);
    auto& calls = standin::Sounds().calls;
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].file, "kiss.wav");
    EXPECT_EQ(calls[0].op, "stop");
    EXPECT_FALSE(manager.GetSlot(eSound_Kiss).playing);
}

TEST_F(SoundManagerTest, MuteSparesButtonsAndBongosAndRestoreReapplies) {
    manager.SetMasterVolume(0.5f);
    manager.PlayAtVolume(eSound_Fire, 0.6f);
    manager.PlayAtVolume(eSound_ButtonSwitch, 0.8f);
    standin::Sounds().calls.clear();
    manager.MuteAll();
    EXPECT_TRUE(CallsFor("button_click_switch.ogg").empty());
    EXPECT_TRUE(CallsFor("button_click_type.ogg").empty());
    EXPECT_TRUE(CallsFor("button_click_wood.ogg").empty());
    EXPECT_TRUE(CallsFor("hou.ogg").empty());
    EXPECT_TRUE(CallsFor("sock.ogg").empty());
    auto fire = CallsFor("fire.ogg");  // ids 24 and 25 share the file
    ASSERT_EQ(fire.size(), 2u);
    EXPECT_FLOAT_EQ(fire[0].value, 0.0f);
    EXPECT_FLOAT_EQ(manager.GetSlot(eSound_Fire).volume, 0.0f);

    standin::Sounds().calls.clear();
    manager.RestoreVolumes();
    EXPECT_FLOAT_EQ(CallsFor("fire.ogg")[0].value, 0.0f);
    // Recorded volume x master, multiplied by the master again on the way.
    EXPECT_FLOAT_EQ(CallsFor("button_click_switch.ogg")[0].value, 0.8f * 0.5f * 0.5f);
    // The next play is heard again.
    manager.PlayAtVolume(eSound_Fire, 0.6f);
    EXPECT_FLOAT_EQ(CallsFor("fire.ogg").back().value, 0.3f);
}

TEST_F(SoundManagerTest, ReleaseAllStopsAndFrees) {
    manager.PlaySound(eSound_Kiss);
    manager.ReleaseAll();
    EXPECT_EQ(standin::Sounds().effectsDestroyed, 310);
    EXPECT_EQ(CallsFor("kiss.wav").back().op, "stop");
    EXPECT_EQ(manager.GetSlot(eSound_Kiss).sound, nullptr);
    EXPECT_FALSE(manager.IsPlaying(eSound_Kiss));
}

// Music ---------------------------------------------------------------------

bool g_daytime = true;
bool IsDaytime() { return g_daytime; }

class MusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        standin::ResetAll();
        g_daytime = true;
        player.SetDaytimeQuery(&IsDaytime);
        player.LoadTracks();
        state = theGameState::GetInstance();
    }
    void TearDown() override {
        player.Release();
        theGameState::DestroyInstance();
    }
    int Current() const {
        for (int i = 0; i < kMusicTrackCount; ++i)
            if (player.IsCurrentTrack(i)) return i;
        return -1;
    }
    // Lets the current track end, then picks as a scene's update would.
    int Next() {
        static const char* files[] = {"menu.ogg", "song1.ogg", "song2.ogg", "song3.ogg", "song4.ogg"};
        int current = Current();
        if (current >= 0) standin::SetPlaying(files[current], false);
        player.PickTrack(false);
        return Current();
    }
    CMusicPlayer player;
    theGameState* state = nullptr;
};

TEST_F(MusicTest, NightRotationFromTheMenu) {
    player.PickTrack(true);
    EXPECT_EQ(Current(), 0);
    g_daytime = false;
    std::vector<int> order;
    for (int i = 0; i < 6; ++i) order.push_back(Next());
    EXPECT_EQ(order, (std::vector<int>{4, 1, 2, 3, 4, 1}));
}

TEST_F(MusicTest, DayRotationAndThePlayingTrackStays) {
    player.PickTrack(false);
    EXPECT_EQ(Current(), 1);
    player.PickTrack(false);  // still playing: no change
    player.PickTrack(true);
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(Next(), 2);
    EXPECT_EQ(Next(), 3);
    EXPECT_EQ(Next(), 4);
    EXPECT_EQ(Next(), 1);
    // Played once each, at the game state's music volume.
    auto& calls = standin::Sounds().calls;
    for (const auto& c : calls) {
        if (c.op == "loop") ADD_FAILURE() << c.file << " looped";
        if (c.op == "volume") {
            EXPECT_FLOAT_EQ(c.value, state->GetMusicVolume());
        }
    }
}

TEST_F(MusicTest, EnabledSongsOnly) {
    for (int t : {1, 3, 4}) state->SetMusicTrackEnabled(t, false);
    g_daytime = false;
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
    size_t before = standin::Sounds().calls.size();
    player.PlayTrack(3);  // already playing
    EXPECT_EQ(standin::Sounds().calls.size(), before);
    player.PlayTrack(0);
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(standin::Sounds().calls[before].file, "song3.ogg");
    EXPECT_EQ(standin::Sounds().calls[before].op, "stop");
    // Above 4 picks as play mode does: menu music playing keeps going.
    player.PlayTrack(7);
    EXPECT_EQ(Current(), 0);
    standin::SetPlaying("menu.ogg", false);
    player.PlayTrack(7);
    EXPECT_EQ(Current(), 1);
    // A disabled current track that still plays is stopped first.
    state->SetMusicTrackEnabled(1, false);
    player.PlayTrack(2);
    EXPECT_EQ(Current(), 2);
    player.PlayTrack(-1);
    EXPECT_EQ(Current(), 2);
}

TEST_F(MusicTest, VolumeStopAndRelease) {
    player.PickTrack(false);
    standin::Sounds().calls.clear();
    player.SetVolume(0.25f);
    ASSERT_EQ(standin::Sounds().calls.size(), 1u);
    EXPECT_FLOAT_EQ(standin::Sounds().calls[0].value, 0.25f);
    EXPECT_FLOAT_EQ(player.GetVolume(), 0.25f);
    player.Stop();
    EXPECT_EQ(Current(), -1);
    EXPECT_FALSE(player.IsCurrentTrack(7));
    player.Release();
    EXPECT_EQ(standin::Sounds().tracksDestroyed, 5);
}

}  // namespace
