// Which configured addresses the Help menu hands to the desktop, and the About text.
#include "app/core/help_links.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/core/about_text.h"
#include "base/core/program_constants.h"

namespace boravin {
namespace {

TEST(HelpLinks, OnlyWebAndMailAddressesAreOpened) {
  struct Case {
    const char* address;
    bool openable;
  };
  // The scheme may be in capitals, but something must follow it, and a space or line break
  // anywhere makes the address unusable, even at its end. Other schemes and plain paths are
  // refused.
  for (const Case& c :
       {Case{"https://help.example.org/form", true}, Case{"HTTP://example.org", true},
        Case{"mailto:support@example.org", true}, Case{"https://", false}, Case{"file:///bin/sh", false},
        Case{"/usr/bin/xterm", false}, Case{"javascript:alert(1)", false}, Case{"https://example.org/a b", false},
        Case{"https://example.org/\n", false}, Case{"", false}}) {
    EXPECT_EQ(IsOpenableAddress(c.address), c.openable) << c.address;
  }
}

TEST(HelpLinks, AboutStartsWithTheVersionAndEndsWithTheDescription) {
  const std::string text = AboutText();
  // Searching backwards from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(text.rfind(std::string("Boravin version ") + kProgVersion + "\n", 0), 0u);
  EXPECT_TRUE(text.ends_with(
      "\n\nThis is a tool that helps in preparing a primer.\nThe program loads language texts, counts words\n"
      "and letters, and suggests a teaching order for\nintroducing the letters in a primer."));
  // One credits line between them.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6);
}

}  // namespace
}  // namespace boravin
