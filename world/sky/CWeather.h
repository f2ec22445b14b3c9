#pragma once
// The weather of the house view: one kind at a time, each lasting a random time on the
// game clock, clear weather between the others. An intensity fades in when a kind
// starts and out before it ends, a cloudiness greys the view by day, and a wetness grows
// in the rain and sends the family indoors.
#include <cstdint>

enum eWeatherKind : int32_t {
    eWeather_Clear = 0,
    eWeather_Sunbeams = 1,  // chosen at random only by day
    eWeather_Rain = 2,
    eWeather_Thunderstorm = 3,
    eWeather_Fog = 4,
    eWeather_Snow = 5,
    eWeather_NumberOf = 6,
};

class CWeather {
public:
    static constexpr int kFadeSeconds = 30;

    // A plain record: all zero at program start (clear, no end scheduled).
    void Reset();
    void SetWeather(int kind, int elapsedSeconds = 0);
    void QueueWeather(int kind);
    void FadeIntensityTo(float target, int seconds);
    void Update();
    void Draw();

    static float CloudinessTargetOf(int kind);

    int32_t Kind = eWeather_Clear;
    int32_t Queued = 0;    // -1 none
    uint32_t EndTime = 0;  // game second the current kind ends; 0 none
    uint32_t WetnessReferenceTime = 0;
    int32_t WetnessReference = 0;
    int32_t Wetness = 0;  // 0..100
    float CloudinessTarget = 0.0f;
    float Cloudiness = 0.0f;
    float CloudinessFadeStart = 0.0f;
    float IntensityTarget = 0.0f;
    float Intensity = 0.0f;
    float IntensityFadeStart = 0.0f;
    uint32_t FadeStartTime = 0;
    int32_t FadeDuration = 0;  // seconds

private:
    void UpdateEffect();
    void UpdateWetness(uint32_t now);
    void EndCurrent();
};

extern CWeather g_Weather;

// A kind from the wall clock's minute, never the previous kind.
int PickWeatherFromClock(int previous);
