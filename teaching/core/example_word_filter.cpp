// The filter pass over example words: part of speech, position in syllable and word, text.
#include "teaching/core/example_word_filter.h"

#include "analysis/core/word_analysis.h"
#include "teaching/core/syllables.h"

namespace boravin {

namespace {

// Decides whether an example word is shown and as which grapheme sequence. Pass tests part of
// speech, then position, then text, and the first test that fails ends it. The constructor fixes
// which position groups are active, while the other settings are read from the analysis at each
// call.
constexpr size_t kSyllableGroup = 0;
// Boxes 0 to 2 form the syllable group, boxes 3 to 5 the word group.
constexpr size_t kWordGroup = 3;
constexpr std::string_view kSyllableBoundary = ".";

// Whether the checked boxes of a group accept a place that is initial, medial or final.
bool GroupAccepts(const PositionFilters& filters, size_t firstBox, bool initial, bool final) {
  // A lone grapheme is both initial and final: either of those boxes accepts it, the medial box
  // does not.
  const bool medial = !initial && !final;
  return (filters[firstBox] && initial) || (filters[firstBox + 1] && medial) || (filters[firstBox + 2] && final);
}

bool JoinedContains(const GraphemeList& sequence, std::string_view text) {
  std::string joined;
  // Boundaries are left out so that text is found across a syllable break: "a", ".", "ta" joins to
  // "ata", which contains "at".
  for (std::string_view entry : sequence)
    if (entry != kSyllableBoundary) joined += entry;
  return joined.find(text) != std::string::npos;
}

}  // namespace

bool PositionGroupActive(const PositionFilters& filters, size_t firstBox) {
  // With three checked every place would pass, and with none no word could, so both counts switch
  // the group off.
  const int checked = filters[firstBox] + filters[firstBox + 1] + filters[firstBox + 2];
  return checked > 0 && checked < 3;
}

ExampleWordFilter::ExampleWordFilter(const WordAnalysis& state) : state_(state) {
  // These flags are not refreshed later: after the position boxes change, a new filter object is
  // needed.
  if (state.position_filters) {
    syllableGroupActive_ = PositionGroupActive(*state.position_filters, kSyllableGroup);
    wordGroupActive_ = PositionGroupActive(*state.position_filters, kWordGroup);
  }
}

std::optional<ShownSequence> ExampleWordFilter::Pass(std::string_view grapheme, std::string_view word) const {
  if (!HasWantedPartOfSpeech(word)) return std::nullopt;

  // Every example word has its graphemes; one without would show as nothing rather than fail.
  static const GraphemeList kNoGraphemes;
  // The fallback list is static because the returned sequence may point at it after this call
  // ends.
  const GraphemeList* graphemes = state_.wordsAsGraphemes ? state_.wordsAsGraphemes->find(word) : nullptr;
  ShownSequence shown{graphemes ? graphemes : &kNoGraphemes, {}};

  if (state_.position_filters) {
    GraphemeList syllabified = process_syllables(*shown.stored, state_.user_defined_vowels,
                                                             state_.syllable_vowels_together,
                                                             state_.syllable_consonants_together);
    if (!HasWantedPosition(grapheme, syllabified, shown.stored->size())) return std::nullopt;
    // A null stored pointer makes Entries() give the syllabified list. The move has to follow the
    // position test, which still reads that list. With only the word group active, the plain
    // graphemes are shown.
    if (syllableGroupActive_) shown = ShownSequence{nullptr, std::move(syllabified)};
  }

  if (!state_.word_text_filter.empty() && !JoinedContains(shown.Entries(), state_.word_text_filter))
    return std::nullopt;
  return shown;
}

bool ExampleWordFilter::HasWantedPartOfSpeech(std::string_view word) const {
  if (!state_.active_pos_filters || state_.active_pos_filters->empty()) return true;
  const std::vector<std::string>* partsOfSpeech = state_.words_with_pos.find(word);
  // While a part-of-speech filter is set, a word with no recorded part of speech is dropped.
  if (!partsOfSpeech) return false;
  for (const std::string& pos : *partsOfSpeech)
    if (state_.active_pos_filters->contains(pos)) return true;
  return false;
}

// Both groups are tested on one and the same occurrence of the grapheme.
bool ExampleWordFilter::HasWantedPosition(std::string_view grapheme, const GraphemeList& sequence,
                                          size_t length) const {
  const PositionFilters& filters = *state_.position_filters;
  const std::vector<std::string_view> syllabified(sequence.begin(), sequence.end());
  size_t k = 0;  // graphemes passed so far
  for (size_t t = 0; t < syllabified.size(); ++t) {
    if (syllabified[t] == kSyllableBoundary) continue;
    if (syllabified[t] == grapheme) {
      const bool syllableInitial = t == 0 || syllabified[t - 1] == kSyllableBoundary;
      const bool syllableFinal = t + 1 == syllabified.size() || syllabified[t + 1] == kSyllableBoundary;
      const bool syllableOk =
          !syllableGroupActive_ || GroupAccepts(filters, kSyllableGroup, syllableInitial, syllableFinal);
      // Word position uses k, which skips boundaries, not t. In b a . n a the last a has t = 4 but
      // k = 3, and with length 4 it is word-final.
      const bool wordOk = !wordGroupActive_ || GroupAccepts(filters, kWordGroup, k == 0, k + 1 == length);
      if (syllableOk && wordOk) return true;
    }
    ++k;
  }
  return false;
}

}  // namespace boravin
