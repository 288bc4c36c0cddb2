// The behaviour of one interface language.
#include "app/core/translation_language.h"

namespace boravin {

std::string TranslationLanguage::InterfaceFont(bool isWindows) const {
  if (!font.empty()) return font;
  return isWindows ? "Segoe UI 12" : "Ubuntu 12";
}

}  // namespace boravin
