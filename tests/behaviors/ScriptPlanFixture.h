#pragma once
// Shared set-up for the script tests that compare a whole plan step by step: the generated
// house and animation data (read once), a villager of the household (the seat search looks
// villagers up by slot), real pieces of furniture placed on request, and the expected plan
// written with the same builders, compared step by step with scripted draws. Each group's
// fixture derives from this one and adds its own furniture and helpers.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ScriptFixture.h"
#include "behaviors/ActivitySlotIds.h"
#include "behaviors/BehaviorScripts.h"
#include "core/CInventory.h"
#include "platform/Random.h"
#include "villagers/CAnimDB.h"
#include "villagers/CBehaviorTable.h"
#include "villagers/CVillagerManager.h"

// What every script test that runs a script on scripted draws may want: the source tree's
// house and animation data read once per run, the run itself, activity slots, and the plan
// carried out to its end.
class ScriptDrawsTest : public ScriptTest {
protected:
    // The animation data of the source tree, read once per run (reading it takes a while).
    static const CAnimDB& SourceAnimations() {
        static std::unique_ptr<CAnimDB> loaded;
        if (!loaded) {
            struct SourceAssets : TestGameState {
                const char* GetAssetPath(const char* fileName) override {
                    path = std::string(HW_SOURCE_DIR) + "/assets/assets/" + fileName;
                    return path.c_str();
                }
                std::string path;
            } assets;
            loaded = std::make_unique<CAnimDB>();
            loaded->Load();
        }
        return *loaded;
    }
    static void UseBuiltInAnimations() {
        auto builtIns = std::make_unique<CAnimDB>();
        g_AnimDB = *builtIns;
    }

    // The generated house and the animation data, read once for all these tests.
    static bool LoadCachedHouse() {
        struct Cache {
            bool loaded = false;
            std::vector<uint8_t> cmap;
            std::unique_ptr<CAnimDB> anims;
        };
        static Cache cache;
        if (!cache.anims) {
            cache.loaded = LoadHouse(true);
            std::ifstream in(std::string(HW_SOURCE_DIR) + "/assets/assets/cmap.dat", std::ios::binary);
            cache.cmap.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            cache.anims = std::make_unique<CAnimDB>(g_AnimDB);
        }
        g_AnimDB = *cache.anims;
        g_CollisionMap.Clear();
        if (cache.loaded) g_CollisionMap.LoadFromBytes(cache.cmap.data(), cache.cmap.size());
        return cache.loaded;
    }

    // Scripts the random source with the values and a marker after them, runs the script
    // and checks that exactly the values were drawn. With lead, a standing step queued
    // first keeps the start of the plan from drawing (a walk that starts turns the
    // villager at random).
    template <class Script>
    static void RunOnDraws(CVillager& v, const std::vector<int>& draws, Script script, bool lead = true) {
        if (lead) v.Plan.AddStand(kLeadSeconds);
        std::vector<int> values = draws;
        values.push_back(32000);  // only a script that draws once too often takes it
        platform::RandScript(values);
        script();
        EXPECT_EQ(platform::RandScriptRemaining(), 1u) << "the script did not take the " << draws.size() << " draws";
        platform::RandClearScript();
    }
    static constexpr uint32_t kLeadSeconds = 1000;

    static int32_t Holder(int slot) { return theGameState::GetInstance()->ActivitySlots[slot]; }
    static void Take(int slot, int by) { theGameState::GetInstance()->ActivitySlots[slot] = by; }

    // Carries the plan out step by step, walks arriving at once, for at most the frames,
    // until it is empty or stop says so before a step runs; true when it stopped there.
    template <class Stop>
    bool CarryOutPlan(CVillager& v, int frames, Stop stop) {
        for (int frame = 0; frame < frames && !v.Plan.IsEmpty(); ++frame) {
            CPlanStep& step = v.Plan.Steps[0];
            if (stop(step)) return true;
            if (step.Opcode == ePlanStep_WalkTo) {
                v.Plan.ApplyStepInstantly(v);
                v.Plan.PopStep(v, true);
                continue;
            }
            if (v.Plan.IsStepExpired()) {
                v.Plan.PopStep(v, true);
                continue;
            }
            v.Plan.AdvanceStep(v);
            Advance(1);
        }
        return false;
    }
};

class ScriptPlanTest : public ScriptDrawsTest {
protected:
    void SetUp() override {
        ScriptDrawsTest::SetUp();
        m_loaded = LoadCachedHouse();
        g_VillagerManager.ResetAll();
        m_expected = std::make_unique<CPlan>();
        m_expected->Init(nullptr);
    }
    void TearDown() override {
        platform::RandClearScript();
        g_VillagerManager.ResetAll();
        UseBuiltInAnimations();
        g_CollisionMap.Clear();
        ScriptDrawsTest::TearDown();
    }

    // The household villager of the slot, its feet at the point (by default on a free
    // cell of the living room).
    static CVillager& Member(int slot, int gender, int nameIndex, int x = 788, int y = 1284) {
        CVillager& v = g_VillagerManager.Villagers[slot];
        v.Reset();
        v.BehaviorStarts = 0;  // Reset keeps the count, and seat claims are checked against it
        v.SlotIndex = slot;
        v.InUse = 1;
        v.Identity.Age = 400;
        v.Identity.Gender = gender;
        v.Identity.NameIndex = nameIndex;
        v.Stats.Health = 80;
        v.Stats.Energy = 60;
        v.Stats.Hunger = 20;
        v.Stats.Grime = 50;
        v.Stats.Bladder = 50;
        v.Plan.Init(&v);
        v.SetFeetPosition(x, y);
        return v;
    }

    // Places a catalogue item with its footprint file from the source tree; its index.
    int PlaceFurniture(int item, const char* fmap, int x, int y, int direction = 0) {
        std::ifstream in(std::string(HW_SOURCE_DIR) + "/assets/assets/" + fmap, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto file = ParseFootprintFile(bytes.data(), bytes.size());
        if (!file) {
            ADD_FAILURE() << fmap << " is not a footprint file";
            return -1;
        }
        CDecorCatalog::InstallFootprintFile(item, std::move(file));
        return Place(item, x, y, direction);
    }

    // The expected plan, written with the builders as the script should have queued it.
    CPlan& Expect() { return *m_expected; }
    // A search for the furniture's point, as the script makes it: the point of the zone
    // on the piece is drawn.
    static CObjectSpot SpotFor(int zone, const CVillager& v, bool nearest, std::vector<int> draws) {
        CObjectSpot spot;
        platform::RandScript(draws);
        const qevPoint feet = v.GetFeetPosition();
        EXPECT_TRUE(CHouseObjects::FindObjectForAction(zone, feet.x, feet.y, spot, nearest, 0)) << "zone " << zone;
        platform::RandClearScript();
        EXPECT_FALSE(g_CollisionMap.IsBlocked(spot.X, spot.Y)) << "zone " << zone;
        return spot;
    }
    // A walk into the zone: the cell the zone search gives for the draw.
    void ExpectSpot(int zone, int draw = 0, int speed = 200) {
        platform::RandScript({draw});
        const qevPoint cell = g_CollisionMap.RandomCellOfZone(zone);
        platform::RandClearScript();
        ASSERT_FALSE(cell.x == 0 && cell.y == 0) << "zone " << zone << " has no free cell";
        m_expected->AddWalkTo(cell.x, cell.y, speed, 0);
    }

    // Runs the script with exactly these draws. A standing step queued first keeps the
    // start of the plan from drawing; the comparison leaves it out.
    template <class Script>
    void Run(CVillager& v, const std::vector<int>& draws, Script script, bool lead = true) {
        RunOnDraws(
            v, draws, [&] { script(v); }, lead);
        m_lead = lead;
    }

    static std::string Describe(const CPlanStep& s) {
        char line[200];
        std::snprintf(line, sizeof line, "op %d a1 %d a2 %d a3 %d a4 %d target %d value %d xy %d,%d time %u", s.Opcode,
                      s.Arg1, s.Arg2, s.Arg3, s.Arg4, s.Target, s.Value, s.X, s.Y, s.Time);
        std::string d = line;
        if (s.Opcode == ePlanStep_Anim && s.Arg1 >= 0 && s.Arg1 < g_AnimDB.Count)
            d += std::string(" (") + g_AnimDB.Records[s.Arg1].Name + ")";
        return d;
    }
    static bool Same(const CPlanStep& a, const CPlanStep& b) {
        return a.Opcode == b.Opcode && a.Arg1 == b.Arg1 && a.Arg2 == b.Arg2 && a.Arg3 == b.Arg3 && a.Arg4 == b.Arg4 &&
               a.Target == b.Target && a.Value == b.Value && a.X == b.X && a.Y == b.Y && a.Time == b.Time;
    }

    // The villager's queued steps (after the leading one) against the expected plan.
    void ExpectPlan(const CVillager& v) {
        std::vector<CPlanStep> actual = Steps(v);
        if (m_lead) {
            ASSERT_FALSE(actual.empty());
            EXPECT_EQ(actual.front().Opcode, ePlanStep_Stand);
            actual.erase(actual.begin());
        }
        std::vector<CPlanStep> expected;
        for (const CPlanStep& s : m_expected->Steps) {
            if (s.Opcode == ePlanStep_None) break;
            expected.push_back(s);
        }
        const size_t n = actual.size() > expected.size() ? actual.size() : expected.size();
        int wrong = 0;
        for (size_t i = 0; i < n && wrong < 5; ++i) {
            const std::string a = i < actual.size() ? Describe(actual[i]) : "(none)";
            const std::string e = i < expected.size() ? Describe(expected[i]) : "(none)";
            if (i < actual.size() && i < expected.size() && Same(actual[i], expected[i])) continue;
            ++wrong;
            ADD_FAILURE() << "step " << i << "\n  queued:   " << a << "\n  expected: " << e;
        }
        EXPECT_EQ(actual.size(), expected.size());
    }

    static int32_t& Slot(int slot) { return theGameState::GetInstance()->ActivitySlots[slot]; }

    bool m_loaded = false;
    bool m_lead = true;
    std::unique_ptr<CPlan> m_expected;
};

#define SKIP_WITHOUT_HOUSE()                             \
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders"); \
    if (!m_loaded) GTEST_SKIP() << "no cmap.dat yet"
