// The house view's frame: the world inside the view rectangle (map, overlays, the
// depth-sorted objects, villagers and pets, weather and night), then the heads-up display
// around it; the scene's controls follow from the control list.
#include "core/CBankAccount.h"
#include "core/CGoalTracker.h"
#include "core/CImageTable.h"
#include "core/CTextResources.h"
#include "core/theGameState.h"
#include "engine/qevControls.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "ui/CItemBelt.h"
#include "ui/theMainScene.h"

#include "devtools/DevTools.h"
#include "villagers/CVillagerManager.h"
#include "villagers/pets/CPetManager.h"
#include "world/CCamera.h"
#include "world/CDrawList.h"
#include "world/CHouseObjects.h"
#include "world/CMapBackground.h"
#include "world/effects/CFloatingAnim.h"
#include "world/sky/CWeather.h"
#include "world/sky/CWeatherEffects.h"
#include "world/yard/CBallToy.h"
#include "world/yard/CBirdFlock.h"
#include "world/yard/CBubbleEmitter.h"
#include "world/yard/CCollectableItem.h"
#include "world/yard/CHouseCritters.h"
#include "world/yard/CHouseOverlay.h"

namespace {

constexpr int kTouchToSelectImage = 303;  // "touchToSelectButton.png"
constexpr qevColor kPortraitBox{19, 91, 142, 255};
constexpr qevRect kPortraitRect{3, 661, 47, 712};

}  // namespace

void theMainScene::OnDraw() {
    qevScreen* screen = GetScreen();
    if (!screen) return;
    const qevRect& view = m_view;
    screen->SetClipRect(view.left, view.top, view.right, view.bottom);
    g_MapBackground.Draw(g_Camera.ScrollX, g_Camera.ScrollY, view.left, view.top, view.right, view.bottom);
    g_HouseOverlay.Draw();

    g_DrawList.Begin(-g_Camera.ScrollX, -g_Camera.ScrollY, 1.0f);
    g_BallToy.SubmitDraw();
    g_BirdFlock.SubmitDraw();
    g_CollectableItem.SubmitDraw();
    g_FloatingAnim.SubmitDraw();
    g_PetManager.SubmitDraw();
    g_VillagerManager.SubmitDrawItems();
    CHouseObjects::SubmitDraw(0);
    // No hail: nothing describes how it falls (the weather never chooses it).
    g_SnowEffect.SubmitDraw();
    g_DrawList.Flush();

    g_HouseOverlay.DrawTutorialArrow();
    g_Weather.Draw();
    CHouseCritters::GetInstance()->Draw();
    g_BubbleEmitter.Draw();
    CGoalTracker::DrawPopup();
    screen->ResetClipRect();

    DrawHud();
    CHouseObjects::DrawEditMode();
    g_FloatingAnim.DrawScreenLayer();
    CItemBelt& belt = g_ItemBelt;
    if (belt.GetHeldItem() != 0) belt.DrawHeldItem();
    // The replay button rides on decorate mode's storage tray.
    if (m_replayButtonShown) m_replayButton->SetPosition(m_tutorialButtonX, CHouseObjects::TrayY + 164);
    // The developer's editor overlay and debug lines go over everything.
    DevTools::Draw();
}

void theMainScene::DrawHud() {
    qevScreen* screen = GetScreen();
    if (!screen) return;
    if (m_toolTray) screen->DrawImage(m_toolTray, 0, -6);
    if (m_bottomBar) screen->DrawImage(m_bottomBar, 0, m_screenHeight - m_bottomBar->GetHeight());
    CBankAccount::DrawAmount(1015, 726, CBankAccount::kAmountCoinIcon, qevColor(0, 0, 0, 255),
                             m_texts->GetFont(eFont_Segoe24Bold), nullptr, 0);

    const int s = m_gameState->SelectedVillager;
    if (s != -1) {
        CVillager& v = g_VillagerManager.GetVillager(s);
        qevRect box = kPortraitRect;
        screen->FillRect(box, kPortraitBox);
        screen->SetClipRect(box.left, box.top, box.right, box.bottom);
        // Small children stand a little higher in the box.
        const int y = v.SizeScale() < 0.8f ? 712 - 10 - 6 : 712 - 6 - 6;
        v.DrawPortraitScaled(25, y, 1.2f, false);
        screen->ResetClipRect();
    }
    g_ItemBelt.Draw();
}

void theMainScene::OnDrawOverlay() {
    if (m_gameState->SelectedVillager != -1) return;
    qevScreen* screen = GetScreen();
    if (!screen) return;
    const int barTop = m_screenHeight - (m_bottomBar ? m_bottomBar->GetHeight() : 0);
    if (qevImage* hint = CImageTable::GetInstance()->GetImage(kTouchToSelectImage))
        screen->DrawImage(hint, 4, barTop + 58);
    screen->DrawText(m_texts->GetString(eString_TouchToSelect), 36, barTop + 78, qevColor(255, 255, 255, 255),
                     m_texts->GetFont(eFont_Segoe24Bold));
}
