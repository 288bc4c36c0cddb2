// Keeps a recovery copy of unsaved work while Boravin runs, and offers the copy a crash left.
#pragma once

#include <glibmm/main.h>

#include <chrono>
#include <functional>
#include <string>

#include "project/core/project_options.h"
#include "project/core/recovery_copies.h"
#include "project/ui/project_view.h"
#include "toolkit/ui/simple_yn_question.h"

namespace boravin {

class RecoveryKeeper {
 public:
  // Copies at most this often, so that a whole Bible is not written again every few seconds.
  static constexpr std::chrono::seconds kMinimumInterval{120};

  using OptionsSource = std::function<ProjectOptions()>;
  RecoveryKeeper(RecoveryCopies copies, ProjectView& view, OptionsSource options);
  ~RecoveryKeeper();
  RecoveryKeeper(const RecoveryKeeper&) = delete;
  RecoveryKeeper& operator=(const RecoveryKeeper&) = delete;

  // Starts looking at the work every few seconds: unsaved work gets its first copy at the next look
  // and a new one every kMinimumInterval while it stays unsaved; saved work loses its copy.
  void Start();
  // Writes or removes the copy as the work now stands, whatever the interval.
  void Look(std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());
  // The work is safe (saved, discarded, or the program quits normally): no copy is kept.
  void Discard();

  // Asks about every copy left by a Boravin that ended without a normal quit, newest first. Yes
  // opens the copy as unsaved work (through `open`, which reports its own failures) and asks no
  // more; No deletes it.
  void OfferStaleCopies(SimpleYNQuestion& question, const std::function<bool(const std::string&)>& open);

  const RecoveryCopies& Copies() const { return copies_; }

 private:
  void WriteCopy();

  RecoveryCopies copies_;
  ProjectView& view_;
  OptionsSource options_;
  bool copyAttempted_ = false;  // since the work last became unsaved
  std::chrono::steady_clock::time_point lastCopy_;
  sigc::connection watch_;
};

// The date of a copy as the question shows it, in the local time: "2026-12-21 14:05".
std::string RecoveryDateText(std::filesystem::file_time_type written);

}  // namespace boravin
