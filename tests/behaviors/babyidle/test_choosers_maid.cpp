// The play-spot choosers hand over to the spot script of the first free slot, aerobics
// needs a television and switches it on only when it is off, and the maid dusts only a
// tidy house.
#include "BabyIdleFixture.h"
#include "behaviors/ScriptSupport.h"
#include "core/eSound.h"
#include "world/yard/CCollectableItem.h"

namespace {

using Script = void (*)(CVillager&);

// One row of the table. A start of 0 or more is put ahead of the shared draws, and a null spot
// means that the chooser must leave the plan empty. The taken slots decide how far the chooser has
// to move on from its first choice.
struct ChooserCase {
    const char* name;
    Script chooser;
    std::vector<int> taken;  // activity slots held by someone else
    int nameIndex;
    int start;    // the chooser's own draw, -1 for none
    Script spot;  // the script that should run, null for none
};

void PrintTo(const ChooserCase& c, std::ostream* os) { *os << c.name; }

class BabyIdleChooserTest : public BabyIdleTest, public ::testing::WithParamInterface<ChooserCase> {};

// Draws enough for any spot script.
std::vector<int> Plenty() {
    std::vector<int> d;
    for (int i = 0; i < 60; ++i) d.push_back(i % 3);
    return d;
}

}  // namespace

TEST_P(BabyIdleChooserTest, RunsTheScriptOfTheFirstFreeSlot) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    const ChooserCase& c = GetParam();
    // Called before each of the two runs, so the chooser meets the same slots as the direct run
    // did, whatever that one claimed. The holder 9 is neither of the two villagers used here,
    // which are 0 and 1.
    auto takeSlots = [&] {
        ReleaseAllActivitySlots();
        for (int s : c.taken) Slot(s) = 9;
    };

    // What the spot script queues by itself.
    CVillager& model = Member(1, eGender_Female, c.nameIndex);
    // Age, feet position, gender and name index are the same for both villagers, so a spot script
    // that reads them still gives equal plans.
    model.Identity.Age = 150;
    model.SetFeetPosition(788, 1284);
    takeSlots();
    if (c.spot) {
        platform::RandScript(Plenty());
        c.spot(model);
        platform::RandClearScript();
    }
    const std::vector<CPlanStep> expected = Steps(model);
    const std::string caption = model.ActivityText;

    CVillager& v = Member(0, eGender_Female, c.nameIndex);
    v.Identity.Age = 150;
    v.SetFeetPosition(788, 1284);
    takeSlots();
    std::vector<int> draws = Plenty();
    // The chooser takes its own draw first, so it must sit in front. With start 3 the list is 3,
    // 0, 1, 2 and so on; once the 3 is used, the spot script reads 0, 1, 2 just as the direct run
    // did.
    if (c.start >= 0) draws.insert(draws.begin(), c.start);
    platform::RandScript(draws);
    c.chooser(v);
    platform::RandClearScript();
    const std::vector<CPlanStep> actual = Steps(v);

    EXPECT_EQ(std::string(v.ActivityText), caption);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_TRUE(Same(actual[i], expected[i])) << "step " << i;
    // Matching the untouched model is not enough when no script should run, so the empty plan is
    // checked outright.
    if (!c.spot) {
        EXPECT_TRUE(v.Plan.IsEmpty());
    }
}

// The cook's draw counts up from slot 9: draw 3 means 12, and with 12 and 13 taken the search
// wraps to 9. Slots 12 and 13 share one script. The workman draws nothing and counts from 41 by
// name index: 5 gives 15 mod 4 = 3, so slot 44, and 4 gives 14 mod 4 = 2, so slot 43, from where
// 43, 44 and 41 being taken leads on to 42.
INSTANTIATE_TEST_SUITE_P(
    Choosers, BabyIdleChooserTest,
    ::testing::Values(
        ChooserCase{"cook from 9", Behavior::PlayingCookChooseSpot, {}, 1, 0, Behavior::PlayingCook},
        ChooserCase{"cook from 10", Behavior::PlayingCookChooseSpot, {}, 1, 1, Behavior::PlayingCookSpot10},
        ChooserCase{"cook 11 taken", Behavior::PlayingCookChooseSpot, {11}, 1, 2, Behavior::PlayingCookSpot12},
        ChooserCase{"cook 13", Behavior::PlayingCookChooseSpot, {}, 1, 4, Behavior::PlayingCookSpot12},
        ChooserCase{"cook wraps to 9", Behavior::PlayingCookChooseSpot, {12, 13}, 1, 3, Behavior::PlayingCook},
        ChooserCase{
            "cook only 11 free", Behavior::PlayingCookChooseSpot, {9, 10, 12, 13}, 1, 3, Behavior::PlayingCookSpot11},
        ChooserCase{"cook all taken", Behavior::PlayingCookChooseSpot, {9, 10, 11, 12, 13}, 1, 2, nullptr},
        // (NameIndex + 10) mod 4: 2 -> 41, 3 -> 42, 0 -> 43, 1 -> 44.
        ChooserCase{"workman 41", Behavior::PlayingWorkmanChooseSpot, {}, 2, -1, Behavior::PlayingWorkman},
        ChooserCase{"workman 42", Behavior::PlayingWorkmanChooseSpot, {}, 3, -1, Behavior::PlayingWorkmanSpot42},
        ChooserCase{"workman 44", Behavior::PlayingWorkmanChooseSpot, {}, 5, -1, Behavior::PlayingWorkmanSpot44},
        ChooserCase{
            "workman 44 taken wraps", Behavior::PlayingWorkmanChooseSpot, {44}, 5, -1, Behavior::PlayingWorkman},
        ChooserCase{"workman next free",
                    Behavior::PlayingWorkmanChooseSpot,
                    {43, 44, 41},
                    4,
                    -1,
                    Behavior::PlayingWorkmanSpot42},
        ChooserCase{"workman all taken", Behavior::PlayingWorkmanChooseSpot, {41, 42, 43, 44}, 4, -1, nullptr}));

TEST_F(BabyIdleTest, AerobicsWithoutATelevisionDoesNothing) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 3);
    // A marker text: it would be lost if the script set its caption before it had found a
    // television.
    std::strcpy(v.ActivityText, "Before");
    Run(v, {}, Behavior::DoingAerobics, false);
    EXPECT_TRUE(v.Plan.IsEmpty());
    EXPECT_STREQ(v.ActivityText, "Before");
}

TEST_F(BabyIdleTest, AerobicsInFrontOfTheTelevision) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    struct Case {
        const char* name;
        bool on;
        int direction;
        std::vector<int> draws;  // after the set's point
        bool thriller, twirl;
    };
    // The rows sit on both sides of the limit of 50. For the dance 50 picks the thriller and 49
    // the monkey; for the twirl it is the other way round, 49 twirls and 50 does not. A twirl also
    // takes a draw for its length, here 6 for a length of 9, which is why the first list is one
    // longer.
    const Case cases[] = {
        {"off, thriller, twirl", false, 0, {3, 4, 50, 2, 49, 6, 1, 2, 1}, true, true},
        {"on, monkey, no twirl", true, 0, {3, 4, 49, 2, 50, 1, 2, 1}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the set placed by the case before and its expected steps
        // have to go first.
        CHouseObjects::Reset();
        m_expected->Init(nullptr);
        const int index = PlaceZoneObject(498, 13, 1100, 1300, c.direction);
        ASSERT_GE(index, 0);
        const int serial = CHouseObjects::Objects[index].Serial;
        if (c.on) CHouseObjects::SetObjectActive(serial, true, 0);
        CVillager& v = Member(0, eGender_Female, 3);
        const CObjectSpot tv = SpotFor(13, v, true, {0});
        std::vector<int> draws = {0};
        draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        Run(v, draws, Behavior::DoingAerobics);
        EXPECT_STREQ(v.ActivityText, "Doing aerobics");
        if (!c.on) {
            Expect().AddWalkTo(tv.X, tv.Y, 200, 0);
            Expect().AddBend(1, 0);
            Expect().AddObjectOn(serial, 35);
        }
        Expect().AddWalkTo(tv.Direction == 2 ? tv.X - 13 : tv.X + 13, tv.Y + 14, 200, 0);
        if (c.thriller)
            Expect().AddAnimByName(7, "ThrillerDanceN", false, 0.0f);
        else
            Expect().AddDoTheMonkey(7);
        if (c.twirl) Expect().AddJoyTwirl(9);
        Expect().AddHop(10);
        Expect().AddHop(20);
        Expect().AddHop(30);
        Expect().AddDoTheMonkey(6);
        Expect().AddBend(6, 0);
        Expect().AddEnergyDown(3);
        Expect().AddMoodUp(1);
        Expect().AddGrimeUp(1);
        Expect().AddCheer(3);
        ExpectPlan(v);
    }
}

TEST_F(BabyIdleTest, TheMaidDustsOnlyATidyHouse) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    struct Case {
        int socks, wrappers;
        bool dusts;
    };
    // The totals are 0, 4, 5 and 9, which puts the edge between 4, still tidy, and 5. The last row
    // shows that wrappers alone are enough to stop the dusting.
    for (const Case& c : {Case{0, 0, true}, Case{2, 2, true}, Case{3, 2, false}, Case{0, 9, false}}) {
        SCOPED_TRACE(c.socks + c.wrappers);
        g_CollectableItem.SockCount = c.socks;
        g_CollectableItem.WrapperCount = c.wrappers;
        std::vector<int> draws = {4};
        for (int i = 0; i < 40; ++i) draws.push_back(i % 2);

        // The tour as it is queued by itself, with the draws after the door's cell.
        CVillager& model = Member(2, eGender_Female, 3);
        // The service spends the first draw, 4, on the door's cell, so the tour run by itself
        // starts from the second one. For an untidy house no tour is queued and the expected plan
        // goes straight from the litter to the way out.
        if (c.dusts) {
            platform::RandScript(std::vector<int>(draws.begin() + 1, draws.end()));
            Behavior::QueueDustingTour(model);
            platform::RandClearScript();
        }
        m_expected->Init(nullptr);
        ExpectSpot(122, 4);
        Expect().AddSound(eSound_Doorbell_01, 1.0f, 2);
        Expect().AddIdle(3, 0);
        Expect().AddStopSounds();
        Expect().AddPickUpLitter();
        for (const CPlanStep& s : Steps(model)) Expect().AddStep(s, 0);
        Expect().AddWalkTo(1707, 1744, 200, 0);
        Expect().AddRemove();

        CVillager& maid = Member(CVillagerManager::kMaidSlot, eGender_Female, 3);
        // The service is called directly here, not through Run. The plan begins with a stand of
        // kLeadSeconds that the list built above does not have, and m_lead is set before the
        // comparison.
        maid.Plan.AddStand(kLeadSeconds);
        platform::RandScript(draws);
        Behavior::MaidService(maid);
        platform::RandClearScript();
        m_lead = true;
        EXPECT_STREQ(maid.ActivityText, "Doing maid services");
        ExpectPlan(maid);
    }
    g_CollectableItem.SockCount = 0;
    g_CollectableItem.WrapperCount = 0;
}
