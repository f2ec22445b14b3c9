#pragma once
// Shared set-up for the behaviour tests: a house with an empty grid and no furniture, every
// place free, and villagers made in code. Some checks only mean something once the plan
// builders, the behaviour start or the villager record are the real ones; the probes below
// tell, and the tests that need them say so when they skip.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TestGameState.h"

#include "core/ActivitySlots.h"
#include "core/CNoticeLine.h"
#include "villagers/CAnimDB.h"
#include "villagers/CVillager.h"
#include "villagers/eBehavior.h"
#include "world/HouseFixture.h"

class ScriptTest : public HouseTest {
protected:
    void SetUp() override {
        HouseTest::SetUp();
        ReleaseAllActivitySlots();
        CNoticeLine::Clear();
        CNoticeLine::StringId = -1;
    }
    void TearDown() override {
        ReleaseAllActivitySlots();
        CNoticeLine::Clear();
        HouseTest::TearDown();
    }

    // A household member in use, with middling needs and no career.
    static std::unique_ptr<CVillager> MakeVillager(int age, int gender = eGender_Female, int nameIndex = 1,
                                                   int slot = 0) {
        auto v = std::make_unique<CVillager>();
        v->InUse = 1;
        v->SlotIndex = slot;
        v->Identity.Age = age;
        v->Identity.Gender = gender;
        v->Identity.NameIndex = nameIndex;
        v->Stats.Health = 80;
        v->Stats.Energy = 60;
        v->Stats.Hunger = 20;
        v->Stats.Grime = 50;
        v->Stats.Bladder = 50;
        v->PosX = 800;
        v->PosY = 1400;
        return v;
    }

    // A block of free floor cells of a zone, its top-left cell at (row, column).
    static void MakeZone(int zone, int row, int column, int width = 1, int height = 1) {
        for (int r = row; r < row + height; ++r)
            for (int c = column; c < column + width; ++c)
                g_CollisionMap.EncodeCell(r, c, false, eTerrain_IndoorFloor, zone, 0, 0);
    }

    // Reads the generated house ("cmap.dat" of the source tree) into the grid, and with
    // anims the animation data too; false when the house is not there yet.
    static bool LoadHouse(bool anims = false) {
        struct SourceAssets : TestGameState {
            const char* GetAssetPath(const char* fileName) override {
                path = std::string(HW_SOURCE_DIR) + "/assets/assets/" + fileName;
                return path.c_str();
            }
            std::string path;
        } assets;
        if (anims) g_AnimDB.Load();
        return std::filesystem::exists(std::string(HW_SOURCE_DIR) + "/assets/assets/cmap.dat") && g_CollisionMap.Load();
    }

    // The queued steps, up to the first empty one.
    static std::vector<CPlanStep> Steps(const CVillager& v) {
        std::vector<CPlanStep> steps;
        for (const CPlanStep& s : v.Plan.Steps) {
            if (s.Opcode == ePlanStep_None) break;
            steps.push_back(s);
        }
        return steps;
    }

    static void OwnItem(int id) { CInventory::Owned[id - CInventory::kStockCount] = 1; }

    // Probes of the neighbours' code.
    static bool PlanBuildersAreReal() {
        auto plan = std::make_unique<CPlan>();
        plan->AddWork(3);
        return plan->Steps[0].Opcode == ePlanStep_Work;
    }
    static bool StartBehaviorIsReal() {
        auto v = std::make_unique<CVillager>();
        v->SlotIndex = 30;  // a visitor: no emergency substitution, no draw
        v->StartBehavior(7, nullptr);
        return v->BehaviorStarts == 1 && v->CurrentBehavior == 7;
    }
    static bool RecordIsReal() {
        CVillagerStats stats;
        stats.Symptoms[eSymptom_Headache] = 1;
        CCareer career;
        career.CareerId = 100;
        return stats.IsSick() && career.Category() == eCareerCategory_Crafts;
    }
};

#define SKIP_UNLESS(probe, what) \
    if (probe) {                 \
    } else                       \
        GTEST_SKIP() << what << " still stand-ins here"
