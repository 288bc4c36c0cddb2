// The writing-system and marker questions of Add Lexicon, each a drop-down choice dialog.
#include "lexicon_import/ui/lexicon_choice_dialogs.h"

#include "lexicon_import/ui/choose_from_list_dialog.h"
#include "base/core/translation.h"

namespace boravin {

std::optional<std::string> LexiconChoiceDialogs::ChooseWritingSystem(const std::vector<std::string>& writingSystems) {
  const ChooseFromListDialog dialog(Tr("Choose writing system"), Tr("Select the writing system to use:"),
                                    writingSystems);
  const std::optional<size_t> chosen = dialog.Run(mainWindow_);
  if (!chosen) return std::nullopt;
  return writingSystems[*chosen];
}

std::optional<std::string> LexiconChoiceDialogs::ChooseSFMMarker(SfmMarkerKind /*kind*/,
                                                                 const std::vector<std::string>& markers,
                                                                 const std::string& prompt) {
  std::vector<std::string> items;
  items.reserve(markers.size());
  for (const std::string& marker : markers) items.push_back("\\" + marker);
  const ChooseFromListDialog dialog(Tr("Choose SFM marker"), prompt, items);
  const std::optional<size_t> chosen = dialog.Run(mainWindow_);
  if (!chosen) return std::nullopt;
  return markers[*chosen];
}

}  // namespace boravin
