#pragma once
// Shared set-up for the household events, letters and happenings: a household of the
// test's own making with a known bank, pantry and goals, the event manager made afresh,
// and helpers to script the random draws. EventDialogTest adds a real screen with the
// game fonts and made-up frames and buttons, so the dialogs run their modal loops.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/CBankAccount.h"
#include "core/CGameClock.h"
#include "core/CGoalTracker.h"
#include "core/CInventory.h"
#include "core/CPantry.h"
#include "core/CTextResources.h"
#include "engine/qevUtil.h"
#include "events/CHappenings.h"
#include "events/CIslandEvent.h"
#include "events/CIslandEventManager.h"
#include "platform/Random.h"
#include "ui/DialogFixture.h"
#include "villagers/CFamilyTree.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eBehavior.h"
#include "villagers/eGender.h"
#include "world/CCollisionMap.h"
#include "world/CEnvironment.h"
#include "world/CHouseObjects.h"
#include "world/sky/CWeather.h"
#include "world/yard/CCollectableItem.h"

namespace evtest {

constexpr int kKitchenCareer = 5;

// A living person in a household slot, processed up to its age, named "P<slot>".
inline CVillager& Person(int slot, int gender, int age, bool career = true) {
    CVillager& v = g_VillagerManager.Villagers[slot];
    v.Reset();
    v.SlotIndex = slot;
    v.InUse = 1;
    v.Identity.Gender = gender;
    v.Identity.Age = age;
    v.Identity.NameIndex = 2 * slot + 2;
    v.Identity.HeadVariant = slot;
    v.Identity.Outfit = slot + 1;
    std::snprintf(v.Identity.Name, sizeof v.Identity.Name, "P%d", slot);
    v.Stats.Init(age);
    if (career) {
        v.Career.CareerId = kKitchenCareer;
        v.Career.Level = 0;
        v.Career.Progress = 0;
        v.Career.UpdateSalary();
    } else {
        v.Career.Clear();
    }
    v.PosX = 1000 + 100 * slot;
    v.PosY = 1000;
    return v;
}

inline CVillager& Slot(int slot) { return g_VillagerManager.Villagers[slot]; }

// The values qevRandom draws next, in order (each taken modulo the draw's range).
inline void Script(std::vector<int> values) { platform::RandScript(values); }

inline CIslandEvent& Event(int index) {
    CIslandEvent* e = CIslandEventManager::GetInstance()->GetEvent(index);
    if (!e) ADD_FAILURE() << "no event " << index;
    return *e;
}

inline double Balance() { return CBankAccount::GetBalance(); }

// Whether plans queue steps and started behaviours are recorded (their stand-ins do neither).
inline bool PlansAndBehavioursWork() {
    static CVillager probe;
    probe.SlotIndex = CVillagerManager::kGardenerSlot;
    probe.Plan.Init(&probe);
    probe.Plan.AddIdle(1, 0);
    const bool plans = !probe.Plan.IsEmpty();
    probe.Plan.Steps[0] = CPlanStep{};
    probe.CurrentBehavior = 0;
    probe.StartBehavior(eBehavior_Celebrating, nullptr);
    const bool behaviours = probe.CurrentBehavior == eBehavior_Celebrating;
    probe.Plan.Steps[0] = CPlanStep{};
    return plans && behaviours;
}

// The household part of every events test.
inline void ResetHousehold(theGameState* gs) {
    gs->NewGame();
    for (CVillager& v : g_VillagerManager.Villagers) v.Reset();
    g_CollisionMap.Clear();
    CHouseObjects::Reset();
    CEnvironment::Reset();
    CInventory::Reset();
    CGameClock::Reset();
    CGoalTracker::Reset();
    CBankAccount::Reset();
    CBankAccount::SetBalance(5000.0);
    CPantry::FoodUnits = 500;
    CPantry::Delivery = 0;
    g_FamilyTree.Clear();
    g_Weather.Reset();
    g_Happenings.Clear();
    g_CollectableItem.NewGame();
    for (int32_t& owned : g_CollectableItem.Owned) owned = 0;
    g_CollectableItem.SockCount = g_CollectableItem.WeedCount = g_CollectableItem.WrapperCount = 0;
    g_CollectableItem.SmudgeCount = g_CollectableItem.CobwebCount = 0;
    CIslandEventManager::Release();
    platform::RandClearScript();
}

}  // namespace evtest

// Logic of the events without a screen.
class EventsTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        SetPersistent(10000000);
        evtest::ResetHousehold(gs);
    }
    void TearDown() override {
        CIslandEventManager::Release();
        for (CVillager& v : g_VillagerManager.Villagers) v.Reset();
        CoreTest::TearDown();
    }
};

// The dialogs on a real screen.
class EventDialogTest : public GameDialogTest {
protected:
    void SetUp() override {
        GameDialogTest::SetUp();
        Grid("ultra_wide_button.png", 3, 400, 40, 0xFF2040C0u);
        SetPersistent(10000000);
        evtest::ResetHousehold(gs);
    }
    void TearDown() override {
        CIslandEventManager::Release();
        for (CVillager& v : g_VillagerManager.Villagers) v.Reset();
        GameDialogTest::TearDown();
    }
};
