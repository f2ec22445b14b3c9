#pragma once
// A villager's needs and condition: health, energy, happiness and mood, hunger, grime,
// bladder, fertility, the wish for children, pregnancy, illness, food groups, the praise
// memory and the ageing bookkeeping. Saved byte for byte inside the villager record.
// Every setter and adder clamps to the field's range.
#include <cstddef>
#include <cstdint>
#include "villagers/eHealth.h"

class CVillager;

// Two of these stand in the record unused; kept zero.
struct CStatsReservedPair {
    uint8_t Flag = 0;
    uint8_t Padding[3] = {};
    uint32_t Value = 0;
};

struct CVillagerStats {
    uint32_t AgingSeconds = 0;  // persistent seconds not yet turned into age units
    uint32_t AgingStamp = 0;    // persistent time of the last ageing step; 0 = does not age
    int32_t ProcessedAge = 0;   // last age unit run through the life step
    int32_t Health = 0;         // 0..100, 0 = dead
    int32_t DeathCause = 0;     // eDeathCause
    CStatsReservedPair Reserved[2];
    int32_t PregnancyStart = 0;  // ProcessedAge at conception, 0 = not pregnant
    int32_t BabyCount = 0;       // 1..3 while pregnant
    int32_t Unused44 = 0;
    int32_t JumpHeight = 0;     // hop height in px
    int32_t Energy = 0;         // 1..100
    int32_t Happiness = 0;      // 1..100
    int32_t Mood = 0;           // -500..500, turned into happiness bit by bit
    int32_t Hunger = 0;         // 1..100, high = hungry
    int32_t Grime = 0;          // 1..100
    int32_t Bladder = 0;        // 1..100
    int32_t Fertility = 0;      // 1..100
    int32_t WantsKids = 0;      // 1..99
    int32_t LastPraised = 0;    // behaviour praised last
    int32_t PraiseRepeats = 0;  // praises of it in a row
    uint8_t Symptoms[eSymptom_NumberOf] = {};
    uint8_t Padding99 = 0;
    uint32_t SymptomEnds[eSymptom_NumberOf] = {};  // persistent time, 0 = none
    uint8_t MildInfection = 0;
    uint8_t SevereInfection = 0;
    uint8_t Padding130[2] = {};
    uint8_t FoodGroups[eFoodGroup_NumberOf] = {};
    uint32_t FoodGroupEnds[eFoodGroup_NumberOf] = {};  // persistent time a flag lapses

    void Init(int age);
    // Now as an ageing stamp: right after the persistent clock restarts (the computer's
    // clock set back) now is 0, which as a stamp would stop ageing for good.
    static uint32_t AgingStampNow();
    void CopyFrom(const CVillagerStats& other);

    void SetHealth(int value, int cause);
    void AddHealth(int delta, int cause);  // damped near the ends
    void SetEnergy(int value);
    void AddEnergy(int delta);  // damped near the ends
    void SetHappiness(int value);
    void AddHappiness(int delta);
    void SetMood(int value);
    void AddMood(int delta);
    void SetHunger(int value);
    void AddHunger(int delta);  // damped near the ends
    void SetGrime(int value);
    void AddGrime(int delta);
    void SetBladder(int value);
    void AddBladder(int delta);
    void SetFertility(int value);
    void AddFertility(int delta);
    void SetWantsKids(int value);
    void GetHungrier();

    bool IsSick() const;
    void StartSymptom(int symptom);
    // Ends a symptom; curing one that had not run its course counts for a goal.
    void CureSymptom(int symptom);
    // Lapsed food groups are cleared first.
    int CountFoodGroups();
    int GetWantsKidsBand() const;  // 5 - WantsKids / 20, so 1..5
    const char* WantsKidsText() const;
    // Called on the mother's stats.
    bool RollConception(int motherAge, int fatherAge, int fatherFertility);

    // The slow rules of the life step.
    void UpdateHealth();
    void UpdateHappiness(CVillager& villager);
    void UpdateEnergy();
    void UpdateIllness();
};

static_assert(sizeof(CVillagerStats) == 152, "stats record");
static_assert(offsetof(CVillagerStats, DeathCause) == 16 && offsetof(CVillagerStats, Reserved) == 20 &&
                  offsetof(CVillagerStats, PregnancyStart) == 36 && offsetof(CVillagerStats, BabyCount) == 40 &&
                  offsetof(CVillagerStats, JumpHeight) == 48 && offsetof(CVillagerStats, Energy) == 52 &&
                  offsetof(CVillagerStats, Mood) == 60 && offsetof(CVillagerStats, WantsKids) == 80 &&
                  offsetof(CVillagerStats, PraiseRepeats) == 88 && offsetof(CVillagerStats, Symptoms) == 92 &&
                  offsetof(CVillagerStats, SymptomEnds) == 100 && offsetof(CVillagerStats, MildInfection) == 128 &&
                  offsetof(CVillagerStats, SevereInfection) == 129 && offsetof(CVillagerStats, FoodGroups) == 132 &&
                  offsetof(CVillagerStats, FoodGroupEnds) == 136,
              "stats field offsets");
