#pragma once
// The game's one general message box: a centred text with OK, OK and Cancel, Yes and No
// or two captions of the caller's, or a letter with a title, a picture, a justified
// paragraph and OK. Modal; 0 answers the first button (or Enter), -1 the second (or
// Escape, or a box that closed without an answer).
#include <cstdint>

#include "engine/qevDialog.h"

class qevEventHandler;
class qevImage;

enum eMsgBoxButtons : int {
    eMsgBoxButtons_OK = 0,
    eMsgBoxButtons_OKCancel = 1,
    eMsgBoxButtons_YesNo = 2,
};

enum eMsgBoxStyle : int {
    eMsgBoxStyle_Default = 0,
    eMsgBoxStyle_Letter = 1,  // dark blue text; letters on the letter paper
    eMsgBoxStyle_White = 2,
};

// Escape clicks button 2 and Enter button 1 of the dialog, through its own OnMessage;
// other keys and events are not handled. Several dialogs share it as their key handler.
bool MessageBoxKeyHandler(qevEventHandler& dialog, int type, int code);

class theMessageBoxDlg : public qevTiledDialog {
public:
    static constexpr int kFirstButton = 1;
    static constexpr int kSecondButton = 2;

    // Text form by string id with a button set; a caption given replaces its default.
    theMessageBoxDlg(int stringId, int style, int buttons, const char* firstCaption, const char* secondCaption);
    // Text form by string id: OK, or OK and Cancel.
    theMessageBoxDlg(int stringId, int style, bool twoButtons);
    // Text form with the caller's text; the second button's caption comes first.
    theMessageBoxDlg(const char* text, int style, bool twoButtons, const char* secondCaption = nullptr,
                     const char* firstCaption = nullptr);
    // Letter form. The paragraph is the caller's and must outlive the dialog.
    theMessageBoxDlg(const char* title, int32_t pictureId, const char* secondText, int style);
    ~theMessageBoxDlg() override;

    bool OnKey(int type, int code, int character) override;
    bool OnMessage(int message, int param) override;
    int32_t GetResult() override { return m_result; }

    // Test aids.
    const qevImage* GetPicture() const { return m_picture; }
    qevPoint GetPicturePosition() const { return {m_pictureX, m_pictureY}; }
    qevPoint GetSecondTextPosition() const { return {m_secondX, m_secondY}; }
    int GetJustifiedWidth() const { return m_justifiedWidth; }
    qevColor GetSecondTextColor() const { return m_secondColor; }

protected:
    void DrawContents() override;

private:
    void LayoutText(const char* text, int style, int buttons, const char* firstCaption, const char* secondCaption);
    void LayoutLetter(const char* title, int32_t pictureId, const char* secondText, int style);

    // No answer yet: a box that ends without one (the window closes, the scene changes)
    // does not confirm anything.
    int32_t m_result = -1;
    bool m_answered = false;
    qevImage* m_picture = nullptr;  // shared with the image table
    int32_t m_pictureX = 0, m_pictureY = 0;
    const char* m_secondText = nullptr;
    qevColor m_secondColor{0, 0, 0, 255};
    int32_t m_justifiedWidth = 0;
    int32_t m_secondX = 0, m_secondY = 0;
};

// Each builds the box, runs it modally over the parent and returns its answer.
int32_t RunMessageBox(qevScene* parent, int stringId, int style, bool twoButtons);
int32_t RunMessageBoxText(qevScene* parent, const char* text, int style, bool twoButtons);
int32_t RunMessageBoxWithButtons(qevScene* parent, int stringId, int buttons, const char* firstCaption,
                                 const char* secondCaption);
int32_t RunLetterBox(qevScene* parent, const char* title, int32_t pictureId, const char* secondText, int style);
