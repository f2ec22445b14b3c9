/*
 * Builds and runs the profile screen of one household member. The scene keeps a list of household
 * slots, m_family, which is collected and sorted on activation and again when Previous or Next
 * moves on. SelectedVillager in the game state names the member whose figures are drawn, and
 * m_shown the member whose name sits in the edit field. An edited name goes back through StoreName
 * before the scene steps to another member or closes with Done. The labels are made once in the
 * constructor and refilled by UpdateValues, while OnDraw paints pictures, portrait and meters
 * straight to the screen.
 */
#include "ui/profile/theVillagerScene.h"

#include <cstdio>

#include "core/CImageTable.h"
#include "core/CNoticeLine.h"
#include "core/CSoundManager.h"
#include "core/CTextResources.h"
#include "core/theGameState.h"
#include "engine/qevControls.h"
#include "engine/qevFont.h"
#include "engine/qevScreen.h"
#include "engine/qevTextControl.h"
#include "engine/qevUtil.h"
#include "ui/CTipManager.h"
#include "ui/profile/CStatBars.h"
#include "ui/store/CScrollingStoreScene.h"
#include "villagers/CFamilyTree.h"
#include "villagers/CVillagerManager.h"

namespace {

constexpr int kDoneImage = 297;      // "btn_orange.png"
constexpr int kPreviousImage = 353;  // "VD_btn_left.png"
constexpr int kNextImage = 354;      // "VD_btn_right.png"
constexpr int kBackground = 462;     // "VD_BG_2.jpg"
constexpr int kUpgradeCorner = 463;  // "upgradeMeButton.png"
constexpr int kBottomBar = 628;      // "main_no-comm.png"
constexpr int kTipProfile = 2134;
constexpr int kUpgradesCategory = 18;
constexpr int kServicesCategory = 19;
// Ages are stored in twentieths of a shown year, so 360 is 18 on screen; below it the wish for
// children stays blank.
constexpr int kWantsKidsAge = 360;
// Levels are stored from 0 and shown plus one: a stored 7 reads as 8 and draws a full progress
// bar.
constexpr int kTopLevel = 7;

const qevColor kRowColour(216, 206, 197, 255);
const qevColor kWhite(255, 255, 255, 255);
const qevColor kNoBackground(0, 0, 0, 0);

CTextResources* Text() { return CTextResources::GetInstance(); }

}  // namespace

// Takes x without the wide-screen offset and adds it here. The control list owns the label, so the
// returned pointer is for changing its text and must not be deleted.
qevTextControl* theVillagerScene::AddLabel(int x, int y, const char* text, int alignment, qevColor colour) {
    qevTextControl* label =
        new qevTextControl(this, m_offset + x, y, text, alignment, Text()->GetFont(eFont_Segoe32Bold), 1.0f);
    label->SetColors(colour, kNoBackground);
    AddControl(label);
    return label;
}

theVillagerScene::theVillagerScene()
    : m_gameState(theGameState::GetInstance()), m_offset(m_gameState->GetWideScreenOffset()) {
    const int o = m_offset;
    CImageTable* images = CImageTable::GetInstance();
    qevButton* done = new qevButton(kDoneButton, images->GetFrames(kDoneImage), o + 4, 733, this, false);
    done->SetCaption(Text()->GetString(eSayDone), kWhite, kWhite, kWhite, Text()->GetLargeFont());
    AddControl(done);
    AddControl(new qevButton(kNextButton, images->GetFrames(kNextImage), o + 239, 138, this, false));
    AddControl(new qevButton(kPreviousButton, images->GetFrames(kPreviousImage), o + 50, 138, this, false));

    m_notice = new qevTextControl(this, o + 588, 572, "   ", qevAlign_Centre, Text()->GetFont(eFont_Segoe24), 1.0f);
    m_notice->SetColors(kWhite, kNoBackground);
    AddControl(m_notice);

    m_name = new qevTextControl(this, kNameField, o + 165, 310, "                     ", nullptr, qevAlign_Centre, true,
                                1.0f);
    // Wide enough for a long name: the field keeps only what fits in it.
    qevScreen* screen = GetScreen();
    // Without a screen or font the height falls to 0 instead of reading through a null pointer.
    const int lineH = screen && screen->GetFont() ? screen->GetFont()->GetTextHeight(nullptr) : 0;
    m_name->SetRect({o + 15, 310, o + 315, 310 + lineH});
    m_name->SetColors(kWhite, kNoBackground);
    m_name->SetEditable(true, kNameLength);
    AddControl(m_name);
    m_name->BeginEditing();

    struct Row {
        int LabelX, ValueX, Y, StringId, Value;
    };
    // m_values is filled by the Value column, so the rows may be reordered freely. Every eValue
    // needs a row, though, because UpdateValues writes through these pointers without a null
    // check. Captions end at LabelX and values begin at ValueX.
    const Row rows[] = {
        {152, 189, 425, eSayAge, eValue_Age},
        {152, 189, 493, eSayGender, eValue_Gender},
        {152, 189, 566, eString_MarriedLabel, eValue_Married},
        {152, 189, 638, eString_Children, eValue_Children},
        {598, 626, 577, eSayLikes, eValue_Likes},
        {598, 626, 633, eSayDislikes, eValue_Dislikes},
        {598, 626, 33, eString_Occupation, eValue_Profession},
        {598, 626, 83, eString_Level, eValue_Level},
        {598, 626, 136, eString_Salary, eValue_Salary},
        {598, 626, 677, eString_WantsChildren, eValue_WantsKids},
    };
    for (const Row& row : rows) {
        AddLabel(row.LabelX, row.Y, Text()->GetString(row.StringId), qevAlign_Right, kRowColour);
        // A label is placed by its first text, so it starts with one.
        m_values[row.Value] = AddLabel(row.ValueX, row.Y, " ", qevAlign_Left, kWhite);
    }
    // The meters' names; the bars are drawn beside them.
    const int meters[][2] = {{187, eString_Progress},
                             {281, eString_Happiness},
                             {326, eSayHealth},
                             {375, eString_Fed},
                             {430, eString_Energy}};
    for (const auto& meter : meters) AddLabel(598, meter[0], Text()->GetString(meter[1]), qevAlign_Right, kRowColour);

    // Indexed by sort mode, since OnMouse takes the index of the area hit as the new mode. These
    // already include the offset and compare directly with mouse positions.
    m_sortAreas[eSort_Age] = {o + 290, 527, o + 322, 559};
    m_sortAreas[eSort_Health] = {o + 740, 527, o + 772, 559};
    m_sortAreas[eSort_None] = {o + 516, 527, o + 548, 559};
}

theVillagerScene::~theVillagerScene() { DeleteControls(); }

const char* theVillagerScene::GetValueText(int value) const {
    return value >= 0 && value < eValue_Count && m_values[value] ? m_values[value]->PeekText() : nullptr;
}

// Rebuilds the list in slot order, leaving out free slots, members who moved out and those with
// health below 1. Nothing checks the bound of m_family, so kFamilySlots must not exceed
// kMaxFamily.
void theVillagerScene::CollectFamily() {
    m_count = 0;
    for (int slot = 0; slot < CVillagerManager::kFamilySlots; ++slot) {
        const CVillager& v = g_VillagerManager.GetFamilyMember(slot);
        if (v.InUse && !v.MovedOut && v.Stats.Health >= 1) m_family[m_count++] = slot;
    }
}

// True when a has to stand after b. With direction 0, ages 400 and 300 give true, so the younger
// comes first. In eSort_None every key is 0, no pair is out of order and the slot order stays.
bool theVillagerScene::CompareVillagers(int a, int b) const {
    auto key = [this](int slot) {
        const CVillager& v = g_VillagerManager.GetFamilyMember(slot);
        if (m_sortMode == eSort_Age) return v.Identity.Age;
        if (m_sortMode == eSort_Health) return v.Stats.Health;
        return 0;
    };
    return m_sortDirection == 0 ? key(a) > key(b) : key(a) < key(b);
}

// Insertion sort: larger entries move up one place until the gap fits the element. The comparison
// is strict, so members with equal keys keep their slot order.
void theVillagerScene::SortFamily() {
    for (int i = 1; i < m_count; ++i) {
        const int element = m_family[i];
        int j = i;
        while (j > 0 && CompareVillagers(m_family[j - 1], element)) {
            m_family[j] = m_family[j - 1];
            --j;
        }
        m_family[j] = element;
    }
}

// Returns -1 for a slot that is not in the list; OnMessage relies on that value when it steps.
int theVillagerScene::IndexOfVillager(int slot) const {
    for (int i = 0; i < m_count; ++i)
        if (m_family[i] == slot) return i;
    return -1;
}

// Leaving the scene does nothing here. On entry the list is rebuilt, because the household may
// have changed, and the name field is loaded from the selected member.
void theVillagerScene::OnActivate(bool active) {
    if (!active) return;
    CollectFamily();
    SortFamily();
    m_shown = m_gameState->SelectedVillager;
    m_name->SetText(g_VillagerManager.GetFamilyMember(m_shown).Identity.Name);
}

// Writes the typed name to the member in m_shown, not to SelectedVillager. Nothing is stored when
// that member is no longer present or the field is empty, so a name can't be erased.
void theVillagerScene::StoreName() {
    if (!g_VillagerManager.IsPresent(m_shown, false)) return;
    char typed[kNameLength + 1];
    m_name->GetText(typed, sizeof typed);
    if (typed[0] == '\0') return;
    CVillager& v = g_VillagerManager.GetFamilyMember(m_shown);
    // The family tree is told while the member still carries the old name, so it receives both;
    // the copy below then overwrites it.
    g_FamilyTree.RenamePerson(v, typed);
    qevStrCopyN(v.Identity.Name, typed, CIdentity::kMaxNameLength);
}

// The index refers to the list after it has been collected and sorted again. The name must be
// stored first, since SetText below replaces what was typed.
void theVillagerScene::ShowVillager(int index) {
    if (g_VillagerManager.IsPresent(m_shown, false)) {
        StoreName();
        CollectFamily();
        SortFamily();
    }
    // Checked after the rebuild, because the list may have become shorter than the caller's count.
    if (index < 0 || index >= m_count) return;
    g_VillagerManager.DeselectAll();
    const int slot = m_family[index];
    m_gameState->SelectedVillager = slot;
    CVillager& v = g_VillagerManager.GetFamilyMember(slot);
    // DeselectAll above cleared the previous mark; SelectedVillager and this flag must name the
    // same member.
    v.IsSelected = 1;
    m_name->SetText(v.Identity.Name);
    m_shown = slot;
}

void theVillagerScene::UpdateValues() {
    const CVillager& v = g_VillagerManager.GetFamilyMember(m_gameState->SelectedVillager);
    const bool career = v.Career.Category() != 0;
    const char* na = Text()->GetString(eString_NA);
    char line[256];

    // Whole years only: a stored age of 379 gives 18, and 380 gives 19.
    std::snprintf(line, sizeof line, "%i", v.Identity.Age / 20);
    m_values[eValue_Age]->SetText(line);
    if (career) {
        // The stored salary is a sixth of a day's pay, the same factor the bank statement uses: 50
        // is shown as 300.
        std::snprintf(line, sizeof line, "%i", v.Career.Salary * 6);
        m_values[eValue_Salary]->SetText(line);
        std::snprintf(line, sizeof line, "%s (%i)", v.Career.LevelName(), v.Career.Level + 1);
        m_values[eValue_Level]->SetText(line);
        // Counts the taken places out of six: with four still free it shows 2.
        std::snprintf(line, sizeof line, "%i", 6 - g_FamilyTree.FreeChildSlots());
        m_values[eValue_Children]->SetText(line);
        // A household-wide answer, the same for each member with a career: both lookups must find
        // someone.
        const bool married = g_VillagerManager.FindWorkingMother() && g_VillagerManager.FindWorkingFather();
        m_values[eValue_Married]->SetText(Text()->GetString(married ? eSayYes : eSayNo));
        m_values[eValue_Profession]->SetText(v.Career.Name());
    } else {
        m_values[eValue_Salary]->SetText(na);
        m_values[eValue_Level]->SetText(na);
        m_values[eValue_Children]->SetText("0");
        m_values[eValue_Married]->SetText(Text()->GetString(eSayNo));
        m_values[eValue_Profession]->SetText(na);
    }
    m_values[eValue_WantsKids]->SetText(v.Identity.Age < kWantsKidsAge ? "" : v.Stats.WantsKidsText());
    m_values[eValue_Gender]->SetText(Text()->GetString(v.Identity.Gender == 0 ? eSayMale : eSayFemale));
    m_values[eValue_Likes]->SetText(v.Likes.LikesText());
    m_values[eValue_Dislikes]->SetText(v.Dislikes.DislikesText());
}

void theVillagerScene::OnUpdate() {
    if (g_VillagerManager.IsPresent(m_gameState->SelectedVillager, false)) UpdateValues();
    CNoticeLine::Update();
    g_TipManager.RequestTip(kTipProfile, eScene_Villager, false);
    g_TipManager.ShowPendingTip(eScene_Villager, this);
}

// Painted from back to front, and the bottom bar comes last so that it covers whatever reaches
// below y 722.
void theVillagerScene::OnDraw() {
    CImageTable* images = CImageTable::GetInstance();
    images->Draw(kBackground, m_offset, 0, 1.0f, 100);
    images->Draw(kUpgradeCorner, m_offset, 0, 1.0f, 100);
    const int slot = m_gameState->SelectedVillager;
    if (g_VillagerManager.IsPresent(slot, false)) {
        CVillager& v = g_VillagerManager.GetFamilyMember(slot);
        v.DrawPortrait(m_offset + 168, 253, false);
        CStatBars* bars = CStatBars::GetInstance();
        int progress = 0;
        // The top level shows a full meter whatever its progress, and without a career (id -1) it
        // stays at 0.
        if (v.Career.Level >= kTopLevel)
            progress = CStatBars::kProgressFull;
        else if (v.Career.CareerId != -1)
            progress = v.Career.Progress;
        bars->DrawBar(eStatBar_Progress, progress);
        bars->DrawBar(eStatBar_Happiness, v.Stats.Happiness);
        // Hunger runs the other way from the meter: a hunger of 30 draws a fed bar of 70.
        bars->DrawBar(eStatBar_Fed, 100 - v.Stats.Hunger);
        bars->DrawBar(eStatBar_Energy, v.Stats.Energy);
        bars->DrawBar(eStatBar_Health, v.Stats.Health);
    }
    images->Draw(kBottomBar, m_offset, 722, 1.0f, 100);
}

bool theVillagerScene::OnMouse(int type, int x, int y) {
    if (type == qevEvent_ButtonDown) {
        for (int mode : {eSort_Age, eSort_None, eSort_Health}) {
            const qevRect& r = m_sortAreas[mode];
            if (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom) {
                g_SoundManager.PlaySound(eSound_BongoHollow);
                // Only the mode is stored; the list itself is put in the new order by the next
                // SortFamily.
                m_sortMode = mode;
                break;
            }
        }
    } else if (type == qevEvent_ButtonUp) {
        // The upgrade corner is a square reaching 90 pixels from the top left and acts on release.
        if (x >= m_offset && x <= m_offset + 90 && y >= 0 && y <= 90) {
            g_SoundManager.PlaySound(eSound_BongoHollow);
            const bool career = g_VillagerManager.GetFamilyMember(m_gameState->SelectedVillager).Career.Category() != 0;
            // The category is set before the switch and survives it, because the store's
            // OnActivate resets the scrolling but not the category.
            CScrollingStoreScene::GetInstance()->SetCategory(career ? kUpgradesCategory : kServicesCategory);
            m_gameState->SwitchScene(eScene_Store);
        }
    }
    return false;
}

// Escape takes the same path as the Done button, so the name is stored as well.
bool theVillagerScene::OnKey(int type, int code, int /*character*/) {
    if (type == qevEvent_Key && code == qevKey_Escape) OnMessage(qevMsg_Clicked, kDoneButton);
    return true;
}

bool theVillagerScene::OnMessage(int message, int param) {
    if (message != qevMsg_Clicked) return false;
    if (param == kDoneButton) {
        g_SoundManager.PlaySound(eSound_Bongo5);
        StoreName();
        m_gameState->SwitchScene(eScene_Main);
        return true;
    }
    if (param == kNextButton || param == kPreviousButton) {
        CNoticeLine::ShowText("");
        g_SoundManager.PlaySound(eSound_BongoFlick);
        if (m_count == 0) return true;
        // Steps round in a circle: with four members, Next from 3 gives 4 and wraps to 0, and
        // Previous from 0 gives -1 and wraps to 3. If the selected member is not listed, the index
        // is -1, so Next opens the first and Previous the last.
        int index = IndexOfVillager(m_gameState->SelectedVillager) + (param == kNextButton ? 1 : -1);
        if (index >= m_count) index = 0;
        if (index < 0) index = m_count - 1;
        ShowVillager(index);
        return true;
    }
    return false;
}
