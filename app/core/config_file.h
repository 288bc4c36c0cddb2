// The user's preferences file Boravin.ini: where it lives, what a new one holds, and SaveConfig.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/core/ini_document.h"
#include "app/core/platform_environment.h"

namespace boravin {

inline constexpr std::string_view kOptionSection = "Option";
inline constexpr std::string_view kLangKey = "lang";
inline constexpr std::string_view kDigraphAutoSearchKey = "digraphautosearch";
inline constexpr std::string_view kExcludeAffixesKey = "excludeaffixes";
inline constexpr std::string_view kCountAllWordsKey = "countallwords";
inline constexpr std::string_view kSeparateCombDiaKey = "separatecombdia";

struct OptionDefault {
  std::string_view key;
  std::string_view value;
};

// The keys of a new Option section, in the order the file holds them.
inline constexpr std::array<OptionDefault, 5> kOptionDefaults{{
    {kLangKey, "en_US"},
    {kDigraphAutoSearchKey, "1"},
    {kExcludeAffixesKey, "1"},
    {kCountAllWordsKey, "1"},
    {kSeparateCombDiaKey, "0"},
}};

// The configuration as held in memory (every section and key read, with the changes since) and
// the file it came from. Every change is written at once; nothing waits for the program's end.
class ConfigFile {
 public:
  // Creates the file's folders when missing and reads the file when it can be opened; a file that
  // cannot be opened counts as absent. Throws ConfigError when a folder cannot be made, the file
  // cannot be read to its end, or it is not INI text: then nothing may overwrite it.
  static ConfigFile Open(const std::filesystem::path& path);
  // The default Option section held in memory only, for a session whose file could not be read:
  // it is never written, so the file that could not be read is never replaced.
  static ConfigFile Unsaved();

  const std::filesystem::path& path() const { return path_; }
  bool KeptInMemoryOnly() const { return path_.empty(); }
  const IniDocument& document() const { return document_; }

  // Writes the whole configuration in its written form, atomically; false when that failed or
  // when the configuration is held in memory only.
  bool SaveConfig() const;

  // When there is no Option section, adds one with every default and writes the file; a section
  // that is there is left as it is, keys missing from it included. True when nothing failed.
  bool EnsureOptionSection();

  // The key's value in the Option section, or its default when the key is missing.
  std::string Option(std::string_view key) const;

  // Stores the value (a flag as "1" or "0") and writes the file; false when the write failed.
  bool SetOption(std::string_view key, std::string_view value);
  bool SetOptionFlag(std::string_view key, bool on) { return SetOption(key, on ? "1" : "0"); }

 private:
  ConfigFile(std::filesystem::path path, IniDocument document);

  std::filesystem::path path_;
  IniDocument document_;
};

}  // namespace boravin
