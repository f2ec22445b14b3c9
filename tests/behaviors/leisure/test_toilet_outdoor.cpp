// The toilet visit (the choice between the toilets, the claim, the wait at the nearer
// door), fresh air, furniture browsing, the kids' table, the hand vacuum, the rain, the
// dirt, the new arrival's tour and the celebration, plan by plan with scripted draws.
#include "LeisureFixture.h"
#include "core/eSound.h"

namespace {

void Anim(CPlan& p, uint32_t seconds, const char* name, float speed = 0.0f) {
    p.AddAnimByName(seconds, name, false, speed);
}
void Sound(CPlan& p, int id) { p.AddSound(id, 1.0f, 2); }

// The helpers build the expected plan in pieces that follow the course of a visit, so a test names
// the toilet or the wait it expects and lists the draws separately.
class LeisureToiletTest : public LeisureTest {
protected:
    // A walk into the small box at the second toilet's door, with the three draws.
    void ExpectNearDoor2() {
        // The point of a near walk is drawn when the step is added, so the expected plan needs the
        // same three draws that the test hands to the script. They are cleared straight away so
        // that nothing later picks them up.
        platform::RandScript({0, 3, 4});
        Expect().AddWalkNear(1200, 375, 10, 10, 200, 0, true);
        platform::RandClearScript();
    }
    // Takes four draws, one for each zone cell: 59, 36, 59 again and 32. House state 59 is on
    // while the villager passes the door, going in and coming out, and off in between and
    // afterwards.
    void ExpectToiletOne() {
        ExpectSpot(59, 0);
        Expect().AddIdle(2, 13);
        Expect().AddHouseStateOn(59);
        ExpectSpot(36, 0);
        Sound(Expect(), eSound_DoorClose);
        Expect().AddHouseStateOff(59);
        Expect().AddGrimeUp(40);
        Expect().AddStand(10);
        Sound(Expect(), eSound_Toilet);
        Expect().AddStand(5);
        Sound(Expect(), eSound_DoorOpen);
        Expect().AddHouseStateOn(59);
        ExpectSpot(59, 0);
        Expect().AddIdle(1, 13);
        Expect().AddHouseStateOff(59);
        Sound(Expect(), eSound_DoorClose);
        ExpectSpot(32, 0);
        Expect().AddHouseStateOn(1);
        ExpectEnd();
    }
    // The same course as the first toilet with state 60, but the walk inside goes to a fixed
    // point. It therefore takes seven draws: three for each of the two door walks and one for the
    // cell of zone 110.
    void ExpectToiletTwo() {
        ExpectNearDoor2();
        Expect().AddIdle(2, 10);
        Expect().AddHouseStateOn(60);
        Expect().AddWalkTo(1246, 347, 200, 0);
        Sound(Expect(), eSound_DoorClose);
        Expect().AddHouseStateOff(60);
        Expect().AddGrimeUp(40);
        Expect().AddStand(10);
        Sound(Expect(), eSound_Toilet);
        Expect().AddStand(5);
        Sound(Expect(), eSound_DoorOpen);
        Expect().AddHouseStateOn(60);
        ExpectNearDoor2();
        Expect().AddIdle(1, 10);
        Expect().AddHouseStateOff(60);
        Sound(Expect(), eSound_DoorClose);
        ExpectSpot(110, 0);
        Expect().AddHouseStateOn(75);
        ExpectEnd();
    }
    // The common finish of both visits. Grime rises by 40 during the visit and falls by 30 here,
    // so the two steps together leave it ten higher. The slot is given back just before the end,
    // after the work is done.
    void ExpectEnd() {
        Expect().AddWork(5);
        Expect().AddBladderDown(40);
        Expect().AddGrimeDown(30);
        Expect().AddReleaseSlots();
        Expect().AddStopSounds();
    }
    // The wait at a door: the dance 2 + 1 s, the mumble by the chance.
    void ExpectWait(int pose, bool mumble) {
        Expect().AddIdle(2, pose);
        Sound(Expect(), eSound_Knocking);
        Expect().AddWork(1);
        Anim(Expect(), 3, "HaveToPeeNW");
        for (int i = 0; i < 3; ++i) Expect().AddHop(5);
        if (mumble) Sound(Expect(), eSound_Mumble);
        Expect().AddStopSounds();
    }
};

}  // namespace

TEST_F(LeisureToiletTest, OneBathroomTheFirstUsesItTheSecondWaitsAtTheDoor) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    CVillager& first = Member(0, eGender_Female, 1);
    // Five draws: one for the cell of the first toilet's door, which is taken before any choice is
    // made, and four for the cells of the visit itself.
    Run(first, {0, 0, 0, 0, 0}, Behavior::NatureIsCalling);
    EXPECT_STREQ(first.ActivityText, "Nature is calling!");
    EXPECT_EQ(Slot(39), 0);
    ExpectToiletOne();
    ExpectPlan(first);

    Expect().Init(nullptr);
    // The first villager's plan was built but not carried out, so slot 39 is still held and the
    // second villager finds the toilet occupied.
    CVillager& second = Member(1, eGender_Male, 2);
    // The door cell, the cell of 40, the cell of 59, the dance, its length, the mumble.
    Run(second, {0, 0, 0, 1, 1, 10}, Behavior::NatureIsCalling);
    EXPECT_EQ(Slot(39), 0) << "the toilet is not shared";
    // Without the second bathroom its slot must stay free: the script may not send anyone to a
    // toilet the house does not have.
    EXPECT_EQ(Slot(49), -1);
    ExpectSpot(40, 0);
    Expect().AddWork(1);
    ExpectSpot(59, 0);
    ExpectWait(13, true);
    ExpectPlan(second);
}

TEST_F(LeisureToiletTest, TwoBathroomsOddNamesTryTheFirstToiletOthersTheSecond) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    OwnItem(230);
    struct Row {
        int nameIndex;
        int taken;   // slot held by someone else, or -1
        int toilet;  // the one used
    };
    // The first two rows check the preference by name, the last two the fallback: name 1 prefers
    // the first toilet but moves to the second when slot 39 is held, and name 2 does the reverse
    // for slot 49.
    for (const Row& r : {Row{1, -1, 1}, Row{2, -1, 2}, Row{1, 39, 2}, Row{2, 49, 1}}) {
        SCOPED_TRACE(testing::Message() << "name " << r.nameIndex << " taken " << r.taken);
        ReleaseAllActivitySlots();
        Expect().Init(nullptr);
        if (r.taken >= 0) Slot(r.taken) = 7;
        CVillager& v = Member(0, eGender_Male, r.nameIndex);
        if (r.toilet == 1) {
            Run(v, {0, 0, 0, 0, 0}, Behavior::NatureIsCalling);
            ExpectToiletOne();
        } else {
            // The first draw is still the cell of the first toilet's door, although the second
            // toilet is used. Then come 0, 3, 4 for the way in, the same for the way out, and the
            // cell of zone 110.
            Run(v, {0, 0, 3, 4, 0, 3, 4, 0}, Behavior::NatureIsCalling);
            ExpectToiletTwo();
        }
        EXPECT_EQ(Slot(r.toilet == 1 ? 39 : 49), 0);
        ExpectPlan(v);
    }
}

// Both toilets taken: the nearer door by squared distance from the feet.
TEST_F(LeisureToiletTest, BothTakenWaitsAtTheNearerDoor) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    OwnItem(230);
    // The first toilet's door is the cell of zone 59 the first draw gives. (A tie of the
    // two distances cannot occur on whole pixels: the cell centres are even, the second
    // door's y odd, so the two squared distances always differ in parity.)
    const int cellDraw = 0;
    // The door is looked up with the same draw the script will get first, so the rows below can be
    // placed relative to the very cell the script compares against.
    platform::RandScript({cellDraw});
    const qevPoint door1 = g_CollisionMap.RandomCellOfZone(59);
    platform::RandClearScript();
    // A point of 0, 0 stands for no cell found, and the rows would then be measured from a
    // meaningless place.
    ASSERT_FALSE(door1.x == 0 && door1.y == 0);
    struct Row {
        const char* name;
        int x, y;
        bool second;
    };
    // The last row takes the midpoint between the doors and moves it four pixels along x towards
    // the second one, so the comparison is tested close to its turning point and not just beside
    // each door.
    const Row rows[] = {
        {"near the first", door1.x + 4, door1.y + 4, false},
        {"near the second", 1204, 380, true},
        {"half way, a little nearer the second", (door1.x + 1200) / 2 + (1200 > door1.x ? 4 : -4), (door1.y + 375) / 2,
         true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ReleaseAllActivitySlots();
        // Both slots are held by others, which leaves waiting as the one possible outcome. They
        // are checked again after the run, since waiting must not take over a claim.
        Slot(39) = 6;
        Slot(49) = 7;
        Expect().Init(nullptr);
        CVillager& v = Member(0, eGender_Female, 1, r.x, r.y);
        if (r.second) {
            // After the door cell come the three draws of the near walk, then the dance, its
            // length and the mumble chance. The first walk, to 1200, 375, is to a fixed point and
            // takes none.
            Run(v, {cellDraw, 0, 3, 4, 1, 1, 80}, Behavior::NatureIsCalling);
            Expect().AddWalkTo(1200, 375, 200, 0);
            Expect().AddWork(1);
            ExpectNearDoor2();
            ExpectWait(10, false);
        } else {
            // This door is reached through two zone cells, 40 and 59, so two draws stand where the
            // second door needs three.
            Run(v, {cellDraw, 0, 0, 1, 1, 80}, Behavior::NatureIsCalling);
            ExpectSpot(40, 0);
            Expect().AddWork(1);
            ExpectSpot(59, 0);
            ExpectWait(13, false);
        }
        ExpectPlan(v);
        EXPECT_EQ(Slot(39), 6);
        EXPECT_EQ(Slot(49), 7);
    }
}

TEST_F(LeisureTest, HandVacuumStartsAnEmptyPlanWhichSaysNothing) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Male, 3);
    // No draws and no steps: the script starts a plan but puts nothing in it, so the villager is
    // left with the idle text.
    Run(v, {}, Behavior::UsingHandVacuum, false);
    EXPECT_TRUE(v.Plan.IsEmpty());
    EXPECT_STREQ(v.ActivityText, "Nothing");
}

TEST_F(LeisureTest, FreshAirOnTheDeckOrInTheYard) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    for (const int where : {0, 1, 2}) {
        SCOPED_TRACE(where);
        Expect().Init(nullptr);
        // Owning the deck decides the place by itself, so that round has no draw for where to go.
        if (where == 0) OwnItem(234);
        CVillager& v = Member(0, eGender_Male, 3);
        std::vector<int> draws;
        if (where == 0) {
            // Two offsets for the walk, then an idle of 1 + 0 and a head movement of 2 + 3.
            draws = {1, 2, 0, 3};
            Expect().AddWalkTo(370, 725, 200, 0);
            Expect().AddIdle(1, 16);
            Sound(Expect(), eSound_AhhDrinking);
            Anim(Expect(), 5, "StandNWHeadMove", 0.02f);
        } else if (where == 1) {
            // Without the deck the first draw picks one of two places in the yard, and the next
            // two are offsets within it. The 5 and 6 here, against zeros in the other round, show
            // that the offsets are applied.
            draws = {0, 5, 6};
            Expect().AddWalkTo(1862, 1229, 200, 0);
        } else {
            draws = {1, 0, 0};
            Expect().AddWalkTo(1389, 1554, 200, 0);
        }
        // The ending is the same wherever the villager stands: an idle of 1 + 1, a look up of 2 +
        // 0 and a last idle of 2 + 3.
        draws.insert(draws.end(), {1, 0, 3});
        Expect().AddIdle(2, 16);
        Sound(Expect(), eSound_AhhDrinking);
        Anim(Expect(), 2, "CheckingAbove", 0.02f);
        Expect().AddIdle(5, 16);
        Expect().AddHappinessUp(1);
        Run(v, draws, Behavior::GettingSomeAir);
        EXPECT_STREQ(v.ActivityText, "Getting some fresh air");
        ExpectPlan(v);
        // Takes the deck away again, so the two rounds that follow really go to the yard.
        CInventory::Reset();
    }
}

TEST_F(LeisureTest, FurnitureOnlineAtTheFreeComputer) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    for (const bool aTaken : {false, true}) {
        ReleaseAllActivitySlots();
        Expect().Init(nullptr);
        if (aTaken) Slot(29) = 4;
        CVillager& v = Member(0, eGender_Female, 1);  // 11: computer A first
        // One draw for the cell and two for the lengths, 15 + 3 = 18 and 15 + 9 = 24. They are the
        // same at either computer.
        Run(v, {0, 3, 9}, Behavior::CheckingFurnitureOnline);
        EXPECT_STREQ(v.ActivityText, "Browsing furniture online");
        if (!aTaken) {
            EXPECT_EQ(Slot(29), 0);
            ExpectSpot(61, 0);
            Expect().AddHouseStateOn(36);
            Sound(Expect(), eSound_Typing1);
            Anim(Expect(), 18, "Sit In Chair NW", 0.02f);
            Sound(Expect(), eSound_Typing1);
            Anim(Expect(), 24, "Sit In Chair NW", 0.02f);
        } else {
            EXPECT_EQ(Slot(30), 0);
            ExpectSpot(62, 0);
            Expect().AddHouseStateOn(37);
            // At this computer no typing sound comes before the first spell of sitting, so one
            // sound is expected here against two at the other.
            Anim(Expect(), 18, "Sit In Chair NE", 0.02f);
            Sound(Expect(), eSound_Typing1);
            Anim(Expect(), 24, "Sit In Chair NE", 0.02f);
        }
        Expect().AddStopSounds();
        Expect().AddReleaseSlots();
        ExpectPlan(v);
    }
}

TEST_F(LeisureTest, FurnitureMagazineOnTheCouchOrTheFloor) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    // Nothing placed: the fixed point, the floor by the window, seated.
    {
        CVillager& v = Member(0, eGender_Female, 3);
        // The first walk is to a fixed point. The draws 2 and 3 are the offsets of the floor
        // point, and 0, 1, 2 lengthen the three spells of reading to 10, 11 and 12.
        Run(v, {2, 3, 0, 1, 2}, Behavior::CheckingFurnitureMagazine);
        EXPECT_STREQ(v.ActivityText, "Reading furniture magazine");
        Expect().AddWalkTo(1467, 1237, 200, 0);
        Expect().AddWork(3);
        Expect().AddSetProp(49);
        Expect().AddWalkTo(1771, 1221, 200, 0);
        Expect().AddIdle(10, 2);
        Sound(Expect(), eSound_PageTurn_01);
        Expect().AddIdle(11, 2);
        Sound(Expect(), eSound_PageTurn_02);
        Expect().AddIdle(12, 2);
        Expect().AddEnergyDown(1);
        ExpectPlan(v);
    }
    // A couch facing direction 3: resting the legs west, two pages turned.
    Expect().Init(nullptr);
    ASSERT_GE(PlacePiece(kCouch, 768, 1344, 3), 0);
    CVillager& v = Member(1, eGender_Female, 3);
    CObjectSpot seat;
    platform::RandScript({0});
    // Finds out in advance which seat the script will be given, using the same first draw.
    ASSERT_TRUE(CHouseObjects::FindObjectForVillager(90, 1, seat, true, 0, false));
    platform::RandClearScript();
    // The reading pose depends on the way the couch faces, so the expectation below holds just for
    // direction 3.
    ASSERT_EQ(seat.Direction, 3);
    // The search above left its mark on the couch. The claim and the occupants are both put back,
    // or the script's own search would meet a seat already in use.
    CHouseObjects::Objects[CHouseObjects::IndexOfSerial(seat.Serial)].Claims[0] = 0;
    for (auto& o : CHouseObjects::Objects[CHouseObjects::IndexOfSerial(seat.Serial)].Occupants) o = -1;
    // One draw for the seat and three for the lengths 11, 12 and 13. On the couch there is no
    // floor point, so the list is one shorter than before.
    Run(v, {0, 1, 2, 3}, Behavior::CheckingFurnitureMagazine);
    Expect().AddWalkTo(1467, 1237, 200, 0);
    Expect().AddWork(3);
    Expect().AddSetProp(49);
    Expect().AddWalkTo(seat.X, seat.Y, 200, 0);
    Anim(Expect(), 11, "RestingLegsW");
    Sound(Expect(), eSound_PageTurn_01);
    Anim(Expect(), 12, "RestingLegsW");
    Sound(Expect(), eSound_PageTurn_02);
    Anim(Expect(), 13, "RestingLegsW");
    Expect().AddEnergyDown(1);
    ExpectPlan(v);
}

TEST_F(LeisureTest, KidsTableWithoutAFreeSeatShakesItsHead) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    // No kids' table placed: the zone's cell where the house has one, then the shake.
    CVillager& v = Member(0, eGender_Male, 3);
    v.Identity.Age = 150;
    // Asks the loaded house whether it has the zone, so the test holds either way: with the zone a
    // walk and its draw are expected, without it the head shake alone.
    const bool zone = g_CollisionMap.ZoneExists(78);
    Run(v, zone ? std::vector<int>{0} : std::vector<int>{}, Behavior::ChildrenPlayAtKidsTable);
    EXPECT_STREQ(v.ActivityText, "Playing quietly");
    if (zone) ExpectSpot(78, 0);
    Expect().AddPoseShakeHead(1, 0);
    ExpectPlan(v);
}

TEST_F(LeisureTest, KidsTableSitsAtTheNearestFreeSeat) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    ASSERT_GE(PlacePiece(kKidsTable, 768, 1344), 0);
    CVillager& v = Member(0, eGender_Male, 3);
    v.Identity.Age = 150;
    CObjectSpot seat;
    platform::RandScript({0});
    ASSERT_TRUE(CHouseObjects::FindObjectForVillager(78, 0, seat, true, 0, false));
    platform::RandClearScript();
    // The search reserved it; free it again for the script's own search.
    for (auto& o : CHouseObjects::Objects[CHouseObjects::IndexOfSerial(seat.Serial)].Occupants) o = -1;
    // The first draw picks the seat, as in the search above, and the second makes the sitting 10 +
    // 5 = 15 long.
    Run(v, {0, 5}, Behavior::ChildrenPlayAtKidsTable);
    Expect().AddWalkTo(seat.X, seat.Y, 200, 0);
    Expect().AddIdle(15, 2);
    ExpectPlan(v);
}

// The longest of these: every walk of the new arrival's tour, with the detour by the
// fridge and a woman's voice.
TEST_F(LeisureTest, CheckingOutTheHouseWalksTheWholeTour) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    for (const bool fridge : {true, false}) {
        SCOPED_TRACE(fridge ? "with the fridge" : "without");
        Expect().Init(nullptr);
        // The voice is tied to the detour, so two rounds are enough to check both routes and both
        // sets of sounds.
        CVillager& v = Member(0, fridge ? eGender_Female : eGender_Male, 3);
        // Each walk has a pair of equal offsets, numbered in order, which makes a skipped or
        // swapped walk easy to spot. The ninth value is the chance of the detour: 29 takes it and
        // 30 does not.
        std::vector<int> draws = {1, 1, 2, 2, 3, 3, 4, 4, fridge ? 29 : 30};
        if (fridge) draws.insert(draws.end(), {5, 5});
        // The single 1 and 0 between the pairs choose the two exclamations. The last five values
        // are the offsets of the final two walks and the length of the dance, 3 + 1.
        draws.insert(draws.end(), {6, 6, 7, 7, 8, 8, 1, 9, 9, 0, 10, 10, 11, 11, 0, 1, 1, 1, 1});
        Run(v, draws, Behavior::CheckingOutHouse);
        EXPECT_STREQ(v.ActivityText, "Checking out the house");
        CPlan& p = Expect();
        p.AddWalkTo(1568, 1704, 200, 0);
        p.AddIdle(3, 13);
        p.AddWalkTo(1435, 1609, 200, 0);
        Sound(p, eSound_Knocking);
        Anim(p, 3, "Knocking", 0.2f);
        Anim(p, 3, "WaveAtPlayer");
        p.AddWalkTo(1244, 1570, 200, 0);
        p.AddIdle(2, 0);
        p.AddWalkTo(1241, 1416, 200, 0);
        p.AddIdle(2, 0);
        if (fridge) {
            p.AddWalkTo(1163, 1258, 200, 0);
            p.AddHouseStateOn(3);
        }
        // The pause belongs to both routes but is longer after the fridge, 5 instead of 2.
        p.AddIdle(fridge ? 5 : 2, 0);
        p.AddWalkTo(990, 1462, 200, 0);
        p.AddIdle(2, 0);
        p.AddWalkTo(865, 1402, 200, 0);
        p.AddIdle(2, 13);
        Sound(p, eSound_Faucet);
        p.AddHouseStateOn(1);
        p.AddIdle(4, 13);
        p.AddWalkTo(929, 1294, 200, 0);
        p.AddIdle(2, 0);
        p.AddHop(-1);
        // The draw is added to the first sound of the voice's group: 1 gives the one after it
        // here, and 0 gives the first itself two steps later.
        Sound(p, fridge ? eSound_Ohwoman5 + 1 : eSound_Ohman5 + 1);
        p.AddWalkTo(817, 1258, 200, 0);
        p.AddIdle(2, 12);
        Sound(p, fridge ? eSound_Ohwoman5 : eSound_Ohman5);
        p.AddWalkTo(1030, 1141, 200, 0);
        p.AddIdle(2, 13);
        Anim(p, 3, "Sigh");
        p.AddWalkTo(641, 1046, 200, 0);
        Anim(p, 3, "SwingArm");
        p.AddWalkTo(921, 1287, 200, 0);
        p.AddIdle(2, 16);
        p.AddWalkTo(1714, 1182, 200, 0);
        p.AddIdle(2, 0);
        p.AddDance(4);
        Sound(p, eSound_Knocking);
        Anim(p, 3, "Knocking", 0.2f);
        Anim(p, 3, "WaveAtPlayer");
        ExpectPlan(v);
    }
}

TEST_F(LeisureTest, CelebratingSixTimesOneOfFour) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Male, 3);
    std::vector<int> draws = {1, 2};
    CPlan& p = Expect();
    p.AddWalkTo(1359, 1394, 240, 0);
    // Six rounds that take each of the four choices at least once. The pick is pushed before the
    // draws its branch needs, because the script chooses first and fills in the details
    // afterwards.
    for (int pick : {0, 1, 2, 3, 0, 2}) {
        draws.push_back(pick);
        switch (pick) {
            case 0:
                Sound(p, eSound_Crowds);
                p.AddAnim(6, 15, false, 0.0f);
                break;
            case 1:
                Sound(p, eSound_Crowds);
                // Six hops, each with its own draw, so the heights run from 5 to 10.
                for (int h = 0; h < 6; ++h) {
                    draws.push_back(h);
                    p.AddHop(5 + h);
                }
                break;
            case 2:
                // A dance takes one more draw, 4 + 4 = 8, while the crowd animation and the wave
                // have fixed lengths and take none. In total the script uses 16 draws.
                draws.push_back(4);
                p.AddDance(8);
                break;
            default: Anim(p, 4, "WaveAtPlayer"); break;
        }
    }
    p.AddMoodUp(50);
    p.AddEnergyDown(3);
    p.AddBladderUp(2);
    p.AddGrimeUp(2);
    p.AddStopSounds();
    // The plan and the draws were completed first, since the whole list is handed over in one
    // call.
    Run(v, draws, Behavior::Celebrating);
    EXPECT_STREQ(v.ActivityText, "Celebrating");
    ExpectPlan(v);
}

TEST_F(LeisureTest, PlayingInTheRainRouteB) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Male, 3);
    CPlan& p = Expect();
    // Route B (chance 50 fails), the first walk, then a dance and a twirl.
    std::vector<int> draws = {50, 0, 0, 0, 1, 2, 2};
    p.AddWalkTo(1583, 1716, 200, 0);
    p.AddPoseWithHead(2, 0, 7);
    p.AddIdle(2, 16);
    Sound(p, eSound_StepInWater);
    Anim(p, 3, "Dance");
    Sound(p, eSound_StepInWater);
    Anim(p, 4, "Joy Twirl CW");
    // The two ones shift the walk and the 0 leaves the cheer at its shortest, 2.
    draws.insert(draws.end(), {1, 1, 0});
    p.AddWalkTo(1229, 1823, 200, 0);
    Sound(p, eSound_StepInWater);
    Anim(p, 2, "Cheer");
    // The next walk, then three hops and a twirl.
    draws.insert(draws.end(), {2, 2, 1, 0, 1});
    p.AddWalkTo(1777, 1602, 200, 0);
    // Each hop has a splash of its own before it, so the sound is inside the loop. The twirl that
    // follows brings a fourth.
    for (int i = 0; i < 3; ++i) {
        Sound(p, eSound_StepInWater);
        p.AddHop(10);
    }
    Sound(p, eSound_StepInWater);
    Anim(p, 3, "Joy Twirl CW");
    // Offsets 3, 3 and a twirl of 2 + 2, then offsets 4, 4 and a cheer of 2 + 0. The last value is
    // the grime, 10 + 19 = 29.
    draws.insert(draws.end(), {3, 3, 2, 4, 4, 0, 19});
    p.AddWalkTo(1325, 1791, 200, 0);
    Sound(p, eSound_StepInWater);
    Anim(p, 4, "Twirl CCW");
    p.AddWalkTo(1307, 1838, 200, 0);
    Anim(p, 2, "Cheer");
    p.AddEnergyDown(5);
    p.AddGrimeUp(29);
    Run(v, draws, Behavior::PlayingInRain);
    EXPECT_STREQ(v.ActivityText, "Playing in the rain");
    ExpectPlan(v);
}

TEST_F(LeisureTest, PlayingInTheDirtTwoPlays) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Male, 3);
    v.Identity.Age = 150;
    CPlan& p = Expect();
    // The ones are the offsets of the first walk, and the 2 picks the third sound of the giggle
    // group.
    std::vector<int> draws = {1, 1, 2};
    p.AddWalkTo(1333, 1765, 200, 0);
    p.AddIdle(2, 16);
    Sound(p, eSound_ChildrenGiggle1 + 2);
    // Play (b): moves in turn, two hops, the bend; play (e): sitting, two hops, the dive.
    struct PlayRow {
        int pick, x1, y1;
        std::vector<const char*> moves;
        std::vector<const char*> ending;
    };
    const PlayRow plays[] = {
        {1, 1306, 1822, {"Swim On Back", "Lie SW", "Swim On Back"}, {"Bend"}},
        {4, 392, 234, {"Sit NW", "Sit NW", "Sit NW"}, {"Dive"}},
    };
    for (const PlayRow& play : plays) {
        draws.push_back(play.pick);
        for (int run = 0; run < 4; ++run) {
            // The y offset is one more than the x offset, so mixing up the two would show. The
            // first play runs from 1306, 1823 to 1309, 1826.
            draws.insert(draws.end(), {run, run + 1});
            p.AddWalkTo(play.x1 + run, play.y1 + run + 1, 350, 0);
            // The fourth run ends without a move. The condition also keeps the index inside the
            // list, which holds three entries in both rows.
            if (run < 3) {
                Sound(p, eSound_DirtCrunch2);
                Anim(p, 2, play.moves[run]);
            }
        }
        p.AddHop(-1);
        p.AddHop(-1);
        for (const char* e : play.ending) Anim(p, 2, e);
    }
    // The sounds are stopped and the mood, energy and grime changed once, after both plays, with
    // fixed amounts that take no draws.
    p.AddStopSounds();
    p.AddMoodUp(20);
    p.AddEnergyDown(5);
    p.AddGrimeUp(20);
    Run(v, draws, Behavior::PlayingInDirt);
    EXPECT_STREQ(v.ActivityText, "Playing in the dirt");
    ExpectPlan(v);
}
