#pragma once
// The scenes of the way into the game on a real screen over a scratch images folder: the
// game fonts, the dialog pictures of the dialog tests, and whatever a test adds. Pictures
// not there are drawn as blank stand-ins. Scenes run frame by frame; modal dialogs run
// their frames at once, with the frame hook playing the player's part.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/CFamilyStats.h"
#include "core/hwBlocks.h"
#include "engine/qevScene.h"
#include "engine/qevTextControl.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "ui/DialogFixture.h"

class WayInTest : public GameDialogTest {
protected:
    void SetUp() override {
        GameDialogTest::SetUp();
        parent.SetActive(false);  // the scenes under test take the events
        platform::SetInputOverride(&m_input);
    }
    void TearDown() override {
        platform::SetInputOverride(nullptr);
        GameDialogTest::TearDown();
    }

    // One frame of a scene as the game object runs it.
    static void Frame(qevScene& scene) {
        scene.Update();
        scene.Draw();
    }
    void Press(int x, int y) {
        m_input = {x, y, true};
        qevEventManager::Get()->PostMouse(qevEvent_ButtonDown, x, y);
    }
    void Release(int x, int y) {
        m_input = {x, y, false};
        qevEventManager::Get()->PostMouse(qevEvent_ButtonUp, x, y);
    }
    void Move(int x, int y) {
        m_input.x = x;
        m_input.y = y;
        qevEventManager::Get()->PostMouse(qevEvent_MouseMove, x, y);
    }
    static void Type(const char* text) {
        for (const char* p = text; *p; ++p) qevEventManager::Get()->PostKey(qevEvent_Char, 0, *p);
    }
    // The middle of a control of the scene (or dialog).
    static qevPoint Middle(qevScene& scene, int id) {
        qevRect r{};
        if (qevControl* c = scene.FindControl(id)) c->GetRect(r);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    static const char* TextOf(const qevTextControl* field) {
        return field && field->PeekText() ? field->PeekText() : "";
    }

    void WriteIni(const std::string& lines) {
        ScratchDir::WriteFile(m_program->path + "/bin/qev.ini", "[qev]\n" + lines);
    }

    void FillBack(uint32_t argb) { SDL_FillRect(Back(), nullptr, argb); }

    // The persistent clock moves on by whole seconds.
    void Seconds(int n) { clock.now += n; }

    platform::InputState m_input;

    static int32_t& FamilyStart() { return CFamilyStats::Words[0][CFamilyStats::eWord_FoundedAt]; }

    // A player with a family of one in slot `slot` (saved, with its backup), named `name`.
    void SavePlayer(int slot, const char* name, int32_t familyStart) {
        gs->NewGame();
        qevStrCopyN(gs->FamilyName, name, 20);
        FamilyStart() = familyStart;
        CVillager& v = g_VillagerManager.Villagers[0];
        v.InUse = 1;
        v.Stats.Health = 80;
        v.Identity.Age = 500;
        qevStrCopyN(v.Identity.Name, name, 20);
        gs->CurrentSlot = uint32_t(slot);
        gs->SlotUsed[slot - 1] = 1;
        qevStrCopyN(gs->PlayerNames[slot - 1], name, 20);
        ASSERT_TRUE(gs->Save(slot));
        ASSERT_TRUE(gs->Save(slot));
        ASSERT_TRUE(gs->Save(0));
    }
};
