// Saving and opening a project of a whole Bible, beside adding its texts again.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/core/sfm_text.h"
#include "analysis/core/unicode_text.h"
#include "analysis/core/user_messages.h"
#include "analysis/core/word_analysis.h"
#include "project/core/project_codec.h"
#include "project/core/project_commands.h"

namespace boravin {
namespace {

namespace fs = std::filesystem;

// Answers every SFM dialog by leaving its controls as they are.
class AsShownSfmDialog : public SfmDialog {
 public:
  void Run(const std::string&) override {}
};

std::vector<std::string> BibleBooks() {
  const fs::path folder = fs::path(BORAVIN_CORPUS_DIR) / "usfm" / "wolof-wol-kyg";
  std::vector<std::string> books;
  if (fs::is_directory(folder))
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".SFM") books.push_back(entry.path().string());
  std::sort(books.begin(), books.end());
  return books;
}

WordAnalysis AddTexts(const std::vector<std::string>& books) {
  WordAnalysis state;
  AsShownSfmDialog dialog;
  SilentMessages messages;
  for (const std::string& book : books) state.AddWordsFromFile(book, dialog, messages);
  return state;
}

// A base code point with the combining marks after it: a grapheme while no digraph is defined.
std::vector<std::string> Graphemes(std::string_view word) {
  std::vector<std::string> graphemes;
  for (size_t i = 0; i < word.size();) {
    const size_t start = i;
    const char32_t c = DecodeAt(word, i);
    if (graphemes.empty() || !IsMark(c)) graphemes.emplace_back();
    graphemes.back().append(word.substr(start, i - start));
  }
  return graphemes;
}

// The results of a teaching-order calculation, made by hand with the sizes a real one has: every
// word and morph split into graphemes, their weights, the graphemes ordered by how many words use
// them with three sight-word lessons among them, each word the example of the lesson that makes it
// readable, and a lesson text of a few verses for every lesson.
void FillTeachingFields(WordAnalysis& state) {
  auto& words = state.wordsAsGraphemes.emplace();
  auto& morphs = state.morphemesAsGraphemes.emplace();
  auto& wordWeights = state.analysisWords.emplace();
  auto& morphWeights = state.analysisMorphemes.emplace();
  auto& use = state.graphemeUse.emplace();
  for (const auto& [word, record] : state.words) {
    std::vector<std::string> graphemes = Graphemes(word);
    for (const std::string& grapheme : graphemes) ++*use.try_emplace(grapheme, 0).first;
    morphs.insert_or_assign(word, graphemes);
    words.insert_or_assign(word, std::move(graphemes));
    wordWeights.insert_or_assign(word, record.count);
    morphWeights.insert_or_assign(word, record.count);
  }
  std::vector<std::pair<std::string, int>> byUse(use.begin(), use.end());
  std::stable_sort(byUse.begin(), byUse.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  auto& order = state.teachingOrder.emplace();
  for (const auto& [grapheme, count] : byUse) order.emplace_back(grapheme);
  auto& sightWords = state.sightWords.emplace();
  for (int lesson = 1; lesson <= 3; ++lesson) {
    sightWords.push_back({state.words.at_index(3 * lesson).first, state.words.at_index(3 * lesson + 1).first});
    order.insert(order.begin() + std::min<std::ptrdiff_t>(5 * lesson, static_cast<std::ptrdiff_t>(order.size())),
                 LessonKey{lesson});
  }
  OrderedMap<std::string, size_t> position;
  for (size_t i = 0; i < byUse.size(); ++i) position.insert_or_assign(byUse[i].first, i);
  auto& examples = state.graphemeExampleWords.emplace();
  for (const auto& [grapheme, count] : byUse) examples.try_emplace(grapheme);
  for (const auto& [word, graphemes] : words) {
    size_t last = 0;
    for (const std::string& grapheme : graphemes) last = std::max(last, *position.find(grapheme));
    examples.find(byUse[last].first)->push_back(word);
  }
  const std::vector<std::string>& verses = state.fileLines.front();
  for (size_t i = 0; i < order.size(); ++i) {
    std::string text;
    for (size_t v = 0; v < 4; ++v) text += verses[(4 * i + v) % verses.size()] + "\n";
    state.lessonTexts.insert_or_assign(order[i], text);
  }
  state.teachingOrderChanged = false;
}

const ProjectOptions kOptions{"Ubuntu 14", true, true};

struct BibleProject {
  std::vector<std::string> books = BibleBooks();
  WordAnalysis state;
  fs::path folder = fs::temp_directory_path() / ("boravin-bench-project-" + std::to_string(::getpid()));
  ProjectLocation location{folder.string()};
  size_t fileBytes = 0;

  BibleProject() {
    if (books.empty()) return;
    state = AddTexts(books);
    FillTeachingFields(state);
    fs::create_directories(folder);
    location.Remember((folder / "wolof.bvdata").string());
    SaveProject(state, kOptions, location);
    fileBytes = fs::file_size(location.ProjectPath());
  }
  ~BibleProject() { fs::remove_all(folder); }
};

BibleProject& Project() {
  static BibleProject project;
  return project;
}

void BM_AddTexts(benchmark::State& bench) {
  BibleProject& project = Project();
  if (project.books.empty()) return bench.SkipWithError("the Wolof Bible of the corpus is missing");
  for (auto _ : bench) benchmark::DoNotOptimize(AddTexts(project.books).GetNumWords());
}

void BM_SaveProject(benchmark::State& bench) {
  BibleProject& project = Project();
  if (project.books.empty()) return bench.SkipWithError("the Wolof Bible of the corpus is missing");
  for (auto _ : bench) SaveProject(project.state, kOptions, project.location);
  bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * project.fileBytes));
}

// Opening as the program does it: read, decode, migrate, then the affix marking that applying the
// project's font runs.
void BM_OpenProject(benchmark::State& bench) {
  BibleProject& project = Project();
  if (project.books.empty()) return bench.SkipWithError("the Wolof Bible of the corpus is missing");
  SilentMessages messages;
  for (auto _ : bench) {
    ProjectLocation location(project.folder.string());
    LoadedProject loaded = LoadProject(project.location.ProjectPath(), location, messages);
    loaded.state.ProcessAffixes();
    benchmark::DoNotOptimize(loaded.state.GetNumWords());
  }
  bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * project.fileBytes));
  bench.counters["file_MB"] = static_cast<double>(project.fileBytes) / 1e6;
  bench.counters["words"] = static_cast<double>(project.state.GetNumWords());
}

BENCHMARK(BM_AddTexts)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace boravin

BENCHMARK_MAIN();
