// SFM texts: recognising them, the answer of the SFM dialog, and the rules that keep or join lines.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace boravin {

class WordAnalysis;

// What the SFM dialog's controls show; one set lasts the whole run, so answers carry over.
struct SfmDialogControls {
  bool removeMarkers = true;  // configureSFMRemoveButton
  bool ignoreActive = true;   // configureSFMIgnoreButton (else configureSFMProcessButton)
  std::string ignoreEntry;    // configureSFMIgnoreEntry
  std::string processEntry;   // configureSFMProcessEntry
};

// The preset a file's markers call for; a batch answer serves only files of the same preset.
enum class SfmPreset { kNone, kLexicon, kScripture };

// The file the dialog asks about and its place in the batch of files the user chose.
struct SfmBatchPlace {
  std::string fileName;
  size_t number = 1;  // from 1
  size_t total = 1;
};

// An answer the user gave for the remaining files of a batch, with the preset it was given under.
struct SfmBatchAnswer {
  SfmPreset preset = SfmPreset::kNone;
  SfmDialogControls controls;
};

// Asks the user how to treat the markers of one SFM file. The entries have been filled when Run
// is called; the dialog leaves its answer in the controls, whatever button closed it.
class SfmDialog {
 public:
  virtual ~SfmDialog() = default;
  virtual void Run(const std::string& preview) = 0;

  // A new batch of files: no answer serves it yet.
  void BeginBatch() { batchAnswer.reset(); }

  SfmDialogControls controls;
  // Set by whoever loads a batch, before each file; the dialog names the file with it.
  SfmBatchPlace place;
  // The dialog sets this when the user wants the answer for the remaining files of the batch.
  bool answerRestOfBatch = false;
  // Once given, later files of the batch with the same preset are read with it, unasked.
  std::optional<SfmBatchAnswer> batchAnswer;
};

// What the first ten lines of a file tell.
struct SfmProbe {
  bool readable = false;  // opened, decoded and not empty
  bool isSfm = false;     // more than 4 of the first 10 lines are marker lines
  std::string preview;
  std::vector<std::string> markerNames;  // in order of appearance, repeats kept
};

SfmProbe ProbeSfmText(std::string_view fileBytes);

// The preset of a probed file: "lx" among its markers makes a lexicon, else "h", "toc1" or "mt1" scripture.
SfmPreset SfmPresetOf(const SfmProbe& probe);

// Sets the state's lists and the controls from the marker names noted by the probe.
void ApplySfmPresets(WordAnalysis& state, const SfmProbe& probe, SfmDialogControls& controls);

// Fills the two entries from the state, as the dialog does before it runs.
void FillSfmEntries(const WordAnalysis& state, SfmDialogControls& controls);

// Reads the dialog's answer into the state.
void ApplySfmAnswer(WordAnalysis& state, const SfmDialogControls& controls);

// Turns the typed marker names ("\lx \ge" or "lx ge") into a "|"-joined list.
std::string MarkerListFromEntry(std::string_view entryText);

// Decides line by line which lines of an SFM file are kept, dropped or joined.
class SfmLineRules {
 public:
  // The lists are "|"-joined marker names, matched literally; processMarkers applies them and
  // removes the markers.
  SfmLineRules(bool processMarkers, std::string_view ignoreLines, std::string_view onlyLines);

  // One line of the file, still with its line end.
  void Feed(std::string_view line);
  std::vector<std::string>& KeptLines() { return kept_; }

 private:
  bool StartsWithListedMarker(std::string_view line, const std::vector<std::string>& names) const;
  std::string WithoutMarkers(std::string_view line) const;

  bool processMarkers_;
  std::vector<std::string> ignoreNames_;
  std::vector<std::string> onlyNames_;
  bool previousRemoved_ = false;
  std::vector<std::string> kept_;
};

}  // namespace boravin
