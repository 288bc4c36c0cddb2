// One run of boravin-cli.
#include "cli/cli_session.h"

#include <cstdio>
#include <iostream>

#include "analysis/core/affixes.h"
#include "analysis/core/unicode_text.h"
#include "analysis/core/word_breaks.h"
#include "app/core/translation.h"
#include "project/core/exports.h"
#include "teaching/core/digraph_list.h"
#include "teaching/core/teaching_order.h"
#include "teaching/core/teaching_order_text.h"

namespace boravin::cli {

namespace {

std::vector<std::string> SplitClusters(std::string_view typed) {
  const std::string text = ToNFD(typed);
  std::vector<std::string> clusters;
  std::string current;
  for (size_t i = 0; i < text.size();) {
    const size_t start = i;
    if (IsWhiteSpace(DecodeAt(text, i))) {
      if (!current.empty()) clusters.push_back(std::move(current));
      current.clear();
    } else {
      current.append(text, start, i - start);
    }
  }
  if (!current.empty()) clusters.push_back(std::move(current));
  return clusters;
}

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

void RefuseUnavailableOptions(const Request& request) {
  std::vector<std::string> refused;
  if (request.project) refused.push_back("--project");
  if (request.save) refused.push_back("--save");
  for (const Input& input : request.inputs)
    if (input.kind == Input::Kind::kLexicon) refused.push_back("--lexicon");
  if (request.writingSystem) refused.push_back("--writing-system");
  if (request.lexemeMarker) refused.push_back("--lexeme-marker");
  if (request.posMarker) refused.push_back("--pos-marker");
  for (const Output& output : request.outputs) {
    if (output.kind == Output::Kind::kPhrases) refused.push_back("--phrases");
    if (output.kind == Output::Kind::kMark) refused.push_back("--mark");
  }
  if (!refused.empty()) throw UsageError(refused.front() + " is not available in this version of boravin-cli");
}

Session::Session(const Request& request) : request_(request), sfmDialog_(request) {}

void Session::Run() {
  if (request_.separateDiacritics && !state_.separateCombDiacritics) SetSeparateCombiningDiacritics(state_, true);
  ReadInputs();
  ApplyWordBreaks();
  ApplyAffixes();
  ApplyDigraphs();
  ApplyCalculationOptions();
  // As leaving the Word Discovery page: only a stale order is calculated again.
  if (state_.teachingOrderChanged) CalculateTeachingOrder(state_, affixesExcluded_, countEachWord_);
  const std::vector<PendingWrite> writes = ComputeOutputs();
  for (const PendingWrite& pending : writes) Write(pending);
}

void Session::ReadInputs() {
  for (const Input& input : request_.inputs) {
    if (!state_.AddWordsFromFile(input.path, sfmDialog_, messages_))
      throw Failure("could not read " + input.path);
    state_.dataChanged = true;
  }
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
  if (request_.countEachWordOnce) toggle(countEachWord_, false);
  if (request_.affixesAsWords) toggle(affixesExcluded_, false);
}

std::vector<Session::PendingWrite> Session::ComputeOutputs() const {
  std::vector<PendingWrite> writes;
  for (const Output& output : request_.outputs) {
    switch (output.kind) {
      case Output::Kind::kWordList:
        writes.push_back({output.path, GetWordListText(state_), true});
        break;
      case Output::Kind::kTeachingOrder: {
        std::optional<std::string> text = GetTeachingOrderText(state_);
        if (!text) throw Failure("--teaching-order: there is no teaching order to export");
        writes.push_back({output.path, std::move(*text), true});
        break;
      }
      case Output::Kind::kPhrases:
      case Output::Kind::kMark:
        break;  // refused before the run starts
    }
  }
  return writes;
}

void Session::Write(const PendingWrite& pending) {
  if (pending.path != "-") {
    if (!WriteFile(pending.path, pending.text, state_.containsNFC, state_.containsNFD, messages_))
      throw Failure("could not write " + pending.path);
    return;
  }
  std::string bytes = pending.text;
  if (pending.exportFile) {
    if (NeedsEncodingReminder(state_.containsNFC, state_.containsNFD))
      messages_.ShowMessage(Tr("Encoding error"), kIconWarning, EncodingReminderText());
    bytes = ExportFileBytes(pending.text, state_.containsNFC, state_.containsNFD);
  }
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0)
    throw Failure("could not write to standard output");
}

}  // namespace boravin::cli
