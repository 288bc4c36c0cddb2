// Reading the UI definition with libxml2 into a tree of plain values.
#include "toolkit/core/ui_definition.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <climits>
#include <memory>
#include <optional>

#include "base/core/file_reader.h"

namespace boravin {

namespace {

// Copies an XML document into a tree of UiElement values that owns its strings, so nothing in the
// result depends on libxml2 once the document is freed. Parse checks the size, lets libxml2 read
// the text and hands the root to Convert, which calls itself for child elements; ReadFile wraps
// Parse and puts the path into its errors. Listing the translatable properties is a separate walk
// by Collect, which needs only the finished tree.
std::string Chars(const xmlChar* s) { return s ? std::string(reinterpret_cast<const char*>(s)) : std::string(); }

// Only the text nodes count: an entity reference left unexpanded contributes nothing.
std::string AttributeValue(const xmlAttr* attribute) {
  std::string value;
  for (const xmlNode* part = attribute->children; part; part = part->next) {
    if (part->type == XML_TEXT_NODE) value += Chars(part->content);
  }
  return value;
}

// libxml2 limits the nesting depth of what it parses, so this recursion stays shallow.
UiElement Convert(const xmlNode* node) {
  UiElement element;
  element.tag = Chars(node->name);
  for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
    element.attributes.emplace_back(Chars(attribute->name), AttributeValue(attribute));
  }
  for (const xmlNode* child = node->children; child; child = child->next) {
    if (child->type == XML_ELEMENT_NODE) {
      element.children.push_back(Convert(child));
    } else if ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) && element.children.empty()) {
      // Text is taken only until the first child element: "Only <b>this</b> and not the tail"
      // gives "Only ". A comment node adds no child, so the text after it is still joined on.
      element.text += Chars(child->content);
    }
  }
  return element;
}

void Collect(const UiElement& element, std::vector<TranslatableProperty>& out) {
  // The id must be on the direct parent. Without one its own properties are left out, but the walk
  // still goes down to objects below that have an id.
  const std::string* id = element.Attribute("id");
  for (const UiElement& child : element.children) {
    Collect(child, out);
    const std::string* translatable = child.Attribute("translatable");
    const std::string* name = child.Attribute("name");
    if (translatable && *translatable == "yes" && child.tag == "property" && id && !id->empty() && name &&
        !name->empty()) {
      out.push_back(TranslatableProperty{*id, *name, child.text});
    }
  }
}

struct ContextDeleter {
  void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};
struct DocumentDeleter {
  void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};

}  // namespace

UiDefinition UiDefinition::Parse(std::string_view xml) {
  // libxml2 takes the length as an int, so a larger size would not survive the cast below.
  if (xml.size() > static_cast<size_t>(INT_MAX)) throw UiDefinitionError("the UI definition is too large");
  // Kept beyond the parse, since wellFormed and the last error are read from it.
  const std::unique_ptr<xmlParserCtxt, ContextDeleter> context(xmlNewParserCtxt());
  if (!context) throw UiDefinitionError("out of memory");
  // Without XML_PARSE_NOENT an entity reference stays a node of its own, which Convert and
  // AttributeValue pass over. NOERROR and NOWARNING stop libxml2 from printing, as the exception
  // carries the message.
  const std::unique_ptr<xmlDoc, DocumentDeleter> document(
      xmlCtxtReadMemory(context.get(), xml.data(), static_cast<int>(xml.size()), "Boravin.glade", nullptr,
                        XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  const xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
  if (!document || !context->wellFormed || !root) {
    const xmlError* error = xmlCtxtGetLastError(context.get());
    // libxml2 ends its messages with a line break, which has to go because ReadFile sets the
    // message into a longer one.
    std::string message = error && error->message ? error->message : "not well-formed XML";
    while (!message.empty() && message.back() == '\n') message.pop_back();
    if (error) message = "line " + std::to_string(error->line) + ": " + message;
    throw UiDefinitionError(message);
  }
  UiDefinition definition;
  definition.root_ = Convert(root);
  return definition;
}

UiDefinition UiDefinition::ReadFile(const std::filesystem::path& path) {
  const std::optional<std::string> xml = ReadFileBytes(path.string());
  // Thrown outside the try block, so the path is not added a second time.
  if (!xml) throw UiDefinitionError("cannot read " + path.string());
  try {
    return Parse(*xml);
  } catch (const UiDefinitionError& error) {
    throw UiDefinitionError(path.string() + ", " + error.what());
  }
}

std::vector<TranslatableProperty> UiDefinition::TranslatableProperties(const UiElement& element) {
  std::vector<TranslatableProperty> properties;
  Collect(element, properties);
  return properties;
}

}  // namespace boravin
