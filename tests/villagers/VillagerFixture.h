#pragma once
// Shared set-up for the villager record tests: the game-state fixture with a family's
// bank, pantry, goals, rooms and furniture in a known state, a log of the test's own,
// and a blank villager in slot 3.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/CBankAccount.h"
#include "core/CCareerRooms.h"
#include "core/CGameClock.h"
#include "core/CGoalTracker.h"
#include "core/CInventory.h"
#include "core/CNoticeLine.h"
#include "core/CPantry.h"
#include "core/CoreFixture.h"
#include "core/eStringId.h"
#include "engine/qevLog.h"
#include "villagers/CVillager.h"
#include "world/CCollisionMap.h"
#include "world/CHouseObjects.h"

class VillagerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        m_logPath = m_scratch.path + "/villager-log.txt";
        qevLog::Get()->SetFileName(m_logPath.c_str());
        CGameClock::Reset();
        CGoalTracker::Reset();
        CBankAccount::Reset();
        CBankAccount::SetBalance(5000.0);
        CInventory::Reset();
        for (uint8_t& owned : CInventory::Owned) owned = 0;
        CCareerRooms::Reset();
        CPantry::FoodUnits = 500;
        CNoticeLine::Clear();
        CHouseObjects::Reset();
        g_CollisionMap.Clear();
        for (int32_t& slot : gs->ActivitySlots) slot = -1;
        v.SlotIndex = 3;
        v.Reset();
    }
    void TearDown() override {
        CHouseObjects::Reset();
        g_CollisionMap.Clear();
        CoreTest::TearDown();
    }

    std::string LogText() {
        std::ifstream in(m_logPath);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // Owns a store item of ids 225..428 (renovations, room upgrades).
    static void Own(int id) { CInventory::Owned[id - CInventory::kStockCount] = 1; }
    // A decor object standing in the house (not stamped into the grid).
    static void Place(int item) {
        CHouseObject& o = CHouseObjects::Objects[CHouseObjects::Count++];
        o.Item = item;
        o.Serial = CHouseObjects::Count;
        o.Flags = CHouseObject::kPlaced;
    }
    static int GoalProgress(int goal) { return CGoalTracker::Entries[goal].Progress; }

    // Whether the plan builders are in the build yet (their stand-ins queue nothing).
    static bool PlanBuildersWork() {
        static CVillager probe;
        probe.Plan.Init(&probe);
        probe.Plan.AddIdle(1, 0);
        bool works = !probe.Plan.IsEmpty();
        probe.Plan.Steps[0] = CPlanStep{};
        return works;
    }

    CVillager v;
    std::string m_logPath;
};
