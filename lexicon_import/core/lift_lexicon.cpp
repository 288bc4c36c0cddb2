// Reading LIFT lexicons from a parsed document. Names are matched by their local part, so a
// namespace or a prefix (declared or not) never hides an element or attribute.
#include "lexicon_import/core/lift_lexicon.h"

#include <set>

#include "analysis/core/text_lines.h"
#include "base/core/file_reader.h"
#include "analysis/core/unicode_text.h"
#include "base/core/translation.h"
#include "lexicon_import/core/lexicon_read_error.h"

namespace boravin {

namespace {

// The part after the colon of a possibly prefixed name; libxml2 keeps an undeclared prefix in the
// name itself.
std::string_view LocalName(const xmlChar* name) {
  const std::string_view full = reinterpret_cast<const char*>(name);
  const size_t colon = full.rfind(':');
  return colon == std::string_view::npos ? full : full.substr(colon + 1);
}

bool IsElement(const xmlNode* node, std::string_view name) {
  return node->type == XML_ELEMENT_NODE && LocalName(node->name) == name;
}

const xmlNode* FirstChildElement(const xmlNode* parent, std::string_view name) {
  for (const xmlNode* child = parent->children; child; child = child->next)
    if (IsElement(child, name)) return child;
  return nullptr;
}

// Character data only: an entity reference that the parser did not turn into text (anything but
// a character reference or a predefined entity) contributes nothing and is never expanded.
void AppendCharacterData(const xmlNode* node, std::string& out) {
  if ((node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) && node->content)
    out += reinterpret_cast<const char*>(node->content);
}

// The value of the first attribute with this local name, or null when there is none.
const xmlAttr* FindAttribute(const xmlNode* element, std::string_view name) {
  for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next)
    if (LocalName(attribute->name) == name) return attribute;
  return nullptr;
}

std::string AttributeValue(const xmlAttr* attribute) {
  std::string value;
  for (const xmlNode* child = attribute->children; child; child = child->next) AppendCharacterData(child, value);
  return value;
}

// The character data of a text element before its first child element, joined across comments,
// processing instructions and entity references.
std::string TextElementText(const xmlNode* text) {
  std::string out;
  for (const xmlNode* child = text->children; child; child = child->next) {
    if (child->type == XML_ELEMENT_NODE) break;
    AppendCharacterData(child, out);
  }
  return out;
}

// Calls visit for every entry element below the root, in document order, nested ones included.
template <typename Visit>
void ForEachEntry(const xmlNode* root, Visit visit) {
  if (!root) return;
  const xmlNode* node = root->children;
  while (node) {
    if (node->type == XML_ELEMENT_NODE) {
      if (LocalName(node->name) == "entry") visit(node);
      if (node->children) {
        node = node->children;
        continue;
      }
    }
    while (node && !node->next && node->parent != root) node = node->parent;
    node = node ? node->next : nullptr;
  }
}

}  // namespace

const xmlNode* GetLiftHeadwordContainer(const xmlNode* entry) {
  if (const xmlNode* citation = FirstChildElement(entry, "citation")) return citation;
  return FirstChildElement(entry, "lexical-unit");
}

LiftLexiconPrepResult ParseLiftLexicon(std::string_view bytes) {
  LiftDocument document = LiftDocument::Parse(bytes);
  std::set<std::string> writingSystems;
  ForEachEntry(document.Root(), [&](const xmlNode* entry) {
    const xmlNode* container = GetLiftHeadwordContainer(entry);
    if (!container) return;
    for (const xmlNode* form = container->children; form; form = form->next) {
      if (!IsElement(form, "form")) continue;
      if (const xmlAttr* lang = FindAttribute(form, "lang")) {
        std::string value = AttributeValue(lang);
        if (!value.empty()) writingSystems.insert(std::move(value));
      }
    }
  });
  // std::set orders UTF-8 bytewise, which is code-point order.
  return {std::move(document), std::vector<std::string>(writingSystems.begin(), writingSystems.end())};
}

LiftLexiconPrepResult LiftLexiconPrep(const std::string& fileName) {
  const std::optional<std::string> bytes = ReadFileBytes(fileName);
  if (!bytes) throw LexiconReadError(Tr("Error. File could not be read."));
  return ParseLiftLexicon(*bytes);
}

std::vector<LexiconEntry> LoadLiftLexicon(const LiftDocument& document, const std::string& writingSystem) {
  std::vector<LexiconEntry> records;
  ForEachEntry(document.Root(), [&](const xmlNode* entry) {
    const xmlNode* container = GetLiftHeadwordContainer(entry);
    if (!container) return;
    std::string lexeme;
    for (const xmlNode* form = container->children; form; form = form->next) {
      if (!IsElement(form, "form")) continue;
      const xmlAttr* lang = FindAttribute(form, "lang");
      if (!lang || AttributeValue(lang) != writingSystem) continue;
      const xmlNode* text = FirstChildElement(form, "text");
      if (!text) continue;
      const std::string content = TextElementText(text);
      if (content.empty()) continue;
      // The first non-empty text decides, even when it holds only white space.
      lexeme = StripWhiteSpace(content);
      break;
    }
    if (lexeme.empty()) return;
    std::string pos;
    if (const xmlNode* sense = FirstChildElement(entry, "sense"))
      if (const xmlNode* info = FirstChildElement(sense, "grammatical-info"))
        if (const xmlAttr* value = FindAttribute(info, "value")) pos = AttributeValue(value);
    records.push_back({std::move(lexeme), std::move(pos)});
  });
  return records;
}

}  // namespace boravin
