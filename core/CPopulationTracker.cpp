/*
 * Advances the family's life in one Update, then records the highest head count and the time of
 * the run. The single instance is created on first use and lasts until DestroyInstance.
 */
#include "core/CPopulationTracker.h"

#include "core/CFamilyStats.h"
#include "villagers/CVillagerManager.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"

namespace {
CPopulationTracker* g_tracker = nullptr;
}

CPopulationTracker* CPopulationTracker::GetInstance() {
    if (!g_tracker) g_tracker = new CPopulationTracker();
    return g_tracker;
}

void CPopulationTracker::DestroyInstance() {
    delete g_tracker;
    g_tracker = nullptr;
}

void CPopulationTracker::Update() {
    g_VillagerManager.AgeFamily(false);
    g_VillagerManager.RunLifeSteps();
    // Counted after ageing and life steps, so the record reflects their results.
    int population = g_VillagerManager.CountPopulation();
    int32_t& largest = CFamilyStats::Words[0][CFamilyStats::eWord_LargestPopulation];
    if (population > largest) largest = population;
    theGameState::GetInstance()->LastLifeClockUpdate = uint32_t(qevElapsedSeconds());
}
