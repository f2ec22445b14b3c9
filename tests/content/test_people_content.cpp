// The villager and pet pictures load through the image table from assets/images,
// their figures stand on the anchor points the game draws them with (the animation
// database's for the villagers, the pet animation set's for the pets), and the
// animation data files in assets/assets keep their byte layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "TestGameState.h"
#include "core/CImageTable.h"
#include "engine/qevImage.h"
#include "engine/qevLog.h"
#include "villagers/CAnimDB.h"
#include "villagers/CVillagerManager.h"
#include "villagers/pets/CPetAnimSet.h"

namespace {

// Ids the first test loads one by one. 7 is the pet sheet that the pet tests read again, and
// 576..579 and 580..583 hold the female and male sheets in the same order, so a female id plus 4
// is its male counterpart.
const int kPeopleImages[] = {7, 21, 22, 576, 577, 578, 579, 580, 581, 582, 583, 584};

struct Point {
    int x, y;
};

// A file that cannot be opened reads as an empty string, the same as an empty file, so the data
// tests check the size before they trust any value from it.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Copies four bytes in the machine's own byte order, which also works at an offset that is not
// aligned. A read that would run past the end gives 0, which looks like a stored 0, so check the
// size of the data first.
int32_t I32(const std::string& data, size_t offset) {
    int32_t v = 0;
    if (offset + 4 <= data.size()) std::memcpy(&v, data.data() + offset, 4);
    return v;
}

// Images and data files from the source tree.
class SourceState : public TestGameState {
public:
    SourceState() : TestGameState(std::string(HW_SOURCE_DIR) + "/assets/images") {}
    // The pointer leads into m_asset, so it is good only until the next call or until the state is
    // deleted; copy the text to keep it longer.
    const char* GetAssetPath(const char* fileName) override {
        m_asset = std::string(HW_SOURCE_DIR) + "/assets/assets/" + fileName;
        return m_asset.c_str();
    }

private:
    std::string m_asset;
};

class PeopleContent : public ::testing::Test {
protected:
    // The log gets its file before the state and the table are made, so whatever they report lands
    // in the scratch folder. The image rows are global and outlive a test, so use counts left by
    // an earlier table are cleared before a new one is asked for.
    void SetUp() override {
        m_log = m_scratch.path + "/log.txt";
        qevLog::Get()->SetFileName(m_log.c_str());
        m_state = new SourceState();
        for (CImageRow& row : g_ImageRows) row.useCount = 0;
        table = CImageTable::GetInstance();
    }
    // Undoes SetUp backwards: the table goes while the game state still exists, and the log goes
    // last.
    void TearDown() override {
        CImageTable::DestroyInstance();
        delete m_state;
        qevLog::Destroy();
    }
    // Ends the current log, reads its file, then sends later messages to a second file. Only what
    // was logged before the first call is ever returned, so call it after the work being checked.
    std::string Log() {
        qevLog::Destroy();
        std::string text = ReadFile(m_log);
        qevLog::Get()->SetFileName((m_log + ".more").c_str());
        return text;
    }
    // Some pixel of a square around (x, y) in a cell is not fully transparent.
    static bool OpaqueNear(qevImageGrid* grid, int column, int row, Point p, int radius) {
        // Tries the square of side 2 * radius + 1, so radius 4 looks at up to 81 pixels. Positions
        // outside the cell are skipped, which allows a point at the edge or beyond it; a square
        // wholly outside the cell gives false.
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                int x = p.x + dx, y = p.y + dy;
                if (x < 0 || y < 0 || x >= grid->GetFrameWidth() || y >= grid->GetFrameHeight()) continue;
                if (grid->IsOpaqueAtCell(column, row, x, y)) return true;
            }
        }
        return false;
    }
    static std::string AssetPath(const char* name) { return std::string(HW_SOURCE_DIR) + "/assets/assets/" + name; }

    ScratchDir m_scratch;
    std::string m_log;
    SourceState* m_state = nullptr;
    CImageTable* table = nullptr;
};

TEST_F(PeopleContent, EveryPictureLoadsWithItsFrames) {
    for (int id : kPeopleImages) {
        SCOPED_TRACE(id);
        const CImageRow* row = FindImageRow(id);
        ASSERT_NE(row, nullptr);
        // A row with no columns is a single picture and is fetched with GetImage; the others are
        // sheets and are fetched with GetFrames.
        if (row->columns == 0) {
            qevImage* image = table->GetImage(id);
            ASSERT_NE(image, nullptr);
            EXPECT_GE(image->GetWidth(), 1);
            EXPECT_GE(image->GetHeight(), 1);
            continue;
        }
        qevImageGrid* grid = table->GetFrames(id);
        ASSERT_NE(grid, nullptr);
        // A sheet row may leave its row count at 0, which stands for one row: 5 columns and 0 rows
        // make 5 frames.
        EXPECT_EQ(grid->GetFrameCount(), row->columns * std::max(1, row->rows));
        EXPECT_GE(grid->GetFrameWidth(), 1);
        EXPECT_GE(grid->GetFrameHeight(), 1);
        EXPECT_EQ(grid->IsTiled(), row->tilesAcross > 0);
    }
    EXPECT_EQ(Log().find("Missing Graphic"), std::string::npos);
}

// What the villager manager draws each villager with in the house view: every picture is
// in the content (none a blank stand-in), the shadow and the ring have ink, and the
// sheets have the frames of their rows.
TEST_F(PeopleContent, TheVillagerManagerHasEveryPictureItDraws) {
    CVillagerManager& m = g_VillagerManager;
    m.LoadImages();
    for (qevImage* image : {m.ShadowImage, m.SelectionRing}) {
        ASSERT_NE(image, nullptr);
        SDL_Surface* s = image->GetSurface();
        ASSERT_NE(s, nullptr);
        int inked = 0;
        for (int y = 0; y < s->h; ++y) {
            const uint32_t* row =
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
            // Lines are stepped by pitch, which is in bytes and may be more than w * 4. The top
            // byte is the alpha, and any value above 0 counts as ink, however faint.
            for (int x = 0; x < s->w; ++x) inked += (row[x] >> 24) != 0;  // ARGB8888
        }
        // More than a twentieth of the pixels must have ink: a 100 by 40 picture needs over 200. A
        // fully transparent picture has 0 and fails.
        EXPECT_GT(inked, s->w * s->h / 20) << image->GetWidth() << "x" << image->GetHeight();
    }
    const std::pair<qevImageGrid*, int> sheets[] = {
        {m.FemaleHeads, 576},   {m.FemaleBodies, 577},      {m.FemaleActions, 578},
        {m.MaleHeads, 580},     {m.MaleBodies, 581},        {m.MaleActions, 582},
        {m.CarryingIcons, 478}, {m.SmallCollectables, 493}, {m.Ripple, 585}};
    for (const auto& [grid, id] : sheets) {
        SCOPED_TRACE(id);
        ASSERT_NE(grid, nullptr);
        const CImageRow* row = FindImageRow(id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(grid->GetFrameCount(), row->columns * std::max(1, row->rows));
    }
    // g_VillagerManager is global and outlives this test, while TearDown destroys the table the
    // pictures came from. Clearing the pointers keeps the manager from holding pictures that are
    // gone.
    m.ShadowImage = m.SelectionRing = nullptr;  // the table goes at the end of the test
    m.FemaleHeads = m.FemaleBodies = m.FemaleActions = m.MaleHeads = m.MaleBodies = m.MaleActions = nullptr;
    m.CarryingIcons = m.SmallCollectables = m.Ripple = nullptr;
    EXPECT_EQ(Log().find("Missing Graphic"), std::string::npos);
}

TEST_F(PeopleContent, SheetsOfBothGendersMatch) {
    // Each pair is a female sheet and the male sheet of the same kind. Only the cell sizes are
    // compared, not the number of frames.
    const int pairs[][2] = {{576, 580}, {577, 581}, {578, 582}, {579, 583}};
    for (const auto& p : pairs) {
        qevImageGrid* a = table->GetFrames(p[0]);
        qevImageGrid* b = table->GetFrames(p[1]);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->GetFrameWidth(), b->GetFrameWidth()) << p[0];
        EXPECT_EQ(a->GetFrameHeight(), b->GetFrameHeight()) << p[0];
    }
    // The body sheets share one cell size, as their anchor points do.
    for (int id : {577, 578, 579}) {
        // Male sheet 581 is the yardstick. Together with the pairs above, this ties all six sheets
        // 577..579 and 581..583 to one cell size; the head sheets 576 and 580 may have another.
        EXPECT_EQ(table->GetFrames(id)->GetFrameWidth(), table->GetFrames(581)->GetFrameWidth()) << id;
        EXPECT_EQ(table->GetFrames(id)->GetFrameHeight(), table->GetFrames(581)->GetFrameHeight()) << id;
    }
}

TEST_F(PeopleContent, EveryBodyCellStandsOnItsFeetAndCarriesAHead) {
    auto db = std::make_unique<CAnimDB>();
    db->Load();
    int bad = 0;
    for (int gender = 0; gender < 2; ++gender) {
        for (int frame = 0; frame < eAnimFrame_NumberOf; ++frame) {
            // How far, in pixels, ink may lie from an anchor point. Detail frames get twice the
            // slack of the others.
            int reach = frame == eAnimFrame_Detail ? 8 : 4;
            for (int outfit = 0; outfit < 50; ++outfit) {
                qevImageGrid* grid = nullptr;
                int column = -1;
                // The call returns the point and also fills in the sheet and the column the frame
                // is drawn from. At scale 1.0 the point is in the sheet's own pixels, so it can be
                // looked up in the cell directly; the outfit is the row of that cell.
                qevPoint place = db->GetHeadAnchor(frame, 0, gender, outfit, 1.0f, &grid, &column);
                qevPoint attach = db->GetBodyAnchor(frame, 0, gender, outfit, 1.0f);
                ASSERT_NE(grid, nullptr) << frame;
                ASSERT_GE(column, 0);
                ASSERT_LT(column, grid->GetColumns());
                ASSERT_LT(place.x, grid->GetFrameWidth()) << frame;
                ASSERT_LT(place.y, grid->GetFrameHeight()) << frame;
                bool feet = OpaqueNear(grid, column, outfit, {place.x, place.y}, reach);
                // The square is moved down from the head's joint so that it mostly covers the body
                // below it. With reach 4 it is centred 2 pixels lower with radius 3, covering
                // attach.y - 1 to attach.y + 5; with reach 8 it covers attach.y - 3 to attach.y +
                // 11.
                bool neck = OpaqueNear(grid, column, outfit, {attach.x, attach.y + reach / 2}, reach - 1);
                if (!feet || !neck) {
                    ADD_FAILURE() << "frame " << frame << " gender " << gender << " outfit " << outfit
                                  << (feet ? "" : ": no feet at the place point")
                                  << (neck ? "" : ": no shoulders under the head");
                    // Gives up at the eleventh bad cell, so one wrong sheet does not flood the
                    // output with thousands of failures.
                    if (++bad > 10) return;
                }
            }
        }
    }
}

TEST_F(PeopleContent, EveryHeadMeetsItsBodyAtTheNeck) {
    auto db = std::make_unique<CAnimDB>();
    db->Load();
    int bad = 0;
    for (int gender = 0; gender < 2; ++gender) {
        for (int row = 0; row < CAnimDB::kHeadRecords; ++row) {
            for (int variant = 0; variant < 50; ++variant) {
                qevImageGrid* grid = nullptr;
                int column = -1;
                qevPoint neck = db->GetExtraAnchor(row, gender, variant, 1.0f, &grid, &column);
                ASSERT_NE(grid, nullptr) << row;
                ASSERT_GE(column, 0);
                // Young heads, then the elder heads half a sheet further.
                for (int elder = 0; elder < 2; ++elder) {
                    // With 20 columns, a young head in column 3 has its elder in column 13. The
                    // bound below also catches a young column that already lies in the second
                    // half, since its elder would fall off the sheet.
                    int c = column + elder * grid->GetColumns() / 2;
                    ASSERT_LT(c, grid->GetColumns());
                    // Centred 2 pixels above the neck with radius 2, the square covers neck.y - 4
                    // to neck.y, so only ink at or above the joint counts.
                    if (!OpaqueNear(grid, c, variant, {neck.x, neck.y - 2}, 2)) {
                        ADD_FAILURE() << "head " << row << " gender " << gender << " elder " << elder << " variant "
                                      << variant << ": nothing at the neck point";
                        if (++bad > 10) return;
                    }
                }
            }
        }
    }
}

TEST_F(PeopleContent, EveryPetCellStandsOnItsFeet) {
    auto set = std::make_unique<CPetAnimSet>();
    set->LoadAnchors();
    qevImageGrid* grid = table->GetFrames(7);
    ASSERT_NE(grid, nullptr);
    // The loops below walk 76 columns by number, so a sheet of another width stops the test here.
    ASSERT_EQ(grid->GetColumns(), 76);
    int bad = 0;
    for (int look = 0; look < 14; ++look) {
        for (int column = 0; column < 76; ++column) {
            // The lift moves these foot points down by up to 22 pixels, away from the drawn feet,
            // so looking for ink there would prove nothing.
            if (look == 13 && column >= 68) continue;  // the tarantula on a wall: lifted by the game
            qevImageGrid* drawn = nullptr;
            int cell = -1;
            // The set must hand back sheet 7 itself and the same column it was asked for: anchor
            // column and sheet column are one and the same number.
            const qevPoint feet = set->GetPointB(column, 0, look, 1.0f, &drawn, &cell);
            ASSERT_EQ(drawn, grid);
            ASSERT_EQ(cell, column);
            // Centred 3 pixels above the feet with radius 6, the square covers feet.y - 9 to
            // feet.y + 3, leaning towards the body.
            if (!OpaqueNear(grid, column, look, {feet.x, feet.y - 3}, 6)) {
                ADD_FAILURE() << "pet look " << look << " column " << column << ": nothing at its feet";
                if (++bad > 10) return;
            }
        }
    }
}

// The game's reader takes every record of the generated "petanimpts.dat": nothing is
// logged, and each column holds the file's grid, column and points (the tarantula's
// climbing columns lifted as the game lifts them).
TEST_F(PeopleContent, TheGeneratedPetAnchorsAreSound) {
    const std::string file = ReadFile(AssetPath("petanimpts.dat"));
    // A 4-byte length, then 76 column records of 468 bytes: 76 * 468 = 35568.
    ASSERT_EQ(file.size(), 4u + 35568u);
    auto set = std::make_unique<CPetAnimSet>();
    set->LoadAnchors();
    EXPECT_EQ(Log(), "");
    qevImageGrid* grid = table->GetFrames(7);
    ASSERT_NE(grid, nullptr);
    // Pixels added to the foot point's y in columns 68..75, rising to 22 and falling back to 0.
    // Column 70 takes lift[2], which is 15.
    const int lift[8] = {0, 8, 15, 22, 22, 15, 8, 0};
    for (int c = 0; c < 76; ++c) {
        // A record starts with the flag, the image id at +4 and the column at +8. Then come 14
        // points of 8 bytes from +12 and 14 more from +124, as 12 + 14 * 8 = 124. That ends at
        // +236; the remaining 232 bytes are not compared here. Column 70 starts at 4 + 70 * 468 =
        // 32764.
        const size_t at = 4 + size_t(c) * 468;
        const CPetAnchorHalf& h = set->Anchors[c].Halves[0];
        EXPECT_EQ(set->Anchors[c].Flag, 1u) << c;
        EXPECT_EQ(h.ImageId, 7) << c;
        EXPECT_EQ(h.Column, c) << c;
        for (int look = 0; look < 14; ++look) {
            // Only look 13 in its last eight columns is changed on loading; every other point must
            // equal the file's value exactly.
            const int extra = look == 13 && c >= 68 ? lift[c - 68] : 0;
            EXPECT_EQ(h.PointsA[look].x, I32(file, at + 12 + 8 * size_t(look))) << c << " " << look;
            EXPECT_EQ(h.PointsA[look].y, I32(file, at + 16 + 8 * size_t(look))) << c << " " << look;
            EXPECT_EQ(h.PointsB[look].x, I32(file, at + 124 + 8 * size_t(look))) << c << " " << look;
            EXPECT_EQ(h.PointsB[look].y, I32(file, at + 128 + 8 * size_t(look)) + extra) << c << " " << look;
            // Every point lies in its cell, but for the tarantula's lifted feet.
            EXPECT_LT(h.PointsA[look].x, grid->GetFrameWidth());
            EXPECT_LT(h.PointsA[look].y, grid->GetFrameHeight());
            EXPECT_GE(h.PointsA[look].x, 0);
            EXPECT_GE(h.PointsA[look].y, 0);
            EXPECT_LT(h.PointsB[look].x, grid->GetFrameWidth());
            if (!(look == 13 && c >= 68)) {
                EXPECT_LT(h.PointsB[look].y, grid->GetFrameHeight());
            }
        }
    }
}

TEST_F(PeopleContent, AnimationFilesKeepTheirLayouts) {
    // The game's loader takes both files without a complaint.
    auto db = std::make_unique<CAnimDB>();
    db->Load();
    EXPECT_GT(db->Count, 29);
    EXPECT_EQ(Log(), "");

    std::string anims = ReadFile(AssetPath("anims.dat"));
    ASSERT_GE(anims.size(), 8u);
    int32_t size = I32(anims, 0), count = I32(anims, 4);
    // The 8-byte header holds the size of the records in bytes and their number. With 29 records
    // of 236 bytes the size is 6844 and the whole file 6852.
    EXPECT_EQ(size, count * 236);
    EXPECT_EQ(anims.size(), 8u + static_cast<size_t>(size));
    EXPECT_GE(count, 29);
    EXPECT_LE(count, 129);
    // The animations the game plays by index stay at their indexes.
    const char* builtIn[] = {"Walk NE",
                             "Walk SE",
                             "Walk SW",
                             "Walk NW",
                             "Bend",
                             "Cheer",
                             "Climb",
                             "Dance",
                             "Dive",
                             "Embrace",
                             "Exorcist",
                             "Joy Twirl CW",
                             "Jump",
                             "Twirl CCW",
                             "Twirl CW",
                             "Disco",
                             "Do The Monkey",
                             "Revel",
                             "Lie Down",
                             "Scrub",
                             "Shake Head",
                             "Swim On Back",
                             "Work",
                             "Pushups",
                             "Sit NE",
                             "Sit NW",
                             "Sit In Chair NE",
                             "Sit In Chair NW",
                             "Lie SW"};
    std::vector<std::string> names;
    // The second condition keeps each record inside the data even if the stored count is too
    // large, since the checks above report a mismatch but do not stop the test.
    for (int i = 0; i < count && 8 + (i + 1) * 236 <= static_cast<int>(anims.size()); ++i) {
        const char* rec = anims.data() + 8 + i * 236;
        // The name takes at most 32 bytes at the start of the record. strnlen stops there, so a
        // name that fills the field without a closing zero is still read correctly.
        names.emplace_back(rec, strnlen(rec, 32));
        // The frame count lies 224 bytes into the record and must be 1 to 16.
        int32_t frames = I32(anims, 8 + i * 236 + 224);
        EXPECT_GE(frames, 1) << names.back();
        EXPECT_LE(frames, 16) << names.back();
    }
    // The position in this list is the index: "Bend" must be record 4. Adding an animation before
    // the end of these 29 would shift the ones behind it.
    for (int i = 0; i < 29 && i < static_cast<int>(names.size()); ++i) EXPECT_EQ(names[i], builtIn[i]) << i;
    // The list of every name the game asks for is the file's own list.
    std::istringstream list(ReadFile(std::string(HW_SOURCE_DIR) + "/tools/gen-people/anim-names.txt"));
    // One name per line, compared in order and in full with the names from the file. A blank line
    // in the list would count as an empty name and break the match.
    std::vector<std::string> listed;
    for (std::string line; std::getline(list, line);) listed.push_back(line);
    EXPECT_EQ(listed, names);

    std::string points = ReadFile(AssetPath("animpts.dat"));
    // Two blocks, each with its own 4-byte length in front, make 208700 bytes in all. The second
    // length therefore lies right after the first block, at 4 + 184452.
    ASSERT_EQ(points.size(), 4u + 184452u + 4u + 24240u);
    EXPECT_EQ(I32(points, 0), 184452);
    EXPECT_EQ(I32(points, 4 + 184452), 24240);
    EXPECT_EQ(I32(points, 4), 2);  // first block's mark

    std::string pets = ReadFile(AssetPath("petanimpts.dat"));
    ASSERT_EQ(pets.size(), 4u + 35568u);
    EXPECT_EQ(I32(pets, 0), 35568);
    // Checks the raw bytes without the game's reader: flag 1, image 7 and the column's own number
    // at the start of each 468-byte record. For column 1 these lie at 472, 476 and 480.
    for (int c = 0; c < 76; ++c) {
        EXPECT_EQ(I32(pets, 4 + c * 468), 1) << c;
        EXPECT_EQ(I32(pets, 8 + c * 468), 7) << c;
        EXPECT_EQ(I32(pets, 12 + c * 468), c) << c;
    }
}

}  // namespace
