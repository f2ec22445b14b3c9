// Our pictures where a player reads: each text the game writes on one of them lies on a
// part of the picture that holds it and reads against it, measured on the committed
// pictures with the game's own fonts and words.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/CInventory.h"
#include "core/CTextResources.h"
#include "core/theGameState.h"
#include "engine/qevFont.h"
#include "ui/DialogFixture.h"
#include "ui/intro/CAdoptionScene.h"
#include "ui/screens/LayoutCheck.h"

namespace {

struct Rgb {
    int r = 0, g = 0, b = 0, a = 255;
};

// A committed picture read as it is on disk.
class Picture {
public:
    explicit Picture(const std::string& file) {
        const std::string path = std::string(HW_SOURCE_DIR) + "/assets/images/" + file;
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            m_surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() { SDL_FreeSurface(m_surface); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool Loaded() const { return m_surface != nullptr; }
    int Width() const { return m_surface->w; }
    int Height() const { return m_surface->h; }
    Rgb At(int x, int y) const {
        const uint32_t p =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(m_surface->pixels) + y * m_surface->pitch)[x];
        return {int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255), int(p >> 24)};
    }

private:
    SDL_Surface* m_surface = nullptr;
};

// The colour a see-through pixel makes over another, as the screen blends them.
Rgb Over(const Rgb& top, const Rgb& under, double opacity = 1.0) {
    const double a = top.a / 255.0 * opacity;
    auto mixed = [a](int t, int u) { return int(std::lround(t * a + u * (1.0 - a))); };
    return {mixed(top.r, under.r), mixed(top.g, under.g), mixed(top.b, under.b), 255};
}

double AgainstWhite(const Rgb& c) { return layout::Contrast(255, 255, 255, uint8_t(c.r), uint8_t(c.g), uint8_t(c.b)); }

double Luma(const Rgb& c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }

int Distance(const Rgb& a, const Rgb& b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

class ReadingContent : public GameDialogTest {
protected:
    qevFont* Font(int id) { return CTextResources::GetInstance()->GetFont(id); }
    const char* Words(int id) { return CTextResources::GetInstance()->GetString(id); }
};

// The house view's notice line: white at (523, 633), centred, just above the bar's panel
// (screen y 656), over whatever the view shows there.
TEST_F(ReadingContent, TheHouseNoticeLineReadsOverTheLightestFloor) {
    Rgb lightest{0, 0, 0};
    for (int tx = 0; tx < 4; ++tx)
        for (int ty = 0; ty < 4; ++ty) {
            char name[32];
            std::snprintf(name, sizeof name, "MapX%dY%d.jpg", tx, ty);
            Picture tile(name);
            ASSERT_TRUE(tile.Loaded()) << name;
            for (int y = 0; y < tile.Height(); ++y)
                for (int x = 0; x < tile.Width(); ++x)
                    if (Luma(tile.At(x, y)) > Luma(lightest)) lightest = tile.At(x, y);
        }
    Picture bar("main_BG_ws.png");
    ASSERT_TRUE(bar.Loaded());
    const int barTop = 768 - bar.Height();
    // The row of the text's letters, descenders included; the panel starts below it.
    const int rowTop = 633, rowBottom = 656;
    // From the belt tray's edge to the screen's: a long notice still reads at its ends.
    double worst = 21.0;
    int worstX = 0, worstY = 0;
    for (int y = rowTop; y < rowBottom; ++y)
        for (int x = 74; x < bar.Width(); ++x) {
            const double c = AgainstWhite(Over(bar.At(x, y - barTop), lightest));
            if (c < worst) {
                worst = c;
                worstX = x;
                worstY = y;
            }
        }
    EXPECT_GE(worst, 4.5) << "white reads at " << worst << ":1 at (" << worstX << ", " << worstY
                          << ") over the floor's lightest colour " << lightest.r << "," << lightest.g << ","
                          << lightest.b;
}

// The loading scene writes one of its thirty tips centred on x 512 at y 338 in font 2 on
// the panel of its picture.
TEST_F(ReadingContent, EveryLoadingTipFitsThePanelOfTheLoadingPicture) {
    Picture loading("loading.jpg");
    ASSERT_TRUE(loading.Loaded());
    qevFont* font = Font(eFont_Segoe32Bold);
    ASSERT_NE(font, nullptr);
    const int y = 338 + font->GetTextHeight(nullptr) / 2;
    // The panel's face along the tip's row, out from the middle to its rim.
    const Rgb face = loading.At(512, y);
    int left = 512, right = 512;
    while (left > 0 && Distance(loading.At(left - 1, y), face) < 60) --left;
    while (right < loading.Width() - 1 && Distance(loading.At(right + 1, y), face) < 60) ++right;
    constexpr int kMargin = 8;
    for (int id = 2531; id <= 2560; ++id) {
        const char* tip = Words(id);
        const int w = font->GetTextWidth(tip);
        EXPECT_GE(512 - w / 2, left + kMargin) << id << " (" << w << " px): " << tip;
        EXPECT_LE(512 + (w + 1) / 2, right - kMargin) << id << " (" << w << " px): " << tip;
    }
}

// The title menu's buttons stand in x 384..640 from y 373 to 542: the picture behind them
// is sky and meadow, no tree's trunk showing in the gaps between them.
TEST_F(ReadingContent, NoTreeStandsBehindTheTitleMenuButtons) {
    Picture title("hw2_boxshot.jpg");
    ASSERT_TRUE(title.Loaded());
    int trunk = 0, firstX = -1, firstY = -1;
    for (int y = 373; y < 542; ++y)
        for (int x = 384; x < 640; ++x) {
            const Rgb p = title.At(x, y);
            // Bark is red above green and blue; the sky, the hills and the light are not.
            if (p.r > p.g + 20 && p.r > p.b + 30) {
                if (trunk++ == 0) {
                    firstX = x;
                    firstY = y;
                }
            }
        }
    EXPECT_EQ(trunk, 0) << "bark at (" << firstX << ", " << firstY << ")";
}

// The profile's left panel: the row line under Gender ends before the age sort box at
// (290, 527) and its caption.
TEST_F(ReadingContent, TheProfileRowLineStopsShortOfTheSortBox) {
    Picture profile("VD_BG_2.jpg");
    ASSERT_TRUE(profile.Loaded());
    const int line = 493 + 36;
    int end = -1;
    // The line: a row brighter than the even ground a few pixels above and below it.
    for (int x = 44; x < 400; ++x) {
        const double here = Luma(profile.At(x, line));
        const double above = Luma(profile.At(x, line - 5)), below = Luma(profile.At(x, line + 5));
        if (std::abs(above - below) < 6 && here - above > 8 && here - below > 8) end = x;
    }
    ASSERT_GT(end, 200) << "the row line is there";
    EXPECT_LT(end, 290 - 4) << "the line reaches the sort box at x 290";
}

// The adoption certificate's notice line: white, font 0, centred on (400, 572), on a plate
// of its own that holds every notice the scene can show and is no heavier than reading
// white on it asks.
TEST_F(ReadingContent, TheCertificateNoticePlateHoldsItsNoticesAndReadsLight) {
    Picture certificate("adoptbg.jpg");
    ASSERT_TRUE(certificate.Loaded());
    qevFont* font = Font(eFont_Segoe24);
    ASSERT_NE(font, nullptr);
    const int rowTop = 572, rowBottom = 572 + font->GetTextHeight(nullptr);
    const int y = (rowTop + rowBottom) / 2;
    // The plate along the row: the run of pixels darker than the paper round x 400.
    const double paper = Luma(certificate.At(700, y));
    auto onPlate = [&](int x) { return Luma(certificate.At(x, y)) < paper - 60; };
    ASSERT_TRUE(onPlate(400));
    int left = 400, right = 400;
    while (left > 0 && onPlate(left - 1)) --left;
    while (right < certificate.Width() - 1 && onPlate(right + 1)) ++right;
    EXPECT_LE(std::abs((left + right) / 2 - 400), 2) << left << ".." << right;

    int widest = 0;
    for (const char* notice : {Words(theGameState::kGameSavedString), Words(theGameState::kSaveFailedString),
                               static_cast<const char*>(CAdoptionScene::kHouseFull)})
        widest = std::max(widest, font->GetTextWidth(notice));
    constexpr int kMargin = 10;
    EXPECT_GE(right - left + 1, widest + 2 * kMargin) << "the widest notice is " << widest << " px";
    // Narrower than a row of the certificate, not a bar across it.
    EXPECT_LE(right - left + 1, widest + 60) << "a plate wider than its notices reads as an empty meter";

    // White on it: 4.5:1 at least under the text, and no darker than that needs.
    double least = 21.0, sum = 0.0;
    int count = 0;
    for (int yy = rowTop + 2; yy < rowBottom - 2; ++yy)
        for (int x = 400 - widest / 2; x < 400 + widest / 2; ++x) {
            const double c = AgainstWhite(certificate.At(x, yy));
            least = std::min(least, c);
            sum += c;
            ++count;
        }
    EXPECT_GE(least, 4.5);
    EXPECT_LE(sum / count, 5.0) << "a plate darker than white needs reads as an empty meter";
}

// The tip bubble is drawn at 70 % over the scene under it: the frame's face still gives
// its white text 3:1 over the lightest scene, white.
TEST_F(ReadingContent, TheTipFrameReadsAtSeventyPercentOverWhite) {
    Picture grid("OrangeDlgTileGrid.png");
    ASSERT_TRUE(grid.Loaded());
    const int tile = grid.Width() / 9;
    double least = 21.0;
    for (int y = 0; y < tile; ++y)
        for (int x = 7 * tile; x < 8 * tile; ++x)  // the middle tile, under every text
            least = std::min(least, AgainstWhite(Over(grid.At(x, y), Rgb{255, 255, 255}, 0.7)));
    EXPECT_GE(least, 3.0);
}

// The Special Upgrades page's tip speaks of what the page sells.
TEST_F(ReadingContent, TheSpecialUpgradesTipNamesWhatThePageSells) {
    constexpr int kSpecialUpgrades = 20, kTip = 2167;
    const struct {
        int item;
        const char* word;
    } wares[] = {{273, "dice"}, {274, "time warp"}, {275, "adopt"}, {276, "lotto"}, {277, "maid"}, {278, "garden"}};
    std::vector<int> sold;
    for (int i = 0; i < CInventory::GetCategorySize(kSpecialUpgrades); ++i)
        sold.push_back(CInventory::GetCategoryItem(kSpecialUpgrades, i));
    std::sort(sold.begin(), sold.end());
    std::vector<int> named;
    for (const auto& w : wares) named.push_back(w.item);
    ASSERT_EQ(sold, named) << "the page sells these";
    const std::string tip = Lower(Words(kTip));
    for (const auto& w : wares) EXPECT_NE(tip.find(w.word), std::string::npos) << w.item << ": " << tip;
    EXPECT_EQ(tip.find("career"), std::string::npos) << tip;
}

}  // namespace
