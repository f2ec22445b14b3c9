// The drop-down list: layout, scrolling, drawing and mouse handling.
#include <gtest/gtest.h>

#include "UiTestEnv.h"
#include "engine/qevDropDown.h"

using namespace uitest;

class DropDownTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        MakeFontPng();
        font = new TestFont;
    }
    void TearDown() override {
        delete font;
        UiTest::TearDown();
    }
    void Draw(qevDropDown& d) { d.Draw(100, 100, 120, {255, 255, 255, 255}, font); }
    TestFont* font = nullptr;
};

TEST_F(DropDownTest, NoItemsDrawsNothingAndHandlesNothing) {
    for (const char* const* items :
         {static_cast<const char* const*>(nullptr), static_cast<const char* const*>(nullptr)}) {
        qevDropDown d(items, 0);
        FillBackBuffer(0xFF123456);
        Draw(d);
        EXPECT_EQ(Pixel(101, 101), 0xFF123456u);
        EXPECT_FALSE(d.OnMouse(qevEvent_ButtonDown, 101, 101));
        EXPECT_FALSE(d.OnMouse(qevEvent_ButtonUp, 101, 101));
        EXPECT_FALSE(d.OnMouse(qevEvent_MouseMove, 101, 101));
        EXPECT_FALSE(d.IsOpen());
    }
}

TEST_F(DropDownTest, ThreeRowsOpenListIsOnePixelShortOfItsRows) {
    qevDropDown d(nullptr, 3);
    Draw(d);
    EXPECT_EQ(d.GetBox(), (qevRect{100, 100, 219, 119}));
    d.OnMouse(qevEvent_ButtonDown, 110, 110);
    EXPECT_TRUE(d.IsOpen());
    Draw(d);
    EXPECT_EQ(d.GetListRect(), (qevRect{100, 100, 199, 159}));
    EXPECT_EQ(d.GetBarRect(), (qevRect{200, 100, 219, 159}));
    EXPECT_EQ(d.GetMaxScroll(), 1);
    // The thumb shows: bar height 59 less the max scroll.
    EXPECT_EQ(d.GetThumbRect(), (qevRect{201, 100, 218, 158}));
    EXPECT_EQ(Pixel(210, 120), 0xFFFFFFFFu);
}

TEST_F(DropDownTest, SelectionScrollsIntoViewClosedAndOpen) {
    qevDropDown d(nullptr, 10);
    d.SetSelection(7);
    Draw(d);
    EXPECT_EQ(d.GetMaxScroll(), 181);
    EXPECT_EQ(d.GetScroll(), 140);
    d.OnMouse(qevEvent_ButtonDown, 110, 110);
    d.OnMouse(qevEvent_ButtonUp, 110, 110);
    Draw(d);
    EXPECT_EQ(d.GetBox(), (qevRect{100, 100, 219, 219}));  // six rows
    EXPECT_EQ(d.GetMaxScroll(), 81);
    EXPECT_EQ(d.GetScroll(), 81);
    // Thumb: bar height 119, 38 pixels high, at the end of its travel.
    EXPECT_EQ(d.GetThumbRect(), (qevRect{201, 181, 218, 219}));
}

TEST_F(DropDownTest, OpeningClickKeepsItOpenAndALaterReleaseOnARowSelects) {
    const char* items[] = {"zero", "one", "two", "three"};
    qevDropDown d(items, 4);
    Draw(d);
    EXPECT_TRUE(d.OnMouse(qevEvent_ButtonDown, 110, 110));
    SetMouse(110, 110);
    Draw(d);
    EXPECT_TRUE(d.OnMouse(qevEvent_ButtonUp, 110, 110));
    EXPECT_TRUE(d.IsOpen());  // released at the height of the press
    EXPECT_EQ(d.GetHovered(), 0);

    EXPECT_TRUE(d.OnMouse(qevEvent_MouseMove, 110, 125));
    SetMouse(110, 125);
    Draw(d);
    EXPECT_EQ(d.GetHovered(), 1);
    EXPECT_EQ(Pixel(198, 121), 0xFF7F7F7Fu);  // the hovered row, right of its text
    EXPECT_TRUE(d.OnMouse(qevEvent_ButtonDown, 110, 125));
    EXPECT_TRUE(d.OnMouse(qevEvent_ButtonUp, 110, 125));
    EXPECT_FALSE(d.IsOpen());
    EXPECT_EQ(d.GetSelection(), 1);
}

TEST_F(DropDownTest, ClosedMouseAnswersAndOutsidePressCloses) {
    qevDropDown d(nullptr, 10);
    Draw(d);
    EXPECT_TRUE(d.OnMouse(qevEvent_MouseMove, 110, 110));
    EXPECT_FALSE(d.OnMouse(qevEvent_MouseMove, 500, 500));
    EXPECT_FALSE(d.OnMouse(qevEvent_ButtonUp, 500, 500));
    EXPECT_FALSE(d.OnMouse(qevEvent_ButtonDown, 500, 500));
    EXPECT_FALSE(d.IsOpen());
    // A release inside a closed list opens it.
    EXPECT_TRUE(d.OnMouse(qevEvent_ButtonUp, 110, 110));
    EXPECT_TRUE(d.IsOpen());
    Draw(d);
    EXPECT_TRUE(d.OnMouse(qevEvent_ButtonDown, 500, 500));
    EXPECT_FALSE(d.IsOpen());
    EXPECT_EQ(d.GetSelection(), 0);
}

TEST_F(DropDownTest, ThumbDragAndBarJumpScroll) {
    qevDropDown d(nullptr, 10);
    Draw(d);
    d.OnMouse(qevEvent_ButtonDown, 110, 110);
    d.OnMouse(qevEvent_ButtonUp, 110, 110);
    Draw(d);
    ASSERT_EQ(d.GetMaxScroll(), 81);
    ASSERT_EQ(d.GetThumbRect(), (qevRect{201, 100, 218, 138}));
    // Drag the thumb down by 40: travel is 81, so scroll follows pixel for pixel.
    EXPECT_TRUE(d.OnMouse(qevEvent_ButtonDown, 210, 110));
    EXPECT_TRUE(d.OnMouse(qevEvent_MouseMove, 210, 150));
    EXPECT_EQ(d.GetThumbRect().top, 140);
    EXPECT_EQ(d.GetScroll(), 40);
    EXPECT_TRUE(d.OnMouse(qevEvent_MouseMove, 210, 400));  // pushed back into the bar
    EXPECT_EQ(d.GetThumbRect().top, 181);
    EXPECT_EQ(d.GetScroll(), 81);
    EXPECT_TRUE(d.OnMouse(qevEvent_ButtonUp, 210, 400));
    EXPECT_TRUE(d.IsOpen());

    // A press on the bar above the thumb jumps there.
    EXPECT_TRUE(d.OnMouse(qevEvent_ButtonDown, 210, 130));
    EXPECT_EQ(d.GetScroll(), 30);
    EXPECT_EQ(d.GetThumbRect().top, 130);
    d.OnMouse(qevEvent_ButtonUp, 210, 130);
    // Rows are drawn from the scroll position: first row 1, 10 pixels up.
    SetMouse(150, 105);
    Draw(d);
    EXPECT_EQ(d.GetHovered(), 1);
}

TEST_F(DropDownTest, PressInTheListAutoScrollsWhileTheMouseIsBeyondIt) {
    qevDropDown d(nullptr, 20);
    Draw(d);
    d.OnMouse(qevEvent_ButtonDown, 110, 110);
    d.OnMouse(qevEvent_ButtonUp, 110, 110);
    Draw(d);
    ASSERT_EQ(d.GetScroll(), 0);
    d.OnMouse(qevEvent_ButtonDown, 110, 150);
    SetMouse(110, 260);  // list bottom 219: 41 below
    Draw(d);
    EXPECT_EQ(d.GetScroll(), 8);
    SetMouse(110, 225);  // within 10 pixels: no scrolling
    Draw(d);
    EXPECT_EQ(d.GetScroll(), 8);
    SetMouse(110, 50);  // 50 above the top
    Draw(d);
    EXPECT_EQ(d.GetScroll(), 0);
    d.OnMouse(qevEvent_ButtonUp, 110, 50);
    SetMouse(110, 400);
    Draw(d);
    EXPECT_EQ(d.GetScroll(), 0);  // released: no more scrolling
}

TEST_F(DropDownTest, WidthDefaultsToTheWidestItem) {
    const char* items[] = {"ab", "abcde", "abcd", "vwxyz"};
    qevDropDown d(items, 4);
    d.Draw(10, 10, 0, {255, 255, 255, 255}, font);
    EXPECT_EQ(d.GetBox(), (qevRect{10, 10, 49, 29}));  // "abcde": 40 pixels
}
