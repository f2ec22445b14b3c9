// Drawing of the house world: the map tiles under the view and the depth-sorted draw
// list with its owners, on a real back buffer.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/qevEventManager.h"
#include "engine/qevImage.h"
#include "engine/qevLog.h"
#include "engine/qevScreen.h"
#include "engine/qevScreenImpl.h"
#include "world/CDrawList.h"
#include "world/CMapBackground.h"
#include "ScratchDir.h"
#include "TestGameState.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000u;

// Tile k's colour: blue = 10 k + 40, so that JPEG rounding cannot mix two tiles up.
// The scaling blitters may round a full channel down by one.
bool IsRed(uint32_t p) { return ((p >> 16) & 0xFF) >= 250 && (p & 0xFFFF) == 0; }

// Tiles 0 to 15 give blue 40 to 190 with red and green at zero, so every tile differs from the
// black that Fill leaves.
uint32_t TileColour(int k) { return 0xFF000000u | uint32_t(10 * k + 40); }

class HouseDrawingTest : public ::testing::Test {
protected:
    // The image directory is set before anything loads, and the back buffer exists before the
    // first Fill. The 32-bit depth is what lets Px read whole uint32_t pixels.
    void SetUp() override {
        images = dir.path + "/images";
        std::filesystem::create_directories(images);
        state.imageDir = images;
        ASSERT_NE(qevScreen::Create(1024, 768, "test", true, 32), nullptr);
        screen = qevScreen::Get();
        Fill(kBlack);
    }
    // g_MapBackground is a global that outlives the fixture, so its tiles are dropped here, while
    // the screen still exists, or they would carry over into the next test.
    void TearDown() override {
        g_MapBackground.Release();
        qevScreen::Destroy();
        qevEventManager::Destroy();
        qevLog::Destroy();
    }

    // Takes over the surface and frees it after writing, so callers can pass Solid(...) directly.
    // JPEG may shift colours slightly even at quality 100; PNG keeps them exact, which the pure
    // red checks rely on.
    void Save(SDL_Surface* s, const std::string& name, bool jpeg) {
        const std::string path = images + "/" + name;
        ASSERT_EQ(jpeg ? IMG_SaveJPG(s, path.c_str(), 100) : IMG_SavePNG(s, path.c_str()), 0);
        SDL_FreeSurface(s);
    }
    static SDL_Surface* Solid(int w, int h, uint32_t argb) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, argb);
        return s;
    }
    SDL_Surface* Back() const { return screen->Impl()->backBuffer; }
    uint32_t Px(int x, int y) const {
        // The pitch counts bytes, not pixels, so the row offset is added to a byte pointer before
        // the cast to 32-bit pixels.
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(Back()->pixels) + y * Back()->pitch)[x];
    }
    void Fill(uint32_t argb) { SDL_FillRect(Back(), nullptr, argb); }
    // The tile whose colour is at (x, y), -1 for black.
    int TileAt(int x, int y) const {
        const uint32_t p = Px(x, y);
        if ((p & 0xFFFFFFu) == 0) return -1;
        // Adding 5 before the division rounds to the nearest tile: blue 88 or 93 still gives tile
        // 5, whose exact value is 90. Only blue is used, so JPEG noise in red and green does no
        // harm.
        return (int(p & 0xFF) - 40 + 5) / 10;
    }

    ScratchDir dir;
    std::string images;
    TestGameState state;
    qevScreen* screen = nullptr;
};

// Records what each owner was asked to draw, in order.
class FakeOwner final : public IDrawListOwner {
public:
    // The log is borrowed and shared between owners, so it also shows the order of calls across
    // different owners.
    FakeOwner(int kind, std::vector<std::pair<int, int>>* log) : m_kind(kind), m_log(log) {}
    void DrawListEntry(int index) override { m_log->emplace_back(m_kind, index); }

private:
    int m_kind;
    std::vector<std::pair<int, int>>* m_log;
};

}  // namespace

TEST_F(HouseDrawingTest, OnlyTilesTouchingTheViewAreDrawn) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            Save(Solid(512, 512, TileColour(i * 4 + j)), "MapX" + std::to_string(i) + "Y" + std::to_string(j) + ".jpg",
                 true);
    g_MapBackground.LoadTiles();
    for (int k = 0; k < 16; ++k) {
        // Tiles are numbered column by column: tile 5 is MapX1Y1 at (512, 512), and tile 4 is
        // MapX1Y0 at (512, 0).
        const CMapBackground::Tile& t = g_MapBackground.GetTile(k);
        ASSERT_NE(t.Image, nullptr);
        EXPECT_EQ(t.Image->GetWidth(), 512) << k;
        EXPECT_EQ(t.X, (k / 4) * 512) << k;
        EXPECT_EQ(t.Y, (k % 4) * 512) << k;
    }
    // scroll (400, 300): tiles at screen x -400, 112, 624, 1136 and y -300, 212, 724, 1236
    struct Case {
        // The view only selects tiles; a selected tile is painted whole. That is why a sample at x
        // 700 can show tile 9 although the view ends at 624.
        qevRect view;
        int x, y, tile;
        // clang-format off
    } cases[] = {
        {{64, 0, 600, 400}, 50, 50, 0},      // MapX0Y0
        {{64, 0, 600, 400}, 200, 300, 5},    // MapX1Y1
        {{64, 0, 600, 400}, 700, 300, -1},   // MapX2Y1 starts right of the view
        {{64, 0, 600, 400}, 200, 740, -1},   // MapX1Y2 starts below it
        {{64, 0, 624, 724}, 700, 300, 9},    // a tile whose edge meets the view's is drawn
        {{64, 0, 624, 724}, 700, 740, 10},
        {{113, 0, 624, 724}, 50, 50, -1},    // MapX0Y0 ends at 112, left of the view
        {{112, 0, 624, 724}, 50, 50, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Each case starts from black, otherwise a tile left by the case before could pass for one
        // drawn now.
        Fill(kBlack);
        g_MapBackground.Draw(400, 300, c.view.left, c.view.top, c.view.right, c.view.bottom);
        EXPECT_EQ(TileAt(c.x, c.y), c.tile) << c.view.left << " " << c.view.right << " " << c.x << "," << c.y;
    }
    g_MapBackground.Release();
    EXPECT_EQ(g_MapBackground.GetTile(3).Image, nullptr);
    Fill(kBlack);
    // With the images released, drawing must cope with empty tiles and leave the buffer black.
    g_MapBackground.Draw(0, 0, 64, 0, 1024, 730);
    EXPECT_EQ(TileAt(100, 100), -1);
}

TEST_F(HouseDrawingTest, MissingTilesGetThePlaceholder) {
    // No map files were saved in this test's scratch directory, so each of the 16 images has to
    // come from the fallback.
    g_MapBackground.LoadTiles();
    for (int k = 0; k < 16; ++k) EXPECT_NE(g_MapBackground.GetTile(k).Image, nullptr);
    g_MapBackground.Draw(0, 0, 64, 0, 1024, 730);  // draws without failing
}

TEST_F(HouseDrawingTest, DrawListSortsStablyAndDrawsThroughOwners) {
    CDrawList list;
    std::vector<std::pair<int, int>> drawn;
    FakeOwner villagers(7, &drawn), objects(9, &drawn), ball(1, &drawn), six(6, &drawn);
    list.SetOwner(eDrawList_Villager, &villagers);
    list.SetOwner(eDrawList_HouseObject, &objects);
    list.SetOwner(eDrawList_Ball, &ball);
    list.SetOwner(6, &six);  // not a kind of the list
    // Kind 6 is refused at registration, so the owner passed for it must not appear in the log
    // later.
    EXPECT_EQ(list.GetOwner(6), nullptr);

    list.Begin(-10, -20, 1.0f);
    list.Add(eDrawList_Villager, 0, 7, 500);
    list.Add(eDrawList_HouseObject, 1, 7, 500);  // same key: after the villager
    list.Add(eDrawList_Ball, 2, 4, 900);
    list.Add(6, 3, 4, 100);                  // takes a place, draws nothing
    list.Add(eDrawList_Pet, 4, 4, 150);      // no owner yet
    list.Add(eDrawList_Villager, 5, 0, -5);  // negative y sorts first
    list.Add(eDrawList_Villager, 6, 7, 499);
    list.Add(eDrawList_HouseObject, 7, 7, 500);
    EXPECT_EQ(list.GetCount(), 8);
    list.Flush();
    // Keys are layer * 65536 + y, and the offset given to Begin plays no part in them. Sorted, the
    // indices run 5, 3, 4, 2, 6, 0, 1, 7; entries 3 and 4 have no owner and drop out of the log,
    // and the three equal keys keep the order in which they were added.
    const std::vector<std::pair<int, int>> expected = {{7, 5}, {1, 2}, {7, 6}, {7, 0}, {9, 1}, {9, 7}};
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(list.GetEntry(1).Kind, 6);
    EXPECT_EQ(list.GetEntry(1).Key, 4 * 65536 + 100);
    EXPECT_EQ(list.GetEntry(0).Key, -5);
}

TEST_F(HouseDrawingTest, DrawListHoldsAThousandAndTwentyFourEntries) {
    CDrawList list;
    list.Begin(0, 0, 0.999f);
    // The percentage is cut off, not rounded: 0.999 gives 99.
    EXPECT_EQ(list.GetZoomPercent(), 99);
    // The y values fall as i grows, so the last entry added would sort first. Index 1023 has y 2
    // and index 1024 has y 1; finding 1023 in front proves that the extra one was refused and
    // replaced nothing.
    for (int i = 0; i < 1025; ++i) list.Add(eDrawList_Bird, i, 6, 1025 - i);
    EXPECT_EQ(list.GetCount(), 1024);
    list.Flush();
    EXPECT_EQ(list.GetEntry(0).Index, 1023);  // the 1025th was dropped
    list.Begin(5, 6, 1.0f);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetOffsetX(), 5);
    EXPECT_EQ(list.GetOffsetY(), 6);
    EXPECT_EQ(list.GetZoomPercent(), 100);
}

TEST_F(HouseDrawingTest, DrawListMapsWorldPointsThroughOffsetAndZoom) {
    Save(Solid(4, 4, 0xFFFF0000u), "red.png", false);
    qevImage red("red.png");
    CDrawList list;
    list.Begin(-100, -50, 1.0f);
    // A screen point is offset + world * zoom: -100 + 150 = 50 and -50 + 70 = 20. The 4 x 4 image
    // then covers x 50 to 53 and y 20 to 23, and the checks probe just inside and outside.
    list.DrawImage(&red, 150, 70, 1.0f);
    EXPECT_TRUE(IsRed(Px(50, 20)));
    EXPECT_EQ(Px(49, 20), kBlack);
    EXPECT_TRUE(IsRed(Px(53, 23)));
    EXPECT_EQ(Px(54, 23), kBlack);

    Fill(kBlack);
    list.Begin(10, 0, 2.0f);
    list.DrawImage(&red, 45, 33, 1.0f);  // (10 + 90, 66), twice the size
    EXPECT_TRUE(IsRed(Px(100, 66)));
    EXPECT_TRUE(IsRed(Px(107, 73)));
    EXPECT_EQ(Px(108, 73), kBlack);

    Fill(kBlack);
    list.Begin(0, 0, 1.0f);
    // Half scale leaves 2 x 2 pixels, and the top left corner stays at (200, 200): 201 is still
    // red and 202 already black.
    list.DrawImageScaled(&red, 200, 200, 0.5f, 1.0f, false);
    EXPECT_TRUE(IsRed(Px(201, 201)));
    EXPECT_EQ(Px(202, 202), kBlack);
}

TEST_F(HouseDrawingTest, EveryKindDrawsThroughItsOwner) {
    CDrawList list;
    std::vector<std::pair<int, int>> drawn;
    const int kinds[] = {eDrawList_Ball,     eDrawList_Bird, eDrawList_LyingItem,   eDrawList_FloatingAnim,
                         eDrawList_Villager, eDrawList_Pet,  eDrawList_HouseObject, eDrawList_LandedSnow};
    // SetOwner gets raw pointers, so this vector keeps the owners alive until after Flush.
    std::vector<std::unique_ptr<FakeOwner>> owners;
    for (int kind : kinds) {
        owners.push_back(std::make_unique<FakeOwner>(kind, &drawn));
        list.SetOwner(kind, owners.back().get());
    }
    list.Begin(0, 0, 1.0f);
    // Values that are not in kinds are added too and must draw nothing. The index 100 + k ties
    // each entry to its kind, so a call sent to the wrong owner would show.
    for (int k = 0; k <= 12; ++k) list.Add(k, 100 + k, 1, 12 - k);  // reversed keys
    list.Flush();
    std::vector<std::pair<int, int>> expected;
    // Kind 12 has y 0 and sorts first, so the expected calls run downwards, leaving out numbers
    // without an owner.
    for (int k = 12; k >= 0; --k)
        for (int kind : kinds)
            if (kind == k) expected.emplace_back(k, 100 + k);
    EXPECT_EQ(drawn, expected);
}
