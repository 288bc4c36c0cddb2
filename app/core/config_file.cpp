// Opening, defaulting and writing the preferences file.
#include "app/core/config_file.h"

#include <optional>
#include <system_error>

#include "base/core/file_reader.h"
#include "base/core/file_writer.h"

namespace boravin {

// Keeps the preferences as a parsed document beside its path, and rewrites the whole file whenever
// an option is set. Open starts from the file or, if there is none, from an empty document;
// Unsaved starts from the defaults with an empty path. Reads fall back to the default table, so a
// missing key needs no entry in the file.
ConfigFile::ConfigFile(std::filesystem::path path, IniDocument document)
    : path_(std::move(path)), document_(std::move(document)) {}

ConfigFile ConfigFile::Open(const std::filesystem::path& path) {
  std::error_code error;
  if (path.has_parent_path()) {
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) throw ConfigError("cannot create the folder " + path.parent_path().string() + ": " + error.message());
  }
  const std::optional<std::string> text = ReadFileBytes(path.string());
  // Only an absent file may start empty: if an unreadable one did too, the next save would replace
  // the user's settings.
  if (!text && std::filesystem::exists(path, error)) throw ConfigError("cannot read " + path.string());
  if (!text) return ConfigFile(path, IniDocument());
  try {
    return ConfigFile(path, IniDocument::Parse(*text));
  } catch (const IniSyntaxError& syntax) {
    throw ConfigError(path.string() + ", " + syntax.what());
  }
}

ConfigFile ConfigFile::Unsaved() {
  ConfigFile config({}, IniDocument());
  for (const OptionDefault& option : kOptionDefaults) config.document_.Set(kOptionSection, option.key, option.value);
  return config;
}

bool ConfigFile::SaveConfig() const {
  if (KeptInMemoryOnly()) return false;
  return WriteFileAtomically(path_.string(), document_.Serialize());
}

bool ConfigFile::EnsureOptionSection() {
  // An existing section is left alone even if it lacks keys; Option supplies those.
  if (document_.HasSection(kOptionSection)) return true;
  for (const OptionDefault& option : kOptionDefaults) document_.Set(kOptionSection, option.key, option.value);
  return SaveConfig();
}

std::string ConfigFile::Option(std::string_view key) const {
  if (auto value = document_.Get(kOptionSection, key)) return *value;
  for (const OptionDefault& option : kOptionDefaults) {
    if (option.key == key) return std::string(option.value);
  }
  return "";
}

bool ConfigFile::SetOption(std::string_view key, std::string_view value) {
  // The new value stays in memory even when saving returns false.
  document_.Set(kOptionSection, key, value);
  return SaveConfig();
}

}  // namespace boravin
