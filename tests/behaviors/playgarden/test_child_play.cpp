// Children's play, draw by draw in the generated house: a game at a placed toy, the pool
// side, the hops on a bed, the eleven turns in the grass, the plants and the bugs, with
// their weather-dependent dirt.
#include <cstring>

#include "PlayGardenFixture.h"
#include "behaviors/playgarden/PlayGardenScripts.h"

namespace {

// Plays through the children's scripts for toys, pool, beds, grass, plants and bugs against plans
// written by hand. Furniture is placed first where a script needs it, then the spot is looked up
// for the villager, and the draws and expected steps are written in the order the script makes
// them. RunScript feeds the draws to the behaviour and ExpectPlan compares the result. Tests that
// loop clear the draws and the expected plan each time round, and the muddy tests set the global
// weather, which the fixture puts back afterwards.
constexpr int kToys = 478;
constexpr int kBed = 440;
constexpr int kKidsBed = 441;

class PlayGardenChildPlayTest : public PlayGardenTest {
protected:
    int PlaceToys() { return PlaceFurniture(kToys, "ToysChidrensStd.png.fmap", 768, 1344); }
    int PlaceBed(int direction, int x, int y) {
        return PlaceFurniture(kBed, "BedAdultBrownStd.png.fmap", x, y, direction);
    }
    int PlaceKidsBed() { return PlaceFurniture(kKidsBed, "BedKidsBlueStd.png.fmap", 1000, 1544); }

    void Giggles() { Sound(eSound_Giggles); }
    // The draw is an offset from the first voice, so Voice(12) records 12 and expects the sound
    // twelve ids further on.
    void Voice(int r) { Sound(eSound_Ohkid_First + Draw(r)); }
    void GrassGiggle(int r) { Sound(194 + Draw(r)); }

    // The hops on a bed after the pose is drawn: every hop its own height, the chance
    // giggles heard, not heard, heard, not heard.
    void BedHops(const char* pose) {
        // The counter runs on through all 19 hops of the sequence. The first fifteen draw 0 to 14,
        // for heights 10 to 24, and the sixteenth starts again at 10.
        int h = 0;
        auto hop = [&](int count) {
            for (int i = 0; i < count; ++i) Expect().AddHop(10 + Draw(h++ % 15));
        };
        auto maybeGiggle = [&](bool giggle) {
            // The roll is recorded in both cases, as the script draws before it decides: 49 is
            // below 50 and giggles, 50 stays silent.
            if (Draw(giggle ? 49 : 50) < 50) Sound(eSound_Giggles);
        };
        hop(3);
        Sound(eSound_Giggles);
        // The pose was drawn once by the caller and comes back three times without a new draw.
        Anim(1, pose);
        hop(2);
        maybeGiggle(true);
        hop(1);
        Expect().AddEnergyDown(2);
        hop(2);
        maybeGiggle(false);
        Anim(1, pose);
        hop(2);
        Expect().AddEnergyDown(2);
        hop(3);
        maybeGiggle(true);
        hop(4);
        maybeGiggle(false);
        Anim(1, pose);
        hop(2);
        Expect().AddEnergyDown(2);
        Expect().AddMoodUp(3);
    }
};

}  // namespace

TEST_F(PlayGardenChildPlayTest, PlayingWithToysEachGame) {
    SKIP_WITHOUT_HOUSE();
    ASSERT_GE(PlaceToys(), 0);
    for (int game = 0; game < 6; ++game) {
        SCOPED_TRACE(game);
        m_draws.clear();
        Expect().Init(nullptr);
        CVillager& v = Member(0, eGender_Male, 3, 800, 1300);
        v.Identity.Age = 150;
        // The spot is looked up with a draw of 1, and the next line records that same 1 so that
        // the script's own search lands on the same spot.
        SpotFor(31, v, true, {1});
        Draw(1);
        Zone(31, 0);
        Expect().AddBend(D(9, 4), 0);
        Giggles();
        Expect().AddHop(10);
        Expect().AddHop(20);
        Expect().AddHop(10);
        const int walks = Draw(1) + 3;  // four more walks about the toy
        // Each walk draws its own cell, 0 to 3 here, and only after the last one is the game
        // drawn.
        for (int i = 0; i < walks; ++i) Zone(31, i);
        Draw(game);
        switch (game) {
            case 0:
                Expect().AddBend(D(2, 4), 0);
                Giggles();
                Expect().AddJoyTwirl(D(4, 3));
                break;
            case 1:
                Expect().AddBend(D(0, 4), 0);
                Voice(12);
                Expect().AddBend(D(5, 4), 0);
                Expect().AddTwirlCCW(D(2, 3));
                Giggles();
                break;
            case 2:
                Giggles();
                Expect().AddBend(D(3, 5), 0);
                Expect().AddHop(10);
                Expect().AddHop(20);
                Expect().AddHop(10);
                break;
            case 3:
                Giggles();
                Anim(D(1, 2), "StompingE");
                Expect().AddHop(10);
                Anim(D(3, 2), "StompingW");
                Expect().AddHop(10);
                break;
            case 4:
                Voice(0);
                Expect().AddIdle(D(5, 4), 17);
                // This game walks to another cell between its two idles, so a cell draw falls
                // between the two length draws.
                Zone(31, 2);
                Expect().AddIdle(D(1, 4), 18);
                break;
            default:
                Voice(4);
                Expect().AddIdle(D(2, 4), 17);
                Voice(7);
                Expect().AddIdle(D(3, 4), 17);
                break;
        }
        RunScript(v, Behavior::PlayingWithToys);
        EXPECT_STREQ(v.ActivityText, "Playing");
        ExpectPlan(v);
    }
}

TEST_F(PlayGardenChildPlayTest, NoToyMeansNothingAtAll) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 3);
    // A marker text shows that the script leaves before it even names the activity.
    std::strcpy(v.ActivityText, "Before");
    // Run is called directly with an empty list because no draw is expected without a toy.
    Run(v, {}, Behavior::PlayingWithToys);
    EXPECT_STREQ(v.ActivityText, "Before");
    ExpectPlan(v);
}

TEST_F(PlayGardenChildPlayTest, PlayingInThePoolMoveByMove) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 3, 1460, 1760);
    // The number of moves is the very first draw, made before the walk to the water.
    const int moves = Draw(4) + 5;  // nine moves: every kind once, and two more
    Zone(123, 2);
    Anim(D(1, 1), "Bend");
    Expect().AddIdle(3, 1);
    Sound(eSound_StepInWater);
    Expect().AddIdle(2, 1);
    Sound(eSound_StepInWater);
    Sound(eSound_StepInWater);
    Sound(eSound_Splash1);
    Expect().AddEffectOnSelfDefault(38, 10, 10);
    // The loop reads one entry per move, so this list must hold as many as the count drawn above:
    // 4 + 5 = 9. A larger first draw would read past its end.
    const int kinds[9] = {0, 1, 2, 3, 4, 5, 6, 6, 0};
    for (int i = 0; i < moves; ++i) {
        switch (Draw(kinds[i])) {
            // The length follows the move's position, so the two twirls differ: 3 seconds for the
            // first move and 2 + 3 = 5 for the ninth.
            case 0: Expect().AddJoyTwirl(D(i % 6, 3)); break;
            case 1: Anim(D(5, 3), "ThrillerDanceN", 0.0f); break;
            case 2: Expect().AddDoTheMonkey(D(0, 3)); break;
            case 3: Anim(D(2, 3), "MartialArtsNE", 0.0f); break;
            // One move of this kind takes two length draws, each followed by a step in the water.
            case 4:
                Anim(D(1, 1), "GettingNW", 0.0f);
                Sound(eSound_StepInWater);
                Anim(D(0, 1), "GettingNW", 0.0f);
                Sound(eSound_StepInWater);
                break;
            case 5:
                for (int hop = 0; hop < 3; ++hop) {
                    Expect().AddHop(15);
                    Sound(eSound_StepInWater);
                }
                break;
            default: Anim(D(4, 3), "MartialArtsNW", 0.0f); break;
        }
    }
    Sound(eSound_Splash1);
    Expect().AddEffectOnSelfDefault(38, 10, 10);
    Expect().AddHungerUp(5);
    Expect().AddEnergyDown(5);
    Expect().AddMoodUp(3);
    RunScript(v, Behavior::PlayingInPool);
    EXPECT_STREQ(v.ActivityText, "Playing in the pool");
    ExpectPlan(v);
}

namespace {

// The pose draw and the pose name must agree: 0 stands for "Sit NW" and 3 for "Lie SW".
struct BedCase {
    const char* what;
    int direction;
    int x, y;   // where the bed is put
    bool free;  // whether the box beside the bed has a free cell
    int pose;   // the draw of the animation between the hops
    const char* poseName;
};

}  // namespace

TEST_F(PlayGardenChildPlayTest, JumpingOnABedFromItsFarSide) {
    SKIP_WITHOUT_HOUSE();
    const BedCase cases[] = {
        // Where decorate mode lets it stand, the bed's footprint keeps the box beside it
        // free floor in both directions.
        {"facing 0", 0, 800, 1400, true, 0, "Sit NW"},
        {"facing 1", 1, 800, 1400, true, 3, "Lie SW"},
        // Put down over the workshop's walls, the box falls on them: no walk, never one
        // to the corner of the world.
        {"facing 1 over walls", 1, 1000, 1544, false, 3, "Lie SW"},
    };
    for (const BedCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The bed of the case before has to go, or the script could find that one instead of the
        // bed placed below.
        CHouseObjects::Reset();
        m_draws.clear();
        Expect().Init(nullptr);
        const int bed = PlaceBed(c.direction, c.x, c.y);
        ASSERT_GE(bed, 0);
        CVillager& v = Member(0, eGender_Male, 3, 800, 1300);
        v.Identity.Age = 150;
        const CObjectSpot spot = SpotFor(18, v, false, {0, 1});
        Draw(0);
        Draw(1);
        // The walk aims at the side of the bed that depends on its direction: 35 to the right of
        // the spot for 0, 35 to the left for 1, and 55 above it for both.
        const int x = c.direction == 0 ? spot.X + 35 : spot.X - 35;
        // Near records its three draws only when it finds a cell. Over the walls it records none,
        // so the script's next draw is already the pose.
        const qevPoint p = Near(x, spot.Y - 55, 5, 5, 200, c.free);
        // Without a free cell the point is (0, 0) and would fail these bounds. With one, a box of
        // 5 allows 2 to either side.
        if (c.free) {
            EXPECT_LE(std::abs(p.x - x), 2);
            EXPECT_LE(std::abs(p.y - (spot.Y - 55)), 2);
        }
        Draw(c.pose);
        BedHops(c.poseName);
        RunScript(v, Behavior::JumpingOnBed);
        EXPECT_STREQ(v.ActivityText, "Jumping on the bed");
        ExpectPlan(v);
    }
}

TEST_F(PlayGardenChildPlayTest, JumpingOnAChildrensBedOrNone) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 3, 800, 1300);
    // No bed of either kind: the plan is abandoned, the step before it too.
    v.Plan.AddStand(kLeadSeconds);
    // The script is called directly, without Run, so that the plan holds just the stand step added
    // above and its removal can be seen.
    Behavior::JumpingOnBed(v);
    EXPECT_TRUE(Steps(v).empty());

    // The children's bed may only be placed now, as the first half relies on there being no bed.
    ASSERT_GE(PlaceKidsBed(), 0);
    SpotFor(96, v, false, {0, 2});
    Draw(0);
    Draw(2);
    // A children's bed is reached by a zone walk with one cell draw, not by the search for a free
    // cell beside it.
    Zone(96, 1);
    Draw(2);
    BedHops("Swim On Back");
    RunScript(v, Behavior::JumpingOnBed);
    EXPECT_STREQ(v.ActivityText, "Jumping on the bed");
    ExpectPlan(v);
}

TEST_F(PlayGardenChildPlayTest, ElevenTurnsInTheGrass) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Male, 3, 440, 280);
    // The two walks use opposite corners of the same box: (476, 247) and then (403, 318), with a
    // giggle drawn after each.
    WalkBox(403, 73, 247, 0);
    GrassGiggle(4);
    WalkBox(403, 0, 247, 71);
    GrassGiggle(0);
    // The second giggle mirrors the first: tail(1) draws 1 and 3 and expects the sounds 195 and
    // 197.
    auto tail = [&](int g) {
        Expect().AddHop(-1);
        GrassGiggle(g);
        Expect().AddHop(-1);
        GrassGiggle(4 - g);
        Expect().AddHop(-1);
    };
    // Every kind of turn once, watching the clouds twice.
    const int turns[11] = {0, 1, 2, 3, 4, 5, 9, 6, 7, 8, 9};
    // The count of eleven is fixed and not drawn. Each turn draws its kind first and then whatever
    // that kind needs.
    for (int t : turns) {
        switch (Draw(t)) {
            case 0: tail(1); break;
            case 1:
                Expect().AddHop(-1);
                GrassGiggle(2);
                Expect().AddHop(-1);
                GrassGiggle(3);
                Hops(5);
                break;
            case 2:
                for (int i = 0; i < 4; ++i) {
                    Expect().AddHop(-1);
                    Expect().AddIdle(1, 2);
                }
                break;
            case 3:
                Anim(D(3, 2), "Twirl CW");
                tail(0);
                break;
            case 4: Anim(D(0, 2), "Swim On Back"); break;
            case 5: Anim(D(1, 2), "Lie SW"); break;
            case 6: Anim(D(2, 2), "Joy Twirl CW"); break;
            case 7:
                Anim(D(3, 2), "Pushups");
                tail(2);
                break;
            case 8:
                Anim(D(0, 2), "Twirl CCW");
                tail(3);
                break;
            // Kind 9 uses up its draw but adds no step and no further draw.
            default: break;
        }
    }
    RunScript(v, Behavior::PlayingInGrass);
    EXPECT_STREQ(v.ActivityText, "Playing in the grass");
    ExpectPlan(v);
}

namespace {

// Rain and thunderstorm raise the dirt from 4 to 15 at the plants and from 10 to 20 at the bugs.
// The other four weathers, snow included, count as dry.
struct WeatherCase {
    int kind;
    int plantsGrime;
    int bugsGrime;
};

const WeatherCase kWeathers[] = {
    {eWeather_Clear, 4, 10},         {eWeather_Sunbeams, 4, 10}, {eWeather_Rain, 15, 20},
    {eWeather_Thunderstorm, 15, 20}, {eWeather_Fog, 4, 10},      {eWeather_Snow, 4, 10},
};

}  // namespace

TEST_F(PlayGardenChildPlayTest, PokingAtTheGardenBeds) {
    SKIP_WITHOUT_HOUSE();
    for (int bed = 0; bed < 4; ++bed) {
        SCOPED_TRACE(bed);
        m_draws.clear();
        Expect().Init(nullptr);
        CVillager& v = Member(0, eGender_Male, 3, 440, 280);
        // A first draw of 50 leads to one of the four beds; the test below uses 49 for the three
        // single stops instead.
        Draw(50);
        Draw(bed);
        // A look bends for a second and then idles for the draw plus 3, so look(2) idles for 5
        // seconds.
        auto look = [&](int r) {
            Expect().AddBend(1, 0);
            Expect().AddIdle(D(r, 3), 1);
        };
        if (bed < 2) {
            if (bed == 0)
                WalkBox(142, 31, 383, 17);
            else
                WalkBox(464, 25, 122, 0);
            look(2);
            Expect().AddIdle(D(1, 2), 13);
            look(0);
            // Bed 0 stays in its first box for the second stop, with smaller offsets, while bed 1
            // moves on to a box of its own.
            if (bed == 0)
                WalkBox(142, 11, 383, 7);
            else
                WalkBox(522, 0, 128, 17);
            look(1);
            Expect().AddIdle(D(2, 2), 13);
        } else {
            if (bed == 2)
                WalkBox(114, 19, 613, 0);
            else
                WalkBox(1542, 27, 112, 19);
            // The last two beds have no looks. The same pair of steps comes twice without a draw,
            // and the first length is drawn after it.
            for (int i = 0; i < 2; ++i) {
                Expect().AddIdle(1, 10);
                Expect().AddPose(1, 0, 0, 0);
            }
            Expect().AddIdle(D(2, 1), 16);
            if (bed == 2)
                WalkBox(149, 9, 378, 19);
            else
                WalkBox(1742, 0, 189, 0);
            Expect().AddIdle(1, 10);
        }
        Expect().AddEnergyDown(3);
        // The grime is the dry value of 4 because the fixture starts each test in clear weather.
        Expect().AddGrimeUp(4);
        Expect().AddMoodUp(2);
        RunScript(v, Behavior::PokingAtPlants);
        EXPECT_STREQ(v.ActivityText, "Poking at the plants");
        ExpectPlan(v);
    }
}

TEST_F(PlayGardenChildPlayTest, PokingAtPlantsAndBugsGetMuddierInTheRain) {
    SKIP_WITHOUT_HOUSE();
    struct Box {
        int x, w, y, h;
    };
    const Box stops[6] = {{142, 30, 383, 34},  {464, 28, 122, 20},  {972, 34, 100, 34},
                          {1737, 34, 161, 26}, {1336, 36, 103, 36}, {1855, 14, 180, 14}};
    for (const WeatherCase& c : kWeathers) {
        SCOPED_TRACE(c.kind);
        g_Weather.Kind = c.kind;
        // Three single stops at the plants.
        m_draws.clear();
        Expect().Init(nullptr);
        CVillager& v = Member(0, eGender_Female, 3, 440, 280);
        Draw(49);
        for (int stop : {0, 5, 3}) {
            // The stop is drawn before the offsets within it. Stop 0 then draws 29, the last
            // offset of its width of 30, and 0, for a walk to (171, 383).
            const Box& b = stops[Draw(stop)];
            WalkBox(b.x, b.w - 1, b.y, 0);
            Expect().AddBend(1, 0);
            Expect().AddIdle(D(1, 3), 1);
            Expect().AddIdle(D(2, 1), 16);
        }
        Expect().AddEnergyDown(3);
        Expect().AddGrimeUp(c.plantsGrime);
        Expect().AddMoodUp(2);
        RunScript(v, Behavior::PokingAtPlants);
        ExpectPlan(v);

        // Each of the bug hunts.
        for (int hunt = 0; hunt < 3; ++hunt) {
            SCOPED_TRACE(hunt);
            m_draws.clear();
            Expect().Init(nullptr);
            CVillager& w = Member(0, eGender_Male, 3, 440, 280);
            Draw(hunt);
            // The second hunt has two rounds where the others have three, and no draw decides it.
            const int rounds = hunt == 1 ? 2 : 3;
            for (int i = 0; i < rounds; ++i) {
                if (hunt == 0) {
                    // The offsets change with the round, so a script that drew once and reused the
                    // place would not match: x goes 1406, 1405, 1404.
                    WalkBox(1341, 65 - i, 1740, i);
                    Anim(D(i, 2), "Bend");
                } else if (hunt == 1) {
                    WalkBox(94, 11, 1699, 45 - i);
                    Anim(D(3, 2), "LookingAround");
                } else {
                    WalkBox(1884, i, 276, 33);
                    Sound(eSound_TearingBranches);
                    Anim(D(1, 2), "GettingNE");
                }
            }
            // The dirt is added once after the last round, however many rounds the hunt has.
            Expect().AddGrimeUp(c.bugsGrime);
            RunScript(w, Behavior::LookingForBugs);
            EXPECT_STREQ(w.ActivityText, "Looking for bugs");
            ExpectPlan(w);
        }
    }
}
