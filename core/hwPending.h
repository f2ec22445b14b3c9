#pragma once
// Services of parts of the game that are not in the build yet (the house view's
// neighbours, the villagers' plans as the house objects use them). Each one
// gives the answer of an empty house and notes the call, so the callers here keep their
// final shape and tests can see what was asked. Each goes when its owner arrives.
#include <string>
#include <vector>

#include "engine/qevTypes.h"

class qevScene;

namespace hwPending {

// Calls noted in order ("clearplan 3", "diagnosis 2", ...).
std::vector<std::string>& Log();
void ClearLog();
int CountLog(const std::string& prefix);

// The house objects' calls into the villagers' plans: noted only.
void ClearVillagerPlan(int slot);

// Smoke emitters and hail, which nothing specifies beyond their per-frame calls.
void UpdateSmoke();
void SubmitHail();

}  // namespace hwPending
