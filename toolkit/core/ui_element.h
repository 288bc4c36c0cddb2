// One element of the parsed UI definition, with what the translation pass needs of it.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace boravin {

struct UiElement {
  std::string tag;                                              // local name
  std::vector<std::pair<std::string, std::string>> attributes;  // local names, document order
  std::string text;  // character data before the first child element, joined across comments
  std::vector<UiElement> children;

  // The attribute's value, or nothing when the element has no such attribute.
  const std::string* Attribute(std::string_view name) const {
    for (const auto& [key, value] : attributes) {
      if (key == name) return &value;
    }
    return nullptr;
  }
};

}  // namespace boravin
