// A calculated teaching order with sight words and lesson texts.
#include "bench/teaching_fields.h"

#include <string>
#include <vector>

#include "teaching/core/sight_word_lessons.h"
#include "teaching/core/teaching_order.h"

namespace boravin::bench {

// Needs at least 11 distinct words, since the last sight-word lesson reads index 10, and a first
// file with at least one line.
void CalculateTeachingFields(WordAnalysis& state) {
  CalculateTeachingOrder(state, true, true);
  // Passes positions 5, 10 and 15 with the words at indexes 3 and 4, 6 and 7, 9 and 10.
  for (size_t lesson = 1; lesson <= 3; ++lesson)
    InsertSightWordsInTeachingOrder(
        state, 5 * lesson, {state.words.at_index(3 * lesson).first, state.words.at_index(3 * lesson + 1).first});
  const std::vector<std::string>& verses = state.fileLines.front();
  const std::vector<LessonKey>& order = *state.teachingOrder;
  for (size_t i = 0; i < order.size(); ++i) {
    std::string text;
    for (size_t v = 0; v < 4; ++v) text += verses[(4 * i + v) % verses.size()] + "\n";
    state.lessonTexts.insert_or_assign(order[i], text);
  }
}

}  // namespace boravin::bench
