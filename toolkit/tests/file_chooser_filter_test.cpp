// The choosers' ending patterns match every letter case and nothing else.
#include "toolkit/ui/file_chooser_filter.h"

#include <fnmatch.h>
#include <gtest/gtest.h>

namespace boravin {
namespace {

// Runs each generated pattern through fnmatch against a file name, then checks the exact pattern
// text for two endings.
TEST(CaseInsensitivePattern, MatchesTheEndingInAnyCaseOnly) {
  struct Case {
    const char* ending;
    const char* name;
    bool matches;
  } cases[] = {
      {"sfm", "37HAGwolKYG.SFM", true}, {"sfm", "a.sfm", true},     {"sfm", "a.Sfm", true},
      {"usfm", "01GEN.usfm", true},     {"txt", "notes.TXT", true}, {"sfm", "a.sfmx", false},
      {"sfm", "asfm", false},           {"txt", "a.png", false},    {"ptx", "a.PTX", true},
  };
  for (const Case& c : cases) {
    // fnmatch returns 0 for a match. "asfm" fails because the pattern demands a literal dot before
    // the ending.
    EXPECT_EQ(fnmatch(CaseInsensitivePattern(c.ending).c_str(), c.name, 0) == 0, c.matches)
        << c.ending << " / " << c.name;
  }
  EXPECT_EQ(CaseInsensitivePattern("sfm"), "*.[sS][fF][mM]");
  // Inside brackets a star stands for itself, so this ending cannot match "x.acb".
  EXPECT_EQ(CaseInsensitivePattern("a*b"), "*.[aA][*][bB]");
}

}  // namespace
}  // namespace boravin
