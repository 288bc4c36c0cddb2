// The teaching-order calculation and the rebuild of example words for a given order.
#include "teaching/core/teaching_order.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "analysis/core/ordered_map.h"
#include "analysis/core/word_analysis.h"
#include "base/core/count_sum.h"
#include "teaching/core/digraph_list.h"
#include "teaching/core/grapheme_elimination.h"
#include "teaching/core/grapheme_segmenter.h"
#include "teaching/core/number_lists.h"

namespace boravin {

namespace {

bool IsAffixMorph(std::string_view morph) { return !morph.empty() && (morph.front() == '-' || morph.back() == '-'); }

std::string WithoutHyphens(std::string_view morph) {
  std::string out;
  out.reserve(morph.size());
  for (char c : morph)
    if (c != '-') out += c;
  return out;
}

// The morphs of an affix form, cut at single spaces (so empty morphs are kept).
template <typename F>
void ForEachMorph(std::string_view affixForm, F&& f) {
  size_t start = 0;
  while (true) {
    const size_t space = affixForm.find(' ', start);
    f(affixForm.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start));
    if (space == std::string_view::npos) return;
    start = space + 1;
  }
}

// Numbers every distinct grapheme string met, whether or not it is counted. Graphemes of up to
// seven bytes (nearly all) are looked up by their bytes packed into one integer.
class GraphemeNumbers {
 public:
  int Of(std::string_view grapheme) {
    if (grapheme.size() < 8) {
      uint64_t packed = grapheme.size();
      for (char c : grapheme) packed = packed << 8 | static_cast<unsigned char>(c);
      auto [id, added] = shortIds_.try_emplace(packed, static_cast<int>(names_.size()));
      if (added) names_.emplace_back(grapheme);
      return *id;
    }
    auto [id, added] = longIds_.try_emplace(std::string(grapheme), static_cast<int>(names_.size()));
    if (added) names_.emplace_back(grapheme);
    return *id;
  }
  size_t size() const { return names_.size(); }
  const std::string& Name(int id) const { return names_[static_cast<size_t>(id)]; }

 private:
  struct MixHash {
    size_t operator()(uint64_t key) const { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ULL) >> 20); }
  };
  OrderedMap<uint64_t, int, MixHash> shortIds_;
  OrderedMap<std::string, int> longIds_;
  std::vector<std::string> names_;
};

// Sight-word texts go with their lessons. The editor lets go of a sight-word lesson it shows, so
// that its text is not stored later under a number that will name another lesson.
void ClearSightWordTexts(WordAnalysis& state) {
  OrderedMap<LessonKey, std::string> kept;
  for (auto& [key, text] : state.lessonTexts)
    if (!IsSightWordLesson(key)) kept.insert_or_assign(key, std::move(text));
  state.lessonTexts = std::move(kept);
  if (state.selectedGrapheme && IsSightWordLesson(*state.selectedGrapheme)) state.selectedGrapheme.reset();
}

void ResetCalculatedFields(WordAnalysis& state) {
  state.wordsAsGraphemes.emplace();
  state.morphemesAsGraphemes.emplace();
  state.analysisWords.emplace();
  state.analysisMorphemes.emplace();
  state.graphemeUse.emplace();
  state.graphemeExampleWords.emplace();
  state.teachingOrder.emplace();
  state.sightWords.emplace();
  ClearSightWordTexts(state);
}

// Example words: highest weight first, ties in table order.
std::vector<std::string> ExampleWords(std::vector<int> wordNumbers, const OrderedMap<std::string, int64_t>& weights) {
  std::stable_sort(wordNumbers.begin(), wordNumbers.end(), [&](int a, int b) {
    return weights.at_index(static_cast<size_t>(a)).second > weights.at_index(static_cast<size_t>(b)).second;
  });
  std::vector<std::string> words;
  words.reserve(wordNumbers.size());
  for (int n : wordNumbers) words.push_back(weights.at_index(static_cast<size_t>(n)).first);
  return words;
}

// Walks the word table once: fills the graphemes, weights and totals of the state, and numbers
// what the elimination needs.
class CalculationTables {
 public:
  // The morph weights go straight into morphs, whose index numbers the morphs. When each word is
  // its one morph (no affixes, no divisions), the morph tables are the word tables and are not
  // built at all.
  CalculationTables(const GraphemeSegmenter& segmenter, bool excludeAffixes, bool countWords, size_t wordCount,
                    OrderedMap<std::string, int64_t>& morphs, bool wordsAreTheirMorphs)
      : segmenter_(segmenter),
        excludeAffixes_(excludeAffixes),
        countWords_(countWords),
        morphs_(morphs),
        wordsAreTheirMorphs_(wordsAreTheirMorphs) {
    if (!wordsAreTheirMorphs_) morphs_.reserve(wordCount);
    wordGraphemes_.starts.reserve(wordCount + 1);
  }

  // Returns the graphemes of the word; word and record stay in place (in the state's word table)
  // until Finish.
  GraphemeList AddWord(const std::string& word, const WordRecord& record) {
    const int wordNumber = static_cast<int>(wordGraphemes_.size());
    segmenter_.Segment(word, views_);
    for (std::string_view g : views_) wordGraphemes_.items.push_back(numbers_.Of(g));
    wordGraphemes_.EndList();
    GraphemeList graphemes(views_);

    const int64_t w = countWords_ ? record.count : 1;
    if (wordsAreTheirMorphs_) {
      removals_.emplace_back(wordNumber, wordNumber);
      Count(wordGraphemes_.Of(Index(wordNumber)), record.exclude, w);
      return graphemes;
    }
    ForEachMorph(record.affixForm, [&](std::string_view morph) {
      const bool affix = IsAffixMorph(morph);
      if (affix) {
        pendingRemovals_.push_back({wordNumber, WithoutHyphens(morph)});
        if (excludeAffixes_) return;
      }
      const int m = MorphNumber(morph, word);
      if (!affix) removals_.emplace_back(wordNumber, m);
      int64_t& value = morphs_.at_index(Index(m)).second;
      if (!record.exclude) value = AddCounts(value, w);
      Count(morphGraphemes_.Of(Index(m)), record.exclude, w);
    });
    return graphemes;
  }

  // Fills the morph graphemes and totals of the state and runs the elimination.
  void Finish(WordAnalysis& state) {
    const OrderedMap<std::string, int64_t>& morphs = morphs_;
    if (wordsAreTheirMorphs_) {
      morphs_ = state.analysisWords->SharedCopy();  // a weight of 0 for an excluded word, as for its morph
      state.morphemesAsGraphemes = state.wordsAsGraphemes->SharedCopy();
      morphGraphemes_ = wordGraphemes_;
    } else {
      // Same keys in the same order as the morph weights: their index is reused.
      size_t morph = 0;
      state.morphemesAsGraphemes = morphs.MapValues([&](const auto&) {
        views_.clear();
        for (int g : morphGraphemes_.Of(morph++)) views_.push_back(numbers_.Name(g));
        return GraphemeList(views_);
      });
    }
    for (size_t c = 0; c < countedNames_.size(); ++c) state.graphemeUse->try_emplace(countedNames_[c], totals_[c]);

    // From here on the lists hold counted numbers (-1 for a grapheme never counted).
    countedOf_.resize(numbers_.size(), -1);
    for (NumberLists* lists : {&morphGraphemes_, &wordGraphemes_})
      for (int& g : lists->items) g = countedOf_[static_cast<size_t>(g)];
    GraphemeElimination elimination(countedNames_.size());
    std::vector<int64_t> weights;
    weights.reserve(morphs.size());
    for (const auto& entry : morphs) weights.push_back(countWords_ ? entry.second : 1);
    elimination.SetMorphs(std::move(weights), std::move(morphGraphemes_));
    elimination.SetWords(std::move(wordGraphemes_));
    for (const PendingRemoval& pending : pendingRemovals_) {
      const size_t root = morphs.index_of(pending.key);
      if (root < morphs.size()) removals_.emplace_back(pending.word, static_cast<int>(root));
    }
    elimination.SetRemovals(std::move(removals_));
    pendingRemovals_ = decltype(pendingRemovals_)();  // the elimination needs the room

    std::vector<LessonKey> lessons;
    for (GraphemeElimination::Round& round : elimination.Run()) {
      const std::string& grapheme = countedNames_[static_cast<size_t>(round.grapheme)];
      if (totals_[static_cast<size_t>(round.grapheme)] > 0) lessons.emplace_back(grapheme);
      state.graphemeExampleWords->insert_or_assign(grapheme,
                                                   ExampleWords(std::move(round.words), *state.analysisWords));
    }
    state.teachingOrder->assign(lessons.rbegin(), lessons.rend());
  }

 private:
  static size_t Index(int number) { return static_cast<size_t>(number); }

  struct PendingRemoval {
    int word;
    std::string key;  // the affix without its hyphens: the root it removes, if there is one
  };

  int MorphNumber(std::string_view morph, const std::string& word) {
    const size_t known = morphs_.index_of(morph);
    if (known < morphs_.size()) return static_cast<int>(known);
    morphs_.try_emplace(std::string(morph), 0);
    const bool wholeWord = morph == word;  // nearly every word: its one morph
    if (wholeWord && !IsAffixMorph(morph)) {
      const std::span<const int> wordIds = wordGraphemes_.Of(wordGraphemes_.size() - 1);
      morphGraphemes_.items.insert(morphGraphemes_.items.end(), wordIds.begin(), wordIds.end());
    } else {
      const std::string segmented = IsAffixMorph(morph) ? WithoutHyphens(morph) : std::string(morph);
      segmenter_.Segment(segmented, views_);
      for (std::string_view g : views_) morphGraphemes_.items.push_back(numbers_.Of(g));
    }
    morphGraphemes_.EndList();
    return static_cast<int>(morphs_.size()) - 1;
  }

  // Adds the weight of a morph to the totals of its graphemes, every occurrence separately.
  void Count(std::span<const int> graphemes, bool excluded, int64_t w) {
    for (int g : graphemes) {
      const int counted = CountedNumber(g);
      if (!excluded) totals_[Index(counted)] = AddCounts(totals_[Index(counted)], w);
    }
  }

  // The number of a grapheme among the counted ones, in order of first meeting in a morph.
  int CountedNumber(int g) {
    if (countedOf_.size() <= static_cast<size_t>(g)) countedOf_.resize(numbers_.size(), -1);
    int& counted = countedOf_[static_cast<size_t>(g)];
    if (counted < 0) {
      counted = static_cast<int>(countedNames_.size());
      countedNames_.push_back(numbers_.Name(g));
      totals_.push_back(0);
    }
    return counted;
  }

  const GraphemeSegmenter& segmenter_;
  const bool excludeAffixes_;
  const bool countWords_;
  std::vector<std::string_view> views_;
  GraphemeNumbers numbers_;
  std::vector<int> countedOf_;  // grapheme number -> counted number, or -1
  std::vector<std::string> countedNames_;
  std::vector<int64_t> totals_;
  OrderedMap<std::string, int64_t>& morphs_;  // weight of every morph, in order of first meeting
  const bool wordsAreTheirMorphs_;
  NumberLists morphGraphemes_;  // every occurrence
  NumberLists wordGraphemes_;
  std::vector<std::pair<int, int>> removals_;  // (word, root morph it removes)
  std::vector<PendingRemoval> pendingRemovals_;
};

}  // namespace

bool HasTeachingOrder(const WordAnalysis& state) { return state.teachingOrder.has_value(); }

void CalculateTeachingOrder(WordAnalysis& state, bool excludeAffixes, bool countWords) {
  ResetCalculatedFields(state);
  if (state.words.empty()) return;
  SortDigraphsLongestFirst(state.digraphs);
  const GraphemeSegmenter segmenter(state.digraphs, state.separateCombDiacritics);
  const auto& words = std::as_const(state.words);
  // A word that holds a space (one read from a project file) is several morphs even as its own form.
  const bool wordsAreTheirMorphs = std::all_of(words.begin(), words.end(), [](const auto& entry) {
    return entry.second.affixForm == entry.first && entry.first.find(' ') == std::string::npos &&
           !IsAffixMorph(entry.first);
  });
  CalculationTables tables(segmenter, excludeAffixes, countWords, state.words.size(), *state.analysisMorphemes,
                           wordsAreTheirMorphs);
  // Same keys in the same order as the word table: its index is reused.
  state.wordsAsGraphemes =
      state.words.MapValues([&](const auto& entry) { return tables.AddWord(entry.first, entry.second); });
  state.analysisWords = state.words.MapValues([&](const auto& entry) -> int64_t {
    return entry.second.exclude ? 0 : countWords ? entry.second.count : 1;
  });
  tables.Finish(state);
  state.teachingOrderChanged = false;
}

void StoreTeachingOrderBuildExampleWordsLists(WordAnalysis& state, const std::vector<LessonKey>& entries) {
  if (!state.analysisWords) state.analysisWords.emplace();
  if (!state.graphemeExampleWords) state.graphemeExampleWords.emplace();
  const OrderedMap<std::string, int64_t>& weights = *state.analysisWords;

  OrderedMap<std::string, size_t> slots;
  for (const LessonKey& entry : entries)
    if (const auto* grapheme = std::get_if<std::string>(&entry)) slots.try_emplace(*grapheme, slots.size());
  std::vector<std::vector<int>> wordsOf(slots.size());
  for (size_t w = 0; w < weights.size() && state.wordsAsGraphemes; ++w) {
    const GraphemeList* graphemes = std::as_const(*state.wordsAsGraphemes).find(weights.at_index(w).first);
    if (!graphemes) continue;
    for (std::string_view grapheme : *graphemes) {
      const size_t* slot = slots.find(grapheme);
      if (!slot) continue;
      std::vector<int>& words = wordsOf[*slot];
      if (words.empty() || words.back() != static_cast<int>(w)) words.push_back(static_cast<int>(w));
    }
  }

  std::vector<bool> left(weights.size(), true);
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    const auto* grapheme = std::get_if<std::string>(&*entry);
    if (!grapheme) continue;
    std::vector<int> taken;
    for (int w : wordsOf[slots.at(*grapheme)]) {
      if (!left[static_cast<size_t>(w)]) continue;
      left[static_cast<size_t>(w)] = false;
      taken.push_back(w);
    }
    state.graphemeExampleWords->insert_or_assign(*grapheme, ExampleWords(std::move(taken), weights));
  }
  state.teachingOrder = entries;
}

bool TeachingOrderModified(WordAnalysis& state, const std::vector<size_t>& rowOrigins) {
  if (!state.teachingOrder || rowOrigins.size() != state.teachingOrder->size()) return false;
  std::vector<bool> seen(rowOrigins.size(), false);
  std::vector<LessonKey> entries;
  entries.reserve(rowOrigins.size());
  for (size_t origin : rowOrigins) {
    if (origin >= seen.size() || seen[origin]) return false;
    seen[origin] = true;
    entries.push_back((*state.teachingOrder)[origin]);
  }
  StoreTeachingOrderBuildExampleWordsLists(state, entries);
  return true;
}

}  // namespace boravin
