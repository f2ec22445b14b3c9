/*
 * Lays out the proposal card once, in the constructor, and fills it anew on activation. OnActivate
 * first sets the time of the next proposal and then calls FillCard, which creates a villager in a
 * household place, copies its data into the labels and takes it out of use again. From then on
 * m_candidate, the index of that place or -1, ties the parts together: OnDraw takes the portrait
 * from it, Marry puts it back in use and Reject just forgets it. OnMessage carries out the chosen
 * button and then switches to the main scene.
 */
#include "ui/family/CDatingScene.h"

#include <cstdio>

#include "core/CBankAccount.h"
#include "core/CGameClock.h"
#include "core/CGoalTracker.h"
#include "core/CImageTable.h"
#include "core/CNoticeLine.h"
#include "core/CSoundManager.h"
#include "core/CTextResources.h"
#include "core/strings/eStringsFamily.h"
#include "core/theGameState.h"
#include "engine/qevControls.h"
#include "engine/qevTextControl.h"
#include "engine/qevUtil.h"
#include "ui/CTipManager.h"
#include "ui/SceneKeys.h"
#include "ui/TextFormat.h"
#include "villagers/CFamilyTree.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eBehavior.h"

namespace {

CDatingScene* g_instance = nullptr;

constexpr int kButtonImage = 298;  // "btn_red.png"
constexpr int kBackground = 382;   // "dating_bg.jpg"
constexpr int kTipDating = 2140;
constexpr int kGoalMarryRich = 6;
constexpr int kGoalMarryForLove = 7;
constexpr int kGoalPerfectMatch = 8;
// A dowry of 371 or more counts towards marrying rich and one under 150 towards marrying for love;
// 150 to 370 advances neither goal.
constexpr int kRichDowry = 371;
constexpr int kPoorDowry = 150;
constexpr int kWeddingNotification = 1;
constexpr int kNoticeY = 192;
constexpr int kAgeUnitsPerYear = 20;
constexpr int kNameRight = 930;  // the card's right margin

const qevColor kBrown(133, 66, 64, 255);
const qevColor kWhite(255, 255, 255, 255);
const qevColor kNoBackground(0, 0, 0, 0);

CTextResources* Text() { return CTextResources::GetInstance(); }

// The household's single adult the proposal is for.
CVillager* ProposalAdult() {
    // The mother is asked for first, so she sets the candidate's gender and age whenever she is
    // found. Null means neither adult was found, and callers then show no candidate.
    CVillager* adult = g_VillagerManager.FindWorkingMother();
    return adult ? adult : g_VillagerManager.FindWorkingFather();
}

}  // namespace

CDatingScene* CDatingScene::GetInstance() {
    // Built on first use; HasInstance lets a caller ask without causing that.
    if (!g_instance) g_instance = new CDatingScene();
    return g_instance;
}

void CDatingScene::DestroyInstance() {
    delete g_instance;
    // Without this the next GetInstance would hand out the deleted scene instead of building a new
    // one.
    g_instance = nullptr;
}

bool CDatingScene::HasInstance() { return g_instance != nullptr; }

// A negative font is passed on as null, which selects the default one. The scene's control list
// takes the label; callers keep the returned pointer only if they change its text later.
qevTextControl* CDatingScene::AddLabel(int x, int y, const char* text, int alignment, int font) {
    qevTextControl* label =
        new qevTextControl(this, x, y, text, alignment, font < 0 ? nullptr : Text()->GetFont(font), 1.0f);
    label->SetColors(kBrown, kNoBackground);
    AddControl(label);
    return label;
}

// m_offset is read through m_gameState, so m_gameState has to stay declared ahead of it in the
// class: members are initialised in order of declaration.
CDatingScene::CDatingScene() : m_gameState(theGameState::GetInstance()), m_offset(m_gameState->GetWideScreenOffset()) {
    const int o = m_offset;
    constexpr int kDefault = -1;  // the screen's own font
    AddLabel(o + 470, 114, Text()->GetString(eString_MarryDotCom), qevAlign_Centre, kDefault);
    AddLabel(o + 470, 140, Text()->GetString(eString_MarryDotComLine2), qevAlign_Centre, kDefault);

    CImageTable* images = CImageTable::GetInstance();
    qevButton* marry = new qevButton(kMarryButton, images->GetFrames(kButtonImage), o + 368, 637, this, false);
    marry->SetCaption(Text()->GetString(eString_Marry), kWhite, kWhite, kWhite, Text()->GetLargeFont());
    AddControl(marry);
    qevButton* reject = new qevButton(kRejectButton, images->GetFrames(kButtonImage), o + 553, 637, this, false);
    reject->SetCaption(Text()->GetString(eString_Reject), kWhite, kWhite, kWhite, Text()->GetLargeFont());
    AddControl(reject);

    // The notice line stands between the card's title and its first row: lower down it
    // would lie on the Dislikes row.
    m_notice = AddLabel(o + 400, kNoticeY, "   ", qevAlign_Centre, eFont_Segoe32Bold);

    AddLabel(o + 506, 234, Text()->GetString(eSayName), qevAlign_Right, kDefault);
    m_name = new qevTextControl(this, kNameField, o + 515, 234, "                   ",
                                Text()->GetFont(eFont_Segoe32Bold), qevAlign_Left, true, 1.0f);
    // An edited field keeps only what fits its box: wide enough for a long name.
    const qevRect blanks = m_name->GetLocalRect();
    // Only the right edge moves; the blanks supply the other three. With the left edge at 515 the
    // box is 415 pixels wide.
    m_name->SetRect({blanks.left, blanks.top, o + kNameRight, blanks.bottom});
    m_name->SetColors(kBrown, kNoBackground);
    m_name->SetEditable(true, kNameLength);
    AddControl(m_name);
    m_name->BeginEditing();

    struct Row {
        int Y, StringId, ValueX;
    };
    // The rows stand in the order of eValue, because the loop index also picks the slot in
    // m_values. A row added or moved here needs the same change in the enum.
    const Row rows[eValue_Count] = {
        {281, eSayAge, 517},
        {328, eSayGender, 517},
        {388, eString_Occupation, 517},
        {435, eString_Salary, 517},
        {482, eString_WantsChildren, 517},
        {529, eSayLikes, 512},
        {576, eSayDislikes, 512},
    };
    for (int i = 0; i < eValue_Count; ++i) {
        AddLabel(o + 506, rows[i].Y, Text()->GetString(rows[i].StringId), qevAlign_Right, kDefault);
        // A label takes its place from its first text, so it starts with one.
        m_values[i] = AddLabel(o + rows[i].ValueX, rows[i].Y, ".", qevAlign_Left, eFont_Segoe32Bold);
    }
}

CDatingScene::~CDatingScene() { DeleteControls(); }

const char* CDatingScene::GetValueText(int value) const {
    return value >= 0 && value < eValue_Count && m_values[value] ? m_values[value]->PeekText() : nullptr;
}

void CDatingScene::OnActivate(bool active) {
    if (!active) return;
    // Only the index is dropped, before FillCard can act on it: a place left out of use since the
    // last card may hold somebody else by now.
    m_candidate = -1;
    CVillager* adult = ProposalAdult();
    if (!adult) return;
    // Set now, so that a rejected proposal comes back after this wait.
    const int years = adult->Identity.Age / kAgeUnitsPerYear;
    // Each year above 26 adds 600 to the wait and each proposal received so far adds 300. An adult
    // of 600 age units is 30 years old, which gives 2400; with two proposals received the next
    // check is due 3000 after now.
    const int ageDelay = years > 26 ? (years - 26) * 600 : 0;
    m_gameState->NextProposalCheck =
        CGameClock::Now() + uint32_t(m_gameState->ProposalsReceived) * 300u + uint32_t(ageDelay);
    FillCard();
}

void CDatingScene::FillCard() {
    // The former candidate's place is let go first, so that refilling the card doesn't hold on to
    // two places.
    if (m_candidate != -1) g_VillagerManager.GetFamilyMember(m_candidate).InUse = 0;
    m_candidate = -1;
    CVillager* adult = ProposalAdult();
    if (!adult) return;
    const int gender = adult->Identity.Gender == 1 ? 0 : 1;
    // The age moves in whole years: a shift of -1 makes the candidate of a 600 unit adult 580
    // units old, 29 years against 30.
    const int shift = qevRandom(6) - 3;
    m_candidate = g_VillagerManager.AddNewVillager(-1, gender, adult->Identity.Age + shift * kAgeUnitsPerYear);
    if (m_candidate == -1) {
        // No free household place: nobody to show.
        m_name->SetText("");
        for (qevTextControl* value : m_values) value->SetText("");
        CNoticeLine::ShowText(Text()->GetString(eString_DatingNoRoom));
        return;
    }
    CVillager& v = g_VillagerManager.GetFamilyMember(m_candidate);
    char line[256];
    m_name->SetText(v.Identity.Name);
    std::snprintf(line, sizeof line, "%i", v.Identity.Age / kAgeUnitsPerYear);
    m_values[eValue_Age]->SetText(line);
    m_values[eValue_Gender]->SetText(Text()->GetString(v.Identity.Gender == 0 ? eSayMale : eSayFemale));
    // Levels count from zero here: 0 reads as Lvl 1, and 1 or more as Lvl 2.
    std::snprintf(line, sizeof line, v.Career.Level >= 1 ? "%s, Lvl 2" : "%s, Lvl 1", v.Career.Name());
    m_values[eValue_Profession]->SetText(line);

    // The base starts at 135, and a draw below 15 doubles it. A base of 140 is a poor dowry as it
    // stands but 280 when doubled, which is neither poor nor rich; a base of 200 doubled to 400 is
    // rich.
    m_dowry = 135 + qevRandom(250);
    const int draw = qevRandom(100);
    if (draw < 15) m_dowry *= 2;

    // The salary is widened before it is multiplied, so the product has 64 bits to fit in.
    FormatNumbers(line, sizeof line, Text()->GetString(eString_ReportSalary), int64_t(v.Career.Salary) * 6,
                  int64_t(uint32_t(m_dowry)));
    m_values[eValue_Salary]->SetText(line);
    m_values[eValue_WantsKids]->SetText(v.Stats.WantsKidsText());
    m_values[eValue_Likes]->SetText(v.Likes.LikesText());
    m_values[eValue_Dislikes]->SetText(v.Dislikes.DislikesText());
    // The record stays filled in, and OnDraw and Marry rely on that when they look it up through
    // m_candidate.
    v.InUse = 0;  // only shown until Marry
}

void CDatingScene::Marry() {
    if (m_candidate != -1) {
        CVillager& v = g_VillagerManager.GetFamilyMember(m_candidate);
        // Put back in use before the couple is looked up below, so that the newcomer can be found
        // as one of the two.
        v.InUse = 1;
        v.StartBehavior(eBehavior_CheckingOutHouse, nullptr);
        char typed[kNameLength + 1];
        m_name->GetText(typed, sizeof typed);
        // An emptied field leaves the candidate the name it was created with.
        if (typed[0] != '\0') qevStrCopyN(v.Identity.Name, typed, CIdentity::kMaxNameLength);

        CVillager* mother = g_VillagerManager.FindWorkingMother();
        CVillager* father = g_VillagerManager.FindWorkingFather();
        // The wedding's effects, dowry and goals included, need both partners; with only one found
        // the newcomer still moves in.
        if (mother && father) {
            m_gameState->Married = 1;
            if (m_dowry >= kRichDowry) CGoalTracker::AddProgress(kGoalMarryRich, 1);
            if (m_dowry < kPoorDowry) CGoalTracker::AddProgress(kGoalMarryForLove, 1);
            if (mother->Career.CareerId == father->Career.CareerId) CGoalTracker::AddProgress(kGoalPerfectMatch, 1);
            CBankAccount::AddMoney(float(m_dowry), false);
            g_FamilyTree.SetSpouse(*mother, *father);
            for (CVillager* partner : {mother, father}) {
                partner->Stats.AddMood(300);
                partner->Stats.AddHappiness(10);
            }
            m_gameState->AddNotification(kWeddingNotification, mother->SlotIndex, father->SlotIndex);
        }
        // Forgetting the index matters here: a later FillCard would otherwise take the new spouse
        // out of use.
        m_candidate = -1;
    }
    g_VillagerManager.GroupStartBehavior(eBehavior_CelebratingMarriage, CVillagerManager::kNoAgeBound,
                                         CVillagerManager::kNoAgeBound, -1, nullptr, 0);
}

void CDatingScene::Reject() {
    // The father is asked for first, the reverse of ProposalAdult; with a single adult in the
    // house both orders find the same one.
    CVillager* adult = g_VillagerManager.FindWorkingFather();
    if (!adult) adult = g_VillagerManager.FindWorkingMother();
    if (adult) {
        adult->Plan.Clear(*adult, false);
        adult->StartBehavior(eBehavior_ShakingHead, nullptr);
    }
    g_SoundManager.PlaySound(eSound_ButtonSwitch);
    // The place needs no release, since FillCard already took it out of use.
    m_candidate = -1;
}

bool CDatingScene::OnMessage(int message, int param) {
    if (message != qevMsg_Clicked) return false;
    if (param == kMarryButton) {
        g_SoundManager.PlaySound(eSound_ButtonSwitch);
        Marry();
    } else if (param == kRejectButton) {
        // Reject plays the button sound itself, while for Marry it is played above.
        Reject();
    } else {
        return false;
    }
    m_gameState->SwitchScene(eScene_Main);
    return true;
}

bool CDatingScene::OnKey(int type, int code, int /*character*/) { return EscapeClicksControlOne(*this, type, code); }

void CDatingScene::OnUpdate() {
    g_TipManager.RequestTip(kTipDating, eScene_Dating, false);
    g_TipManager.ShowPendingTip(eScene_Dating, this);
    CNoticeLine::Update();
}

void CDatingScene::OnDraw() {
    CImageTable::GetInstance()->Draw(kBackground, m_offset, 0, 1.0f, 100);
    if (m_candidate != -1) g_VillagerManager.GetFamilyMember(m_candidate).DrawPortrait(m_offset + 205, 425, false);
    // Copied at each draw, so the label follows the shared notice text as it changes.
    m_notice->SetText(CNoticeLine::Text);
}
