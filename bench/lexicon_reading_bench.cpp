// Reading the largest LIFT lexicon and SFM dictionary of the corpus, beside libxml2's bare parse
// of the same LIFT file, so the cost of the reader's own walk shows as a ratio.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/core/user_messages.h"
#include "analysis/core/word_analysis.h"
#include "lexicon_import/core/add_lexicon.h"
#include "lexicon_import/core/lift_lexicon.h"
#include "lexicon_import/core/sfm_lexicon.h"

namespace {

namespace fs = std::filesystem;

// The biggest file with one of the extensions below the corpus folder, or empty.
std::string LargestFile(const std::string& folder, std::initializer_list<std::string_view> extensions) {
  const fs::path root = fs::path(BORAVIN_CORPUS_DIR) / folder;
  fs::path best;
  // Missing folders and missing files both end as an empty string, which the benchmarks test
  // before they start timing.
  if (!fs::is_directory(root)) return {};
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const std::string extension = entry.path().extension().string();
    // The comparison is exact and minds case, so a file ending in .LIFT is not taken for .lift.
    if (std::find(extensions.begin(), extensions.end(), extension) == extensions.end()) continue;
    // The first match is taken whatever its size; after that only a strictly larger file replaces
    // it.
    if (best.empty() || entry.file_size() > fs::file_size(best)) best = entry.path();
  }
  if (best.empty()) return {};
  std::ifstream in(best, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file is read on the first call only, which each benchmark makes before its loop, so disk
// time stays out of the figures.
const std::string& LiftBytes() {
  static const std::string bytes = LargestFile("lift", {".lift"});
  return bytes;
}

const std::string& SfmBytes() {
  static const std::string bytes = LargestFile("sfm-dict", {".sfm", ".lex"});
  return bytes;
}

void BM_LibXml2ParseOnly(benchmark::State& state) {
  const std::string& bytes = LiftBytes();
  if (bytes.empty()) return state.SkipWithError("no LIFT lexicon in the corpus");
  for (auto _ : state) {
    // The size is passed as an int, so the file must be smaller than 2 GiB. XML_PARSE_NONET keeps
    // the parser from fetching anything over the network.
    xmlDoc* doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr, XML_PARSE_NONET);
    benchmark::DoNotOptimize(doc);
    // Freed in every round, or the trees would pile up in memory; the time for this is therefore
    // included.
    xmlFreeDoc(doc);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_LibXml2ParseOnly)->Unit(benchmark::kMillisecond);

// Parsing, the writing-system list and the records of every writing system.
void BM_ReadLiftLexicon(benchmark::State& state) {
  const std::string& bytes = LiftBytes();
  if (bytes.empty()) return state.SkipWithError("no LIFT lexicon in the corpus");
  for (auto _ : state) {
    // One parse serves all writing systems: with three of them a round is one parse and three
    // loads.
    const boravin::LiftLexiconPrepResult prep = boravin::ParseLiftLexicon(bytes);
    for (const std::string& writingSystem : prep.writingSystems)
      benchmark::DoNotOptimize(boravin::LoadLiftLexicon(prep.document, writingSystem));
  }
  // The bytes count once per round, however many writing systems are loaded, so the rate compares
  // directly with the bare parse.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadLiftLexicon)->Unit(benchmark::kMillisecond);

void BM_ReadSfmDictionary(benchmark::State& state) {
  const std::string& bytes = SfmBytes();
  if (bytes.empty()) return state.SkipWithError("no SFM dictionary in the corpus");
  for (auto _ : state) {
    // Parsing is repeated in each round, so the figure covers both parsing and building the
    // records.
    const boravin::SfmLexiconPrepResult prep = boravin::ParseSFMLexicon(bytes);
    benchmark::DoNotOptimize(boravin::LoadSFMLexicon(prep.entries, "lx", "ps"));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadSfmDictionary)->Unit(benchmark::kMillisecond);

// The dictionary's records added to a fresh analysis: encoding check, NFD, characters, words.
void BM_AddSfmDictionaryData(benchmark::State& state) {
  const std::string& bytes = SfmBytes();
  if (bytes.empty()) return state.SkipWithError("no SFM dictionary in the corpus");
  // Parsed and loaded before the loop, so only adding the records is timed.
  const boravin::SfmLexiconPrepResult prep = boravin::ParseSFMLexicon(bytes);
  const auto records = boravin::LoadSFMLexicon(prep.entries, "lx", "ps");
  boravin::SilentMessages messages;
  for (auto _ : state) {
    // Starts empty each round, so the words are new every time.
    boravin::WordAnalysis analysis;
    boravin::AddLexiconData(analysis, "dictionary", records, messages);
    benchmark::DoNotOptimize(analysis.words.size());
  }
  // Items are records here, so the rate reads as records per second, not bytes.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * records.size()));
}
BENCHMARK(BM_AddSfmDictionaryData)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
