// Cutting the UI definition into parts, finding which parts each one names, and writing them out.
#include "toolkit/core/ui_parts.h"

#include <algorithm>
#include <utility>

namespace boravin {

namespace {

void IndexObjects(const UiElement& element, size_t part, std::unordered_map<std::string, size_t>& index) {
  if (const std::string* id = element.Attribute("id"); id != nullptr && element.tag == "object") {
    index.emplace(*id, part);
  }
  for (const UiElement& child : element.children) IndexObjects(child, part, index);
}

// A reference to an object is an attribute value (a signal's object, an accelerator group's name, a
// relation's target) or the text of an element (an object property); translated texts never are.
void CollectNeeds(const UiElement& element, size_t part, const std::unordered_map<std::string, size_t>& index,
                  std::vector<size_t>& needs) {
  auto note = [&](const std::string& name) {
    auto found = index.find(name);
    if (found != index.end() && found->second != part &&
        std::find(needs.begin(), needs.end(), found->second) == needs.end()) {
      needs.push_back(found->second);
    }
  };
  for (const auto& [key, value] : element.attributes) {
    if (key != "id") note(value);
  }
  const std::string* translatable = element.Attribute("translatable");
  if (translatable == nullptr || *translatable != "yes") note(element.text);
  for (const UiElement& child : element.children) CollectNeeds(child, part, index, needs);
}

void Escape(std::string_view text, bool inAttribute, std::string& out) {
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += inAttribute ? "&quot;" : "\"";
        break;
      // An attribute's line breaks and tabs would otherwise be read back as spaces.
      case '\n':
        out += inAttribute ? "&#10;" : "\n";
        break;
      case '\r':
        out += "&#13;";
        break;
      case '\t':
        out += inAttribute ? "&#9;" : "\t";
        break;
      default:
        out += c;
    }
  }
}

// The tag's name and attributes, without its closing bracket.
void WriteTagOpening(const UiElement& element, std::string& out) {
  out += '<';
  out += element.tag;
  for (const auto& [key, value] : element.attributes) {
    // Names from two namespaces can share a local name; the first is the one looked up.
    if (element.Attribute(key) != &value) continue;
    out += ' ';
    out += key;
    out += "=\"";
    Escape(value, true, out);
    out += '"';
  }
}

void Write(const UiElement& element, std::string& out) {
  WriteTagOpening(element, out);
  if (element.text.empty() && element.children.empty()) {
    out += "/>";
    return;
  }
  out += '>';
  Escape(element.text, false, out);
  for (const UiElement& child : element.children) Write(child, out);
  out += "</";
  out += element.tag;
  out += '>';
}

}  // namespace

UiParts::UiParts(const UiElement& root) : root_(root) {
  for (const UiElement& child : root.children) {
    if (child.Attribute("id") == nullptr) continue;
    const size_t part = parts_.size();
    parts_.push_back(Part{&child, std::nullopt});
    // A top-level element that is not an object (a menu model) is still found by its id.
    partOfObject_.emplace(*child.Attribute("id"), part);
    IndexObjects(child, part, partOfObject_);
  }
}

const std::vector<size_t>& UiParts::Needs(size_t part) const {
  if (!parts_[part].needs) {
    std::vector<size_t> needs;
    CollectNeeds(*parts_[part].element, part, partOfObject_, needs);
    parts_[part].needs = std::move(needs);
  }
  return *parts_[part].needs;
}

std::optional<size_t> UiParts::PartOf(std::string_view id) const {
  auto found = partOfObject_.find(std::string(id));
  if (found == partOfObject_.end()) return std::nullopt;
  return found->second;
}

std::vector<size_t> UiParts::WithUnbuiltNeeds(size_t part, const std::vector<bool>& built) const {
  std::vector<bool> taken(parts_.size(), false);
  std::vector<size_t> pending{part};
  taken[part] = true;
  while (!pending.empty()) {
    const size_t next = pending.back();
    pending.pop_back();
    for (const size_t need : Needs(next)) {
      if (taken[need] || built[need]) continue;
      taken[need] = true;
      pending.push_back(need);
    }
  }
  std::vector<size_t> parts;
  for (size_t i = 0; i < parts_.size(); ++i) {
    if (taken[i]) parts.push_back(i);
  }
  return parts;
}

std::string UiParts::Definition(const std::vector<size_t>& parts) const {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  WriteTagOpening(root_, out);
  out += '>';
  for (const UiElement& child : root_.children) {
    if (child.Attribute("id") == nullptr) Write(child, out);
  }
  for (const size_t part : parts) Write(*parts_[part].element, out);
  out += "</";
  out += root_.tag;
  out += ">\n";
  return out;
}

}  // namespace boravin
