// The rules of the word-edit dialog.
#include "analysis/core/word_division.h"

#include <algorithm>

#include "analysis/core/markup.h"
#include "analysis/core/unicode_text.h"
#include "analysis/core/word_analysis.h"
#include "analysis/core/word_record.h"
#include "base/core/translation.h"

namespace boravin {

namespace {

// Counts the ASCII hyphen only. Counting bytes is enough, since no multi-byte UTF-8 character
// contains that byte.
long Hyphens(std::string_view s) { return std::count(s.begin(), s.end(), '-'); }

// The length test refuses a lone "-". Where the hyphen stands is not checked, so "a-b" passes;
// IsValidDivision tests the end or the start itself.
bool IsAffixPiece(std::string_view s) { return Hyphens(s) == 1 && CodePointCount(s) >= 2; }

std::string Joined(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string out;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) out += separator;
    out += pieces[i];
  }
  return out;
}

// The search resumes behind the inserted text, so a replacement that contains the searched text,
// as the joiner step of DivisionMarkup uses, is not replaced again. The searched text must not be
// empty, or the loop would not end.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
  for (size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
    s.replace(pos, from.size(), to);
}

}  // namespace

std::vector<std::string> SplitDivision(std::string_view typed) {
  // NFD comes after lower-casing, so the pieces end up decomposed: "É-" becomes "e", U+0301 and
  // "-".
  return SplitAtWhiteSpace(ToNFD(ToLowerFull(StripWhiteSpace(typed))));
}

double DivisionSimilarity(std::string_view word, const std::vector<std::string>& morphemes) {
  std::string joined = Joined(morphemes, "");
  joined.erase(std::remove(joined.begin(), joined.end(), '-'), joined.end());
  // Compared by code points, so a letter of several bytes weighs as one. "re-", "work" and "-ing"
  // join to "reworking", the very word they divide.
  return WordAnalysis::LevenshteinRatio(ToU32(word), ToU32(joined));
}

bool IsValidDivision(const std::vector<std::string>& morphemes) {
  // The stage only moves forward, and a piece that ends one stage falls through to the tests of
  // the next. A lone "-ing" passes through all three, is a proper suffix, and fails only for want
  // of a root.
  enum class Stage { kPrefix, kRoot, kSuffix } stage = Stage::kPrefix;
  int roots = 0;
  for (const std::string& m : morphemes) {
    if (stage == Stage::kPrefix) {
      if (m.ends_with('-')) {
        if (!IsAffixPiece(m)) return false;
        continue;
      }
      stage = Stage::kRoot;
    }
    if (stage == Stage::kRoot) {
      if (!m.starts_with('-')) {
        ++roots;
        // Allows "co-op" and refuses "a-b-c". A prefix after a root, as in "work re-", is refused
        // here as well, because it does not start with a hyphen and so is taken for a root.
        if (m.ends_with('-') || Hyphens(m) > 1) return false;
        continue;
      }
      stage = Stage::kSuffix;
    }
    if (!m.starts_with('-') || !IsAffixPiece(m)) return false;
  }
  return roots > 0;
}

std::string DivisionMarkup(const std::vector<std::string>& morphemes, std::string_view joiner) {
  std::string markup;
  for (const std::string& m : morphemes) {
    if (m.ends_with('-')) {
      markup.append(kGrayOpen);
      // The hyphen is left out of the markup, where the gray takes its place; affixForm keeps it.
      AppendEscaped(markup, std::string_view(m).substr(0, m.size() - 1));
      markup.append(kSpanClose);
    } else if (m.starts_with('-')) {
      markup.append(kGrayOpen);
      AppendEscaped(markup, std::string_view(m).substr(1));
      markup.append(kSpanClose);
    } else {
      markup.append(kBoldOpen);
      AppendEscaped(markup, m);
      markup.append(kBoldClose);
    }
  }
  // Neighbouring roots become one bold run. This must precede the joiner step, whose pairs include
  // this one and would put joiners between the roots.
  ReplaceAll(markup, "</b><b>", "");
  if (!joiner.empty()) {
    for (std::string_view close : {kSpanClose, kBoldClose}) {
      for (std::string_view open : {kGrayOpen, kBoldOpen}) {
        // With a joiner J, "re- work" gets J before the closing span and J after the opening bold
        // tag. Two neighbouring affixes are treated the same way.
        const std::string from = std::string(close) + std::string(open);
        const std::string to = std::string(joiner) + from + std::string(joiner);
        ReplaceAll(markup, from, to);
      }
    }
  }
  return markup;
}

void ExcludeWord(WordRecord& record, std::string_view word) {
  // The manual flag is left as it was, whereas DivideWord clears the exclusion and sets that flag.
  record.exclude = true;
  record.markupForm = std::string(kGrayOpen) + EscapeMarkup(word) + std::string(kSpanClose);
  record.affixForm = std::string(word);
}

void DivideWord(WordRecord& record, const std::vector<std::string>& morphemes, std::string_view joiner) {
  record.exclude = false;
  // The pieces are not checked here; the caller has to run IsValidDivision first.
  record.affixForm = Joined(morphemes, " ");
  record.manual = true;
  record.markupForm = DivisionMarkup(morphemes, joiner);
}

std::string EmptyDivisionText() { return Tr("An empty division of the word is not allowed.\n\nPlease try again."); }

std::string SignificantChangeText(const std::vector<std::string>& morphemes, std::string_view word) {
  return TrFormat(
      "Your word division '{}' reflects a very different word form\nthan the original word '{}'. Are you sure it "
      "is correct?",
      {Joined(morphemes, " "), word});
}

std::string InvalidDivisionText() {
  // Puts the rules of IsValidDivision into words, so a change to those rules needs a change here.
  return Tr("All prefixes must end with '-', all suffixes must begin with '-',\nthere must be at least one root "
            "without '-', all must be separated by spaces.\n\nPlease try again.");
}

}  // namespace boravin
