// Times one marking pass of a 20,000-code-point lesson text at lesson 40 of a 60-lesson order whose
// 39 earlier lessons have texts of 2,000 code points: what every keystroke costs in the editor.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "analysis/core/unicode_text.h"
#include "analysis/core/word_analysis.h"
#include "lessons/core/lesson_context.h"
#include "lessons/core/mark_untaught.h"

namespace {

using boravin::LessonKey;
using boravin::WordAnalysis;

constexpr size_t kLessons = 60;
constexpr size_t kSelectedRow = 39;  // lesson 40
constexpr size_t kEarlierTextLength = 2000;
constexpr size_t kLessonTextLength = 20000;

// 52 graphemes as a Latin-script primer has them: letters, digraphs, letters with diacritics kept
// together, and three lone combining marks (as when diacritics count on their own).
std::vector<std::string> Graphemes() {
  std::vector<std::string> graphemes;
  for (char c : std::string("aeioumnktplsbdgrwyfhjvzc")) graphemes.emplace_back(1, c);
  for (const char* digraph : {"ng", "ny", "mb", "nd", "kp", "gb", "sh", "ch", "ngw", "kw", "gw", "ts", "dz"})
    graphemes.emplace_back(digraph);
  for (const char* base : {"a", "e", "i", "o", "u", "\u025B", "\u0254"})
    for (const char* mark : {"\u0301", "\u0300"}) graphemes.push_back(std::string(base) + mark);
  for (const char* mark : {"\u0303", "\u0304", "\u030C"}) graphemes.emplace_back(mark);
  return graphemes;
}

// Words of two to six graphemes (some from lessons after the selected one, some sight words),
// separated by spaces, a comma or a line end, until the text has `length` code points.
std::string SyntheticText(std::mt19937& random, const std::vector<std::string>& graphemes,
                          const std::vector<std::string>& sightWords, size_t length) {
  std::uniform_int_distribution<size_t> pickGrapheme(0, graphemes.size() - 1);
  std::uniform_int_distribution<size_t> pickSightWord(0, sightWords.size() - 1);
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_int_distribution<int> wordLength(2, 6);
  std::string text;
  size_t codePoints = 0;
  auto append = [&](const std::string& piece) {
    text += piece;
    codePoints += boravin::CodePointCount(piece);
  };
  while (codePoints < length) {
    if (percent(random) < 5) {
      append(sightWords[pickSightWord(random)]);
    } else {
      for (int i = wordLength(random); i > 0; --i) append(graphemes[pickGrapheme(random)]);
    }
    const int separator = percent(random);
    append(separator < 85 ? " " : separator < 95 ? ", " : "\n");
  }
  return text;
}

struct Fixture {
  WordAnalysis state;
  std::string lessonText;
};

Fixture MakeFixture() {
  Fixture fixture;
  WordAnalysis& state = fixture.state;
  state.wordBreakChars.push_back(",");
  state.sightWords.emplace();
  std::vector<LessonKey> order;
  const std::vector<std::string> graphemes = Graphemes();
  std::vector<std::string> sightWords;
  // Eight sight-word lessons spread over the order between the 52 letter lessons.
  for (size_t g = 0; g < graphemes.size(); ++g) {
    order.emplace_back(graphemes[g]);
    if (g % 7 == 3 && state.sightWords->size() < kLessons - graphemes.size()) {
      const std::vector<std::string> words = {"the" + std::to_string(g), "-and" + std::to_string(g)};
      state.sightWords->push_back(words);
      sightWords.insert(sightWords.end(), words.begin(), words.end());
      order.emplace_back(static_cast<int>(state.sightWords->size()));
    }
  }
  // Appended rather than "x" + std::to_string(n): GCC 12 at -O3 warns falsely (-Wrestrict, GCC bug
  // 105329) on a literal + a temporary string.
  while (order.size() < kLessons) order.emplace_back(std::string("x").append(std::to_string(order.size())));
  state.teachingOrder = order;

  std::mt19937 random(20261221);
  for (size_t row = 0; row < kSelectedRow; ++row)
    state.lessonTexts.insert_or_assign(order[row], SyntheticText(random, graphemes, sightWords, kEarlierTextLength));
  fixture.lessonText = SyntheticText(random, graphemes, sightWords, kLessonTextLength);
  return fixture;
}

void BM_MarkLessonText(benchmark::State& bench) {
  const Fixture fixture = MakeFixture();
  for (auto _ : bench) {
    boravin::Marking marking = boravin::MarkUntaught(fixture.state, fixture.lessonText, kSelectedRow, "ng");
    benchmark::DoNotOptimize(marking);
  }
  bench.SetItemsProcessed(static_cast<int64_t>(bench.iterations() * kLessonTextLength));
}
BENCHMARK(BM_MarkLessonText)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The share of the pass spent on the lesson's context: graphemes, sight words, earlier words.
void BM_LessonContext(benchmark::State& bench) {
  const Fixture fixture = MakeFixture();
  for (auto _ : bench) {
    boravin::LessonContext context(fixture.state, kSelectedRow);
    benchmark::DoNotOptimize(&context);
  }
}
BENCHMARK(BM_LessonContext)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
