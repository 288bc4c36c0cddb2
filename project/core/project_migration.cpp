// Migration of project states from older data-model versions.
#include "project/core/project_migration.h"

#include "analysis/core/unicode_text.h"
#include "base/core/user_messages.h"
#include "analysis/core/word_analysis.h"
#include "base/core/translation.h"

namespace boravin {

// Upgrades a decoded state in place, in steps chosen by the file's version. A version 1 state
// passes through both the text conversion and the reset of newer fields, version 2 only through
// the reset, and version 3 through neither. The reminder text is used for versions that skip the
// conversion.
std::string ProjectEncodingReminderText() {
  return Tr("Warning: This is a reminder that your input data has inconsistent encoding,") + "\n" +
         Tr("with some characters composed and some decomposed. Ask a consultant to help you") + "\n" +
         Tr("make your data more consistent. Any outputs from Boravin (word list, teaching order)") + "\n" +
         Tr("will be output in decomposed format.");
}

void MigrateProject(int version, WordAnalysis& state, MessageSink& messages) {
  if (version == 1) {
    // Version 1 stored the texts as they were typed.
    state.containsNFC = false;
    state.containsNFD = false;
    state.userInformedEncodingError = false;
    for (std::vector<std::string>& lines : state.fileLines) {
      // The check must see the lines as they were typed; after the NFD conversion below, a mix of
      // composed and decomposed characters could no longer be found.
      state.CheckEncoding(lines, messages);
      for (std::string& line : lines)
        if (!IsNFD(line)) line = ToNFD(line);
    }
    state.dataChanged = true;
  } else if (state.containsNFC && state.containsNFD) {
    messages.ShowMessage(Tr("Encoding error"), kIconWarning, ProjectEncodingReminderText());
  }
  // A freshly built state supplies the defaults, so these fields match those of a new project.
  if (version < 3) {
    const WordAnalysis defaults;
    state.pos_tags = defaults.pos_tags;
    state.words_with_pos = defaults.words_with_pos;
    state.active_pos_filters = defaults.active_pos_filters;
    state.position_filters = defaults.position_filters;
    state.syllable_vowels_together = defaults.syllable_vowels_together;
    state.syllable_consonants_together = defaults.syllable_consonants_together;
    state.user_defined_vowels = defaults.user_defined_vowels;
    state.dataChanged = true;
  }
  // Runs for every version and does not set dataChanged, so a current file still opens as
  // unchanged.
  state.word_text_filter.clear();
}

}  // namespace boravin
