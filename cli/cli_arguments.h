// The command line of boravin-cli, parsed into one request.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace boravin::cli {

// A command line that does not follow the contract (exit status 2).
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One input, in command-line order: a text, or a lexicon.
struct Input {
  enum class Kind { kText, kLexicon } kind;
  std::string path;
};

// One output, in command-line order.
struct Output {
  enum class Kind {
    kTeachingOrder,
    kWordList,
    kPhrases,
    kMark,
    kSave,
    kCoverage,
    kSuggestSightWords,
    kLessonWarnings,
    kCheckTexts
  } kind;
  std::string path;    // the file of every output but phrases and suggestions ("-" is standard output)
  int64_t lesson = 0;  // phrases, mark, suggestions: 1 is the first lesson
  uint64_t count = 0;  // suggestions: how many at most
};

struct Request {
  bool help = false;     // --help: the usage text on standard output, nothing else done
  bool version = false;  // --version: the program's name and version, nothing else done
  std::optional<std::string> project;
  std::optional<std::string> save;  // also among the outputs, where it stands on the command line
  std::vector<Input> inputs;
  std::optional<std::string> writingSystem;
  std::optional<std::string> lexemeMarker;
  std::optional<std::string> posMarker;

  enum class SfmAnswer { kAsShown, kKeepMarkers, kIgnore, kOnly } sfmAnswer = SfmAnswer::kAsShown;
  std::string sfmList;  // for kIgnore and kOnly

  bool separateDiacritics = false;
  std::optional<std::string> wordBreaking;
  std::optional<std::string> wordForming;
  std::optional<std::string> affixes;
  std::optional<std::string> digraphs;
  bool countEachWordOnce = false;
  bool affixesAsWords = false;

  std::vector<Output> outputs;
};

// Throws UsageError with a message for the user.
Request ParseArguments(const std::vector<std::string>& args);

std::string UsageText();

// "boravin-cli" and the release version, as --version prints them.
std::string VersionText();

}  // namespace boravin::cli
