// The house view: the scene object, its controls, activation and the routing of mouse,
// key and control messages.
#include "ui/theMainScene.h"

#include <memory>

#include "devtools/DevTools.h"

#include "core/CGameClock.h"
#include "core/CImageTable.h"
#include "core/CNoticeLine.h"
#include "core/CPantry.h"
#include "core/CPopulationTracker.h"
#include "core/CSoundManager.h"
#include "core/CTextResources.h"
#include "core/theGameState.h"
#include "engine/qevControls.h"
#include "engine/qevEventManager.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "engine/qevTextControl.h"
#include "engine/qevUtil.h"
#include "ui/CItemBelt.h"
#include "ui/CTipManager.h"
#include "ui/ItemUse.h"
#include "ui/menus/theGameMenuDialog.h"
#include "ui/store/CBankingDlg.h"
#include "ui/store/CScrollingStoreScene.h"
#include "villagers/CVillagerManager.h"
#include "villagers/pets/CPetManager.h"
#include "world/CCamera.h"
#include "world/CCollisionMap.h"
#include "world/CEnvironment.h"
#include "world/CHouseObjects.h"
#include "world/effects/CEnvironmentalSound.h"
#include "world/effects/CFloatingAnim.h"
#include "world/yard/CBallToy.h"
#include "world/yard/CBirdFlock.h"

namespace {

// Assigned only after the constructor has returned, so nothing the constructor calls may use
// GetInstance: it would still find null and build a second scene.
theMainScene* g_instance = nullptr;

constexpr qevColor kWhite{255, 255, 255, 255};
constexpr qevColor kBlack{0, 0, 0, 255};
constexpr qevColor kPanelBlue{5, 76, 128, 255};

// Images.
constexpr int kBottomBarImage = 372;    // "main_BG_ws.png"
constexpr int kToolTrayImage = 629;     // "mainToolTray_ws.png"
constexpr int kPressedCursorImage = 2;  // "hand.png"
constexpr int kNormalCursorImage = 1;   // "hand_open.png"
constexpr int kOrangeButtonImage = 297;
constexpr int kPortraitButtonImage = 28;
constexpr int kPurpleButtonImage = 304;
constexpr int kGreenButtonImage = 296;
constexpr int kBankButtonImage = 299;

// Tips.
constexpr int kTipCarry = 2122;        // eTTipInfo6
constexpr int kTipScrollAsked = 2119;  // eTTipInstruct3
constexpr int kTipScrolled = 2120;     // eTTipInfo4
constexpr int kTipWelcomeDone = 2118;  // eTTipInfo2

constexpr int kMailIndicatorKind = 30;
// The point in the house that the camera centres on after a press on the mail indicator.
constexpr int kMailCentreX = 1640, kMailCentreY = 1041;

// Scroll positions of the camera keys 1 to 9.
constexpr qevPoint kCameraKeys[9] = {{-40, 1410}, {520, 1410}, {1250, 1410}, {-40, 827}, {520, 827},
                                     {1250, 827}, {-40, 50},   {540, 50},    {1240, 50}};

// All four edges count as inside: a rectangle from 0 to 100 accepts both x 0 and x 100.
bool Contains(const qevRect& r, int x, int y) { return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom; }

qevTextControl* MakeText(qevScene* scene, int x, int y, const char* sizing, int alignment, qevFont* font,
                         qevColor colour, bool empty) {
    // The control is built with a sample text, which is cleared again when empty is set; otherwise
    // the text stays as a fixed caption. The scene's control list owns the result, so callers only
    // borrow the pointer.
    qevTextControl* t = new qevTextControl(scene, x, y, sizing, alignment, font, 1.0f);
    t->SetColors(colour, qevColor());
    if (empty) t->SetText("");
    scene->AddControl(t);
    return t;
}

}  // namespace

theMainScene* theMainScene::GetInstance() {
    if (!g_instance) g_instance = new theMainScene();
    return g_instance;
}

theMainScene* theMainScene::GetInstanceForLoading() { return GetInstance(); }

// Unlike GetInstance this never creates the scene, so callers have to expect null.
theMainScene* theMainScene::PeekInstance() { return g_instance; }

void theMainScene::DestroyInstance() {
    // Deleting null is harmless, so this may be called without a scene. A later GetInstance builds
    // a new one.
    delete g_instance;
    g_instance = nullptr;
}

theMainScene::theMainScene() {
    m_gameState = theGameState::GetInstance();
    m_population = CPopulationTracker::GetInstance();
    m_texts = CTextResources::GetInstance();
    qevScreen* screen = GetScreen();
    // Without a screen the stored width and height keep their earlier values and no cursor is set.
    if (screen) {
        m_screenWidth = screen->GetWidth();
        m_screenHeight = screen->GetHeight();
    }
    m_panelX = -1;
    m_tutorialButtonX = kTutorialButtonX;
    m_view = g_Camera.GetViewRect();

    CImageTable* images = CImageTable::GetInstance();
    m_bottomBar = images->GetImage(kBottomBarImage);
    m_toolTray = images->GetImage(kToolTrayImage);
    m_pressedCursor = images->GetImage(kPressedCursorImage);
    m_normalCursor = images->GetImage(kNormalCursorImage);
    if (screen) screen->SetCursorImage(m_normalCursor, kCursorHotX, kCursorHotY);
    // -1 stands for no villager in both fields.
    m_gameState->SelectedVillager = -1;
    m_gameState->RememberedVillager = -1;

    // Has to follow the assignments above: CreateControls reads m_texts, m_screenWidth for the
    // Bank button and m_tutorialButtonX for the replay button.
    CreateControls();

    CItemBelt& belt = g_ItemBelt;
    belt.Reset();
    // The belt decides which slots have a hint; a null one is skipped. The scene's list owns the
    // hints while the belt also knows them, which is why the destructor has the belt forget them.
    for (int slot = 0; slot < CItemBelt::kSlots; ++slot)
        if (qevHintControl* hint = belt.CreateHints(slot, this)) AddControl(hint);
    m_mailCheckRequested = false;
    m_familyEmailRequested = false;
}

void theMainScene::CreateControls() {
    CImageTable* images = CImageTable::GetInstance();
    qevFont* large = m_texts->GetLargeFont();
    qevFont* panel = m_texts->GetFont(eFont_Segoe24Bold);

    qevButton* menu = new qevButton(kMenuButton, images->GetFrames(kOrangeButtonImage), 15, 733, this, true);
    menu->SetCaption(m_texts->GetString(eSayMenu), kWhite, kWhite, kWhite, large);
    AddControl(menu);

    m_profileButton = new qevButton(kProfileButton, images->GetFrames(kPortraitButtonImage), -1, 657, this, false);
    AddControl(m_profileButton);

    qevButton* decor = new qevButton(kDecorButton, images->GetFrames(kPurpleButtonImage), 535, 733, this, false);
    decor->SetCaption("Decor", kWhite, kWhite, kWhite, large);
    AddControl(decor);

    qevButton* store = new qevButton(kStoreButton, images->GetFrames(kGreenButtonImage), 347, 733, this, true);
    store->SetCaption(m_texts->GetString(eString_Shop), kWhite, kWhite, kWhite, large);
    AddControl(store);

    // Placed from the right edge, unlike the other buttons: a screen 1024 wide puts it at x 831.
    m_bankButton =
        new qevButton(kBankButton, images->GetFrames(kBankButtonImage), m_screenWidth - 193, 656, this, true);
    m_bankButton->SetCaption(m_texts->GetString(eString_Bank), kWhite, kWhite, kWhite, large);
    m_bankButton->SetCaptionOffset(20, -21);
    AddControl(m_bankButton);

    // Shown only while a tutorial step can be replayed.
    m_replayButton = std::make_unique<qevButton>(kReplayTutorialButton, nullptr, m_tutorialButtonX, 0, this, false);
    m_replayButton->SetCaption(m_texts->GetString(eReplayTutorialInstruction), kWhite, kWhite, kWhite, panel);

    m_nameText = MakeText(this, 55, 666, "XXXXXXXXXXXX", qevAlign_Left, panel, kPanelBlue, true);
    // The Action and Mood captions never change here, so no member keeps them; the texts that
    // start out empty are kept in members.
    MakeText(this, 247, 664, m_texts->GetString(eSayAction), qevAlign_Left, panel, kBlack, false);
    m_activityText = MakeText(this, 258, 690, "Fishing", qevAlign_Left, panel, kPanelBlue, true);
    MakeText(this, 594, 664, m_texts->GetString(eSayMood), qevAlign_Left, panel, kBlack, false);
    m_statusText = MakeText(this, 600, 690, "Master Farmer", qevAlign_Left, panel, kPanelBlue, true);
    m_ageCareerText = MakeText(this, 55, 686, "Master Farmer", qevAlign_Left, panel, kPanelBlue, true);
    m_noticeText = MakeText(this, 523, 633, "WWWWWWWWWWWWWWWWWWWWWWWWWW", qevAlign_Centre, panel, kWhite, true);
}

theMainScene::~theMainScene() {
    // The unique_ptr owns this button. It has to leave the list before DeleteControls, or it would
    // be deleted twice.
    RemoveControl(m_replayButton.get());
    g_ItemBelt.ForgetHints();  // the hints are among the controls deleted here
    DeleteControls();
    if (g_instance == this) g_instance = nullptr;
}

void theMainScene::ShowReplayButton(bool show) {
    // m_replayButtonShown mirrors whether the button is in the list; returning early keeps it from
    // being added twice.
    if (show == m_replayButtonShown) return;
    if (show)
        AddControl(m_replayButton.get());
    else
        RemoveControl(m_replayButton.get());
    m_replayButtonShown = show;
}

// A paused game has kPausedSpeed added to its running speed, so any value from there up means
// paused.
bool theMainScene::IsPaused() const { return m_gameState->TimeSpeed >= kPausedSpeed; }

void theMainScene::Select(int slot) {
    CVillager& v = g_VillagerManager.GetVillager(slot);
    // A slot that resolves to the Scratch entry is no real villager and leaves the selection as it
    // was.
    if (&v == &g_VillagerManager.Scratch) return;
    // The villager's flag and the game state's slot are set together. Other villagers' flags are
    // not cleared here, so callers deselect first.
    v.IsSelected = 1;
    m_gameState->SelectedVillager = slot;
}

void theMainScene::OnActivate(bool active) {
    // Leaving the view ends whatever depends on it: a held belt item is put back through
    // CancelHold, the tray closes and sound is muted. The activation half below undoes the muting
    // with RestoreVolumes.
    if (!active) {
        DevTools::OnHouseViewDeactivated();
        CItemBelt& belt = g_ItemBelt;
        if (belt.GetHeldItem() != 0) belt.CancelHold();
        CHouseObjects::HideTray();
        g_EnvironmentalSound.RemoveByOwner(-1);
        g_SoundManager.MuteAll();
        return;
    }

    m_nextTickTime = uint32_t(qevTimeNow()) + kTickSeconds;
    g_BirdFlock.Reset(false);
    // Press, drag and carry state is reset on each activation, so a gesture cut short by leaving
    // the view can't carry on when it returns.
    m_pressedOnVillager = false;
    m_pressedOnPet = false;
    m_tipAnchorSet = 0;
    m_tipAnchorX = m_tipAnchorY = 0;

    CNoticeLine::Clear();
    // The welcome line appears on each activation until its tip has been shown.
    if (g_TipManager.IsShown(kTipWelcomeDone))
        m_noticeText->SetText("");
    else
        CNoticeLine::ShowString(eSayWelcome, -1);

    // This deadline is taken from qevElapsedSeconds, whereas m_nextTickTime comes from qevTimeNow,
    // so each has to be compared with its own clock.
    m_gameState->NextCatchUpCheck = uint32_t(qevElapsedSeconds()) + kCatchUpSeconds;

    m_draggingObject = false;
    m_groundDrag = false;
    m_carriedVillager = -1;
    m_carriedPet = -1;

    theGameState& gs = *m_gameState;
    // Only fills an empty selection, and only when the game state asks for it. The remembered
    // villager comes first if still present, then a random family slot, then a random child; if
    // all fail, nobody is selected.
    if (gs.SelectedVillager == -1 && gs.SelectVillagerOnActivate) {
        int pick = -1;
        if (g_VillagerManager.IsPresent(gs.RememberedVillager, false)) {
            pick = gs.RememberedVillager;
        } else {
            pick = g_VillagerManager.RandomFamilySlot(true);
            if (pick == -1) pick = g_VillagerManager.RandomChildSlot();
        }
        if (pick != -1) {
            // Select marks just the one villager, so old marks have to go first.
            g_VillagerManager.DeselectAll();
            Select(pick);
        }
    }

    g_FloatingAnim.Reset();
    CEnvironment::RegisterAmbientSounds();
    CEnvironment::RefreshHouse(0);
    CEnvironment::RestoreLoopingAnims();
    CHouseObjects::RestartEffects();
    g_SoundManager.RestoreVolumes();

    ShowReplayButton(false);
    m_mailCheckRequested = false;

    CPantry::DailyTick();
    m_population->Update();
}

// ---- Input routing -----------------------------------------------------------------------

bool theMainScene::OnMouse(int type, int x, int y) {
    // DevTools sees each mouse event first, and one it takes never reaches the game.
    if (DevTools::OnMouse(type, x, y)) {
        // The editor keeps the moves and the release even over the HUD's controls.
        if (type == qevEvent_ButtonDown)
            qevEventManager::Get()->SetCapture(this);
        else if (type == qevEvent_ButtonUp)
            qevEventManager::Get()->ReleaseCapture();
        return true;
    }
    switch (type) {
        case qevEvent_MouseMove: OnMouseMove(x, y); break;
        case qevEvent_ButtonDown:
            // False from OnMouseDown means the press may turn into a drag, so the scene captures
            // the mouse to receive the moves and the release. True means the press is already
            // dealt with.
            if (!OnMouseDown(x, y)) qevEventManager::Get()->SetCapture(this);
            break;
        case qevEvent_ButtonUp: {
            // A capture kept past the release would swallow the next click on the HUD.
            const bool kept = OnMouseUp(x, y);
            qevEventManager* events = qevEventManager::Get();
            // The capture survives a release only if OnMouseUp returned true and something other
            // than this scene holds it.
            if (!kept || events->GetCapture() == this) events->ReleaseCapture();
            break;
        }
        default: break;
    }
    return true;
}

bool theMainScene::OnKey(int type, int code, int character) {
    if (DevTools::OnKey(type, code, character)) return true;
    if (type == qevEvent_Char) return OnCharKey(character);
    if (type == qevEvent_Key) return OnCommandKey(code);
    return false;
}

bool theMainScene::OnCharKey(int c) {
    // 32 is the space and 119 is 'w', the highest character handled below.
    if (c < 32 || c > 119) return false;
    if (c == ' ') {
        theGameState& gs = *m_gameState;
        // Pausing adds kPausedSpeed to TimeSpeed and resuming subtracts it, so kPausedSpeed + 10
        // goes back to 10.
        if (gs.TimeSpeed < kPausedSpeed) {
            CGameClock::SetSpeed(kPausedSpeed);
            gs.TimeSpeed += kPausedSpeed;
        } else {
            int speed = gs.TimeSpeed - kPausedSpeed;
            // A paused value of exactly kPausedSpeed holds no running speed, so the game resumes
            // at 10.
            if (speed == 0) speed = 10;
            CGameClock::SetSpeed(speed);
            gs.TimeSpeed = speed;
            CNoticeLine::Clear();
        }
        return false;
    }
    if (c >= '1' && c <= '9') {
        // A carried villager stays selected while the keys move the camera.
        if (m_carriedVillager == -1) g_VillagerManager.DeselectAll();
        // The keys lie as on a number pad, with 7 to 9 at the top of the house and 1 to 3 at the
        // bottom. '5' gives index 4, the position 520, 827.
        const qevPoint& p = kCameraKeys[c - '1'];
        g_Camera.GoTo(p.x, p.y);
        return false;
    }
    // Letters send the same click message as the matching control, so keys and buttons share one
    // path. M, P and W are reported as handled but do nothing.
    switch (c) {
        case 'C':
        case 'c': OnMessage(qevMsg_Clicked, kCollectionsControl); return true;
        case 'D':
        case 'd': OnMessage(qevMsg_Clicked, kProfileButton); return true;
        case 'F':
        case 'f': OnMessage(qevMsg_Clicked, kFamilyTreeControl); return true;
        case 'S':
        case 's': OnMessage(qevMsg_Clicked, kStoreButton); return true;
        case 'T':
        case 't': OnMessage(qevMsg_Clicked, kGoalsControl); return true;
        case 'M':
        case 'P':
        case 'm':
        case 'p':
        case 'W':
        case 'w': return true;
        default: return false;
    }
}

bool theMainScene::OnCommandKey(int code) {
    if (code != qevKey_Escape) return false;
    // Escape takes the same path as a click on the Menu button.
    OnMessage(qevMsg_Clicked, kMenuButton);
    return true;
}

bool theMainScene::OnMessage(int message, int param) {
    if (message != qevMsg_Clicked) return false;
    switch (param) {
        case kMenuButton: RunGameMenu(this); return false;
        case kProfileButton: OnProfileButton(); return false;
        case kBankButton: {
            CBankingDlg bank;
            bank.DoModal(this, false);
            return false;
        }
        case kStoreButton:
            // The category is set before the scene changes, so the store opens on its menu.
            CScrollingStoreScene::GetInstance()->SetCategory(CScrollingStoreScene::kStoreMenu);
            GoToScene(eScene_Store, eSound_ButtonKeypress);
            return true;
        case kCollectionsControl: GoToScene(eScene_Collections, eSound_ButtonKeypress); return false;
        case kReplayTutorialButton: OnReplayTutorial(); return false;
        case kFamilyTreeControl: GoToScene(eScene_FamilyTree, eSound_ButtonKeypress); return false;
        // Passes -1 where the other scene changes pass a sound.
        case kGoalsControl: GoToScene(eScene_Goals, -1); return true;
        case kDecorButton: {
            // An open tray with a negative TraySlide counts as not shown, so the click calls
            // ShowTray(true) instead of hiding it.
            const bool shown = CHouseObjects::TrayOpen && CHouseObjects::TraySlide >= 0;
            CHouseObjects::ShowTray(!shown);
            return true;
        }
        default: return false;
    }
}

// ---- The press ---------------------------------------------------------------------------

bool theMainScene::OnMouseDown(int x, int y) {
    // The press is offered in a fixed order, and the first taker ends the search: belt, house
    // objects, villagers, ball, mail indicator, pets, then an object or the ground. Changing the
    // order changes what wins where things overlap.
    if (!g_Camera.ViewComputed) m_view = g_Camera.GetViewRect();
    // A press halts any camera movement, so the positions worked out below hold still.
    g_Camera.Stop();
    if (qevScreen* screen = GetScreen()) screen->SetCursorImage(m_pressedCursor, kCursorHotX, kCursorHotY);
    m_pressedOnPet = false;

    theGameState& gs = *m_gameState;
    CItemBelt& belt = g_ItemBelt;
    if (belt.OnMouseDown(x, y)) {
        ItemUse::ApplyPress(*this, x, y);
        return true;
    }

    // Asked before the view test, so presses outside m_view still reach the house objects.
    if (CHouseObjects::OnMousePress(x, y)) {
        g_VillagerManager.DeselectAll();
        m_draggingObject = CHouseObjects::Dragging != 0;
        if (m_draggingObject) {
            // An object's anchor includes the scroll: x 300 with ScrollX 520 gives 820.
            m_dragAnchorX = x + g_Camera.ScrollX;
            m_dragAnchorY = y + g_Camera.ScrollY;
        }
        m_mouseX = x;
        m_mouseY = y;
        return true;
    }

    if (!Contains(m_view, x, y)) return false;

    // Plain screen coordinates, for villager and ground presses. If the press turns out to drag an
    // object, the anchor is replaced below by one that includes the scroll.
    m_dragAnchorX = x;
    m_dragAnchorY = y;
    m_mouseX = x;
    m_mouseY = y;
    m_pressX = x;
    m_pressY = y;
    // PickAt overwrites the selection, with -1 if nobody is hit, so the last villager has to be
    // remembered first.
    if (gs.SelectedVillager != -1) gs.RememberedVillager = gs.SelectedVillager;
    gs.SelectedVillager = g_VillagerManager.PickAt(x, y, true, true);

    if (gs.SelectedVillager != -1) {
        m_pressedOnVillager = true;
        m_mouseX = x;
        m_mouseY = y;
        if (!g_TipManager.IsShown(kTipCarry)) g_TipManager.RequestTip(kTipCarry, eScene_Main, false);
        // Tested again after the request: the scroll position is noted only while the tip still
        // counts as not shown.
        if (!g_TipManager.IsShown(kTipCarry)) {
            m_tipAnchorX = g_Camera.ScrollX;
            m_tipAnchorY = g_Camera.ScrollY;
            m_tipAnchorSet = 1;
        }
        return false;
    }

    m_carriedVillager = -1;
    const int wx = x + g_Camera.ScrollX, wy = y + g_Camera.ScrollY;
    if (g_BallToy.HitTest(x, y) != 0) {
        // A full belt leaves the ball where it lies.
        if (belt.AddAndHold(CItemBelt::kBall) != -1) {
            g_BallToy.PutAway();
        }
        // Also true when the belt was full: the press ends here and the mouse is not captured.
        return true;
    }
    if (g_FloatingAnim.HitTestKind(x, y, kMailIndicatorKind, 1)) {
        if (gs.SelectedVillager != -1) gs.RememberedVillager = gs.SelectedVillager;
        g_VillagerManager.DeselectAll();
        // CentreOn is used only to find the target. Its scroll position is read, the old one is
        // put back, and GoTo then moves from there: from 100 to 900, say, instead of starting at
        // 900.
        const int oldX = g_Camera.ScrollX, oldY = g_Camera.ScrollY;
        g_Camera.CentreOn(kMailCentreX, kMailCentreY, false);
        const int targetX = g_Camera.ScrollX, targetY = g_Camera.ScrollY;
        g_Camera.ScrollX = oldX;
        g_Camera.ScrollY = oldY;
        g_Camera.GoTo(targetX, targetY);
        // The text names nobody: the villager last looked at settles its him or her.
        const CVillager& last = g_VillagerManager.GetVillager(gs.RememberedVillager);
        char text[256];
        m_texts->FormatString(text, sizeof text, eString_DropPeepForEmail, nullptr, last.Identity.Gender != 1, 0,
                              nullptr, true);
        CNoticeLine::ShowText(text);
    } else {
        const int pet = g_PetManager.HitTest(x, y);
        // While the tray is open a pet under the pointer is passed over, and the press goes on to
        // the objects and the ground.
        if (pet != -1 && !CHouseObjects::TrayOpen) {
            m_pressedPet = pet;
            m_pressedOnPet = true;
        } else {
            // Passing the press position as a move tells whether an object lies under it. If so
            // its drag begins at once; otherwise the press counts as a click on the ground.
            if (CHouseObjects::OnMouseMove(x, y, pet)) {
                m_draggingObject = true;
                CHouseObjects::BeginDrag();
                m_dragAnchorX = wx;
                m_dragAnchorY = wy;
            } else {
                ClickGround(wx, wy);
            }
            // A press that starts no object drag may scroll the view instead.
            m_groundDrag = !m_draggingObject;
        }
    }
    // The starting scroll position is noted only between the two tips: after the player was asked
    // to scroll and before the tip that follows has been shown.
    if (m_groundDrag && g_TipManager.IsShown(kTipScrollAsked) && !g_TipManager.IsShown(kTipScrolled)) {
        m_tipAnchorX = g_Camera.ScrollX;
        m_tipAnchorY = g_Camera.ScrollY;
        m_tipAnchorSet = 1;
    }
    return false;
}
