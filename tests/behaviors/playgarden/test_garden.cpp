// Outdoor pastimes and the garden, draw by draw: the rain watched from the rooms owned, the
// weather checked in each kind of weather, Tai Chi and stretching, the three watering
// rounds (only the window boxes count for the goal), talking to the plants, daydreaming.
#include "PlayGardenFixture.h"
#include "behaviors/playgarden/PlayGardenScripts.h"

namespace {

// Checks the plans of outdoor scripts, from watching the rain to daydreaming in the yard. A test
// sets the world the script reads, such as owned items or the weather, then queues draws and
// expected steps side by side in script order. RunScript builds the real plan and ExpectPlan
// compares it with the expected one. Since one list of draws feeds the whole script, a step added
// or moved here shifts every draw after it. Tests that run several scripts clear the draws and the
// expected plan before each new one.
class PlayGardenGardenTest : public PlayGardenTest {
protected:
    void Hold(int r, int k, int pose) { Expect().AddIdle(D(r, k), pose); }
    // Like Hold, this queues a draw and expects the step that uses it, here a work step without a
    // pose.
    void Work(int r, int k) { Expect().AddWork(D(r, k)); }
};

// The rooms are listed in the order in which the villager is expected to visit them, as the walks
// below are built by going through this list.
struct RainCase {
    const char* what;
    std::vector<int> rooms;
};

}  // namespace

TEST_F(PlayGardenGardenTest, WatchingTheRainFromEveryRoomOwned) {
    SKIP_WITHOUT_HOUSE();
    const RainCase cases[] = {
        {"no room, by the north-east window", {}},
        {"no room, by the west window", {}},
        {"all three rooms", {233, 231, 229}},
        {"the bedroom only", {229}},
    };
    // The first two cases both own no room, so only this counter tells them apart. It makes the
    // first draw 50 and the second 49.
    int n = 0;
    for (const RainCase& c : cases) {
        SCOPED_TRACE(c.what);
        CInventory::Reset();
        for (int room : c.rooms) OwnItem(room);
        m_draws.clear();
        Expect().Init(nullptr);
        CVillager& v = Member(0, eGender_Female, 3);
        if (c.rooms.empty()) {
            // The limit is tested from both sides: 50 goes to the north-east window and 49 to the
            // west one. This draw is taken only when no room is owned.
            if (Draw(n == 0 ? 50 : 49) >= 50) {
                Expect().AddWalkTo(1709, 916, 200, 0);
                Anim(D(14, 10), "StandNEHeadMove");
            } else {
                Expect().AddWalkTo(1661, 927, 200, 0);
                Anim(D(0, 10), "FaceWest");
            }
        } else {
            // Every owned room is visited, not just one picked from them. With all three the plan
            // is three walks, each followed by its own look out, with draws 3, 7 and 11 for the
            // lengths.
            for (int room : c.rooms) {
                if (room == 233) {
                    Expect().AddWalkTo(301, 896, 200, 0);
                    Anim(D(3, 10), "FaceWest");
                } else if (room == 231) {
                    // Room 231 has a walk box and so takes two draws for the position, while the
                    // other two rooms have fixed points and take none.
                    WalkBox(897, 1, 542, 0);
                    Anim(D(7, 10), "FaceWest");
                } else {
                    Expect().AddWalkTo(1475, 472, 200, 0);
                    Anim(D(11, 10), "StandNEHeadMove");
                }
            }
        }
        // The gains come once at the end, however many rooms were visited.
        Expect().AddEnergyUp(2);
        Expect().AddMoodUp(130);
        RunScript(v, Behavior::WatchingForRain);
        EXPECT_STREQ(v.ActivityText, "Watching the rain");
        ExpectPlan(v);
        ++n;
    }
}

TEST_F(PlayGardenGardenTest, CheckingTheWeatherInEachKind) {
    SKIP_WITHOUT_HOUSE();
    // The deck flag stands for owning item 234, and bad says which of the two kinds of plan the
    // weather should lead to.
    struct Case {
        int kind;
        bool deck;
        bool bad;
    };
    const Case cases[] = {{eWeather_Clear, false, false}, {eWeather_Sunbeams, true, false},
                          {eWeather_Rain, false, true},   {eWeather_Thunderstorm, true, true},
                          {eWeather_Fog, false, true},    {eWeather_Snow, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Drops the deck of the previous case, so that fog, for example, is tested without it.
        CInventory::Reset();
        if (c.deck) OwnItem(234);
        g_Weather.Kind = c.kind;
        m_draws.clear();
        Expect().Init(nullptr);
        CVillager& v = Member(0, eGender_Male, 3);
        // Only bad weather makes the deck matter. With it the villager looks and sighs twice
        // there. Without it there is one look and one sigh at another place.
        if (c.bad && c.deck) {
            WalkBox(386, 11, 835, 0);
            // The draws cross over to tell the two lengths apart: the looks get 0 and 1 while the
            // sighs get 3 and 2.
            for (int i = 0; i < 2; ++i) {
                Anim(D(i, 2), "StandNWHeadMove");
                Anim(D(3 - i, 2), "Sigh");
            }
            Expect().AddHappinessDown(1);
        } else if (c.bad) {
            WalkBox(1753, 0, 1199, 11);
            Anim(D(3, 4), "CheckingAbove");
            Anim(D(0, 2), "Sigh");
            Hold(1, 2, 16);
            Expect().AddHappinessDown(1);
        } else {
            // In good weather the place is the same with or without the deck, which is why the
            // sunbeams case owns it.
            WalkBox(1843, 5, 1267, 6);
        }
        // These steps close every case. In bad weather they follow the loss of happiness, so such
        // a plan holds both a step down and a step up.
        Anim(D(2, 2), "CheckingAbove");
        Hold(3, 2, 16);
        Hops(4);
        Expect().AddHappinessUp(1);
        RunScript(v, Behavior::CheckingWeather);
        EXPECT_STREQ(v.ActivityText, "Checking the weather");
        ExpectPlan(v);
    }
}

TEST_F(PlayGardenGardenTest, TaiChiAlwaysThreeForms) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 3);
    // Four walks come first, each with two draws for its position. The offsets differ from walk to
    // walk, so swapped or skipped walks would show up.
    WalkBox(440, 39, 300, 0);
    WalkBox(600, 0, 303, 25);
    WalkBox(520, 1, 300, 2);
    WalkBox(520, 3, 300, 4);
    // This draw falls between the fourth and the fifth walk. Leaving it out would hand the 50 to
    // the walk and push all later draws out of place.
    Draw(50);
    WalkBox(600, 49, 303, 0);
    // Each form is drawn once, in an order other than 0, 1, 2, so the test shows that the draw
    // chooses the form and not its place in the round. No draw for the number of forms is queued.
    for (int form : {2, 0, 1}) {
        Draw(form);
        if (form == 0) {
            Hold(4, 3, 12);
            Hold(1, 1, 16);
            Hold(0, 3, 11);
            Hold(0, 1, 16);
            Hold(1, 2, 12);
        } else if (form == 1) {
            Hold(1, 1, 16);
            Hold(3, 2, 11);
            Hold(4, 2, 12);
            Hold(0, 1, 16);
        } else {
            Hold(1, 1, 16);
            Hold(2, 2, 13);
            Hold(3, 2, 10);
            Hold(0, 2, 13);
            Hold(1, 1, 16);
        }
    }
    Expect().AddMoodUp(4);
    Expect().AddGrimeUp(4);
    RunScript(v, Behavior::DoingTaiChi);
    EXPECT_STREQ(v.ActivityText, "Doing Tai Chi");
    ExpectPlan(v);
}

// Four runs cover each possible number of exercises. Between them they also reach all four kinds
// and both places to stand.
TEST_F(PlayGardenGardenTest, StretchingOneToFourExercises) {
    SKIP_WITHOUT_HOUSE();
    for (int count = 1; count <= 4; ++count) {
        SCOPED_TRACE(count);
        m_draws.clear();
        Expect().Init(nullptr);
        CVillager& v = Member(0, eGender_Male, 3);
        // Odd counts draw 50 and even ones 49, so each side of the limit is run twice.
        if (Draw(count % 2 ? 50 : 49) >= 50)
            WalkBox(1661, 11, 1008, 0);
        else
            WalkBox(1575, 0, 1047, 11);
        // The script's draw is one less than the number of exercises: a draw of 0 gives one and 3
        // gives four.
        Draw(count - 1);
        // The rest between poses has a drawn length, while the poses made by the next helper last
        // a fixed 1 and take no draw. Mixing the two up would move every later draw.
        auto s = [&]() { Hold(1, 1, 16); };
        auto one = [&](int pose) { Expect().AddIdle(1, pose); };
        for (int i = 0; i < count; ++i) {
            // Starts each run at a different kind. A count of 1 does kind 1, 2 does 2 and 3, 3
            // does 3, 0 and 1, and 4 does all from 0 to 3.
            const int kind = (i + count) % 4;
            Draw(kind);
            switch (kind) {
                case 0:
                    s();
                    one(12);
                    s();
                    one(12);
                    s();
                    break;
                case 1:
                    s();
                    one(15);
                    s();
                    one(11);
                    s();
                    one(12);
                    s();
                    one(10);
                    s();
                    break;
                // Here the poses 11, 10 and 12 follow one another with no rest between, unlike
                // kind 1, which rests after every pose.
                case 2:
                    s();
                    one(15);
                    s();
                    one(11);
                    one(10);
                    one(12);
                    s();
                    break;
                default:
                    s();
                    one(15);
                    s();
                    one(12);
                    s();
                    one(12);
                    one(13);
                    s();
                    break;
            }
        }
        Expect().AddMoodUp(1);
        Expect().AddGrimeUp(1);
        RunScript(v, Behavior::Stretching);
        EXPECT_STREQ(v.ActivityText, "Stretching");
        ExpectPlan(v);
    }
}

namespace {

// Tells the shared opening which round it belongs to, since the rounds differ in the box of the
// first walk and in the offsets queued.
enum Round { kWest, kEast, kWindowBoxes };

}  // namespace

TEST_F(PlayGardenGardenTest, WateringRoundsAndTheWindowBoxGoal) {
    SKIP_WITHOUT_HOUSE();
    // All three rounds open with these steps: walk, pick up the prop, walk on, bend and fill. It
    // queues draws as well, so it must be called before anything that belongs to the bed itself.
    auto fetchCan = [&](Round round) {
        // The east round has a first walk box of its own, at 300, 1372. The other two share the
        // one at 298, 1369.
        if (round == kEast)
            WalkBox(300, 3, 1372, 0);
        else
            WalkBox(298, 0, 1369, 3);
        Hold(1, 1, 10);
        Expect().AddSetProp(44);
        // The box is the same for all rounds. Only the queued offsets differ, so that more than
        // one position inside it is tried.
        if (round == kWest)
            WalkBox(364, 1, 1424, 1);
        else
            WalkBox(364, 11, 1424, 0);
        Expect().AddBend(2, 0);
        Sound(eSound_Rain);
        Expect().AddIdle(6, 1);
        Hold(0, 1, 0);
    };
    // The common end of a round. The prop set while fetching the can is cleared here, and the
    // sounds are stopped last. It takes no draws.
    auto putAway = [&]() {
        Expect().AddEnergyDown(2);
        Expect().AddGrimeUp(2);
        Expect().AddMoodUp(2);
        Expect().AddClearProp();
        Expect().AddStopSounds();
    };
    auto w = [&]() { Hold(1, 1, 10); };
    auto wait = [&]() { Hold(0, 1, 13); };

    // The west beds, bed 1: two stops.
    {
        CVillager& v = Member(0, eGender_Female, 3);
        fetchCan(kWest);
        // Picks the bed and comes only after the can has been filled. The east round below has no
        // such draw.
        Draw(1);
        WalkBox(101, 1, 1329, 0);
        wait();
        Sound(eSound_Rain);
        Work(3, 2);
        Sound(eSound_Bush3);
        WalkBox(110, 0, 1072, 1);
        Sound(eSound_Rain);
        Work(1, 1);
        Sound(eSound_TearingBranches);
        Work(0, 1);
        putAway();
        RunScript(v, Behavior::WateringFlowers);
        EXPECT_STREQ(v.ActivityText, "Watering the flowers");
        ExpectPlan(v);
    }
    // The east bed.
    {
        m_draws.clear();
        Expect().Init(nullptr);
        CVillager& v = Member(0, eGender_Male, 3);
        fetchCan(kEast);
        // From here sounds, work and poses alternate closely. Each work and hold takes a draw but
        // a sound takes none, so only the former shift the draws when edited.
        WalkBox(1997, 1, 1444, 1);
        Sound(eSound_DirtCrunch2);
        Work(3, 2);
        w();
        Work(1, 1);
        Sound(eSound_TearingBranches);
        Work(0, 1);
        Hold(1, 1, 5);
        Sound(eSound_Drip);
        Work(1, 1);
        w();
        Sound(eSound_DirtCrunch2);
        Work(0, 1);
        Sound(eSound_Drip);
        Work(1, 1);
        Sound(eSound_TearingBranches);
        Work(0, 1);
        Hold(0, 1, 5);
        Work(1, 1);
        putAway();
        RunScript(v, Behavior::WateringFlowers2);
        EXPECT_STREQ(v.ActivityText, "Watering the flowers");
        ExpectPlan(v);
    }
    // The window boxes, box 2: the goal and the daily flag come before the can goes back.
    {
        m_draws.clear();
        Expect().Init(nullptr);
        CVillager& v = Member(0, eGender_Male, 3);
        fetchCan(kWindowBoxes);
        Draw(2);
        WalkBox(510, 3, 1507, 0);
        w();
        Sound(eSound_Bush3);
        Work(1, 1);
        Sound(eSound_Rain);
        Work(3, 2);
        WalkBox(426, 0, 1458, 3);
        w();
        Sound(eSound_Rain);
        Work(0, 1);
        Sound(eSound_Bush3);
        Work(1, 1);
        // Neither of the two rounds above expects these steps, so a plan that counted them towards
        // the goal would not match.
        Expect().AddGoalProgress(37, 0);
        Expect().AddFlowersWatered();
        putAway();
        RunScript(v, Behavior::WateringFlowers3);
        ExpectPlan(v);
    }
}

// Both genders run the same plans with different sounds, which shows that gender changes the
// mumbles and leaves the walks, poses and draws alone.
TEST_F(PlayGardenGardenTest, TalkingToPlantsMumblesByGender) {
    SKIP_WITHOUT_HOUSE();
    for (int gender : {eGender_Female, eGender_Male}) {
        SCOPED_TRACE(gender);
        const bool woman = gender == eGender_Female;
        const int first = woman ? eSound_FemaleMumble1 : eSound_MaleMumble1;
        const int second = woman ? eSound_FemaleMumble2 : eSound_MaleMumble2;
        // The north garden.
        m_draws.clear();
        Expect().Init(nullptr);
        CVillager& v = Member(0, gender, 3);
        // A draw of 1 leads to the north garden and 0, in the second half, to the window boxes.
        // Both stops here use the first mumble.
        Draw(1);
        WalkBox(1636, 11, 123, 0);
        Hold(1, 1, 10);
        Sound(first);
        Expect().AddPose(D(2, 2), 0, 0, 0);
        Hold(0, 1, 10);
        WalkBox(1727, 0, 138, 11);
        Sound(first);
        Expect().AddPose(D(0, 2), 0, 0, 0);
        Hold(1, 1, 10);
        Expect().AddPose(D(4, 2), 0, 0, 0);
        Expect().AddStopSounds();
        RunScript(v, Behavior::TalkingToPlants);
        EXPECT_STREQ(v.ActivityText, "Talking to the plants");
        ExpectPlan(v);

        // The window boxes.
        m_draws.clear();
        Expect().Init(nullptr);
        CVillager& w = Member(0, gender, 3);
        Draw(0);
        WalkBox(377, 5, 1432, 6);
        Sound(second);
        Hold(1, 1, 10);
        Expect().AddPose(D(1, 2), 0, 1, 0);
        // This mumble starts before the walk to the second box, whereas the third box has its
        // sound after the walk. The order matters because the plan is compared step by step.
        Sound(second);
        WalkBox(429, 2, 1457, 3);
        Hold(0, 1, 10);
        Expect().AddPose(D(2, 2), 0, 1, 0);
        Hold(1, 1, 16);
        WalkBox(477, 8, 1479, 9);
        Sound(first);
        Hold(0, 1, 10);
        Expect().AddPose(D(2, 1), 0, 1, 0);
        Expect().AddStopSounds();
        RunScript(w, Behavior::TalkingToPlants);
        ExpectPlan(w);
    }
}

TEST_F(PlayGardenGardenTest, InspectingTheFoundationAndDaydreaming) {
    SKIP_WITHOUT_HOUSE();
    {
        CVillager& v = Member(0, eGender_Male, 3);
        // The draw selects the place before the two position draws are taken. The villager then
        // makes one long hold and gets no gains or losses.
        Draw(1);
        WalkBox(874, 11, 1780, 0);
        Hold(19, 10, 1);
        RunScript(v, Behavior::InspectingFoundation);
        EXPECT_STREQ(v.ActivityText, "Inspecting the foundation");
        ExpectPlan(v);
    }
    // By the pool side of the yard.
    {
        m_draws.clear();
        Expect().Init(nullptr);
        CVillager& v = Member(0, eGender_Female, 3);
        // Two choices come before the walk: 0 selects this side of the yard and 49 then settles
        // the place. The lawn below is chosen with a single draw of 1.
        Draw(0);
        Draw(49);
        WalkBox(1333, 43, 1800, 41);
        Hold(11, 4, 16);
        // These four steps have a fixed length of 1 and take no draw, so the next queued draw
        // belongs to the long hold after the mumble.
        Expect().AddIdle(1, 11);
        Expect().AddIdle(1, 12);
        Expect().AddWork(1);
        Expect().AddAnim(1, 14, false, 0.0f);
        Sound(eSound_Mumble);
        Hold(6, 7, 16);
        Expect().AddStopSounds();
        RunScript(v, Behavior::DaydreamingInYard);
        EXPECT_STREQ(v.ActivityText, "Daydreaming in the yard");
        ExpectPlan(v);
    }
    // In the east lawn, twirling twice.
    {
        m_draws.clear();
        Expect().Init(nullptr);
        CVillager& v = Member(0, eGender_Female, 3);
        Draw(1);
        WalkBox(1566, 81, 595, 85);
        Hold(1, 1, 10);
        Hold(0, 1, 13);
        Sound(eSound_Mumble);
        Expect().AddAnim(1, 14, false, 0.0f);
        // Only the first twirl is followed by this pose. After the second the villager goes
        // straight to two more holds, and a longer pose ends the plan.
        Expect().AddPose(D(2, 2), 0, 0, 0);
        Hold(1, 1, 10);
        Hold(1, 1, 13);
        Sound(eSound_Mumble);
        Expect().AddAnim(1, 14, false, 0.0f);
        Hold(0, 1, 10);
        Hold(0, 1, 13);
        Expect().AddPose(D(4, 2), 0, 0, 0);
        Expect().AddStopSounds();
        RunScript(v, Behavior::DaydreamingInYard);
        ExpectPlan(v);
    }
}
