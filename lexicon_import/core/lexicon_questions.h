// The questions Add Lexicon asks the user; the GUI answers with dialogs, the CLI from its options.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace boravin {

enum class SfmMarkerKind { kLexeme, kPartOfSpeech };

class LexiconQuestions {
 public:
  virtual ~LexiconQuestions() = default;
  // The chosen writing system, or absent on Cancel (always absent for an empty list).
  virtual std::optional<std::string> ChooseWritingSystem(const std::vector<std::string>& writingSystems) = 0;
  // The chosen marker name without its backslash, or absent on Cancel. The prompt is translated;
  // the kind says which of the two questions it is.
  virtual std::optional<std::string> ChooseSFMMarker(SfmMarkerKind kind, const std::vector<std::string>& markers,
                                                     const std::string& prompt) = 0;
};

}  // namespace boravin
