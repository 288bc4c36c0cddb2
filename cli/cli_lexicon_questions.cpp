// Answering the Add Lexicon questions from the command line.
#include "cli/cli_lexicon_questions.h"

#include <algorithm>

#include "cli/cli_session.h"

namespace boravin::cli {

namespace {

// A lexicon may offer thousands of choices: a message names the first few and counts the rest.
constexpr size_t kChoicesShown = 20;

// Puts the prefix before each item shown, so the markers "lx" and "ge" come out as "\lx, \ge".
// With 23 items, the first 20 are joined by commas and " and 3 more" follows.
std::string ListOf(const std::vector<std::string>& items, std::string_view prefix) {
  std::string list;
  for (size_t i = 0; i < items.size() && i < kChoicesShown; ++i) {
    if (!list.empty()) list += ", ";
    list.append(prefix).append(items[i]);
  }
  if (items.size() > kChoicesShown) list += " and " + std::to_string(items.size() - kChoicesShown) + " more";
  return list;
}

bool Contains(const std::vector<std::string>& items, const std::string& item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

std::optional<std::string> CliLexiconQuestions::ChooseWritingSystem(const std::vector<std::string>& writingSystems) {
  // With nothing to offer, the dialog's OK gives no writing system either.
  if (writingSystems.empty()) return std::nullopt;
  const std::string choices = ListOf(writingSystems, "");
  if (!request_.writingSystem)
    throw Failure(fileName_ + " has several writing systems; choose one with --writing-system: " + choices);
  // The whole list is searched, not the shortened text in choices, so a writing system counted
  // only under "more" is still accepted. The match is exact, case included.
  if (!Contains(writingSystems, *request_.writingSystem))
    throw Failure("--writing-system: \"" + *request_.writingSystem + "\" is not a writing system of " + fileName_ +
                  ": " + choices);
  return request_.writingSystem;
}

std::optional<std::string> CliLexiconQuestions::ChooseSFMMarker(SfmMarkerKind kind,
                                                                const std::vector<std::string>& markers,
                                                                const std::string&) {
  const bool lexeme = kind == SfmMarkerKind::kLexeme;
  // Both branches name optionals inside request_, so this binds to the stored answer without
  // copying it.
  const std::optional<std::string>& answer = lexeme ? request_.lexemeMarker : request_.posMarker;
  const std::string option = lexeme ? "--lexeme-marker" : "--pos-marker";
  const std::string choices = ListOf(markers, "\\");
  if (!answer) {
    // Only the lexeme marker is compulsory; without a part-of-speech marker the caller gets
    // nullopt, not a Failure.
    if (!lexeme) return std::nullopt;
    throw Failure(fileName_ + " has several lexeme markers; choose one with " + option + ": " + choices);
  }
  // Markers are offered without their backslash, so one leading backslash is dropped: "\lx" and
  // "lx" both look for "lx". An empty answer fails starts_with and never reaches substr.
  const std::string name = answer->starts_with('\\') ? answer->substr(1) : *answer;
  if (!Contains(markers, name))
    throw Failure(option + ": \"" + *answer + "\" is not a marker of " + fileName_ + ": " + choices);
  return name;
}

}  // namespace boravin::cli
