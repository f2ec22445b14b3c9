// The shared computer use and dusting tour, and the hiding, unwell, exercise and tool
// scripts: each plan compared step by step with its draws in the generated house.
#include "LeisureFixture.h"
#include "behaviors/ScriptSupport.h"
#include "core/CTextResources.h"
#include "core/eSound.h"
#include "core/eStringId.h"

namespace {

// The speed defaults to zero, so a test names it just where the script under test passes a rate,
// as with the 0.02 of "FaceWest".
void Anim(CPlan& p, uint32_t seconds, const char* name, float speed = 0.0f) {
    p.AddAnimByName(seconds, name, false, speed);
}
void Sound(CPlan& p, int id) { p.AddSound(id, 1.0f, 2); }

// One computer scenario. The caption decides how many passes there are and what the second one
// does, the name index decides which computer is tried first, and the computer expected to be used
// is written out by hand rather than derived, so the test does not simply repeat the script's own
// choice.
struct ComputerCase {
    const char* name;
    int caption;
    int nameIndex;    // odd + 10: computer A first
    bool firstTaken;  // the preferred computer held by someone else
    int computer;     // 0 = A, 1 = B: the one used
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// ComputerCase. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const ComputerCase& c, std::ostream* os) { *os << c.name; }

class LeisureComputerTest : public LeisureTest, public ::testing::WithParamInterface<ComputerCase> {};

}  // namespace

// The draws and the expected plan are built side by side: each value is pushed where the step that
// uses it is added. The script takes its draws in order, so one extra or missing push shifts the
// meaning of those after it.
TEST_P(LeisureComputerTest, SitsAtTheFreeComputerForItsPasses) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    const ComputerCase& c = GetParam();
    // Parallel arrays, with index 0 for computer A and 1 for B, the same numbering as the computer
    // field of the case.
    const int zones[2] = {61, 62}, screens[2] = {36, 37}, slots[2] = {29, 30};
    const char* sitting[2] = {"Sit In Chair NW", "Sit In Chair NE"};
    // Name index 1 gives 11, which is odd, so A (0) is tried first; name index 4 gives 14, which
    // is even, so B (1) is.
    const int preferred = (c.nameIndex + 10) % 2 == 1 ? 0 : 1;
    // The villager under test is member 0, so a 5 in the slot reads as somebody else's claim. It
    // has to be there before the script runs, because the choice of computer is made while the
    // plan is being built.
    if (c.firstTaken) Slot(slots[preferred]) = 5;
    CVillager& v = Member(0, eGender_Female, c.nameIndex);
    // Browsing lasts ten passes. The two mail captions last two, which makes their special second
    // pass also their last one.
    const int passes = c.caption == eString_BrowsingWeb ? 10 : 2;

    // The cell, the typing sound B (1), then per pass the speed and, but for a mail step,
    // the duration.
    std::vector<int> draws = {2, 1};
    // The 2 is the first draw above, the pick among the cells of the computer's zone.
    ExpectSpot(zones[c.computer], 2);
    Expect().AddHouseStateOn(screens[c.computer]);
    Sound(Expect(), eSound_Typing2);
    for (int pass = 1; pass <= passes; ++pass) {
        // With at most ten passes the remainder equals the pass number, so each pass expects a
        // rate of its own: pass 1 gives 11 / 1000 = 0.011 and pass 10 gives 20 / 1000 = 0.02. A
        // script that reused one rate would fail the comparison.
        const int speed = pass % 30;
        draws.push_back(speed);
        const float s = float(10 + speed) / 1000.0f;
        // The check and send steps have a fixed length of 4 and take no duration draw, so nothing
        // is pushed for them beyond the speed.
        if (pass == 2 && c.caption == eString_ReadingEmail) {
            Expect().AddAnimCheckMail(4, sitting[c.computer], false, s);
        } else if (pass == 2 && c.caption == eString_SendingEmail) {
            Expect().AddAnimSendMail(4, sitting[c.computer], false, s);
        } else {
            // The speed has already been pushed, so the duration comes second within a pass. Over
            // ten browsing passes the remainders run 1, 2, 3, 0 and so on, giving lengths 3, 4, 5,
            // 2, so each length from 2 to 5 occurs.
            draws.push_back(pass % 4);
            Expect().AddAnimByName(2 + pass % 4, sitting[c.computer], false, s);
        }
    }
    Expect().AddHouseStateOff(screens[c.computer]);
    Expect().AddStopSounds();
    Expect().AddReleaseSlots();

    // The script takes the caption by pointer. It points into the test parameter, which GoogleTest
    // keeps for the whole test.
    Run(v, draws, [&c](CVillager& w) { Behavior::UseComputerWithCaption(w, &c.caption); });
    EXPECT_STREQ(v.ActivityText, CTextResources::GetInstance()->GetString(c.caption));
    // Zero is the villager's own index. The release is still just a step waiting in the plan, so
    // the claim made during planning must be visible here.
    EXPECT_EQ(Slot(slots[c.computer]), 0) << "claimed at once";
    if (c.firstTaken) {
        // Being passed over must not disturb the other villager's claim.
        EXPECT_EQ(Slot(slots[preferred]), 5);
    }
    ExpectPlan(v);
}

// The last two cases cross preference and availability: 3 + 10 = 13 prefers A but finds it taken
// and ends at B, while 4 + 10 = 14 prefers B and ends at A.
INSTANTIATE_TEST_SUITE_P(Computers, LeisureComputerTest,
                         ::testing::Values(ComputerCase{"reading mail at A", eString_ReadingEmail, 1, false, 0},
                                           ComputerCase{"sending mail at B", eString_SendingEmail, 2, false, 1},
                                           ComputerCase{"browsing at B, A taken", eString_BrowsingWeb, 3, true, 1},
                                           ComputerCase{"browsing at A, B taken", eString_BrowsingWeb, 4, true, 0}));

TEST_F(LeisureTest, ComputerUseWithBothTakenShakesItsHead) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    // The two computer slots are held by different villagers, neither of them member 0, so
    // whichever computer is tried first, the second try fails as well.
    Slot(29) = 4;
    Slot(30) = 5;
    CVillager& v = Member(0, eGender_Male, 1);
    const int caption = eString_SendingEmail;
    // The empty list states that the refusal needs no draws: no cell is picked and no pass is
    // timed.
    Run(v, {}, [&](CVillager& w) { Behavior::UseComputerWithCaption(w, &caption); });
    EXPECT_STREQ(v.ActivityText, "Sending email to player");
    Expect().AddIdle(1, 15);
    Expect().AddPoseShakeHead(1, 0);
    Expect().AddStopSounds();
    Expect().AddReleaseSlots();
    ExpectPlan(v);
    // The release step is queued here although nothing was claimed, so the check makes sure that
    // planning alone leaves the two foreign claims as they were.
    EXPECT_EQ(Slot(29), 4);
    EXPECT_EQ(Slot(30), 5);
}

// Opening wipes in a house without expansions: only the wipe is queued.
TEST_F(LeisureTest, DustingTourWithoutExpansionsIsTheOpeningWipe) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 3);
    // Variant 1: the cell of 26, the bend 1 + 1, the cell of 23, swing 4 + 2, sweep 4 + 3.
    Run(v, {1, 0, 1, 0, 2, 3}, [](CVillager& w) { Behavior::QueueDustingTour(w); });
    ExpectSpot(26, 0);
    Sound(Expect(), eSound_DrawerClose);
    Anim(Expect(), 2, "Bend");
    // The prop goes into the hand after the bend and stays there through the walk, the swing and
    // the sweep, until the clearing step that closes the plan.
    Expect().AddSetProp(63);
    ExpectSpot(23, 0);
    Sound(Expect(), eSound_Sweeping);
    Anim(Expect(), 6, "SwingArm");
    Expect().AddWork(3);
    Anim(Expect(), 7, "Sweeping");
    Expect().AddClearProp();
    ExpectPlan(v);
}

TEST_F(LeisureTest, DustingTourWithNothingToDustQueuesNothing) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 3);
    // The expected plan is left untouched, so the comparison passes just when the script adds no
    // step. The single draw is the variant, and 6 is one without an opening wipe.
    Run(v, {6}, [](CVillager& w) { Behavior::QueueDustingTour(w); });
    ExpectPlan(v);
}

// Two expansions owned and one bookcase 550 px away: the first pass (radius 600) dusts
// it, so the second pass (radius 500), finding nothing, does not walk back; without the
// bookcase both passes walk back to their first point.
TEST_F(LeisureTest, DustingTourWalksBackOnlyWhileNothingIsDusted) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    OwnItem(233);
    OwnItem(229);
    // The round without the bookcase has to come first: nothing in the loop takes the piece out of
    // the house again, so in the other order it would still be standing there in the second round.
    for (const bool bookcase : {false, true}) {
        SCOPED_TRACE(bookcase ? "with a bookcase" : "without");
        // The expected plan is shared by the rounds, so it is emptied before each one.
        Expect().Init(nullptr);
        int bx = 0, by = 0;
        if (bookcase) {
            const int i = PlacePiece(kBookcase, 1000, 1300);
            ASSERT_GE(i, 0);
            bx = CHouseObjects::Objects[i].X;
            by = CHouseObjects::Objects[i].Y;
        }
        CVillager& v = Member(0, eGender_Male, 3, 1550, 1300);
        if (bookcase) {
            // Its spot as the first pass's search gives it.
            const CObjectSpot shelf = SpotFor(44, v, true, {0});
            // Guards the premise of the test. From 1550, 1300 to a piece at 1000, 1300 the square
            // is 302500, which lies between 500 squared, 250000, and 600 squared, 360000, so the
            // first pass reaches the piece and the second does not.
            ASSERT_EQ((bx - 1550) * (bx - 1550) + (by - 1300) * (by - 1300), 550 * 550);
            // Variant 4: 26, bend 1, 112, four swings; pass 233: the shelf, its swing,
            // the look; pass 229: the nod, the look.
            Run(v, {4, 0, 0, 0, 1, 0, 1, 0, 0, 2, 1, 1, 2}, [](CVillager& w) { Behavior::QueueDustingTour(w); });
            ExpectSpot(26, 0);
            Sound(Expect(), eSound_DrawerClose);
            Anim(Expect(), 1, "Bend");
            Expect().AddSetProp(63);
            ExpectSpot(112, 0);
            Expect().AddWork(3);
            // The draws 1, 0, 1, 0 on a base of 2 give these four lengths.
            for (int s : {3, 2, 3, 2}) {
                Sound(Expect(), eSound_Sweeping);
                Anim(Expect(), s, "SwingArm");
            }
            Expect().AddClearProp();
            // The first pass starts at this point and goes on to 398, 841. Once the shelf has been
            // dusted there is no second walk to 599, 1021, which is the behaviour being tested.
            Expect().AddWalkTo(599, 1021, 200, 0);
            Expect().AddPoseWithHead(2, 0, 0);
            Expect().AddWalkTo(398, 841, 200, 0);
            Expect().AddPoseWithHead(2, 0, 5);
            Expect().AddWalkTo(shelf.X, shelf.Y, 200, 0);
            // The shelf's swing is 4 + 2 and its look 3 + 1, from the draws 2 and 1 that follow
            // the pick of the shelf's spot.
            Sound(Expect(), eSound_Sweeping);
            Anim(Expect(), 6, "SwingArm");
            Expect().AddWork(3);
            Anim(Expect(), 4, "HeadUpOpenEW");
            // The second pass has nothing in reach, yet it ends with the nod, 3 + 1, and the look,
            // 3 + 2, without returning to 1201, 643.
            Expect().AddWalkTo(1201, 643, 200, 0);
            Expect().AddPoseWithHead(2, 0, 0);
            Expect().AddWalkTo(1346, 401, 200, 0);
            Anim(Expect(), 4, "HeadUpDown");
            Anim(Expect(), 5, "HeadUpOpenEW");
            ExpectPlan(v);
        } else {
            Run(v, {4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, [](CVillager& w) { Behavior::QueueDustingTour(w); });
            int walksBack = 0;
            // Here the plan is not compared as a whole. Counting the walks whose target, held in
            // Arg2 and Arg3, is one of the two first points is enough: two passes, each going
            // there once and coming back once, make four.
            for (const CPlanStep& s : Steps(v))
                if (s.Opcode == ePlanStep_WalkTo &&
                    ((s.Arg2 == 599 && s.Arg3 == 1021) || (s.Arg2 == 1201 && s.Arg3 == 643)))
                    ++walksBack;
            EXPECT_EQ(walksBack, 4) << "to P and back to P in both passes";
        }
        // Empties the villager's own plan as well, so that no step of this round is carried into
        // the next.
        v.Plan.Init(&v);
    }
}

TEST_F(LeisureTest, HidingTakesOneOfFivePlacesWithItsPose) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    struct Row {
        int place, x, y, pose;
    };
    for (const Row& r : {Row{0, 1857, 177, 1}, Row{2, 340, 119, 1}, Row{3, 294, 1195, 2}, Row{4, 220, 1155, 2}}) {
        Expect().Init(nullptr);
        CVillager& v = Member(0, eGender_Male, 3);
        // The draws are the place, two offsets and the length. Place 0 with offsets 1 and 2 walks
        // to 1858, 179, and a draw of 19 gives an idle of 29.
        Run(v, {r.place, 1, 2, 19}, Behavior::Hiding);
        EXPECT_STREQ(v.ActivityText, "Hiding");
        Expect().AddWalkTo(r.x + 1, r.y + 2, 200, 0);
        Expect().AddIdle(29, r.pose);
        ExpectPlan(v);
    }
}

TEST_F(LeisureTest, NotFeelingWellWalksSlowlyByTheRoomsOwned) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    // The bare house comes first because the items given in the second round are not taken away
    // inside the loop.
    for (const bool expanded : {false, true}) {
        SCOPED_TRACE(expanded ? "with 233 and 229" : "without expansions");
        Expect().Init(nullptr);
        if (expanded) {
            OwnItem(233);
            OwnItem(229);
        }
        CVillager& v = Member(0, eGender_Female, 3);
        // These seven draws are common to both rounds: three zone cells, each followed by the
        // length of the pause there, and one more length for the pause after the fixed walk.
        std::vector<int> draws = {0, 1, 0, 2, 0, 3, 1};
        if (expanded)
            draws.insert(draws.end(), {4, 5, 2, 6, 7});
        else
            draws.push_back(0);
        // The middle part differs in size: five draws with the rooms, for two offsets, a length
        // and two more offsets, against one without them, for the cell of zone 89. These last four
        // serve both rounds again.
        draws.insert(draws.end(), {2, 0, 1, 2});
        Run(v, draws, Behavior::NotFeelWell);
        EXPECT_STREQ(v.ActivityText, "Not feeling well");
        ExpectSpot(26, 0);
        Expect().AddHouseStateOn(16);
        Expect().AddWork(3);
        Anim(Expect(), 4, "HeadDownSW");
        // From here on the walks are expected at 140, where ordinary walks in these tests use 200.
        // The first walk, to zone 26, keeps the helper's default.
        ExpectSpot(76, 0, 140);
        Anim(Expect(), 7, "HeadDownSW");
        ExpectSpot(104, 0, 140);
        // The target and the head pose depend on the rooms owned but take no draw, so the lists of
        // the two rounds stay in step up to this point.
        Expect().AddWalkTo(expanded ? 393 : 1327, expanded ? 837 : 1595, 140, 0);
        Expect().AddPoseWithHead(9, 0, expanded ? 3 : 2);
        Anim(Expect(), 6, "HeadDownSW");
        if (expanded) {
            Expect().AddWalkTo(1358, 416, 140, 0);
            Expect().AddPoseWithHead(7, 0, 0);
            Expect().AddWalkTo(1462, 479, 140, 0);
        } else {
            ExpectSpot(89, 0, 140);
        }
        Anim(Expect(), 7, "HeadDownSW");
        ExpectSpot(32, 0, 140);
        Expect().AddIdle(4, 13);
        Anim(Expect(), 7, "HeadDownSW");
        ExpectPlan(v);
    }
}

TEST_F(LeisureTest, ExercisingOutdoorsGoesRoundFourStationsAndFourRuns) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Male, 3);
    std::vector<int> draws;
    const int stations[4][2] = {{234, 569}, {258, 336}, {447, 186}, {705, 96}};
    const int runs[4][2] = {{863, 213}, {701, 372}, {576, 431}, {396, 495}};
    for (int s = 0; s < 4; ++s) {
        // Both offsets equal the station number, so station 0 checks the bare corner and station 3
        // checks 708, 99. A script that mixed up stations or offsets would miss the target.
        draws.insert(draws.end(), {s, s});
        Expect().AddWalkTo(stations[s][0] + s, stations[s][1] + s, 200, 0);
        // Each station repeats its exercise twice. The three hops rise through 10, 15 and 20 and
        // take no draws; what follows them depends on the station.
        for (int round = 0; round < 2; ++round) {
            Expect().AddHop(10);
            Expect().AddHop(15);
            Expect().AddHop(20);
            if (s < 2) {
                draws.push_back(1);
                Expect().AddBend(4, 0);
            } else if (s == 2) {
                // The third station does one set of pushups per round, 3 + 5 = 8 long.
                draws.push_back(5);
                Anim(Expect(), 8, "Pushups");
            } else {
                // The last station does two sets per round, 3 + 4 and 3 + 0, so it takes two draws
                // where the other stations take one.
                draws.insert(draws.end(), {4, 0});
                Anim(Expect(), 7, "Pushups");
                Anim(Expect(), 3, "Pushups");
            }
        }
        // Dance on even stations, a twirl on odd ones, 2 + s seconds.
        draws.insert(draws.end(), {s % 2, s});
        if (s % 2 == 0)
            Expect().AddDance(2 + s);
        else
            Expect().AddJoyTwirl(2 + s);
    }
    for (const auto& r : runs) {
        // Two offsets and the pushup length, 3 + 2. The first run therefore goes to 866, 217, at
        // 350 instead of the 200 used between stations.
        draws.insert(draws.end(), {3, 4, 2});
        Expect().AddWalkTo(r[0] + 3, r[1] + 4, 350, 0);
        Anim(Expect(), 5, "Pushups");
    }
    // A single draw serves the whole finish, although four steps follow it.
    draws.push_back(2);
    Expect().AddCheer(5);
    Expect().AddHealthUp(2);
    Expect().AddEnergyDown(5);
    Expect().AddMoodUp(3);
    Run(v, draws, Behavior::ExercisingOutdoors);
    EXPECT_STREQ(v.ActivityText, "Exercising outdoors");
    ExpectPlan(v);
}

// Polishing by the upgrades owned: each block only with its upgrade, the fallback only
// with none of them.
TEST_F(LeisureTest, PolishingWithOnlyThePowerToolsHasNoToolProp) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    OwnItem(259);
    CVillager& v = Member(0, eGender_Male, 3);
    // Sharpening, the cell of zone 2, face west 2 + 3, work 1 + 1, swing 4 + 0, mood 2 + 1.
    Run(v, {1, 0, 3, 1, 0, 1}, Behavior::Polishing);
    // The first draw picks the caption: 1 gives sharpening here, and 0 gives polishing in the test
    // below.
    EXPECT_STREQ(v.ActivityText, "Sharpening tools");
    ExpectSpot(2, 0);
    Anim(Expect(), 5, "FaceWest", 0.02f);
    Sound(Expect(), eSound_SpraySound_01);
    Expect().AddWork(2);
    Sound(Expect(), eSound_Sweeping);
    Anim(Expect(), 4, "SwingArm");
    Expect().AddMoodUp(3);
    ExpectPlan(v);
}

TEST_F(LeisureTest, PolishingWithoutUpgradesUsesTheBench) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Male, 3);
    // The walk to the bench is to a fixed point and takes no draw. After the caption come the
    // facing, 2 + 0, the two spells of work, 1 + 1 and 1 + 0, and the mood, 2 + 0.
    Run(v, {0, 0, 1, 0, 0}, Behavior::Polishing);
    EXPECT_STREQ(v.ActivityText, "Polishing tools");
    Expect().AddWalkTo(1149, 1736, 200, 0);
    Anim(Expect(), 2, "FaceWest", 0.02f);
    Sound(Expect(), eSound_SpraySound_01);
    Expect().AddWork(2);
    Sound(Expect(), eSound_SpraySound_01);
    Expect().AddWork(1);
    Expect().AddMoodUp(2);
    ExpectPlan(v);
}

TEST_F(LeisureTest, PolishingWithTheWallAndTheBoxes) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    OwnItem(264);
    OwnItem(261);
    OwnItem(265);
    CVillager& v = Member(0, eGender_Female, 3);
    std::vector<int> draws = {0};
    // The wall and the box: cell, first work, idle, work, tool, work, swing.
    for (int zone : {68, 67}) {
        // The wall and the box run through the same steps but differ in two places. The same draw
        // of 1 gives a first work of 3 at the wall and 2 at the box, and the tool draw is 1 for
        // prop 58 and 2 for prop 11.
        draws.insert(draws.end(), {0, 1, 1, 0, zone == 68 ? 1 : 2, 1, 3});
        ExpectSpot(zone, 0);
        Expect().AddWork(zone == 68 ? 3 : 2);
        Expect().AddIdle(2, 13);
        Expect().AddWork(1);
        Expect().AddSetProp(zone == 68 ? 58 : 11);
        Sound(Expect(), eSound_SpraySound_01);
        Expect().AddWork(2);
        Sound(Expect(), eSound_Sweeping);
        Anim(Expect(), 7, "SwingArm");
        Expect().AddClearProp();
    }
    // The starter box: tool, work, swing; then the mood.
    draws.insert(draws.end(), {0, 0, 0, 0});
    Expect().AddWalkTo(1060, 1781, 200, 0);
    Expect().AddBend(1, 0);
    Expect().AddSetProp(47);
    Sound(Expect(), eSound_SpraySound_01);
    Expect().AddWork(1);
    Sound(Expect(), eSound_Sweeping);
    Anim(Expect(), 4, "SwingArm");
    Expect().AddClearProp();
    Expect().AddMoodUp(2);
    Run(v, draws, Behavior::Polishing);
    ExpectPlan(v);
}

// The longest of the tool scripts: every upgrade, n = 3.
TEST_F(LeisureTest, OrganizingToolsWithEveryUpgrade) {
    LEISURE_SKIP_WITHOUT_HOUSE();
    for (int item : {256, 259, 261, 262, 264, 265}) OwnItem(item);
    CVillager& v = Member(0, eGender_Male, 3);
    std::vector<int> draws = {0};  // n = 3
    CPlan& p = Expect();
    // Each of these small helpers pushes its draw and adds the step that uses it, so the two lists
    // cannot get out of step however the calls are arranged. The order of calls below is the order
    // the script must follow.
    auto faceWest = [&] {
        draws.push_back(1);
        Anim(p, 3, "FaceWest", 0.02f);
    };
    auto cell = [&](int zone) {
        draws.push_back(0);
        ExpectSpot(zone, 0);
    };
    auto idle = [&] {
        draws.push_back(1);
        p.AddIdle(2, 13);
    };
    // A draw of 0 makes the expected work equal to the lower bound passed in, so a wrong bound in
    // the script shows up directly.
    auto work = [&](int low) {
        draws.push_back(0);
        p.AddWork(low);
    };
    auto tool = [&] {
        draws.push_back(2);
        p.AddSetProp(11);
    };
    // Two visits to the wall make one round. They are not mirror images: the first idles before
    // the rummaging sound and the second after it. The tool taken on the first visit is held until
    // the end of the second.
    for (int i = 0; i < 3; ++i) {
        cell(68);
        faceWest();
        idle();
        Sound(p, eSound_Runmaging);
        work(2);
        tool();
        cell(68);
        faceWest();
        Sound(p, eSound_Runmaging);
        idle();
        work(2);
        p.AddClearProp();
    }
    // Ends with a tool in hand and leaves it there, so the caller has to add the clearing step.
    auto rummage = [&] {
        cell(67);
        faceWest();
        Sound(p, eSound_OpenWoodCabinet_01);
        idle();
        Sound(p, eSound_Runmaging);
        work(1);
        Sound(p, eSound_OpenWoodCabinet_01);
        work(1);
        tool();
    };
    auto atWall = [&] {
        cell(68);
        work(1);
        idle();
        work(1);
    };
    for (int i = 0; i < 3; ++i) {
        // Two rummages in a row take a tool each, with no clearing step between them: the second
        // choice follows straight on the first, and the round clears once at its end.
        rummage();
        rummage();
        cell(67);
        work(1);
        idle();
        work(1);
        p.AddClearProp();
    }
    for (int i = 0; i < 3; ++i) {
        atWall();
        tool();
        rummage();
        atWall();
        p.AddClearProp();
    }
    // The starter box is reached by a fixed walk, and its bends and sounds take no draws. The tool
    // is the one random choice in this part.
    p.AddWalkTo(1060, 1781, 200, 0);
    p.AddBend(1, 0);
    Sound(p, eSound_Runmaging);
    p.AddBend(3, 0);
    tool();
    for (int i = 0; i < 3; ++i) {
        p.AddBend(1, 0);
        Sound(p, eSound_Runmaging);
        p.AddBend(3, 0);
        Sound(p, eSound_Runmaging);
    }
    Sound(p, eSound_HmmMale3);
    p.AddClearProp();
    draws.push_back(1);
    p.AddMoodUp(3);
    // By now the list holds 123 draws: one for n, three rounds of 9, three of 16 and three of 15
    // for the loops, one for the last tool and one for the mood, 2 + 1.
    Run(v, draws, Behavior::OrganizingTools);
    EXPECT_STREQ(v.ActivityText, "Organizing tools");
    ExpectPlan(v);
}
