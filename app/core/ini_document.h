// An INI text held in memory: every section and key in file order, read and written back whole.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace boravin {

// A line that is neither a section header, a key line, a comment nor blank.
class IniSyntaxError : public std::runtime_error {
 public:
  IniSyntaxError(size_t line, const std::string& what);
  size_t line() const { return line_; }

 private:
  size_t line_;
};

// Section names are matched exactly, key names without regard to ASCII letter case. A key keeps the
// spelling it was first read or set with, so keys the program does not know are written back as
// they were. Comment lines are dropped.
class IniDocument {
 public:
  // Accepts "[name]" headers (a comment may follow), "key = value" or "key: value" lines (white space around both parts
  // is dropped), blank lines and whole-line comments starting with "#" or ";"; any line end; a leading UTF-8 byte-order
  // mark. A repeated section continues the first one; a repeated key takes the later value in the earlier place. Throws
  // IniSyntaxError for anything else.
  static IniDocument Parse(std::string_view text);

  // Each section as "[name]", its keys as "key = value", then an empty line; lines end in "\n".
  std::string Serialize() const;

  bool HasSection(std::string_view section) const;
  std::optional<std::string> Get(std::string_view section, std::string_view key) const;

  // Replaces the value of an existing key, or appends the key (and its section) at the end.
  // Throws std::invalid_argument for a name or value that would not read back as itself.
  void Set(std::string_view section, std::string_view key, std::string_view value);

 private:
  struct Entry {
    std::string key;
    std::string value;
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;
    std::unordered_map<std::string, size_t> index;  // folded key -> position in entries
  };

  Section& SectionNamed(std::string_view name);
  const Section* FindSection(std::string_view name) const;
  static void Store(Section& section, std::string_view key, std::string_view value);

  std::vector<Section> sections_;
  std::unordered_map<std::string, size_t> section_index_;
};

}  // namespace boravin
