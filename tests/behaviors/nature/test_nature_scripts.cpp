// Exploring and nature, hobbies and the board game, the house emergency reactions and the
// children's games: each script's plan written out with the builders and compared step
// by step with scripted draws, in the generated house.
#include <string>
#include <vector>

#include "../resthygiene/RestHygieneFixture.h"
#include "behaviors/nature/NatureScripts.h"
#include "core/CInventory.h"
#include "core/CTextResources.h"
#include "world/CEnvironment.h"

namespace {

constexpr int kToys = 478;  // "Toy Assortment": zone 31, where the board game is kept

class NatureScriptsTest : public RestHygieneTest {
protected:
    void SetUp() override {
        RestHygieneTest::SetUp();
        CEnvironment::Reset();
        CInventory::Reset();
    }
    void TearDown() override {
        CEnvironment::Reset();
        CInventory::Reset();
        RestHygieneTest::TearDown();
    }
    static void Own(int item) { CInventory::Owned[item - 225] = 1; }
    static std::string Caption(const CVillager& v) { return v.ActivityText; }

    // The expected plan's pieces, written as the scripts' legend gives them.
    void Box(int x1, int y1, int dx, int dy, int speed = 200) { Expect().AddWalkTo(x1 + dx, y1 + dy, speed, 0); }
    void Anim(uint32_t s, const char* name, float speed = 0.0f) { Expect().AddAnimByName(s, name, false, speed); }
    void Sound(int id) { Expect().AddSound(id, 1.0f, 2); }
    void NE() { Anim(2, "StandNEHeadMove"); }
    void NW() { Anim(2, "StandNWHeadMove"); }
    void Look() {
        NE();
        NW();
    }
    void Heads() {
        Anim(1, "HeadDownSE");
        Anim(1, "HeadDownSW");
    }
    void Floor() { Anim(2, "CheckingFloor"); }
    void Wave() { Anim(3, "WaveAtPlayer"); }
    void Hops(int n, int h) {
        for (int i = 0; i < n; ++i) Expect().AddHop(h);
    }
};

}  // namespace

// The longest path of exploring: five walks, two chances to bend (the first taken), the
// need steps drawn last.
TEST_F(NatureScriptsTest, ExploringTheNorthWestYard) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 3);
    Run(v, {0, 4, 5, 1, 2, 30, 7, 8, 10, 20, 70, 40, 30, 2, 1}, Behavior::Exploring);
    EXPECT_EQ(Caption(v), "Exploring");
    Box(142, 390, 4, 5);
    NE();
    Sound(11);
    NW();
    Box(158, 328, 1, 2);
    NE();
    Sound(11);
    NW();
    Sound(11);
    Expect().AddBend(2, 0);  // 30 < 50
    Box(214, 163, 7, 8);
    Look();
    Box(346, 116, 10, 20);
    Sound(11);  // 70: no bend
    Box(346, 116, 40, 30);
    Look();
    Expect().AddGrimeUp(5);
    Expect().AddEnergyDown(2);
    Expect().AddMoodUp(3);
    ExpectPlan(v);
}

TEST_F(NatureScriptsTest, NatureSoundsWalkThreeTimesAndPickTheirSound) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Male, 3);
    // The fourth path, with a bird call: one of the seven (2 + 4).
    Run(v, {3, 10, 5, 1, 4, 20, 3, 60, 9, 2}, Behavior::EnjoyNatureSounds);
    Box(957, 179, 10, 5);
    Sound(6);
    Anim(3, "HeadUpEyeCloseNW");
    Anim(3, "HeadUpEyeCloseNE");
    Box(160, 166, 20, 3);
    Anim(3, "HeadUpEyeCloseNE");
    Anim(3, "HeadUpEyeCloseNW");
    Box(160, 166, 60, 9);
    Anim(3, "HeadUpEyeCloseNW");
    Anim(3, "HeadUpEyeCloseNE");
    Expect().AddMoodUp(4);
    ExpectPlan(v);
}

TEST_F(NatureScriptsTest, CallingTheChildrenSendsThemToTheTableWhenThePlanGetsThere) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 3);
    Run(v, {7, 1, 3, 4, 0, 1, 0, 2}, Behavior::CallingChildrenEat);
    ExpectSpot(104, 7);
    Expect().AddIdle(2, 10);
    Expect().AddHouseStateOn(34);
    Box(1250, 1432, 3, 4);
    Expect().AddIdle(1, 16);
    Sound(119);
    Expect().AddChildrenDo(eBehavior_SittingDownToMeal);
    Expect().AddIdle(2, 13);
    Expect().AddIdle(1, 16);
    Sound(119);
    Expect().AddIdle(4, 16);
    Expect().AddMoodUp(2);
    ExpectPlan(v);
}

// The board game: the lone first player fetches the box and only switches the game off;
// a later player carries the box back; with every seat held nothing is queued.
TEST_F(NatureScriptsTest, TheBoardGameFetchedPlayedAndPutAway) {
    SKIP_WITHOUT_HOUSE();
    const int toys = PlaceFurniture(kToys, "ToysChidrensStd.png.fmap", 768, 1344);
    ASSERT_GE(toys, 0);
    CVillager& v = Member(0, eGender_Female, 2);  // (2 + 10) mod 3 = 0: seat slot 15
    v.CurrentBehavior = eBehavior_PlayingBoardGame;
    const CObjectSpot box = SpotFor(31, v, true, {0});
    Run(v, {0, 0, 5, 1, 10}, Behavior::PlayingBoardGame);  // the count's pick, then the box's point
    EXPECT_EQ(Caption(v), "Playing a board game");
    EXPECT_EQ(Slot(15), 0);
    Expect().AddWalkTo(box.X, box.Y, 200, 0);
    Expect().AddBend(1, 0);
    Expect().AddWork(1);
    Sound(176);
    Expect().AddSetProp(35);
    ExpectSpot(100, 5);
    Expect().AddWork(2);
    Expect().AddClearProp();
    Expect().AddHouseStateOn(25);
    for (int i = 0; i < 4; ++i) {
        Anim(i % 2 ? 6 : 4, "Sit In Chair NE");
        Sound(i < 3 ? 138 : 141);
    }
    Sound(138);
    Anim(4, "Sit In Chair NE");
    Hops(3, 15);  // 10 < 50
    Expect().AddMoodUp(8);
    Expect().AddHouseStateOff(25);
    Expect().AddReleaseSlots();
    Expect().AddStopSounds();
    ExpectPlan(v);

    // A second player while the game is on the table: no fetching, the far seat, and
    // the box goes back to zone 31.
    CEnvironment::Activate(25);
    m_expected->Init(nullptr);
    CVillager& w = Member(1, eGender_Male, 3);  // (3 + 10) mod 3 = 1: slot 16, written as 17
    w.CurrentBehavior = eBehavior_PlayingBoardGame;
    Run(w, {0, 0, 6, 2, 80, 9}, Behavior::PlayingBoardGame);
    EXPECT_EQ(Slot(17), 1);
    ExpectSpot(102, 6);
    Expect().AddWork(3);
    Expect().AddClearProp();
    Expect().AddHouseStateOn(25);
    Anim(4, "Sit In Chair NW");
    Sound(138);
    Anim(6, "Sit In Chair NW");
    Sound(138);
    Anim(4, "Sit In Chair NW");
    Sound(138);
    Sound(152);
    Anim(6, "Sit In Chair NW");
    Sound(138);
    Anim(4, "Sit In Chair NW");
    Sound(138);
    Expect().AddHouseStateOff(25);  // 80: no hops
    Expect().AddSetProp(35);
    ExpectSpot(31, 9);
    Expect().AddClearProp();
    Expect().AddWork(1);
    Expect().AddHouseStateOff(25);
    Expect().AddReleaseSlots();
    Expect().AddStopSounds();
    ExpectPlan(w);

    Slot(16) = 5;
    CVillager& x = Member(2, eGender_Female, 4);
    x.CurrentBehavior = eBehavior_PlayingBoardGame;
    m_expected->Init(nullptr);
    Run(x, {0}, Behavior::PlayingBoardGame);
    EXPECT_EQ(Caption(x), "Playing a board game");
    ExpectPlan(x);
}

TEST_F(NatureScriptsTest, ToolsAndHobbiesWithoutTheWorkshopItems) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Male, 3);
    Run(v, {4, 1, 1, 2, 3, 1, 0, 0, 1, 0, 3}, Behavior::AdmiringTools);
    ExpectSpot(63, 4);
    Expect().AddWork(3);
    Sound(232);
    Expect().AddHouseStateOn(53);
    Expect().AddIdle(2, 13);
    Expect().AddWork(4);
    Expect().AddSetProp(59);
    Expect().AddIdle(2, 16);
    Expect().AddIdle(1, 13);
    Expect().AddWork(1);
    Expect().AddClearProp();
    Sound(232);
    Expect().AddWork(3);
    Expect().AddHouseStateOff(53);
    Expect().AddIdle(1, 13);
    Expect().AddMoodDown(5);
    ExpectPlan(v);

    m_expected->Init(nullptr);
    CVillager& w = Member(1, eGender_Female, 3);
    Run(w, {4}, Behavior::WorkingOnHobby2);
    Expect().AddMoodUp(6);
    ExpectPlan(w);

    m_expected->Init(nullptr);
    CVillager& s = Member(2, eGender_Female, 3);
    Run(s, {}, Behavior::ShreddingDocuments);  // no shredder: the need steps only
    Expect().AddGrimeUp(2);
    Expect().AddMoodUp(1);
    ExpectPlan(s);
}

TEST_F(NatureScriptsTest, TheKitchenSinkLeakPanic) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 3);
    Run(v, {3, 8, 2, 11, 5}, Behavior::FreakOutKitchenSinkLeak);
    EXPECT_EQ(Caption(v), "The kitchen sink is leaking!");
    ExpectSpot(26, 3, 240);
    for (int i = 0; i < 2; ++i) {
        Sound(77);
        Heads();
    }
    Floor();
    Wave();
    ExpectSpot(104, 8);
    ExpectSpot(26, 2, 240);
    Expect().AddBend(2, 0);
    ExpectSpot(89, 11, 240);
    Expect().AddTwirlCW(3);
    Hops(2, 10);
    ExpectSpot(26, 5, 240);
    Expect().AddTwirlCW(3);
    Expect().AddIdle(1, 23);
    Expect().AddBend(1, 0);
    Floor();
    Expect().AddBend(3, 0);
    Heads();
    ExpectPlan(v);
}

// The laundry fire is the one reaction that needs its fixture: without a dryer it writes
// no caption and queues nothing.
TEST_F(NatureScriptsTest, TheLaundryFireRunsAroundTheDryer) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Male, 3);
    std::snprintf(v.ActivityText, sizeof v.ActivityText, "%s", "Before");
    Run(v, {}, Behavior::FreakOutLaundryFire);
    EXPECT_EQ(Caption(v), "Before");
    ExpectPlan(v);

    ASSERT_GE(PlaceDryer(), 0);
    CVillager& w = Member(1, eGender_Male, 3);
    const CObjectSpot d = SpotFor(72, w, true, {0});
    m_expected->Init(nullptr);
    Run(w, {0, 1, 0}, Behavior::FreakOutLaundryFire);
    EXPECT_EQ(Caption(w), "The dryer lint is burning!");
    Expect().AddWalkTo(d.X, d.Y, 350, 0);
    Sound(73);
    Expect().AddIdle(2, 13);
    Sound(73);
    Hops(3, 15);
    Expect().AddWalkTo(d.X, d.Y + 20, 200, 0);
    Expect().AddWalkTo(d.X, d.Y, 350, 0);
    Wave();
    Expect().AddWalkTo(d.X, d.Y + 30, 200, 0);
    Expect().AddWalkTo(d.X, d.Y, 350, 0);
    Sound(71);
    Wave();
    Expect().AddIdle(1, 13);
    Hops(3, 15);
    Expect().AddWalkTo(d.X, d.Y + 30, 200, 0);
    ExpectPlan(w);
}

// Two turns at the light switches, the first at A, the second at C; each disturbs the
// adults once when the plan gets there.
TEST_F(NatureScriptsTest, SwitchingTheLightsTwice) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(3, eGender_Female, 3);
    v.Identity.Age = 200;
    Run(v, {0, 0, 0, 1, 1, 0, 9, 4, 1, 0, 1, 2, 0, 1, 1, 0, 20, 10, 1, 0}, Behavior::SwitchingLightsOnOff);
    Expect().AddWalkTo(1717, 1162, 200, 0);
    for (int i : {1, 2, 2, 1}) {
        Sound(138);
        Expect().AddIdle(i, 10);
    }
    Expect().AddDisturbAdults();
    Sound(115);
    Box(1698, 1168, 9, 4);
    Sound(115);
    Expect().AddWalkTo(1717, 1162, 200, 0);
    Expect().AddIdle(2, 10);
    Sound(138);
    Expect().AddIdle(1, 10);
    Sound(138);
    Expect().AddIdle(2, 10);
    Sound(115);
    Expect().AddWalkTo(1205, 1589, 200, 0);
    for (int i = 0; i < 2; ++i) {
        Sound(138);
        Expect().AddIdle(i == 0 ? 1 : 2, 13);
        Sound(138);
        Anim(i == 0 ? 2 : 1, "GettingNW", 0.02f);
    }
    Expect().AddDisturbAdults();
    Sound(115);
    Box(1240, 1550, 20, 10);
    Sound(115);
    Expect().AddWalkTo(1205, 1589, 200, 0);
    Anim(2, "GettingNW", 0.02f);
    Sound(138);
    Anim(1, "GettingNW", 0.02f);
    Sound(115);
    Expect().AddEnergyDown(5);
    ExpectPlan(v);
}

TEST_F(NatureScriptsTest, StoriesAndPartiesWithoutBedsOrBedrooms) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 3);
    Run(v, {4, 5, 1, 0, 1, 7, 0, 1}, Behavior::TellStory);
    Box(1086, 1323, 4, 5);
    Expect().AddIdle(2, 16);
    Anim(3, "EmbraceE");
    Expect().AddIdle(1, 16);
    Anim(5, "ReachingSE");
    Expect().AddIdle(2, 16);
    Sound(59);
    Anim(3, "HeadUpDown");
    Expect().AddIdle(1, 16);
    Anim(3, "Knocking");
    Expect().AddIdle(2, 16);
    Anim(3, "Cheer");
    Expect().AddEnergyDown(5);
    Expect().AddHungerUp(2);
    ExpectPlan(v);

    m_expected->Init(nullptr);
    CVillager& w = Member(1, eGender_Female, 4);
    Run(w, {}, Behavior::GiggleParty);
    EXPECT_EQ(Caption(w), "Giggle party");
    ExpectPlan(w);

    // Jumpiness towards a room the family has not built: it dances where it stands.
    m_expected->Init(nullptr);
    CVillager& x = Member(2, eGender_Male, 5);
    Run(x, {0, 70, 3}, Behavior::Spaz);
    Expect().AddDisco(15);
    Expect().AddEnergyDown(1);
    ExpectPlan(x);
}
