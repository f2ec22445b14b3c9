// Everyday chores and moods in the generated house with furniture placed on its floor:
// laundry over every pick-up place, washer and dryer; laundry without them; dusting with
// and without furniture; clearing the table while somebody cooks; the sad places of a
// depressed villager; a very sick one with and without a free bed.
#include "YardScriptFixture.h"

#include "behaviors/BehaviorScripts.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eBehavior.h"

namespace {

class ChoreTest : public YardScriptTest {
protected:
    // Furniture of one free floor cell carrying the zone (a second zone beside it when
    // given), placed with its cell's top-left corner at (x, y); its serial.
    int PlaceZone(int item, int zone, int x, int y, int direction, int secondZone = 0) {
        CFootprint fp = Footprint(secondZone ? 2 : 1, 1, Word(false, 7, zone));
        if (secondZone) fp.Set(0, 1, Word(false, 7, secondZone));
        GiveFootprint(item, fp, fp);
        const int index = Place(item, x, y, direction);
        EXPECT_GE(index, 0);
        return index >= 0 ? CHouseObjects::Objects[index].Serial : 0;
    }
    static std::string At(int x, int y) { return "walk 200 (" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
    // The walk to the spot the house gives for a placed object's zone (a turned object's
    // footprint is mirrored, so its spot moves).
    static std::string ToSpot(int zone, int speed = 200) {
        CObjectSpot spot;
        EXPECT_TRUE(CHouseObjects::FindObjectForAction(zone, 0, 0, spot, true, 0));
        return "walk " + std::to_string(speed) + " (" + std::to_string(spot.X) + ", " + std::to_string(spot.Y) + ")";
    }
};

}  // namespace

TEST_F(ChoreTest, LaundryOverEveryPlaceWasherAndDryer) {
    REQUIRE_HOUSE();
    // Free floor of the house around the villager's feet (828, 1481).
    PlaceZone(495, 80, 768, 1406, 1);  // a towel rail with laundry
    const int washer = PlaceZone(479, 71, 888, 1414, 1);
    PlaceZone(459, 72, 768, 1446, 0);  // the dryer
    PlaceZone(433, 18, 888, 1446, 0);  // a bed
    PlaceZone(445, 96, 800, 1486, 1);  // a child's bed
    auto v = MakeVillager(400, eGender_Female, 1, 2);
    // The lookups: laundry (a random one of one, then its cell), washer, dryer, beds; the
    // washer's idles 1 + 2 and 0 + 2, work 2 + 3, idle 4 + 5; the dryer's bends 3 + 2 and
    // 0 + 2, idles 1 + 2 and 1 + 2, idle 0 + 5, work 1 + 3.
    Run(Behavior::DoingLaundry, *v, {0, 0, 0, 0, 0, 0, 1, 0, 2, 4, 3, 0, 1, 1, 0, 1});
    EXPECT_STREQ(v->ActivityText, "Doing laundry");
    const std::string on = "object on " + std::to_string(washer) + " value 1";
    const std::string off = "object off " + std::to_string(washer);
    ExpectPlan(*v, {ToSpot(80),
                    "idle 2 pose 10",
                    "bend 1",
                    "work 3",
                    "prop 5",
                    At(892, 1450),
                    "prop down",
                    "idle 2 pose 13",
                    "bend 1",
                    "work 3",
                    "prop 5",
                    ToSpot(96),
                    "prop down",
                    "idle 2 pose 10",
                    "bend 1",
                    "work 3",
                    "prop 5",
                    ToSpot(71),
                    "work 2",
                    "prop down",
                    "idle 3 pose 10",
                    "sound 138",
                    "idle 2 pose 10",
                    "sound 138",
                    "work 3",
                    on,
                    "sound 151",
                    "work 5",
                    "idle 9 pose 0",
                    off,
                    "anim Bend 5 speed 0.02",
                    "prop 2",
                    At(772, 1450),
                    "anim Bend 2 speed 0.02",
                    "idle 3 pose 13",
                    "sound 138",
                    "idle 3 pose 13",
                    "sound 138",
                    "work 3",
                    "sound 151",
                    "prop down",
                    "idle 5 pose 0",
                    "work 4",
                    "energy -3",
                    "grime +5",
                    "mood +2"});
}

TEST_F(ChoreTest, LaundryWithOnlyAWasherAndWithoutOne) {
    REQUIRE_HOUSE();
    auto none = MakeVillager(400);
    std::strcpy(none->ActivityText, "Before");
    Run(Behavior::DoingLaundry, *none, {});
    EXPECT_TRUE(Steps(*none).empty()) << "the plan is cleared";
    EXPECT_STREQ(none->ActivityText, "");

    const int washer = PlaceZone(479, 71, 888, 1414, 0);
    auto v = MakeVillager(400);
    Run(Behavior::DoingLaundry, *v, {0, 0, 0, 0, 0});
    ExpectPlan(*v, {At(892, 1418), "work 2", "prop down", "idle 2 pose 13", "sound 138", "idle 2 pose 13", "sound 138",
                    "work 3", "object on " + std::to_string(washer) + " value 1", "sound 151", "work 3",
                    "idle 5 pose 0", "object off " + std::to_string(washer), "energy -3", "grime +5", "mood +2"});
}

TEST_F(ChoreTest, DustingVisitsTheFurnitureThereIs) {
    REQUIRE_HOUSE();
    const std::vector<std::string> start = {"walk 200 zone 56",  "work 3",    "prop 42",
                                            "walk 200 zone 112", "sound 111", "anim SwingArm 3 speed 0.00"};
    auto bare = MakeVillager(400);
    Run(Behavior::DustingFurniture, *bare, Draws({Zone(), Zone(), {1}}));
    EXPECT_STREQ(bare->ActivityText, "Dusting furniture");
    std::vector<std::string> expected = start;
    expected.push_back("prop down");
    ExpectPlan(*bare, expected);

    PlaceZone(445, 90, 768, 1406, 0);  // a seat
    PlaceZone(511, 58, 888, 1414, 0);  // a cocktail place
    auto v = MakeVillager(400);
    // The two places found (a cell each), then three stops: which, its cell, the swing.
    Run(Behavior::DustingFurniture, *v,
        Draws({Zone(), Zone(), {1}, {0}, {0}, {1}, Zone(), {0}, {0}, Zone(), {4}, {1}, Zone(), {2}}));
    expected = start;
    for (const char* s :
         {"walk 200 zone 58", "sound 111", "anim SwingArm 4 speed 0.00", "walk 200 zone 90", "sound 111",
          "anim SwingArm 8 speed 0.00", "walk 200 zone 58", "sound 111", "anim SwingArm 6 speed 0.00", "prop down"})
        expected.push_back(s);
    ExpectPlan(*v, expected);
}

TEST_F(ChoreTest, ClearingTheTableWaitsForTheCook) {
    REQUIRE_HOUSE();
    CVillager& cook = g_VillagerManager.Villagers[5];
    cook.InUse = 1;
    cook.CurrentBehavior = eBehavior_PreparingMeal;
    auto v = MakeVillager(400);
    Run(Behavior::CleaningUpMeal, *v, {});
    EXPECT_TRUE(Steps(*v).empty());
    cook.InUse = 0;

    auto w = MakeVillager(400);
    Run(Behavior::CleaningUpMeal, *w,
        Draws({Zone(), {0}, {1}, Zone(), Zone(), {1}, {0}, Zone(), Zone(), {0}, {0}, Zone()}));
    EXPECT_STREQ(w->ActivityText, "Cleaning up after a meal");
    ExpectPlan(*w, {"walk 200 zone 104",
                    "idle 1 pose 13",
                    "idle 2 pose 10",
                    "prop 64",
                    "walk 200 zone 26",
                    "sound 199",
                    "prop down",
                    "on 48",
                    "walk 200 zone 104",
                    "idle 2 pose 13",
                    "idle 1 pose 10",
                    "prop 64",
                    "walk 200 zone 26",
                    "sound 199",
                    "prop down",
                    "on 48",
                    "walk 200 zone 104",
                    "idle 1 pose 13",
                    "idle 1 pose 10",
                    "off 34",
                    "prop 64",
                    "walk 200 zone 26",
                    "sound 199",
                    "prop down",
                    "on 48",
                    "mood +1",
                    "energy -2",
                    "grime +4"});
}

TEST_F(ChoreTest, DepressedVillagersFindTheirSadPlaces) {
    REQUIRE_HOUSE();
    struct Case {
        const char* what;
        bool westRoom;
        std::vector<int> draws;
        std::vector<std::string> plan;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"the office window", false, {0, 50, 10}, {"walk 140 (1663, 926)", "pose 40 pose 0 facing 3 head 3"}},
        {"the middle of the house", false, {99, 49, 7}, {"walk 140 (976, 1349)", "anim SitSHeadDown 11 speed 0.02"}},
        {"the west room, knocking first", true, {32, 14, 0, 0, 0, 19},
         {"sound 236", "anim Knocking 3 speed 0.20", "walk 140 near (724, 475) 68 x 52", "pose 49 pose 2 facing -1 head 11"}},
        {"through the kitchen", true, {66, 15, 0, 0, 2, 0, 0, 5},
         {"walk 140 zone 26", "on 16", "work 3", "walk 140 zone 25", "on 3", "idle 5 pose 0", "walk 140 zone 89",
          "shake 3 pose 0", "walk 140 zone 104", "pose 25 pose 0 facing -1 head 11"}},
        {"the west room's far corner", true, {65, 99, 0},
         {"walk 140 (1370, 1489)", "pose 30 pose 2 facing -1 head 11"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CInventory::Reset();
        if (c.westRoom) OwnItem(227);
        auto v = MakeVillager(400);
        Run(Behavior::FeelingDepressed, *v, c.draws);
        EXPECT_STREQ(v->ActivityText, "Feeling depressed");
        ExpectPlan(*v, c.plan);
    }
}

TEST_F(ChoreTest, VerySickInABedOrSittingItOut) {
    REQUIRE_HOUSE();
    for (const int gender : {eGender_Female, eGender_Male}) {
        SCOPED_TRACE(gender);
        const std::string whine = gender == eGender_Female ? "sound 216" : "sound 262";
        auto v = MakeVillager(400, gender);
        Run(Behavior::FeelingVerySick, *v, {2, 49});
        EXPECT_STREQ(v->ActivityText, "Feeling very sick");
        ExpectPlan(*v, {whine, "walk 140 (1016, 1503)", whine, "anim ScaredSitting 99 speed 0.00"});
    }

    // A bed with its seat beside the bed cell; turned to direction 1 the villager lies
    // facing south-west and sleeps to the west.
    PlaceZone(433, 18, 888, 1446, 1, 19);
    CVillager& sick = g_VillagerManager.Villagers[3];
    sick.Identity.NameIndex = 1;
    sick.SlotIndex = 3;
    auto v = MakeVillager(400, eGender_Female, 1, 3);
    Run(Behavior::FeelingVerySick, *v, Draws({{0}, {7}, {99}, Zone()}));
    const std::string bed = ToSpot(19, 140);
    ExpectPlan(*v, {"sound 216", bed, "sound 216", "anim Sigh 3 speed 0.02", "idle 12 pose 23",
                    "anim UnrestfulSleepW 199 speed 0.02", "walk 140 zone 18"});
}
