// The kept XML tree of the UI definition and the properties the translation pass sets from it.
#include "toolkit/core/ui_definition.h"

#include <gtest/gtest.h>

#include "base/tests/temporary_folder.h"

namespace boravin {
namespace {

// Parses small definitions held in strings and checks the tree, the listed properties and the
// errors. Listed joins each property into one "id.name=text" string, so a single comparison covers
// the selection, the texts and the order of a whole pass. The cases go from an ordinary definition
// through entities to input that must be refused.
std::vector<std::string> Listed(const UiDefinition& definition) {
  std::vector<std::string> out;
  for (const TranslatableProperty& p : UiDefinition::TranslatableProperties(definition.root())) {
    out.push_back(p.objectId + "." + p.name + "=" + p.sourceText);
  }
  return out;
}

TEST(UiDefinitionTest, ListsTranslatablePropertiesInPassOrder) {
  const UiDefinition definition = UiDefinition::Parse(R"(<?xml version="1.0"?>
<interface>
  <object class="GtkWindow" id="mainWindow">
    <property name="title" translatable="yes">Boravin &amp; friends</property>
    <property name="width-request">600</property>
    <child>
      <object class="GtkButton" id="addTextsButton">
        <property name="label" translatable="yes">Add <!-- keep -->Texts</property>
        <property name="tooltip-text" translatable="yes" context="button">Add &#x263A; texts</property>
        <property name="visible" translatable="no">True</property>
        <property name="" translatable="yes">nameless</property>
        <property translatable="yes">no name</property>
        <property name="tooltip-markup" translatable="yes">Only <b>this</b> and not the tail</property>
      </object>
    </child>
    <property name="icon-name" translatable="yes">after the child</property>
  </object>
  <object class="GtkLabel">
    <property name="label" translatable="yes">object without id</property>
  </object>
  <object class="GtkLabel" id="">
    <property name="label" translatable="yes">empty id</property>
  </object>
  <object class="GtkComboBoxText" id="combo">
    <items><item translatable="yes">not a property</item></items>
    <property name="label" translatable="Yes">not exactly yes</property>
  </object>
</interface>)");
  // The button's three properties stand before icon-name because the pass goes down into a child
  // where it meets it, and icon-name follows that child in the document. The label is joined
  // across the comment from "Add " and "Texts", and the markup text ends at its first child
  // element. The nameless properties, those under an object without a usable id, the item and the
  // "Yes" are all missing.
  EXPECT_EQ(Listed(definition), (std::vector<std::string>{
                                    "mainWindow.title=Boravin & friends",
                                    "addTextsButton.label=Add Texts",
                                    "addTextsButton.tooltip-text=Add \u263A texts",
                                    "addTextsButton.tooltip-markup=Only ",
                                    "mainWindow.icon-name=after the child",
                                }));
  EXPECT_EQ(definition.root().tag, "interface");
  // The white space before the first object is text and makes no child, so index 0 is the window.
  EXPECT_EQ(*definition.root().children[0].Attribute("class"), "GtkWindow");
}

TEST(UiDefinitionTest, NeitherLoadsNorExpandsEntities) {
  TemporaryFolder folder;
  // A file that really exists, so that a loaded external entity would show up as SECRET in the
  // title.
  const auto secret = folder.Write("secret.txt", "SECRET");
  const UiDefinition definition = UiDefinition::Parse(
      "<!DOCTYPE interface [\n"
      "  <!ENTITY outside SYSTEM \"file://" +
      secret.string() +
      "\">\n"
      "  <!ENTITY inside \"expanded\">\n"
      "]>\n"
      "<interface><object id=\"w\">"
      "<property name=\"title\" translatable=\"yes\">a&outside;b&inside;c</property>"
      "<property name=\"label\" translatable=\"yes\" extra=\"&inside;\">x</property>"
      "</object></interface>");
  // The references split the title into the text nodes "a", "b" and "c", which are joined with
  // nothing between them. Expanding only the internal entity would give "abexpandedc".
  EXPECT_EQ(Listed(definition), (std::vector<std::string>{"w.title=abc", "w.label=x"}));
  // The attribute is still present, with an empty value, so the lookup returns a pointer that can
  // be dereferenced.
  EXPECT_EQ(*definition.root().children[0].children[1].Attribute("extra"), "");
}

TEST(UiDefinitionTest, RefusesTextThatIsNotWellFormed) {
  // In turn: no input, an unclosed root, a wrongly nested end tag, no element at all and two
  // roots.
  for (const char* xml : {"", "<interface>", "<interface><object></interface>", "text only", "<a/><b/>"}) {
    SCOPED_TRACE(xml);
    EXPECT_THROW(UiDefinition::Parse(xml), UiDefinitionError);
  }
  // A file that cannot be read gives the same exception type as bad XML, so a caller needs only
  // one handler.
  EXPECT_THROW(UiDefinition::ReadFile("/nonexistent/Boravin.glade"), UiDefinitionError);
}

}  // namespace
}  // namespace boravin
