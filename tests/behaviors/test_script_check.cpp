// The check that grows with the scripts: every behaviour id that has a script is started
// on a villager of each life stage, in the house of the data files, with every place free
// (with and without the second bathroom) and with every place taken, and each queued step
// is checked: walks head for a free cell inside the world (never (0, 0)), animations,
// strings and sounds exist, and every place claimed is released again. Each failure names
// the id, the villager and the step.
#include <gtest/gtest-spi.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "ScriptFixture.h"
#include "platform/Random.h"
#include "behaviors/BehaviorRegistry.h"
#include "core/CSoundManager.h"
#include "core/CTextResources.h"
#include "engine/qevLog.h"
#include "villagers/CAnimDB.h"
#include "villagers/CBehaviorTable.h"
#include "world/CEnvironment.h"

namespace {

// Walks whose target box reaches over a wall of this house: each is a gap of the stand-in
// house, listed so the check stays sharp for everything else. None are left.
const std::set<int> kBoxOverAWall = {};

// The names end up in the failure text, and NamesTheIdAndStepOfEachFault compares that text word
// for word, so renaming a stage or a condition means changing its expected strings too.
struct Stage {
    const char* name;
    int age;
    int gender;
};

// The index of a row here is the lowest part of the random seed in CheckEveryScript. The seed
// leaves room for eight stages per condition; a ninth would share its seed with the first stage of
// the next condition.
const Stage kStages[] = {
    {"baby", 40, eGender_Female}, {"child", 150, eGender_Male},    {"teen", 300, eGender_Female},
    {"adult", 365, eGender_Male}, {"elder", 1150, eGender_Female},
};

// The house around the villager.
struct Condition {
    const char* name;
    bool busy;            // every activity slot held by another villager
    bool secondBathroom;  // store item 230 owned
};

const Condition kConditions[] = {
    {"places free", false, false},
    {"places free, second bathroom", false, true},
    {"every place taken", true, true},
};

// Ids whose first argument word is a string id.
bool ArgumentIsString(int id) {
    return id == eBehavior_RunAway || id == eBehavior_Confused || id == eBehavior_Refusing;
}

// Places a script keeps on purpose after its plan ends, until the plan is cleared (the
// next behaviour's start does that): the memoir writer's dining seat, the diaper buyer's
// computer.
bool KeepsPlace(int id, int slot) {
    // The buyer may have taken either computer, so both slots are excused. CheckRun asks this for
    // queued claims and for claims made directly at the start.
    if (id == eBehavior_BuyingDiapers) return slot == 29 || slot == 30;
    return id == eBehavior_WritingMemoirs && slot == 14;
}

class ScriptCheckTest : public ScriptTest {
protected:
    void SetUp() override {
        ScriptTest::SetUp();
        // Set before the house loads, so that whatever loading logs goes to the scratch folder as
        // well.
        qevLog::Get()->SetFileName((m_scratch.path + "/log.txt").c_str());
        m_houseLoaded = LoadHouse(true);
        int blocks = 0;
        const CStringRowBlock* block = StringRowBlocks(&blocks);
        for (int b = 0; b < blocks; ++b)
            for (int i = 0; i < block[b].count; ++i) {
                const CStringRow& row = block[b].rows[i];
                m_strings.insert(row.id);
                // Captions are stored cut to the size of ActivityText, so the texts are cut the
                // same way; otherwise a long text would never match its own caption.
                m_texts.insert(std::string(row.text).substr(0, CVillager::kActivityTextSize - 1));
            }
        // This needs the collision map and so comes after LoadHouse. Without a house it searches
        // the grid as it stands.
        m_start = FindFreeCell();
    }
    // The animation database and the collision map are globals that outlive the fixture, so both
    // are put back to a fresh state before the base class tears down.
    void TearDown() override {
        auto builtIns = std::make_unique<CAnimDB>();
        g_AnimDB = *builtIns;
        g_CollisionMap.Clear();
        ScriptTest::TearDown();
    }

    // A free floor cell near the middle of the house to start from.
    static qevPoint FindFreeCell() {
        for (int r = 0; r < 120; ++r)
            for (int c = 0; c < 120; ++c) {
                // The sign alternates with the counter: x runs 795, 803, 779, 819, with odd steps
                // to the right and even ones to the left; y does the same around 1300. A whole row
                // is scanned before the next, so a far cell at y = 1300 wins over a near one a row
                // away.
                const int x = 795 + (c % 2 ? c : -c) * 8, y = 1300 + (r % 2 ? r : -r) * 8;
                const CCellInfo cell = g_CollisionMap.GetCellInfoAt(x, y);
                // Water is tested separately because a water cell need not be marked as blocked.
                if (!cell.Blocked && cell.Terrain != eTerrain_Water) return qevPoint{x, y};
            }
        // With no free cell found the middle is returned as it is, even if blocked.
        return qevPoint{795, 1300};
    }

    // CheckEveryScript reuses one villager for all its runs, so the plan, caption and prop left by
    // the previous script have to be wiped here. A field that is not written here carries over
    // from run to run.
    void Prepare(CVillager& v, const Stage& s) const {
        for (CPlanStep& step : v.Plan.Steps) step = CPlanStep{};
        v.InUse = 1;
        // This number is what a claim writes into ActivitySlots. It has to differ from the 9 that
        // stands for the other holder, or CheckRun could not tell the two apart.
        v.SlotIndex = 0;
        v.Identity.Age = s.age;
        v.Identity.Gender = s.gender;
        // A fixed name index makes PreferredAlternative prefer the same place in each run: of four
        // places it is (17 + 10) % 4 = 3.
        v.Identity.NameIndex = 17;
        v.Stats.Health = 70;
        v.Stats.Energy = 50;
        v.Stats.Hunger = 50;
        v.Stats.Grime = 50;
        v.Stats.Bladder = 50;
        v.ActivityText[0] = '\0';
        // The position is the top left corner of the sprite, so half the width and the full height
        // are taken off to put the feet on m_start.
        v.PosX = m_start.x - CVillager::kSpriteWidth / 2;
        v.PosY = m_start.y - CVillager::kSpriteHeight;
        v.Prop = -1;
    }

    // An id without a case starts with all words zero. A new script that reads its argument needs
    // a case here, and one listed in ArgumentIsString needs a string id that exists.
    static void FillArgument(int id, int32_t (&argument)[CPlan::kStartBehaviorWords]) {
        for (int32_t& word : argument) word = 0;
        switch (id) {
            case eBehavior_PickingUpSock: argument[0] = 115; break;
            case eBehavior_ThrowingAwayWrapper: argument[0] = 121; break;
            case eBehavior_PullingWeed: argument[0] = 125; break;
            case eBehavior_CleaningWebs: argument[0] = 129; break;
            case eBehavior_CleaningDirtSmudge: argument[0] = 131; break;
            case eBehavior_AdmiringStuff:
                argument[0] = 700, argument[1] = 1300, argument[2] = 900, argument[3] = 1500, argument[4] = 1;
                break;
            case eBehavior_RunAway: argument[0] = eSayRunningAway; break;
            case eBehavior_Confused: argument[0] = eString_ConfusedTrashIsFull; break;
            case eBehavior_PickingCollectable: argument[0] = 79; break;
            case eBehavior_Refusing: argument[0] = eSayNotUpForIt, argument[1] = -1; break;
            default: break;
        }
    }

    // Checks what one start queued and claimed; failures name where they came from.
    void CheckRun(int id, const std::string& who, const CVillager& v, const int32_t (&before)[51]) {
        // Step -1 marks a fault of the start as a whole and leaves the step out of the text.
        // ADD_FAILURE does not end the test, so one run can report several faults.
        auto fail = [&](int step, const std::string& what) {
            ADD_FAILURE() << "behaviour " << id << " (" << who << ")"
                          << (step >= 0 ? " step " + std::to_string(step) : std::string()) << ": " << what;
        };
        const auto steps = Steps(v);
        bool releases = false;
        for (size_t i = 0; i < steps.size(); ++i) {
            const CPlanStep& s = steps[i];
            const int n = int(i);
            // Only steps after the claim count: a release queued ahead of it would run too early
            // to free the place. Departing counts as a release.
            auto laterRelease = [&] {
                for (size_t j = i + 1; j < steps.size(); ++j)
                    if (steps[j].Opcode == ePlanStep_ReleaseSlots || steps[j].Opcode == ePlanStep_Depart) return true;
                return false;
            };
            switch (s.Opcode) {
                case ePlanStep_WalkTo:
                    // The corner is tested first because it lies inside the world and would pass
                    // the range test. The blocked test comes last, so the map is only asked about
                    // cells inside the world.
                    if (s.Arg2 == 0 && s.Arg3 == 0)
                        fail(n, "walk to (0, 0)");
                    else if (s.Arg2 < 0 || s.Arg2 >= CCollisionMap::kWorldSize || s.Arg3 < 0 ||
                             s.Arg3 >= CCollisionMap::kWorldSize)
                        fail(n, "walk outside the world to (" + std::to_string(s.Arg2) + ", " + std::to_string(s.Arg3) +
                                    ")");
                    else if (g_CollisionMap.IsBlocked(s.Arg2, s.Arg3) && kBoxOverAWall.count(id) == 0)
                        fail(n, "walk to the blocked cell of (" + std::to_string(s.Arg2) + ", " +
                                    std::to_string(s.Arg3) + ")");
                    break;
                case ePlanStep_Teleport:
                    // A teleport carries its target in X and Y, not in Arg2 and Arg3 as a walk
                    // does. Only the range is checked, so a blocked target passes.
                    if (s.X < 0 || s.X >= CCollisionMap::kWorldSize || s.Y < 0 || s.Y >= CCollisionMap::kWorldSize)
                        fail(n, "teleport outside the world");
                    break;
                case ePlanStep_Anim:
                case ePlanStep_AnimCheckMail:
                case ePlanStep_AnimSendMail:
                case ePlanStep_AnimLeaveSpirit:
                    if (s.Arg1 < 0 || s.Arg1 >= g_AnimDB.Count)
                        fail(n, "animation " + std::to_string(s.Arg1) + " is not in the animation database");
                    break;
                case ePlanStep_Sound:
                    // A number inside the range can still have no row, so both are checked.
                    if (s.Arg1 < 0 || s.Arg1 >= kSoundSlotCount || FindSoundRow(s.Arg1) == nullptr)
                        fail(n, "sound " + std::to_string(s.Arg1) + " is not in the sound table");
                    break;
                case ePlanStep_Notice:
                    if (m_strings.count(s.Arg1) == 0)
                        fail(n, "string " + std::to_string(s.Arg1) + " is not in the string table");
                    break;
                case ePlanStep_StartBehavior:
                    // Arg1 is the behaviour to start and Arg2 its first argument word, which is
                    // looked up as a string only for the ids that take one.
                    if (s.Arg1 < 0 || s.Arg1 >= eBehavior_NumberOf)
                        fail(n, "starts behaviour " + std::to_string(s.Arg1));
                    else if (ArgumentIsString(s.Arg1) && m_strings.count(s.Arg2) == 0)
                        fail(n, "argument string " + std::to_string(s.Arg2) + " is not in the string table");
                    break;
                case ePlanStep_EveryoneDo:
                case ePlanStep_ChildrenDo:
                    if (s.Target < 0 || s.Target >= eBehavior_NumberOf)
                        fail(n, "starts behaviour " + std::to_string(s.Target));
                    break;
                case ePlanStep_HouseStateOn:
                case ePlanStep_HouseStateOff:
                case ePlanStep_HouseStatePos:
                    if (s.Target < 0 || s.Target >= 85) fail(n, "house state " + std::to_string(s.Target));
                    break;
                case ePlanStep_ClaimSlot:
                    // Valid slots are 0 to 50. The range is tested first, so a bad slot is
                    // reported once and not also as unreleased.
                    if (s.Target < 0 || s.Target >= 51)
                        fail(n, "claims activity slot " + std::to_string(s.Target));
                    else if (!laterRelease() && !KeepsPlace(id, s.Target))
                        fail(n, "claims activity slot " + std::to_string(s.Target) + " and never releases it");
                    break;
                case ePlanStep_ReleaseSlots:
                case ePlanStep_Depart: releases = true; break;
                default: break;
            }
        }
        // These are the claims written straight into the table while the script was starting. They
        // precede every queued step, so a release anywhere in the plan covers them. Slots the
        // villager already held before the start are not counted.
        const int32_t* slots = gs->ActivitySlots;
        for (int slot = 0; slot < 51; ++slot)
            if (slots[slot] == v.SlotIndex && before[slot] != v.SlotIndex && !releases && !KeepsPlace(id, slot))
                fail(-1, "claims activity slot " + std::to_string(slot) + " and never releases it");
        // An empty caption is accepted, and so is any caption of eBehavior_TestChunk.
        if (v.ActivityText[0] != '\0' && id != eBehavior_TestChunk && m_texts.count(v.ActivityText) == 0)
            fail(-1, std::string("caption \"") + v.ActivityText + "\" is not a text of the string table");
    }

    // Starts every id that has a row, in every condition and life stage; the count of ids.
    int CheckEveryScript() {
        auto v = std::make_unique<CVillager>();
        int scripts = 0;
        for (int id = 0; id < eBehavior_NumberOf; ++id) {
            if (g_BehaviorTable.Table[id].Script == nullptr) continue;
            ++scripts;
            // Three conditions times five stages give 15 starts for each script.
            for (size_t c = 0; c < std::size(kConditions); ++c) {
                const Condition& condition = kConditions[c];
                for (size_t st = 0; st < std::size(kStages); ++st) {
                    const Stage& stage = kStages[st];
                    // Each run draws from its own seed, so what one id is checked with never
                    // depends on which other ids have scripts.
                    platform::RandSeed(uint32_t(id) * 64u + uint32_t(c) * 8u + uint32_t(st) + 1u);
                    // The order matters: clear the table, fill it if the condition is busy, and
                    // only then take the copy in before, so that the holders placed here are not
                    // mistaken for claims of the script.
                    ReleaseAllActivitySlots();
                    if (condition.busy)
                        for (int32_t& slot : gs->ActivitySlots) slot = 9;
                    // Emptied first, or the second bathroom of an earlier run would still be owned
                    // in the condition without it.
                    CInventory::Reset();
                    if (condition.secondBathroom) OwnItem(230);
                    CEnvironment::Reset();
                    Prepare(*v, stage);
                    int32_t before[51];
                    std::memcpy(before, gs->ActivitySlots, sizeof before);
                    int32_t argument[CPlan::kStartBehaviorWords];
                    FillArgument(id, argument);

                    // A start that reports false is a failure too, but CheckRun still looks at
                    // whatever was queued.
                    EXPECT_TRUE(g_BehaviorTable.Run(*v, id, argument));

                    CheckRun(id, std::string(stage.name) + ", " + condition.name, *v, before);
                }
            }
        }
        // Counts ids, not starts, so the caller can tell an empty table from a passing one.
        return scripts;
    }

    // Without the house the checks still run, but on the empty grid, where the blocked cell test
    // has little to find.
    bool m_houseLoaded = false;
    qevPoint m_start;
    std::set<int> m_strings;
    std::set<std::string> m_texts;
};

}  // namespace

TEST_F(ScriptCheckTest, EveryScriptQueuesOnlyWhatExists) {
    std::printf("[ check ] %s\n",
                m_houseLoaded ? "house of assets/assets/cmap.dat" : "no cmap.dat yet: checking on the empty grid");
    RecordProperty("house", m_houseLoaded ? "cmap.dat" : "empty grid");
    // Nothing queued means no step to check; direct claims and captions are still examined.
    if (!PlanBuildersAreReal()) std::printf("[ check ] the plan builders are still stand-ins: nothing is queued yet\n");
    const int scripts = CheckEveryScript();
    std::printf("[ check ] %d behaviour ids with a script checked\n", scripts);
    // With no script registered the loop would pass without checking anything.
    EXPECT_GE(scripts, 1);
}

// A script that gets everything wrong is caught, each fault with its id and step.
TEST_F(ScriptCheckTest, NamesTheIdAndStepOfEachFault) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    // The table is global, so the row is kept and put back before the assertions; later tests
    // would otherwise start the faulty script.
    const CBehaviorRow saved = g_BehaviorTable.Table[7];
    // The order of the plan calls fixes the step numbers expected below, from the walk at 0 to the
    // claim at 4. The caption and slot 29 are written directly and so are reported without a step.
    // No release is queued, which makes both claims faults.
    g_BehaviorTable.Register(7, [](CVillager& v) {
        std::strcpy(v.ActivityText, "Not a caption");
        theGameState::GetInstance()->ActivitySlots[29] = v.SlotIndex;
        v.Plan.AddWalkTo(0, 0, 200, 0);
        v.Plan.AddSound(400, 1.0f, 2);
        v.Plan.AddAnim(2, 500, false, 0.0f);
        v.Plan.AddNotice(73);
        v.Plan.AddClaimSlot(30);
    });
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        // The reporter collects failures only inside this block. The assertions further down stand
        // outside it, so they count for this test.
        CheckEveryScript();
    }
    g_BehaviorTable.Table[7] = saved;

    std::set<std::string> messages;
    for (int i = 0; i < results.size(); ++i) {
        std::string m = results.GetTestPartResult(i).message();
        // ADD_FAILURE puts "Failed" and a line break in front of its message; those seven
        // characters are dropped to compare the bare text.
        if (m.rfind("Failed\n", 0) == 0) m.erase(0, 7);
        messages.insert(m);
    }
    for (const char* expected :
         {"behaviour 7 (baby, places free) step 0: walk to (0, 0)",
          "behaviour 7 (elder, every place taken) step 1: sound 400 is not in the sound table",
          "behaviour 7 (adult, places free) step 2: animation 500 is not in the animation database",
          "behaviour 7 (teen, places free) step 3: string 73 is not in the string table",
          "behaviour 7 (child, places free) step 4: claims activity slot 30 and never releases it",
          "behaviour 7 (child, places free): claims activity slot 29 and never releases it",
          "behaviour 7 (child, places free): caption \"Not a caption\" is not a text of the string table"})
        EXPECT_EQ(messages.count(expected), 1u) << expected;
    // The real scripts are run here as well, so a fault in one of them fails this test, and so
    // does a start that returned false, since its message does not begin with the id.
    for (const std::string& m : messages) EXPECT_EQ(m.rfind("behaviour 7 ", 0), 0u) << m;
}
