// The interface languages the program can switch between, and the one whose texts it shows.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "app/core/language_list.h"
#include "app/core/translation_language.h"

namespace boravin {

// English and French always come first, at indexes 0 and 1; installed languages follow in the
// order of langs.json's codes. Catalogues are loaded as entries are added.
class TranslationSet {
 public:
  // The two built-in entries, their catalogues looked up in the translations folder. Throws
  // CatalogueError when a catalogue is there but cannot be read or is damaged.
  explicit TranslationSet(std::filesystem::path translationsFolder);

  // Appends the languages of translations/langs.json. Throws LanguageListError or CatalogueError.
  void AddListedLanguages();
  void AddLanguages(const std::vector<LanguageListing>& languages);

  const std::vector<TranslationLanguage>& translation_languages() const { return languages_; }

  // The first entry with this code.
  std::optional<size_t> IndexOf(std::string_view code) const;

  // Installs the entry's catalogue as the program-wide translation function (Tr) and returns the
  // entry, whose font and direction the interface then takes.
  const TranslationLanguage& Activate(size_t index) const;

 private:
  void Add(LanguageListing language);

  std::filesystem::path folder_;
  std::vector<TranslationLanguage> languages_;
};

}  // namespace boravin
