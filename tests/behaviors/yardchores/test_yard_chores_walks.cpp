// Plans carried out frame by frame in the generated house, walks and all: the visitors
// reach the gate and leave, the children's and the repairers' plans end with their places
// free, and nobody ends on a blocked cell.
#include <fstream>
#include <iterator>

#include "YardScriptFixture.h"

#include "behaviors/ActivitySlotIds.h"
#include "behaviors/BehaviorScripts.h"
#include "villagers/CVillagerManager.h"

namespace {

class WalkThroughTest : public YardScriptTest {
protected:
    // A record of the manager, in use, standing on free floor near the middle of the house.
    static CVillager& Member(int slot, int age) {
        CVillager& v = g_VillagerManager.Villagers[slot];
        v.Reset();
        v.InUse = 1;
        v.SlotIndex = slot;
        v.Identity.Age = age;
        v.Identity.Gender = eGender_Male;
        v.Identity.NameIndex = 3;
        v.Stats.Health = 80;
        v.Stats.Energy = 60;
        v.SetFeetPosition(828, 1481);
        return v;
    }

    // Runs the plan a frame at a time (thirty to the second) until it is empty or the
    // visitor has left; the frames it took, or -1 when it never ended.
    int RunToTheEnd(CVillager& v, int maxFrames) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (!v.InUse || v.Plan.IsEmpty()) return frame;
            v.Think();
            if (frame % 30 == 29) Advance(1);
        }
        return -1;
    }
};

}  // namespace

TEST_F(WalkThroughTest, PlansEndAndFreeTheirPlaces) {
    REQUIRE_HOUSE();
    struct Case {
        const char* what;
        void (*script)(CVillager&);
        int slot;
        int age;
        bool leaves;
    };
    const Case cases[] = {
        {"a construction worker", Behavior::DoingConstructionDeck, CVillagerManager::kFirstWorkerSlot, 400, true},
        {"the gardener", Behavior::GardeningService, CVillagerManager::kGardenerSlot, 400, true},
        {"lawn play", Behavior::PlayingOnLawn, 1, 150, false},
        {"the office play", Behavior::PlayingOffice, 2, 150, false},
        {"a play-kitchen spot", Behavior::PlayingCookSpot10, 3, 150, false},
        {"the ant spray", Behavior::FinishAntSpray, 4, 400, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReleaseAllActivitySlots();
        CVillager& v = Member(c.slot, c.age);
        platform::RandSeed(17);
        c.script(v);
        // The spawner starts a visitor's plan; the others start their own.
        if (c.leaves) v.Plan.StartStep(v);
        ASSERT_FALSE(v.Plan.IsEmpty());
        const int frames = RunToTheEnd(v, 40000);
        EXPECT_GE(frames, 0) << "still at " << Describe(v.Plan.Steps[0]);
        if (c.leaves) {
            EXPECT_EQ(v.InUse, 0) << "the visitor has left";
            const qevPoint feet = v.GetFeetPosition();
            EXPECT_LE(std::abs(feet.x - 1707) + std::abs(feet.y - 1744), 8) << feet.x << ", " << feet.y;
        } else {
            const qevPoint feet = v.GetFeetPosition();
            EXPECT_FALSE(g_CollisionMap.IsBlocked(feet.x, feet.y));
        }
        for (int slot = 0; slot < eActivitySlot_NumberOf; ++slot) EXPECT_NE(Holder(slot), c.slot) << slot;
        v.InUse = 0;
    }
    // No walk was given up on the way.
    std::ifstream in(m_scratch.path + "/log.txt");
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(log, "");
}
