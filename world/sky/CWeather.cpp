/*
 * Carries one weather kind from start to end: SetWeather starts its effect, sets an end time and
 * begins the fade-in, Update moves the effect, fades and wetness on, and EndCurrent picks the
 * successor once the end time has passed. Fades and wetness are worked out from a stored start
 * value and start time, not summed per frame, so the frame rate does not alter their speed. The
 * effects read Intensity straight from g_Weather, which ties their strength to the fades made
 * here.
 */
#include "world/sky/CWeather.h"

#include <ctime>

#include "core/CGameClock.h"
#include "engine/qevScreen.h"
#include "engine/qevUtil.h"
#include "platform/Clock.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eBehavior.h"
#include "villagers/pets/CPetManager.h"
#include "world/CCamera.h"
#include "world/sky/CDaylight.h"
#include "world/sky/CWeatherEffects.h"

CWeather g_Weather;

namespace {

bool IsWet(int kind) { return kind == eWeather_Rain || kind == eWeather_Thunderstorm; }

float Clamp01(float v) { return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v; }

// Gives 0 when the local time cannot be had, so the pick then works as if at minute 0.
int LocalMinute() {
    platform::Clock& clock = platform::GetClock();
    std::tm tm{};
    if (!clock.LocalTime(clock.CalendarNow(), &tm)) return 0;
    return tm.tm_min;
}

}  // namespace

// The minute modulo 6 is the kind: minute 20 gives 2, rain, or 3 if rain was the previous kind.
// Half the time fog and snow give way to the next number, where snow (5) wraps to clear (0).
int PickWeatherFromClock(int previous) {
    const int k = LocalMinute() % 6;
    bool coin = false;
    if (k == eWeather_Fog || k == eWeather_Snow) coin = qevRandom(100) < 50;
    return (k == previous || coin) ? (k + 1) % 6 : k;
}

float CWeather::CloudinessTargetOf(int kind) {
    switch (kind) {
        case eWeather_Sunbeams: return 0.2f;
        case eWeather_Rain:
        case eWeather_Thunderstorm: return 0.3f;
        case eWeather_Fog:
        case eWeather_Snow: return 0.2f;
        default: return 0.0f;
    }
}

void CWeather::Reset() {
    *this = CWeather();
    // QueueWeather has to follow SetWeather, since both write EndTime and the short wait of
    // kFadeSeconds must win. After it the queued kind starts; if that is clear again, it gets its
    // usual long duration.
    Queued = -1;
    if (qevRandom(100) >= 20) {
        SetWeather(eWeather_Clear, 0);
        QueueWeather(eWeather_Clear);
    } else {
        QueueWeather(PickWeatherFromClock(eWeather_Clear));
    }
}

// A kind out of range is ignored and the present one runs on. Rain sound and fog are stopped
// whatever was running, and before the new effect starts: stopping fog afterwards would allow the
// random sounds its Start had just suppressed.
void CWeather::SetWeather(int kind, int) {
    if (kind < 0 || kind >= eWeather_NumberOf) return;
    g_RainEffect.StopSound();
    g_FogEffect.Stop();

    Kind = kind;
    switch (kind) {
        case eWeather_Sunbeams: g_SunbeamEffect.Start(); break;
        case eWeather_Rain:
            g_RainEffect.Start(true);
            g_PetManager.OnWeatherChange();
            break;
        case eWeather_Thunderstorm:
            g_LightningEffect.Start(true);
            g_RainEffect.Start(true);
            g_PetManager.OnWeatherChange();
            break;
        case eWeather_Fog: g_FogEffect.Start(); break;
        case eWeather_Snow: g_SnowEffect.Start(); break;
        default: break;
    }
    CloudinessTarget = CloudinessTargetOf(kind);

    // The first weather of a run starts part way in.
    if (EndTime == 0) {
        Intensity = float(qevRandom(1000)) / 1000.0f;
        Cloudiness = Intensity * CloudinessTarget;
    } else {
        Intensity = 0.0f;
    }
    // Has to come after Intensity and Cloudiness are set, because it takes both as the start of
    // the fade.
    FadeIntensityTo(1.0f, kFadeSeconds);

    const uint32_t now = CGameClock::Now();
    // Clear lasts 900 to 2399 game seconds, the other kinds 360 to 719.
    const int duration = kind == eWeather_Clear ? 900 + qevRandom(1500) : 360 + qevRandom(360);
    EndTime = now + uint32_t(duration);
    WetnessReferenceTime = now;
    WetnessReference = Wetness;
}

void CWeather::QueueWeather(int kind) {
    Queued = kind;
    EndTime = CGameClock::Now() + kFadeSeconds;
}

// CloudinessTarget is left alone, so the grey stays during a fade-out and only moves when the next
// kind brings its own target.
void CWeather::FadeIntensityTo(float target, int seconds) {
    IntensityTarget = Clamp01(target);
    IntensityFadeStart = Intensity;
    CloudinessFadeStart = Cloudiness;
    FadeStartTime = CGameClock::Now();
    FadeDuration = seconds;
}

void CWeather::UpdateEffect() {
    switch (Kind) {
        case eWeather_Sunbeams: g_SunbeamEffect.Update(); break;
        case eWeather_Rain: g_RainEffect.Update(); break;
        case eWeather_Thunderstorm:
            g_LightningEffect.Update();
            g_RainEffect.Update();
            break;
        case eWeather_Fog: g_FogEffect.Update(); break;
        case eWeather_Snow: g_SnowEffect.Update(); break;
        default: break;
    }
}

// Full wetness takes 120 seconds, drying 240. From 0, 38 seconds of rain give 3800 / 120 = 31, the
// first value above 30; from then on each update sends villagers indoors, including those who took
// up such a behaviour later.
void CWeather::UpdateWetness(uint32_t now) {
    const int64_t since = int64_t(now) - int64_t(WetnessReferenceTime);
    if (IsWet(Kind)) {
        int64_t w = WetnessReference + since * 100 / 120;
        if (w > 30) {
            g_VillagerManager.SwitchBehavior(eBehavior_Chillaxing, eBehavior_GetOutOfRain);
            g_VillagerManager.SwitchBehavior(eBehavior_NotFeelWellAtSink, eBehavior_GetOutOfRain);
            g_VillagerManager.SwitchBehavior(eBehavior_CaringForBaby, eBehavior_GetOutOfRain);
        }
        Wetness = int32_t(w > 100 ? 100 : w);
    } else {
        const int64_t w = WetnessReference - since * 100 / 240;
        Wetness = int32_t(w < 0 ? 0 : w > 100 ? 100 : w);
    }
}

void CWeather::EndCurrent() {
    if (IsWet(Kind)) {
        g_VillagerManager.SwitchBehavior(eBehavior_DrinkingRain, 0);
        g_VillagerManager.SwitchBehavior(eBehavior_GetOutOfRain, 0);
        g_VillagerManager.SwitchBehavior(eBehavior_PlayPuddles, 0);
    }
    if (Queued != -1) {
        // Emptied before SetWeather, which leaves Queued as it is, so a queued kind is used once.
        const int next = Queued;
        Queued = -1;
        SetWeather(next, 0);
        return;
    }
    if (Kind != eWeather_Clear) {
        SetWeather(eWeather_Clear, 0);
        return;
    }
    const bool day = g_Daylight.IsDaytime();
    // Drawn again until it fits. Rain, thunderstorm, fog and snow are possible day and night, so
    // the loop always has a way out.
    int next = qevRandom(6);
    while (next == Kind || (!day && next == eWeather_Sunbeams)) next = qevRandom(6);
    SetWeather(next, 0);
}

void CWeather::Update() {
    UpdateEffect();
    const uint32_t now = CGameClock::Now();
    // The subtraction is unsigned: past the end it wraps to a huge number and no fade starts. The
    // target test lets the fade-out begin once, over the seconds left, for example 29.
    if (IntensityTarget != 0.0f && EndTime - now < uint32_t(kFadeSeconds)) FadeIntensityTo(0.0f, int(EndTime - now));

    // A fade of no length is already done.
    const float elapsed = float(int64_t(now) - int64_t(FadeStartTime));
    if (FadeDuration > 0)
        Intensity =
            Clamp01((IntensityTarget - IntensityFadeStart) * elapsed / float(FadeDuration) + IntensityFadeStart);
    else
        Intensity = IntensityTarget;

    UpdateWetness(now);

    if (Cloudiness != CloudinessTarget) {
        // Held at the target once the fade time is over, which also ends the outer test for
        // inequality.
        float c = CloudinessTarget;
        if (FadeDuration > 0)
            c = (CloudinessTarget - CloudinessFadeStart) * elapsed / float(FadeDuration) + CloudinessFadeStart;
        // Never past the target.
        if ((CloudinessTarget >= CloudinessFadeStart && c > CloudinessTarget) ||
            (CloudinessTarget < CloudinessFadeStart && c < CloudinessTarget))
            c = CloudinessTarget;
        Cloudiness = c;
    }

    if (EndTime != 0 && EndTime < now) EndCurrent();
}

// The grey goes under the particles and the night over them. The effects are called even without a
// screen, since their Draw also moves particles.
void CWeather::Draw() {
    qevScreen* screen = qevScreen::Get();
    const bool day = g_Daylight.IsDaytime();
    if (screen && day && Cloudiness > 0.0f) {
        qevRect view = g_Camera.GetViewRect();
        screen->FillRectRGBA(view, 0.3f, 0.3f, 0.3f, Cloudiness);
    }
    switch (Kind) {
        case eWeather_Sunbeams: g_SunbeamEffect.Draw(); break;
        case eWeather_Rain: g_RainEffect.Draw(); break;
        case eWeather_Thunderstorm:
            g_LightningEffect.Draw();
            g_RainEffect.Draw();
            break;
        case eWeather_Fog: g_FogEffect.Draw(); break;
        case eWeather_Snow: g_SnowEffect.Draw(); break;
        default: break;
    }
    if (!day) g_Daylight.DrawNight();
}
