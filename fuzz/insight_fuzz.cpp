// Fuzzes the primer-insight reports over any loaded text: coverage, suggestions, lesson warnings
// and the text check, with a sight-word lesson made of the text's first words; figures that do
// not add up are a crash.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "analysis/core/break_class.h"
#include "analysis/core/sfm_text.h"
#include "analysis/core/word_analysis.h"
#include "base/core/user_messages.h"
#include "insight/core/insight_reports.h"
#include "insight/core/reading_coverage.h"
#include "insight/core/running_words.h"
#include "insight/core/sight_word_suggestions.h"
#include "teaching/core/sight_word_lessons.h"
#include "teaching/core/teaching_order.h"

namespace {

class PlainTextDialog : public boravin::SfmDialog {
 public:
  void Run(const std::string&) override {}
};

std::string TemporaryPath() {
  static const std::string path = "/tmp/boravin-fuzz-insight-" + std::to_string(getpid());
  return path;
}

void Check(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace

// The first input byte holds the options; the rest is the text file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t options = data[0];
  const std::string path = TemporaryPath();
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return 0;
  std::fwrite(data + 1, 1, size - 1, file);
  std::fclose(file);

  boravin::WordAnalysis state;
  state.separateCombDiacritics = (options & 1) != 0;
  if (options & 2) state.wordBreakChars.push_back("\xE2\x80\x99");
  PlainTextDialog dialog;
  boravin::SilentMessages messages;
  if (!state.AddWordsFromFile(path, dialog, messages)) return 0;
  (void)boravin::GetTextCheckText(state);
  boravin::CalculateTeachingOrder(state, (options & 4) != 0, (options & 8) != 0);
  if ((options & 16) && state.words.size() >= 2 && state.teachingOrder)
    (void)boravin::InsertSightWordsInTeachingOrder(state, state.teachingOrder->size() / 2,
                                                   {state.words.at_index(0).first, state.words.at_index(1).first});
  (void)boravin::GetCoverageText(state);
  (void)boravin::GetLessonWarningsText(state);

  const boravin::RunningWords words(state.fileLines, boravin::BreakClass(state.wordBreakChars));
  const boravin::ReadingCoverage coverage(state, words);
  uint64_t previous = 0;
  for (const boravin::LessonCoverage& lesson : coverage.Lessons()) {
    Check(lesson.readableRunning >= previous && lesson.readableRunning <= words.Total());
    Check(lesson.readableDistinct <= words.Distinct());
    previous = lesson.readableRunning;
  }
  if (!coverage.Lessons().empty()) {
    // What is readable at the last lesson and every word still unreadable make up the text.
    const size_t last = coverage.Lessons().size() - 1;
    uint64_t unreadable = 0;
    for (const auto& suggestion : boravin::SuggestSightWords(words, coverage, last, words.Distinct()))
      unreadable += suggestion.occurrences;
    Check(unreadable + coverage.Lessons()[last].readableRunning == words.Total());
  }
  return 0;
}
