// The behaviour table: empty rows start nothing, the argument reaches only the scripts
// that take one, and the later of two registrations holds. Both actor kinds share it.
#include <gtest/gtest.h>

#include <memory>

#include "villagers/CBehaviorTable.h"
#include "villagers/CVillager.h"
#include "villagers/pets/CPet.h"
#include "villagers/pets/CPetBehaviorTable.h"

namespace {

using VillagerRows = CBehaviorTableOf<CVillager, eBehavior_NumberOf>;
using PetRows = CBehaviorTableOf<CPet, ePetBehavior_NumberOf>;

// Scripts are plain functions that get no test object, so they report through these globals: who
// was passed, with what argument, how often, and which villager script ran last (1 for ScriptA, 2
// for ScriptB, 3 for ScriptArg).
CVillager* g_SeenActor = nullptr;
void* g_SeenArgument = nullptr;
int g_Calls = 0;
int g_Which = 0;

void ScriptA(CVillager& v) {
    g_SeenActor = &v;
    ++g_Calls;
    g_Which = 1;
}
void ScriptB(CVillager& v) {
    g_SeenActor = &v;
    ++g_Calls;
    g_Which = 2;
}
void ScriptArg(CVillager& v, void* argument) {
    g_SeenActor = &v;
    g_SeenArgument = argument;
    ++g_Calls;
    g_Which = 3;
}
CPet* g_SeenPet = nullptr;
void PetScriptArg(CPet& pet, void* argument) {
    g_SeenPet = &pet;
    g_SeenArgument = argument;
    ++g_Calls;
}

class BehaviorTableTest : public ::testing::Test {
protected:
    // The globals outlive each test, so counts and pointers from an earlier one would otherwise
    // satisfy or break the checks here.
    void SetUp() override {
        g_SeenActor = nullptr;
        g_SeenArgument = nullptr;
        g_SeenPet = nullptr;
        g_Calls = 0;
        g_Which = 0;
    }
    std::unique_ptr<CVillager> villager = std::make_unique<CVillager>();
};

}  // namespace

TEST_F(BehaviorTableTest, EmptyRowRunsNothing) {
    const auto rows = std::make_unique<VillagerRows>();
    int argument = 7;
    // Run reports an empty row by returning false; the second call tries the last valid id.
    EXPECT_FALSE(rows->Run(*villager, 7, &argument));
    EXPECT_FALSE(rows->Run(*villager, eBehavior_NumberOf - 1, nullptr));
    EXPECT_EQ(g_Calls, 0);
}

TEST_F(BehaviorTableTest, ScriptsGetTheActorAndOnlyArgumentScriptsTheArgument) {
    const auto rows = std::make_unique<VillagerRows>();
    rows->Register(eBehavior_BrushingTeeth, ScriptA);
    rows->RegisterWithArg(eBehavior_PickingUpSock, ScriptArg);
    EXPECT_EQ(rows->Table[eBehavior_BrushingTeeth].TakesArgument, 0);
    EXPECT_EQ(rows->Table[eBehavior_PickingUpSock].TakesArgument, 1);

    int block[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_TRUE(rows->Run(*villager, eBehavior_BrushingTeeth, block));
    EXPECT_EQ(g_Which, 1);
    EXPECT_EQ(g_SeenActor, villager.get());
    EXPECT_EQ(g_SeenArgument, nullptr);

    EXPECT_TRUE(rows->Run(*villager, eBehavior_PickingUpSock, block));
    EXPECT_EQ(g_Which, 3);
    EXPECT_EQ(g_SeenArgument, static_cast<void*>(block));  // the caller's pointer, unchanged
    // A null argument does not suppress the call: it overwrites the block pointer recorded just
    // before, and the count goes to 3.
    EXPECT_TRUE(rows->Run(*villager, eBehavior_PickingUpSock, nullptr));
    EXPECT_EQ(g_SeenArgument, nullptr);
    EXPECT_EQ(g_Calls, 3);
}

TEST_F(BehaviorTableTest, LaterRegistrationHolds) {
    const auto rows = std::make_unique<VillagerRows>();
    rows->RegisterWithArg(40, ScriptArg);
    rows->Register(40, ScriptB);
    // The flag has to change along with the script. Left at 1 from the first registration, it
    // would mark ScriptB as a script that takes an argument.
    EXPECT_EQ(rows->Table[40].TakesArgument, 0);
    int argument = 0;
    EXPECT_TRUE(rows->Run(*villager, 40, &argument));
    EXPECT_EQ(g_Which, 2);
    EXPECT_EQ(g_SeenArgument, nullptr);
    // The opposite order, to show that the later call wins in both directions and not that one
    // kind takes precedence.
    rows->Register(41, ScriptA);
    rows->RegisterWithArg(41, ScriptArg);
    EXPECT_TRUE(rows->Run(*villager, 41, &argument));
    EXPECT_EQ(g_Which, 3);
    EXPECT_EQ(g_SeenArgument, &argument);
}

TEST_F(BehaviorTableTest, PetsShareTheTemplate) {
    const auto rows = std::make_unique<PetRows>();
    const auto pet = std::make_unique<CPet>();
    EXPECT_FALSE(rows->Run(*pet, 14, nullptr));
    // The same id that was empty a moment ago now runs, with the pet and the pointer handed
    // through unchanged.
    rows->RegisterWithArg(14, PetScriptArg);
    qevPoint point{3, 4};
    EXPECT_TRUE(rows->Run(*pet, 14, &point));
    EXPECT_EQ(g_SeenPet, pet.get());
    EXPECT_EQ(g_SeenArgument, static_cast<void*>(&point));
}
