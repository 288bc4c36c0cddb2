// One run of boravin-cli.
#include "cli/cli_session.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iostream>

#include "analysis/core/affixes.h"
#include "analysis/core/unicode_text.h"
#include "analysis/core/word_breaks.h"
#include "base/core/translation.h"
#include "cli/cli_lexicon_questions.h"
#include "insight/core/insight_reports.h"
#include "lessons/core/mark_report.h"
#include "lexicon_import/core/add_lexicon.h"
#include "project/core/exports.h"
#include "base/core/file_reader.h"
#include "base/core/display_path.h"
#include "project/core/project_codec.h"
#include "project/core/project_commands.h"
#include "project/core/project_file_error.h"
#include "teaching/core/digraph_list.h"
#include "teaching/core/phrase_concordance.h"
#include "teaching/core/teaching_order.h"
#include "teaching/core/teaching_order_text.h"

namespace boravin::cli {

namespace {

// Why a file could not be taken as a text or lexicon: the reader's reason, or its content.
std::string ReadFailure(const std::string& path) {
  std::string reason;
  if (ReadFileBytes(path, &reason)) reason = "not valid UTF-8 text";
  return DisplayPath(path) + ": " + reason;
}

// The clusters typed for the word-break dialog, in NFD.
std::vector<std::string> SplitClusters(std::string_view typed) { return SplitAtWhiteSpace(ToNFD(typed)); }

}  // namespace

void CliSfmDialog::Run(const std::string&) {
  switch (request_.sfmAnswer) {
    case Request::SfmAnswer::kAsShown:
      break;
    case Request::SfmAnswer::kKeepMarkers:
      controls.removeMarkers = false;
      break;
    case Request::SfmAnswer::kIgnore:
      controls.removeMarkers = true;
      controls.ignoreActive = true;
      controls.ignoreEntry = request_.sfmList;
      break;
    case Request::SfmAnswer::kOnly:
      controls.removeMarkers = true;
      controls.ignoreActive = false;
      controls.processEntry = request_.sfmList;
      break;
  }
}

// The vernacular font of a new run on Linux; without a window it only travels with the project.
constexpr const char* kDefaultFontName = "Ubuntu 14";

Session::Session(const Request& request)
    : request_(request), sfmDialog_(request), options_{kDefaultFontName, true, true} {}

void Session::Run() {
  if (request_.save) CheckSaveName();
  if (request_.project) OpenProject();
  if (request_.separateDiacritics && !state_.separateCombDiacritics) SetSeparateCombiningDiacritics(state_, true);
  ReadInputs();
  ApplyWordBreaks();
  ApplyAffixes();
  ApplyDigraphs();
  ApplyCalculationOptions();
  // As leaving the Word Discovery page: only a stale order is calculated again.
  if (state_.teachingOrderChanged) CalculateTeachingOrder(state_, options_.affixesExcluded, options_.countEachWord);
  const std::vector<PendingWrite> writes = ComputeOutputs();
  for (const PendingWrite& pending : writes) Write(pending);
}

// As Save As would refuse the name, before any work is done.
void Session::CheckSaveName() const {
  if (RefusedSaveAsName(*request_.save)) throw Failure("--save: " + SaveAsExtensionText());
  ProjectLocation location("");
  location.Remember(*request_.save);
  if (!IsValidProjectName(location.ProjectName())) throw Failure("--save: " + Tr("Invalid file name."));
}

// As Open does: the project's state replaces the new one, then its font and radio choices are
// applied with both change flags kept as the file had them.
void Session::OpenProject() {
  ProjectLocation location("");
  try {
    LoadedProject loaded = LoadProject(*request_.project, location, messages_, PartsReadFromProject());
    state_ = std::move(loaded.state);
    options_ = std::move(loaded.options);
  } catch (const ProjectFileError& e) {
    throw Failure(e.what());
  }
  const bool dataChanged = state_.dataChanged;
  const bool teachingOrderChanged = state_.teachingOrderChanged;
  state_.ProcessAffixes();  // applying the font rebuilds the markup
  state_.dataChanged = dataChanged;
  state_.teachingOrderChanged = teachingOrderChanged;
}

// Word lists, the teaching order and marked lessons come from the words alone; the project, the
// phrases, the insight reports and new word-breaking characters go back to the texts.
bool Session::LinesReadAfterInputs() const {
  if (request_.wordBreaking || request_.wordForming) return true;
  return std::any_of(request_.outputs.begin(), request_.outputs.end(), [](const Output& output) {
    switch (output.kind) {
      case Output::Kind::kWordList:
      case Output::Kind::kTeachingOrder:
      case Output::Kind::kMark:
        return false;
      case Output::Kind::kPhrases:
      case Output::Kind::kSave:
      case Output::Kind::kCoverage:
      case Output::Kind::kSuggestSightWords:
      case Output::Kind::kLessonWarnings:
      case Output::Kind::kCheckTexts:
        return true;
    }
    return true;
  });
}

// A word list is the words and their counts alone: it reads none of the calculation's tables.
bool Session::WritesOnlyWordLists() const {
  return std::all_of(request_.outputs.begin(), request_.outputs.end(),
                     [](const Output& output) { return output.kind == Output::Kind::kWordList; });
}

// The project's lines as the texts' lines, and more: diacritics made separate sort the characters
// of every stored line again. The calculation's tables serve every output but the word list, and
// a stale order is calculated again without them. The forms of automatically marked words are
// always rebuilt on opening.
ProjectParts Session::PartsReadFromProject() const {
  ProjectParts parts;
  parts.lines = LinesReadAfterInputs() || request_.separateDiacritics;
  parts.calculationTables = !WritesOnlyWordLists();
  parts.automaticForms = false;  // OpenProject marks the affixes again
  return parts;
}

void Session::ReadInputs() {
  // The lines of a run that never reads them again go as soon as their words are counted, so a
  // large corpus is never held whole.
  const bool keepLines = LinesReadAfterInputs();
  for (const Input& input : request_.inputs) {
    ReadInput(input);
    if (!keepLines) state_.fileLines.back() = std::vector<std::string>();
  }
}

void Session::ReadInput(const Input& input) {
  if (input.kind == Input::Kind::kLexicon) {
    CliLexiconQuestions questions(request_, input.path);
    if (!AddLexiconFromFile(state_, input.path, questions, messages_)) {
      if (!ReadFileBytes(input.path)) throw Failure("could not read " + ReadFailure(input.path));
      throw Failure("no lexicon data loaded from " + DisplayPath(input.path));
    }
    return;
  }
  if (!state_.AddWordsFromFile(input.path, sfmDialog_, messages_))
    throw Failure("could not read " + ReadFailure(input.path));
  state_.dataChanged = true;
}

void Session::ApplyWordBreaks() {
  if (!request_.wordBreaking && !request_.wordForming) return;
  WordBreakLists lists(state_);
  for (const std::string& cluster : SplitClusters(request_.wordBreaking.value_or("")))
    if (!lists.MoveToBreaking(cluster)) throw Failure("--word-breaking: \"" + cluster + "\" is in neither list");
  for (const std::string& cluster : SplitClusters(request_.wordForming.value_or("")))
    if (!lists.MoveToForming(cluster)) throw Failure("--word-forming: \"" + cluster + "\" is in neither list");
  if (!ConfirmWordBreaks(state_, lists.BreakingClusters(), lists.FormingClusters())) return;
  messages_.ShowMessage(Tr("Reprocessing texts"), kIconWarning, WordBreaksChangedText());
  state_.ReprocessTextsForWords();
  state_.dataChanged = true;
}

void Session::ApplyAffixes() {
  if (!request_.affixes) return;
  switch (AcceptAffixList(state_, *request_.affixes)) {
    case AffixListAnswer::kRefused:
      throw Failure("--affixes: " + AffixListRefusedText());
    case AffixListAnswer::kUnchanged:
      return;
    case AffixListAnswer::kChanged:
      messages_.ShowMessage(Tr("Reprocessing texts"), kIconWarning, AffixesChangedText());
      state_.ProcessAffixes();
      state_.dataChanged = true;
      return;
  }
}

void Session::ApplyDigraphs() {
  if (!request_.digraphs) return;
  if (AcceptDigraphList(state_, *request_.digraphs) == DigraphListAnswer::kRefused)
    throw Failure("--digraphs: " + DigraphListRefusedText());
}

// Each option acts as a click on its other radio button: a change of choice marks the project
// changed and the order stale.
void Session::ApplyCalculationOptions() {
  auto toggle = [this](bool& choice, bool wanted) {
    if (choice == wanted) return;
    choice = wanted;
    state_.dataChanged = true;
    state_.teachingOrderChanged = true;
  };
  if (request_.countEachWordOnce) toggle(options_.countEachWord, false);
  if (request_.affixesAsWords) toggle(options_.affixesExcluded, false);
}

std::vector<Session::PendingWrite> Session::ComputeOutputs() const {
  std::vector<PendingWrite> writes;
  for (const Output& output : request_.outputs) {
    switch (output.kind) {
      case Output::Kind::kWordList:
        writes.push_back({output.path, GetWordListText(state_), true});
        break;
      case Output::Kind::kSave:
        try {
          writes.push_back({output.path, EncodeProject(state_, options_), false, true});
        } catch (const ProjectFileError& e) {
          throw Failure(e.what());
        }
        break;
      case Output::Kind::kMark:
        writes.push_back({"-", MarkReport(output), false});
        break;
      case Output::Kind::kTeachingOrder: {
        std::optional<std::string> text = GetTeachingOrderText(state_);
        if (!text) throw Failure("--teaching-order: there is no teaching order to export");
        writes.push_back({output.path, std::move(*text), true});
        break;
      }
      case Output::Kind::kPhrases:
        writes.push_back({"-", GetPhraseLines(state_, LessonIndex(output.lesson)), false});
        break;
      case Output::Kind::kCoverage:
        RequireTeachingOrder("--coverage");
        writes.push_back({output.path, *GetCoverageText(state_), true});
        break;
      case Output::Kind::kSuggestSightWords: {
        RequireTeachingOrder("--suggest-sight-words");
        const auto limit = static_cast<size_t>(std::min<uint64_t>(output.count, SIZE_MAX));
        writes.push_back({"-", *GetSightWordSuggestionLines(state_, LessonIndex(output.lesson), limit), false});
        break;
      }
      case Output::Kind::kLessonWarnings:
        RequireTeachingOrder("--lesson-warnings");
        writes.push_back({output.path, *GetLessonWarningsText(state_), true});
        break;
      case Output::Kind::kCheckTexts:
        writes.push_back({output.path, GetTextCheckText(state_), true, false, true});
        break;
    }
  }
  return writes;
}

size_t Session::LessonIndex(int64_t lessonNumber) const {
  const size_t lessons = state_.teachingOrder ? state_.teachingOrder->size() : 0;
  if (lessonNumber < 1 || static_cast<uint64_t>(lessonNumber) > lessons)
    throw Failure("lesson " + std::to_string(lessonNumber) + " is out of range (the teaching order has " +
                  std::to_string(lessons) + " lessons)");
  return static_cast<size_t>(lessonNumber - 1);
}

void Session::RequireTeachingOrder(const char* option) const {
  if (!state_.teachingOrder) throw Failure(std::string(option) + ": there is no teaching order");
}

std::string Session::MarkReport(const Output& output) const {
  const size_t lesson = LessonIndex(output.lesson);
  std::string reason;
  const std::optional<std::string> bytes = ReadFileBytes(output.path, &reason);
  if (!bytes)
    throw Failure("--mark: " + Tr("Error. File could not be read.") + " (" + DisplayPath(output.path) + ": " + reason +
                  ")");
  try {
    return MarkLessonFile(state_, lesson, *bytes);
  } catch (const MarkFileError& e) {
    throw Failure("--mark " + output.path + ": " + e.what());
  }
}

void Session::Write(const PendingWrite& pending) {
  if (pending.project) {
    try {
      WriteProjectFile(pending.path, pending.text);
    } catch (const ProjectFileError& e) {
      throw Failure(e.what());
    }
    return;
  }
  // Text written as stored is an export of decomposed text alone: no conversion, no reminder.
  const bool containsNFC = !pending.storedText && state_.containsNFC;
  const bool containsNFD = !pending.storedText && state_.containsNFD;
  if (pending.path != "-") {
    if (!WriteFile(pending.path, pending.text, containsNFC, containsNFD, messages_))
      throw Failure("could not write " + DisplayPath(pending.path));
    return;
  }
  const std::string bytes =
      pending.exportFile ? PrepareExportBytes(pending.text, containsNFC, containsNFD, messages_) : pending.text;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0)
    throw Failure("could not write to standard output");
}

}  // namespace boravin::cli
