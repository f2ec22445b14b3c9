// The family tree: its card geometry, the rows it draws (never more than the tree holds),
// opening a person's card by its opaque pixels, presses while the list glides, greyed
// cards of people gone, the heir's line, New Generation with a full tree, and the notice
// tips of the current generation.
#include <SDL_image.h>

#include <cstring>

#include "FamilyScreensFixture.h"
#include "ui/intro/CAdoptionScene.h"
#include "villagers/CAnimDB.h"
#include "ui/theTipDialog.h"

class FamilyTreeSceneTest : public FamilyScreensTest {
protected:
    void SetUp() override {
        FamilyScreensTest::SetUp();
        scene = CFamilyTreeScene::GetInstance();
    }
    static void Person(CFamilyPerson& p, const char* name, int slot) {
        p = CFamilyPerson{};
        std::snprintf(p.Name, sizeof p.Name, "%s", name);
        p.Present = 1;
        p.VillagerSlot = slot;
    }
    // Generation g with partners "A<g>" and "B<g>" and children "C<g>.<i>", all still here
    // (slots no villager of the house uses, so activation leaves them as they are).
    static CFamilyGeneration& Generation(int g, int children, bool partnerB = true) {
        CFamilyGeneration& gen = g_FamilyTree.Generations[g];
        gen = CFamilyGeneration{};
        gen.Present = 1;
        char name[16];
        std::snprintf(name, sizeof name, "A%d", g);
        Person(gen.PartnerA, name, 20);
        if (partnerB) {
            std::snprintf(name, sizeof name, "B%d", g);
            Person(gen.PartnerB, name, 21);
        }
        gen.ChildCount = children;
        for (int i = 0; i < children; ++i) {
            std::snprintf(name, sizeof name, "C%d.%d", g, i);
            Person(gen.Children[i], name, 22 + i);
        }
        if (g_FamilyTree.GenerationCount < g + 1) g_FamilyTree.GenerationCount = g + 1;
        return gen;
    }
    static void Generations(int n) {
        for (int g = 0; g < n; ++g) Generation(g, 2);
    }
    void Open() { Show(*scene, eScene_FamilyTree); }
    // The middle of a card's hit box in the first row (scroll 0).
    qevPoint PartnerMiddle(bool b) const {
        const auto& a = scene->GetAdultCard();
        return {93 + a.Left + 53, kRowY + a.Top + 36 + (b ? a.Bottom - a.Top + 2 : 0)};
    }
    qevPoint ChildMiddle(int i) const {
        const qevPoint c = scene->ChildCardAt(93, kRowY, i);
        return {c.x - 14 + 40, c.y + 26};
    }
    // Presses at a point and reports the name on the card that opened, "" for none; the
    // card is closed with Escape.
    std::string CardAt(qevPoint p) {
        std::string name;
        Play([&](int) {
            CFamilyTreeInfoDlg* card = CFamilyTreeInfoDlg::Showing();
            if (!card) return;
            name = card->GetLabelText(1);
            Key(qevKey_Escape);
        });
        Press(p.x, p.y);
        Release(p.x, p.y);
        Play(nullptr);
        return name;
    }
    static constexpr int kRowY = 187;
    CFamilyTreeScene* scene = nullptr;
};

TEST_F(FamilyTreeSceneTest, TheCardsTakeTheirSizesFromTheBodySheet) {
    // The body sheet's cells are 90 x 80.
    const auto& a = scene->GetAdultCard();
    EXPECT_EQ(a.Left, 0);
    EXPECT_EQ(a.Top, 10);
    EXPECT_EQ(a.Right, 108);
    EXPECT_EQ(a.Bottom, 70);
    EXPECT_EQ(scene->GetChildWidth(), 64);
    const auto& c = scene->GetChildCard();
    EXPECT_EQ(c.Left, 867 - 4 * 64 - 147);
    EXPECT_EQ(c.Right, 867 - 3 * 64 - 147);
    EXPECT_EQ(c.Top, 10);
    EXPECT_EQ(c.Bottom, 46);
    EXPECT_EQ(scene->GetRowHeight(), 152);
    // Children five and six start a second line under the first.
    const qevPoint first = scene->ChildCardAt(93, kRowY, 0), fifth = scene->ChildCardAt(93, kRowY, 4);
    EXPECT_EQ(fifth.x, first.x);
    EXPECT_EQ(fifth.y, first.y + 36 + 40);
    EXPECT_EQ(scene->ChildCardAt(93, kRowY, 5).x, first.x + 64 + 42);
}

TEST_F(FamilyTreeSceneTest, AnEmptyTreeShowsOnlyTheBackgroundAndItsNotice) {
    Grid("familytree_bg.jpg", 1, 1024, 768, dlgtest::kRed);
    Grid("main_no-comm.png", 1, 1024, 46, dlgtest::kGreen);
    Open();
    Frame(*scene);
    EXPECT_EQ(scene->GetRowsDrawn(), 0);
    EXPECT_EQ(Px(600, 750), dlgtest::kRed) << "no bar below the list";
    EXPECT_EQ(scene->FindControl(CFamilyTreeScene::kNewGenerationButton), nullptr);
    EXPECT_EQ(scene->HitTest(PartnerMiddle(false).x, PartnerMiddle(false).y), nullptr);
    EXPECT_NE(scene->FindControl(CFamilyTreeScene::kDoneButton), nullptr);

    Generations(1);
    scene->SetActive(false);
    Open();
    Frame(*scene);
    EXPECT_EQ(scene->GetRowsDrawn(), 1);
    EXPECT_EQ(Px(600, 750), dlgtest::kGreen);
}

// However far the screen reaches, rows stop at the last generation.
TEST_F(FamilyTreeSceneTest, RowsStopAtTheLastGenerationAndAtTheBottom) {
    const struct {
        int generations, scroll, rows;
    } cases[] = {{1, 0, 1}, {2, 0, 2}, {6, 0, 5}, {6, 152 * 4, 2}, {30, 152 * 10 + 20, 5}};
    for (const auto& c : cases) {
        g_FamilyTree.Clear();
        Generations(c.generations);
        Open();
        scene->SetScroll(c.scroll);
        Frame(*scene);
        EXPECT_EQ(scene->GetRowsDrawn(), c.rows) << c.generations << " " << c.scroll;
        scene->SetActive(false);
    }
    // Below the last row there is nothing to open.
    g_FamilyTree.Clear();
    Generations(2);
    Open();
    EXPECT_EQ(scene->HitTest(PartnerMiddle(false).x, PartnerMiddle(false).y + 2 * 152), nullptr);
}

TEST_F(FamilyTreeSceneTest, APressOnAnOpaquePixelOfACardOpensThatPersonsCard) {
    Generation(0, 6);
    Open();
    EXPECT_EQ(CardAt(PartnerMiddle(false)), "A0");
    EXPECT_EQ(CardAt(PartnerMiddle(true)), "B0");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(CardAt(ChildMiddle(i)), "C0." + std::to_string(i)) << i;
    // The transparent corner of a card opens nothing, nor does the view's outside.
    EXPECT_EQ(CardAt({93, kRowY + 10}), "");
    const qevPoint c = scene->ChildCardAt(93, kRowY, 0);
    EXPECT_EQ(CardAt({c.x - 14, c.y}), "");
    EXPECT_EQ(scene->HitTest(92, PartnerMiddle(false).y), nullptr);
    EXPECT_EQ(scene->HitTest(93 + 1, PartnerMiddle(false).y), &g_FamilyTree.Generations[0].PartnerA);
    // Without a second partner or children, their places open nothing.
    Generation(0, 0, false);
    EXPECT_EQ(CardAt(PartnerMiddle(true)), "");
    EXPECT_EQ(CardAt(ChildMiddle(0)), "");
    // A row lower down, scrolled into view.
    Generations(5);
    scene->SetActive(false);
    Open();
    scene->SetScroll(152 * 3 + 10);
    const CFamilyPerson* lower = scene->HitTest(PartnerMiddle(false).x, PartnerMiddle(false).y - 10 + 152);
    ASSERT_NE(lower, nullptr);
    EXPECT_STREQ(lower->Name, "A4");
}

TEST_F(FamilyTreeSceneTest, TheCardOpensOnThePressAndNotWhileTheListGlides) {
    Generations(5);  // 5 x 152 + 28 is more than the view: the list scrolls
    Open();
    ASSERT_GT(scene->GetMaxScroll(), 0);
    int cardFrames = 0;
    Play([&](int) {
        if (!CFamilyTreeInfoDlg::Showing()) return;
        ++cardFrames;
        Key(qevKey_Escape);
    });
    scene->SetVelocity(4.0f);
    const qevPoint p = PartnerMiddle(false);
    Press(p.x, p.y);
    EXPECT_EQ(cardFrames, 0);
    EXPECT_TRUE(scene->IsDragging()) << "the press takes hold of the list instead";
    EXPECT_EQ(scene->GetVelocity(), 0.0f);
    Move(p.x, p.y - 40);
    EXPECT_EQ(scene->GetScroll(), 40);
    EXPECT_EQ(scene->GetVelocity(), 40.0f);
    Release(p.x, p.y - 40);
    Frame(*scene);
    EXPECT_EQ(scene->GetScroll(), 80);
    EXPECT_EQ(scene->GetVelocity(), 38.0f);

    // Standing still, the press alone opens the card; the list is not taken.
    scene->SetVelocity(0.0f);
    scene->SetScroll(0);
    qevEventManager::Get()->PostMouse(qevEvent_ButtonDown, p.x, p.y);
    EXPECT_GT(cardFrames, 0);
    EXPECT_FALSE(scene->IsDragging());

    // A tree that fits the view does not scroll.
    g_FamilyTree.Clear();
    Generations(1);
    scene->SetActive(false);
    Open();
    scene->SetVelocity(4.0f);
    cardFrames = 0;
    Press(p.x, p.y);
    EXPECT_EQ(cardFrames, 0);
    EXPECT_FALSE(scene->IsDragging());
    Play(nullptr);
}

TEST_F(FamilyTreeSceneTest, PeopleWhoAreGoneAreGreyed) {
    CFamilyGeneration& g = Generation(0, 1);
    // The frames' pixel left of the portrait window, first partner and second.
    const int x = 93 + 10, yA = kRowY + 10 - 2 + 36, yB = kRowY + 70 + 36;
    Open();
    Frame(*scene);
    const uint32_t here = Px(x, yA);
    EXPECT_EQ(Px(x, yB), here);
    g.PartnerB.VillagerSlot = -1;
    Frame(*scene);
    EXPECT_EQ(Px(x, yA), here);
    EXPECT_NE(Px(x, yB), here);
    // A child's card likewise.
    const qevPoint c = scene->ChildCardAt(93, kRowY, 0);
    const uint32_t child = Px(c.x - 14 + 6, c.y - 8 + 26);
    g.Children[0].VillagerSlot = -1;
    Frame(*scene);
    EXPECT_NE(Px(c.x - 14 + 6, c.y - 8 + 26), child);
}

TEST_F(FamilyTreeSceneTest, TheHeirsLineRunsFromItsChildCardInTheRowAbove) {
    Generation(0, 3);
    CFamilyGeneration& next = Generation(1, 0);
    std::snprintf(next.PartnerA.Name, sizeof next.PartnerA.Name, "C0.2");
    next.PartnerA.HeirLink = 2;
    const int lineX = scene->ChildCardAt(93, kRowY, 2).x + 32, lineY = kRowY + 100;
    Open();
    Frame(*scene);
    EXPECT_EQ(Px(lineX, lineY), 0xFF000000u);
    EXPECT_EQ(Px(lineX - 1, lineY), 0xFF646464u);
    EXPECT_EQ(Px(lineX + 1, lineY), 0xFF646464u);
    // Another name, a link past the children or a child gone from the tree: no line.
    for (int change = 0; change < 3; ++change) {
        Generation(0, 3);
        std::snprintf(next.PartnerA.Name, sizeof next.PartnerA.Name, change == 0 ? "Other" : "C0.2");
        next.PartnerA.HeirLink = change == 1 ? 6 : 2;
        if (change == 2) g_FamilyTree.Generations[0].Children[2].Present = 0;
        FillBack(dlgtest::kPaper);
        Frame(*scene);
        EXPECT_NE(Px(lineX, lineY), 0xFF000000u) << change;
    }
}

TEST_F(FamilyTreeSceneTest, NewGenerationIsOfferedWhenTheLineHasEnded) {
    Generations(2);
    Open();
    EXPECT_EQ(scene->FindControl(CFamilyTreeScene::kNewGenerationButton), nullptr);
    scene->SetActive(false);
    g_FamilyTree.Generations[1].LineEnded = 1;
    Open();
    ASSERT_NE(scene->FindControl(CFamilyTreeScene::kNewGenerationButton), nullptr);
    scene->SetActive(false);
    EXPECT_EQ(scene->FindControl(CFamilyTreeScene::kNewGenerationButton), nullptr);

    // Children still at home: their grown-up selves are the candidates.
    Member(3, 1, 300, -1);
    g_FamilyTree.Generations[1].Children[0].VillagerSlot = 3;
    gs->AddMail(eMail_IslandEvent);
    Open();
    Click(*scene, CFamilyTreeScene::kNewGenerationButton);
    EXPECT_EQ(gs->CurrentScene, eScene_Adoption);
    EXPECT_EQ(gs->PreviousScene, eScene_FamilyTree);
    EXPECT_EQ(CAdoptionScene::GetMode(), CAdoptionScene::eMode_NextGeneration);
    EXPECT_TRUE(gs->HasAnyMail());
    scene->SetActive(false);

    // Nobody left at home: a new founder, and the old news goes.
    g_VillagerManager.Villagers[3].InUse = 0;
    Open();
    Click(*scene, CFamilyTreeScene::kNewGenerationButton);
    EXPECT_EQ(gs->CurrentScene, eScene_Adoption);
    EXPECT_EQ(CAdoptionScene::GetMode(), CAdoptionScene::eMode_NewFounder);
    EXPECT_FALSE(gs->HasAnyMail());
    EXPECT_EQ(g_FamilyTree.GenerationCount, 2);
}

TEST_F(FamilyTreeSceneTest, AFullTreeAsksBeforeItDropsTheOldestGeneration) {
    Generations(30);
    g_FamilyTree.Generations[29].LineEnded = 1;
    for (int key : {qevKey_Escape, qevKey_Enter}) {
        Open();
        int boxFrames = 0;
        Play([&](int frame) {
            ++boxFrames;
            if (frame == 3) Key(key);
        });
        gs->SwitchScene(eScene_FamilyTree);
        Click(*scene, CFamilyTreeScene::kNewGenerationButton);
        Play(nullptr);
        EXPECT_GT(boxFrames, 0) << key;
        if (key == qevKey_Escape) {
            // Not Yet: everything as it was.
            EXPECT_EQ(g_FamilyTree.GenerationCount, 30);
            EXPECT_STREQ(g_FamilyTree.Generations[0].PartnerA.Name, "A0");
            EXPECT_EQ(gs->CurrentScene, eScene_FamilyTree);
        } else {
            // Continue: the oldest goes before the adoption opens.
            EXPECT_EQ(g_FamilyTree.GenerationCount, 29);
            EXPECT_STREQ(g_FamilyTree.Generations[0].PartnerA.Name, "A1");
            EXPECT_EQ(gs->CurrentScene, eScene_Adoption);
        }
        scene->SetActive(false);
    }
}

TEST_F(FamilyTreeSceneTest, ThePendingNoticeShowsItsTipOnceAndIsCleared) {
    const struct {
        bool lineEnded;
        int tip;
    } cases[] = {{true, eTipStartNewGeneration}, {false, eTipFamilyLostTreeFull}};
    for (const auto& c : cases) {
        g_FamilyTree.Clear();
        CFamilyGeneration& g = Generation(0, 1);
        g.NoticePending = 1;
        g.LineEnded = c.lineEnded;
        Open();
        int frames = 0;
        Play([&](int) {
            ++frames;
            qevEventManager::Get()->PostMessage(qevMsg_Clicked, theTipDialog::kOkButton);
        });
        Frame(*scene);
        EXPECT_GT(frames, 0);
        EXPECT_EQ(scene->GetLastNoticeTip(), c.tip);
        EXPECT_FALSE(g_FamilyTree.IsNoticePending());
        frames = 0;
        Frame(*scene);
        EXPECT_EQ(frames, 0) << "shown once";
        Play(nullptr);
        scene->SetActive(false);
    }
}

TEST_F(FamilyTreeSceneTest, DoneAndEscapeReturnToTheHouse) {
    Generations(1);
    Open();
    Click(*scene, CFamilyTreeScene::kDoneButton);
    EXPECT_EQ(gs->CurrentScene, eScene_Main);
    EXPECT_EQ(gs->PreviousScene, eScene_FamilyTree);
    gs->SwitchScene(eScene_FamilyTree);
    Key(qevKey_Escape);
    EXPECT_EQ(gs->CurrentScene, eScene_Main);
}

namespace {
// A grid of 2 x 2 cells whose colour tells the cell: red = 5 x row, green = 16 x column.
void CellGrid(const std::string& path, int columns, int rows, uint8_t blue) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, columns * 2, rows * 2, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            SDL_Rect cell{c * 2, r * 2, 2, 2};
            SDL_FillRect(s, &cell, SDL_MapRGBA(s->format, uint8_t(5 * r), uint8_t(16 * c), blue, 255));
        }
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
}
uint32_t CellColour(int column, int row, uint8_t blue) {
    return 0xFF000000u | uint32_t(5 * row) << 16 | uint32_t(16 * column) << 8 | blue;
}
}  // namespace

// The portrait's body and head come from the rows of the outfit and the head variant.
TEST_F(FamilyTreeSceneTest, PortraitsTakeOutfitAndHeadVariantAsSheetRows) {
    CellGrid(m_images + "/male_actions00.png", 15, 50, 0x40);  // image 582: the bodies here
    CellGrid(m_images + "/male_sit00.png", 9, 50, 0xC0);       // image 583: the heads here
    CAnchorRecord& body = g_AnimDB.Blocks[56].Records[0];
    CAnchorRecord& head = g_AnimDB.HeadRecords[0][13];
    const CAnchorRecord savedBody = body, savedHead = head;
    body = CAnchorRecord{};
    body.ImageId = 582;
    body.Column = 3;
    head = CAnchorRecord{};
    head.ImageId = 583;
    head.Column = 5;
    for (qevPoint& p : head.PlacePoints) p = {-4, 0};  // the head 4 pixels right of the neck

    CFamilyGeneration& g = Generation(0, 0, false);
    g.PartnerA.Gender = 0;
    g.PartnerA.Outfit = 7;
    g.PartnerA.HeadVariant = 11;
    Open();
    Frame(*scene);
    // Partner A's neck point is (view left + 55, row top + 10 + 60).
    const int neckX = 93 + 55, neckY = kRowY + 10 + 60;
    EXPECT_EQ(Px(neckX, neckY), CellColour(3, 7, 0x40));
    EXPECT_EQ(Px(neckX + 4, neckY), CellColour(5, 11, 0xC0));
    body = savedBody;
    head = savedHead;
}
