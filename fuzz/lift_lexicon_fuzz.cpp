// Fuzzes the LIFT reader: parsing, the writing-system list, the records of each writing system,
// and adding them to an analysis.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/core/user_messages.h"
#include "analysis/core/word_analysis.h"
#include "lexicon_import/core/add_lexicon.h"
#include "lexicon_import/core/lexicon_read_error.h"
#include "lexicon_import/core/lift_lexicon.h"
#include "lexicon_import/core/writing_system_label.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    const boravin::LiftLexiconPrepResult prep = boravin::ParseLiftLexicon(bytes);
    boravin::WordAnalysis state;
    boravin::SilentMessages messages;
    size_t tried = 0;
    for (const std::string& writingSystem : prep.writingSystems) {
      if (++tried > 4) break;
      // The tag is offered with its name: the tag always leads, whatever ICU makes of it.
      if (boravin::WritingSystemLabel(writingSystem, "fr_FR").rfind(writingSystem, 0) != 0) __builtin_trap();
      const auto records = boravin::LoadLiftLexicon(prep.document, writingSystem);
      for (const auto& record : records)
        if (record.lexeme.empty()) __builtin_trap();  // the reader never gives an empty headword
      if (!records.empty()) boravin::AddLexiconData(state, "fuzz.lift", records, messages);
    }
    (void)boravin::LoadLiftLexicon(prep.document, "");
  } catch (const boravin::LexiconReadError&) {
  }
  return 0;
}
