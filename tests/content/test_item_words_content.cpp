// The words of every item the store sells: each store row and decor item has a name and
// (the gloves aside) a description in the string table, as the catalogues say, and each
// description fits the store's row and the purchase dialog drawn with the game's own
// fonts and pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/CStoreCatalog.h"
#include "core/strings/eStringsItems.h"
#include "engine/qevImage.h"
#include "engine/qevTextControl.h"
#include "ui/DialogFixture.h"
#include "ui/store/StoreItems.h"
#include "ui/store/thePurchaseDialog.h"
#include "world/CDecorCatalog.h"

namespace {

constexpr int kFirstItemString = 5000, kLastItemString = 5899;

struct Item {
    int id;
    const char* name;  // the catalogue's English name
};

// Every store row in use and every decor item, in id order.
std::vector<Item> AllItems() {
    std::vector<Item> items;
    for (int id = 1; id <= CStoreCatalog::kLastStoreId; ++id) {
        const CStoreCatalogRow* row = CStoreCatalog::Lookup(id);
        if (row->Price || row->StartStock) items.push_back({id, row->Name});
    }
    for (int id = CStoreCatalog::kFirstDecorId; id <= CStoreCatalog::kLastDecorId; ++id)
        items.push_back({id, CDecorCatalog::Lookup(id)->Name});
    return items;
}

bool IsGlove(int id) { return id == 1 || id == 2; }

// The store's rows whose description has an id of its own rather than the name's + 1.
const std::map<int, int> kSharedDescriptions = {{18, 963}, {19, 963}, {21, 967}, {22, 967}, {73, 960}, {74, 964}};

TEST(ItemWords, EveryItemHasItsNameAndDescription) {
    CStringTable table(nullptr);
    const std::vector<Item> items = AllItems();
    ASSERT_EQ(items.size(), 128u + 252u);
    std::map<std::string, int> descriptionOwner;  // text -> long description id
    int described = 0;
    for (const Item& item : items) {
        const int shortId = CStoreCatalog::GetShortDesc(item.id), longId = CStoreCatalog::GetLongDesc(item.id);
        EXPECT_GE(shortId, kFirstItemString) << item.id;
        EXPECT_LE(shortId, kLastItemString) << item.id;
        const CStringRow* name = table.FindRow(shortId);
        ASSERT_NE(name, nullptr) << item.id;
        EXPECT_STREQ(name->text, item.name) << item.id;

        if (IsGlove(item.id)) {
            EXPECT_EQ(longId, 0) << item.id;
            continue;
        }
        const auto shared = kSharedDescriptions.find(item.id);
        EXPECT_EQ(longId, shared != kSharedDescriptions.end() ? shared->second : shortId + 1) << item.id;
        const CStringRow* description = table.FindRow(longId);
        ASSERT_NE(description, nullptr) << item.id;
        const std::string text = description->text;
        EXPECT_GT(text.size(), 20u) << item.id;
        // Plain words: no printf field a caller could trip over, no placeholders.
        EXPECT_EQ(text.find_first_of("%{}\n"), std::string::npos) << item.id << ": " << text;
        // Each item says something of its own.
        const auto [owner, fresh] = descriptionOwner.emplace(text, longId);
        EXPECT_TRUE(fresh || owner->second == longId) << item.id << " repeats: " << text;
        ++described;
    }
    EXPECT_EQ(described, 126 + 252);
}

// The store's row and the purchase dialog with the game's own pictures: the dialog frame,
// the buttons and the row's box as they are drawn.
class ItemWordsOnScreen : public GameDialogTest {
protected:
    void SetUp() override {
        GameDialogTest::SetUp();
        for (const char* file : {"OrangeDlgTileGrid.png", "btn_green.png", "btn_red.png", "btn_orange-big.png",
                                 "ScrollingStoreItemBox.png"})
            std::filesystem::copy_file(std::string(HW_SOURCE_DIR) + "/assets/images/" + file, m_images + "/" + file,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    static qevRect RectOf(qevControl* c) {
        qevRect r;
        c->GetRect(r);
        return r;
    }
    static bool Overlap(const qevRect& a, const qevRect& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    }
};

TEST_F(ItemWordsOnScreen, EveryDescriptionFitsItsRowAndThePurchaseDialog) {
    qevFont* rowFont = CTextResources::GetInstance()->GetFont(eFont_Segoe24Bold);
    qevImage* box = CImageTable::GetInstance()->GetImage(630);
    ASSERT_NE(box, nullptr);
    const int boxHeight = box->GetHeight();
    ASSERT_GT(boxHeight, 35);
    // The longest lock message the store gives sits highest.
    const char* lock = "Locked until 9 generations have owned the house!";
    for (const Item& item : AllItems()) {
        if (IsGlove(item.id)) continue;
        const std::string text = StoreItemDescription(item.id);
        // The row: justified 716 wide from 35 below the row's top, inside its box.
        const int height =
            screen->DrawJustifiedText(text.c_str(), 0, 0, 716, qevColor(255, 255, 255, 255), rowFont, true);
        EXPECT_LE(35 + height, boxHeight) << item.id << ": " << text;

        for (const char* message : {static_cast<const char*>(nullptr), lock}) {
            thePurchaseDialog d(CStoreCatalog::GetShortDesc(item.id), CStoreCatalog::GetLongDesc(item.id), "$ 1500",
                                message, item.id, 1500);
            const qevRect frame = d.GetRect();
            const qevRect words = RectOf(d.GetDescriptionLabel());
            const qevRect title = RectOf(d.GetTitleLabel());
            const int button = message ? thePurchaseDialog::kOkButton : thePurchaseDialog::kBuyButton;
            const qevRect buttons = RectOf(d.FindControl(button));
            // Inside the frame's face (its shadow takes the last 12 / 18 pixels).
            EXPECT_GE(words.left, frame.left) << item.id;
            EXPECT_LE(words.right, frame.right - 12) << item.id << ": " << text;
            EXPECT_GT(words.top, title.bottom) << item.id;
            EXPECT_LE(words.bottom, buttons.top) << item.id << ": " << text;
            const qevPoint picture = d.GetPictureCentre();
            EXPECT_GE(words.top, picture.y + (item.id >= 225 ? 40 : 30)) << item.id;  // below the picture
            if (message) {
                EXPECT_FALSE(Overlap(words, RectOf(d.GetMessageLabel()))) << item.id << ": " << text;
            }
        }
    }
}

}  // namespace
