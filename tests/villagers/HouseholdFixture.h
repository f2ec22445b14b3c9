#pragma once
// Shared set-up for the household tests: the house fixture with a new family's game
// state, an empty house and grid, a known bank, pantry and goals, a log of the test's
// own, every villager slot blank and an empty family tree; and a maker of people
// written field by field, so a test says exactly who lives in the house.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "core/CBankAccount.h"
#include "core/CFamilyStats.h"
#include "core/CGoalTracker.h"
#include "core/CNoticeLine.h"
#include "core/CPantry.h"
#include "engine/qevLog.h"
#include "villagers/CFamilyTree.h"
#include "villagers/CVillagerManager.h"
#include "world/CCamera.h"
#include "world/HouseFixture.h"

#include "HouseholdPerson.h"

class HouseholdTest : public HouseTest {
protected:
    static constexpr int kFoodCareer = kHouseholdPersonCareer;  // a kitchen job

    void SetUp() override {
        HouseTest::SetUp();
        m_logPath = m_scratch.path + "/household-log.txt";
        qevLog::Get()->SetFileName(m_logPath.c_str());
        SetPersistent(10000000);  // long enough ago for any absence a test needs
        gs->NewGame();
        g_CollisionMap.Clear();
        CHouseObjects::Reset();
        CGameClock::Reset();
        CGoalTracker::Reset();
        CFamilyStats::Reset();
        CBankAccount::SetBalance(5000.0);
        CPantry::FoodUnits = 500;
        CPantry::Delivery = 0;
        CNoticeLine::Clear();
        g_FamilyTree.Clear();
        g_Camera.SetPosition(0, 0);
        platform::RandClearScript();
    }

    std::string LogText() {
        std::ifstream in(m_logPath);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // A living person in a household slot, aged and processed up to `age`, ageing from
    // now, with or without a career; named after its slot.
    static CVillager& Person(int slot, int gender, int age, bool career = true) {
        return HouseholdPerson(slot, gender, age, career);
    }
    static CVillager& Slot(int slot) { return g_VillagerManager.Villagers[slot]; }
    static int GoalProgress(int goal) { return CGoalTracker::Entries[goal].Progress; }
    static uint32_t Now() { return uint32_t(qevElapsedSeconds()); }

    std::string m_logPath;
};
