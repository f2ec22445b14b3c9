/*
 * Draws the generations of g_FamilyTree as a scrolling column of rows, partners on the left and
 * children on the right, and opens a person's card on a click. OnActivate refreshes the tree and
 * derives the scroll range from its number of generations. OnMouse turns presses into cards or
 * drags, and OnUpdate lets a released drag glide on. OnDraw and HitTest walk the rows in the same
 * way from m_scroll, so a change to the layout has to be made in both. The button for a new
 * generation is in the control list only while the tree calls for one, and leads to the adoption
 * scene.
 */
#include "ui/family/CFamilyTreeScene.h"

#include <cstring>
#include <utility>

#include "core/CImageTable.h"
#include "core/CNoticeLine.h"
#include "core/CSoundManager.h"
#include "core/CTextResources.h"
#include "core/strings/eStringsFamily.h"
#include "core/theGameState.h"
#include "engine/qevControls.h"
#include "engine/qevFont.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "engine/qevTextControl.h"
#include "engine/qevUtil.h"
#include "ui/CTipManager.h"
#include "ui/SceneKeys.h"
#include "ui/family/CFamilyTreeInfoDlg.h"
#include "ui/intro/CAdoptionScene.h"
#include "ui/theMessageBoxDlg.h"
#include "ui/theTipDialog.h"
#include "villagers/CAnimDB.h"
#include "villagers/CFamilyTree.h"
#include "villagers/eGender.h"
#include "world/Rectangles.h"

namespace {

CFamilyTreeScene* g_instance = nullptr;

constexpr int kDoneImage = 297;           // "btn_orange.png"
constexpr int kNewGenerationImage = 295;  // "btn_blue.png"
constexpr int kBodySheet = 581;           // "male_bodies00.png"
constexpr int kBackground = 615;          // "familytree_bg.jpg"
constexpr int kParentFrame = 616;         // "familytree_parentframe.png"
constexpr int kChildFrame = 617;          // "familytree_childframe.png"
constexpr int kBottomBar = 628;           // "main_no-comm.png"
constexpr int kPortraitBlock = 56;
constexpr int kPortraitHeadRecord = 13;
constexpr int kTipArrowKind = 2;
constexpr int kTipFamilyScreen = 2146;
// A drag step under 3 pixels leaves no glide, and a longer one glides at 120 pixels an update at
// most.
constexpr int kMinGlide = 3;
constexpr int kMaxGlide = 120;
constexpr int kChildrenPerLine = 4;
constexpr int kScreenBottom = 768;

const qevColor kTitleColour(10, 128, 102, 255);
const qevColor kWhite(255, 255, 255, 255);
const qevColor kNoBackground(0, 0, 0, 0);
const qevColor kGrey(128, 128, 128, 255);
const qevColor kLineEdge(100, 100, 100, 255);
const qevColor kLineMiddle(0, 0, 0, 255);

// The rounded top and bottom of a portrait: how much narrower each further pixel row
// above and below the box is, on the left and on the right.
struct Inset {
    int Left, Right;
};
// The insets add up from row to row. The adult ones reach 22 on each side, so a box 62 wide ends
// in a row of 18 pixels; the child ones reach 12 and 11, which leaves 15 of 38.
const Inset kAdultRows[] = {{2, 2}, {3, 3}, {3, 3}, {3, 3}, {4, 4}, {7, 7}};
const Inset kChildRows[] = {{1, 3}, {3, 3}, {3, 5}, {5, 0}};

CTextResources* Text() { return CTextResources::GetInstance(); }

// The upper bound is tested first, so high must not be below low: a range turned round would
// return high for values above it. Callers with a scroll limit see to it that the limit isn't
// negative.
int Clamp(int v, int low, int high) { return v > high ? high : v < low ? low : v; }

// The stored count comes from the save, so it is held within the Children array before anything
// loops over it.
int ChildrenOf(const CFamilyGeneration& g) { return Clamp(g.ChildCount, 0, CFamilyGeneration::kMaxChildren); }

// A saved name may lack its terminator.
void NameOf(const CFamilyPerson& person, char (&out)[CFamilyPerson::kNameSize]) {
    qevStrCopyN(out, person.Name, CFamilyPerson::kNameSize - 1);
}

bool SameName(const CFamilyPerson& a, const CFamilyPerson& b) {
    // The length limit keeps the comparison inside both fields even when a terminator is lacking.
    return std::strncmp(a.Name, b.Name, CFamilyPerson::kNameSize - 1) == 0;
}

// Such a person stays in the tree, but the card is drawn greyed.
bool Gone(const CFamilyPerson& person) { return person.VillagerSlot == -1; }

// The card under a point: 1 opaque, 0 transparent, -1 not in the box.
int CardTest(const qevImage* frame, int boxX, int boxY, int x, int y) {
    if (!frame) return -1;
    // Left and top edges belong to the box, right and bottom ones don't, so the offsets passed on
    // stay inside the image.
    if (x < boxX || y < boxY || x >= boxX + frame->GetWidth() || y >= boxY + frame->GetHeight()) return -1;
    return frame->IsOpaqueAt(x - boxX, y - boxY) ? 1 : 0;
}

}  // namespace

CFamilyTreeScene* CFamilyTreeScene::GetInstance() {
    if (!g_instance) g_instance = new CFamilyTreeScene();
    return g_instance;
}

void CFamilyTreeScene::DestroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

bool CFamilyTreeScene::HasInstance() { return g_instance != nullptr; }

// m_view is computed from m_offset, so m_offset has to be declared ahead of it in the class. The
// view is 867 pixels wide.
CFamilyTreeScene::CFamilyTreeScene()
    : m_offset(theGameState::GetInstance()->GetWideScreenOffset()),
      m_view{m_offset + 93, kViewTop, m_offset + 960, kScreenBottom} {
    CImageTable* images = CImageTable::GetInstance();
    const qevImageGrid* bodies = images->GetFrames(kBodySheet);
    // Without the sheet both sizes are 0; the row height then falls to 32 and stays usable as a
    // divisor.
    const int w = bodies ? bodies->GetFrameWidth() : 0;
    const int h = bodies ? bodies->GetFrameHeight() : 0;
    // Cards are sized from one cell of the body sheet. A cell of 100 by 100 gives an adult box 120
    // wide and 75 high, and a row of 2 * 75 + 32 = 182 for the two partners.
    m_adult = {0, 10, int(1.2f * float(w)), int(0.75f * float(h)) + 10};
    m_childWidth = int(0.72f * float(w));
    const int v = m_view.Width();
    // Sets the first of four child columns, counted back from the view's right edge. The 147
    // covers three gaps of 42 and a margin of 21. With cards 72 wide in a view of 867, the first
    // starts at 432 and the fourth ends at 846.
    m_child = {v - 4 * m_childWidth - 147, 10, v - 3 * m_childWidth - 147, int(0.45f * float(h)) + 10};
    m_rowHeight = 2 * (m_adult.Bottom - m_adult.Top) + 32;

    for (const auto& [y, id] : {std::pair<int, int>{40, eString_Hearthwick}, {66, eString_FamilyHistory}}) {
        qevTextControl* label =
            new qevTextControl(this, m_offset + 499, y, Text()->GetString(id), qevAlign_Centre, nullptr, 1.0f);
        label->SetColors(kTitleColour, kNoBackground);
        AddControl(label);
    }
    qevButton* done = new qevButton(kDoneButton, images->GetFrames(kDoneImage), m_offset + 4, 733, this, false);
    done->SetCaption(Text()->GetString(eSayDone), kWhite, kWhite, kWhite, Text()->GetLargeFont());
    AddControl(done);
    // Owned by the scene through m_newGeneration and not by the control list, because it goes in
    // and out of that list.
    m_newGeneration = std::make_unique<qevButton>(kNewGenerationButton, images->GetFrames(kNewGenerationImage),
                                                  m_offset + 423, 119, this, false);
    m_newGeneration->SetCaption(Text()->GetString(eString_NewGeneration), kWhite, kWhite, kWhite,
                                Text()->GetFont(eFont_Segoe24Bold));
}

CFamilyTreeScene::~CFamilyTreeScene() {
    // Has to come off the list first: DeleteControls would delete it, and m_newGeneration would
    // then delete it again.
    RemoveControl(m_newGeneration.get());
    DeleteControls();
}

void CFamilyTreeScene::OnActivate(bool active) {
    RemoveControl(m_newGeneration.get());  // never twice in the list
    if (!active) return;
    m_velocity = 0.0f;
    m_moved = false;
    // Refreshed before the count is read, since the height of the content follows from it.
    g_FamilyTree.RefreshCurrentGeneration();
    m_contentHeight = m_rowHeight * g_FamilyTree.GenerationCount + 28;
    // Zero or negative when all rows fit into the view; OnMouse then starts no drag, and OnUpdate
    // takes 0 as the limit.
    m_maxScroll = m_contentHeight - (kScreenBottom - kViewTop);
    m_dragging = false;
    m_scroll = 0;
    if (g_FamilyTree.NeedsNewGeneration(true)) AddControl(m_newGeneration.get());
}

void CFamilyTreeScene::OnUpdate() {
    // The notice is cleared once the modal dialog has closed, so it is shown a single time. The
    // tip depends on whether a new generation is still called for.
    if (g_FamilyTree.IsNoticePending()) {
        const int tip = g_FamilyTree.NeedsNewGeneration(false) ? eTipStartNewGeneration : eTipFamilyLostTreeFull;
        m_lastNoticeTip = tip;
        theTipDialog dialog(tip, kTipArrowKind, m_offset + 453, 119, false);
        dialog.DoModal(this, false);
        g_FamilyTree.ClearNotice();
    }
    g_TipManager.RequestTip(kTipFamilyScreen, eScene_FamilyTree, false);
    g_TipManager.ShowPendingTip(eScene_FamilyTree, this);
    CNoticeLine::Update();

    // The glide loses 5 percent of its speed per update and ends when it drops below half a pixel,
    // so a speed of 3 lasts 35 updates. It is set to exactly 0 then, because OnMouse compares with
    // 0 before it opens a card.
    if (m_velocity != 0.0f && !m_dragging) {
        m_scroll = int(float(m_scroll) + m_velocity);
        m_velocity *= 0.95f;
        if (m_velocity > -0.5f && m_velocity < 0.5f) m_velocity = 0.0f;
        m_scroll = Clamp(m_scroll, 0, m_maxScroll > 0 ? m_maxScroll : 0);
    }
}

bool CFamilyTreeScene::OnKey(int type, int code, int /*character*/) {
    return EscapeClicksControlOne(*this, type, code);
}

bool CFamilyTreeScene::OnMessage(int message, int param) {
    if (message != qevMsg_Clicked) return false;
    if (param == kDoneButton) {
        g_SoundManager.PlaySound(eSound_ButtonSwitch);
        theGameState::GetInstance()->SwitchScene(eScene_Main);
    } else if (param == kNewGenerationButton) {
        NewGeneration();
    }
    return true;
}

void CFamilyTreeScene::NewGeneration() {
    g_SoundManager.PlaySound(eSound_ButtonSwitch);
    // A full tree gives up its oldest generation only if the player agrees; any answer but 0
    // returns with the tree and the scene unchanged.
    if (g_FamilyTree.GenerationCount >= CFamilyTree::kMaxGenerations) {
        const int answer = RunMessageBoxWithButtons(this, eString_FamilyTreeFull, eMsgBoxButtons_OKCancel,
                                                    Text()->GetString(eString_TreeFullContinue),
                                                    Text()->GetString(eString_TreeFullNotYet));
        if (answer != 0) return;
        g_FamilyTree.DropOldestGeneration();
    }
    theGameState* gs = theGameState::GetInstance();
    // With no child left in the house there is no heir, so a new founder is chosen and the queued
    // events are dropped. Otherwise the next generation follows. The mode is set before the
    // switch, so the adoption scene starts with it in place.
    if (g_FamilyTree.CountChildrenInHouse() == 0) {
        CAdoptionScene::SetMode(CAdoptionScene::eMode_NewFounder);
        gs->ClearEventQueues();
    } else {
        CAdoptionScene::SetMode(CAdoptionScene::eMode_NextGeneration);
    }
    gs->SwitchScene(eScene_Adoption);
}

bool CFamilyTreeScene::OnMouse(int type, int x, int y) {
    if (type == qevEvent_ButtonDown) {
        // Cards react only while the tree stands still. A press during a glide stops it and may
        // begin a drag instead.
        if (m_velocity == 0.0f) {
            if (CFamilyPerson* person = HitTest(x, y)) {
                CFamilyTreeInfoDlg card(*person);
                card.DoModal(this, false);
                // The press ends here: the modal card has had the mouse meanwhile, and no drag
                // must start from it.
                return true;
            }
        }
        if (m_maxScroll > 0) {
            m_dragging = true;
            m_moved = false;
            m_velocity = 0.0f;
            m_lastY = y;
        }
    } else if (type == qevEvent_MouseMove && m_dragging) {
        const int d = m_lastY - y;
        // The last step of the drag becomes the speed of the glide. Moving from 400 up to 390
        // scrolls by 10 and leaves a speed of 10; a step of 2 leaves none, and one of 200 scrolls
        // by the full 200 but leaves only 120.
        m_velocity = float(d > -kMinGlide && d < kMinGlide ? 0 : Clamp(d, -kMaxGlide, kMaxGlide));
        m_scroll = Clamp(m_scroll + d, 0, m_maxScroll);
        m_lastY = y;
        m_moved = true;
    } else if (type == qevEvent_ButtonUp) {
        m_dragging = false;
    }
    return false;
}

qevPoint CFamilyTreeScene::ChildCardAt(int x, int y, int i) const {
    // Four children stand on a line, so child 5 is second on the second line: one card width plus
    // 42 to the right, one card height plus 40 down.
    const int column = i % kChildrenPerLine, line = i / kChildrenPerLine;
    return {x + m_child.Left + column * (m_childWidth + 42),
            y + m_child.Top + line * (m_child.Bottom - m_child.Top + 40)};
}

CFamilyPerson* CFamilyTreeScene::HitTest(int x, int y) {
    if (x < m_view.left || x > m_view.right || y < m_view.top || y > m_view.bottom) return nullptr;
    const int count = g_FamilyTree.GenerationCount;
    if (count <= 0 || m_rowHeight <= 0) return nullptr;
    CImageTable* images = CImageTable::GetInstance();
    const qevImage* parentFrame = images->GetImage(kParentFrame);
    const qevImage* childFrame = images->GetImage(kChildFrame);
    const int rowX = m_view.left;
    // Starts with the row cut by the top of the view. With rows of 182 and a scroll of 400 that is
    // row 2, placed 36 pixels above kViewTop.
    for (int g = m_scroll / m_rowHeight, rowY = kViewTop - m_scroll % m_rowHeight;
         g < count && rowY < kScreenBottom + m_rowHeight; ++g, rowY += m_rowHeight) {
        CFamilyGeneration* generation = g_FamilyTree.GetGeneration(g);
        if (!generation) continue;
        int hit = CardTest(parentFrame, rowX + m_adult.Left, rowY + m_adult.Top, x, y);
        // The first box that holds the point decides. A transparent corner ends the search with no
        // person instead of passing the click on to a card further down.
        if (hit != -1) return hit == 1 ? &generation->PartnerA : nullptr;
        if (generation->PartnerB.Present) {
            const int down = m_adult.Bottom - m_adult.Top + 2;
            hit = CardTest(parentFrame, rowX + m_adult.Left, rowY + m_adult.Top + down, x, y);
            if (hit != -1) return hit == 1 ? &generation->PartnerB : nullptr;
        }
        for (int i = 0; i < ChildrenOf(*generation); ++i) {
            const qevPoint c = ChildCardAt(rowX, rowY, i);
            hit = CardTest(childFrame, c.x - 14, c.y, x, y);
            if (hit != -1) return hit == 1 ? &generation->Children[i] : nullptr;
        }
    }
    return nullptr;
}

// Limits drawing to the part of a rectangle inside the view, so that scrolled cards don't spill
// over the title. With no overlap the clip is made empty; leaving the former one would let the
// drawing through. The screen isn't tested here, since OnDraw returns early without one.
void CFamilyTreeScene::ClipTo(const qevRect& rect) {
    qevScreen* screen = GetScreen();
    qevRect clip{};
    if (IntersectRectangles(m_view, rect, clip))
        screen->SetClipRect(clip.left, clip.top, clip.right, clip.bottom);
    else
        screen->SetClipRect(0, 0, 0, 0);
}

void CFamilyTreeScene::OnDraw() {
    qevScreen* screen = GetScreen();
    if (!screen) return;
    CImageTable* images = CImageTable::GetInstance();
    images->Draw(kBackground, m_offset, 0, 1.0f, 100);
    m_rowsDrawn = 0;
    const int count = g_FamilyTree.GenerationCount;
    if (count <= 0 || m_rowHeight <= 0) {
        screen->DrawTextCentred(Text()->GetString(eString_NoFamiliesStartedYet), (m_view.left + m_view.right) / 2,
                                m_view.top + m_view.Height() / 2 - 60, kWhite);
        return;
    }
    for (int g = m_scroll / m_rowHeight, rowY = kViewTop - m_scroll % m_rowHeight;
         g < count && rowY < kScreenBottom + m_rowHeight; ++g, rowY += m_rowHeight) {
        const CFamilyGeneration* generation = g_FamilyTree.GetGeneration(g);
        if (!generation) continue;
        DrawGeneration(*generation, m_view.left, rowY);
        // The first row has no row above it to be linked with.
        if (g > 0) DrawTreeLines(g, m_view.left, rowY);
        ++m_rowsDrawn;
    }
    // The bottom bar lies outside the rows' clip and goes on last, to cover what scrolls beneath
    // it.
    screen->ResetClipRect();
    images->Draw(kBottomBar, m_offset, 722, 1.0f, 100);
}

void CFamilyTreeScene::DrawGeneration(const CFamilyGeneration& generation, int x, int y) {
    // Both partners get the same offsets from their card's top: the name 31 pixels below it and
    // the portrait box 15.
    DrawAdult(generation.PartnerA, x, y + m_adult.Top - 2, y + m_adult.Top + 29, y + m_adult.Top + 13);
    if (generation.PartnerB.Present)
        DrawAdult(generation.PartnerB, x, y + m_adult.Bottom, y + m_adult.Bottom + 31, y + m_adult.Bottom + 15);
    for (int i = 0; i < ChildrenOf(generation); ++i) {
        const qevPoint c = ChildCardAt(x, y, i);
        // Zero for the first line of children; for the second it is the card height plus 40, which
        // moves the name down with its card.
        const int lineShift = c.y - (y + m_child.Top);
        DrawChild(generation.Children[i], c.x, c.y, y + m_child.Bottom + 5 + lineShift);
    }
}

// One partner's card: the frame's top at cardY, the portrait box from boxTop.
void CFamilyTreeScene::DrawAdult(const CFamilyPerson& person, int x, int cardY, int nameY, int boxTop) {
    qevScreen* screen = GetScreen();
    CImageTable* images = CImageTable::GetInstance();
    ClipTo(m_view);
    const int left = x + m_adult.Left;
    images->Draw(kParentFrame, left - 8, cardY, 1.0f, 100);
    char name[CFamilyPerson::kNameSize];
    NameOf(person, name);
    screen->DrawText(name, x + m_adult.Right + 4, nameY, kWhite, Text()->GetFont(eFont_Segoe24Bold));
    DrawPortrait(person, qevRect{left + 25, boxTop, left + 87, boxTop + 51}, left + 55, boxTop + 47, 1.0f, true);
    // The grey goes on after the frame and the portrait, so that it dims both.
    if (Gone(person)) {
        ClipTo(m_view);
        screen->DrawImageTinted(images->GetImage(kParentFrame), left - 8, cardY, kGrey, 0.3f, 1.0f);
    }
}

void CFamilyTreeScene::DrawChild(const CFamilyPerson& person, int cx, int cy, int nameY) {
    qevScreen* screen = GetScreen();
    CImageTable* images = CImageTable::GetInstance();
    ClipTo(m_view);
    images->Draw(kChildFrame, cx - 14, cy - 8, 1.0f, 100);
    char name[CFamilyPerson::kNameSize];
    NameOf(person, name);
    screen->DrawTextCentred(name, cx + 32, nameY, kWhite, Text()->GetFont(eFont_Segoe24Bold));
    DrawPortrait(person, qevRect{cx + 13, cy + 4, cx + 51, cy + 39}, cx + 32, cy + 34, 0.6f, false);
    if (Gone(person)) {
        ClipTo(m_view);
        screen->DrawImageTinted(images->GetImage(kChildFrame), cx - 14, cy - 8, kGrey, 0.3f, 1.0f);
    }
}

void CFamilyTreeScene::DrawFigure(const CFamilyPerson& person, int anchorX, int anchorY, float scale) {
    qevScreen* screen = GetScreen();
    const int variant = person.Gender != eGender_Male ? 1 : 0;
    const int percent = int(100.0f * scale);
    // Outfit and head variant pick the rows of the sheets.
    qevImageGrid* body = nullptr;
    int column = 0;
    // Called for the sheet and the column it hands back through its last two arguments; the anchor
    // it returns isn't needed.
    g_AnimDB.GetHeadAnchor(kPortraitBlock, 0, variant, person.Outfit, scale, &body, &column);
    const qevPoint neck = g_AnimDB.GetBodyAnchor(kPortraitBlock, 0, variant, person.Outfit, scale);
    // Subtracting the anchors brings the neck of the body and that of the head to the same point,
    // whatever the cell sizes. The head is drawn second and lies on top. A missing sheet skips
    // just its own part.
    if (body) screen->DrawCellScaled(body, anchorX - neck.x, anchorY - neck.y, person.Outfit, column, percent, false);
    qevImageGrid* heads = nullptr;
    int headColumn = 0;
    const qevPoint head =
        g_AnimDB.GetExtraAnchor(kPortraitHeadRecord, variant, person.HeadVariant, scale, &heads, &headColumn);
    if (heads)
        screen->DrawCellScaled(heads, anchorX - head.x, anchorY - head.y, person.HeadVariant, headColumn, percent,
                               false);
}

void CFamilyTreeScene::DrawPortrait(const CFamilyPerson& person, const qevRect& box, int anchorX, int anchorY,
                                    float scale, bool adult) {
    // Clipping works with rectangles only, so the rounded shape is made by drawing the whole
    // figure again for each strip: once for the box, then for one pixel row above and one below it
    // at each step. An adult takes up to 13 drawings and a child 9.
    ClipTo(box);
    DrawFigure(person, anchorX, anchorY, scale);
    const Inset* rows = adult ? kAdultRows : kChildRows;
    const int n = adult ? int(sizeof kAdultRows / sizeof kAdultRows[0]) : int(sizeof kChildRows / sizeof kChildRows[0]);
    int left = box.left, right = box.right;
    for (int k = 0; k < n; ++k) {
        left += rows[k].Left;
        right -= rows[k].Right;
        if (left >= right) break;
        // Step 0 lies directly against the box, and each further step is one pixel further out and
        // narrower.
        ClipTo(qevRect{left, box.top - 1 - k, right, box.top - k});
        DrawFigure(person, anchorX, anchorY, scale);
        ClipTo(qevRect{left, box.bottom + k, right, box.bottom + k + 1});
        DrawFigure(person, anchorX, anchorY, scale);
    }
    // Hands the view's clip back, so that whatever the caller draws next isn't cut to the last
    // strip.
    ClipTo(m_view);
}

// From the heir's card in the row above down to the founder's card.
void CFamilyTreeScene::DrawTreeLines(int generation, int x, int y) {
    const CFamilyGeneration* current = g_FamilyTree.GetGeneration(generation);
    const CFamilyGeneration* previous = g_FamilyTree.GetGeneration(generation - 1);
    if (!current || !previous) return;
    const int link = current->PartnerA.HeirLink;
    // HeirLink is the founder's place among the children of the row above. A value outside the
    // array, an empty place or a different name means that no link can be shown, and no line is
    // drawn.
    if (link < 0 || link >= CFamilyGeneration::kMaxChildren) return;
    const CFamilyPerson& heir = previous->Children[link];
    if (!heir.Present || !SameName(heir, current->PartnerA)) return;

    // It leaves the card under the child's name.
    const qevFont* font = Text()->GetFont(eFont_Segoe24Bold);
    // The heir's card is one row height further up, possibly above the view; the clip cuts off
    // that part of the line.
    const qevPoint c = ChildCardAt(x, y - m_rowHeight, link);
    const int startX = c.x + 32;
    const int startY = c.y + (m_child.Bottom - m_child.Top) + 5 + (font ? font->GetTextHeight(nullptr) : 0);
    // The line turns 4 pixels above the founder's frame and runs left to the frame's edge.
    const int bendY = y + m_adult.Top - 6;
    const int endX = x + m_adult.Left - 8;
    qevScreen* screen = GetScreen();
    ClipTo(m_view);
    // Three lines side by side make one stroke 3 pixels thick, black in the middle with grey
    // edges. Shifting the bend by the same d keeps the strands parallel round the corner.
    for (int d = -1; d <= 1; ++d) {
        const qevColor colour = d == 0 ? kLineMiddle : kLineEdge;
        screen->DrawLine(startX + d, startY, startX + d, bendY + d, colour);
        screen->DrawLine(startX + d, bendY + d, endX, bendY + d, colour);
    }
}
