// Drawing pets through the draw list on a real back buffer: the cell of the body frame
// (turned by the facing) put on the feet by its anchor, the shadow under it, a held pet.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ScratchDir.h"
#include "TestGameState.h"
#include "core/CImageTable.h"
#include "core/theGameState.h"
#include "engine/qevEventManager.h"
#include "engine/qevLog.h"
#include "engine/qevScreen.h"
#include "engine/qevScreenImpl.h"
#include "villagers/eDirection.h"
#include "villagers/pets/CPetAnimSet.h"
#include "villagers/pets/CPetManager.h"
#include "world/CCamera.h"
#include "world/CCollisionMap.h"
#include "world/CDrawList.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000u, kGreen = 0xFF00FF00u;
constexpr int kCell = 10;

// Each cell of the pet grid has its own colour: red = column, green = row.
uint32_t CellColour(int column, int row) {
    return 0xFF000000u | uint32_t(column) << 16 | uint32_t(row * 10) << 8 | 0x40u;
}

bool Near(uint32_t p, uint32_t colour) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int a = int((p >> shift) & 0xFF), b = int((colour >> shift) & 0xFF);
        if (a - b > 2 || b - a > 2) return false;
    }
    return true;
}

class PetDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        images = dir.path + "/images";
        std::filesystem::create_directories(images);
        state.imageDir = images;
        SDL_Surface* grid = SDL_CreateRGBSurfaceWithFormat(0, 76 * kCell, 14 * kCell, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int r = 0; r < 14; ++r)
            for (int c = 0; c < 76; ++c) {
                SDL_Rect cell{c * kCell, r * kCell, kCell, kCell};
                SDL_FillRect(grid, &cell, CellColour(c, r));
            }
        ASSERT_EQ(IMG_SavePNG(grid, (images + "/pet_grid.png").c_str()), 0);
        SDL_FreeSurface(grid);
        SDL_Surface* shadow = SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(shadow, nullptr, kGreen);
        ASSERT_EQ(IMG_SavePNG(shadow, (images + "/peep_shadow1.png").c_str()), 0);
        SDL_FreeSurface(shadow);
        ASSERT_NE(qevScreen::Create(1024, 768, "test", true, 32), nullptr);
        screen = qevScreen::Get();
        g_CollisionMap.Clear();
        g_Camera.SetPosition(0, 0);
        g_PetManager.Reset();
        // Every feet point at (5, 9) of its cell.
        saved = g_PetAnimSet;
        for (int c = 0; c < CPetAnimSet::kColumns; ++c) {
            CPetAnchorHalf& h = g_PetAnimSet.Anchors[c].Halves[0];
            h.ImageId = 7;
            h.Column = c;
            for (qevPoint& p : h.PointsB) p = qevPoint{5, 9};
        }
        SDL_FillRect(screen->Impl()->backBuffer, nullptr, kBlack);
    }
    void TearDown() override {
        g_PetAnimSet = saved;
        g_PetManager.Reset();
        CImageTable::DestroyInstance();
        qevScreen::Destroy();
        qevEventManager::Destroy();
        qevLog::Destroy();
    }
    uint32_t Px(int x, int y) const {
        SDL_Surface* b = screen->Impl()->backBuffer;
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(b->pixels) + y * b->pitch)[x];
    }
    // A pet of the item with its feet at (300, 300), drawn alone through the list.
    CPet& Pet(int item) {
        CPet& pet = g_PetManager.GetPet(g_PetManager.Adopt(item, 0, 0));
        pet.SetFeetPosition(300, 300);
        return pet;
    }
    void Draw() {
        SDL_FillRect(screen->Impl()->backBuffer, nullptr, kBlack);
        g_DrawList.Begin(0, 0, 1.0f);
        g_PetManager.SubmitDraw();
        g_DrawList.Flush();
    }

    // A pet put down asks the villager manager who stands there, which keeps its
    // selection in the game's own state; that state comes first, so the test's one
    // below answers the image paths.
    struct GameStateFirst {
        GameStateFirst() { theGameState::GetInstance(); }
        ~GameStateFirst() { theGameState::DestroyInstance(); }
    };

    ScratchDir dir;
    std::string images;
    GameStateFirst gameState;
    TestGameState state;
    qevScreen* screen = nullptr;
    CPetAnimSet saved;
};

TEST_F(PetDrawingTest, TheBodyStandsOnItsFeetWithItsShadowUnder) {
    CPet& dog = Pet(576);  // look 5
    dog.BodyFrame = 2;
    dog.Facing = eDirection_Southeast;  // walking frames 16..23
    Draw();
    EXPECT_TRUE(Near(Px(296, 292), CellColour(18, 5))) << std::hex << Px(296, 292);
    EXPECT_TRUE(Near(Px(304, 300), CellColour(18, 5)));
    EXPECT_EQ(Px(305, 300), kBlack);
    EXPECT_EQ(Px(294, 295), kBlack);
    // The shadow at 0.8: 8 x 8 from (300 - 19, 300 - 25); facing southeast takes 24 for 34.
    EXPECT_TRUE(Near(Px(282, 276), kGreen));
    EXPECT_TRUE(Near(Px(287, 281), kGreen));
    EXPECT_EQ(Px(290, 284), kBlack);

    // A fixed column is not turned; facing east keeps the shadow at 34.
    dog.BodyFrame = 66;
    dog.Facing = eDirection_East;
    Draw();
    EXPECT_TRUE(Near(Px(296, 292), CellColour(66, 5)));
    EXPECT_TRUE(Near(Px(273, 276), kGreen));  // 300 - trunc(34 x 0.8)
    EXPECT_EQ(Px(272, 276), kBlack);

    // Held, the pet shows column 56 with its shadow lower.
    dog.IsHeld = 1;
    Draw();
    EXPECT_TRUE(Near(Px(296, 292), CellColour(56, 5)));
    EXPECT_TRUE(Near(Px(273, 299), kGreen));  // 300 - trunc(2 x 0.8)

    // Hidden, nothing at all.
    dog.IsHeld = 0;
    dog.PoseKind = 4;
    Draw();
    EXPECT_EQ(Px(296, 292), kBlack);
    EXPECT_EQ(Px(282, 276), kBlack);
}

TEST_F(PetDrawingTest, SmallPetsHaveSmallShadowsAndTheClimbingSpiderNone) {
    CPet& spider = Pet(584);  // look 13
    spider.BodyFrame = 64;
    spider.Facing = eDirection_Southwest;
    Draw();
    EXPECT_TRUE(Near(Px(296, 292), CellColour(64, 13)));
    // 0.6: 6 x 6 from (300 - 20, 300 - 19).
    EXPECT_TRUE(Near(Px(281, 282), kGreen));
    EXPECT_EQ(Px(287, 287), kBlack);

    spider.BodyFrame = 70;  // on the wall
    Draw();
    EXPECT_TRUE(Near(Px(296, 292), CellColour(70, 13)));
    EXPECT_EQ(Px(281, 282), kBlack);
}

}  // namespace
