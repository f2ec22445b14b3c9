#pragma once
// The game menu, options, diagnosis letter and help on a real screen: the dialog fixture
// with made-up pictures of known sizes and colours for the buttons, dots, sliders and
// check boxes these screens draw.
#include "ui/DialogFixture.h"

namespace menustest {

constexpr uint32_t kDotBlank = 0xFF404040u;
constexpr uint32_t kDotSelected = 0xFFFF00FFu;
constexpr uint32_t kKnob = 0xFF0000FFu;
constexpr uint32_t kBar = 0xFF808000u;
constexpr int kDot = 32;
constexpr int kKnobWidth = 22, kKnobHeight = 32;

}  // namespace menustest

class MenusTest : public GameDialogTest {
protected:
    void SetUp() override {
        GameDialogTest::SetUp();
        using namespace menustest;
        Grid("MenuButton.png", 3, 140, 140, 0xFF2060C0u);
        Grid("btn_closewindow.png", 3, 40, 40, dlgtest::kRed);
        Grid("btn_orange.png", 3, dlgtest::kButtonWidth, dlgtest::kButtonHeight, 0xFFFF8000u);
        Grid("MenuBtnBackground.png", 1, 136, 136, 0xFF103050u);
        Grid("radioblank.png", 1, kDot, kDot, kDotBlank);
        Grid("radioselected.png", 1, kDot, kDot, kDotSelected);
        Grid("CheckboxStrip.png", 2, 24, 24, 0xFFE0E0E0u);
        Grid("WideSlider2.png", 1, 300, 32, kBar);
        Grid("sliderhandle.png", 1, kKnobWidth, kKnobHeight, kKnob);
    }

    void WriteIni(const std::string& lines) {
        ScratchDir::WriteFile(m_program->path + "/bin/qev.ini", "[qev]\n" + lines);
    }

    static constexpr int kFadeInFrames = 5;  // controls answer from the fifth frame on
};
