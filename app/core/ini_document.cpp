// Reading and writing INI text without losing sections or keys the program does not know.
#include "app/core/ini_document.h"

namespace boravin {

namespace {

// Turns INI text into sections and entries kept in file order, and writes them out again. Parse
// feeds each line to SectionNamed or Store, and Set ends in the same two calls once its checks
// pass, so both follow one rule for repeated names. The vectors hold the order while the maps hold
// positions in them; the positions stay right because sections and entries are only ever appended.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Folds ASCII letters only, independent of the locale, so the bytes of UTF-8 letters pass through
// unchanged.
std::string FoldKey(std::string_view key) {
  std::string folded(key);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

bool HasLineEnd(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

bool IsTrimmed(std::string_view s) { return Trim(s).size() == s.size(); }

// Splits at "\n", "\r\n" and "\r", calling visit(line number from 1, line without its end).
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
  size_t number = 1;
  while (!text.empty()) {
    const size_t end = text.find_first_of("\r\n");
    visit(number++, text.substr(0, end));
    if (end == std::string_view::npos) break;
    // Takes "\r\n" as one line end, or the line numbers in errors would run ahead: in "a\r\nb" end
    // is 1 and next is 3, while in "a\rb" next is 2.
    const size_t next = (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? end + 2 : end + 1;
    text.remove_prefix(next);
  }
}

}  // namespace

IniSyntaxError::IniSyntaxError(size_t line, const std::string& what)
    : std::runtime_error("line " + std::to_string(line) + ": " + what), line_(line) {}

IniDocument IniDocument::Parse(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());

  IniDocument document;
  // Points into the document's section vector, which may move its elements when a section is
  // added. That happens only in the header branch, which sets the pointer anew in the same step.
  Section* current = nullptr;
  ForEachLine(text, [&](size_t number, std::string_view raw) {
    const std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#' || line.front() == ';') return;
    if (line.front() == '[') {
      const size_t close = line.rfind(']');
      const std::string_view rest = Trim(line.substr(close == std::string_view::npos ? line.size() : close + 1));
      const bool comment_only = rest.empty() || rest.front() == '#' || rest.front() == ';';
      // A close below 2 means an empty name, as in "[]", where it is 1. The test for a missing
      // bracket is needed as well, since rest is then empty and would pass as comment-only.
      if (close == std::string_view::npos || close < 2 || !comment_only) {
        throw IniSyntaxError(number, "malformed section header");
      }
      current = &document.SectionNamed(line.substr(1, close - 1));
      return;
    }
    if (current == nullptr) throw IniSyntaxError(number, "key line before the first section");
    // The first of either sign splits the line, so later ones belong to the value: "a = b:c" gives
    // the key "a" and the value "b:c".
    const size_t delimiter = line.find_first_of("=:");
    if (delimiter == std::string_view::npos) throw IniSyntaxError(number, "line without \"=\"");
    const std::string_view key = Trim(line.substr(0, delimiter));
    if (key.empty()) throw IniSyntaxError(number, "empty key name");
    Store(*current, key, Trim(line.substr(delimiter + 1)));
  });
  return document;
}

std::string IniDocument::Serialize() const {
  std::string out;
  for (const Section& section : sections_) {
    out += '[';
    out += section.name;
    out += "]\n";
    for (const Entry& entry : section.entries) {
      out += entry.key;
      out += " = ";
      out += entry.value;
      out += '\n';
    }
    out += '\n';
  }
  return out;
}

bool IniDocument::HasSection(std::string_view section) const { return FindSection(section) != nullptr; }

std::optional<std::string> IniDocument::Get(std::string_view section, std::string_view key) const {
  const Section* found = FindSection(section);
  if (found == nullptr) return std::nullopt;
  const auto entry = found->index.find(FoldKey(key));
  if (entry == found->index.end()) return std::nullopt;
  return found->entries[entry->second].value;
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  // These checks mirror what Parse would do with the written line: it trims both parts, splits at
  // the first "=" or ":", and takes a leading "[", "#" or ";" for a header or comment. An empty
  // value is allowed. All checks run before Store, so a refused call changes nothing.
  const bool section_ok = !section.empty() && !HasLineEnd(section);
  const bool key_ok = !key.empty() && IsTrimmed(key) && !HasLineEnd(key) &&
                      key.find_first_of("=:") == std::string_view::npos && key.front() != '[' && key.front() != '#' &&
                      key.front() != ';';
  const bool value_ok = IsTrimmed(value) && !HasLineEnd(value);
  if (!section_ok || !key_ok || !value_ok) {
    throw std::invalid_argument("configuration entry cannot be stored: [" + std::string(section) + "] " +
                                std::string(key));
  }
  Store(SectionNamed(section), key, value);
}

IniDocument::Section& IniDocument::SectionNamed(std::string_view name) {
  // The current size is the position the new section is about to take, so the push_back must
  // follow whenever the name was added. The returned reference holds only until another section is
  // added.
  const auto [it, added] = section_index_.try_emplace(std::string(name), sections_.size());
  if (added) sections_.push_back(Section{std::string(name), {}, {}});
  return sections_[it->second];
}

const IniDocument::Section* IniDocument::FindSection(std::string_view name) const {
  const auto it = section_index_.find(std::string(name));
  return it == section_index_.end() ? nullptr : &sections_[it->second];
}

void IniDocument::Store(Section& section, std::string_view key, std::string_view value) {
  // The map is keyed by the folded name while the entry keeps its first spelling: "Lang = a"
  // followed by "lang = b" leaves one entry, "Lang" with the value "b".
  const auto [it, added] = section.index.try_emplace(FoldKey(key), section.entries.size());
  if (added) {
    section.entries.push_back(Entry{std::string(key), std::string(value)});
  } else {
    section.entries[it->second].value = value;
  }
}

}  // namespace boravin
