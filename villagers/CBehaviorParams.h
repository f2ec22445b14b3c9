#pragma once
// One villager's parameters for one behaviour id: when the behaviour may be chosen
// (clock, needs, age, health, household, house), how likely it is, and when it is urgent.
// Built afresh from the table for every new or loaded villager; only Weight is saved.
// A window bound of 0 means no bound.
#include <cstdint>
#include "villagers/eHealth.h"

struct CBehaviorParams {
    static constexpr int kRecords = 413;  // 0..410 in use

    int32_t Id = 0;
    uint8_t DayOnly = 0;
    uint8_t NightOnly = 0;
    uint8_t MorningOnly = 0;
    uint8_t EveningOnly = 0;
    uint8_t MiddayOnly = 0;
    uint8_t LateNightOnly = 0;
    int32_t Weight = 1500;
    int32_t MinWeight = 50;
    int32_t MaxWeight = 45000;
    int32_t HealthMin = 0;
    int32_t HealthMax = 0;
    int32_t HappinessMin = 0;
    int32_t HappinessMax = 0;
    int32_t HungerMin = 0;
    int32_t HungerMax = 0;
    int32_t EnergyMin = 0;
    int32_t EnergyMax = 0;
    int32_t GrimeMax = 0;
    int32_t GrimeMin = 0;
    int32_t BladderMax = 0;
    int32_t BladderMin = 0;
    int32_t AgeMax = 0;
    int32_t AgeMin = 0;
    int32_t CareerCategory = -1;
    int32_t NotCareerCategory = -1;
    int32_t UrgentHealthAbove = 0;
    int32_t UrgentHealthBelow = 0;
    int32_t UrgentEnergyAbove = 0;
    int32_t UrgentEnergyBelow = 0;
    int32_t UrgentHungerAbove = 0;
    int32_t UrgentHungerBelow = 0;
    int32_t UrgentHappinessAbove = 0;
    int32_t UrgentHappinessBelow = 0;
    int32_t UrgentGrimeAbove = 0;
    int32_t UrgentGrimeBelow = 0;
    int32_t UrgentBladderAbove = 0;
    int32_t UrgentBladderBelow = 0;
    int32_t NotWhileDoing = 0;  // behaviour id nobody in the household may be doing
    int32_t NeedsItem = 0;
    int32_t NeedsStateOn = 0;   // house-state slot that must be active
    int32_t NeedsStateOff = 0;  // house-state slot that must be inactive
    uint8_t NotWhenSick = 1;
    uint8_t OnlyWhenSick = 0;
    uint8_t NeedsSymptom[eSymptom_NumberOf] = {};
    uint8_t NeedsInfection = 0;
    uint8_t NeedsSevereInfection = 0;
    uint8_t NeedsPregnancy = 0;
    uint8_t NeedsNoPregnancy = 0;
    uint8_t NeedsDependants = 0;
    uint8_t NeedsPregnantAdult = 0;
    int32_t Weather = -1;  // eWeatherKind that must hold
    int32_t NotWeather = -1;
    int32_t LikedTrait = -1;
    int32_t DislikedTrait = -1;
    int32_t FreeGroup = 0;  // activity-slot group that must be empty
    int32_t BusyGroup = 0;  // activity-slot group that must be partly taken
    int32_t FreeSlot = 0;   // activity slot that must be free
    int32_t NeedsZone = 0;  // house zone that must have a free cell
    int32_t NeedsItem2 = -1;
    uint8_t NoCareerOrNoBedZone = 0;
    uint8_t Choosable = 0;  // the weighted choice considers this record
};
