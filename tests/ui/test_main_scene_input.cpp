// The house view as a scene: its controls, what showing and leaving it resets, the
// press routing (belt, decorate mode, the HUD strip, villagers, ground), the mouse
// capture, and the character, command and control messages.
#include "engine/qevControls.h"
#include "engine/qevTextControl.h"
#include "devtools/CLightSourceEditor.h"
#include "devtools/DevTools.h"
#include "ui/store/CScrollingStoreScene.h"
#include "ui/MainSceneFixture.h"
#include "world/yard/CBallToy.h"
#include "world/CHouseObjects.h"

namespace {

class MainSceneInputTest : public MainSceneTest {};

TEST_F(MainSceneInputTest, IsBuiltWithItsControlsAndTheCameraView) {
    const qevRect view = scene->GetViewRect();
    EXPECT_EQ(view, (qevRect{64, 0, 1024, 730}));
    for (int id : {theMainScene::kMenuButton, theMainScene::kProfileButton, theMainScene::kBankButton,
                   theMainScene::kStoreButton, theMainScene::kDecorButton})
        EXPECT_NE(scene->FindControl(id), nullptr) << id;
    // The replay button exists but waits outside the list until a step can be replayed.
    EXPECT_NE(scene->GetReplayButton(), nullptr);
    EXPECT_EQ(scene->FindControl(theMainScene::kReplayTutorialButton), nullptr);
    EXPECT_FALSE(scene->IsReplayButtonShown());
    // The belt's slot hints are the scene's controls.
    EXPECT_NE(scene->FindControl(CItemBelt::kHintControlId), nullptr);
    EXPECT_NE(g_ItemBelt.GetHint(8), nullptr);
    // The value texts start empty.
    EXPECT_EQ(scene->GetNameText()->GetTextLength(), 0);
    EXPECT_EQ(scene->GetNoticeText()->GetTextLength(), 0);
    qevRect bank;
    scene->FindControl(theMainScene::kBankButton)->GetRect(bank);
    EXPECT_EQ(bank.left, 1024 - 193);
    EXPECT_EQ(bank.top, 656);
}

TEST_F(MainSceneInputTest, ShowingItStartsFreshAndPicksSomeoneWhenAsked) {
    scene->SetActive(false);
    Person(4, eGender_Male, 300);  // a child is only the last choice
    Person(5, eGender_Female, 500);
    gs->SelectedVillager = -1;
    gs->RememberedVillager = -1;
    gs->SelectVillagerOnActivate = 1;
    scene->SetActive(true);
    EXPECT_EQ(gs->SelectedVillager == 4 || gs->SelectedVillager == 5, true);
    EXPECT_EQ(scene->GetNextTickTime(), uint32_t(qevTimeNow()) + 2);
    EXPECT_EQ(gs->NextCatchUpCheck, uint32_t(qevElapsedSeconds()) + 40);
    EXPECT_EQ(scene->GetCarriedVillager(), -1);
    EXPECT_EQ(scene->GetCarriedPet(), -1);
    EXPECT_FALSE(scene->IsGroundDrag());
    EXPECT_FALSE(scene->IsReplayButtonShown());
    EXPECT_EQ(Notice(), "Welcome to Hearthwick 2.");

    // The one remembered is chosen again when present.
    scene->SetActive(false);
    gs->SelectedVillager = -1;
    gs->RememberedVillager = 5;
    scene->SetActive(true);
    EXPECT_EQ(gs->SelectedVillager, 5);
    EXPECT_TRUE(g_VillagerManager.GetVillager(5).IsSelected);

    // Once the welcome tip was seen, no welcome.
    scene->SetActive(false);
    g_TipManager.MarkShown(2118);
    CNoticeLine::Clear();
    scene->SetActive(true);
    EXPECT_EQ(Notice(), "");
}

TEST_F(MainSceneInputTest, LeavingPutsTheHeldItemBackAndClosesDecorateMode) {
    ASSERT_TRUE(g_ItemBelt.AddItem(40, 2));
    TakeFromBelt(3);
    ASSERT_EQ(g_ItemBelt.GetHeldItem(), 40);
    CHouseObjects::ShowTray(true);
    scene->SetActive(false);
    EXPECT_EQ(g_ItemBelt.GetHeldItem(), 0);
    EXPECT_EQ(g_ItemBelt.GetSlot(3).ItemId, 40);  // back in its slot
    EXPECT_FALSE(CHouseObjects::TrayOpen);
}

TEST_F(MainSceneInputTest, APressOnTheHudStripChangesNothingButHoldsTheMouseUntilTheRelease) {
    CVillager& v = Standing(0, eGender_Male, 400, 300, 300);
    gs->SelectedVillager = 0;
    v.IsSelected = 1;
    Down(500, 740);
    EXPECT_EQ(gs->SelectedVillager, 0);
    EXPECT_EQ(qevEventManager::Get()->GetCapture(), scene);
    Release(500, 740);
    EXPECT_EQ(qevEventManager::Get()->GetCapture(), nullptr);
}

TEST_F(MainSceneInputTest, APressOnEmptyGroundDeselectsAndRemembersWhoWasSelected) {
    CVillager& v = Standing(0, eGender_Male, 400, 300, 300);
    gs->SelectedVillager = 0;
    v.IsSelected = 1;
    EXPECT_FALSE(Press(700, 600));
    EXPECT_EQ(gs->SelectedVillager, -1);
    EXPECT_EQ(gs->RememberedVillager, 0);
    EXPECT_FALSE(v.IsSelected);
    EXPECT_TRUE(scene->IsGroundDrag());

    // A press on the villager selects it and readies the carry; once the tutorial asked
    // for it, the carry's tip waits for the house view.
    g_TipManager.MarkShown(2121);
    const qevPoint body = OnBody(v);
    EXPECT_FALSE(Press(body.x, body.y));
    EXPECT_EQ(gs->SelectedVillager, 0);
    EXPECT_TRUE(scene->IsPressedOnVillager());
    EXPECT_EQ(g_TipManager.GetRequest(0).Tip, 2122);
    EXPECT_TRUE(scene->IsTipAnchorSet());
}

TEST_F(MainSceneInputTest, DraggingTheGroundFlingsTheCamera) {
    g_Camera.SetPosition(500, 500);
    Down(600, 400);
    Move(560, 380);
    EXPECT_EQ(g_Camera.FlingVX, 40);
    EXPECT_EQ(g_Camera.FlingVY, 20);
    Release(560, 380);
    EXPECT_FALSE(scene->IsGroundDrag());
}

TEST_F(MainSceneInputTest, ABeltPressAppliesTheItemInUseAndTakesThePress) {
    // Groceries pressed outside the kitchen: the belt takes the press, nothing is used.
    TakeFromBelt(2);
    ASSERT_EQ(g_ItemBelt.GetHeldItem(), CItemBelt::kGroceries);
    EXPECT_TRUE(Press(400, 400));
    EXPECT_EQ(Notice(), "Groceries must be placed in the kitchen.");
    Release(400, 400);
    EXPECT_EQ(g_ItemBelt.GetHeldItem(), CItemBelt::kGroceries);
    // Over the trash can a real item is offered to be thrown out instead.
    g_CollisionMap.EncodeCell(50, 50, false, 7, 0, 13, 0);
    answerKey = qevKey_Escape;
    EXPECT_TRUE(Press(404, 404));
    EXPECT_GT(modalFrames, 0);
    Release(404, 404);
    EXPECT_EQ(g_ItemBelt.GetHeldItem(), CItemBelt::kGroceries);
    answerKey = qevKey_Enter;
    EXPECT_TRUE(Press(404, 404));
    Release(404, 404);
    EXPECT_EQ(g_ItemBelt.GetHeldItem(), 0);
    EXPECT_EQ(g_ItemBelt.GetSlot(2).ItemId, 0);
    EXPECT_EQ(qevEventManager::Get()->GetCapture(), nullptr);
}

TEST_F(MainSceneInputTest, TheBallGoesIntoTheBeltUnlessTheBeltIsFull) {
    gs->GameFlags[CBallToy::kFlagRecord].Flag = 1;  // the ball lies in the yard
    g_BallToy.Box = qevRect{390, 390, 410, 410};
    const qevPoint at{400, 400};
    ASSERT_NE(g_BallToy.HitTest(at.x, at.y), 0);
    while (g_ItemBelt.AddItem(40, 1)) {
    }
    EXPECT_TRUE(Press(at.x, at.y));
    EXPECT_TRUE(g_BallToy.IsOut());
    EXPECT_EQ(g_ItemBelt.GetHeldItem(), 0);
    g_ItemBelt.Reset();
    EXPECT_TRUE(Press(at.x, at.y));
    EXPECT_FALSE(g_BallToy.IsOut());
    EXPECT_EQ(g_ItemBelt.GetHeldItem(), CItemBelt::kBall);
}

TEST_F(MainSceneInputTest, SpacePausesAndResumes) {
    EXPECT_FALSE(scene->OnKey(qevEvent_Char, 0, ' '));
    EXPECT_EQ(gs->TimeSpeed, 10 + 999);
    EXPECT_TRUE(CGameClock::IsStopped());
    CNoticeLine::ShowText("x");
    scene->OnKey(qevEvent_Char, 0, ' ');
    EXPECT_EQ(gs->TimeSpeed, 10);
    EXPECT_FALSE(CGameClock::IsStopped());
    EXPECT_EQ(Notice(), "");

    // A stored speed of exactly 999 resumes at the normal speed.
    gs->TimeSpeed = 999;
    CGameClock::SetSpeed(999);
    scene->OnKey(qevEvent_Char, 0, ' ');
    EXPECT_EQ(gs->TimeSpeed, 10);
    EXPECT_EQ(CGameClock::Speed, 10);
}

TEST_F(MainSceneInputTest, CameraKeysGlideAndLeaveACarriedVillagerSelected) {
    CVillager& v = Standing(0, eGender_Male, 400, 300, 300);
    const qevPoint body = OnBody(v);
    Carry(body.x, body.y, body.x + 20, body.y);
    ASSERT_EQ(scene->GetCarriedVillager(), 0);
    EXPECT_FALSE(scene->OnKey(qevEvent_Char, 0, '5'));
    EXPECT_EQ(gs->SelectedVillager, 0);
    EXPECT_TRUE(g_Camera.Moving);
    EXPECT_EQ(g_Camera.TargetX, 520);
    EXPECT_EQ(g_Camera.TargetY, 827);
    Release(body.x + 20, body.y);

    gs->SelectedVillager = 0;
    scene->OnKey(qevEvent_Char, 0, '9');
    EXPECT_EQ(gs->SelectedVillager, -1);
    EXPECT_EQ(g_Camera.TargetX, 1240);
    EXPECT_EQ(g_Camera.TargetY, 50);
}

TEST_F(MainSceneInputTest, LetterKeysActAsTheirControls) {
    struct Case {
        int key;
        bool handled;
        int scene;  // -1: stays
    };
    const Case cases[] = {
        {'S', true, eScene_Store},
        {'t', true, eScene_Goals},
        {'c', true, eScene_Collections},
        {'F', true, eScene_FamilyTree},
        {'M', true, -1},
        {'w', true, -1},
        {'k', false, -1},
        {'R', false, -1},
        {';', false, -1},
        {'x', false, -1},
        {'z', false, -1},
        {27, false, -1},
    };
    for (const Case& c : cases) {
        gs->CurrentScene = eScene_Main;
        gs->PreviousScene = eScene_Menu;
        EXPECT_EQ(scene->OnKey(qevEvent_Char, 0, c.key), c.handled) << char(c.key);
        EXPECT_EQ(gs->CurrentScene, c.scene == -1 ? int(eScene_Main) : c.scene) << char(c.key);
        if (c.scene != -1) {
            EXPECT_EQ(gs->PreviousScene, eScene_Main) << char(c.key);
        }
    }
    EXPECT_EQ(CScrollingStoreScene::GetInstance()->GetCategory(), CScrollingStoreScene::kStoreMenu);
    // Escape is the Menu button.
    EXPECT_TRUE(scene->OnKey(qevEvent_Key, qevKey_Escape, 0));
    EXPECT_GT(menuFrames, 0) << "the game menu ran over the house view";
    EXPECT_EQ(gs->CurrentScene, eScene_Main);
    EXPECT_FALSE(scene->OnKey(qevEvent_Key, qevKey_Enter, 0));
    EXPECT_FALSE(scene->OnKey(qevEvent_MouseMove, 0, 0));
}

TEST_F(MainSceneInputTest, ControlMessages) {
    // The bank statement runs over the house view; the fixture closes it with Escape.
    EXPECT_FALSE(scene->OnMessage(qevMsg_Clicked, theMainScene::kBankButton));
    EXPECT_GT(modalFrames, 0);
    EXPECT_TRUE(scene->OnMessage(qevMsg_Clicked, theMainScene::kDecorButton));
    EXPECT_TRUE(CHouseObjects::TrayOpen);
    EXPECT_TRUE(scene->OnMessage(qevMsg_Clicked, theMainScene::kDecorButton));
    EXPECT_LT(CHouseObjects::TraySlide, 0);  // sliding out
    EXPECT_FALSE(scene->OnMessage(qevMsg_Clicked, 42));
    EXPECT_FALSE(scene->OnMessage(qevMsg_ReleasedWithoutPress, theMainScene::kStoreButton));
    EXPECT_EQ(gs->CurrentScene, eScene_Splash);  // nothing switched
}

}  // namespace

TEST_F(MainSceneInputTest, DeveloperKeysReachTheEditorsOnlyWhenEnabled) {
    DevTools::SetEnabled(false);
    EXPECT_FALSE(scene->OnKey(qevEvent_Key, qevKey_F1 + 3, 0));
    EXPECT_EQ(DevTools::GetActiveEditor(), nullptr);

    DevTools::SetEnabled(true);
    EXPECT_TRUE(scene->OnKey(qevEvent_Key, qevKey_F1 + 3, 0));  // F4: the light editor
    EXPECT_EQ(DevTools::GetActiveEditor(), &g_LightSourceEditor);
    // Leaving the house view switches it off.
    scene->SetActive(false);
    EXPECT_EQ(DevTools::GetActiveEditor(), nullptr);
    scene->SetActive(true);
    DevTools::SetEnabled(false);
}
