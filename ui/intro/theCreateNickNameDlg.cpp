/*
 * Asks for a nickname and starts a new game under it in slot 1. The constructor builds the
 * controls and opens the name field for typing at once. OnKey passes keys to the shared message
 * box handler, while OnMessage does the work and sets the result: 0 once a game was started, -1
 * when the dialog was left without one.
 */
#include "ui/intro/theCreateNickNameDlg.h"

#include "core/CImageTable.h"
#include "core/CSoundManager.h"
#include "core/CTextResources.h"
#include "core/strings/eStringsScreens.h"
#include "core/theGameState.h"
#include "engine/qevControls.h"
#include "engine/qevFont.h"
#include "engine/qevScreen.h"
#include "engine/qevTextControl.h"
#include "engine/qevUtil.h"
#include "ui/theMessageBoxDlg.h"

namespace {

constexpr int kOkImage = 296;      // "btn_green.png"
constexpr int kCancelImage = 298;  // "btn_red.png"
constexpr int kWidth = 360;
constexpr int kHeight = 200;
constexpr int kPausedSpeed = 999;
constexpr int kNormalSpeed = 10;

const qevColor kWhite(255, 255, 255, 255);
const qevColor kNoBackground(0, 0, 0, 0);

CTextResources* Text() { return CTextResources::GetInstance(); }

qevButton* MakeButton(qevScene* dialog, int id, int image, const char* caption) {
    qevButton* b = new qevButton(id, CImageTable::GetInstance()->GetFrames(image), 0, 0, dialog, false);
    b->SetCaption(caption, kWhite, kWhite, kWhite, Text()->GetLargeFont());
    b->SetSounds(g_SoundManager.GetSlot(eSound_ButtonSwitch).sound);
    return b;
}

}  // namespace

theCreateNickNameDlg::theCreateNickNameDlg(int style) : qevTiledDialog(true) {
    CreateFrame(CImageTable::GetInstance()->GetDialogFrame(style), kWidth, kHeight);
    const qevRect r = GetRect();
    const int width = r.Width(), height = r.Height();

    qevButton* ok = MakeButton(this, kOkButton, kOkImage, Text()->GetString(eOK));
    qevButton* cancel = MakeButton(this, kCancelButton, kCancelImage, Text()->GetString(eCancel));
    // One button height stays free below: a height of 200 and a button of 40 give 120.
    const int y = height - 2 * ok->GetHeight();
    ok->SetPosition(15, y);
    cancel->SetPosition(width - cancel->GetWidth() - 16, y);
    AddControl(ok);
    AddControl(cancel);

    qevColor colour;
    GetDialogTextColor(colour, style);
    qevTextControl* prompt = new qevTextControl(this, width / 2, 50, Text()->GetString(ePleaseEnterANickName),
                                                qevAlign_Centre, Text()->GetFont(eFont_Segoe24), 1.0f);
    prompt->SetColors(colour, kNoBackground);
    AddControl(prompt);

    qevScreen* screen = GetScreen();
    qevFont* font = screen ? screen->GetFont() : nullptr;
    // Without a screen there is no font, and the line height falls back to 0.
    const int lineH = font ? font->GetTextHeight(nullptr) : 0;
    m_name = new qevTextControl(this, kNameField, width / 2, 100, "", font, qevAlign_Centre, true, 1.0f);
    // A field keeps only the text that fits its rect, so it gets the dialog's full width.
    m_name->SetRect({0, 100, width, 100 + lineH});
    m_name->SetColors(colour, kNoBackground);
    m_name->SetEditable(true, kNameLength);
    AddControl(m_name);
    // Typing starts last, once the field has its colours, its length limit and its place in the
    // dialog.
    m_name->BeginEditing();
}

theCreateNickNameDlg::~theCreateNickNameDlg() = default;  // the controls go with the dialog

bool theCreateNickNameDlg::OnKey(int type, int code, int /*character*/) {
    return MessageBoxKeyHandler(*this, type, code);
}

bool theCreateNickNameDlg::OnMessage(int message, int param) {
    if (message != qevMsg_Clicked) return false;
    if (param == kOkButton) {
        char typed[kNameLength + 1];
        m_name->GetText(typed, sizeof typed);
        // Returning true marks the click as handled, and the dialog stays open for another try.
        if (typed[0] == '\0') return true;  // a name is needed
        theGameState* gs = theGameState::GetInstance();
        // Lifts a pause left from the earlier game: 999 or more becomes 10.
        if (gs->TimeSpeed >= kPausedSpeed) gs->TimeSpeed = kNormalSpeed;
        gs->NewGame();
        // The names go in after NewGame, so its reset cannot wipe them.
        qevStrCopyN(gs->FamilyName, typed, kNameLength);
        // Index 0 of the player arrays belongs to slot 1, so name, used flag and CurrentSlot must
        // be set together.
        qevStrCopyN(gs->PlayerNames[0], gs->FamilyName, kNameLength);
        gs->SlotUsed[0] = 1;
        gs->CurrentSlot = 1;
        gs->SaveAll();
        m_result = 0;
        Close();
        return true;
    }
    // Any clicked button other than OK ends here, before the game state is touched.
    m_result = -1;
    Close();
    return true;
}
