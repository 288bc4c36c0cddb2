// Fuzzes loading a text: the SFM check with each answer of its dialog, the line rules, and the
// discovery of characters, words and affixes. The bytes go in from memory, as the file reader
// would hand them over, so no file is written per input.
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/core/sfm_text.h"
#include "base/core/user_messages.h"
#include "analysis/core/word_analysis.h"

namespace {

// The first input byte chooses the dialog's answer and the options; the rest is the file.
class FuzzedSfmDialog : public boravin::SfmDialog {
 public:
  explicit FuzzedSfmDialog(uint8_t choice) : choice_(choice) {}
  void Run(const std::string&) override {
    controls.removeMarkers = (choice_ & 1) != 0;
    controls.ignoreActive = (choice_ & 2) != 0;
    if (choice_ & 4) controls.ignoreEntry = "\\v id c";
    if (choice_ & 8) controls.processEntry = "lx \\ge |";
  }

 private:
  uint8_t choice_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t choice = data[0];
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

  boravin::WordAnalysis state;
  state.separateCombDiacritics = (choice & 16) != 0;
  if (choice & 32) state.affixes = {"re-", "-ing", "a-"};
  if (choice & 64) state.wordBreakChars.push_back("-");
  FuzzedSfmDialog dialog(choice);
  boravin::SilentMessages messages;
  if (state.AddWordsFromBytes("fuzz.txt", bytes, dialog, messages)) {
    for (size_t i = 0; i < state.words.size() && i < 3; ++i) (void)state.GetConcordance(state.words.at_index(i).first);
    state.ReprocessTextsForChars();
    state.ReprocessTextsForWords();
  }
  return 0;
}
