// States for the lesson-text tests: a teaching order with sight words and earlier lesson texts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "analysis/core/word_analysis.h"

namespace boravin::testing {

inline constexpr const char* kAcute = "\u0301";

// A state whose teaching order is `order`, with `sightWords` and lesson texts, and the default
// word-breaking characters (space and no-break space).
inline WordAnalysis StateWithOrder(std::vector<LessonKey> order, std::vector<std::vector<std::string>> sightWords = {},
                                   std::vector<std::pair<LessonKey, std::string>> texts = {}) {
  WordAnalysis state;
  state.teachingOrder = std::move(order);
  state.sightWords = std::move(sightWords);
  for (auto& [key, text] : texts) state.lessonTexts.insert_or_assign(key, text);
  return state;
}

// The lessons a, n, ng, sight words {bo, -ki}, i, t and a lone acute accent; the texts of the
// lessons a and n are "ana" and "nan ana".
inline WordAnalysis WorkedExampleState() {
  return StateWithOrder({std::string("a"), std::string("n"), std::string("ng"), 1, std::string("i"), std::string("t"),
                         std::string(kAcute)},
                        {{"bo", "-ki"}}, {{std::string("a"), "ana"}, {std::string("n"), "nan ana"}});
}

inline constexpr size_t kSightWordRow = 3;
// "angá tix ki nan" with the á typed as a and a combining acute: 16 code points.
inline const std::string kWorkedExampleText = std::string("anga") + kAcute + " tix ki nan";

}  // namespace boravin::testing
