#pragma once
// A living person in a household slot, as the household and event tests make them: aged
// and processed up to `age`, with a kitchen job or none, named "P<slot>".
#include <cstdio>

#include "villagers/CVillagerManager.h"

constexpr int kHouseholdPersonCareer = 5;  // a kitchen job

inline CVillager& HouseholdPerson(int slot, int gender, int age, bool career) {
    CVillager& v = g_VillagerManager.Villagers[slot];
    v.Reset();
    v.SlotIndex = slot;
    v.InUse = 1;
    v.Identity.Gender = gender;
    v.Identity.Age = age;
    v.Identity.NameIndex = 2 * slot + 2;
    v.Identity.HeadVariant = slot;
    v.Identity.Outfit = slot + 1;
    std::snprintf(v.Identity.Name, sizeof v.Identity.Name, "P%d", slot);
    v.Stats.Init(age);
    if (career) {
        v.Career.CareerId = kHouseholdPersonCareer;
        v.Career.Level = 0;
        v.Career.Progress = 0;
        v.Career.UpdateSalary();
    } else {
        v.Career.Clear();
    }
    v.PosX = 1000 + 100 * slot;
    v.PosY = 1000;
    return v;
}
