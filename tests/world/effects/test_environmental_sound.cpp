// Positional sounds: the volume by distance from the view's centre, loops, random
// one-shots and sounds played once, the suppress flag and removal by owner.
#include "core/eSound.h"
#include "platform/Random.h"
#include "world/YardFixture.h"
#include "world/effects/CEnvironmentalSound.h"

namespace {

CEnvironmentalSound& Sounds() { return g_EnvironmentalSound; }

class EnvironmentalSoundTest : public YardTest {
protected:
    void SetUp() override {
        YardTest::SetUp();
        Sounds().Reset();
        centre = g_Camera.GetViewCentre();
    }
    static const CSoundManager::Slot& Effect(int id) { return g_SoundManager.GetSlot(id); }
    qevPoint centre;
};

TEST_F(EnvironmentalSoundTest, VolumeFallsWithDistance) {
    EXPECT_FLOAT_EQ(CEnvironmentalSound::VolumeAt(400.0f, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(CEnvironmentalSound::VolumeAt(2000.0f, 1.0f), 0.1f);
    EXPECT_LT(CEnvironmentalSound::VolumeAt(2001.0f, 1.0f), CEnvironmentalSound::kAudibleVolume);
    EXPECT_FLOAT_EQ(CEnvironmentalSound::VolumeAt(100.0f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(CEnvironmentalSound::VolumeAt(0.0f, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(CEnvironmentalSound::VolumeAt(400.0f, 0.5f), 0.25f);
}

TEST_F(EnvironmentalSoundTest, LoopsFollowTheViewAndStopFarAway) {
    LoadSounds({"cricket_loop.ogg"});
    ASSERT_NE(Sounds().Add(eSound_Crickets, 5, eSoundMode_Loop, centre.x + 400, centre.y, 30.0f, 1.0f), -1);
    EXPECT_EQ(Sounds().Slot(0).Owner, -1);  // a loop belongs to the house
    EXPECT_EQ(Sounds().Slot(0).Probability, 0.0f);
    Sounds().Update();
    EXPECT_TRUE(Effect(eSound_Crickets).playing);
    EXPECT_TRUE(Effect(eSound_Crickets).loop);
    EXPECT_FLOAT_EQ(Effect(eSound_Crickets).volume, 0.5f);
    // The view comes nearer: louder.
    g_Camera.SetPosition(200, 0);
    Sounds().Update();
    EXPECT_FLOAT_EQ(Effect(eSound_Crickets).volume, 1.0f);
    // 2,000 pixels away it is still heard; one more and it stops.
    g_Camera.SetPosition(0, 0);
    Sounds().RemoveByOwner(-1);
    Sounds().Add(eSound_Crickets, -1, eSoundMode_Loop, centre.x + 2000, centre.y, 0.0f, 1.0f);
    Sounds().Update();
    EXPECT_TRUE(Effect(eSound_Crickets).playing);
    EXPECT_FLOAT_EQ(Effect(eSound_Crickets).volume, 0.1f);
    g_Camera.SetPosition(0, 8);
    Sounds().Update();
    EXPECT_FALSE(Effect(eSound_Crickets).playing);
    EXPECT_FALSE(Sounds().Slot(0).Playing);
    EXPECT_TRUE(Sounds().Slot(0).Used);
    // Out of reach it does not start again.
    Sounds().Update();
    EXPECT_FALSE(Effect(eSound_Crickets).playing);
}

TEST_F(EnvironmentalSoundTest, RandomOneShotsRollEachFrameOncePerSecondAtMost) {
    LoadSounds({"bird3.wav"});
    SetPersistent(500);
    // Heard within 1,000 pixels.
    Sounds().Add(eSound_Bird3, -1, eSoundMode_RandomOneShot, centre.x, centre.y, 0.8f, 0.5f);
    platform::RandScript({80});  // 0.80: not below the chance
    Sounds().Update();
    EXPECT_FALSE(Effect(eSound_Bird3).playing);
    platform::RandScript({79});
    Sounds().Update();
    EXPECT_TRUE(Effect(eSound_Bird3).playing);
    EXPECT_FALSE(Effect(eSound_Bird3).loop);
    EXPECT_EQ(Sounds().Slot(0).LastStart, 500u);
    // Still marked as playing while it is audible: no more rolls.
    platform::RandScript({0});
    Sounds().Update();
    EXPECT_EQ(platform::RandScriptRemaining(), 1u);

    // Out of hearing and back in the same second: it waits for the next second.
    g_Camera.SetPosition(2048, 2048);
    Sounds().Update();
    EXPECT_FALSE(Sounds().Slot(0).Playing);
    g_Camera.SetPosition(0, 0);
    g_SoundManager.Stop(eSound_Bird3);
    platform::RandScript({0});
    Sounds().Update();
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    EXPECT_FALSE(Effect(eSound_Bird3).playing);
    Wait(1);
    platform::RandScript({0});
    Sounds().Update();
    EXPECT_TRUE(Effect(eSound_Bird3).playing);

    // While fog lies, random one-shots keep quiet.
    g_SoundManager.Stop(eSound_Bird3);
    Sounds().RemoveByOwner(-1);
    Sounds().Add(eSound_Bird3, -1, eSoundMode_RandomOneShot, centre.x, centre.y, 100.0f, 1.0f);
    Sounds().SuppressRandom();
    Wait(5);
    platform::RandScript({0});
    Sounds().Update();
    EXPECT_FALSE(Effect(eSound_Bird3).playing);
    Sounds().AllowRandom();
    platform::RandScript({0});
    Sounds().Update();
    EXPECT_TRUE(Effect(eSound_Bird3).playing);
}

TEST_F(EnvironmentalSoundTest, PlayOnceFreesItsSlotAtOnce) {
    LoadSounds({"splash1.ogg"});
    const int slot = Sounds().Add(eSound_Splash1, 4, eSoundMode_PlayOnce, centre.x, centre.y + 200, 0.0f, 1.0f);
    ASSERT_EQ(slot, 0);
    Sounds().Update();
    EXPECT_TRUE(Effect(eSound_Splash1).playing);
    EXPECT_FLOAT_EQ(Effect(eSound_Splash1).volume, 1.0f);
    EXPECT_FALSE(Sounds().Slot(0).Used);
    // The fog does not hold it back either.
    g_SoundManager.Stop(eSound_Splash1);
    Sounds().SuppressRandom();
    Sounds().Add(eSound_Splash1, 4, eSoundMode_PlayOnce, centre.x, centre.y, 0.0f, 1.0f);
    Sounds().Update();
    EXPECT_TRUE(Effect(eSound_Splash1).playing);
}

TEST_F(EnvironmentalSoundTest, TheTableAndItsOwners) {
    EXPECT_EQ(Sounds().Add(eSound_Bird3, 2, eSoundMode_RandomOneShot, 10, 20, 1.0f, 1.0f), 0);
    EXPECT_EQ(Sounds().Add(eSound_Bird3, 7, eSoundMode_Loop, 10, 20, 5.0f, 2.0f), 0);  // same sound, same place
    EXPECT_EQ(Sounds().Slot(0).Owner, 2);
    EXPECT_EQ(Sounds().Add(eSound_Bird3, 2, 3, 50, 50, 1.0f, 1.0f), -1);  // no such mode
    EXPECT_EQ(Sounds().CountUsed(), 1);
    EXPECT_EQ(Sounds().Add(eSound_Bird4, 2, eSoundMode_RandomOneShot, 10, 20, 1.0f, 1.0f), 1);
    for (int i = 2; i < CEnvironmentalSound::kSlots; ++i)
        ASSERT_EQ(Sounds().Add(eSound_Bird5b, i % 2 ? 9 : 8, eSoundMode_RandomOneShot, i, 0, 1.0f, 1.0f), i);
    EXPECT_EQ(Sounds().Add(eSound_Bird6, 2, eSoundMode_RandomOneShot, 0, 0, 1.0f, 1.0f), -1);

    Sounds().RemoveByOwner(9);
    EXPECT_EQ(Sounds().CountUsed(), 51);
    Sounds().RemoveByOwner(2);
    EXPECT_EQ(Sounds().CountUsed(), 49);
    Sounds().RemoveByOwner(-1);
    EXPECT_EQ(Sounds().CountUsed(), 0);
}

TEST_F(EnvironmentalSoundTest, RemovingStopsWhatASlotPlays) {
    LoadSounds({"cricket_loop.ogg", "ding.ogg"});
    Sounds().Add(eSound_Crickets, -1, eSoundMode_Loop, centre.x, centre.y, 0.0f, 1.0f);
    Sounds().Update();
    ASSERT_TRUE(Effect(eSound_Crickets).playing);
    // A sound that is only registered is left to whoever else plays it.
    g_SoundManager.PlaySound(eSound_Ding);
    Sounds().Add(eSound_Ding, 3, eSoundMode_RandomOneShot, 4000, 4000, 1.0f, 1.0f);
    Sounds().RemoveByOwner(-1);
    EXPECT_FALSE(Effect(eSound_Crickets).playing);
    EXPECT_TRUE(Effect(eSound_Ding).playing);
}

}  // namespace
