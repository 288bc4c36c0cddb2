// Building the Teaching Order rows: display text, count, example markup and lesson number.
#include "teaching/core/teaching_order_rows.h"

#include "analysis/core/markup.h"
#include "analysis/core/word_analysis.h"
#include "analysis/core/word_breaks.h"
#include "teaching/core/example_word_filter.h"

namespace boravin {

namespace {

constexpr std::string_view kWordGap = "  ";
// How many words ahead the writing of a row asks for a word's graphemes to be brought into cache.
constexpr size_t kLookAhead = 8;

// A shown word: its sequence joined, with every entry equal to the lesson's grapheme in bold. The
// entries are the sequence's text cut in order, so the text between two bold ones goes in at once.
void AppendShownWord(std::string& out, const GraphemeList& sequence, std::string_view grapheme) {
  const std::string_view text = sequence.Text();
  size_t plainFrom = 0;
  size_t entryStart = 0;
  for (std::string_view entry : sequence) {
    if (entry == grapheme) {
      AppendEscaped(out, text.substr(plainFrom, entryStart - plainFrom));
      out += kBoldOpen;
      AppendEscaped(out, entry);
      out += kBoldClose;
      plainFrom = entryStart + entry.size();
    }
    entryStart += entry.size();
  }
  AppendEscaped(out, text.substr(plainFrom));
}

TeachingOrderRow GraphemeRow(const WordAnalysis& state, const ExampleWordFilter& filter, const std::string& grapheme) {
  TeachingOrderRow row{RowDisplayText(grapheme), "0", std::string(kListMarkupPrefix), 0};
  if (state.graphemeUse)
    if (const int64_t* total = state.graphemeUse->find(grapheme)) row.count = std::to_string(*total);

  const std::vector<std::string>* words = nullptr;
  if (state.graphemeExampleWords) words = state.graphemeExampleWords->find(grapheme);
  if (!words) return row;
  // Every word is passed before any is written out: its look-ups wait on memory, and one after
  // another they overlap instead of each waiting for the writing of the word before.
  std::vector<ShownSequence> kept;
  kept.reserve(words->size());
  for (const std::string& word : *words)
    if (auto shown = filter.Pass(grapheme, word)) kept.push_back(std::move(*shown));
  for (size_t k = 0; k < kept.size(); ++k) {
    if (k + kLookAhead < kept.size()) __builtin_prefetch(&kept[k + kLookAhead].Entries());
    if (k > 0) row.examples += kWordGap;
    AppendShownWord(row.examples, kept[k].Entries(), grapheme);
  }
  return row;
}

}  // namespace

TeachingOrderRow SightWordLessonRow(const WordAnalysis& state, int lessonNumber) {
  TeachingOrderRow row{kSightWordRowText, "", "", lessonNumber};
  const auto& lists = state.sightWords;
  if (!lists || lessonNumber < 1 || static_cast<size_t>(lessonNumber) > lists->size()) return row;
  for (const std::string& word : (*lists)[static_cast<size_t>(lessonNumber) - 1]) {
    if (!row.examples.empty()) row.examples += kWordGap;
    AppendEscaped(row.examples, word);
  }
  return row;
}

std::string ShownExamples(std::string_view markup, size_t maxBytes) {
  if (markup.size() <= maxBytes) return std::string(markup);
  // Words never hold white space, and their tags and entities stay inside them: a cut at a gap
  // between words keeps the markup whole.
  size_t cut = markup.rfind(kWordGap, maxBytes);
  if (cut == std::string_view::npos) cut = markup.find(kWordGap, maxBytes);
  if (cut == std::string_view::npos) return std::string(markup);
  return std::string(markup.substr(0, cut)) + std::string(kWordGap) + "\u2026";
}

std::string RowDisplayText(const LessonKey& entry) {
  // The same marker rule as the character lists: a leading nonspacing mark shows on a dotted circle.
  if (const std::string* grapheme = std::get_if<std::string>(&entry)) return DisplayedCluster(*grapheme);
  return kSightWordRowText;
}

std::vector<TeachingOrderRow> BuildTeachingOrderRows(const WordAnalysis& state) {
  std::vector<TeachingOrderRow> rows;
  if (!state.teachingOrder) return rows;
  const ExampleWordFilter filter(state);
  rows.reserve(state.teachingOrder->size());
  for (const LessonKey& entry : *state.teachingOrder) {
    if (const int* lessonNumber = std::get_if<int>(&entry))
      rows.push_back(SightWordLessonRow(state, *lessonNumber));
    else
      rows.push_back(GraphemeRow(state, filter, std::get<std::string>(entry)));
  }
  return rows;
}

}  // namespace boravin
