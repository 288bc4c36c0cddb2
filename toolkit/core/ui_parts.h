// The UI definition cut into its top-level objects, so that each window is built when first needed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "toolkit/core/ui_element.h"

namespace boravin {

class UiParts {
 public:
  // Every child of the root with an id is a part; the other children (the toolkit requirements)
  // go into every part's definition. The root must outlive this object.
  explicit UiParts(const UiElement& root);

  size_t size() const { return parts_.size(); }
  // The top-level element of the part.
  const UiElement& Element(size_t part) const { return *parts_[part].element; }

  // The part that holds the object with this id, at any depth; nothing when no part does.
  std::optional<size_t> PartOf(std::string_view id) const;
  // The part with every part not yet built that it names, directly or through another such part, in
  // document order: what one build must hold, since the toolkit resolves a reference only to an
  // object built before or along with it.
  std::vector<size_t> WithUnbuiltNeeds(size_t part, const std::vector<bool>& built) const;
  // A UI definition of these parts alone, in the given order, with the requirements of the whole.
  // The builder format has no mixed content, so each element's text is written before its children.
  std::string Definition(const std::vector<size_t>& parts) const;

 private:
  struct Part {
    const UiElement* element;
    // The other parts whose objects it names, found when first asked for: a start builds few parts.
    mutable std::optional<std::vector<size_t>> needs;
  };
  const std::vector<size_t>& Needs(size_t part) const;

  const UiElement& root_;
  std::vector<Part> parts_;
  std::unordered_map<std::string, size_t> partOfObject_;
};

}  // namespace boravin
