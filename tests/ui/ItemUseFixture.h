#pragma once
// Shared set-up for the item-use tests: the household fixture with the camera scrolled
// into the house, a fresh belt, and a house view that records what item use asks of it.
// The press is made as the house view makes it: the belt's press, then the item use at
// that point.
#include <string>
#include <vector>

#include "core/CGoalTracker.h"
#include "engine/qevScene.h"
#include "ui/CItemBelt.h"
#include "ui/ItemUse.h"
#include "villagers/HouseholdFixture.h"

namespace itemusetest {

constexpr int kScrollX = 800, kScrollY = 900;
constexpr int kHeldSlot = 3;

// The house view as item use sees it: records what it was asked.
class FakeHost final : public IItemUseHost {
public:
    void PraiseVillager(CVillager& v) override {
        calls.push_back("praise " + std::to_string(v.SlotIndex));
        memoryAtPraise.push_back(v.Stats.LastPraised * 100 + v.Stats.PraiseRepeats);
        // What a praise leaves in the memory.
        v.Stats.LastPraised = 77;
        v.Stats.PraiseRepeats += 1;
    }
    void ScoldVillager(CVillager& v) override { calls.push_back("scold " + std::to_string(v.SlotIndex)); }
    void UsePraisingGlove(int x, int y) override {
        calls.push_back("praising glove " + std::to_string(x) + " " + std::to_string(y));
    }
    void UseScoldingGlove(int x, int y) override {
        calls.push_back("scolding glove " + std::to_string(x) + " " + std::to_string(y));
    }
    void AskThrowOutItem() override { calls.push_back("throw out"); }
    qevScene* ItemUseScene() override { return nullptr; }

    std::vector<std::string> calls;
    std::vector<int> memoryAtPraise;
};

}  // namespace itemusetest

class ItemUseTest : public HouseholdTest {
protected:
    static constexpr int kScrollX = itemusetest::kScrollX, kScrollY = itemusetest::kScrollY;
    static constexpr int kHeldSlot = itemusetest::kHeldSlot;

    void SetUp() override {
        HouseholdTest::SetUp();
        g_Camera.SetPosition(kScrollX, kScrollY);
        g_ItemBelt.Reset();
        CGoalTracker::Reset();
    }
    void TearDown() override {
        g_ItemBelt.Reset();
        HouseholdTest::TearDown();
    }

    // Puts `count` of the item into slot 3 and takes it into the hand.
    static void Hold(int item, int count = 5) {
        g_ItemBelt.Slots[kHeldSlot] = {item, count};
        ASSERT_TRUE(g_ItemBelt.OnMouseDown(36, 73 * kHeldSlot + 30));
        ASSERT_EQ(g_ItemBelt.GetHeldItem(), item);
    }
    // A press at a screen point, as the house view makes it.
    void PressAt(int x, int y) {
        ASSERT_TRUE(g_ItemBelt.OnMouseDown(x, y));
        ItemUse::ApplyPress(host, x, y);
    }
    // A press on the villager's body.
    void PressOn(const CVillager& v) { PressAt(v.PosX - kScrollX + 28, v.PosY - kScrollY + 50); }
    // A press on an empty spot of the house at a world point.
    void PressWorld(int x, int y) { PressAt(x - kScrollX, y - kScrollY); }

    static int Left() { return g_ItemBelt.Slots[kHeldSlot].Count; }
    static int HeldItem() { return g_ItemBelt.Slots[kHeldSlot].ItemId; }
    static bool StillInHand() { return g_ItemBelt.IsHolding(); }
    static void Cell(int x, int y, bool blocked, int terrain, int hotspot) {
        g_CollisionMap.EncodeCell(y / 8, x / 8, blocked, terrain, 0, hotspot, 0);
    }

    itemusetest::FakeHost host;
};
