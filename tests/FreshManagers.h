#pragma once
// The family, the pets and the pictures their managers hold go with a test that loaded
// them: a later test in the same process would draw freed pictures. Fresh managers are
// left behind (made on the heap: a manager takes megabytes).
#include <memory>

#include "villagers/CVillagerManager.h"
#include "villagers/pets/CPetManager.h"

inline void LeaveFreshManagers() {
    g_VillagerManager = *std::make_unique<CVillagerManager>();
    g_PetManager = *std::make_unique<CPetManager>();
}
