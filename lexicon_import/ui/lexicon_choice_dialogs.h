// Answers the questions of Add Lexicon with the writing-system and marker dialogs.
#pragma once

#include <gtkmm/window.h>

#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "lexicon_import/core/lexicon_questions.h"

namespace boravin {

class LexiconChoiceDialogs : public LexiconQuestions {
 public:
  // The dialogs are transient for the main window.
  explicit LexiconChoiceDialogs(Gtk::Window& mainWindow) : mainWindow_(mainWindow) {}

  // The language in which writing systems are named (a code such as "fr_FR"); English at first.
  void SetDisplayLanguage(std::string code) { displayLanguage_ = std::move(code); }

  std::optional<std::string> ChooseWritingSystem(const std::vector<std::string>& writingSystems) override;
  // Offers each marker with its backslash and a value it has in the file; the answer comes back
  // without them.
  std::optional<std::string> ChooseSFMMarker(SfmMarkerKind kind, const std::vector<std::string>& markers,
                                             const std::string& prompt) override;

 private:
  // The line under the question: the file it is about.
  std::string FileLine() const;

  Gtk::Window& mainWindow_;
  std::string displayLanguage_ = "en_US";
};

}  // namespace boravin
