#pragma once
// The three pages of the intro story (chapter 0): a line in the dark, the hill with
// people lost on it, and the broken house that becomes the family's home.
#include "ui/intro/CStoryBoard.h"

class CIntroPage1 : public IPage {
public:
    void Setup() override;
    void OnLeave() override;
    bool IsEnterDone() override;
};

class CIntroPage2 : public IPage {
public:
    void Setup() override;
    bool IsEnterDone() override;

    int HillSprite = -1;
};

class CIntroPage3 : public IPage {
public:
    void Setup() override;
    bool IsEnterDone() override;
    bool IsLeaveDone() override;
    void Update() override;

    int HillSprite = -1;
    int HouseSprite = -1;
};

extern CIntroPage1 g_IntroPage1;
extern CIntroPage2 g_IntroPage2;
extern CIntroPage3 g_IntroPage3;

// Shows the story scene's OK button.
void ShowStoryOkButton();
