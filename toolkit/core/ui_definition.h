// The UI definition file parsed as plain XML and kept whole, the source of every translation pass.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/core/ui_element.h"

namespace boravin {

class UiDefinitionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A property the translation pass sets: the object's ID, the property name and its English text.
struct TranslatableProperty {
  std::string objectId;
  std::string name;
  std::string sourceText;
};

class UiDefinition {
 public:
  // Parsed without network access, without loading a DTD and without expanding entities: an
  // entity reference other than the predefined ones and character references adds nothing.
  // Throws UiDefinitionError for text that is not well-formed XML.
  static UiDefinition Parse(std::string_view xml);
  static UiDefinition ReadFile(const std::filesystem::path& path);

  const UiElement& root() const { return root_; }

  // Depth first below the element, each child's own subtree before the child itself: every child
  // marked translatable="yes" whose tag is "property" and that has a non-empty name, under a parent
  // with a non-empty id. The pass always starts from these source texts, never from the widgets.
  static std::vector<TranslatableProperty> TranslatableProperties(const UiElement& element);

 private:
  UiElement root_;
};

}  // namespace boravin
