#pragma once
// The illustrated story player: chapters of up to five pages; each page fades its
// pictures in or out and reveals its text lines one by one. Clicks hurry a page or move
// on. The intro story of a new family is chapter 0.
#include <cstdint>
#include "engine/qevTypes.h"

// One page of a chapter. Setup and IsEnterDone belong to every page; the rest have
// defaults.
class IPage {
public:
    virtual ~IPage() = default;
    virtual void Setup() = 0;
    virtual void OnLeave() {}
    virtual bool IsEnterDone() = 0;
    virtual void OnClick() {}
    virtual bool IsLeaveDone() { return true; }
    virtual void Update() {}
    virtual void DrawSprite(int /*sprite*/) {}
};

struct CStorySprite {
    int32_t Image = 0;  // image id; 0 = a slot the page draws itself
    int32_t Frame = 0;
    float X = 0.0f, Y = 0.0f;
    float Alpha = 1.0f;
    float Scale = 1.0f;
    bool AlphaFading = false;
    float AlphaTarget = 1.0f;
    int32_t AlphaFramesLeft = 0;
    bool ScaleFading = false;
    float ScaleTarget = 1.0f;
    int32_t ScaleFramesLeft = 0;
    bool Moving = false;
    float TargetX = 0.0f, TargetY = 0.0f;
    int32_t MoveFramesLeft = 0;
};
static_assert(sizeof(CStorySprite) == 64, "a sprite record is 64 bytes");

enum ePageState : int32_t {
    ePage_Entering = 0,
    ePage_Revealing = 1,
    ePage_Waiting = 2,
    ePage_Leaving = 3,
};

class CStoryBoard {
public:
    static constexpr int kChapters = 3;
    static constexpr int kPagesPerChapter = 5;
    static constexpr int kMaxLines = 15;
    static constexpr int kMaxSprites = 16;
    static constexpr int kLineSpacing = 24;
    static constexpr float kStartSpeed = 0.01f;
    static constexpr float kRevealSpeed = 0.03f;

    struct Line {
        int32_t StringId = 0;  // 0: an empty line
        int32_t X = 0, Y = 0;
    };
    struct Chapter {
        int32_t PageCount = 0;
        IPage* Pages[kPagesPerChapter] = {};
    };

    CStoryBoard();

    void AddPage(int chapter, IPage* page);
    void SetChapter(int chapter);
    void Start();
    void GoToPage();
    void Update();
    void Draw();
    void OnClick();
    void Stop();

    void SetTextPosition(int x, int y);
    void AddLine(int stringId);
    int AddSprite(int image, float x, float y, int frame);
    void SetSpriteAlpha(int sprite, float alpha);
    void StartSpriteFade(int sprite, float target, int frames);
    void ReleaseSprites();

    CStorySprite* GetSprite(int sprite) { return sprite >= 0 && sprite < SpriteCount ? &Sprites[sprite] : nullptr; }
    IPage* CurrentPage() const;
    int LastPageIndex() const;

    Chapter Chapters[kChapters];
    int32_t CurrentChapter = 0;
    int32_t PageIndex = 0;
    int32_t State = ePage_Entering;
    float TextAlpha = 0.0f;
    int32_t LinesRevealed = 0;
    float RevealSpeed = kStartSpeed;
    qevColor Background{0, 0, 0, 255};
    qevColor TextColour{0, 0, 0, 255};
    int32_t TextX = 0, TextY = 0;
    Line Lines[kMaxLines];
    int32_t LineCount = 0;
    CStorySprite Sprites[kMaxSprites];
    int32_t SpriteCount = 0;

private:
    void FinishFades();
    void StepFades();
    bool IsThirdIntroPage() const { return CurrentChapter == 0 && PageIndex == 2; }
};

extern CStoryBoard g_StoryBoard;
