// The decor catalogue: its rows, lookups, the store's view of decor items, pets, and
// footprints read from ".fmap" files with their mirrored forms.
#include <fstream>
#include <set>

#include "core/CStoreCatalog.h"
#include "world/HouseFixture.h"
#include "FamilyTreeAid.h"

namespace {

// Checks the decor catalogue from several sides: sample rows and whole-table totals compare the
// built-in table with constants, and the store and pet tests read the same rows through other
// entry points. The footprint tests write small map files into a scratch program folder, load them
// by item id and read the result back for each direction. Loaded footprints are kept until a
// forced reload, so the order of writing and loading inside a test matters.
TEST(DecorCatalog, RowsAsTabled) {
    struct Case {
        int id, image, price, level, layer, sound;
        int kind0, kind1, dx0, dy0, dx1, dy1, delay;
        const char* name;
    };
    const Case cases[] = {
        {429, 26, 650, 2, 5, 103, 19, 19, 0, -20, 0, -40, 0, "Outdoor Grill"},
        {433, 23, 850, 0, 5, -1, 10, 10, 50, 10, 0, 0, 0, "Standard Adult Bed"},
        {443, 39, 1350, 0, 5, -1, 10, 10, 50, 10, 0, 0, 0, "Standard Adult Bed"},
        {450, 57, 45, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, "Usable Couch"},
        {459, 65, 650, 3, 5, -1, 19, 19, 36, 1, 24, -28, 0, "Laundry Dryer"},
        {478, 127, 220, 3, 5, 0, 0, 0, 0, 0, 0, 0, 0, "Toy Assortment."},
        {479, 136, 950, 3, 5, -1, 45, 46, 48, 44, 19, 46, 3, "Automatic Clothes Washer"},
        {484, 87, 250, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, "Kiddie Pool"},
        {498, 130, 150, 0, 5, 226, 41, 26, 36, 40, 24, 38, 35, "Classic TV"},
        {499, 129, 5000, 3, 5, 226, 42, 25, 19, 12, 12, 13, 35, "Flat Screen TV"},
        {500, 24, 850, 2, 6, 231, 0, 0, 0, 0, 0, 0, 0, "Antique Radio"},
        {505, 44, 450, 5, 5, 279, 0, 0, 0, 0, 0, 0, 0, "Carousel"},
        {521, 81, 19590, 5, 5, 280, 0, 0, 0, 0, 0, 0, 0, "Grand Piano"},
        {523, 84, 3550, 4, 5, 230, 51, 52, -28, -1, -20, -2, 0, "Pinball Machine"},
        {529, 94, 14500, 5, 3, 0, 0, 0, 0, 0, 0, 0, 0, "Antique Oriental Rug"},
        {571, 7, 350, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, "Kitten"},
        {584, 7, 15000, 7, 5, 0, 0, 0, 0, 0, 0, 0, 0, "Tarantula"},
        {621, 203, 35, 0, 5, -1, 62, 63, 0, 0, 0, 0, 0, "Food and Water Bowls"},
        {626, 210, 2450, 9, 5, 0, 0, 0, 0, 0, 0, 0, 0, "Red Couch"},
        {680, 264, 1545, 9, 5, 0, 0, 0, 0, 0, 0, 0, 0, "Single Red Bed"},
    };
    for (const Case& c : cases) {
        const CDecorCatalogRow* r = CDecorCatalog::Lookup(c.id);
        // Stops the test at a wrong row: Lookup answers an unknown id with another item's row, so
        // the checks below would otherwise compare the wrong item.
        ASSERT_EQ(r->Id, c.id);
        EXPECT_EQ(r->Image, c.image) << c.id;
        EXPECT_EQ(r->Price, c.price) << c.id;
        EXPECT_EQ(r->Level, c.level) << c.id;
        EXPECT_EQ(r->Layer, c.layer) << c.id;
        EXPECT_EQ(r->Sound, c.sound) << c.id;
        EXPECT_EQ(r->EffectKind[0], c.kind0) << c.id;
        EXPECT_EQ(r->EffectKind[1], c.kind1) << c.id;
        EXPECT_EQ(r->EffectDx[0], c.dx0) << c.id;
        EXPECT_EQ(r->EffectDy[0], c.dy0) << c.id;
        EXPECT_EQ(r->EffectDx[1], c.dx1) << c.id;
        EXPECT_EQ(r->EffectDy[1], c.dy1) << c.id;
        // The OR is 0 only when all four fields are 0, so one check covers several effect fields
        // that the case table leaves out.
        EXPECT_EQ(r->EffectKind[2] | r->EffectKind[3] | r->EffectDx[2] | r->EffectDy[3], 0) << c.id;
        EXPECT_EQ(r->EffectFrameDelay, c.delay) << c.id;
        EXPECT_STREQ(r->Name, c.name);
    }
}

TEST(DecorCatalog, WholeTable) {
    // The table's first row answers for ids it does not hold.
    EXPECT_EQ(CDecorCatalog::Row(0)->Id, 500);
    // A set drops repeats, so its size together with its smallest and largest member shows there
    // are no gaps: 680 - 429 + 1 = 252.
    std::set<int> ids;
    long prices = 0, levels = 0;
    int layers[7] = {};
    int withSound = 0, withEffect = 0;
    for (int i = 0; i < CDecorCatalog::kRowCount; ++i) {
        const CDecorCatalogRow* r = CDecorCatalog::Row(i);
        ids.insert(r->Id);
        // Compares addresses, not contents: if two rows shared an id, Lookup could return only one
        // of them and the other would fail here.
        EXPECT_EQ(CDecorCatalog::Lookup(r->Id), r);
        EXPECT_NE(FindImageRow(r->Image), nullptr) << r->Id;
        EXPECT_NE(r->ShortDesc, 0) << r->Id;
        // The two text ids come in pairs, the long description directly after the short one.
        EXPECT_EQ(r->LongDesc, r->ShortDesc + 1) << r->Id;
        EXPECT_EQ(r->Reserved, 0) << r->Id;
        prices += r->Price;
        levels += r->Level;
        // Must be an ASSERT: the next line uses Layer as an index into seven counters, and a value
        // outside 0 to 6 would write past the array.
        ASSERT_TRUE(r->Layer >= 0 && r->Layer < 7);
        layers[r->Layer]++;
        // Any nonzero value counts, including -1, so item 433 (-1) is counted just like item 429
        // (103).
        withSound += r->Sound != 0 ? 1 : 0;
        withEffect += r->EffectKind[0] != 0 ? 1 : 0;
        // Checks both directions: a row with picture 7 has to be a pet, and a row with another
        // picture must not be one.
        EXPECT_EQ(IsPetItem(r->Id), r->Image == 7) << r->Id;
    }
    EXPECT_EQ(ids.size(), 252u);
    EXPECT_EQ(*ids.begin(), 429);
    EXPECT_EQ(*ids.rbegin(), 680);
    // A fingerprint of the price, level and layer columns against accidental edits.
    EXPECT_EQ(prices, 457124);
    EXPECT_EQ(levels, 957);
    // The four counts add up to the whole table, 2 + 18 + 213 + 19 = 252, which leaves layers 0, 2
    // and 4 empty.
    EXPECT_EQ(layers[1], 2);
    EXPECT_EQ(layers[3], 18);
    EXPECT_EQ(layers[5], 213);
    EXPECT_EQ(layers[6], 19);
    EXPECT_EQ(withSound, 25);
    EXPECT_EQ(withEffect, 19);
    // Ids just outside both ends, a negative one and 0 get the row of item 500 rather than null,
    // so a caller that must detect an unknown id has to compare Id.
    for (int id : {428, 681, -5, 0}) EXPECT_EQ(CDecorCatalog::Lookup(id)->Id, 500) << id;
}

TEST(DecorCatalog, StoreAnswersDecorFromTheCatalogue) {
    // With three generations present, level 7 (item 557) is locked and level 3 (item 462) is open,
    // so a level equal to the count is already unlocked.
    SetPresentGenerations(3);
    EXPECT_EQ(CStoreCatalog::GetPrice(483), 18000);
    EXPECT_EQ(CStoreCatalog::GetRequiredGeneration(557), 7);
    EXPECT_TRUE(CStoreCatalog::IsLocked(557));
    EXPECT_FALSE(CStoreCatalog::IsLocked(462));  // level 3
    EXPECT_TRUE(CDecorCatalog::IsLevelLocked(504));
    EXPECT_EQ(CStoreCatalog::GetShortDesc(450), CDecorCatalog::Lookup(450)->ShortDesc);
    EXPECT_EQ(CStoreCatalog::GetLongDesc(450), CDecorCatalog::Lookup(450)->LongDesc);
    // This test has no fixture to clean up after it, so the count is put back by hand.
    SetPresentGenerations(0);
}

TEST(DecorCatalog, PetItems) {
    EXPECT_FALSE(IsPetItem(570));
    EXPECT_TRUE(IsPetItem(571));
    EXPECT_TRUE(IsPetItem(584));
    EXPECT_FALSE(IsPetItem(585));
    EXPECT_EQ(PetItemFrame(571, 0), 64);
    EXPECT_EQ(PetItemFrame(571, 1), 56);
    // Pets are numbered from 571 and take 76 frames each: 584 - 571 = 13, so its frame is 13 * 76
    // + 64 = 1052.
    EXPECT_EQ(PetItemFrame(584, 0), 13 * 76 + 64);
}

// Adds a private assets folder to the house fixture. It is created by the first WriteAsset, so
// tests that write no file leave the program path as the base fixture set it.
class DecorFootprintTest : public HouseTest {
protected:
    // Writes bytes as an asset file, making its folders as needed. A second call with the same
    // name replaces the file, which the reload test relies on.
    void WriteAsset(const std::string& name, const std::vector<uint8_t>& bytes) {
        if (!m_program) {
            m_program = std::make_unique<ScratchDir>();
            m_program->UseProgram("bin", platform::ProgramName());
        }
        std::string path = m_program->path + "/bin/assets/" + name;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The stream is a temporary, so it is closed at the end of this statement and the file is
        // complete before a loader opens it.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // Appends v lowest byte first: 40 becomes 40, 0, 0, 0. A negative origin cast to uint32_t
    // keeps its two's complement bits.
    static void Put(std::vector<uint8_t>& b, uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
    }
    // Builds a file image of a 16-byte header followed by two footprints, each made of four words
    // and then its cells. Cells must hold Width * Height words, as no cell count is written.
    static std::vector<uint8_t> Fmap(const char* magic, const CFootprint& a, const CFootprint& b) {
        std::vector<uint8_t> out(magic, magic + 4);
        Put(out, 0);
        Put(out, 16);
        // Offset of the second footprint: 16 header bytes, 16 for the first one's four words, and
        // 4 per cell. A 2 by 1 footprint gives 32 + 8 = 40.
        Put(out, 32 + 4 * uint32_t(a.Cells.size()));
        for (const CFootprint* fp : {&a, &b}) {
            Put(out, uint32_t(fp->OriginX));
            Put(out, uint32_t(fp->OriginY));
            Put(out, uint32_t(fp->Width));
            Put(out, uint32_t(fp->Height));
            for (uint32_t c : fp->Cells) Put(out, c);
        }
        return out;
    }
    // Null until the first WriteAsset, then held so the folder lasts as long as the test.
    std::unique_ptr<ScratchDir> m_program;
};

TEST_F(DecorFootprintTest, FileNameIsThePictureWithoutFolders) {
    EXPECT_EQ(FootprintFileName(450), "CouchTrashedBeigeStd.png.fmap");
    EXPECT_EQ(FootprintFileName(680), "SingleBedRed.png.fmap");
}

// A cell in column c moves to column Width - 1 - c of the same row, here 0 to 2 and 2 to 0, with
// its word unchanged.
TEST_F(DecorFootprintTest, MirrorReversesRowsAboutThePicture) {
    CFootprint fp = Footprint(3, 2, 0, 10, 20);
    fp.Set(0, 0, Word(true, 7));
    fp.Set(1, 2, Word(false, 7, 19));
    auto m = MirrorFootprint(qevRect{0, 0, 100, 80}, &fp);
    ASSERT_NE(m, nullptr);
    // The new origin depends on the picture's width: 24 - 110 = -86. The vertical origin stays as
    // it was.
    EXPECT_EQ(m->OriginX, 3 * 8 - (100 + 10));
    EXPECT_EQ(m->OriginY, 20);
    EXPECT_EQ(m->Width, 3);
    EXPECT_EQ(m->Height, 2);
    EXPECT_EQ(m->At(0, 2), Word(true, 7));
    EXPECT_EQ(m->At(1, 0), Word(false, 7, 19));
    // The old corner is empty, so the cell was moved and not merely copied.
    EXPECT_EQ(m->At(0, 0), 0u);
    EXPECT_EQ(MirrorFootprint(qevRect{0, 0, 100, 80}, nullptr), nullptr);
    CFootprint empty;
    EXPECT_EQ(MirrorFootprint(qevRect{0, 0, 100, 80}, &empty), nullptr);
}

TEST_F(DecorFootprintTest, FilesGiveTheDirectionsThePictureHas) {
    // The zones tell the footprints apart later: 90 marks A and 91 marks B.
    CFootprint a = Footprint(2, 1, Word(true, 7, 90), 8, 0);
    CFootprint b = Footprint(1, 2, Word(true, 7, 91), 0, 8);
    // Item 450's picture has four frames, item 680's two.
    WriteAsset("CouchTrashedBeigeStd.png.fmap", Fmap("QAMF", a, b));
    WriteAsset("SingleBedRed.png.fmap", Fmap("QAMF", a, b));
    CDecorCatalog::LoadFootprints(450, false);
    CDecorCatalog::LoadFootprints(680, false);
    for (int d = 0; d < 4; ++d) EXPECT_NE(CDecorCatalog::GetObjectFootprint(450, d), nullptr) << d;
    // Directions 2 and 3 come from footprint B, while the second direction of the two-frame item
    // comes from A.
    EXPECT_TRUE(FootprintHasZone(CDecorCatalog::GetObjectFootprint(450, 2), 91));
    EXPECT_TRUE(FootprintHasZone(CDecorCatalog::GetObjectFootprint(450, 3), 91));
    EXPECT_TRUE(FootprintHasZone(CDecorCatalog::GetObjectFootprint(680, 1), 90));
    EXPECT_EQ(CDecorCatalog::GetObjectFootprint(680, 2), nullptr);
    EXPECT_EQ(CDecorCatalog::GetObjectFootprint(680, 3), nullptr);
    // A direction outside 0 to 3 falls back to direction 0, whereas 2 and 3 are valid but empty
    // for this item.
    EXPECT_EQ(CDecorCatalog::GetObjectFootprint(680, 7), CDecorCatalog::GetObjectFootprint(680, 0));
    EXPECT_EQ(CDecorCatalog::GetFootprint(CDecorCatalog::Lookup(680), -1), CDecorCatalog::GetObjectFootprint(680, 0));
    // A "PAMF" file keeps no footprint B.
    WriteAsset("CouchTrashedBeigeStd.png.fmap", Fmap("PAMF", a, b));
    CDecorCatalog::LoadFootprints(450, false);  // read already: nothing changes
    EXPECT_NE(CDecorCatalog::GetObjectFootprint(450, 2), nullptr);
    // Only the forced load reads the replaced file, and it also drops the B footprints kept from
    // the first load.
    CDecorCatalog::LoadFootprints(450, true);
    EXPECT_NE(CDecorCatalog::GetObjectFootprint(450, 0), nullptr);
    EXPECT_EQ(CDecorCatalog::GetObjectFootprint(450, 2), nullptr);
}

TEST_F(DecorFootprintTest, MissingBadAndPetFilesGiveNoFootprint) {
    CFootprint a = Footprint(2, 1, Word(true, 7), 8, 0);
    WriteAsset("SingleBedRed.png.fmap", Fmap("XAMF", a, a));
    WriteAsset("pet_grid.png.fmap", Fmap("QAMF", a, a));
    // Three different causes: 680 has a file with an unknown magic, 433 has no file in this
    // folder, and 571 is a pet, which gets no footprint even though a well-formed pet file exists.
    for (int id : {680, 433, 571}) {
        CDecorCatalog::LoadFootprints(id, false);
        for (int d = 0; d < 4; ++d) EXPECT_EQ(CDecorCatalog::GetObjectFootprint(id, d), nullptr) << id;
    }
    // An id outside the table must be harmless in both the load and the query.
    CDecorCatalog::LoadFootprints(900, false);
    EXPECT_EQ(CDecorCatalog::GetObjectFootprint(900, 0), nullptr);
}

}  // namespace
