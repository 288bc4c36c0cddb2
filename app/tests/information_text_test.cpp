// Boravin's --help and --version: only a first argument asks for them, anything else is start-up's.
#include "app/core/information_text.h"

#include <gtest/gtest.h>

#include "base/core/program_constants.h"

namespace boravin {
namespace {

TEST(InformationTextTest, AnswersOnlyAFirstArgumentThatAsks) {
  EXPECT_EQ(InformationText({"--version"}), std::string("Boravin ") + kProgVersion + "\n");
  const auto help = InformationText({"--help", "ignored.bvdata"});
  ASSERT_TRUE(help);
  EXPECT_TRUE(help->starts_with("Usage: boravin [PROJECT.bvdata]\n")) << *help;
  EXPECT_NE(help->find("--version"), std::string::npos);

  // Start-up treats these as a project argument (or none): an invalid one gets its message.
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {}, {"project.bvdata", "--version"}, {"--versions"}, {"-h"}, {"--help=all"}, {"--Version"}}) {
    EXPECT_FALSE(InformationText(arguments)) << (arguments.empty() ? "(none)" : arguments.front());
  }
}

}  // namespace
}  // namespace boravin
