// The committed interface, item, scene and effect pictures (tools/gen-art), loaded
// through the game's own image table from assets/images.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "ScratchDir.h"
#include "TestGameState.h"
#include "core/CImageTable.h"
#include "core/CStoreCatalog.h"
#include "engine/qevImage.h"
#include "engine/qevLog.h"

namespace {

// Rows drawn by the other content generators: the villager and pet sheets, the
// furniture and the room upgrades, and the overlays fixed to points of the house map.
bool DrawnElsewhere(const CImageRow& row) {
    static const std::set<int> kOtherIds = {
        0,                                                           // "No Graphic" names no file
        7,   21,  22,  576, 577, 578, 579, 580, 581, 582, 583, 584,  // villagers and pets
        265, 266, 277, 278, 282, 284, 292, 461, 544, 545, 574, 575,  // house overlays
    };
    if (kOtherIds.count(row.id)) return true;
    if (row.id >= 528 && row.id <= 541) return true;  // damage, foundations, curtains, doors
    return std::strncmp(row.file, "Furniture/", 10) == 0 || std::strncmp(row.file, "Upgrades/", 9) == 0;
}

class ArtContent : public ::testing::Test {
protected:
    void SetUp() override {
        m_state = new TestGameState(std::string(HW_SOURCE_DIR) + "/assets/images");
        m_logPath = m_scratch.path + "/log.txt";
        qevLog::Get()->SetFileName(m_logPath.c_str());
        for (CImageRow& row : g_ImageRows) row.useCount = 0;
        table = CImageTable::GetInstance();
    }
    void TearDown() override {
        CImageTable::DestroyInstance();
        qevLog::Destroy();
        delete m_state;
    }
    std::string Log() {
        qevLog::Destroy();
        std::ifstream in(m_logPath);
        std::stringstream text;
        text << in.rdbuf();
        qevLog::Get()->SetFileName((m_logPath + ".more").c_str());
        return text.str();
    }
    qevImageGrid* Frames(int id) {
        qevImageGrid* grid = table->GetFrames(id);
        EXPECT_NE(grid, nullptr) << id;
        return grid;
    }
    // Some pixel of the frame is opaque (sampled every other pixel).
    static bool FrameHasInk(const qevImageGrid* grid, int frame) {
        for (int y = 0; y < grid->GetFrameHeight(); y += 2)
            for (int x = 0; x < grid->GetFrameWidth(); x += 2)
                if (grid->IsOpaqueAtFrame(frame, x, y)) return true;
        return false;
    }
    static int Alpha(const qevImage* image, int x, int y) {
        SDL_Surface* s = image->GetSurface();
        const uint32_t* px = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        return int(px[x] >> 24);  // ARGB8888
    }

    ScratchDir m_scratch;
    TestGameState* m_state = nullptr;
    std::string m_logPath;
    CImageTable* table = nullptr;
};

TEST_F(ArtContent, EveryPictureOfTheShareLoadsWithItsFrames) {
    int checked = 0;
    for (const CImageRow& row : g_ImageRows) {
        if (!row.file || DrawnElsewhere(row) || FindImageRow(row.id) != &row) continue;
        ++checked;
        if (row.columns > 0) {
            qevImageGrid* grid = table->GetFrames(row.id);
            ASSERT_NE(grid, nullptr) << row.file;
            EXPECT_GE(grid->GetFrameWidth(), 1) << row.file;
            EXPECT_GE(grid->GetFrameHeight(), 1) << row.file;
            // Frames divide the picture exactly: no stray columns or rows of pixels.
            EXPECT_EQ(grid->GetFrameWidth() * grid->GetColumns(), grid->GetWidth()) << row.file;
            EXPECT_EQ(grid->GetFrameHeight() * grid->GetRows(), grid->GetHeight()) << row.file;
        } else {
            qevImage* image = table->GetImage(row.id);
            ASSERT_NE(image, nullptr) << row.file;
            EXPECT_GE(image->GetWidth(), 1) << row.file;
            EXPECT_GE(image->GetHeight(), 1) << row.file;
        }
    }
    EXPECT_GT(checked, 300);
    // The splash scene's first picture, opened by name.
    EXPECT_TRUE(qevImage::Exists("SPLASH_BG.JPG"));
    std::string log = Log();
    EXPECT_EQ(log.find("Missing Graphic"), std::string::npos) << log;
}

TEST_F(ArtContent, DialogFramesAreNineEqualTilesWithASolidMiddle) {
    for (int id : {350, 351, 352}) {
        qevImageGrid* grid = Frames(id);
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->GetFrameCount(), 9) << id;
        const int w = grid->GetFrameWidth(), h = grid->GetFrameHeight();
        // The middle tile repeats across any size: every pixel opaque.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) ASSERT_TRUE(grid->IsOpaqueAtFrame(7, x, y)) << id << " " << x << "," << y;
        // Top, left edges are solid on their inner side; the rounded outer corner of the
        // top-left tile is transparent.
        EXPECT_TRUE(grid->IsOpaqueAtFrame(1, w / 2, h - 1)) << id;
        EXPECT_TRUE(grid->IsOpaqueAtFrame(3, w - 1, h / 2)) << id;
        EXPECT_FALSE(grid->IsOpaqueAtFrame(8, 0, 0)) << id;
        // The right and bottom tiles end inside the overlaps (12 and 18 pixels): their
        // outer edge is shadow, not frame.
        EXPECT_TRUE(grid->IsOpaqueAtFrame(2, 0, h / 2)) << id;
        EXPECT_FALSE(grid->IsOpaqueAtFrame(2, w - 1, h / 2)) << id;
        EXPECT_FALSE(grid->IsOpaqueAtFrame(4, w / 2, h - 1)) << id;
    }
}

TEST_F(ArtContent, ShapeTestedButtonsAreSolidWhereTheyAreClicked) {
    // Buttons hit-tested on their pictures' pixels, and the family tree cards.
    for (int id : {297, 296, 298, 295, 301, 302, 304, 293, 313, 353, 354, 299}) {
        qevImageGrid* strip = Frames(id);
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->GetFrameCount(), 3) << id;
        EXPECT_TRUE(strip->IsOpaqueAtFrame(0, strip->GetFrameWidth() / 2, strip->GetFrameHeight() / 2)) << id;
    }
    for (int id : {616, 617}) {
        qevImage* card = table->GetImage(id);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->IsOpaqueAt(card->GetWidth() / 2, card->GetHeight() / 2)) << id;
        EXPECT_FALSE(card->IsOpaqueAt(0, 0)) << id;  // round corner: a click there opens nothing
    }
    // The menu's ring buttons let the picture under them show through the middle.
    qevImageGrid* ring = Frames(314);
    ASSERT_NE(ring, nullptr);
    EXPECT_FALSE(ring->IsOpaqueAtFrame(0, ring->GetFrameWidth() / 2, ring->GetFrameWidth() / 2));
}

TEST_F(ArtContent, EveryStoreItemHasItsIcon) {
    qevImageGrid* items = Frames(608);
    qevImageGrid* home = Frames(609);
    ASSERT_TRUE(items && home);
    for (int id = 1; id < 225; ++id) {
        const CStoreCatalogRow* row = CStoreCatalog::Lookup(id);
        if (!row || !row->Name || !*row->Name) continue;
        const bool outfit = (id >= 18 && id <= 23) || id == 73 || id == 74;
        const bool pet = id >= 70 && id <= 72;
        if (outfit || pet) continue;  // drawn from the villager and pet sheets
        const int n = id >= 24 ? id - 4 : id;
        EXPECT_TRUE(FrameHasInk(items, 2 * n - 2)) << row->Name;
        EXPECT_TRUE(FrameHasInk(items, 2 * n - 1)) << row->Name;
    }
    for (int id = 225; id <= 266; ++id) {
        const CStoreCatalogRow* row = CStoreCatalog::Lookup(id);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(FrameHasInk(home, id - 225)) << row->Name;
    }
    // The grocery bags the kitchen shows and the thrown ball.
    for (int frame : {6, 8, 10, 12, 14, 16, 18, 20, 4}) EXPECT_TRUE(FrameHasInk(items, frame)) << frame;
}

TEST_F(ArtContent, LyingItemsAndCarriedPropsAreDrawn) {
    qevImageGrid* lying = Frames(493);
    ASSERT_NE(lying, nullptr);
    for (int type = 79; type <= 157; ++type) EXPECT_TRUE(FrameHasInk(lying, type - 79)) << type;
    qevImageGrid* props = Frames(478);
    ASSERT_NE(props, nullptr);
    // Props the scripts and the house states hand out, and the pregnancy mark (3).
    for (int prop : {1,  2,  3,  4,  5,  6,  7,  8,  10, 11, 12, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                     29, 30, 32, 34, 35, 36, 37, 38, 41, 42, 43, 44, 46, 47, 48, 49, 51, 52, 53, 54, 55, 56,
                     57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78})
        EXPECT_TRUE(FrameHasInk(props, prop)) << prop;
}

TEST_F(ArtContent, LightMasksFadeFromTheMiddleToNothing) {
    for (int id = 598; id <= 607; ++id) {
        qevImageGrid* mask = Frames(id);
        ASSERT_NE(mask, nullptr);
        const int w = mask->GetFrameWidth(), h = mask->GetFrameHeight();
        EXPECT_EQ(w, h) << id;
        EXPECT_GT(Alpha(mask, w / 2, h / 2), 200) << id;
        EXPECT_EQ(Alpha(mask, 0, 0), 0) << id;
        EXPECT_EQ(Alpha(mask, w / 2, 0), 0) << id;
    }
    // The file names give the masks' sizes.
    EXPECT_EQ(Frames(598)->GetFrameWidth(), 100);
    EXPECT_EQ(Frames(600)->GetFrameWidth(), 180);
    EXPECT_EQ(Frames(603)->GetFrameWidth(), 300);
    EXPECT_EQ(Frames(607)->GetFrameWidth(), 500);
}

}  // namespace
