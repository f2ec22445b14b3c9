#pragma once
// The family screens (goals, collections, dating, family tree) on a real screen over the
// way-in fixture's scratch images, with the family tree's own card pictures and body
// sheet copied in so that its card geometry and shape tests are the game's. Every
// screen singleton made by a test is taken down before the images go.
#include <filesystem>
#include <string>

#include "../intro/WayInFixture.h"
#include "ui/family/CAchievementsScene.h"
#include "ui/family/CCollectionScene.h"
#include "ui/family/CDatingScene.h"
#include "ui/family/CFamilyTreeInfoDlg.h"
#include "ui/family/CFamilyTreeScene.h"
#include "villagers/CFamilyTree.h"
#include "villagers/CVillagerManager.h"

class FamilyScreensTest : public WayInTest {
protected:
    void SetUp() override {
        WayInTest::SetUp();
        for (const char* file : {"familytree_parentframe.png", "familytree_childframe.png", "male_bodies00.png"})
            std::filesystem::copy_file(std::string(HW_SOURCE_DIR) + "/assets/images/" + file, m_images + "/" + file);
        g_FamilyTree.Clear();
        // The screens' own tips would open their bubbles in the first frame; the tests of
        // the tips clear these.
        for (int tip : kScreenTips) g_TipManager.MarkShown(tip);
    }
    static constexpr int kScreenTips[] = {2140, 2145, 2146, 2147};
    void TearDown() override {
        TakeDown<CAchievementsScene>();
        TakeDown<CCollectionScene>();
        TakeDown<CDatingScene>();
        TakeDown<CFamilyTreeScene>();
        g_VillagerManager.ResetAll();
        g_FamilyTree.Clear();
        WayInTest::TearDown();
    }
    template <class Scene>
    static void TakeDown() {
        if (!Scene::HasInstance()) return;
        if (Scene::GetInstance()->IsActive()) Scene::GetInstance()->SetActive(false);
        Scene::DestroyInstance();
    }
    // Opens a scene as the game object does after a switch.
    void Show(qevScene& scene, int id) {
        gs->SwitchScene(id);
        scene.SetActive(true);
    }
    void Click(qevScene& scene, int id) {
        const qevPoint p = Middle(scene, id);
        Press(p.x, p.y);
        Release(p.x, p.y);
    }
    static void Key(int code) { qevEventManager::Get()->PostKey(qevEvent_Key, code, 0); }

    // A household member who works (or not, with career -1).
    static CVillager& Member(int slot, int gender, int age, int career) {
        CVillager& v = g_VillagerManager.Villagers[slot];
        v.InUse = 1;
        v.MovedOut = 0;
        v.Stats.Health = 80;
        v.Identity.Gender = gender;
        v.Identity.Age = age;
        v.Career.CareerId = career;
        v.Career.Level = career == -1 ? -1 : 0;
        v.Career.UpdateSalary();
        std::snprintf(v.Identity.Name, sizeof v.Identity.Name, "Member%d", slot);
        return v;
    }
};
