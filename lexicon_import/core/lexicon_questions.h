// The questions Add Lexicon asks the user; the GUI answers with dialogs, the CLI from its options.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace boravin {

enum class SfmMarkerKind { kLexeme, kPartOfSpeech };

// What the questions may show beside the choices, so that the user can tell them apart: the file
// they are about and, for markers, one value of each marker from that file.
struct LexiconQuestionContext {
  std::string fileName;
  std::map<std::string, std::string> markerSamples;  // marker name (no backslash) -> its first value
};

class LexiconQuestions {
 public:
  virtual ~LexiconQuestions() = default;

  // Filled by the Add Lexicon flow before it asks.
  LexiconQuestionContext context;
  // The chosen writing system, or absent on Cancel (always absent for an empty list).
  virtual std::optional<std::string> ChooseWritingSystem(const std::vector<std::string>& writingSystems) = 0;
  // The chosen marker name without its backslash, or absent on Cancel. The prompt is translated;
  // the kind says which of the two questions it is.
  virtual std::optional<std::string> ChooseSFMMarker(SfmMarkerKind kind, const std::vector<std::string>& markers,
                                                     const std::string& prompt) = 0;
};

}  // namespace boravin
