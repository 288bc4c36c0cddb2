// Fuzzes the SFM dictionary reader: decoding, fields and entries, the values offered beside the
// markers, the records for every offered marker pair, and adding them to an analysis.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/core/user_messages.h"
#include "analysis/core/word_analysis.h"
#include "lexicon_import/core/add_lexicon.h"
#include "lexicon_import/core/sfm_lexicon.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const boravin::SfmLexiconPrepResult prep = boravin::ParseSFMLexicon(bytes);
  boravin::WordAnalysis state;
  boravin::SilentMessages messages;
  // The values offered beside the markers: one per offered marker at most, never empty.
  const auto samples = boravin::FirstMarkerValues(prep.entries, prep.lexemeMarkers);
  if (samples.size() > prep.lexemeMarkers.size()) __builtin_trap();
  for (const auto& [marker, value] : samples)
    if (value.empty()) __builtin_trap();
  for (const std::string& lexemeMarker : prep.lexemeMarkers) {
    std::optional<std::string> posMarker;
    if (!prep.posMarkers.empty()) posMarker = prep.posMarkers.back();
    const auto records = boravin::LoadSFMLexicon(prep.entries, lexemeMarker, posMarker);
    for (const auto& record : records)
      if (record.lexeme.empty()) __builtin_trap();  // the reader never gives an empty lexeme
    if (!records.empty()) boravin::AddLexiconData(state, "fuzz.db", records, messages);
  }
  return 0;
}
