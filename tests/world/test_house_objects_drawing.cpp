// Drawing house objects on a real back buffer: store pictures fitted into boxes, the
// draw-list entries of placed, hovered, dragged and sold objects, and the highlights.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/CImageTable.h"
#include "core/CInventory.h"
#include "engine/qevEventManager.h"
#include "engine/qevLog.h"
#include "engine/qevScreen.h"
#include "engine/qevScreenImpl.h"
#include "world/CCamera.h"
#include "world/CDecorCatalog.h"
#include "world/CDrawList.h"
#include "world/CHouseObjects.h"
#include "ScratchDir.h"
#include "TestGameState.h"

namespace {

// The colours are opaque ARGB, the layout of the 32-bit back buffer, so an unscaled pixel can be
// compared with them directly.
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kRed = 0xFFFF0000u, kBlue = 0xFF0000FFu, kGrey = 0xFF808080u;

// The scaling blitters may round a full channel down by one.
bool Near(uint32_t p, uint32_t colour) {
    // The shifts 0, 8 and 16 compare blue, green and red; alpha is ignored. A difference of up to
    // 2 passes, so 0xFFFE0000 still counts as red.
    for (int shift = 0; shift < 24; shift += 8) {
        const int a = int((p >> shift) & 0xFF), b = int((colour >> shift) & 0xFF);
        if (a - b > 2 || b - a > 2) return false;
    }
    return true;
}

class HouseObjectDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        images = dir.path + "/images";
        std::filesystem::create_directories(images + "/Furniture");
        // The image folder must be set before anything loads a picture, since the strips below
        // exist only in the scratch folder.
        state.imageDir = images;
        // The bed: two frames of 40 x 20, red then blue. The pets' grid: frame 64 grey.
        Strip("Furniture/Rendered BedPair 1.png", 2, 1, 40, 20, [](int f) { return f == 0 ? kRed : kBlue; });
        Strip("pet_grid.png", 76, 14, 4, 4, [](int f) { return f == 64 ? kGrey : kBlue; });
        ASSERT_NE(qevScreen::Create(1024, 768, "test", true, 32), nullptr);
        screen = qevScreen::Get();
        CHouseObjects::Reset();
        g_Camera.RecomputeView(true);
        // With the camera at the origin, house positions and back buffer pixels are the same
        // numbers, which the pixel checks rely on.
        g_Camera.SetPosition(0, 0);
        Fill(kBlack);
    }
    void TearDown() override {
        CHouseObjects::Reset();
        // Footprints and pictures are released while the screen still exists; the screen goes
        // after them.
        CDecorCatalog::ReleaseFootprints();
        CImageTable::DestroyInstance();
        qevScreen::Destroy();
        qevEventManager::Destroy();
        qevLog::Destroy();
    }
    template <class Colour>
    void Strip(const std::string& name, int columns, int rows, int w, int h, Colour colourOf) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, columns * w, rows * h, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                SDL_Rect cell{c * w, r * h, w, h};
                // Frames are numbered row by row, so frame 64 of the 76-column pet grid lies in
                // the first row.
                SDL_FillRect(s, &cell, colourOf(r * columns + c));
            }
        ASSERT_EQ(IMG_SavePNG(s, (images + "/" + name).c_str()), 0);
        SDL_FreeSurface(s);
    }
    SDL_Surface* Back() const { return screen->Impl()->backBuffer; }
    uint32_t Px(int x, int y) const {
        // The pitch is in bytes, so the row is found on a byte pointer before the cast to 32-bit
        // pixels.
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(Back()->pixels) + y * Back()->pitch)[x];
    }
    void Fill(uint32_t argb) { SDL_FillRect(Back(), nullptr, argb); }
    static int Place(int id, int x, int y, int direction = 0) {
        CHouseObjects::AddObject(id);
        // The fields are set directly and nothing is stamped on the collision map, which drawing
        // doesn't need.
        CHouseObject& o = CHouseObjects::Objects[CHouseObjects::Count - 1];
        o.X = x;
        o.Y = y;
        o.Direction = direction;
        o.Flags |= CHouseObject::kPlaced;
        return CHouseObjects::Count - 1;
    }

    ScratchDir dir;
    std::string images;
    TestGameState state;
    qevScreen* screen = nullptr;
};

TEST_F(HouseObjectDrawingTest, StorePicturesFitTheirBoxes) {
    // Box, frame, and the picture's expected rectangle.
    struct Case {
        qevRect box;
        int frame;
        qevRect drawn;
        uint32_t colour;
    };
    // The scale is the smaller of the two ratios, and the result is centred. A 40 x 20 frame in
    // the first box could grow by 2.5 but is held to 1.35, giving 54 x 27 at left (100 - 54) / 2 =
    // 23 and top 36, with 36.5 rounded down.
    const Case cases[] = {
        {{0, 0, 100, 100}, 0, {23, 36, 23 + 54, 36 + 27}, kRed},  // 2.5 becomes 1.35
        {{200, 0, 250, 24}, 1, {205, 2, 245, 22}, kBlue},         // 1.2 becomes 1
        {{300, 0, 320, 20}, 0, {300, 5, 320, 15}, kRed},          // 0.5
    };
    for (const Case& c : cases) {
        Fill(kBlack);
        CHouseObjects::DrawCatalogItem(433, c.box.left, c.box.top, c.box.right, c.box.bottom, c.frame);
        EXPECT_TRUE(Near(Px(c.drawn.left + 1, c.drawn.top + 1), c.colour)) << c.box.left;
        EXPECT_TRUE(Near(Px(c.drawn.right - 2, c.drawn.bottom - 2), c.colour)) << c.box.left;
        // The pixels tested lie a little inside and outside the rectangle, because scaling may
        // blend its edges.
        EXPECT_EQ(Px(c.drawn.left - 2, (c.drawn.top + c.drawn.bottom) / 2), kBlack) << c.box.left;
        EXPECT_EQ(Px(c.drawn.right + 1, (c.drawn.top + c.drawn.bottom) / 2), kBlack) << c.box.left;
    }
    // The store draws decor through the house objects; a pet shows its own frame.
    Fill(kBlack);
    CInventory::DrawItemInBox(400, 0, 440, 20, 433);
    EXPECT_EQ(Px(401, 1), kRed);
    CInventory::DrawItemInBox(500, 0, 504, 4, 571);
    EXPECT_EQ(Px(501, 1), kGrey);
}

TEST_F(HouseObjectDrawingTest, DrawListEntries) {
    const int bed = Place(433, 300, 400);
    const int radio = Place(500, 500, 450);
    CHouseObjects::AddObject(433);  // stored: not drawn
    const int pet = Place(571, 50, 60);
    // A pet item whose occupant isn't there must still be drawn as an object, so it keeps its
    // entry in the list.
    CHouseObjects::Objects[pet].Occupants[0] = 2;  // no pet lives in slot 2 here
    CHouseObjects::Hovered = bed;
    CHouseObjects::SoldItem = 433;
    CHouseObjects::SoldPosition = qevPoint{1900, 1950};
    g_DrawList.Begin(0, 0, 1.0f);
    CHouseObjects::SubmitDraw();
    ASSERT_EQ(g_DrawList.GetCount(), 4);
    // The layer outweighs Y because Y stays below 65536. The hovered bed's 6 * 65536 + 400 =
    // 393616 therefore sorts after the sold bed in layer 5, although that one stands at 1950. The
    // radio is in layer 6 without being hovered.
    auto key = [](int layer, int y) { return layer * 65536 + y; };
    EXPECT_EQ(g_DrawList.GetEntry(0).Index, bed);
    EXPECT_EQ(g_DrawList.GetEntry(0).Key, key(6, 400));  // hovered
    EXPECT_EQ(g_DrawList.GetEntry(1).Index, radio);
    EXPECT_EQ(g_DrawList.GetEntry(1).Key, key(6, 450));
    EXPECT_EQ(g_DrawList.GetEntry(2).Index, pet);
    EXPECT_EQ(g_DrawList.GetEntry(2).Key, key(5, 60));
    // A sold object has no place in the object array any more, so its entry has index -1 and takes
    // its item and position from SoldItem and SoldPosition.
    EXPECT_EQ(g_DrawList.GetEntry(3).Index, -1);
    EXPECT_EQ(g_DrawList.GetEntry(3).Key, key(5, 1950));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g_DrawList.GetEntry(i).Kind, eDrawList_HouseObject);
    EXPECT_EQ(g_DrawList.GetOwner(eDrawList_HouseObject) != nullptr, true);

    // Dragged over the tray the object leaves the list; a stored one joins it below the tray.
    CHouseObjects::SoldItem = -1;
    CHouseObjects::Selected = bed;
    CHouseObjects::Dragging = 1;
    CHouseObjects::Objects[bed].Y = 80;
    g_DrawList.Begin(0, 0, 1.0f);
    CHouseObjects::SubmitDraw();
    // The dragged bed at Y 80 drops out and so does the sold one, leaving the radio and the pet.
    EXPECT_EQ(g_DrawList.GetCount(), 2);
    CHouseObjects::Selected = 2;
    CHouseObjects::Objects[2].Y = 200;
    g_DrawList.Begin(0, 0, 1.0f);
    CHouseObjects::SubmitDraw();
    // Object 2 is the stored bed, listed now because it is being dragged at Y 200. The first bed
    // is back as well, still at Y 80, since it is no longer the selected one.
    EXPECT_EQ(g_DrawList.GetCount(), 4);
}

TEST_F(HouseObjectDrawingTest, PlacedObjectsDrawAtTheirAlignedPositionWithHighlights) {
    const int bed = Place(433, 300, 400, 1);
    g_DrawList.Begin(0, 0, 1.0f);
    CHouseObjects::SubmitDraw();
    g_DrawList.Flush();
    // No footprint: the picture stands 8 pixels up and left of the position.
    EXPECT_EQ(Px(292, 392), kBlue);
    EXPECT_EQ(Px(292 + 39, 392 + 19), kBlue);
    EXPECT_EQ(Px(291, 392), kBlack);

    // Hovered with its buttons: a white pulse over it.
    Fill(kBlack);
    CHouseObjects::Hovered = bed;
    CHouseObjects::HoverButtons = 1;
    CHouseObjects::DrawObject(bed);
    const uint32_t p = Px(300, 400);
    // The blue frame has no red of its own, so red here can only come from the white laid over it,
    // while blue stays almost full.
    EXPECT_GT((p >> 16) & 0xFF, 0x40u);
    EXPECT_GT(p & 0xFF, 0xF0u);
    EXPECT_EQ(CHouseObjects::HighlightPhase, 5);

    // Selected in decorate mode: green copies 4 pixels up-left and down-right.
    Fill(kBlack);
    CHouseObjects::Hovered = -1;
    CHouseObjects::TrayOpen = 1;
    CHouseObjects::Selected = bed;
    CHouseObjects::PlacementValid = 1;
    CHouseObjects::DrawObject(bed);
    // The shifted copy starts at (288, 388), so this pixel is in the copy but outside the picture.
    // At (300, 400) the two overlap and the picture, drawn on top, stays pure blue.
    EXPECT_GT((Px(289, 389) >> 8) & 0xFF, 0x80u);
    EXPECT_EQ(Px(300, 400), kBlue);
    CHouseObjects::PlacementValid = 0;
    CHouseObjects::DrawObject(bed);
    // An invalid place turns the copies red. The buffer isn't cleared in between, but the green
    // copy left no red at this pixel of the down-right copy, which ends at (335, 415).
    EXPECT_GT((Px(334, 414) >> 16) & 0xFF, 0x80u);
}

}  // namespace
