/*
 * Sets up a 1024 by 768 screen, a scratch program folder of generated pictures and a new game, so
 * that tests can open dialogs and check what they draw and answer. SetUp writes the pictures
 * before it makes the screen and the fonts; TearDown drops them again and puts back the shared
 * overlap values. A test hands Play a step; the frame hook counts frames and calls the step, which
 * can post clicks and keys through the event manager. Px then reads the back buffer to compare
 * with the colour constants.
 */
#pragma once
// The game's dialogs on a real screen: a fresh game state, the game fonts, and made-up
// frames, buttons and arrows of known sizes whose colours tell them apart. Modal loops
// run their frames at once; a frame hook plays the player's part.
#include <SDL_image.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/CoreFixture.h"
#include "core/CImageTable.h"
#include "core/CTextResources.h"
#include "engine/qevControls.h"
#include "engine/qevDialog.h"
#include "engine/qevEventManager.h"
#include "engine/qevFrameHooks.h"
#include "engine/qevScreen.h"
#include "engine/qevScreenImpl.h"
#include "ui/CTipManager.h"

namespace dlgtest {

constexpr int kButtonWidth = 120, kButtonHeight = 40;
constexpr int kTile = 32;
// Written as alpha, red, green, blue, the layout Grid paints in, so Px can be compared with them
// directly when the back buffer has that layout too.
constexpr uint32_t kOrange = 0xFFE08020u;
constexpr uint32_t kPaper = 0xFFF0E8C8u;
constexpr uint32_t kGreen = 0xFF20A040u;
constexpr uint32_t kRed = 0xFFC02020u;
constexpr uint32_t kArrow = 0xFF00FFFFu;
constexpr uint32_t kWhiteScene = 0xFFFFFFFFu;

// A scene under the dialogs: white all over, counting its updates.
class WhiteScene : public qevScene {
public:
    void OnDraw() override {
        qevRect all{0, 0, 1024, 768};
        qevScreen::Get()->FillRectRGBA(all, 1.0f, 1.0f, 1.0f, 1.0f);
    }
    void OnUpdate() override {
        ++updates;
        if (onUpdate) onUpdate();
    }
    int updates = 0;
    std::function<void()> onUpdate;
};

}  // namespace dlgtest

class GameDialogTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        m_program = std::make_unique<ScratchDir>();
        m_program->UseProgram("bin", platform::ProgramName());
        m_images = m_program->path + "/bin/images";
        std::filesystem::create_directories(m_images);
        for (const char* font : {"Segoe24", "Segoe24Bold", "Segoe32Bold", "Segoe36Bold"})
            std::filesystem::copy_file(std::string(HW_SOURCE_DIR) + "/assets/images/" + font + ".png",
                                       m_images + "/" + font + ".png");
        using namespace dlgtest;
        // Nine tiles side by side make a 288 by 32 strip; each button has three frames of 120 by
        // 40, so 360 by 40.
        Grid("OrangeDlgTileGrid.png", 9, kTile, kTile, kOrange);
        Grid("dlgemailgrid.png", 9, kTile, kTile, kPaper);
        Grid("btn_green.png", 3, kButtonWidth, kButtonHeight, kGreen);
        Grid("btn_red.png", 3, kButtonWidth, kButtonHeight, kRed);
        Grid("arrowglow.png", 1, 40, 60, kArrow);
        Grid("arrowglowdown.png", 1, 40, 60, kArrow);
        Grid("arrowleftglow.png", 1, 60, 40, kArrow);
        Grid("arrowrightglow.png", 1, 60, 40, kArrow);
        // These are static and outlive the test, so their values are kept here for TearDown to
        // restore.
        m_overlap[0] = qevTiledBackground::s_overlapX;
        m_overlap[1] = qevTiledBackground::s_overlapY;
        qevTiledBackground::s_overlapX = 12;
        qevTiledBackground::s_overlapY = 18;

        ASSERT_NE(qevScreen::Create(1024, 768, "test", true, 32), nullptr);
        screen = qevScreen::Get();
        screen->SetPacing(false);
        CTextResources::GetInstance()->CreateFonts();
        gs->NewGame();
        parent.SetActive(true);
        // The hook gets this fixture as a bare pointer, so TearDown has to remove it before the
        // fixture is gone.
        qevAddFrameHook(&GameDialogTest::RunHook, this);
    }
    void TearDown() override {
        parent.SetActive(false);
        qevRemoveFrameHook(&GameDialogTest::RunHook, this);
        CTextResources::DestroyInstance();
        CImageTable::DestroyInstance();
        qevScreen::Destroy();
        qevEventManager::Destroy();
        m_program.reset();
        qevTiledBackground::s_overlapX = m_overlap[0];
        qevTiledBackground::s_overlapY = m_overlap[1];
        CoreTest::TearDown();
    }

    // A picture of frames across, each w x h, all in one colour.
    void Grid(const char* name, int frames, int w, int h, uint32_t argb) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, frames * w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, argb);
        ASSERT_EQ(IMG_SavePNG(s, (m_images + "/" + name).c_str()), 0);
        SDL_FreeSurface(s);
    }

    // The player: called after every frame of a modal loop with the frame's number (1 up).
    void Play(std::function<void(int)> step) {
        // Counting starts again, so the next frame is number 1 for the new step.
        m_step = std::move(step);
        m_frame = 0;
    }
    static void RunHook(void* self) {
        auto* t = static_cast<GameDialogTest*>(self);
        ++t->m_frame;
        if (t->m_step) t->m_step(t->m_frame);
        // A dialog nobody answers would hold the test for ever.
        if (t->m_frame == kFrameLimit) {
            ADD_FAILURE() << "a modal loop ran " << kFrameLimit << " frames";
            // The count meets the limit once until Play resets it, so one failure is reported and
            // one quit requested even if frames go on.
            qevScreen::Get()->RequestQuit();
        }
    }
    static constexpr int kFrameLimit = 3000;
    int Frames() const { return m_frame; }

    static bool Click(int x, int y) {
        // The answer to the press is dropped; the caller gets what the release was answered with.
        qevEventManager::Get()->PostMouse(qevEvent_ButtonDown, x, y);
        return qevEventManager::Get()->PostMouse(qevEvent_ButtonUp, x, y);
    }
    static bool ClickControl(qevScene& dialog, int id) {
        qevControl* c = dialog.FindControl(id);
        if (!c) return false;
        qevRect r;
        c->GetRect(r);
        // The middle of the control: edges 100 and 220 give x 160.
        return Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    static bool Key(int code) { return qevEventManager::Get()->PostKey(qevEvent_Key, code, 0); }

    SDL_Surface* Back() const { return screen->Impl()->backBuffer; }
    uint32_t Px(int x, int y) const {
        // Pitch counts bytes, so the row is stepped to on a byte pointer before x counts 32-bit
        // pixels. x and y must lie inside the buffer, as nothing here checks them.
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(Back()->pixels) + y * Back()->pitch)[x];
    }

    qevScreen* screen = nullptr;
    dlgtest::WhiteScene parent;
    std::unique_ptr<ScratchDir> m_program;
    std::string m_images;
    int m_overlap[2] = {};
    std::function<void(int)> m_step;
    int m_frame = 0;
};
