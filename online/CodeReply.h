#pragma once
// The values a code-redemption reply may carry. The store, the options and the code dialog
// all apply a reply only when its value lies in these ranges; anything else shows the
// problem text and changes nothing.
#include <cstdint>

namespace CodeReply {

constexpr int64_t kMinCoins = 1;
constexpr int64_t kMaxCoins = 4000000000LL;
constexpr int64_t kMinBrokerage = 1;
constexpr int64_t kMaxBrokerage = 50;

inline bool IsValidCoins(int64_t value) { return value >= kMinCoins && value <= kMaxCoins; }
inline bool IsValidBrokerage(int64_t value) { return value >= kMinBrokerage && value <= kMaxBrokerage; }

}  // namespace CodeReply
