// Scene activation, the control list and the per-frame walk.
#include <gtest/gtest.h>

#include "UiRecorders.h"
#include "UiTestEnv.h"
#include "engine/qevEventManager.h"

using namespace uitest;

class SceneTest : public UiTest {};

TEST_F(SceneTest, ActivationRegistersSceneAndControlsAndCallsOnActivate) {
    RecScene scene;
    qevRect r = scene.GetRect();
    EXPECT_EQ(r, (qevRect{0, 0, 1024, 768}));
    EXPECT_FALSE(scene.IsActive());

    RecControl a(1, nullptr), b(2, nullptr);
    scene.AddControl(&a);
    scene.AddControl(&b);
    EXPECT_FALSE(a.active);  // added while inactive

    scene.SetActive(true);
    uint32_t mask = 0;
    bool blocking = true;
    ASSERT_TRUE(qevEventManager::Get()->IsRegistered(&scene, &mask, &blocking));
    EXPECT_EQ(mask, 15u);
    EXPECT_FALSE(blocking);
    EXPECT_TRUE(a.active);
    EXPECT_TRUE(b.active);
    ASSERT_EQ(scene.activations.size(), 1u);
    EXPECT_TRUE(scene.activations[0]);

    scene.SetActive(false);
    EXPECT_FALSE(qevEventManager::Get()->IsRegistered(&scene));
    EXPECT_FALSE(a.active);
    EXPECT_FALSE(scene.activations.back());
}

TEST_F(SceneTest, ControlsAreAskedBeforeTheSceneEarliestAddedFirst) {
    MakeGridPng("btn.png", 3, 1, 40, 20);
    qevImageStrip strip("btn.png", 3);
    RecScene scene;
    scene.SetRect(100, 50, 1024, 768);
    // Two buttons on the same spot: the first added is asked first and takes the click.
    qevButton first(11, &strip, 10, 10, &scene, false);
    qevButton second(12, &strip, 10, 10, &scene, false);
    scene.AddControl(&first);
    scene.AddControl(&second);
    scene.SetActive(true);

    EXPECT_TRUE(PostClick(115, 65));
    ASSERT_EQ(scene.messages.size(), 1u);
    EXPECT_EQ(scene.messages[0], std::make_pair(8, 11));
    EXPECT_TRUE(scene.mouse.empty());  // consumed before the scene

    // Outside every control the scene gets the event.
    Move(900, 700);
    EXPECT_EQ(scene.mouse.size(), 1u);
    scene.SetActive(false);
}

TEST_F(SceneTest, ControlListOperations) {
    RecScene scene;
    scene.SetActive(true);
    RecControl a(1, nullptr), b(2, nullptr), stray(3, nullptr);
    scene.AddControl(&a);
    EXPECT_TRUE(a.active);  // takes the scene's state
    scene.AddControl(&b);
    EXPECT_EQ(scene.FindControl(2), &b);
    EXPECT_EQ(scene.FindControl(9), nullptr);

    scene.RemoveControl(&a);
    EXPECT_FALSE(a.active);
    EXPECT_EQ(scene.FindControl(1), nullptr);

    // A control not in the list is still deactivated.
    stray.active = true;
    scene.RemoveControl(&stray);
    EXPECT_FALSE(stray.active);

    scene.SetControlsActive(false);
    EXPECT_FALSE(b.active);
    scene.SetActive(false);
}

TEST_F(SceneTest, DrawAndUpdateWalkOnlyWhileActive) {
    std::vector<std::string> log;
    RecScene scene;
    scene.log = &log;
    RecControl a(1, &log), b(2, &log);
    scene.AddControl(&a);
    scene.AddControl(&b);

    scene.Update();
    scene.Draw();
    EXPECT_EQ(scene.updates, 0);
    EXPECT_TRUE(log.empty());

    scene.SetActive(true);
    scene.Update();
    scene.Draw();
    EXPECT_EQ(scene.updates, 1);
    // List order is newest first.
    EXPECT_EQ(log, (std::vector<std::string>{"scene", "draw2", "draw1", "overlay", "hint2", "hint1"}));
    scene.SetActive(false);
}

TEST_F(SceneTest, DestroyingActivePlainSceneUnregistersAndKeepsControls) {
    bool deleted = false;
    RecControl control(1, nullptr, &deleted);
    auto* scene = new RecScene;
    scene->AddControl(&control);
    scene->SetActive(true);
    delete scene;
    EXPECT_FALSE(qevEventManager::Get()->IsRegistered(scene));
    EXPECT_FALSE(deleted);
}

TEST_F(SceneTest, DestroyingDialogDeletesItsControls) {
    bool deletedA = false, deletedB = false;
    auto* dialog = new RecDialog;
    dialog->AddControl(new RecControl(1, nullptr, &deletedA));
    dialog->AddControl(new RecControl(2, nullptr, &deletedB));
    delete dialog;
    EXPECT_TRUE(deletedA);
    EXPECT_TRUE(deletedB);
}

namespace {

// On a click of button 1 it deletes button 2 (registered after it, so next in
// the walk) and adds a new button 3: the walk in progress must stay valid.
class RebuildingScene : public RecScene {
public:
    bool OnMessage(int message, int param) override {
        RecScene::OnMessage(message, param);
        if (message == qevMsg_Clicked && param == 1 && doomed) {
            RemoveControl(doomed);
            delete doomed;
            doomed = nullptr;
            added = new qevButton(3, strip, 10, 10, this, false);
            AddControl(added);
        }
        return false;
    }
    qevButton* doomed = nullptr;
    qevButton* added = nullptr;
    qevImageStrip* strip = nullptr;
};

}  // namespace

TEST_F(SceneTest, ControlsChangingDuringADispatchAreSafe) {
    MakeGridPng("btn.png", 3, 1, 40, 20);
    qevImageStrip strip("btn.png", 3);
    RebuildingScene scene;
    scene.strip = &strip;
    qevButton first(1, &strip, 10, 10, &scene, false);
    scene.doomed = new qevButton(2, &strip, 100, 10, &scene, false);
    scene.AddControl(&first);
    scene.AddControl(scene.doomed);
    scene.SetActive(true);

    Press(20, 20);
    Release(20, 20);  // first takes it, and the scene rebuilds under the walk
    EXPECT_EQ(scene.messages, (Messages{{8, 1}}));
    ASSERT_NE(scene.added, nullptr);
    EXPECT_EQ(scene.FindControl(2), nullptr);
    // The new button is registered newest, so it is asked first from now on.
    Click(20, 20);
    EXPECT_EQ(scene.messages.back(), std::make_pair(8, 3));
    scene.SetActive(false);
    scene.RemoveControl(scene.added);
    delete scene.added;
}
