/*
 * Counts a progress value up to 99 and shows it as a bar over a centred picture, then hands over
 * to the title menu. The constructor builds two labels that the control list owns until the
 * destructor deletes them. OnUpdate advances the counter that OnDraw passes to the bar, and
 * SetProgress can overwrite it from outside.
 */
#include "ui/intro/theLoadingScene.h"

#include "core/CImageTable.h"
#include "core/CTextResources.h"
#include "core/theGameState.h"
#include "engine/qevImage.h"
#include "engine/qevTextControl.h"
#include "engine/qevUtil.h"
#include "ui/intro/CLogoImages.h"
#include "ui/profile/CStatBars.h"

namespace {
const qevColor kTextColour(5, 76, 128, 255);
const qevColor kNoBackground(0, 0, 0, 0);
constexpr int kPicture = 366;  // "loading.jpg"
constexpr int kBarBack = 267;  // "LoadSceneBarBG.png"
}  // namespace

theLoadingScene::theLoadingScene()
    : m_gameState(theGameState::GetInstance()),
      m_text(CTextResources::GetInstance()),
      m_offset(m_gameState->GetWideScreenOffset()) {
    CLogoImages::Load();
    m_progress = 0;

    m_loadingLabel =
        new qevTextControl(this, m_offset + 524, 550, m_text->GetString(eSayLoading), qevAlign_Centre, nullptr, 1.0f);
    m_loadingLabel->SetColors(kTextColour, kNoBackground);
    AddControl(m_loadingLabel);

    const int tip = kFirstTip + qevRandom(kTipCount);
    m_tipLabel = new qevTextControl(this, m_offset + 512, 338, m_text->GetString(tip), qevAlign_Centre,
                                    m_text->GetFont(eFont_Segoe32Bold), 1.0f);
    m_tipLabel->SetColors(kTextColour, kNoBackground);
    AddControl(m_tipLabel);
}

theLoadingScene::~theLoadingScene() { DeleteControls(); }

void theLoadingScene::OnUpdate() {
    ++m_progress;
    // The scene check keeps a late update from forcing the menu once another scene is current. The
    // counter is raised first, so after SetProgress(98) the next update switches.
    if (m_progress >= kDoneProgress && m_gameState->CurrentScene == eScene_Loading)
        m_gameState->SwitchScene(eScene_Menu);
}

void theLoadingScene::OnDraw() {
    CImageTable* images = CImageTable::GetInstance();
    const qevImageGrid* picture = images->GetFrames(kPicture);
    // Without frames the width counts as 0. A picture 1024 wide on a screen 1366 wide starts at
    // 171.
    const int width = picture ? picture->GetFrameWidth() : 0;
    images->DrawFrame(kPicture, 0, (m_gameState->GetScreenWidth() - width) / 2, 0, 1.0f, 100);
    images->Draw(kBarBack, m_offset + 375, 500, 1.0f, 100);
    CStatBars::GetInstance()->DrawBar(eStatBar_Loading, m_progress);
    CLogoImages::DrawLoadingLogo(512, 650);
}
