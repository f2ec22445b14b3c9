/*
 * Plays a chapter page by page, with Update moving the state from entering through revealing and
 * waiting to leaving. GoToPage clears the shared line and sprite arrays, then calls the page's
 * Setup, which can refill them through AddLine, AddSprite and the fade calls. OnClick cuts the
 * states short, and Draw shows whatever the arrays hold. Going past the last page deactivates the
 * story scene, which in turn calls Stop.
 */
#include "ui/intro/CStoryBoard.h"

#include <algorithm>
#include <cmath>

#include "core/CImageTable.h"
#include "core/CMusicPlayer.h"
#include "core/CSoundManager.h"
#include "core/CTextResources.h"
#include "core/theGameState.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "ui/intro/CIntroPages.h"
#include "ui/intro/CStoryScene.h"
#include "villagers/CVillagerManager.h"

CStoryBoard g_StoryBoard;

namespace {
const qevColor kBlack(0, 0, 0, 255);
const qevColor kWhite(255, 255, 255, 255);
constexpr float kLeaveFade = 0.04f;
constexpr float kMusicStep = 0.05f;

// One frame of a fade of n frames: a share of what is left, the target exactly at the end.
void StepValue(float& value, float target, int32_t& framesLeft, bool& running) {
    if (!running) return;
    // From 0 to 1 in 4 frames the steps are 1/4, 0.75/3, 0.5/2 and 0.25/1, so the pace is even. A
    // count of zero skips the division and lands on the target at once.
    if (framesLeft > 0) value += (target - value) / float(framesLeft);
    --framesLeft;
    if (framesLeft < 1) {
        running = false;
        value = target;
    }
}
}  // namespace

CStoryBoard::CStoryBoard() {
    // Pages play in the order they are added, and IsThirdIntroPage relies on the third one having
    // index 2 in chapter 0.
    AddPage(0, &g_IntroPage1);
    AddPage(0, &g_IntroPage2);
    AddPage(0, &g_IntroPage3);
}

void CStoryBoard::AddPage(int chapter, IPage* page) {
    if (chapter < 0 || chapter >= kChapters || !page) return;
    Chapter& c = Chapters[chapter];
    if (c.PageCount >= kPagesPerChapter) return;
    // Only the pointer is kept and it is not deleted here, so a page must outlive its use by the
    // board.
    c.Pages[c.PageCount++] = page;
}

void CStoryBoard::SetChapter(int chapter) {
    if (chapter >= 0 && chapter < kChapters) CurrentChapter = chapter;
}

IPage* CStoryBoard::CurrentPage() const {
    const Chapter& c = Chapters[CurrentChapter];
    return PageIndex >= 0 && PageIndex < c.PageCount ? c.Pages[PageIndex] : nullptr;
}

// An empty chapter gives -1, so GoToPage at page 0 takes the past-the-end branch and calls no
// Setup.
int CStoryBoard::LastPageIndex() const { return Chapters[CurrentChapter].PageCount - 1; }

void CStoryBoard::Start() {
    Background = kBlack;
    TextColour = kWhite;
    PageIndex = 0;
    GoToPage();
}

void CStoryBoard::GoToPage() {
    const Chapter& c = Chapters[CurrentChapter];
    // OnLeave goes to the page just left while its sprites still exist. Page 0 has none before it.
    if (PageIndex > 0 && PageIndex - 1 < c.PageCount) c.Pages[PageIndex - 1]->OnLeave();
    CStoryScene* scene = CStoryScene::GetInstance();
    if (PageIndex == LastPageIndex()) scene->HideSkipButton();
    if (PageIndex > LastPageIndex()) {
        // Past the last page the story is over; leaving the scene ends it.
        scene->SetActive(false);
        return;
    }
    TextAlpha = 0.0f;
    TextX = TextY = 0;
    RevealSpeed = kStartSpeed;
    State = ePage_Entering;
    LinesRevealed = 0;
    LineCount = 0;
    ReleaseSprites();
    // Setup comes last, because the resets above would wipe the lines, sprites and text position
    // it makes.
    c.Pages[PageIndex]->Setup();
}

void CStoryBoard::FinishFades() {
    for (int i = 0; i < SpriteCount; ++i) {
        CStorySprite& s = Sprites[i];
        // Only running fades jump to their target. A sprite set to alpha 0 without a fade keeps
        // it, although its AlphaTarget still holds the default 1.
        if (s.AlphaFading) s.Alpha = s.AlphaTarget;
        if (s.ScaleFading) s.Scale = s.ScaleTarget;
        if (s.Moving) {
            s.X = s.TargetX;
            s.Y = s.TargetY;
        }
        s.AlphaFading = s.ScaleFading = s.Moving = false;
    }
}

void CStoryBoard::StepFades() {
    for (int i = 0; i < SpriteCount; ++i) {
        CStorySprite& s = Sprites[i];
        StepValue(s.Alpha, s.AlphaTarget, s.AlphaFramesLeft, s.AlphaFading);
        StepValue(s.Scale, s.ScaleTarget, s.ScaleFramesLeft, s.ScaleFading);
        if (s.Moving) {
            // x and y move together on one count.
            int32_t framesX = s.MoveFramesLeft;
            // StepValue lowers the count and may clear the flag, so x works on copies and y on the
            // real ones. Sharing them would count two frames per update.
            bool runningX = true;
            StepValue(s.X, s.TargetX, framesX, runningX);
            StepValue(s.Y, s.TargetY, s.MoveFramesLeft, s.Moving);
        }
    }
}

void CStoryBoard::Update() {
    IPage* page = CurrentPage();
    if (page) page->Update();
    CStoryScene* scene = CStoryScene::GetInstance();
    // Hidden on each update and shown again only while waiting, so the hint cannot linger in
    // another state.
    scene->HideClickHint();
    switch (State) {
        case ePage_Entering:
            if (page && page->IsEnterDone()) State = ePage_Revealing;
            break;
        case ePage_Revealing:
            TextAlpha += RevealSpeed;
            if (TextAlpha >= 1.0f) {
                // With two lines TextAlpha climbs three times, for LinesRevealed 0, 1 and 2. The
                // last climb fades nothing and serves as a pause before the page waits.
                if (LinesRevealed < LineCount) {
                    TextAlpha = 0.0f;
                    ++LinesRevealed;
                } else {
                    State = ePage_Waiting;
                }
            }
            break;
        case ePage_Waiting:
            // OnClick ignores the third intro page, so the hint is left out there.
            if (!IsThirdIntroPage()) scene->ShowClickHint();
            break;
        case ePage_Leaving:
            // IsLeaveDone is true by default, so such a page turns on the first update after the
            // click. The text fades over 25 frames only if the page holds the leave back that
            // long.
            if (!page || page->IsLeaveDone()) {
                ++PageIndex;
                GoToPage();
            }
            TextAlpha = std::max(TextAlpha - kLeaveFade, 0.0f);
            break;
        default: break;
    }
    StepFades();

    const float setting = theGameState::GetInstance()->GetMusicVolume();
    const float volume = g_MusicPlayer.GetVolume();
    // The volume climbs by 0.05 a frame and min stops it at the player's setting. A volume above
    // the setting is not lowered here.
    if (setting > volume) g_MusicPlayer.SetVolume(std::min(volume + kMusicStep, setting));
}

// On an unfinished page the first click completes the fades and the text, and a second one starts
// the leave. A click during the leave only completes the fades.
void CStoryBoard::OnClick() {
    if (IsThirdIntroPage()) return;
    if (State == ePage_Waiting) {
        State = ePage_Leaving;
        // A hurried page can leave TextAlpha part way. Draw ignores it while waiting, so it is set
        // to full here to let the fade-out start without a jump.
        TextAlpha = 1.0f;
        return;
    }
    FinishFades();
    if (State == ePage_Leaving) return;
    if (IPage* page = CurrentPage()) page->OnClick();
    LinesRevealed = LineCount;
    State = ePage_Waiting;
}

void CStoryBoard::Draw() {
    qevScreen* screen = qevScreen::Get();
    if (!screen) return;
    qevRect all{0, 0, screen->GetWidth(), screen->GetHeight()};
    screen->FillRect(all, Background);

    CImageTable* images = CImageTable::GetInstance();
    IPage* page = CurrentPage();
    for (int i = 0; i < SpriteCount; ++i) {
        const CStorySprite& s = Sprites[i];
        // Slots are drawn in the order they were added, those drawn by the page included, so later
        // ones cover earlier ones.
        if (s.Image == 0) {
            if (page) page->DrawSprite(i);
            continue;
        }
        const qevImageGrid* grid = images->GetFrames(s.Image);
        if (!grid) continue;
        const int percent = int(s.Scale * 100.0f);
        if (s.Moving) {
            screen->DrawFrameAlphaScaled(grid, int(s.X), int(s.Y), s.Frame, s.Alpha, percent, false);
        } else {
            const float w = float(grid->GetWidth()), h = float(grid->GetHeight());
            // The offset depends on ScaleTarget and not on Scale, so it stays put while the scale
            // changes. At the default target of 1 it is zero.
            const int x = int(s.X - w * (1.0f - s.ScaleTarget) / 2.0f);
            const int y = int(s.Y - h * (1.0f - s.ScaleTarget) / 2.0f);
            screen->DrawFrameAlphaScaled(grid, x, y, s.Frame, s.Alpha, percent, true);
        }
    }

    CTextResources* text = CTextResources::GetInstance();
    qevFont* font = text->GetLargeFont();
    const int shown = State == ePage_Revealing ? std::min(LinesRevealed + 1, LineCount) : LineCount;
    if (State == ePage_Entering) return;
    for (int i = 0; i < shown; ++i) {
        const Line& line = Lines[i];
        qevColor colour = TextColour;
        if (State == ePage_Revealing && i == LinesRevealed) {
            colour.a = uint8_t(std::lround(TextAlpha * 255.0f));
        } else if (State == ePage_Leaving) {
            colour.a = uint8_t(std::lround(TextAlpha * 255.0f));
        }
        if (colour.a == 0) continue;
        screen->DrawTextCentred(text->GetString(line.StringId), line.X, line.Y, colour, font);
    }
}

void CStoryBoard::Stop() {
    g_SoundManager.Stop(-1);
    // The climb in Update may be unfinished when the story is left, so the volume is set outright.
    g_MusicPlayer.SetVolume(theGameState::GetInstance()->GetMusicVolume());
    g_VillagerManager.ResetAll();
    ReleaseSprites();
}

void CStoryBoard::SetTextPosition(int x, int y) {
    TextX = x;
    TextY = y;
    // Once there are lines, this moves the newest one, and lines added later stack below its new
    // place.
    if (LineCount > 0) {
        Lines[LineCount - 1].X = x;
        Lines[LineCount - 1].Y = y;
    }
}

void CStoryBoard::AddLine(int stringId) {
    if (LineCount >= kMaxLines) return;
    Line& line = Lines[LineCount];
    line.StringId = stringId;
    if (LineCount == 0) {
        line.X = TextX;
        line.Y = TextY;
    } else {
        line.X = Lines[LineCount - 1].X;
        // A first line at y 100 puts the next ones at 124 and 148. A line with string id 0 takes
        // its spacing too.
        line.Y = Lines[LineCount - 1].Y + kLineSpacing;
    }
    ++LineCount;
}

int CStoryBoard::AddSprite(int image, float x, float y, int frame) {
    // GetSprite turns this -1 into null, so the alpha and fade calls simply ignore a sprite that
    // found no slot.
    if (SpriteCount >= kMaxSprites) return -1;
    CStorySprite& s = Sprites[SpriteCount];
    // Slots are reused from page to page, so the last user's alpha and fades must be cleared.
    s = CStorySprite();
    s.Image = image;
    s.Frame = frame;
    s.X = x;
    s.Y = y;
    return SpriteCount++;
}

void CStoryBoard::SetSpriteAlpha(int sprite, float alpha) {
    if (CStorySprite* s = GetSprite(sprite)) s->Alpha = alpha;
}

void CStoryBoard::StartSpriteFade(int sprite, float target, int frames) {
    CStorySprite* s = GetSprite(sprite);
    // A running fade keeps its first target and count, so repeated calls do not restart it.
    if (!s || s->AlphaFading) return;
    s->AlphaFading = true;
    s->AlphaTarget = target;
    s->AlphaFramesLeft = frames;
}

void CStoryBoard::ReleaseSprites() {
    CImageTable* images = CImageTable::GetInstance();
    for (int i = 0; i < SpriteCount; ++i)
        if (Sprites[i].Image != 0) images->Release(Sprites[i].Image);
    // Sprite indexes a page kept from before are invalid from here on.
    SpriteCount = 0;
}
