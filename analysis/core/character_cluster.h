// Cutting a line into the character clusters that character discovery records.
#pragma once

#include <cstddef>
#include <string_view>

namespace boravin {

// One cluster: an optional U+200D, a base (any code point but U+2060), while diacritics are not
// separate the U+0300..U+036F marks that follow it, and an optional U+200D. A U+200D with no base
// after it is its own base.
struct ClusterSpan {
  size_t begin = 0;  // byte offsets into the line
  size_t end = 0;
  char32_t base = 0;
  char32_t last = 0;  // the cluster's last code point
};

// Finds the cluster that starts at or after pos (word joiners are skipped) and moves pos past it;
// false when the line has no more clusters.
bool NextCluster(std::string_view line, size_t& pos, bool separateDiacritics, ClusterSpan& cluster);

}  // namespace boravin
