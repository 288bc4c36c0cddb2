// Affixes: the typed list, the marking of words, and the affix label text.
#include "analysis/core/affixes.h"

#include <algorithm>
#include <set>

#include "analysis/core/markup.h"
#include "analysis/core/unicode_text.h"
#include "analysis/core/word_analysis.h"
#include "base/core/translation.h"

namespace boravin {

namespace {

// Turns the typed affix text into a checked list and splits words into prefix, root and suffix
// with it. AcceptAffixList only stores a changed list in the state and marks no word itself.
// Marking builds an AffixMarker from the stored list and joiner, rewrites the forms of the words,
// and keeps copies of both inputs, which MarkingIsCurrent compares to tell whether the forms are
// out of date.
bool IsValidAffix(std::string_view piece) {
  // The length test comes first, so front() and back() never see an empty piece and a lone "-" is
  // refused. "un-" and "-ing" pass, "-a-" does not.
  if (CodePointCount(piece) < 2 || std::count(piece.begin(), piece.end(), '-') != 1) return false;
  return piece.front() == '-' || piece.back() == '-';
}

std::vector<std::string> LongestFirst(std::vector<std::string> list) {
  std::stable_sort(list.begin(), list.end(), [](const std::string& a, const std::string& b) {
    return CodePointCount(a) > CodePointCount(b);
  });
  return list;
}

}  // namespace

std::optional<std::vector<std::string>> ParseAffixList(std::string_view typed) {
  // Lower-casing and NFD come before the duplicate check, so "Un- un-" is refused as a repeat.
  std::vector<std::string> pieces = SplitAtWhiteSpace(ToNFD(ToLowerFull(StripWhiteSpace(typed))));
  std::set<std::string> seen;
  for (const std::string& piece : pieces)
    if (!IsValidAffix(piece) || !seen.insert(piece).second) return std::nullopt;
  return pieces;
}

std::string AffixListRefusedText() {
  return Tr("All affixes must start or end with '-',\nmust be separated by spaces, and must be unique.\n\n"
            "Please try again.");
}

std::string AffixesChangedText() {
  return Tr("The list of affixes changed, so all of the\ntext data is being reprocessed.");
}

AffixListAnswer AcceptAffixList(WordAnalysis& state, std::string_view typed) {
  std::optional<std::vector<std::string>> affixes = ParseAffixList(typed);
  if (!affixes) return AffixListAnswer::kRefused;
  if (*affixes == state.affixes) return AffixListAnswer::kUnchanged;
  state.affixes = std::move(*affixes);
  return AffixListAnswer::kChanged;
}

std::string AffixLabelLines(const std::vector<std::string>& affixes) {
  std::u32string text;
  for (const std::string& affix : affixes) {
    if (!text.empty()) text += U' ';
    text += ToU32(affix);
  }
  constexpr size_t kWindowStart = 30;
  constexpr size_t kWindowEnd = 40;
  size_t lineStart = 0;
  while (true) {
    size_t chosen = std::u32string::npos;
    // Keeps the last space found 30 to 40 code points into the line: with spaces at 32 and 38, the
    // one at 38 becomes the break and the next line starts at 39. With none in the window, the
    // first space beyond it is used, so a long affix is never cut.
    for (size_t i = lineStart + kWindowStart; i < text.size() && i <= lineStart + kWindowEnd; ++i)
      if (text[i] == U' ') chosen = i;
    if (chosen == std::u32string::npos) chosen = text.find(U' ', lineStart + kWindowEnd + 1);
    if (chosen == std::u32string::npos) break;
    text[chosen] = U'\n';
    lineStart = chosen + 1;
  }
  return ToUtf8(text);
}

AffixMarker::AffixMarker(const std::vector<std::string>& affixes, std::string joiner) : joiner_(std::move(joiner)) {
  for (const std::string& affix : affixes) {
    if (affix.ends_with('-')) prefixes_.push_back(affix.substr(0, affix.size() - 1));
    if (affix.starts_with('-')) suffixes_.push_back(affix.substr(1));
  }
  // FirstFitting stops at its first hit, so this order is what makes "undergo" lose "under" and
  // not "un".
  prefixes_ = LongestFirst(std::move(prefixes_));
  suffixes_ = LongestFirst(std::move(suffixes_));
}

// The first of the affixes, longest first, that fits; an empty affix fits every word.
template <typename Fits>
static std::optional<std::string_view> FirstFitting(const std::vector<std::string>& affixes, Fits fits) {
  for (const std::string& affix : affixes)
    if (fits(affix)) return affix;
  return std::nullopt;
}

AffixMarker::Forms AffixMarker::Mark(std::string_view word) const {
  const auto prefix = FirstFitting(prefixes_, [&](const std::string& p) { return word.starts_with(p); });
  const std::string_view rest = word.substr(prefix ? prefix->size() : 0);
  // The suffix is sought only in what the prefix left, so the two cannot overlap: once "un" is
  // taken from "unit", a suffix "nit" no longer fits.
  const auto suffix = FirstFitting(suffixes_, [&](const std::string& s) { return rest.ends_with(s); });
  const std::string_view root = rest.substr(0, rest.size() - (suffix ? suffix->size() : 0));

  Forms forms;
  std::string& affixForm = forms.affixForm;
  std::string& markup = forms.markupForm;
  // With "un-" and "-ing", "undoing" gets the affix form "un- do -ing". The markup form has the
  // joiner on both sides of each colour change, and only its word parts are escaped.
  if (prefix) {
    affixForm.append(*prefix).append("- ");
    markup.append(kGrayOpen);
    AppendEscaped(markup, *prefix);
    markup.append(joiner_).append(kSpanClose).append(kBoldOpen).append(joiner_);
  } else {
    markup.append(kBoldOpen);
  }
  affixForm.append(root);
  AppendEscaped(markup, root);
  if (suffix) {
    affixForm.append(" -").append(*suffix);
    markup.append(joiner_).append(kBoldClose).append(kGrayOpen).append(joiner_);
    AppendEscaped(markup, *suffix);
    markup.append(kSpanClose);
  } else {
    markup.append(kBoldClose);
  }
  return forms;
}

void WordAnalysis::ProcessAffixes() { MarkAffixesFrom(0); }

bool WordAnalysis::MarkingIsCurrent() const {
  return marked_ && markedAffixes_ == affixes && markedJoiner_ == markupJoiner_;
}

// Words before firstWord are left alone, yet the whole table is recorded as marked below. A caller
// passing more than 0 must know that the earlier words already have forms for the current affixes
// and joiner.
void WordAnalysis::MarkAffixesFrom(size_t firstWord) {
  const AffixMarker marker(affixes, markupJoiner_);
  for (size_t i = firstWord; i < words.size(); ++i) {
    auto& [word, record] = words.at_index(i);
    // Manual and excluded words keep the forms they have.
    if (record.manual || record.exclude) continue;
    AffixMarker::Forms forms = marker.Mark(word);
    record.affixForm = std::move(forms.affixForm);
    record.markupForm = std::move(forms.markupForm);
  }
  marked_ = true;
  markedAffixes_ = affixes;
  markedJoiner_ = markupJoiner_;
  teachingOrderChanged = true;
}

}  // namespace boravin
