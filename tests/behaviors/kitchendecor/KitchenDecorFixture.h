#pragma once
// Shared set-up for the kitchen, decor and study script tests: the generated house and
// the animation data with the step-by-step plan comparison of the rest and hygiene
// tests, plus the furniture these scripts look for and the walks they make into boxes.
#include <vector>

#include "../resthygiene/RestHygieneFixture.h"
#include "core/CPantry.h"
#include "core/eSound.h"
#include "core/strings/eStringsKitchenDecor.h"

class KitchenDecorTest : public RestHygieneTest {
protected:
    void SetUp() override {
        RestHygieneTest::SetUp();
        CPantry::FoodUnits = 100;
    }
    void TearDown() override {
        CPantry::FoodUnits = 0;
        RestHygieneTest::TearDown();
    }

    // Catalogue items and their footprint files.
    int PlaceBarbecue(int direction = 0) { return PlaceFurniture(429, "BBQSmallStd.png.fmap", 1300, 1760, direction); }

    int PlaceMachine(int item, const char* fmap, int direction = 0) {
        return PlaceFurniture(item, fmap, 900, 1330, direction);
    }
    int PlacePinball(int direction = 0) { return PlaceMachine(523, "PinballStd.png.fmap", direction); }
    int PlaceSlotMachine(int direction = 0) { return PlaceMachine(533, "SlotMachineBlkStd.png.fmap", direction); }
    int PlaceFishTank(int direction = 0) { return PlaceMachine(501, "AqauriumStd.png.fmap", direction); }
    int PlaceTowelRail(int direction = 0) { return PlaceMachine(495, "TowelRackBathroomBlackStd.png.fmap", direction); }
    int Serial(int index) const { return CHouseObjects::Objects[index].Serial; }

    // A walk to a free cell of the box centred on (x, y), with the draws of the cell and
    // the point in it.
    void ExpectNear(int x, int y, int width, int height, int speed, bool zoneCells, std::vector<int> draws) {
        platform::RandScript(draws);
        const qevPoint p = g_CollisionMap.RandomFreePointInBox(x, y, width, height, true, zoneCells, 0);
        EXPECT_EQ(platform::RandScriptRemaining(), 0u) << "box at " << x << ", " << y;
        platform::RandClearScript();
        ASSERT_FALSE(p.x == 0 && p.y == 0) << "no free cell near " << x << ", " << y;
        Expect().AddWalkTo(p.x, p.y, speed, 0);
    }
    // The nearest object of the zone as the scripts search it, without asking for its
    // point to be free (a grill's or a machine's point lies on the piece).
    static CObjectSpot ObjectFor(int zone, const CVillager& v, std::vector<int> draws) {
        CObjectSpot spot;
        platform::RandScript(draws);
        const qevPoint feet = v.GetFeetPosition();
        EXPECT_TRUE(CHouseObjects::FindObjectForAction(zone, feet.x, feet.y, spot, true, 0)) << "zone " << zone;
        platform::RandClearScript();
        return spot;
    }
    // A zone cell as the scripts draw it.
    static qevPoint ZoneCell(int zone, int draw) {
        platform::RandScript({draw});
        const qevPoint cell = g_CollisionMap.RandomCellOfZone(zone);
        platform::RandClearScript();
        return cell;
    }
};
