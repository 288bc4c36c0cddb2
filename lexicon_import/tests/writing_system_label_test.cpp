// Writing-system tags are offered with the names ICU gives them, or alone.
#include "lexicon_import/core/writing_system_label.h"

#include <gtest/gtest.h>

namespace boravin {
namespace {

TEST(WritingSystemLabel, NamesWhatIcuKnowsAndKeepsTheTagFirst) {
  EXPECT_EQ(WritingSystemLabel("fr", "en"), "fr \u2014 French");
  EXPECT_EQ(WritingSystemLabel("fr", "fr_FR"), "fr \u2014 fran\u00e7ais");
  EXPECT_EQ(WritingSystemLabel("en-Latn-US", "en"), "en-Latn-US \u2014 English (Latin, United States)");
  // A tag ICU has no names for, and text that is no tag at all, are offered alone.
  EXPECT_EQ(WritingSystemLabel("qaa", "en"), "qaa");
  EXPECT_EQ(WritingSystemLabel("not a tag!", "en"), "not a tag!");
  // Whatever ICU says of a private-use tag, the tag itself always leads.
  EXPECT_EQ(WritingSystemLabel("pmi-QM-x-YY", "en").rfind("pmi-QM-x-YY", 0), 0u);
}

}  // namespace
}  // namespace boravin
