// The night over the view with its lights, kept from frame to frame: whatever changes
// between two frames (the view scrolled, the clip, a light moved, removed, added or given
// a new mask, a villager's light walking, the darkness of the hour), the frame has the
// pixels of the night worked out afresh by the plain loop, and the shade under the lights
// is worked out again only when the lights or the view changed.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "world/Rectangles.h"
#include "world/YardFixture.h"
#include "world/sky/CDaylight.h"

namespace {

CDaylight& Day() { return g_Daylight; }

uint8_t Mul255(uint32_t x, uint32_t y) {
    const uint32_t t = x * y + 128;
    return uint8_t((t + (t >> 8)) >> 8);
}

uint32_t Blend(uint32_t s, uint32_t d, uint32_t a) { return (s * a + d * (255 - a) + 127) >> 8; }

class NightShadeTest : public YardTest {
protected:
    // A mask picture whose alpha falls off from the middle, with a grain of its own seed,
    // in every frame of the image's layout.
    void WriteMask(int id, int w, int h, uint32_t seed) {
        std::mt19937 rng(seed);
        WritePicture(id, w, h, [&](int, int x, int y) {
            const int dx = x - w / 2, dy = y - h / 2;
            const int fall = 255 - std::min(255, (dx * dx + dy * dy) * 255 / (w * w / 4 + 1));
            const int a = std::min(255, std::max(0, fall + int(rng() % 41) - 20));
            return uint32_t(a) << 24 | 0x00FFFFFFu;
        });
    }

    std::vector<uint32_t> Pixels() const {
        std::vector<uint32_t> out(size_t(Back()->w) * size_t(Back()->h));
        for (int y = 0; y < Back()->h; ++y)
            for (int x = 0; x < Back()->w; ++x) out[size_t(y) * size_t(Back()->w) + size_t(x)] = Px(x, y);
        return out;
    }
    void Put(const std::vector<uint32_t>& pixels) {
        for (int y = 0; y < Back()->h; ++y)
            std::memcpy(static_cast<uint8_t*>(Back()->pixels) + y * Back()->pitch,
                        pixels.data() + size_t(y) * size_t(Back()->w), size_t(Back()->w) * 4);
    }

    // The night over `scene` as drawn without anything kept: the shade of every visible
    // light multiplied in light order over a fresh map, each pixel blended by the night's
    // alpha under it; with no light in view, the plain fill of the view.
    std::vector<uint32_t> PlainNight(const std::vector<uint32_t>& scene) {
        Put(scene);
        qevColor night = Day().NightColour;
        night.a = CDaylight::NightAlphaFor(Day().GetDarkness());
        qevRect view = g_Camera.GetViewRect();
        bool lit = false;
        for (const CLightSource& light : Day().Lights) lit = lit || (light.Kind != eLight_None && light.Visible);
        if (!lit || night.a == 0) {
            qevScreen::Get()->FillRect(view, night);
            return Pixels();
        }
        qevRect area;
        if (!IntersectRectangles(view, qevScreen::Get()->GetClipRect(), area) ||
            !IntersectRectangles(area, qevRect{0, 0, Back()->w, Back()->h}, area))
            return scene;
        const int w = area.Width(), h = area.Height();
        std::vector<uint8_t> shade(size_t(std::max(w, 0)) * size_t(std::max(h, 0)), 255);
        for (const CLightSource& light : Day().Lights) {
            if (light.Kind == eLight_None || !light.Visible) continue;
            for (int y = std::max(light.ScreenClip.top, area.top); y < std::min(light.ScreenClip.bottom, area.bottom);
                 ++y)
                for (int x = std::max(light.ScreenClip.left, area.left);
                     x < std::min(light.ScreenClip.right, area.right); ++x) {
                    const int mx = light.LocalClip.left + x - light.ScreenClip.left;
                    const int my = light.LocalClip.top + y - light.ScreenClip.top;
                    uint8_t& s = shade[size_t(y - area.top) * size_t(w) + size_t(x - area.left)];
                    s = Mul255(s, 255u - light.MaskAlpha[size_t(my) * size_t(light.Width) + size_t(mx)]);
                }
        }
        std::vector<uint32_t> out = scene;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) {
                const uint32_t s = shade[size_t(y - area.top) * size_t(w) + size_t(x - area.left)];
                const uint32_t a = (uint32_t(Mul255(night.a, s)) * 255u + 127u) >> 8;
                uint32_t& d = out[size_t(y) * size_t(Back()->w) + size_t(x)];
                d = (d & 0xFF000000u) | Blend(night.r, (d >> 16) & 0xFF, a) << 16 |
                    Blend(night.g, (d >> 8) & 0xFF, a) << 8 | Blend(night.b, d & 0xFF, a);
            }
        return out;
    }
};

}  // namespace

TEST_F(NightShadeTest, TheKeptShadeGivesThePlainNightThroughEveryChange) {
    MakeScreen();
    WriteMask(598, 100, 100, 1);  // kind 3
    WriteMask(599, 150, 150, 2);  // kind 4
    WriteMask(602, 250, 250, 3);  // kind 6
    SetLocalHour(2.0f);
    Day().Reset();
    Day().AddLight(3, 300, 200);
    Day().AddLight(4, 360, 240);  // over the first
    Day().AddLight(6, 900, 500);
    Day().AddLight(4, 1000, 740);  // partly below and right of the view
    Day().AddLight(3, 50, 300);    // partly left of the view
    Day().AddLight(3, 0, 0);       // follows a villager (below)
    Day().Lights[5].Villager = 7;
    CVillager& walker = Member(7, 0, 0);
    walker.PosX = 620;
    walker.PosY = 420;
    Day().IsDaytime();  // sun times of this day, for the dusk below
    const float dusk = Day().Sunset + Day().Twilight * 0.5f;

    struct Step {
        const char* what;
        std::function<void()> change;
        bool shadeAgain;  // the shade under the lights is worked out anew
    };
    const Step steps[] = {
        {"the first night", [] {}, true},
        {"the next frame, nothing changed", [] {}, false},
        {"scrolled", [] { g_Camera.SetPosition(37, 21); }, true},
        {"scrolled back", [] { g_Camera.SetPosition(0, 0); }, true},
        {"a light moved", [] { Day().Lights[1].X += 3; }, true},
        {"a light removed", [] { Day().RemoveLight(0); }, true},
        {"a light added where it was", [] { Day().AddLight(3, 300, 200); }, true},
        {"a mask made anew",
         [this] {
             WriteMask(602, 250, 250, 9);
             Day().CreateLightImage(Day().Lights[2]);
         },
         true},
        {"the villager walks", [&walker] { walker.PosX += 5; }, true},
        {"the villager stands", [] {}, false},
        {"the clip narrowed", [] { qevScreen::Get()->SetClipRect(100, 50, 900, 600); }, true},
        {"the clip back", [] { qevScreen::Get()->ResetClipRect(); }, true},
        {"dusk", [this, dusk] { SetLocalHour(dusk); }, false},
        {"before midnight", [this] { SetLocalHour(23.5f); }, false},
        {"after midnight", [this] { SetLocalHour(2.0f); }, false},
        {"every light out of view", [] { g_Camera.SetPosition(1900, 1900); }, false},
        {"back in view as before", [] { g_Camera.SetPosition(0, 0); }, false},
        {"the villager away", [&walker] { walker.MovedOut = 1; }, true},
    };
    std::mt19937 rng(3);
    for (const Step& step : steps) {
        step.change();
        std::vector<uint32_t> scene(size_t(Back()->w) * size_t(Back()->h));
        for (uint32_t& p : scene) p = rng();
        Put(scene);
        const uint32_t builds = Day().ShadeBuilds();
        Day().DrawNight();
        const std::vector<uint32_t> drawn = Pixels();
        EXPECT_EQ(Day().ShadeBuilds() != builds, step.shadeAgain) << step.what;
        const std::vector<uint32_t> plain = PlainNight(scene);
        size_t first = 0;
        while (first < drawn.size() && drawn[first] == plain[first]) ++first;
        EXPECT_EQ(first, drawn.size()) << step.what << ": first difference at (" << first % size_t(Back()->w) << ", "
                                       << first / size_t(Back()->w) << ")";
    }
}

// A frame kept to its end draws each night as it was asked for, also when the shade is
// worked out anew for another area before the frame ends.
TEST_F(NightShadeTest, AKeptFrameDrawsEachNightAsAskedFor) {
    MakeScreen();
    WriteMask(598, 100, 100, 1);  // kind 3
    WriteMask(602, 250, 250, 3);  // kind 6
    SetLocalHour(2.0f);
    Day().Reset();
    Day().AddLight(3, 300, 200);
    Day().AddLight(6, 700, 450);
    qevScreen* screen = qevScreen::Get();
    std::mt19937 rng(5);
    std::vector<uint32_t> scene(size_t(Back()->w) * size_t(Back()->h));
    for (uint32_t& p : scene) p = rng();
    auto twoNights = [&] {
        Day().DrawNight();
        screen->SetClipRect(120, 60, 880, 520);
        Day().DrawNight();
        screen->ResetClipRect();
    };
    Put(scene);
    twoNights();
    const std::vector<uint32_t> plain = Pixels();

    screen->ForgetLastFrame();
    Put(scene);
    screen->BeginFrame();
    twoNights();
    screen->EndFrame();
    const std::vector<uint32_t> kept = Pixels();
    size_t first = 0;
    while (first < kept.size() && kept[first] == plain[first]) ++first;
    EXPECT_EQ(first, kept.size()) << "first difference at (" << first % size_t(Back()->w) << ", "
                                  << first / size_t(Back()->w) << ")";
}
