/*
 * Composes a letter from a villager's health data and shows it in a small modal dialog. The
 * constructor has BuildBody write the plain text into m_body, wraps a copy to the frame's width
 * and places the labels and the OK button. Key presses are turned into an OK click, so OnMessage
 * is the one place that sets the result and closes. A file-wide pointer tracks the open letter
 * from the end of construction to destruction.
 */
#include "ui/menus/theDiagnosisDialog.h"

#include <cstring>

#include "core/CImageTable.h"
#include "core/CSoundManager.h"
#include "core/CTextResources.h"
#include "core/strings/eStringsScreens.h"
#include "engine/qevControls.h"
#include "engine/qevFont.h"
#include "engine/qevScreen.h"
#include "engine/qevTextControl.h"
#include "villagers/CVillager.h"
#include "villagers/eHealth.h"

namespace {

constexpr int kFrameImage = 351;  // "OrangeDlgTileGrid.png"
constexpr int kOkImage = 296;     // "btn_green.png"
constexpr int kLowFertility = 35;

const qevColor kWhite(255, 255, 255, 255);
const qevColor kBlack(0, 0, 0, 255);
const qevColor kNoBackground(0, 0, 0, 0);

// The advice, in the order the letter gives it (not the symptoms' own order).
struct Advice {
    int symptom;
    int text;
};
// The table order is the order of the sentences in the letter. Each entry pairs an index into the
// villager's symptom flags with the text to add.
const Advice kAdvice[] = {
    {eSymptom_StomachAche, eString_DiagnosisStomachSymptom}, {eSymptom_Headache, eString_DiagnosisHeadSymptom},
    {eSymptom_Cough, eString_DiagnosisLungSymptom},          {eSymptom_SkinRash, eString_DiagnosisSkinSymptom},
    {eSymptom_RunnyNose, eString_DiagnosisNoseSymptom},      {eSymptom_SoreThroat, eString_DiagnosisThroatSymptom},
    {eSymptom_Hiccups, eString_DiagnosisHiccupSymptom},
};

theDiagnosisDialog* g_showing = nullptr;

void Append(char* out, int size, const char* text) {
    const size_t used = std::strlen(out);
    // One byte is kept for the terminator, and text that does not fit is cut without notice. With
    // a size of 10 and 6 characters used, 3 more are added.
    if (!text || used + 1 >= static_cast<size_t>(size)) return;
    std::strncat(out, text, static_cast<size_t>(size) - 1 - used);
}

}  // namespace

void theDiagnosisDialog::BuildBody(const CVillager& villager, char* out, int size) {
    if (!out || size <= 0) return;
    // Append measures the text already present, so the buffer must hold a terminated string from
    // the start.
    out[0] = '\0';
    CTextResources* texts = CTextResources::GetInstance();
    const CVillagerStats& st = villager.Stats;
    // The copy is one byte longer than the name field and zeroed, so a name that fills the whole
    // field is still terminated.
    char name[sizeof villager.Identity.Name + 1] = {};
    std::memcpy(name, villager.Identity.Name, sizeof villager.Identity.Name);
    texts->FormatString(out, static_cast<size_t>(size), eString_DiagnosisIntro, name,
                        villager.Identity.Gender != eGender_Female, 0, nullptr, false);
    // Exactly one infection sentence is added, and the severe flag wins if both are set.
    if (st.SevereInfection)
        Append(out, size, texts->GetString(eString_DiagonsisSevereInfection));
    else if (st.MildInfection)
        Append(out, size, texts->GetString(eString_DiagnosisMildInfection));
    else
        Append(out, size, texts->GetString(eString_DiagnosisNoInfection));
    for (const Advice& a : kAdvice)
        if (st.Symptoms[a.symptom]) Append(out, size, texts->GetString(a.text));
    // The limit itself is not low: 34 adds the remark and 35 does not. Career category 0 leaves it
    // out whatever the fertility.
    if (villager.Career.Category() != 0 && st.Fertility < kLowFertility)
        Append(out, size, texts->GetString(eString_DiagnosisLowFertility));
}

theDiagnosisDialog::theDiagnosisDialog(CVillager& villager) : qevTiledDialog(true), m_villager(&villager) {
    CImageTable* images = CImageTable::GetInstance();
    CTextResources* texts = CTextResources::GetInstance();
    m_frame = images->GetFrames(kFrameImage);
    CreateFrame(m_frame, kWidth, kHeight);
    // The layout uses the size the frame really has after CreateFrame, so this must follow that
    // call.
    const qevRect r = GetRect();
    const int W = r.Width(), H = r.Height();
    qevScreen* screen = GetScreen();
    qevFont* font = screen ? screen->GetFont() : nullptr;
    const int lineH = font ? font->GetTextHeight(nullptr) : 0;

    m_ok = new qevButton(kOkButton, images->GetFrames(kOkImage), 0, 0, this, false);
    m_ok->SetCaption(texts->GetString(eOK), kWhite, kWhite, kWhite, texts->GetDefaultFont());
    m_ok->SetSounds(g_SoundManager.GetSlot(eSound_ButtonSwitch).sound);
    const int w = m_ok->GetWidth(), h = m_ok->GetHeight();
    // The sum centres the button: with W at 600 and w at 120 it gives 90 + 150 = 240, the same as
    // (600 - 120) / 2. One button height stays free below it.
    m_ok->SetPosition(3 * w / 4 + (W - 5 * w / 2) / 2, H - 2 * h);
    AddControl(m_ok);

    m_header =
        new qevTextControl(this, lineH, lineH, texts->GetString(eString_DiagnosisHeader), qevAlign_Left, nullptr, 1.0f);
    m_header->SetColors(kBlack, kNoBackground);
    AddControl(m_header);

    BuildBody(villager, m_body, sizeof m_body);
    // Twice the body's length leaves room for the line breaks that wrapping adds. The zeroed array
    // also keeps the strncpy branch terminated.
    char wrapped[kMaxBody * 2 + 1] = {};
    if (font)
        font->WrapText(m_body, wrapped, sizeof wrapped, W - 40, false, 1.0f);
    else
        std::strncpy(wrapped, m_body, sizeof wrapped - 1);
    m_bodyLabel = new qevTextControl(this, W / 2, 4 * lineH, wrapped, qevAlign_Centre, nullptr, 1.0f);
    m_bodyLabel->SetColors(kBlack, kNoBackground);
    AddControl(m_bodyLabel);
    g_showing = this;
}

theDiagnosisDialog* theDiagnosisDialog::Showing() { return g_showing; }

// The controls go with the base.
theDiagnosisDialog::~theDiagnosisDialog() {
    // Only the letter that is registered clears the pointer, so destroying an older one does not
    // hide a newer one.
    if (g_showing == this) g_showing = nullptr;
}

bool theDiagnosisDialog::OnKey(int type, int code, int /*character*/) {
    if (type != qevEvent_Key || (code != qevKey_Escape && code != qevKey_Enter)) return false;
    // Both keys share the button's path, so they give the same result as a click on OK.
    return OnMessage(qevMsg_Clicked, kOkButton);
}

bool theDiagnosisDialog::OnMessage(int message, int param) {
    if (message != qevMsg_Clicked) return false;
    if (param == kOkButton) {
        m_result = -1;
        Close();
    }
    return true;
}

int32_t RunDiagnosisDialog(qevScene* parent, CVillager& villager) {
    // The letter lives on the stack, so it is destroyed and unregistered as soon as the modal run
    // has returned its result.
    theDiagnosisDialog letter(villager);
    return letter.DoModal(parent, false);
}
