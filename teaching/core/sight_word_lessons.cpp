// Sight-word lessons: inserting, editing and removing them with their numbers and texts in step.
#include "teaching/core/sight_word_lessons.h"

#include <algorithm>

#include "analysis/core/unicode_text.h"
#include "analysis/core/word_analysis.h"
#include "base/core/translation.h"
#include "teaching/core/typed_list.h"

namespace boravin {

namespace {

// The lesson number at `index`, when that entry is a sight-word lesson with a list.
std::optional<int> SightWordLessonAt(const WordAnalysis& state, size_t index) {
  if (!state.teachingOrder || !state.sightWords || index >= state.teachingOrder->size()) return std::nullopt;
  const int* number = std::get_if<int>(&(*state.teachingOrder)[index]);
  // Numbers count from 1: with three lists, 1 to 3 pass and 0 or 4 gives nothing. Removal and
  // editing rely on this check when they subtract 1 to reach the list.
  if (!number || *number < 1 || static_cast<size_t>(*number) > state.sightWords->size()) return std::nullopt;
  return *number;
}

// Closes the gap a removed number leaves: with 2 removed, 3 becomes 2, while 1 and grapheme keys
// come back unchanged.
LessonKey Lowered(const LessonKey& key, int removed) {
  const int* number = std::get_if<int>(&key);
  return number && *number > removed ? LessonKey(*number - 1) : key;
}

}  // namespace

// An empty vector and nullopt differ: the first is an accepted list without words, which
// EditSightWordLesson takes as a removal, the second a refusal.
std::optional<std::vector<std::string>> ParseSightWordList(std::string_view typed) {
  std::vector<std::string> words = SplitTypedList(typed);
  if (HasRepeatedEntry(words)) return std::nullopt;
  return words;
}

std::string WithSightWordAdded(std::string_view typed, std::string_view word) {
  const std::vector<std::string> added = SplitTypedList(word);
  const std::vector<std::string> words = SplitTypedList(typed);
  std::string text(typed);
  // The addition must read as exactly one word. One already present is left out, since
  // ParseSightWordList would refuse the repeated entry.
  if (added.size() != 1 || std::find(words.begin(), words.end(), added.front()) != words.end()) return text;
  // A text that is empty or ends in white space takes the word as it is.
  const std::string_view typedWords = StripWhiteSpace(typed);
  // The stripped view lies inside typed, so equal end pointers mean that no white space was cut
  // from the end.
  if (!typedWords.empty() && typedWords.data() + typedWords.size() == typed.data() + typed.size()) text += ' ';
  return text + std::string(word);
}

std::string SightWordListRefusedText() {
  return Tr("All sight words must be separated by spaces, and must be unique.\n\nPlease try again.");
}

std::optional<int> InsertSightWordsInTeachingOrder(WordAnalysis& state, size_t index, std::vector<std::string> words) {
  // An index equal to the size is allowed and leaves the new lesson last.
  if (!state.teachingOrder || index > state.teachingOrder->size() || words.empty()) return std::nullopt;
  if (!state.sightWords) state.sightWords.emplace();
  state.sightWords->push_back(std::move(words));
  const int number = static_cast<int>(state.sightWords->size());
  std::vector<LessonKey>& order = *state.teachingOrder;
  order.emplace_back(std::in_place_type<int>, number);
  // Turns the appended entry into its place and keeps the others in order: A B C 4 with index 1
  // becomes A 4 B C.
  std::rotate(order.begin() + static_cast<std::ptrdiff_t>(index), order.end() - 1, order.end());
  return number;
}

std::optional<int> RemoveSightWordsFromTeachingOrder(WordAnalysis& state, size_t index) {
  const std::optional<int> removed = SightWordLessonAt(state, index);
  if (!removed) return std::nullopt;
  std::vector<LessonKey>& order = *state.teachingOrder;
  order.erase(order.begin() + static_cast<std::ptrdiff_t>(index));
  // The list is found by lesson number, not by row: lesson 3 at row 0 erases the list at position
  // 2.
  state.sightWords->erase(state.sightWords->begin() + (*removed - 1));
  // The lists behind the erased one have moved down by one, so higher numbers must follow or they
  // would name the wrong list.
  for (LessonKey& entry : order) entry = Lowered(entry, *removed);

  // Texts follow their lessons; the removed lesson's text goes, so no lesson inherits it.
  OrderedMap<LessonKey, std::string> texts;
  // Lowering changes keys, so the texts move into a new map, in their old order, rather than being
  // renamed while the loop walks the old one.
  for (auto& [key, text] : state.lessonTexts)
    if (key != LessonKey(*removed)) texts.insert_or_assign(Lowered(key, *removed), std::move(text));
  state.lessonTexts = std::move(texts);
  return removed;
}

std::optional<int> AddSightWordLesson(WordAnalysis& state, std::optional<size_t> selectedRow,
                                      std::vector<std::string> words) {
  // Stricter than the insertion itself, which accepts an empty teaching order with index 0.
  if (!selectedRow || !state.teachingOrder || state.teachingOrder->empty()) return std::nullopt;
  const std::optional<int> number = InsertSightWordsInTeachingOrder(state, *selectedRow, std::move(words));
  if (number) state.dataChanged = true;
  return number;
}

std::optional<int> RemoveSightWordLesson(WordAnalysis& state, size_t index) {
  const std::optional<int> removed = RemoveSightWordsFromTeachingOrder(state, index);
  if (!removed) return std::nullopt;
  state.selectedGrapheme.reset();
  state.dataChanged = true;
  return removed;
}

SightWordEdit EditSightWordLesson(WordAnalysis& state, size_t index, std::vector<std::string> words) {
  const std::optional<int> number = SightWordLessonAt(state, index);
  if (!number) return SightWordEdit::kNotASightWordLesson;
  // Must come before the assignment, which would otherwise keep a lesson with no words. The
  // removal sets dataChanged itself.
  if (words.empty()) {
    RemoveSightWordLesson(state, index);
    return SightWordEdit::kRemoved;
  }
  (*state.sightWords)[static_cast<size_t>(*number - 1)] = std::move(words);
  state.dataChanged = true;
  return SightWordEdit::kEdited;
}

}  // namespace boravin
