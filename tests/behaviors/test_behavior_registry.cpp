// The registration table: which ids are meant to have a script and of which kind, that the
// rows written so far follow it, and that an id without a row starts nothing.
#include <cstring>
#include <set>

#include "ScriptFixture.h"
#include "behaviors/BehaviorRegistry.h"
#include "behaviors/BehaviorScripts.h"
#include "villagers/CBehaviorTable.h"

namespace {

const std::set<int> kNoScript = {7,   8,   9,   10,  14,  15,  16,  107, 177, 178, 179, 180,
                                 184, 185, 186, 187, 197, 198, 199, 200, 367, 370, 371};
const std::set<int> kWithArgument = {45, 46, 47, 48, 49, 346, 361, 362, 363, 364, 369, 372, 388};

using RegistryTest = ScriptTest;

}  // namespace

TEST_F(RegistryTest, EveryIdHasItsKindOfScript) {
    int scripts = 0, withArgument = 0;
    for (int id = 0; id < eBehavior_NumberOf; ++id) {
        const eScriptKind kind = BehaviorScriptKind(id);
        EXPECT_EQ(kind == eScriptKind_None, kNoScript.count(id) == 1) << id;
        EXPECT_EQ(kind == eScriptKind_WithArgument, kWithArgument.count(id) == 1) << id;
        scripts += kind != eScriptKind_None;
        withArgument += kind == eScriptKind_WithArgument;
    }
    EXPECT_EQ(scripts, 388);
    EXPECT_EQ(withArgument, 13);
    EXPECT_EQ(BehaviorScriptKind(-1), eScriptKind_None);
    EXPECT_EQ(BehaviorScriptKind(eBehavior_NumberOf), eScriptKind_None);
}

TEST_F(RegistryTest, RowsFollowTheKindOfTheirId) {
    int rows = 0;
    for (int id = 0; id < eBehavior_NumberOf; ++id) {
        const CBehaviorRow& row = g_BehaviorTable.Table[id];
        if (row.Script == nullptr) continue;
        ++rows;
        const eScriptKind kind = BehaviorScriptKind(id);
        EXPECT_NE(kind, eScriptKind_None) << "id " << id << " never has a script";
        EXPECT_EQ(row.TakesArgument, kind == eScriptKind_WithArgument ? 1 : 0) << "id " << id;
    }
    EXPECT_EQ(rows, 388);
}

TEST_F(RegistryTest, BrushingTeethIsOneRowWithItsScript) {
    const CBehaviorRow& row = g_BehaviorTable.Table[eBehavior_BrushingTeeth];
    EXPECT_EQ(row.Script, reinterpret_cast<CBehaviorRow::AnyScript>(&Behavior::BrushingTeeth));
    EXPECT_EQ(row.TakesArgument, 0);
}

// An id that never has a script and one whose script is still to come behave alike: the
// table runs nothing, the plan stays empty and the caption stays as it was.
TEST_F(RegistryTest, IdWithoutARowStartsNothing) {
    for (int id : {7, 200, 371, int(eBehavior_Confused), int(eBehavior_SittingDownToMeal), int(eBehavior_MournDead)}) {
        if (g_BehaviorTable.Table[id].Script != nullptr) continue;  // its group has landed
        auto v = MakeVillager(400);
        std::strcpy(v->ActivityText, "Kept");
        int32_t argument[8] = {1810};
        EXPECT_FALSE(g_BehaviorTable.Run(*v, id, argument)) << id;
        EXPECT_TRUE(v->Plan.IsEmpty()) << id;
        EXPECT_STREQ(v->ActivityText, "Kept") << id;
    }
}
