// Checks, without a display, that the UI definition and the code agree: handler names both ways,
// and every looked-up object present with the class the code expects.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/ui/handler.h"
#include "toolkit/ui/ui_objects.h"

namespace boravin {
namespace {

// A handler may serve several signals, hence the multiset. Ids must be unique, so repeated ones
// are set aside for the test to report.
struct UiDefinition {
  std::map<std::string, std::string> classById;
  std::multiset<std::string> handlers;
  std::set<std::string> duplicateIds;
};

// A missing attribute and an empty one both give an empty string. xmlGetProp returns an allocated
// copy, which is freed here once its text is taken.
std::string Attribute(xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (value == nullptr) return {};
  std::string text(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}

// Walks the tree depth first and adds to the definition it is given. The node passed in is not
// examined itself, only its descendants.
void Collect(xmlNode* node, UiDefinition& definition) {
  for (xmlNode* child = node->children; child != nullptr; child = child->next) {
    if (child->type != XML_ELEMENT_NODE) continue;
    const std::string tag(reinterpret_cast<const char*>(child->name));
    if (tag == "object") {
      const std::string id = Attribute(child, "id");
      // emplace keeps the class of the first object with an id and reports false for a second one,
      // which marks the id as duplicate. Objects without an id cannot be looked up and are passed
      // over.
      if (!id.empty() && !definition.classById.emplace(id, Attribute(child, "class")).second) {
        definition.duplicateIds.insert(id);
      }
    } else if (tag == "signal") {
      definition.handlers.insert(Attribute(child, "handler"));
    }
    // Descends from elements of other kinds too, since objects are nested inside wrappers such as
    // child elements.
    Collect(child, definition);
  }
}

// The file is parsed at the first call and the result shared by the tests. If reading throws, the
// static stays uninitialised and the next call tries again.
const UiDefinition& Definition() {
  static const UiDefinition definition = [] {
    UiDefinition result;
    const std::string path = std::string(BORAVIN_SOURCE_DIR) + "/data/Boravin.glade";
    // The nodes belong to the document, which is freed when the lambda ends; Collect therefore
    // copies names and ids into strings.
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET),
                                                       &xmlFreeDoc);
    if (!doc) throw std::runtime_error("cannot read " + path);
    Collect(xmlDocGetRootElement(doc.get()), result);
    return result;
  }();
  return definition;
}

TEST(UiDefinitionContract, HandlersOfTheDefinitionAndTheTableMatchBothWays) {
  // Collecting the names into a set also exposes an entry that stands twice in the table, as
  // insert then reports false.
  std::set<std::string> table;
  for (const Handler::Binding& binding : Handler::Table()) {
    EXPECT_TRUE(table.insert(binding.name).second) << "twice in the table: " << binding.name;
  }
  for (const std::string& handler : Definition().handlers) {
    EXPECT_TRUE(table.count(handler)) << "the UI definition names an unknown handler: " << handler;
  }
  for (const std::string& name : table) {
    EXPECT_TRUE(Definition().handlers.count(name)) << "table entry bound by no signal: " << name;
  }
}

TEST(UiDefinitionContract, HandlersConnectedInCodeAreNotNamedInTheDefinition) {
  // Bound by name as well, they would run twice.
  for (const char* name :
       {"on_interfaceMenuItem_activate", "on_teachingOrderTreeView_change", "on_lessonTextsTreeView_change"}) {
    EXPECT_EQ(Definition().handlers.count(name), 0u) << name;
  }
}

TEST(UiDefinitionContract, EveryLookedUpObjectExistsWithItsClass) {
  // The message is evaluated only on failure, when the set has a first element to name.
  EXPECT_TRUE(Definition().duplicateIds.empty()) << *Definition().duplicateIds.begin();
  for (const UiObject& object : ui::kLookedUp) {
    auto found = Definition().classById.find(object.id);
    // Stops the test at a missing object, because the next line reads through the iterator.
    ASSERT_NE(found, Definition().classById.end()) << "missing from the UI definition: " << object.id;
    EXPECT_EQ(found->second, object.className) << object.id;
  }
}

}  // namespace
}  // namespace boravin
