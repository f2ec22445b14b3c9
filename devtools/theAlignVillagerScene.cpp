/*
 * Lets a developer edit the shared animation table and the anchor points that join heads to
 * bodies, with a live preview. Clicks arrive in OnMessage and keys in OnKey; both write straight
 * into g_AnimDB, so an edit takes effect in memory at once and reaches the files through the Save
 * button. Align mode moves anchors and edit mode changes names, effects and frames, each with its
 * own sub-scene of controls. Mode changes, stepping and frame edits end in Refresh, which derives
 * the strip, the labels and the preview again from the record at m_current. RebuildNameList has to
 * run whenever records are added, removed or renamed.
 */
#include "devtools/theAlignVillagerScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <tuple>

#include "core/CImageTable.h"
#include "core/CSoundManager.h"
#include "core/CTextResources.h"
#include "core/eSound.h"
#include "core/eStringId.h"
#include "core/theGameState.h"
#include "engine/qevControls.h"
#include "engine/qevDropDown.h"
#include "engine/qevFont.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "engine/qevTextControl.h"
#include "engine/qevUtil.h"
#include "ui/theMessageBoxDlg.h"
#include "villagers/CAnimDB.h"
#include "villagers/CVillager.h"
#include "villagers/CVillagerManager.h"

namespace {

const qevColor kLabelColour(69, 34, 0, 255);
const qevColor kCaptionColour(0, 0, 0, 255);
const qevColor kHoverColour(85, 85, 85, 255);
const qevColor kPressedColour(239, 239, 239, 255);

// The strip and arrow numbers here are image table ids, handed to CImageTable::GetFrames.
constexpr int kButtonStrip = 296;
constexpr int kArrowUp = 622;
constexpr int kArrowDown = 623;
constexpr int kCheckboxStrip = 357;
constexpr int kLeftStrip = 353;
constexpr int kRightStrip = 354;
// The lower arrow of a stacked pair sits this many pixels beneath the upper one.
constexpr int kArrowHeight = 18;

const char* const kPlayModes[] = {"One Shot", "Looped", "Bounce"};

// Static storage, so a pointer from a getter stays valid after it returns; the next call that uses
// the same slot overwrites the text.
char g_text[4][32];  // the label texts the getters hand out

// Meant for single steps: with a count of 50, -1 gives 49 and 50 gives 0. It is no modulo, so -5
// gives 49 as well.
int Wrap(int value, int count) { return value < 0 ? count - 1 : value >= count ? 0 : value; }

// A villager's outfit or head number comes from outside the editor and later indexes the anchor
// arrays, so it is pinned to the valid sets first.
int ClampSet(int set) {
    return set < 0 ? 0 : set >= theAlignVillagerScene::kSets ? theAlignVillagerScene::kSets - 1 : set;
}

// Speeds shown in frames per second, to the nearest half (halves up).
float FpsOf(float speed) { return std::floor(speed * 30.0f * 2.0f + 0.5f) / 2.0f; }

// The first head of the twelve ordinary ones that a facing shows.
int FirstHeadFor(int facing) {
    for (int h = 0; h < 12; ++h)
        if (IsHeadAllowed(h, facing)) return h;
    // Head 0 is the fallback when the facing allows none of the twelve, so callers get a drawable
    // head in every case.
    return 0;
}

// A page is named by the index of its first frame. With 25 frames and pages of 10, going back from
// 0 gives (24 / 10) * 10 = 20. The minus one keeps 20 frames from opening an empty page at 20;
// they give 10.
int PaletteBack(int page, int frames) {
    return page <= 0 ? ((frames - 1) / theAlignVillagerScene::kPalettePage) * theAlignVillagerScene::kPalettePage
                     : page - theAlignVillagerScene::kPalettePage;
}

// With 25 frames and pages of 10 the page runs 0, 10, 20 and then back to 0, because 30 is past
// the end.
int PaletteOn(int page, int frames) {
    page += theAlignVillagerScene::kPalettePage;
    return page >= frames ? 0 : page;
}

}  // namespace

// ---- Construction ------------------------------------------------------------------

theAlignVillagerScene::theAlignVillagerScene() {
    // Questions and notices go through this callable, and callers take an answer of 0 to a
    // two-button question as consent. It captures this, so it must not be used after the scene is
    // gone.
    Ask = [this](const char* text, bool twoButtons) { return RunMessageBoxText(this, text, 0, twoButtons); };
    m_font = CTextResources::GetInstance()->GetFont(eFont_Segoe24);
    if (qevScreen* screen = GetScreen()) {
        // As many whole slots as fit between equal margins on the left and right, and at least one
        // on a very narrow screen.
        m_slots = (screen->GetWidth() - 2 * kStripLeft) / kStripSlotWidth;
        if (m_slots < 1) m_slots = 1;
    }
    // The guide starts on the preview's feet.
    m_guideX = PreviewFeet().x;
    m_guideY = PreviewFeet().y;
    // Captions and label widths are made with m_font, so the font has to be fetched before this.
    CreateControls();
    RebuildNameList();
}

// The scene is switched off while its controls still exist, because deactivation ends the editing
// of m_nameField. Only then are the drop-down and the owned controls released.
theAlignVillagerScene::~theAlignVillagerScene() {
    if (IsActive()) SetActive(false);
    m_dropDown.reset();
    m_owned.clear();
}

// Keep holds on to the control and the caller gets a plain pointer to it. The list decides in
// which mode the button shows, while its messages come to this scene whichever list holds it.
qevButton* theAlignVillagerScene::AddButton(qevScene& list, int id, const char* caption, int x, int y) {
    auto* b =
        Keep(std::make_unique<qevButton>(id, CImageTable::GetInstance()->GetFrames(kButtonStrip), x, y, this, false));
    b->SetCaption(caption, kCaptionColour, kHoverColour, kPressedColour, m_font);
    list.AddControl(b);
    return b;
}

qevButton* theAlignVillagerScene::AddArrow(qevScene& list, int id, int imageId, int x, int y) {
    auto* b = Keep(std::make_unique<qevButton>(id, CImageTable::GetInstance()->GetFrames(imageId), x, y, this, false));
    list.AddControl(b);
    return b;
}

// The control measures its own text, and CreateControls reads the resulting rectangle to place
// whatever stands to the right.
qevTextControl* theAlignVillagerScene::AddLabel(qevScene& list, const char* text, int x, int y) {
    auto* t = Keep(std::make_unique<qevTextControl>(this, x, y, text, qevAlign_Left, m_font, 1.0f));
    t->SetColors(kLabelColour, qevColor());
    list.AddControl(t);
    return t;
}

void theAlignVillagerScene::CreateControls() {
    CTextResources* texts = CTextResources::GetInstance();
    AddButton(*this, kDone, texts->GetString(eSayDone), 5, 563);
    AddButton(*this, kSave, "Save", 145, 563);
    qevTextControl* current = AddLabel(*this, "Current Animation:", 11, 30);
    const int labelWidth = current->GetLocalRect().Width();
    const int labelRight = 11 + labelWidth;

    // Edit mode. The name field is wide enough for a whole name: an editable field keeps
    // only what it can show.
    const int nameLeft = labelRight + 6;
    // A run of wide letters stands for the longest name. Without a font it measures 0, and the
    // label's width alone then sets the field's right edge.
    const int longest = m_font ? m_font->GetTextWidth("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW") : 0;
    const int nameRight = std::max(2 * labelWidth + 11, nameLeft + longest);
    m_nameField =
        Keep(std::make_unique<qevTextControl>(this, kNameField, nameLeft, 30, "", m_font, qevAlign_Right, false, 1.0f));
    const int lineHeight = m_font ? m_font->GetTextHeight(nullptr) : 20;
    m_nameField->SetRect({nameLeft, 30, nameRight, 30 + lineHeight});
    m_nameField->SetColors(kLabelColour, qevColor());
    m_editScene.AddControl(m_nameField);
    int x = nameRight + 8;
    AddArrow(m_editScene, kPrevAnim, kArrowUp, x, 25);
    AddArrow(m_editScene, kNextAnim, kArrowDown, x, 25 + kArrowHeight);
    // A fixed allowance for an arrow pair, not measured from the image; wider arrow art would need
    // a larger number here.
    const int arrowWidth = 26;
    x += arrowWidth + 8;
    qevTextControl* effect = AddLabel(m_editScene, "Effect:", x, 30);
    x += effect->GetLocalRect().Width() + 6;
    m_playModeLabel = AddLabel(m_editScene, "One Shot", x, 30);
    x += m_playModeLabel->GetLocalRect().Width() + 8;
    AddArrow(m_editScene, kPlayModeDown, kArrowUp, x, 25);
    AddArrow(m_editScene, kPlayModeUp, kArrowDown, x, 25 + kArrowHeight);
    x += arrowWidth + 8;
    m_speedLabel = AddLabel(m_editScene, "Speed: 15.0 fps", x, 30);
    x += m_speedLabel->GetLocalRect().Width() + 8;
    AddArrow(m_editScene, kSpeedDown, kArrowUp, x, 25);
    AddArrow(m_editScene, kSpeedUp, kArrowDown, x, 25 + kArrowHeight);
    const int paletteRight = BodyPaletteCell(kPalettePage - 1).right + 8;
    AddArrow(m_editScene, kBodyPageDown, kArrowUp, paletteRight, BodyPaletteCell(0).top + 10);
    AddArrow(m_editScene, kBodyPageUp, kArrowDown, paletteRight, BodyPaletteCell(0).top + 10 + kArrowHeight);
    AddArrow(m_editScene, kActionPageDown, kArrowUp, paletteRight, ActionPaletteCell(0).top + 10);
    AddArrow(m_editScene, kActionPageUp, kArrowDown, paletteRight, ActionPaletteCell(0).top + 10 + kArrowHeight);
    AddButton(m_editScene, kNew, "New", 500, 563);
    AddButton(m_editScene, kDelete, "Delete", 640, 563);

    // Align mode.
    qevTextControl* headSet = AddLabel(m_alignScene, "Current Head Set:", 320, 110);
    m_headSetLabel = AddLabel(m_alignScene, "50 of 50", headSet->GetLocalRect().right + 6, 110);
    qevTextControl* bodySet = AddLabel(m_alignScene, "Current Body Set:", 320, 150);
    m_bodySetLabel = AddLabel(m_alignScene, "50 of 50", bodySet->GetLocalRect().right + 6, 150);
    // Both rows take the right edge of the wider label, so their arrows line up in one column.
    const int setArrows = std::max(m_headSetLabel->GetLocalRect().right, m_bodySetLabel->GetLocalRect().right) + 8;
    AddArrow(m_alignScene, kHeadSetDown, kArrowUp, setArrows, 90);
    AddArrow(m_alignScene, kHeadSetUp, kArrowDown, setArrows, 90 + kArrowHeight);
    AddArrow(m_alignScene, kBodySetDown, kArrowUp, setArrows, 145);
    AddArrow(m_alignScene, kBodySetUp, kArrowDown, setArrows, 145 + kArrowHeight);
    qevImageGrid* checkbox = CImageTable::GetInstance()->GetFrames(kCheckboxStrip);
    m_maleButton =
        Keep(std::make_unique<qevRadioButton>(kMale, checkbox, 320, 190, this, "Male", kLabelColour, m_font));
    m_femaleButton =
        Keep(std::make_unique<qevRadioButton>(kFemale, checkbox, 440, 190, this, "Female", kLabelColour, m_font));
    // The two buttons are linked in a ring, so each can reach the other member of its group.
    m_maleButton->SetNext(m_femaleButton);
    m_femaleButton->SetNext(m_maleButton);
    m_maleButton->SetChecked(true);
    m_alignScene.AddControl(m_maleButton);
    m_alignScene.AddControl(m_femaleButton);
    const qevRect extra = ExtraBox();
    // The two arrows are set about the middle of the box: for a box from 100 to 200 the middle is
    // 150 and they start at 100 and 156.
    const int middle = (extra.left + extra.right) / 2;
    for (auto [id, strip, bx] :
         {std::tuple{kExtraPrev, kLeftStrip, middle - 50}, std::tuple{kExtraNext, kRightStrip, middle + 6}}) {
        auto* b = Keep(std::make_unique<qevButton>(id, CImageTable::GetInstance()->GetFrames(strip), bx,
                                                   extra.bottom + 6, this, false));
        m_alignScene.AddControl(b);
    }
}

// Builds two maps that are inverses of each other: m_sorted turns a list position into a record
// index, m_sortPos a record index into a list position. Records named Walk, Bend, Sit give
// m_sorted {1, 2, 0} and m_sortPos {2, 0, 1}. Equal names keep their table order. Both maps go
// stale as soon as the table or a name changes.
void theAlignVillagerScene::RebuildNameList() {
    const int count = std::clamp(g_AnimDB.Count, 0, int(CAnimDB::kMaxRecords));
    m_sorted.resize(size_t(count));
    for (int i = 0; i < count; ++i) m_sorted[size_t(i)] = i;
    // Byte by byte, as the names are stored.
    std::stable_sort(m_sorted.begin(), m_sorted.end(),
                     [](int a, int b) { return std::strcmp(g_AnimDB.Records[a].Name, g_AnimDB.Records[b].Name) < 0; });
    m_sortPos.assign(size_t(count), 0);
    m_names.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        m_sortPos[size_t(m_sorted[size_t(i)])] = i;
        m_names[size_t(i)] = g_AnimDB.Records[m_sorted[size_t(i)]].Name;
    }
    // The drop-down is built from the array inside m_names, so that vector is filled first and the
    // list is made anew each time.
    m_dropDown = std::make_unique<qevDropDown>(m_names.data(), count);
    if (m_current >= 0 && m_current < count) m_dropDown->SetSelection(m_sortPos[size_t(m_current)]);
}

// ---- Activation and the frame ------------------------------------------------------

void theAlignVillagerScene::SeedEditorAnchors() {
    // The records of a block come in pairs, one pair for each gender: 0 and 1 for gender 0, 2 and
    // 3 for gender 1. The odd one is the editor's working record and starts as a copy of the even
    // one.
    for (CAnchorBlock& block : g_AnimDB.Blocks) {
        for (int g = 0; g < 2; ++g) {
            CAnchorRecord& edited = block.Records[1 + 2 * g];
            // An image id of 0 marks a working record that has not been filled yet. One with an id
            // is left alone, so opening the editor again keeps its edits.
            if (edited.ImageId == 0) edited = block.Records[2 * g];
        }
    }
    for (auto& gender : g_AnimDB.HeadRecords) {
        for (CAnchorRecord& r : gender) {
            // Attach points count as unset only when every one of them is (0, 0); they then start
            // from the place points. A single nonzero point keeps the whole record as it is.
            bool empty = true;
            for (const qevPoint& p : r.AttachPoints) empty = empty && p.x == 0 && p.y == 0;
            if (empty) std::copy(std::begin(r.PlacePoints), std::end(r.PlacePoints), std::begin(r.AttachPoints));
        }
    }
}

// Leaving ends text entry and switches both sub-scenes off. Entering fills the working anchors,
// drops any half-finished drag or selection, settles m_current, and only then rebuilds the list
// and refreshes, since both of those depend on m_current.
void theAlignVillagerScene::OnActivate(bool active) {
    if (!active) {
        m_nameField->EndEditing();
        m_alignScene.SetActive(false);
        m_editScene.SetActive(false);
        return;
    }
    SeedEditorAnchors();
    m_selFrame = -1;
    m_selWhat = kSelNone;
    m_pointPressed = false;
    m_grabbedGuide = 0;
    m_paletteDrag = false;
    m_dragBody = m_dragHead = -1;
    m_dropSlot = -1;
    // With a villager selected, the editor opens in align mode on that villager's outfit, head,
    // gender and animation. With none, the mode and animation of the last visit remain.
    if (CVillager* v = g_VillagerManager.GetSelected()) {
        m_mode = kAlignMode;
        m_bodySet = ClampSet(v->Identity.Outfit);
        m_headSet = ClampSet(v->Identity.HeadVariant);
        m_gender = v->Identity.Gender == eGender_Male ? 0 : 1;
        int index = v->AnimPlayer.Index;
        if (index == -1) index = 0;
        // Index 0 may just mean standing or walking, so the facing picks among the first four
        // records, the walks: facing 2 gives record 2. A negative facing gets through this test
        // too and is put back to 0 by the range check below.
        if (index == 0 && v->Facing < 4) index = v->Facing;
        m_current = index;
        m_maleButton->SetChecked(m_gender == 0);
        m_femaleButton->SetChecked(m_gender == 1);
    }
    if (m_current < 0 || m_current >= g_AnimDB.Count) m_current = 0;
    RebuildNameList();
    m_alignScene.SetActive(m_mode == kAlignMode);
    m_editScene.SetActive(m_mode == kEditMode);
    m_nameField->SetEditable(m_mode == kEditMode, kNameLength);
    Refresh();
}

void theAlignVillagerScene::OnUpdate() {
    ++m_frameCounter;
    // Tick rewrites the preview's body, head and facing, so the head is remembered in case the new
    // frame is the portrait.
    const int head = m_previewHead;
    m_player.Tick(m_previewBody, m_previewHead, m_previewFacing);
    if (m_previewBody == eAnimFrame_Detail) {
        // The portrait keeps its face, now and then changing its expression.
        m_previewHead = head;
        if (qevRandom(100) < 6) {
            const int expression = qevRandom(3);
            // A draw of 0, 1 or 2 selects one of the three consecutive detail heads.
            m_previewHead = eHeadDirection_Detail1 + expression;
        }
    }
}

// A ten-frame cycle driven by OnUpdate's counter. Phases 0 to 5 climb from 0.5 to 1.0 in steps of
// 0.1, so phase 3 gives 0.8; phases 6 to 9 stay at 1.0, and then it drops back to 0.5.
float theAlignVillagerScene::BlinkAlpha() const {
    const uint32_t phase = m_frameCounter % 10;
    return phase < 6 ? float(phase) / 10.0f + 0.5f : 1.0f;
}

// ---- Refresh -------------------------------------------------------------------------

void theAlignVillagerScene::SetCurrent(int index) { m_current = index >= 0 && index < g_AnimDB.Count ? index : 0; }

// Sets are stored from 0 and shown from 1.
void theAlignVillagerScene::UpdateSetLabels() {
    std::snprintf(g_text[0], sizeof g_text[0], "%d of %d", m_headSet + 1, kSets);
    std::snprintf(g_text[1], sizeof g_text[1], "%d of %d", m_bodySet + 1, kSets);
    m_headSetLabel->SetText(g_text[0]);
    m_bodySetLabel->SetText(g_text[1]);
}

// Shows m_playMode and m_fps, not the record, so a caller must set those two first.
void theAlignVillagerScene::UpdateEffectLabels() {
    m_playModeLabel->SetText(GetPlayModeText());
    m_speedLabel->SetText(GetSpeedText());
}

// A record can carry a play mode outside 0 to 2, which shows as blank. From such a value the
// arrows step to 0 or to 2.
const char* theAlignVillagerScene::GetPlayModeText() const {
    return m_playMode >= 0 && m_playMode <= 2 ? kPlayModes[m_playMode] : "";
}

const char* theAlignVillagerScene::GetSpeedText() const {
    std::snprintf(g_text[2], sizeof g_text[2], "Speed: %2.1f fps", double(m_fps));
    return g_text[2];
}

const char* theAlignVillagerScene::GetHeadSetText() const { return m_headSetLabel->PeekText(); }
const char* theAlignVillagerScene::GetBodySetText() const { return m_bodySetLabel->PeekText(); }

// Brings everything derived from the current record up to date. The order matters: m_current is
// made valid before it indexes the table, and the strip is rebuilt before the preview takes its
// first frame. Frame edits pass keepScroll so that the strip does not jump back to its start.
void theAlignVillagerScene::Refresh(bool keepScroll) {
    if (m_current < 0 || m_current >= g_AnimDB.Count) m_current = g_AnimDB.Count > 0 ? g_AnimDB.Count - 1 : 0;
    // While the list is open its highlight is left alone, so a refresh does not move it.
    if (m_dropDown && !m_dropDown->IsOpen() && size_t(m_current) < m_sortPos.size())
        m_dropDown->SetSelection(m_sortPos[size_t(m_current)]);
    UpdateSetLabels();

    const CAnimRecord& record = g_AnimDB.Records[m_current];
    m_player.Start(m_current, false, 0.0f);
    m_nameField->SetText(record.Name);
    m_playMode = record.PlayMode;
    // Rounded for display only; the record keeps its exact speed until ApplyEffect writes one. A
    // speed of 0.26 is 7.8 frames per second and shows as 8.0.
    m_fps = FpsOf(record.Speed);
    UpdateEffectLabels();
    // The record named "Detail" is previewed at its own size and all others at double size. The
    // test is on the name, so renaming a record can change its scale.
    m_previewScale = std::strcmp(record.Name, "Detail") == 0 ? 1.0f : 2.0f;

    CImageTable* images = CImageTable::GetInstance();
    m_headsGrid = images->GetFrames(m_gender ? 576 : 580);
    m_bodiesGrid = images->GetFrames(m_gender ? 577 : 581);
    m_actionsGrid = images->GetFrames(m_gender ? 578 : 582);
    m_sitGrid = images->GetFrames(m_gender ? 579 : 583);

    if (!keepScroll) m_scroll = 0;
    RebuildStrip();
    // Gives the preview something to draw before the next tick. An empty animation shows body 0
    // with head -1, which is eHeadDirection_None.
    m_previewBody = m_strip.empty() ? 0 : m_strip[0].Body;
    m_previewFacing = m_strip.empty() ? 0 : m_strip[0].Facing;
    m_previewHead = m_strip.empty() ? -1 : m_strip[0].Head;
}

// Turns the record's frames, which may hold None, Random or out-of-range values, into concrete
// frames that can be drawn. The record itself is not changed. Each frame may lean on the one
// before it, so they must be resolved in order.
void theAlignVillagerScene::RebuildStrip() {
    const CAnimRecord& record = g_AnimDB.Records[m_current];
    const int count = std::clamp(int(record.FrameCount), 0, int(CAnimRecord::kMaxFrames));
    const bool walk = m_current >= eAnim_WalkNE && m_current <= eAnim_WalkNW;
    // Refresh has already started the player, so this replaces only the preview's speed; the
    // walk's stored speed stays as it was.
    if (walk) m_player.SetSpeed(kWalkPreviewSpeed);
    m_strip.clear();
    StripFrame previous;
    int nextHead = 0;
    for (int i = 0; i < count; ++i) {
        const CAnimFrame& f = record.Frames[i];
        StripFrame s;
        // A valid body is used as it is, None repeats the body before it, and anything else falls
        // back to body 0.
        s.Body = f.Body >= 0 && f.Body < eAnimFrame_NumberOf ? f.Body : f.Body == eAnimFrame_None ? previous.Body : 0;
        const int bodyFacing = BodyFrameToFacing(s.Body);
        // The frame's own facing wins, then the facing implied by the body, then that of the
        // previous frame.
        s.Facing = f.Facing >= 0 && f.Facing < eDirection_NumberOf ? f.Facing
                   : bodyFacing >= 0                               ? bodyFacing
                                                                   : previous.Facing;
        if (walk) {
            // The walks show the heads their facing allows, one after the other.
            for (int tries = 0; tries < 12; ++tries) {
                // nextHead carries over between frames, so each one goes on where the last
                // stopped: if heads 0, 4 and 5 were allowed, the strip would show 0, 4, 5, 0 and
                // so on. Twelve tries visit each head once, which ends the search even when none
                // fits.
                const int h = nextHead;
                nextHead = (nextHead + 1) % 12;
                if (h != eHeadDirection_UpNE1 && IsHeadAllowed(h, s.Facing)) {
                    s.Head = h;
                    break;
                }
            }
        } else if (f.Head >= 0 && f.Head < eHeadDirection_NumberOf) {
            // A head named by the record is shown even if the facing would not normally allow it.
            s.Head = f.Head;
        } else if (f.Head == eHeadDirection_None && i > 0 && IsHeadAllowed(previous.Head, s.Facing)) {
            // None holds the previous head, provided there is a previous frame and the body has
            // not turned away from that head.
            s.Head = previous.Head;
        } else {
            s.Head = FirstHeadFor(s.Facing);
        }
        m_strip.push_back(s);
        previous = s;
    }
    // The last frame may be scrolled to the left edge but not past it: five frames allow 0 to 4,
    // an empty strip only 0.
    const int last = std::max(0, int(m_strip.size()) - 1);
    if (m_scroll > last) m_scroll = last;
    if (m_scroll < 0) m_scroll = 0;
    if (m_selFrame >= int(m_strip.size())) {
        m_selFrame = -1;
        // The extra head does not belong to a strip frame, so its selection survives when the
        // frame is gone.
        if (m_selWhat != kSelExtraHead) m_selWhat = kSelNone;
    }
}

// ---- Modes and animations ------------------------------------------------------------

void theAlignVillagerScene::SetMode(int mode) {
    // An unknown mode is ignored. The selection is cleared because what can be done with it
    // differs between the modes.
    if (mode != kAlignMode && mode != kEditMode) return;
    m_mode = mode;
    // While the scene is off only the mode is recorded; OnActivate switches on the matching
    // sub-scene later.
    if (IsActive()) {
        m_alignScene.SetActive(mode == kAlignMode);
        m_editScene.SetActive(mode == kEditMode);
    }
    if (mode == kEditMode) {
        m_nameField->SetEditable(true, kNameLength);
        // Edit mode leaves the four walks alone, when there is anything else.
        if (m_current < kFirstEditable && g_AnimDB.Count > kFirstEditable) m_current = kFirstEditable;
    } else {
        m_nameField->EndEditing();
        m_nameField->SetEditable(false, kNameLength);
    }
    m_selFrame = -1;
    m_selWhat = kSelNone;
    Refresh();
}

// Steps one record and wraps at both ends. In edit mode the walks are skipped as well: with
// kFirstEditable at 4 and 60 records, forward from 59 goes through 0 to 4, and back from 4 goes
// through 3 to 59. A table with nothing but walks is stepped without skipping.
void theAlignVillagerScene::StepAnimation(int delta) {
    const int count = g_AnimDB.Count;
    if (count <= 0) return;
    const bool skipWalks = m_mode == kEditMode && count > kFirstEditable;
    int index = m_current + delta;
    if (delta > 0) {
        if (index >= count) index = 0;
        if (skipWalks && index < kFirstEditable) index = kFirstEditable;
    } else {
        if (skipWalks && index < kFirstEditable) index = count - 1;
        if (index < 0) index = count - 1;
    }
    m_current = index;
    m_selFrame = -1;
    m_selWhat = kSelNone;
    Refresh();
}

void theAlignVillagerScene::NewAnimation() {
    if (g_AnimDB.Count >= CAnimDB::kMaxRecords) {
        Ask("The Animation Table is Full!", false);
        return;
    }
    char name[CAnimRecord::kNameSize];
    // Tries Untitled1, Untitled2 and so on until a name is free. The table is finite, so this ends
    // after at most one try more than there are records.
    for (int n = 1;; ++n) {
        std::snprintf(name, sizeof name, "Untitled%d", n);
        if (g_AnimDB.FindByName(name) < 0) break;
    }
    // The speed starts at 0; InsertFrame gives the animation a real one along with its first
    // frame.
    const int index = g_AnimDB.AddRecord(name, eAnimPlayMode_PingPong, 0.0f);
    if (index < 0) return;
    m_current = index;
    m_selFrame = -1;
    m_selWhat = kSelNone;
    RebuildNameList();
    Refresh();
}

void theAlignVillagerScene::DeleteAnimation() {
    // The first kBuiltIns records are used by index, so taking one out would shift the meaning of
    // those after it.
    if (m_current < kBuiltIns) {
        Ask("Animation slot is hardwired in code - can't delete.", false);
        return;
    }
    if (!g_AnimDB.RemoveRecord(m_current)) return;
    // After the last record is removed, the selection moves to the new last one.
    if (m_current >= g_AnimDB.Count) m_current = g_AnimDB.Count - 1;
    m_selFrame = -1;
    m_selWhat = kSelNone;
    RebuildNameList();
    Refresh();
}

// Stores the mode and speed on display and restarts the player so that the preview follows. The
// division reverses FpsOf: 7.5 frames per second is stored as 0.25 and reads back as 7.5.
void theAlignVillagerScene::ApplyEffect() {
    CAnimRecord& record = g_AnimDB.Records[m_current];
    record.PlayMode = m_playMode;
    record.Speed = m_fps / 30.0f;
    m_player.Start(m_current, false, 0.0f);
    UpdateEffectLabels();
}

// ---- Frames ----------------------------------------------------------------------------

void theAlignVillagerScene::InsertFrame(int head, int body, int position, bool insert) {
    // A body or head of -1 means that part is not given. There are three outcomes: insert before
    // an existing frame, overwrite parts of an existing frame, or append when the position is at
    // or past the end. Appending to a full animation does nothing.
    CAnimRecord& r = g_AnimDB.Records[m_current];
    int& count = r.FrameCount;
    count = std::clamp(count, 0, int(CAnimRecord::kMaxFrames));
    if (position < 0) position = 0;
    if (insert && position < count) {
        // A full animation loses its last frame to make room.
        const int last = count < CAnimRecord::kMaxFrames ? count : CAnimRecord::kMaxFrames - 1;
        // Moves from the back so that no frame is overwritten before it is copied. Inserting at 1
        // in A B C gives A B B C; the copy at 1 then takes the new part and keeps the facing and
        // the other part of B.
        for (int i = last; i > position; --i) r.Frames[i] = r.Frames[i - 1];
        if (count < CAnimRecord::kMaxFrames) ++count;
    }
    if (position < count) {
        if (body != -1) r.Frames[position].Body = body;
        if (head != -1) r.Frames[position].Head = head;
    } else if (count < CAnimRecord::kMaxFrames) {
        // An empty animation has speed 0 and would stand still, so the first frame brings a
        // default speed.
        if (count == 0) r.Speed = kFirstFrameSpeed;
        CAnimFrame f;
        if (body == -1) {
            // A head dropped alone gets body 0 and the facing that suits the head; a body dropped
            // alone gets its own facing and a random head.
            f.Body = 0;
            f.Facing = HeadDirectionToFacing(head);
        } else {
            f.Body = body;
            f.Facing = BodyFrameToFacing(body);
        }
        f.Head = head == -1 ? eHeadDirection_Random : head;
        r.Frames[count] = f;
        ++count;
    }
    Refresh(true);
}

// Closes the gap, clears the freed last entry and drops the selection, whose index would now point
// at another frame.
void theAlignVillagerScene::DeleteFrame(int frame) {
    CAnimRecord& r = g_AnimDB.Records[m_current];
    int& count = r.FrameCount;
    count = std::clamp(count, 0, int(CAnimRecord::kMaxFrames));
    if (frame < 0 || frame >= count) return;
    for (int i = frame; i < count - 1; ++i) r.Frames[i] = r.Frames[i + 1];
    r.Frames[count - 1] = CAnimFrame{};
    --count;
    // Back to the state of a new animation, so the next first frame sets the default speed again.
    if (count == 0) r.Speed = 0.0f;
    m_selFrame = -1;
    m_selWhat = kSelNone;
    // Keeps a frame in view: with four frames scrolled to 3, deleting one leaves three and scrolls
    // to 2.
    if (m_scroll > 0 && m_scroll >= count) --m_scroll;
    Refresh(true);
}

// ---- Anchors -----------------------------------------------------------------------------

CAnchorRecord& theAlignVillagerScene::EditRecord(int block) {
    // An impossible block is turned into block 0, so the reference returned is valid in every
    // case.
    if (block < 0 || block >= eAnimFrame_NumberOf) block = 0;
    // The odd, working record of the gender: 1 for gender 0 and 3 for gender 1.
    return g_AnimDB.Blocks[block].Records[1 + 2 * m_gender];
}

// These points are chosen by the head set, while the points of a body block are chosen by the body
// set.
qevPoint& theAlignVillagerScene::ExtraPoint() {
    return g_AnimDB.HeadRecords[m_gender][std::clamp(m_extra, 0, kExtraRecords - 1)].AttachPoints[m_headSet];
}

// A selected frame yields just its own body; with no frame selected, every body in the strip is
// meant. Each is listed once, since MoveSelection would otherwise shift a repeated body twice:
// bodies 32, 33, 32 give 32 and 33.
std::vector<int> theAlignVillagerScene::SelectedBlocks() const {
    std::vector<int> blocks;
    if (m_selFrame >= 0) {
        if (size_t(m_selFrame) < m_strip.size()) blocks.push_back(m_strip[size_t(m_selFrame)].Body);
        return blocks;
    }
    std::set<int> seen;
    for (const StripFrame& s : m_strip)
        if (seen.insert(s.Body).second) blocks.push_back(s.Body);
    return blocks;
}

// Moving the head changes attach points and moving the body changes place points, in the current
// gender and body set. Anchors belong to the body frame and not to the animation, so other
// animations that use the same frame change too.
void theAlignVillagerScene::MoveSelection(int dx, int dy, bool byNudge) {
    if (m_selWhat == kSelExtraHead) {
        qevPoint& p = ExtraPoint();
        p.x += dx;
        p.y += dy;
        return;
    }
    if (m_selWhat != kSelHead && m_selWhat != kSelBody) return;
    for (int block : SelectedBlocks()) {
        CAnchorRecord& r = EditRecord(block);
        if (m_selWhat == kSelHead) {
            r.AttachPoints[m_bodySet].x += dx;
            r.AttachPoints[m_bodySet].y += dy;
        } else {
            // The arrow keys move the body the way they point.
            const int sign = byNudge ? -1 : 1;
            // A nudge of one pixel to the right takes 1 off x here, while any other move adds dx
            // as given.
            r.PlacePoints[m_bodySet].x += sign * dx;
            r.PlacePoints[m_bodySet].y += sign * dy;
        }
    }
}

void theAlignVillagerScene::Nudge(int dx, int dy) { MoveSelection(dx, dy, true); }

// Spreads the points of the current gender and sets over all sets of both genders, for each body
// in the strip. The extra heads are handled too, and all of them, not just the one on show.
void theAlignVillagerScene::CopyToAllSets() {
    std::set<int> done;
    for (const StripFrame& s : m_strip) {
        if (!done.insert(s.Body).second) continue;
        const CAnchorRecord& from = EditRecord(s.Body);
        // Copied by value, because the loops below also write to the very record that from refers
        // to.
        const qevPoint attach = from.AttachPoints[m_bodySet];
        const qevPoint place = from.PlacePoints[m_bodySet];
        for (int g = 0; g < 2; ++g) {
            CAnchorRecord& to = g_AnimDB.Blocks[s.Body].Records[1 + 2 * g];
            for (int set = 0; set < kSets; ++set) {
                to.AttachPoints[set] = attach;
                to.PlacePoints[set] = place;
            }
        }
    }
    for (int extra = 0; extra < kExtraRecords; ++extra) {
        // Held by value for the same reason: the loops overwrite the point it was read from.
        const qevPoint neck = g_AnimDB.HeadRecords[m_gender][extra].AttachPoints[m_headSet];
        for (int g = 0; g < 2; ++g)
            for (int set = 0; set < kSets; ++set) g_AnimDB.HeadRecords[g][extra].AttachPoints[set] = neck;
    }
}

// ---- Commands and keys -----------------------------------------------------------------

void theAlignVillagerScene::Done() {
    // Leaves without saving; unsaved edits stay in the table in memory. Without a game state there
    // is no scene to switch to, and none is created for it.
    g_SoundManager.PlaySound(eSound_Bongo5);
    SetActive(false);
    if (theGameState::HasInstance()) theGameState::GetInstance()->SwitchScene(eScene_Main);
}

// Returns true when the message was dealt with. For a click, param is the id of the control.
bool theAlignVillagerScene::OnMessage(int message, int param) {
    if (message == qevMsg_TextChanged && param == kNameField) {
        if (m_mode != kEditMode) return false;
        CAnimRecord& r = g_AnimDB.Records[m_current];
        char name[CAnimRecord::kNameSize] = {};
        m_nameField->GetText(name, sizeof name);
        // Cleared first so that no tail of a longer name remains: "Wave" written over "Waiting"
        // would otherwise read "Waveing".
        std::memset(r.Name, 0, sizeof r.Name);
        std::memcpy(r.Name, name, strnlen(name, kNameLength));
        // A new name can change the sort order. Refresh is not called, as it would set the field's
        // text again and restart the preview during typing.
        RebuildNameList();
        return true;
    }
    if (message != qevMsg_Clicked) return false;
    switch (param) {
        case kDone: Done(); return true;
        case kSave: g_AnimDB.Save(); return true;  // a failure is logged; the old files stay
        case kNextAnim: StepAnimation(1); return true;
        case kPrevAnim: StepAnimation(-1); return true;
        // Changing a set affects neither the strip nor the image grids, so new labels are enough.
        case kBodySetUp:
            m_bodySet = Wrap(m_bodySet + 1, kSets);
            UpdateSetLabels();
            return true;
        case kBodySetDown:
            m_bodySet = Wrap(m_bodySet - 1, kSets);
            UpdateSetLabels();
            return true;
        case kHeadSetDown:
            m_headSet = Wrap(m_headSet - 1, kSets);
            UpdateSetLabels();
            return true;
        case kHeadSetUp:
            m_headSet = Wrap(m_headSet + 1, kSets);
            UpdateSetLabels();
            return true;
        case kMale:
        case kFemale:
            // The gender chooses the image grids, so this needs a full Refresh, which also scrolls
            // the strip back to its start.
            m_gender = param == kMale ? 0 : 1;
            Refresh();
            return true;
        case kBodyPageUp: m_bodyPage = PaletteOn(m_bodyPage, kBodyPaletteFrames); return true;
        case kBodyPageDown: m_bodyPage = PaletteBack(m_bodyPage, kBodyPaletteFrames); return true;
        case kActionPageUp: m_actionPage = PaletteOn(m_actionPage, kActionPaletteFrames); return true;
        case kActionPageDown: m_actionPage = PaletteBack(m_actionPage, kActionPaletteFrames); return true;
        case kExtraNext: m_extra = Wrap(m_extra + 1, kExtraRecords); return true;
        case kExtraPrev: m_extra = Wrap(m_extra - 1, kExtraRecords); return true;
        case kPlayModeUp:
            m_playMode = m_playMode >= 0 && m_playMode < 2 ? m_playMode + 1 : 0;
            ApplyEffect();
            return true;
        case kPlayModeDown:
            m_playMode = m_playMode > 0 && m_playMode <= 2 ? m_playMode - 1 : 2;
            ApplyEffect();
            return true;
        case kSpeedDown:
            // Runs 1.0, 0.5, 0.0 and then wraps to kMaxFps.
            m_fps = m_fps >= 0.5f ? m_fps - 0.5f : kMaxFps;
            ApplyEffect();
            return true;
        case kSpeedUp:
            // 14.5 still steps up to 15.0; anything above 14.5 wraps to 0.
            m_fps = m_fps <= 14.5f ? m_fps + 0.5f : 0.0f;
            ApplyEffect();
            return true;
        case kNew: NewAnimation(); return true;
        case kDelete: DeleteAnimation(); return true;
        default: return false;
    }
}

// Command keys and typed characters arrive as separate event types. Escape works in both modes,
// the arrows only in align mode, and false tells the caller that the key was not taken.
bool theAlignVillagerScene::OnKey(int type, int code, int character) {
    if (type == qevEvent_Key) {
        if (code == qevKey_Escape) {
            Done();
            return true;
        }
        if (m_mode != kAlignMode) return false;
        switch (code) {
            case qevKey_Left: Nudge(-1, 0); return true;
            case qevKey_Right: Nudge(1, 0); return true;
            case qevKey_Up: Nudge(0, -1); return true;
            case qevKey_Down: Nudge(0, 1); return true;
            default: return false;
        }
    }
    if (type != qevEvent_Char) return false;
    switch (character) {
        case 'C':
        case 'c':
            if (m_mode != kAlignMode) return false;
            if (Ask("Copy To All Sets?", true) == 0) CopyToAllSets();
            return true;
        case 'D':
        case 'd':
            // Requires a head or body picked in a strip frame, so that the index passed to
            // DeleteFrame is the one highlighted.
            if (m_mode != kEditMode || m_selFrame < 0 || (m_selWhat != kSelHead && m_selWhat != kSelBody)) return false;
            if (Ask("Delete highlighted frame?", true) == 0) DeleteFrame(m_selFrame);
            return true;
        case 'H':
        case 'h':
            if (m_mode != kAlignMode) return false;
            // Flips a display flag; no data is touched.
            m_showHeads = !m_showHeads;
            return true;
        default: return false;
    }
}

// ---- Names of the enumerations ---------------------------------------------------------

const char* AnimFrameName(int frame) {
    // clang-format off
    static const char* const kNames[eAnimFrame_NumberOf] = {
        "eAnimFrame_WalkNE1", "eAnimFrame_WalkNE2", "eAnimFrame_WalkNE3", "eAnimFrame_WalkNE4",
        "eAnimFrame_WalkNE5", "eAnimFrame_WalkNE6", "eAnimFrame_WalkNE7", "eAnimFrame_WalkNE8",
        "eAnimFrame_WalkSE1", "eAnimFrame_WalkSE2", "eAnimFrame_WalkSE3", "eAnimFrame_WalkSE4",
        "eAnimFrame_WalkSE5", "eAnimFrame_WalkSE6", "eAnimFrame_WalkSE7", "eAnimFrame_WalkSE8",
        "eAnimFrame_WalkSW1", "eAnimFrame_WalkSW2", "eAnimFrame_WalkSW3", "eAnimFrame_WalkSW4",
        "eAnimFrame_WalkSW5", "eAnimFrame_WalkSW6", "eAnimFrame_WalkSW7", "eAnimFrame_WalkSW8",
        "eAnimFrame_WalkNW1", "eAnimFrame_WalkNW2", "eAnimFrame_WalkNW3", "eAnimFrame_WalkNW4",
        "eAnimFrame_WalkNW5", "eAnimFrame_WalkNW6", "eAnimFrame_WalkNW7", "eAnimFrame_WalkNW8",
        "eAnimFrame_Bend1", "eAnimFrame_Bend2", "eAnimFrame_Bend3", "eAnimFrame_Bend4",
        "eAnimFrame_Work1", "eAnimFrame_Work2", "eAnimFrame_Work3", "eAnimFrame_Work4",
        "eAnimFrame_PointNE", "eAnimFrame_PointSE", "eAnimFrame_PointSW", "eAnimFrame_PointNW",
        "eAnimFrame_Wave1", "eAnimFrame_Wave2", "eAnimFrame_Watch", "eAnimFrame_SitNE",
        "eAnimFrame_Sit", "eAnimFrame_SitNW", "eAnimFrame_InChairArmUpNE", "eAnimFrame_InChairNE",
        "eAnimFrame_InChairArmUpNW", "eAnimFrame_InChairNW", "eAnimFrame_Lie", "eAnimFrame_LieSW",
        "eAnimFrame_Detail",
    };
    // clang-format on
    if (frame == eAnimFrame_Random) return "eAnimFrame_Random";
    if (frame == eAnimFrame_None) return "eAnimFrame_None";
    // The table is indexed by the enumeration's value, so the two must keep the same order. A
    // value added without its name would shift the names after it or leave a null entry at the
    // end.
    return frame >= 0 && frame < eAnimFrame_NumberOf ? kNames[frame] : "";
}

const char* DirectionName(int facing) {
    static const char* const kNames[] = {
        "eDirection_Random",    "eDirection_None",      "eDirection_Northeast", "eDirection_Southeast",
        "eDirection_Southwest", "eDirection_Northwest", "eDirection_North",     "eDirection_East",
        "eDirection_South",     "eDirection_West",
    };
    // The names begin at -2, so the index is shifted by 2: Random is entry 0, None entry 1 and
    // Northeast, facing 0, entry 2.
    return facing >= -2 && facing < eDirection_NumberOf ? kNames[facing + 2] : "";
}

const char* HeadDirectionName(int head) {
    static const char* const kNames[] = {
        "eHeadDirection_RandomUpward",   "eHeadDirection_Random",         "eHeadDirection_None",
        "eHeadDirection_Northeast",      "eHeadDirection_Southeast",      "eHeadDirection_Southwest",
        "eHeadDirection_Northwest",      "eHeadDirection_SouthSoutheast", "eHeadDirection_South",
        "eHeadDirection_SouthSouthwest", "eHeadDirection_UpNE1",          "eHeadDirection_UpNE2",
        "eHeadDirection_UpNW1",          "eHeadDirection_UpNW2",          "eHeadDirection_Down",
        "eHeadDirection_Detail1",        "eHeadDirection_Detail2",        "eHeadDirection_Detail3",
    };
    // Heads have three negative values, hence a shift of 3: RandomUpward at -3 is entry 0, None at
    // -1 is entry 2 and Northeast at 0 is entry 3.
    return head >= -3 && head < eHeadDirection_NumberOf ? kNames[head + 3] : "";
}
