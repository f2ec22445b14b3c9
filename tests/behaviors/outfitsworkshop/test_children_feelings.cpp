// The children's feelings and play, draw by draw in the generated house: grasshoppers,
// looking for a parent, loneliness, the new baby, the wardrobe game and the seat search.
#include "OutfitsWorkshopFixture.h"
#include "core/eSound.h"

namespace {

// Checks the children's scripts against plans written by hand. Helpers such as ExpectBox and Range
// push a draw into m_draws and work its value into the expected step; RunDrawn feeds those draws
// to the script, and ExpectPlan compares the result. Draws must therefore be written in the order
// the script takes them, or later values land on the wrong choice. Looping tests call Restart on
// each pass, since draws and expected steps would otherwise pile up.
class OutfitsWorkshopChildrenTest : public OutfitsWorkshopTest {
protected:
    CVillager& Child(int gender, int x = 788, int y = 1284) {
        CVillager& v = Member(0, gender, 5, x, y);
        v.Identity.Age = 150;
        return v;
    }
    void LookAround() {
        ExpectAnim(2, "StandNWHeadMove");
        ExpectAnim(2, "StandNEHeadMove");
    }
    // Both halves are emptied together: old draws left in front would shift the new ones. The
    // house and the inventory stay as the last pass left them.
    void Restart() {
        m_draws.clear();
        Expect().Init(nullptr);
    }
};

}  // namespace

// Seven meadows in their order, a hop and a catch after each.
TEST_F(OutfitsWorkshopChildrenTest, GrasshoppersInSevenMeadows) {
    SKIP_WITHOUT_HOUSE();
    const int corners[7][2] = {{1231, 1835}, {832, 1812}, {146, 1518}, {122, 1183}, {186, 339}, {403, 153}, {936, 133}};
    CVillager& v = Child(eGender_Male);
    for (int i = 0; i < 7; ++i) {
        // The x and y offsets differ and change with the meadow, so a swapped draw shows. For i =
        // 6 they are 18 and 34, a walk to 954, 167.
        ExpectBox(corners[i][0], corners[i][1], 3 * i, 40 - i, 240);
        // The pose follows the first walk alone, so its draw sits between the offsets of the first
        // and second meadow: 1 + 1 = 2 s.
        if (i == 0) Expect().AddPose(Range(1, 1), 0, 0, 0);
        Expect().AddHop(15);
        Expect().AddBend(1, 0);
    }
    Expect().AddIdle(Range(1, 0), 16);
    Expect().AddHop(10);
    Expect().AddHop(10);
    Expect().AddEnergyDown(3);
    Expect().AddGrimeUp(static_cast<int>(Range(5, 6)));
    Expect().AddMoodUp(5);
    RunDrawn(v, Behavior::CatchingGrasshoppers);
    EXPECT_STREQ(v.ActivityText, "Catching grasshoppers");
    ExpectPlan(v);
}

// The room walk only when the drawn expansion is owned, so even owning all seven gives one.
TEST_F(OutfitsWorkshopChildrenTest, LookingForAParentThroughTheRooms) {
    SKIP_WITHOUT_HOUSE();
    // Caption draws 49 and 50 sit on either side of the change from mommy to daddy. place and room
    // index the tables below.
    struct Case {
        int captionDraw;
        const char* caption;
        int place;
        int room;
        bool owned;
    } cases[] = {
        {50, "Looking for daddy", 0, 0, false},
        {49, "Looking for mommy", 4, 6, true},
        {99, "Looking for daddy", 2, 3, true},
    };
    const int places[5][2] = {{1465, 1703}, {989, 1458}, {570, 435}, {1657, 1129}, {1791, 1735}};
    const int rooms[7][3] = {{233, 504, 907},  {227, 597, 1286}, {226, 615, 1691}, {231, 883, 632},
                             {232, 932, 1042}, {228, 1335, 845}, {229, 1294, 510}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        Restart();
        CInventory::Reset();
        if (c.owned)
            for (const auto& r : rooms) OwnItem(r[0]);
        CVillager& v = Child(eGender_Female);
        Draw(c.captionDraw);
        ExpectBox(1282, 1587, 7, 8);
        LookAround();
        Draw(c.place);
        ExpectBox(places[c.place][0], places[c.place][1], 11, 11);
        LookAround();
        // The room is drawn even when nothing is owned, so the draw stays outside the condition.
        // Room 6, when owned, gives a walk to 1299, 516.
        Draw(c.room);
        if (c.owned) ExpectBox(rooms[c.room][1], rooms[c.room][2], 5, 6);
        LookAround();
        RunDrawn(v, Behavior::LookingForMommy);
        EXPECT_STREQ(v.ActivityText, c.caption);
        ExpectPlan(v);
    }
}

// Three passes pair corners 1 to 3 with the three sitting poses. Pass 0 draws 1, 4, 4, 0, 5: a
// walk to 1584, 614, then SitSHeadDown for 5 + 5 = 10 s.
TEST_F(OutfitsWorkshopChildrenTest, LonelyInACorner) {
    SKIP_WITHOUT_HOUSE();
    const int corners[4][2] = {{1843, 1672}, {1580, 610}, {208, 558}, {1465, 1687}};
    const char* sitting[3] = {"SitSHeadDown", "Sit NE", "Sit NW"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Restart();
        CVillager& v = Child(eGender_Male);
        Draw(i + 1);
        ExpectBox(corners[i + 1][0], corners[i + 1][1], 4, 4);
        Draw(i);
        ExpectAnim(Range(5, 5), sitting[i]);
        RunDrawn(v, Behavior::LittleBitLonely);
        EXPECT_STREQ(v.ActivityText, "Feeling a bit lonely");
        ExpectPlan(v);
    }
}

// Sulking sits for 5..10 s, stomping lasts 3..5 s.
TEST_F(OutfitsWorkshopChildrenTest, JealousOfTheNewBaby) {
    SKIP_WITHOUT_HOUSE();
    const struct {
        const char* name;
        int from;
    } moods[5] = {{"SitSHeadDown", 5}, {"Sigh", 5}, {"SittingDownW", 5}, {"StompingW", 3}, {"StompingE", 3}};
    for (int mood = 0; mood < 5; ++mood) {
        SCOPED_TRACE(moods[mood].name);
        Restart();
        CVillager& v = Child(eGender_Female);
        ExpectSound(eSound_Ohkid6);
        // Five moods share four corners, so the last goes back to corner 0. The mood has its own
        // draw, taken after the walk.
        Draw(mood % 4);
        const int corners[4][2] = {{1768, 1203}, {1361, 1594}, {1691, 1755}, {1346, 1766}};
        ExpectBox(corners[mood % 4][0], corners[mood % 4][1], 2, 3);
        ExpectSound(eSound_Ohkid6);
        Draw(mood);
        ExpectAnim(Range(moods[mood].from, 2), moods[mood].name);
        RunDrawn(v, Behavior::JealousNewBaby);
        EXPECT_STREQ(v.ActivityText, "Jealous of new baby");
        ExpectPlan(v);
    }
}

TEST_F(OutfitsWorkshopChildrenTest, ExcitedAboutTheNewBaby) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Child(eGender_Male);
    ExpectSound(eSound_Ohkid_First);
    Draw(2);
    ExpectBox(1424, 1581, 25, 23);
    ExpectSound(eSound_Ohkid_First);
    const char* joy[5] = {"Dance", "Jump", "Cheer", "Joy Twirl CW", "Twirl CCW"};
    // The pick is drawn first, the duration second. pick % 3 gives 1, 1 and 0, so Twirl CCW and
    // Jump last 3 s and Joy Twirl CW 2 s.
    for (int pick : {4, 1, 3}) {
        Draw(pick);
        ExpectAnim(Range(2, pick % 3), joy[pick]);
    }
    RunDrawn(v, Behavior::ExcitedNewBaby);
    EXPECT_STREQ(v.ActivityText, "Excited about new baby");
    ExpectPlan(v);
}

TEST_F(OutfitsWorkshopChildrenTest, PlayingMommyOrDaddyAtTheWardrobe) {
    SKIP_WITHOUT_HOUSE();
    ASSERT_GE(PlaceDresser(), 0);
    for (const int gender : {eGender_Female, eGender_Male}) {
        SCOPED_TRACE(gender);
        Restart();
        CVillager& v = Child(gender);
        // The search starts from where the child stands, so the dresser and the child must both be
        // in place before this lookup.
        const CObjectSpot wardrobe = ExpectFind(121, v, 1);
        Expect().AddWalkTo(wardrobe.X, wardrobe.Y, 200, 0);
        if (gender == eGender_Female) {
            ExpectAnim(2, "ShowingOffDress");
            ExpectAnim(1, "HeadDownSW");
            ExpectAnim(2, "ShowingOffDress");
            ExpectAnim(1, "HeadDownSW");
            ExpectAnim(2, "ShowingOffDress");
            Expect().AddPose(Range(2, 2), 0, 0, 0);
            ExpectAnim(2, "HeadUpEyeCloseNE");
            ExpectAnim(2, "Cheer");
        } else {
            Expect().AddBend(1, 0);
            // Work lasts 1, 2 and 1 s over the three rounds. A fourth drawer follows the loop
            // because no Maleno4 sound comes after its work.
            for (int i = 0; i < 3; ++i) {
                ExpectSound(eSound_DrawerClose);
                Expect().AddWork(Range(1, i % 2));
                ExpectSound(eSound_Maleno4);
            }
            ExpectSound(eSound_DrawerClose);
            Expect().AddWork(Range(1, 1));
            Expect().AddIdle(Range(1, 0), 16);
            ExpectSound(eSound_MaleMumble3);
        }
        RunDrawn(v, Behavior::PlayingMommy);
        EXPECT_STREQ(v.ActivityText, gender == eGender_Female ? "Playing mommy" : "Playing daddy");
        ExpectPlan(v);
    }
}

// No wardrobe: an empty plan, and the caption of what the child did before.
TEST_F(OutfitsWorkshopChildrenTest, PlayingMommyWithoutAWardrobe) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Child(eGender_Female);
    std::strcpy(v.ActivityText, "Before");
    Run(v, {}, Behavior::PlayingMommy, false);
    EXPECT_STREQ(v.ActivityText, "Before");
    EXPECT_TRUE(v.Plan.IsEmpty());
}

// Near a seat the child performs; a seat within 500 px but beyond the 400 px of the
// reservation, or further, leaves only the energy step.
TEST_F(OutfitsWorkshopChildrenTest, LookingForAttentionNearASeat) {
    SKIP_WITHOUT_HOUSE();
    const int couch = PlaceCouch();
    ASSERT_GE(couch, 0);
    const int couchX = CHouseObjects::Objects[couch].X, couchY = CHouseObjects::Objects[couch].Y;
    // 390 and 450 lie on either side of the 400 px limit, and 600 is past the first search. posing
    // selects between the two ways of opening the act.
    struct Case {
        int distance;
        bool performs;
        bool firstFinds;
        bool posing;
    } cases[] = {
        {300, true, true, true}, {390, true, true, false}, {450, false, true, false}, {600, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        Restart();
        // Occupants live in the shared house objects and outlast a pass, so a seat held from the
        // case before is freed here.
        for (CHouseObject& o : CHouseObjects::Objects)
            for (int32_t& occupant : o.Occupants) occupant = -1;
        CVillager& v = Child(eGender_Male, couchX + c.distance, couchY);
        if (c.firstFinds) {
            CObjectSpot seat;
            // This search is the test's own, to learn the spot. It runs on a separate one-draw
            // script, cleared afterwards, and uses nothing from m_draws.
            platform::RandScript({0});
            const qevPoint feet = v.GetFeetPosition();
            ASSERT_TRUE(CHouseObjects::FindObjectForAction(90, feet.x, feet.y, seat, true, 500));
            platform::RandClearScript();
            // The script's first search takes this draw even at 450 px, where the reservation then
            // fails and nothing else is drawn.
            Draw(0);
            if (c.performs) {
                Draw(1);  // the reserved seat's point
                // The walk goes to the point of the first search, drawn with 0, and not to the one
                // drawn for the reservation.
                Expect().AddWalkTo(seat.X, seat.Y, 200, 0);
                Draw(c.posing ? 50 : 49);
                if (c.posing) {
                    Expect().AddPose(Range(1, 1), 0, 0, 0);
                    ExpectSound(eSound_Ohkid3);
                    Expect().AddPose(Range(1, 0), 0, 0, 0);
                } else {
                    Expect().AddIdle(Range(1, 0), 16);
                    ExpectSound(eSound_Ohkid3);
                    Expect().AddIdle(Range(1, 1), 16);
                }
                for (int act : {0, 2, 1, 2}) {
                    switch (Draw(act)) {
                        case 0: ExpectAnim(3, "Dance"); break;
                        case 1: ExpectAnim(3, "Cheer"); break;
                        default:
                            ExpectSound(eSound_Ohkid11);
                            for (int i = 0; i < 3; ++i) Expect().AddHop(15);
                            break;
                    }
                }
            }
        }
        // Common to all four cases; at 450 and 600 px it is the whole plan.
        Expect().AddEnergyDown(2);
        RunDrawn(v, Behavior::LookingForAttention);
        EXPECT_STREQ(v.ActivityText, "Looking for attention");
        ExpectPlan(v);
    }
}
