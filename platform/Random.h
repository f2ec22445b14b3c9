#pragma once
// The classic 15-bit linear congruential generator behind qevRandom,
// with scripted values for tests.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

void RandSeed(uint32_t seed);
int RandNext();  // 0..32767

// Values returned (in order) before the generator is asked again.
void RandScript(const std::vector<int>& values);
void RandClearScript();
size_t RandScriptRemaining();

}  // namespace platform
