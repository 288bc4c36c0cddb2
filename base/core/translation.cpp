// The program-wide translation function.
#include "base/core/translation.h"

namespace boravin {

namespace {
// Keeps one translator for the whole program, empty until SetTranslator fills it, which Tr calls
// and TrFormat reaches through Tr.
Translator& CurrentTranslator() {
  static Translator translator;
  return translator;
}
}  // namespace

void SetTranslator(Translator translator) { CurrentTranslator() = std::move(translator); }

std::string Tr(std::string_view english) {
  const Translator& t = CurrentTranslator();
  return t ? t(english) : std::string(english);
}

std::string TrFormat(std::string_view english, std::initializer_list<std::string_view> args) {
  const std::string pattern = Tr(english);
  std::string out;
  auto arg = args.begin();
  for (size_t i = 0; i < pattern.size(); ++i) {
    // Only the pattern is scanned, so "{}" inside an argument stays; once the arguments run out,
    // so does any further "{}".
    if (arg != args.end() && pattern.compare(i, 2, "{}") == 0) {
      out += *arg++;
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

}  // namespace boravin
