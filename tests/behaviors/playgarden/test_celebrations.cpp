// Celebrations and disruption, draw by draw: the wedding party of each gender with its
// props, the new baby, the upgrade dances and their joy given at once, the walk into the
// upgraded room first, and the four reactions to being disturbed.
#include "PlayGardenFixture.h"
#include "behaviors/playgarden/PlayGardenScripts.h"
#include "world/CEnvironment.h"

namespace {

// Checks the celebration and disruption scripts by writing the expected plan next to the random
// draws that lead to it. Draw and the helpers built on it append to m_draws while Expect()
// collects the steps, so the statements must follow the script's own order of drawing and
// queueing. RunScript then runs the behaviour on those draws and ExpectPlan compares what the
// villager got. The loops reuse villager slot 0, so they empty both the draw list and the expected
// plan before each case.
class PlayGardenCelebrationTest : public PlayGardenTest {
protected:
    // The speed is passed as 0.0f because Anim would otherwise expect its default of 0.02f.
    void Wave() { Anim(3, "WaveAtPlayer", 0.0f); }
};

}  // namespace

TEST_F(PlayGardenCelebrationTest, CelebratingAMarriageEachGenderWithItsProp) {
    SKIP_WITHOUT_HOUSE();
    struct Case {
        int gender;
        int propDraw;
        int prop;
    };
    // The draws 49 and 50 sit on both sides of the even split: 49 gives the woman prop 12 and 50
    // gives prop 10. The man's prop is fixed, so his -1 is never recorded as a draw.
    const Case cases[] = {{eGender_Female, 49, 12}, {eGender_Female, 50, 10}, {eGender_Male, -1, 37}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prop);
        m_draws.clear();
        Expect().Init(nullptr);
        CVillager& v = Member(0, c.gender, 3);
        if (c.gender == eGender_Female) {
            Expect().AddWalkTo(1315, 1425, 350, 0);
            Anim(2, "Dance", 0.0f);
            Anim(2, "EmbraceE", 0.0f);
            Zone(25, 0, 350);
            Expect().AddHouseStateOn(eHouseStateSlot_FridgeOpen);
            Expect().AddIdle(1, 0);
            Expect().AddBend(2, 0);
            Sound(eSound_Wrapper);
            Expect().AddBend(1, 0);
            // The prop is drawn after the second bend and before the walk to zone 27. Moving this
            // line past Zone would swap the prop draw with the draw that picks the cell.
            Draw(c.propDraw);
            Expect().AddSetProp(c.prop);
            Zone(27, 1, 350);
            Sound(eSound_OpenOven);
            // D records the raw draw and returns the length: a draw of 2 plus 2 expects a bend of
            // 4 seconds.
            Expect().AddBend(D(2, 2), 0);
            Sound(eSound_OpenOven);
            Expect().AddWork(D(1, 4));
        } else {
            Expect().AddWalkTo(1327, 1412, 350, 0);
            Anim(2, "Dance", 0.0f);
            Anim(3, "EmbraceW", 0.0f);
            // WalkBox records 11 and then 0, so the walk ends at (2001, 1422).
            WalkBox(1990, 11, 1422, 0, 350);
            Expect().AddWork(D(1, 1));
            Sound(eSound_TearingBranches);
            Expect().AddWork(D(2, 2));
            Expect().AddSetProp(37);
        }
        // From here both genders share one ending. Both carry a prop by now, so the single clear
        // near the end serves either branch.
        WalkBox(1315, 14, 1425, 7, 350);
        Expect().AddPose(D(1, 1), 0, 0, 0);
        Sound(eSound_Crowds);
        Expect().AddDance(D(4, 4));
        Anim(2, "Embrace", 0.0f);
        Hops(3);
        Sound(eSound_Kiss);
        Wave();
        Expect().AddClearProp();
        Expect().AddStopSounds();
        RunScript(v, Behavior::CelebratingMarriage);
        EXPECT_STREQ(v.ActivityText, "Celebrating marriage");
        ExpectPlan(v);
    }
}

TEST_F(PlayGardenCelebrationTest, CelebratingABabyOnlyTheManTakesAProp) {
    SKIP_WITHOUT_HOUSE();
    for (int gender : {eGender_Female, eGender_Male}) {
        SCOPED_TRACE(gender);
        m_draws.clear();
        Expect().Init(nullptr);
        CVillager& v = Member(0, gender, 3);
        Sound(eSound_Crowds);
        // The woman's plan has the crowd sound twice in a row before a dance of 2 + 4 seconds; the
        // man's has it once before one of 4 + 4. The dance length is the only draw in either
        // branch.
        if (gender == eGender_Female) {
            Sound(eSound_Crowds);
            Expect().AddDance(D(2, 4));
            Hops(3);
            Wave();
        } else {
            Expect().AddDance(D(4, 4));
            Hops(3);
            Wave();
            Expect().AddWork(1);
            Sound(eSound_Wrapper);
            Expect().AddWork(2);
            Sound(eSound_Wrapper);
            Expect().AddWork(1);
            Expect().AddSetProp(60);
            Hops(3);
            Anim(2, "EmbraceE", 0.0f);
            Anim(2, "EmbraceW", 0.0f);
            // The clear belongs to this branch alone, since the woman's plan never sets a prop.
            Expect().AddClearProp();
        }
        RunScript(v, Behavior::CelebratingBaby);
        EXPECT_STREQ(v.ActivityText, "Celebrating a new baby");
        ExpectPlan(v);
    }
}

TEST_F(PlayGardenCelebrationTest, UpgradeDancesAndTheJoyGivenAtOnce) {
    SKIP_WITHOUT_HOUSE();
    // The position in this list is the value drawn for the dance, so the order has to match the
    // script's choice and cannot be rearranged freely.
    const char* const dances[12] = {"Joy Twirl CW", "Twirl CCW", "Disco",  "Do The Monkey", "Revel",       "Dance1",
                                    "Dance2",       "Dance3",    "Dance4", "Dance5",        "TovrinDance", "Cheer"};
    for (int dance = 0; dance < 12; ++dance) {
        SCOPED_TRACE(dances[dance]);
        m_draws.clear();
        Expect().Init(nullptr);
        // Alternating the gender lets twelve runs cover both cheering voices, six dances for each.
        const int gender = dance % 2 ? eGender_Male : eGender_Female;
        CVillager& v = Member(0, gender, 3);
        v.Stats.Happiness = 40;
        const int cheer = gender == eGender_Female ? eSound_FemaleYay1 : eSound_MaleYay1;
        Sound(cheer);
        Hops(2);
        Sound(cheer);
        Hops(3);
        Sound(eSound_Crowds);
        Draw(dance);
        const int k = 8;
        // The length is a second draw, made after the dance itself: dance 7 records 7 and then 3,
        // and lasts 3 + 8 = 11 seconds.
        const int r = dance % 4;
        Anim(D(r, k), dances[dance]);
        Hops(3);
        Wave();
        Expect().AddMoodUp(20);
        // The joy is drawn last, after the plan is queued, and is no plan step. Dance 6 draws 2,
        // so joy is 4 and happiness goes from 40 to 44, while the mood step of 20 is still waiting
        // in the plan.
        const int joy = Draw(dance % 4) + 2;
        RunScript(v, Behavior::CelebrateHouseUpgrade);
        EXPECT_STREQ(v.ActivityText, "Celebrating house upgrade");
        ExpectPlan(v);
        // Before any of its steps has run.
        EXPECT_EQ(v.Stats.Happiness, 40 + joy);
    }
}

TEST_F(PlayGardenCelebrationTest, RoomUpgradesWalkIntoTheRoomFirst) {
    SKIP_WITHOUT_HOUSE();
    struct Case {
        void (*script)(CVillager&);
        int x, y, w, h;
    };
    const Case cases[] = {{Behavior::CelebrateOfficeUpgrade, 1596, 1037, 185, 52},
                          {Behavior::CelebrateKitchenUpgrade, 1239, 1249, 193, 59},
                          {Behavior::CelebrateWorkshopUpgrade, 1116, 1661, 150, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        m_draws.clear();
        Expect().Init(nullptr);
        CVillager& v = Member(0, eGender_Female, 3);
        // Near finds the cell with the draws 7, 1 and 2 and then records the same three for the
        // script. The true makes the test fail if the room's box has no free cell.
        const qevPoint p = Near(c.x, c.y, c.w, c.h, 240, true, 7, 1, 2);
        // The box is given by its centre, so the office walk may end at most 92 to the side and 26
        // up or down.
        EXPECT_LE(std::abs(p.x - c.x), c.w / 2);
        EXPECT_LE(std::abs(p.y - c.y), c.h / 2);
        Sound(eSound_FemaleYay1);
        Hops(2);
        Sound(eSound_FemaleYay1);
        Hops(3);
        Sound(eSound_Crowds);
        Draw(10);
        Anim(D(7, 8), "TovrinDance");
        Hops(3);
        Wave();
        Expect().AddMoodUp(20);
        // The joy draw must be listed even though happiness is not checked here, because the
        // script still makes it.
        Draw(0);
        RunScript(v, c.script);
        EXPECT_STREQ(v.ActivityText, "Celebrating house upgrade");
        ExpectPlan(v);
    }
}

TEST_F(PlayGardenCelebrationTest, BeingDisruptedEachReaction) {
    SKIP_WITHOUT_HOUSE();
    for (int reaction = 0; reaction < 4; ++reaction) {
        for (bool chance : {true, false}) {
            if (reaction == 0 && !chance) continue;  // the first reaction has no chance in it
            // The trace number packs both loop values: 21 is reaction 2 with its extra move, 20
            // the same reaction without it.
            SCOPED_TRACE(reaction * 10 + chance);
            m_draws.clear();
            Expect().Init(nullptr);
            CVillager& v = Member(0, eGender_Male, 3);
            Draw(reaction);
            const int roll = chance ? 49 : 50;
            switch (reaction) {
                case 0:
                    Expect().AddHop(10);
                    Expect().AddPoseWithHead(D(2, 1), 16, 1);
                    Expect().AddPoseShakeHead(2, 0);
                    break;
                case 1:
                    Expect().AddPoseWithHead(D(0, 1), 12, 1);
                    // Draw returns what it records, so the roll is listed whether or not the extra
                    // step follows: 49 adds the head shake, 50 leaves it out.
                    if (Draw(roll) < 50) Expect().AddPoseShakeHead(2, 0);
                    break;
                case 2:
                    Expect().AddPoseWithHead(D(2, 2), 12, 1);
                    Expect().AddHop(10);
                    if (Draw(roll) < 50) Expect().AddHop(15);
                    break;
                default:
                    Expect().AddIdle(2, 0);
                    if (Draw(roll) < 50) Expect().AddHop(15);
                    break;
            }
            Expect().AddMoodDown(1);
            RunScript(v, Behavior::BeingDisrupted);
            EXPECT_STREQ(v.ActivityText, "Being disrupted!");
            ExpectPlan(v);
        }
    }
}
