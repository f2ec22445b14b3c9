// What the scripts share: the caption, the choice of a free place and of a computer, the
// zone and box walks that never head for (0, 0), the refusal voice and the carried dish.
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "ScriptFixture.h"
#include "behaviors/ActivitySlotIds.h"
#include "behaviors/ScriptSteps.h"
#include "behaviors/ScriptSupport.h"
#include "core/CTextResources.h"
#include "core/eSound.h"
#include "engine/qevLog.h"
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

// A slot outside the table is never free and a claim of it writes nothing, in the table or
// beside it.
TEST_F(ScriptSupportTest, SlotsOutsideTheTableAreNeitherFreeNorClaimed) {
    auto v = MakeVillager(400, eGender_Female, 1, 3);
    std::vector<unsigned char> state(sizeof *gs);
    std::memcpy(state.data(), static_cast<const void*>(gs), state.size());
    for (int slot : {-1, int(eActivitySlot_NumberOf), 1000}) {
        EXPECT_FALSE(IsSlotFree(slot)) << slot;
        ClaimSlot(*v, slot);
    }
    EXPECT_EQ(std::memcmp(state.data(), static_cast<const void*>(gs), state.size()), 0);
    ClaimSlot(*v, eActivitySlot_NumberOf - 1);
    EXPECT_EQ(gs->ActivitySlots[eActivitySlot_NumberOf - 1], 3);
    EXPECT_FALSE(IsSlotFree(eActivitySlot_NumberOf - 1));
}

// The computer of the name's preference, else the other one, else none; nothing is claimed.
TEST_F(ScriptSupportTest, ComputerOfThePreferenceElseTheOther) {
    auto prefersA = MakeVillager(400, eGender_Female, 1);  // 1 + 10 is odd
    auto prefersB = MakeVillager(400, eGender_Female, 2);
    EXPECT_EQ(ChooseComputer(*prefersA), &kComputers[0]);
    EXPECT_EQ(ChooseComputer(*prefersB), &kComputers[1]);
    gs->ActivitySlots[kComputers[0].slot] = 7;
    EXPECT_EQ(ChooseComputer(*prefersA), &kComputers[1]);
    EXPECT_EQ(ChooseComputer(*prefersB), &kComputers[1]);
    gs->ActivitySlots[kComputers[1].slot] = 8;
    EXPECT_EQ(ChooseComputer(*prefersA), nullptr);
    EXPECT_EQ(gs->ActivitySlots[kComputers[0].slot], 7);
    EXPECT_EQ(gs->ActivitySlots[kComputers[1].slot], 8);
}

// Both box walks draw the same cell; where the box has none free neither queues a step, and
// only Near logs the missing place.
TEST_F(ScriptSupportTest, BoxWalksDrawAlikeAndOnlyNearLogsAMissingPlace) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    const std::string log = m_scratch.path + "/box-log.txt";
    qevLog::Get()->SetFileName(log.c_str());
    auto logged = [&log] {
        std::ifstream in(log);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    auto near = MakeVillager(400);
    auto quiet = MakeVillager(400);
    platform::RandSeed(77);
    EXPECT_TRUE(Behavior::Steps::Near(*near, 400, 400, 40, 40, 200));
    platform::RandSeed(77);
    EXPECT_TRUE(Behavior::Steps::NearQuietly(*quiet, 400, 400, 40, 40, 200));
    ASSERT_EQ(Steps(*near).size(), 1u);
    ASSERT_EQ(Steps(*quiet).size(), 1u);
    EXPECT_EQ(Steps(*near)[0].Arg2, Steps(*quiet)[0].Arg2);
    EXPECT_EQ(Steps(*near)[0].Arg3, Steps(*quiet)[0].Arg3);

    for (int row = 1200 / 8; row <= 1240 / 8; ++row)
        for (int column = 1200 / 8; column <= 1240 / 8; ++column)
            g_CollisionMap.EncodeCell(row, column, true, eTerrain_IndoorFloor, 0, 0, 0);
    EXPECT_FALSE(Behavior::Steps::NearQuietly(*quiet, 1220, 1220, 40, 40, 200));
    EXPECT_EQ(Steps(*quiet).size(), 1u);
    EXPECT_EQ(logged().find("no free cell"), std::string::npos);
    EXPECT_FALSE(Behavior::Steps::Near(*near, 1220, 1220, 40, 40, 200));
    EXPECT_EQ(Steps(*near).size(), 1u);
    EXPECT_NE(logged().find("no free cell near (1220, 1220)"), std::string::npos);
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
        {2, {1, 2}, 70},           // category 1 needs group 2
        {1, {2, 2}, 77},           // category 2 needs group 1
        {3, {3, 4}, 76},           // category 3 needs group 3
        {3, {3, 5}, -1},           // its sixth outcome puts the prop down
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
