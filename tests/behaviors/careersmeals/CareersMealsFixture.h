#pragma once
// Shared set-up for the watching, office and meal script tests: a grid where only the
// cells the scripts look for are free (one per zone, and one in the middle of each box a
// watcher walks near, freed by each test), so every zone and box search has exactly one
// candidate; the real animation data; and the queued steps written out as short lines
// to compare with a list.
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "../ScriptPlanFixture.h"
#include "behaviors/ActivitySlotIds.h"
#include "behaviors/BehaviorScripts.h"
#include "core/CInventory.h"
#include "platform/Random.h"
#include "villagers/CAnimDB.h"
#include "villagers/CBehaviorTable.h"

class CareersMealsTest : public ScriptDrawsTest {
protected:
    // Zones the scripts walk to, one free cell each, away from every box below.
    static constexpr int kZones[] = {22, 23, 25, 26, 61, 62, 75, 76, 77, 98, 99, 100, 101, 102, 103};

    void SetUp() override {
        ScriptDrawsTest::SetUp();
        g_AnimDB = SourceAnimations();
        for (int r = 0; r < CCollisionMap::kGridSize; ++r)
            for (int c = 0; c < CCollisionMap::kGridSize; ++c)
                g_CollisionMap.EncodeCell(r, c, true, eTerrain_IndoorFloor, 0, 0, 0);
        int column = 4;
        for (int zone : kZones) {
            MakeZone(zone, 20, column);
            column += 2;
        }
    }
    void TearDown() override {
        UseBuiltInAnimations();
        ScriptDrawsTest::TearDown();
    }

    // The one cell of a zone above, in world pixels (its top-left corner).
    static qevPoint ZoneCell(int zone) {
        int column = 4;
        for (int z : kZones) {
            if (z == zone) return qevPoint{column * 8, 20 * 8};
            column += 2;
        }
        return qevPoint{0, 0};
    }

    // Frees the cell at the centre of a box the script walks near: the box's one candidate.
    static void FreeBoxCentre(int x, int y) {
        g_CollisionMap.EncodeCell(y / 8, x / 8, false, eTerrain_IndoorFloor, 0, 0, 0);
    }
    // The walk to that cell, with the box's three draws scripted 0.
    static std::string Near(int x, int y) { return Walk(x / 8 * 8, y / 8 * 8); }
    static std::string Walk(int x, int y) { return "walk " + std::to_string(x) + "," + std::to_string(y); }

    // The script run on exactly these draws, a standing step first; Lines leaves it out.
    template <class Run>
    static void RunWithDraws(CVillager& v, const std::vector<int>& draws, Run run) {
        RunOnDraws(v, draws, run);
    }

    static std::string Describe(const CPlanStep& s, bool started) {
        char line[160];
        const std::string t = started ? "*" : std::to_string(s.Time);
        switch (s.Opcode) {
            case ePlanStep_WalkTo: {
                const int zone = g_CollisionMap.GetCellInfoAt(s.Arg2, s.Arg3).Zone;
                std::string d = zone != 0 ? "zone " + std::to_string(zone) : Walk(s.Arg2, s.Arg3);
                if (s.Arg1 != 200) d += " @" + std::to_string(s.Arg1);
                return d;
            }
            case ePlanStep_Pose:
                if (s.Arg2 == -1 && s.Arg3 == -1)
                    std::snprintf(line, sizeof line, "idle %s p%d", t.c_str(), s.Arg1);
                else
                    std::snprintf(line, sizeof line, "pose %s p%d f%d h%d", t.c_str(), s.Arg1, s.Arg2, s.Arg3);
                return line;
            case ePlanStep_PoseShakeHead:
                std::snprintf(line, sizeof line, "shake %s p%d", t.c_str(), s.Arg1);
                return line;
            case ePlanStep_Anim: {
                const float speed = PlanArgToFloat(s.Arg3);
                const char* name = s.Arg1 >= 0 && s.Arg1 < g_AnimDB.Count ? g_AnimDB.Records[s.Arg1].Name : "?";
                std::string d = std::string("anim ") + name + " " + t;
                if (speed == 0.0f)
                    d += " rec";
                else if (std::fabs(speed - 0.02f) > 1e-6f) {
                    std::snprintf(line, sizeof line, " @%.3f", speed);
                    d += line;
                }
                if (s.Arg2 != 0) d += " reversed";
                return d;
            }
            case ePlanStep_Sound: {
                std::string d = "sound " + std::to_string(s.Arg1);
                if (PlanArgToFloat(s.Arg2) != 1.0f || s.Arg3 != 2) d += " (volume or mode)";
                return d;
            }
            case ePlanStep_Work: return "work " + t;
            case ePlanStep_Hop: return "hop " + std::to_string(s.Arg1);
            case ePlanStep_StopSounds: return "stop";
            case ePlanStep_SetProp: return "prop " + std::to_string(s.Arg1);
            case ePlanStep_ClearProp: return "prop off";
            case ePlanStep_HouseStateOn: return "on " + std::to_string(s.Target);
            case ePlanStep_HouseStateOff: return "off " + std::to_string(s.Target);
            case ePlanStep_ReleaseSlots: return "release";
            case ePlanStep_SetGameFlag: return "flag " + std::to_string(s.Arg1);
            case ePlanStep_EffectOnSelf:
                std::snprintf(line, sizeof line, "effect %d %d,%d", s.Arg1, s.Arg2, s.Arg3);
                return line;
            case ePlanStep_CareerWork: return "career";
            case ePlanStep_AddGarbage: return "garbage " + std::to_string(s.Target);
            case ePlanStep_MoodUp: return "mood +" + std::to_string(s.Target);
            case ePlanStep_EnergyDown: return "energy -" + std::to_string(s.Target);
            case ePlanStep_HungerUp: return "hunger +" + std::to_string(s.Target);
            case ePlanStep_HungerDown: return "hunger -" + std::to_string(s.Target);
            case ePlanStep_GrimeUp: return "grime +" + std::to_string(s.Target);
            case ePlanStep_BladderUp: return "bladder +" + std::to_string(s.Target);
            default: return "opcode " + std::to_string(s.Opcode);
        }
    }

    // The queued steps as lines, without the standing step RunWithDraws put first.
    static std::vector<std::string> Lines(const CVillager& v) {
        std::vector<std::string> lines;
        bool first = true;
        for (const CPlanStep& s : Steps(v)) {
            if (first && s.Opcode == ePlanStep_Stand) {
                first = false;
                continue;
            }
            lines.push_back(Describe(s, first && s.Opcode != ePlanStep_WalkTo));
            first = false;
        }
        return lines;
    }

    static void ExpectLines(const CVillager& v, const std::vector<std::string>& expected) {
        const std::vector<std::string> got = Lines(v);
        const size_t n = std::max(got.size(), expected.size());
        for (size_t i = 0; i < n; ++i) {
            const std::string g = i < got.size() ? got[i] : "(nothing)";
            const std::string e = i < expected.size() ? expected[i] : "(nothing)";
            if (g != e) {
                ADD_FAILURE() << "step " << i << ": queued \"" << g << "\", expected \"" << e << "\"";
                return;  // the rest is shifted: one report is enough
            }
        }
    }

    static int CountLines(const CVillager& v, const std::string& line) {
        int n = 0;
        for (const std::string& l : Lines(v)) n += l == line;
        return n;
    }

    // Carries the plan out to its end (walks arrive at once); false when it never ends.
    void RunPlan(CVillager& v) {
        CarryOutPlan(v, 20000, [](const CPlanStep&) { return false; });
        EXPECT_TRUE(v.Plan.IsEmpty());
    }
};
