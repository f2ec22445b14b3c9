// A picture of every screen and the layout check of each: the game with its own pictures
// is played into every scene and dialog in a fixed state, each screen's frame is recorded
// and checked (texts inside the screen and their dialog, nothing on top of anything else
// but where a screen lays it so, tips readable). With HW_SCREENS_DIR set (`make screens`)
// each screen is written there as a PNG, with a contact sheet of them all.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "../GameInHomeFixture.h"
#include "LayoutCheck.h"
#include "ScreenSheet.h"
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
#include "villagers/CVillagerManager.h"
#include "villagers/pets/CPetManager.h"

namespace {

// Things the screens lay over each other on purpose, beyond what the check lets be by rule
// (a list's rows scrolling under the fixed buttons, texts and controls on a background or
// a plate that holds them, the same words twice as a shadow). A screen's own go in its step.
const std::vector<layout::Allowed> kEverywhere = {
    {"MenuBtn", "theGameMenuDialog control"},  // the menu's ring buttons over their discs and pictures
};

class ScreensTest : public GameInHomeTest {
protected:
    struct Step {
        std::string name;                 // empty: no picture, only the action
        std::function<bool()> ready;      // the screen is up
        std::function<void()> then;       // after the picture: on to the next screen
        std::vector<layout::Allowed> allowed;
        int settle = 8;                   // frames shown before the picture (fades end)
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

    // A family of four with a baby, a pet and a few things on the belt; every tip seen.
    void MakeFamily() {
        g_TipManager.MarkAllShown(true);
        // Ages in age units, 20 a year: a father of 31, a boy of 9 and a baby girl.
        g_VillagerManager.AddNewVillager(11, 0, 620);
        g_VillagerManager.AddNewVillager(12, 0, 180);
        g_VillagerManager.AddNewVillager(13, 1, 5);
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
            if (m_settled == step.settle - 1) qevDrawRecord::Start();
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

    std::deque<Step> m_plan;
    int m_settled = 0;
    int m_hookFrames = 0;
    std::string m_dir;
    std::string m_seen;
    std::vector<screens::Shot> m_shots;
};

TEST_F(ScreensTest, EveryScreenReadsCleanly) {
    // The way in, as a new player sees it.
    Add("splash", [&] { return SceneIs(eScene_Splash); }, [] { ClickAt(500, 400); },  4);
    Add("menu", [&] { return SceneIs(eScene_Menu); },
         [&] { ClickIn(game->GetMenuScene(), theMenuScene::kManageGamesButton); });
    Add("menu-change-player", [] { return Running("theChangePlayerDlg"); },
         [] { ClickIn(qevDialog::Running(), theChangePlayerDlg::kOkButton); });
    Add("", [&] { return SceneIs(eScene_Menu); },
         [&] { ClickIn(game->GetMenuScene(), theMenuScene::kPlayButton); },  2);
    Add("menu-nickname", [] { return Running("theCreateNickNameDlg"); }, [] {
             for (char c : std::string("Ashdown")) Char(c);
             Key(qevKey_Enter);
             Key(qevKey_Enter);
         });
    // The story's pages, each once its text is all shown; the third waits for its OK.
    for (int page = 1; page <= 3; ++page) {
        Add("", [&] { return SceneIs(eScene_Story); }, [] { ClickAt(500, 300); }, 3);
        Add("story-" + std::to_string(page),
            [&] { return SceneIs(eScene_Story) && g_StoryBoard.State == ePage_Waiting; },
            [page] {
                if (page < 3) ClickAt(500, 300);
            }, 4);
    }
    Add("", [&] { return SceneIs(eScene_Story); },
        [] { ClickIn(CStoryScene::GetInstance(), CStoryScene::kOkButton); }, 2);
    Add("adoption-tip", [] { return Running("theTipDialog") && CAdoptionScene::GetInstance()->IsActive(); },
         [] { Post(theTipDialog::kOkButton); });
    Add("adoption", [&] { return SceneIs(eScene_Adoption); },
         [] { ClickIn(CAdoptionScene::GetInstance(), CAdoptionScene::kAdoptButton); });
    Add("house-first", [&] { return SceneIs(eScene_Main); }, [&] { MakeFamily(); }, 20);
    Play();

    // The house view and its dialogs, with a family of four.
    Add("house", [&] { return SceneIs(eScene_Main); }, [] { g_VillagerManager.SelectSlot(0); });
    Add("house-selected", [&] { return SceneIs(eScene_Main); },
        [] { ClickIn(theMainScene::PeekInstance(), theMainScene::kDecorButton); });
    Add("house-decor", [&] { return SceneIs(eScene_Main); },
        [] { ClickIn(theMainScene::PeekInstance(), theMainScene::kDecorButton); });
    Add("", [&] { return SceneIs(eScene_Main); },
        [] { ClickIn(theMainScene::PeekInstance(), theMainScene::kBankButton); }, 2);
    Add("house-bank", [] { return Running("CBankingDlg"); },
        [] { ClickIn(qevDialog::Running(), CBankingDlg::kOkButton); });
    Add("", [&] { return SceneIs(eScene_Main); },
        [] { RunDiagnosisDialog(theMainScene::PeekInstance(), g_VillagerManager.Villagers[0]); }, 2);
    Add("house-diagnosis", [] { return Running("theDiagnosisDialog"); },
        [] { Post(theDiagnosisDialog::kOkButton); });
    Add("", [&] { return SceneIs(eScene_Main); },
        [] { ClickIn(theMainScene::PeekInstance(), theMainScene::kMenuButton); }, 2);
    Add("game-menu", [] { return Running("theGameMenuDialog"); },
        [] { ClickIn(qevDialog::Running(), theGameMenuDialog::kRows[0].control); });
    Add("options", [] { return Running("theOptionsDialog"); },
        [] { Post(theOptionsDialog::kEnterCodeButton); });
    Add("options-code", [] { return Running("RedeemCreditDlg"); },
        [] { ClickIn(qevDialog::Running(), RedeemCreditDlg::kCancelButton); });
    Add("", [] { return Running("theOptionsDialog"); },
        [] { Post(theOptionsDialog::kEvictButton); }, 2);
    Add("options-evict", [] { return Running("theMessageBoxDlg"); },
        [] { ClickIn(qevDialog::Running(), theMessageBoxDlg::kSecondButton); });
    Add("", [] { return Running("theOptionsDialog"); },
        [] { ClickIn(qevDialog::Running(), theOptionsDialog::kCloseButton); }, 2);
    Add("", [&] { return SceneIs(eScene_Main); },
        [] { ClickIn(theMainScene::PeekInstance(), theMainScene::kProfileButton); }, 2);
    Add("profile", [&] { return SceneIs(eScene_Villager); },
        [&] { ClickIn(game->GetVillagerScene(), theVillagerScene::kNextButton); });
    Add("profile-2", [&] { return SceneIs(eScene_Villager); },
        [&] { ClickIn(game->GetVillagerScene(), theVillagerScene::kNextButton); });
    Add("profile-3", [&] { return SceneIs(eScene_Villager); },
        [&] { ClickIn(game->GetVillagerScene(), theVillagerScene::kNextButton); });
    Add("profile-4", [&] { return SceneIs(eScene_Villager); }, [] { Key(qevKey_Escape); });
    Add("", [&] { return SceneIs(eScene_Main); },
        [] { ClickIn(theMainScene::PeekInstance(), theMainScene::kStoreButton); }, 2);
    Add("store", [&] { return SceneIs(eScene_Store); },
        [] { ClickIn(CScrollingStoreScene::GetInstance(), CScrollingStoreScene::kBankButton); });
    Add("store-bank", [] { return Running("CBankingDlg"); },
        [] { ClickIn(qevDialog::Running(), CBankingDlg::kOkButton); });
    for (int category : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                         CScrollingStoreScene::kFurnitureMenu})
        Add("store-" + std::to_string(category), [&, category] {
                if (!SceneIs(eScene_Store)) return false;
                if (CScrollingStoreScene::GetInstance()->GetCategory() != category)
                    CScrollingStoreScene::GetInstance()->SetCategory(category);
                return true;
            }, nullptr, 4);
    Add("", [&] { return SceneIs(eScene_Store); }, [] {
            CScrollingStoreScene::GetInstance()->SetCategory(0);
            CScrollingStoreScene::GetInstance()->ClickRow(0);
        }, 2);
    Add("store-purchase", [] { return Running("thePurchaseDialog"); },
        [] { ClickIn(qevDialog::Running(), thePurchaseDialog::kCancelButton); });
    Add("", [&] { return SceneIs(eScene_Store); },
        [] { ClickIn(CScrollingStoreScene::GetInstance(), CScrollingStoreScene::kDoneButton); }, 2);
    Add("", [&] { return SceneIs(eScene_Main); }, [] { Char('t'); }, 2);
    Add("goals", [&] { return SceneIs(eScene_Goals); }, [] { Key(qevKey_Escape); });
    Add("", [&] { return SceneIs(eScene_Main); }, [] { Char('c'); }, 2);
    Add("collections", [&] { return SceneIs(eScene_Collections); }, [] { Key(qevKey_Escape); });
    Add("", [&] { return SceneIs(eScene_Main); }, [] {
            g_TipManager.RequestTip(2146, eScene_FamilyTree, true);
            Char('F');
        }, 2);
    Add("family-tree-tip", [&] { return state->CurrentScene == eScene_FamilyTree && Running("theTipDialog"); },
        [] { Post(theTipDialog::kOkButton); });
    Add("family-tree", [&] { return SceneIs(eScene_FamilyTree); }, [] { Key(qevKey_Escape); });
    Add("", [&] { return SceneIs(eScene_Main); }, [&] { state->SwitchScene(eScene_Help); }, 2);
    Add("help", [&] { return SceneIs(eScene_Help); },
        [&] { ClickIn(game->GetHelpScene(), theHelpScene::kDoneButton); });
    Add("", [&] { return SceneIs(eScene_Main); }, [&] { state->SwitchScene(eScene_Dating); }, 2);
    Add("dating", [&] { return SceneIs(eScene_Dating); },
        [] { ClickIn(CDatingScene::GetInstance(), CDatingScene::kRejectButton); });
    Play();
    Play();
}

}  // namespace
