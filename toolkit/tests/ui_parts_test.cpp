// The UI definition cut into parts: which part holds an object, what one build of a part must
// hold, and a part's definition read back as it was written.
#include "toolkit/core/ui_parts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/core/ui_definition.h"

namespace boravin {
namespace {

// Parts in document order: 0 store, 1 window, 2 dialog, 3 buffer, 4 and 5 naming each other.
constexpr const char* kDefinition = R"(<?xml version="1.0"?>
<interface domain="Boravin">
  <requires lib="gtk+" version="3.24"/>
  <object class="GtkListStore" id="store"/>
  <object class="GtkWindow" id="window">
    <child>
      <object class="GtkTreeView" id="view">
        <property name="model">store</property>
        <property name="tooltip-text" translatable="yes">buffer</property>
      </object>
    </child>
  </object>
  <object class="GtkDialog" id="dialog">
    <property name="transient_for">window</property>
    <child internal-child="vbox">
      <object class="GtkBox">
        <child>
          <object class="GtkTextView" id="dialogText">
            <property name="buffer">dialogBuffer</property>
            <signal name="changed" handler="on_changed" object="view" swapped="no"/>
          </object>
        </child>
      </object>
    </child>
  </object>
  <object class="GtkTextBuffer" id="dialogBuffer"/>
  <object class="GtkWindow" id="first"><property name="transient_for">second</property></object>
  <object class="GtkWindow" id="second"><property name="transient_for">first</property></object>
</interface>)";

class UiPartsTest : public ::testing::Test {
 protected:
  UiDefinition definition = UiDefinition::Parse(kDefinition);
  UiParts parts{definition.root()};
};

TEST_F(UiPartsTest, EachObjectBelongsToItsTopLevelObject) {
  ASSERT_EQ(parts.size(), 6u);
  EXPECT_EQ(parts.PartOf("window"), 1u);
  EXPECT_EQ(parts.PartOf("view"), 1u);
  EXPECT_EQ(parts.PartOf("dialogText"), 2u);
  EXPECT_EQ(parts.PartOf("dialogBuffer"), 3u);
  EXPECT_FALSE(parts.PartOf("vbox"));
  EXPECT_FALSE(parts.PartOf("nowhere"));
}

TEST_F(UiPartsTest, ABuildHoldsThePartWithEveryUnbuiltPartItNames) {
  struct Case {
    size_t part;
    std::vector<bool> built;
    std::vector<size_t> expected;
  };
  const std::vector<bool> none(6, false);
  for (const Case& c : {
           // Through the window it names, the dialog needs the window's store too; a translated text
           // that happens to be an id names nothing.
           Case{2, none, {0, 1, 2, 3}},
           Case{2, {true, true, false, false, false, false}, {2, 3}},
           Case{1, none, {0, 1}},
           Case{0, none, {0}},
           // Two parts that name each other can only be built together.
           Case{4, none, {4, 5}},
       }) {
    EXPECT_EQ(parts.WithUnbuiltNeeds(c.part, c.built), c.expected) << "part " << c.part;
  }
}

// Equal but for the white space between elements, which the builder format does not read.
void ExpectSameTree(const UiElement& read, const UiElement& original) {
  EXPECT_EQ(read.tag, original.tag);
  EXPECT_EQ(read.attributes, original.attributes) << original.tag;
  if (original.children.empty()) {
    EXPECT_EQ(read.text, original.text) << original.tag;
  }
  ASSERT_EQ(read.children.size(), original.children.size()) << original.tag;
  for (size_t i = 0; i < original.children.size(); ++i) ExpectSameTree(read.children[i], original.children[i]);
}

TEST_F(UiPartsTest, APartsDefinitionHoldsTheRequirementsAndThePartsAsWritten) {
  const UiDefinition read = UiDefinition::Parse(parts.Definition({2, 3}));
  EXPECT_EQ(*read.root().Attribute("domain"), "Boravin");
  ASSERT_EQ(read.root().children.size(), 3u);
  EXPECT_EQ(read.root().children[0].tag, "requires");
  ExpectSameTree(read.root().children[1], parts.Element(2));
  ExpectSameTree(read.root().children[2], parts.Element(3));
}

TEST(UiPartsRoundTrip, TextsAndAttributesThatNeedEscapingComeBackUnchanged) {
  const UiDefinition definition = UiDefinition::Parse(R"(<interface>
    <object class="GtkLabel" id="label">
      <property name="label" translatable="yes">A &amp; B &lt;i&gt; "quoted" ' <![CDATA[<raw>]]>
second line	tab</property>
      <property name="tooltip-text" comments="says &quot;hi&quot; &amp; more&#10;next&#9;tab">x</property>
    </object>
  </interface>)");
  const UiParts parts(definition.root());
  ExpectSameTree(UiDefinition::Parse(parts.Definition({0})).root().children[0], parts.Element(0));
}

TEST(UiPartsRoundTrip, EveryPartOfTheProgramsUiDefinitionReadsBackAsWritten) {
  const UiDefinition definition = UiDefinition::ReadFile(std::string(BORAVIN_SOURCE_DIR) + "/data/Boravin.glade");
  const UiParts parts(definition.root());
  std::vector<size_t> all;
  for (size_t part = 0; part < parts.size(); ++part) all.push_back(part);
  ASSERT_GT(all.size(), 10u);
  ExpectSameTree(UiDefinition::Parse(parts.Definition(all)).root(), definition.root());
}

}  // namespace
}  // namespace boravin
