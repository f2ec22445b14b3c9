#pragma once
// Set-up for the housework group's tests: an empty grid with the zones a test makes, the
// animation data of the source tree on request, villagers in the manager's own slots (the
// furniture searches look them up there), furniture with footprints made in code, and each
// queued step written as a short line so that a whole plan compares against a list.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../ScriptPlanFixture.h"
#include "engine/qevUtil.h"
#include "villagers/CVillagerManager.h"

class HouseworkTest : public ScriptDrawsTest {
protected:
    void SetUp() override {
        ScriptDrawsTest::SetUp();
        WalksByZone() = true;
        for (CVillager& v : g_VillagerManager.Villagers) v.InUse = 0;
    }
    void TearDown() override {
        platform::RandClearScript();
        for (CVillager& v : g_VillagerManager.Villagers) {
            v.Plan.Clear(v, true);
            v.InUse = 0;
        }
        UseBuiltInAnimations();
        ScriptDrawsTest::TearDown();
    }

    // The animation data of the source tree for the scripts that play animations by name;
    // read once per run, since reading it takes a while.
    static void UseAnimations() { g_AnimDB = SourceAnimations(); }

    // A living household member in its manager slot, feet at (x, y), with an empty plan.
    static CVillager& Member(int slot, int age, int gender, int x = 600, int y = 600, int nameIndex = 1) {
        CVillager& v = g_VillagerManager.Villagers[slot];
        for (CPlanStep& s : v.Plan.Steps) s = CPlanStep{};
        v.Plan.Owner = &v;
        v.GameState = nullptr;  // this test's game state, not one an earlier test left
        v.InUse = 1;
        v.MovedOut = 0;
        v.IsSpiritCopy = 0;
        v.SlotIndex = slot;
        v.Identity.Age = age;
        v.Identity.Gender = gender;
        v.Identity.NameIndex = nameIndex;
        v.Stats.Health = 80;
        v.Stats.Energy = 60;
        v.Stats.Grime = 50;
        v.Stats.PregnancyStart = 0;
        v.BehaviorStarts = 0;
        v.CurrentBehavior = 0;
        v.Prop = -1;
        v.ActivityText[0] = '\0';
        v.SetFeetPosition(x, y);
        return v;
    }

    // Furniture of a made-up decor item: a blocked row of seat-zone cells (19) and, in front,
    // one free cell of the zone; placed at (x, y) in the given direction. Its index.
    static int PlaceFurniture(int item, int zone, int x, int y, int direction = 0) {
        CFootprint fp = Footprint(2, 2, Word(true, 7), 0, 0);
        fp.Set(0, 0, Word(true, 7, 19));
        fp.Set(1, 0, Word(false, 7, zone));
        GiveFootprint(item, fp);
        return Place(item, x, y, direction);
    }
    // The point a search reports for a zone of placed furniture (the centre of its one cell
    // of the zone in the footprint of the object's direction), found without a draw.
    static qevPoint SpotPoint(int index, int zone) {
        const CHouseObject& o = CHouseObjects::Objects[index];
        const CFootprint* fp = CHouseObjects::FootprintOf(index);
        for (int r = 0; fp && r < fp->Height; ++r)
            for (int c = 0; c < fp->Width; ++c)
                if (fp->At(r, c) != 0 && CCollisionMap::DecodeWord(fp->At(r, c)).Zone == zone)
                    return qevPoint{o.X + c * 8 + 4 - fp->OriginX, o.Y + r * 8 + 4 - fp->OriginY};
        return qevPoint{-1, -1};
    }
    static constexpr int kSeatZone = 19;  // the seat zone of PlaceFurniture
    // A walk to a zone of the grid heads for the top-left pixel of one of its cells.
    static std::string CellWalkLine(qevPoint p) { return WalkLine(qevPoint{p.x / 8 * 8, p.y / 8 * 8}); }
    static std::string WalkLine(qevPoint p, int dx = 0, int dy = 0) {
        return "walk " + std::to_string(p.x + dx) + "," + std::to_string(p.y + dy);
    }

    // Somebody else sits on every seat of the object.
    static void Occupy(int index, int by) {
        CVillager& other = Member(by, 400, eGender_Male, 100, 100, 9);
        other.BehaviorStarts = 5;
        for (int s = 0; s < 4; ++s) {
            CHouseObjects::Objects[index].Occupants[s] = by;
            CHouseObjects::Objects[index].Claims[s] = 5;
        }
    }

    // Walks onto a zone cell are written by their zone unless a test wants the points.
    static bool& WalksByZone() {
        static bool byZone = true;
        return byZone;
    }

    // One step as a short line: "walk 1174,1350" ("walk zone 34" onto a made zone cell),
    // "bend 2", "pose 3 16", "anim Scrub 5 0.02", "sound 22", "goal 59" and so on.
    static std::string Describe(const CPlanStep& s) {
        char text[96];
        uint32_t t = s.Time;
        if (s.Arg9 == 0x54524154) t -= uint32_t(qevElapsedSeconds());  // started: a deadline
        switch (s.Opcode) {
            case ePlanStep_WalkTo: {
                const int zone = g_CollisionMap.GetCellInfoAt(s.Arg2, s.Arg3).Zone;
                if (zone != 0 && WalksByZone())
                    std::snprintf(text, sizeof text, "walk zone %d", zone);
                else
                    std::snprintf(text, sizeof text, "walk %d,%d", s.Arg2, s.Arg3);
                if (s.Arg1 != 200) std::snprintf(text + std::strlen(text), 24, " speed %d", s.Arg1);
                break;
            }
            case ePlanStep_Pose:
                if (s.Arg2 == -1 && s.Arg3 == -1)
                    std::snprintf(text, sizeof text, "pose %u %d", t, s.Arg1);
                else
                    std::snprintf(text, sizeof text, "pose %u %d %d %d", t, s.Arg1, s.Arg2, s.Arg3);
                break;
            case ePlanStep_PoseShakeHead: std::snprintf(text, sizeof text, "shake %u %d", t, s.Arg1); break;
            case ePlanStep_Bend: std::snprintf(text, sizeof text, "bend %u", t); break;
            case ePlanStep_Work: std::snprintf(text, sizeof text, "work %u", t); break;
            case ePlanStep_Stand: std::snprintf(text, sizeof text, "stand %u", t); break;
            case ePlanStep_LieDown: std::snprintf(text, sizeof text, "lie %u", t); break;
            case ePlanStep_Hop: std::snprintf(text, sizeof text, "hop %d", s.Arg1); break;
            case ePlanStep_Anim: {
                const char* name = s.Arg1 >= 0 && s.Arg1 < g_AnimDB.Count ? g_AnimDB.Records[s.Arg1].Name : "?";
                std::snprintf(text, sizeof text, "anim %s %u %g%s", name, t, double(PlanArgToFloat(s.Arg3)),
                              s.Arg2 ? " reverse" : "");
                break;
            }
            case ePlanStep_Sound:
                std::snprintf(text, sizeof text, "sound %d", s.Arg1);
                if (PlanArgToFloat(s.Arg2) != 1.0f || s.Arg3 != 2) std::strcat(text, " (not once at full volume)");
                break;
            case ePlanStep_StopSounds: std::snprintf(text, sizeof text, "stop sounds"); break;
            case ePlanStep_SetProp: std::snprintf(text, sizeof text, "prop %d", s.Arg1); break;
            case ePlanStep_ClearProp: std::snprintf(text, sizeof text, "put down"); break;
            case ePlanStep_GoalProgress: std::snprintf(text, sizeof text, "goal %d", s.Target); break;
            case ePlanStep_CountSock: std::snprintf(text, sizeof text, "count sock"); break;
            case ePlanStep_CreditSocks: std::snprintf(text, sizeof text, "credit socks"); break;
            case ePlanStep_AddGarbage: std::snprintf(text, sizeof text, "garbage %d", s.Target); break;
            case ePlanStep_MoodUp: std::snprintf(text, sizeof text, "mood +%d", s.Target); break;
            case ePlanStep_MoodDown: std::snprintf(text, sizeof text, "mood -%d", s.Target); break;
            case ePlanStep_HappinessUp: std::snprintf(text, sizeof text, "happiness +%d", s.Target); break;
            case ePlanStep_EnergyUp: std::snprintf(text, sizeof text, "energy +%d", s.Target); break;
            case ePlanStep_EnergyDown: std::snprintf(text, sizeof text, "energy -%d", s.Target); break;
            case ePlanStep_GrimeUp: std::snprintf(text, sizeof text, "grime +%d", s.Target); break;
            case ePlanStep_GrimeDown: std::snprintf(text, sizeof text, "grime -%d", s.Target); break;
            case ePlanStep_HouseStateOn: std::snprintf(text, sizeof text, "state %d on", s.Target); break;
            case ePlanStep_HouseStateOff: std::snprintf(text, sizeof text, "state %d off", s.Target); break;
            case ePlanStep_Notice: std::snprintf(text, sizeof text, "notice %d", s.Arg1); break;
            case ePlanStep_StartBehavior: std::snprintf(text, sizeof text, "start %d %d", s.Arg1, s.Arg2); break;
            case ePlanStep_ReleaseSlots: std::snprintf(text, sizeof text, "release"); break;
            default: std::snprintf(text, sizeof text, "opcode %d", s.Opcode); break;
        }
        return text;
    }
    static std::vector<std::string> Plan(const CVillager& v) {
        std::vector<std::string> lines;
        for (const CPlanStep& s : Steps(v)) lines.push_back(Describe(s));
        return lines;
    }

    // Carries the plan out step by step, walks arriving at once, until it is empty or stop
    // says so before a step runs; true when it stopped there.
    template <class Stop>
    bool RunPlan(CVillager& v, Stop stop) {
        return CarryOutPlan(v, 5000, stop);
    }
    bool RunPlan(CVillager& v) {
        return RunPlan(v, [](const CPlanStep&) { return false; });
    }
};

// Compares a plan with the expected lines and shows both in full when they differ.
#define EXPECT_PLAN(v, ...)                                        \
    do {                                                           \
        const std::vector<std::string> expectedPlan = __VA_ARGS__; \
        const std::vector<std::string> actualPlan = Plan(v);       \
        EXPECT_EQ(actualPlan, expectedPlan);                       \
    } while (0)
