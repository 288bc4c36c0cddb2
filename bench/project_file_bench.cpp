// Saving and opening a project of a whole Bible, beside adding its texts again.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/core/sfm_text.h"
#include "base/core/user_messages.h"
#include "analysis/core/word_analysis.h"
#include "bench/teaching_fields.h"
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
    bench::CalculateTeachingFields(state);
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
// project's font runs; the parts given are built, the others only checked.
void OpenProject(benchmark::State& bench, ProjectParts kept) {
  BibleProject& project = Project();
  if (project.books.empty()) return bench.SkipWithError("the Wolof Bible of the corpus is missing");
  SilentMessages messages;
  for (auto _ : bench) {
    ProjectLocation location(project.folder.string());
    LoadedProject loaded = LoadProject(project.location.ProjectPath(), location, messages, kept);
    loaded.state.ProcessAffixes();
    benchmark::DoNotOptimize(loaded.state.GetNumWords());
  }
  bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * project.fileBytes));
  bench.counters["file_MB"] = static_cast<double>(project.fileBytes) / 1e6;
  bench.counters["words"] = static_cast<double>(project.state.GetNumWords());
}

// As the window opens a project: everything.
void BM_OpenProject(benchmark::State& bench) { OpenProject(bench, ProjectParts::All()); }

// As a run that writes the word list alone opens it: without the lines and the calculation's tables.
void BM_OpenProjectForTheWordList(benchmark::State& bench) { OpenProject(bench, ProjectParts{false, false}); }

BENCHMARK(BM_AddTexts)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_OpenProjectForTheWordList)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace boravin

BENCHMARK_MAIN();
