// Builds the primer draft's pages from the teaching order, its rows and the lesson texts.
#include "lessons/core/primer_draft.h"

#include <variant>

#include "analysis/core/markup.h"
#include "base/core/translation.h"
#include "teaching/core/teaching_order_rows.h"

namespace boravin {

namespace {

// Puts two spaces between words, so {"bo", "ki"} gives "bo  ki"; an empty list gives an empty
// string.
std::string JoinedWords(const std::vector<std::string>& words) {
  std::string joined;
  for (const std::string& word : words) {
    if (!joined.empty()) joined += "  ";
    joined += word;
  }
  return joined;
}

// The sight words of a lesson number; a number that names no list teaches none.
std::string SightWordsOf(const WordAnalysis& state, int lesson) {
  // Lesson numbers count from 1 and the lists from 0. Without the test for numbers below 1, a 0
  // would pass the size test and wrap to a huge index.
  if (!state.sightWords || lesson < 1 || static_cast<size_t>(lesson) > state.sightWords->size()) return {};
  return JoinedWords((*state.sightWords)[static_cast<size_t>(lesson) - 1]);
}

}  // namespace

std::vector<PrimerLesson> BuildPrimerDraft(const WordAnalysis& state) {
  std::vector<PrimerLesson> lessons;
  if (!state.teachingOrder) return lessons;
  const std::vector<TeachingOrderRow> rows = BuildTeachingOrderRows(state);
  for (size_t i = 0; i < state.teachingOrder->size() && i < rows.size(); ++i) {
    const LessonKey& key = (*state.teachingOrder)[i];
    // The number is the place in the teaching order, not the sight-word list's own number: in the
    // order a, 1 the second page is "Lesson 2: Sight words" with the words of list 1.
    const std::string number = std::to_string(i + 1);
    PrimerLesson lesson;
    if (const int* sightWordLesson = std::get_if<int>(&key)) {
      lesson.heading = TrFormat("Lesson {}: Sight words", {number});
      lesson.words = SightWordsOf(state, *sightWordLesson);
    } else {
      lesson.heading = TrFormat("Lesson {}: {}", {number, rows[i].displayText});
      std::string shown = VisibleText(rows[i].examples);
      if (shown.starts_with(kListMarkupPrefix)) shown.erase(0, kListMarkupPrefix.size());
      lesson.words = std::move(shown);
    }
    // The find gives a null pointer for a lesson without a stored text, and the page's text then
    // stays empty.
    if (const std::string* text = state.lessonTexts.find(key)) lesson.text = *text;
    lessons.push_back(std::move(lesson));
  }
  return lessons;
}

}  // namespace boravin
