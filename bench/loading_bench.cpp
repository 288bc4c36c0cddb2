// Loading texts as Add Texts does (read, SFM rules, NFD, characters, words, affixes), beside the
// time ICU alone takes to convert the same bytes to NFD and beside the simplest reader that could
// give a word list at all (the floor the real pipeline is measured against).
#include <benchmark/benchmark.h>
#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>

#include <string_view>
#include <unordered_map>

#include "analysis/core/text_lines.h"
#include "base/core/file_reader.h"
#include "bench/corpus_files.h"

namespace boravin::bench {
namespace {

void LoadAll(benchmark::State& run, const std::vector<std::string>& files, bool withAffixes) {
  if (files.empty()) {
    run.SkipWithError("no corpus");
    return;
  }
  for (auto _ : run) {
    WordAnalysis state;
    if (withAffixes) state.affixes = {"di-", "-al", "-aat", "-ee", "-oo", "-u", "-i", "ñu-"};
    LoadTexts(state, files);
    benchmark::DoNotOptimize(state.words.size());
  }
  run.SetBytesProcessed(static_cast<int64_t>(run.iterations() * TotalBytes(files)));
}

void IcuNfdOnly(benchmark::State& run, const std::vector<std::string>& files) {
  if (files.empty()) {
    run.SkipWithError("no corpus");
    return;
  }
  std::vector<std::string> texts;
  for (const std::string& f : files) texts.push_back(*ReadFileBytes(f));
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  for (auto _ : run) {
    for (const std::string& text : texts) {
      std::string out;
      icu::StringByteSink<std::string> sink(&out);
      nfd->normalizeUTF8(0, icu::StringPiece(text.data(), static_cast<int32_t>(text.size())), sink, nullptr, status);
      benchmark::DoNotOptimize(out.data());
    }
  }
  run.SetBytesProcessed(static_cast<int64_t>(run.iterations() * TotalBytes(files)));
}

// Reads each file, converts each line to NFD, splits it at ASCII white space and counts the pieces
// in a hash map: no SFM rules, no classes, no case.
void SimplestReader(benchmark::State& run, const std::vector<std::string>& files) {
  if (files.empty()) {
    run.SkipWithError("no corpus");
    return;
  }
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  for (auto _ : run) {
    std::unordered_map<std::string, int> counts;
    for (const std::string& file : files) {
      const std::string text = *ReadFileBytes(file);
      std::string line;
      for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        line.clear();
        icu::StringByteSink<std::string> sink(&line);
        nfd->normalizeUTF8(0, icu::StringPiece(text.data() + start, static_cast<int32_t>(end - start)), sink, nullptr,
                           status);
        const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
        for (size_t i = 0; i < line.size();) {
          while (i < line.size() && isSpace(line[i])) ++i;
          const size_t wordStart = i;
          while (i < line.size() && !isSpace(line[i])) ++i;
          if (i > wordStart) ++counts[line.substr(wordStart, i - wordStart)];
        }
        start = end + 1;
      }
    }
    benchmark::DoNotOptimize(counts.size());
  }
  run.SetBytesProcessed(static_cast<int64_t>(run.iterations() * TotalBytes(files)));
}

void BM_LoadWholeBible(benchmark::State& run) { LoadAll(run, WholeBible(), true); }
void BM_IcuNfdWholeBible(benchmark::State& run) { IcuNfdOnly(run, WholeBible()); }
void BM_SimplestReaderWholeBible(benchmark::State& run) { SimplestReader(run, WholeBible()); }
void BM_LoadLargestText(benchmark::State& run) { LoadAll(run, {LargestText()}, true); }
void BM_IcuNfdLargestText(benchmark::State& run) { IcuNfdOnly(run, {LargestText()}); }

BENCHMARK(BM_LoadWholeBible)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_IcuNfdWholeBible)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SimplestReaderWholeBible)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LoadLargestText)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_IcuNfdLargestText)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace boravin::bench

BENCHMARK_MAIN();
