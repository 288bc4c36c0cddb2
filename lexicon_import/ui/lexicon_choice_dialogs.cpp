// The writing-system and marker questions of Add Lexicon, each a drop-down choice dialog.
#include "lexicon_import/ui/lexicon_choice_dialogs.h"

#include "lexicon_import/ui/choose_from_list_dialog.h"
#include "analysis/core/word_list_rows.h"
#include "base/core/translation.h"
#include "lexicon_import/core/writing_system_label.h"

namespace boravin {

// An empty result makes ChooseFromListDialog leave the line out altogether, so a question asked
// without a file name shows no bare "File:" text.
std::string LexiconChoiceDialogs::FileLine() const {
  return context.fileName.empty() ? "" : TrFormat("File: {}", {FileDisplayName(context.fileName, false)});
}

std::optional<std::string> LexiconChoiceDialogs::ChooseWritingSystem(const std::vector<std::string>& writingSystems) {
  std::vector<std::string> items;
  items.reserve(writingSystems.size());
  // One label per tag, in the same order: the dialog answers with an index, and that index is used
  // below to pick the tag from writingSystems. Sorting or filtering the labels here would return
  // the wrong tag.
  for (const std::string& tag : writingSystems) items.push_back(WritingSystemLabel(tag, displayLanguage_));
  const ChooseFromListDialog dialog(Tr("Choose writing system"), Tr("Select the writing system to use:"), FileLine(),
                                    items);
  const std::optional<size_t> chosen = dialog.Run(mainWindow_);
  if (!chosen) return std::nullopt;
  return writingSystems[*chosen];
}

// The kind of marker does not alter the dialog; what the user is asked comes entirely from prompt.
std::optional<std::string> LexiconChoiceDialogs::ChooseSFMMarker(SfmMarkerKind /*kind*/,
                                                                 const std::vector<std::string>& markers,
                                                                 const std::string& prompt) {
  std::vector<std::string> items;
  items.reserve(markers.size());
  for (const std::string& marker : markers) {
    const auto sample = context.markerSamples.find(marker);
    // Marker "ps" with sample "n" is shown as "\ps — n", and without a sample as "\ps" alone. The
    // answer is taken from markers by index, so none of this has to be stripped again.
    items.push_back("\\" + marker + (sample == context.markerSamples.end() ? "" : " \u2014 " + sample->second));
  }
  const ChooseFromListDialog dialog(Tr("Choose SFM marker"), prompt, FileLine(), items);
  const std::optional<size_t> chosen = dialog.Run(mainWindow_);
  if (!chosen) return std::nullopt;
  return markers[*chosen];
}

}  // namespace boravin
