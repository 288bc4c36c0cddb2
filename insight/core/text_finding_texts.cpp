// The titles of the findings, made from the fields of their report lines.
#include "insight/core/text_finding_texts.h"

#include <algorithm>
#include <string_view>

#include "analysis/core/word_breaks.h"
#include "base/core/translation.h"

namespace boravin {

namespace {

// Turns a finding back into a translated title by splitting its tab-separated details and picking
// fields by position. The positions mirror what CheckTexts writes for each kind, so the two must
// change together. The summary line is separate: the caller counts the kinds first and passes the
// number on.
constexpr std::string_view kTimes = " \u00D7";  // "U+2019 ×3"

// Gives one field more than there are tabs, so empty details yield one empty field. The views
// point into the details, which must outlive them.
std::vector<std::string_view> Fields(std::string_view details) {
  std::vector<std::string_view> fields;
  for (size_t start = 0;;) {
    const size_t end = details.find('\t', start);
    fields.push_back(details.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

// Details with too few fields give an empty text here instead of a read past the end.
std::string_view FieldOr(const std::vector<std::string_view>& fields, size_t index) {
  return index < fields.size() ? fields[index] : std::string_view();
}

// "U+200B+U+00AD" as "U+200B, U+00AD": the plus between codes would read as part of them.
std::string CodeList(std::string_view codes) {
  std::string list;
  for (size_t start = 0; start <= codes.size();) {
    const size_t end = codes.find("+U+", start);
    if (!list.empty()) list += ", ";
    list += codes.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (end == std::string_view::npos) break;
    // Skips only the joining plus: in "U+200B+U+00AD" the match is at 6, so the next code starts
    // at 7 with its own "U+".
    start = end + 1;
  }
  return list;
}

}  // namespace

size_t KindsFound(const std::vector<TextFinding>& findings) {
  std::vector<TextFindingKind> kinds;
  for (const TextFinding& finding : findings)
    if (std::find(kinds.begin(), kinds.end(), finding.kind) == kinds.end()) kinds.push_back(finding.kind);
  return kinds.size();
}

std::string TextCheckSummary(size_t kinds) {
  // The catalogues hold no plural forms: the one case that reads differently has a text of its own.
  if (kinds == 1) return Tr("The texts hold 1 kind of possible problem");
  return TrFormat("The texts hold {} kinds of possible problems", {std::to_string(kinds)});
}

std::string FindingTitle(const TextFinding& finding) {
  const std::vector<std::string_view> fields = Fields(finding.details);
  switch (finding.kind) {
    case TextFindingKind::kMixedScript:
      return TrFormat("Mixed scripts: {}", {FieldOr(fields, 1)});
    case TextFindingKind::kLookAlike:
      return Tr("Look-alike words");
    case TextFindingKind::kApostrophes: {
      std::string characters;
      // Fields come in pairs of code and count; the bound drops a code left without a count.
      for (size_t i = 0; i + 1 < fields.size(); i += 2) {
        if (!characters.empty()) characters += ", ";
        characters += std::string(fields[i]) + std::string(kTimes) + std::string(fields[i + 1]);
      }
      return TrFormat("Different apostrophes: {}", {characters});
    }
    case TextFindingKind::kInvisible:
      return TrFormat("Invisible characters: {}", {CodeList(FieldOr(fields, 1))});
    case TextFindingKind::kRareCharacter:
      // The words in the third field are left out of the title.
      return TrFormat("Rare character: {}",
                      {DisplayedCluster(FieldOr(fields, 0)) + std::string(kTimes) + std::string(FieldOr(fields, 1))});
  }
  return "";
}

}  // namespace boravin
