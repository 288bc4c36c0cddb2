// Builds a lesson's marking context afresh from the state, so marks follow every change at once.
#include "lessons/core/lesson_context.h"

#include <stdexcept>
#include <variant>

#include "analysis/core/unicode_text.h"
#include "lessons/core/lowered_text.h"

namespace boravin {

namespace {

// A sight word as typed may carry the hyphen of an affix at either end; it matches without it.
std::u32string SightWordForm(std::string_view word) {
  if (!word.empty() && word.front() == '-') word.remove_prefix(1);
  if (!word.empty() && word.back() == '-') word.remove_suffix(1);
  return LoweredCodePoints(word);
}

}  // namespace

LessonContext::LessonContext(const WordAnalysis& state, size_t row, const LessonTextInPlace* inPlace) {
  if (!state.teachingOrder || row >= state.teachingOrder->size())
    throw std::out_of_range("LessonContext: no such lesson");
  const std::vector<LessonKey>& order = *state.teachingOrder;

  for (const std::string& entry : state.wordBreakChars)
    for (char32_t c : ToU32(entry)) breaks_.Insert(c);
  breaks_.Insert(U'\n');
  breaks_.Insert(U'\r');

  // In teaching order, so the taught graphemes (up to the lesson) come before the untaught ones.
  for (size_t i = 0; i < order.size(); ++i)
    if (const auto* grapheme = std::get_if<std::string>(&order[i])) graphemes_.Add(*grapheme, i <= row);

  for (size_t i = 0; i <= row; ++i) {
    const int* lesson = std::get_if<int>(&order[i]);
    // A lesson number names a list of sightWords; one that names none teaches no word.
    if (!lesson || !state.sightWords || *lesson < 1 || static_cast<size_t>(*lesson) > state.sightWords->size())
      continue;
    for (const std::string& word : (*state.sightWords)[static_cast<size_t>(*lesson) - 1]) {
      std::u32string form = SightWordForm(word);
      if (!form.empty()) sightWords_.insert(std::move(form));
    }
  }

  for (size_t i = 0; i < row; ++i) {
    if (inPlace && order[i] == inPlace->key) {
      AppendLoweredCodePoints(earlierText_, inPlace->text);
      earlierText_ += U'\n';
    } else if (const std::string* text = state.lessonTexts.find(order[i])) {
      AppendLoweredCodePoints(earlierText_, *text);
      earlierText_ += U'\n';
    }
  }
  CollectEarlierWords();
}

void LessonContext::CollectEarlierWords() {
  const std::u32string_view text = earlierText_;
  earlierWords_.reserve(text.size() / 4);
  size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() && IsBreak(text[pos])) ++pos;
    const size_t start = pos;
    while (pos < text.size() && !IsBreak(text[pos])) ++pos;
    if (pos > start) earlierWords_.insert(text.substr(start, pos - start));
  }
}

}  // namespace boravin
