/*
 * Runs the story board as a scene and turns input into story steps. Updates, drawing and mouse
 * presses go to g_StoryBoard, which calls back to hide Skip and to show or hide the click hint.
 * The buttons and the end of the last page all use SetActive(false), so the hand-over to the
 * adoption scene sits in one place, OnActivate.
 */
#include "ui/intro/CStoryScene.h"

#include "core/CFamilyStats.h"
#include "core/CImageTable.h"
#include "core/CSoundManager.h"
#include "core/CTextResources.h"
#include "core/theGameState.h"
#include "engine/qevControls.h"
#include "engine/qevTextControl.h"
#include "engine/qevUtil.h"
#include "ui/intro/CAdoptionScene.h"
#include "ui/intro/CStoryBoard.h"
#include "world/sky/CWeather.h"

namespace {
CStoryScene* g_instance = nullptr;

constexpr int kSkipImage = 296;  // "btn_green.png"
constexpr int kOkImage = 297;    // "btn_orange.png"
constexpr int kSunbeams = 1;

const qevColor kWhite(255, 255, 255, 255);
const qevColor kHintColour(51, 204, 204, 255);
const qevColor kNoBackground(0, 0, 0, 0);
}  // namespace

CStoryScene* CStoryScene::GetInstance() {
    if (!g_instance) g_instance = new CStoryScene();
    return g_instance;
}

void CStoryScene::DestroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

bool CStoryScene::HasInstance() { return g_instance != nullptr; }

CStoryScene::CStoryScene() : m_offset(theGameState::GetInstance()->GetWideScreenOffset()) {
    CTextResources* text = CTextResources::GetInstance();
    CImageTable* images = CImageTable::GetInstance();
    // Skip and OK are only made here; OnActivate and ShowOkButton put them in the scene's list
    // later.
    m_skip = std::make_unique<qevButton>(kSkipButton, images->GetFrames(kSkipImage), m_offset + 864, 708, this, false);
    m_skip->SetCaption(text->GetString(eSaySkipIntro), kWhite, kWhite, kWhite, text->GetLargeFont());
    m_ok = std::make_unique<qevButton>(kOkButton, images->GetFrames(kOkImage), m_offset + 439, 718, this, false);
    m_ok->SetCaption(text->GetString(eSayOK), kWhite, kWhite, kWhite, text->GetLargeFont());
    m_hint = std::make_unique<qevTextControl>(this, m_offset + 920, 10, text->GetString(eSayClickToContinue),
                                              qevAlign_Centre, text->GetLargeFont(), 1.0f);
    m_hint->SetColors(kHintColour, kNoBackground);
    // Centred at its place as long as the large font lets it fit; else moved in to the edge.
    qevRect hint = m_hint->GetLocalRect();
    qevKeepRectOnScreen(hint);
    m_hint->SetRect(hint);
    AddControl(m_hint.get());
    // The flag must match the list: the hint was just added, and the board's first update can hide
    // it only if this is true.
    m_hintShown = true;
}

CStoryScene::~CStoryScene() {
    // The members are destroyed before the base class, so the controls leave its list first and it
    // is not left holding dangling pointers.
    RemoveControl(m_skip.get());
    RemoveControl(m_ok.get());
    RemoveControl(m_hint.get());
}

void CStoryScene::OnActivate(bool active) {
    if (active) {
        m_okShown = false;
        RemoveControl(m_skip.get());  // never twice in the list
        AddControl(m_skip.get());
        // Start comes after Skip is added, because a one-page chapter hides the button again at
        // once.
        g_StoryBoard.Start();
        return;
    }
    RemoveControl(m_skip.get());
    RemoveControl(m_ok.get());
    m_okShown = false;
    // The mode is set ahead of the switch, so it is in place when the adoption scene comes up.
    CAdoptionScene::SetMode(CAdoptionScene::eMode_NewFamily);
    theGameState* gs = theGameState::GetInstance();
    gs->SwitchScene(eScene_Adoption);
    // A start time of 0 reads as no family at all, so the family starts at 1 at the least.
    const int now = qevElapsedSeconds();
    CFamilyStats::Words[0][CFamilyStats::eWord_FoundedAt] = now > 0 ? now : 1;
    // The founding time has to be set before this save, or the saved family would lack it.
    gs->SaveAll();
    g_StoryBoard.Stop();
}

void CStoryScene::ShowOkButton() {
    // Keeps the button from entering the list twice when it is asked for repeatedly.
    if (m_okShown) return;
    m_okShown = true;
    AddControl(m_ok.get());
}

void CStoryScene::HideSkipButton() { RemoveControl(m_skip.get()); }

void CStoryScene::ShowClickHint() {
    if (m_hintShown) return;
    m_hintShown = true;
    AddControl(m_hint.get());
}

void CStoryScene::HideClickHint() {
    if (!m_hintShown) return;
    m_hintShown = false;
    RemoveControl(m_hint.get());
}

bool CStoryScene::OnMouse(int type, int /*x*/, int /*y*/) {
    // A press counts wherever it lands, as the position is not used. Other mouse events are
    // reported as unhandled.
    if (type != qevEvent_ButtonDown) return false;
    g_StoryBoard.OnClick();
    return true;
}

bool CStoryScene::OnMessage(int message, int param) {
    if (message != qevMsg_Clicked) return false;
    if (param == kSkipButton) {
        // Skipping chapter 0 sets the weather; leaving by OK does not touch it.
        if (g_StoryBoard.CurrentChapter == 0) g_Weather.SetWeather(kSunbeams, 0);
        g_SoundManager.PlaySound(eSound_ButtonSwitch);
        SetActive(false);
        return true;
    }
    if (param == kOkButton) {
        g_SoundManager.PlaySound(eSound_ButtonSwitch);
        SetActive(false);
        return true;
    }
    return false;
}

void CStoryScene::OnUpdate() { g_StoryBoard.Update(); }

void CStoryScene::OnDraw() { g_StoryBoard.Draw(); }
