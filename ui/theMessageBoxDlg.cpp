/*
 * Builds message boxes and letters and runs them as modal dialogs. The constructors lead into one
 * of two layouts, which create and measure the contents, ask for a frame large enough and then
 * place everything by the size the frame really has. Keys are turned into the same message as a
 * button click, so OnMessage is the one place where an answer is taken and the box closed. The Run
 * functions at the end keep the box on the stack for as long as DoModal runs.
 */
#include "ui/theMessageBoxDlg.h"

#include <algorithm>

#include "core/CImageTable.h"
#include "core/CSoundManager.h"
#include "core/CTextResources.h"
#include "engine/qevControls.h"
#include "engine/qevEventHandler.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "engine/qevTextControl.h"

namespace {

constexpr int kFirstButtonImage = 296;   // green
constexpr int kSecondButtonImage = 298;  // red
constexpr int kWhiteFrameImage = 350;
constexpr int kOrangeFrameImage = 351;
constexpr int kLetterNoTitleWidth = 400;

const qevColor kWhite(255, 255, 255, 255);
const qevColor kNoBackground(0, 0, 0, 0);

CTextResources* Text() { return CTextResources::GetInstance(); }

// The button starts at 0, 0 because its size comes from its image and its place depends on the
// frame, which isn't created until the sizes are known. The layouts move it afterwards.
qevButton* MakeButton(qevScene* dialog, int id, int image, const char* caption) {
    qevButton* b = new qevButton(id, CImageTable::GetInstance()->GetFrames(image), 0, 0, dialog, false);
    b->SetCaption(caption, kWhite, kWhite, kWhite, Text()->GetFont(eFont_Segoe36Bold));
    b->SetSounds(g_SoundManager.GetSlot(eSound_ButtonSwitch).sound);
    return b;
}

qevTextControl* MakeLabel(qevScene* dialog, const char* text, int font, qevColor colour) {
    qevTextControl* label = new qevTextControl(dialog, 400, 300, text, qevAlign_Centre, Text()->GetFont(font), 1.0f);
    label->SetColors(colour, kNoBackground);
    return label;
}

}  // namespace

// Escape stands for the second button even in a box that shows only one, so there it closes the
// box with -1 where Enter gives 0. Other keys are left unhandled.
bool MessageBoxKeyHandler(qevEventHandler& dialog, int type, int code) {
    if (type != qevEvent_Key) return false;
    if (code == qevKey_Escape) return dialog.OnMessage(qevMsg_Clicked, theMessageBoxDlg::kSecondButton);
    if (code == qevKey_Enter) return dialog.OnMessage(qevMsg_Clicked, theMessageBoxDlg::kFirstButton);
    return false;
}

theMessageBoxDlg::theMessageBoxDlg(int stringId, int style, int buttons, const char* firstCaption,
                                   const char* secondCaption)
    : qevTiledDialog(true) {
    LayoutText(Text()->GetString(stringId), style, buttons, firstCaption, secondCaption);
}

theMessageBoxDlg::theMessageBoxDlg(int stringId, int style, bool twoButtons) : qevTiledDialog(true) {
    LayoutText(Text()->GetString(stringId), style, twoButtons ? eMsgBoxButtons_OKCancel : eMsgBoxButtons_OK, nullptr,
               nullptr);
}

// The second button's caption comes before the first's here, the other way round from the
// constructor with a string id. A null caption gets the standard word, and a null text becomes an
// empty one.
theMessageBoxDlg::theMessageBoxDlg(const char* text, int style, bool twoButtons, const char* secondCaption,
                                   const char* firstCaption)
    : qevTiledDialog(true) {
    LayoutText(text ? text : "", style, twoButtons ? eMsgBoxButtons_OKCancel : eMsgBoxButtons_OK, firstCaption,
               secondCaption);
}

theMessageBoxDlg::theMessageBoxDlg(const char* title, int32_t pictureId, const char* secondText, int style)
    : qevTiledDialog(true) {
    LayoutLetter(title, pictureId, secondText, style);
}

theMessageBoxDlg::~theMessageBoxDlg() = default;  // the controls and the frame go with the bases

void theMessageBoxDlg::LayoutText(const char* text, int style, int buttons, const char* firstCaption,
                                  const char* secondCaption) {
    qevColor colour;
    GetDialogTextColor(colour, style);
    qevTextControl* label = MakeLabel(this, text, eFont_Segoe24Bold, colour);

    const char* first =
        firstCaption ? firstCaption : Text()->GetString(buttons == eMsgBoxButtons_YesNo ? eSayYes : eOK);
    qevButton* button1 = MakeButton(this, kFirstButton, kFirstButtonImage, first);
    const int bw = button1->GetWidth(), bh = button1->GetHeight();
    // Two buttons take two and a half button widths, the half being the gap. With a width of 120
    // the row is 300, and the second button starts 180 in and ends at 300.
    const int row = buttons == eMsgBoxButtons_OK ? bw : bw * 5 / 2;

    // The larger of button row and text decides the width, with 30 to spare on each side. A text
    // of 400 by 80 over two buttons of 120 by 40 asks for 460 by 180.
    const int asked = label->GetHeight() + bh + 60;
    const int width = std::max(row + 60, label->GetWidth() + 60);
    CImageTable* images = CImageTable::GetInstance();
    CreateFrame(images->GetFrames(style == eMsgBoxStyle_White ? kWhiteFrameImage : kOrangeFrameImage), width, asked);
    // The frame's own size is read back, as it needn't be the size asked for. Extra height is
    // split above the text by (H - asked) / 2, while the buttons keep 24 from the real bottom
    // edge.
    const qevRect r = GetRect();
    const int W = r.Width(), H = r.Height();

    label->MoveTo(W / 2, (H - asked) / 2 + 20, true);
    const int x1 = (W - row) / 2, y = H - bh - 24;
    button1->SetPosition(x1, y);
    AddControl(label);
    AddControl(button1);

    if (buttons == eMsgBoxButtons_OKCancel || buttons == eMsgBoxButtons_YesNo) {
        const char* second =
            secondCaption ? secondCaption : Text()->GetString(buttons == eMsgBoxButtons_YesNo ? eSayNo : eCancel);
        qevButton* button2 = MakeButton(this, kSecondButton, kSecondButtonImage, second);
        button2->SetPosition(x1 + bw * 3 / 2, y);
        AddControl(button2);
    }
}

void theMessageBoxDlg::LayoutLetter(const char* title, int32_t pictureId, const char* secondText, int style) {
    GetDialogTextColor(m_secondColor, style);
    // Only the pointer is kept and it is read again at each drawing, so the caller's text must
    // last as long as the box.
    m_secondText = secondText;
    qevTextControl* label = title ? MakeLabel(this, title, eFont_Segoe32Bold, m_secondColor) : nullptr;
    qevButton* button = MakeButton(this, kFirstButton, kFirstButtonImage, Text()->GetString(eOK));
    const int bw = button->GetWidth(), bh = button->GetHeight();

    const int titleWidth = label ? label->GetWidth() : kLetterNoTitleWidth;
    const int titleHeight = label ? label->GetHeight() : 0;
    // The body text is 60 wider than the title, or 460 wide without one. A picture wider than that
    // widens the text to match.
    m_justifiedWidth = titleWidth + 60;
    CImageTable* images = CImageTable::GetInstance();
    int pw = 0, ph = 0;
    if (pictureId != 0) {
        m_picture = images->GetImage(pictureId);
        if (m_picture) {
            pw = m_picture->GetWidth();
            ph = m_picture->GetHeight();
        }
    }
    if (pw > m_justifiedWidth) m_justifiedWidth = pw;

    int jh = 0;
    // A measuring pass: only the returned height is used. Width and font must be the same as in
    // DrawContents, or the lines would break differently and not fit the space kept for them.
    // Without a screen or a text the height stays 0.
    if (qevScreen* screen = GetScreen(); screen && m_secondText)
        jh = screen->DrawJustifiedText(m_secondText, 0, 0, m_justifiedWidth, m_secondColor,
                                       Text()->GetFont(eFont_Segoe24Bold), true);

    // The 100 is five gaps of 20: above the title, after the title, after the picture, after the
    // text and below the button.
    const int asked = jh + ph + titleHeight + bh + 100;
    CreateFrame(images->GetDialogFrame(style), std::max(bw + 60, m_justifiedWidth + 60), asked);
    const qevRect r = GetRect();
    const int W = r.Width(), H = r.Height(), L = r.left, T = r.top;
    const int m = (H - asked) / 2;

    if (label) label->MoveTo(W / 2, m + 20, true);
    // Picture and text are drawn straight to the screen, so the frame's left and top are added.
    // The title and the button are placed relative to the box and go without.
    m_pictureX = L + (W - pw) / 2;
    m_pictureY = T + m + titleHeight + 40;
    m_secondX = L + (W - (m_justifiedWidth + 60)) / 2 + 30;
    m_secondY = T + m + titleHeight + ph + 60;
    button->SetPosition((W - bw) / 2, H - m - bh - 20);
    if (label) AddControl(label);
    AddControl(button);
}

bool theMessageBoxDlg::OnKey(int type, int code, int /*character*/) { return MessageBoxKeyHandler(*this, type, code); }

bool theMessageBoxDlg::OnMessage(int message, int param) {
    if (message != qevMsg_Clicked) return false;
    // A later click is still reported as handled, but neither the result nor the closing is
    // touched again.
    if (!m_answered) {
        // The first answer stands; keys pressed while the box fades out change nothing.
        m_answered = true;
        // Anything but the first button, Escape included, gives -1.
        m_result = param == kFirstButton ? 0 : -1;
        Close();
    }
    return true;
}

// A letter's picture and body are no controls and are drawn here; in a plain message box both are
// unset and nothing is added.
void theMessageBoxDlg::DrawContents() {
    qevScreen* screen = GetScreen();
    if (!screen) return;
    if (m_picture) screen->DrawImage(m_picture, m_pictureX, m_pictureY);
    if (m_secondText)
        screen->DrawJustifiedText(m_secondText, m_secondX, m_secondY, m_justifiedWidth, m_secondColor,
                                  Text()->GetFont(eFont_Segoe24Bold), false);
}

int32_t RunMessageBox(qevScene* parent, int stringId, int style, bool twoButtons) {
    theMessageBoxDlg box(stringId, style, twoButtons);
    return box.DoModal(parent, false);
}

int32_t RunMessageBoxText(qevScene* parent, const char* text, int style, bool twoButtons) {
    theMessageBoxDlg box(text, style, twoButtons);
    return box.DoModal(parent, false);
}

int32_t RunMessageBoxWithButtons(qevScene* parent, int stringId, int buttons, const char* firstCaption,
                                 const char* secondCaption) {
    theMessageBoxDlg box(stringId, eMsgBoxStyle_Default, buttons, firstCaption, secondCaption);
    return box.DoModal(parent, false);
}

// The title may be null and a pictureId of 0 means no picture; the layout then leaves out their
// height. The call returns only when the letter is closed, so secondText need not outlive it.
int32_t RunLetterBox(qevScene* parent, const char* title, int32_t pictureId, const char* secondText, int style) {
    theMessageBoxDlg box(title, pictureId, secondText, style);
    return box.DoModal(parent, false);
}
