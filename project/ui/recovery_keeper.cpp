// The recovery copy's timer, its writes, and the offer after a crash.
#include "project/ui/recovery_keeper.h"

#include <ctime>

#include "base/core/translation.h"
#include "base/core/user_messages.h"
#include "project/core/project_codec.h"
#include "project/core/project_file_error.h"
#include "toolkit/ui/logger.h"

namespace boravin {

namespace {

constexpr unsigned kLookSeconds = 5;

}  // namespace

RecoveryKeeper::RecoveryKeeper(RecoveryCopies copies, ProjectView& view, OptionsSource options)
    : copies_(std::move(copies)), view_(view), options_(std::move(options)) {}

RecoveryKeeper::~RecoveryKeeper() { watch_.disconnect(); }

void RecoveryKeeper::Start() {
  watch_ = Glib::signal_timeout().connect_seconds(
      [this] {
        Look();
        return true;
      },
      kLookSeconds);
}

void RecoveryKeeper::Look(std::chrono::steady_clock::time_point now) {
  if (!view_.Analysis().dataChanged) {
    if (copyAttempted_) Discard();
    return;
  }
  // A copy that could not be written is not tried again at every look either: each try encodes
  // the whole project.
  if (copyAttempted_ && now - lastCopy_ < kMinimumInterval) return;
  copyAttempted_ = true;
  lastCopy_ = now;
  WriteCopy();
}

void RecoveryKeeper::WriteCopy() {
  std::string reason;
  try {
    if (copies_.Write(EncodeProject(view_.Analysis(), options_()), &reason)) return;
  } catch (const ProjectFileError& error) {
    reason = error.what();
  }
  // Not shown: the user's own saves still work, and the next look tries again.
  Logger::Warning("the recovery copy could not be written: " + reason);
}

void RecoveryKeeper::Discard() {
  copies_.RemoveOwn();
  copyAttempted_ = false;
}

void RecoveryKeeper::OfferStaleCopies(SimpleYNQuestion& question, const std::function<bool(const std::string&)>& open) {
  for (const StaleRecoveryCopy& copy : copies_.StaleCopies()) {
    if (!question.Run(Tr("Recover unsaved work"), kIconWarning,
                      TrFormat("Recover unsaved work from {}?", {RecoveryDateText(copy.written)}))) {
      std::error_code ignored;
      std::filesystem::remove(copy.path, ignored);
      continue;
    }
    if (!open(copy.path.string())) return;  // the copy stays for the next start
    std::string reason;
    if (copies_.Adopt(copy, &reason)) {
      copyAttempted_ = true;
      lastCopy_ = std::chrono::steady_clock::now();
    } else {
      Logger::Warning("the recovered copy stays where it was: " + reason);
    }
    return;
  }
}

std::string RecoveryDateText(std::filesystem::file_time_type written) {
  const auto system = std::chrono::file_clock::to_sys(written);
  const std::time_t seconds = std::chrono::system_clock::to_time_t(system);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &seconds);
#else
  localtime_r(&seconds, &local);
#endif
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

}  // namespace boravin
