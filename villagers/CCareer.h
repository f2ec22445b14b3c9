#pragma once
// A villager's job: which of the 132 careers, its level, progress toward the next level
// and the salary that job and level pay. Saved byte for byte inside the villager record.
#include <cstddef>
#include <cstdint>
#include "villagers/eCareer.h"

class CVillager;

struct CCareer {
    static constexpr int kPromotionProgress = 3000;

    int32_t CareerId = -1;  // eCareer, -1 none
    int32_t Level = -1;     // eCareerLevel, -1 none
    int32_t Progress = 0;   // 0..3000
    int32_t Salary = 0;     // coins

    void Clear();
    void Randomize();  // a random job at level 0
    void Reroll();     // the same as Randomize; other parts ask for it by this name
    void UpdateSalary();
    void CopyFrom(const CCareer& other);
    int Category() const;      // eCareerCategory
    const char* Name() const;  // "" without a career
    const char* LevelName() const;
    // One work cycle: progress, a notice, maybe pay, maybe a promotion.
    void Work(CVillager& villager, bool pay, bool promote);
};

static_assert(sizeof(CCareer) == 16, "career record");
static_assert(offsetof(CCareer, Level) == 4 && offsetof(CCareer, Progress) == 8 && offsetof(CCareer, Salary) == 12,
              "career field offsets");

// Salary by career and level.
extern const int32_t CareerSalaryTable[eCareer_NumberOf][eCareerLevel_NumberOf];

// Job title of a career id (taken modulo 132).
const char* CareerName(int careerId);
// Whether a stretch of work counts: likelier at higher levels.
bool RollWorkFocus(CVillager& villager);
