// Fuzzes reading the list of installed interface languages; every listed code must be a plain one.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/core/language_code.h"
#include "app/core/language_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view json(reinterpret_cast<const char*>(data), size);
  try {
    for (const boravin::LanguageListing& language : boravin::ParseLanguageList(json)) {
      if (!boravin::IsPlainLanguageCode(language.code)) std::abort();
    }
  } catch (const boravin::LanguageListError&) {
  }
  return 0;
}
