#pragma once
// Shared set-up for the household events, letters and happenings: a household of the
// test's own making with a known bank, pantry and goals, the event manager made afresh,
// and helpers to script the random draws. EventDialogTest adds a real screen with the
// game fonts and made-up frames and buttons, so the dialogs run their modal loops.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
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
#include "ui/CItemBelt.h"
#include "ui/DialogFixture.h"
#include "../villagers/HouseholdPerson.h"
#include "villagers/CFamilyTree.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eBehavior.h"
#include "villagers/eGender.h"
#include "world/CCollisionMap.h"
#include "world/CDecorCatalog.h"
#include "world/CEnvironment.h"
#include "world/CHouseObjects.h"
#include "world/sky/CWeather.h"
#include "world/yard/CCollectableItem.h"

namespace evtest {

constexpr int kKitchenCareer = kHouseholdPersonCareer;

// A living person in a household slot, processed up to its age, named "P<slot>".
inline CVillager& Person(int slot, int gender, int age, bool career = true) {
    return HouseholdPerson(slot, gender, age, career);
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

// Places a house object whose footprint offers the zone (a TV 13, a grill 15) at (x, y).
inline void PlaceWithZone(int item, int zone, int x, int y) {
    CFootprint fp;
    fp.Resize(4, 4);
    for (uint32_t& c : fp.Cells) c = CCollisionMap::EncodeWord(false, 7, zone, 0, 0);
    auto file = std::make_unique<CFootprintFile>();
    file->Magic = 0x464D4151;  // "QAMF"
    file->A = fp;
    file->B = fp;
    CDecorCatalog::InstallFootprintFile(item, std::move(file));
    ASSERT_TRUE(CHouseObjects::AddObject(item));
    CHouseObject& o = CHouseObjects::Objects[CHouseObjects::Count - 1];
    o.X = x;
    o.Y = y;
    o.Flags |= CHouseObject::kPlaced;
}

// Mess of a kind lying around.
inline int CountMess(bool (CCollectableItem::*is)(int) const) {
    int n = 0;
    for (int slot = 0; slot < CCollectableItem::kSlots; ++slot)
        if (g_CollectableItem.Slots[slot].Used && (g_CollectableItem.*is)(slot)) ++n;
    return n;
}

// The gloves only.
inline void EmptyBelt() {
    g_ItemBelt.Reset();
    for (int slot = CItemBelt::kFirstFreeSlot; slot < CItemBelt::kSlots; ++slot)
        g_ItemBelt.Slots[slot] = CItemBeltSlot{};
}

// The household part of every events test.
inline void ResetHousehold(theGameState* gs) {
    gs->NewGame();
    for (CVillager& v : g_VillagerManager.Villagers) v.Reset();
    g_CollisionMap.Clear();
    CHouseObjects::Reset();
    CDecorCatalog::ReleaseFootprints();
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
    for (CCollectableSlot& slot : g_CollectableItem.Slots) slot = CCollectableSlot();
    g_CollectableItem.SockCount = g_CollectableItem.WeedCount = g_CollectableItem.WrapperCount = 0;
    g_CollectableItem.SmudgeCount = g_CollectableItem.CobwebCount = 0;
    EmptyBelt();
    CIslandEventManager::Release();
    platform::RandClearScript();
}

// The belt's slots 2..8 holding the item, with its count; 0 when it is not there.
inline int BeltCount(int item) {
    for (int slot = CItemBelt::kFirstFreeSlot; slot < CItemBelt::kSlots; ++slot)
        if (g_ItemBelt.Slots[slot].ItemId == item) return g_ItemBelt.Slots[slot].Count;
    return 0;
}
inline void FillBelt() {
    while (g_ItemBelt.AddItem(4, 1)) {
    }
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
