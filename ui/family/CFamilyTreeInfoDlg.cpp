/*
 * Shows one person of the family tree on a card and writes the edited note straight back into that
 * person's record. The constructor lays out everything from the CFamilyPerson it is given, which
 * has to outlive the dialog because only a reference is kept. Later OnKey and the OK button both
 * lead to OnMessage, which stores the note or leaves it, sets m_result and closes. s_showing
 * follows activation, so it points to a card only while one is active.
 */
#include "ui/family/CFamilyTreeInfoDlg.h"

#include <cstring>

#include "core/CImageTable.h"
#include "core/CSoundManager.h"
#include "core/CTextResources.h"
#include "core/strings/eStringsFamily.h"
#include "engine/qevControls.h"
#include "engine/qevFont.h"
#include "engine/qevTextControl.h"
#include "engine/qevUtil.h"
#include "ui/theMessageBoxDlg.h"
#include "villagers/CCareer.h"
#include "villagers/CFamilyTree.h"

namespace {

constexpr int kOkImage = 296;  // "btn_green.png"
constexpr int kFrameStyle = 0;
constexpr int kLabelRight = 165;
constexpr int kValueLeft = 170;

const qevColor kWhite(255, 255, 255, 255);
const qevColor kNoBackground(0, 0, 0, 0);

CTextResources* Text() { return CTextResources::GetInstance(); }

// A text field of the saved tree, terminated before it is shown: a damaged save may
// leave it without a terminator.
template <size_t N>
void Terminated(char (&out)[N], const char (&field)[N]) {
    // Both arrays must have the same size N. At most N - 1 characters are taken, which leaves room
    // for the terminator.
    qevStrCopyN(out, field, N - 1);
}

}  // namespace

CFamilyTreeInfoDlg* CFamilyTreeInfoDlg::s_showing = nullptr;

qevTextControl* CFamilyTreeInfoDlg::AddLabel(int x, int y, const char* text, int alignment) {
    qevTextControl* label = new qevTextControl(this, x, y, text, alignment, Text()->GetFont(eFont_Segoe24Bold), 1.0f);
    label->SetColors(kWhite, kNoBackground);
    AddControl(label);
    // Labels beyond kMaxLabels would still be shown but not recorded. The fullest card adds nine:
    // four pairs and the caption of the note.
    if (m_labelCount < kMaxLabels) m_labels[m_labelCount++] = label;
    return label;
}

CFamilyTreeInfoDlg::CFamilyTreeInfoDlg(CFamilyPerson& person) : qevTiledDialog(true), m_person(person) {
    CImageTable* images = CImageTable::GetInstance();
    CreateFrame(images->GetDialogFrame(kFrameStyle), kWidth, kHeight);
    const qevRect r = GetRect();
    const int width = r.Width(), height = r.Height();

    qevButton* ok = new qevButton(kOkButton, images->GetFrames(kOkImage), 0, 0, this, false);
    ok->SetCaption(Text()->GetString(eOK), kWhite, kWhite, kWhite, Text()->GetLargeFont());
    ok->SetSounds(g_SoundManager.GetSlot(eSound_ButtonSwitch).sound);
    // Centred, with its top two button heights less 4 pixels above the bottom: a button 40 high on
    // a card 250 high would stand at 174.
    ok->SetPosition((width - ok->GetWidth()) / 2, height - 2 * ok->GetHeight() + 4);
    AddControl(ok);

    char name[CFamilyPerson::kNameSize];
    Terminated(name, person.Name);
    AddLabel(kLabelRight, 50, Text()->GetString(eString_CardName), qevAlign_Right);
    AddLabel(kValueLeft, 50, name, qevAlign_Left);
    int y = 80;
    // A person without a job has CareerId -1 and no job row, and the rows below move up. Likes,
    // dislikes and notes stand at 110, 140 and 170 with a job, at 80, 110 and 140 without.
    if (person.CareerId != -1) {
        AddLabel(kLabelRight, 80, Text()->GetString(eString_CardJob), qevAlign_Right);
        AddLabel(kValueLeft, 80, CareerName(person.CareerId), qevAlign_Left);
        y += 30;
    }
    char traits[CFamilyPerson::kTraitsTextSize];
    Terminated(traits, person.LikesText);
    AddLabel(kLabelRight, y, Text()->GetString(eString_CardLikes), qevAlign_Right);
    AddLabel(kLabelRight, y, traits, qevAlign_Left);
    Terminated(traits, person.DislikesText);
    AddLabel(kLabelRight, y + 30, Text()->GetString(eString_CardDislikes), qevAlign_Right);
    AddLabel(kLabelRight, y + 30, traits, qevAlign_Left);
    AddLabel(kLabelRight, y + 60, Text()->GetString(eString_CardNotes), qevAlign_Right);

    char notes[kNotesLength + 1];
    qevStrCopyN(notes, person.Notes, kNotesLength);
    qevFont* font = Text()->GetFont(eFont_Segoe24Bold);
    const int lineHeight = font ? font->GetTextHeight(nullptr) : 0;
    m_notes = new qevTextControl(this, kNotesField, kValueLeft, y + 60, notes, font, qevAlign_Left, true, 1.0f);
    // The box is one text line high and keeps the same margin on both sides: on a card 710 wide it
    // runs from 170 to 540. Without a font its height is 0.
    m_notes->SetRect({kValueLeft, y + 60, width - kValueLeft, y + 60 + lineHeight});
    m_notes->SetColors(kWhite, kNoBackground);
    m_notes->SetEditable(true, kNotesLength);
    AddControl(m_notes);
    m_notes->BeginEditing();
}

CFamilyTreeInfoDlg::~CFamilyTreeInfoDlg() {
    // Covers a card destroyed while still active, which would leave s_showing dangling.
    if (s_showing == this) s_showing = nullptr;
}

const char* CFamilyTreeInfoDlg::GetLabelText(int i) const {
    return i >= 0 && i < m_labelCount ? m_labels[i]->PeekText() : nullptr;
}

qevPoint CFamilyTreeInfoDlg::GetLabelPosition(int i) const {
    // An index out of range gives the point 0, 0, which can't be told from a label standing there.
    if (i < 0 || i >= m_labelCount) return {};
    const qevRect& r = m_labels[i]->GetLocalRect();
    return {r.left, r.top};
}

void CFamilyTreeInfoDlg::OnActivate(bool active) {
    qevTiledDialog::OnActivate(active);
    if (active)
        s_showing = this;
    else if (s_showing == this)
        s_showing = nullptr;
}

bool CFamilyTreeInfoDlg::OnKey(int type, int code, int /*character*/) {
    return MessageBoxKeyHandler(*this, type, code);
}

bool CFamilyTreeInfoDlg::OnMessage(int message, int param) {
    if (message != qevMsg_Clicked) return false;
    if (param == kOkButton) {
        // The tree's note holds 80 characters and its terminator.
        char typed[kNotesLength + 1];
        m_notes->GetText(typed, sizeof typed);
        // The whole field is zeroed first, so that a shorter note leaves no tail of the longer one
        // behind its terminator in the record.
        std::memset(m_person.Notes, 0, sizeof m_person.Notes);
        qevStrCopyN(m_person.Notes, typed, kNotesLength);
        m_result = 0;
    } else {
        // Any other click, such as the one standing for Escape, leaves the record untouched.
        m_result = -1;
    }
    Close();
    return true;
}
