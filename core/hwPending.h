#pragma once
// The house view's per-frame calls whose owners nothing describes: chimney smoke and
// hail. They do nothing, so the frame keeps its order. The call log stays for tests
// that want to see what a frame asked for.
#include <string>
#include <vector>

#include "engine/qevTypes.h"

class qevScene;

namespace hwPending {

// Calls noted in order.
std::vector<std::string>& Log();
void ClearLog();
int CountLog(const std::string& prefix);

// Smoke emitters and hail, which nothing specifies beyond their per-frame calls.
void UpdateSmoke();
void SubmitHail();

}  // namespace hwPending
