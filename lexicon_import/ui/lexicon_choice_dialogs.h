// Answers the questions of Add Lexicon with the writing-system and marker dialogs.
#pragma once

#include <gtkmm/window.h>

#include <optional>
#include <string>
#include <vector>

#include "lexicon_import/core/lexicon_questions.h"

namespace boravin {

class LexiconChoiceDialogs : public LexiconQuestions {
 public:
  // The dialogs are transient for the main window.
  explicit LexiconChoiceDialogs(Gtk::Window& mainWindow) : mainWindow_(mainWindow) {}

  std::optional<std::string> ChooseWritingSystem(const std::vector<std::string>& writingSystems) override;
  // Offers each marker with its backslash; the answer comes back without it.
  std::optional<std::string> ChooseSFMMarker(SfmMarkerKind kind, const std::vector<std::string>& markers,
                                             const std::string& prompt) override;

 private:
  Gtk::Window& mainWindow_;
};

}  // namespace boravin
