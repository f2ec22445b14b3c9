// Picking up a collectable: a new find is filed and celebrated by taste, the buried sets
// take two more bends, a duplicate goes on to the scientists; and the baby care scripts.
#include <cstring>

#include "BabyIdleFixture.h"
#include "core/eSound.h"
#include "world/yard/CCollectableItem.h"

namespace {

// One find with the tastes that steer its celebration. The count in hops covers three outcomes:
// above 0 that many hops, 0 no celebration and -1 the dance.
struct FindCase {
    const char* name;
    int kind;
    int dislike1, dislike2;      // traits disliked, -1 none
    std::vector<int> celebrate;  // the draws of the celebration
    int hops;                    // hops queued, or -1 for the dance, 0 for nothing
    const char* caption;
};

void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

class BabyIdleFindTest : public BabyIdleTest, public ::testing::WithParamInterface<FindCase> {};

}  // namespace

TEST_P(BabyIdleFindTest, FilesTheNewFindAndCelebrates) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    const FindCase& c = GetParam();
    // The finds are kept in a global, so the record is cleared here to make the kind count as new,
    // and again at the end for the tests that follow.
    g_CollectableItem.NewGame();
    CVillager& v = Member(0, eGender_Female, 3);
    if (c.dislike1 >= 0) v.Dislikes.Add(c.dislike1);
    if (c.dislike2 >= 0) v.Dislikes.Add(c.dislike2);
    v.Plan.AddWork(30);
    std::vector<int> draws = {6};  // the cell of the finds' zone
    draws.insert(draws.end(), c.celebrate.begin(), c.celebrate.end());
    // The kind travels in the first word of the block; the initializer sets the remaining words to
    // zero.
    int32_t block[CPlan::kStartBehaviorWords] = {c.kind};
    Run(
        v, draws, [&](CVillager& w) { Behavior::PickingCollectable(w, block); }, false);
    EXPECT_STREQ(v.ActivityText, c.caption);

    Expect().AddClearProp();
    Expect().AddBend(1, 0);
    Expect().AddSound(eSound_DirtCrunch2, 1.0f, 2);
    // Both ranges include their ends and hold twelve kinds each. The table tries the lower end of
    // the first, 103, and the upper end of the second, 145; the other kinds get a single bend.
    if ((c.kind >= 103 && c.kind <= 114) || (c.kind >= 134 && c.kind <= 145)) {
        Expect().AddBend(2, 0);
        Expect().AddSound(eSound_DirtCrunch2, 1.0f, 2);
        Expect().AddBend(2, 0);
    }
    Expect().AddSetProp(c.kind);
    ExpectSpot(112, 6);
    Expect().AddClearProp();
    Expect().AddSound(eSound_DrawerClose, 0.5f, 2);
    Expect().AddMoodUp(20);
    Expect().AddStopSounds();
    // At most one of these two lines adds steps: with -1 the loop does not start, and with 0
    // neither does anything.
    if (c.hops < 0) Expect().AddDance(4);
    for (int h = 0; h < c.hops; ++h) Expect().AddHop(-1);
    ExpectPlan(v);
    g_CollectableItem.NewGame();
}

// The first draw decides: 50 gives the dance, and below 50 there is one hop plus one for each of
// the next two draws below 50. So 49, 50, 99 makes one hop and 0, 99, 0 makes two. A villager who
// dislikes trait 38 dances even on a draw of 0, and one who dislikes 31 as well does neither.
INSTANTIATE_TEST_SUITE_P(
    Finds, BabyIdleFindTest,
    ::testing::Values(FindCase{"common, three hops", 79, -1, -1, {0, 0, 0}, 3, "Found a new item"},
                      FindCase{"uncommon, one hop", 83, -1, -1, {49, 50, 99}, 1, "Found a new uncommon item"},
                      FindCase{"rare, a dance", 88, -1, -1, {50}, -1, "Found a new rare item"},
                      FindCase{"buried set, two hops", 103, -1, -1, {0, 99, 0}, 2, "Found a new item"},
                      FindCase{"second buried set", 145, -1, -1, {50}, -1, "Found a new rare item"},
                      FindCase{"dislikes jumping dances", 91, 38, -1, {0}, -1, "Found a new item"},
                      FindCase{"dislikes both", 95, 38, 31, {0}, 0, "Found a new uncommon item"}));

TEST_F(BabyIdleTest, ADuplicateFindGoesOnToTheScientists) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    g_CollectableItem.NewGame();
    g_CollectableItem.Owned[80 - CCollectableItem::kOwnedFirst] = 2;
    CVillager& v = Member(0, eGender_Male, 3);
    // This step is missing from the expected start of the plan, so the test also shows that
    // picking up the find clears what was queued before.
    v.Plan.AddWork(30);
    int32_t block[CPlan::kStartBehaviorWords] = {80};
    platform::RandScript(std::vector<int>(40, 0));
    Behavior::PickingCollectable(v, block);
    platform::RandClearScript();
    EXPECT_EQ(v.CurrentBehavior, eBehavior_SellingCollectible);
    const auto steps = Steps(v);
    ASSERT_GE(steps.size(), 5u);
    Expect().AddClearProp();
    Expect().AddBend(1, 0);
    Expect().AddSound(eSound_DirtCrunch2, 1.0f, 2);
    Expect().AddSetProp(80);
    Expect().AddStopSounds();
    // Just the first five steps are compared, because the selling behavior may queue more after
    // them. The size check above keeps the index in range.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Same(steps[i], Expect().Steps[i])) << "step " << i;
    // With further steps in the plan the caption may already be that of the next script, so it is
    // checked only when the pick-up steps stand alone.
    if (steps.size() == 5u) {
        EXPECT_STREQ(v.ActivityText, "Collecting an item for the scientists");
    }
    g_CollectableItem.NewGame();
}

TEST_F(BabyIdleTest, TeachingBabyFirstWords) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Male, 3);
    v.Identity.VoiceSeed = 22;  // the fifth woman's voice
    std::vector<int> draws = {10, 20};
    // The two arrays are read side by side, one round per index, and the teacher draws before the
    // baby. Round one is 0 and 2, the voice answered by the hiccup. Between them the rounds reach
    // each of the three sounds on both sides.
    const int teacher[5] = {0, 1, 2, 0, 1};
    const int baby[5] = {2, 1, 0, 0, 2};
    Expect().AddWalkTo(146, 856, 200, 0);
    for (int i = 0; i < 5; ++i) {
        draws.push_back(teacher[i]);
        draws.push_back(baby[i]);
        switch (teacher[i]) {
            case 0: Expect().AddSound(eSound_Ohwoman_First + 4, 0.3f, 2); break;
            case 1: Expect().AddSound(eSound_Whistling, 0.4f, 2); break;
            default: Expect().AddSound(eSound_Kiss, 0.3f, 2); break;
        }
        Expect().AddIdle(2, 5);
        Expect().AddStopSounds();
        switch (baby[i]) {
            case 0: Expect().AddSound(eSound_Giggles, 0.5f, 2); break;
            case 1: Expect().AddSound(eSound_Babygurgle2, 0.5f, 2); break;
            default: Expect().AddSound(eSound_Hicup, 0.3f, 2); break;
        }
        Expect().AddIdle(2, 5);
        Expect().AddStopSounds();
    }
    Run(v, draws, Behavior::TeachingBabyToTalk);
    EXPECT_STREQ(v.ActivityText, "Teaching baby words");
    ExpectPlan(v);
}

TEST_F(BabyIdleTest, WashingAndChangingTheBaby) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    // In the draws below 19 still makes a sound and 20 does not. The sits last 10 plus their draw,
    // so 4 gives 14 and 14 gives 24. The draws 40 and 99 leave out both sounds before the last
    // sit, yet the stop after it is queued all the same.
    CVillager& v = Member(0, eGender_Female, 3);
    // The splashes and gurgles: yes, no, -, yes, yes, no, no; the two sits.
    Run(v, {1, 2, 19, 20, 4, 0, 19, 40, 99, 14}, Behavior::WashBaby);
    EXPECT_STREQ(v.ActivityText, "Washing baby");
    Expect().AddWalkTo(217, 814, 140, 0);
    Expect().AddSound(eSound_Splash1, 1.0f, 2);
    Expect().AddIdle(14, 2);
    Expect().AddStopSounds();
    Expect().AddSound(eSound_Splash1, 1.0f, 2);
    Expect().AddStopSounds();
    Expect().AddSound(eSound_Babygurgle2, 1.0f, 2);
    Expect().AddBend(8, 0);
    Expect().AddStopSounds();
    Expect().AddIdle(24, 2);
    Expect().AddStopSounds();
    ExpectPlan(v);

    m_expected->Init(nullptr);
    CVillager& w = Member(1, eGender_Male, 3);
    Run(w, {3}, Behavior::ChangeBaby);
    EXPECT_STREQ(w.ActivityText, "Changing baby");
    Expect().AddSound(eSound_Babygurgle2, 1.0f, 2);
    Expect().AddBend(5, 0);
    Expect().AddIdle(5, 1);
    Expect().AddBend(13, 0);
    Expect().AddStopSounds();
    ExpectPlan(w);
}
