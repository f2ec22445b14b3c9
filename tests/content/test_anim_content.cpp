// The committed animation data read by the game's own loader: the built-ins unchanged,
// every animation name the game asks for present, and every body frame and head an
// animation shows inside the sheets the anchors name.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/CImageTable.h"
#include "engine/qevLog.h"
#include "ScratchDir.h"
#include "TestGameState.h"
#include "villagers/CAnimDB.h"

namespace {

namespace fs = std::filesystem;

std::string SourceAssets() { return std::string(HW_SOURCE_DIR) + "/assets/assets"; }
std::string SourceImages() { return std::string(HW_SOURCE_DIR) + "/assets/images"; }
std::string NamesList() { return std::string(HW_SOURCE_DIR) + "/tools/gen-people/anim-names.txt"; }

// Answers asset requests from the source tree instead of the scratch data. The path is kept in the
// member, so the returned pointer stays valid only until the next call or the end of this object.
class SourceAssetsState : public TestGameState {
public:
    const char* GetAssetPath(const char* fileName) override {
        m_path = SourceAssets() + "/" + fileName;
        return m_path.c_str();
    }

private:
    std::string m_path;
};

class AnimContentTest : public ::testing::Test {
protected:
    // With neither file present the test is skipped, since nothing was generated. With just one
    // present it fails, because the data and the name list belong together.
    void SetUp() override {
        const bool data = fs::exists(SourceAssets() + "/anims.dat");
        const bool names = fs::exists(NamesList());
        if (!data && !names) GTEST_SKIP() << "no generated animation data yet";
        ASSERT_TRUE(data) << "anims.dat missing beside " << NamesList();
        ASSERT_TRUE(names) << "anim-names.txt missing beside the generated anims.dat";
        ASSERT_TRUE(fs::exists(SourceAssets() + "/animpts.dat"));
        // The log gets its file before loading, so messages written during Load land in the
        // scratch folder.
        qevLog::Get()->SetFileName((scratch.path + "/log.txt").c_str());
        db->Load();
    }
    // Runs before the fixture's members are destroyed, so the log is closed while the scratch
    // folder object still exists.
    void TearDown() override {
        CImageTable::DestroyInstance();
        qevLog::Destroy();
    }

    // The files behind an image id, as the image table builds them.
    static std::vector<std::string> SheetFiles(int id) {
        const CImageRow* row = FindImageRow(id);
        if (!row || !row->file) return {};
        // An untiled image is one file, and its name is used as it stands.
        if (row->tilesAcross <= 0) return {row->file};
        std::vector<std::string> files;
        // The column digit comes before the row digit: a 2 by 2 picture "x" gives x00, x01, x10,
        // x11, each followed by the tile extension.
        for (int c = 0; c < row->tilesAcross; ++c)
            for (int r = 0; r < row->tilesDown; ++r)
                files.push_back(std::string(row->file) + std::to_string(c) + std::to_string(r) + row->tileExtension);
        return files;
    }
    // An anchor record names a sheet of the image table and a column inside it.
    void ExpectInSheet(const CAnchorRecord& r, const std::string& what) {
        const CImageRow* row = FindImageRow(r.ImageId);
        // This assertion leaves only the helper, so the calling test goes on with the next record.
        // It also keeps a null row from being read below.
        ASSERT_NE(row, nullptr) << what << ": image " << r.ImageId;
        EXPECT_GE(r.Column, 0) << what;
        EXPECT_LT(r.Column, row->columns) << what << " in " << row->file;
        sheets.insert(r.ImageId);
    }

    // Image ids collected by ExpectInSheet. The frame test reads them after its loop, so a sheet
    // used by many frames has its files checked once.
    std::set<int> sheets;

    ScratchDir scratch;
    // Declared before db so that it exists when the CAnimDB constructor runs, and is destroyed
    // after it.
    SourceAssetsState state;
    std::unique_ptr<CAnimDB> db = std::make_unique<CAnimDB>();
};

}  // namespace

TEST_F(AnimContentTest, TheFileKeepsTheBuiltInsAndHoldsEveryNameTheGameAsksFor) {
    // Never loaded, so it holds just what the constructor sets up and serves as the reference for
    // the first 29 records.
    const CAnimDB builtIn;
    ASSERT_GT(db->Count, 29) << "anims.dat was refused or holds only the built-ins";
    // The raw bytes of the whole record are compared, including any padding.
    for (int i = 0; i < 29; ++i)
        EXPECT_EQ(std::memcmp(&db->Records[i], &builtIn.Records[i], sizeof(CAnimRecord)), 0)
            << "built-in " << i << " " << builtIn.Records[i].Name;

    std::ifstream in(NamesList());
    std::string name;
    int names = 0;
    while (std::getline(in, name)) {
        if (name.empty()) continue;
        ++names;
        EXPECT_GE(db->FindByName(name.c_str()), 0) << '"' << name << '"';
    }
    // If the list could not be opened, the loop above reads nothing and passes; this count makes
    // that case fail.
    EXPECT_GE(names, 29);
}

TEST_F(AnimContentTest, EveryFrameShowsCellsInsideTheSheets) {
    for (int i = 0; i < db->Count; ++i) {
        const CAnimRecord& r = db->Records[i];
        const std::string what = std::string("\"") + r.Name + "\"";
        EXPECT_GE(r.FrameCount, 1) << what;
        EXPECT_GE(r.PlayMode, 0) << what;
        EXPECT_LE(r.PlayMode, 2) << what;
        EXPECT_GE(r.Speed, 0.0f) << what;
        // A frame count below 1 was reported above and simply skips this loop.
        for (int k = 0; k < r.FrameCount; ++k) {
            const CAnimFrame& f = r.Frames[k];
            const std::string at = what + " frame " + std::to_string(k);
            EXPECT_GE(f.Body, -2) << at;
            EXPECT_LT(f.Body, eAnimFrame_NumberOf) << at;
            EXPECT_GE(f.Head, -3) << at;
            EXPECT_LT(f.Head, eHeadDirection_NumberOf) << at;
            EXPECT_GE(f.Facing, -2) << at;
            EXPECT_LT(f.Facing, eDirection_NumberOf) << at;
            for (int variant = 0; variant < 2; ++variant) {
                // -2 bodies come from the walking frames 0..7.
                const int body = f.Body == -2 ? 7 : f.Body;
                // The range is tested again because a failed EXPECT does not stop the test, and a
                // bad index would read outside the arrays. A body of -1 has no sheet cell to
                // check.
                if (body >= 0 && body < eAnimFrame_NumberOf)
                    ExpectInSheet(db->Blocks[body].Records[2 * variant], at + " body");
                if (f.Head >= 0 && f.Head < eHeadDirection_NumberOf)
                    ExpectInSheet(db->HeadRecords[variant][f.Head], at + " head");
            }
        }
    }
    // The sheets those cells come from are committed.
    for (int id : sheets)
        for (const std::string& file : SheetFiles(id))
            EXPECT_TRUE(fs::exists(SourceImages() + "/" + file)) << "image " << id << ": " << file;
}
