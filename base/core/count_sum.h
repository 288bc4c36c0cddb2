// Sums of occurrence counts: 64-bit, and stopping at the largest count instead of wrapping.
#pragma once

#include <cstdint>
#include <limits>

namespace boravin {

inline constexpr int64_t kMaxCount = std::numeric_limits<int64_t>::max();

// a + b for counts of 0 or more. No text holds 2^63 words, so a sum can reach the limit only
// from counts a project file gave; it then stays at the limit rather than turning negative.
inline int64_t AddCounts(int64_t a, int64_t b) {
  int64_t sum = 0;
  return __builtin_add_overflow(a, b, &sum) ? kMaxCount : sum;
}

}  // namespace boravin
