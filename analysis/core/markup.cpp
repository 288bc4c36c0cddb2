// Pango markup of words.
#include "analysis/core/markup.h"

#include <array>

namespace boravin {

// The entity that stands for a character with a meaning in markup, or nothing.
static const char* EntityFor(char c) {
  switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    case '\'': return "&apos;";
    default: return nullptr;
  }
}

void AppendEscaped(std::string& out, std::string_view text) {
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char* entity = EntityFor(text[i]);
    if (!entity) continue;
    // Copies the plain run since the last escaped character in one piece; the run after the last
    // one is added below the loop.
    out.append(text, start, i - start);
    out += entity;
    start = i + 1;
  }
  out.append(text, start);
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
      // Replaced text is not scanned again, so "&amp;lt;" gives "&lt;" and not "<". One pass
      // therefore undoes exactly one level of escaping.
      for (const auto& [entity, ch] : kEntities) {
        if (markup.compare(i, entity.size(), entity) == 0) {
          out += ch;
          i += entity.size();
          replaced = true;
          break;
        }
      }
    }
    // An ampersand that starts none of the five entities is copied as it stands.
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
  // Tags are matched by their exact text, so a span with another colour stays in the result.
  // Joiners and the list prefix are not tags and stay too.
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
  // Escapes are undone only after the tags are gone. In the other order, a word that itself
  // contains the characters of a tag would lose them.
  return UnescapeMarkup(untagged);
}

}  // namespace boravin
