/*
 * Runs the certificate on which the player accepts a new adult into the household. Activation
 * reads the static mode, prepares either the grown-up copies or a reset family, and shows a first
 * candidate; Try Again goes through ShowCandidate once more, and Adopt commits the one on view. A
 * candidate sits in a family slot with InUse cleared while it is merely being looked at, and Adopt
 * sets the flag again. The mode has to be set before activation, because the choice of candidates,
 * the savings and the final bookkeeping all branch on it.
 */
#include "ui/intro/CAdoptionScene.h"

#include <cstdio>

#include "core/CBankAccount.h"
#include "core/CGameClock.h"
#include "core/CGoalTracker.h"
#include "core/CImageTable.h"
#include "core/CMusicPlayer.h"
#include "core/CNoticeLine.h"
#include "core/CSoundManager.h"
#include "core/CTextResources.h"
#include "core/theGameState.h"
#include "engine/qevControls.h"
#include "engine/qevScreen.h"
#include "engine/qevTextControl.h"
#include "engine/qevUtil.h"
#include "ui/CTipManager.h"
#include "ui/SceneKeys.h"
#include "ui/TextFormat.h"
#include "ui/theMessageBoxDlg.h"
#include "villagers/CFamilyTree.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eBehavior.h"

namespace {

CAdoptionScene* g_instance = nullptr;

constexpr int kButtonImage = 297;  // "btn_orange.png"
constexpr int kBackground = 464;   // "adoptbg.jpg"
constexpr int kTipFirstStep = 2117;
constexpr int kTipWhereToWork = 2135;
constexpr int kGoalNoVacancy = 13;
constexpr int kGoalFourIsEnough = 12;
constexpr uint32_t kProposalDelay = 180;

const qevColor kBrown(133, 66, 64, 255);
const qevColor kWhite(255, 255, 255, 255);
const qevColor kNoBackground(0, 0, 0, 0);

// Where the tutorial's work tip points for each career category: the kitchen, the
// office or the workshop.
struct WorkTip {
    int ArrowKind, ArrowX, ArrowY, CameraX, CameraY;
};
const WorkTip kWorkTips[3] = {{1, 1305, 1138, 812, 986}, {3, 1539, 1032, 1175, 781}, {3, 1143, 1695, 650, 1379}};

CTextResources* Text() { return CTextResources::GetInstance(); }

}  // namespace

// The code here tests for eMode_NextGeneration alone, so eMode_NewFounder takes the same path as
// eMode_NewFamily.
int32_t CAdoptionScene::s_mode = CAdoptionScene::eMode_NewFamily;

CAdoptionScene* CAdoptionScene::GetInstance() {
    if (!g_instance) g_instance = new CAdoptionScene();
    return g_instance;
}

void CAdoptionScene::DestroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

bool CAdoptionScene::HasInstance() { return g_instance != nullptr; }

qevTextControl* CAdoptionScene::AddLabel(int x, int y, const char* text, int alignment, int font, qevColor colour) {
    qevTextControl* label =
        new qevTextControl(this, x, y, text, alignment, font < 0 ? nullptr : Text()->GetFont(font), 1.0f);
    label->SetColors(colour, kNoBackground);
    AddControl(label);
    return label;
}

// m_offset is computed through m_gameState, and members are initialised in the order of their
// declaration, so m_gameState must stay declared ahead of m_offset in the class.
CAdoptionScene::CAdoptionScene()
    : m_gameState(theGameState::GetInstance()), m_offset(m_gameState->GetWideScreenOffset()) {
    const int o = m_offset;
    constexpr int kDefault = -1;  // the screen's own font
    AddLabel(o + 512, 70, Text()->GetString(eString_Hearthwick), qevAlign_Centre, kDefault, kBrown);
    AddLabel(o + 512, 99, Text()->GetString(eString_CertificateOfAdoption), qevAlign_Centre, kDefault, kBrown);
    AddLabel(o + 512, 161, Text()->GetString(eString_GratzLabel), qevAlign_Centre, kDefault, kBrown);

    CImageTable* images = CImageTable::GetInstance();
    qevButton* adopt = new qevButton(kAdoptButton, images->GetFrames(kButtonImage), o + 351, 609, this, false);
    adopt->SetCaption(Text()->GetString(eString_Adopt), kWhite, kWhite, kWhite, Text()->GetLargeFont());
    AddControl(adopt);
    m_tryAgain =
        std::make_unique<qevButton>(kTryAgainButton, images->GetFrames(kButtonImage), o + 582, 609, this, false);
    m_tryAgain->SetCaption(Text()->GetString(eString_TryAgain), kWhite, kWhite, kWhite, Text()->GetLargeFont());

    m_notice = AddLabel(o + 400, 572, "   ", qevAlign_Centre, eFont_Segoe24, kWhite);

    AddLabel(o + 512, 230, Text()->GetString(eSayName), qevAlign_Right, kDefault, kBrown);
    m_name = new qevTextControl(this, kNameField, o + 531, 230, "wwwwwwwwwwwwwww", Text()->GetFont(eFont_Segoe32Bold),
                                qevAlign_Left, true, 1.0f);
    m_name->SetColors(kBrown, kNoBackground);
    m_name->SetEditable(true, kNameLength);
    AddControl(m_name);
    m_name->BeginEditing();

    struct Row {
        int LabelX, ValueX, Y, StringId;
    };
    const Row rows[7] = {
        {512, 531, 274, eSayAge},
        {512, 531, 318, eSayGender},
        {510, 535, 372, eString_Occupation},
        {510, 535, 416, eString_StartingSalary},
        {510, 535, 460, eString_WantsChildren},
        {510, 530, 504, eSayLikes},
        {510, 530, 548, eSayDislikes},
    };
    // The row number is also the index into m_values, so the table's order has to agree with the
    // assignments in ShowCandidate and with the numbering of GetValueText. The dots are
    // placeholders until a candidate is shown.
    for (int i = 0; i < 7; ++i) {
        AddLabel(o + rows[i].LabelX, rows[i].Y, Text()->GetString(rows[i].StringId), qevAlign_Right, kDefault, kBrown);
        m_values[i] = AddLabel(o + rows[i].ValueX, rows[i].Y, ".", qevAlign_Left, eFont_Segoe32Bold, kBrown);
    }
    AddLabel(20, 20, ".", qevAlign_Centre, eFont_Segoe24, kWhite);
    AddLabel(60, 20, ".", qevAlign_Centre, eFont_Segoe24, kWhite);
}

CAdoptionScene::~CAdoptionScene() {
    // The unique_ptr owns this button, so it leaves the control list before DeleteControls runs;
    // otherwise it could be freed twice.
    RemoveControl(m_tryAgain.get());
    DeleteControls();
}

const char* CAdoptionScene::GetValueText(int row) const {
    return row >= 0 && row < 7 && m_values[row] ? m_values[row]->PeekText() : nullptr;
}

void CAdoptionScene::OnActivate(bool active) {
    if (!active) {
        RemoveControl(m_tryAgain.get());
        return;
    }
    // Forgets the candidate of an earlier visit. Otherwise ShowCandidate would clear InUse on that
    // old slot when drawing a new founder.
    m_candidate = -1;
    RemoveControl(m_tryAgain.get());  // never twice in the list
    if (s_mode == eMode_NextGeneration) {
        // With a single child in the house there is no second candidate to turn to, so Try Again
        // is not offered.
        if (g_FamilyTree.CountChildrenInHouse() > 1) AddControl(m_tryAgain.get());
        ChooseCandidates();
    } else {
        g_VillagerManager.ResetFamily();
        AddControl(m_tryAgain.get());
    }
    ShowCandidate();
}

// Builds two parallel arrays: m_candidates[i] is the slot of a grown-up copy and m_heirs[i] the
// slot of the child it was made from. Without a current generation the count stays 0, which makes
// NextCandidate return -1 and ShowCandidate fall back to ShowNobody.
void CAdoptionScene::ChooseCandidates() {
    m_count = 0;
    m_index = -1;
    CFamilyGeneration* generation = g_FamilyTree.CurrentGeneration();
    if (!generation) return;
    // The stored count is clamped to 0..kMaxChildren before it bounds the loop, so a bad value
    // cannot index past Children.
    const int children = generation->ChildCount < 0                                 ? 0
                         : generation->ChildCount > CFamilyGeneration::kMaxChildren ? CFamilyGeneration::kMaxChildren
                                                                                    : generation->ChildCount;
    for (int i = 0; i < children && m_count < kMaxCandidates; ++i) {
        const int child = generation->Children[i].VillagerSlot;
        if (child < 0 || child >= CVillagerManager::kFamilySlots) continue;
        const int copy = g_VillagerManager.AddAdultFrom(g_VillagerManager.GetFamilyMember(child));
        if (copy == -1) continue;  // no free place in the house
        m_candidates[m_count] = copy;
        m_heirs[m_count] = child;
        ++m_count;
    }
    // The flags are cleared in a second pass, so that each copy still holds its place while the
    // next one is being made.
    for (int i = 0; i < m_count; ++i) g_VillagerManager.GetFamilyMember(m_candidates[i]).InUse = 0;
}

// Steps round the list and wraps. m_index starts at -1, so three candidates come up as 0, 1, 2, 0.
// Adopt later uses the same m_index to find the matching heir.
int CAdoptionScene::NextCandidate() {
    if (m_count <= 0) return -1;
    ++m_index;
    if (m_index >= m_count) m_index = 0;
    return m_candidates[m_index];
}

void CAdoptionScene::ShowNobody() {
    m_candidate = -1;
    m_name->SetText("");
    for (qevTextControl* value : m_values) value->SetText("");
    CNoticeLine::ShowText(kHouseFull);
}

void CAdoptionScene::ShowCandidate() {
    m_redrawPortrait = true;
    if (s_mode == eMode_NextGeneration) {
        m_candidate = NextCandidate();
    } else {
        if (m_candidate != -1) g_VillagerManager.GetFamilyMember(m_candidate).InUse = 0;
        const int draw = qevRandom(2);
        const int gender = draw == 0 ? 1 : 0;
        // Ages are stored in twentieths of a year: 27 years go in as 540, and the age row divides
        // by 20 to show 27 again.
        const int years = 24 + qevRandom(6);
        m_candidate = g_VillagerManager.AddNewVillager(-1, gender, years * 20);
    }
    if (m_candidate == -1) {
        ShowNobody();
        return;
    }
    CVillager& v = g_VillagerManager.GetFamilyMember(m_candidate);
    char line[256];
    m_name->SetText(v.Identity.Name);
    std::snprintf(line, sizeof line, "%i", v.Identity.Age / 20);
    m_values[0]->SetText(line);
    m_values[1]->SetText(Text()->GetString(v.Identity.Gender == 0 ? eSayMale : eSayFemale));
    // Level counts from zero, so 0 reads as "Lvl 1" and anything from 1 up as "Lvl 2". Both
    // formats take exactly the one name argument.
    std::snprintf(line, sizeof line, v.Career.Level >= 1 ? "%s, Lvl 2" : "%s, Lvl 1", v.Career.Name());
    m_values[2]->SetText(line);
    if (s_mode == eMode_NextGeneration) {
        CBankAccount::ApplyDailyInterest();
        m_savings = CBankAccount::GetBalance();
    } else {
        // A new founder's savings are rolled afresh for each candidate and kept in m_savings,
        // because Adopt makes the figure shown here the real balance.
        m_savings = 150 + qevRandom(240);
    }
    // The casts drop any fraction of the savings, so the line shows whole numbers while m_savings
    // keeps its full value.
    FormatNumbers(line, sizeof line, Text()->GetString(eString_ReportSalary), int64_t(v.Career.Salary) * 6,
                  int64_t(uint32_t(m_savings)));
    m_values[3]->SetText(line);
    m_values[4]->SetText(v.Stats.WantsKidsText());
    m_values[5]->SetText(v.Likes.LikesText());
    m_values[6]->SetText(v.Dislikes.DislikesText());
    // Being on view does not make anyone a household member. The record stays readable in its slot
    // for the portrait and for Adopt, which sets the flag back to 1.
    v.InUse = 0;
}

// Requires a valid m_candidate; OnMessage turns away -1 before calling. The slot is claimed first,
// then the person is selected, named and entered in the family tree.
void CAdoptionScene::Adopt() {
    CVillager& v = g_VillagerManager.GetFamilyMember(m_candidate);
    v.InUse = 1;
    v.Plan.Clear(v, false);
    v.StartBehavior(eBehavior_CheckingOutHouse, nullptr);
    v.IsSelected = 1;
    m_gameState->SelectedVillager = m_candidate;
    m_gameState->RememberedVillager = m_candidate;

    // Room for kNameLength characters and the terminator. If the player emptied the field, the
    // candidate keeps the name it already had.
    char typed[kNameLength + 1];
    m_name->GetText(typed, sizeof typed);
    if (typed[0] != '\0') qevStrCopyN(v.Identity.Name, typed, CIdentity::kMaxNameLength);

    const int category = v.Career.Category();
    // Categories count from 1 and the table from 0, so category 2 uses kWorkTips[1], with its
    // arrow at 1539, 1032. Any category outside 1..3 sets no tip.
    if (category >= 1 && category <= 3) {
        const WorkTip& tip = kWorkTips[category - 1];
        g_TipManager.SetTipInfo(kTipWhereToWork, 1, tip.ArrowKind, tip.ArrowX, tip.ArrowY, true, tip.CameraX,
                                tip.CameraY);
    }

    if (s_mode == eMode_NextGeneration) {
        // The heir link ties the new generation to the child this adult was copied from; -1 stands
        // for no link when m_index is out of range.
        g_FamilyTree.AddGeneration(v, m_index >= 0 && m_index < m_count ? m_heirs[m_index] : -1);
        // Everyone except the chosen adult leaves, including the child the copy was made from, so
        // the new generation starts with one person. The balance is left alone, unlike in the
        // other modes, where it is overwritten.
        for (int slot = 0; slot < CVillagerManager::kFamilySlots; ++slot)
            if (slot != m_candidate) g_VillagerManager.GetFamilyMember(slot).InUse = 0;
        m_gameState->ClearEventQueues();
    } else {
        g_FamilyTree.AddGenerationFor(v);
        CBankAccount::SetBalance(m_savings);
    }
}

// Returns false on every path, even for the clicks it acts on.
bool CAdoptionScene::OnMessage(int message, int param) {
    if (message != qevMsg_Clicked) return false;
    if (param == kTryAgainButton) {
        ShowCandidate();
        return false;
    }
    if (param != kAdoptButton) return false;
    g_SoundManager.PlaySound(eSound_ButtonSwitch);
    if (m_candidate == -1) {
        // Nobody could be shown: the household stays as it is.
        RunMessageBoxText(this, kHouseFull, 0, false);
        m_gameState->SwitchScene(eScene_Main);
        return false;
    }
    Adopt();
    CGoalTracker::ResetProgress(kGoalNoVacancy);
    CGoalTracker::ResetProgress(kGoalFourIsEnough);
    m_gameState->NextProposalCheck = CGameClock::Now() + kProposalDelay;
    m_gameState->SwitchScene(eScene_Main);
    return false;
}

bool CAdoptionScene::OnKey(int type, int code, int /*character*/) { return EscapeClicksControlOne(*this, type, code); }

void CAdoptionScene::OnUpdate() {
    CNoticeLine::Update();
    g_MusicPlayer.PickTrack(false);
    g_TipManager.RequestTip(kTipFirstStep, eScene_Adoption, false);
    g_TipManager.ShowPendingTip(eScene_Adoption, this);
}

void CAdoptionScene::OnDraw() {
    qevScreen* screen = GetScreen();
    if (!screen) return;
    qevRect all{0, 0, screen->GetWidth(), screen->GetHeight()};
    // The background starts at m_offset, so the whole screen is blacked out first; otherwise the
    // strip beside it could keep pixels of an earlier picture.
    screen->FillRect(all, qevColor(0, 0, 0, 255));
    CImageTable::GetInstance()->Draw(kBackground, m_offset, 0, 1.0f, 100);
    if (m_candidate != -1) {
        // The redraw flag is passed as true once after each change of candidate and as false on
        // later draws.
        g_VillagerManager.GetFamilyMember(m_candidate).DrawPortrait(m_offset + 235, 410, m_redrawPortrait);
        m_redrawPortrait = false;
    }
    // The notice is copied on every draw, which is how the text ShowNobody hands to CNoticeLine
    // reaches this scene's own label.
    m_notice->SetText(CNoticeLine::Text);
}
