/*
 * Scripts the three pages of the intro story on the shared g_StoryBoard. Each Setup places the
 * page's text and, from the second page on, its pictures; IsEnterDone then holds the page back
 * until its fade has finished and sets the reveal speed. The last page also brings up the OK
 * button once its lines are out.
 */
#include "ui/intro/CIntroPages.h"

#include "core/CMusicPlayer.h"
#include "core/CSoundManager.h"
#include "core/strings/eStringsScreens.h"
#include "core/theGameState.h"
#include "ui/intro/CStoryScene.h"

CIntroPage1 g_IntroPage1;
CIntroPage2 g_IntroPage2;
CIntroPage3 g_IntroPage3;

namespace {
constexpr int kHill = 370;   // "Hill.jpg"
constexpr int kHouse = 371;  // "House.jpg"
constexpr int kFadeFrames = 30;

int Offset() { return theGameState::GetInstance()->GetWideScreenOffset(); }
}  // namespace

void ShowStoryOkButton() { CStoryScene::GetInstance()->ShowOkButton(); }

void CIntroPage1::Setup() {
    g_StoryBoard.SetTextPosition(Offset() + 512, 384);
    g_StoryBoard.AddLine(eIntroPage1Line1);
    // Track 0 is started only when it is not the current one, so music already playing is not cut
    // off and begun again.
    if (!g_MusicPlayer.IsCurrentTrack(0)) {
        g_MusicPlayer.Stop();
        g_MusicPlayer.PlayTrack(0);
    }
}

void CIntroPage1::OnLeave() { g_SoundManager.Stop(eSound_BirdsLoop); }

bool CIntroPage1::IsEnterDone() {
    g_StoryBoard.RevealSpeed = CStoryBoard::kRevealSpeed;
    return true;
}

void CIntroPage2::Setup() {
    const int offset = Offset();
    HillSprite = g_StoryBoard.AddSprite(kHill, float(offset), 0.0f, 0);
    g_StoryBoard.AddSprite(0, 0.0f, 0.0f, 0);
    // The hill starts invisible, because IsEnterDone fades it up to 1.
    g_StoryBoard.SetSpriteAlpha(HillSprite, 0.0f);
    g_StoryBoard.SetTextPosition(offset + 249, 130);
    g_StoryBoard.AddLine(eIntroPage2Line1);
    g_StoryBoard.AddLine(eIntroPage2Line2);
}

// Asks for the fade on every call and answers false until the hill's alpha is exactly 1, so the
// fade must land on that value. A sprite that cannot be found counts as finished and does not hold
// up the page.
bool CIntroPage2::IsEnterDone() {
    g_StoryBoard.StartSpriteFade(HillSprite, 1.0f, kFadeFrames);
    const CStorySprite* hill = g_StoryBoard.GetSprite(HillSprite);
    if (hill && hill->Alpha != 1.0f) return false;
    g_StoryBoard.RevealSpeed = CStoryBoard::kRevealSpeed;
    return true;
}

void CIntroPage3::Setup() {
    const int offset = Offset();
    HillSprite = g_StoryBoard.AddSprite(kHill, float(offset), 0.0f, 0);
    HouseSprite = g_StoryBoard.AddSprite(kHouse, float(offset), 0.0f, 0);
    g_StoryBoard.AddSprite(0, 0.0f, 0.0f, 0);
    g_StoryBoard.SetSpriteAlpha(HouseSprite, 0.0f);
    g_StoryBoard.SetTextPosition(offset + 801, 41);
    g_StoryBoard.AddLine(eIntroPage3Line1);
    g_StoryBoard.AddLine(eIntroPage3Line2);
    // The first two lines belong to the position set above; the third gets its own near the
    // bottom.
    g_StoryBoard.SetTextPosition(offset + 400, 618);
    g_StoryBoard.AddLine(eIntroPage3Line3);
    g_StoryBoard.AddLine(0);
    g_StoryBoard.SetTextPosition(offset + 400, 512);
}

// Crossfades from hill to house over the same number of frames, but waits for the house alone.
bool CIntroPage3::IsEnterDone() {
    g_StoryBoard.StartSpriteFade(HouseSprite, 1.0f, kFadeFrames);
    g_StoryBoard.StartSpriteFade(HillSprite, 0.0f, kFadeFrames);
    const CStorySprite* house = g_StoryBoard.GetSprite(HouseSprite);
    if (house && house->Alpha != 1.0f) return false;
    g_StoryBoard.RevealSpeed = CStoryBoard::kRevealSpeed;
    return true;
}

bool CIntroPage3::IsLeaveDone() {
    g_StoryBoard.StartSpriteFade(HillSprite, 0.0f, kFadeFrames);
    const CStorySprite* hill = g_StoryBoard.GetSprite(HillSprite);
    return !hill || hill->Alpha == 0.0f;
}

void CIntroPage3::Update() {
    // This holds on every update after the last line is out, so ShowOkButton is called repeatedly
    // and has to tolerate that.
    if (g_StoryBoard.LinesRevealed >= g_StoryBoard.LineCount) ShowStoryOkButton();
}
