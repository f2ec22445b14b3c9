// A picture of every screen and the layout check of each: the game with its own pictures
// is played into every scene and dialog in a fixed state, each screen's frame is recorded
// and checked (texts inside the screen and their dialog, nothing on top of anything else
// but where a screen lays it so, tips readable). With HW_SCREENS_DIR set (`make screens`)
// each screen is written there as a PNG, with a contact sheet of them all.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "../GameInHomeFixture.h"
#include "LayoutCheck.h"
#include "ScreenSheet.h"
#include "core/CTextResources.h"
#include "engine/qevDialog.h"
#include "engine/qevDrawRecord.h"
#include "engine/qevScreenImpl.h"
#include "ui/CItemBelt.h"
#include "ui/CTipManager.h"
#include "ui/family/CAchievementsScene.h"
#include "ui/family/CCollectionScene.h"
#include "ui/family/CDatingScene.h"
#include "ui/family/CFamilyTreeScene.h"
#include "ui/intro/CAdoptionScene.h"
#include "ui/intro/CStoryScene.h"
#include "ui/intro/theChangePlayerDlg.h"
#include "ui/intro/theCreateNickNameDlg.h"
#include "ui/intro/theMenuScene.h"
#include "ui/menus/theGameMenuDialog.h"
#include "ui/menus/theOptionsDialog.h"
#include "ui/store/CBankingDlg.h"
#include "ui/store/CScrollingStoreScene.h"
#include "ui/store/thePurchaseDialog.h"
#include "ui/theMainScene.h"
#include "ui/theTipDialog.h"
#include "villagers/CVillagerManager.h"
#include "villagers/pets/CPetManager.h"
#include "world/CHouseObjects.h"

namespace {

// Things the screens lay over each other on purpose.
const std::vector<layout::Allowed> kEverywhere = {};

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
        if (!m_plan.empty()) ADD_FAILURE() << "never reached the screen " << m_plan.front().name;
        m_plan.clear();
    }

    void OnHookFrame() override {
        if (++m_hookFrames > 20000) {
            if (m_hookFrames == 20001) ADD_FAILURE() << "a modal loop ran for ever";
            qevScreen::Get()->RequestQuit();
            return;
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
             layout::Check(qevDrawRecord::Items(), qevDrawRecord::Scenes(), back->w, back->h, all, copy))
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
    static void ClickIn(qevScene* scene, int id) { ClickControl(*scene, id); }

    std::deque<Step> m_plan;
    int m_settled = 0;
    int m_hookFrames = 0;
    std::string m_dir;
    std::vector<screens::Shot> m_shots;
};

TEST_F(ScreensTest, EveryScreenReadsCleanly) {
    // The way in, as a new player sees it.
    Add("splash", [&] { return SceneIs(eScene_Splash); }, [] { Click(500, 400); },  4);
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
    Add("story", [&] { return SceneIs(eScene_Story); },
         [] { ClickIn(CStoryScene::GetInstance(), CStoryScene::kSkipButton); });
    Add("adoption-tip", [] { return Running("theTipDialog") && CAdoptionScene::GetInstance()->IsActive(); },
         [] { Post(theTipDialog::kOkButton); });
    Add("adoption", [&] { return SceneIs(eScene_Adoption); },
         [] { ClickIn(CAdoptionScene::GetInstance(), CAdoptionScene::kAdoptButton); });
    Add("house-first-tip", [] { return Running("theTipDialog") && theMainScene::PeekInstance() &&
                                        theMainScene::PeekInstance()->IsActive(); },
         [] {
             g_TipManager.MarkAllShown(true);
             Post(theTipDialog::kOkButton);
         });
    Play();
}

}  // namespace
