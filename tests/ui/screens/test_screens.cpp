// A picture of every screen and the layout check of each: the game with its own pictures
// is played into every scene and dialog in a fixed state, each screen's frame is recorded
// and checked (texts inside the screen and their dialog, nothing on top of anything else
// but where a screen lays it so, tips readable). With HW_SCREENS_DIR set (`make screens`)
// each screen is written there as a PNG, with a contact sheet of them all.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "../GameInHomeFixture.h"
#include "LayoutCheck.h"
#include "ScreenSheet.h"
#include "core/CTextResources.h"
#include "core/eStringId.h"
#include "engine/qevDialog.h"
#include "engine/qevDrawRecord.h"
#include "engine/qevScreenImpl.h"
#include "online/RedeemCreditDlg.h"
#include "ui/CItemBelt.h"
#include "ui/CTipManager.h"
#include "ui/family/CDatingScene.h"
#include "ui/intro/CAdoptionScene.h"
#include "ui/intro/CStoryBoard.h"
#include "ui/intro/CStoryScene.h"
#include "ui/intro/theChangePlayerDlg.h"
#include "ui/intro/theCreateNickNameDlg.h"
#include "ui/intro/theMenuScene.h"
#include "ui/menus/theDiagnosisDialog.h"
#include "ui/menus/theGameMenuDialog.h"
#include "ui/menus/theHelpScene.h"
#include "ui/menus/theOptionsDialog.h"
#include "ui/profile/theVillagerScene.h"
#include "ui/store/CBankingDlg.h"
#include "ui/store/CScrollingStoreScene.h"
#include "ui/store/thePurchaseDialog.h"
#include "ui/theMainScene.h"
#include "ui/theMessageBoxDlg.h"
#include "ui/theTipDialog.h"
#include "villagers/CFamilyTree.h"
#include "villagers/CVillagerManager.h"
#include "villagers/pets/CPetManager.h"

namespace {

// Things the screens lay over each other on purpose, beyond what the check lets be by rule
// (a list's rows scrolling under the fixed buttons, texts and controls on a background or
// a plate that holds them, the same words twice as a shadow). A screen's own go in its step.
const std::vector<layout::Allowed> kEverywhere = {
    {"MenuBtn", "theGameMenuDialog control"},  // the menu's ring buttons over their discs and pictures
};

// The store's categories the tour shows: those the store's two menus lead to (the top
// menu, 23, that the Store button opens, and the furniture menu, 24), and those other
// doors open: 2 and 20 from the game menu, 18 and 19 from the profile's upgrade corner.
// No menu leads to 9, 11 and 12 (a single decor item each), 16 (an empty "Store") or 22
// ("Coins and More!", whose buttons are not shown): they are left out.
const std::vector<int> kStoreCategories = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 13, 14, 15, 17, 18, 19, 20, 21, CScrollingStoreScene::kFurnitureMenu};
const std::set<int> kStoreDoors = {2, 18, 19, 20};

constexpr int kWelcomeTip = 2118;  // the house view's welcome, "Welcome to Hearthwick 2."

// A pixel of a picture of any depth.
void ColourAt(SDL_Surface* s, int x, int y, uint8_t& r, uint8_t& g, uint8_t& b) {
    const int bpp = s->format->BytesPerPixel;
    const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * bpp;
    uint32_t v = 0;
    std::memcpy(&v, p, static_cast<size_t>(bpp));
    SDL_GetRGB(v, s->format, &r, &g, &b);
}

// The title menu: Play, Start Over, Manage Games and Quit stand one above the other on
// one centre, the screen's.
std::vector<std::string> MenuButtonsShareTheCentre(const std::vector<qevDrawn>& items) {
    std::vector<std::string> faults;
    std::set<int> seen;
    for (const qevDrawn& d : items) {
        if (d.kind != qevDrawn::Picture || !d.control) continue;
        const int id = d.controlId;
        if (id != theMenuScene::kPlayButton && id != theMenuScene::kStartOverButton &&
            id != theMenuScene::kManageGamesButton && id != theMenuScene::kQuitButton)
            continue;
        seen.insert(id);
        const int centre = (d.box.left + d.box.right) / 2;
        if (std::abs(centre - 512) > 4)
            faults.push_back("button " + std::to_string(id) + " is centred on x " + std::to_string(centre));
    }
    if (seen.size() != 4) faults.push_back("the menu shows " + std::to_string(seen.size()) + " of its 4 buttons");
    return faults;
}

// The profile: the villager's figure stands inside the portrait frame of the picture.
std::vector<std::string> FigureInsideItsFrame(const std::vector<qevDrawn>& items,
                                              const std::vector<qevDrawnScene>& scenes) {
    std::vector<std::string> faults;
    SDL_Surface* back = nullptr;
    qevRect figure{};
    for (const qevDrawn& d : items) {
        if (d.kind != qevDrawn::Picture || d.control) continue;
        const std::string name = layout::Name(d, scenes);
        if (name.find("VD_BG_2.jpg") != std::string::npos) back = d.surface;
        if (name.find("bodies") == std::string::npos && name.find("heads") == std::string::npos) continue;
        const qevRect solid = layout::Solid(d);
        if (solid.right <= solid.left) continue;
        figure = figure.right <= figure.left
                     ? solid
                     : qevRect{std::min(figure.left, solid.left), std::min(figure.top, solid.top),
                               std::max(figure.right, solid.right), std::max(figure.bottom, solid.bottom)};
    }
    if (!back || figure.right <= figure.left) return {"no background or no figure drawn"};
    // The frame's window: its sky, out from a point above the figure's feet (168, 253) to
    // the gold rim.
    auto sky = [&](int x, int y) {
        uint8_t r, g, b;
        ColourAt(back, x, y, r, g, b);
        return b > r;
    };
    SDL_LockSurface(back);
    const int cx = 168, cy = 200;
    int top = cy, bottom = cy, left = cx, right = cx;
    while (top > 0 && sky(cx, top - 1)) --top;
    while (bottom < back->h - 1 && sky(cx, bottom + 1)) ++bottom;
    while (left > 0 && sky(left - 1, cy)) --left;
    while (right < back->w - 1 && sky(right + 1, cy)) ++right;
    SDL_UnlockSurface(back);
    char m[160];
    if (figure.top < top || figure.bottom > bottom + 1 || figure.left < left || figure.right > right + 1) {
        std::snprintf(m, sizeof m, "the figure (%d,%d)-(%d,%d) leaves its frame's window (%d,%d)-(%d,%d)", figure.left,
                      figure.top, figure.right, figure.bottom, left, top, right + 1, bottom + 1);
        faults.push_back(m);
    }
    return faults;
}

// The family tree: a card with the name of everyone in the household.
std::vector<std::string> EveryoneHasACard(const std::vector<qevDrawn>& items) {
    std::vector<std::string> faults;
    for (int slot = 0; slot < CVillagerManager::kFamilySlots; ++slot) {
        const CVillager& v = g_VillagerManager.Villagers[slot];
        if (!v.InUse) continue;
        const std::string name = v.Identity.Name;
        bool drawn = false;
        for (const qevDrawn& d : items) drawn = drawn || (d.kind == qevDrawn::Text && d.text == name);
        if (!drawn) faults.push_back("no card for " + name);
    }
    return faults;
}

class ScreensTest : public GameInHomeTest {
protected:
    // What a screen's picture must show beyond the layout rules: faults, or none.
    using Expectation = std::function<std::vector<std::string>(const std::vector<qevDrawn>&)>;

    struct Step {
        std::string name;             // empty: no picture, only the action
        std::function<bool()> ready;  // the screen is up
        std::function<void()> then;   // after the picture: on to the next screen
        std::vector<layout::Allowed> allowed;
        int settle = 8;  // frames shown before the picture (fades end)
    };

    void SetUp() override {
        GameInHomeTest::SetUp();
        const char* dir = std::getenv("HW_SCREENS_DIR");
        if (dir) m_dir = dir;
    }
    void TearDown() override {
        qevDrawRecord::Stop();
        if (!m_dir.empty()) screens::WriteSheet(m_shots, m_dir + "/contact-sheet.png");
        for (screens::Shot& s : m_shots) SDL_FreeSurface(s.image);
        GameInHomeTest::TearDown();
    }

    static bool Running(const char* cls) {
        qevDialog* d = qevDialog::Running();
        return d && std::string(typeid(*d).name()).find(cls) != std::string::npos;
    }
    static bool NoDialog() { return qevDialog::Running() == nullptr; }
    bool SceneIs(int id) const { return state->CurrentScene == id && NoDialog(); }

    void Add(std::string name, std::function<bool()> ready, std::function<void()> then, int settle = 8,
             std::vector<layout::Allowed> allowed = {}) {
        m_plan.push_back({std::move(name), std::move(ready), std::move(then), std::move(allowed), settle});
    }

    // Plays the plan: the main loop's frames, the modal loops' own frames in the hook.
    void Play(int limit = 4000) {
        for (int i = 0; i < limit && !m_plan.empty(); ++i) Frame();
        if (!m_plan.empty())
            ADD_FAILURE() << "never reached the screen " << m_plan.front().name << " (after "
                          << (m_shots.empty() ? std::string("none") : m_shots.back().name) << ")";
        m_plan.clear();
    }

    // A family of four with a baby, a pet and a few things on the belt, all in the family
    // tree; every tip seen, the house view's welcome too.
    void MakeFamily() {
        g_TipManager.MarkAllShown(true);
        g_TipManager.MarkShown(kWelcomeTip);
        // Ages in age units, 20 a year: a father of 31, a boy of 9 and a baby girl.
        const int father = g_VillagerManager.AddNewVillager(11, 0, 620);
        const int boy = g_VillagerManager.AddNewVillager(12, 0, 180);
        const int baby = g_VillagerManager.AddNewVillager(13, 1, 5);
        g_FamilyTree.SetSpouse(g_VillagerManager.Villagers[0], g_VillagerManager.Villagers[father]);
        g_FamilyTree.AddChild(g_VillagerManager.Villagers[boy]);
        g_FamilyTree.AddChild(g_VillagerManager.Villagers[baby]);
        const qevPoint at = g_VillagerManager.GetVillagerPosition(0);
        g_PetManager.Adopt(571, at.x + 60, at.y + 40);
        g_ItemBelt.AddItem(30, 3);
        g_ItemBelt.AddItem(40, 5);
    }

    void OnHookFrame() override {
        if (++m_hookFrames > 20000) {
            if (m_hookFrames == 20001) ADD_FAILURE() << "a modal loop ran for ever";
            qevScreen::Get()->RequestQuit();
            return;
        }
        if (std::getenv("HW_SCREENS_DUMP")) {
            qevDialog* d = qevDialog::Running();
            std::string now = std::to_string(state->CurrentScene) + (d ? typeid(*d).name() : "");
            if (now != m_seen) std::printf("now: %s\n", (m_seen = now).c_str());
        }
        if (m_plan.empty()) return;
        Step& step = m_plan.front();
        if (!step.ready()) {
            m_settled = 0;
            qevDrawRecord::Stop();
            return;
        }
        ++m_settled;
        if (m_settled < step.settle) {
            if (m_settled == step.settle - 1) {
                layout::KeepSurfaces();
                qevDrawRecord::Start();
            }
            return;
        }
        if (!step.name.empty()) Shoot(step.name, step.allowed);
        qevDrawRecord::Stop();
        m_settled = 0;
        std::function<void()> then = step.then;
        m_plan.pop_front();
        if (then) then();  // may run a modal loop of its own, which runs this hook
    }

    void Shoot(const std::string& name, const std::vector<layout::Allowed>& allowed) {
        SDL_Surface* back = qevScreen::Get()->Impl()->backBuffer;
        SDL_Surface* copy = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_ARGB8888, 0);
        std::vector<layout::Allowed> all = kEverywhere;
        all.insert(all.end(), allowed.begin(), allowed.end());
        for (const std::string& fault :
             layout::Check(qevDrawRecord::Items(), qevDrawRecord::Scenes(), back->w, back->h, all))
            ADD_FAILURE() << name << ": " << fault;
        auto expected = m_expect.find(name);
        if (expected != m_expect.end())
            for (const std::string& fault : expected->second(qevDrawRecord::Items()))
                ADD_FAILURE() << name << ": " << fault;
        // The welcome greets the player's first visit to the house: once the player has
        // been elsewhere, no screen shows it.
        if (state->CurrentScene == eScene_Main)
            m_wasInHouse = true;
        else if (m_wasInHouse)
            m_leftHouse = true;
        if (m_leftHouse)
            for (const qevDrawn& d : qevDrawRecord::Items())
                if (d.kind == qevDrawn::Text && d.text == CTextResources::GetInstance()->GetString(eSayWelcome))
                    ADD_FAILURE() << name << ": shows the welcome \"" << d.text << "\"";
        if (std::getenv("HW_SCREENS_DUMP"))
            for (const qevDrawn& d : qevDrawRecord::Items())
                std::printf("%s #%d %s%s ctl=%d a=%.2f shown=(%d,%d)-(%d,%d)\n", name.c_str(), d.order,
                            layout::Name(d, qevDrawRecord::Scenes()).c_str(), d.tile ? " tile" : "",
                            d.control ? d.controlId : -1, d.alpha, d.shown.left, d.shown.top, d.shown.right,
                            d.shown.bottom);
        if (!m_dir.empty()) IMG_SavePNG(copy, (m_dir + "/" + name + ".png").c_str());
        m_shots.push_back({name, copy});
    }

    static void Post(int id) { qevEventManager::Get()->PostMessage(qevMsg_Clicked, id); }
    static void Key(int code) { qevEventManager::Get()->PostKey(qevEvent_Key, code, 0); }
    static void Char(int c) { qevEventManager::Get()->PostKey(qevEvent_Char, 0, c); }
    // A click, then the pointer away, so that no control shows its hover state.
    static void ClickAt(int x, int y) {
        Click(x, y);
        qevEventManager::Get()->PostMouse(qevEvent_MouseMove, 600, 5);
    }
    static void ClickIn(qevScene* scene, int id) {
        ClickControl(*scene, id);
        qevEventManager::Get()->PostMouse(qevEvent_MouseMove, 600, 5);
    }

    void Expect(const std::string& name, Expectation e) { m_expect[name] = std::move(e); }

    std::map<std::string, Expectation> m_expect;
    bool m_wasInHouse = false, m_leftHouse = false;
    std::deque<Step> m_plan;
    int m_settled = 0;
    int m_hookFrames = 0;
    std::string m_dir;
    std::string m_seen;
    std::vector<screens::Shot> m_shots;
};

TEST_F(ScreensTest, EveryScreenReadsCleanly) {
    Expect("menu", MenuButtonsShareTheCentre);
    for (const char* profile : {"profile", "profile-2", "profile-3", "profile-4"})
        Expect(profile,
               [](const std::vector<qevDrawn>& items) { return FigureInsideItsFrame(items, qevDrawRecord::Scenes()); });
    Expect("family-tree", EveryoneHasACard);
    // The way in, as a new player sees it.
    Add(
        "splash", [&] { return SceneIs(eScene_Splash); }, [] { ClickAt(500, 400); }, 4);
    Add(
        "menu", [&] { return SceneIs(eScene_Menu); },
        [&] { ClickIn(game->GetMenuScene(), theMenuScene::kManageGamesButton); });
    Add(
        "menu-change-player", [] { return Running("theChangePlayerDlg"); },
        [] { ClickIn(qevDialog::Running(), theChangePlayerDlg::kOkButton); });
    Add(
        "", [&] { return SceneIs(eScene_Menu); }, [&] { ClickIn(game->GetMenuScene(), theMenuScene::kPlayButton); }, 2);
    Add(
        "menu-nickname", [] { return Running("theCreateNickNameDlg"); },
        [] {
            for (char c : std::string("Ashdown")) Char(c);
            Key(qevKey_Enter);
            Key(qevKey_Enter);
        });
    // The story's pages, each once its text is all shown; the third waits for its OK.
    for (int page = 1; page <= 3; ++page) {
        Add(
            "", [&] { return SceneIs(eScene_Story); }, [] { ClickAt(500, 300); }, 3);
        Add(
            "story-" + std::to_string(page),
            [&] { return SceneIs(eScene_Story) && g_StoryBoard.State == ePage_Waiting; },
            [page] {
                if (page < 3) ClickAt(500, 300);
            },
            4);
    }
    Add(
        "", [&] { return SceneIs(eScene_Story); }, [] { ClickIn(CStoryScene::GetInstance(), CStoryScene::kOkButton); },
        2);
    Add(
        "adoption-tip", [] { return Running("theTipDialog") && CAdoptionScene::GetInstance()->IsActive(); },
        [] { Post(theTipDialog::kOkButton); });
    Add(
        "adoption", [&] { return SceneIs(eScene_Adoption); },
        [] { ClickIn(CAdoptionScene::GetInstance(), CAdoptionScene::kAdoptButton); });
    Add(
        "house-first", [&] { return SceneIs(eScene_Main); }, [&] { MakeFamily(); }, 20);
    Play();

    // The house view and its dialogs, with a family of four.
    Add(
        "house", [&] { return SceneIs(eScene_Main); }, [] { g_VillagerManager.SelectSlot(0); });
    Add(
        "house-selected", [&] { return SceneIs(eScene_Main); },
        [] { ClickIn(theMainScene::PeekInstance(), theMainScene::kDecorButton); });
    Add(
        "house-decor", [&] { return SceneIs(eScene_Main); },
        [] { ClickIn(theMainScene::PeekInstance(), theMainScene::kDecorButton); });
    Add(
        "", [&] { return SceneIs(eScene_Main); },
        [] { ClickIn(theMainScene::PeekInstance(), theMainScene::kBankButton); }, 2);
    Add(
        "house-bank", [] { return Running("CBankingDlg"); },
        [] { ClickIn(qevDialog::Running(), CBankingDlg::kOkButton); });
    Add(
        "", [&] { return SceneIs(eScene_Main); },
        [] { RunDiagnosisDialog(theMainScene::PeekInstance(), g_VillagerManager.Villagers[0]); }, 2);
    Add(
        "house-diagnosis", [] { return Running("theDiagnosisDialog"); }, [] { Post(theDiagnosisDialog::kOkButton); });
    Add(
        "", [&] { return SceneIs(eScene_Main); },
        [] { ClickIn(theMainScene::PeekInstance(), theMainScene::kMenuButton); }, 2);
    Add(
        "game-menu", [] { return Running("theGameMenuDialog"); },
        [] { ClickIn(qevDialog::Running(), theGameMenuDialog::kRows[0].control); });
    Add(
        "options", [] { return Running("theOptionsDialog"); }, [] { Post(theOptionsDialog::kEnterCodeButton); });
    Add(
        "options-code", [] { return Running("RedeemCreditDlg"); },
        [] { ClickIn(qevDialog::Running(), RedeemCreditDlg::kCancelButton); });
    Add(
        "", [] { return Running("theOptionsDialog"); }, [] { Post(theOptionsDialog::kEvictButton); }, 2);
    Add(
        "options-evict", [] { return Running("theMessageBoxDlg"); },
        [] { ClickIn(qevDialog::Running(), theMessageBoxDlg::kSecondButton); });
    Add(
        "", [] { return Running("theOptionsDialog"); },
        [] { ClickIn(qevDialog::Running(), theOptionsDialog::kCloseButton); }, 2);
    Add(
        "", [&] { return SceneIs(eScene_Main); },
        [] { ClickIn(theMainScene::PeekInstance(), theMainScene::kProfileButton); }, 2);
    Add(
        "profile", [&] { return SceneIs(eScene_Villager); },
        [&] { ClickIn(game->GetVillagerScene(), theVillagerScene::kNextButton); });
    Add(
        "profile-2", [&] { return SceneIs(eScene_Villager); },
        [&] { ClickIn(game->GetVillagerScene(), theVillagerScene::kNextButton); });
    Add(
        "profile-3", [&] { return SceneIs(eScene_Villager); },
        [&] { ClickIn(game->GetVillagerScene(), theVillagerScene::kNextButton); });
    Add(
        "profile-4", [&] { return SceneIs(eScene_Villager); }, [] { Key(qevKey_Escape); });
    Add(
        "", [&] { return SceneIs(eScene_Main); },
        [] { ClickIn(theMainScene::PeekInstance(), theMainScene::kStoreButton); }, 2);
    Add(
        "store", [&] { return SceneIs(eScene_Store); },
        [] { ClickIn(CScrollingStoreScene::GetInstance(), CScrollingStoreScene::kBankButton); });
    Add(
        "store-bank", [] { return Running("CBankingDlg"); },
        [] { ClickIn(qevDialog::Running(), CBankingDlg::kOkButton); });
    for (int category : kStoreCategories)
        Add(
            "store-" + std::to_string(category),
            [&, category] {
                if (!SceneIs(eScene_Store)) return false;
                if (CScrollingStoreScene::GetInstance()->GetCategory() != category)
                    CScrollingStoreScene::GetInstance()->SetCategory(category);
                return true;
            },
            nullptr, 4);
    Add(
        "", [&] { return SceneIs(eScene_Store); },
        [] {
            CScrollingStoreScene::GetInstance()->SetCategory(0);
            CScrollingStoreScene::GetInstance()->ClickRow(0);
        },
        2);
    Add(
        "store-purchase", [] { return Running("thePurchaseDialog"); },
        [] { ClickIn(qevDialog::Running(), thePurchaseDialog::kCancelButton); });
    Add(
        "", [&] { return SceneIs(eScene_Store); },
        [] { ClickIn(CScrollingStoreScene::GetInstance(), CScrollingStoreScene::kDoneButton); }, 2);
    Add(
        "", [&] { return SceneIs(eScene_Main); }, [] { Char('t'); }, 2);
    Add(
        "goals", [&] { return SceneIs(eScene_Goals); }, [] { Key(qevKey_Escape); });
    Add(
        "", [&] { return SceneIs(eScene_Main); }, [] { Char('c'); }, 2);
    Add(
        "collections", [&] { return SceneIs(eScene_Collections); }, [] { Key(qevKey_Escape); });
    Add(
        "", [&] { return SceneIs(eScene_Main); },
        [] {
            g_TipManager.RequestTip(2146, eScene_FamilyTree, true);
            Char('F');
        },
        2);
    Add(
        "family-tree-tip", [&] { return state->CurrentScene == eScene_FamilyTree && Running("theTipDialog"); },
        [] { Post(theTipDialog::kOkButton); });
    Add(
        "family-tree", [&] { return SceneIs(eScene_FamilyTree); }, [] { Key(qevKey_Escape); });
    Add(
        "", [&] { return SceneIs(eScene_Main); }, [&] { state->SwitchScene(eScene_Help); }, 2);
    Add(
        "help", [&] { return SceneIs(eScene_Help); },
        [&] { ClickIn(game->GetHelpScene(), theHelpScene::kDoneButton); });
    Add(
        "", [&] { return SceneIs(eScene_Main); }, [&] { state->SwitchScene(eScene_Dating); }, 2);
    Add(
        "dating", [&] { return SceneIs(eScene_Dating); },
        [] { ClickIn(CDatingScene::GetInstance(), CDatingScene::kRejectButton); });
    Play();
    Play();

    // The categories shown are those a player can reach: the rows of the store's menus,
    // clicked, and the other doors.
    std::set<int> reached = kStoreDoors;
    CScrollingStoreScene* store = CScrollingStoreScene::GetInstance();
    for (int menu : {CScrollingStoreScene::kStoreMenu, CScrollingStoreScene::kFurnitureMenu}) {
        reached.insert(menu);
        store->SetCategory(menu);
        const int rows = store->GetRowCount();
        for (int row = 0; row < rows; ++row) {
            store->SetCategory(menu);
            store->ClickRow(row);
            reached.insert(store->GetCategory());
        }
    }
    std::set<int> shown(kStoreCategories.begin(), kStoreCategories.end());
    shown.insert(CScrollingStoreScene::kStoreMenu);  // the "store" picture
    EXPECT_EQ(shown, reached);
}

}  // namespace
