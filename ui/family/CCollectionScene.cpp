/*
 * Shows the collections as pages of twelve places, drawing only the pieces the player owns. A
 * fixed table gives each page its pictures, texts and positions, and m_page picks the entry that
 * drawing, hovering and hit testing all use. Presses near the left and right edges turn the page,
 * and hovering over a place puts its owned count into the shared notice line, which OnDraw shows
 * at the bottom. The totals per page are counted when the scene is activated and kept in m_found.
 */
#include "ui/family/CCollectionScene.h"

#include <cstdio>

#include "core/CImageTable.h"
#include "core/CNoticeLine.h"
#include "core/CSoundManager.h"
#include "core/CTextResources.h"
#include "core/strings/eStringsFamily.h"
#include "core/theGameState.h"
#include "engine/qevControls.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "engine/qevTextControl.h"
#include "ui/CTipManager.h"
#include "world/yard/CCollectableItem.h"

namespace {

CCollectionScene* g_instance = nullptr;

constexpr int kButtonImage = 297;  // "btn_orange.png"
constexpr int kBackground = 383;   // "collection_bg.jpg"
constexpr int kArrowLeft = 384;
constexpr int kArrowRight = 385;
constexpr int kDash = 386;
constexpr int kComm = 387;
constexpr int kTipCollections = 2145;
constexpr int kBottleCapsPage = 4;

const qevColor kWhite(255, 255, 255, 255);
const qevColor kNoBackground(0, 0, 0, 0);

// An image and its top left corner, before the wide screen offset is added.
struct Place {
    int Image, X, Y;
};

// One collection page. HoverStrings is indexed by the result of GroupOf, in the order common,
// uncommon, rare; Items is indexed by the place number, and on page 0 kPins runs parallel to it,
// so the order of both must match.
struct Page {
    // The kind handed to CountOwnedInSet for the total of the page.
    int FirstKind;
    Place Frame, Panel;
    int NameString;
    qevPoint NamePoint, CountPoint;
    int HoverStrings[3];
    Place Items[CCollectionScene::kPerPage];
};

// clang-format off
const Page kPageTable[CCollectionScene::kPages] = {
    {79, {389, 104, 13}, {390, 355, 566}, eCollectionsInsectsLabel, {491, 598}, {504, 600},
     {eSayCommonInsects, eSayUncommonInsects, eSayRareInsects},
     {{395, 182, 119}, {396, 291, 119}, {397, 419, 125}, {398, 545, 119}, {399, 645, 124}, {400, 758, 135},
      {401, 321, 304}, {402, 406, 289}, {403, 557, 284}, {404, 201, 418}, {405, 394, 413}, {406, 673, 440}}},
    {91, {407, 80, 0}, {408, 340, 95}, eCollectionsLeafLabel, {535, 107}, {546, 107},
     {eSayCommonLeavesAndNuts, eSayUncommonLeavesAndNuts, eSayRareLeavesAndNuts},
     {{409, 205, 216}, {410, 371, 197}, {411, 549, 205}, {412, 711, 195}, {413, 190, 357}, {414, 382, 368},
      {415, 545, 370}, {416, 728, 370}, {417, 215, 545}, {418, 376, 531}, {419, 543, 539}, {420, 732, 545}}},
    {103, {421, 86, 0}, {422, 173, 607}, eCollectionsFossilLabel, {286, 619}, {301, 619},
     {eSayCommonFossils, eSayUncommonFossils, eSayRareFossils},
     {{423, 285, 203}, {424, 466, 222}, {425, 605, 230}, {426, 630, 345}, {427, 567, 386}, {428, 599, 406},
      {429, 525, 412}, {430, 465, 425}, {431, 493, 447}, {432, 438, 361}, {433, 326, 324}, {434, 341, 279}}},
    {134, {421, 86, 0}, {422, 173, 607}, eCollectionsFossilLabel2, {286, 619}, {301, 619},
     {eSayCommonFossils, eSayUncommonFossils, eSayRareFossils},
     {{435, 205, 149}, {436, 229, 195}, {437, 328, 523}, {438, 264, 395}, {439, 562, 413}, {440, 607, 349},
      {441, 467, 330}, {442, 691, 181}, {443, 575, 140}, {444, 544, 139}, {445, 377, 286}, {446, 278, 295}}},
    {146, {447, 0, 0}, {408, 340, 95}, eCollectionsBottleCapsLabel, {535, 107}, {546, 107},
     {eSayCommonBottleCaps, eSayUncommonBottleCaps, eSayRareBottleCaps},
     {{448, 180, 182}, {449, 353, 182}, {450, 531, 182}, {451, 708, 182}, {452, 193, 346}, {453, 353, 346},
      {454, 531, 346}, {455, 708, 346}, {456, 180, 515}, {457, 353, 515}, {458, 531, 515}, {459, 708, 515}}},
};
// clang-format on

// The pins of the bugs, drawn with each bug found.
const Place kPins[CCollectionScene::kPerPage] = {
    {391, 197, 140}, {394, 312, 134}, {394, 435, 167}, {394, 543, 148}, {394, 648, 139}, {394, 752, 125},
    {391, 357, 303}, {391, 471, 323}, {394, 618, 282}, {392, 253, 485}, {393, 487, 472}, {394, 689, 485},
};

CTextResources* Text() { return CTextResources::GetInstance(); }

// Adds the wide screen offset to x only, so table positions must be passed without it.
void DrawImage(const Place& p, int offset) { CImageTable::GetInstance()->Draw(p.Image, offset + p.X, p.Y, 1.0f, 100); }

qevTextControl* AddDot(qevScene* scene, int x) {
    qevTextControl* label =
        new qevTextControl(scene, x, 20, ".", qevAlign_Centre, Text()->GetFont(eFont_Segoe24), 1.0f);
    label->SetColors(kWhite, kNoBackground);
    scene->AddControl(label);
    return label;
}

}  // namespace

CCollectionScene* CCollectionScene::CreateInstance() { return GetInstance(); }

CCollectionScene* CCollectionScene::GetInstance() {
    if (!g_instance) g_instance = new CCollectionScene();
    return g_instance;
}

void CCollectionScene::DestroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

bool CCollectionScene::HasInstance() { return g_instance != nullptr; }

CCollectionScene::CCollectionScene() : m_offset(theGameState::GetInstance()->GetWideScreenOffset()) {
    qevButton* done = new qevButton(kDoneButton, CImageTable::GetInstance()->GetFrames(kButtonImage), m_offset + 12,
                                    737, this, false);
    done->SetCaption(Text()->GetString(eSayDone), kWhite, kWhite, kWhite, Text()->GetLargeFont());
    AddControl(done);
    AddDot(this, 20);
    AddDot(this, 60);
}

// The button and the labels made in the constructor are released here.
CCollectionScene::~CCollectionScene() { DeleteControls(); }

// The screen area of place n on the current page, used for hovering. A number out of range gives
// an empty rectangle and an unloaded image one without size, and neither can be hit because the
// right and bottom edges are exclusive.
qevRect CCollectionScene::PlaceRect(int n) const {
    if (n < 0 || n >= kPerPage) return qevRect{};
    const Place& p = kPageTable[m_page].Items[n];
    const qevImage* image = CImageTable::GetInstance()->GetImage(p.Image);
    const int w = image ? image->GetWidth() : 0, h = image ? image->GetHeight() : 0;
    return qevRect{m_offset + p.X, p.Y, m_offset + p.X + w, p.Y + h};
}

void CCollectionScene::OnActivate(bool active) {
    if (!active) return;
    // The totals are taken once for each visit, with all three groups counted; OnDraw reads them
    // without counting again.
    for (int page = 0; page < kPages; ++page)
        m_found[page] = g_CollectableItem.CountOwnedInSet(kPageTable[page].FirstKind, true, true, true);
    // Otherwise a notice left from another scene would show in the bottom bar.
    CNoticeLine::Clear();
}

void CCollectionScene::OnUpdate() {
    CNoticeLine::Update();
    g_TipManager.RequestTip(kTipCollections, eScene_Collections, false);
    g_TipManager.ShowPendingTip(eScene_Collections, this);
}

bool CCollectionScene::OnMouse(int type, int x, int y) {
    if (type == qevEvent_MouseMove) {
        // The places are tried in table order and the search stops at the first hit, so where two
        // pictures overlap the lower number wins. Places not yet found answer as well, though
        // nothing is drawn there.
        for (int n = 0; n < kPerPage; ++n) {
            const qevRect r = PlaceRect(n);
            if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) continue;
            const int group = GroupOf(n);
            // KindOf takes a place number that runs on across the pages: place 3 of page 2 is 2 *
            // 12 + 3 = 27.
            const int kind = KindOf(m_page * kPerPage + n);
            // Just one of the three flags is set, the one for the group of this place.
            const int owned = g_CollectableItem.CountOwnedInSet(kind, group == 0, group == 1, group == 2);
            char line[256];
            // The count and the text are joined without a space, so any gap has to come from the
            // string itself.
            std::snprintf(line, sizeof line, "%d%s", owned, Text()->GetString(kPageTable[m_page].HoverStrings[group]));
            CNoticeLine::ShowText(line);
            break;
        }
        return false;
    }
    if (type != qevEvent_ButtonDown) return false;
    // The strip left of 70 turns back and the one right of 950 turns on, over the full height and
    // not just on the arrows. Both wrap round, so page 0 goes back to the last page.
    if (x < m_offset + 70) {
        m_page = m_page == 0 ? kPages - 1 : m_page - 1;
        return true;
    }
    if (x > m_offset + 950) {
        m_page = m_page == kPages - 1 ? 0 : m_page + 1;
        return true;
    }
    return false;
}

// F1 closes the scene as well as Escape, which is why the shared Escape handler is not used here.
bool CCollectionScene::OnKey(int type, int code, int /*character*/) {
    if (type != qevEvent_Key || (code != qevKey_Escape && code != qevKey_F1)) return false;
    OnMessage(qevMsg_Clicked, kDoneButton);
    return true;
}

bool CCollectionScene::OnMessage(int message, int param) {
    // Only the done button is answered; any other message is reported as not handled.
    if (message != qevMsg_Clicked || param != kDoneButton) return false;
    g_SoundManager.PlaySound(eSound_ButtonSwitch);
    theGameState::GetInstance()->SwitchScene(eScene_Main);
    return true;
}

void CCollectionScene::OnDraw() {
    qevScreen* screen = GetScreen();
    if (!screen) return;
    CImageTable* images = CImageTable::GetInstance();
    const Page& page = kPageTable[m_page];
    const int o = m_offset;
    // The bottle caps page has a frame of its own at (0, 0) and goes without the shared
    // background.
    if (m_page != kBottleCapsPage) images->Draw(kBackground, o, 0, 1.0f, 100);
    DrawImage(page.Frame, o);
    DrawImage(page.Panel, o);
    images->Draw(kArrowLeft, o + 23, 336, 1.0f, 100);
    images->Draw(kArrowRight, o + 958, 336, 1.0f, 100);

    // The name ends at its point and the count starts at the next, so the two read as one line
    // whatever the length of the name: on page 0 they meet between x 491 and 504.
    screen->DrawTextRight(Text()->GetString(page.NameString), o + page.NamePoint.x, page.NamePoint.y, kWhite);
    // The total is written as a fixed 12, so it has to match the number of places on a page.
    std::snprintf(m_countText, sizeof m_countText, "%d%s12", m_found[m_page], Text()->GetString(eCollectionsOf));
    screen->DrawText(m_countText, o + page.CountPoint.x, page.CountPoint.y, kWhite);

    for (int n = 0; n < kPerPage; ++n) {
        // The owned count is asked for on each draw, unlike the page total, so a piece shows as
        // soon as it is owned.
        if (g_CollectableItem.GetOwnedCount(KindOf(m_page * kPerPage + n)) <= 0) continue;
        DrawImage(page.Items[n], o);
        // The pin goes on after its bug so that it lies on top.
        if (m_page == 0) DrawImage(kPins[n], o);
    }

    images->Draw(kComm, o + 252, 716, 1.0f, 100);
    images->Draw(kDash, o, 720, 1.0f, 100);
    // Last, so that the notice stands on the bar drawn just before.
    screen->DrawTextCentred(CNoticeLine::Text, o + 502, 745, kWhite, Text()->GetFont(eFont_Segoe24Bold));
}
