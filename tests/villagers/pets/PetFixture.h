#pragma once
// Shared set-up for the pet tests: the house fixture (an empty free grid, no furniture,
// the persistent clock at 1000), empty pet slots, clear weather at midday, the effect
// pools empty and a log of the test's own.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/CInventory.h"
#include "engine/qevLog.h"
#include "villagers/CPath.h"
#include "villagers/eDirection.h"
#include "villagers/pets/CPet.h"
#include "villagers/pets/CPetAnimSet.h"
#include "villagers/pets/CPetBehaviorTable.h"
#include "villagers/pets/CPetManager.h"
#include "world/CCamera.h"
#include "world/HouseFixture.h"
#include "world/WorldProbes.h"
#include "world/sky/CDaylight.h"
#include "world/sky/CWeather.h"

class PetTest : public HouseTest {
protected:
    // 2023-11-14 in UTC, which the test clock takes as local time.
    static constexpr int64_t kMidnight = 1699920000;
    static constexpr int64_t kNoon = kMidnight + 12 * 3600;

    void SetUp() override {
        HouseTest::SetUp();
        m_logPath = m_scratch.path + "/pet-log.txt";
        qevLog::Get()->SetFileName(m_logPath.c_str());
        SetClock(kNoon, 1000);
        g_Weather.Reset();
        g_Daylight.ForcedUntil = 0;
        g_Daylight.HourOffset = 0.0f;
        worldprobe::ResetWorldPools();
        g_Camera.SetPosition(0, 0);
        for (uint8_t& owned : CInventory::Owned) owned = 0;
        g_PetManager.Reset();
        platform::RandClearScript();
    }
    void TearDown() override {
        platform::RandClearScript();
        g_Weather.Reset();
        worldprobe::ResetWorldPools();
        HouseTest::TearDown();
    }

    // The calendar clock at `calendar` with the persistent clock reading `persistent`.
    void SetClock(int64_t calendar, int64_t persistent) {
        clock.now = calendar;
        qevSetBaseTime(calendar - persistent);
    }
    void AdvanceSeconds(int64_t seconds) { clock.now += seconds; }
    static uint32_t Now() { return uint32_t(qevElapsedSeconds()); }

    std::string LogText() {
        std::ifstream in(m_logPath);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // A cell of the grid (pixel point), blocked or of a terrain.
    static void Block(int x, int y) { g_CollisionMap.EncodeCell(y / 8, x / 8, true, 7, 0, 0, 0); }
    static void SetTerrain(int x, int y, int terrain) {
        g_CollisionMap.EncodeCell(y / 8, x / 8, false, terrain, 0, 0, 0);
    }
    static void SetHotspot(int x, int y, int hotspot) {
        g_CollisionMap.EncodeCell(y / 8, x / 8, false, 7, 0, hotspot, 0);
    }
    // Every cell of a pixel rectangle blocked.
    static void BlockBox(int left, int top, int right, int bottom) {
        for (int y = top; y <= bottom; y += 8)
            for (int x = left; x <= right; x += 8) Block(x, y);
    }

    // A pet of the item in slot 0 standing with its feet at (x, y), its queue empty,
    // nothing drawn at random on the way.
    static CPet& PetAt(int item, int x, int y) {
        const int slot = g_PetManager.Adopt(item, 500, 500);
        CPet& pet = g_PetManager.GetPet(slot);
        for (CPetAction& a : pet.Plan.Actions) a = CPetAction{};
        pet.SetFeetPosition(x, y);
        pet.VelX = pet.VelY = 0;
        pet.SubPixelX = pet.SubPixelY = 0;
        pet.IdleUntil = 0;
        pet.CurrentBehavior = 0;
        platform::RandClearScript();
        return pet;
    }

    static const CPetAction& Action(const CPet& pet, int i) { return pet.Plan.Actions[i]; }
    static int QueueLength(const CPet& pet) {
        int n = 0;
        while (n < CPetPlan::kMaxActions && pet.Plan.Actions[n].Kind != ePetAction_None) ++n;
        return n;
    }
    static std::vector<int> Kinds(const CPet& pet) {
        std::vector<int> kinds;
        for (int i = 0; i < QueueLength(pet); ++i) kinds.push_back(pet.Plan.Actions[i].Kind);
        return kinds;
    }
    static float FloatParam(const CPetAction& a, int i) {
        float f;
        std::memcpy(&f, &a.Params[i], sizeof f);
        return f;
    }

    // Whether the grid path planner is in the build yet (its stand-in finds no path).
    static bool PathPlannerWorks() {
        static const bool works = [] {
            g_CollisionMap.Clear();
            static CPath probe;
            return probe.Plan(100, 100, 200, 200, false);
        }();
        return works;
    }

    std::string m_logPath;
};
