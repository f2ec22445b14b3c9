// The house overlay: what its rebuild shows for house states, store items, socks,
// garbage and food, the goal of the restored house, its drawing and the tutorial arrow.
#include <string>

#include "core/CGoalTracker.h"
#include "core/CImageTable.h"
#include "core/CInventory.h"
#include "core/CPantry.h"
#include "world/CEnvironment.h"
#include "world/YardFixture.h"
#include "world/yard/CHouseOverlay.h"

namespace {

CHouseOverlay& Overlay() { return g_HouseOverlay; }

class HouseOverlayTest : public YardTest {
protected:
    // Food starts at 200, a level at which neither cans nor breads are expected, and the list
    // starts empty. Nothing is rebuilt here, so each test has to call Rebuild or switch a state
    // before it looks for sprites.
    void SetUp() override {
        YardTest::SetUp();
        CGoalTracker::Reset();
        CPantry::FoodUnits = 200;
        Overlay().Clear();
    }
    // Takes a catalogue item id and shifts it by kStockCount to reach the Owned entry, so ids
    // below kStockCount must not be passed. It only sets the flag; the overlay shows the change at
    // the next rebuild.
    static void Own(int item) { CInventory::Owned[item - CInventory::kStockCount] = 1; }
    static void OwnAllRooms() {
        for (int item = 225; item <= 234; ++item) Own(item);
    }
    // The first sprite showing a file (and frame, unless -2): its index, -1 for none.
    static int Find(const std::string& file, int frame = -2) {
        // Compares file names instead of image ids and skips sprites whose id has no name. The
        // wildcard is -2 because -1 is itself a frame value that a test searches for.
        for (int i = 0; i < Overlay().Count(); ++i) {
            const COverlaySprite& s = Overlay().Sprite(i);
            const char* f = CImageTable::GetInstance()->GetFileName(s.ImageId);
            if (f && file == f && (frame == -2 || s.Frame == frame)) return i;
        }
        return -1;
    }
    // Checks only the first sprite that Find returns. If two sprites share file and frame, the
    // second has to be checked through its index, as the speaker test does.
    static bool At(const std::string& file, int x, int y, int frame = -2) {
        const int i = Find(file, frame);
        return i != -1 && Overlay().Sprite(i).X == x && Overlay().Sprite(i).Y == y;
    }
};

TEST_F(HouseOverlayTest, TheSockPileGrowsWithTheSockCount) {
    struct Case {
        int socks, frame;
    };
    // Both sides of several steps are listed: 4 socks give frame 0 and 5 give frame 1, 29 give
    // frame 4 and 30 give frame 5. The frame is not simply the count divided by five, since 25
    // socks still expect frame 4.
    const Case cases[] = {{0, -1}, {1, 0},  {4, 0},  {5, 1},  {9, 1},  {10, 2},
                          {12, 2}, {15, 3}, {25, 4}, {29, 4}, {30, 5}, {99, 5}};
    for (const Case& c : cases) {
        gs->GameFlags[20].Value = c.socks;
        Overlay().Rebuild();
        if (c.frame < 0) {
            EXPECT_EQ(Find("sockPileStrip.png"), -1) << c.socks;
        } else {
            EXPECT_TRUE(At("sockPileStrip.png", 607, 1434, c.frame)) << c.socks;
        }
    }
}

TEST_F(HouseOverlayTest, RoomsShowUntilBuiltAndWhileRenovated) {
    Overlay().Rebuild();
    EXPECT_TRUE(At("damage_masterbedroom.png", 620, 406));
    EXPECT_TRUE(At("foundation_backporch.png", 92, 549));
    EXPECT_EQ(Find("damage_livingroom.png"), 0);  // first in line
    Own(231);
    Overlay().Rebuild();
    EXPECT_EQ(Find("damage_masterbedroom.png"), -1);
    // Item 231 stays owned, so the active state alone must bring the sprite back. No Rebuild
    // follows, so the checks also rely on Activate refreshing the overlay.
    CEnvironment::Activate(64);  // the renovation going on: the room shows again
    EXPECT_TRUE(At("damage_masterbedroom.png", 620, 406));
    EXPECT_FALSE(CGoalTracker::IsUnlocked(CHouseOverlay::kHouseRestoredGoal));
}

TEST_F(HouseOverlayTest, TheRestoredHouseUnlocksItsGoal) {
    // Setting the flags does not evaluate the goal; the state changes below do that.
    OwnAllRooms();
    CEnvironment::Activate(70);  // the back porch still being built
    EXPECT_FALSE(CGoalTracker::IsUnlocked(CHouseOverlay::kHouseRestoredGoal));
    // State 63 goes on before 70 goes off, so one renovation is running at every refresh. In the
    // opposite order there would be a moment with all rooms owned and no work going on, and the
    // goal would unlock too early for the next check.
    CEnvironment::Activate(63);
    CEnvironment::Deactivate(70);  // another room's renovation: still a room sprite
    EXPECT_FALSE(CGoalTracker::IsUnlocked(CHouseOverlay::kHouseRestoredGoal));
    CEnvironment::Deactivate(63);
    EXPECT_TRUE(CGoalTracker::IsUnlocked(CHouseOverlay::kHouseRestoredGoal));
    for (const char* f : {"damage_livingroom.png", "bathroom2Foundation.png", "foundation_frontporch.png"})
        EXPECT_EQ(Find(f), -1) << f;
}

TEST_F(HouseOverlayTest, UpgradesFromTheStore) {
    Overlay().Rebuild();
    EXPECT_TRUE(At("Old_computer_NW.png", 1424, 963));
    EXPECT_TRUE(At("Old_computer_NE.png", 1755, 878));
    EXPECT_EQ(Find("Upgrades/speaker_upgrade.png"), -1);
    Own(235);
    Own(243);
    Own(252);
    Own(265);
    Overlay().Rebuild();
    EXPECT_TRUE(At("Upgrades/2ndMoitor_NW.png", 1418, 965));
    // The new monitor replaces only the NW computer sprite; the NE one must stay.
    EXPECT_EQ(Find("Old_computer_NW.png"), -1);
    EXPECT_TRUE(At("Old_computer_NE.png", 1755, 878));
    EXPECT_TRUE(At("Upgrades/toolbox.png", 1025, 1731));
    EXPECT_TRUE(At("Upgrades/FancySpiceRack_NE.png", 1305, 1041));
    // Both speakers use the same image, so Find can only reach the first. The second is expected
    // directly after it in the list, which makes the order of appending part of what is tested.
    const int speaker = Find("Upgrades/speaker_upgrade.png");
    ASSERT_NE(speaker, -1);
    EXPECT_EQ(Overlay().Sprite(speaker).X, 1732);
    EXPECT_EQ(Overlay().Sprite(speaker + 1).ImageId, Overlay().Sprite(speaker).ImageId);
    EXPECT_EQ(Overlay().Sprite(speaker + 1).X, 1793);
    // With the microwave the spice rack hangs higher.
    Own(246);
    Overlay().Rebuild();
    EXPECT_TRUE(At("Upgrades/FancySpiceRack_NE.png", 1305, 1013));
    EXPECT_TRUE(At("Upgrades/Microwave_NW.png", 1294, 1033));
}

TEST_F(HouseOverlayTest, GarbageFoodAndPuddles) {
    gs->GameFlags[2].Flag = 1;
    // 999 is one unit short of the bread level: cans already show, breads do not. At 1000 the
    // breads appear, and at 499 the cans are gone as well.
    CPantry::FoodUnits = 999;
    // The flag and the food count are set first, so that the refresh caused by this call picks
    // them up together with the puddle.
    CEnvironment::Activate(29);
    EXPECT_TRUE(At("kitchenGarbageFull.png", 1048, 1231));
    EXPECT_EQ(Find("breads.png"), -1);
    EXPECT_TRUE(At("cans.png", 1126, 1117));
    EXPECT_TRUE(At("puddles.png", 748, 1428, 0));
    CPantry::FoodUnits = 1000;
    CEnvironment::Activate(74);
    EXPECT_TRUE(At("breads.png", 1239, 1090));
    // States 29 and 74 share one puddle strip: the first uses frame 0, the second frame 1.
    EXPECT_TRUE(At("puddles.png", 948, 372, 1));
    gs->GameFlags[2].Flag = 0;
    CPantry::FoodUnits = 499;
    // Plain writes to the flag and the food count do not refresh the overlay, hence the explicit
    // call.
    Overlay().Rebuild();
    EXPECT_EQ(Find("kitchenGarbageFull.png"), -1);
    EXPECT_EQ(Find("cans.png"), -1);
}

TEST_F(HouseOverlayTest, PropsOfTheHouseStates) {
    // The bathroom doors stand closed while their states are off; the second one only
    // once that bathroom is built.
    Overlay().Rebuild();
    EXPECT_TRUE(At("closes_door_SE.png", 607, 1463));
    EXPECT_EQ(Find("closed_door_SW.png"), -1);
    Own(230);
    Overlay().Rebuild();
    EXPECT_TRUE(At("closed_door_SW.png", 1189, 281));
    CEnvironment::Activate(59);
    CEnvironment::Activate(60);
    EXPECT_EQ(Find("closes_door_SE.png"), -1);
    EXPECT_EQ(Find("closed_door_SW.png"), -1);

    struct Case {
        int food;
        bool bigFridge;
        int frame;
    };
    // The frame is a food level from 0 to 2, plus 3 for the big fridge. For example, 500 units are
    // level 1, so the big fridge shows 1 + 3 = 4. Level 1 starts at 101 and level 2 at 1000.
    const Case fridge[] = {{100, false, 0}, {101, false, 1}, {999, false, 1}, {1000, false, 2},
                           {100, true, 3},  {500, true, 4},  {1000, true, 5}};
    for (const Case& c : fridge) {
        CPantry::FoodUnits = c.food;
        // Written directly because Own can only set the flag, while the table also needs it
        // cleared.
        CInventory::Owned[255 - CInventory::kStockCount] = c.bigFridge ? 1 : 0;
        // State 3 is already on after the first pass, so the later cases rely on a repeated
        // Activate still refreshing the overlay.
        CEnvironment::Activate(3);
        EXPECT_TRUE(At("fridgeStates.png", 1129, 1129, c.frame)) << c.food << " " << c.bigFridge;
    }

    gs->GroceryRecords[0] = 7;
    gs->GroceryRecords[2] = 9;
    CEnvironment::Activate(4);
    EXPECT_TRUE(At("InventoryItems.png", 1260, 1208, 7));
    EXPECT_TRUE(At("InventoryItems.png", 1244, 1220, 9));
    // The record between the two filled ones must not produce a sprite with frame -1.
    EXPECT_EQ(Find("InventoryItems.png", -1), -1);

    CEnvironment::Activate(8);
    CEnvironment::Activate(12);
    CEnvironment::Activate(10);
    EXPECT_TRUE(At("holeSM1.png", 556, 260));
    EXPECT_TRUE(At("holeLG1.png", 1664, 193));
    // The gopher must sit exactly on the small hole, so both share one position.
    EXPECT_TRUE(At("gopherInHole.png", 556, 260));
    // The position is set before the state goes on, so the refresh can place the petals there.
    CEnvironment::SetSlotPosition(13, 333, 444);
    CEnvironment::Activate(13);
    EXPECT_TRUE(At("rosepetalsOnBed.png", 333, 444));
    CEnvironment::Activate(84);
    EXPECT_TRUE(At("carrying.png", 1078, 1532, 51));
    CEnvironment::Activate(80);
    EXPECT_TRUE(At("antPuzzleOrangePeel.png", 1452, 1901, 7));
}

TEST_F(HouseOverlayTest, AppendingStopsAt256) {
    // Each sprite carries its loop index as position. Sprite 255 still having X 255 shows that the
    // 44 surplus calls were dropped and overwrote nothing.
    for (int i = 0; i < 300; ++i) Overlay().AddSprite(288, i, i, 1.0f);
    EXPECT_EQ(Overlay().Count(), CHouseOverlay::kMaxSprites);
    EXPECT_EQ(Overlay().Sprite(255).X, 255);
    Overlay().Clear();
    EXPECT_EQ(Overlay().Count(), 0);
}

TEST_F(HouseOverlayTest, SpritesAndTheArrowAreDrawnAtTheScroll) {
    MakeScreen();
    WriteImage(461, 10, 10);  // "sockPileStrip.png", 6 frames
    WriteImage(289, 12, 12);  // "cans.png"
    // Screen position is world position minus scroll: the sprite at 400, 300 lands on 100, 100, so
    // pixel 105, 105 lies inside its 10-pixel frame and 99, 105 just outside.
    g_Camera.SetPosition(300, 200);
    Overlay().AddSpriteFrame(461, 400, 300, 3, 1.0f);
    Overlay().AddSprite(289, 600, 300, 0.5f);
    Overlay().Draw();
    EXPECT_EQ(Px(105, 105), FrameColour(3));
    // Half opacity over a black screen halves the colour; the tolerance of 2 absorbs rounding.
    EXPECT_NEAR(Red(Px(305, 105)), Red(FrameColour(0)) / 2, 2);
    EXPECT_EQ(Px(99, 105), 0xFF000000u);

    Overlay().SetTutorialArrow(461, 320, 220);
    Overlay().DrawTutorialArrow();
    EXPECT_EQ(Px(25, 25), FrameColour(0));
    // The arrow drawn before is still on the surface. Without this wipe the last check would see
    // it even if nothing had been drawn.
    SDL_FillRect(Back(), nullptr, 0xFF000000u);
    Overlay().ClearTutorialArrow();
    Overlay().DrawTutorialArrow();
    EXPECT_EQ(Px(25, 25), 0xFF000000u);
}

}  // namespace
