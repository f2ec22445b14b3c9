/*
 * Builds a small framed dialog with a prompt, one text field and two buttons, and turns the click
 * that closes it into a result. The constructor lays everything out and starts editing at once, so
 * the player can type without clicking first. The caller reads the result and then the code while
 * the dialog still exists, because GetCode copies the text from the live field.
 */
#include "online/RedeemCreditDlg.h"

#include "core/CImageTable.h"
#include "core/CSoundManager.h"
#include "core/CTextResources.h"
#include "core/eStringId.h"
#include "engine/qevControls.h"
#include "engine/qevEventHandler.h"
#include "engine/qevFont.h"
#include "engine/qevScreen.h"
#include "engine/qevTextControl.h"
#include "ui/theMessageBoxDlg.h"

namespace {

constexpr int kFrameGrid = 351;    // "OrangeDlgTileGrid.png"
constexpr int kOkImage = 298;      // "btn_red.png"
constexpr int kCancelImage = 296;  // "btn_green.png"
constexpr int kWidth = 400;
constexpr int kHeight = 280;
constexpr int kPromptY = 70;
constexpr int kFieldY = 120;

const qevColor kBlack(0, 0, 0, 255);
const qevColor kNoBackground(0, 0, 0, 0);

}  // namespace

RedeemCreditDlg::RedeemCreditDlg() : qevTiledDialog(true) {
    CImageTable* images = CImageTable::GetInstance();
    CTextResources* texts = CTextResources::GetInstance();
    CreateFrame(images->GetFrames(kFrameGrid), kWidth, kHeight);

    auto makeButton = [&](int id, int image, int caption) {
        qevButton* b = new qevButton(id, images->GetFrames(image), 0, 0, this, false);
        b->SetCaption(texts->GetString(caption), kBlack, kBlack, kBlack, texts->GetDefaultFont());
        b->SetSounds(g_SoundManager.GetSlot(eSound_ButtonSwitch).sound);
        return b;
    };
    qevButton* ok = makeButton(kOkButton, kOkImage, eOK);
    qevButton* cancel = makeButton(kCancelButton, kCancelImage, eCancel);
    const int w = ok->GetWidth(), h = ok->GetHeight();
    // The row is two buttons and a gap of half a button, centred, and each button then moves 24
    // inwards. With w = 100, x0 is 75, OK covers 99 to 199 and Cancel 201 to 301, which leaves 99
    // on both sides.
    const int x0 = (kWidth - 5 * w / 2) / 2;
    // Leaves half a button's height below the row: with h = 40, y is 220 and the bottom margin 20.
    const int y = kHeight - h / 2 - h;
    ok->SetPosition(x0 + 24, y);
    cancel->SetPosition(x0 + 3 * w / 2 - 24, y);
    AddControl(ok);
    AddControl(cancel);

    qevTextControl* prompt = new qevTextControl(this, kWidth / 2, kPromptY, texts->GetString(eString_RedeemPrompt),
                                                qevAlign_Centre, texts->GetDefaultFont(), 1.0f);
    qevScreen* screen = GetScreen();
    qevFont* font = screen ? screen->GetFont() : nullptr;
    // Without a screen or a font the line height is 0 instead of a null access.
    const int lineH = font ? font->GetTextHeight(nullptr) : 0;
    m_field = new qevTextControl(this, kCodeField, kWidth / 2, kFieldY, "", font, qevAlign_Centre, true, 1.0f);
    m_field->SetRect({0, kFieldY, kWidth, kFieldY + lineH});
    m_field->SetColors(kBlack, kNoBackground);
    // The same limit sizes m_code, which has one more element for the terminator.
    m_field->SetEditable(true, kCodeLength);
    m_field->BeginEditing();
    AddControl(prompt);
    AddControl(m_field);
}

RedeemCreditDlg::~RedeemCreditDlg() = default;  // the controls go with the dialog

const char* RedeemCreditDlg::GetCode() {
    // Copied afresh on each call into the dialog's own buffer, so the returned pointer lasts as
    // long as the dialog and its text changes with the next call.
    if (m_field) m_field->GetText(m_code, sizeof m_code);
    return m_code;
}

bool RedeemCreditDlg::OnKey(int type, int code, int /*character*/) { return MessageBoxKeyHandler(*this, type, code); }

bool RedeemCreditDlg::OnMessage(int message, int param) {
    if (message != qevMsg_Clicked) return false;
    m_result = param == kOkButton ? 0 : -1;
    Close();
    return true;
}
