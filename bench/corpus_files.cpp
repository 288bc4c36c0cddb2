// The corpus texts the benchmarks run on.
#include "bench/corpus_files.h"

#include <algorithm>
#include <filesystem>

#include "analysis/core/break_class.h"
#include "analysis/core/sfm_text.h"
#include "base/core/user_messages.h"

namespace boravin::bench {

namespace fs = std::filesystem;

namespace {

// Finds corpus files below BORAVIN_CORPUS_DIR and loads them into a WordAnalysis for the
// benchmarks. LoadTexts adds the paths it is given in their order, and SplitEveryLine then walks
// the lines the state holds. The dialog's empty Run lets loading go on without a user.
class ConfirmAsShown : public SfmDialog {
 public:
  void Run(const std::string&) override {}
};

}  // namespace

std::vector<std::string> WholeBible() {
  std::vector<std::string> files;
  const fs::path folder = fs::path(BORAVIN_CORPUS_DIR) / "usfm" / "wolof-wol-kyg";
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".SFM") files.push_back(entry.path().string());
  // A directory is listed in no fixed order; sorting makes every run load the books alike.
  std::sort(files.begin(), files.end());
  return files;
}

std::string LargestText() {
  std::string largest;
  uintmax_t size = 0;
  for (const char* folder : {"usfm", "text"}) {
    const fs::path root = fs::path(BORAVIN_CORPUS_DIR) / folder;
    if (!fs::exists(root)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || ext == ".tsv" || ext == ".xml" || ext == ".yaml" || ext == ".md") continue;
      // The strict comparison keeps the first of equally large files and passes over empty ones.
      if (entry.file_size() > size) size = entry.file_size(), largest = entry.path().string();
    }
  }
  return largest;
}

size_t TotalBytes(const std::vector<std::string>& files) {
  size_t total = 0;
  for (const std::string& f : files) total += fs::file_size(f);
  return total;
}

void LoadTexts(WordAnalysis& state, const std::vector<std::string>& files) {
  ConfirmAsShown dialog;
  SilentMessages messages;
  for (const std::string& f : files) state.AddWordsFromFile(f, dialog, messages);
}

size_t SplitEveryLine(const WordAnalysis& state) {
  const BreakClass breaks(state.wordBreakChars);
  std::vector<size_t> bounds;
  size_t elements = 0;
  for (const auto& file : state.fileLines)
    for (const std::string& line : file) {
      SplitKeepingSeparators(line, breaks, bounds);
      // Bounds are the edges of the elements, so 4 bounds mean 3 elements. An empty list would
      // make the unsigned subtraction wrap round, so each line must yield at least one bound.
      elements += bounds.size() - 1;
    }
  return elements;
}

}  // namespace boravin::bench
