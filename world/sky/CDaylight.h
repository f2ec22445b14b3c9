#pragma once
// Day and night from the computer's real clock: sunrise and sunset of a fixed place by
// the standard sunrise equation, the parts of the day, the darkness of the night overlay
// and up to 26 light sources cut out of it ("lsmap.dat").
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/qevScreen.h"
#include "engine/qevTypes.h"

enum eLightKind : int32_t {
    eLight_None = 0,
    eLight_FollowStrip300 = 1,  // only for lights that follow a villager
    eLight_Strip180 = 2,
    eLight_Round100 = 3,
    eLight_Round150 = 4,
    eLight_Round200 = 5,
    eLight_Round250 = 6,
    eLight_Round300 = 7,
    eLight_Round350 = 8,
    eLight_Round400 = 9,
    eLight_Round450 = 10,
    eLight_Round500 = 11,
    eLight_NumberOf = 12,
};

struct CLightSource {
    int32_t Kind = eLight_None;
    int32_t X = 0, Y = 0;   // world centre
    int32_t Villager = -1;  // slot followed; -1 fixed
    uint8_t Strip = 0;
    int32_t Width = 0, Height = 0;  // of the mask's first frame
    int32_t MaskImageId = 0;        // 0 none
    int32_t FrameCount = 1;
    int32_t Frame = 0;
    // The mask's first frame as alpha bytes, width x height: how much of the night the
    // light takes away at each of its pixels.
    std::vector<uint8_t> MaskAlpha;
    uint8_t Visible = 0;
    qevRect ScreenClip;
    qevRect LocalClip;
};

class CDaylight {
public:
    static constexpr int kLights = 26;
    static constexpr size_t kRecordSize = 80;
    static constexpr size_t kFileSize = kLights * kRecordSize;  // 2,080 bytes
    static constexpr float kDefaultLatitude = 37.783333f;
    static constexpr float kDefaultLongitude = 122.45f;  // degrees west
    static constexpr uint8_t kNightAlpha = 178;

    CDaylight();
    ~CDaylight();
    CDaylight(const CDaylight&) = delete;
    CDaylight& operator=(const CDaylight&) = delete;

    void Reset();
    // The lights' masks and the night's working buffer, at shutdown.
    void Release();

    // "lsmap.dat" in the assets folder. Saving replaces the file only once the new one is
    // written whole; false (and logged) when it could not be, the old file then stays.
    void LoadLightMap();
    bool SaveLightMap();
    // The file's bytes: a short file fills only the records it holds.
    void LoadLightMapFrom(const uint8_t* data, size_t size);
    void WriteLightMap(uint8_t (&out)[kFileSize]) const;

    void AddLight(int kind, int x, int y);
    void RemoveLight(int index);
    int FindLightAt(int x, int y, int size) const;
    void CreateLightImage(CLightSource& light);

    float GetHour() const;
    int GetDayNumber() const;
    void UpdateSunTimes();

    bool IsDaytime();
    bool IsDaytimeOrDusk();
    bool IsMorning();
    bool IsMidday();
    bool IsEvening();
    void ForceDaytime(int seconds);

    float GetDarkness();
    float GetDarknessAt(float hour);
    static uint8_t NightAlphaFor(float darkness);

    // Where each light falls on the view this frame.
    void PrepareLights();
    // The night colour over the view, lighter under the lights by their masks.
    void DrawNight();
    // How many times the shade under the lights has been worked out: once, and again
    // only when the visible lights, their masks or the view change.
    uint32_t ShadeBuilds() const { return m_shadeBuilds; }

    static float ComputeTwilightHours(int day, float latitude);

    CLightSource Lights[kLights];
    qevColor NightColour{0, 0, 102, 178};
    float Latitude = kDefaultLatitude;
    float Longitude = kDefaultLongitude;
    int32_t CachedDay = -1;
    float Sunrise = 0.0f, Sunset = 0.0f;
    float Twilight = 0.0f;
    float HourOffset = 0.0f;   // the light-source editor shifts the clock with it
    uint32_t ForcedUntil = 0;  // game second; 0 none

private:
    // What of a visible light the shade depends on.
    struct LitKey {
        int32_t Kind, MaskImageId, Width, Height;
        const uint8_t* Mask;
        qevRect ScreenClip, LocalClip;
        bool operator==(const LitKey& o) const;
    };
    // The columns [Left, Right) of a view row, relative to the view's left, that lights cross.
    struct LitSpan {
        int Left, Right;
    };

    void RefreshSunTimes();
    bool LightsOrViewChanged(const qevRect& area);
    void ShadeUnderLights(const qevRect& area);
    void AlphaUnderLights(const qevRect& area, uint8_t night);
    static uint64_t NewAlphaKey();
    bool IsForced();
    void EmptyLight(CLightSource& light);

    // How dark each lit pixel of the view stays under the lights (255: no light) and the
    // night's alpha there, kept from frame to frame while the visible lights, their masks
    // (counted by m_maskChanges), the view and the darkness stay as they were.
    std::vector<uint8_t> m_shade;
    std::vector<uint8_t> m_alpha;
    std::vector<LitSpan> m_spans;
    std::vector<qevAlphaRow> m_rows;
    std::vector<LitKey> m_lit, m_litNow;
    qevRect m_shadeArea{};
    uint32_t m_maskChanges = 0, m_shadeMasks = 0, m_shadeBuilds = 0;
    bool m_shadeKept = false, m_alphaKept = false;
    uint8_t m_alphaNight = 0, m_evenAlpha = 0;
    uint64_t m_alphaKey = NewAlphaKey();  // names the alphas' content while it stays
};

extern CDaylight g_Daylight;

// The clock hour of sunrise (or sunset) of a local day of the year at a place.
float ComputeSunEventHour(int day, float latitude, float longitude, bool sunrise);
