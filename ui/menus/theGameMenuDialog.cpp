/*
 * Lays out eight picture buttons in a grid of four columns and two rows, and turns a click into a
 * sound and a scene change or into the options dialog. One table gives each slot its control id,
 * picture and caption, and a second maps control ids to scenes, so the id links what is drawn to
 * what happens. Clicks arrive in OnMessage, which deals with the options and the close button
 * itself and looks up the rest. A file-level pointer tracks the open menu: the constructor sets
 * it, and the destructor or RunOptions clears it.
 */
#include "ui/menus/theGameMenuDialog.h"

#include "core/CImageTable.h"
#include "core/CSoundManager.h"
#include "core/CTextResources.h"
#include "core/theGameState.h"
#include "engine/qevControls.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "engine/qevTextControl.h"
#include "ui/menus/theOptionsDialog.h"
#include "ui/store/CScrollingStoreScene.h"
#include "villagers/CVillagerManager.h"

namespace {

constexpr int kCloseImage = 313;       // "btn_closewindow.png"
constexpr int kButtonImage = 314;      // "MenuButton.png"
constexpr int kBackgroundImage = 315;  // "MenuBtnBackground.png"
constexpr int kDoneString = 1900;      // "Done"

const qevColor kWhite(255, 255, 255, 255);
const qevColor kNoBackground(0, 0, 0, 0);

theGameMenuDialog* g_showing = nullptr;

// Slots run left to right and then down: slot 6 gives 6 % 4 = 2 and 6 / 4 = 1, the third column of
// the second row.
int Column(int slot) { return slot % 4; }
int RowOf(int slot) { return slot / 4; }

// What each control does: a scene with its sound, and the store category first when the
// scene is the store (-1: none).
struct Action {
    int32_t control;
    int32_t scene;
    int32_t sound;
    int32_t storeCategory;
};
// clang-format off
const Action kActions[] = {
    {1, eScene_Goals, eSound_Bongo4, -1},        {2, eScene_FamilyTree, eSound_Bongo6, -1},
    {4, eScene_Menu, eSound_Bongo8, -1},         {5, eScene_Help, eSound_Bongo4, -1},
    {6, eScene_Store, eSound_Bongo7, 20},        {3, eScene_Store, eSound_Bongo8, 23},
    {7, eScene_Collections, eSound_Bongo5, -1},  {8, eScene_Store, eSound_Bongo7, 0},
    {9, eScene_Store, eSound_Bongo5, 1},         {10, eScene_Store, eSound_Bongo6, 2},
    {11, eScene_Store, eSound_Bongo5, 13},       {12, eScene_Store, eSound_Bongo4, 14},
    {13, eScene_Store, eSound_Bongo4, 15},       {14, eScene_Store, eSound_Bongo6, 10},
    {15, eScene_Store, eSound_Bongo6, 17},
};
// clang-format on

}  // namespace

// The order here is the order of the slots, not of the ids: control 3 stands in slot 6. An id used
// here needs an entry in kActions, except 0, which OnMessage sends to RunOptions.
const theGameMenuDialog::Row theGameMenuDialog::kRows[16] = {
    {0, 307, 1911},  {1, 305, 22},    {2, 306, 23},    {4, 308, 28},   {5, 309, 25},    {6, 312, 26},
    {3, 310, 124},   {7, 311, 27},    {8, 316, 1154},  {9, 317, 1155}, {10, 318, 1156}, {11, 319, 1157},
    {12, 321, 1158}, {13, 320, 1159}, {14, 322, 1160}, {15, 323, 21},
};

theGameMenuDialog* theGameMenuDialog::Showing() { return g_showing; }

theGameMenuDialog::theGameMenuDialog(int page, int style)
    : qevTiledDialog(true),
      m_firstRow((page == 1 ? 1 : 0) * kSlots),
      m_screenRef(qevScreen::Get()),
      m_gameState(theGameState::GetInstance()),
      m_texts(CTextResources::GetInstance()) {
    CImageTable* images = CImageTable::GetInstance();
    CreateFrame(images->GetDialogFrame(style), kWidth, kHeight);

    qevButton* close = new qevButton(kCloseButton, images->GetFrames(kCloseImage), 652, -8, this, false);
    close->SetCaption("", kWhite, kWhite, kWhite, m_texts->GetFont(eFont_Segoe36Bold));
    AddControl(close);

    qevFont* captionFont = m_texts->GetFont(eFont_Segoe32Bold);
    // Slot 6 has its button at 50 + 150 * 2 = 350, 50 + 200 = 250 and its label at 420, 402.
    // DrawContents repeats the steps of 150 and 200, so a new spacing has to be set in both.
    for (int s = 0; s < kSlots; ++s) {
        const Row& row = kRows[m_firstRow + s];
        const int c = Column(s), r = RowOf(s);
        qevButton* b =
            new qevButton(row.control, images->GetFrames(kButtonImage), 50 + 150 * c, 50 + 200 * r, this, false);
        b->SetCaption("", kWhite, kWhite, kWhite, captionFont);
        AddControl(b);
        qevTextControl* label = new qevTextControl(this, 120 + 150 * c, 202 + 200 * r, m_texts->GetString(row.caption),
                                                   qevAlign_Centre, captionFont, 1.0f);
        label->SetColors(kWhite, kNoBackground);
        AddControl(label);
    }
    g_showing = this;
}

theGameMenuDialog::~theGameMenuDialog() {
    // Another menu may have taken the pointer over since, so it is cleared only by the menu it
    // points to.
    if (g_showing == this) g_showing = nullptr;
}

bool theGameMenuDialog::IsDone() { return m_finished || qevTiledDialog::IsDone(); }

bool theGameMenuDialog::OnKey(int /*type*/, int /*code*/, int /*character*/) { return false; }

void theGameMenuDialog::GoToScene(int scene, int sound) {
    Close();
    g_SoundManager.PlaySound(sound);
    theGameState& gs = *m_gameState;
    gs.SwitchScene(scene);
    // The selection is saved before it is dropped. With nobody selected (-1), the villager
    // remembered earlier is kept.
    if (gs.SelectedVillager != -1) gs.RememberedVillager = gs.SelectedVillager;
    g_VillagerManager.DeselectAll();
    gs.SelectedVillager = -1;
    m_result = 0;
}

void theGameMenuDialog::RunOptions() {
    Close();
    g_SoundManager.PlaySound(eSound_Bongo5);
    // The options take the menu's place over the scene, so the menu is not drawn under
    // them and is gone when they close.
    g_showing = nullptr;
    SetControlsActive(false);
    theOptionsDialog options(m_texts->GetString(kDoneString), 0);
    options.DoModal(GetParent(), false);
    // Set once the options have returned; from then on IsDone is true whatever the base class
    // reports.
    m_finished = true;
}

bool theGameMenuDialog::OnMessage(int message, int param) {
    if (message != qevMsg_Clicked) return false;
    if (param == 0) {
        RunOptions();
        return true;
    }
    // Closing leaves the selected villager alone, while a choice that goes through GoToScene drops
    // the selection.
    if (param == kCloseButton) {
        m_gameState->SwitchScene(eScene_Main);
        Close();
        g_SoundManager.PlaySound(eSound_Bongo7);
        return true;
    }
    for (const Action& a : kActions) {
        if (a.control != param) continue;
        // Category 0 is a real one (control 8), so only a negative value means none. It is set
        // before GoToScene switches to the store.
        if (a.storeCategory >= 0) {
            CScrollingStoreScene::GetInstance()->SetCategory(a.storeCategory);
        }
        GoToScene(a.scene, a.sound);
        // The title menu's choice is left to the scenes below as well.
        return a.scene != eScene_Menu;
    }
    return false;
}

void theGameMenuDialog::DrawContents() {
    qevScreen* screen = GetScreen();
    if (!screen) return;
    CImageTable* images = CImageTable::GetInstance();
    qevImage* background = images->GetImage(kBackgroundImage);
    // Without the background the sizes count as 0, and each picture is centred on its slot's base
    // point instead.
    const int bw = background ? background->GetWidth() : 0;
    const int bh = background ? background->GetHeight() : 0;
    const qevRect r = GetRect();
    for (int s = 0; s < kSlots; ++s) {
        const int c = Column(s), row = RowOf(s);
        if (background) screen->DrawImage(background, r.left + 52 + 150 * c, r.top + 50 + 200 * row);
        qevImage* picture = images->GetImage(kRows[m_firstRow + s].picture);
        if (!picture) continue;
        // The picture's middle lies 2 pixels left of the background's middle and 8 below it.
        const int cx = r.left + 50 + 150 * c + bw / 2, cy = r.top + 58 + 200 * row + bh / 2;
        screen->DrawImage(picture, cx - picture->GetWidth() / 2, cy - picture->GetHeight() / 2);
    }
}

int32_t RunGameMenu(qevScene* parent) {
    theGameMenuDialog menu(0, 0);
    return menu.DoModal(parent, false);
}
