// The expecting mother's scripts and feeling unwell at a sink, draw by draw: the garden
// points, the toy, the diaper change on a bed, a near seat or the fixed place, cuddling,
// and which sink (or the kitchen tap) a sick villager takes.
#include <cstring>

#include "PlayGardenFixture.h"
#include "behaviors/playgarden/PlayGardenScripts.h"
#include "world/CEnvironment.h"

namespace {

// Checks the plans that five scripts build for a villager. Each test queues the random draws and
// writes the expected steps in the same pass, so the order of the lines is both the order of the
// draws and the order of the plan. The script runs after that, and its plan is compared with the
// expected one. Tests that loop over cases clear the draws and restart the expected plan each
// time, because leftovers would shift the later steps. House objects, owned items and activity
// slots are shared state, set up before the script looks at them.
constexpr int kToys = 478;
constexpr int kBed = 440;

class PlayGardenExpectingTest : public PlayGardenTest {
protected:
    // Queues the draw for the length and expects the idle in one go, so a Hold must stand exactly
    // where the script takes that draw.
    void Hold(int r, int k, int pose) { Expect().AddIdle(D(r, k), pose); }
    // The end of every diaper change: the garbage, a hop and the dirt.
    void ToTheGarbage() {
        // The bed, seat and fixed place cases all end with these steps. They take a draw for the
        // work after the lid sound, so this has to be called last, after the draws of the change
        // itself.
        Zone(98, 1);
        Sound(eSound_TrashcanLid);
        Expect().AddWork(D(1, 2));
        Expect().AddHop(4);
        Expect().AddIdle(2, 16);
        Expect().AddGrimeUp(10);
        Expect().AddStopSounds();
    }
};

// One garden point: the corner of its walk box, then two idle lengths, each followed by a pose
// held for a drawn time.
struct GardenCase {
    int x, w, y, h;
    int first, pose1, second, pose2;
};

}  // namespace

TEST_F(PlayGardenExpectingTest, ShowingBabyEachGardenPoint) {
    SKIP_WITHOUT_HOUSE();
    // The index of a row is also the draw that selects it, so the rows must stay in the order the
    // script numbers its points.
    const GardenCase cases[4] = {{167, 40, 310, 40, 5, 13, 5, 10},
                                 {1448, 45, 174, 45, 5, 13, 5, 10},
                                 {1539, 45, 586, 45, 4, 13, 3, 10},
                                 {1197, 50, 1848, 50, 3, 11, 4, 12}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const GardenCase& c = cases[i];
        m_draws.clear();
        Expect().Init(nullptr);
        CVillager& v = Member(0, eGender_Female, 3);
        Draw(i);
        // The x offset is the last one inside the width and the y offset is the row index. Row 1
        // is 45 wide, so it walks with offsets 44 and 1 from 1448, 174.
        WalkBox(c.x, c.w - 1, c.y, i);
        Expect().AddIdle(c.first, 0);
        Hold(1, 1, c.pose1);
        Expect().AddIdle(c.second, 0);
        Hold(0, 1, c.pose2);
        Expect().AddMoodUp(2);
        RunScript(v, Behavior::ShowingBabyGarden);
        EXPECT_STREQ(v.ActivityText, "Showing baby the garden");
        ExpectPlan(v);
    }
}

TEST_F(PlayGardenExpectingTest, ShowingBabyTheToysOrNothing) {
    SKIP_WITHOUT_HOUSE();
    {
        // With no toy placed the script must leave both the plan and the activity text alone. The
        // marker text shows that the text was not touched, and the empty draw list goes with a
        // script that has nothing to choose.
        CVillager& v = Member(0, eGender_Female, 3);
        std::strcpy(v.ActivityText, "Before");
        Run(v, {}, Behavior::ShowingBabyToys);
        EXPECT_STREQ(v.ActivityText, "Before");
        ExpectPlan(v);
    }
    // Placed only after the empty case above, which depends on there being no toys. An assert is
    // used because the spot lookup below needs the object.
    ASSERT_GE(PlaceFurniture(kToys, "ToysChidrensStd.png.fmap", 768, 1344), 0);
    for (bool close : {true, false}) {
        SCOPED_TRACE(close);
        m_draws.clear();
        Expect().Init(nullptr);
        CVillager& v = Member(0, eGender_Female, 3);
        // The spot is worked out with draw 2, and the same draw is then queued for the script. The
        // two values must change together, or the walk target will differ.
        const CObjectSpot toy = SpotFor(31, v, true, {2});
        Draw(2);
        Expect().AddWalkTo(toy.X, toy.Y, 200, 0);
        // Draw hands back the queued value, so the test branches on the same number as the script.
        // 49 gives the two short poses and 50 the single long hold, which pins the limit from both
        // sides.
        if (Draw(close ? 49 : 50) < 50) {
            Expect().AddIdle(5, 0);
            Hold(1, 1, 11);
            Expect().AddIdle(5, 0);
            Hold(0, 1, 11);
        } else {
            Hold(5, 4, 2);
        }
        Expect().AddMoodUp(2);
        RunScript(v, Behavior::ShowingBabyToys);
        EXPECT_STREQ(v.ActivityText, "Showing baby the toys");
        ExpectPlan(v);
    }
}

TEST_F(PlayGardenExpectingTest, ChangingDiapersOnABedOrANearSeat) {
    SKIP_WITHOUT_HOUSE();
    // The pose depends on the direction of the furniture: 13 for direction 1 and 10 for direction
    // 0, as the bed rows show.
    struct Case {
        const char* what;
        bool bed;
        int direction;
        int pose;
    };
    const Case cases[] = {
        {"bed facing 1", true, 1, 13}, {"bed facing 0", true, 0, 10}, {"seat facing 1", false, 1, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the furniture of the previous case. Otherwise the bed would still be there when
        // the seat case expects the couch to be used.
        CHouseObjects::Reset();
        m_draws.clear();
        Expect().Init(nullptr);
        if (c.bed)
            ASSERT_GE(PlaceFurniture(kBed, "BedAdultBrownStd.png.fmap", 1000, 1544, c.direction), 0);
        else
            ASSERT_GE(PlaceCouch(c.direction), 0);
        CVillager& v = Member(0, eGender_Female, 3);
        // Action 18 finds the bed and 90 the seat. Draw 3 is used for this lookup and queued again
        // for the script on the next line.
        const CObjectSpot spot = SpotFor(c.bed ? 18 : 90, v, true, {3});
        Draw(3);
        Expect().AddWalkTo(spot.X, spot.Y, 200, 0);
        Expect().AddWork(D(4, 4));
        Sound(eSound_Babygurgle2);
        Expect().AddIdle(1, c.pose);
        Expect().AddWork(D(0, 4));
        ToTheGarbage();
        RunScript(v, Behavior::ChangingDiapers);
        EXPECT_STREQ(v.ActivityText, "Changing baby's diapers");
        ExpectPlan(v);
    }
}

// Covers the fallback when a seat exists but is out of reach. Owning item 230 moves the fixed
// place from the box at 779, 1484 to the one at 1100, 417.
TEST_F(PlayGardenExpectingTest, ChangingDiapersWithTheOnlySeatTooFarAway) {
    SKIP_WITHOUT_HOUSE();
    ASSERT_GE(PlaceCouch(), 0);
    for (bool second : {false, true}) {
        SCOPED_TRACE(second);
        CInventory::Reset();
        if (second) OwnItem(230);
        m_draws.clear();
        Expect().Init(nullptr);
        // About 600 px east of the couch.
        CVillager& v = Member(0, eGender_Female, 3, 1380, 1344);
        CObjectSpot probe;
        // Proves the setup: within 500 px no seat is found from where the villager stands. If the
        // couch or the villager moved closer, this would fail before the plan comparison misled
        // anyone.
        EXPECT_FALSE(CHouseObjects::FindObjectForAction(90, 1380, 1344, probe, true, 500));
        if (second)
            WalkBox(1100, 43, 417, 0);
        else
            WalkBox(779, 0, 1484, 41);
        // Two bends are each followed by a gurgle, with draws 0 and 1 for their lengths. The third
        // bend below has no sound of its own and leads straight to the garbage.
        for (int i = 0; i < 2; ++i) {
            Anim(D(i, 2), "Bend");
            Sound(eSound_Babygurgle2);
        }
        Anim(D(3, 2), "Bend");
        ToTheGarbage();
        RunScript(v, Behavior::ChangingDiapers);
        ExpectPlan(v);
    }
}

// Each of the two rounds takes three draws: the sound, the side and the length. The first round
// draws 0 for baby talk and 1 for EmbraceE, the second 1 for the gurgle and 0 for EmbraceW, so
// both values of both choices are covered.
TEST_F(PlayGardenExpectingTest, CuddlingTwice) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 3);
    Expect().AddIdle(2, 16);
    Draw(0);
    Sound(eSound_Babytalk_01);
    Draw(1);
    Anim(D(3, 4), "EmbraceE");
    Draw(1);
    Sound(eSound_Babygurgle2);
    Draw(0);
    Anim(D(0, 4), "EmbraceW");
    Expect().AddEnergyUp(5);
    Expect().AddMoodUp(7);
    Expect().AddStopSounds();
    RunScript(v, Behavior::Cuddling);
    EXPECT_STREQ(v.ActivityText, "Cuddling");
    ExpectPlan(v);
}

TEST_F(PlayGardenExpectingTest, NotFeelingWellTakesTheFirstFreeSinkOrTheTap) {
    SKIP_WITHOUT_HOUSE();
    // Starting holders of the two sink slots, where -1 is free and any other value is the villager
    // holding it.
    struct Case {
        const char* what;
        int slot35, slot36;
        int claimed;  // the slot held after the script, -1 none
    };
    const Case cases[] = {
        {"both free: the first sink", -1, -1, 35},
        {"the first taken: the second sink", 4, -1, 36},
        {"the second taken, the first free: the first", -1, 4, 35},
        {"both taken: the kitchen tap", 4, 5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Slot(35) = c.slot35;
        Slot(36) = c.slot36;
        m_draws.clear();
        Expect().Init(nullptr);
        CVillager& v = Member(2, eGender_Male, 3);
        // The tap has no slot to claim, so this branch expects no release step, unlike the sinks.
        if (c.claimed < 0) {
            Zone(26, 0, 140);
            Expect().AddHouseStateOn(eHouseStateSlot_KitchenTap);
            Expect().AddWork(D(7, 5));
            Expect().AddHouseStateOff(eHouseStateSlot_KitchenTap);
        } else {
            const bool first = c.claimed == 35;
            const int state = first ? eHouseStateSlot_BathSinkA : eHouseStateSlot_BathSinkB;
            // The way to either sink goes through zone 40, and the villager returns there before
            // the slot is released and the water state is switched off.
            Zone(40, 0, 140);
            Zone(first ? 32 : 33, 1, 140);
            Expect().AddHouseStateOn(state);
            Expect().AddWork(D(2, 3));
            Zone(40, 2, 140);
            Expect().AddReleaseSlots();
            Expect().AddHouseStateOff(state);
        }
        RunScript(v, Behavior::NotFeelWellAtSink);
        EXPECT_STREQ(v.ActivityText, "Not feeling well");
        ExpectPlan(v);
        // The claimed slot must hold 2, the index of this villager, even though the plan contains
        // a release. The script claims at once, while the release is only a step waiting in the
        // plan. The other slot must keep its old holder.
        EXPECT_EQ(Slot(35), c.claimed == 35 ? 2 : c.slot35);
        EXPECT_EQ(Slot(36), c.claimed == 36 ? 2 : c.slot36);
    }
}
