// Drawing of the item belt on a real back buffer: the icons in their slots and the item
// in the hand, over made-up item pictures whose colours tell the frame drawn.
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/CImageTable.h"
#include "core/CoreFixture.h"
#include "engine/qevEventManager.h"
#include "engine/qevScreen.h"
#include "engine/qevScreenImpl.h"
#include "ui/CItemBelt.h"

namespace {

// None of these three colours has a blue byte of 0x24, so FrameOf answers -1 for background and
// ball shadow and cannot mistake them for a frame.
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kShadowColour = 0xFF3050F0u;
constexpr int kIcon = 16;

// Frame i: red and green bytes in steps of 4 give its number, blue marks the picture.
uint32_t FrameCode(int frame) {
    // Frame 50 gives red 200 and green 8, hence 0xFFC80824. For the 140 frames made here red stays
    // at or below 236 and green at or below 16, so neither byte spills into its neighbour.
    return 0xFF000000u | uint32_t(frame % 60) * 4 << 16 | (uint32_t(frame / 60) * 4 + 8) << 8 | 0x24u;
}
// Undoes FrameCode. Adding 2 before dividing by 4 rounds to the nearest step, so red 199 still
// reads as (199 + 2) / 4 = 50. Blue has no such tolerance: one step off gives -1.
int FrameOf(uint32_t p) {
    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    if (b != 0x24) return -1;
    return (r + 2) / 4 + ((g + 2) / 4 - 2) * 60;
}

class ItemBeltDrawingTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        m_program = std::make_unique<ScratchDir>();
        m_program->UseProgram("bin", platform::ProgramName());
        m_images = m_program->path + "/bin/images";
        std::filesystem::create_directories(m_images);
        // Picture builds its path from m_images, so the folder has to be set and created first.
        Picture("InventoryItems.png", 10, 14, kIcon, kIcon, [](int i) { return FrameCode(i); });
        Picture("ball_shadow.png", 1, 1, 30, 10, [](int) { return kShadowColour; });
        ASSERT_NE(qevScreen::Create(1024, 768, "test", true, 32), nullptr);
        screen = qevScreen::Get();
        gs->NewGame();
        g_ItemBelt.Reset();
        Fill(kBlack);
    }
    void TearDown() override {
        g_ItemBelt.Reset();
        CImageTable::DestroyInstance();
        qevScreen::Destroy();
        qevEventManager::Destroy();
        m_program.reset();
        CoreTest::TearDown();
    }
    // Cells are numbered row by row from 0, so in the ten-column item picture row 5, column 0 is
    // frame 50.
    template <class Colour>
    void Picture(const char* name, int columns, int rows, int w, int h, Colour colourOf) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, columns * w, rows * h, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                SDL_Rect cell{c * w, r * h, w, h};
                SDL_FillRect(s, &cell, colourOf(r * columns + c));
            }
        ASSERT_EQ(IMG_SavePNG(s, (m_images + "/" + name).c_str()), 0);
        SDL_FreeSurface(s);
    }
    SDL_Surface* Back() const { return screen->Impl()->backBuffer; }
    // The pitch counts bytes, so the row is found on a byte pointer and x is applied after the
    // cast to 32-bit pixels. Coordinates are not checked against the surface.
    uint32_t Px(int x, int y) const {
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(Back()->pixels) + y * Back()->pitch)[x];
    }
    void Fill(uint32_t argb) { SDL_FillRect(Back(), nullptr, argb); }

    qevScreen* screen = nullptr;
    std::unique_ptr<ScratchDir> m_program;
    std::string m_images;
};

TEST_F(ItemBeltDrawingTest, EachFilledSlotShowsItsIconExceptTheOneInTheHand) {
    g_ItemBelt.AddItem(30, 2);  // slot 3: frame 2 x 26 - 2
    g_ItemBelt.AddItem(13, 2);  // slot 4
    // y = 302 lies in slot 4, which takes item 13 into the hand. Its frame would be 2 x 13 - 2 =
    // 24, but the slot must now read -1.
    ASSERT_TRUE(g_ItemBelt.OnMouseDown(36, 73 * 4 + 10));
    g_ItemBelt.Draw();
    const int frames[9] = {0, 2, 6, 50, -1, -1, -1, -1, -1};
    for (int slot = 0; slot < 9; ++slot) {
        const int cy = 73 * slot + 42;
        EXPECT_EQ(FrameOf(Px(36, cy)), frames[slot]) << slot;
        if (frames[slot] < 0) continue;
        // A 16-pixel icon centred on (36, cy).
        EXPECT_EQ(FrameOf(Px(28, cy - 8)), frames[slot]) << slot;
        // The 16 columns of the icon are x = 28 to 43, so 27 and 44 are the first background
        // pixels on either side.
        EXPECT_EQ(Px(27, cy), kBlack) << slot;
        EXPECT_EQ(Px(44, cy), kBlack) << slot;
    }
}

TEST_F(ItemBeltDrawingTest, TheHandCarriesTheIconWithAShadowForFoodMedicineOrWhileInUse) {
    struct Case {
        int item;
        bool inUse, shadow;
    };
    // Item 13 appears twice to show that being in use is enough for a shadow; items 30 and 5 have
    // one while merely held.
    const Case cases[] = {{13, false, false}, {13, true, true}, {30, false, true}, {5, false, true}};
    for (const Case& c : cases) {
        g_ItemBelt.Reset();
        g_ItemBelt.Slots[3] = {c.item, 2};
        ASSERT_TRUE(g_ItemBelt.OnMouseDown(36, 73 * 3 + 10));
        if (c.inUse) {
            // A second press, away from the belt, puts the held item in use.
            ASSERT_TRUE(g_ItemBelt.OnMouseDown(500, 400));
        }
        Fill(kWhite);
        g_ItemBelt.DrawHeldItem(500, 400);
        // Ids from 24 up sit four places earlier in the picture: item 30 is frame 2 x 26 - 2 = 50,
        // item 5 is frame 8.
        EXPECT_EQ(FrameOf(Px(500, 400)), 2 * (c.item >= 24 ? c.item - 4 : c.item) - 2) << c.item;
        // Below and right of the icon only its shadow can fall.
        const bool dark = ((Px(510, 410) >> 16) & 0xFF) < 200;
        // The icon ends at (507, 407), so (510, 410) is outside it. On the white ground a red byte
        // under 200 instead of 255 means a shadow was blended there.
        EXPECT_EQ(dark, c.shadow) << c.item << " " << c.inUse;
    }
    g_ItemBelt.CancelHold();
    Fill(kBlack);
    g_ItemBelt.DrawHeldItem(500, 400);  // nothing in the hand
    EXPECT_EQ(Px(500, 400), kBlack);
}

TEST_F(ItemBeltDrawingTest, TheBallCastsItsGroundShadowOnlyOutsideTheBelt) {
    ASSERT_EQ(g_ItemBelt.AddAndHold(CItemBelt::kBall), 3);
    g_ItemBelt.DrawHeldItem(500, 300);
    // The shadow is 30 pixels wide and starts 15 left of the pointer, 52 below it.
    EXPECT_EQ(Px(500 - 15, 300 + 52), kShadowColour);
    EXPECT_EQ(FrameOf(Px(500, 300)), 4);
    Fill(kBlack);
    g_ItemBelt.DrawHeldItem(40, 300);
    // With the pointer at x = 40 the shadow would span x = 25 to 54, so x = 45 would show it if it
    // were drawn.
    EXPECT_EQ(Px(40 - 15 + 20, 300 + 52), kBlack);
    EXPECT_EQ(FrameOf(Px(40, 300)), 4);
}

}  // namespace
