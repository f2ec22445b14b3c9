/*
 * Works out sunrise and sunset for a place, turns the clock into a darkness, and lays the night
 * over the view, thinned where lights shine. The sun times are cached for a day; the day-part
 * tests and GetDarkness renew them through RefreshSunTimes. Lights sit in a fixed array that is
 * loaded from and saved to a small file, each with a copy of its mask's alpha. DrawNight places
 * the lights, then keeps two layers, the shade the lights leave and the alphas made from it, and
 * redoes each when its inputs change.
 */
#include "world/sky/CDaylight.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/CGameClock.h"
#include "core/CImageTable.h"
#include "core/hwBytes.h"
#include "core/theGameState.h"
#include "engine/qevGameState.h"
#include "engine/qevImage.h"
#include "engine/qevLog.h"
#include "engine/qevScreen.h"
#include "engine/qevScreenFrame.h"
#include "engine/qevUtil.h"
#include "platform/ReplaceFile.h"
#include "villagers/CVillagerManager.h"
#include "world/CCamera.h"
#include "world/Rectangles.h"

CDaylight g_Daylight;

namespace {

const char kFileName[] = "lsmap.dat";
constexpr double kRad = 0.017453292519943295;

// Strip marks a picture whose columns are frames; CreateLightImage takes the frame count from
// them. Row 0 of the table is a filler, so that a kind indexes it directly.
struct MaskRow {
    int32_t ImageId;
    bool Strip;
};

// Mask of each light kind 1..11.
const MaskRow kMasks[eLight_NumberOf] = {
    {0, false},   {603, true},  {600, true},  {598, false}, {599, false}, {601, false},
    {602, false}, {603, false}, {604, false}, {605, false}, {606, false}, {607, false},
};

bool IsLightKind(int kind) { return kind > eLight_None && kind < eLight_NumberOf; }

const char* LightMapPath() {
    qevGameState* state = qevGameState::Get();
    return state ? state->GetAssetPath(kFileName) : nullptr;
}

// fmod keeps the sign of its input, so -30 stays -30 and needs the extra turn to become 330.
double Wrap360(double v) {
    v = std::fmod(v, 360.0);
    return v < 0.0 ? v + 360.0 : v;
}

float WrapHour(float h) {
    while (h < 0.0f) h += 24.0f;
    while (h >= 24.0f) h -= 24.0f;
    return h;
}

}  // namespace

// Follows the sunrise equation, with longitude counted positive to the west. The sun must both
// rise and set at this latitude on that day; otherwise acos gets a value outside -1 to 1 and the
// hour comes out as NaN.
float ComputeSunEventHour(int day, float latitude, float longitude, bool sunrise) {
    double j0 = 2451545.0;
    const int year = qevLocalYear();
    // A multiple of four is test enough for the years 2000 to 2099. For 2003 the loop adds 366 +
    // 365 + 365 = 1096 days.
    for (int y = 2000; y < year; ++y) j0 += (y % 4 == 0) ? 366.0 : 365.0;
    const double j = j0 + day;
    const double lon = longitude, lat = latitude;

    const double lw = lon / 360.0;
    const double n = std::trunc(j - 2451545.0 - 0.0009 - lw + 0.5);
    const double jStar = n + lw + 2451545.0009;
    const double m = Wrap360((jStar - 2451545.0) * 0.98560028 + 357.5291);
    // The two long factors are twice and three times kRad, so the sines take m, 2m and 3m in
    // degrees.
    const double c = 1.9148 * std::sin(m * kRad) + 0.02 * std::sin(m * 0.03490658503988659) +
                     0.0003 * std::sin(m * 0.05235987755982989);
    const double lambda = Wrap360(m + c + 102.9372 + 180.0);
    const double correction = 0.0053 * std::sin(m * kRad) - 0.0069 * std::sin(lambda * 0.03490658503988659);
    const double jTransit = jStar + correction;
    const double delta = std::asin(std::sin(0.4092797095926703) * std::sin(lambda * kRad));
    const double omega = std::acos((std::sin(-0.014486232791552934) - std::sin(lat * kRad) * std::sin(delta)) /
                                   (std::cos(lat * kRad) * std::cos(delta)));
    const double jSet = (omega * 57.29577951308232 + lon) / 360.0 + 2451545.0009 + n + correction;
    // Sunrise mirrors sunset about the sun's transit: a transit at 12.2 h and a sunset at 18.5 h
    // give 12.2 - 6.3 = 5.9 h.
    const double jEvent = sunrise ? jTransit - (jSet - jTransit) : jSet;
    const double f = jEvent - std::trunc(jEvent);

    // From the fixed place's standard time to the computer's clock.
    double u = qevUtcHourOfDay();
    const int utcDay = qevUtcDayOfYear(), localDay = qevLocalDayOfYear();
    // The two clocks may stand on different days. Local 20 h against UTC 1 h of the next day makes
    // u 25, so the difference is the true -5.
    if (utcDay > localDay)
        u += 24.0;
    else if (utcDay < localDay)
        u -= 24.0;
    const double loc = qevLocalHourOfDay();
    const double standard = qevLocalStandardHourOfDay();
    // Julian days start at noon, hence the 12 that makes f a UTC hour. The longitude's zone turns
    // it into the place's standard time, and loc - u less the whole hours of the computer's own
    // zone leaves its daylight saving, if there is any. At longitude 75 an event at 11.5 UTC
    // becomes 6.5, or 7.5 with summer time on the computer.
    double h = (loc - u) + f * 24.0 + 12.0 - std::trunc(standard - u) - std::trunc(lon / 15.0 + 0.5);
    while (h < 0.0) h += 24.0;
    while (h >= 24.0) h -= 24.0;
    return float(h);
}

CDaylight::CDaylight() { Reset(); }

CDaylight::~CDaylight() { Release(); }

// LitKey compares masks by address, and a new mask may land where a freed one was. Without this
// count LightsOrViewChanged could then keep an outdated shade, so whatever alters a mask must
// raise it.
void CDaylight::EmptyLight(CLightSource& light) {
    light = CLightSource();
    ++m_maskChanges;
}

void CDaylight::Reset() {
    Latitude = kDefaultLatitude;
    Longitude = kDefaultLongitude;
    for (CLightSource& light : Lights) EmptyLight(light);
    // Reads Latitude and Longitude, so they have to be set before it.
    UpdateSunTimes();
    ForcedUntil = 0;
}

void CDaylight::Release() {
    qevScreenPixelsWillChange(m_rows.data());  // a kept frame may still read the rows
    for (CLightSource& light : Lights) {
        // Swapping with an empty vector gives the memory back, which clear need not do. Kind and
        // position stay, so the lights can still be saved, but they need CreateLightImage again
        // before they show.
        std::vector<uint8_t>().swap(light.MaskAlpha);
        light.Visible = 0;
    }
    ++m_maskChanges;
    std::vector<uint8_t>().swap(m_shade);
    std::vector<uint8_t>().swap(m_alpha);
    std::vector<LitSpan>().swap(m_spans);
    std::vector<qevAlphaRow>().swap(m_rows);
    std::vector<LitKey>().swap(m_lit);
    std::vector<LitKey>().swap(m_litNow);
    m_shadeKept = m_alphaKept = false;
    m_alphaKey = NewAlphaKey();
}

// Expects a light fresh from EmptyLight: on an early return the mask is then still empty, and
// PrepareLights passes the light over.
void CDaylight::CreateLightImage(CLightSource& light) {
    ++m_maskChanges;
    light.Strip = 0;
    if (!IsLightKind(light.Kind)) return;
    const MaskRow& row = kMasks[light.Kind];
    qevImageGrid* mask = CImageTable::GetInstance()->GetFrames(row.ImageId);
    if (!mask) return;
    qevRect frame;
    mask->GetFrameRect(0, frame);
    light.Strip = row.Strip ? 1 : 0;
    light.MaskImageId = row.ImageId;
    light.Width = frame.Width();
    light.Height = frame.Height();
    light.FrameCount = row.Strip ? mask->GetColumns() : 1;
    light.Frame = 0;
    light.Visible = 0;
    // The mask's alpha is all the night needs of it; it is taken once, here.
    light.MaskAlpha.assign(size_t(std::max(light.Width, 0)) * size_t(std::max(light.Height, 0)), 0);
    SDL_Surface* s = mask->GetSurface();
    // From here on a failure leaves the mask at alpha zero, which takes nothing off the night. The
    // copy below reads the alpha from the top byte of a 32-bit pixel.
    if (!s || s->format->BytesPerPixel != 4) return;
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
    for (int y = 0; y < light.Height; ++y) {
        const int sy = frame.top + y;
        if (sy < 0 || sy >= s->h) continue;
        const uint32_t* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + sy * s->pitch);
        for (int x = 0; x < light.Width; ++x) {
            const int sx = frame.left + x;
            if (sx >= 0 && sx < s->w)
                light.MaskAlpha[size_t(y) * size_t(light.Width) + size_t(x)] = uint8_t(src[sx] >> 24);
        }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}

void CDaylight::LoadLightMap() {
    Reset();
    const char* path = LightMapPath();
    FILE* f = path ? std::fopen(path, "rb") : nullptr;
    if (!f) return;
    uint8_t bytes[kFileSize] = {};
    const size_t n = std::fread(bytes, 1, sizeof bytes, f);
    // fread stops at the buffer's end, so one more byte has to be asked for to notice a file that
    // is too long.
    const bool longer = std::fgetc(f) != EOF;
    std::fclose(f);
    if (n < kFileSize || longer)
        qevLog::Get()->Printf("%s is not %zu bytes long; only the whole records it starts with are read", kFileName,
                              kFileSize);
    LoadLightMapFrom(bytes, n);
}

// Slot numbers follow record numbers: a refused record leaves its slot empty and the later ones do
// not move up. Slots beyond the data keep what they held, so LoadLightMap resets first.
void CDaylight::LoadLightMapFrom(const uint8_t* data, size_t size) {
    if (!data) return;
    const size_t records = std::min(size / kRecordSize, size_t(kLights));
    for (size_t i = 0; i < records; ++i) {
        const uint8_t* r = data + i * kRecordSize;
        CLightSource& light = Lights[i];
        EmptyLight(light);
        const int32_t kind = hwBytes::GetI32(r, 0);
        const int32_t villager = hwBytes::GetI32(r, 12);
        if (!IsLightKind(kind)) continue;
        // -1 is a light that stands still. Any other value is used by PrepareLights to look up a
        // villager, so it must name a slot.
        if (villager < -1 || villager >= CVillagerManager::kSlots) {
            qevLog::Get()->Printf("%s: light %zu follows villager %d, who cannot exist; left empty", kFileName, i,
                                  int(villager));
            continue;
        }
        light.Kind = kind;
        light.X = hwBytes::GetI32(r, 4);
        light.Y = hwBytes::GetI32(r, 8);
        light.Villager = villager;
        CreateLightImage(light);
    }
}

// The mask is not stored, as loading makes it again from the kind. A light that follows a villager
// is written with the last place PrepareLights gave it.
void CDaylight::WriteLightMap(uint8_t (&out)[kFileSize]) const {
    for (uint8_t& b : out) b = 0;
    for (int i = 0; i < kLights; ++i) {
        uint8_t* r = out + size_t(i) * kRecordSize;
        hwBytes::PutI32(r, 0, Lights[i].Kind);
        hwBytes::PutI32(r, 4, Lights[i].X);
        hwBytes::PutI32(r, 8, Lights[i].Y);
        hwBytes::PutI32(r, 12, Lights[i].Villager);
    }
}

bool CDaylight::SaveLightMap() {
    const char* found = LightMapPath();
    if (!found) {
        qevLog::Get()->Printf("%s not written: no assets folder", kFileName);
        return false;
    }
    const std::string path = found;
    uint8_t bytes[kFileSize];
    WriteLightMap(bytes);
    // An installed, read-only assets folder must not cost the map it already holds.
    int error = 0;
    if (platform::WriteFileReplacing(path, bytes, sizeof bytes, &error)) return true;
    qevLog::Get()->Printf("%s could not be written (%s): %s", kFileName, path.c_str(), std::strerror(error));
    return false;
}

void CDaylight::AddLight(int kind, int x, int y) {
    if (!IsLightKind(kind)) return;
    // A second light of the same kind on the same spot is ignored. If no slot is free, the new
    // light is dropped silently.
    for (const CLightSource& light : Lights)
        if (light.Kind == kind && light.X == x && light.Y == y) return;
    for (CLightSource& light : Lights) {
        if (light.Kind != eLight_None) continue;
        EmptyLight(light);
        light.Kind = kind;
        light.X = x;
        light.Y = y;
        light.Villager = -1;
        CreateLightImage(light);
        return;
    }
}

void CDaylight::RemoveLight(int index) {
    if (index >= 0 && index < kLights) EmptyLight(Lights[index]);
}

int CDaylight::FindLightAt(int x, int y, int size) const {
    // Both edges count, so size 20 reaches 10 px each way, 21 positions in all. Lights that follow
    // a villager are passed over, and the lowest index wins where boxes overlap.
    const int half = size / 2;
    for (int i = 0; i < kLights; ++i) {
        const CLightSource& light = Lights[i];
        if (light.Kind == eLight_None || light.Villager != -1) continue;
        if (x >= light.X - half && x <= light.X + half && y >= light.Y - half && y <= light.Y + half) return i;
    }
    return -1;
}

float CDaylight::GetHour() const {
    float h = qevLocalHourOfDay() + HourOffset;
    // Reversed time adds half a day: 20 h becomes 32 and wraps to 8.
    if (theGameState::HasInstance() && theGameState::GetInstance()->ReverseDayNight) h += 12.0f;
    return WrapHour(h);
}

int CDaylight::GetDayNumber() const { return qevLocalDayOfYear(); }

void CDaylight::UpdateSunTimes() {
    CachedDay = GetDayNumber();
    Sunrise = ComputeSunEventHour(CachedDay, Latitude, Longitude, true);
    Sunset = ComputeSunEventHour(CachedDay, Latitude, Longitude, false);
    // The twilight day is longer than the sunlit one by a morning and an evening part, so each
    // gets half: 14 h against 13 h gives 0.5 h.
    Twilight = (ComputeTwilightHours(CachedDay, Latitude) - (Sunset - Sunrise)) * 0.5f;
}

void CDaylight::RefreshSunTimes() {
    // Only a new day renews the times. After a change to Latitude or Longitude, UpdateSunTimes has
    // to be called directly.
    if (CachedDay != qevLocalDayOfYear()) UpdateSunTimes();
}

float CDaylight::ComputeTwilightHours(int day, float latitude) {
    const double lat = latitude;
    const double t = std::tan(0.4090877233749509 * std::cos(day * 0.017202423838958484));
    // acos gives half the day as an angle, where 180 degrees stand for 24 hours, so 90 degrees is
    // a 12 hour day. Subtracting the term with the tangent of 6 degrees widens the angle, which
    // adds the twilight.
    const double hours = std::acos(std::tan(lat * kRad) * t - std::tan(0.10471975511965978) / std::cos(lat * kRad)) *
                         57.29577951308232 / 180.0 * 24.0;
    return float(hours);
}

// ForcedUntil 0 means off. The first call after the end puts it back to 0, so asking can change
// state.
bool CDaylight::IsForced() {
    if (ForcedUntil == 0) return false;
    if (CGameClock::Now() < ForcedUntil) return true;
    ForcedUntil = 0;
    return false;
}

void CDaylight::ForceDaytime(int seconds) {
    // A call made while daylight is still forced lengthens it: 60 seconds and then 30 end 90
    // seconds after the first call.
    ForcedUntil = (ForcedUntil == 0 ? CGameClock::Now() : ForcedUntil) + uint32_t(seconds);
}

bool CDaylight::IsDaytime() {
    RefreshSunTimes();
    if (IsForced()) return true;
    const float h = GetHour();
    return Sunrise < h && h < Sunset;
}

bool CDaylight::IsDaytimeOrDusk() {
    RefreshSunTimes();
    if (IsForced()) return true;
    const float h = GetHour();
    return Sunrise < h && h < Sunset + 2.0f;
}

// Forced daylight has no effect here or in IsMidday, unlike in the other day-part tests. The
// bounds are open, so exactly 10.0 is neither morning nor midday.
bool CDaylight::IsMorning() {
    RefreshSunTimes();
    const float h = GetHour();
    return Sunrise < h && h < 10.0f;
}

bool CDaylight::IsMidday() {
    RefreshSunTimes();
    const float h = GetHour();
    return 10.0f < h && h < 16.0f;
}

bool CDaylight::IsEvening() {
    RefreshSunTimes();
    if (IsForced()) return false;
    const float h = GetHour();
    // The upper bound is not wrapped. With sunset at 20 it is 25, so the evening lasts until
    // midnight, when the hour starts again at 0.
    return 17.0f < h && h < Sunset + 5.0f;
}

float CDaylight::GetDarkness() {
    RefreshSunTimes();
    return GetDarknessAt(GetHour());
}

// Takes the cached sun times as they are. With sunset at 18, twilight 0.5 and nothing forced,
// 18.25 gives 0.5, 18.4 would give 0.8 but is held at 0.65, and from 20 it is 0.85 until midnight,
// then 1 until dawn begins.
float CDaylight::GetDarknessAt(float h) {
    const float tw = Twilight;
    // Dusk: up to two hours after sunset, or while daylight is forced.
    const bool dusk = IsForced() || (Sunrise < h && h < Sunset + 2.0f);
    if (h < Sunrise - tw) return 1.0f;
    if (h < Sunrise) return tw > 0.0f ? (Sunrise - h) / tw : 1.0f;
    if (h <= Sunset) return 0.0f;
    if (h <= Sunset + tw) {
        const float d = tw > 0.0f ? (h - Sunset) / tw : 1.0f;
        return dusk && d > 0.65f ? 0.65f : d;
    }
    return dusk ? 0.65f : 0.85f;
}

uint8_t CDaylight::NightAlphaFor(float darkness) {
    const float a = darkness * float(kNightAlpha) + 0.5f;
    // Written as a negation so that NaN ends here too, since casting it to an integer is
    // undefined.
    if (!(a > 0.0f)) return 0;
    return a >= 255.0f ? 255 : uint8_t(a);
}

// Sets Visible and both clips for this frame, which the shade is compared and built from, so it
// has to run before either.
void CDaylight::PrepareLights() {
    const qevRect view = g_Camera.GetViewRect();
    for (CLightSource& light : Lights) {
        if (light.Kind == eLight_None) continue;
        light.Visible = 0;
        if (light.Villager != -1) {
            if (!g_VillagerManager.IsPresent(light.Villager, true)) continue;
            const CVillager& v = g_VillagerManager.GetVillager(light.Villager);
            light.X = v.PosX;
            light.Y = v.PosY;
        } else if (light.Kind == eLight_FollowStrip300) {
            continue;
        }
        if (light.MaskAlpha.empty()) continue;
        const int left = light.X - light.Width / 2 - g_Camera.ScrollX;
        const int top = light.Y - light.Height / 2 - g_Camera.ScrollY;
        const qevRect rect{left, top, left + light.Width, top + light.Height};
        if (!IntersectRectangles(rect, view, light.ScreenClip)) continue;
        // The same clip counted from the mask's own corner: a mask that starts at -20 and is cut
        // at screen column 0 is read from its column 20.
        light.LocalClip = qevRect{light.ScreenClip.left - left, light.ScreenClip.top - top,
                                  light.ScreenClip.right - left, light.ScreenClip.bottom - top};
        light.Visible = 1;
    }
}

namespace {

// x * y / 255, rounded.
inline uint8_t Mul255(uint32_t x, uint32_t y) {
    // Divides by 255 using shifts, for factors up to 255: 200 x 128 gives t = 25728, and (25728 +
    // 100) >> 8 = 100. A factor of 255 leaves the other one unchanged.
    const uint32_t t = x * y + 128;
    return uint8_t((t + (t >> 8)) >> 8);
}

}  // namespace

bool CDaylight::LitKey::operator==(const LitKey& o) const {
    return Kind == o.Kind && MaskImageId == o.MaskImageId && Width == o.Width && Height == o.Height && Mask == o.Mask &&
           ScreenClip == o.ScreenClip && LocalClip == o.LocalClip;
}

bool CDaylight::LightsOrViewChanged(const qevRect& area) {
    m_litNow.clear();
    for (const CLightSource& light : Lights) {
        if (light.Kind == eLight_None || !light.Visible) continue;
        m_litNow.push_back(LitKey{light.Kind, light.MaskImageId, light.Width, light.Height, light.MaskAlpha.data(),
                                  light.ScreenClip, light.LocalClip});
    }
    // The new state is stored whatever the answer, so a caller told of a change must rebuild the
    // shade at once; the next call would report none.
    const bool same = m_shadeKept && area == m_shadeArea && m_maskChanges == m_shadeMasks && m_litNow == m_lit;
    m_lit.swap(m_litNow);
    m_shadeArea = area;
    m_shadeMasks = m_maskChanges;
    return !same;
}

// Drawing the night and then each light's part of the unlit scene over it through the
// light's mask comes to one pass: the night's alpha at a pixel is its alpha times what
// every light over it leaves, (255 - mask alpha) / 255 each. Only the rows' spans that
// some light crosses are kept; the rest of the view has the night's own alpha.
void CDaylight::ShadeUnderLights(const qevRect& area) {
    ++m_shadeBuilds;
    const int w = area.Width(), h = area.Height();
    m_shade.resize(size_t(w) * size_t(h));
    // Left at w and Right at 0 mark an unlit row and let min and max start from the first light. A
    // row has a single span: lights over columns 10 to 20 and 40 to 50 give 10 to 50, and the gap
    // keeps 255, the full night. Outside the spans m_shade may hold old values, which
    // AlphaUnderLights does not read.
    m_spans.assign(size_t(h), LitSpan{w, 0});
    const auto lightArea = [&](const CLightSource& light, qevRect& out) {
        out = qevRect{std::max(light.ScreenClip.left, area.left), std::max(light.ScreenClip.top, area.top),
                      std::min(light.ScreenClip.right, area.right), std::min(light.ScreenClip.bottom, area.bottom)};
        return light.Kind != eLight_None && light.Visible && out.left < out.right && out.top < out.bottom;
    };
    qevRect r;
    for (const CLightSource& light : Lights) {
        if (!lightArea(light, r)) continue;
        for (int y = r.top; y < r.bottom; ++y) {
            LitSpan& span = m_spans[size_t(y - area.top)];
            span.Left = std::min(span.Left, r.left - area.left);
            span.Right = std::max(span.Right, r.right - area.left);
        }
    }
    for (int y = 0; y < h; ++y) {
        const LitSpan& span = m_spans[size_t(y)];
        if (span.Left < span.Right)
            std::fill_n(m_shade.data() + size_t(y) * size_t(w) + size_t(span.Left), span.Right - span.Left,
                        uint8_t(255));
    }
    for (const CLightSource& light : Lights) {
        if (!lightArea(light, r)) continue;
        const int maskLeft = light.LocalClip.left + (r.left - light.ScreenClip.left);
        for (int y = r.top; y < r.bottom; ++y) {
            const int maskRow = light.LocalClip.top + (y - light.ScreenClip.top);
            const uint8_t* mask = light.MaskAlpha.data() + size_t(maskRow) * size_t(light.Width) + size_t(maskLeft);
            uint8_t* shade = m_shade.data() + size_t(y - area.top) * size_t(w) + size_t(r.left - area.left);
            // Overlapping lights multiply, so the shade cannot drop below zero: two masks of 128
            // take 255 to 127 and then to 63.
            for (int i = 0; i < r.right - r.left; ++i) shade[i] = Mul255(shade[i], 255u - mask[i]);
        }
    }
}

// Keys of the night's alphas, each new one unlike any before in the process (a daylight
// made anew starts no count over): the screen keeps a frame's pixels by them.
uint64_t CDaylight::NewAlphaKey() {
    static uint64_t last = 0;
    return ++last;
}

// The blend's alpha at each kept pixel: the night's alpha taken down by the shade, then
// as a source alpha at full strength takes it, (a x 255 + 127) >> 8.
void CDaylight::AlphaUnderLights(const qevRect& area, uint8_t night) {
    qevScreenPixelsWillChange(m_rows.data());  // a kept frame may still read the rows
    uint8_t byShade[256];
    // The night's alpha is fixed for the pass, so 256 results serve every pixel. With night 200,
    // shade 255 gives 199 and shade 128 gives 100.
    for (uint32_t s = 0; s < 256; ++s) byShade[s] = uint8_t((uint32_t(Mul255(night, s)) * 255u + 127u) >> 8);
    const int w = area.Width(), h = area.Height();
    // Must come before the rows are filled: they point into m_alpha, and a resize may move it.
    m_alpha.resize(m_shade.size());
    m_rows.assign(size_t(h), qevAlphaRow());
    for (int y = 0; y < h; ++y) {
        const LitSpan& span = m_spans[size_t(y)];
        if (span.Left >= span.Right) continue;
        const size_t at = size_t(y) * size_t(w) + size_t(span.Left);
        const uint8_t* shade = m_shade.data() + at;
        uint8_t* alpha = m_alpha.data() + at;
        for (int i = 0; i < span.Right - span.Left; ++i) alpha[i] = byShade[shade[i]];
        m_rows[size_t(y)] = qevAlphaRow{alpha, area.left + span.Left, area.left + span.Right};
    }
    // The alpha for pixels outside the spans comes from the same table, so it matches unlit pixels
    // inside them and no edge shows.
    m_evenAlpha = byShade[255];
    m_alphaKey = NewAlphaKey();
}

void CDaylight::DrawNight() {
    PrepareLights();
    qevScreen* screen = qevScreen::Get();
    if (!screen) return;
    qevColor night = NightColour;
    night.a = NightAlphaFor(GetDarkness());
    qevRect view = g_Camera.GetViewRect();
    bool lit = false;
    for (const CLightSource& light : Lights) lit = lit || (light.Kind != eLight_None && light.Visible);
    // With no light in view one even fill is enough, and the kept layers stay for a later frame.
    if (!lit || night.a == 0) {
        screen->FillRect(view, night);
        return;
    }
    // Within the clip and the back buffer only.
    const qevRect clip = screen->GetClipRect();
    qevRect area;
    if (!IntersectRectangles(view, clip, area) ||
        !IntersectRectangles(area, qevRect{0, 0, screen->GetWidth(), screen->GetHeight()}, area))
        return;
    if (area.Width() <= 0 || area.Height() <= 0) return;
    // The shade stays while the lights and the view do; the alphas while the darkness does too.
    if (LightsOrViewChanged(area)) {
        ShadeUnderLights(area);
        m_shadeKept = true;
        m_alphaKept = false;
    }
    if (!m_alphaKept || m_alphaNight != night.a) {
        AlphaUnderLights(area, night.a);
        m_alphaKept = true;
        m_alphaNight = night.a;
    }
    screen->BlendColourRows(area, night, m_evenAlpha, m_rows.data(), m_alphaKey);
}
