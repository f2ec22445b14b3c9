#pragma once
// Shared set-up for the behaviour tests: the villager fixture with a calm, healthy adult
// household member, no house states, a clear sky at noon (sunrise at 6, sunset at 18), no
// family e-mail due, and an emptied villager behaviour table that a test fills with
// scripts of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "engine/qevUtil.h"
#include "villagers/CBehaviorTable.h"
#include "villagers/VillagerFixture.h"
#include "world/CEnvironment.h"
#include "world/sky/CDaylight.h"
#include "world/sky/CWeather.h"

class BehaviorTest : public VillagerTest {
protected:
    void SetUp() override {
        VillagerTest::SetUp();
        std::copy(std::begin(g_BehaviorTable.Table), std::end(g_BehaviorTable.Table), std::begin(m_savedRows));
        for (CBehaviorRow& row : g_BehaviorTable.Table) row = CBehaviorRow{};
        ClearHouseStates();
        ClearSky();
        gs->NextFamilyEmailTime = UINT32_MAX;
        gs->CatchingUp = 0;
        v.SlotIndex = 3;
        v.InUse = 1;
        Calm(v);
        platform::RandClearScript();
    }
    void TearDown() override {
        std::copy(std::begin(m_savedRows), std::end(m_savedRows), std::begin(g_BehaviorTable.Table));
        ClearHouseStates();
        g_Daylight.HourOffset = 0.0f;
        g_Daylight.ForcedUntil = 0;
        g_Daylight.CachedDay = -1;
        g_Weather.Kind = eWeather_Clear;
        platform::RandClearScript();
        VillagerTest::TearDown();
    }

    // An adult of 30 with every need in the middle, not sick, no likes, no career.
    static void Calm(CVillager& who) {
        who.Identity.Age = 600;
        who.Stats.Health = 50;
        who.Stats.Energy = 50;
        who.Stats.Happiness = 50;
        who.Stats.Hunger = 50;
        who.Stats.Grime = 50;
        who.Stats.Bladder = 50;
        who.Stats.PregnancyStart = 0;
        std::memset(who.Stats.Symptoms, 0, sizeof who.Stats.Symptoms);
        who.Stats.MildInfection = who.Stats.SevereInfection = 0;
        who.Likes = CTraitSet();
        who.Dislikes = CTraitSet();
        who.Career.Clear();
        who.CurrentBehavior = 0;
        who.BehaviorStarts = 0;
    }
    static void ClearHouseStates() {
        for (CHouseStateSlot& s : CEnvironment::Slots) s = CHouseStateSlot{};
    }
    // The daylight at this hour of today, the sun up from 6 to 18; clear weather.
    static void SetHour(float hour) {
        g_Daylight.CachedDay = qevLocalDayOfYear();
        g_Daylight.Sunrise = 6.0f;
        g_Daylight.Sunset = 18.0f;
        g_Daylight.ForcedUntil = 0;
        g_Daylight.HourOffset = 0.0f;
        g_Daylight.HourOffset = hour - g_Daylight.GetHour();
    }
    static void ClearSky() {
        SetHour(12.0f);
        g_Weather.Kind = eWeather_Clear;
    }
    static void SetState(int slot, bool on) { CEnvironment::Slots[slot].Active = on ? 1 : 0; }

    // Every record back to a blank, not choosable; a test then makes its own.
    void BlankParams() {
        for (int id = 0; id < CBehaviorParams::kRecords; ++id) {
            v.BehaviorParams[id] = CBehaviorParams{};
            v.BehaviorParams[id].Id = id;
        }
    }
    CBehaviorParams& Choosable(int id, int weight) {
        CBehaviorParams& p = v.BehaviorParams[id];
        p.Choosable = 1;
        p.Weight = weight;
        return p;
    }

    // Raw generator values; qevRandom(n) takes them modulo n.
    static void Script(const std::vector<int>& values) { platform::RandScript(values); }
    static size_t Left() { return platform::RandScriptRemaining(); }

    CBehaviorRow m_savedRows[eBehavior_NumberOf];
};
