// Each family screen asks for its own tip on its first frame and shows it over itself; the
// dating tip closes a tutorial step, which a skipped step counts as done without a bubble.
#include "FamilyScreensFixture.h"
#include "ui/theTipDialog.h"

class FamilyScreenTipsTest : public FamilyScreensTest {};

TEST_F(FamilyScreenTipsTest, EachScreenShowsItsTipOnce) {
    struct Case {
        int scene, tip;
        bool bubble;
    };
    const Case cases[] = {{eScene_Goals, 2147, true},
                          {eScene_Collections, 2145, true},
                          {eScene_Dating, 2140, false},
                          {eScene_FamilyTree, 2146, true}};
    int bubbles = 0;
    Play([&](int) {
        if (!g_TipManager.IsDialogOpen()) return;
        ++bubbles;
        qevEventManager::Get()->PostMessage(qevMsg_Clicked, theTipDialog::kOkButton);
    });
    for (const Case& c : cases) {
        g_TipManager.Reset();
        qevScene* scene = c.scene == eScene_Goals         ? static_cast<qevScene*>(CAchievementsScene::GetInstance())
                          : c.scene == eScene_Collections ? static_cast<qevScene*>(CCollectionScene::GetInstance())
                          : c.scene == eScene_Dating      ? static_cast<qevScene*>(CDatingScene::GetInstance())
                                                          : static_cast<qevScene*>(CFamilyTreeScene::GetInstance());
        Show(*scene, c.scene);
        bubbles = 0;
        Frame(*scene);
        EXPECT_TRUE(g_TipManager.IsShown(c.tip)) << c.scene;
        EXPECT_EQ(bubbles > 0, c.bubble) << c.scene;
        bubbles = 0;
        Frame(*scene);
        EXPECT_EQ(bubbles, 0) << "once only: " << c.scene;
        scene->SetActive(false);
    }
}
