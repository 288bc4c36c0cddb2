// Cutting a line into character clusters.
#include "analysis/core/character_cluster.h"

#include "analysis/core/unicode_text.h"

namespace boravin {

// Reads one cluster per call, decoding from pos and leaving pos at the first byte not taken, so a
// caller loops until false. A joiner that follows a base goes to that base's cluster, not the next
// one.
bool NextCluster(std::string_view line, size_t& pos, bool separateDiacritics, ClusterSpan& cluster) {
  char32_t first = 0;
  do {
    if (pos >= line.size()) return false;
    cluster.begin = pos;
    first = DecodeAt(line, pos);
  } while (first == kWordJoiner);

  cluster.base = first;
  if (first == kZeroWidthJoiner && pos < line.size()) {
    // DecodeAt advances the offset it is given, so each look-ahead uses a copy, and pos moves only
    // when the code point is accepted.
    size_t next = pos;
    const char32_t following = DecodeAt(line, next);
    if (following != kWordJoiner) {
      cluster.base = following;
      pos = next;
    }
  }
  cluster.last = cluster.base;
  while (!separateDiacritics && pos < line.size()) {
    size_t next = pos;
    const char32_t c = DecodeAt(line, next);
    if (!IsCombiningDiacritic(c)) break;
    cluster.last = c;
    pos = next;
  }
  if (pos < line.size()) {
    size_t next = pos;
    if (DecodeAt(line, next) == kZeroWidthJoiner) {
      cluster.last = kZeroWidthJoiner;
      pos = next;
    }
  }
  cluster.end = pos;
  return true;
}

}  // namespace boravin
