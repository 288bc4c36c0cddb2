// Case-insensitive ending patterns for the file choosers.
#include "toolkit/ui/file_chooser_filter.h"

#include <gtkmm/filefilter.h>

namespace boravin {

namespace {

// Turns file endings into glob patterns and puts them on a chooser as one named filter.
// AddFileFilter calls CaseInsensitivePattern once per ending, and that uses the ASCII helpers
// here, which ignore the locale, to spell each letter as a class of its two cases.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string CaseInsensitivePattern(std::string_view ending) {
  std::string pattern = "*.";
  for (const char c : ending) {
    if (IsAsciiLetter(c)) {
      pattern += '[';
      pattern += AsciiLower(c);
      pattern += AsciiUpper(c);
      pattern += ']';
    } else if (c == '*' || c == '?' || c == '[' || c == ']') {
      // Glob syntax in an ending matches only itself.
      pattern += '[';
      pattern += c;
      pattern += ']';
    } else {
      // Digits, dots and the bytes of non-ASCII characters pass through as they are, so "mp3"
      // gives "*.[mM][pP]3".
      pattern += c;
    }
  }
  return pattern;
}

void AddFileFilter(Gtk::FileChooser& chooser, const std::string& name, std::span<const std::string_view> endings) {
  auto filter = Gtk::FileFilter::create();
  filter->set_name(name);
  if (endings.empty()) filter->add_pattern("*");
  for (const std::string_view ending : endings) filter->add_pattern(CaseInsensitivePattern(ending));
  chooser.add_filter(filter);
}

}  // namespace boravin
