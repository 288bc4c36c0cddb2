// One run of boravin-cli: the inputs, the settings, then the outputs, as the GUI would do them.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/core/sfm_text.h"
#include "analysis/core/word_analysis.h"
#include "cli/cli_arguments.h"
#include "cli/stderr_messages.h"
#include "project/core/project_codec.h"
#include "project/core/project_options.h"

namespace boravin::cli {

// A failure the user must see (exit status 1); its message has not been printed yet.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Answers the SFM dialog of every SFM text as the command line says.
class CliSfmDialog : public SfmDialog {
 public:
  explicit CliSfmDialog(const Request& request) : request_(request) {}
  void Run(const std::string& preview) override;

 private:
  const Request& request_;
};

class Session {
 public:
  explicit Session(const Request& request);
  // Runs the whole request; throws Failure.
  void Run();

 private:
  struct PendingWrite {
    std::string path;  // "-" for standard output
    std::string text;
    bool exportFile;          // written with the byte-order mark and the export normalisation
    bool project = false;     // a project file: written whole or not at all
    bool storedText = false;  // an export written as stored (NFD), whatever the input texts were
  };

  void CheckSaveName() const;
  void OpenProject();

  void ReadInputs();
  void ReadInput(const Input& input);
  // Whether a step after the reading walks the stored lines of the texts again.
  bool LinesReadAfterInputs() const;
  // Whether every output is a word list, which reads none of the calculation's tables.
  bool WritesOnlyWordLists() const;
  // What the run reads of an opened project's large parts; the rest is only checked.
  ProjectParts PartsReadFromProject() const;
  void ApplyWordBreaks();
  void ApplyAffixes();
  void ApplyDigraphs();
  void ApplyCalculationOptions();
  std::vector<PendingWrite> ComputeOutputs() const;
  // The 0-based index of a lesson number given on the command line; a Failure when out of range.
  size_t LessonIndex(int64_t lessonNumber) const;
  std::string MarkReport(const Output& output) const;
  // A Failure naming the option when there is no teaching order.
  void RequireTeachingOrder(const char* option) const;
  void Write(const PendingWrite& pending);

  const Request& request_;
  WordAnalysis state_;
  CliSfmDialog sfmDialog_;
  StderrMessages messages_;
  // The font and the two radio groups, as the window would hold them; a project sets them.
  ProjectOptions options_;
};

}  // namespace boravin::cli
