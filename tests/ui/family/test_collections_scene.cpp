// The collections: turning the pages round, the found counts, the group counts under the
// mouse, the pages' own backgrounds, and the ways out.
#include "FamilyScreensFixture.h"
#include "core/CNoticeLine.h"
#include "world/yard/CCollectableItem.h"

class CollectionsSceneTest : public FamilyScreensTest {
protected:
    void SetUp() override {
        FamilyScreensTest::SetUp();
        // The finds are in a global that outlasts a test, so each test starts from none.
        for (int32_t& n : g_CollectableItem.Owned) n = 0;
        scene = CCollectionScene::CreateInstance();
    }
    static void Own(int kind, int count = 1) { g_CollectableItem.Owned[kind - CCollectableItem::kOwnedFirst] = count; }
    void Hover(int n) {
        const qevRect r = scene->PlaceRect(n);
        // One pixel in from the top left corner is enough to be over the place.
        Move(r.left + 1, r.top + 1);
    }
    CCollectionScene* scene = nullptr;
};

TEST_F(CollectionsSceneTest, TheEdgesTurnThePagesRound) {
    Show(*scene, eScene_Collections);
    EXPECT_EQ(scene->GetPage(), 0);
    // Of the five pages 0 to 4, x 10 steps back and x 1000 steps on: 0 to 4, then 0, 1 and 2.
    Press(10, 400);
    EXPECT_EQ(scene->GetPage(), 4) << "left of the first page is the last";
    Press(1000, 400);
    EXPECT_EQ(scene->GetPage(), 0) << "right of the last page is the first";
    Press(1000, 400);
    Press(1000, 400);
    EXPECT_EQ(scene->GetPage(), 2);
    Press(500, 400);
    Press(70, 400);
    Press(950, 400);
    EXPECT_EQ(scene->GetPage(), 2) << "only presses beyond the arrows' lines turn";
    // The page stays when the collections are left and opened again.
    Key(qevKey_Escape);
    scene->SetActive(false);
    Show(*scene, eScene_Collections);
    EXPECT_EQ(scene->GetPage(), 2);
}

TEST_F(CollectionsSceneTest, EachPageCountsItsSetOfTwelve) {
    // Twelve kinds to a page: 79 to 90, 91 to 102, 103 to 114, then 134 to 145 and 146 to 157. So
    // 79 and 90 are the two ends of the first page, and 157 the last of the fifth.
    Own(79);
    Own(80, 3);                               // copies count once
    Own(90);                                  // bugs: 3
    Own(103);                                 // bones 1: 1
    for (int k = 134; k <= 145; ++k) Own(k);  // bones 2: all
    Own(157);                                 // bottle caps: 1
    Own(115);                                 // a sock is no collectible
    Show(*scene, eScene_Collections);
    const int expected[CCollectionScene::kPages] = {3, 0, 1, 12, 1};
    const char* texts[CCollectionScene::kPages] = {"3 of 12", "0 of 12", "1 of 12", "12 of 12", "1 of 12"};
    for (int page = 0; page < CCollectionScene::kPages; ++page) {
        EXPECT_EQ(scene->GetFoundCount(page), expected[page]) << page;
        scene->SetPage(page);
        Frame(*scene);
        EXPECT_STREQ(scene->GetCountText(), texts[page]) << page;
    }
    // Collectibles map to their kinds across the gap after the first bones page.
    EXPECT_EQ(CCollectionScene::KindOf(35), 114);
    // Up to number 35 the kind is the number plus 79; from 36 on it is the number plus 98, which
    // skips 115 to 133.
    EXPECT_EQ(CCollectionScene::KindOf(36), 134);
    EXPECT_EQ(CCollectionScene::KindOf(59), 157);
}

TEST_F(CollectionsSceneTest, HoveringAPlaceTellsItsGroupsCount) {
    // Places come in fours: 0 to 3 common, 4 to 7 uncommon, 8 to 11 rare. 80 and 81 are places 1
    // and 2, so common shows 2; 84 is place 5, so uncommon shows 1.
    Own(80);
    Own(81);
    Own(84);
    Show(*scene, eScene_Collections);
    EXPECT_STREQ(CNoticeLine::Text, "");
    struct Case {
        int page, place;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, "2 of 4 common bugs found."},  // an empty place still tells
        {0, 4, "1 of 4 uncommon bugs found."},        {0, 8, "0 of 4 rare bugs found."},
        {1, 0, "0 of 4 common leaves & nuts found."}, {3, 11, "0 of 4 rare fossil pieces found."},
        {4, 5, "0 of 4 uncommon bottle caps found."},
    };
    for (const Case& c : cases) {
        scene->SetPage(c.page);
        Hover(c.place);
        EXPECT_STREQ(CNoticeLine::Text, c.text) << c.page << " " << c.place;
    }
    Move(5, 5);  // nothing there
    // Leaving the places keeps the last text rather than clearing it.
    EXPECT_STREQ(CNoticeLine::Text, "0 of 4 uncommon bottle caps found.");
    // Opening the collections clears what the notice line said.
    scene->SetActive(false);
    Show(*scene, eScene_Collections);
    EXPECT_STREQ(CNoticeLine::Text, "");
}

TEST_F(CollectionsSceneTest, TheBottleCapPageBringsItsOwnBackground) {
    // Each background is one plain colour, so a single pixel tells which was drawn.
    Grid("collection_bg.jpg", 1, 1024, 768, dlgtest::kRed);
    Grid("Collection_Bottlecaps_Background.png", 1, 1024, 768, dlgtest::kGreen);
    Show(*scene, eScene_Collections);
    for (int page : {0, 1, 2, 3, 4}) {
        scene->SetPage(page);
        // Black first, so the red or green found below was drawn by this frame and not left by the
        // page before.
        FillBack(0xFF000000u);
        Frame(*scene);
        EXPECT_EQ(Px(1012, 20), page == 4 ? dlgtest::kGreen : dlgtest::kRed) << page;
    }
}

TEST_F(CollectionsSceneTest, DoneEscapeAndF1ReturnToTheHouse) {
    for (int way = 0; way < 3; ++way) {
        Show(*scene, eScene_Collections);
        if (way == 0) Click(*scene, CCollectionScene::kDoneButton);
        if (way == 1) Key(qevKey_Escape);
        if (way == 2) Key(qevKey_F1);
        EXPECT_EQ(gs->CurrentScene, eScene_Main) << way;
        EXPECT_EQ(gs->PreviousScene, eScene_Collections) << way;
        scene->SetActive(false);
    }
    Show(*scene, eScene_Collections);
    // Enter is not one of the ways out: the scene number stays.
    Key(qevKey_Enter);
    EXPECT_EQ(gs->CurrentScene, eScene_Collections);
}
