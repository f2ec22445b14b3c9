// "anims.dat" and "animpts.dat": the byte layout written, reading it back, the anchors the
// game draws with whatever the file holds, and damaged files refused or mended.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/CImageTable.h"
#include "engine/qevImage.h"
#include "core/hwBytes.h"
#include "engine/qevLog.h"
#include "ScratchDir.h"
#include "TestGameState.h"
#include "villagers/CAnimDB.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Both halves carry a four-byte size word. The first covers 57 blocks of 3236 bytes (a mark and
// four records of 808), which makes 184452, and the second covers 2 x 15 head records of 808,
// which makes 24240. A record is 808 bytes because it holds an image, a column and two lists of
// fifty x/y points: 8 + 400 + 400.
constexpr size_t kAnchorsFileSize = 4 + 184452 + 4 + 24240;

// Every asset name answers a file of that name in one folder.
class AssetFolderState : public TestGameState {
public:
    // The pointer returned belongs to m_asset, so it holds only until the next call. A caller that
    // needs two paths at once has to copy the first.
    const char* GetAssetPath(const char* fileName) override {
        m_asset = folder + "/" + fileName;
        return m_asset.c_str();
    }
    // Read afresh on each call, so a test can move all later loads and saves to another folder by
    // assigning it.
    std::string folder;

private:
    std::string m_asset;
};

// Appends the value lowest byte first whatever the host's byte order. Going through uint32_t keeps
// the shifts well defined for negatives: -2 becomes FE FF FF FF.
void PutI32(Bytes& b, int32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}

// One record of "anims.dat" as the layout gives it.
Bytes RecordBytes(const char* name, std::initializer_list<CAnimFrame> frames, int32_t count, float speed,
                  int32_t mode) {
    // The name field starts as 32 zero bytes, so a shorter name is zero-padded and terminated,
    // while one of 32 characters or more fills the field with no terminator.
    Bytes b(32, 0);
    std::memcpy(b.data(), name, std::min<size_t>(std::strlen(name), 32));
    std::vector<CAnimFrame> all(frames);
    // The file holds sixteen frame slots per record however many are in use: 32 + 16 * 12 + 12
    // gives the 236 bytes the tests count with. The count is a separate argument, so a test can
    // claim more frames than it supplies.
    all.resize(16);
    for (const CAnimFrame& f : all) {
        PutI32(b, f.Body);
        PutI32(b, f.Head);
        PutI32(b, f.Facing);
    }
    PutI32(b, count);
    uint32_t bits;
    // Copies the bit pattern rather than converting the number, so that NaN and infinity reach the
    // file unchanged too.
    std::memcpy(&bits, &speed, 4);
    PutI32(b, int32_t(bits));
    PutI32(b, mode);
    return b;
}

// Gives each test its own asset folder and log file inside a scratch directory. Members are
// destroyed in reverse order, so db goes before state and scratch, and TearDown has closed the log
// before any of them goes.
class AnimFilesTest : public ::testing::Test {
protected:
    // The member db is already constructed when this runs. The folder is therefore set in time for
    // the first Load or Save, but not for the constructor.
    void SetUp() override {
        state.folder = scratch.path + "/assets";
        std::filesystem::create_directories(state.folder);
        logPath = scratch.path + "/log.txt";
        qevLog::Get()->SetFileName(logPath.c_str());
    }
    void TearDown() override {
        // The image table and the log outlive the fixture object, so they are dropped here.
        // Otherwise sheets loaded by one test could still be present in the next, which expects
        // null grids at first.
        CImageTable::DestroyInstance();
        qevLog::Destroy();
    }

    std::string PathOf(const char* name) const { return state.folder + "/" + name; }
    void Write(const char* name, const Bytes& bytes) {
        std::ofstream out(PathOf(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    Bytes Read(const char* name) {
        // A file that is absent or cannot be opened gives an empty vector, so the callers'
        // comparisons fail on size rather than on an error here.
        std::ifstream in(PathOf(name), std::ios::binary);
        return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // The log is complete once closed; it goes on in a second file.
    std::string Log() {
        qevLog::Destroy();
        std::ifstream in(logPath);
        // The extra parentheses around the first iterator are needed: without them the line would
        // declare a function instead of a string.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The name grows with each call, so a call returns only what was logged since the one
        // before. Loops rely on this to check that each case logged something itself.
        logPath += ".more";
        qevLog::Get()->SetFileName(logPath.c_str());
        return text;
    }
    // A header and the 29 built-in records, as Save writes them.
    Bytes BuiltInAnims() {
        // Save writes both files, so calling this also leaves an "animpts.dat" in the folder. The
        // check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
        CAnimDB built;
        EXPECT_TRUE(built.Save());
        return Read("anims.dat");
    }
    // Compares whole records byte for byte, unused frames and the tail of the name included. A
    // failed ASSERT leaves only this helper; the calling test runs on.
    static void ExpectBuiltIns(const CAnimDB& db) {
        const CAnimDB fresh;
        ASSERT_EQ(db.Count, 29);
        for (int i = 0; i < 29; ++i)
            EXPECT_EQ(std::memcmp(&db.Records[i], &fresh.Records[i], sizeof(CAnimRecord)), 0) << i;
    }

    ScratchDir scratch;
    AssetFolderState state;
    std::string logPath;
    std::unique_ptr<CAnimDB> db = std::make_unique<CAnimDB>();
};

}  // namespace

// ---- Layout and round trip -------------------------------------------------------

TEST_F(AnimFilesTest, BuiltInsWrittenAndReadBackAreTheSameTwentyNine) {
    ASSERT_TRUE(db->Save());
    const Bytes anims = Read("anims.dat");
    ASSERT_EQ(anims.size(), 8u + 29 * 236);
    // The size word counts the records alone, 29 * 236 = 6844, and not the eight header bytes
    // before them.
    EXPECT_EQ(hwBytes::GetI32(anims.data(), 0), 29 * 236);
    EXPECT_EQ(hwBytes::GetI32(anims.data(), 4), 29);
    // Cheer is record 5, so its bytes run from 8 + 1180 = 1188 up to 1424. Building the expected
    // bytes by hand checks the layout without relying on Load.
    EXPECT_EQ(Bytes(anims.begin() + 8 + 236 * 5, anims.begin() + 8 + 236 * 6),
              RecordBytes("Cheer", {{44, 7, 6}, {46, 5, 3}, {44, 7, 6}, {46, 5, 3}, {44, 7, 6}, {46, 5, 3}}, 6,
                          1.0f / 14.0f, 1));
    EXPECT_EQ(Read("animpts.dat").size(), kAnchorsFileSize);

    auto loaded = std::make_unique<CAnimDB>();
    // The constructor has already put the built-ins in place, so they are overwritten first;
    // otherwise a Load that did nothing would pass.
    for (CAnimRecord& r : loaded->Records) r.Init("scrambled", 5, 9.0f);
    loaded->Count = 3;
    loaded->Load();
    ExpectBuiltIns(*loaded);
    EXPECT_TRUE(std::filesystem::exists(PathOf("anims.dat")));
    // Save goes through a temporary name, which must be gone once the real file is in place.
    EXPECT_FALSE(std::filesystem::exists(PathOf("anims.dat.tmp")));
}

TEST_F(AnimFilesTest, TheAnchorFileIsLaidOutFieldByField) {
    // Each value marks one place in the layout, with the first and last points of the blocks and
    // of the head records among them, so a shifted field shows up at a known offset.
    db->Blocks[0].Mark = 7;
    db->Blocks[0].Records[0].ImageId = 581;
    db->Blocks[0].Records[0].Column = 3;
    db->Blocks[0].Records[0].AttachPoints[0] = {1, -2};
    db->Blocks[0].Records[0].PlacePoints[49] = {3, 4};
    db->Blocks[56].Records[3].PlacePoints[49] = {-5, 6};  // the very last point of the blocks
    db->HeadRecords[0][0].ImageId = 580;
    db->HeadRecords[1][14].PlacePoints[49] = {8, 9};
    ASSERT_TRUE(db->Save());
    const Bytes b = Read("animpts.dat");
    ASSERT_EQ(b.size(), kAnchorsFileSize);
    using hwBytes::GetI32;
    using hwBytes::GetU32;
    EXPECT_EQ(GetU32(b.data(), 0), 184452u);
    EXPECT_EQ(GetI32(b.data(), 4), 7);    // block 0: mark
    EXPECT_EQ(GetI32(b.data(), 8), 581);  // record 0: image
    EXPECT_EQ(GetI32(b.data(), 12), 3);   //           column
    EXPECT_EQ(GetI32(b.data(), 16), 1);   //           attach point 0
    EXPECT_EQ(GetI32(b.data(), 20), -2);
    // Place points follow the fifty attach points: 8 + 8 + 400 = 416 is point 0, and point 49 is
    // 392 further on, at 808.
    EXPECT_EQ(GetI32(b.data(), 8 + 408 + 8 * 49), 3);  // place point 49
    EXPECT_EQ(GetI32(b.data(), 8 + 412 + 8 * 49), 4);
    EXPECT_EQ(GetI32(b.data(), 4 + 184452 - 8), -5);
    EXPECT_EQ(GetI32(b.data(), 4 + 184452 - 4), 6);
    // The second size word sits right behind the last block, at 184456, and the head records start
    // at 184460.
    EXPECT_EQ(GetU32(b.data(), 4 + 184452), 24240u);
    EXPECT_EQ(GetI32(b.data(), 8 + 184452), 580);          // male row 0
    // All fifteen male rows come before the female ones, so the last female point ends the file.
    EXPECT_EQ(GetI32(b.data(), kAnchorsFileSize - 8), 8);  // female row 14, place point 49
    EXPECT_EQ(GetI32(b.data(), kAnchorsFileSize - 4), 9);
}

TEST_F(AnimFilesTest, EditedAnimationsAndSideOneAnchorsReadBackAsSaved) {
    db->Records[eAnim_Cheer].Frames[0].Head = 5;  // a built-in changed by the editor
    const int added = db->AddRecord("Wave Hello", eAnimPlayMode_PingPong, 0.25f);
    db->Records[added].AddFrame(44, 7, 6);
    db->Records[added].AddFrame(45, -2, 6);
    // The added record took index 29, the first after the built-ins. Removing it frees that index,
    // so "Twice" gets 29 again and the count ends at 30 instead of 31.
    ASSERT_TRUE(db->RemoveRecord(29) && db->AddRecord("Twice", 0, 0.0f) == 29);
    db->Blocks[12].Records[1].PlacePoints[7] = {44, 71};   // side 1 male
    db->Blocks[12].Records[3].AttachPoints[7] = {40, 18};  // side 1 female
    db->Blocks[12].Records[0].PlacePoints[7] = {1, 1};     // side 0: replaced on loading
    db->HeadRecords[1][12].AttachPoints[3] = {2, 3};       // not drawn with: kept
    db->HeadRecords[1][12].PlacePoints[3] = {2, 3};        // drawn with: replaced
    ASSERT_TRUE(db->Save());

    auto loaded = std::make_unique<CAnimDB>();
    loaded->Load();
    ASSERT_EQ(loaded->Count, 30);
    EXPECT_STREQ(loaded->Records[29].Name, "Twice");
    EXPECT_EQ(loaded->Records[eAnim_Cheer].Frames[0].Head, 5);
    EXPECT_EQ(loaded->FindByName("Wave Hello"), -1);
    EXPECT_EQ(loaded->Blocks[12].Records[1].PlacePoints[7].y, 71);
    EXPECT_EQ(loaded->Blocks[12].Records[3].AttachPoints[7].x, 40);
    // The saved {1, 1} is gone: side 0 has its fixed point {45, 70} again, while the side 1 points
    // above came from the file.
    EXPECT_EQ(loaded->Blocks[12].Records[0].PlacePoints[7].y, 70);
    EXPECT_EQ(loaded->HeadRecords[1][12].AttachPoints[3].y, 3);
    EXPECT_EQ(loaded->HeadRecords[1][12].PlacePoints[3].y, 66);
    EXPECT_EQ(loaded->Blocks[12].Mark, 2);

    // Loaded and saved again without changes, the files stay byte for byte the same.
    ASSERT_TRUE(loaded->Save());
    // The reference bytes are taken after the loaded copy has saved, not from the first Save. That
    // first file still held the {1, 1} point, which Load replaces, so it would differ from any
    // later one.
    const Bytes anims = Read("anims.dat"), anchors = Read("animpts.dat");
    auto again = std::make_unique<CAnimDB>();
    again->Load();
    ASSERT_TRUE(again->Save());
    EXPECT_EQ(Read("anims.dat"), anims);
    EXPECT_EQ(Read("animpts.dat"), anchors);
}

// ---- The anchors the game draws with ---------------------------------------------

TEST_F(AnimFilesTest, SideZeroAnchorsAreTheFixedOnesWithoutAnyFile) {
    // Nothing has been saved here, so Load finds neither file and must set these values by itself.
    db->Load();
    struct Case {
        int block, variant, image, column;
        qevPoint attach, place;
        // clang-format off
    } cases[] = {
        {0, 0, 581, 0, {45, 19}, {45, 70}},    {31, 1, 577, 31, {45, 19}, {45, 70}},
        {32, 0, 582, 0, {45, 19}, {51, 55}},   {32, 1, 578, 0, {45, 19}, {52, 55}},
        {33, 0, 582, 1, {45, 19}, {62, 56}},   {33, 1, 578, 1, {45, 19}, {62, 55}},
        {34, 0, 582, 2, {45, 19}, {67, 52}},   {35, 1, 578, 3, {45, 19}, {67, 51}},
        {36, 0, 582, 4, {45, 19}, {45, 66}},   {39, 1, 578, 7, {45, 19}, {45, 66}},
        {40, 0, 582, 8, {45, 19}, {45, 69}},   {43, 1, 578, 11, {45, 19}, {45, 69}},
        {44, 0, 582, 12, {45, 19}, {45, 70}},  {45, 1, 578, 13, {45, 19}, {45, 70}},
        {46, 0, 582, 14, {45, 19}, {45, 70}},  {46, 1, 578, 14, {45, 19}, {47, 70}},
        {47, 0, 583, 0, {45, 19}, {45, 47}},   {53, 1, 579, 6, {45, 19}, {45, 47}},
        {54, 0, 583, 7, {25, 19}, {47, 37}},   {54, 1, 579, 7, {25, 19}, {47, 37}},
        {55, 1, 579, 8, {65, 19}, {41, 36}},   {56, 0, 22, 0, {82, 42}, {82, 143}},
        {56, 1, 22, 1, {82, 42}, {82, 143}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A block's four records are indexed as 2 * variant + side, so this picks side 0 of either
        // variant: 0 or 2.
        const CAnchorRecord& r = db->Blocks[c.block].Records[2 * c.variant];
        EXPECT_EQ(r.ImageId, c.image) << c.block << "/" << c.variant;
        EXPECT_EQ(r.Column, c.column) << c.block << "/" << c.variant;
        // The first, a middle and the last of the fifty points: the fixed values must fill the
        // whole list and not just its start.
        for (int row : {0, 25, 49}) {
            const qevPoint a = db->GetBodyAnchor(c.block, 0, c.variant, row, 1.0f);
            const qevPoint p = db->GetHeadAnchor(c.block, 0, c.variant, row, 1.0f);
            EXPECT_TRUE(a.x == c.attach.x && a.y == c.attach.y) << c.block << "/" << c.variant << " row " << row;
            EXPECT_TRUE(p.x == c.place.x && p.y == c.place.y) << c.block << "/" << c.variant << " row " << row;
        }
    }
    for (const CAnchorBlock& b : db->Blocks) {
        EXPECT_EQ(b.Mark, 2);
        EXPECT_EQ(b.Records[1].ImageId, 0);  // side 1 untouched
    }
    // The sheets wait for LoadSheets: the title menu shows no figure and takes them one a
    // frame, in this order (the pets' grid last); any later scene takes what is left at
    // once. The first call sets them all reading on the worker threads.
    const int sheets[] = {581, 577, 582, 578, 583, 579, 22, 7};
    // Load must set image numbers and columns only, without attaching any sheet.
    for (int id : sheets) EXPECT_EQ(FindImageRow(id)->grid, nullptr) << id;
    EXPECT_FALSE(db->LoadSheets(1));
    EXPECT_NE(FindImageRow(581)->grid, nullptr);
    EXPECT_EQ(FindImageRow(577)->grid, nullptr);
    // One sheet was taken above and kSheetCount - 2 are taken here, so exactly one is left, the
    // last in the order.
    EXPECT_FALSE(db->LoadSheets(CAnimDB::kSheetCount - 2));
    EXPECT_EQ(FindImageRow(7)->grid, nullptr);
    // Asking for more sheets than are left is allowed. The result is true once none remain,
    // whatever the number asked for.
    EXPECT_TRUE(db->LoadSheets(CAnimDB::kSheetCount));
    for (int id : sheets) {
        ASSERT_NE(FindImageRow(id)->grid, nullptr) << id;
        // Having a grid is not enough, since it could still be waiting for its image; after the
        // last call none may be deferred.
        EXPECT_FALSE(FindImageRow(id)->grid->IsDeferred()) << id;
    }
    EXPECT_TRUE(db->LoadSheets(1));  // nothing left
}

TEST_F(AnimFilesTest, HeadRecordsAreFixedWithTheFemaleShifts) {
    db->Load();
    // Starts at a value that is no column, so a call that leaves the output unset is noticed.
    int column = -1;
    db->GetExtraAnchor(5, 0, 0, 1.0f, nullptr, &column);
    EXPECT_EQ(column, 5);
    EXPECT_EQ(db->HeadRecords[0][5].ImageId, 580);
    EXPECT_EQ(db->HeadRecords[1][11].ImageId, 576);
    for (int row = 12; row < 15; ++row) {
        EXPECT_EQ(db->HeadRecords[0][row].ImageId, 21);
        EXPECT_EQ(db->HeadRecords[0][row].Column, row - 12);
        // Rows 12 to 14 share one sheet: the male variant uses columns 0 to 2 and the female one 3
        // to 5. Row 12, for example, is column 0 or 3.
        EXPECT_EQ(db->HeadRecords[1][row].Column, row - 9);
    }
    // Without a shift the point is {28, 36} in the rows up to 11 listed here and {50, 66} in rows
    // 12 to 14. The female variant departs from it at single sheet rows: in row 12, sheet row 1
    // gives y 57 and sheet row 13 gives 51, but sheet row 2 stays at 66.
    struct Case {
        int variant, row, sheetRow, x, y;
    } cases[] = {
        {0, 0, 0, 28, 36},   {1, 10, 6, 28, 36},  {1, 11, 6, 28, 34},  {1, 11, 7, 28, 36},  {0, 11, 6, 28, 36},
        {1, 11, 48, 28, 34}, {0, 12, 1, 50, 66},  {1, 12, 1, 50, 57},  {1, 12, 13, 50, 51}, {1, 12, 2, 50, 66},
        {1, 13, 23, 49, 66}, {1, 13, 10, 50, 62}, {1, 13, 43, 50, 62}, {1, 13, 38, 50, 54}, {1, 14, 1, 50, 54},
        {1, 14, 48, 50, 52}, {1, 14, 49, 50, 66}, {0, 14, 48, 50, 66},
    };
    for (const Case& c : cases) {
        const qevPoint p = db->GetExtraAnchor(c.row, c.variant, c.sheetRow, 1.0f);
        EXPECT_EQ(p.x, c.x) << c.variant << " row " << c.row << " variant " << c.sheetRow;
        EXPECT_EQ(p.y, c.y) << c.variant << " row " << c.row << " variant " << c.sheetRow;
    }
    // Loading twice shifts once: the fixed values are set, not added to.
    db->Load();
    // The shift here is 66 - 57 = 9, so applying it a second time would give 48.
    EXPECT_EQ(db->GetExtraAnchor(12, 1, 1, 1.0f).y, 57);
}

// ---- Damaged files ---------------------------------------------------------------

TEST_F(AnimFilesTest, DamagedAnimationFilesAreRefusedAndTheBuiltInsStay) {
    const Bytes good = BuiltInAnims();
    const Bytes extra = RecordBytes("Extra", {{1, 1, 1}}, 1, 0.5f, 1);
    auto header = [](int32_t size, int32_t count) {
        Bytes b;
        PutI32(b, size);
        PutI32(b, count);
        return b;
    };
    // The size and count in the header are independent of the number of records that follow, so
    // each can be made wrong on its own.
    auto withHeader = [&](int32_t size, int32_t count, size_t records) {
        Bytes b = header(size, count);
        for (size_t i = 0; i < records; ++i) {
            // The first 29 records are slices of the good file and any further ones are copies of
            // "Extra", so the built-in part is intact and only the header or the length is at
            // fault.
            const Bytes& r = i < 29 ? Bytes(good.begin() + 8 + 236 * i, good.begin() + 8 + 236 * (i + 1)) : extra;
            b.insert(b.end(), r.begin(), r.end());
        }
        return b;
    };
    // In the overflowing case 236 * 18200000 is 4295200000, which wraps to 232704 in 32 bits. The
    // size then agrees with a 32-bit product of the count, so comparing the two is not enough to
    // refuse it. The cases with 28 and 0 records agree with their headers and are refused all the
    // same, because the built-ins must all be there.
    struct Case {
        const char* what;
        Bytes bytes;
        // clang-format off
    } cases[] = {
        {"size one byte off", withHeader(29 * 236 + 1, 29, 29)},
        {"count above the table", withHeader(130 * 236, 130, 130)},
        {"negative count", withHeader(-236, -1, 29)},
        {"size overflowing", withHeader(int32_t(uint32_t(236) * 18200000u), 18200000, 29)},
        {"fewer than the built-ins", withHeader(28 * 236, 28, 28)},
        {"no records", withHeader(0, 0, 0)},
        {"shorter than it claims", [&] {
             // The header claims 31 records, 7316 bytes of them, but only 30 less 100 bytes
             // follow, so the data ends inside a record.
             Bytes b = withHeader(31 * 236, 31, 30);
             b.resize(b.size() - 100);
             return b;
         }()},
        {"header only", header(30 * 236, 30)},
        {"half a header", Bytes{1, 2, 3, 4, 5}},
        {"empty", Bytes{}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A new database for each case, so nothing an earlier case loaded can hide a failure.
        auto loaded = std::make_unique<CAnimDB>();
        Write("anims.dat", c.bytes);
        loaded->Load();
        SCOPED_TRACE(c.what);
        ExpectBuiltIns(*loaded);
        EXPECT_NE(Log().find("anims.dat"), std::string::npos);
    }
    // The same bytes with a right header are taken.
    Write("anims.dat", withHeader(30 * 236, 30, 30));
    db->Load();
    EXPECT_EQ(db->Count, 30);
    // Shows that the refusals above came from the header or the length and not from the extra
    // record itself.
    EXPECT_EQ(db->FindByName("Extra"), 29);
}

TEST_F(AnimFilesTest, DamagedRecordsAreMendedAndTheOthersKept) {
    Bytes file = BuiltInAnims();
    const Bytes noEnd = [] {
        Bytes b = RecordBytes("", {{0, 0, 0}}, 1, 0.1f, 1);
        // Fills the whole name field and leaves no terminating zero, which a C string as the name
        // argument could also do only at full length.
        std::memset(b.data(), 'n', 32);
        return b;
    }();
    const Bytes tooMany = RecordBytes("Too Many", {{5, 5, 5}}, 40, 0.1f, 1);
    const Bytes negative = RecordBytes("Negative", {{5, 5, 5}}, -3, 0.1f, 1);
    const Bytes noSpeed = RecordBytes("No Speed", {{5, 5, 5}}, 1, std::nanf(""), 1);
    const Bytes hugeSpeed = RecordBytes("Huge Speed", {{5, 5, 5}}, 1, INFINITY, 1);
    for (const Bytes* r : {&noEnd, &tooMany, &negative, &noSpeed, &hugeSpeed})
        file.insert(file.end(), r->begin(), r->end());
    // Five records were appended to the 29, so both header words must be raised to match;
    // otherwise the file would be refused as a whole before any record was mended.
    hwBytes::PutI32(file.data(), 0, 34 * 236);
    hwBytes::PutI32(file.data(), 4, 34);
    Write("anims.dat", file);
    db->Load();
    ASSERT_EQ(db->Count, 34);
    // The last of the 32 bytes gives way to the terminator, leaving 31 characters, and the record
    // can be found under that shortened name.
    EXPECT_EQ(std::string(db->Records[29].Name), std::string(31, 'n'));
    EXPECT_EQ(db->FindByName(std::string(31, 'n').c_str()), 29);
    // Counts are brought into the range 0 to 16: 40 becomes 16 and -3 becomes 0.
    EXPECT_EQ(db->GetFrameCount(30), 16);
    EXPECT_EQ(db->GetFrameCount(31), 0);
    // A speed that is not finite, NaN or infinity, becomes 0, while the ordinary 0.1 of record 29
    // is kept.
    EXPECT_EQ(db->GetSpeed(32), 0.0f);
    EXPECT_EQ(db->GetSpeed(33), 0.0f);
    EXPECT_EQ(db->GetSpeed(29), 0.1f);
    EXPECT_STREQ(db->Records[28].Name, "Lie SW");
    // Taken once and kept, because a second call to Log would return only what was written after
    // this one.
    const std::string log = Log();
    EXPECT_NE(log.find("animation 29"), std::string::npos);
    EXPECT_NE(log.find("animation 30 claims 40 frames"), std::string::npos);
    EXPECT_NE(log.find("animation 31 claims -3 frames"), std::string::npos);
    EXPECT_NE(log.find("animation 32"), std::string::npos);
}

TEST_F(AnimFilesTest, DamagedAnchorFilesTakeOnlyWhatFits) {
    // Side-1 markers in a well-formed file: block 0 mark and point, head record 0.
    db->Blocks[0].Records[1].PlacePoints[0] = {11, 12};
    db->Blocks[1].Records[1].PlacePoints[0] = {13, 14};
    db->Blocks[56].Records[3].AttachPoints[49] = {15, 16};
    db->HeadRecords[0][0].AttachPoints[0] = {17, 18};
    ASSERT_TRUE(db->Save());
    const Bytes good = Read("animpts.dat");
    // Offset of the second size word, so a copy starting here brings the head-records size along
    // with the records.
    const size_t headsAt = 4 + 184452;

    // Makes a file whose first size is smaller than the full table but true to the bytes that
    // follow. In the case of 3236 + 1000, block 0 is taken, the 1000 odd bytes are passed over,
    // and the head records behind them must still be found.
    auto shortBlocks = [&](uint32_t size1) {
        // size1 bytes of blocks, then the head records.
        Bytes b;
        PutI32(b, int32_t(size1));
        b.insert(b.end(), good.begin() + 4, good.begin() + 4 + size1);
        b.insert(b.end(), good.begin() + long(headsAt), good.end());
        return b;
    };
    auto oversized = [&] {
        // Blocks too big to take: the head-records size is read right after the first size.
        Bytes b;
        PutI32(b, 184453);
        b.insert(b.end(), good.begin() + long(headsAt), good.end());
        return b;
    };
    // The markers sit in side 1 and in attach points of a head record, which Load does not replace
    // with fixed values, so 0 means that this part of the file was not taken. A file cut at 100000
    // bytes still contains some thirty whole blocks, yet none may be used, since the blocks are
    // shorter than claimed. Likewise one byte lacking at the end costs all the head records but
    // none of the blocks.
    struct Case {
        const char* what;
        Bytes bytes;
        int block0, block1, block56, head;  // the marker values found, 0 when not taken
        // clang-format off
    } cases[] = {
        {"whole", good, 11, 13, 15, 17},
        {"one block", shortBlocks(3236), 11, 0, 0, 17},
        {"a block and a part", shortBlocks(3236 + 1000), 11, 0, 0, 17},
        {"blocks too big", oversized(), 0, 0, 0, 17},
        {"shorter than the blocks claim", Bytes(good.begin(), good.begin() + 100000), 0, 0, 0, 0},
        {"no head records", Bytes(good.begin(), good.begin() + long(headsAt)), 11, 13, 15, 0},
        {"head records cut short", Bytes(good.begin(), good.end() - 1), 11, 13, 15, 0},
        {"wrong head size", [&] {
             Bytes b = good;
             hwBytes::PutU32(b.data(), headsAt, 24241);
             return b;
         }(), 11, 13, 15, 0},
        {"two bytes", Bytes{1, 0}, 0, 0, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write("animpts.dat", c.bytes);
        auto loaded = std::make_unique<CAnimDB>();
        loaded->Load();
        EXPECT_EQ(loaded->Blocks[0].Records[1].PlacePoints[0].x, c.block0);
        EXPECT_EQ(loaded->Blocks[1].Records[1].PlacePoints[0].x, c.block1);
        EXPECT_EQ(loaded->Blocks[56].Records[3].AttachPoints[49].x, c.block56);
        EXPECT_EQ(loaded->HeadRecords[0][0].AttachPoints[0].x, c.head);
        // What the game draws with never depends on the file.
        EXPECT_EQ(loaded->GetHeadAnchor(30, 0, 1, 10, 1.0f).y, 70);
        // The shifted female point {49, 66}, so the shifts too are shown to apply when the head
        // records were refused.
        EXPECT_EQ(loaded->GetExtraAnchor(13, 1, 23, 1.0f).x, 49);
        EXPECT_EQ(loaded->Blocks[40].Mark, 2);
        // A log entry is asked for in every case but the whole file, including the one where the
        // blocks read are complete but too few.
        if (c.bytes != good) {
            EXPECT_NE(Log().find("animpts.dat"), std::string::npos);
        }
    }
}

// ---- Writing ---------------------------------------------------------------------

TEST_F(AnimFilesTest, AFailedSaveKeepsTheOldFilesAndIsLogged) {
    ASSERT_TRUE(db->Save());
    const Bytes anims = Read("anims.dat"), anchors = Read("animpts.dat");
    // A folder in the way of the temporary file stands for a folder that cannot be written.
    std::filesystem::create_directories(PathOf("anims.dat.tmp"));
    // Both files get a change, so comparing them with the old bytes tells which of them was really
    // rewritten.
    db->AddRecord("Unsaved", 1, 0.1f);
    db->Blocks[3].Records[1].Column = 9;
    // False if either file fails, even though the other one was written.
    EXPECT_FALSE(db->Save());
    EXPECT_EQ(Read("anims.dat"), anims);
    EXPECT_NE(Read("animpts.dat"), anchors);  // the other file is still written
    EXPECT_NE(Log().find("anims.dat could not be written"), std::string::npos);

    // Now neither file can be written. Save must report that and must not create the folder
    // itself.
    state.folder = scratch.path + "/missing";
    EXPECT_FALSE(db->Save());
    EXPECT_NE(Log().find("animpts.dat could not be written"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(scratch.path + "/missing"));
}

TEST_F(AnimFilesTest, ACountOutsideTheTableIsWrittenAsFarAsTheTableGoes) {
    db->Count = 500;
    ASSERT_TRUE(db->Save());
    const Bytes anims = Read("anims.dat");
    // The table has room for 129 records, so a count of 500 is cut to that: 8 + 30444 bytes, with
    // the header naming 129 and not 500.
    EXPECT_EQ(anims.size(), 8u + 129 * 236);
    EXPECT_EQ(hwBytes::GetI32(anims.data(), 4), 129);
    // A negative count is written as no records, leaving just the eight header bytes. Load refuses
    // such a file and keeps the built-ins.
    db->Count = -4;
    ASSERT_TRUE(db->Save());
    EXPECT_EQ(Read("anims.dat").size(), 8u);
}
