#pragma once
// The house view (scene 0), where the game is played: the player watches the household,
// scrolls over the house and yard, presses on a villager, carries it and drops it on a
// place, praises and scolds with the item belt, and reaches the other scenes through the
// heads-up display. Its work is spread by topic: construction and input routing
// (theMainScene.cpp), carrying and dropping (theMainSceneDrop.cpp), clicks, praise and
// the HUD actions (theMainSceneClicks.cpp), the per-frame update and household tick
// (theMainSceneUpdate.cpp) and the drawing (theMainSceneDraw.cpp).
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/IDebugger.h"
#include "engine/qevScene.h"
#include "engine/qevTypes.h"
#include "ui/ItemUse.h"
#include "world/yard/CCollectableItem.h"

class CPopulationTracker;
class CTextResources;
class CVillager;
class qevButton;
class qevImage;
class qevTextControl;
class theGameState;

class theMainScene : public qevScene, public IDebugger, public ICollectable, public IItemUseHost {
public:
    // Control ids.
    static constexpr int kMenuButton = 0;
    static constexpr int kProfileButton = 1;
    static constexpr int kBankButton = 2;
    static constexpr int kStoreButton = 3;
    static constexpr int kCollectionsControl = 4;
    static constexpr int kReplayTutorialButton = 6;
    static constexpr int kFamilyTreeControl = 7;
    static constexpr int kGoalsControl = 8;
    static constexpr int kDecorButton = 9;

    static constexpr int kPickUpDistance = 15;  // pixels of mouse travel before a carry
    static constexpr int kTickSeconds = 2;
    static constexpr int kCatchUpSeconds = 40;
    static constexpr int kPausedSpeed = 999;
    static constexpr int kCursorHotX = 21, kCursorHotY = 24;
    static constexpr int kTutorialButtonX = 395;

    // The singleton, made on first use. The staged loading makes it early through the
    // second getter; the game releases it at shutdown.
    static theMainScene* GetInstance();
    static theMainScene* GetInstanceForLoading();
    static theMainScene* PeekInstance();
    static void DestroyInstance();

    ~theMainScene() override;

    bool OnMouse(int type, int x, int y) override;
    bool OnKey(int type, int code, int character) override;
    bool OnMessage(int message, int param) override;
    void DrawDebug() override {}

    // The collectables interface is only carried; the scene never registers as a handler.
    bool TakeItem(CVillager&, int) override { return false; }
    void DropItem(CVillager&, int) override {}
    int ClaimAt(CVillager&, int, int) override { return -1; }

    // Input (theMainScene.cpp, theMainSceneDrop.cpp).
    bool OnMouseDown(int x, int y);
    bool OnMouseMove(int x, int y);
    bool OnMouseUp(int x, int y);
    bool OnCharKey(int character);
    bool OnCommandKey(int code);

    // Dropping a carried villager.
    void DropVillager();
    bool DropVillagerOnHotspot(CVillager& v);
    bool DropVillagerOnPet(CVillager& v);
    void DropVillagerOnVillager(CVillager& v);

    // Clicks, praise, scold and the HUD actions (theMainSceneClicks.cpp).
    void ClickGround(int x, int y);
    void ClickHouseSpot(int x, int y);
    void DescribeSpotUnderVillager(int x, int y);
    void PraiseVillager(CVillager& v) override;
    void ScoldVillager(CVillager& v) override;
    // The gloves at a pressed screen point.
    void UsePraisingGlove(int x, int y) override;
    void UseScoldingGlove(int x, int y) override;
    void GoToScene(int scene, int sound);
    void OnProfileButton();
    void FireServant();
    void OnReplayTutorial();
    void GoToAdoption();
    void AskThrowOutItem() override;
    qevScene* ItemUseScene() override { return this; }

    // The per-frame update and the household tick (theMainSceneUpdate.cpp).
    // False when the tick ended the frame (the family was lost).
    bool HouseholdTick();
    // The tick's chance of a random malfunction in the house.
    void RunMalfunctionRoll();
    void UpdatePanel();
    // Set by the plan steps of checking and sending mail.
    void RequestMailCheck() { m_mailCheckRequested = true; }
    void RequestFamilyEmail(int senderSlot) {
        m_familyEmailRequested = true;
        m_familyEmailSender = senderSlot;
    }

    // Drawing (theMainSceneDraw.cpp).
    void DrawHud();

    // Read access for the other parts of the game and for tests.
    const qevRect& GetViewRect() const { return m_view; }
    int32_t GetCarriedVillager() const { return m_carriedVillager; }
    int32_t GetCarriedPet() const { return m_carriedPet; }
    bool IsPressedOnVillager() const { return m_pressedOnVillager; }
    bool IsPressedOnPet() const { return m_pressedOnPet; }
    bool IsDraggingObject() const { return m_draggingObject; }
    bool IsGroundDrag() const { return m_groundDrag; }
    bool IsTipAnchorSet() const { return m_tipAnchorSet != 0; }
    qevPoint GetTipAnchor() const { return {m_tipAnchorX, m_tipAnchorY}; }
    uint32_t GetNextTickTime() const { return m_nextTickTime; }
    bool IsReplayButtonShown() const { return m_replayButtonShown; }
    bool IsMailCheckRequested() const { return m_mailCheckRequested; }
    bool IsFamilyEmailRequested() const { return m_familyEmailRequested; }
    qevPoint GetMousePoint() const { return {m_mouseX, m_mouseY}; }
    qevButton* GetReplayButton() const { return m_replayButton.get(); }
    qevTextControl* GetNameText() const { return m_nameText; }
    qevTextControl* GetStatusText() const { return m_statusText; }
    qevTextControl* GetAgeCareerText() const { return m_ageCareerText; }
    qevTextControl* GetActivityText() const { return m_activityText; }
    qevTextControl* GetNoticeText() const { return m_noticeText; }

protected:
    void OnDraw() override;
    void OnDrawOverlay() override;
    void OnUpdate() override;
    void OnActivate(bool active) override;

private:
    theMainScene();

    void CreateControls();
    void ShowReplayButton(bool show);
    bool IsPaused() const;
    void Select(int slot);
    // A villager carried: picked up once the press has moved far enough.
    void PickUpPressedVillager(CVillager& v);
    void ScrollTowardMouse(int x, int y);
    void PlaceCarried();
    void UpdateWorld();
    void UpdateMailIndicator();
    void RequestTutorialTips();
    void UpdateTipDialog();
    bool CheckFamilyLost();
    void SetTextIfChanged(qevTextControl* control, const char* text);

    theGameState* m_gameState = nullptr;
    CPopulationTracker* m_population = nullptr;
    CTextResources* m_texts = nullptr;
    bool m_mailCheckRequested = false;
    bool m_familyEmailRequested = false;
    int32_t m_familyEmailSender = -1;
    int32_t m_dragAnchorX = 0, m_dragAnchorY = 0;
    uint32_t m_nextTickTime = 0;
    int32_t m_tipAnchorX = 0, m_tipAnchorY = 0;
    int32_t m_pressX = 0, m_pressY = 0;
    int32_t m_tipAnchorSet = 0;
    bool m_pressedOnVillager = false;
    bool m_pressedOnPet = false;
    int32_t m_pressedPet = -1;
    bool m_draggingObject = false;
    bool m_groundDrag = false;
    int32_t m_carriedVillager = -1;
    int32_t m_carriedPet = -1;
    qevRect m_view{};
    int32_t m_screenWidth = 1024, m_screenHeight = 768;
    int32_t m_panelX = -1;
    int32_t m_tutorialButtonX = kTutorialButtonX;
    int32_t m_mouseX = 0, m_mouseY = 0;
    qevImage* m_bottomBar = nullptr;
    qevImage* m_toolTray = nullptr;
    qevImage* m_pressedCursor = nullptr;
    qevImage* m_normalCursor = nullptr;
    qevButton* m_profileButton = nullptr;
    qevButton* m_bankButton = nullptr;
    std::unique_ptr<qevButton> m_replayButton;  // in the control list only while shown
    bool m_replayButtonShown = false;
    qevTextControl* m_nameText = nullptr;
    qevTextControl* m_statusText = nullptr;
    qevTextControl* m_ageCareerText = nullptr;
    qevTextControl* m_activityText = nullptr;
    qevTextControl* m_noticeText = nullptr;
};

// Opens decorate mode's storage tray (the store, after decor is bought).
void OpenStorageTray();
// A career name cut to what the selected-villager panel has room for.
void ShortenCareerName(const char* name, char* out, size_t size);
