// Building the set of interface languages and switching the translation function between them.
#include "app/core/translation_set.h"

#include <memory>
#include <stdexcept>

#include "app/core/catalogue_lookup.h"
#include "base/core/translation.h"

namespace boravin {

// Keeps a list of interface languages, each paired with its catalogue when the folder holds one,
// and points the program's translation function at the chosen entry. The constructor adds English
// and French before listed languages can be appended, and entries are only added at the end, so an
// index stays valid as the list grows. Activation changes the global translator and not the set,
// which is why it can be const.
TranslationSet::TranslationSet(std::filesystem::path translationsFolder) : folder_(std::move(translationsFolder)) {
  Add({"en_US", "English Interface", "", "LTR"});
  Add({"fr_FR", "Interface fran\u00e7aise", "", "LTR"});
}

void TranslationSet::AddListedLanguages() { AddLanguages(ReadLanguageListFile(folder_ / "langs.json")); }

void TranslationSet::AddLanguages(const std::vector<LanguageListing>& languages) {
  for (const LanguageListing& language : languages) Add(language);
}

std::optional<size_t> TranslationSet::IndexOf(std::string_view code) const {
  for (size_t i = 0; i < languages_.size(); ++i) {
    if (languages_[i].code == code) return i;
  }
  return std::nullopt;
}

const TranslationLanguage& TranslationSet::Activate(size_t index) const {
  if (index >= languages_.size()) throw std::out_of_range("no interface language at that index");
  const TranslationLanguage& language = languages_[index];
  if (language.engine) {
    // The function holds its own shared pointer to the catalogue, so it keeps working if the
    // vector reallocates or the set is destroyed.
    SetTranslator([engine = language.engine](std::string_view english) { return engine->Translate(english); });
  } else {
    SetTranslator(nullptr);
  }
  // The reference points into the vector, so adding a language later can invalidate it.
  return language;
}

void TranslationSet::Add(LanguageListing language) {
  std::shared_ptr<const MessageCatalogue> engine;
  if (const auto path = FindCatalogue(folder_, language.code)) {
    engine = std::make_shared<const MessageCatalogue>(MessageCatalogue::ReadFile(*path));
  }
  languages_.push_back(TranslationLanguage{std::move(language.code), std::move(language.title),
                                           std::move(language.font), std::move(language.direction), std::move(engine)});
}

}  // namespace boravin
