// The reference calculation: every frequency recounted against every morph left, in every round.
#include "teaching/tests/reference_teaching_order.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <utility>

#include "analysis/core/unicode_text.h"
#include "analysis/core/word_analysis.h"

namespace boravin {

namespace {

// Computes a teaching order by plain recounting, so that a faster calculation can be compared with
// it. ReferenceGraphemePattern cuts text with one regular expression, in which digraphs are
// written as code point escapes so that none of their characters acts as an operator.
// ReferenceCalculateTeachingOrder cuts words and morphs, adds up their use, then repeatedly
// removes the least frequent grapheme and builds the order from its end.
// ReferenceStoreTeachingOrderBuildExampleWordsLists hands out example words for an order it is
// given; it reads tables the calculation fills, so these must exist first.
std::string EscapedLiterally(std::string_view text) {
  std::string out;
  for (char32_t c : ToU32(text)) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "\\x{%X}", static_cast<unsigned>(c));
    out += buffer;
  }
  return out;
}

// Empty parts are kept: an empty text gives one empty part, and two spaces in a row give an empty
// part between them.
std::vector<std::string> SplitAtSingleSpaces(const std::string& text) {
  std::vector<std::string> parts{""};
  for (char c : text) {
    if (c == ' ')
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

// The test for empty comes first because front() and back() need at least one character.
bool BeginsOrEndsWithHyphen(const std::string& morph) {
  return !morph.empty() && (morph.front() == '-' || morph.back() == '-');
}

// Removes inner hyphens as well, so "-a-b" becomes "ab".
std::string RemoveHyphens(const std::string& morph) {
  std::string out;
  for (char c : morph)
    if (c != '-') out += c;
  return out;
}

// Compares whole graphemes: "n" is not found in "ng", "a".
bool Contains(const GraphemeList& sequence, const std::string& item) {
  return std::find(sequence.begin(), sequence.end(), item) != sequence.end();
}

// Highest value first; words of equal value keep the order they came in.
std::vector<std::string> SortedByValue(std::vector<std::pair<std::string, int64_t>> words) {
  std::stable_sort(words.begin(), words.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  std::vector<std::string> out;
  for (auto& [word, value] : words) out.push_back(word);
  return out;
}

}  // namespace

ReferenceGraphemePattern::ReferenceGraphemePattern(const std::vector<std::string>& digraphs, bool separateDiacritics) {
  std::string alternation;
  // Each digraph brings its own "|", which leaves the single code point class as the last
  // alternative. With no digraphs the group holds just that class.
  for (const std::string& digraph : digraphs) alternation += EscapedLiterally(digraph) + "|";
  // Leaving out the mark range when diacritics are separate turns a mark into an ordinary single
  // code point, matched as a grapheme of its own.
  const std::string pattern = "(\\x{200d}?(?:" + alternation +
                              (separateDiacritics ? "[^\\x{200b}\\x{2060}])\\x{200d}?)"
                                                  : "[^\\x{200b}\\x{2060}])[\\x{0300}-\\x{036f}]*\\x{200d}?)");
  UErrorCode status = U_ZERO_ERROR;
  UParseError parseError;
  pattern_.reset(icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern), parseError, status));
  if (U_FAILURE(status)) throw std::runtime_error("bad reference grapheme pattern");
}

// Defined here because the header only declares RegexPattern, and unique_ptr needs the complete
// type to delete it.
ReferenceGraphemePattern::~ReferenceGraphemePattern() = default;

std::vector<std::string> ReferenceGraphemePattern::FindAll(std::string_view text) const {
  // The matcher refers to this string without copying it, so it must outlive the matcher.
  const icu::UnicodeString input =
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> matcher(pattern_->matcher(input, status));
  std::vector<std::string> found;
  while (matcher->find(status) && U_SUCCESS(status)) {
    // toUTF8String appends, so each match needs a fresh string.
    std::string match;
    matcher->group(status).toUTF8String(match);
    found.push_back(match);
  }
  return found;
}

void ReferenceCalculateTeachingOrder(WordAnalysis& state, bool excludeAffixes, bool countWords) {
  // 1. Reset.
  state.wordsAsGraphemes.emplace();
  state.morphemesAsGraphemes.emplace();
  state.analysisWords.emplace();
  state.analysisMorphemes.emplace();
  state.graphemeUse.emplace();
  state.graphemeExampleWords.emplace();
  state.teachingOrder.emplace();
  state.sightWords.emplace();
  // Drops the texts of sight-word lessons, whose lists were just emptied; texts of grapheme
  // lessons stay.
  OrderedMap<LessonKey, std::string> texts;
  for (const auto& [key, text] : state.lessonTexts)
    if (!std::holds_alternative<int>(key)) texts.insert_or_assign(key, text);
  state.lessonTexts = texts;

  // 2. An empty word table stops here.
  if (state.words.empty()) return;

  // 3. The grapheme pattern.
  std::stable_sort(state.digraphs.begin(), state.digraphs.end(),
                   [](const std::string& a, const std::string& b) { return CodePointCount(a) > CodePointCount(b); });
  // The alternatives are tried in order, so the digraphs must already be longest first. The sort
  // above also leaves state.digraphs in that order for later users.
  const ReferenceGraphemePattern pattern(state.digraphs, state.separateCombDiacritics);

  // 4. Words, morphs and graphemes.
  auto& wordsAsGraphemes = *state.wordsAsGraphemes;
  auto& morphemesAsGraphemes = *state.morphemesAsGraphemes;
  auto& analysisWords = *state.analysisWords;
  auto& analysisMorphemes = *state.analysisMorphemes;
  auto& graphemeUse = *state.graphemeUse;
  for (const auto& [word, record] : state.words) {
    wordsAsGraphemes.insert_or_assign(word, pattern.FindAll(word));
    const int64_t w = countWords ? record.count : 1;
    // An excluded word stays in the table with value 0, so it can still become an example word,
    // sorted behind those with a higher value.
    analysisWords.insert_or_assign(word, record.exclude ? 0 : w);
    for (const std::string& morph : SplitAtSingleSpaces(record.affixForm)) {
      if (excludeAffixes && BeginsOrEndsWithHyphen(morph)) continue;
      // An excluded word adds no use. It enters a morph at 0 only if the morph is new, so a total
      // from other words is kept.
      if (!record.exclude)
        analysisMorphemes[morph] += w;
      else if (!analysisMorphemes.contains(morph))
        analysisMorphemes[morph] = 0;
      // The key keeps its hyphens while the graphemes are cut without them: "-ka" is stored under
      // "-ka" as "k", "a". A morph with only an inner hyphen is cut as it stands.
      if (!morphemesAsGraphemes.contains(morph))
        morphemesAsGraphemes[morph] = pattern.FindAll(BeginsOrEndsWithHyphen(morph) ? RemoveHyphens(morph) : morph);
      // Use counts each occurrence: a morph "mama" with w = 3 adds 6 to "m" and 6 to "a". The
      // elimination below counts a morph once per grapheme instead.
      for (std::string_view piece : morphemesAsGraphemes.at(morph)) {
        const std::string grapheme(piece);
        if (!record.exclude)
          graphemeUse[grapheme] += w;
        else if (!graphemeUse.contains(grapheme))
          graphemeUse[grapheme] = 0;
      }
    }
  }

  // 5. Elimination. M keeps each morph's value and its grapheme sequence; the order of M does
  // not matter, only which morphs are left.
  std::vector<std::string> G;
  for (const auto& [grapheme, total] : graphemeUse) G.push_back(grapheme);
  std::vector<std::pair<std::string, int64_t>> W(analysisWords.begin(), analysisWords.end());
  // Holds pointers into morphemesAsGraphemes, which must therefore not change during the
  // elimination.
  std::map<std::string, std::pair<int64_t, const GraphemeList*>> M;
  for (const auto& [morph, value] : analysisMorphemes) M[morph] = {value, &morphemesAsGraphemes.at(morph)};
  std::vector<LessonKey> teachingOrder;
  // Example with counted words "ba" (5) and "bi" (2), each its own morph, and G as b, a, i: the
  // sums are 7, 5, 2, so "i" goes first and takes "bi". Then "b" and "a" tie at 5, and "b" goes
  // and takes "ba". "a" is left with sum 0, and the order is a, b, i.
  while (!G.empty()) {
    std::vector<long long> f;
    for (const std::string& g : G) {
      long long sum = 0;
      for (const auto& [morph, entry] : M)
        if (Contains(*entry.second, g)) sum += countWords ? entry.first : 1;
      f.push_back(sum);
    }
    // min_element returns the first of equal minima, so a tie goes to the grapheme that stands
    // earlier in G.
    const size_t at = static_cast<size_t>(std::min_element(f.begin(), f.end()) - f.begin());
    const std::string L = G[at];
    // Inserting at the front makes the first grapheme removed the last one taught. A grapheme used
    // only by excluded words has use 0 and is not taught, but it still goes through the round and
    // takes its words.
    if (graphemeUse.at(L) > 0) teachingOrder.insert(teachingOrder.begin(), L);
    std::vector<std::pair<std::string, int64_t>> E;
    std::vector<std::pair<std::string, int64_t>> left;
    // A word leaves W with the first of its graphemes to be removed, so it ends up in one example
    // list.
    for (auto& entry : W) (Contains(wordsAsGraphemes.at(entry.first), L) ? E : left).push_back(entry);
    W = std::move(left);
    for (const auto& [word, value] : E) {
      for (const std::string& morph : SplitAtSingleSpaces(state.words.at(word).affixForm))
        M.erase(BeginsOrEndsWithHyphen(morph) ? RemoveHyphens(morph) : morph);
    }
    state.graphemeExampleWords->insert_or_assign(L, SortedByValue(E));
    // One grapheme goes per round, which is what ends the loop.
    G.erase(G.begin() + static_cast<std::ptrdiff_t>(at));
  }
  state.teachingOrder = teachingOrder;

  // 6.
  state.teachingOrderChanged = false;
}

void ReferenceStoreTeachingOrderBuildExampleWordsLists(WordAnalysis& state, const std::vector<LessonKey>& entries) {
  std::vector<std::pair<std::string, int64_t>> W(state.analysisWords->begin(), state.analysisWords->end());
  std::vector<LessonKey> teachingOrder;
  // Runs from the last lesson to the first, so a word goes to the latest-taught of its graphemes,
  // as in the elimination.
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    teachingOrder.insert(teachingOrder.begin(), *entry);
    const auto* grapheme = std::get_if<std::string>(&*entry);
    // A sight-word lesson keeps its place in the order but takes no words from W.
    if (!grapheme) continue;
    std::vector<std::pair<std::string, int64_t>> E;
    std::vector<std::pair<std::string, int64_t>> left;
    for (auto& word : W) (Contains(state.wordsAsGraphemes->at(word.first), *grapheme) ? E : left).push_back(word);
    W = std::move(left);
    state.graphemeExampleWords->insert_or_assign(*grapheme, SortedByValue(E));
  }
  state.teachingOrder = teachingOrder;
}

}  // namespace boravin
