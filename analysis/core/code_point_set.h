// A set of code points with constant-time membership, for the hot loops of text scanning.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_set>

namespace boravin {

class CodePointSet {
 public:
  void Insert(char32_t c) {
    if (c < kBmp) {
      bmp_[c >> 6] |= uint64_t{1} << (c & 63);
    } else {
      astral_.insert(c);
    }
  }
  bool Contains(char32_t c) const {
    if (c < kBmp) return (bmp_[c >> 6] >> (c & 63) & 1) != 0;
    return !astral_.empty() && astral_.count(c) != 0;
  }

 private:
  static constexpr char32_t kBmp = 0x10000;
  std::array<uint64_t, kBmp / 64> bmp_{};
  std::unordered_set<char32_t> astral_;  // rare: kept apart so the common case stays small
};

}  // namespace boravin
