// The weather: kinds from the clock, the cycle of kinds and clear spells on the game
// clock, fades, wetness, and the particles of rain, lightning, fog, sunbeams and snow.
#include <initializer_list>
#include <vector>

#include "core/CSoundManager.h"
#include "core/eSound.h"
#include "platform/Random.h"
#include "world/YardFixture.h"
#include "world/effects/CEnvironmentalSound.h"
#include "world/effects/CFloatingAnim.h"
#include "world/sky/CWeather.h"
#include "world/sky/CWeatherEffects.h"

namespace {

CWeather& Weather() { return g_Weather; }

class WeatherTest : public YardTest {
protected:
    void SetUp() override {
        YardTest::SetUp();
        g_FloatingAnim.Reset();
        SetLocalHour(12.0f);  // by day unless a test says otherwise
    }
    // Zeros for the draws an effect's start makes, then the values that matter.
    static void ScriptAfter(size_t draws, std::initializer_list<int> values) {
        std::vector<int> all(draws, 0);
        all.insert(all.end(), values.begin(), values.end());
        platform::RandScript(all);
    }
    static constexpr size_t kSnowStart = 4 * 32 * 3;
    // Game seconds pass, a frame of the weather each.
    void RunSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            Wait(1);
            Weather().Update();
        }
    }
};

TEST_F(WeatherTest, KindsFromTheClocksMinute) {
    SetLocalHour(12.0f + 16.0f / 60.0f);  // 16 mod 6 = 4: fog, or snow on a coin
    platform::RandScript({49});
    EXPECT_EQ(PickWeatherFromClock(eWeather_Clear), eWeather_Snow);
    platform::RandScript({50});
    EXPECT_EQ(PickWeatherFromClock(eWeather_Clear), eWeather_Fog);
    SetLocalHour(12.0f + 17.0f / 60.0f);  // 5: snow, or clear
    platform::RandScript({10});
    EXPECT_EQ(PickWeatherFromClock(eWeather_Clear), eWeather_Clear);
    SetLocalHour(12.0f + 12.0f / 60.0f);  // 0, the previous kind: the next one
    EXPECT_EQ(PickWeatherFromClock(eWeather_Clear), eWeather_Sunbeams);
    SetLocalHour(12.0f + 14.0f / 60.0f);
    EXPECT_EQ(PickWeatherFromClock(eWeather_Rain), eWeather_Thunderstorm);
    EXPECT_EQ(PickWeatherFromClock(eWeather_Snow), eWeather_Rain);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
}

TEST_F(WeatherTest, ANewGameStartsClearOrQueuesTheClocksKind) {
    // 80 in 100: clear at once, part way in, for its whole clear spell.
    SetGameTime(2000);
    platform::RandScript({20, 500, 100});
    Weather().Reset();
    EXPECT_EQ(Weather().Kind, eWeather_Clear);
    EXPECT_FLOAT_EQ(Weather().Intensity, 0.5f);
    EXPECT_FLOAT_EQ(Weather().IntensityTarget, 1.0f);
    EXPECT_EQ(Weather().Queued, eWeather_Clear);
    EXPECT_EQ(Weather().EndTime, 2030u);  // the queue's 30 seconds win

    // Otherwise clear weather for 30 game seconds, then the clock's kind.
    SetLocalHour(12.0f + 14.0f / 60.0f);  // minute 14: rain
    platform::RandScript({19});
    Weather().Reset();
    EXPECT_EQ(Weather().Kind, eWeather_Clear);
    EXPECT_EQ(Weather().Queued, eWeather_Rain);
    EXPECT_EQ(Weather().EndTime, 2030u);
    RunSeconds(30);
    EXPECT_EQ(Weather().Kind, eWeather_Clear);
    RunSeconds(1);
    EXPECT_EQ(Weather().Kind, eWeather_Rain);
    EXPECT_EQ(Weather().Queued, -1);
    EXPECT_GE(Weather().EndTime, 2031u + 360u);
    EXPECT_LE(Weather().EndTime, 2031u + 719u);
    EXPECT_FLOAT_EQ(Weather().CloudinessTarget, 0.3f);
}

TEST_F(WeatherTest, FadesInOverThirtySecondsAndOutBeforeTheEnd) {
    SetGameTime(1000);
    Weather().EndTime = 1;  // not the first weather of the run
    ScriptAfter(kSnowStart, {0});
    Weather().SetWeather(eWeather_Snow, 0);
    EXPECT_EQ(Weather().EndTime, 1360u);
    EXPECT_EQ(Weather().Intensity, 0.0f);
    RunSeconds(15);
    EXPECT_FLOAT_EQ(Weather().Intensity, 0.5f);
    EXPECT_FLOAT_EQ(Weather().Cloudiness, 0.1f);
    RunSeconds(15);
    EXPECT_FLOAT_EQ(Weather().Intensity, 1.0f);
    EXPECT_FLOAT_EQ(Weather().Cloudiness, 0.2f);
    RunSeconds(60);
    EXPECT_FLOAT_EQ(Weather().Cloudiness, 0.2f);  // never past its target
    // 30 seconds before the end the fade-out begins and reaches nothing at the end.
    RunSeconds(360 - 90 - 30);
    EXPECT_FLOAT_EQ(Weather().Intensity, 1.0f);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Weather().IntensityTarget, 0.0f);
    EXPECT_EQ(Weather().FadeDuration, 29);
    RunSeconds(14);
    EXPECT_NEAR(Weather().Intensity, 15.0f / 29.0f, 1e-5f);
    RunSeconds(15);
    EXPECT_FLOAT_EQ(Weather().Intensity, 0.0f);
    EXPECT_EQ(Weather().Kind, eWeather_Snow);
    platform::RandScript({0});
    RunSeconds(1);
    EXPECT_EQ(Weather().Kind, eWeather_Clear);
    EXPECT_EQ(Weather().EndTime, 1361u + 900u);
}

TEST_F(WeatherTest, ABehavioursWeatherStartsFaintThenRunsItsCourse) {
    SetGameTime(5000);
    Weather().EndTime = 1;
    Weather().SetWeather(eWeather_Fog, 0);
    Weather().QueueWeather(eWeather_Fog);
    EXPECT_EQ(Weather().EndTime, 5030u);
    RunSeconds(1);
    EXPECT_EQ(Weather().IntensityTarget, 0.0f);  // its fade-out has begun
    RunSeconds(29);
    EXPECT_EQ(Weather().Kind, eWeather_Fog);
    RunSeconds(1);
    EXPECT_EQ(Weather().Kind, eWeather_Fog);
    EXPECT_GE(Weather().EndTime, 5031u + 360u);
    EXPECT_LE(Weather().EndTime, 5031u + 719u);
    EXPECT_FLOAT_EQ(Weather().IntensityTarget, 1.0f);
    EXPECT_LT(Weather().Intensity, 0.05f);
    EXPECT_EQ(Weather().FadeDuration, 30);
}

TEST_F(WeatherTest, WetnessGrowsInTheRainAndDriesAfter) {
    SetGameTime(1000);
    Weather().EndTime = 1;
    Weather().SetWeather(eWeather_Rain, 0);
    RunSeconds(36);
    EXPECT_EQ(Weather().Wetness, 30);
    RunSeconds(1);
    EXPECT_EQ(Weather().Wetness, 30);
    RunSeconds(1);
    EXPECT_EQ(Weather().Wetness, 31);
    RunSeconds(1120 - 1038);
    EXPECT_EQ(Weather().Wetness, 100);
    RunSeconds(100);
    EXPECT_EQ(Weather().Wetness, 100);
    // Clear weather after: dry again in 240 seconds.
    platform::RandScript({0});
    Weather().SetWeather(eWeather_Clear, 0);
    RunSeconds(120);
    EXPECT_EQ(Weather().Wetness, 50);
    RunSeconds(120);
    EXPECT_EQ(Weather().Wetness, 0);
    RunSeconds(100);
    EXPECT_EQ(Weather().Wetness, 0);
}

TEST_F(WeatherTest, AfterClearWeatherComesAnotherKindNeverSunbeamsAtNight) {
    SetGameTime(100);
    SetLocalHour(23.0f);
    Weather().EndTime = 1;
    Weather().Queued = -1;
    platform::RandScript({0});
    Weather().SetWeather(eWeather_Clear, 0);
    EXPECT_EQ(Weather().EndTime, 1000u);
    Wait(900);
    Weather().Update();
    EXPECT_EQ(Weather().Kind, eWeather_Clear);  // it ends after its last second
    Wait(1);
    // redrawn: clear (the current kind), sunbeams (night); then thunder
    platform::RandScript({0, 1, 3});
    Weather().Update();
    EXPECT_EQ(Weather().Kind, eWeather_Thunderstorm);
    // By day the sunbeams may come.
    SetLocalHour(12.0f);
    Weather().SetWeather(eWeather_Clear, 0);
    Wait(3000);
    platform::RandScript({1});
    Weather().Update();
    EXPECT_EQ(Weather().Kind, eWeather_Sunbeams);
    // Any other kind is followed by clear weather.
    Wait(3000);
    Weather().Update();
    EXPECT_EQ(Weather().Kind, eWeather_Clear);
}

TEST_F(WeatherTest, AStoppedGameClockHoldsTheWeather) {
    SetGameTime(1000);
    Weather().EndTime = 1;
    Weather().SetWeather(eWeather_Rain, 0);
    CGameClock::SetSpeed(999);
    Wait(100000);
    Weather().Update();
    EXPECT_EQ(Weather().Kind, eWeather_Rain);
    EXPECT_EQ(Weather().Wetness, 0);
    EXPECT_EQ(Weather().Intensity, 0.0f);
    CGameClock::SetSpeed(10);
    Wait(15);
    Weather().Update();
    EXPECT_FLOAT_EQ(Weather().Intensity, 0.5f);
    EXPECT_EQ(Weather().Wetness, 12);
}

TEST_F(WeatherTest, SettingAKindStartsItsEffectAndStopsTheRainAndFog) {
    LoadSounds({"waterfall.ogg", "thunder2.ogg"});
    Weather().SetWeather(eWeather_Thunderstorm, 0);
    EXPECT_TRUE(g_SoundManager.GetSlot(eSound_Rain).playing);
    EXPECT_TRUE(g_SoundManager.GetSlot(eSound_Rain).loop);
    EXPECT_TRUE(g_SoundManager.GetSlot(eSound_Thunder).playing);
    Weather().SetWeather(eWeather_Fog, 0);
    EXPECT_FALSE(g_SoundManager.GetSlot(eSound_Rain).playing);
    EXPECT_TRUE(g_EnvironmentalSound.IsRandomSuppressed());
    Weather().SetWeather(eWeather_Snow, 0);
    EXPECT_FALSE(g_EnvironmentalSound.IsRandomSuppressed());
    EXPECT_EQ(Weather().Kind, eWeather_Snow);
    Weather().SetWeather(9, 0);  // no such kind
    EXPECT_EQ(Weather().Kind, eWeather_Snow);
}

TEST_F(WeatherTest, CloudsGreyTheViewByDayAndTheNightFollowsDark) {
    MakeScreen();
    SDL_FillRect(Back(), nullptr, 0xFFFFFFFFu);
    Weather().Cloudiness = 0.5f;
    Weather().Draw();
    EXPECT_NEAR(Red(Px(500, 300)), (255 + 76) / 2, 2);
    EXPECT_EQ(Px(30, 300), 0xFFFFFFFFu);  // outside the view
    SDL_FillRect(Back(), nullptr, 0xFFFFFFFFu);
    SetLocalHour(2.0f);
    Weather().Draw();
    EXPECT_NEAR(Red(Px(500, 300)), 255 - 178, 2);  // night, no clouds drawn
}

// ---- Effects ----------------------------------------------------------------------

TEST_F(WeatherTest, HowManyParticlesShow) {
    EXPECT_EQ(VisibleParticles(0.0f, 512), 0);
    EXPECT_EQ(VisibleParticles(0.5f, 512), 256);
    EXPECT_EQ(VisibleParticles(0.001f, 512), 1);
    EXPECT_EQ(VisibleParticles(1.0f, 512), 512);
    EXPECT_EQ(VisibleParticles(1.5f, 32), 32);
    EXPECT_EQ(VisibleParticles(0.5f, 32), 16);
}

TEST_F(WeatherTest, RainFallsInScreenPixelsAndSplashes) {
    FillTerrain(eTerrain_OpenGround);
    Paint(0, 1000, 2048, 2048, false, eTerrain_Water);
    g_RainEffect.Start(false);
    for (const CRainEffect::Drop& d : g_RainEffect.Drops) {
        ASSERT_GE(d.Dx, 10);
        ASSERT_LE(d.Dx, 11);
        ASSERT_GE(d.Dy, 20);
        ASSERT_LE(d.Dy, 59);
        ASSERT_LT(d.X, 1024);
        ASSERT_LT(d.Y, 768);
    }
    CRainEffect::Drop& d = g_RainEffect.Drops[0];
    d.X = 100;
    d.Y = 731;  // below the view's bottom (730): back up by its height and 60
    d.Dx = 10;
    d.Dy = 30;
    Weather().Kind = eWeather_Rain;
    Weather().Intensity = 0.005f;      // 0.64: a splash while none lives
    platform::RandScript({100, 200});  // a point of the view over open ground
    g_RainEffect.Update();
    EXPECT_EQ(d.TailX, 100);
    EXPECT_EQ(d.TailY, 731 - 790);
    EXPECT_EQ(d.X, 110);
    EXPECT_EQ(d.Y, 731 - 790 + 30);
    EXPECT_EQ(worldprobe::CountAnims(eFloatingAnim_RainDrops, 164, 200, 1, false, -1, 3, true), 1);
    g_RainEffect.Update();  // 0.64 is not above one
    EXPECT_EQ(g_FloatingAnim.CountKind(eFloatingAnim_RainDrops), 1);
    g_FloatingAnim.Reset();
    g_Camera.SetPosition(0, 900);
    platform::RandScript({10, 500});  // over the water: waves
    g_RainEffect.Update();
    EXPECT_EQ(worldprobe::CountAnims(eFloatingAnim_Waves, 74, 1400, 1, false, -1, 1, true), 1);
}

TEST_F(WeatherTest, RainAndSnowShiftWithTheScroll) {
    MakeScreen();
    g_RainEffect.Start(false);
    Weather().Intensity = 1.0f / 512.0f;  // the first drop only
    CRainEffect::Drop& d = g_RainEffect.Drops[0];
    d.X = 500;
    d.Y = 300;
    d.TailX = 490;
    d.TailY = 270;
    d.Dy = 30;
    CRainEffect::Drop& e = g_RainEffect.Drops[1];
    e.X = 600;
    e.Y = 300;
    g_Camera.SetPosition(40, 10);
    g_RainEffect.Draw();
    EXPECT_EQ(d.X, 460);
    EXPECT_EQ(d.Y, 290);
    EXPECT_EQ(d.TailX, 450);
    EXPECT_EQ(e.X, 600);  // not drawn, not moved
    int streak = 0;       // the streak between head and tail
    for (int dx = -1; dx <= 1; ++dx) streak += Red(Px(495 + dx, 285));
    EXPECT_GT(streak, 0);
    // A drop pushed out of the view starts again somewhere in it.
    g_Camera.SetPosition(1000, 10);
    platform::RandScript({300, 100});
    g_RainEffect.Draw();
    EXPECT_EQ(d.X, 300);
    EXPECT_EQ(d.Y, 100);
    EXPECT_EQ(d.TailX, 300 - d.Dx);

    // Snow: the nearest layer moves by 0.075 of the scroll's change, the farthest by 0.3.
    g_Camera.SetPosition(0, 0);
    g_SnowEffect.Start();
    Weather().Intensity = 1.0f / 32.0f;
    g_SnowEffect.Falling[0][0].X = 500.0f;
    g_SnowEffect.Falling[3][0].X = 500.0f;
    g_SnowEffect.Falling[0][0].Y = 300.0f;
    g_SnowEffect.Falling[3][0].Y = 300.0f;
    g_Camera.SetPosition(100, 0);
    g_SnowEffect.Draw();
    EXPECT_FLOAT_EQ(g_SnowEffect.Falling[0][0].X, 492.5f);
    EXPECT_FLOAT_EQ(g_SnowEffect.Falling[3][0].X, 470.0f);
}

TEST_F(WeatherTest, LightningFlashesOnlyInAFullStorm) {
    MakeScreen();
    g_LightningEffect.Start(false);
    Weather().Intensity = 0.99f;
    clock.ticks = 100000;
    g_LightningEffect.Update();
    EXPECT_EQ(g_LightningEffect.FlashOn, 0);
    Weather().Intensity = 1.0f;
    g_LightningEffect.Update();
    EXPECT_EQ(g_LightningEffect.FlashOn, 1);
    g_LightningEffect.Draw();
    EXPECT_NEAR(Red(Px(500, 300)), 224 / 2, 2);
    // The next frame ends the flash; more than 20 s since the last burst: a new burst
    // with 30 chances in 100, flashes 50 ms apart for 151 ms.
    clock.ticks = 100033;
    platform::RandScript({29});
    g_LightningEffect.Update();
    EXPECT_EQ(g_LightningEffect.FlashOn, 0);
    EXPECT_EQ(g_LightningEffect.BurstMode, 1);
    EXPECT_EQ(g_LightningEffect.NextEventTime, 100083u);
    clock.ticks = 100083;
    g_LightningEffect.Update();
    EXPECT_EQ(g_LightningEffect.FlashOn, 0);  // not past yet
    clock.ticks = 100084;
    g_LightningEffect.Update();
    EXPECT_EQ(g_LightningEffect.FlashOn, 1);
    clock.ticks = 100190;
    platform::RandScript({1000});
    g_LightningEffect.Update();
    EXPECT_EQ(g_LightningEffect.BurstMode, 0);  // 157 ms into the burst
    EXPECT_EQ(g_LightningEffect.NextEventTime, 100190u + 15000u + 1000u);
}

TEST_F(WeatherTest, FogPatchesRiseHoldFallAndDrift) {
    SetGameTime(3000);
    g_EnvironmentalSound.AllowRandom();
    g_FogEffect.Start();
    EXPECT_TRUE(g_EnvironmentalSound.IsRandomSuppressed());
    CFadingPatch& p = g_FogEffect.Patches[2][0];
    EXPECT_EQ(p.Alpha, 0.0f);
    EXPECT_EQ(p.Rising, 1);
    EXPECT_LT(p.Y, 2048.0f - 300.0f + 1.0f);
    p.X = 1000.0f;
    p.Y = 500.0f;
    g_FogEffect.Update();
    EXPECT_FLOAT_EQ(p.Alpha, 0.005f);
    EXPECT_FLOAT_EQ(p.X, 1000.0f - 0.6f);
    // Full strength: a threshold just above 1 is passed by 1.005; the hold is set, then ends.
    p.Alpha = 1.0f;
    p.X = 1000.0f;
    for (int layer = 0; layer < CFogEffect::kLayers; ++layer)
        for (CFadingPatch& q : g_FogEffect.Patches[layer]) q.Alpha = (&q == &p) ? 1.0f : 0.5f;
    const auto script = [&](int forPatch, std::initializer_list<int> extra) {
        // Every patch before this one draws one value; 99 keeps them as they are.
        std::vector<int> values(size_t(2 * CFogEffect::kPatchesPerLayer), 0);
        values.push_back(forPatch);
        values.insert(values.end(), extra.begin(), extra.end());
        platform::RandScript(values);
    };
    script(99, {2});  // threshold 1.0025; hold of 1 + 2 seconds
    g_FogEffect.Update();
    EXPECT_EQ(p.HoldUntil, 3003u);
    EXPECT_FLOAT_EQ(p.Alpha, 1.0f);
    Wait(3);
    script(99, {});
    g_FogEffect.Update();
    EXPECT_EQ(p.Rising, 0);
    platform::RandClearScript();
    // Falling to nothing it starts again elsewhere.
    p.Alpha = 0.004f;
    script(0, {});
    g_FogEffect.Update();
    EXPECT_EQ(p.Alpha, 0.0f);
    EXPECT_NE(p.Y, 500.0f);
    g_FogEffect.Stop();
    EXPECT_FALSE(g_EnvironmentalSound.IsRandomSuppressed());
}

TEST_F(WeatherTest, SunbeamsShowOnlyHighUpAndByDay) {
    MakeScreen();
    WriteImage(586, 10, 200);  // "sunbeam.png"
    g_SunbeamEffect.Start();
    for (CFadingPatch& b : g_SunbeamEffect.Beams) b.Alpha = 0.0f;
    Weather().Intensity = 1.0f;
    // From above the screen's top they reach into the view; the lower they start, the
    // fainter; one starting on the screen is not drawn.
    g_SunbeamEffect.Beams[0] = CFadingPatch{300.0f, -130.0f, 1.0f, 0, 1};
    g_SunbeamEffect.Beams[1] = CFadingPatch{500.0f, -60.0f, 1.0f, 0, 1};
    g_SunbeamEffect.Beams[2] = CFadingPatch{700.0f, 1.0f, 1.0f, 0, 1};
    g_SunbeamEffect.Draw();
    EXPECT_NEAR(Red(Px(305, 20)), 40, 1);
    EXPECT_NEAR(Red(Px(505, 20)), 20, 1);
    EXPECT_EQ(Px(705, 20), 0xFF000000u);
    SDL_FillRect(Back(), nullptr, 0xFF000000u);
    SetLocalHour(2.0f);
    g_SunbeamEffect.Draw();
    EXPECT_EQ(Px(505, 20), 0xFF000000u);
}

TEST_F(WeatherTest, SnowSettlesOnOpenGroundAndMelts) {
    EXPECT_FLOAT_EQ(CSnowEffect::SpeedFactor(0), 1.0f);
    EXPECT_FLOAT_EQ(CSnowEffect::SpeedFactor(3), 0.5f);
    EXPECT_EQ(CSnowEffect::SizePercent(1), 83);
    EXPECT_EQ(CSnowEffect::SizePercent(2), 66);
    EXPECT_EQ(CSnowEffect::SizePercent(3), 50);
    EXPECT_FLOAT_EQ(CSnowEffect::LayerAlpha(3), 0.6f);

    FillTerrain(eTerrain_OpenGround);
    Paint(0, 600, 2048, 650, true, eTerrain_OpenGround);  // a blocked band
    g_SnowEffect.Start();
    EXPECT_EQ(g_SnowEffect.LandedCount, 0);
    Weather().Intensity = 1.0f / 32.0f;  // the first flake of each layer
    CSnowEffect::Flake& near = g_SnowEffect.Falling[0][0];
    near = CSnowEffect::Flake{300.0f, 600.0f, 0.0f, 4.0f, 0.0f};
    for (int layer = 1; layer < CSnowEffect::kLayers; ++layer) g_SnowEffect.Falling[layer][0].Y = -1000.0f;
    // sway 0; the phase step; then the landing line: 3 x 182 + 0 below 604
    platform::RandScript({0, 0, 0});
    g_SnowEffect.Update();
    EXPECT_EQ(g_SnowEffect.LandedCount, 0);  // blocked: it falls on
    EXPECT_FLOAT_EQ(near.Y, 604.0f);
    near.Y = 700.0f;
    platform::RandScript({0, 0, 0, 700});
    g_SnowEffect.Update();
    ASSERT_EQ(g_SnowEffect.LandedCount, 1);
    const CSnowEffect::LandedFlake& l = g_SnowEffect.Landed[0];
    EXPECT_EQ(l.Free, 0);
    EXPECT_EQ(l.X, 300);
    EXPECT_EQ(l.Y, 704);
    EXPECT_EQ(l.Layer, 0);
    EXPECT_FLOAT_EQ(near.Y, 0.0f);  // it starts again at the top
    EXPECT_FLOAT_EQ(near.X, 700.0f);

    g_DrawList.Begin(0, 0, 1.0f);
    g_SnowEffect.SubmitDraw();
    ASSERT_EQ(g_DrawList.GetCount(), 1);
    EXPECT_EQ(g_DrawList.GetEntry(0).Kind, eDrawList_LandedSnow);
    EXPECT_EQ(g_DrawList.GetEntry(0).Key, 3 * 65536);
    // Each drawing melts it by (10 + r(15)) / 1600: 160 draws at the slowest, 67 at the fastest.
    int draws = 0;
    while (g_SnowEffect.LandedCount > 0 && draws < 1000) {
        platform::RandScript({14});
        g_SnowEffect.DrawFlake(0);
        ++draws;
    }
    EXPECT_EQ(draws, 67);
    EXPECT_EQ(g_SnowEffect.Landed[0].Free, 1);
}

}  // namespace
