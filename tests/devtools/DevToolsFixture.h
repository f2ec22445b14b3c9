#pragma once
// The developer tools on a real (dummy-driver) screen over a fresh game state: images and
// data files come from a scratch folder of the test's own, so nothing beside the program
// is read or written; the mouse is a scripted one and the house camera starts computed.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/CImageTable.h"
#include "core/CTextResources.h"
#include "core/CoreFixture.h"
#include "devtools/CLightSourceEditor.h"
#include "devtools/CWaypointEditor.h"
#include "devtools/DevTools.h"
#include "engine/qevEventManager.h"
#include "engine/qevScreen.h"
#include "engine/qevScreenImpl.h"
#include "platform/Input.h"
#include "world/CCamera.h"
#include "world/CWaypoints.h"
#include "world/sky/CDaylight.h"
#include "TestGameState.h"

namespace devtest {

// Every data file in one folder, images in another.
class FolderState : public TestGameState {
public:
    FolderState(std::string images, std::string assets)
        : TestGameState(std::move(images)), m_assets(std::move(assets)) {}
    const char* GetAssetPath(const char* fileName) override {
        m_asset = m_assets + "/" + fileName;
        return m_asset.c_str();
    }
    std::string m_assets, m_asset;
};

inline std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace devtest

class DevToolsTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        CImageTable::DestroyInstance();
        images = m_files.path + "/images";
        assets = m_files.path + "/assets";
        std::filesystem::create_directories(images);
        std::filesystem::create_directories(assets);
        state = std::make_unique<devtest::FolderState>(images, assets);
        ASSERT_NE(qevScreen::Create(1024, 768, "test", true, 32), nullptr);
        qevScreen::Get()->SetPacing(false);
        platform::SetInputOverride(&mouse);
        g_Camera = CCamera();
        g_Camera.RecomputeView(true);
        g_Daylight.Reset();
        g_Daylight.HourOffset = 0.0f;
        g_Waypoints = CWaypoints();
        g_LightSourceEditor = CLightSourceEditor();
        g_WaypointEditor = CWaypointEditor();
    }
    void TearDown() override {
        DevTools::SetEnabled(false);
        DevTools::SetActiveEditor(nullptr);
        g_Daylight.Release();
        g_Daylight.Reset();
        g_Daylight.HourOffset = 0.0f;
        g_Camera = CCamera();
        g_Waypoints = CWaypoints();
        CTextResources::DestroyInstance();
        CImageTable::DestroyInstance();
        qevScreen::Destroy();
        qevEventManager::Destroy();
        platform::SetInputOverride(nullptr);
        state.reset();
        CoreTest::TearDown();
    }

    // A picture of columns x rows cells of w x h, opaque in one colour.
    void Sheet(const std::string& name, int columns, int rows, int w, int h, uint32_t argb = 0xFF808080u) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, columns * w, rows * h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, argb);
        ASSERT_EQ(IMG_SavePNG(s, (images + "/" + name).c_str()), 0);
        SDL_FreeSurface(s);
    }

    // The game's four fonts, from the program's images.
    void LoadFonts() {
        for (const char* font : {"Segoe24", "Segoe24Bold", "Segoe32Bold", "Segoe36Bold"})
            std::filesystem::copy_file(std::string(HW_SOURCE_DIR) + "/assets/images/" + font + ".png",
                                       images + "/" + font + ".png");
        CTextResources::GetInstance()->CreateFonts();
    }

    void SetMouse(int x, int y) {
        mouse.x = x;
        mouse.y = y;
    }
    SDL_Surface* Back() const { return qevScreen::Get()->Impl()->backBuffer; }
    uint32_t Px(int x, int y) const {
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(Back()->pixels) + y * Back()->pitch)[x];
    }
    void FillBack(uint32_t argb) { SDL_FillRect(Back(), nullptr, argb); }

    ScratchDir m_files;
    std::string images, assets;
    std::unique_ptr<devtest::FolderState> state;
    platform::InputState mouse;
};
