#pragma once
// Set-up for the tests of the yard, play-station, chore, repair, toy and construction
// scripts: the generated house with its animations, scripted draws, and the queued plan
// written out step by step in words, so that a test reads like the script it checks.
//
// Expected steps are strings. Most must equal the step's description; walks are matched
// by their speed and target: "walk 200 (x, y)" exactly, "walk 200 zone z" into a free cell
// of the zone, "walk 200 terrain t" onto a free cell of that ground, "walk 200 near (x, y)
// w x h" into a free cell of that box.
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../ScriptPlanFixture.h"
#include "engine/qevLog.h"
#include "platform/Random.h"
#include "villagers/CAnimDB.h"
#include "world/CCollisionMap.h"

class YardScriptTest : public ScriptDrawsTest {
protected:
    void SetUp() override {
        ScriptDrawsTest::SetUp();
        qevLog::Get()->SetFileName((m_scratch.path + "/log.txt").c_str());
        m_house = LoadCachedHouse();
    }
    void TearDown() override {
        platform::RandClearScript();
        UseBuiltInAnimations();
        g_CollisionMap.Clear();
        ScriptDrawsTest::TearDown();
    }

    // The draws a builder makes itself: a zone walk picks a cell (1), a box walk a cell
    // and its pixel (3). Zero picks the first candidate.
    static std::vector<int> Zone() { return {0}; }
    static std::vector<int> Box() { return {0, 0, 0}; }
    // Joins lists of draws in order.
    static std::vector<int> Draws(std::initializer_list<std::vector<int>> parts) {
        std::vector<int> all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    }

    // Runs a script with the draws scripted; every draw must be used, and no more. A long
    // pose stands in front of the plan, so the script's start starts that one and the
    // script's own first step stays as it was queued (a child's walk would start running).
    void Run(const std::function<void(CVillager&)>& script, CVillager& v, const std::vector<int>& draws) {
        v.Plan.AddPose(999, kPlaceholderPose, kPlaceholderFacing, kPlaceholderHead);
        platform::RandScript(draws);
        script(v);
        EXPECT_EQ(platform::RandScriptRemaining(), 0u) << "draws left over";
        // A further draw would come from the generator: mark the script's draws as ended.
        platform::RandClearScript();
    }

    static constexpr int kPlaceholderPose = 4, kPlaceholderFacing = 7, kPlaceholderHead = 14;

    // The steps the script queued, without the placeholder in front.
    static std::vector<CPlanStep> ScriptSteps(const CVillager& v) {
        std::vector<CPlanStep> steps = Steps(v);
        if (!steps.empty() && steps[0].Opcode == ePlanStep_Pose && steps[0].Arg1 == kPlaceholderPose &&
            steps[0].Arg2 == kPlaceholderFacing && steps[0].Arg3 == kPlaceholderHead)
            steps.erase(steps.begin());
        return steps;
    }

    static std::string Describe(const CPlanStep& s) {
        char b[160];
        const auto signedAmount = [&](const char* what, char sign) {
            std::snprintf(b, sizeof b, "%s %c%d", what, sign, s.Target);
        };
        switch (s.Opcode) {
            case ePlanStep_WalkTo: std::snprintf(b, sizeof b, "walk %d (%d, %d)", s.Arg1, s.Arg2, s.Arg3); break;
            case ePlanStep_Pose:
                if (s.Arg2 == -1 && s.Arg3 == -1)
                    std::snprintf(b, sizeof b, "idle %u pose %d", s.Time, s.Arg1);
                else
                    std::snprintf(b, sizeof b, "pose %u pose %d facing %d head %d", s.Time, s.Arg1, s.Arg2, s.Arg3);
                break;
            case ePlanStep_PoseShakeHead: std::snprintf(b, sizeof b, "shake %u pose %d", s.Time, s.Arg1); break;
            case ePlanStep_Work: std::snprintf(b, sizeof b, "work %u", s.Time); break;
            case ePlanStep_Bend: std::snprintf(b, sizeof b, "bend %u", s.Time); break;
            case ePlanStep_Stand: std::snprintf(b, sizeof b, "stand %u", s.Time); break;
            case ePlanStep_JoyTwirl: std::snprintf(b, sizeof b, "joy twirl %u", s.Time); break;
            case ePlanStep_Hop: std::snprintf(b, sizeof b, "hop %d", s.Arg1); break;
            case ePlanStep_Jump:
                std::snprintf(b, sizeof b, "jump anim %d height %d direction %d landing %d", s.Arg1, s.Arg2, s.Arg3,
                              s.Arg4);
                break;
            case ePlanStep_Anim: {
                const char* name = s.Arg1 >= 0 && s.Arg1 < g_AnimDB.Count ? g_AnimDB.Records[s.Arg1].Name : "?";
                std::snprintf(b, sizeof b, "anim %s %u%s speed %.2f", name, s.Time, s.Arg2 ? " reversed" : "",
                              double(PlanArgToFloat(s.Arg3)));
                break;
            }
            case ePlanStep_Sound:
                if (PlanArgToFloat(s.Arg2) == 1.0f && s.Arg3 == 2)
                    std::snprintf(b, sizeof b, "sound %d", s.Arg1);
                else
                    std::snprintf(b, sizeof b, "sound %d volume %.2f mode %d", s.Arg1, double(PlanArgToFloat(s.Arg2)),
                                  s.Arg3);
                break;
            case ePlanStep_StopSounds: return "stop sounds";
            case ePlanStep_SetProp: std::snprintf(b, sizeof b, "prop %d", s.Arg1); break;
            case ePlanStep_ClearProp: return "prop down";
            case ePlanStep_HouseStateOn: std::snprintf(b, sizeof b, "on %d", s.Target); break;
            case ePlanStep_HouseStateOff: std::snprintf(b, sizeof b, "off %d", s.Target); break;
            case ePlanStep_ObjectOn: std::snprintf(b, sizeof b, "object on %d value %d", s.Target, s.Value); break;
            case ePlanStep_ObjectOff: std::snprintf(b, sizeof b, "object off %d", s.Target); break;
            case ePlanStep_EffectAt: std::snprintf(b, sizeof b, "effect %d at (%d, %d)", s.Arg1, s.Arg2, s.Arg3); break;
            case ePlanStep_EffectOnSelf:
                std::snprintf(b, sizeof b, "effect %d on self (%d, %d) delay %d", s.Arg1, s.Arg2, s.Arg3, s.Arg4);
                break;
            case ePlanStep_MoodUp: signedAmount("mood", '+'); break;
            case ePlanStep_MoodDown: signedAmount("mood", '-'); break;
            case ePlanStep_EnergyUp: signedAmount("energy", '+'); break;
            case ePlanStep_EnergyDown: signedAmount("energy", '-'); break;
            case ePlanStep_GrimeUp: signedAmount("grime", '+'); break;
            case ePlanStep_GrimeDown: signedAmount("grime", '-'); break;
            case ePlanStep_HungerUp: signedAmount("hunger", '+'); break;
            case ePlanStep_HungerDown: signedAmount("hunger", '-'); break;
            case ePlanStep_GoalProgress: std::snprintf(b, sizeof b, "goal %d", s.Target); break;
            case ePlanStep_SetGameFlag: std::snprintf(b, sizeof b, "flag %d", s.Arg1); break;
            case ePlanStep_EveryoneDo: std::snprintf(b, sizeof b, "everyone does %d", s.Target); break;
            case ePlanStep_ReleaseSlots: return "release";
            case ePlanStep_Remove: return "remove";
            case ePlanStep_PullWeed: return "pull weeds";
            default: std::snprintf(b, sizeof b, "opcode %d", s.Opcode); break;
        }
        return b;
    }

    // Whether the step is what the expected text says (walks by their targets).
    static bool Matches(const CPlanStep& s, const std::string& expected) {
        int speed = 0, a = 0, c = 0, w = 0, h = 0;
        if (s.Opcode == ePlanStep_WalkTo) {
            const int x = s.Arg2, y = s.Arg3;
            const bool free = !(x == 0 && y == 0) && !g_CollisionMap.IsBlocked(x, y);
            if (std::sscanf(expected.c_str(), "walk %d terrain %d", &speed, &a) == 2)
                return s.Arg1 == speed && free && g_CollisionMap.GetTerrain(x, y) == a;
            if (std::sscanf(expected.c_str(), "walk %d zone %d", &speed, &a) == 2)
                return s.Arg1 == speed && free && g_CollisionMap.GetCellInfoAt(x, y).Zone == a;
            if (std::sscanf(expected.c_str(), "walk %d near (%d, %d) %d x %d", &speed, &a, &c, &w, &h) == 5)
                return s.Arg1 == speed && free && x >= a - w / 2 && x <= a + w / 2 && y >= c - h / 2 && y <= c + h / 2;
        }
        return Describe(s) == expected;
    }

    // Compares the whole plan with the expected steps and lists both where they differ.
    static void ExpectPlan(const CVillager& v, const std::vector<std::string>& expected) {
        const auto steps = ScriptSteps(v);
        bool same = steps.size() == expected.size();
        for (size_t i = 0; same && i < steps.size(); ++i) same = Matches(steps[i], expected[i]);
        if (same) return;
        std::ostringstream out;
        const size_t n = std::max(steps.size(), expected.size());
        for (size_t i = 0; i < n; ++i) {
            const std::string want = i < expected.size() ? expected[i] : "(none)";
            const std::string got = i < steps.size() ? Describe(steps[i]) : "(none)";
            const bool ok = i < steps.size() && i < expected.size() && Matches(steps[i], expected[i]);
            out << (ok ? "   " : "=> ") << i << ": " << want << (ok ? "" : "   |   got " + got) << "\n";
        }
        ADD_FAILURE() << "the plan differs from the script:\n" << out.str();
    }

    bool m_house = false;
};

#define REQUIRE_HOUSE()                                  \
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders"); \
    if (!m_house) GTEST_SKIP() << "no cmap.dat yet"
