// A set of code points with constant-time membership, for the hot loops of text scanning.
#pragma once

#include <cstdint>
#include <vector>

namespace boravin {

class CodePointSet {
 public:
  CodePointSet() : bits_(kWords, 0) {}
  void Insert(char32_t c) {
    if (c < kLimit) bits_[c >> 6] |= uint64_t{1} << (c & 63);
  }
  bool Contains(char32_t c) const { return c < kLimit && (bits_[c >> 6] >> (c & 63) & 1) != 0; }

 private:
  static constexpr char32_t kLimit = 0x110000;
  static constexpr size_t kWords = kLimit / 64;
  std::vector<uint64_t> bits_;
};

}  // namespace boravin
