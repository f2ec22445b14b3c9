// A fixed house-view frame drawn headless with the game's own pictures: the map tiles
// under the view, the room overlays, figures of every size (sheet cells at natural size,
// children and pets shrunk, a figure enlarged), tinted and faded figures, the HUD's
// pictures and text. It is compared with the committed picture taken before the
// blitters were our own; each colour byte may differ by at most 2 (what one of SDL's
// blits differed from our blend), or 4 where that picture stacked several of SDL's
// blends (its alpha byte, which each of them wore down, shows it).
// HW_GOLDEN_WRITE=1 writes the picture anew instead.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/qevFont.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "engine/qevScreenImpl.h"
#include "TestGameState.h"

namespace {

const std::string kGolden = std::string(HW_SOURCE_DIR) + "/tests/engine/golden/house_view.png";

void DrawHouseViewFrame(qevScreen* screen) {
    SDL_FillRect(screen->Impl()->backBuffer, nullptr, 0xFF000000u);
    // Map tiles, scrolled so that four of them meet inside the view.
    std::vector<std::unique_ptr<qevImage>> tiles;
    for (int ty = 0; ty < 2; ++ty) {
        for (int tx = 0; tx < 2; ++tx) {
            const std::string name = "MapX" + std::to_string(tx + 1) + "Y" + std::to_string(ty + 1) + ".jpg";
            tiles.push_back(std::make_unique<qevImage>(name.c_str()));
            qevImage* t = tiles.back().get();
            screen->DrawImage(t, -300 + tx * t->GetWidth(), -200 + ty * t->GetHeight());
        }
    }
    // Room overlays and the fog, mostly clear pictures.
    qevImage damage("damage_livingroom.png"), foundation("foundation_kidsroom.png"), fog("map_fog.png");
    screen->DrawImage(&damage, 40, 30);
    screen->DrawImageAlpha(&foundation, 500, 260, 0.7f);
    screen->DrawImageAlpha(&fog, -100, -50, 0.35f);

    // Figures: bodies and heads (a tiled sheet), at every scale the house view uses.
    qevImageGrid bodies("male_bodies00.png", 32, 50), female("female_bodies00.png", 32, 50);
    qevImageGrid heads("male_heads", ".png", 2, 1, 24, 50);
    qevImageGrid pets("pet_grid.png", 76, 14);
    for (int i = 0; i < 24; ++i) {
        const int x = 20 + (i % 8) * 120, y = 120 + (i / 8) * 190;
        qevImageGrid& sheet = i % 3 == 1 ? female : bodies;
        const int frame = (i * 37) % sheet.GetFrameCount();
        switch (i % 6) {
            case 0: screen->DrawFrame(&sheet, x, y, frame); break;
            case 1: screen->DrawCellScaled(&sheet, x, y, (i * 7) % 50, (i * 5) % 32, 60, true); break;
            case 2: screen->DrawFrameAlphaScaled(&sheet, x, y, frame, 0.8f, 85, false); break;
            case 3: screen->DrawFrameAlpha(&sheet, x, y, frame, 0.5f); break;
            case 4: screen->DrawFrameAlphaScaledF(&sheet, x, y, frame, 1.0f, 0.73f, true); break;
            default: screen->DrawFrameTinted(&sheet, x, y, frame, qevColor(40, 60, 200, 90), 1.0f, 1.0f); break;
        }
        screen->DrawCell(&heads, x + 10, y - 40, (i * 3) % 50, (i * 11) % 24);
    }
    for (int i = 0; i < 10; ++i) {
        const int frame = (i * 101) % pets.GetFrameCount();
        if (i % 2)
            screen->DrawFrameScaled(&pets, 30 + i * 95, 640, frame, 70, false);
        else
            screen->DrawFrame(&pets, 30 + i * 95, 620, frame);
    }
    screen->DrawFrameScaled(&bodies, 800, 420, 5, 160, false);
    screen->DrawImageTinted(&foundation, 700, 20, qevColor(255, 200, 0, 0), 0.6f, 1.0f);

    // The HUD: its bar, buttons and text, plain and faded.
    qevImage bar("LoadSceneBarBG.png"), button("MenuButton.png"), wide("ultra_wide_button.png");
    qevImageGrid home("home_grid.png", 5, 11);
    screen->DrawImage(&bar, 0, 700);
    screen->DrawImage(&button, 860, 700);
    screen->DrawImageAlpha(&wide, 620, 690, 0.6f);
    screen->DrawImageScaled(&wide, 400, 720, 50, false);
    for (int i = 0; i < 5; ++i) screen->DrawCell(&home, 20 + i * 70, 690, i % 11, i % 5);
    Segoe24 font;
    Segoe24Bold bold;
    screen->DrawText("The Hearth family, at home", 20, 10, qevColor(255, 255, 255, 255), &font);
    screen->DrawText("Day 12 - 9:40", 700, 10, qevColor(250, 200, 40, 255), &bold);
    screen->DrawText("A faded line of text", 20, 660, qevColor(200, 230, 255, 128), &font);
}

uint8_t Byte(uint32_t p, int shift) { return static_cast<uint8_t>((p >> shift) & 0xFF); }

uint32_t PixelOf(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
}

}  // namespace

TEST(GoldenFrame, HouseViewStaysWithinTwoPerChannelOfThePictureTakenBefore) {
    TestGameState state(std::string(HW_SOURCE_DIR) + "/assets/images");
    qevScreen* screen = qevScreen::CreateForTest(1024, 768);
    ASSERT_NE(screen, nullptr);
    DrawHouseViewFrame(screen);
    SDL_Surface* back = screen->Impl()->backBuffer;
    if (const char* write = std::getenv("HW_GOLDEN_WRITE"); write && *write == '1') {
        ASSERT_EQ(IMG_SavePNG(back, kGolden.c_str()), 0);
        qevScreen::DestroyForTest();
        GTEST_SKIP() << "wrote " << kGolden;
    }
    SDL_Surface* loaded = IMG_Load(kGolden.c_str());
    ASSERT_NE(loaded, nullptr) << kGolden;
    SDL_Surface* golden = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(golden, nullptr);
    ASSERT_EQ(golden->w, back->w);
    ASSERT_EQ(golden->h, back->h);
    int worst = 0, worstX = 0, worstY = 0;
    long differing = 0, over = 0;
    for (int y = 0; y < back->h; ++y) {
        for (int x = 0; x < back->w; ++x) {
            const uint32_t a = PixelOf(back, x, y), b = PixelOf(golden, x, y);
            int d = 0;
            for (int shift : {0, 8, 16}) d = std::max(d, std::abs(int(Byte(a, shift)) - int(Byte(b, shift))));
            if (d > 0) ++differing;
            const int allowed = Byte(b, 24) >= 0xFC ? 2 : 4;
            if (d > allowed) ++over;
            if (d > worst) {
                worst = d;
                worstX = x;
                worstY = y;
            }
        }
    }
    SDL_FreeSurface(golden);
    qevScreen::DestroyForTest();
    EXPECT_EQ(over, 0) << "worst " << worst << " at (" << worstX << ", " << worstY << "); " << differing
                       << " pixels differ";
    EXPECT_LE(worst, 4);
}
