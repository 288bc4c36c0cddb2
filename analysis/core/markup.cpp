// Pango markup of words.
#include "analysis/core/markup.h"

#include <array>

namespace boravin {

void AppendEscaped(std::string& out, std::string_view text) {
  for (char ch : text) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += ch;
    }
  }
}

std::string EscapeMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendEscaped(out, text);
  return out;
}

std::string UnescapeMarkup(std::string_view markup) {
  static constexpr std::array<std::pair<std::string_view, char>, 5> kEntities{{
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}}};
  std::string out;
  out.reserve(markup.size());
  for (size_t i = 0; i < markup.size();) {
    bool replaced = false;
    if (markup[i] == '&') {
      for (const auto& [entity, ch] : kEntities) {
        if (markup.compare(i, entity.size(), entity) == 0) {
          out += ch;
          i += entity.size();
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) out += markup[i++];
  }
  return out;
}

std::string BoldMarkup(std::string_view word) {
  std::string out(kBoldOpen);
  AppendEscaped(out, word);
  out += kBoldClose;
  return out;
}

std::string VisibleText(std::string_view markup) {
  static constexpr std::array<std::string_view, 4> kTags{kBoldOpen, kBoldClose, kGrayOpen, kSpanClose};
  std::string untagged;
  untagged.reserve(markup.size());
  for (size_t i = 0; i < markup.size();) {
    bool skipped = false;
    if (markup[i] == '<') {
      for (std::string_view tag : kTags) {
        if (markup.compare(i, tag.size(), tag) == 0) {
          i += tag.size();
          skipped = true;
          break;
        }
      }
    }
    if (!skipped) untagged += markup[i++];
  }
  return UnescapeMarkup(untagged);
}

}  // namespace boravin
