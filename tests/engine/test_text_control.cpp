// Labels and text fields: layout, editing and its messages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "UiRecorders.h"
#include "UiTestEnv.h"
#include "engine/qevEventManager.h"
#include "engine/qevTextControl.h"

using namespace uitest;

namespace {

// Sees the broadcasts (messages 10 and 12), registered as the oldest handler.
class Listener : public qevEventHandler {
public:
    // Returns false, so recording a broadcast never counts as handling it and the results the
    // tests check come from the controls and the parent.
    bool OnMessage(int message, int param) override {
        messages.push_back({message, param});
        return false;
    }
    Messages messages;
};

// The parent is registered for messages too, so it also sees the broadcasts: keep one code.
Messages Only(const Messages& all, int code) {
    // Keeps the order of arrival, so the tests can compare whole sequences.
    Messages kept;
    for (const auto& m : all)
        if (m.first == code) kept.push_back(m);
    return kept;
}

}  // namespace

// The parent sits at (100, 50), so local and screen coordinates differ and a mix-up shows: clicks
// and pixel checks use screen positions, rectangles use the parent's. The parent does not own the
// fields added to it. A test that makes one with new sets the parent inactive and deletes the
// field itself, before TearDown deletes the parent and the font.
class TextControlTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        MakeFontPng();
        font = new TestFont;
        // Registered before the parent exists, which makes the listener the oldest handler.
        qevEventManager::Get()->Register(&listener, qevMask_Messages, false);
        parent = new RecScene;
        parent->SetRect(100, 50, 1024, 768);
    }
    // The parent goes before the font. The listener is a member and dies with the fixture, so it
    // must be unregistered here or the event manager would keep a dangling pointer.
    void TearDown() override {
        delete parent;
        qevEventManager::Get()->Unregister(&listener, qevMask_Messages);
        delete font;
        UiTest::TearDown();
    }
    // A field of 10 characters' room at (10, 10) in the parent: (110, 60)-(190, 80) on screen.
    qevTextControl* MakeField(int id, const char* text, int maxLength = 100) {
        auto* field = new qevTextControl(parent, id, 10, 10, text, font, qevAlign_Left, true, 1.0f);
        field->SetEditable(true, maxLength);
        // Comes last to replace the rectangle laid out from the text: the field is 80 x 20
        // whatever it holds, room for ten characters of 8 pixels.
        field->SetRect({10, 10, 90, 30});
        return field;
    }
    // The buffer is larger than any text made here, so GetText cuts nothing.
    std::string Text(qevTextControl& field) {
        char buffer[2000];
        field.GetText(buffer, sizeof buffer);
        return buffer;
    }

    TestFont* font = nullptr;
    Listener listener;
    RecScene* parent = nullptr;
};

// Follows one edit from start to end. Message 10 marks its start, 12 each change of the text and
// 11 its end, all with the field's id as the parameter.
TEST_F(TextControlTest, ClickBeginsEditingTypingChangesAndEnterEnds) {
    qevTextControl* field = MakeField(21, "ab");
    parent->AddControl(field);
    parent->SetActive(true);

    // (120, 70) on screen is (20, 20) in the parent, inside the field's (10, 10)-(90, 30).
    EXPECT_TRUE(PostClick(120, 70));
    EXPECT_TRUE(field->IsEditing());
    EXPECT_EQ(listener.messages, (Messages{{10, 21}}));

    EXPECT_TRUE(PostChar('c'));
    // Character 8 is backspace: "ab" grows to "abc", then shrinks to "a". That makes three changes
    // and so three messages 12.
    EXPECT_TRUE(PostChar(8));
    EXPECT_TRUE(PostChar(8));
    EXPECT_EQ(Text(*field), "a");
    EXPECT_EQ(listener.messages, (Messages{{10, 21}, {12, 21}, {12, 21}, {12, 21}}));

    // Characters outside 32..255 are swallowed without a message; other keys too.
    EXPECT_TRUE(PostChar(7));
    EXPECT_TRUE(PostKeyCode(qevKey_Left));
    EXPECT_EQ(listener.messages.size(), 4u);

    // Escape is left to the dialog; Enter ends editing and is consumed; a second Enter passes.
    EXPECT_FALSE(PostKeyCode(qevKey_Escape));
    // The parent records the keys that the field lets through. Escape is the first, so the left
    // arrow above did not reach it, and the count stays at 1 after the Enter that ends editing.
    EXPECT_EQ(parent->keys.size(), 1u);
    EXPECT_TRUE(PostKeyCode(qevKey_Enter));
    EXPECT_FALSE(field->IsEditing());
    EXPECT_EQ(Only(parent->messages, 11), (Messages{{11, 21}}));
    EXPECT_EQ(parent->keys.size(), 1u);
    EXPECT_FALSE(PostKeyCode(qevKey_Enter));
    EXPECT_EQ(parent->keys.size(), 2u);

    // Not editing: characters are not handled.
    EXPECT_FALSE(PostChar('x'));
    EXPECT_EQ(Text(*field), "a");
    parent->SetActive(false);
    delete field;
}

// Both ways of ending send message 11, also when editing was begun by a call and not by a click.
TEST_F(TextControlTest, SecondClickAndTabEndEditing) {
    qevTextControl* field = MakeField(3, "");
    parent->AddControl(field);
    parent->SetActive(true);
    Click(120, 70);
    Click(120, 70);
    EXPECT_FALSE(field->IsEditing());
    field->BeginEditing();
    EXPECT_TRUE(PostKeyCode(qevKey_Tab));
    EXPECT_FALSE(field->IsEditing());
    EXPECT_EQ(Only(parent->messages, 11), (Messages{{11, 3}, {11, 3}}));
    parent->SetActive(false);
    delete field;
}

// A key that changes nothing is still consumed, but sends no message 12. The field is full at
// three characters, so 'd' is dropped. Three backspaces then empty it with one message each, and
// the fourth finds nothing to remove.
TEST_F(TextControlTest, FullFieldAndEmptyBackspaceSendNothing) {
    qevTextControl* field = MakeField(5, "abc", 3);
    parent->AddControl(field);
    parent->SetActive(true);
    field->BeginEditing();
    // Drops what the start of editing sent, so the counts below are of changes only.
    listener.messages.clear();
    EXPECT_TRUE(PostChar('d'));
    EXPECT_EQ(Text(*field), "abc");
    for (int i = 0; i < 3; ++i) TypeChar(8);
    EXPECT_EQ(listener.messages.size(), 3u);
    EXPECT_TRUE(PostChar(8));  // empty now
    EXPECT_EQ(listener.messages.size(), 3u);
    EXPECT_EQ(field->GetTextLength(), 0);
    parent->SetActive(false);
    delete field;
}

// Typing checks the length limit, here 100, and not the width. Eleven characters are 88 pixels
// wide and stay in the text until Draw cuts them to the field's 80, so GetText can give a
// different text before and after a draw.
TEST_F(TextControlTest, TypingPastTheVisibleWidthIsTrimmedAtTheNextDraw) {
    qevTextControl* field = MakeField(5, "abcdefghi");  // 72 of 80 pixels, the caret needs none
    parent->AddControl(field);
    parent->SetActive(true);
    field->BeginEditing();
    listener.messages.clear();
    TypeChar('j');
    TypeChar('k');
    EXPECT_EQ(Text(*field), "abcdefghijk");
    EXPECT_EQ(listener.messages, (Messages{{12, 5}, {12, 5}}));
    field->Draw();
    EXPECT_EQ(Text(*field), "abcdefghij");  // 80 pixels fit exactly
    parent->SetActive(false);
    delete field;
}

TEST_F(TextControlTest, OnlyOneFieldEditsAtATime) {
    qevTextControl* a = MakeField(1, "");
    // On screen this field covers (110, 90)-(190, 110), just below the first one, so the click at
    // (120, 100) hits it alone.
    qevTextControl* b = new qevTextControl(parent, 2, 10, 40, "", font, qevAlign_Left, true, 1.0f);
    b->SetRect({10, 40, 90, 60});
    parent->AddControl(a);
    parent->AddControl(b);
    parent->SetActive(true);
    Click(120, 70);
    EXPECT_TRUE(a->IsEditing());
    Click(120, 100);
    EXPECT_TRUE(b->IsEditing());
    EXPECT_FALSE(a->IsEditing());
    // The first field loses editing by the click on the second and still reports its end to the
    // parent.
    EXPECT_EQ(Only(parent->messages, 11), (Messages{{11, 1}}));
    EXPECT_EQ(listener.messages, (Messages{{10, 1}, {10, 2}}));
    TypeChar('z');
    EXPECT_EQ(b->GetTextLength(), 1);
    EXPECT_EQ(a->GetTextLength(), 0);
    parent->SetActive(false);
    delete a;
    delete b;
}

TEST_F(TextControlTest, GetTextCutsToTheBuffer) {
    qevTextControl label(parent, 0, 0, "abcdefghijklmnopqrstuvwxy", qevAlign_Left, font, 1.0f);
    char buffer[20];
    // Filled with 'x' so that a missing terminator would show. Of the 25 characters 19 fit beside
    // it, while GetTextLength still gives the full 25.
    std::memset(buffer, 'x', sizeof buffer);
    label.GetText(buffer, 20);
    EXPECT_EQ(std::strlen(buffer), 19u);
    EXPECT_EQ(std::string(buffer), "abcdefghijklmnopqrs");
    EXPECT_EQ(label.GetTextLength(), 25);

    // A null text reads as an empty string: GetText must overwrite the 'x' with the terminator.
    qevTextControl empty(parent, 0, 0, nullptr, qevAlign_Left, font, 1.0f);
    buffer[0] = 'x';
    empty.GetText(buffer, 20);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(empty.GetTextLength(), 0);
}

// The given x is the left edge, the middle or the right edge of the text by alignment: with a
// width of 32, centred text starts at 512 - 16 = 496 and right-aligned text at 512 - 32 = 480. An
// editable control is two pixels wider.
TEST_F(TextControlTest, LayoutByAlignment) {
    struct Case {
        int alignment;
        bool editable;
        qevRect rect;
    };
    // "abcd" is 32 x 20.
    for (const Case& c :
         {Case{qevAlign_Left, false, {512, 5, 544, 25}}, Case{qevAlign_Centre, false, {496, 5, 528, 25}},
          Case{qevAlign_Right, false, {480, 5, 512, 25}}, Case{qevAlign_Left, true, {512, 5, 546, 25}}}) {
        qevTextControl field(parent, 1, 512, 5, "abcd", font, c.alignment, c.editable, 1.0f);
        EXPECT_EQ(field.GetLocalRect(), c.rect) << c.alignment << c.editable;
    }
    qevTextControl label(parent, 512, 5, "abcd", qevAlign_Centre, font, 1.0f);
    EXPECT_EQ(label.GetId(), -1);
    // With true the alignment is applied again, so 300 becomes the middle and the left edge is
    // 284. With false 300 is the left edge, whatever the alignment.
    label.MoveTo(300, 9, true);
    EXPECT_EQ(label.GetLocalRect(), (qevRect{284, 9, 316, 29}));
    label.MoveTo(300, 9, false);
    EXPECT_EQ(label.GetLocalRect(), (qevRect{300, 9, 332, 29}));
    qevTextControl right(parent, 512, 5, "abcd", qevAlign_Right, font, 1.0f);
    right.MoveTo(300, 9, true);
    EXPECT_EQ(right.GetLocalRect(), (qevRect{268, 9, 300, 29}));

    // Without text the rectangle is all zeros and does not hold the given position.
    qevTextControl empty(parent, 512, 5, "", qevAlign_Left, font, 1.0f);
    EXPECT_EQ(empty.GetLocalRect(), (qevRect{}));
}

// 1200 is both the default limit and the most that SetEditable grants. A limit of 2 becomes 3
// because "abc" is already there.
TEST_F(TextControlTest, MaxLengthRulesOfSetTextAndSetEditable) {
    qevTextControl field(parent, 1, 0, 0, "abc", font, qevAlign_Left, true, 1.0f);
    EXPECT_EQ(field.GetMaxLength(), 1200);
    field.SetEditable(true, 2);
    EXPECT_EQ(field.GetMaxLength(), 3);  // never below the text
    field.SetEditable(true, 5000);
    EXPECT_EQ(field.GetMaxLength(), 1200);
    field.SetEditable(true, 4);
    // A longer text raises the limit before its buffer is made.
    std::string longText(40, 'q');
    field.SetText(longText.c_str());
    EXPECT_EQ(field.GetMaxLength(), 40);
    EXPECT_EQ(field.GetTextLength(), 40);
    // Null removes the text altogether: PeekText then gives null, not an empty string, so callers
    // must check for it.
    field.SetText(nullptr);
    EXPECT_EQ(field.GetTextLength(), 0);
    EXPECT_EQ(field.PeekText(), nullptr);
}

// Starts from a null text, so the first typed character has nothing to be appended to.
TEST_F(TextControlTest, FieldWithoutTextAcceptsTyping) {
    qevTextControl* field = new qevTextControl(parent, 4, 10, 10, nullptr, font, qevAlign_Left, true, 1.0f);
    parent->AddControl(field);
    parent->SetActive(true);
    field->BeginEditing();
    TypeChar('h');
    TypeChar('i');
    EXPECT_EQ(Text(*field), "hi");
    parent->SetActive(false);
    delete field;
}

TEST_F(TextControlTest, DrawsBackgroundTextAndCaret) {
    qevTextControl* field = MakeField(1, "ab");
    field->SetColors({255, 0, 0, 255}, {0, 0, 255, 255});
    parent->AddControl(field);
    parent->SetActive(true);
    field->BeginEditing();
    field->Draw();
    // The text is red on blue. Two characters end at 110 + 16 = 126, so (185, 75) shows bare
    // background and the caret stands at x = 126.
    EXPECT_EQ(Pixel(185, 75), 0xFF0000FFu);  // background
    EXPECT_EQ(Red(111, 61), 255);            // text
    EXPECT_EQ(Pixel(126, 70), 0xFFFF0000u);  // caret right after the text, in the text colour
    // The caret blinks every 250 ms.
    clock.ticks += 251;
    // This draw notices that the time has passed and switches the caret. The clock then stands
    // still, so the draw after the fill shows the same phase, on a buffer holding nothing of the
    // earlier ones.
    field->Draw();
    FillBackBuffer(0xFF000000);
    field->Draw();
    EXPECT_NE(Pixel(126, 70), 0xFFFF0000u);
    parent->SetActive(false);
    delete field;
}
