// Points gettext's language list at the interface language for GTK's message domain.
#include "toolkit/ui/toolkit_message_language.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#ifdef __GLIBC__
// gettext's count of catalogue changes; raising it makes gettext forget what it has looked up, as
// the gettext manual says to do after LANGUAGE changes.
extern "C" int _nl_msg_cat_cntr;
#endif

namespace boravin {

namespace {

constexpr const char* kToolkitDomain = "gtk30";

// The LANGUAGE list the process started with, to go back to.
const std::optional<std::string>& StartingLanguageList() {
  static const std::optional<std::string> list = []() -> std::optional<std::string> {
    const char* value = std::getenv("LANGUAGE");
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  }();
  return list;
}

// "fr_FR" and "fr", the names gettext looks a catalogue up by.
std::vector<std::string> CatalogueNames(const std::string& code) {
  std::vector<std::string> names{code};
  const size_t underscore = code.find('_');
  if (underscore != std::string::npos && underscore > 0) names.push_back(code.substr(0, underscore));
  return names;
}

bool HasToolkitCatalogue(const std::vector<std::string>& names) {
  const char* folder = bindtextdomain(kToolkitDomain, nullptr);
  if (folder == nullptr) return false;
  std::error_code error;
  for (const std::string& name : names) {
    const auto path = std::filesystem::path(folder) / name / "LC_MESSAGES" / (std::string(kToolkitDomain) + ".mo");
    if (std::filesystem::exists(path, error)) return true;
  }
  return false;
}

}  // namespace

void SetToolkitMessageLanguage(const std::string& code) {
  const std::optional<std::string>& starting = StartingLanguageList();
  const std::vector<std::string> names = CatalogueNames(code);
  if (HasToolkitCatalogue(names)) {
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ":") + name;
    setenv("LANGUAGE", list.c_str(), 1);
    // gettext ignores LANGUAGE under the "C" locale; C.UTF-8 changes nothing else of the messages.
    const char* messages = std::setlocale(LC_MESSAGES, nullptr);
    if (messages != nullptr && (std::string(messages) == "C" || std::string(messages) == "POSIX")) {
      std::setlocale(LC_MESSAGES, "C.UTF-8");
    }
  } else if (starting) {
    setenv("LANGUAGE", starting->c_str(), 1);
  } else {
    unsetenv("LANGUAGE");
  }
#ifdef __GLIBC__
  ++_nl_msg_cat_cntr;
#endif
}

}  // namespace boravin
