// Drawing of the household's screens: amounts of coins, goal rows and cards, store item
// icons. A real screen over a scratch images folder holding the game fonts and small
// made-up pictures whose colours say which picture and frame was drawn.
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "core/CBankAccount.h"
#include "core/CGoalTracker.h"
#include "core/CImageTable.h"
#include "core/CInventory.h"
#include "core/CTextResources.h"
#include "engine/qevDialog.h"
#include "engine/qevEventManager.h"
#include "engine/qevFont.h"
#include "engine/qevScreen.h"
#include "engine/qevScreenImpl.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// Frame i of a coded grid: red, green and blue bytes in steps of 4, so that the blitters'
// rounding cannot change the decoded value.
uint32_t FrameCode(int tag, int frame) {
    uint32_t r = uint32_t(frame % 60) * 4, g = uint32_t(frame / 60) * 4 + 8, b = uint32_t(tag) * 4;
    return 0xFF000000u | r << 16 | g << 8 | b;
}

struct Decoded {
    int tag = -1, frame = -1;
};

Decoded Decode(uint32_t p) {
    int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    if (g < 6) return {};  // black or a colour no coded grid has
    return {(b + 2) / 4, (r + 2) / 4 + ((g + 2) / 4 - 2) * 60};
}

class CoreDrawingTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        m_scratch = std::make_unique<ScratchDir>();
        m_scratch->UseProgram("bin", platform::ProgramName());
        m_images = m_scratch->path + "/bin/images";
        std::filesystem::create_directories(m_images);
        for (const char* font : {"Segoe24", "Segoe24Bold", "Segoe32Bold", "Segoe36Bold"})
            std::filesystem::copy_file(std::string(HW_SOURCE_DIR) + "/assets/images/" + font + ".png",
                                       m_images + "/" + font + ".png");
        Solid("coins.png", 20, 14, 0xFF00FF00u);
        Solid("achievement_box.png", 900, 66, 0xFF640000u);
        Solid("achievement_complete_box.png", 900, 66, 0xFFC80000u);
        Solid("achievement_progress_box.png", 230, 30, 0xFF323232u);
        Grid("OrangeDlgTileGrid.png", 9, 1, 20, 20, [](int) { return 0xFF0000FFu; });
        Coded("InventoryItems.png", 608, 10, 14, 16, 16);
        Coded("home_grid.png", 609, 5, 11, 16, 16);
        Coded("pet_grid.png", 7, 76, 14, 4, 4);
        Coded("male_actions00.png", 582, 15, 50, 8, 8);
        Coded("female_actions00.png", 578, 15, 50, 8, 8);
        Coded("BoardingSchool_icon.png", 329, 1, 1, 16, 16);
        // The frame overlaps the game sets at start-up.
        m_overlap[0] = qevTiledBackground::s_overlapX;
        m_overlap[1] = qevTiledBackground::s_overlapY;
        qevTiledBackground::s_overlapX = 12;
        qevTiledBackground::s_overlapY = 18;

        ASSERT_NE(qevScreen::Create(1024, 768, "test", true, 32), nullptr);
        screen = qevScreen::Get();
        screen->SetPacing(false);
        text = CTextResources::GetInstance();
        text->CreateFonts();
        gs->NewGame();
        Fill(kBlack);
    }
    void TearDown() override {
        CGoalTracker::ReleasePopupBackground();
        CTextResources::DestroyInstance();
        CImageTable::DestroyInstance();
        qevScreen::Destroy();
        qevEventManager::Destroy();
        m_scratch.reset();
        qevTiledBackground::s_overlapX = m_overlap[0];
        qevTiledBackground::s_overlapY = m_overlap[1];
        CoreTest::TearDown();
    }

    template <class Colour>
    void Grid(const char* name, int columns, int rows, int w, int h, Colour colourOf) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, columns * w, rows * h, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                SDL_Rect cell{c * w, r * h, w, h};
                SDL_FillRect(s, &cell, colourOf(r * columns + c));
            }
        ASSERT_EQ(IMG_SavePNG(s, (m_images + "/" + name).c_str()), 0);
        SDL_FreeSurface(s);
    }
    void Solid(const char* name, int w, int h, uint32_t argb) {
        Grid(name, 1, 1, w, h, [argb](int) { return argb; });
    }
    // Frames coded with the picture's image id (modulo 64) and their number.
    void Coded(const char* name, int imageId, int columns, int rows, int w, int h) {
        Grid(name, columns, rows, w, h, [imageId](int i) { return FrameCode(imageId % 64, i); });
    }

    SDL_Surface* Back() const { return screen->Impl()->backBuffer; }
    uint32_t Px(int x, int y) const {
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(Back()->pixels) + y * Back()->pitch)[x];
    }
    void SetPx(int x, int y, uint32_t v) {
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(Back()->pixels) + y * Back()->pitch)[x] = v;
    }
    void Fill(uint32_t argb) { SDL_FillRect(Back(), nullptr, argb); }
    std::vector<uint32_t> Snapshot() const {
        std::vector<uint32_t> all;
        for (int y = 0; y < Back()->h; ++y)
            for (int x = 0; x < Back()->w; ++x) all.push_back(Px(x, y));
        return all;
    }
    // Pixels equal to value in [x0, x1) x [y0, y1); the whole screen by default.
    int Count(uint32_t value, int x0 = 0, int y0 = 0, int x1 = 1024, int y1 = 768) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Px(x, y) == value;
        return n;
    }
    static int Blue(uint32_t p) { return p & 0xFF; }

    qevScreen* screen = nullptr;
    CTextResources* text = nullptr;
    std::unique_ptr<ScratchDir> m_scratch;
    std::string m_images;
    int m_overlap[2] = {};
};

// ---- amounts ----

TEST_F(CoreDrawingTest, AmountEndsAtItsLineEndWithTheCoinInTheLastPixels) {
    const qevColor red(255, 0, 0, 255);
    struct Case {
        uint32_t flags;
        int32_t value;
        const char* prefix;
        int font;  // -1: the screen's current font
        const char* expected;
        bool centred, icon;
    };
    const Case cases[] = {
        {0, 75, nullptr, -1, "1234", false, false},  // the balance, cut to whole coins
        {CBankAccount::kAmountGivenValue, 75, "Price: ", eFont_Segoe24Bold, "Price: 75", false, false},
        {CBankAccount::kAmountGivenValue | CBankAccount::kAmountCoinIcon, 3210, nullptr, eFont_Segoe24Bold, "3210",
         false, true},
        {CBankAccount::kAmountCentred | CBankAccount::kAmountCoinIcon, 0, "Sell for ", -1, "Sell for 1234", true, true},
        {CBankAccount::kAmountCentred, 0, nullptr, eFont_Segoe36Bold, "1234", true, false},
    };
    const int x = 600, y = 300;
    for (const Case& c : cases) {
        CBankAccount::SetBalance(1234.9);
        qevFont* font = c.font < 0 ? nullptr : text->GetFont(c.font);
        qevFont* used = font ? font : screen->GetFont();
        ASSERT_NE(used, nullptr);
        const int width = used->GetTextWidth(c.expected, 1.0f);
        const int lineEnd = c.centred ? x + (width + (c.icon ? 32 : 0)) / 2 : x;
        const int textRight = c.icon ? lineEnd - 32 : lineEnd;

        Fill(kBlack);
        CBankAccount::DrawAmount(x, y, c.flags, red, font, c.prefix, c.value);
        // The coin: 20 x 14, its left edge 28 pixels before the line's end, a third of the
        // room left by the line height above it.
        const int iconX = lineEnd - 28, iconY = y + (used->GetTextHeight(nullptr) - 14) / 3;
        const uint32_t green = 0xFF00FF00u;
        if (c.icon) {
            EXPECT_EQ(Count(green, iconX, iconY, iconX + 20, iconY + 14), 20 * 14) << c.expected;
            EXPECT_EQ(Count(green), 20 * 14) << c.expected;
            for (int py = iconY; py < iconY + 14; ++py)
                for (int px = iconX; px < iconX + 20; ++px) SetPx(px, py, kBlack);
        } else {
            EXPECT_EQ(Count(green), 0) << c.expected;
        }
        std::vector<uint32_t> drawn = Snapshot();
        // The same text drawn from its left end gives the same pixels.
        Fill(kBlack);
        screen->DrawText(c.expected, textRight - width, y, red, used);
        EXPECT_TRUE(drawn == Snapshot()) << c.expected;
        EXPECT_LT(Count(kBlack), 1024 * 768) << c.expected;
    }
}

// ---- goal rows ----

TEST_F(CoreDrawingTest, GoalRowsInTheListShowBoxProgressOrCompletion) {
    const int x = 40, y = 200;
    const uint32_t box = 0xFF640000u, doneBox = 0xFFC80000u, frame = 0xFF323232u, bar = 0xFFD8780Au;

    // Target 100, 37 done: the progress frame and a bar of 37 x 222 / 100 = 82 pixels.
    CGoalTracker::AddProgress(24, 37);
    CGoalTracker::DrawRow(x, y, 24, false, 1.0f);
    EXPECT_EQ(Px(x + 8, y), box);
    EXPECT_EQ(Px(x + 7, y), kBlack);
    EXPECT_EQ(Px(x + 681, y + 16), frame);
    EXPECT_EQ(Px(x + 682, y + 16), bar);
    EXPECT_EQ(Px(x + 763, y + 16), bar);
    EXPECT_EQ(Px(x + 764, y + 16), frame);
    EXPECT_EQ(Px(x + 700, y + 15), frame);
    EXPECT_EQ(Px(x + 700, y + 41), frame);
    EXPECT_EQ(Count(bar, 0, 0, 1024, y + 18), 82 * 2);  // rows y + 16 and y + 17, above the count
    // Title, description and "37 of 100" in white (the default colour).
    EXPECT_GT(Count(kWhite, x + 8, y + 4, x + 680, y + 60), 0);
    EXPECT_GT(Count(kWhite, x + 740, y + 18, x + 850, y + 40), 0);

    // Target 1, not reached: box and texts, no frame, no bar.
    Fill(kBlack);
    CGoalTracker::DrawRow(x, y, 6, false, 1.0f);
    EXPECT_EQ(Px(x + 8, y), box);
    EXPECT_EQ(Count(frame) + Count(bar), 0);
    EXPECT_GT(Count(kWhite), 0);

    // Unlocked: the completed box and "COMPLETED!" around x + 791, no progress.
    CGoalTracker::Unlock(24);
    Fill(kBlack);
    CGoalTracker::DrawRow(x, y, 24, false, 1.0f);
    EXPECT_EQ(Px(x + 8, y), doneBox);
    EXPECT_EQ(Count(frame) + Count(bar), 0);
    EXPECT_GT(Count(kWhite, x + 720, y + 18, x + 870, y + 50), 0);

    // Ids past the table: the box alone.
    for (int goal : {95, 200}) {
        Fill(kBlack);
        CGoalTracker::DrawRow(x, y, goal, false, 1.0f);
        EXPECT_EQ(Count(box, x + 8, y, x + 908, y + 66), 900 * 66) << goal;
        EXPECT_EQ(Count(box) + Count(kBlack), 1024 * 768) << goal;
    }
    // The list never makes the card background.
    EXPECT_EQ(CGoalTracker::PopupBackground, nullptr);
}

// ---- the popup card ----

TEST_F(CoreDrawingTest, PopupCardFadesInItsLastSecondOverOneBackground) {
    CGoalTracker::DrawPopup();  // nothing queued: nothing drawn, nothing made
    EXPECT_EQ(Count(kBlack), 1024 * 768);
    EXPECT_EQ(CGoalTracker::PopupBackground, nullptr);

    CGoalTracker::Unlock(9);
    CGoalTracker::UpdatePopup();
    ASSERT_TRUE(CGoalTracker::PopupVisible);
    CGoalTracker::DrawPopup();
    qevTiledBackground* background = CGoalTracker::PopupBackground;
    ASSERT_NE(background, nullptr);
    // 899 x 60 with the overlaps in tiles of 20: 46 x 4 tiles at (75, 498), at alpha 0.7.
    EXPECT_EQ(background->GetTilesAcross(), 46);
    EXPECT_EQ(background->GetTilesDown(), 4);
    EXPECT_NEAR(Blue(Px(76, 499)), 178, 2);
    EXPECT_NEAR(Blue(Px(994, 577)), 178, 2);
    EXPECT_EQ(Px(74, 499), kBlack);
    EXPECT_EQ(Px(995, 499), kBlack);
    EXPECT_EQ(Px(76, 497), kBlack);
    EXPECT_EQ(Px(76, 578), kBlack);
    // The card's texts in R 5, G 76, B 128 at full strength.
    EXPECT_GT(Count(0xFF054C80u, 75, 522, 975, 600), 0);
    EXPECT_EQ(Count(kWhite), 0);

    // 91 frames on, 497 ms are left: everything at 0.497 of its strength.
    for (int i = 0; i < 91; ++i) CGoalTracker::UpdatePopup();
    ASSERT_EQ(CGoalTracker::PopupTimer, 3003);
    Fill(kBlack);
    CGoalTracker::DrawPopup();
    EXPECT_EQ(CGoalTracker::PopupBackground, background);
    EXPECT_NEAR(Blue(Px(76, 499)), int(0.7f * 0.497f * 255.0f), 2);
    EXPECT_EQ(Count(0xFF054C80u), 0);

    // A card faded right out keeps its text invisible: an alpha of 0 does not turn into
    // the default white.
    Fill(kBlack);
    CGoalTracker::DrawRow(75, 522, 9, true, 0.0f);
    EXPECT_EQ(Count(kBlack), 1024 * 768);

    // Wide screen: the card moves by the offset.
    gs->WideScreen = 1;
    gs->ScreenWidth = 1280;
    Fill(kBlack);
    CGoalTracker::DrawPopup();
    EXPECT_EQ(Px(76, 499), kBlack);
    EXPECT_NEAR(Blue(Px(204, 499)), int(0.7f * 0.497f * 255.0f), 2);
    EXPECT_EQ(CGoalTracker::PopupBackground, background);

    CGoalTracker::ReleasePopupBackground();
    EXPECT_EQ(CGoalTracker::PopupBackground, nullptr);
    CGoalTracker::ReleasePopupBackground();  // twice is harmless
}

// ---- store item icons ----

TEST_F(CoreDrawingTest, ItemIconsComeFromTheirPictureAndFrame) {
    CInventory::OutfitOffers[1] = 33;  // item 19
    CInventory::OutfitOffers[4] = 40;  // item 22
    CInventory::Variant73 = 5;
    struct Case {
        int id, frameBase;
        bool atTopLeft;
        int tag, frame, size;  // expected picture, frame and frame size
        int dy;                // outfits sit 2 pixels lower when centred
    };
    // clang-format off
    const Case cases[] = {
        {5, 1, false, 608, 9, 16, 0},       // 1 + 2 x 5 - 2
        {24, 1, false, 608, 39, 16, 0},     // 24 and up count as id - 4
        {30, 0, true, 608, 50, 16, 0},
        {71, 0, false, 7, 140, 4, 0},       // pets
        {230, 1, false, 609, 5, 16, 0},     // id - 225, whatever the base
        {267, 0, false, 329, 0, 16, 0},     // a service's own icon
        {19, 0, false, 582, 14 + 33 * 15, 8, 2},
        {22, 0, true, 578, 14 + 40 * 15, 8, 0},
    };
    // clang-format on
    const int x = 300, y = 300;
    for (const Case& c : cases) {
        Fill(kBlack);
        CInventory::DrawItemIcon(x, y, c.id, c.frameBase, c.atTopLeft, false);
        const int left = c.atTopLeft ? x : x - c.size / 2;
        const int top = c.atTopLeft ? y : y - c.size / 2 + c.dy;
        Decoded first = Decode(Px(left, top)), last = Decode(Px(left + c.size - 1, top + c.size - 1));
        EXPECT_EQ(first.tag, c.tag % 64) << c.id;
        EXPECT_EQ(first.frame, c.frame) << c.id;
        EXPECT_EQ(last.frame, c.frame) << c.id;
        EXPECT_EQ(Px(left - 1, top), kBlack) << c.id;
        EXPECT_EQ(Px(left, top - 1), kBlack) << c.id;
        EXPECT_EQ(Px(left + c.size, top + c.size - 1), kBlack) << c.id;
    }
    // The outfit in the belt at 70 % (the blitter makes 8 pixels 5), centred on the point,
    // 2 lower, without a shadow.
    Fill(kBlack);
    CInventory::DrawItemIcon(x, y, 73, 0, false, true);
    Decoded centre = Decode(Px(x, y + 2));
    EXPECT_EQ(centre.tag, 582 % 64);
    EXPECT_EQ(centre.frame, 14 + 5 * 15);
    EXPECT_EQ(Count(kBlack), 1024 * 768 - 25);
    // Outside the store's ids nothing is drawn.
    for (int id : {0, -3, 429, 700}) {
        Fill(kBlack);
        CInventory::DrawItemIcon(x, y, id, 0, false, true);
        EXPECT_EQ(Count(kBlack), 1024 * 768) << id;
    }
}

TEST_F(CoreDrawingTest, ShadowsAreTwoBlackCopiesExceptForOutfitsAndServices) {
    // On white, one copy at 40 % leaves 153, two leave 91.
    Fill(kWhite);
    CInventory::DrawItemIcon(100, 100, 5, 0, true, true);
    EXPECT_EQ(Decode(Px(100, 100)).frame, 8);
    EXPECT_NEAR((Px(103, 116) >> 16) & 0xFF, 153, 3);  // the (+2, +2) copy only
    EXPECT_NEAR((Px(118, 119) >> 16) & 0xFF, 153, 3);  // the (+4, +4) copy only
    EXPECT_NEAR((Px(116, 116) >> 16) & 0xFF, 91, 3);   // both
    EXPECT_EQ(Px(120, 120), kWhite);
    EXPECT_EQ(Px(101, 117), kWhite);

    for (int id : {267, 20}) {
        const int size = id == 267 ? 16 : 8;
        Fill(kWhite);
        CInventory::DrawItemIcon(100, 100, id, 0, true, true);
        EXPECT_NE(Px(100, 100), kWhite) << id;
        EXPECT_EQ(Px(100 + size + 1, 100 + size + 1), kWhite) << id;
        EXPECT_EQ(Px(100 + size + 3, 100 + size + 3), kWhite) << id;
    }

    // A box centres a store item with its shadow (decor: the house objects' drawing tests).
    Fill(kWhite);
    CInventory::DrawItemInBox(10, 20, 110, 120, 5);
    EXPECT_EQ(Decode(Px(52, 62)).frame, 8);
    EXPECT_NEAR((Px(68, 78) >> 16) & 0xFF, 91, 3);
}

}  // namespace
