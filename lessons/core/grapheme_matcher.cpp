// Longest-first grapheme look-up: the few graphemes that begin with the code point at hand are
// compared, longest first.
#include "lessons/core/grapheme_matcher.h"

#include <algorithm>

#include "analysis/core/unicode_text.h"

namespace boravin {

void GraphemeMatcher::Add(std::string_view grapheme, bool taught) {
  std::u32string codePoints = ToU32(grapheme);
  if (codePoints.empty()) return;
  std::vector<Candidate>& candidates = byFirst_[codePoints.front()];
  auto same = [&](const Candidate& c) { return c.codePoints == codePoints; };
  if (std::any_of(candidates.begin(), candidates.end(), same)) return;
  const Match match{codePoints.size(), taught, IsNonspacingMark(codePoints.front())};
  // Insertion goes behind every candidate at least as long, so the list stays longest first, as
  // MatchAt needs. With lengths 3, 2, 1 in place, a new grapheme of length 2 goes to index 2,
  // after the older one of its length.
  auto longer = [&](const Candidate& c) { return c.codePoints.size() >= match.length; };
  const auto place = std::partition_point(candidates.begin(), candidates.end(), longer);
  candidates.insert(place, Candidate{std::move(codePoints), match});
}

std::optional<GraphemeMatcher::Match> GraphemeMatcher::MatchAt(std::u32string_view text, size_t pos, size_t end) const {
  // `pos` must lie inside the text, since its code point is read here unchecked.
  auto it = byFirst_.find(text[pos]);
  if (it == byFirst_.end()) return std::nullopt;
  for (const Candidate& candidate : it->second) {
    const size_t length = candidate.codePoints.size();
    // A candidate reaching past `end` is passed over even if the text goes on to match it: at
    // `pos` 4 with `end` 6, three code points are too many, but a shorter candidate may still fit.
    if (pos + length <= end && text.compare(pos, length, candidate.codePoints) == 0) return candidate.match;
  }
  return std::nullopt;
}

}  // namespace boravin
