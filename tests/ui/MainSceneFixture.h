#pragma once
// Shared set-up for the house view tests: the household fixture (a new family's game
// state, an empty grid and house, blank villager slots) with a back buffer, the yard and
// sky as at program start, the camera at the world's corner, and the house view made and
// shown. Mouse input goes straight to the scene.
#include <gtest/gtest.h>

#include <string>

#include "FreshManagers.h"
#include "core/CGameClock.h"
#include "engine/qevEventManager.h"
#include "engine/qevFrameHooks.h"
#include "engine/qevScreen.h"
#include "engine/qevScreenImpl.h"
#include "platform/Random.h"
#include "ui/CTipManager.h"
#include "ui/CItemBelt.h"
#include "ui/theTipDialog.h"
#include "events/CIslandEventDialog.h"
#include "events/CIslandEvent.h"
#include "events/CIslandEventManager.h"
#include "ui/menus/theGameMenuDialog.h"
#include "ui/theMainScene.h"
#include "ui/store/CScrollingStoreScene.h"
#include "villagers/HouseholdFixture.h"
#include "villagers/pets/CPetManager.h"
#include "world/effects/CFloatingAnim.h"
#include "world/sky/CWeather.h"
#include "world/yard/CBallToy.h"

class MainSceneTest : public HouseholdTest {
protected:
    void SetUp() override {
        HouseholdTest::SetUp();
        screen = qevScreen::Create(1024, 768, "test", true, 32);
        ASSERT_NE(screen, nullptr);
        screen->SetPacing(false);
        qevAddFrameHook(&MainSceneTest::AnswerModal, this);
        g_Weather = CWeather();
        g_FloatingAnim.Reset();
        g_BallToy.Reset();
        g_PetManager.Reset();
        g_Camera.RecomputeView(true);
        g_Camera.SetPosition(0, 0);
        gs->TimeSpeed = 10;
        clock.now += 5000;  // well past the first six minutes of the persistent clock
        g_ItemBelt.Reset();
        scene = theMainScene::GetInstance();
        scene->SetActive(true);
        CIslandEventManager::Release();
    }
    void TearDown() override {
        qevRemoveFrameHook(&MainSceneTest::AnswerModal, this);
        theMainScene::DestroyInstance();
        CScrollingStoreScene::DestroyInstance();
        CIslandEventManager::Release();
        qevEventManager::Get()->ReleaseCapture();
        g_FloatingAnim.Reset();
        LeaveFreshManagers();
        qevScreen::Destroy();
        qevEventManager::Destroy();
        HouseholdTest::TearDown();
    }

    bool Press(int x, int y) { return scene->OnMouseDown(x, y); }
    void Move(int x, int y) { scene->OnMouse(qevEvent_MouseMove, x, y); }
    void Release(int x, int y) { scene->OnMouse(qevEvent_ButtonUp, x, y); }
    void Down(int x, int y) { scene->OnMouse(qevEvent_ButtonDown, x, y); }
    // One frame of the game loop without the frame tick: a thirtieth of a second.
    void Frame() {
        scene->Update();
        scene->Draw();
        clock.ticks += 33;
    }
    // Carries the villager whose sprite box holds the screen point to another point.
    void Carry(int fromX, int fromY, int toX, int toY) {
        Down(fromX, fromY);
        Move(toX, toY);
    }

    // An adult standing with its feet at a world point (the camera is at the corner, so
    // world and screen points agree).
    static CVillager& Standing(int slot, int gender, int age, int feetX, int feetY, bool career = true) {
        CVillager& v = Person(slot, gender, age, career);
        v.SetFeetPosition(feetX, feetY);
        return v;
    }
    // A screen point on the villager's body.
    static qevPoint OnBody(const CVillager& v) { return {v.PosX + 28, v.PosY + 40}; }

    std::string Notice() const { return CNoticeLine::Text; }
    // Takes the item of a belt slot into the hand, as a click on the slot does.
    void TakeFromBelt(int slot) {
        Down(36, 73 * slot + 36);
        Release(36, 73 * slot + 36);
    }

    // A message box is answered with a key: Enter for its first button, Escape for the
    // second; a tip bubble is closed by its OK button, a household event by its first
    // answer and OK. Each frame of a nested loop counts.
    static void AnswerModal(void* self) {
        auto* t = static_cast<MainSceneTest*>(self);
        ++t->modalFrames;
        if (g_TipManager.IsDialogOpen()) {
            ++t->tipFrames;
            qevEventManager::Get()->PostMessage(qevMsg_Clicked, theTipDialog::kOkButton);
        } else if (t->closeGameMenu && theGameMenuDialog::Showing()) {
            // The game menu knows no Escape: its close button ends it.
            ++t->menuFrames;
            qevEventManager::Get()->PostMessage(qevMsg_Clicked, theGameMenuDialog::kCloseButton);
        } else if (CIslandEventDialog* event = CIslandEventDialog::Showing()) {
            // A household event takes its first answer, then OK.
            ++t->eventFrames;
            const bool asking = event->FindControl(CIslandEventDialog::kChoiceAButton) != nullptr;
            qevEventManager::Get()->PostMessage(
                qevMsg_Clicked, asking ? CIslandEventDialog::kChoiceAButton : CIslandEventDialog::kOkButton);
        } else {
            qevEventManager::Get()->PostKey(qevEvent_Key, t->answerKey, 0);
        }
        if (t->modalFrames > 600) {
            ADD_FAILURE() << "a modal loop ran for ever";
            qevScreen::Get()->RequestQuit();
        }
    }
    int answerKey = qevKey_Escape;
    int modalFrames = 0;
    int tipFrames = 0;
    int eventFrames = 0;
    int menuFrames = 0;
    bool closeGameMenu = true;  // tests that play the game menu themselves clear it

    qevScreen* screen = nullptr;
    theMainScene* scene = nullptr;
};
