// Paths shown to a person: valid UTF-8 unchanged, every stray byte one replacement character.
#include "base/core/display_path.h"

#include <gtest/gtest.h>

namespace boravin {
namespace {

TEST(DisplayPath, ReplacesEachByteThatIsNoUtf8) {
  const struct {
    std::string path;
    std::string shown;
  } cases[] = {
      {"/home/ana/caf\xC3\xA9.txt", "/home/ana/caf\xC3\xA9.txt"},
      {"/home/ana/caf\xE9.txt", "/home/ana/caf\xEF\xBF\xBD.txt"},
      {"\xC3", "\xEF\xBF\xBD"},                                  // cut short
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
      {"\xF0\x9F\x98\x80/a", "\xF0\x9F\x98\x80/a"},
  };
  for (const auto& c : cases) EXPECT_EQ(DisplayPath(c.path), c.shown) << c.path;
}

}  // namespace
}  // namespace boravin
