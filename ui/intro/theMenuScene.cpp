/*
 * Builds the title menu's controls and turns clicks into scene changes. Button clicks arrive in
 * OnMessage, while OnMouse tests its own rectangles for hover sounds and for the player name, and
 * sends a Play click through OnMessage when a dialog has changed the player. Presses and drags
 * also steer the critters through a shared position and a timer that OnUpdate checks. Two controls
 * belong to the scene rather than to the control list, so they have to leave the list before it is
 * deleted.
 */
#include "ui/intro/theMenuScene.h"

#include <cstdio>

#include "core/CFamilyStats.h"
#include "core/CImageTable.h"
#include "core/CMusicPlayer.h"
#include "core/CPopulationTracker.h"
#include "core/CSoundManager.h"
#include "core/CTextResources.h"
#include "online/CServerMessages.h"
#include "core/theGameState.h"
#include "engine/qevControls.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "engine/qevTextControl.h"
#include "engine/qevUtil.h"
#include "ui/intro/CLogoImages.h"
#include "ui/intro/CStoryBoard.h"
#include "ui/intro/theChangePlayerDlg.h"
#include "ui/intro/theCreateNickNameDlg.h"
#include "world/CDrawList.h"
#include "world/effects/CFloatingAnim.h"
#include "world/yard/CMenuCritters.h"

namespace {

constexpr int kPlayImage = 301;       // "btn_orange-big.png"
constexpr int kStartOverImage = 302;  // "btn_greenlong.png"
constexpr int kQuitImage = 297;       // "btn_orange.png"
constexpr int kManageImage = 295;     // "btn_blue.png"
constexpr int kBoxShot = 374;         // "hw2_boxshot.jpg"
constexpr int kManageGamesY = 460;
constexpr int kStyle = 0;

const char kManageGames[] = "Manage Games";
const char kNotice[] = "Copyright (C) the Hearthwick 2 developers";

enum eHover : int { eHover_None = 0, eHover_Play = 1, eHover_Quit = 5, eHover_PlayerName = 6 };
// These values index m_hoverRects, and the first three also index the state table in OnMouse. The
// neutral region has to stay last because it has no entry in that table.
enum eRegion : int { eRegion_Play, eRegion_Quit, eRegion_PlayerName, eRegion_Neutral };

const qevColor kWhite(255, 255, 255, 255);
const qevColor kNameColour(5, 76, 128, 255);
const qevColor kNoBackground(0, 0, 0, 0);

// Whole seconds only, since the cast drops any fraction. Timers built on it can be up to a second
// off.
uint32_t Now() { return uint32_t(qevElapsedSeconds()); }

}  // namespace

// A start time of 0 in the first row of the statistics means that no family has been founded.
bool theMenuScene::FamilyInProgress() { return CFamilyStats::Words[0][CFamilyStats::eWord_FoundedAt] != 0; }

theMenuScene::theMenuScene()
    : m_gameState(theGameState::GetInstance()),
      m_critters(CMenuCritters::GetInstance()),
      m_text(CTextResources::GetInstance()),
      m_population(CPopulationTracker::GetInstance()),
      m_offset(m_gameState->GetWideScreenOffset()) {
    const int o = m_offset;
    // Starting the timer at the present second makes OnUpdate send the critters away as soon as
    // the clock reaches a later second, unless a press or drag extends it first.
    m_critterTimer = Now();
    // The rectangles are in screen coordinates, so each carries the wide-screen offset. With an
    // offset of 171 the Play region runs from 555 to 745.
    m_hoverRects[eRegion_Play] = {o + 384, 373, o + 574, 403};
    m_hoverRects[eRegion_Quit] = {o + 436, 507, o + 626, 537};
    m_hoverRects[eRegion_PlayerName] = {o + 326, 249, o + 516, 279};
    m_hoverRects[eRegion_Neutral] = {o + 562, 435, o + 682, 555};

    CImageTable* images = CImageTable::GetInstance();
    m_play = new qevButton(kPlayButton, images->GetFrames(kPlayImage), o + 384, 373, this, true);
    m_play->SetCaption(m_text->GetString(eSayPlay), kWhite, kWhite, kWhite, m_text->GetLargeFont());
    AddControl(m_play);
    if (FamilyInProgress())
        m_play->SetCaption(m_text->GetString(eString_ContinueGame), kWhite, kWhite, kWhite, m_text->GetLargeFont());

    qevButton* startOver =
        new qevButton(kStartOverButton, images->GetFrames(kStartOverImage), o + 436, 416, this, true);
    startOver->SetCaption(m_text->GetString(eSayStartOver), kWhite, kWhite, kWhite, m_text->GetFont(eFont_Segoe32Bold));
    AddControl(startOver);

    qevButton* quit = new qevButton(kQuitButton, images->GetFrames(kQuitImage), o + 436, 507, this, true);
    quit->SetCaption(m_text->GetString(eSayQuit), kWhite, kWhite, kWhite, m_text->GetFont(eFont_Segoe32Bold));
    AddControl(quit);

    // Created at 0, 0 because centring needs the button's own width, which is read back from it
    // afterwards. The centring uses the full screen width, so m_offset is not added.
    m_manage = std::make_unique<qevButton>(kManageGamesButton, images->GetFrames(kManageImage), 0, 0, this, true);
    m_manage->SetCaption(kManageGames, kWhite, kWhite, kWhite, m_text->GetFont(eFont_Segoe24Bold));
    m_manage->SetPosition((m_gameState->GetScreenWidth() - m_manage->GetWidth()) / 2, kManageGamesY);
    AddControl(m_manage.get());

    char distributor[30];
    qevReadIniString(distributor, sizeof distributor, "Distributor", "QEV", "qev.ini");
    char version[64];
    // The fixed text takes 15 characters and the distributor at most 29, so the line fits the 64
    // bytes with its terminator.
    std::snprintf(version, sizeof version, "Version 1.2.4, %s", distributor);
    m_version = new qevTextControl(this, o + 5, 748, version, qevAlign_Left, m_text->GetFont(eFont_Segoe24), 1.0f);
    m_version->SetColors(kWhite, kNoBackground);
    AddControl(m_version);

    qevTextControl* notice =
        new qevTextControl(this, o + 1014, 748, kNotice, qevAlign_Right, m_text->GetFont(eFont_Segoe24), 1.0f);
    notice->SetColors(kWhite, kNoBackground);
    AddControl(notice);

    // Built here but not added to the control list. RefreshPlayerName lists it once a player slot
    // is in use.
    m_playerName =
        std::make_unique<qevTextControl>(this, kPlayerNameField, o + 512, 307, m_text->GetString(eSayCurrentPlayer),
                                         nullptr, qevAlign_Centre, false, 1.0f);
    m_playerName->SetColors(kNameColour, kNoBackground);
}

// DeleteControls frees what is still listed, so both removals must come first, or the unique_ptr
// members would delete the same controls a second time.
theMenuScene::~theMenuScene() {
    // The two in or out of the list are the scene's own, not the list's.
    RemoveControl(m_playerName.get());
    RemoveControl(m_manage.get());
    DeleteControls();
}

void theMenuScene::OnActivate(bool active) {
    if (!active) return;
    g_FloatingAnim.Reset();
    m_critters->Start();
}

void theMenuScene::OnUpdate() {
    const uint32_t now = Now();
    // The comparison is strict: a press at second 20 sets the timer to 27 and the critters leave
    // at 28. Clearing the timer to 0 makes this happen once, and later updates go back to moving
    // the critters.
    if (m_critterTimer != 0 && now > m_critterTimer) {
        m_critters->SetMode(eMenuCritter_Leaving);
        m_critterTimer = 0;
    } else {
        m_critters->Update(m_drag.x, m_drag.y);
    }
    g_MusicPlayer.PickTrack(true);
    g_ServerMessages.CheckForMessages("HW2");
    if (g_ServerMessages.HasMessages()) g_ServerMessages.ShowNext(this);
}

void theMenuScene::OnDraw() {
    CImageTable* images = CImageTable::GetInstance();
    const qevImageGrid* boxShot = images->GetFrames(kBoxShot);
    const int width = boxShot ? boxShot->GetFrameWidth() : 0;
    images->DrawFrame(kBoxShot, 0, (m_gameState->GetScreenWidth() - width) / 2, 0, 1.0f, 100);
    if (CLogoImages::HasMenuLogo()) CLogoImages::DrawMenuLogo();
}

void theMenuScene::OnDrawOverlay() {
    // Begin opens the batch, the animations and critters are submitted to it, and Flush ends it.
    // Critters are submitted after the floating animations.
    g_DrawList.Begin(0, 0, 1.0f);
    // The floating animations run three times as fast here as in the house.
    for (int i = 0; i < 3; ++i) g_FloatingAnim.Update();
    g_FloatingAnim.SubmitDraw();
    m_critters->Draw();
    g_DrawList.Flush();
}

bool theMenuScene::InsideHover(int region, int x, int y) const {
    const qevRect& r = m_hoverRects[region];
    // All four edges count as inside, so a region from 384 to 574 is 191 pixels wide.
    return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

bool theMenuScene::OnMouse(int type, int x, int y) {
    if (type == qevEvent_MouseMove) {
        // Every move with the button held renews the seven seconds, so the critters keep following
        // for as long as the drag goes on.
        if (m_buttonHeld) {
            m_drag = {x, y};
            m_critters->SetMode(eMenuCritter_Following);
            m_critterTimer = Now() + kCritterSeconds;
        }
        m_mouse = {x, y};
        const int states[3] = {eHover_Play, eHover_Quit, eHover_PlayerName};
        for (int region = eRegion_Play; region <= eRegion_Neutral; ++region) {
            if (!InsideHover(region, x, y)) continue;
            // This test must come before the table lookup below, which has only three entries.
            // Leaving here keeps the last hover state, so going from a button into this area and
            // back plays no second sound.
            if (region == eRegion_Neutral) return false;  // keeps the state
            if (states[region] != m_hover) {
                m_hover = states[region];
                // Without a current player the name region makes no sound, but the hover state
                // still changes.
                const bool silent = region == eRegion_PlayerName && m_gameState->CurrentSlot == 0;
                if (!silent) g_SoundManager.PlaySound(eSound_ButtonSwitch);
            }
            return false;
        }
        // Outside every region the state is cleared, so entering the same button again plays its
        // sound again.
        m_hover = eHover_None;
        return false;
    }
    if (type == qevEvent_ButtonDown) {
        m_buttonHeld = true;
        m_drag = {x, y};
        m_critters->SetMode(eMenuCritter_Following);
        m_critterTimer = Now() + kCritterSeconds;
        if (InsideHover(eRegion_PlayerName, x, y)) {
            g_SoundManager.PlaySound(eSound_ButtonKeypress);
            theChangePlayerDlg dialog(kStyle);
            dialog.DoModal(this, false);
            // A changed player goes straight on as if Play had been clicked. Otherwise only the
            // name label is brought up to date.
            if (dialog.PlayerChanged()) return OnMessage(qevMsg_Clicked, kPlayButton);
            RefreshPlayerName();
        }
        return false;
    }
    if (type == qevEvent_ButtonUp) m_buttonHeld = false;
    return false;
}

bool theMenuScene::OnMessage(int message, int param) {
    if (message != qevMsg_Clicked) return false;
    switch (param) {
        case kQuitButton:
            if (qevScreen* screen = GetScreen()) screen->RequestQuit();
            return false;
        case kPlayButton:
        case kStartOverButton:
            g_SoundManager.PlaySound(eSound_ButtonKeypress);
            // A family in progress goes directly to the house. Without one, slot 0 means there is
            // no player yet, so a name has to be given before the story can start.
            if (FamilyInProgress()) {
                m_gameState->SwitchScene(eScene_Main);
                return false;
            }
            if (m_gameState->CurrentSlot == 0) {
                theCreateNickNameDlg dialog(kStyle);
                // The name dialog's result starts at -1, and that value keeps the menu open with
                // no scene change.
                if (dialog.DoModal(this, false) == -1) return true;
            }
            // The chapter is set before the switch so that the story scene begins at the first
            // one.
            g_StoryBoard.SetChapter(0);
            m_gameState->SwitchScene(eScene_Story);
            return false;
        case kManageGamesButton: {
            g_SoundManager.PlaySound(eSound_ButtonKeypress);
            theChangePlayerDlg dialog(kStyle);
            dialog.DoModal(this, false);
            // This calls the same method again, but with the Play button, whose branch does not
            // come back here, so the nesting ends after one level.
            if (dialog.PlayerChanged()) return OnMessage(qevMsg_Clicked, kPlayButton);
            RefreshPlayerName();
            return true;
        }
        default: return false;
    }
}

void theMenuScene::RefreshPlayerName() {
    // Looking the control up by its id keeps repeated refreshes from adding the same label twice.
    const bool listed = FindControl(kPlayerNameField) != nullptr;
    if (m_gameState->CurrentSlot != 0) {
        m_playerName->SetText(m_gameState->FamilyName);
        if (!listed) AddControl(m_playerName.get());
    } else if (listed) {
        RemoveControl(m_manage.get());
        RemoveControl(m_playerName.get());
    }
}
