/*
 * Switches, names and deletes players while keeping the rows and the game state in step. When a
 * name field begins editing, BeginRow either switches to that player or reserves the slot for
 * typing; when editing ends, EndRow starts the new game or gives the slot back. These steps share
 * m_editedRow and the game state's CurrentSlot, PreviousSlot and SlotBeingNamed. Rows count from 0
 * and slots from 1, so row 2 is slot 3.
 */
#include "ui/intro/theChangePlayerDlg.h"

#include <cstring>

#include "core/CFamilyStats.h"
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
constexpr int kDeleteImage = 298;  // "btn_red.png"
constexpr int kWidth = 455;
constexpr int kHeight = 400;
constexpr int kPausedSpeed = 999;
constexpr int kNormalSpeed = 10;
constexpr int kLineInset = 20;  // the separator lines' ends, from the frame's sides
constexpr int kNameGap = 8;     // between a name and its row's Delete button

const qevColor kWhite(255, 255, 255, 255);
const qevColor kNoBackground(0, 0, 0, 0);

CTextResources* Text() { return CTextResources::GetInstance(); }
qevFont* Font0() { return Text()->GetFont(eFont_Segoe24); }

// The founding time stands in for the family's identity when the dialog checks for a change.
int32_t FamilyStart() { return CFamilyStats::Words[0][CFamilyStats::eWord_FoundedAt]; }

qevButton* MakeButton(qevScene* dialog, int id, int image, const char* caption) {
    // Made at (0, 0), since the caller needs the button's size to place it. The caller also adds
    // it to the dialog.
    qevButton* b = new qevButton(id, CImageTable::GetInstance()->GetFrames(image), 0, 0, dialog, false);
    b->SetCaption(caption, kWhite, kWhite, kWhite, Font0());
    b->SetSounds(g_SoundManager.GetSlot(eSound_ButtonSwitch).sound);
    return b;
}

}  // namespace

theChangePlayerDlg::theChangePlayerDlg(int style)
    : qevTiledDialog(true), m_gameState(theGameState::GetInstance()), m_style(style) {
    // The current player is saved before anything can change.
    m_gameState->SaveAll();
    // Read before any row can switch families; PlayerChanged compares against it.
    m_familyStart = FamilyStart();
    GetDialogTextColor(m_normalColour, style);

    CreateFrame(CImageTable::GetInstance()->GetDialogFrame(style), kWidth, kHeight);
    const qevRect r = GetRect();
    const int width = r.Width(), height = r.Height();
    // Zero if the frame has the height asked for. A frame 440 high gives 20, which keeps the rows
    // in the middle.
    m_top = (height - kHeight) / 2;

    m_ok = MakeButton(this, kOkButton, kOkImage, Text()->GetString(eOK));
    const int bw = m_ok->GetWidth(), bh = m_ok->GetHeight();
    // Leaves one button height free below: with a height of 400 and a button of 40, it spans 320
    // to 360.
    m_ok->SetPosition((width - bw) / 2, height - 2 * bh);
    AddControl(m_ok);

    qevFont* font = Font0();
    const int lineH = font ? font->GetTextHeight(nullptr) : 0;
    qevTextControl* header =
        new qevTextControl(this, width / 2, m_top + 20, Text()->GetString(eChangePlayer), qevAlign_Centre, font, 1.0f);
    header->SetColors(m_normalColour, kNoBackground);
    AddControl(header);
    m_top += 15;

    const char* newPlayer = Text()->GetString(eNewPlayer);
    for (int k = 0; k < kRows; ++k) {
        m_delete[k] = MakeButton(this, kFirstDeleteButton + k, kDeleteImage, Text()->GetString(eDelete));
        // The 75 less 9 is the name's top at 66, and half the height difference centres the button
        // on the name. With a button of 40 and text of 24 the top is 58, and both have their
        // middle at 78.
        m_delete[k]->SetPosition(width - bw / 5 - bw, m_top + 75 + 50 * k - ((bh - lineH) / 2 + 9));

        const bool used = m_gameState->SlotUsed[k] != 0;
        const char* name = used ? m_gameState->PlayerNames[k] : newPlayer;
        m_names[k] = new qevTextControl(this, kFirstNameField + k, width / 2, m_top + 66 + 50 * k, name, font,
                                        qevAlign_Centre, true, 1.0f);
        // A field keeps only what fits in its rect, and the rows' Delete buttons leave the
        // middle too little room for "NEW PLAYER" or a full name: each name takes the row
        // from the lines' left end to its Delete button's place, centred there.
        const int top = m_top + 66 + 50 * k;
        m_names[k]->SetRect({kLineInset, top, width - bw / 5 - bw - kNameGap, top + lineH});
        m_names[k]->SetEditable(true, kNameLength);
        m_names[k]->SetColors(m_normalColour, kNoBackground);
        AddControl(m_names[k]);
        // An empty row's button exists but stays out of the list until EndRow gives the row a
        // player.
        if (used) AddControl(m_delete[k]);
    }
    // From here m_top places the separator lines. With text 24 high it grows by 27, so the first
    // row's line falls 102 below the old m_top, 12 under a name that spans 66 to 90.
    m_top += (3 * lineH) / 2 - 9;
    SelectCurrentPlayer();
}

theChangePlayerDlg::~theChangePlayerDlg() {
    // A row still being typed into when the dialog goes (the window was closed) names
    // nobody: its slot is given back.
    if (m_editedRow != -1) {
        m_gameState->SlotBeingNamed = 0;
        m_gameState->CurrentSlot = m_gameState->PreviousSlot;
    }
    for (qevButton*& button : m_delete) {
        // Buttons of empty rows are not in the dialog's list, so all five are freed here. Each
        // leaves the list first, so that the dialog does not free it again.
        RemoveControl(button);
        delete button;
        button = nullptr;
    }
}

bool theChangePlayerDlg::PlayerChanged() const { return FamilyStart() != m_familyStart; }

void theChangePlayerDlg::HighlightRow(bool on) {
    // With no row selected the index is -1 and nothing is coloured.
    if (m_selectedRow < 0 || m_selectedRow >= kRows) return;
    m_names[m_selectedRow]->SetColors(on ? m_highlightColour : m_normalColour, kNoBackground);
}

void theChangePlayerDlg::SelectCurrentPlayer() {
    // The old row must lose its colour before m_selectedRow changes. A slot outside 1 to 5 then
    // selects no row.
    HighlightRow(false);
    const uint32_t slot = m_gameState->CurrentSlot;
    m_selectedRow = (slot >= 1 && slot <= uint32_t(kRows)) ? int(slot) - 1 : -1;
    HighlightRow(true);
}

bool theChangePlayerDlg::ShowsNewPlayer(int row) const {
    const char* text = m_names[row]->PeekText();
    return text && std::strcmp(text, Text()->GetString(eNewPlayer)) == 0;
}

void theChangePlayerDlg::BeginRow(int k) {
    // Ending the other row's typing runs EndRow for it, which settles that slot before
    // PreviousSlot is overwritten below.
    if (m_editedRow != -1 && m_editedRow != k && m_names[m_editedRow]->IsEditing()) m_names[m_editedRow]->EndEditing();
    // Saved while CurrentSlot still names the family in memory, so it is not written to the new
    // row's slot.
    m_gameState->SaveAll();
    m_gameState->PreviousSlot = m_gameState->CurrentSlot;
    m_gameState->CurrentSlot = uint32_t(k + 1);
    if (ShowsNewPlayer(k)) {
        // The placeholder is cleared so that it does not become part of the typed name.
        m_names[k]->SetText("");
        m_editedRow = k;
        // Until a name is applied no save may put the family in memory there.
        m_gameState->SlotBeingNamed = k + 1;
    } else {
        // An existing player: no typing, only the switch.
        m_suppress = true;
        // The flag makes OnMessage ignore the edit-end message this causes, as no name was typed.
        m_names[k]->EndEditing();
        m_suppress = false;
        // Choosing the player already in play skips the switch.
        if (m_gameState->CurrentSlot != m_gameState->PreviousSlot) m_gameState->SelectPlayer();
    }
    SelectCurrentPlayer();
}

void theChangePlayerDlg::EndRow(int k) {
    // The reservation ends first, so that the save below may write to this slot.
    m_editedRow = -1;
    m_gameState->SlotBeingNamed = 0;
    char typed[kNameLength + 1];
    m_names[k]->GetText(typed, sizeof typed);
    if (typed[0] == '\0') {
        m_names[k]->SetText(Text()->GetString(eNewPlayer));
        // An empty name starts nobody, so the slot in use before the typing began is current
        // again.
        m_gameState->CurrentSlot = m_gameState->PreviousSlot;
    } else {
        AddControl(m_delete[k]);
        // A new family must not start paused: a speed of 999 or more drops to 10.
        if (m_gameState->TimeSpeed >= kPausedSpeed) m_gameState->TimeSpeed = kNormalSpeed;
        m_gameState->NewGame();
        // Slot and names are filled in after NewGame, so whatever it resets cannot undo them, and
        // before SaveAll, which needs them.
        m_gameState->CurrentSlot = uint32_t(k + 1);
        m_gameState->SlotUsed[k] = 1;
        qevStrCopyN(m_gameState->PlayerNames[k], typed, kNameLength);
        qevStrCopyN(m_gameState->FamilyName, typed, kNameLength);
        m_gameState->SaveAll();
    }
    SelectCurrentPlayer();
}

void theChangePlayerDlg::DeleteRow(int k) {
    // Any answer other than 0 leaves the player untouched.
    if (RunMessageBox(this, eDeletePlayerConfirm, m_style, true) != 0) return;
    RemoveControl(m_delete[k]);
    m_names[k]->SetText(Text()->GetString(eNewPlayer));
    m_names[k]->SetEditable(true, kNameLength);
    m_gameState->SlotUsed[k] = 0;
    qevStrCopyN(m_gameState->PlayerNames[k], Text()->GetString(eNewPlayer), kNameLength);
    m_gameState->DeleteSlotFile(k + 1);
    // Only deleting the player in play calls SelectPlayer, and by then SlotUsed is already 0 for
    // that slot.
    if (m_gameState->CurrentSlot == uint32_t(k + 1)) m_gameState->SelectPlayer();
    m_gameState->Save(0);
    SelectCurrentPlayer();
}

bool theChangePlayerDlg::OnMessage(int message, int param) {
    // The id carries the row: 102 is the name field of row 2, and 302 its Delete button.
    const int row = param - kFirstNameField;
    if (message == qevMsg_EditBegin && row >= 0 && row < kRows) {
        BeginRow(row);
        return true;
    }
    if (message == qevMsg_EditEnd && row >= 0 && row < kRows) {
        // An edit-end counts only for the row being named, not when the dialog itself ended the
        // editing.
        if (!m_suppress && row == m_editedRow) EndRow(row);
        return true;
    }
    if (message != qevMsg_Clicked) return false;
    const int deleteRow = param - kFirstDeleteButton;
    if (deleteRow >= 0 && deleteRow < kRows) {
        DeleteRow(deleteRow);
        return true;
    }
    if (param == kOkButton) {
        // A name being typed is applied first.
        if (m_editedRow != -1) m_names[m_editedRow]->EndEditing();
        m_result = 0;
        Close();
        return true;
    }
    return false;
}

bool theChangePlayerDlg::OnKey(int type, int code, int /*character*/) {
    // Escape acts like Enter here: both go through OK, so a half-typed name is applied and not
    // dropped.
    if (type == qevEvent_Key && (code == qevKey_Escape || code == qevKey_Enter))
        return OnMessage(qevMsg_Clicked, kOkButton);
    return false;
}

void theChangePlayerDlg::DrawContents() {
    qevScreen* screen = GetScreen();
    if (!screen) return;
    const qevRect r = GetRect();
    const int left = r.left + kLineInset, right = r.left + r.Width() - kLineInset;
    // Lines are drawn in screen coordinates, so the dialog's corner is added. This one lies 50
    // above the first row's line, closing the list at the top.
    screen->DrawLine(left, r.top + m_top + 25, right, r.top + m_top + 25, kWhite);
    for (int j = 0; j < kRows; ++j) {
        const int y = r.top + m_top + 75 + 50 * j;
        screen->DrawLine(left, y, right, y, kWhite);
    }
}
