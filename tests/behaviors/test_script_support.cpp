// What the scripts share: the caption, the choice of a free place, the zone walk that never
// heads for (0, 0), the refusal voice and the carried dish.
#include <cstring>
#include <set>

#include "ScriptFixture.h"
#include "behaviors/ScriptSupport.h"
#include "core/CTextResources.h"
#include "core/eSound.h"
#include "platform/Random.h"

namespace {

using ScriptSupportTest = ScriptTest;
using namespace Behavior;

}  // namespace

TEST_F(ScriptSupportTest, CaptionIsCutTo39Characters) {
    auto v = MakeVillager(400);
    const char* text = CTextResources::GetInstance()->GetString(eString_MaxPetsInHouse);
    ASSERT_GT(std::strlen(text), 39u);
    SetCaption(*v, eString_MaxPetsInHouse);
    EXPECT_EQ(std::strlen(v->ActivityText), 39u);
    EXPECT_EQ(std::strncmp(v->ActivityText, text, 39), 0);
    SetCaption(*v, eString_BrushingTeeth);
    EXPECT_STREQ(v->ActivityText, "Brushing teeth");
}

TEST_F(ScriptSupportTest, FreeSlotFromThePreferredOneOnwardsWrapping) {
    int32_t* slots = gs->ActivitySlots;
    EXPECT_EQ(ChooseFreeSlot(14, 5, 3), 17);
    slots[17] = 2;
    slots[18] = 4;
    EXPECT_EQ(ChooseFreeSlot(14, 5, 3), 14);  // after 18 comes 14
    for (int s = 14; s <= 18; ++s) slots[s] = 1;
    EXPECT_EQ(ChooseFreeSlot(14, 5, 3), -1);
    slots[16] = -1;
    EXPECT_EQ(ChooseFreeSlot(14, 5, -1), 16);  // a negative preference still lands in the row
}

TEST_F(ScriptSupportTest, PreferredAlternativeIsNameIndexPlusTenModulo) {
    auto v = MakeVillager(400, eGender_Female, 3);
    EXPECT_EQ(PreferredAlternative(*v, 4), 1);
    EXPECT_EQ(PreferredAlternative(*v, 5), 3);
    v->Identity.NameIndex = -13;  // a damaged record still gives a place of the row
    EXPECT_EQ(PreferredAlternative(*v, 4), 1);
    v->Identity.NameIndex = 0x7FFFFFFF;
    EXPECT_GE(PreferredAlternative(*v, 5), 0);
    EXPECT_EQ(NonNegativeMod(-1, 11), 10);
}

TEST_F(ScriptSupportTest, ZoneWalkWithoutAFreeCellQueuesNothing) {
    auto v = MakeVillager(400);
    EXPECT_FALSE(WalkToZone(*v, 77, 200));
    EXPECT_TRUE(v->Plan.IsEmpty());
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    v->Plan.AddWork(2);
    EXPECT_FALSE(WalkToZone(*v, 77, 200));
    EXPECT_EQ(Steps(*v).size(), 1u);
    MakeZone(77, 30, 30);
    EXPECT_TRUE(WalkToZone(*v, 77, 200));
    const auto steps = Steps(*v);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].Opcode, ePlanStep_WalkTo);
    EXPECT_EQ(g_CollisionMap.GetCellInfoAt(steps[1].Arg2, steps[1].Arg3).Zone, 77);
}

TEST_F(ScriptSupportTest, RefusalVoiceByGenderAndNameIndex) {
    auto v = MakeVillager(400, eGender_Female, 23);
    EXPECT_EQ(RefusalVoice(*v), eSound_Femaleno_First + 1);
    v->Identity.NameIndex = 10;
    EXPECT_EQ(RefusalVoice(*v), eSound_Femaleno_Last);
    v->Identity.Gender = eGender_Male;
    EXPECT_EQ(RefusalVoice(*v), eSound_Maleno_First);
    v->Identity.NameIndex = 19;
    EXPECT_EQ(RefusalVoice(*v), eSound_Maleno_Last);
}

TEST_F(ScriptSupportTest, DishWithoutFoodGroupsIsAlwaysOfTheFirstCategory) {
    auto v = MakeVillager(400);
    platform::RandSeed(12345);
    const std::set<int> first = {10, 31, 65, 66, 67};
    for (int i = 0; i < 300; ++i) EXPECT_EQ(first.count(RandomDishProp(*v)), 1u);
}

TEST_F(ScriptSupportTest, DishCategoriesFollowTheirFoodGroups) {
    struct Case {
        int group;                // the one food group set, -1 none
        std::vector<int> script;  // category draws, then the dish draw
        int prop;
    };
    const Case cases[] = {
        {2, {1, 2}, 70},        // category 1 needs group 2
        {1, {2, 2}, 77},        // category 2 needs group 1
        {3, {3, 4}, 76},        // category 3 needs group 3
        {3, {3, 5}, -1},        // its sixth outcome puts the prop down
        {0, {1, 2, 3, 0, 4}, 67},  // group 0 allows nothing more: redrawn until category 0
    };
    for (const Case& c : cases) {
        auto v = MakeVillager(400);
        if (c.group >= 0) v->Stats.FoodGroups[c.group] = 1;
        platform::RandScript(c.script);
        EXPECT_EQ(RandomDishProp(*v), c.prop) << "group " << c.group;
        EXPECT_EQ(platform::RandScriptRemaining(), 0u) << "group " << c.group;
    }
}

TEST_F(ScriptSupportTest, DishStopsRedrawingAfter64DrawsAndTakesTheFirstCategory) {
    auto v = MakeVillager(400);
    std::vector<int> script(64, 3);  // never allowed without group 3
    script.push_back(1);             // the dish of category 0
    script.push_back(2);             // left over
    platform::RandScript(script);
    EXPECT_EQ(RandomDishProp(*v), 31);
    EXPECT_EQ(platform::RandScriptRemaining(), 1u);
}
