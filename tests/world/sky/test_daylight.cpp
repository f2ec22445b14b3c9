// Daylight: sunrise and sunset by the sunrise equation for the default place, across the
// year and the computer's time zones; the parts of the day, forced daytime, darkness,
// the light map file and the night overlay with the lights cut out of it.
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "core/hwBytes.h"
#include "world/Rectangles.h"
#include "world/YardFixture.h"
#include "world/sky/CDaylight.h"

namespace {

CDaylight& Day() { return g_Daylight; }

// A computer clock in a time zone: standard offset and whether summer time is in force.
class ZoneClock : public FakeClock {
public:
    int offsetSeconds = 0;
    bool LocalTime(int64_t t, std::tm* out) override {
        std::time_t tt = t + offsetSeconds + (dst ? 3600 : 0);
        if (!gmtime_r(&tt, out)) return false;
        out->tm_isdst = dst ? 1 : 0;
        return true;
    }
};

// Calendar seconds of a UTC date and hour.
int64_t Utc(int year, int month, int day, double hour) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    return timegm(&tm) + int64_t(hour * 3600.0);
}

class DaylightTest : public YardTest {
protected:
    void TearDown() override {
        platform::SetClock(&clock);
        YardTest::TearDown();
    }
    // The computer's clock in a zone, at a local date and hour.
    void Computer(int offsetHours, bool summer, int year, int month, int day, double localHour) {
        zone.offsetSeconds = int(offsetHours * 3600.0);
        zone.dst = summer;
        zone.now = Utc(year, month, day, localHour) - zone.offsetSeconds - (summer ? 3600 : 0);
        platform::SetClock(&zone);
    }
    static float Rise(int day) { return ComputeSunEventHour(day, 37.783333f, 122.45f, true); }
    static float Set(int day) { return ComputeSunEventHour(day, 37.783333f, 122.45f, false); }
    ZoneClock zone;
};

TEST_F(DaylightTest, SunTimesOfTheDefaultPlaceAcrossTheYear) {
    // Almanac times of the place in its standard time (PST), within a few minutes.
    struct Case {
        int month, day, yday;
        double rise, set;
    };
    const Case cases[] = {{1, 15, 14, 7.399, 17.215},
                          {3, 20, 78, 6.253, 18.346},
                          {6, 21, 171, 4.794, 19.577},
                          {9, 22, 264, 5.939, 18.145},
                          {12, 21, 354, 7.354, 16.900}};
    for (const Case& c : cases) {
        Computer(0, false, 2026, c.month, c.day, 12.0);  // a computer on UTC
        SCOPED_TRACE(c.yday);
        EXPECT_EQ(qevLocalDayOfYear(), c.yday);
        EXPECT_NEAR(Rise(c.yday), c.rise, 0.06);
        EXPECT_NEAR(Set(c.yday), c.set, 0.06);
    }
}

TEST_F(DaylightTest, TheComputersZoneShiftsOnlyByItsSummerHour) {
    Computer(0, false, 2026, 6, 21, 9.0);
    const float rise = Rise(171), set = Set(171);
    struct Case {
        int offset;
        bool summer;
        float shift;
    };
    // Pacific, Berlin and Tokyo in and out of summer time; India's half hour counts too.
    const Case cases[] = {{-8, true, 1.0f}, {-8, false, 0.0f}, {1, true, 1.0f},
                          {1, false, 0.0f}, {9, false, 0.0f},  {0, true, 1.0f}};
    for (const Case& c : cases) {
        for (double hour : {0.5, 9.0, 16.0, 23.5}) {  // before and after midnight UTC
            Computer(c.offset, c.summer, 2026, 6, 21, hour);
            SCOPED_TRACE(std::to_string(c.offset) + (c.summer ? " summer " : " ") + std::to_string(hour));
            EXPECT_NEAR(Rise(171), rise + c.shift, 1e-3);
            EXPECT_NEAR(Set(171), set + c.shift, 1e-3);
        }
    }
    zone.offsetSeconds = 5 * 3600 + 1800;  // UTC+5:30
    zone.dst = false;
    zone.now = Utc(2026, 6, 21, 12.0);
    EXPECT_NEAR(Rise(171), rise + 0.5f, 1e-3);

    // A computer in the place itself: its clock times, summer time included.
    Computer(-8, true, 2026, 6, 30, 12.0);
    EXPECT_NEAR(Rise(180), 5.84, 0.06);
    EXPECT_NEAR(Set(180), 20.60, 0.06);
    Computer(-8, false, 2026, 12, 31, 12.0);
    EXPECT_NEAR(Rise(364), 7.41, 0.06);
    EXPECT_NEAR(Set(364), 17.00, 0.06);
}

TEST_F(DaylightTest, TwilightIsAboutHalfAnHour) {
    // The day with twilight, from its own simpler formula, against the day itself.
    Computer(-8, false, 2026, 1, 1, 12.0);
    EXPECT_NEAR(CDaylight::ComputeTwilightHours(0, 37.783333f), 10.438f, 0.01f);
    EXPECT_NEAR(CDaylight::ComputeTwilightHours(171, 37.783333f), 15.665f, 0.01f);
    for (int day : {0, 90, 171, 264, 354}) {
        const float tw = (CDaylight::ComputeTwilightHours(day, 37.783333f) - (Set(day) - Rise(day))) * 0.5f;
        EXPECT_GT(tw, 0.1f) << day;
        EXPECT_LT(tw, 0.7f) << day;
    }
    Computer(-8, true, 2026, 6, 21, 12.0);
    Day().UpdateSunTimes();
    EXPECT_EQ(Day().CachedDay, 171);
    EXPECT_NEAR(Day().Sunrise, 5.8, 0.06);
    EXPECT_NEAR(Day().Twilight, 0.44f, 0.05f);
    // A new day is noticed at the next question.
    Computer(-8, true, 2026, 6, 22, 12.0);
    Day().IsDaytime();
    EXPECT_EQ(Day().CachedDay, 172);
}

TEST_F(DaylightTest, TheHourOffsetAndReversedDayAndNight) {
    Computer(0, false, 2026, 3, 1, 23.5);
    EXPECT_FLOAT_EQ(Day().GetHour(), 23.5f);
    gs->ReverseDayNight = 1;
    EXPECT_FLOAT_EQ(Day().GetHour(), 11.5f);
    Day().HourOffset = -12.0f;
    EXPECT_FLOAT_EQ(Day().GetHour(), 23.5f);
    Day().HourOffset = 1.0f;
    EXPECT_FLOAT_EQ(Day().GetHour(), 12.5f);
    gs->ReverseDayNight = 0;
    EXPECT_FLOAT_EQ(Day().GetHour(), 0.5f);
    Day().HourOffset = 0.0f;
}

TEST_F(DaylightTest, PartsOfTheDay) {
    Day().CachedDay = qevLocalDayOfYear();
    struct Case {
        float hour;
        bool day, dusk, morning, midday, evening;
    };
    const Case cases[] = {
        {6.9f, false, false, false, false, false}, {7.5f, true, true, true, false, false},
        {10.0f, true, true, false, false, false},  {10.1f, true, true, false, true, false},
        {16.0f, true, true, false, false, false},  {17.5f, false, true, false, false, true},
        {18.9f, false, true, false, false, true},  {19.0f, false, false, false, false, true},
        {21.9f, false, false, false, false, true}, {22.0f, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SetLocalHour(c.hour);
        Day().CachedDay = qevLocalDayOfYear();
        Day().Sunrise = 7.0f;
        Day().Sunset = 17.0f;
        SCOPED_TRACE(c.hour);
        EXPECT_EQ(Day().IsDaytime(), c.day);
        EXPECT_EQ(Day().IsDaytimeOrDusk(), c.dusk);
        EXPECT_EQ(Day().IsMorning(), c.morning);
        EXPECT_EQ(Day().IsMidday(), c.midday);
        EXPECT_EQ(Day().IsEvening(), c.evening);
    }
}

TEST_F(DaylightTest, ForcedDaytimeRunsOnTheGameClock) {
    SetLocalHour(2.0f);
    SetGameTime(5000);
    SetLocalHour(2.0f);
    EXPECT_FALSE(Day().IsDaytime());
    Day().ForceDaytime(180);
    EXPECT_EQ(Day().ForcedUntil, 5180u);
    EXPECT_TRUE(Day().IsDaytime());
    EXPECT_TRUE(Day().IsDaytimeOrDusk());
    EXPECT_FALSE(Day().IsMorning());  // the morning goes by the hour alone
    EXPECT_FALSE(Day().IsEvening());
    Wait(100);
    Day().ForceDaytime(180);
    EXPECT_EQ(Day().ForcedUntil, 5360u);
    // A stopped game speed holds it.
    CGameClock::SetSpeed(999);
    Wait(100000);
    EXPECT_TRUE(Day().IsDaytime());
    CGameClock::SetSpeed(10);
    Wait(259);
    EXPECT_TRUE(Day().IsDaytime());
    Wait(1);
    EXPECT_FALSE(Day().IsDaytime());
    EXPECT_EQ(Day().ForcedUntil, 0u);
}

TEST_F(DaylightTest, DarknessThroughTheDay) {
    Day().Sunrise = 7.0f;
    Day().Sunset = 17.0f;
    Day().Twilight = 0.5f;
    struct Case {
        float hour, darkness;
    };
    const Case cases[] = {{6.0f, 1.0f},   {6.75f, 0.5f},  {7.0f, 0.0f},   {12.0f, 0.0f},
                          {17.0f, 0.0f},  {17.25f, 0.5f}, {17.5f, 0.65f}, {18.0f, 0.65f},
                          {19.5f, 0.85f}, {20.0f, 0.85f}, {23.9f, 0.85f}, {1.0f, 1.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Day().GetDarknessAt(c.hour), c.darkness) << c.hour;
    EXPECT_EQ(CDaylight::NightAlphaFor(0.85f), 151);
    EXPECT_EQ(CDaylight::NightAlphaFor(1.0f), 178);
    EXPECT_EQ(CDaylight::NightAlphaFor(0.0f), 0);
    // The same through the clock.
    SetLocalHour(18.0f);
    Day().CachedDay = qevLocalDayOfYear();
    EXPECT_FLOAT_EQ(Day().GetDarkness(), 0.65f);
}

// ---- Lights and the light map -------------------------------------------------------

std::vector<uint8_t> Record(int kind, int x, int y, int villager) {
    std::vector<uint8_t> r(CDaylight::kRecordSize, 0);
    hwBytes::PutI32(r.data(), 0, kind);
    hwBytes::PutI32(r.data(), 4, x);
    hwBytes::PutI32(r.data(), 8, y);
    hwBytes::PutI32(r.data(), 12, villager);
    return r;
}

TEST_F(DaylightTest, TheLightMapKeepsOnlyWholeRecordsOfKnownKinds) {
    std::vector<uint8_t> file;
    for (auto r : {Record(7, 100, 200, -1), Record(12, 1, 1, -1), Record(0, 5, 5, -1), Record(1, 0, 0, 4),
                   Record(3, 9, 9, 37), Record(-2, 9, 9, -1), Record(11, 300, 400, -1)})
        file.insert(file.end(), r.begin(), r.end());
    file.resize(file.size() + 40, 0xFF);  // half a record more
    Day().Reset();
    Day().LoadLightMapFrom(file.data(), file.size());
    EXPECT_EQ(Day().Lights[0].Kind, 7);
    EXPECT_EQ(Day().Lights[0].X, 100);
    EXPECT_EQ(Day().Lights[0].MaskAlpha.size(), size_t(Day().Lights[0].Width * Day().Lights[0].Height));
    EXPECT_FALSE(Day().Lights[0].MaskAlpha.empty());
    EXPECT_EQ(Day().Lights[0].Strip, 0);
    EXPECT_EQ(Day().Lights[1].Kind, 0);  // kind 12
    EXPECT_EQ(Day().Lights[2].Kind, 0);
    EXPECT_TRUE(Day().Lights[2].MaskAlpha.empty());
    EXPECT_EQ(Day().Lights[3].Kind, 1);
    EXPECT_EQ(Day().Lights[3].Villager, 4);
    EXPECT_EQ(Day().Lights[3].Strip, 1);
    EXPECT_EQ(Day().Lights[4].Kind, 0);  // follows a villager slot that cannot exist
    EXPECT_EQ(Day().Lights[5].Kind, 0);
    EXPECT_EQ(Day().Lights[6].Kind, 11);
    EXPECT_EQ(Day().Lights[7].Kind, 0);

    // An oversized file fills the 26 records and no more.
    std::vector<uint8_t> big;
    for (int i = 0; i < 30; ++i) {
        auto r = Record(4, i, i, -1);
        big.insert(big.end(), r.begin(), r.end());
    }
    Day().LoadLightMapFrom(big.data(), big.size());
    EXPECT_EQ(Day().Lights[25].X, 25);
    EXPECT_EQ(Day().FindLightAt(24, 24, 1), 24);
}

TEST_F(DaylightTest, TheLightMapFileRoundTrips) {
    const std::string assets = AssetsDir();
    const std::string path = assets + "/lsmap.dat";
    Day().Reset();
    Day().AddLight(7, 100, 100);
    Day().AddLight(7, 100, 100);  // the same light again: nothing
    Day().AddLight(3, 500, 600);
    Day().AddLight(13, 1, 1);  // no such kind
    Day().Lights[1].Villager = 2;
    Day().SaveLightMap();
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), CDaylight::kFileSize);
    EXPECT_EQ(hwBytes::GetI32(bytes.data(), 0), 7);
    EXPECT_EQ(hwBytes::GetI32(bytes.data(), 80 + 4), 500);
    EXPECT_EQ(hwBytes::GetI32(bytes.data(), 80 + 12), 2);
    EXPECT_EQ(hwBytes::GetI32(bytes.data(), 160), 0);
    EXPECT_EQ(hwBytes::GetI32(bytes.data(), 160 + 12), -1);
    for (size_t i = 16; i < 80; ++i) EXPECT_EQ(bytes[i], 0) << i;

    Day().Reset();
    EXPECT_EQ(Day().Lights[0].Kind, 0);
    Day().LoadLightMap();
    EXPECT_EQ(Day().Lights[0].Kind, 7);
    EXPECT_EQ(Day().Lights[1].Y, 600);
    EXPECT_EQ(Day().Lights[1].Villager, 2);
    EXPECT_EQ(Day().Lights[2].Kind, 0);

    // A missing file leaves no lights; the editor's find and remove.
    std::remove(path.c_str());
    Day().LoadLightMap();
    EXPECT_EQ(Day().Lights[0].Kind, 0);
    Day().AddLight(5, 1000, 1000);
    EXPECT_EQ(Day().FindLightAt(1010, 990, 20), 0);
    EXPECT_EQ(Day().FindLightAt(1011, 990, 20), -1);
    Day().RemoveLight(0);
    Day().RemoveLight(26);
    EXPECT_EQ(Day().FindLightAt(1000, 1000, 20), -1);
    for (int i = 0; i < CDaylight::kLights + 3; ++i) Day().AddLight(6, i * 10, 0);
    EXPECT_EQ(Day().Lights[25].X, 250);
    EXPECT_EQ(Day().FindLightAt(260, 0, 2), -1);  // a full table takes no more
}

TEST_F(DaylightTest, RectanglesThatTouchOverlap) {
    qevRect out{1, 2, 3, 4};
    EXPECT_FALSE(IntersectRectangles(qevRect{0, 0, 10, 10}, qevRect{11, 0, 20, 10}, out));
    EXPECT_EQ(out, (qevRect{1, 2, 3, 4}));
    EXPECT_TRUE(IntersectRectangles(qevRect{0, 0, 10, 10}, qevRect{10, 5, 20, 30}, out));
    EXPECT_EQ(out, (qevRect{10, 5, 10, 10}));
    EXPECT_TRUE(IntersectRectangles(qevRect{-50, -50, 100, 100}, 64, 0, 1024, 730, out));
    EXPECT_EQ(out, (qevRect{64, 0, 100, 100}));
}

TEST_F(DaylightTest, TheNightDarkensTheViewAndLightsCutIt) {
    MakeScreen();
    WriteImage(598, 100, 100);  // "LightSourceMask100.png", opaque
    SDL_FillRect(Back(), nullptr, 0xFFFFFFFFu);
    SetLocalHour(2.0f);
    Day().Reset();
    Day().AddLight(3, 500, 400);   // fixed, in view: (450, 350) to (550, 450)
    Day().AddLight(1, 800, 400);   // a fixed light of kind 1 is never shown
    Day().AddLight(3, 5000, 400);  // out of view
    Day().Lights[2].Villager = 7;  // following someone who is away
    Day().Lights[2].X = 200;
    Day().DrawNight();
    EXPECT_TRUE(Day().Lights[0].Visible);
    EXPECT_FALSE(Day().Lights[1].Visible);
    EXPECT_FALSE(Day().Lights[2].Visible);
    EXPECT_EQ(Day().Lights[0].ScreenClip, (qevRect{450, 350, 550, 450}));
    EXPECT_EQ(Day().Lights[0].LocalClip, (qevRect{0, 0, 100, 100}));
    // Darkness 1 at two in the morning: the night colour at alpha 178 over white.
    const uint32_t dark = Px(300, 300);
    EXPECT_NEAR(Red(dark), 255 - 178, 2);
    EXPECT_NEAR(Blue(dark), (255 * 77 + 102 * 178) / 255, 2);
    EXPECT_TRUE(Near(Px(500, 400), 0xFFFFFFFFu));  // the lit scene shows through
    EXPECT_EQ(Px(449, 400), dark);
    EXPECT_EQ(Px(30, 300), 0xFFFFFFFFu);  // left of the view: untouched
    EXPECT_EQ(Px(800, 400), dark);

    // A light half out of the view is clipped to it.
    g_Camera.SetPosition(480, 0);
    SDL_FillRect(Back(), nullptr, 0xFFFFFFFFu);
    Day().DrawNight();
    EXPECT_EQ(Day().Lights[0].ScreenClip, (qevRect{64, 350, 70, 450}));
    EXPECT_EQ(Day().Lights[0].LocalClip, (qevRect{94, 0, 100, 100}));
    EXPECT_TRUE(Near(Px(65, 400), 0xFFFFFFFFu));
    EXPECT_EQ(Px(71, 400), dark);
}

TEST_F(DaylightTest, ALightFollowsItsVillagerWhileThereAndIsGoneWhenAway) {
    MakeScreen();
    WriteImage(598, 100, 100);
    SDL_FillRect(Back(), nullptr, 0xFFFFFFFFu);
    SetLocalHour(2.0f);
    Day().Reset();
    Day().AddLight(3, 0, 0);
    Day().Lights[0].Villager = 7;
    CVillager& walker = Member(7, 0, 0);
    walker.PosX = 600;
    walker.PosY = 300;
    Day().DrawNight();
    EXPECT_TRUE(Day().Lights[0].Visible);
    EXPECT_EQ(Day().Lights[0].X, 600);
    EXPECT_EQ(Day().Lights[0].ScreenClip, (qevRect{550, 250, 650, 350}));
    EXPECT_TRUE(Near(Px(600, 300), 0xFFFFFFFFu));
    walker.MovedOut = 1;
    SDL_FillRect(Back(), nullptr, 0xFFFFFFFFu);
    Day().DrawNight();
    EXPECT_FALSE(Day().Lights[0].Visible);
    EXPECT_NEAR(Red(Px(600, 300)), 255 - 178, 2);
}

TEST_F(DaylightTest, HalfLightsTakeAwayHalfTheNightAndOverlapMultiplies) {
    MakeScreen();
    WriteImage(599, 150, 150, 128);  // "LightSourceMask150.png", half transparent
    SDL_FillRect(Back(), nullptr, 0xFFFFFFFFu);
    SetLocalHour(2.0f);
    Day().Reset();
    Day().AddLight(4, 400, 400);  // (325, 325) to (475, 475)
    Day().AddLight(4, 500, 400);  // (425, 325) to (575, 475)
    Day().DrawNight();
    // The night leaves 255 - 178 / 255 x 255 of the white under no light, less under one
    // light and less again where both fall: the same as drawing the lit scene through
    // each mask in turn over the night.
    const double night = 178.0 / 255.0, left = 127.0 / 255.0;
    EXPECT_NEAR(Red(Px(300, 400)), 255.0 * (1.0 - night), 3);
    EXPECT_NEAR(Red(Px(350, 400)), 255.0 * (1.0 - night * left), 3);
    EXPECT_NEAR(Red(Px(450, 400)), 255.0 * (1.0 - night * left * left), 3);
    EXPECT_NEAR(Red(Px(550, 400)), 255.0 * (1.0 - night * left), 3);
    EXPECT_EQ(Blue(Px(450, 400)), Blue(Px(450, 410)));
    // By day the weather draws no night at all.
    SDL_FillRect(Back(), nullptr, 0xFFFFFFFFu);
    SetLocalHour(12.0f);
    g_Weather.Draw();
    EXPECT_EQ(Px(300, 400), 0xFFFFFFFFu);
}

}  // namespace
