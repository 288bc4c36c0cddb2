// Reading SFM dictionaries: decoding, cutting into fields and entries, and building the records.
#include "lexicon_import/core/sfm_lexicon.h"

#include <algorithm>
#include <set>

#include "analysis/core/text_lines.h"
#include "base/core/file_reader.h"
#include "analysis/core/unicode_text.h"
#include "base/core/translation.h"
#include "lexicon_import/core/lexicon_read_error.h"

namespace boravin {

namespace {

// One character per byte: ISO 8859-1 maps each byte to the code point of the same value.
std::string Latin1ToUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 4);
  for (char byte : bytes) AppendUtf8(text, static_cast<unsigned char>(byte));
  return text;
}

// Dictionary lines end only at LF, CR LF or a lone CR; the line ends are not kept.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    visit(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) visit(text.substr(start));
}

// Skips the white space at byte offset i.
size_t SkipWhiteSpace(std::string_view s, size_t i) {
  while (i < s.size()) {
    size_t next = i;
    if (!IsWhiteSpace(DecodeAt(s, next))) break;
    i = next;
  }
  return i;
}

size_t SkipNonWhiteSpace(std::string_view s, size_t i) {
  while (i < s.size()) {
    size_t next = i;
    if (IsWhiteSpace(DecodeAt(s, next))) break;
    i = next;
  }
  return i;
}

// Builds entries from the lines of a dictionary, field by field.
class SfmEntryBuilder {
 public:
  void Feed(std::string_view line) {
    if (StripWhiteSpace(line).empty()) return;  // blank lines do not end a field
    if (line.front() != '\\') {
      if (openField_) openField_->value.append(" ").append(StripWhiteSpace(line));
      return;
    }
    CloseField();
    const size_t nameStart = SkipWhiteSpace(line, 1);
    const size_t nameEnd = SkipNonWhiteSpace(line, nameStart);
    openField_ = SfmField{std::string(line.substr(nameStart, nameEnd - nameStart)),
                          std::string(StripWhiteSpace(line.substr(nameEnd)))};
    const std::string& name = openField_->marker;
    if (name == "lx") {
      if (current_) result_.entries.push_back(std::move(*current_));
      current_.emplace();
    }
    if (name.starts_with("lx")) {
      lexemeMarkers_.insert(name);
    } else if (name.starts_with("ps")) {
      posMarkers_.insert(name);
    }
  }

  SfmLexiconPrepResult Finish() {
    CloseField();
    if (current_) result_.entries.push_back(std::move(*current_));
    current_.reset();
    // std::set orders UTF-8 bytewise, which is code-point order.
    result_.lexemeMarkers.assign(lexemeMarkers_.begin(), lexemeMarkers_.end());
    result_.posMarkers.assign(posMarkers_.begin(), posMarkers_.end());
    return std::move(result_);
  }

 private:
  // Fields before the first bare lx line belong to no entry and are dropped.
  void CloseField() {
    if (openField_ && current_) current_->push_back(std::move(*openField_));
    openField_.reset();
  }

  std::optional<SfmField> openField_;
  std::optional<SfmEntry> current_;
  std::set<std::string> lexemeMarkers_;
  std::set<std::string> posMarkers_;
  SfmLexiconPrepResult result_;
};

// The value of the last field with this marker, or null.
const std::string* LastValue(const SfmEntry& entry, std::string_view marker) {
  for (auto field = entry.rbegin(); field != entry.rend(); ++field)
    if (field->marker == marker) return &field->value;
  return nullptr;
}

}  // namespace

SfmLexiconPrepResult ParseSFMLexicon(std::string_view bytes) {
  // A leading byte-order mark would hide the first marker line and so lose the first entry.
  bytes = WithoutByteOrderMark(bytes);
  const std::string latin1 = IsValidUtf8(bytes) ? std::string() : Latin1ToUtf8(bytes);
  const std::string_view text = latin1.empty() ? bytes : std::string_view(latin1);
  SfmEntryBuilder builder;
  ForEachLine(text, [&](std::string_view line) { builder.Feed(line); });
  return builder.Finish();
}

SfmLexiconPrepResult SFMLexiconPrep(const std::string& fileName) {
  const std::optional<std::string> bytes = ReadFileBytes(fileName);
  if (!bytes) throw LexiconReadError(Tr("Error. File could not be read."));
  return ParseSFMLexicon(*bytes);
}

std::map<std::string, std::string> FirstMarkerValues(const std::vector<SfmEntry>& entries,
                                                     const std::vector<std::string>& markers) {
  std::map<std::string, std::string> values;
  for (const SfmEntry& entry : entries) {
    for (const SfmField& field : entry) {
      if (values.contains(field.marker) ||
          std::find(markers.begin(), markers.end(), field.marker) == markers.end()) {
        continue;
      }
      const std::string_view value = StripWhiteSpace(field.value);
      if (!value.empty()) values.emplace(field.marker, value);
    }
    if (values.size() == markers.size()) break;
  }
  return values;
}

std::vector<LexiconEntry> LoadSFMLexicon(const std::vector<SfmEntry>& entries, const std::string& lexemeMarker,
                                         const std::optional<std::string>& posMarker) {
  const std::string citationMarker = "lc" + lexemeMarker.substr(std::min<size_t>(2, lexemeMarker.size()));
  std::vector<LexiconEntry> records;
  for (const SfmEntry& entry : entries) {
    const std::string* lexeme = LastValue(entry, citationMarker);
    if (!lexeme || lexeme->empty()) lexeme = LastValue(entry, lexemeMarker);
    const std::string_view trimmed = lexeme ? StripWhiteSpace(*lexeme) : std::string_view();
    if (trimmed.empty()) continue;
    const std::string* pos = posMarker ? LastValue(entry, *posMarker) : nullptr;
    records.push_back({std::string(trimmed), pos ? std::string(StripWhiteSpace(*pos)) : std::string()});
  }
  return records;
}

}  // namespace boravin
