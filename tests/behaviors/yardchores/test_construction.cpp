// The construction workers in the generated house: a worker's whole visit draw by draw,
// the doorbell of the first worker only, every room's zone and state, and the worker who
// finds no room to work in still walking off and leaving.
#include "YardScriptFixture.h"

#include "behaviors/ActivitySlotIds.h"
#include "behaviors/BehaviorScripts.h"
#include "villagers/CVillagerManager.h"

namespace {

class ConstructionTest : public YardScriptTest {};

// Written exactly as Describe prints an effect step, because all but walk steps are compared as
// text. The group appears twice in each job: right after the walk to the work zone, and again
// partway through.
const std::vector<std::string> kDust = {"effect 43 on self (0, 0) delay 3", "effect 43 on self (-50, -20) delay 3",
                                        "effect 43 on self (50, -20) delay 3"};

// Appends in order, so the expected plan can grow block by block around the one step that depends
// on the slot.
void Add(std::vector<std::string>& to, const std::vector<std::string>& steps) {
    to.insert(to.end(), steps.begin(), steps.end());
}

}  // namespace

TEST_F(ConstructionTest, TheDeckWorkerDrawByDraw) {
    REQUIRE_HOUSE();
    // Both slots run on the same draws, so the extra sound of the first worker must not use up a
    // draw of its own.
    for (const int slot : {CVillagerManager::kFirstWorkerSlot, CVillagerManager::kFirstWorkerSlot + 1}) {
        SCOPED_TRACE(slot);
        auto v = MakeVillager(400, eGender_Male, 1, slot);
        // 23 draws in all: 1 for the arrival walk, then 4, 7, 5 and 4 for the jobs, and 2 for the
        // ending. They are consumed strictly in order, so one more or one fewer in a job shifts
        // the meaning of every later value.
        Run(Behavior::DoingConstructionDeck, *v,
            Draws({Zone(),                                 //
                   Zone(), {0}, {0}, {1},                  // hammering
                   Zone(), {2}, {1}, {10}, {1}, {3}, {0},  // sawing with a mumble
                   Zone(), {1}, {2}, {2},  {0},            // sanding
                   Zone(), {0}, {3}, {1},                  // scraping
                   {7},    {19}}));
        EXPECT_STREQ(v->ActivityText, "Doing Construction");
        EXPECT_EQ(Holder(eActivitySlot_Construction), slot);
        std::vector<std::string> expected = {"walk 200 zone 122"};
        // The bell comes between arriving and the first idle; the second worker goes straight to
        // the idle.
        if (slot == CVillagerManager::kFirstWorkerSlot) expected.push_back("sound 252");
        Add(expected, {"idle 3 pose 0", "stop sounds"});
        Add(expected, {"walk 200 zone 51"});
        Add(expected, kDust);
        Add(expected, {"work 2", "sound 26", "work 3"});
        Add(expected, kDust);
        Add(expected, {"sound 26", "idle 2 pose 10", "stop sounds", "walk 200 zone 51"});
        Add(expected, kDust);
        Add(expected, {"work 4", "sound 167", "idle 2 pose 10", "sound 210", "anim Bend 5 speed 0.02"});
        Add(expected, kDust);
        Add(expected, {"sound 26", "work 2", "stop sounds", "walk 200 zone 51"});
        Add(expected, kDust);
        Add(expected, {"work 3", "idle 2 pose 13", "sound 166", "work 4"});
        Add(expected, kDust);
        Add(expected, {"sound 167", "bend 3", "stop sounds", "walk 200 zone 51"});
        Add(expected, kDust);
        Add(expected, {"work 2", "idle 2 pose 13", "sound 105", "work 3"});
        Add(expected, kDust);
        // The ending runs once, after the fourth job. The slots are released before the worker is
        // removed, since removal is the plan's last step.
        Add(expected, {"sound 167", "idle 2 pose 10", "stop sounds", "off 61", "everyone does 125",
                       "anim LookingAround 11 speed 0.06", "sound 217", "hop 12", "hop 12", "walk 200 (1707, 1744)",
                       "release", "remove"});
        ExpectPlan(*v, expected);
        // The spawner starts a visitor's plan: the script leaves what stood first as it was.
        EXPECT_EQ(v->Plan.Steps[0].Time, 999u);
    }
}

TEST_F(ConstructionTest, EveryRoomHasItsZoneAndState) {
    REQUIRE_HOUSE();
    struct Case {
        void (*script)(CVillager&);
        int zone, state;
    };
    // The states run from 61 to 70 in row order but the zones follow no such pattern, so each pair
    // is spelled out.
    for (const Case& c :
         {Case{Behavior::DoingConstructionDeck, 51, 61}, Case{Behavior::DoingConstructionLivingroom1, 52, 62},
          Case{Behavior::DoingConstructionDiningroom, 53, 63}, Case{Behavior::DoingConstructionLivingroom2, 48, 64},
          Case{Behavior::DoingConstructionBedroom1, 49, 65}, Case{Behavior::DoingConstructionBedroom2, 105, 66},
          Case{Behavior::DoingConstructionBathroom2, 106, 67}, Case{Behavior::DoingConstructionLaundry, 107, 68},
          Case{Behavior::DoingConstructionAux1, 108, 69}, Case{Behavior::DoingConstructionReardeck, 109, 70}}) {
        SCOPED_TRACE(c.state);
        // Each round uses slot 33, so a holder left from the previous round would satisfy the
        // Holder check even if this script never took the slot.
        ReleaseAllActivitySlots();
        auto v = MakeVillager(400, eGender_Male, 1, 33);
        // A fixed seed replaces scripted draws, as the checks below hold whichever cells and times
        // are drawn.
        platform::RandSeed(4);
        c.script(*v);
        EXPECT_STREQ(v->ActivityText, "Doing Construction");
        EXPECT_EQ(Holder(eActivitySlot_Construction), 33);
        // Starting at -1 makes a plan without an off step fail the comparison.
        int work = 0, off = -1;
        for (const CPlanStep& s : ScriptSteps(*v)) {
            if (s.Opcode == ePlanStep_WalkTo && g_CollisionMap.GetCellInfoAt(s.Arg2, s.Arg3).Zone == c.zone) ++work;
            if (s.Opcode == ePlanStep_HouseStateOff) off = s.Target;
        }
        // One walk per job, as in the deck plan above with its four walks to zone 51.
        EXPECT_EQ(work, 4);
        EXPECT_EQ(off, c.state);
        const auto steps = ScriptSteps(*v);
        // Must stop the test here: the size is unsigned, so with two steps size() - 3 would wrap
        // to a huge index.
        ASSERT_GE(steps.size(), 3u);
        EXPECT_EQ(Describe(steps[steps.size() - 3]), "walk 200 (1707, 1744)");
        EXPECT_EQ(Describe(steps[steps.size() - 2]), "release");
        EXPECT_EQ(Describe(steps.back()), "remove");
    }
}

TEST_F(ConstructionTest, AWorkerWithoutARoomToWorkInStillLeaves) {
    REQUIRE_HOUSE();
    // The deck bought: its closed ground becomes floor and its work zone goes.
    g_CollisionMap.ConvertTerrain(16, 6, false, true, 61, 51);
    // Without this precondition the script could find its usual zone and pass without testing the
    // roomless case.
    ASSERT_FALSE(g_CollisionMap.ZoneExists(51));
    auto v = MakeVillager(400, eGender_Male, 1, 34);
    platform::RandSeed(8);
    Behavior::DoingConstructionDeck(*v);
    const auto steps = ScriptSteps(*v);
    for (const CPlanStep& s : steps)
        if (s.Opcode == ePlanStep_WalkTo) {
            // (0, 0) is no real destination; Matches refuses it as a free cell too.
            EXPECT_FALSE(s.Arg2 == 0 && s.Arg3 == 0);
        }
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(Describe(steps[steps.size() - 3]), "walk 200 (1707, 1744)");
    EXPECT_EQ(Describe(steps.back()), "remove");
}
