// Longest-first grapheme look-up by hashing the few distinct lengths a lesson's order has.
#include "lessons/core/grapheme_matcher.h"

#include <algorithm>
#include <functional>

#include "analysis/core/unicode_text.h"

namespace boravin {

void GraphemeMatcher::Add(std::string_view grapheme, bool taught) {
  std::u32string codePoints = ToU32(grapheme);
  if (codePoints.empty()) return;
  const size_t length = codePoints.size();
  const Match match{length, taught, IsNonspacingMark(codePoints.front())};
  if (!graphemes_.try_emplace(std::move(codePoints), match).second) return;
  if (std::find(lengths_.begin(), lengths_.end(), length) == lengths_.end()) {
    lengths_.push_back(length);
    std::sort(lengths_.begin(), lengths_.end(), std::greater<>());
  }
}

std::optional<GraphemeMatcher::Match> GraphemeMatcher::MatchAt(std::u32string_view text, size_t pos, size_t end) const {
  for (size_t length : lengths_) {
    if (pos + length > end) continue;
    auto it = graphemes_.find(text.substr(pos, length));
    if (it != graphemes_.end()) return it->second;
  }
  return std::nullopt;
}

}  // namespace boravin
