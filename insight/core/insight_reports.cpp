// Writing the primer-insight reports from the core's figures.
#include "insight/core/insight_reports.h"

#include <charconv>

#include "analysis/core/break_class.h"
#include "analysis/core/word_analysis.h"
#include "insight/core/lesson_warnings.h"
#include "insight/core/reading_coverage.h"
#include "insight/core/running_words.h"
#include "insight/core/sight_word_suggestions.h"
#include "insight/core/text_check.h"
#include "teaching/core/teaching_order_rows.h"

namespace boravin {

namespace {

RunningWords RunningWordsOf(const WordAnalysis& state) {
  return RunningWords(state.fileLines, BreakClass(state.wordBreakChars));
}

const char* LessonWarningKindName(LessonWarningKind kind) {
  switch (kind) {
    case LessonWarningKind::kNoExampleWords:
      return "no-example-words";
    case LessonWarningKind::kFewExampleWords:
      return "few-example-words";
    case LessonWarningKind::kNoNewReading:
      return "no-new-reading";
  }
  // Reached only by a value outside the enumerators; the switch has no default and covers the
  // three kinds.
  return "";
}

// The lesson's number and display text, each followed by a tab.
std::string LessonColumns(const WordAnalysis& state, size_t lessonIndex) {
  // The caller must have checked that there is a teaching order and that the index lies within it.
  // Index 0 is shown as lesson 1.
  return std::to_string(lessonIndex + 1) + '\t' + RowDisplayText((*state.teachingOrder)[lessonIndex]) + '\t';
}

}  // namespace

std::string Percentage(uint64_t part, uint64_t whole) {
  if (whole == 0) return "0.0";
  // Large enough for any result, so the error code is not checked: the biggest part over a whole
  // of 1 gives about 1.8e21, which is 22 digits, a point and one decimal.
  char text[64];
  // Both counts become doubles before the multiplication, so 100 times a large count cannot wrap
  // as it could in uint64_t. A part of 1 and a whole of 3 give "33.3".
  const double percent = 100.0 * static_cast<double>(part) / static_cast<double>(whole);
  const auto result = std::to_chars(text, text + sizeof text, percent, std::chars_format::fixed, 1);
  return std::string(text, result.ptr);
}

std::optional<std::string> GetCoverageText(const WordAnalysis& state) {
  if (!state.teachingOrder) return std::nullopt;
  const RunningWords words = RunningWordsOf(state);
  // The coverage stores its figures by the ids of this words object, so the two must be used
  // together.
  const ReadingCoverage coverage(state, words);
  std::string text = "lesson\tentry\trunning\trunning_percent\tdistinct\tdistinct_percent\tnew\n";
  const auto& lessons = coverage.Lessons();
  for (size_t r = 0; r < lessons.size(); ++r) {
    const LessonCoverage& lesson = lessons[r];
    text += LessonColumns(state, r);
    // Running words are measured against all occurrences, distinct words against the number of
    // different words. If the text is "ana ki ana" and only "ana" is readable, the running columns
    // are 2 and 66.7, the distinct columns 1 and 50.0.
    text += std::to_string(lesson.readableRunning) + '\t' + Percentage(lesson.readableRunning, words.Total()) + '\t';
    text +=
        std::to_string(lesson.readableDistinct) + '\t' + Percentage(lesson.readableDistinct, words.Distinct()) + '\t';
    text += std::to_string(lesson.newDistinct) + '\n';
  }
  return text;
}

std::optional<std::string> GetSightWordSuggestionLines(const WordAnalysis& state, size_t lessonIndex, size_t limit) {
  if (!state.teachingOrder) return std::nullopt;
  const RunningWords words = RunningWordsOf(state);
  const ReadingCoverage coverage(state, words);
  std::string text;
  // Each percentage stands for its word alone and is not accumulated down the list: 3 occurrences
  // among 40 running words give "7.5".
  for (const SightWordSuggestion& suggestion : SuggestSightWords(words, coverage, lessonIndex, limit))
    text += suggestion.word + '\t' + std::to_string(suggestion.occurrences) + '\t' +
            Percentage(suggestion.occurrences, words.Total()) + '\n';
  return text;
}

std::optional<std::string> GetLessonWarningsText(const WordAnalysis& state) {
  if (!state.teachingOrder) return std::nullopt;
  const RunningWords words = RunningWordsOf(state);
  const ReadingCoverage coverage(state, words);
  // Stays empty when no lesson has a warning, which callers can tell apart from the nullopt of a
  // missing teaching order.
  std::string text;
  for (const LessonWarning& warning : FindLessonWarnings(state, coverage))
    text += LessonColumns(state, warning.lessonIndex) + LessonWarningKindName(warning.kind) + '\n';
  return text;
}

// Needs no teaching order, hence a plain string where the other reports return an optional.
std::string GetTextCheckText(const WordAnalysis& state) {
  std::string text;
  for (const TextFinding& finding : CheckTexts(state))
    text += std::string(TextFindingKindName(finding.kind)) + '\t' + finding.details + '\n';
  return text;
}

}  // namespace boravin
