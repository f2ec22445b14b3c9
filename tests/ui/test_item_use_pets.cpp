// The pet items of the belt: the household's pets are replaced by one new pet where the
// player pressed, after asking when a pet lives in the house already.
#include <string>
#include <vector>

#include "engine/qevTypes.h"
#include "ui/CItemBelt.h"
#include "ui/DialogFixture.h"
#include "ui/ItemUse.h"
#include "villagers/pets/CPetManager.h"
#include "world/CCollisionMap.h"
#include "world/CHouseObjects.h"

namespace {

// Slots 0 to 2 are filled from the start, as the belt's drawing test shows, so the pet item goes
// into the next one.
constexpr int kHeldSlot = 3;

// A pet item needs nothing from the host but the scene, so the other calls are left empty. The
// scene is borrowed, not owned, and has to outlive the host.
class PetHost final : public IItemUseHost {
public:
    explicit PetHost(qevScene* scene) : m_scene(scene) {}
    void PraiseVillager(CVillager&) override {}
    void ScoldVillager(CVillager&) override {}
    void UsePraisingGlove(int, int) override {}
    void UseScoldingGlove(int, int) override {}
    void AskThrowOutItem() override {}
    qevScene* ItemUseScene() override { return m_scene; }

private:
    qevScene* m_scene;
};

class PetItemTest : public GameDialogTest {
protected:
    void SetUp() override {
        GameDialogTest::SetUp();
        g_CollisionMap.Clear();
        CHouseObjects::Reset();
        g_PetManager.Reset();
        g_ItemBelt.Reset();
    }
    void TearDown() override {
        g_ItemBelt.Reset();
        g_PetManager.Reset();
        CHouseObjects::Reset();
        GameDialogTest::TearDown();
    }
    // Takes the item through both presses: y = 249 lies in slot 3 and picks it up, the press at
    // (500, 400) puts it in use. ApplyItem is then called directly, so the world point can be
    // chosen apart from the screen point.
    void Use(int item, int x, int y) {
        g_ItemBelt.Slots[kHeldSlot] = {item, 1};
        ASSERT_TRUE(g_ItemBelt.OnMouseDown(36, 73 * kHeldSlot + 30));
        ASSERT_TRUE(g_ItemBelt.OnMouseDown(500, 400));
        ItemUse::ApplyItem(host, item, 500, 400, x, y);
    }
    // A pet of the given look living in the house, as decorate mode leaves it.
    static int PlacedPet(int look, int x, int y) {
        // EXPECT is used because a gtest ASSERT can't stand in a function that returns a value.
        EXPECT_TRUE(CHouseObjects::AddObject(look));
        CHouseObject& o = CHouseObjects::Objects[CHouseObjects::Count - 1];
        o.X = x;
        o.Y = y;
        o.Flags |= CHouseObject::kPlaced;
        // The object and the pet are tied by index: Occupants[0] holds the number Adopt returned.
        o.Occupants[0] = g_PetManager.Adopt(look, x, y);
        return CHouseObjects::Count - 1;
    }
    // Counts the objects with ids 571 to 584, either those standing in the house or those in
    // storage.
    static int PetObjects(bool placed) {
        int n = 0;
        for (int i = 0; i < CHouseObjects::Count; ++i) {
            const CHouseObject& o = CHouseObjects::Objects[i];
            if (o.Item >= 571 && o.Item <= 584 && o.IsPlaced() == placed) ++n;
        }
        return n;
    }

    PetHost host{&parent};
};

TEST_F(PetItemTest, APetItemInAHouseWithoutPetsBringsThePetAtThePoint) {
    Use(70, 1200, 1300);
    EXPECT_EQ(Frames(), 0);  // nothing asked
    ASSERT_EQ(g_PetManager.CountPets(), 1);
    const CPet& cat = g_PetManager.GetPet(0);
    EXPECT_EQ(cat.Species, 0);
    EXPECT_EQ(cat.ItemId, 571);
    // The pet's position is a corner, 28 left of and 50 above the point pressed: (1200, 1300)
    // gives (1172, 1250).
    EXPECT_EQ(cat.PosX, 1200 - 28);
    EXPECT_EQ(cat.PosY, 1300 - 50);
    ASSERT_EQ(PetObjects(true), 1);
    const CHouseObject& o = CHouseObjects::Objects[CHouseObjects::Count - 1];
    EXPECT_EQ(o.Item, 571);
    EXPECT_EQ(o.Occupants[0], 0);
    EXPECT_EQ(g_ItemBelt.Slots[kHeldSlot].ItemId, 0);  // used up
    EXPECT_FALSE(g_ItemBelt.IsHolding());
}

TEST_F(PetItemTest, ThePointIsPushedOffBlockedCells) {
    // Cells are 8 pixels wide, so this blocks x = 1120 to 1279 and y = 1200 to 1359, all around
    // the press.
    for (int r = 150; r < 170; ++r)
        for (int c = 140; c < 160; ++c) g_CollisionMap.EncodeCell(r, c, true, 7, 0, 0, 0);
    Use(71, 1200, 1300);  // cell (162, 150): blocked
    ASSERT_EQ(g_PetManager.CountPets(), 1);
    const CPet& dog = g_PetManager.GetPet(0);
    EXPECT_EQ(dog.Species, 1);
    // Adds the offset back to get from the stored position to the point on the ground, which is
    // what must be free.
    const int fx = dog.PosX + 28, fy = dog.PosY + 50;
    EXPECT_FALSE(g_CollisionMap.IsBlocked(fx, fy));
}

TEST_F(PetItemTest, WithAPetAlreadyHomeThePlayerIsAskedFirst) {
    PlacedPet(576, 900, 900);
    PlacedPet(583, 950, 900);
    // Cancel: the item goes back to its slot and the pets stay.
    Play([](int frame) {
        if (frame == 5) Key(qevKey_Escape);
    });
    Use(72, 1200, 1300);
    EXPECT_GT(Frames(), 0);
    EXPECT_EQ(g_PetManager.CountPets(), 2);
    EXPECT_EQ(PetObjects(true), 2);
    // Refusing costs nothing: the item is back in its slot and the hand is empty.
    EXPECT_EQ(g_ItemBelt.Slots[kHeldSlot].ItemId, 72);
    EXPECT_FALSE(g_ItemBelt.IsHolding());

    // OK: one turtle lives in the house; the old pets wait in storage.
    Play([](int frame) {
        if (frame == 5) Key(qevKey_Enter);
    });
    Use(72, 1200, 1300);
    ASSERT_EQ(g_PetManager.CountPets(), 1);
    EXPECT_EQ(g_PetManager.GetPet(0).Species, 2);
    EXPECT_EQ(g_PetManager.GetPet(0).ItemId, 581);
    EXPECT_EQ(PetObjects(true), 1);
    // The old pets' objects are kept but no longer placed, so three pet objects exist and one of
    // them stands in the house.
    EXPECT_EQ(PetObjects(false), 2);
    EXPECT_EQ(g_ItemBelt.Slots[kHeldSlot].ItemId, 0);
}

}  // namespace
