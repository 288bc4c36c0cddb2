// The shipped help pages: every link and image resolves, every image says what it shows, and each
// page is a manual rather than a stub.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/tests/temporary_folder.h"

namespace boravin {
namespace {

namespace fs = std::filesystem;

const fs::path kHelpFolder = fs::path(BORAVIN_SOURCE_DIR) / "data" / "Help";

std::vector<fs::path> HelpPages() {
  return {kHelpFolder / "BoravinHelp-en_US.htm", kHelpFolder / "BoravinHelp-fr_FR.htm"};
}

std::vector<std::string> Matches(const std::string& text, const std::regex& pattern, int group = 1) {
  std::vector<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) found.push_back((*it)[group]);
  return found;
}

std::set<std::string> Ids(const std::string& page) {
  const std::vector<std::string> ids = Matches(page, std::regex(R"re(\bid="([^"]+)")re"));
  return {ids.begin(), ids.end()};
}

// The words a reader sees: the body without its tags.
size_t VisibleWords(const std::string& page) {
  const std::string body = page.substr(page.find("<body"));
  const std::string text = std::regex_replace(body, std::regex("<[^>]*>"), " ");
  std::istringstream words(text);
  size_t count = 0;
  for (std::string word; words >> word;) ++count;
  return count;
}

TEST(HelpPages, EveryLinkAndImageResolves) {
  for (const fs::path& path : HelpPages()) {
    ASSERT_TRUE(fs::exists(path)) << path;
    const std::string page = TemporaryFolder::Read(path);
    std::vector<std::string> targets = Matches(page, std::regex(R"re(\b(?:href|src)="([^"]*)")re"));
    ASSERT_FALSE(targets.empty()) << path;
    for (const std::string& target : targets) {
      SCOPED_TRACE(path.filename().string() + ": " + target);
      // Readable without a network: nothing the page needs lies elsewhere.
      EXPECT_EQ(target.find("://"), std::string::npos);
      const size_t hash = target.find('#');
      const std::string file = target.substr(0, hash);
      const fs::path resolved = file.empty() ? path : path.parent_path() / file;
      ASSERT_TRUE(fs::is_regular_file(resolved));
      if (hash != std::string::npos) {
        EXPECT_TRUE(Ids(TemporaryFolder::Read(resolved)).count(target.substr(hash + 1)));
      }
    }
  }
}

TEST(HelpPages, EveryImageHasAltTextAndEachPageHoldsTheSameSections) {
  std::vector<std::set<std::string>> sections;
  for (const fs::path& path : HelpPages()) {
    const std::string page = TemporaryFolder::Read(path);
    const std::vector<std::string> images = Matches(page, std::regex("<img\\b[^>]*>"), 0);
    EXPECT_GE(images.size(), 3u) << path;
    for (const std::string& image : images) {
      EXPECT_TRUE(std::regex_search(image, std::regex(R"re(\balt="[^"]*\S[^"]*")re"))) << path << ": " << image;
    }
    const std::set<std::string> ids = Ids(page);
    // The Help menu's feedback and assistant commands open these sections when no address is set.
    EXPECT_TRUE(ids.count("reporting-a-problem")) << path;
    EXPECT_TRUE(ids.count("questions-and-answers")) << path;
    EXPECT_GE(VisibleWords(page), 1500u) << path;
    sections.push_back(ids);
  }
  EXPECT_EQ(sections.front(), sections.back());
}

}  // namespace
}  // namespace boravin
