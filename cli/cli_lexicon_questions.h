// Answers the questions of Add Lexicon from the command line's --writing-system,
// --lexeme-marker and --pos-marker.
#pragma once

#include <string>

#include "cli/cli_arguments.h"
#include "lexicon_import/core/lexicon_questions.h"

namespace boravin::cli {

// The same answers serve every lexicon of the run; an answer is used only when a file offers a
// choice. A missing or unknown answer is a Failure that lists the choices, except that a missing
// part-of-speech marker means Cancel.
class CliLexiconQuestions : public LexiconQuestions {
 public:
  CliLexiconQuestions(const Request& request, std::string fileName)
      : request_(request), fileName_(std::move(fileName)) {}

  std::optional<std::string> ChooseWritingSystem(const std::vector<std::string>& writingSystems) override;
  std::optional<std::string> ChooseSFMMarker(SfmMarkerKind kind, const std::vector<std::string>& markers,
                                             const std::string& prompt) override;

 private:
  const Request& request_;
  std::string fileName_;
};

}  // namespace boravin::cli
